// The heroes against the loopback peer: the world initialisation fills the roster, the points and
// the skills; a lord level-up push reaches the lord store and the main screen's level; the hero
// requests come back with the state before the success reply.
#include "tools/peer/testing/ClientHarness.h"

#include "defs/AttrKeyDefine.h"
#include "defs/UIDefine.h"
#include "engine/Prefab.h"
#include "engine/ui/UILabel.h"
#include "features/heroes/HeroInfoManager.h"
#include "features/heroes/HeroServices.h"
#include "features/heroes/HeroSetup.h"
#include "features/heroes/SkillManager.h"
#include "features/mainui/MainUISetup.h"
#include "features/mainui/MainUIWnd.h"
#include "features/mainui/UICenterManager.h"
#include "features/mainui/tests/MainUITestSupport.h"
#include "features/player/FunctionOpenManager.h"
#include "features/player/MainCharManager.h"
#include "features/player/MainLordManager.h"
#include "features/player/PlayerSetup.h"
#include "protocol/hero_roster.h"
#include "tools/peer/HeroAnswers.h"
#include "tools/peer/PeerShared.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/windows/PopWindowManager.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using A = AttrKeyDefine;

using peer::kv;

// Fixture that boots the client against a peer whose hero state each test can seed or read through
// heroes->with. Tests wait with runUntil, because pushes and replies land on later frames.
class HeroEndToEndTest : public testing::ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        testing::loadMainScreenLayouts(*assets);
        heroes = std::make_unique<peer::HeroAnswers>(*peer, &world);
        // bors is copied from aria before its id changes, so 501 and 502 share the same
        // attributes. The lord is not listed here, and 501 alone gets a point record, with 3
        // points left for the dispatch test to spend.
        heroes->with([](peer::PeerHeroWorld& w) {
            qz_net::ho aria;
            aria.objectid = 501;
            aria.attrs = {kv<uint8_t>(1004, uint8_t(2)), kv<int16_t>(2002, int16_t(4)), kv<int32_t>(3014, 101)};
            qz_net::ho bors = aria;
            bors.objectid = 502;
            w.heroes = {aria, bors};
            qz_net::hero_points p;
            p.heroid = 501;
            p.left_attr_point = 3;
            w.points = {p};
            w.lordMainSkill = 9001;
            qz_net::magic_skill s;
            s.skillid = 9001;
            w.lordSkills = {s};
            w.rushActTag = 1;
            w.rushActLeft = 600;
        });
        // The login hook switches the main UI to the main city. hudLevel and the wait for the city
        // UI both need the window this brings up.
        addSetUp([] {
            Services<LoginHooks>::get().showMainCity = [](bool) {
                Global::use<UICenterManager>().changeMainUI(UIDefine::UITYPE_MAINUI_MAIN_CITY);
            };
        });
        announcePushConnection();
    }
    // The tests leave lambdas in HeroHooks that hold references to their own local vectors, so the
    // hooks are reset before the harness is taken down.
    void TearDown() override {
        MainUIHooks::reset();
        HeroHooks::reset();
        ClientHarness::TearDown();
        // The peer's answers go once the peer has stopped: a request in flight reads them.
        heroes.reset();
    }
    std::string hudLevel() {
        MainUIWnd* w = Global::use<UICenterManager>().getMainWnd();
        auto* lb = w ? hud::at<engine::ui::UILabel>(w->nodeOf(HudNode::LordCard), "levelBgSp/levelLb") : nullptr;
        return lb ? lb->text() : "<none>";
    }

    std::unique_ptr<peer::HeroAnswers> heroes;
};

TEST_F(HeroEndToEndTest, TheWorldInitialisationFillsTheRosterAndALevelUpPushReachesTheHud) {
    {
        // The role is edited under the world's mutex, and the braces release it before the boot
        // starts. Level 7 makes the later push to 8 a real change.
        std::lock_guard lock(world.mu);
        auto& role = world.rolesOf("1001").front();
        role.name = "Kestrel";
        role.level = 7;
    }
    ASSERT_TRUE(bootToWorld()) << trace();
    HeroInfoManager& mgr = Global::use<HeroInfoManager>();
    int64_t lordId = 0;
    // The lord's id is the peer's to choose, so it is read back instead of written as a number.
    heroes->with([&](peer::PeerHeroWorld& w) { lordId = w.lordId; });
    // The lord comes first, then the heroes in the order they were seeded.
    EXPECT_EQ(mgr.getAllHeroId(), (std::vector<int64_t>{lordId, 501, 502}));
    ASSERT_TRUE(mgr.getLordData());
    // Both managers must hand out the same lord record, not equal copies, so a change made through
    // one shows in the other.
    EXPECT_EQ(mgr.getLordData(), Global::use<MainLordManager>().getMainLordData());
    EXPECT_EQ(mgr.getLordData()->getValueString(A::ATTR_NAME), "Kestrel");
    EXPECT_TRUE(mgr.getIshavePoint(501));
    EXPECT_TRUE(mgr.getIsInExpRushAct());
    EXPECT_EQ(Global::use<SkillManager>().getNormalSkillId(lordId), 9001);

    // The city UI appears some frames after the boot, and the level label can't be read before
    // then.
    ASSERT_TRUE(runUntil([] {
        MainUIWnd* w = Global::use<UICenterManager>().getMainWnd();
        return w && w->getCityUI();
    })) << trace();
    // A push needs the client's connection to be up; without this wait the pushes below could go
    // out with nobody listening.
    ASSERT_TRUE(runUntil([this] { return peer->hasTcpClient(); })) << "no push connection";
    const std::string before = hudLevel();
    // One level-up is several messages, pushed in the order the peer builds them.
    for (const auto& m : heroes->lordLevelUp(8, {kv<int32_t>(A::ATTR_FORCE, 4)})) {
        ASSERT_TRUE(peer->push(*m));
    }
    EXPECT_TRUE(runUntil([] { return Global::use<MainLordManager>().getAttrValueInt32(A::ATTR_LEVEL) == 8; }));
    // The text must differ from the earlier one and also contain an 8, so neither an unrelated
    // redraw nor an old text passes. The value is captured by copy as the text before the push.
    EXPECT_TRUE(runUntil([this, before] { return hudLevel() != before && hudLevel().find('8') != std::string::npos; }))
        << hudLevel();
    EXPECT_TRUE(runUntil([] { return Global::use<PopWindowManager>().isOpen("HeroUpLevelWnd"); }));
    ASSERT_TRUE(mgr.data().getLastChangedAttr(lordId));
    EXPECT_EQ(mgr.data().getLastChangedAttr(lordId)->size(), 1u); // the force; the level is not recorded
}

TEST_F(HeroEndToEndTest, PointRequestsComeBackWithTheRecordBeforeTheReply) {
    ASSERT_TRUE(bootToWorld()) << trace();
    std::vector<std::string> order;
    // The hook reads the record at the moment it is told of the dispatch. The hero starts with 3
    // points left and spends 2, so "left 1" shows the record was updated first; a reply that came
    // first would have found 3.
    HeroHooks::get().updateHeroPoint = [&order](int64_t id, const std::vector<int32_t>&,
                                                const std::vector<qz_net::kvobject>*) {
        const auto* p = Global::use<HeroInfoManager>().getHeroPointInfo(id);
        order.push_back("dispatched, left " + std::to_string(p ? p->left_attr_point : -1));
    };
    qz_net::point_data add;
    add.attr_effect_id = 1;
    add.point = 2;
    Global::use<HeroInfoManager>().send_point_dispatch_c2s(501, 1, {add}, 0);
    ASSERT_TRUE(runUntil([&] { return !order.empty(); })) << trace();
    EXPECT_EQ(order, std::vector<std::string>{"dispatched, left 1"});

    // A rush: the experience is stored before the gain is told, and the rush record before its
    // success.
    std::vector<std::string> rush;
    // No experience was seeded, so the stored value equals the gain of 200 only if the record was
    // written before this hook ran.
    HeroHooks::get().onExpAdd = [&rush](int64_t gain) {
        rush.push_back(
            "gain " + std::to_string(gain) + ", stored " +
            std::to_string(Global::use<HeroInfoManager>().getHeroDataById(501)->getValueInt64(A::ATTR_SELF_EXP)));
    };
    // A missing rush record is written as -1, which keeps it apart from a record with 0 rushes.
    HeroHooks::get().onExpRushSuccess = [&rush] {
        const auto* r = Global::use<HeroInfoManager>().data().getExpRush(501);
        rush.push_back("rushed " + std::to_string(r ? r->times : -1));
    };
    Global::use<HeroInfoManager>().send_exp_rush_use_c2s(501, 2);
    // Waiting for both entries lets the comparison below check their order as well as their
    // content.
    ASSERT_TRUE(runUntil([&] { return rush.size() == 2; })) << trace();
    EXPECT_EQ(rush, (std::vector<std::string>{"gain 200, stored 200", "rushed 2"}));

    // An unknown hero is refused with the point error.
    Global::use<HeroInfoManager>().send_point_buy_c2s(999, 1, 1, 0);
    // No hook is set for the refusal, so the peer's own list of answers is polled until the third
    // request is in it.
    std::vector<uint32_t> answered;
    EXPECT_TRUE(runUntil([&] {
        heroes->with([&](peer::PeerHeroWorld& w) { answered = w.answered; });
        return answered.size() == 3;
    }));
    // The answers follow the order of the requests: dispatch, rush, then the refused purchase.
    EXPECT_EQ(answered, (std::vector<uint32_t>{1053, 2155, 1058}));
    // The refusal must not leave an empty point record behind for the unknown hero.
    EXPECT_FALSE(Global::use<HeroInfoManager>().getHeroPointInfo(999));
}

} // namespace
} // namespace kt
