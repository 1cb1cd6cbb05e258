// The advance tab and the advance preview on their own layouts: the next step, its effect, the
// fourth skill before the sixth step, the maximum, display-only, the material count and what the
// advance button does with no spare, a levelled spare and a fresh one; the step list; the reply's
// refresh; and the preview's steps with the sixth step's skill.
#include "features/mounts/RideAdvancePanel.h"
#include "features/mounts/RidePreWnd.h"
#include "features/mounts/tests/RideWindowsTestSupport.h"

#include "defs/ColorDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/UISprite.h"
#include "features/mounts/RideSkillPanel.h"
#include "features/player/MessageBox.h"
#include "protocol/mount.h"
#include "ui/grid/QVGridList.h"
#include "ui/windows/DialogManager.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using A = AttrKeyDefine;
using engine::ui::UILabel;
using engine::ui::UISprite;
using testing::horseOf;

// Colour of a step the mount already has. The panel's step list and the preview share it, so both
// tests compare against this one constant.
const engine::Color REACHED = ColorDefine::FinishConditionColor;
// Colour of a step still ahead in the panel's own list. The preview paints such steps in a
// different blue, which its test spells out itself.
const engine::Color PLAIN = ColorDefine::NORMALDESCOLORVEC;

// The steps' effects read through texts that ship: step s of the five-star mount names the attribute
// effect s, of the six-star one the effect 6 + s.
std::string tablesJson() {
    // The doubled braces come out of fmt as single ones, and the first placeholder holds the comma
    // that every row but the first needs. The first row reads "951_1": {"des": "Attr_Effect_1"},
    // the last "961_6": {"des": "Attr_Effect_12"}. Mount 951 gets a sixth row too, although its
    // step list is expected to end at five.
    std::string steps;
    for (int proto : {951, 961}) {
        for (int step = 1; step <= 6; ++step) {
            steps += fmt::format(R"({}"{}_{}": {{"des": "Attr_Effect_{}"}})", steps.empty() ? "" : ",", proto, step,
                                 proto == 951 ? step : 6 + step);
        }
    }
    // The values are picked so that the tests can tell them apart: skill 304 belongs to the
    // six-star mount and 204 to the five-star one, and a tostone of 7 turns a spare with 2 in
    // ATTR_SELF_EXP into the 14 runes of the confirmation text. Changing one of these means
    // changing the expected texts below.
    return R"({"servant_hero_proto": {"951": {"star": 5, "herotype": 3, "headicon": "h951", "sell_price": 10},
                                      "961": {"star": 6, "herotype": 3, "headicon": "h961", "sell_price": 10}},
               "horse_to_skill_proto": {"951": {"skill_4": 204}, "961": {"skill_4": 304}},
               "skill_proto": {"204": {"name": "S204", "icon": "i204", "type": 1},
                               "304": {"name": "S304", "icon": "i304", "effect_desc": "E304", "type": 1}},
               "horse_level_growup_proto": {"5": {"tostone": 7}},
               "horse_upgrade_proto": {)" +
           steps + "}}";
}

// What the six-star mount's steps show, in order.
const char* const STEPS_961[] = {"Magic",          "Endurance",       "All Base Attributes",
                                 "Skill Cooldown", "Attack Interval", "Critical"};

// The panel is a tab, not a window, so it is built straight from its layout under the window layer
// instead of being opened by name. The fixture keeps the layout reference, and each show() makes a
// fresh copy from it.
class RideAdvancePanelTest : public testing::RideWindowsTest {
protected:
    // The base set-up comes first because the tables and the layouts are read through what it
    // prepares. A layout that fails to parse is a fatal failure here, so the test body does not
    // run with an empty reference.
    void SetUp() override {
        RideWindowsTest::SetUp();
        tables.feed(tablesJson());
        auto parsed = testing::uiLayout("Ride", "RideAdvancePanel");
        ASSERT_TRUE(parsed) << parsed.error().message;
        layout = *parsed;
    }
    // The mount must already be known through initHorses, since its data is read without a check.
    // The display-only flag is set before the data, so that the first drawing already follows it,
    // and one frame then lets the panel settle. Earlier panels stay in the layer; lookups start
    // from the returned panel's own object and do not mix them up.
    RideAdvancePanel* show(int64_t id, bool onlyShow = false) {
        engine::GameObject* go = engine::Instantiate(layout.get(), wndLayer());
        auto* panel = go->AddComponent<RideAdvancePanel>();
        panel->setFromMountWindow(true, onlyShow);
        panel->setData(ride().getOneRideData(id)->p_horseData);
        frame();
        return panel;
    }
    static engine::GameObject* node(RideAdvancePanel* p, std::string_view path) {
        return p->gameObject()->findChild(path);
    }
    // A dialog may take some frames to appear, so this waits up to ten. It gives null when none
    // came or when it is not a MessageBox; the caller has to assert on the result before using it.
    MessageBox* dialog() {
        for (int i = 0; i < 10 && !Global::use<DialogManager>().commonDialog(); ++i) {
            frame();
        }
        return dynamic_cast<MessageBox*>(Global::use<DialogManager>().commonDialog());
    }
    // Reads one colour per cell, so comparing the result with an expected vector checks the number
    // of steps as well as which of them are reached.
    static std::vector<engine::Color> stepColors(RideAdvancePanel* p) {
        std::vector<engine::Color> out;
        for (QVBaseCell* cell : p->grid()->GetAllCells()) {
            out.push_back(UIUtils::componentAt<UILabel>(cell->gameObject(), "advancelevelLb")->color());
        }
        return out;
    }
    engine::AssetRef<engine::GameObject> layout;
};

// The effect follows from the table: 951 at +4 goes to step 5, effect 5, "HP"; 961 at +5 goes to
// step 6, effect 6 + 6 = 12, "Critical". Both 2 and 3 stand at +5, but that is the maximum for the
// five-star mount alone. The first and last cases differ in nothing but the display-only flag.
TEST_F(RideAdvancePanelTest, NextStepMaximumAndDisplayOnly) {
    struct Case {
        int64_t id;
        bool onlyShow;
        const char* now; // empty: the maximum is shown
        const char* next;
        const char* effect;
        bool skill;
        std::vector<engine::Color> steps;
    } cases[] = {
        {1, false, "+4", "+5", "HP", false, {REACHED, REACHED, REACHED, REACHED, PLAIN}},
        {2, false, "+5", "+6", "Critical", true, {REACHED, REACHED, REACHED, REACHED, REACHED, PLAIN}},
        {3, false, "", "", "", false, {REACHED, REACHED, REACHED, REACHED, REACHED}},
        {1, true, "+4", "+5", "HP", false, {REACHED, REACHED, REACHED, REACHED, PLAIN}},
    };
    initHorses({horseOf(1, 951).adv(4), horseOf(2, 961).adv(5), horseOf(3, 951).adv(5)});
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "mount " << c.id << (c.onlyShow ? ", display only" : ""));
        RideAdvancePanel* p = show(c.id, c.onlyShow);
        const bool max = std::string(c.now).empty();
        EXPECT_EQ(shown(node(p, "node1/maxform")), max);
        EXPECT_EQ(shown(node(p, "node1/Top")), !max);
        // Display-only hides the cost and the buttons but keeps the step and its effect; the
        // maximum hides all three.
        EXPECT_EQ(shown(node(p, "node1/cosform")), !max && !c.onlyShow);
        EXPECT_EQ(shown(node(p, "node1/Bottom")), !max && !c.onlyShow);
        if (max) {
            EXPECT_EQ(text(p->gameObject(), "node1/maxform/maxLb"), "Maximum advance reached");
        } else {
            EXPECT_EQ(text(p->gameObject(), "node1/Top/levelform/attrnowLb"), c.now);
            EXPECT_EQ(text(p->gameObject(), "node1/Top/levelform/attrafterLb"), c.next);
            EXPECT_EQ(text(p->gameObject(), "node1/Top/effectform/attrLb"), c.effect);
            EXPECT_EQ(shown(node(p, "node1/Top/skillform")), c.skill);
            if (c.skill) {
                // The icon is reached through two tables: mount 961 names skill 304 as its
                // skill_4, and skill 304 names the icon i304.
                EXPECT_EQ(UIUtils::componentAt<UISprite>(p->gameObject(), "node1/Top/skillform/skillbgsp/skilliconsp")
                              ->spriteName(),
                          "i304");
            }
        }
        // The step list lists every step, reached ones in the reached colour.
        p->showStepList(true);
        // The lists differ in length by star: five entries for mount 951 and six for 961, with as
        // many in the reached colour as the mount has advances.
        EXPECT_EQ(stepColors(p), c.steps);
    }
}

TEST_F(RideAdvancePanelTest, MaterialCountAndWhatTheAdvanceButtonDoes) {
    // Ridden, advanced and awakened copies, and another kind, are never material.
    initHorses({horseOf(1, 951).adv(1), horseOf(11, 951).rid(1), horseOf(12, 951).adv(1), horseOf(13, 951).wk(1),
                horseOf(14, 951).swk(1), horseOf(15, 961)});
    // Five other mounts are owned at this point and each is barred for one reason, so the count
    // stays at 0 of the 1 needed. The advancing mount does not count itself either.
    RideAdvancePanel* p = show(1);
    auto* count = UIUtils::componentAt<UILabel>(p->gameObject(), "node1/cosform/costride/costLb");
    EXPECT_EQ(count->text(), "0/1");
    EXPECT_EQ(count->color(), engine::Color(246.0f / 255, 28.0f / 255, 28.0f / 255, 1));
    EXPECT_EQ(UIUtils::componentAt<UISprite>(p->gameObject(), "node1/cosform/costride/bgsp/iconsp")->spriteName(),
              "h951");
    // The button still takes the tap with too little material: the player gets a tip, and no
    // advance request appears in the log.
    ASSERT_TRUE(tap(node(p, "node1/Bottom/advancebtn")));
    EXPECT_EQ(tips().back(), "You do not have the mounts needed to advance.");
    EXPECT_EQ(logText().find("mount request 2429"), std::string::npos);

    // A levelled spare asks first with the stones it returns; cancelling sends nothing.
    qz_net::horse_add_s2c add;
    add.horse_list = {testing::horseRec(horseOf(21, 951).attr(A::ATTR_SELF_EXP, 2))};
    receive(add);
    // Setting the same data again redraws the panel, so that the count and its colour take in the
    // mount just received.
    p->setData(p->p_heroData);
    EXPECT_EQ(count->text(), "1/1");
    EXPECT_EQ(count->color(), engine::Color(77.0f / 255, 213.0f / 255, 23.0f / 255, 1));
    ASSERT_TRUE(tap(node(p, "node1/Bottom/advancebtn")));
    MessageBox* box = dialog();
    ASSERT_TRUE(box);
    // The spare has 2 in ATTR_SELF_EXP and the table gives 7 stones for each, hence 2 × 7 = 14.
    EXPECT_EQ(box->m_desLb->text(), "This mount carries 14 runes' worth of upgrades. Use it anyway?");
    // The right button is the one that cancels. The frames after it leave time for a request to
    // show up in the log if cancelling sent one.
    click(box->m_rightBtn.get());
    frames(5);
    EXPECT_EQ(logText().find("mount request 2429"), std::string::npos);

    // A fresh spare of a lower level is eaten first, at once.
    add.horse_list = {testing::horseRec(horseOf(22, 951))};
    receive(add);
    frames(3);
    // Cancelling used nothing up, so 21 and 22 are both at hand. Had 21 been picked, the dialog
    // would have come first and nothing would have been sent, so the request proves that 22 was
    // taken. No setData precedes this tap: the button has to find the new mount without one.
    ASSERT_TRUE(tap(node(p, "node1/Bottom/advancebtn")));
    EXPECT_NE(logText().find("mount request 2429"), std::string::npos);
}

// The panel has two views, node1 with the next step and node2 with the step list. One is shown at
// a time, and a redraw must not switch between them.
TEST_F(RideAdvancePanelTest, StepListViewAndTheAdvanceReply) {
    initHorses({horseOf(1, 961).adv(5)});
    RideAdvancePanel* p = show(1);
    EXPECT_TRUE(shown(node(p, "node1")));
    EXPECT_FALSE(shown(node(p, "node2")));
    ASSERT_TRUE(tap(node(p, "node1/advanceaddbtn")));
    EXPECT_FALSE(shown(node(p, "node1")));
    EXPECT_TRUE(shown(node(p, "node2")));
    std::vector<QVBaseCell*> cells = p->grid()->GetAllCells();
    // Fatal on purpose: the loop indexes STEPS_961 by cell, so a longer list would read past its
    // end.
    ASSERT_EQ(cells.size(), std::size(STEPS_961));
    // Only the sixth step shows the skill it unlocks, and stands taller for it.
    for (size_t i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE(i + 1);
        auto* effect = UIUtils::componentAt<UILabel>(cells[i]->gameObject(), "advanceeffectLb");
        EXPECT_EQ(effect->text(), STEPS_961[i]);
        EXPECT_EQ(shown(cells[i]->gameObject()->findChild("skillform")), i == 5);
        // The height follows the effect text, which may wrap, plus a fixed margin: 27 for a plain
        // step and 150 where the skill form needs room.
        EXPECT_EQ(cells[i]->GetContentHeight(), effect->height() + (i == 5 ? 150 : 27));
    }

    // The reply redraws (the step list stays in view) and flies the new step's effect.
    ride().getOneRideData(1)->p_horseData->init(A::ATTR_UPGRADE_LEVEL, World::AttrValue(int32_t{6}));
    // The handler is called directly with an empty reply, so the new step can come from nowhere
    // but the mount's data. That is why the level is set to 6 first; the tip is then the effect of
    // step 6, "Critical".
    p->OnRideUpgradeSuccess(qz_net::horse_upgrade_s2c{});
    EXPECT_EQ(tips().back(), "Critical");
    EXPECT_TRUE(shown(node(p, "node2")));
    EXPECT_EQ(stepColors(p), std::vector<engine::Color>(6, REACHED));
    ASSERT_TRUE(tap(node(p, "node2/backbtn")));
    EXPECT_TRUE(shown(node(p, "node1")));
    // Six is the last step of a six-star mount, so going back now lands on the maximum form
    // instead of a next step.
    EXPECT_TRUE(shown(node(p, "node1/maxform")));
}

// Here the tap goes through the real window manager, so the layouts of the preview and of its
// skill cell must be served before the button is pressed.
TEST_F(RideAdvancePanelTest, PreviewListsEveryStepWithTheSixthStepsSkill) {
    initHorses({horseOf(1, 961).adv(2)});
    serve(WndNameDefine::RIDE_PRE_WND_NAME, {"Ride/RideAdvancePreviewWnd", "Ride/RideSkillCell"});
    RideAdvancePanel* p = show(1);
    ASSERT_TRUE(tap(node(p, "node1/Bottom/previewbtn")));
    for (int i = 0; i < 10 && !ride().m_prewnd; ++i) {
        frame();
    }
    auto* w = dynamic_cast<RideAdvancePreWnd*>(ride().m_prewnd.get());
    ASSERT_TRUE(w);
    // The window exists by now; one more frame lets it fill its grid before the cells are read.
    frame();
    EXPECT_EQ(text(w->gameObject(), "bode/titlesp/titleLb"), "Preview");
    std::vector<QVBaseCell*> cells = w->grid()->GetAllCells();
    ASSERT_EQ(cells.size(), 6u);
    const engine::Color notYet(80.0f / 255, 125.0f / 255, 180.0f / 255, 1);
    for (size_t i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE(i + 1);
        engine::GameObject* c = cells[i]->gameObject();
        const bool sixth = i == 5;
        EXPECT_EQ(text(c, "advanceLb"), fmt::format("Advance +{}", i + 1));
        // The mount is at +2, so indices 0 and 1, the steps +1 and +2, are in the reached colour.
        EXPECT_EQ(UIUtils::componentAt<UILabel>(c, "advanceLb")->color(), i < 2 ? REACHED : notYet);
        EXPECT_EQ(shown(c->findChild("normal")), !sixth);
        EXPECT_EQ(shown(c->findChild("special")), sixth);
        EXPECT_EQ(shown(c->findChild("changesp")), sixth);
        if (sixth) {
            auto* cell = dynamic_cast<RideAdvancePreCell*>(cells[i]);
            ASSERT_TRUE(cell && cell->skillCell());
            // 304 is the skill_4 of mount 961. The sixth cell shows this skill in place of the
            // effect text, so "Critical" from STEPS_961 is not looked for here.
            EXPECT_EQ(cell->skillCell()->m_skillId, 304);
            EXPECT_EQ(text(c, "special/skillstrLb"), "Special Skill");
            EXPECT_EQ(text(c, "special/skillLb"), "S304");
            // Same rule as in the panel's list, text height plus a margin, but measured on the
            // skill's description and with 141 for the special form.
            EXPECT_EQ(cells[i]->GetContentHeight(),
                      UIUtils::componentAt<UILabel>(c, "special/skilleffectLb")->height() + 141);
        } else {
            EXPECT_EQ(text(c, "normal/effectLb"), STEPS_961[i]);
            EXPECT_EQ(cells[i]->GetContentHeight(), UIUtils::componentAt<UILabel>(c, "normal/effectLb")->height() + 27);
        }
    }
    release(w->gameObject()->findChild("bode/closeBtn"));
    frames(3);
    EXPECT_FALSE(ride().m_prewnd);
}

} // namespace
} // namespace kt
