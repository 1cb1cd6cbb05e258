// The reborn windows against the loopback peer, registered by the mounts' set-up as in the game:
// an unpack chosen in its window returns the hero and starts the cooldown the window then shows;
// a transfer between two heroes swaps their growth and starts the transfer cooldown; a transfer
// card turns the chosen hero into the target.
#include "features/hero_window/tests/HeroWindowHarness.h"
#include "tools/peer/testing/ShownDialog.h"

#include "defs/AttrKeyDefine.h"
#include "defs/WndNameDefine.h"
#include "features/hero_growth/reborn/HeroRebornManager.h"
#include "features/hero_growth/reborn/HeroRebornWindows.h"
#include "features/hero_growth/reborn/HeroTransferWnd.h"
#include "features/hero_growth/reborn/HeroUnPackWnd.h"
#include "features/hero_growth/reborn/ItemTransferCardWnd.h"
#include "features/mounts/RideManager.h"
#include "features/recruiting/NewBarManager.h"
#include "protocol/hero_exchange.h"
#include "tools/peer/HeroRebornAnswers.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/windows/DialogManager.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using A = AttrKeyDefine;
using testing::peerKv;

qz_net::ho peerHero(int64_t id, int32_t proto, int16_t level, int32_t advance = 0) {
    qz_net::ho hero;
    hero.objectid = id;
    hero.attrs = {peerKv<uint8_t>(1004, uint8_t(2)), peerKv<int16_t>(2002, level), peerKv<int32_t>(3014, proto),
                  peerKv<int32_t>(3022, advance)};
    return hero;
}

class HeroRebornWindowsEndToEndTest : public testing::HeroWindowHarness {
protected:
    void SetUp() override {
        HeroWindowHarness::SetUp();
        world.newRoleLevel = 40; // a lord for whom the windows below are unlocked
        reborn = std::make_unique<peer::HeroRebornAnswers>(*peer, &world, *heroes);
        heroes->with([](peer::PeerHeroWorld& w) {
            w.heroes = {peerHero(501, 601, 40, 2), peerHero(502, 603, 12, 3), peerHero(503, 603, 10)};
        });
    }
    // The client at the world.
    bool boot() { return bootToWorld(); }
    void TearDown() override {
        HeroWindowHarness::TearDown();
        // The answers go after the client and the peer stopped: a late request must not reach them.
        reborn.reset();
    }
    template <class W>
    W* openWnd(std::string_view name, const Args& args, engine::Ref<BaseWnd> HeroRebornManager::*slot) {
        Global::use<PopWindowManager>().open(name, args);
        if (!runUntil([slot] { return bool(Global::use<HeroRebornManager>().*slot); })) {
            return nullptr;
        }
        return static_cast<W*>((Global::use<HeroRebornManager>().*slot).get());
    }
    // Confirms the dialog the last action asked for with its left button, as the player does, and
    // waits for the box to close; its text is kept in `dialogs`.
    bool confirm() {
        if (!runUntil([] { return testing::shownDialog() != nullptr; })) {
            return false;
        }
        engine::Ref<MessageBox> box(testing::shownDialog());
        dialogs.push_back(box->data()->info);
        return testing::pressDialogButton(box->m_leftBtn.get()) && runUntil([box] { return !box; });
    }
    // The tips shown and the requests the peer answered, for a failure's message.
    std::string seen() {
        std::string out = trace() + "tips:";
        for (const std::string& t : Global::use<FlyWordManager>().m_tipsList) {
            out += " " + t;
        }
        out += "\nanswered:";
        reborn->with([&](peer::PeerHeroRebornWorld& t) {
            for (uint32_t id : t.answered) {
                out += " " + std::to_string(id);
            }
        });
        return out;
    }
    static bool shown(engine::GameObject* go) { return go && go->activeInHierarchy(); }
    static int32_t levelOf(int64_t id) {
        auto hero = Global::use<HeroInfoManager>().getHeroDataById(id);
        return hero ? hero->getValueInt32(A::ATTR_LEVEL) : -1;
    }

    std::unique_ptr<peer::HeroRebornAnswers> reborn;
    std::vector<std::string> dialogs; // the texts of the dialogs confirmed
};

TEST_F(HeroRebornWindowsEndToEndTest, AnUnpackFromItsWindowStartsTheCooldownTheWindowShows) {
    reborn->with([](peer::PeerHeroRebornWorld& w) { w.unpackCooldown = 5400; });
    ASSERT_TRUE(boot()) << trace();
    watchOpens("BoxSuccessWnd"); // the reward window, as the campaign registers it
    const std::vector<Args>& rewards = opensOf("BoxSuccessWnd");
    HeroUnPackWnd* w = openWnd<HeroUnPackWnd>(HeroUnPackWnd::WND, {}, &HeroRebornManager::m_unpackWnd);
    ASSERT_TRUE(w) << trace();
    EXPECT_FALSE(shown(w->m_cd.m_clearCD.get()));

    w->onChooseCallBack({502});
    w->onUnpack();
    ASSERT_TRUE(confirm()) << trace();
    EXPECT_EQ(dialogs.back(), "Resetting returns the hero's materials. Reset?");
    ASSERT_TRUE(runUntil([&] { return !rewards.empty() && !Global::use<HeroInfoManager>().getHeroDataById(502); }))
        << trace();
    const auto back = argAt<std::vector<World::BaseDataPtr>>(rewards[0], 3, {});
    ASSERT_FALSE(back.empty()) << "the reward window shows the hero the open window had chosen";
    EXPECT_EQ(back[0]->getValueInt64(A::ATTR_ID), 502);
    EXPECT_EQ(w->getUnpackHeroID(), 0) << "the choice is cleared";
    EXPECT_GT(Global::use<HeroRebornManager>().data().getUnPackCDLeftTime(), 5300);
    EXPECT_TRUE(shown(w->m_cd.m_clearCD.get())) << "the window shows the running cooldown";

    // During the cooldown the same button asks for the forced unpack.
    w->onChooseCallBack({503});
    w->onUnpack();
    ASSERT_TRUE(confirm()) << trace();
    EXPECT_EQ(dialogs.back(), "Spend gold to reset now?");
}

TEST_F(HeroRebornWindowsEndToEndTest, ATransferSwapsTheGrowthOfTheTwoHeroesAndStartsItsCooldown) {
    reborn->with([](peer::PeerHeroRebornWorld& w) { w.transferCooldown = 7200; });
    ASSERT_TRUE(boot()) << trace();
    EXPECT_FALSE(Global::use<HeroRebornManager>().IsInHeroTransferCD());
    HeroTransferWnd* w = openWnd<HeroTransferWnd>(HeroTransferWnd::WND, {}, &HeroRebornManager::m_transferWnd);
    ASSERT_TRUE(w) << trace();
    w->m_lefttransfercell->onChooseLeftHeroCallBack({501});
    w->m_rightransfercell->onChooseLeftHeroCallBack({503});
    w->onTransfer();
    ASSERT_TRUE(confirm()) << trace();
    EXPECT_EQ(dialogs.back(), "The transfer cannot be undone. Transfer?");
    ASSERT_TRUE(runUntil([] { return Global::use<HeroRebornManager>().IsInHeroTransferCD(); })) << seen();
    EXPECT_EQ(levelOf(501), 10);
    EXPECT_EQ(levelOf(503), 40);
    EXPECT_GT(Global::use<HeroRebornManager>().data().getTransferCDLeftTime(), 7100);
    EXPECT_TRUE(runUntil([w] { return shown(w->m_transferEffect.get()); })) << "the open window plays its success";
    std::vector<uint32_t> answered;
    reborn->with([&](peer::PeerHeroRebornWorld& t) { answered = t.answered; });
    EXPECT_EQ(answered, (std::vector<uint32_t>{qz_net::hero_transfer_c2s::MSG_ID}));
}

TEST_F(HeroRebornWindowsEndToEndTest, ACardTurnsTheChosenHeroIntoTheTarget) {
    ASSERT_TRUE(boot()) << trace();
    auto* w = openWnd<ItemTransferCardWnd>(ItemTransferCardWnd::WND, {std::make_shared<ItemVo>()},
                                           &HeroRebornManager::m_itemtransfercardWnd);
    ASSERT_TRUE(w) << trace();
    w->onChooseLeftCallBack({501});
    ASSERT_TRUE(w->source());
    w->onChooseRightCallBack({602});
    w->onTransfer();
    ASSERT_TRUE(confirm()) << trace();
    ASSERT_TRUE(runUntil([] {
        auto hero = Global::use<HeroInfoManager>().getHeroDataById(501);
        return hero && hero->getValueInt32(A::ATTR_PROTOID) == 602;
    })) << trace();
    ASSERT_TRUE(runUntil([] { return !Global::use<HeroRebornManager>().m_itemtransfercardWnd; }))
        << "the success closes it";
    std::vector<uint32_t> answered;
    reborn->with([&](peer::PeerHeroRebornWorld& t) { answered = t.answered; });
    EXPECT_EQ(answered, (std::vector<uint32_t>{qz_net::hero_transfer_hero_c2s::MSG_ID}));
}

} // namespace
} // namespace kt
