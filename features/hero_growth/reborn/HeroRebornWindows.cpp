/*
 * Connects the four reborn windows with their manager. Each kind is registered under its name
 * together with the manager slot that holds it while open, and three of them add a callback that
 * passes the loaded layouts on to the window. The manager's signals carry no data: a listener
 * looks up its window when the signal comes, does nothing if the slot is empty, and otherwise has
 * the window redraw from the manager's state. The hub and the transfer-card window follow none of
 * these signals.
 */
#include "features/hero_growth/reborn/HeroRebornWindows.h"

#include "core/Args.h"
#include "defs/WndNameDefine.h"
#include "features/hero_growth/reborn/HeroRebornManager.h"
#include "features/hero_growth/reborn/HeroTransferWnd.h"
#include "features/hero_growth/reborn/HeroUnPackWnd.h"
#include "features/hero_growth/reborn/ItemTransferCardWnd.h"
#include "features/items/ItemVo.h"
#include "ui/windows/WindowRegistration.h"

#include <optional>
#include <vector>

namespace kt {

namespace {

using RebornMgr = HeroRebornManager;

// A list shorter than expected gives null instead of a read past its end, so a window's setData
// can receive null.
engine::GameObject* layoutAt(const std::vector<engine::GameObject*>& objs, size_t i) {
    return objs.size() > i ? objs[i] : nullptr;
}

// The window in a slot, when one is open there; the slots only ever hold their own window kind.
template <class W> W* openIn(engine::Ref<BaseWnd> RebornMgr::*slot) {
    // Looked up afresh for each signal, since the manager may be gone or the slot empty, and both
    // give null. The static_cast checks nothing, so W must be the kind registered for that slot.
    const auto reborn = Global::get<RebornMgr>();
    return reborn ? static_cast<W*>(((*reborn).*slot).get()) : nullptr;
}

void registerRebornWindowKinds() {
    registerWindow<HeroRebornWnd>(WndNameDefine::HERO_REBORN_WND, WindowLayer::Wnd, &RebornMgr::m_uiwnd);

    LayoutWindowCalls<HeroUnPackWnd> unpack;
    unpack.opened = [](HeroUnPackWnd& w, const std::vector<engine::GameObject*>& objs, const Args&) {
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
    card.opened = [](ItemTransferCardWnd& w, const std::vector<engine::GameObject*>& objs, const Args& list) {
        // Anything but a card is handed on as none, which the window refuses.
        ItemVoPtr vo = argIs<ItemVoPtr>(list, 0) ? std::any_cast<ItemVoPtr>(list[0]) : nullptr;
        w.setData(vo, layoutAt(objs, 1));
    };
    registerWindow<ItemTransferCardWnd>(WndNameDefine::ITEM_TRANSFER_CARD_WND, WindowLayer::Wnd,
                                        &RebornMgr::m_itemtransfercardWnd, std::move(card));
}

} // namespace

// Runs inside the manager's constructor, so mgr is used just to connect the signals. The listeners
// capture nothing and reach the manager through the global lookup when a signal comes.
void registerHeroRebornWindows(HeroRebornManager& mgr) {
    registerRebornWindowKinds();
    mgr.OnUnpackResult.add([] {
        if (auto* w = openIn<HeroUnPackWnd>(&RebornMgr::m_unpackWnd)) {
            w->UpdateResultUI();
        }
    });
    mgr.OnUnpackCooldown.add([] {
        if (auto* w = openIn<HeroUnPackWnd>(&RebornMgr::m_unpackWnd)) {
            w->UpdateCDUI();
        }
    });
    mgr.OnTransferCooldown.add([] {
        if (auto* w = openIn<HeroTransferWnd>(&RebornMgr::m_transferWnd)) {
            w->UpdateCDUI();
        }
    });
    // With the window closed, a finished transfer passes without the slide and without its success
    // tip, as both belong to the window.
    mgr.OnTransferDone.add([] {
        if (auto* w = openIn<HeroTransferWnd>(&RebornMgr::m_transferWnd)) {
            w->HeroTransferCallBack();
        }
    });
}

} // namespace kt
