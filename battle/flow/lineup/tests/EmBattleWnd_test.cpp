// The line-up window on its real layout: its two faces by mode, the slot bar and the learned
// skills, the flights of an equip and a take-out, the hero drag with its drop rules and its undo
// when the server refuses, and the sizes the model view and the skill groups take.
#include "battle/flow/lineup/BaseSkillCell.h"
#include "battle/flow/lineup/EmBattleRole.h"
#include "battle/flow/lineup/EmBattleWidgets.h"
#include "battle/flow/lineup/EmBattleWnd.h"
#include "battle/flow/lineup/tests/LineupTestSupport.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/QVGridList.h"

#include <gtest/gtest.h>

namespace kt::testing {
namespace {

using engine::GameObject;
using engine::Vector3;

class EmBattleWndTest : public LineupTest {
protected:
    void SetUp() override {
        LineupTest::SetUp();
        layouts.load();
        lordSkills = {101, 102, 103};
        initFields({FRONT_A, 0, BACK_A, 0});
        initSlots({101, 0, 0});
    }
    void TearDown() override {
        if (window) {
            engine::Object::DestroyImmediate(window->gameObject());
        }
        LineupTest::TearDown();
    }
    EmBattleWnd* open(const Args& args = {}) {
        window = static_cast<EmBattleWnd*>(mgr->OpenEmBattleWnd(layouts.objects(), args));
        frames(3);
        return window;
    }
    EmBattleIconContral* board() { return window->m_embattlerole->m_roleicon.get(); }
    EmBattleCell* icon(int64_t hero) {
        auto it = board()->p_roleEquips.find(hero);
        return it == board()->p_roleEquips.end() ? nullptr : it->second.get();
    }
    EmBattleRoleDrag* drag(int64_t hero) { return icon(hero)->m_drag.get(); }
    Vector3 anchor(int32_t pos) { return board()->m_roleposes[static_cast<size_t>(pos - 1)]; }
    Vector3 iconPos(int64_t hero) { return icon(hero)->gameObject()->transform()->localPosition(); }
    bool shown(const char* path) {
        GameObject* go = window->gameObject()->findChild(path);
        return go && go->activeInHierarchy();
    }
    std::string lastTip() {
        auto& tips = Global::use<FlyWordManager>().m_tipsList;
        return tips.empty() ? std::string() : tips.back();
    }

    LineupLayouts layouts;
    EmBattleWnd* window = nullptr;
};

TEST_F(EmBattleWndTest, ModeZeroShowsTheRoleFaceWithTheLordAndThePlacedHeroes) {
    ASSERT_TRUE(open());
    EXPECT_EQ(window->m_type, 0);
    EXPECT_TRUE(shown("content/emRole"));
    EXPECT_FALSE(shown("content/allskill"));
    EXPECT_TRUE(shown("bgtexture"));
    EXPECT_EQ(window->m_wndtitleLb->text(), "Formation");

    // Icons of the placed heroes and the lord, each at its position's anchor.
    ASSERT_EQ(board()->p_roleEquips.size(), 3u);
    EXPECT_EQ(iconPos(LORD), anchor(5));
    EXPECT_EQ(iconPos(BACK_A), anchor(3));
    EXPECT_EQ(icon(FRONT_A)->m_iconSp->spriteName(), "head_front");
    EXPECT_EQ(drag(BACK_A)->getData().index, 3);

    // The slot bar: slot 6 first, the open ones with their skill.
    auto* slot1 = window->slotCell(1);
    ASSERT_TRUE(slot1);
    EXPECT_EQ(slot1->data(), (EmBattleVo{true, 1, 101}));
    EXPECT_EQ(slot1->m_skillSp->spriteName(), "sk101");
    ASSERT_TRUE(window->slotCell(6));
    EXPECT_TRUE(window->slotCell(6)->m_lockSp->gameObject()->activeSelf());

    // Learned skills by level, highest first: 102 and 101 at level 1, 103 at level 2; the panel
    // shows them.
    EXPECT_EQ(EmBattleWnd::learnedLevels(), (std::vector<int32_t>{2, 1}));
    window->onOpenSkill();
    ASSERT_TRUE(window->getLearnSkillCellBySkillId(102));
    EXPECT_TRUE(window->getLearnSkillCellBySkillId(101)->m_isequipSp->gameObject()->activeSelf());
    EXPECT_FALSE(window->getLearnSkillCellBySkillId(102)->m_isequipSp->gameObject()->activeSelf());
    // A skill of no group is in no cell, and the line says so.
    const size_t mark = logText().size();
    EXPECT_EQ(window->getLearnSkillCellBySkillId(999999), nullptr);
    EXPECT_NE(logText().find("skill_school_proto has no row 999999; the skill is in no learned-skill group", mark),
              std::string::npos);

    // The red dot: open slots are empty and 102 sits in none. A zero boost count is hidden.
    EXPECT_TRUE(window->m_tipSp->activeSelf());
    EXPECT_FALSE(window->m_attraddnumLb->gameObject()->activeSelf());
    LineupHooks::get().attrAddNum = [] { return 2; };
    window->OnAttrAddChange();
    EXPECT_EQ(window->m_attraddnumLb->text(), "2");
}

TEST_F(EmBattleWndTest, TheSkillPanelOpensFromAnEmptySlotAndTheCloseLeavesItFirst) {
    ASSERT_TRUE(open());
    window->slotCell(1)->onCheck(); // a filled slot in the role face: nothing
    EXPECT_FALSE(window->getIsShowAllSkill());
    window->slotCell(2)->onCheck();
    EXPECT_TRUE(window->getIsShowAllSkill());
    EXPECT_FALSE(shown("content/emRole"));
    // Leaving with an empty slot and a placeable skill asks first; its left button leaves.
    window->closeWnd();
    EXPECT_TRUE(window->getIsShowAllSkill());
    lordSkills = {101};
    window->closeWnd();
    EXPECT_FALSE(window->getIsShowAllSkill());
    EXPECT_TRUE(shown("content/emRole"));
}

TEST_F(EmBattleWndTest, ADefenceModeOpensOnTheSkillPanelAlone) {
    initDefence(1, {0, 102});
    ASSERT_TRUE(open({int32_t{1}}));
    EXPECT_EQ(window->m_type, 1);
    EXPECT_TRUE(window->getIsShowAllSkill());
    EXPECT_FALSE(shown("bgtexture"));
    EXPECT_EQ(window->slotCell(2)->data(), (EmBattleVo{true, 2, 102}));
    // The red dot follows the lord's own slots whatever the mode.
    EXPECT_TRUE(window->m_tipSp->activeSelf());
    // Opening again keeps the mode it was opened with.
    window->reOpenWnd({int32_t{0}});
    EXPECT_EQ(window->m_type, 1);
}

TEST_F(EmBattleWndTest, AnEquipFliesACopyIntoTheSlotAndATakeOutFliesBack) {
    ASSERT_TRUE(open());
    window->onOpenSkill();
    auto* learned = window->getLearnSkillCellBySkillId(102);
    ASSERT_TRUE(learned);
    learned->onCheck();
    EXPECT_EQ(slots(0)[1], 102) << "the mirror changes before the reply";
    EXPECT_TRUE(window->getIsFlying());
    EXPECT_TRUE(mgr->getIsFlyingSkillId(102));
    learned->onCheck(); // a flying skill ignores taps
    EXPECT_EQ(slots(0)[1], 102);
    window->closeWnd(); // nothing closes while a copy flies
    EXPECT_TRUE(window->getIsShowAllSkill());

    // A second skill flies at the same time.
    window->getLearnSkillCellBySkillId(103)->onCheck();
    EXPECT_EQ(window->m_clones.size(), 2u);
    frames(40, 10);
    EXPECT_FALSE(window->getIsFlying());
    EXPECT_TRUE(window->m_clones.empty());
    EXPECT_EQ(window->slotCell(2)->m_skillSp->spriteName(), "sk102");
    EXPECT_TRUE(window->slotCell(3)->m_skillSp->gameObject()->activeSelf());

    // Taking out through the slot: the slot shows empty at once, the copy flies back.
    window->slotCell(2)->onCheck();
    EXPECT_EQ(slots(0)[1], 0);
    EXPECT_FALSE(window->slotCell(2)->m_skillSp->gameObject()->activeSelf());
    EXPECT_TRUE(window->getIsFlying());
    frames(80, 10);
    EXPECT_FALSE(window->getIsFlying());
    EXPECT_EQ(calls.back(), "changeEquipSkill 2");

    // A refused equip puts the slot back when the error comes.
    window->getLearnSkillCellBySkillId(102)->onCheck();
    frames(40, 10);
    for (int i = 0; i < 3; ++i) { // the two equips and the take-out
        mgr->recv_skill_update_battle_skillids_success_s2c({});
    }
    qz_net::skill_error_s2c refused;
    mgr->recv_skill_error_s2c(refused);
    EXPECT_EQ(slots(0)[1], 0);
    EXPECT_FALSE(window->slotCell(2)->m_skillSp->gameObject()->activeSelf());
    EXPECT_FALSE(window->getLearnSkillCellBySkillId(102)->m_isequipSp->gameObject()->activeSelf());
    EXPECT_TRUE(window->getLearnSkillCellBySkillId(103)->m_isequipSp->gameObject()->activeSelf());
}

// A rectangle in the window's own space, whose origin is the screen's centre: the design's screen
// spans 1136 x 640 units around it.
struct Box {
    float x0, y0, x1, y1;
    bool inside(const Box& o) const {
        constexpr float e = 0.01f;
        return x0 >= o.x0 - e && x1 <= o.x1 + e && y0 >= o.y0 - e && y1 <= o.y1 + e;
    }
    bool meets(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};
std::ostream& operator<<(std::ostream& os, const Box& b) {
    return os << "(" << b.x0 << ", " << b.y0 << ")-(" << b.x1 << ", " << b.y1 << ")";
}
constexpr Box SCREEN{-568, -320, 568, 320};

Box boxIn(const GameObject* space, const engine::ui::Corners& c) {
    const Vector3 a = space->transform()->InverseTransformPoint(c[0]);
    const Vector3 b = space->transform()->InverseTransformPoint(c[2]);
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// The learned skills a player equips from lie on the screen inside their list's view, which the
// title bar and the slot bar leave free; in the role face every position's drop place and icon
// anchor lies on the screen on the board, clear of the left tag's buttons.
TEST_F(EmBattleWndTest, TheLearnedSkillsAndEveryPositionLieOnTheScreenInTheirPlaces) {
    ASSERT_TRUE(open());
    GameObject* root = window->gameObject();
    auto widgetBox = [root](const GameObject* go) {
        const auto* w = go ? go->findComponent<engine::ui::UIWidget>() : nullptr;
        EXPECT_TRUE(w) << (go ? go->name() : "none");
        return w ? boxIn(root, w->worldCorners()) : Box{};
    };
    GameObject* board = root->findChild("content/emRole/leftnode/bgSp");
    const Box boardBox = widgetBox(board);
    const Box tagButtons[] = {widgetBox(root->findChild("top/lefttag/goembattleBtn")),
                              widgetBox(root->findChild("top/lefttag/changeskillBtn"))};
    for (int p = 1; p <= 5; ++p) {
        const std::string n = std::to_string(p);
        for (GameObject* part : {board->findChild("RoleDrag/RoleDragCell" + n + "/containsp"),
                                 board->findChild("RoleDrag/RoleIconNode/iconSp" + n)}) {
            ASSERT_TRUE(part) << p;
            const Box b = widgetBox(part);
            EXPECT_TRUE(b.inside(SCREEN)) << "position " << p << " " << part->name() << " " << b;
            EXPECT_TRUE(b.inside(boardBox)) << "position " << p << " " << part->name() << " " << b;
            for (const Box& t : tagButtons) {
                EXPECT_FALSE(b.meets(t)) << "position " << p << " " << part->name() << " " << b << " " << t;
            }
        }
    }

    window->onOpenSkill();
    frames(40, 10); // the panel slides in
    const auto* view = root->findChild("content/allskill/node/allskillview")->GetComponent<engine::ui::UIPanel>();
    ASSERT_TRUE(view && view->hasClipping());
    const Box viewBox = boxIn(root, view->worldCorners());
    EXPECT_TRUE(viewBox.inside(SCREEN)) << viewBox;
    ASSERT_TRUE(window->m_closeBtn);
    GameObject* titleBar = window->m_closeBtn->parent()->parent();
    EXPECT_FALSE(viewBox.meets(widgetBox(titleBar))) << viewBox << " under the title bar " << widgetBox(titleBar);
    for (int32_t slot = 1; slot <= EmBattleData::getTotalSkillSlotNum(); ++slot) {
        ASSERT_TRUE(window->slotCell(slot)) << slot;
        const Box s = widgetBox(window->slotCell(slot)->gameObject()->findChild("skillbg"));
        EXPECT_FALSE(s.meets(viewBox)) << "slot " << slot << " " << s;
    }
    for (int32_t skill : {101, 102, 103}) {
        auto* learned = window->getLearnSkillCellBySkillId(skill);
        ASSERT_TRUE(learned) << skill;
        const Box b = widgetBox(learned->gameObject()->findChild("skillbg"));
        EXPECT_TRUE(b.inside(viewBox)) << "skill " << skill << " " << b << " in " << viewBox;
    }
}

TEST_F(EmBattleWndTest, ADropWithoutTargetMovesToTheNeighbourOnlyWhenNear) {
    struct Case {
        int32_t own;
        Vector3 d;
        int32_t target;
    };
    for (const Case& c :
         {Case{1, {100, -40, 0}, 2}, Case{1, {160, -40, 0}, 0}, Case{1, {0, 40, 0}, 0}, Case{2, {-149, 10, 0}, 1},
          Case{3, {0, -1, 0}, 4}, Case{4, {0, 5, 0}, 3}, Case{4, {0, -5, 0}, 0}, Case{5, {0, -50, 0}, 0}}) {
        EXPECT_EQ(EmBattleRoleDrag::nearMoveTarget(c.own, c.d), c.target) << c.own << " " << c.d.x << "," << c.d.y;
    }
}

TEST_F(EmBattleWndTest, ADragMovesAtOnceSwapsAndIsUndoneWhenRefused) {
    initFields({FRONT_A, FRONT_B, ALL_A, BACK_A});
    ASSERT_TRUE(open());
    // Position 4 dropped on position 3's icon: both may stand there, they swap.
    EmBattleRoleDrag* back = drag(BACK_A);
    back->origionpos = iconPos(BACK_A);
    back->dropOn(icon(ALL_A)->gameObject());
    EXPECT_EQ(positions(), (std::vector<int64_t>{FRONT_A, FRONT_B, BACK_A, ALL_A}));
    EXPECT_EQ(guideSteps, 1);
    frames(30, 10);
    EXPECT_EQ(iconPos(BACK_A), anchor(3));
    EXPECT_EQ(iconPos(ALL_A), anchor(4));
    EXPECT_EQ(drag(BACK_A)->getData().index, 3) << "the cells carry their new positions";

    // The server refuses: both go back, icons included.
    qz_net::field_error_s2c refused;
    refused.err_no = 9;
    mgr->recv_field_error_s2c(refused);
    EXPECT_EQ(positions(), (std::vector<int64_t>{FRONT_A, FRONT_B, ALL_A, BACK_A}));
    frames(30, 10);
    EXPECT_EQ(iconPos(BACK_A), anchor(4));

    // A front hero dropped 40 down and 100 sideways where nothing is goes to position 2 (swapping).
    EmBattleRoleDrag* front = drag(FRONT_A);
    front->origionpos = iconPos(FRONT_A);
    icon(FRONT_A)->gameObject()->transform()->setLocalPosition(front->origionpos + Vector3{100, -40, 0});
    front->dropOn(nullptr);
    EXPECT_EQ(positions()[1], FRONT_A);
    mgr->recv_field_update_success_s2c({});
    EXPECT_EQ(mgr->pendingCount(), 0u);
}

TEST_F(EmBattleWndTest, RefusedDropsExplainThemselvesAndPutTheIconBack) {
    initFields({FRONT_A, 0, ALL_A, BACK_A});
    ASSERT_TRUE(open());
    auto dropOnContainer = [&](int64_t hero, int32_t pos) {
        EmBattleRoleDrag* d = drag(hero);
        d->origionpos = iconPos(hero);
        icon(hero)->gameObject()->transform()->setLocalPosition(d->origionpos + Vector3{7, 7, 0});
        GameObject* target = board()->gameObject()->findChild("RoleDragCell" + std::to_string(pos) + "/containsp");
        d->dropOn(target);
        return iconPos(hero) == d->origionpos;
    };
    EXPECT_TRUE(dropOnContainer(LORD, 2));
    EXPECT_EQ(lastTip(), "The lord's place cannot be changed.");
    EXPECT_TRUE(dropOnContainer(FRONT_A, 3));
    EXPECT_EQ(lastTip(), "This hero can only stand in the Front row.");
    // An anywhere hero onto the front hero's place: the front hero cannot go to the back.
    EXPECT_TRUE(dropOnContainer(ALL_A, 1));
    EXPECT_EQ(lastTip(), "Front can only stand in the Front row, so Any cannot swap places.");
    EXPECT_TRUE(dropOnContainer(ALL_A, 5));
    EXPECT_EQ(lastTip(), "Heroes cannot take the lord's place.");
    EXPECT_EQ(positions(), (std::vector<int64_t>{FRONT_A, 0, ALL_A, BACK_A}));
    EXPECT_EQ(mgr->pendingCount(), 0u);

    // During a tutorial step that fixes the position, every drop goes there.
    LineupHooks::get().isGuiding = [] { return true; };
    LineupHooks::get().guideFixShowType = [] { return 1; };
    LineupHooks::get().guideFixShowParam = [] { return 2; };
    EmBattleRoleDrag* d = drag(FRONT_A);
    d->origionpos = iconPos(FRONT_A);
    d->dropOn(nullptr);
    EXPECT_EQ(positions()[1], FRONT_A);
}

TEST_F(EmBattleWndTest, ReopeningRebuildsTheIconsFromTheMirror) {
    ASSERT_TRUE(open());
    qz_net::field_on_success_s2c placed;
    placed.update_field = lineupField(2, FRONT_B);
    mgr->recv_field_on_success_s2c(placed);
    window->reOpenWnd({});
    EXPECT_EQ(board()->p_roleEquips.size(), 4u);
    EXPECT_EQ(iconPos(FRONT_B), anchor(2));
}

TEST(EmBattleSizes, TheModelTextureKeepsTheWidgetsShapeAt1024High) {
    struct Case {
        int32_t w, h;
        std::optional<std::pair<int32_t, int32_t>> size;
    };
    for (const Case& c : {Case{880, 440, std::pair{2048, 1024}}, Case{1024, 1024, std::pair{1024, 1024}},
                          Case{300, 200, std::pair{1536, 1024}}, Case{301, 200, std::pair{1541, 1024}},
                          Case{880, 0, std::nullopt}, Case{0, 440, std::nullopt}}) {
        EXPECT_EQ(EmbattleModelViewCamera::renderTextureSize(c.w, c.h), c.size) << c.w << " x " << c.h;
    }
}

TEST(EmBattleSizes, ASkillGroupIsTitledByLevelAndSizedByItsLines) {
    EXPECT_EQ(EmbattleLearnBigCell::titleKey(2), "COLLEGE_LANGUAGE_MAGIC_GREDIT_2");
    EXPECT_EQ(EmbattleLearnBigCell::titleKey(7), "COLLEGE_LANGUAGE_MAGIC_GREDIT_5");
    EXPECT_EQ(EmbattleLearnBigCell::groupHeight(40, 7, 3, 100.0f), 343);
    EXPECT_EQ(EmbattleLearnBigCell::groupHeight(40, 6, 3, 100.9f), 243);
    EXPECT_EQ(EmbattleLearnBigCell::groupHeight(40, 0, 3, 100.0f), 43);
}

class BaseSkillCellTest : public LineupTest {
protected:
    BaseSkillCell* cell() {
        auto tpl = engine::PrefabIO::parse("Prefabs/UI/EmBattle/BaseSkillCell.prefab",
                                           contentText("Prefabs/UI/EmBattle/BaseSkillCell.prefab"));
        EXPECT_TRUE(tpl) << tpl.error().message;
        GameObject* go = engine::Instantiate(tpl->get());
        held.push_back(*tpl);
        return go->AddComponent<BaseSkillCell>();
    }
    static bool active(engine::Component* c) { return c && c->gameObject()->activeSelf(); }
    std::vector<engine::AssetRef<GameObject>> held;
};

TEST_F(BaseSkillCellTest, TheLineUpLookShowsNothingForAnEmptySlot) {
    initDefence(1, {102, 0});
    struct Case {
        bool foot;
        EmBattleVo vo;
        bool bg, icon;
    };
    for (const Case& c : {Case{false, {true, 2, 0}, true, false}, Case{true, {true, 2, 0}, false, false},
                          Case{true, {false, 3, 0}, false, false}, Case{true, {true, 1, 102}, true, true}}) {
        BaseSkillCell* b = cell();
        b->setFootStyle(c.foot);
        b->SetData(std::make_shared<EmBattleVo>(c.vo));
        EXPECT_EQ(active(b->m_skillbgSp.get()), c.bg) << c.foot << " slot " << c.vo.p_slot;
        EXPECT_EQ(active(b->m_skillSp.get()), c.icon) << c.foot << " slot " << c.vo.p_slot;
        EXPECT_EQ(b->m_skillbgSp->spriteName(), c.foot ? "buzhen_mofatubiao" : "zhandou_mofatubiao");
    }
    // A slot change that empties the slot hides the icon and clears the tip.
    std::vector<int32_t> tips;
    LineupHooks::get().setSkillTip = [&](GameObject*, int32_t id, int32_t) { tips.push_back(id); };
    BaseSkillCell* b = cell();
    b->SetData(std::make_shared<EmBattleVo>(EmBattleVo{true, 1, 102}));
    mgr->unequipSkill(1, 102, 1);
    b->updateSlot(lineupSlot(1, 0), 1);
    EXPECT_FALSE(active(b->m_skillSp.get()));
    EXPECT_EQ(tips, (std::vector<int32_t>{102, 0}));
    EXPECT_EQ(b->GetDataId(), GridDataId(int64_t{1}));

    // Scaling before any data sets the cell up and scales the background.
    BaseSkillCell* scaled = cell();
    scaled->SetIconScale(0.76f);
    EXPECT_EQ(scaled->m_skillbgSp->gameObject()->transform()->localScale(), (Vector3{0.76f, 0.76f, 0.76f}));
}

} // namespace
} // namespace kt::testing
