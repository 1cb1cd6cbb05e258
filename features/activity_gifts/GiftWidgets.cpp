#include "features/activity_gifts/GiftWidgets.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "core/sound/SoundManager.h"
#include "core/util/TimeUtils.h"
#include "defs/EffectDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/items/BaseItem.h"
#include "features/items/ItemVo.h"
#include "features/login/serverlist/ServerDataTimeManager.h"
#include "features/mainui/ResourceBars.h"
#include "tables/RowLookup.h"
#include "tables/activity.h"
#include "ui/text/QVSpriteAnimation.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/windows/PopWindowManager.h"

#include <memory>

namespace kt::gifts {

void onTap(engine::GameObject* go, std::function<void()> action) {
    if (go) {
        engine::ui::UIEventListener::get(go)->onClick = [action = std::move(action)](engine::GameObject*) { action(); };
    }
}

void closeOnRelease(engine::GameObject* go, std::string_view wndName, bool sound) {
    if (!go) {
        return;
    }
    engine::ui::UIEventListener::get(go)->onPress = [name = std::string(wndName), sound](engine::GameObject*,
                                                                                         bool pressed) {
        if (pressed) {
            return;
        }
        if (sound && Global::get<SoundManager>()) {
            Global::get<SoundManager>()->playUIEffectSound("back.mp3", false, nullptr);
        }
        Global::use<PopWindowManager>().hide(name, {});
    };
}

void addTopTitle(engine::GameObject* slot) {
    engine::GameObject* tmpl = Global::use<PopWindowManager>().p_buytitleTwoGo.get();
    if (!slot || !tmpl) {
        return;
    }
    engine::GameObject* bar = engine::Instantiate(tmpl, slot);
    bar->SetActive(true);
    bar->GetOrAddComponent<TopTitle>()->setResType(ResourceTypeDefine::PHYSICAL, ResourceTypeDefine::MONEY,
                                                   ResourceTypeDefine::GOLD, false, 0);
}

std::string activityTitle(int32_t type) {
    const auto* row = Proto::findRow<Proto::activity_proto>(int64_t{type}, "the window shows no title");
    if (!row) {
        return {};
    }
    return row->name.str();
}

BaseItem* makeItemCell(engine::GameObject* itemTemplate, engine::GameObject* parent, float x) {
    if (!parent) {
        return nullptr;
    }
    engine::GameObject* cell =
        itemTemplate ? engine::Instantiate(itemTemplate, parent) : engine::GameObject::Create("itemCell", parent);
    cell->SetActive(true);
    cell->transform()->setLocalScale(engine::Vector3::one());
    cell->transform()->setLocalPosition({x, 0.f, 0.f});
    auto* item = cell->GetOrAddComponent<BaseItem>();
    item->is_needShowName = false;
    return item;
}

void showItem(BaseItem* cell, int32_t protoId, int32_t count) {
    if (!cell) {
        return;
    }
    auto item = std::make_shared<ItemVo>();
    if (Status st = item->initDataByProtoId(protoId, count, 0); !st) {
        LoggerHelper::ErrorF("gift item {} cannot be shown: {}", protoId, st.error().message);
    }
    cell->SetData(item);
}

void setButtonGlow(QVSpriteAnimation* glow, bool on) {
    if (!glow) {
        return;
    }
    widget::show(glow->gameObject(), on);
    if (on) {
        UIUtils::setUIEffectShow(glow, static_cast<int32_t>(EffectDefine::EffectUIEffectType::BTN), true);
        glow->Play();
    } else {
        glow->Pause();
    }
}

} // namespace kt::gifts
