// A transfer card against the loopback peer: the chosen hero and the target prototype leave the
// window on confirming, and the roster's hero comes back as the target.
#include "features/hero_window/tests/HeroWindowHarness.h"

#include "defs/AttrKeyDefine.h"
#include "features/mounts/RideManager.h"
#include "features/mounts/reborn/HeroRebornServices.h"
#include "features/mounts/reborn/ItemTransferCardWnd.h"
#include "features/recruiting/NewBarManager.h"
#include "net/NetWorkManager.h"
#include "protocol/hero_exchange.h"
#include "tools/peer/HeroTransferAnswers.h"
#include "ui/windows/DialogManager.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"
#include "ui/windows/WindowRegistration.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using A = AttrKeyDefine;

// Sets up a booted client whose peer knows one hero, 501, and answers hero transfers. The send
// hook is supplied by the fixture, so the path under test runs from the card window through the
// network to the roster without the reborn manager.
class HeroTransferEndToEndTest : public testing::HeroWindowHarness {
protected:
    void SetUp() override {
        HeroWindowHarness::SetUp();
        // Built on the harness's peer and hero world, so it can be made only after the base SetUp.
        transfers = std::make_unique<peer::HeroTransferAnswers>(*peer, *heroes);
        addSetUp([] {
            Global::install<NewBarManager>();
            Global::install<RideManager>();
        });
        heroes->with([](peer::PeerHeroWorld& w) {
            qz_net::ho hero;
            hero.objectid = 501;
            hero.attrs = {testing::peerKv<uint8_t>(1004, uint8_t(2)), testing::peerKv<int16_t>(2002, int16_t(40)),
                          testing::peerKv<int32_t>(3014, 601)};
            // Assigning the list replaces whatever roster the peer had, which leaves 501 as its
            // one hero.
            w.heroes = {hero};
        });
        auto& hooks = HeroRebornHooks::get();
        // Does the manager's part of the request: the window hands over a hero id and a target
        // prototype, and this packs them into the message.
        hooks.sendTransferHero = [](int64_t heroId, int32_t target) {
            qz_net::hero_transfer_hero_c2s m;
            m.heroid = heroId;
            m.target_protoid = target;
            Global::netWorkMgr->SendMsg(m, true, true);
        };
    }
    void TearDown() override {
        // The hooks are global and would otherwise carry over into the next test. The transfer
        // answers refer to the harness's peer and hero world, so they go before the base tears
        // those down.
        HeroRebornHooks::reset();
        transfers.reset();
        HeroWindowHarness::TearDown();
    }

    std::unique_ptr<peer::HeroTransferAnswers> transfers;
    engine::Ref<ItemTransferCardWnd> slot;
};

TEST_F(HeroTransferEndToEndTest, ACardTurnsTheChosenHeroIntoTheTarget) {
    ASSERT_TRUE(bootToWorld()) << trace();
    LayoutWindowCalls<ItemTransferCardWnd> calls;
    // Wires the window as the real registration does, with the card from argument 0 and the
    // template from object 1, but into the fixture's own slot.
    calls.opened = [](ItemTransferCardWnd& w, const std::vector<engine::GameObject*>& objs, const Args& list) {
        w.setData(argIs<ItemVoPtr>(list, 0) ? std::any_cast<ItemVoPtr>(list[0]) : nullptr,
                  objs.size() > 1 ? objs[1] : nullptr);
    };
    registerWindow<ItemTransferCardWnd, ItemTransferCardWnd>(
        popWindowManager(), ItemTransferCardWnd::WND, WindowLayer::Wnd, [this] { return &slot; }, std::move(calls));
    std::vector<std::shared_ptr<DialogVo>> dialogs;
    auto& factories = Services<UIFactories>::get();
    auto messageBox = factories.messageBox;
    // Keeps each dialog's data and puts up a bare window in place of the message box, so the test
    // can press the button itself.
    factories.messageBox = [&dialogs](engine::GameObject& go, std::shared_ptr<DialogVo> vo) {
        dialogs.push_back(vo);
        return go.AddComponent<BaseWnd>();
    };

    popWindowManager().open(ItemTransferCardWnd::WND, {std::make_shared<ItemVo>()});
    ASSERT_TRUE(runUntil([this] { return bool(slot); })) << trace();
    // The chooser's answers are given directly, without opening a chooser. The left side takes a
    // record id, 501; the right side takes a prototype id, 602.
    slot->onChooseLeftCallBack({501});
    ASSERT_TRUE(slot->source());
    slot->onChooseRightCallBack({602});
    slot->onTransfer();
    ASSERT_TRUE(runUntil([&] { return !dialogs.empty(); })) << trace();
    ASSERT_TRUE(dialogs[0]->btnLeftFunc);
    // Confirms the dialog by hand; the request leaves only after this.
    dialogs[0]->btnLeftFunc(MessageResult{});
    ASSERT_TRUE(runUntil([] {
        // The hero keeps its id and changes its prototype, so the test looks up 501 and waits for
        // 602 there.
        auto hero = heroInfoManager().getHeroDataById(501);
        return hero && hero->getValueInt32(A::ATTR_PROTOID) == 602;
    })) << trace();
    std::vector<uint32_t> answered;
    transfers->with([&](peer::PeerHeroTransferWorld& w) { answered = w.answered; });
    // The whole list is compared, so a second request or an answer to another message would fail
    // the test too.
    EXPECT_EQ(answered, (std::vector<uint32_t>{qz_net::hero_transfer_hero_c2s::MSG_ID}));
    factories.messageBox = messageBox;
}

} // namespace
} // namespace kt
