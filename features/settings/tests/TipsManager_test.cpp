// The tooltip manager: where a tip is placed, one tip per kind, the opens by window name, and the
// hold-to-see behaviours that drive it.
#include "features/settings/BaseSkillTips.h"
#include "features/settings/GameServicesWnd.h"
#include "features/settings/SettingServices.h"
#include "features/settings/TipWindows.h"
#include "features/settings/tests/TipsTestSupport.h"

#include "defs/WndNameDefine.h"

#include <gtest/gtest.h>
#include <memory>

namespace kt {
namespace {

using engine::Vector3;

// Nothing here installs the tooltip manager: tips() does that on its first call and steps two
// frames for the templates. A test can therefore begin without a manager, or install one by hand
// and hold its templates back.
class TipsManagerTest : public testing::TipsTest {};

// Positions are measured from the screen centre, so on a 1136 wide screen the side edges lie at
// 568 and -568. A tip with less than 200 left to a side edge is moved to 250 from it: at x 400
// just 168 remain, so it goes to 568 - 250 = 318, and the left side mirrors this.
TEST(TipsPlacement, PulledInFromTheSidesAndLiftedOffTheBottom) {
    struct Case {
        const char* what;
        int32_t w, h;
        Vector3 at;
        // distance is added to y and distancex to x, both after the limits. {400, 10} with 60 and
        // -250 is first pulled in to x 318, then ends at 318 - 250 = 68 and 10 + 60 = 70.
        float distance, distancex;
        // A height above 0 turns on the bottom rule: on a 640 high screen y goes no lower than
        // height - 320. For 150 that is -170, so -250 is lifted to -170 while -100 stays where it
        // is.
        int32_t height;
        Vector3 want;
    };
    // The cases at 368 and -368 leave exactly 200 and must not move, which pins the comparison as
    // strict. The 1137 cases pin the integer halving: half is 568, so 369 leaves 199 and lands on
    // 318, where a fractional half would give 318.5.
    const Case cases[] = {
        {"near the right edge", 1136, 640, {400, 0, 0}, 0, 0, 0, {318, 0, 0}},
        {"near the left edge", 1136, 640, {-400, 0, 0}, 0, 0, 0, {-318, 0, 0}},
        {"well inside", 1136, 640, {300, 0, 0}, 0, 0, 0, {300, 0, 0}},
        {"exactly 200 from the right", 1136, 640, {368, 0, 0}, 0, 0, 0, {368, 0, 0}},
        {"exactly 200 from the left", 1136, 640, {-368, 0, 0}, 0, 0, 0, {-368, 0, 0}},
        {"odd width halves toward zero", 1137, 640, {369, 0, 0}, 0, 0, 0, {318, 0, 0}},
        {"odd width, left side", 1137, 640, {-369, 0, 0}, 0, 0, 0, {-318, 0, 0}},
        {"offsets come last, unclamped", 1136, 640, {400, 10, 0}, 60, -250, 0, {68, 70, 0}},
        {"a tall tip is lifted", 1136, 640, {0, -250, 0}, 0, 0, 150, {0, -170, 0}},
        {"lifted, then raised", 1136, 640, {0, -250, 0}, 60, 0, 150, {0, -110, 0}},
        {"no height: no bottom rule", 1136, 640, {0, -1000, 0}, 0, 0, 0, {0, -1000, 0}},
        {"high enough stays", 1136, 640, {0, -100, 0}, 0, 0, 150, {0, -100, 0}},
        {"no rule for the top", 1136, 640, {0, 1000, 0}, 0, 0, 150, {0, 1000, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Vector3 got = TipsManager::limitInScreen(c.at, c.w, c.h, c.distance, c.distancex, c.height);
        EXPECT_FLOAT_EQ(got.x, c.want.x);
        EXPECT_FLOAT_EQ(got.y, c.want.y);
        EXPECT_FLOAT_EQ(got.z, c.want.z);
    }
}

// This rule differs from limitInScreen in three ways: the distance kept from the edge, the left
// side, and a fixed rise of 120 with no bottom limit. It takes the screen width but neither a
// height nor offsets.
TEST(TipsPlacement, TipsOpenedByNameUseTheirOwnSideRuleAndRise) {
    struct Case {
        Vector3 at;
        Vector3 want;
    };
    // On the right, 400 goes to 568 - 230 = 338. The left side is no mirror of it: -400 goes
    // outward to -568 + 30 = -538. At 368 exactly 200 remain, so x stays, and y -1000 merely rises
    // to -880.
    const Case cases[] = {
        {{400, 0, 0}, {338, 120, 0}},
        {{-400, 5, 0}, {-538, 125, 0}},
        {{368, 0, 0}, {368, 120, 0}},
        {{0, -1000, 0}, {0, -880, 0}},
    };
    for (const Case& c : cases) {
        const Vector3 got = TipsManager::windowTipPlace(c.at, 1136);
        EXPECT_FLOAT_EQ(got.x, c.want.x) << c.at.x;
        EXPECT_FLOAT_EQ(got.y, c.want.y) << c.at.x;
    }
}

TEST_F(TipsManagerTest, OneTipPerKindKeepsItsFirstContentUntilClosed) {
    tables.feed(R"({"item_proto": {"100": {"name": "Sword"}, "200": {"name": "Shield"}},
                    "explain_proto": {"7": {"des": "Rules"}}})");
    TipsManager& m = tips();
    // x 400 is too near the right edge of the 1136 wide screen, so the tip opened here shows that
    // a direct open goes through limitInScreen: x becomes 318 and y is 0 plus the distance of 80.
    engine::GameObject* icon = nodeAt(400, 0);
    m.DirectOpenItemTip(100, icon, 80);
    ASSERT_TRUE(m.m_itemTips);
    ItemTips* first = m.m_itemTips.get();
    EXPECT_EQ(first->gameObject()->parent(), tipsLayer());
    const Vector3 p = first->transform()->localPosition();
    EXPECT_FLOAT_EQ(p.x, 318.0f);
    EXPECT_FLOAT_EQ(p.y, 80.0f);
    EXPECT_EQ(first->m_nameLb->text(), "Sword");

    // While an item tip is open, another open of that kind is ignored, both its id and its node.
    // To show other content the caller has to close the tip first.
    m.DirectOpenItemTip(200, nodeAt(0, 0), 80);
    EXPECT_EQ(m.m_itemTips.get(), first);
    EXPECT_EQ(first->m_nameLb->text(), "Sword");

    // Kinds are independent.
    m.DirectOpenExplainTip(7, icon, 80);
    ASSERT_TRUE(m.m_explainTips);
    EXPECT_EQ(m.m_explainTips->m_explainLb->text(), "Rules");
    EXPECT_TRUE(m.m_itemTips);

    // The reference does not keep the tip alive. It tells the two stages of a close apart: the
    // manager's own field is empty at once, while the tip object is gone after the next frame.
    const engine::Ref<ItemTips> firstRef(first);
    m.DirectCloseItemTip();
    EXPECT_FALSE(m.m_itemTips);
    frame();
    EXPECT_FALSE(firstRef);
    m.DirectCloseItemTip(); // nothing open: nothing happens
    EXPECT_TRUE(m.m_explainTips);
}

// Cells close their tip as they are destroyed, also after a restart's clean-up: a close then
// makes no manager (one made then would be bound to the scheduler that is gone).
TEST_F(TipsManagerTest, AClosingWithoutAManagerMakesNoneAndOneWithAManagerCloses) {
    ASSERT_FALSE(Global::get<TipsManager>());
    // closeTip takes the manager's close method as a member pointer, so it can look for a manager
    // first and skip the call when there is none. Going through tips() here would install one and
    // defeat the test.
    closeTip(&TipsManager::DirectCloseItemTip);
    EXPECT_FALSE(Global::get<TipsManager>());
    EXPECT_FALSE(Global::get<TipsManager>());

    tables.feed(R"({"item_proto": {"100": {"name": "Sword"}}})");
    TipsManager& m = tips();
    m.DirectOpenItemTip(100, nodeAt(400, 0), 80);
    ASSERT_TRUE(m.m_itemTips);
    closeTip(&TipsManager::DirectCloseItemTip);
    EXPECT_FALSE(m.m_itemTips);
}

TEST_F(TipsManagerTest, LibraryTipsShareTheSkillLayoutAndOpenOnce) {
    tables.feed(R"({"library_proto": {"5": {"name": "Book", "introduce": "Read me"}}})");
    TipsManager& m = tips();
    m.DirectOpenLibraryTip(5, nodeAt(0, 0));
    ASSERT_TRUE(m.m_libraryTips);
    LibraryTips* open = m.m_libraryTips.get();
    // No distance is passed, so the 180 above the node is the default rise of a library tip.
    EXPECT_FLOAT_EQ(open->transform()->localPosition().y, 180.0f);
    EXPECT_EQ(open->m_desLb->text(), "Read me");
    m.DirectOpenLibraryTip(5, nodeAt(0, 0));
    EXPECT_EQ(m.m_libraryTips.get(), open);
    // Comparing the manager's pointer would not reveal a second tip left on the layer, so the
    // children are counted too. The icon nodes share that layer but carry no LibraryTips and add
    // nothing.
    size_t onLayer = 0;
    for (size_t i = 0; i < tipsLayer()->childCount(); ++i) {
        onLayer += tipsLayer()->child(i)->GetComponent<LibraryTips>() ? 1 : 0;
    }
    EXPECT_EQ(onLayer, 1u);
    m.DirectCloseLibraryTip();
    EXPECT_FALSE(m.m_libraryTips);
}

TEST_F(TipsManagerTest, AMountSkillTipWaitsForItsTemplateAndIsLiftedByItsHeight) {
    // Loading is held before the manager is installed, so its templates are still pending at the
    // first open. That open must neither throw nor leave a tip behind.
    assets->hold = true;
    Global::install<TipsManager>();
    TipsManager& m = *Global::get<TipsManager>();
    EXPECT_NO_THROW(m.DirectOpenRideSkillTip(1, 1, nodeAt(0, -250), 0, 0));
    EXPECT_FALSE(m.m_rideSkillTip);
    assets->completeAll();
    ASSERT_TRUE(m.m_rideskillTipsGo);

    // At the top level the background is the current text's height + 50: 150 here.
    auto* bg = m.m_rideskillTipsGo->findChild("bgsp")->GetComponent<engine::ui::UISprite>();
    ASSERT_TRUE(bg);
    auto& h = TipsHooks::get();
    h.getRideMaxSkillLevel = [] { return 5; };
    h.getRideSkillEffect = [](int32_t, int32_t level) {
        return std::optional<std::string>("lv" + std::to_string(level));
    };
    // The height is fixed on the template, before the open, because the tip shown later takes its
    // layout from there. Level 5 equals the hooked maximum, so the height comes to 100 + 50 = 150.
    fixHeight(m.m_rideskillTipsGo->findChild("bgsp/current/skillleffectLb")->GetComponent<engine::ui::UILabel>(), 100);
    // The x offset comes before the y offset here, the reverse of limitInScreen's order. From y
    // -250 the tip is lifted to 150 - 320 = -170 and then raised by 60 to -110; x is 0 - 100.
    m.DirectOpenRideSkillTip(1, 5, nodeAt(0, -250), -100, 60);
    ASSERT_TRUE(m.m_rideSkillTip);
    EXPECT_EQ(m.m_rideSkillTip->getHeight(), 150);
    const Vector3 p = m.m_rideSkillTip->transform()->localPosition();
    EXPECT_FLOAT_EQ(p.y, 150.0f - 320.0f + 60.0f);
    EXPECT_FLOAT_EQ(p.x, -100.0f);
}

TEST_F(TipsManagerTest, OpensByNameReplaceTheirTipAndPlaceItAtItsTarget) {
    tables.feed(R"({"res_type_proto": {"3": {"des": "Gold"}}, "item_proto": {"300": {"name": "Gem"}}})");
    tips();
    TipsManager& m = *Global::get<TipsManager>();
    // The id 3 is looked up among the resource types and 300 further down among the items, through
    // the same window name. Without a target behaviour in the arguments the tip is not moved.
    BaseWnd* alone = openWnd(WndNameDefine::ITEM_TIPS, {int32_t{3}});
    ASSERT_TRUE(alone);
    EXPECT_FLOAT_EQ(alone->transform()->localPosition().x, 0.0f); // the layer's origin
    EXPECT_FLOAT_EQ(alone->transform()->localPosition().y, 0.0f);
    EXPECT_EQ(m.m_itemTips->m_nameLb->text(), "Gold");

    // The target is a behaviour, and its node's position is what counts. This component never gets
    // a skill id and merely stands on the node. From (400, 10) windowTipPlace gives 338 and 130.
    KetravoBehaviour* holder = nodeAt(400, 10)->AddComponent<BaseSkillTips>();
    pw->hide(WndNameDefine::ITEM_TIPS, {});
    frame();
    EXPECT_FALSE(m.m_itemTips);
    BaseWnd* placed = openWnd(WndNameDefine::ITEM_TIPS, {int32_t{300}, holder});
    ASSERT_TRUE(placed);
    EXPECT_FLOAT_EQ(placed->transform()->localPosition().x, 338.0f);
    EXPECT_FLOAT_EQ(placed->transform()->localPosition().y, 130.0f);
    EXPECT_EQ(m.m_itemTips->m_nameLb->text(), "Gem");
}

TEST_F(TipsManagerTest, TheGameServicesPanelIsOnlyRedrawnWhileOpen) {
    // The hook holds its own share of the flag, so the flag stays valid for as long as the hook is
    // installed.
    const auto signedIn = std::make_shared<bool>(false);
    SettingHooks::get().isGoogleLogin = [signedIn] { return *signedIn; };
    tips().UpdateGoogleLogState(); // no panel: nothing to redraw
    auto* panel = dynamic_cast<GoogleTip*>(openWnd(WndNameDefine::GOOGLE_TIP_WND, {Vector3{1, 2, 0}}));
    ASSERT_TRUE(panel);
    ASSERT_TRUE(panel->m_loginLb);
    EXPECT_EQ(panel->m_loginLb->text(), "Sign In");
    // The sign-in shows once the manager redraws the open panel.
    *signedIn = true;
    // The panel does not watch the sign-in state itself: the label stays as drawn until
    // UpdateGoogleLogState reaches the open panel.
    EXPECT_EQ(panel->m_loginLb->text(), "Sign In");
    tips().UpdateGoogleLogState();
    EXPECT_EQ(panel->m_loginLb->text(), "Sign Out");
    // TipsTest resets TipsHooks around each test but not SettingHooks, so this test puts back what
    // it changed.
    SettingHooks::reset();
}

class PressTipsTest : public testing::TipsTest {
protected:
    // The base SetUp resets TipsHooks, so the skill hook has to be set after it. Calling tips()
    // last loads the templates, so that the first press of a test can already open a tip.
    void SetUp() override {
        TipsTest::SetUp();
        TipsHooks::get().getLordSkillData = [](int32_t id) {
            return std::optional<SkillTipText>(SkillTipText{"skill " + std::to_string(id), "effect"});
        };
        tips();
    }
};

TEST_F(PressTipsTest, HoldingASkillCellShowsItsTipUntilReleaseOrDrag) {
    engine::GameObject* cell = nodeAt(0, 0);
    auto* b = cell->AddComponent<BaseSkillTips>();
    EXPECT_FALSE(engine::ui::UIEventListener::get(cell)->onPress); // idle until its data

    b->setSkillId(42, 180);
    press(cell, true);
    ASSERT_TRUE(tips().m_skillTips);
    EXPECT_FLOAT_EQ(tips().m_skillTips->transform()->localPosition().y, 180.0f);
    EXPECT_EQ(tips().m_skillTips->m_nameLb->text(), "skill 42");
    // Release and drag are separate ways to close, so the tip is opened again before the drag is
    // tried.
    press(cell, false);
    EXPECT_FALSE(tips().m_skillTips);

    press(cell, true);
    drag(cell);
    EXPECT_FALSE(tips().m_skillTips);

    // An empty slot turns the tip off and closes one that shows.
    press(cell, true);
    b->setSkillId(0, 180);
    EXPECT_FALSE(tips().m_skillTips);
    // The id 0 lasts beyond the close it causes: a later press on the same cell opens nothing
    // either.
    press(cell, true);
    EXPECT_FALSE(tips().m_skillTips);
}

TEST_F(PressTipsTest, HandlersAreTakenOnceAndTheTipGoesWithItsNode) {
    engine::GameObject* cell = nodeAt(0, 0);
    auto* b = cell->AddComponent<BaseSkillTips>();
    b->setSkillId(7, 180);
    int mine = 0;
    // Replacing the handler after the first setSkillId shows who owns it later. If the second call
    // attached its handlers again, mine would stay 0 and a tip would open.
    engine::ui::UIEventListener::get(cell)->onPress = [&](engine::GameObject*, bool) { ++mine; };
    b->setSkillId(8, 180); // a second data call does not take the handlers again
    press(cell, true);
    EXPECT_EQ(mine, 1);
    EXPECT_FALSE(tips().m_skillTips);

    engine::GameObject* other = nodeAt(0, 0);
    other->AddComponent<BaseSkillTips>()->setSkillId(9, 180);
    press(other, true);
    ASSERT_TRUE(tips().m_skillTips);
    // No release ever reaches a node destroyed while held, so the component has to close the tip
    // as it goes. The frame lets the deferred destruction take place.
    engine::Object::Destroy(other);
    frame();
    EXPECT_FALSE(tips().m_skillTips);
}

TEST_F(PressTipsTest, MountAndExplanationNodesFollowTheirOwnConditions) {
    TipsHooks::get().getRideMaxSkillLevel = [] { return 3; };
    engine::GameObject* mount = nodeAt(0, 0);
    auto* ride = mount->AddComponent<RideSkillTip>();
    // isneedTip blocks the opening on press but not the closing: the drag handler closes whatever
    // mount tip shows, even one opened directly through the manager.
    ride->isneedTip = false;
    ride->setSkillData(11, 1, -250, 60);
    press(mount, true);
    EXPECT_FALSE(tips().m_rideSkillTip);
    tips().DirectOpenRideSkillTip(11, 1, mount, 0, 0); // one that shows is still closed by a drag
    ASSERT_TRUE(tips().m_rideSkillTip);
    drag(mount);
    EXPECT_FALSE(tips().m_rideSkillTip);

    ride->isneedTip = true;
    press(mount, true);
    ASSERT_TRUE(tips().m_rideSkillTip);
    EXPECT_FLOAT_EQ(tips().m_rideSkillTip->transform()->localPosition().x, -250.0f);
    press(mount, false);
    EXPECT_FALSE(tips().m_rideSkillTip);

    tables.feed(R"({"explain_proto": {"0": {"des": "zero"}}})");
    engine::GameObject* sprite = nodeAt(0, 0);
    // Unlike a skill id, where 0 means an empty slot, an explanation id of 0 is valid and needs
    // its own row in the table.
    sprite->AddComponent<BaseExplainTips>()->setExplainId(0, 80);
    press(sprite, true); // explanation 0 is asked for like any other
    ASSERT_TRUE(tips().m_explainTips);
    EXPECT_EQ(tips().m_explainTips->m_explainLb->text(), "zero");
    EXPECT_FLOAT_EQ(tips().m_explainTips->transform()->localPosition().y, 80.0f);
    press(sprite, false);
    EXPECT_FALSE(tips().m_explainTips);
}

} // namespace
} // namespace kt
