// Growing a mount on the real client stack against the loopback peer. Levelling: two heroes chosen
// in the level-up tab are sent, the peer eats them, raises the mount's level and answers; the
// roster, the mount store and the tab follow. Advancing and awakening: the advance tab's button
// eats the spare copy and the tab shows the next step; the awakening window sends its two
// sacrifices, which leave the store, the mount is awakened and the window closes.
#include "features/login/testing/ClientHarness.h"

#include "defs/AttrKeyDefine.h"
#include "defs/ColorDefine.h"
#include "engine/Instantiate.h"
#include "engine/Prefab.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "features/heroes/HeroInfoManager.h"
#include "features/mainui/UICenterManager.h"
#include "features/mounts/RideAdvancePanel.h"
#include "features/mounts/RideAwakeWnd.h"
#include "features/mounts/RideLevelupPanel.h"
#include "features/mounts/RideManager.h"
#include "features/mounts/RideSkillPanel.h"
#include "features/player/FunctionOpenManager.h"
#include "features/player/MainCharManager.h"
#include "features/player/MainLordManager.h"
#include "features/recruiting/NewBarManager.h"
#include "protocol/mount.h"
#include "tables/tests/FedTables.h"
#include "tools/peer/HeroAnswers.h"
#include "tools/peer/MountAnswers.h"
#include "ui/utils/UIUtils.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kt {
namespace {

using A = AttrKeyDefine;

// The mount window's part in this road: it hands the level-up tab the reply and the changed
// attributes of the mount it shows.
class LevelUpTabHost : public RideWindow {
public:
    engine::Ref<RideLevelupPanel> panel;
    void OnRideLevelUpSuccess(const qz_net::horse_levelup_s2c& msg) override {
        if (panel) {
            panel->OnRideLevelUpSuccess(msg);
        }
    }
    void updateOnRideAttrChange(int64_t, int32_t key, const World::AttrValue& n, const World::AttrValue& o) override {
        if (panel) {
            panel->undateAttr(key, n, o);
        }
    }
};

// The mount window's part in this road: it hands the advance tab the reply.
class AdvanceTabHost : public RideWindow {
public:
    engine::Ref<RideAdvancePanel> panel;
    void OnRideUpgradeSuccess(const qz_net::horse_upgrade_s2c& msg) override {
        if (panel) {
            panel->OnRideUpgradeSuccess(msg);
        }
    }
};

class MountLevelUpEndToEndTest : public testing::ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        tables.feed(R"({"servant_hero_proto": {"951": {"star": 5, "herotype": 3}, "601": {"star": 5, "herotype": 2}},
                        "horse_level_proto": {"5_1": {}, "5_2": {}, "5_3": {}, "5_4": {}, "5_5": {}}})");
        heroes = std::make_unique<peer::HeroAnswers>(*peer, &world);
        heroes->with([](peer::PeerHeroWorld& w) {
            for (int64_t id : {41, 42, 43}) {
                qz_net::ho h;
                h.objectid = id;
                h.attrs = {qz_net::kvobject(A::ATTR_HERO_TYPE, qz_net::KvValue(uint8_t{2})),
                           qz_net::kvobject(A::ATTR_LEVEL, qz_net::KvValue(int16_t{1})),
                           qz_net::kvobject(A::ATTR_PROTOID, qz_net::KvValue(int32_t{601}))};
                w.heroes.push_back(h);
            }
        });
        mounts = std::make_unique<peer::MountAnswers>(*peer, &world);
        mounts->with([](peer::PeerMountWorld& w) { w.horses = {peer::MountAnswers::horse(11, 951, 2, 1, 3)}; });
        addSetUp([] {
            Global::install<MainCharManager>();
            Global::install<MainLordManager>();
            Global::install<FunctionOpenManager>();
            Global::install<UICenterManager>();
            Global::install<HeroInfoManager>();
            Global::install<NewBarManager>();
            Global::install<RideManager>();
        });
    }
    void TearDown() override {
        mounts.reset();
        heroes.reset();
        tables.clear();
        ClientHarness::TearDown();
    }

    Proto::testing::FedTables tables;
    std::unique_ptr<peer::HeroAnswers> heroes;
    std::unique_ptr<peer::MountAnswers> mounts;
};

TEST_F(MountLevelUpEndToEndTest, TwoHeroesRaiseTheMountOneLevel) {
    ASSERT_TRUE(bootToWorld()) << trace();
    ASSERT_TRUE(runUntil([] { return rideManager().getOneRideData(11) != nullptr; }, 1000))
        << rideManager().getAllRideBaseData().size() << " mounts; " << trace();
    pw->open(RideWndNames::RIDE, {});
    ASSERT_TRUE(runUntil([&] { return rideManager().m_wnd.get() != nullptr; }));
    // The blank stand-in of the mount window gives way to the host of the tab.
    engine::GameObject* hostGo = engine::Instantiate(engine::PrefabIO::blank("RideWnd").get(), wndLayer());
    auto* host = hostGo->AddComponent<LevelUpTabHost>();
    rideManager().m_wnd = host;
    engine::GameObject* panelGo = engine::Instantiate(engine::PrefabIO::blank("RideLevelUpPanle").get(), hostGo);
    auto* panel = panelGo->AddComponent<RideLevelupPanel>();
    host->panel = panel;
    panel->setData(rideManager().getOneRideData(11)->p_horseData);
    frame();

    panel->onChooseCallBack({42, 43});
    ASSERT_EQ(panel->selection(), (std::vector<int64_t>{42, 43}));
    engine::GameObject* button = panelGo->findChild("node/Bottom/levelupbtn");
    engine::ui::UIEventListener::get(button)->onClick(button);
    ASSERT_TRUE(
        runUntil([&] { return rideManager().getOneRideData(11)->p_horseData->getValueInt32(A::ATTR_LEVEL) == 3; }));
    ASSERT_TRUE(runUntil([&] { return panel->selection().empty(); }));

    EXPECT_EQ(rideManager().getOneRideData(11)->p_horseData->getValueInt32(A::ATTR_SELF_EXP), 0);
    EXPECT_FALSE(heroInfoManager().getHeroDataById(42));
    EXPECT_FALSE(heroInfoManager().getHeroDataById(43));
    EXPECT_TRUE(heroInfoManager().getHeroDataById(41));
    auto* level = UIUtils::componentAt<engine::ui::UILabel>(panelGo, "node/Top/levelLb");
    EXPECT_EQ(level->text(), "3");
    EXPECT_EQ(UIUtils::componentAt<engine::ui::UILabel>(panelGo, "node/Top/expParBg/expLb")->text(), "0/3");
    mounts->with([](peer::PeerMountWorld& w) {
        EXPECT_EQ(std::count(w.answered.begin(), w.answered.end(), qz_net::horse_levelup_c2s::MSG_ID), 1);
    });
}

TEST_F(MountLevelUpEndToEndTest, TheSkillButtonSendsEvenWithTooFewStones) {
    tables.feed(R"({"horse_skill_cost_proto": {"1": {"cost_1": 999}, "2": {"cost_1": 999}, "3": {"cost_1": 999}}})");
    ASSERT_TRUE(bootToWorld()) << trace();
    ASSERT_TRUE(runUntil([] { return rideManager().getOneRideData(11) != nullptr; }, 1000));
    engine::GameObject* panelGo = engine::Instantiate(engine::PrefabIO::blank("RideSkillPanel").get(), wndLayer());
    auto* panel = panelGo->AddComponent<RideSkillPanel>();
    panel->setData(rideManager().getOneRideData(11)->p_horseData);
    frame();
    RideSkillCell* first = panel->cellOfSlot(1);
    ASSERT_TRUE(first);
    auto* cost = UIUtils::componentAt<engine::ui::UILabel>(first->gameObject(), "costform/costLb");
    EXPECT_EQ(cost->color(), ColorDefine::UnFinishConditionColor) << "no stones against 999";
    engine::GameObject* button = first->gameObject()->findChild("actionBtn");
    ASSERT_TRUE(button->activeSelf());
    engine::ui::UIEventListener::get(button)->onClick(button);
    ASSERT_TRUE(runUntil([&] {
        auto skills = rideManager().getRideSkillDatas(11);
        return !skills.empty() && skills.front()->p_level == 2;
    }));
}

TEST_F(MountLevelUpEndToEndTest, AdvanceEatsTheSpareThenAwakeningTakesTwoMore) {
    tables.feed(R"({"horse_upgrade_proto": {"951_1": {"des": "D1"}, "951_2": {"des": "D2"}}})");
    mounts->with([](peer::PeerMountWorld& w) {
        w.horses.clear();
        for (int64_t id : {11, 12, 13, 14}) {
            w.horses.push_back(peer::MountAnswers::horse(id, 951, 1));
        }
    });
    auto attr = [](int64_t id, int32_t key) {
        RideVoPtr vo = rideManager().getOneRideData(id);
        return vo ? vo->p_horseData->getValueInt32(key) : -1;
    };
    ASSERT_TRUE(bootToWorld()) << trace();
    ASSERT_TRUE(runUntil([] { return rideManager().getAllRideBaseData().size() == 4; }, 1000)) << trace();

    engine::GameObject* hostGo = engine::Instantiate(engine::PrefabIO::blank("RideWnd").get(), wndLayer());
    auto* host = hostGo->AddComponent<AdvanceTabHost>();
    rideManager().m_wnd = host;
    engine::GameObject* panelGo = engine::Instantiate(engine::PrefabIO::blank("RideAdvancePanel").get(), hostGo);
    auto* panel = panelGo->AddComponent<RideAdvancePanel>();
    host->panel = panel;
    panel->setData(rideManager().getOneRideData(11)->p_horseData);
    frame();
    engine::GameObject* button = panelGo->findChild("node1/Bottom/advancebtn");
    engine::ui::UIEventListener::get(button)->onClick(button);
    // The highest id of equal spares goes.
    ASSERT_TRUE(runUntil([&] { return attr(11, A::ATTR_UPGRADE_LEVEL) == 1; })) << trace();
    ASSERT_TRUE(runUntil([] { return !rideManager().getOneRideData(14); }));
    EXPECT_EQ(UIUtils::componentAt<engine::ui::UILabel>(panelGo, "node1/Top/levelform/attrnowLb")->text(), "+1");

    pw->open(RideWndNames::AWAKE, {rideManager().getOneRideData(11), int32_t{1}});
    ASSERT_TRUE(runUntil([] { return rideManager().m_awakewnd.get() != nullptr; }));
    auto* awake = dynamic_cast<RideAwakeWnd*>(rideManager().m_awakewnd.get());
    ASSERT_TRUE(awake);
    for (int64_t id : {12, 13}) {
        awake->onChooseRide(rideManager().getOneRideData(id)->p_horseData);
    }
    awake->onAwake();
    ASSERT_TRUE(runUntil([&] { return attr(11, A::ATTR_WEAK) == 1; })) << trace();
    ASSERT_TRUE(runUntil([] { return !rideManager().m_awakewnd; }));
    EXPECT_FALSE(rideManager().getOneRideData(12));
    EXPECT_FALSE(rideManager().getOneRideData(13));
    mounts->with([](peer::PeerMountWorld& w) {
        EXPECT_EQ(std::count(w.answered.begin(), w.answered.end(), qz_net::horse_upgrade_c2s::MSG_ID), 1);
        EXPECT_EQ(std::count(w.answered.begin(), w.answered.end(), qz_net::horse_weak_c2s::MSG_ID), 1);
        ASSERT_EQ(w.horses.size(), 1u);
    });
}

} // namespace
} // namespace kt
