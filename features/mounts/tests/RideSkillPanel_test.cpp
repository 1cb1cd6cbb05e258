// The skill tab of a mount on its own layout: five slot rows bound against the mount's skill list,
// lock states and costs for the player's own mount, the ways out of a locked slot, another
// player's mount shown without actions, and the skill reply's refresh.
#include "features/mounts/RideSkillPanel.h"
#include "features/mounts/tests/MountsTestSupport.h"

#include "defs/ColorDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/player/MainCharManager.h"
#include "protocol/inspection.h"
#include "ui/effects/UIParticleEffectManager.h"
#include "ui/grid/QVGridList.h"
#include "ui/utils/UIUtils.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using A = AttrKeyDefine;
using engine::ui::UILabel;
using engine::ui::UISprite;
using testing::horseOf;

// Ten cost rows: row r costs 100 × r + slot.
std::string skillCostTablesJson() {
    std::string costs;
    for (int r = 1; r <= 10; ++r) {
        // The comma stands before a row and not after it, because JSON allows none behind the last
        // one. The doubled braces come out of the formatting as single ones.
        costs += (r > 1 ? "," : "") + fmt::format(R"("{0}": {{"cost_1": {1}, "cost_2": {2}, "cost_3": {3},)"
                                                  R"( "cost_4": {4}, "cost_5": {5}}})",
                                                  r, 100 * r + 1, 100 * r + 2, 100 * r + 3, 100 * r + 4, 100 * r + 5);
    }
    // The literal ends inside the cost table, which is still open; the rows are put in there, and
    // the closing "}}" ends first that table and then the whole object.
    return R"({"servant_hero_proto": {"951": {"star": 5, "herotype": 3}},
               "horse_to_skill_proto": {"951": {"skill_1": 101, "skill_2": 102, "skill_3": 103, "skill_4": 104,
                                                "skill_5": 105}},
               "skill_proto": {"101": {"name": "S1", "icon": "i1"}, "102": {"name": "S2", "icon": "i2"},
                               "103": {"name": "S3", "icon": "i3"}, "104": {"name": "S4", "icon": "i4"},
                               "105": {"name": "S5", "icon": "i5"}},
               "horse_skill_cost_proto": {)" +
           costs + "}}";
}

// The mount window as the manager tells it.
class TabRecorder : public RideWindow, public RideWndCalls {
public:
    // The tags in the order they came, so a test can check which button asked for which tab.
    std::vector<int32_t> tabs;
    void onChooseTabbar(int32_t tag) override { tabs.push_back(tag); }
    // Not looked at here.
    void OnRideSkillChange(const qz_net::horse_skill_up_s2c&) override {}
    void onRideDelete(const std::vector<int64_t>&) override {}
    void OnRideUpgradeSuccess(const qz_net::horse_upgrade_s2c&) override {}
    void OnRideLevelUpSuccess(const qz_net::horse_levelup_s2c&) override {}
    void updateRideInfo(int64_t, const std::vector<qz_net::kvobject>&) override {}
    void updateRideCellState(int64_t) override {}
    void updateOnRideAttrChange(int64_t, int32_t, const World::AttrValue&, const World::AttrValue&) override {}
};

// Puts the skill panel up by itself, without the mount window around it. makePanel sets the
// panel's mode before any data arrives, and showOwn then hands it a record from the store and runs
// a frame so the rows can be read. Since no window passes changes on, a test that sends a message
// also has to call the panel's own handler afterwards.
class RideSkillPanelTest : public testing::MountsTest {
protected:
    void SetUp() override {
        MountsTest::SetUp();
        tables.feed(skillCostTablesJson());
        auto parsed = testing::uiLayout("Ride", "RideSkillPanel");
        ASSERT_TRUE(parsed) << parsed.error().message;
        layout = *parsed;
        // 500 stones cover cost rows 1 to 4, whose dearest entry is 405, but nothing from row 5
        // on, which starts at 501.
        setStones(500);
    }
    void setStones(int32_t n) { Global::use<MainCharManager>().UpdateBaseData({testing::kv(A::ATTR_SELF_FUSHI, n)}); }
    RideSkillPanel* makePanel(bool isself, bool onlyshow) {
        engine::GameObject* go = engine::Instantiate(layout.get(), wndLayer());
        auto* panel = go->AddComponent<RideSkillPanel>();
        panel->setFromMountWindow(isself, onlyshow);
        return panel;
    }
    // The mount at level 5, advance 3, neither awakening: slots 1 and 2 open. Slot 1 is at the top
    // level, slot 2 one below; the list also holds a slot the rules do not know and a second entry
    // for slot 2, and comes out of order.
    static testing::HorseSpec mount() {
        // Each skill call gives a slot and its level. Ten is the top level because the cost table
        // fed here has ten rows. Slot 2 comes first with level 9 and again with 4, and the panel
        // is expected to keep the 9.
        return horseOf(7, 951)
            .lv(5)
            .adv(3)
            .skill(5, 0)
            .skill(1, 10)
            .skill(6, 1)
            .skill(2, 9)
            .skill(4, 0)
            .skill(3, 0)
            .skill(2, 4);
    }
    // The mount has to be in the store already, since its record is taken from the looked-up entry
    // at once.
    void showOwn(RideSkillPanel* panel, int64_t id = 7) {
        panel->setData(ride().getOneRideData(id)->p_horseData);
        frame();
    }
    // A missing child counts as off, so a false alone does not tell a hidden part from a wrong
    // path. It looks at the object's own switch and not at its parents'.
    static bool on(RideSkillCell* c, std::string_view path) {
        engine::GameObject* go = c->gameObject()->findChild(path);
        return go && go->activeSelf();
    }
    static std::string text(RideSkillCell* c, std::string_view path) {
        auto* lb = UIUtils::componentAt<UILabel>(c->gameObject(), path);
        // Keeps a missing label apart from one whose text is empty.
        return lb ? lb->text() : "<none>";
    }
    // A locked icon is recognised by its tint, which must be exactly black at full alpha; a
    // missing sprite counts as not grey.
    static bool grey(RideSkillCell* c) {
        auto* sp = UIUtils::componentAt<UISprite>(c->gameObject(), "skillform/skillbgsp/skilliconsp");
        return sp && sp->color() == engine::Color(0, 0, 0, 1);
    }
    std::vector<int64_t> listedSlots(RideSkillPanel* p) {
        std::vector<int64_t> out;
        for (QVBaseCell* c : p->grid()->GetAllCells()) {
            const GridDataId id = c->GetDataId();
            // A cell's id can hold more than one type; cells whose id is not an integer are passed
            // over.
            if (const auto* n = std::get_if<int64_t>(&id)) {
                out.push_back(*n);
            }
        }
        return out;
    }

    engine::AssetRef<engine::GameObject> layout;
};

TEST_F(RideSkillPanelTest, OwnMountListsFiveSlotsWithLocksCostsAndActions) {
    initHorses({mount()});
    RideSkillPanel* panel = makePanel(true, false);
    showOwn(panel);
    // The store's list runs 5, 1, 6, 2, 4, 3, 2. The rows come out by slot number, without slot 6
    // and without the second entry for slot 2.
    EXPECT_EQ(listedSlots(panel), (std::vector<int64_t>{1, 2, 3, 4, 5}));
    EXPECT_NE(logText().find("lists skill slot 6 beyond its five slots or twice"), std::string::npos);
    EXPECT_NE(logText().find("lists skill slot 2 beyond its five slots or twice"), std::string::npos);

    // What one slot row should show. `locked` stands for both the grey icon and the lock sprite,
    // which are expected to go together, and the other flags each stand for one part of the row.
    struct Row {
        int32_t slot;
        bool locked, button, cost, max, condition;
        std::string buttonText, costText, conditionText, levelText;
    } rows[] = {
        {1, false, false, false, true, false, "", "", "", "Lv.10"},
        // Row "10" of the cost table pays for level 9 to 10.
        {2, false, true, true, false, false, "Upgrade", "1002", "", "Lv.9"},
        {3, true, true, false, false, true, "Awaken", "", "Unlocks when the mount awakens", "Lv.0"},
        {4, true, true, false, false, true, "Advance", "", "Unlocks at advance +6", "Lv.0"},
        {5, true, true, false, false, true, "Super Awaken", "", "Unlocks when the mount super awakens", "Lv.0"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.slot);
        RideSkillCell* c = panel->cellOfSlot(r.slot);
        ASSERT_TRUE(c);
        EXPECT_EQ(text(c, "nameLb"), "S" + std::to_string(r.slot));
        EXPECT_EQ(UIUtils::componentAt<UISprite>(c->gameObject(), "skillform/skillbgsp/skilliconsp")->spriteName(),
                  "i" + std::to_string(r.slot));
        EXPECT_EQ(grey(c), r.locked);
        EXPECT_EQ(on(c, "skillform/lucksp"), r.locked);
        EXPECT_EQ(text(c, "levelLb"), r.levelText);
        EXPECT_EQ(on(c, "actionBtn"), r.button);
        EXPECT_EQ(on(c, "costform"), r.cost);
        EXPECT_EQ(on(c, "maxform"), r.max);
        EXPECT_EQ(on(c, "conditionform"), r.condition);
        // A text is compared just where its part is expected to show; what a hidden label holds
        // does not matter.
        if (r.button) {
            EXPECT_EQ(text(c, "actionBtn/butttonLb"), r.buttonText);
        }
        if (r.cost) {
            EXPECT_EQ(text(c, "costform/costLb"), r.costText);
        }
        if (r.condition) {
            EXPECT_EQ(text(c, "conditionform/conditionLb"), r.conditionText);
        }
        if (r.max) {
            EXPECT_EQ(text(c, "maxform/maxLb"), "Maximum level");
        }
    }
    // 500 stones against a cost of 1002: red, but the button stays.
    EXPECT_EQ(UIUtils::componentAt<UILabel>(panel->cellOfSlot(2)->gameObject(), "costform/costLb")->color(),
              ColorDefine::UnFinishConditionColor);
}

TEST_F(RideSkillPanelTest, LockedSlotsLeadWhereTheyAreUnlocked) {
    // Level 4 is one short of what slot 2 asks for, and with no advance and no awakening slots 3
    // to 5 are locked too.
    initHorses({horseOf(8, 951).lv(4).skill(1, 1).skill(2, 0).skill(3, 0).skill(4, 0).skill(5, 0)});
    engine::GameObject* wndGo = engine::Instantiate(engine::PrefabIO::blank("RideWnd").get(), wndLayer());
    auto* wnd = wndGo->AddComponent<TabRecorder>();
    // The buttons of locked slots reach the mount window through the manager, so the recorder must
    // stand there before the first tap.
    ride().m_wnd = wnd;
    RideSkillPanel* panel = makePanel(true, false);
    showOwn(panel, 8);
    RideSkillCell* slot2 = panel->cellOfSlot(2);
    ASSERT_TRUE(slot2);
    EXPECT_EQ(text(slot2, "conditionform/conditionLb"), "Unlocks at mount level 5");
    EXPECT_EQ(text(slot2, "actionBtn/butttonLb"), "Level Up");

    ASSERT_TRUE(tap(slot2->gameObject()->findChild("actionBtn")));
    // The lower slots lie below the list's view until the list is turned to them.
    panel->grid()->DirectToIndex(3);
    // Index 3 is slot 4, as the list counts from 0; the frame lets the list take its new position
    // before the tap is aimed.
    frame();
    ASSERT_TRUE(tap(panel->cellOfSlot(4)->gameObject()->findChild("actionBtn")));
    // Slot 2 lacks a level and leads to tab 3, slot 4 lacks an advance and leads to tab 2.
    EXPECT_EQ(wnd->tabs, (std::vector<int32_t>{3, 2}));

    ASSERT_TRUE(tap(panel->cellOfSlot(5)->gameObject()->findChild("actionBtn")));
    // The awakening window takes some frames to open; the loop stops as soon as the manager holds
    // it and gives up after five.
    for (int i = 0; i < 5 && !ride().m_awakewnd; ++i) {
        frame();
    }
    ASSERT_TRUE(ride().m_awakewnd);
    // The window has to be given the store's own entry for mount 8, along with type 2, the
    // super-awakening that slot 5 waits for.
    EXPECT_EQ(ride().m_awakewnd->m_open.ride, ride().getOneRideData(8));
    EXPECT_EQ(ride().m_awakewnd->m_open.awakeType, 2);
}

TEST_F(RideSkillPanelTest, AnotherPlayersMountShowsNoActions) {
    qz_net::inspect_role_base_s2c insp;
    // The entries come as slots 1, 3, 2 and are expected in slot order, with a row for each of the
    // three slots sent.
    insp.horse = {testing::horseRec(horseOf(99, 951).lv(5).wk(1).skill(1, 3).skill(3, 2).skill(2, 1))};
    receive(insp);
    RideSkillPanel* panel = makePanel(false, false);
    // With another player's mount there is no record to hand in: on null the panel takes the mount
    // from the inspection reply, which therefore has to be received first.
    panel->setData(nullptr);
    frame();
    EXPECT_EQ(listedSlots(panel), (std::vector<int64_t>{1, 2, 3}));
    for (int32_t slot : {1, 2, 3}) {
        SCOPED_TRACE(slot);
        RideSkillCell* c = panel->cellOfSlot(slot);
        ASSERT_TRUE(c);
        EXPECT_FALSE(c->p_isself);
        EXPECT_FALSE(grey(c));
        EXPECT_FALSE(on(c, "actionBtn"));
        EXPECT_FALSE(on(c, "costform"));
        EXPECT_FALSE(on(c, "conditionform"));
    }
    EXPECT_EQ(text(panel->cellOfSlot(3), "levelLb"), "Lv.2");

    // Without an inspected mount the rows stay.
    insp.horse.clear();
    receive(insp);
    panel->setData(nullptr);
    frame();
    EXPECT_EQ(listedSlots(panel).size(), 3u);
}

TEST_F(RideSkillPanelTest, SkillReplyRefreshesItsSlotRecoloursEveryCostAndFliesOneText) {
    // Level 5 and the awakening open slots 1 to 3. All three are at level 2, so the next level is
    // paid from row 3: 301, 302 and 303.
    initHorses({horseOf(7, 951).lv(5).wk(1).adv(3).skill(1, 2).skill(2, 2).skill(3, 2)});
    setStones(200);
    RideSkillPanel* panel = makePanel(true, false);
    showOwn(panel);
    // Looks the cell up anew on each call, so it does not hold on to a cell from before a refresh.
    auto costColor = [&](int32_t slot) {
        return UIUtils::componentAt<UILabel>(panel->cellOfSlot(slot)->gameObject(), "costform/costLb")->color();
    };
    ASSERT_EQ(costColor(1), ColorDefine::UnFinishConditionColor) << "cost 301 against 200 stones";
    // Enough for the costs that stand after the reply: 301, 302 and 403.
    setStones(5000);
    qz_net::horse_skill_up_s2c up;
    up.horseid = 7;
    up.skill.index = 3;
    up.skill.level = 3;
    receive(up); // the store takes the level; the tab frame then tells the panel
    panel->OnRideSkillChange(up);

    EXPECT_EQ(text(panel->cellOfSlot(3), "levelLb"), "Lv.3");
    // At level 3 the next step is paid from row 4: 100 × 4 + 3.
    EXPECT_EQ(text(panel->cellOfSlot(3), "costform/costLb"), "403");
    // The reply names slot 3 alone, but the stones are shared by the slots, so the costs of 1 and
    // 2 have to be coloured again as well.
    for (int32_t slot : {1, 2, 3}) {
        EXPECT_EQ(costColor(slot), ColorDefine::FinishConditionColor) << slot;
    }
    // A key of 0 means that no effect was started; the raised slot alone plays one.
    EXPECT_NE(panel->cellOfSlot(3)->m_effectFxKey, 0);
    EXPECT_EQ(panel->cellOfSlot(1)->m_effectFxKey, 0);
    EXPECT_EQ(panel->cellOfSlot(2)->m_effectFxKey, 0);
    auto fx = Global::use<UIParticleEffectManager>().getFXByKey(panel->cellOfSlot(3)->m_effectFxKey);
    ASSERT_TRUE(fx);
    EXPECT_EQ(fx->p_fxName, RideSkillCell::EFFECT);
    EXPECT_EQ(fx->p_tagName, "3");

    engine::GameObject* pos = panel->gameObject()->findChild("contentview/tipsnode/attrposnode");
    // One text for the one reply, even though three rows were repainted.
    ASSERT_EQ(pos->childCount(), 1u);
    engine::GameObject* flown = pos->transform()->GetChild(0)->gameObject();
    EXPECT_TRUE(flown->activeSelf());
    EXPECT_EQ(UIUtils::componentAt<UILabel>(flown, "FlyAttrsTips")->text(), "Skill upgraded!");
    // The text is gone once its tween has run.
    for (int i = 0; i < 120; ++i) {
        frame(30);
    }
    // The flown text has to be removed from its parent and not merely hidden, or texts would pile
    // up there with further upgrades.
    EXPECT_EQ(pos->childCount(), 0u);
}

// A single awakening must open slot 3 and leave slot 5 shut, even though the panel is told of both
// kinds of change.
TEST_F(RideSkillPanelTest, AwakeningUnlocksItsSlotWithTheEffect) {
    initHorses({horseOf(7, 951).lv(5).skill(3, 0).skill(5, 0)});
    RideSkillPanel* panel = makePanel(true, false);
    showOwn(panel);
    ASSERT_TRUE(grey(panel->cellOfSlot(3)));
    qz_net::horse_update_s2c upd;
    upd.horseid = 7;
    upd.changed_attrs = {testing::kv(A::ATTR_WEAK, 1)};
    receive(upd);
    // Called after the message is received, because the panel judges its locks by the mount's
    // record, which the update has to reach first.
    panel->OnRideAwakeChange();
    panel->OnRideSuperAwakeChange();
    EXPECT_FALSE(grey(panel->cellOfSlot(3)));
    // The button led to the awakening while the slot was locked; now that the slot is open it
    // offers the upgrade.
    EXPECT_EQ(text(panel->cellOfSlot(3), "actionBtn/butttonLb"), "Upgrade");
    EXPECT_NE(panel->cellOfSlot(3)->m_effectFxKey, 0);
    EXPECT_TRUE(grey(panel->cellOfSlot(5)));
    EXPECT_EQ(panel->cellOfSlot(5)->m_effectFxKey, 0) << "no effect while super-awakening is still off";
}

} // namespace
} // namespace kt
