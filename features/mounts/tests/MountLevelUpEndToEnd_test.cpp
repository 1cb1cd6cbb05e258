// Growing a mount on the real client stack against the loopback peer. The mount window, opened from
// the main screen's mount button: two heroes chosen in its level-up tab are sent, the peer eats
// them, raises the mount's level and answers; the roster, the mount store, the row's cell and the
// tab follow. The ride button goes through the peer too, and the row re-sorts on its answer.
// Advancing and awakening: the advance tab's button eats the spare copy and the tab shows the next
// step; the awakening window sends its two sacrifices, which leave the store, the mount is
// awakened and the window closes. The skill tab's button asks for its own slot of the mount shown.
#include "tools/peer/testing/ClientHarness.h"

#include "defs/AttrKeyDefine.h"
#include "defs/ColorDefine.h"
#include "defs/UIDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/heroes/HeroInfoManager.h"
#include "features/login/testing/SentRequests.h"
#include "features/mainui/HudUtil.h"
#include "features/mainui/MainUISetup.h"
#include "features/mainui/MainUIWnd.h"
#include "features/mainui/UICenterManager.h"
#include "features/mainui/tests/MainUITestSupport.h"
#include "features/mounts/RideAdvancePanel.h"
#include "features/mounts/RideAwakeWnd.h"
#include "features/mounts/RideCell.h"
#include "features/mounts/RideChooseWnd.h"
#include "features/mounts/RideLevelupPanel.h"
#include "features/mounts/RideManager.h"
#include "features/mounts/RideSkillPanel.h"
#include "features/mounts/RideWnd.h"
#include "features/player/FunctionOpenManager.h"
#include "features/player/MainCharManager.h"
#include "features/player/MainLordManager.h"
#include "features/player/MessageBox.h"
#include "features/player/PlayerSetup.h"
#include "features/recruiting/NewBarManager.h"
#include "features/recruiting/NewBarRoleCell.h"
#include "protocol/mount.h"
#include "tables/tests/FedTables.h"
#include "tools/peer/HeroAnswers.h"
#include "tools/peer/MountAnswers.h"
#include "ui/grid/QVGridList.h"
#include "ui/utils/UIUtils.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kt {
namespace {

using A = AttrKeyDefine;

class MountLevelUpEndToEndTest : public testing::ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        testing::loadMainScreenLayouts(*assets);
        assets->useContentLayouts("Ride", {"RideWnd", "RideSkillPanel", "RideLevelupPanel", "RideAdvancePanel",
                                           "RideChooseWnd", "RideAwakenWnd", "RideSkillCell"});
        assets->useContentLayouts("Bar", {"BaseRoleCell"});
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
        mounts->with([](peer::PeerMountWorld& w) {
            w.horses = {peer::MountAnswers::horse(11, 951, 2, 1, 3), peer::MountAnswers::horse(12, 951, 1, 0, 3)};
        });
    }
    void TearDown() override {
        ClientHarness::TearDown();
        // The peer's answers go once the peer has stopped: a request in flight reads them.
        mounts.reset();
        heroes.reset();
    }

    // Opens the mount window through the main screen's button and waits for its first tab.
    RideWnd* openFromMainScreen() {
        if (!runUntil([] { return Global::use<UICenterManager>().getMainWnd() != nullptr; })) {
            ADD_FAILURE() << "no main screen";
            return nullptr;
        }
        engine::GameObject* btn =
            hud::node(Global::use<UICenterManager>().getMainWnd()->nodeOf(HudNode::BottomRow), "rideBtn");
        if (!btn) {
            ADD_FAILURE() << "no mount button";
            return nullptr;
        }
        if (!tap(btn)) {
            return nullptr;
        }
        RideWnd* w = nullptr;
        runUntil([&] {
            w = dynamic_cast<RideWnd*>(Global::use<RideManager>().m_wnd.get());
            return w && w->m_right && w->m_right->panelOf(1);
        });
        if (w && !(w->m_right && w->m_right->panelOf(1))) {
            ADD_FAILURE() << "the mount window's skill tab did not load";
            return nullptr;
        }
        return w;
    }
    // Boots to the world with the mount in the roster and opens the mount window from the main
    // screen.
    RideWnd* bootAndOpenWith(int64_t mount) {
        if (!bootToWorld() ||
            !runUntil([&] { return Global::use<RideManager>().getOneRideData(mount) != nullptr; }, 1000)) {
            ADD_FAILURE() << "mount " << mount << " did not come";
            return nullptr;
        }
        return openFromMainScreen();
    }
    // A player's tap on the mount window's tab of `type`, and the wait for its panel.
    RoleBasePanel* openTab(RideWnd* w, int32_t type) {
        engine::GameObject* tab = w->m_right->gameObject()->findChild("lefttag/btn" + std::to_string(type));
        if (!tab || !tap(tab)) {
            ADD_FAILURE() << "no tab " << type;
            return nullptr;
        }
        if (!runUntil([&] { return w->m_right->panelOf(type) != nullptr; })) {
            ADD_FAILURE() << "the tab " << type << " did not load";
        }
        return w->m_right->panelOf(type);
    }
    // The player's choice of heroes for the level-up tab: its first slot tapped, each hero's
    // portrait tapped in the chooser it opens, and the chooser's confirm button.
    bool choose(RideLevelupPanel* panel, const std::vector<int64_t>& heroes) {
        QVBaseCell* slot = panel->grid()->GetCellByIndex(0);
        if (!slot || !tap(slot->gameObject()->findChild("bgsp"))) {
            return false;
        }
        RideChooseWnd* chooser = nullptr;
        if (!runUntil([&] { return (chooser = Global::use<RideManager>().m_choosewnd.get()) != nullptr; })) {
            ADD_FAILURE() << "no chooser";
            return false;
        }
        for (int64_t id : heroes) {
            auto* cell = dynamic_cast<RideChooseCell*>(chooser->m_grid->GetCellById(GridDataId(id)));
            if (!cell || !cell->m_herocell || !cell->m_herocell->m_portrait.frame ||
                !tap(cell->m_herocell->m_portrait.frame->gameObject())) {
                ADD_FAILURE() << "no candidate " << id;
                return false;
            }
        }
        return tap(chooser->m_sureBtn.get());
    }
    // A player's tap on the awakening candidate `id`: on its hero cell in the strip, turned to it
    // first.
    bool chooseSacrifice(RideAwakeWnd* w, int64_t id) {
        QVGridList* strip = w->grid();
        const GridDataList* listed = strip ? strip->getDatas() : nullptr;
        for (size_t i = 0; listed && i < listed->size(); ++i) {
            auto d = (*listed)[i].as<World::BaseData>();
            if (!d || d->getValueInt64(A::ATTR_ID) != id) {
                continue;
            }
            strip->DirectToIndex(static_cast<int>(i));
            frame();
            QVBaseCell* cell = strip->GetCellByIndex(static_cast<int>(i));
            engine::GameObject* place = cell ? cell->gameObject()->findChild("rolepos") : nullptr;
            engine::GameObject* hero = place && place->childCount() ? place->child(0) : nullptr;
            return hero && hero->findChild("bgSp") && tap(hero->findChild("bgSp"));
        }
        ADD_FAILURE() << "no candidate " << id;
        return false;
    }
    // Answers the confirmation dialog that names `key` with its first button, as the player taps it.
    bool confirm(const std::string& says) {
        MessageBox* box = nullptr;
        const bool shown = runUntil([&] {
            box = dynamic_cast<MessageBox*>(pw->getWndByname(WndNameDefine::COMMON_DIALOG));
            return box && box->data() && box->data()->info.find(says) != std::string::npos;
        });
        if (!shown) {
            ADD_FAILURE() << "no confirmation saying " << says;
            return false;
        }
        return tap(box->m_leftBtn.get());
    }

    std::unique_ptr<peer::HeroAnswers> heroes;
    std::unique_ptr<peer::MountAnswers> mounts;
};

TEST_F(MountLevelUpEndToEndTest, TwoHeroesChosenInTheWindowRaiseTheMountOneLevel) {
    ASSERT_TRUE(bootToWorld()) << trace();
    ASSERT_TRUE(runUntil([] { return Global::use<RideManager>().getOneRideData(11) != nullptr; }, 1000))
        << Global::use<RideManager>().getAllRideBaseData().size() << " mounts; " << trace();
    RideWnd* w = openFromMainScreen();
    ASSERT_TRUE(w) << trace();
    ASSERT_EQ(w->selectedId(), 11) << "the higher level first";
    auto* panel = dynamic_cast<RideLevelupPanel*>(openTab(w, 3));
    ASSERT_TRUE(panel) << trace();
    engine::GameObject* panelGo = panel->gameObject();

    ASSERT_TRUE(choose(panel, {42, 43})) << trace();
    ASSERT_EQ(panel->selection(), (std::vector<int64_t>{42, 43}));
    tap(panelGo->findChild("node/Bottom/levelupbtn"));
    ASSERT_TRUE(runUntil(
        [&] { return Global::use<RideManager>().getOneRideData(11)->p_horseData->getValueInt32(A::ATTR_LEVEL) == 3; }));
    ASSERT_TRUE(runUntil([&] { return panel->selection().empty(); }));

    EXPECT_EQ(Global::use<RideManager>().getOneRideData(11)->p_horseData->getValueInt32(A::ATTR_SELF_EXP), 0);
    EXPECT_FALSE(Global::use<HeroInfoManager>().getHeroDataById(42));
    EXPECT_FALSE(Global::use<HeroInfoManager>().getHeroDataById(43));
    EXPECT_TRUE(Global::use<HeroInfoManager>().getHeroDataById(41));
    EXPECT_EQ(UIUtils::componentAt<engine::ui::UILabel>(panelGo, "node/Top/levelLb")->text(), "3");
    EXPECT_EQ(UIUtils::componentAt<engine::ui::UILabel>(panelGo, "node/Top/expParBg/expLb")->text(), "0/3");
    RideCell* cell = w->cellOf(11);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->m_portrait.level->text(), "3");
    mounts->with([](peer::PeerMountWorld& pw) {
        EXPECT_EQ(std::count(pw.answered.begin(), pw.answered.end(), qz_net::horse_levelup_c2s::MSG_ID), 1);
    });
}

TEST_F(MountLevelUpEndToEndTest, TheRideButtonMovesTheMountFirstOnThePeersAnswer) {
    RideWnd* w = bootAndOpenWith(12);
    ASSERT_TRUE(w) << trace();
    RideCell* cell = w->cellOf(12);
    ASSERT_TRUE(cell);
    tap(cell->gameObject()->findChild("bottom/goBtn"));
    ASSERT_TRUE(runUntil([&] { return w->selectedId() == 12; })) << trace();
    const GridDataList* row = w->m_grid->getDatas();
    ASSERT_TRUE(row && !row->empty());
    EXPECT_EQ(row->front().as<World::BaseData>()->getValueInt64(A::ATTR_ID), 12);
    EXPECT_EQ(Global::use<RideManager>().getCurrentRideData()->getValueInt64(A::ATTR_ID), 12);

    // The ridden mount's button dismounts it; the first cell of the re-sorted row is selected.
    tap(w->cellOf(12)->gameObject()->findChild("bottom/goBtn"));
    ASSERT_TRUE(runUntil([&] { return w->selectedId() == 11; })) << trace();
    mounts->with([](peer::PeerMountWorld& pw) {
        EXPECT_EQ(std::count(pw.answered.begin(), pw.answered.end(), qz_net::horse_ride_c2s::MSG_ID), 1);
        EXPECT_EQ(std::count(pw.answered.begin(), pw.answered.end(), qz_net::horse_dismount_c2s::MSG_ID), 1);
    });
}

// A finger that goes down on a mount's ride button and drags moves the row with it, and its
// release rides nothing.
TEST_F(MountLevelUpEndToEndTest, ADragBegunOnARideButtonMovesTheRowAndRidesNothing) {
    RideWnd* w = bootAndOpenWith(12);
    ASSERT_TRUE(w) << trace();
    RideCell* cell = w->cellOf(12);
    ASSERT_TRUE(cell);
    engine::GameObject* button = cell->gameObject()->findChild("bottom/goBtn");
    const engine::ui::UICamera* camera = engine::ui::UICamera::mainCamera();
    ASSERT_TRUE(camera);
    auto shownAt = [&] { return camera->worldToScreenPoint(cell->gameObject()->transform()->position()); };

    // Within the row's overdrag allowance; seen while the finger still rests, before the row
    // settles.
    const engine::Vector2 by{80.0f, 0.0f};
    ASSERT_TRUE(atRest(button)) << trace();
    const engine::Vector2 before = shownAt();
    engine::Vector2 during;
    ASSERT_TRUE(drag(button, by, nullptr, 5, 0, [&] { during = shownAt(); })) << trace();
    EXPECT_NEAR(during.x - before.x, by.x, 1.0f) << "the row follows the finger";
    EXPECT_NEAR(during.y - before.y, 0.0f, 1.0f);

    runUntil([&] { return settled(); });
    frames(10);
    EXPECT_EQ(Global::use<RideManager>().getCurrentRideData(), nullptr) << "nothing is ridden";
    mounts->with([](peer::PeerMountWorld& pw) {
        EXPECT_EQ(std::count(pw.answered.begin(), pw.answered.end(), qz_net::horse_ride_c2s::MSG_ID), 0);
    });
}

TEST_F(MountLevelUpEndToEndTest, TheSkillButtonSendsEvenWithTooFewStones) {
    tables.feed(R"({"horse_skill_cost_proto": {"1": {"cost_1": 999}, "2": {"cost_1": 999}, "3": {"cost_1": 999}}})");
    ASSERT_TRUE(bootToWorld()) << trace();
    ASSERT_TRUE(runUntil([] { return Global::use<RideManager>().getOneRideData(11) != nullptr; }, 1000));
    // The skill tab of the mount window, as the player opens it, shows the first mount's skills.
    RideWnd* w = openFromMainScreen();
    ASSERT_TRUE(w) << trace();
    ASSERT_EQ(w->selectedId(), 11);
    auto* panel = dynamic_cast<RideSkillPanel*>(w->m_right->panelOf(1));
    ASSERT_TRUE(panel);
    ASSERT_TRUE(runUntil([&] { return panel->cellOfSlot(1) != nullptr; })) << trace();
    RideSkillCell* first = panel->cellOfSlot(1);
    auto* cost = UIUtils::componentAt<engine::ui::UILabel>(first->gameObject(), "costform/costLb");
    EXPECT_EQ(cost->color(), ColorDefine::UnFinishConditionColor) << "no stones against 999";
    engine::GameObject* button = first->gameObject()->findChild("actionBtn");
    ASSERT_TRUE(button->activeSelf());
    ASSERT_TRUE(tap(button)) << trace();
    ASSERT_TRUE(runUntil([&] {
        auto skills = Global::use<RideManager>().getRideSkillDatas(11);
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
        RideVoPtr vo = Global::use<RideManager>().getOneRideData(id);
        return vo ? vo->p_horseData->getValueInt32(key) : -1;
    };
    ASSERT_TRUE(bootToWorld()) << trace();
    ASSERT_TRUE(runUntil([] { return Global::use<RideManager>().getAllRideBaseData().size() == 4; }, 1000)) << trace();

    RideWnd* w = openFromMainScreen();
    ASSERT_TRUE(w) << trace();
    ASSERT_EQ(w->selectedId(), 11);
    auto* panel = dynamic_cast<RideAdvancePanel*>(openTab(w, 2));
    ASSERT_TRUE(panel) << trace();
    engine::GameObject* panelGo = panel->gameObject();
    ASSERT_TRUE(tap(panelGo->findChild("node1/Bottom/advancebtn"))) << trace();
    // The spare eaten is worth stones in the package's tables: the player confirms that they
    // come back.
    ASSERT_TRUE(confirm("runes' worth of upgrades. Use it anyway?")) << trace();
    // The highest id of equal spares goes.
    ASSERT_TRUE(runUntil([&] { return attr(11, A::ATTR_UPGRADE_LEVEL) == 1; })) << trace();
    ASSERT_TRUE(runUntil([] { return !Global::use<RideManager>().getOneRideData(14); }));
    EXPECT_EQ(UIUtils::componentAt<engine::ui::UILabel>(panelGo, "node1/Top/levelform/attrnowLb")->text(), "+1");

    pw->open(WndNameDefine::RIDE_AWAKE_WND_NAME, {Global::use<RideManager>().getOneRideData(11), int32_t{1}});
    ASSERT_TRUE(runUntil([] { return Global::use<RideManager>().m_awakewnd.get() != nullptr; }));
    auto* awake = dynamic_cast<RideAwakeWnd*>(Global::use<RideManager>().m_awakewnd.get());
    ASSERT_TRUE(awake);
    for (int64_t id : {12, 13}) {
        ASSERT_TRUE(chooseSacrifice(awake, id)) << id << " " << trace();
    }
    ASSERT_TRUE(tap(awake->gameObject()->findChild("Middle/awakebtn"))) << trace();
    ASSERT_TRUE(confirm("runes' worth of upgrades. Use them anyway?")) << trace();
    ASSERT_TRUE(runUntil([&] { return attr(11, A::ATTR_WEAK) == 1; })) << trace();
    ASSERT_TRUE(runUntil([] { return !Global::use<RideManager>().m_awakewnd; }));
    EXPECT_FALSE(Global::use<RideManager>().getOneRideData(12));
    EXPECT_FALSE(Global::use<RideManager>().getOneRideData(13));
    mounts->with([](peer::PeerMountWorld& w) {
        EXPECT_EQ(std::count(w.answered.begin(), w.answered.end(), qz_net::horse_upgrade_c2s::MSG_ID), 1);
        EXPECT_EQ(std::count(w.answered.begin(), w.answered.end(), qz_net::horse_weak_c2s::MSG_ID), 1);
        ASSERT_EQ(w.horses.size(), 1u);
    });
}

// The skill tab's button of an open slot asks for that slot of the mount shown; a locked slot's
// button leads elsewhere and asks for nothing. Read from what reached the peer.
TEST_F(MountLevelUpEndToEndTest, AnOpenSlotsButtonAsksForThatSlotOfTheMountShown) {
    mounts->with([](peer::PeerMountWorld& w) {
        qz_net::horse h = peer::MountAnswers::horse(13, 951, 6, 0, 3);
        qz_net::horse_skill second;
        second.index = 2;
        second.level = 3;
        h.skills.push_back(second);
        qz_net::horse_skill third; // waits for the awakening
        third.index = 3;
        third.level = 1;
        h.skills.push_back(third);
        w.horses = {h};
    });
    ASSERT_TRUE(bootToWorld()) << trace();
    ASSERT_TRUE(runUntil([] { return Global::use<RideManager>().getOneRideData(13) != nullptr; }, 1000)) << trace();
    RideWnd* w = openFromMainScreen();
    ASSERT_TRUE(w) << trace();
    ASSERT_EQ(w->selectedId(), 13);
    auto* panel = dynamic_cast<RideSkillPanel*>(w->m_right->panelOf(1));
    ASSERT_TRUE(panel);
    ASSERT_TRUE(runUntil([&] { return panel->cellOfSlot(2) && panel->cellOfSlot(3); })) << trace();

    // Slot 3 waits for the awakening: its button leads there, no skill request goes.
    engine::GameObject* locked = panel->cellOfSlot(3)->gameObject()->findChild("actionBtn");
    ASSERT_TRUE(locked && locked->activeSelf());
    tap(locked);
    runUntil([] { return false; }, 300);
    EXPECT_TRUE(testing::sentTo<qz_net::horse_skill_up_c2s>(*peer).empty());
    pw->hide(WndNameDefine::RIDE_AWAKE_WND_NAME, {});

    engine::GameObject* open = panel->cellOfSlot(2)->gameObject()->findChild("actionBtn");
    ASSERT_TRUE(open && open->activeSelf());
    tap(open);
    ASSERT_TRUE(runUntil([&] { return testing::sentTo<qz_net::horse_skill_up_c2s>(*peer).size() == 1u; })) << trace();
    const auto asked = testing::sentTo<qz_net::horse_skill_up_c2s>(*peer).front();
    EXPECT_EQ(asked.horseid, 13);
    EXPECT_EQ(asked.index, 2);
    ASSERT_TRUE(runUntil([&] {
        for (const auto& s : Global::use<RideManager>().getRideSkillDatas(13)) {
            if (s->p_index == 2 && s->p_level == 4) {
                return true;
            }
        }
        return false;
    })) << "the answer did not reach the store";
}

} // namespace
} // namespace kt
