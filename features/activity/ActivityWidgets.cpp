/*
 * Builds and fills the shared pieces of the activity windows. A window makes a cell with
 * addItemCell, keeps the returned pointer and passes it to showItem; a null from a missing parent
 * can be passed on, since showItem ignores it.
 */
#include "features/activity/ActivityWidgets.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/ResourceTypeDefine.h"
#include "engine/Instantiate.h"
#include "features/items/BaseItem.h"
#include "features/items/ItemVo.h"
#include "features/mainui/ResourceBars.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/WndTitle.h"

#include <memory>
#include <string>

namespace kt::activity_widgets {

void addTopBar(engine::GameObject* holder, const char* wnd) {
    attachResourceBar(holder, ResourceTypeDefine::PHYSICAL, ResourceTypeDefine::MONEY, ResourceTypeDefine::GOLD,
                      wnd ? wnd : "activity window");
}

BaseItem* addItemCell(engine::GameObject* itemTemplate, engine::GameObject* parent, float x) {
    if (!parent) {
        return nullptr;
    }
    // Both branches end with a BaseItem: the component is added if the copy or the blank object
    // lacks one.
    engine::GameObject* cell =
        itemTemplate ? engine::Instantiate(itemTemplate, parent) : engine::GameObject::Create("itemCell", parent);
    cell->SetActive(true);
    cell->transform()->setLocalScale(engine::Vector3::one());
    cell->transform()->setLocalPosition({x, 0.f, 0.f});
    auto* item = cell->GetOrAddComponent<BaseItem>();
    item->is_needShowName = false;
    return item;
}

void showItem(BaseItem* cell, int32_t protoId, int32_t count, std::string_view wnd) {
    if (!cell) {
        return;
    }
    auto item = std::make_shared<ItemVo>();
    // A failed lookup is logged but does not stop the step: the cell still receives the item
    // object, in whatever state the failed call left it.
    if (Status st = item->initDataByProtoId(protoId, count, 0); !st) {
        LoggerHelper::ErrorF("{}: item {} cannot be shown: {}", wnd, protoId, st.error().message);
    }
    cell->SetData(item);
}

} // namespace kt::activity_widgets
