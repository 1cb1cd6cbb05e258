/*
 * Offers a server gift and shows what a taken one held. The take window copies its gift from the
 * open arguments, and its button only sends a request; the window changes when the manager drops a
 * gift and calls onFinishGiftId, which redraws it for the new front gift or hides it. The success
 * window leaves the reveal to BoxSuccessWnd and adds its own confirm handler. Registration ties
 * both windows to the manager's reference fields.
 */
#include "features/gold_egg/ServerGiftWnds.h"
#include "features/campaign/BoxRewardCells.h"
#include "ui/utils/WidgetEvents.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/WndNameDefine.h"
#include "features/gold_egg/GoldEggManager.h"
#include "features/guide/GuideManager.h"
#include "ui/effects/UIEffect.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/WindowRegistration.h"

#include <algorithm>
#include <memory>

namespace kt {

namespace {

using W = WndNameDefine;
using engine::GameObject;
constexpr int32_t GOLD_EGG_GIFT = 1;

} // namespace

void ServerGiftRobWnd::setData(std::optional<ServerGiftVo> giftdata) {
    if (!giftdata) {
        LoggerHelper::Error("ServerGiftRobWnd: opened without a gift; nothing is offered");
        return;
    }
    // Stored before dataCame, since the drawing reads the gift's type from here. A refused gift
    // returns above, so it never gets this far.
    m_giftdata = *giftdata;
    dataCame([this] { _init(); });
}

// Kept apart from initWnd, which runs again for each following gift and would bind the button anew
// every time.
void ServerGiftRobWnd::_init() {
    if (GameObject* btn = widget::childAt(gameObject(), "content/rewardBtn")) {
        widget::onClick(btn, this, [](ServerGiftRobWnd& s) { s.onClickReward(); });
    }
}

void ServerGiftRobWnd::initWnd() {
    initRewardLb();
    playShowAction();
}

void ServerGiftRobWnd::initRewardLb() {
    // Any type other than 1 gets the score table's caption, including the 0 of a default-built
    // gift.
    widget::setText(widget::labelAt(gameObject(), "content/rewardBtn/btnLb"),
                    UIUtils::lanStr(m_giftdata.p_gift_type == GOLD_EGG_GIFT ? "GOLD_EGG_CHECK_GIFT_STR"
                                                                            : "SCORE_TABLE_CHECK_GIFT_STR"));
}

void ServerGiftRobWnd::playShowAction() {
    GameObject* content = widget::childAt(gameObject(), "content");
    if (!content) {
        return;
    }
    // The content grows from 0.8 to 1.3, then settles to 1.0. The second tween's delay equals the
    // first one's duration, 0.1, so a change to one needs the other changed too.
    UIUtils::addScaleTween(content, 0, 0.1f, 0.0f, 0.8f, 1.3f, UIUtils::Method::Linear);
    UIUtils::addScaleTween(content, 1, 0.1f, 0.1f, 1.3f, 1.0f, UIUtils::Method::Linear);
    if (GameObject* pos = widget::childAt(content, "effectpos")) {
        if (auto* fx = pos->GetComponent<UIEffect>()) {
            fx->play();
        }
    }
}

// Nothing is taken off the list here; the gift stays offered until removeGiftId is called for it.
void ServerGiftRobWnd::onClickReward() {
    Global::use<GoldEggManager>().send_egg_recv_gift_c2s(m_giftdata.p_gift_id);
}

void ServerGiftRobWnd::onFinishGiftId() {
    if (!templateHasCome()) {
        return;
    }
    if (auto next = Global::use<ServerGiftManager>().getCurrentShowGift()) {
        m_giftdata = *next;
        // Redraws the caption and replays the pop without _init. This also happens when the
        // removed gift was not the front one: the same gift is then simply shown again.
        initWnd();
        return;
    }
    Global::use<PopWindowManager>().hide(W::SERVERGIFT_ROB_WND_NAME, Args{});
}

void ServerGiftRobSuccessWnd::setData(engine::GameObject* itemCell, engine::GameObject* likeBtn,
                                      engine::GameObject* heroCell, std::vector<BoxSucCellVo> rewards, int32_t type,
                                      Args typeparams) {
    BoxSuccessWnd::setData(itemCell, likeBtn, heroCell, std::move(rewards), type, std::move(typeparams));
    widget::onClick(widget::childAt(gameObject(), "node/surebtn"), this, [](auto&) {
        // The managers are looked up at the tap, not when the handler is bound, and either may be
        // absent. The window is hidden before the guide moves on.
        if (Global::get<PopWindowManager>()) {
            Global::get<PopWindowManager>()->hide(W::SERVERGIFT_ROB_SUCCESS_WND, {});
        }
        if (Global::get<GuideManager>()) {
            Global::get<GuideManager>()->execuitNextGuide();
        }
    });
}

void registerServerGiftWindows() {
    WindowCalls<ServerGiftRobWnd> take;
    take.opened = [](ServerGiftRobWnd& w, const Args& list) {
        w.setMyWndname(std::string(W::SERVERGIFT_ROB_WND_NAME));
        using P = std::shared_ptr<const ServerGiftVo>;
        std::optional<ServerGiftVo> gift;
        // TrueShowNewGiftTip passes a shared pointer, but a plain gift is accepted as well. A null
        // pointer, another type or an empty list leaves the gift unset, which setData refuses.
        if (argIs<P>(list, 0) && std::any_cast<P>(list[0])) {
            gift = *std::any_cast<P>(list[0]);
        } else if (argIs<ServerGiftVo>(list, 0)) {
            gift = std::any_cast<ServerGiftVo>(list[0]);
        }
        w.setData(gift);
    };
    // The gift offered is not the player's until the server says so: it stays in the list.
    registerWindow<ServerGiftRobWnd>(W::SERVERGIFT_ROB_WND_NAME, WindowLayer::PopWnd,
                                     &ServerGiftManager::m_rewardtipwnd, std::move(take));

    LayoutWindowCalls<ServerGiftRobSuccessWnd> success;
    success.opened = [](ServerGiftRobSuccessWnd& w, const std::vector<GameObject*>& objs, const Args& list) {
        w.setMyWndname(std::string(W::SERVERGIFT_ROB_SUCCESS_WND));
        // Must come before the layout calls below, which pick the kept objects by position: item
        // cell, like button, hero cell.
        w.keepLayouts(objs);
        w.setData(w.layout(0), w.layout(1), w.layout(2), boxSuccessCells(list), argOr<int32_t>(list, 0, 0),
                  argOr<Args>(list, 2, {}));
    };
    registerWindow<ServerGiftRobSuccessWnd>(W::SERVERGIFT_ROB_SUCCESS_WND, WindowLayer::Wnd,
                                            &ServerGiftManager::m_rewardsuccesswnd, std::move(success));
}

} // namespace kt
