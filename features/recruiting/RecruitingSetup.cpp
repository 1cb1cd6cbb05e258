/*
 * Connects the tavern to the window manager, the tutorial and the item windows. Each window class
 * is registered under its name with the NewBarManager slot that holds it, and some get a step to
 * run after closing, which lets the windows behind show their parts again. The item windows reach
 * the manager through function hooks, which look it up when they are called, so none of them keeps
 * a pointer to it.
 */
#include "features/recruiting/RecruitingSetup.h"

#include "defs/AttrKeyDefine.h"
#include "features/items/ItemPopupServices.h"
#include "features/player/TipSources.h"
#include "features/recruiting/HeroInfoWnd.h"
#include "features/recruiting/NewBarManager.h"
#include "features/recruiting/NewBarRoleCell.h"
#include "features/recruiting/album/HeroCollectionWnd.h"
#include "features/recruiting/recycle/HeroRecycleWnd.h"
#include "features/recruiting/tavern/NewBarDiscountWnd.h"
#include "features/recruiting/tavern/NewBarRecruitSuccessWnd.h"
#include "features/recruiting/tavern/NewBarRecruitWnd.h"
#include "features/recruiting/tavern/NewBarWnd.h"

#include <charconv>

namespace kt {

namespace {

// A detail window of the tavern closed: the tavern window shows its own parts again.
void onlyWhenBarOpen() {
    // A window may close when the manager no longer exists, so its presence is tested before use.
    if (!Global::get<NewBarManager>()) {
        return;
    }
    // The cast gives null when the slot is empty or holds a window without the TavernWndCalls
    // interface, such as the plain base; nothing is relayed then.
    if (auto* w = dynamic_cast<TavernWndCalls*>(Global::use<NewBarManager>().m_wnd.get())) {
        w->onCloseDetailWnd();
    }
}

} // namespace

// The slot decides where an open window is found later: onlyWhenBarOpen reads `m_wnd` and
// cardButtonTarget reads `m_recruitwnd`, so a window moved to another slot must be moved there
// too. The tavern and information windows have no step after closing.
void registerNewBarWindows() {
    using M = NewBarManager;
    registerCheckedWindowAs<NewBarWnd>(WndNameDefine::NEWBAR_WND_NAME, &M::m_wnd);
    registerCheckedWindowAs<NewBarRecruitWnd>(WndNameDefine::NEWBAR_RECRUIT_WND_NAME, &M::m_recruitwnd,
                                              [](const Args&) { onlyWhenBarOpen(); });
    registerCheckedWindowAs<NewBarRecycleWnd>(WndNameDefine::NEWBAR_RECYCLE_WND_NAME, &M::m_recyclewnd,
                                              [](const Args&) { onlyWhenBarOpen(); });
    registerCheckedWindowAs<NewBarCollectWnd>(WndNameDefine::NEWBAR_SHOW_WND_NAME, &M::m_collectwnd, [](const Args&) {
        if (Global::get<NewBarManager>()) {
            Global::use<NewBarManager>().onBackShowTitle();
        }
    });
    registerCheckedWindowAs<NewBarInfoWnd>(WndNameDefine::NEWBAR_INFO_WND_NAME, &M::m_infownd);
    registerCheckedWindowAs<NewBarRecruitSuccessWnd>(WndNameDefine::NEWBAR_RECRUIT_SUCCESS_WND_NAME, &M::m_successwnd,
                                                     [](const Args&) {
                                                         if (Global::get<NewBarManager>()) {
                                                             Global::use<NewBarManager>().setOtherWndForShow(true);
                                                         }
                                                     });
    registerCheckedWindowAs<NewBarDiscountWnd>(WndNameDefine::NEWBAR_TEHUI_WND_NAME, &M::m_discountwnd,
                                               [](const Args&) { onlyWhenBarOpen(); });
}

namespace {

// A static local keeps the tutorial's connection beyond the set-up call that makes it; it is
// created empty on first use.
engine::Connection& guideTarget() {
    static engine::Connection c;
    return c;
}

// The tutorial's point on a turned card's one-draw button; the step's path is the draw type.
engine::GameObject* cardButtonTarget(const std::string& param) {
    int32_t type = 0;
    const auto [end, ec] = std::from_chars(param.data(), param.data() + param.size(), type);
    auto* wnd = dynamic_cast<NewBarRecruitWnd*>(Global::use<NewBarManager>().m_recruitwnd.get());
    // The whole text must be one number in range. "12" gives 12, while "12a" stops before its end
    // and an empty text sets an error, so both give no target. The same holds while no
    // NewBarRecruitWnd is in the slot.
    if (ec != std::errc() || end != param.data() + param.size() || !wnd) {
        return nullptr;
    }
    return wnd->guidePoint(type);
}

} // namespace

void installRecruitingServices() {
    guideTarget() = GuideTargets::add(GuideTargets::AreaType::BAR_3D_FROMWIGIT, cardButtonTarget);
    auto& popups = ItemPopupHooks::get();
    // The braces allow only a widening conversion to 64 bits; a cost type that could lose digits
    // would not compile.
    popups.getTenDrawCost = [](int32_t type) { return int64_t{Global::use<NewBarManager>().getTenDrawCost(type)}; };
    popups.send_recruit_draw_c2s = [](int32_t type, int32_t times, int32_t slot) {
        Global::use<NewBarManager>().send_recruit_draw_c2s(type, times, slot);
    };
    popups.send_recruit_get_hero_by_card_c2s = [](int32_t proto, int32_t slot) {
        Global::use<NewBarManager>().send_recruit_get_hero_by_card_c2s(proto, slot);
    };
    popups.send_recruit_get_horse_by_card_c2s = [](int32_t proto, int32_t slot) {
        Global::use<NewBarManager>().send_recruit_get_horse_by_card_c2s(proto, slot);
    };
    // A prototype shown on a hero cell: a record of the table alone, level 0, never advanced.
    popups.showHeroCell = [](engine::GameObject* go, int32_t protoId, const std::string& name, int32_t heroType,
                             std::function<void()> onTap) {
        if (!go) {
            return;
        }
        auto record = std::make_shared<World::BaseData>();
        // The prototype id serves as the record's own id as well, stored there in 64 bits and as
        // the prototype in 32.
        record->init(AttrKeyDefine::ATTR_ID, World::AttrValue(int64_t{protoId}));
        record->init(AttrKeyDefine::ATTR_PROTOID, World::AttrValue(protoId));
        record->init(AttrKeyDefine::ATTR_HERO_TYPE, World::AttrValue(heroType));
        record->init(AttrKeyDefine::ATTR_NAME, World::AttrValue(name));
        // A cell already on the object is used again, so repeated calls do not stack components;
        // its tap action and record are replaced below.
        auto* cell = go->GetComponent<NewBarRoleCell>();
        if (!cell) {
            cell = go->AddComponent<NewBarRoleCell>();
        }
        cell->onClick = [onTap = std::move(onTap)](const World::BaseDataPtr&) {
            // Calling an empty std::function throws, so a cell given no tap action has to be
            // caught here.
            if (onTap) {
                onTap();
            }
        };
        cell->SetData(record);
    };
}

} // namespace kt
