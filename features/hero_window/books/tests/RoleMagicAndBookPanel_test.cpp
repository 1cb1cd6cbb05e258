// The lord's magic-and-book tab: the sub-tabs, the group cells of both pages (titles, members,
// order, rows, heights, the empty text) for the own lord and an inspected one, and the press tips.
#include "features/hero_window/books/RoleMagicAndBookPanel.h"
#include "features/hero_window/tests/HeroWindowTestSupport.h"

#include "defs/ColorDefine.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/hero_window/books/RoleBookCells.h"
#include "features/heroes/SkillManager.h"
#include "features/items/inspection/CheckOtherManager.h"
#include "features/player/MainLordManager.h"
#include "features/settings/TipWindows.h"
#include "features/settings/TipsManager.h"
#include "features/settings/tests/TipsTestSupport.h"
#include "protocol/inspection.h"
#include "protocol/skill.h"
#include "ui/grid/QVGridList.h"
#include "ui/widgets/QVTab.h"

#include <gtest/gtest.h>

#include <set>

namespace kt::testing {
namespace {

using engine::GameObject;
using A = AttrKeyDefine;

// Takes its file name from the panel's own PANEL constant, so the fixture loads whatever layout
// the panel class names.
const std::string MAGIC_AND_BOOK_LAYOUT = "Prefabs/UI/Role/" + std::string(RoleMagicAndBookPanel::PANEL) + ".prefab";
constexpr int64_t LORD = 900;

// SetUp leaves the panel attached but without data. A test arranges what it needs, calls setData
// and then frame(), and reads the group cells after that.
class RoleMagicAndBookPanelTest : public HeroWindowTest {
protected:
    void SetUp() override {
        HeroWindowTest::SetUp();
        // Grade 1 in table order 30, 12, 25, with 40 learnt but closed; grade 2 holds five learnt
        // skills; grade 3 one skill not learnt. 99 has no skill row.
        tables.feed(R"({
          "skill_school_proto": {
            "30": {"level": 1, "is_open": 1}, "12": {"level": 1, "is_open": 1}, "25": {"level": 1, "is_open": 1},
            "40": {"level": 1, "is_open": 0},
            "61": {"level": 2, "is_open": 1}, "62": {"level": 2, "is_open": 1}, "63": {"level": 2, "is_open": 1},
            "64": {"level": 2, "is_open": 1}, "65": {"level": 2, "is_open": 1},
            "70": {"level": 3, "is_open": 1}, "99": {"level": 4, "is_open": 1}},
          "skill_proto": {
            "30": {"type": 1, "icon": "s30"}, "12": {"type": 2, "icon": "s12"}, "25": {"type": 1, "icon": "s25"},
            "40": {"type": 1, "icon": "s40"}, "61": {"type": 1, "icon": "s61"}, "62": {"type": 1, "icon": "s62"},
            "63": {"type": 1, "icon": "s63"}, "64": {"type": 1, "icon": "s64"}, "65": {"type": 1, "icon": "s65"},
            "70": {"type": 1, "icon": "s70"}},
          "library_proto": {
            "201": {"book_race": 1, "icon": "b201", "magicId": 30}, "202": {"book_race": 1, "icon": "b202"},
            "210": {"book_race": 2, "icon": "b210"}, "260": {"book_race": 6, "icon": "b260"}}
        })");
        // The same id stands in the skill message below and in lord(), so all three speak of one
        // hero.
        Global::use<MainLordManager>().getMainLordData()->init(A::ATTR_ID, LORD);
        // Installed ahead of receive(init), so the manager is in place when the skill message is
        // delivered.
        Global::install<SkillManager>();
        qz_net::skill_init_s2c init;
        qz_net::hero_skill lordSkills;
        lordSkills.heroid = LORD;
        // 30, 12, 25 come unsorted here as in the table, so an ascending group cannot be the
        // message order carried over. 70 is left out, which gives grade 3 an open skill the lord
        // lacks.
        for (int32_t id : {30, 12, 25, 40, 61, 62, 63, 64, 65, 99}) {
            qz_net::magic_skill s;
            s.skillid = id;
            lordSkills.skills.push_back(s);
        }
        init.hero_skills.push_back(lordSkills);
        receive(init);
        // Looks into readBooks at the time of the call, so a test may still change the set after
        // SetUp. The lambda holds the fixture's pointer and must not outlive it.
        RoleBookHooks::get().getBookIsRead = [this](int32_t id) { return readBooks.count(id) > 0; };

        root = contentLayout(MAGIC_AND_BOOK_LAYOUT);
        // A fatal assertion in SetUp makes gtest skip the test body, so no test goes on with a
        // null root; TearDown still runs.
        ASSERT_TRUE(root);
        viewWindow();
        // setData is left to the tests, because the inspection test has to deliver its reply and
        // switch the panel's source before the pages are filled.
        panel = root->AddComponent<RoleMagicAndBookPanel>();
    }
    // Drops the hook that captured this fixture before the fixture is destroyed; otherwise a later
    // test could call into a dead object.
    void TearDown() override {
        RoleBookHooks::reset();
        HeroWindowTest::TearDown();
    }
    // Builds a new object on each call, with the id the skills were sent for. The type attribute
    // is stored as uint8_t, as in the inspected hero of the reply.
    static World::BaseDataPtr lord() {
        auto h = std::make_shared<World::BaseData>();
        h->init(A::ATTR_ID, LORD);
        h->init(A::ATTR_HERO_TYPE, static_cast<uint8_t>(1));
        return h;
    }
    // The group cells of a page by group number.
    static std::map<int32_t, RoleBookGroupCell*> groups(QVGridList* grid) {
        // Cells of another type are passed over, and two cells with one level() would fall
        // together, so the map's size counts distinct groups. The cells still belong to the grid;
        // the map holds plain pointers.
        std::map<int32_t, RoleBookGroupCell*> out;
        for (QVBaseCell* c : grid->GetAllCells()) {
            if (auto* g = dynamic_cast<RoleBookGroupCell*>(c)) {
                out[g->level()] = g;
            }
        }
        return out;
    }
    // Keeps the order of items(), so comparing with a vector checks the sorting as well as the
    // membership.
    static std::vector<int32_t> ids(const RoleBookGroupCell* g) {
        std::vector<int32_t> out;
        for (RoleBookItemCell* c : g->items()) {
            out.push_back(c->id());
        }
        return out;
    }
    // Calls the listener's handler directly, without a simulated touch or hit test: true for
    // finger down, false for release.
    static void press(GameObject* go, bool down) { engine::ui::UIEventListener::get(go)->onPress(go, down); }
    static void drag(GameObject* go) { engine::ui::UIEventListener::get(go)->onDrag(go, {3.0f, 0.0f}); }
    TipsManager& tips() {
        return loadedTips([this] { frame(); });
    }

    // 210 is left out, so race 2 has a book in the table and yet an empty group.
    std::set<int32_t> readBooks{201, 202, 260};
    GameObject* root = nullptr;
    RoleMagicAndBookPanel* panel = nullptr;
};

// Reads one page fill from several sides: grade 1 for sorting and the open flag, grade 2 for the
// row break, grade 3 for the empty state and grade 4 for a skill without its row.
TEST_F(RoleMagicAndBookPanelTest, TheMagicPageGroupsTheLearntOpenSkillsByGradeInIdOrder) {
    panel->setData(lord());
    frame();
    ASSERT_TRUE(panel->m_magicpanel && panel->m_magicpanel->grid());
    auto g = groups(panel->m_magicpanel->grid());
    // The school table stops at level 4, so the fifth group shows that a grade gets its cell even
    // without a single row.
    ASSERT_EQ(g.size(), 5u); // grades 1 to 5
    for (auto& [n, cell] : g) {
        EXPECT_EQ(cell->titleLabel()->text(), UIUtils::lanStr("ROLE_LANGUAGE_MAGIC_LEVEL_" + std::to_string(n)));
    }
    const int title = 40; // the layout's title sprite

    // Table order 30, 12, 25 shows as 12, 25, 30; the closed 40 is left out though learnt.
    EXPECT_EQ(ids(g[1]), (std::vector<int32_t>{12, 25, 30}));
    EXPECT_FALSE(g[1]->emptyLabel()->gameObject()->activeSelf());
    // Positions in this list follow the sorted ids: 0 is skill 12, 1 is 25 and 2 is 30.
    const auto one = g[1]->items();
    EXPECT_EQ(one[0]->icon()->spriteName(), "s12");
    EXPECT_EQ(one[0]->tag()->spriteName(), RoleBookItemCell::BEAUTOTAGSP); // type 2
    EXPECT_EQ(one[1]->tag()->spriteName(), RoleBookItemCell::AUTOTAGSP);   // type 1
    // The third member stands two columns in, at 104 each: 2 * 104 = 208.
    EXPECT_FLOAT_EQ(one[2]->gameObject()->transform()->localPosition().x, 208.0f);

    // Five members make two rows: the fifth starts the second row.
    const auto two = g[2]->items();
    ASSERT_EQ(two.size(), 5u);
    // With four to a row, index 4 falls in column 0 of row 1, so x is back at 0 and y is one row
    // height of 112 down.
    EXPECT_FLOAT_EQ(two[4]->gameObject()->transform()->localPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(two[4]->gameObject()->transform()->localPosition().y, -112.0f);
    // Title, two rows and a margin of 10: 40 + 224 + 10 = 274.
    EXPECT_EQ(g[2]->GetContentHeight(), title + 2 * 112 + 10);

    // Nothing learnt of grade 3: the empty text and the short height.
    EXPECT_TRUE(g[3]->items().empty());
    EXPECT_TRUE(g[3]->emptyLabel()->gameObject()->activeSelf());
    EXPECT_EQ(g[3]->emptyLabel()->text(), UIUtils::lanStr("FRIEND_LANGUAGE_NO_FRIEND"));
    // The empty text takes a fixed 60 in place of rows, which makes 100.
    EXPECT_EQ(g[3]->GetContentHeight(), title + 60);

    // A learnt college skill without a skill row shows an empty icon.
    ASSERT_EQ(g[4]->items().size(), 1u);
    // Being learnt and open in the school table is enough to make 99 a member; the absent
    // skill_proto row does not drop it from the group.
    EXPECT_EQ(g[4]->items()[0]->icon()->spriteName(), "");
}

// Goes to the book page by a tab click and returns by a second setData, checking page visibility,
// button sprites and label colours on the way.
TEST_F(RoleMagicAndBookPanelTest, SubTabsSwapThePagesAndOpeningAlwaysShowsTheMagicPage) {
    panel->setData(lord());
    frame();
    // Hands over the button's object as a tap would, so the tab bar has to find the index from the
    // button. getBtn counts from 0, while the layout nodes count from btn1.
    panel->tabbar()->OnTabClick(panel->tabbar()->getBtn(1)->gameObject());
    frame();
    EXPECT_EQ(panel->m_currentIndex, 1);
    EXPECT_FALSE(panel->m_magicpanel->gameObject()->activeSelf());
    EXPECT_TRUE(panel->m_bookpanel->gameObject()->activeSelf());
    EXPECT_EQ(panel->tabbar()->getBtn(1)->normalSprite(), RoleMagicAndBookPanel::TAB_SELECTED_SP);
    // The button that loses the selection must get its normal sprite back, not just the new one
    // its selected sprite.
    EXPECT_EQ(panel->tabbar()->getBtn(0)->normalSprite(), RoleMagicAndBookPanel::TAB_NORMAL_SP);
    auto* lb0 = UIUtils::componentAt<engine::ui::UILabel>(root, "top/btn1/btnLb");
    auto* lb1 = UIUtils::componentAt<engine::ui::UILabel>(root, "top/btn2/btnLb");
    EXPECT_EQ(lb1->color(), ColorDefine::TopTabSelectColor);
    EXPECT_EQ(lb0->color(), ColorDefine::TopTabNormalColor);
    EXPECT_EQ(lb0->text(), UIUtils::lanStr("ROLE_LANGUAGE_MAIN_TAG_BTN_STR_3"));

    // Six races; the sixth under the special title; read books only.
    auto g = groups(panel->m_bookpanel->grid());
    // The library table has books for races 1, 2 and 6 alone; groups 3 to 5 are there all the
    // same.
    ASSERT_EQ(g.size(), 6u);
    EXPECT_EQ(g[6]->titleLabel()->text(), UIUtils::lanStr("FIELD_SPECIAL_LIBRARY_TITLE_STR"));
    EXPECT_EQ(g[2]->titleLabel()->text(), UIUtils::lanStr("ROLE_LANGUAGE_LIBRARY_LEVEL_2"));
    EXPECT_EQ(ids(g[1]), (std::vector<int32_t>{201, 202}));
    EXPECT_TRUE(g[2]->items().empty()); // 210 unread
    EXPECT_EQ(ids(g[6]), (std::vector<int32_t>{260}));
    EXPECT_EQ(g[1]->items()[0]->tag()->spriteName(), RoleBookItemCell::AUTOTAGSP); // teaches a skill
    // 202 has no magicId, so it gets the sprite that a type 2 skill has on the magic page.
    EXPECT_EQ(g[1]->items()[1]->tag()->spriteName(), RoleBookItemCell::BEAUTOTAGSP);
    EXPECT_EQ(g[1]->items()[0]->icon()->spriteName(), "b201");

    // The tab is shown again: back on the magic page.
    panel->setData(lord());
    frame();
    EXPECT_EQ(panel->m_currentIndex, 0);
    EXPECT_TRUE(panel->m_magicpanel->gameObject()->activeSelf());
    EXPECT_FALSE(panel->m_bookpanel->gameObject()->activeSelf());
    EXPECT_EQ(lb0->color(), ColorDefine::TopTabSelectColor);
}

// The reply holds skill 70, which the own lord has not learnt, and book 210, which he has not
// read. Seeing either one proves that the page was filled from the inspection.
TEST_F(RoleMagicAndBookPanelTest, AnInspectedLordShowsTheInspectionAndItsSkillTipIsNotOwn) {
    qz_net::inspect_role_base_s2c reply;
    qz_net::ho other;
    other.objectid = 500;
    other.attrs.emplace_back(static_cast<uint32_t>(A::ATTR_HERO_TYPE), qz_net::KvValue(static_cast<uint8_t>(1)));
    reply.heros = {other};
    qz_net::hero_skill hs;
    hs.heroid = 500;
    qz_net::magic_skill s;
    s.skillid = 70;
    hs.skills.push_back(s);
    reply.hero_skills = {hs};
    reply.bookids = {210};
    inBattle = true; // keeps the inspection window shut
    // The reply has to arrive before setData, which fills the pages from what is known by then.
    receive(reply);
    frame();

    // With false the pages follow the inspection, although setData still gets the own lord's data.
    // Set first, so that the fill already uses the right source.
    panel->setFromHeroWindow(nullptr, false);
    panel->setData(lord());
    frame();
    auto magic = groups(panel->m_magicpanel->grid());
    EXPECT_TRUE(magic[1]->items().empty()); // the own lord's skills are not shown
    ASSERT_EQ(ids(magic[3]), (std::vector<int32_t>{70}));

    RoleBookItemCell* icon = magic[3]->items()[0];
    TipsManager& t = tips();
    press(icon->button(), true);
    ASSERT_TRUE(t.m_skillTips);
    // The tip must know that the skill is another lord's, so the flag has to travel from the panel
    // through the cell into the tip.
    EXPECT_FALSE(t.m_skillTips->m_isself);
    drag(icon->button()); // the first drag step closes it
    EXPECT_FALSE(t.m_skillTips);

    panel->tabbar()->SetCrtTabIndex(1);
    frame();
    auto books = groups(panel->m_bookpanel->grid());
    // The hook reports 201 and 202 as read, so an empty first group shows that the inspected page
    // goes by reply.bookids.
    EXPECT_TRUE(books[1]->items().empty());
    EXPECT_EQ(ids(books[2]), (std::vector<int32_t>{210}));
}

// Covers both ways a book tip ends: the finger lifting, and the pressed cell being destroyed while
// the finger is still down.
TEST_F(RoleMagicAndBookPanelTest, ABookTipLastsWhileHeldAndGoesWithItsCell) {
    panel->setData(lord());
    panel->tabbar()->SetCrtTabIndex(1);
    frame();
    auto g = groups(panel->m_bookpanel->grid());
    RoleBookItemCell* book = g[1]->items()[0];
    TipsManager& t = tips();
    press(book->button(), true);
    ASSERT_TRUE(t.m_libraryTips);
    press(book->button(), false);
    EXPECT_FALSE(t.m_libraryTips);
    // Opened a second time, so that the destruction below starts with a tip on screen.
    press(book->button(), true);
    ASSERT_TRUE(t.m_libraryTips);
    // Destroys at once instead of at the end of the frame, so the check needs no frame() in
    // between. No release can reach the cell any more; its own teardown has to close the tip. The
    // book pointer is dead from here on.
    engine::Object::DestroyImmediate(book->gameObject());
    EXPECT_FALSE(t.m_libraryTips);
}

// Separates what a second SetData changes from what it leaves alone: level() takes the new number,
// while the title and members stay as the first fill built them.
TEST_F(RoleMagicAndBookPanelTest, AFilledGroupKeepsItsFirstGroup) {
    panel->setData(lord());
    frame();
    // The map is a temporary, but the cell belongs to the grid and lives on after this line.
    RoleBookGroupCell* one = groups(panel->m_magicpanel->grid())[1];
    one->SetData(GridData(int32_t{2}));
    EXPECT_EQ(one->level(), 2);
    EXPECT_EQ(ids(one), (std::vector<int32_t>{12, 25, 30}));
    EXPECT_EQ(one->titleLabel()->text(), UIUtils::lanStr("ROLE_LANGUAGE_MAGIC_LEVEL_1"));
    one->SetData(GridData(std::string("two"))); // not a number: refused
    // Still the 2 from the accepted call, so a refused value leaves the cell's number untouched.
    EXPECT_EQ(one->level(), 2);
}

} // namespace
} // namespace kt::testing
