// The college's lists, its study rules and its school places.
#include "features/lord/tests/LordTestSupport.h"

#include "core/lang/GameLanguageManager.h"
#include "engine/Prefab.h"
#include "engine/ui/UISprite.h"
#include "features/lord/CollegeWnd.h"
#include "features/lord/SkillShowWnd.h"
#include "features/lord/SkillWnd.h"
#include "protocol/college_item_sale.h"
#include "ui/effects/UIEffect.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

namespace kt {
namespace {

using testing::itemRec;
using testing::LordTest;

// Three schools in the file order 3, 1, 2. School 1 holds: 11 (active, order 2), 12 (active,
// order 1), 13 (passive), 14 (not offered), 15 (shown but not learnable), 16 (neither kind).
constexpr const char* COLLEGE_TABLES = R"({
  "school_level_proto": {"3": {"name": "Third"}, "1": {"name": "First"}, "2": {"name": "Second"}},
  "skill_school_proto": {
    "11": {"level": 1, "is_open": 1, "order": 2, "grade": 3, "resource_type": 5, "resource_count": 100},
    "12": {"level": 1, "is_open": 1, "order": 1, "grade": 0, "resource_type": 7, "resource_count": 50},
    "13": {"level": 1, "is_open": 1, "order": 1, "grade": 0, "resource_type": 5, "resource_count": 10},
    "14": {"level": 1, "is_open": 0, "order": 1},
    "15": {"level": 1, "is_open": 2, "order": 1},
    "16": {"level": 1, "is_open": 1, "order": 1},
    "21": {"level": 2, "is_open": 1, "order": 1}},
  "skill_proto": {"11": {"type": 1, "name": "Spark"}, "12": {"type": 1, "name": "Frost"},
                  "13": {"type": 2, "name": "Ward"}, "14": {"type": 1}, "15": {"type": 1}, "16": {"type": 3},
                  "21": {"type": 1}},
  "res_type_proto": {"5": {"des": "Credit"}, "7": {"des": "Stone"}},
  "item_proto": {"9911": {"name": "Super primary card", "type": 0, "detailtype": 21}}
})";

// Puts the college tables on top of the common lord set-up, so each test starts with schools 1 to
// 3 and seven skills and adds only its own title, learnt skills or bag items.
class CollegeTest : public LordTest {
protected:
    void SetUp() override {
        LordTest::SetUp();
        tables.feed(COLLEGE_TABLES);
    }
    // Keeps the list's order, so comparing the result checks both which skills are listed and how
    // they are sorted.
    static std::vector<int32_t> ids(const std::vector<CollegeSkillVoPtr>& list) {
        std::vector<int32_t> out;
        for (const auto& v : list) {
            out.push_back(v->SkillID);
        }
        return out;
    }
};

// The school is matched by the row's level and the kind by the type in skill_proto. For school 1
// the active list is 12 (order 1), then 11 (order 2). 14 and 15 drop out because their is_open is
// 0 and 2, 16 because its type 3 is neither kind, and 21 because it belongs to school 2.
TEST_F(CollegeTest, SchoolListsOfferedSkillsOfOneKindByOrder) {
    learn(14); // learnt, but not offered: still listed nowhere
    learn(11);
    auto& data = Global::use<CollegeManager>().getData();
    // Finish every check on this reference before asking for another kind, because the next call
    // rewrites the list it refers to.
    auto& active = data.getLordCollegeSkillData(1, CollegeDefine::SkillType::AUTO);
    EXPECT_EQ(ids(active), (std::vector<int32_t>{12, 11}));
    EXPECT_FALSE(active[0]->IsLearn);
    EXPECT_TRUE(active[1]->IsLearn);
    // Index 1 is skill 11; these three values come from its row in skill_school_proto.
    EXPECT_EQ(active[1]->NeedGrade, 3);
    EXPECT_EQ(active[1]->NeedRestype, 5);
    EXPECT_EQ(active[1]->NeedRescount, 100);
    // The same list object, refilled: the passive skills replace the active ones.
    auto& passive = data.getLordCollegeSkillData(1, CollegeDefine::SkillType::BEAUTO);
    EXPECT_EQ(&active, &passive);
    EXPECT_EQ(ids(passive), (std::vector<int32_t>{13}));

    std::vector<int32_t> schools;
    for (const auto& s : data.getSchoolData()) {
        schools.push_back(s->SchoolID);
    }
    // The manager keeps the order of the table's rows. Sorting by id is left to the college
    // window, whose places are tested further down.
    EXPECT_EQ(schools, (std::vector<int32_t>{3, 1, 2}));
}

// Needs no fixture, since the result depends on the three arguments alone. For school 1 a credit
// cost (5) gives 11 and then 21, while a stone cost (7) gives only 21. School 5 goes by price
// instead: 800 stone gives 15, 25, 27, but 2500 gives 27, 26. The order matters as much as the
// values, because it is the order in which cards are tried.
TEST(CollegeCards, DetailTypesTriedBySchoolCostTypeAndCost) {
    struct Case {
        int32_t school, costType, cost;
        std::vector<int32_t> want;
    };
    for (const Case& c :
         {Case{1, 5, 10, {11, 21}}, Case{1, 7, 10, {21}}, Case{3, 5, 10, {13, 23}}, Case{3, 4, 10, {23}},
          Case{4, 5, 10, {14, 24}}, Case{9, 7, 10, {24}}, Case{5, 7, 800, {15, 25, 27}}, Case{5, 7, 1500, {25, 27}},
          Case{5, 7, 2500, {27, 26}}, Case{5, 5, 800, {27}}}) {
        EXPECT_EQ(SkillWnd::cardDetailTypes(c.school, c.costType, c.cost), c.want)
            << "school " << c.school << " cost type " << c.costType << " cost " << c.cost;
    }
}

class SkillWndTest : public CollegeTest {
protected:
    // The window takes its school as the opening argument. The name is the same for every id, and
    // the result is null if no SkillWnd came up, so callers assert it before use.
    SkillWnd* open(int32_t school) {
        auto vo = std::make_shared<SchoolVo>();
        vo->SchoolID = school;
        vo->SchoolName = "First";
        return dynamic_cast<SkillWnd*>(openQuietly("SkillWnd", {vo}));
    }
};

// Walks the learn button through three outcomes in one window: missing stone, missing title, and a
// study card on offer. Each stage builds on the title and bag left by the one before, so their
// order matters.
TEST_F(SkillWndTest, FirstActiveSkillIsChosenAndStudyRulesApply) {
    setTitle(1);
    SkillWnd* wnd = open(1);
    ASSERT_TRUE(wnd);
    // The cells are the active skills 12 and 11, followed by the passive 13, so index 1 below is
    // skill 11.
    ASSERT_EQ(wnd->m_cells.size(), 3u);
    EXPECT_EQ(wnd->m_selectSkillId, 12);
    // Skill 12 costs 50 stone (7), which the player lacks: the missing-stone dialog.
    wnd->onLearnSkill();
    EXPECT_EQ(seen, (std::vector<std::string>{"stone dialog 0", "guide stop"}));

    // Skill 11 needs title 3: the title tip wins over a study card in the bag.
    seen.clear();
    // Item 9911 has detail type 21, the second type tried for a credit skill of school 1. It is
    // found because the bag holds no card of type 11.
    addToBag({itemRec(501, 9911, 1, 4)});
    wnd->onChoseSkill(wnd->m_cells[1].get());
    wnd->onLearnSkill();
    // The whole record is compared, so a stone dialog here would fail the test as well.
    EXPECT_EQ(seen, (std::vector<std::string>{"guide stop"}));
    EXPECT_TRUE(wnd->m_learnBtn->activeSelf());

    // With the title, the card (detail type 21 for a credit skill of school 1) is offered.
    seen.clear();
    // Title 3 equals the skill's grade of 3, which is enough: the condition is met at equality.
    setTitle(3);
    wnd->onLearnSkill();
    // The card window opens over later frames, not inside the click, so a few frames must pass
    // before it is looked for.
    for (int i = 0; i < 5; ++i) {
        frame();
    }
    ASSERT_FALSE(seen.empty());
    // Only the first entry is compared, which leaves room for whatever is recorded while the card
    // window opens.
    EXPECT_EQ(seen.front(), "guide stop");
    EXPECT_TRUE(pw->isOpen("CarduseWnd"));
}

TEST_F(SkillWndTest, LearntSkillShowsItsPanelAndWhiteConditions) {
    SkillWnd* wnd = open(1);
    ASSERT_TRUE(wnd);
    wnd->updateSkill(12);
    EXPECT_FALSE(wnd->m_learnBtn->activeSelf());
    EXPECT_TRUE(wnd->m_learnedPanel->activeSelf());
    // White although the player does not own the 50 stone: once a skill is learnt, its cost is no
    // longer marked as unmet.
    EXPECT_EQ(wnd->m_costLb->color(), engine::Color(1, 1, 1, 1));
    // The cell's own data is marked too, so choosing the skill again finds it learnt.
    EXPECT_TRUE(wnd->m_cells[0]->getData()->IsLearn);
    // An unknown skill changes nothing.
    wnd->updateSkill(99);
}

// The argument is a string where a school is expected. The window object still comes up, but its
// right side is inactive and it builds no cells.
TEST_F(SkillWndTest, WithoutASchoolTheWindowStaysHidden) {
    auto* wnd = dynamic_cast<SkillWnd*>(openWnd("SkillWnd", {std::string("not a school")}));
    ASSERT_TRUE(wnd);
    EXPECT_FALSE(wnd->gameObject()->findChild("right")->activeSelf());
    EXPECT_TRUE(wnd->m_cells.empty());
}

class CollegeWndTest : public CollegeTest {
protected:
    // Opens the college on its layout under content/Prefabs/UI/College/.
    CollegeWnd* openOnLayout() {
        std::ifstream in(kt::testing::contentDir() + "/Prefabs/UI/College/CollegeWnd.prefab");
        std::stringstream ss;
        ss << in.rdbuf();
        auto layout = engine::PrefabIO::parse("College/CollegeWnd", ss.str());
        // EXPECT and an explicit return are used because a fatal ASSERT cannot stand in a function
        // that returns a value.
        EXPECT_TRUE(layout) << layout.error().message;
        if (!layout) {
            return nullptr;
        }
        pw->open("CollegeWnd", {});
        // Opening is spread over frames, and the window asks for its assets on the way. Each round
        // gives the parsed layout to requests that have no template yet, then advances a frame.
        // After ten rounds without a window the result is null.
        for (int i = 0; i < 10 && !Global::use<CollegeManager>().m_collegeWnd; ++i) {
            for (const auto& names : assets->requests) {
                if (!names.empty() && !assets->templates.count(names[0])) {
                    assets->templates[names[0]] = *layout;
                }
            }
            frame();
        }
        return Global::use<CollegeManager>().m_collegeWnd.get();
    }
    static float x(CollegeWnd* w, int place) {
        return w->gameObject()->findChild("content/titlesp_" + std::to_string(place))->transform()->localPosition().x;
    }
};

TEST_F(CollegeWndTest, InArabicThePairsOfPlacesChangeSides) {
    // The language is shared by the whole process. It has to be Arabic while the window opens, and
    // it is put back before the first ASSERT, which could otherwise leave the test early and pass
    // Arabic on to later tests.
    const ELanguage before = GameLanguageManager::Instance().Lan();
    GameLanguageManager::Instance().setLan(ELanguage::AR);
    CollegeWnd* wnd = openOnLayout();
    GameLanguageManager::Instance().setLan(before);
    ASSERT_TRUE(wnd);
    // From left to right the places now stand 2, 1, 4, 3, 5, at steps of 150 from -300 to 300.
    EXPECT_EQ(x(wnd, 1), -150.0f);
    EXPECT_EQ(x(wnd, 2), -300.0f);
    EXPECT_EQ(x(wnd, 3), 150.0f);
    EXPECT_EQ(x(wnd, 4), 0.0f);
    EXPECT_EQ(x(wnd, 5), 300.0f);
    // The places show the schools by id, whatever the table's order.
    for (int i = 0; i < 30; ++i) {
        frame(50);
    }
    // In table order, 3, 1, 2, place 1 would read Third and place 3 Second.
    EXPECT_EQ(text(wnd->gameObject(), "content/titlesp_1/titleLb"), "First");
    EXPECT_EQ(text(wnd->gameObject(), "content/titlesp_3/titleLb"), "Third");
}

TEST_F(CollegeWndTest, FewerThanFiveSchoolsLeaveTheOtherPlacesEmpty) {
    auto* wnd = dynamic_cast<CollegeWnd*>(openWnd("CollegeWnd"));
    ASSERT_TRUE(wnd);
    // The sorted list fills the first places; the glide and both door effects reveal them.
    for (int i = 0; i < 30; ++i) {
        frame(50);
    }
    ASSERT_EQ(wnd->m_cells.size(), 3u);
    for (int j = 0; j < 3; ++j) {
        EXPECT_EQ(wnd->m_cells[static_cast<size_t>(j)]->schoolId(), j + 1);
    }
    auto* root = wnd->gameObject();
    EXPECT_TRUE(root->findChild("content/titlesp_3")->activeSelf());
    EXPECT_FALSE(root->findChild("content/titlesp_4")->activeSelf());
    EXPECT_FALSE(root->findChild("content/titlesp_5")->activeSelf());
    // These flags show that the entrance is over after 1.5 seconds, so places 4 and 5 are hidden
    // for good and not merely waiting their turn.
    EXPECT_FALSE(wnd->m_moving);
    EXPECT_TRUE(wnd->m_showEnded);
}

TEST_F(CollegeTest, StudySuccessClosesTheCardWindowAndCelebrates) {
    recordWindows({"CarduseWnd"});
    qz_net::school_study_success_s2c m;
    m.skillid = 12;
    receive(m);
    // The celebration opens some frames after the message; the limit of ten turns a window that
    // never comes into a failed check instead of an endless loop.
    for (int i = 0; i < 10 && !Global::use<CollegeManager>().m_skillShowWnd; ++i) {
        frame();
    }
    EXPECT_TRUE(pw->isOpen("SkillShowWnd"));
    ASSERT_TRUE(Global::use<CollegeManager>().m_skillShowWnd);
    EXPECT_EQ(Global::use<CollegeManager>().m_skillShowWnd->m_skillId, 12);
    EXPECT_FALSE(Global::use<CollegeManager>().m_skillShowWnd->canClose);
}

TEST_F(CollegeTest, TheCelebrationShowsTheSkillAfterTwoSecondsOnItsEffect) {
    auto* wnd = dynamic_cast<SkillShowWnd2*>(openQuietly("SkillShowWnd", {int32_t{12}}));
    ASSERT_TRUE(wnd);
    engine::GameObject* black = wnd->gameObject()->findChild("blacksp");
    auto* fx = black->AddComponent<UIEffect>();
    // The object created below bears this same name, which ties it to the effect.
    fx->FxName = "fx_learn";
    wnd->m_effect = fx;
    // The effect's object as the effect manager would place it under the backdrop.
    engine::GameObject::Create("jinengtubiaoguadian", engine::GameObject::Create("fx_learn", black));
    // 19 frames of 100 ms make 1.9 seconds, just short of the change; the 200 ms frame after the
    // checks brings the total to 2.1.
    for (int i = 0; i < 19; ++i) {
        frame(100);
    }
    EXPECT_EQ(wnd->m_step, 0);
    EXPECT_FALSE(wnd->m_skillSp->gameObject()->activeSelf());
    frame(200);
    EXPECT_EQ(wnd->m_step, 1);
    EXPECT_TRUE(wnd->m_skillSp->gameObject()->activeSelf());
    // The icon is moved under the effect's node, so it follows that node from here on.
    EXPECT_EQ(wnd->m_skillSp->gameObject()->transform()->parent()->gameObject()->name(), "jinengtubiaoguadian");
    EXPECT_EQ(wnd->m_desLb->text(), "You learned Frost!");
    // Closed by its button only.
    EXPECT_FALSE(wnd->canClose);
}

} // namespace
} // namespace kt
