#include "features/activity_panels/PanelSupport.h"

#include "core/log/LoggerHelper.h"
#include "core/util/TimeUtils.h"
#include "defs/ResourceTypeDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/UIEventListener.h"
#include "features/activity/ActivityManager.h"
#include "features/items/BaseItem.h"
#include "features/items/ItemVo.h"
#include "features/login/serverlist/ServerDataTimeManager.h"
#include "features/mainui/ResourceBars.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/windows/PopWindowManager.h"

namespace kt::activity_panels {

int32_t accChargeDays(int32_t type) {
    return type == ACC_CHARGE_HORSE ? Global::use<ActivityManager>().getAccChargeHorseDays()
                                    : Global::use<ActivityManager>().getAccChargeDays();
}

bool accChargeBoxTaken(int32_t type, int32_t box) {
    return type == ACC_CHARGE_HORSE ? Global::use<ActivityManager>().getAccChargeHorseIsGetbyType(box)
                                    : Global::use<ActivityManager>().getAccChargeIsGetbyType(box);
}

void addTopBar(engine::GameObject* holder, const char* wnd) {
    engine::GameObject* tmpl = Global::use<PopWindowManager>().p_buytitleTwoGo.get();
    if (!holder || !tmpl) {
        LoggerHelper::ErrorF("{}: no title-bar {}; the resource bar is not shown", wnd, holder ? "template" : "holder");
        return;
    }
    engine::GameObject* bar = engine::Instantiate(tmpl, holder);
    bar->SetActive(true);
    bar->GetOrAddComponent<TopTitle>()->setResType(ResourceTypeDefine::PHYSICAL, ResourceTypeDefine::MONEY,
                                                   ResourceTypeDefine::GOLD, false, 0);
}

BaseItem* addItemCell(engine::GameObject* itemTemplate, engine::GameObject* parent) {
    if (!parent) {
        return nullptr;
    }
    engine::GameObject* cell =
        itemTemplate ? engine::Instantiate(itemTemplate, parent) : engine::GameObject::Create("itemCell", parent);
    cell->SetActive(true);
    cell->transform()->setLocalScale(engine::Vector3::one());
    cell->transform()->setLocalPosition(engine::Vector3(0, 0, 0));
    return cell->GetOrAddComponent<BaseItem>();
}

void showItem(BaseItem* cell, int32_t protoId, int32_t count, const char* wnd) {
    if (!cell) {
        return;
    }
    auto item = std::make_shared<ItemVo>();
    if (Status st = item->initDataByProtoId(protoId, count, 0); !st) {
        LoggerHelper::ErrorF("{}: item {} cannot be shown: {}", wnd, protoId, st.error().message);
    }
    cell->SetData(item);
}

} // namespace kt::activity_panels
