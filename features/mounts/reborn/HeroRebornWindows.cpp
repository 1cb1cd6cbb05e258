/*
 * Installation fills the reborn manager's hook table, and registration ties four windows to slots
 * inside that manager. The hooks run in two directions: the list hooks fetch mounts and heroes
 * from the ride and tavern managers, while the window hooks reach back into the slots that
 * registration filled. The slots are the shared state, so a window hook finds its window just
 * while one is open and otherwise does nothing or answers with no value. Three of the windows are
 * built by their opened call, which passes on the layout objects and, for the card window, the
 * item from the open request.
 */
#include "features/mounts/reborn/HeroRebornWindows.h"

#include "core/Args.h"
#include "defs/WndNameDefine.h"
#include "features/heroes/HeroRebornManager.h"
#include "features/items/ItemVo.h"
#include "features/mounts/RideManager.h"
#include "features/mounts/reborn/HeroTransferWnd.h"
#include "features/mounts/reborn/HeroUnPackWnd.h"
#include "features/mounts/reborn/ItemTransferCardWnd.h"
#include "features/recruiting/NewBarManager.h"
#include "ui/windows/WindowRegistration.h"

#include <optional>
#include <vector>

namespace kt {

namespace {

using RebornMgr = HeroRebornManager;

// A list too short for the index gives null instead of an out-of-range read: with two objects,
// index 1 gives the second and index 2 gives null. The callee must therefore accept null
// templates.
engine::GameObject* layoutAt(const std::vector<engine::GameObject*>& objs, size_t i) {
    return objs.size() > i ? objs[i] : nullptr;
}

// The window in a slot, when one is open there; the slots only ever hold their own window kind.
template <class W> W* openIn(engine::Ref<BaseWnd> RebornMgr::*slot) {
    // The manager is dereferenced below, so its existence is checked first; without it there is no
    // slot and so no open window.
    if (!RebornMgr::hasInstance()) {
        return nullptr;
    }
    // The cast checks nothing at run time. W has to be the kind that registerHeroRebornWindows
    // puts into this slot.
    return static_cast<W*>(((*RebornMgr::Instance()).*slot).get());
}

void registerHeroRebornWindows() {
    // The hub finds its own widgets in _Awake and needs no templates, so it has no opened call.
    registerWindow<HeroRebornWnd>(WndNameDefine::HERO_REBORN_WND, WindowLayer::Wnd, &RebornMgr::m_uiwnd);

    LayoutWindowCalls<HeroUnPackWnd> unpack;
    unpack.opened = [](HeroUnPackWnd& w, const std::vector<engine::GameObject*>& objs, const Args&) {
        // Object 1 is the hero cell template and object 2 the item cell template, in the order
        // setData takes them. This call is also what builds the window.
        w.setData(layoutAt(objs, 1), layoutAt(objs, 2));
    };
    registerWindow<HeroUnPackWnd>(WndNameDefine::HERO_UNPACK_WND, WindowLayer::Wnd, &RebornMgr::m_unpackWnd,
                                  std::move(unpack));

    LayoutWindowCalls<HeroTransferWnd> transfer;
    transfer.opened = [](HeroTransferWnd& w, const std::vector<engine::GameObject*>& objs, const Args&) {
        w.setData(layoutAt(objs, 1), layoutAt(objs, 2));
    };
    registerWindow<HeroTransferWnd>(WndNameDefine::HERO_TRANSFER_WND, WindowLayer::Wnd, &RebornMgr::m_transferWnd,
                                    std::move(transfer));

    LayoutWindowCalls<ItemTransferCardWnd> card;
    // any_cast throws on a mismatched type, so the argument's type is tested before it is read.
    card.opened = [](ItemTransferCardWnd& w, const std::vector<engine::GameObject*>& objs, const Args& list) {
        // Anything but a card is handed on as none, which the window refuses.
        ItemVoPtr vo = argIs<ItemVoPtr>(list, 0) ? std::any_cast<ItemVoPtr>(list[0]) : nullptr;
        w.setData(vo, layoutAt(objs, 1));
    };
    registerWindow<ItemTransferCardWnd>(WndNameDefine::ITEM_TRANSFER_CARD_WND, WindowLayer::Wnd,
                                        &RebornMgr::m_itemtransfercardWnd, std::move(card));
}

} // namespace

// The lambdas capture nothing and look up the ride and tavern managers on each call, so those
// managers need to exist when a hook is used, not when it is installed.
void installHeroRebornWindows() {
    auto& h = HeroRebornHooks::get();
    h.registerWindows = &registerHeroRebornWindows;
    h.getOneRideData = [](int64_t rideId) -> World::BaseDataPtr {
        // The hook hands out the mount's data record rather than the mount object, and null when
        // there is no such mount.
        const RideVoPtr ride = Global::use<RideManager>().getOneRideData(rideId);
        return ride ? ride->p_horseData : nullptr;
    };
    h.getAllCanTransferRideBaseData = [](const World::BaseDataPtr& compare) {
        return Global::use<RideManager>().getAllCanTransferRideBaseData(compare);
    };
    h.getAllCanUnPackRideBaseData = [] { return Global::use<RideManager>().getAllCanUnPackRideBaseData(); };
    h.getAllCanDirectTransferRideBaseData = [] {
        return Global::use<RideManager>().getAllCanDirectTransferRideBaseData();
    };
    h.GetAllCanUnPackHeros = [] { return Global::use<NewBarManager>().GetAllCanUnPackHeros(); };
    h.GetAllCanDirectTransferData = [] { return Global::use<NewBarManager>().GetAllCanDirectTransferData(); };
    h.GetAllUnBattleHerosExpectOne = [](std::optional<int64_t> except) {
        // An absent exception becomes an empty list, not a null pointer; an exception of 501
        // becomes {501}. The list is a local, so the pointer is good for the length of the call
        // and no longer.
        std::vector<int64_t> exclude;
        if (except) {
            exclude.push_back(*except);
        }
        return Global::use<NewBarManager>().GetAllUnBattleHerosExpectOne(&exclude);
    };

    // No value means that no unpack window is open. An open window with nothing chosen answers 0,
    // so a caller can tell the two apart.
    h.unpackChosenId = []() -> std::optional<int64_t> {
        if (auto* w = openIn<HeroUnPackWnd>(&RebornMgr::m_unpackWnd)) {
            return w->getUnpackHeroID();
        }
        return std::nullopt;
    };
    h.unpackUpdateResultUI = [] {
        if (auto* w = openIn<HeroUnPackWnd>(&RebornMgr::m_unpackWnd)) {
            w->UpdateResultUI();
        }
    };
    h.unpackUpdateCDUI = [] {
        if (auto* w = openIn<HeroUnPackWnd>(&RebornMgr::m_unpackWnd)) {
            w->UpdateCDUI();
        }
    };
    h.transferUpdateCDUI = [] {
        if (auto* w = openIn<HeroTransferWnd>(&RebornMgr::m_transferWnd)) {
            w->UpdateCDUI();
        }
    };
    // The window may have been closed between the request and this call; the empty slot then drops
    // the call.
    h.transferCallBack = [] {
        if (auto* w = openIn<HeroTransferWnd>(&RebornMgr::m_transferWnd)) {
            w->HeroTransferCallBack();
        }
    };
    // A manager made before this set-up registers nothing itself.
    if (RebornMgr::hasInstance()) {
        registerHeroRebornWindows();
    }
}

} // namespace kt
