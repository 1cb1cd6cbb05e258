// The lord's lists under a player's finger, on the shipped layouts against the loopback peer: a drag
// that starts on a row's picture or button scrolls the list until its last row comes into view,
// in the icon shop, the profile window's icon and frame tabs, the frame list, a library shelf and
// the skill window, whose passive section lies below the active one and whose long effect text
// scrolls in its own area. The package ships a few rows of each list, too few to pass a view: the
// tests add rows of their own to the shipped ones.
#include "defs/AttrKeyDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "features/heroes/tests/ListDrags.h"
#include "features/lord/BuyIconWnd.h"
#include "features/lord/ChangeRoleFrameManager.h"
#include "features/lord/ChangeRoleWnds.h"
#include "features/lord/CollegeManager.h"
#include "features/lord/LibraryManager.h"
#include "features/lord/LibraryWnds.h"
#include "features/lord/SkillWnd.h"
#include "tools/peer/LordAnswers.h"
#include "tools/peer/testing/ClientHarness.h"
#include "tools/peer/testing/ShippedTables.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/grid/QVGridList.h"
#include "ui/windows/PopWindowManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace kt {
namespace lord_list_drags_test {

using engine::GameObject;

// Rows added to the shipped ones: many free icons for both genders and a few paid ones, a dozen
// frames, eight books of the first shelf's active tab, a school of fourteen active and six passive
// skills, the last active one with an effect far longer than its view.
constexpr int32_t FREE_ICONS = 24, PAID_ICONS = 8, FRAMES = 12, BOOKS = 8, ACTIVE = 14, PASSIVE = 6;
constexpr int32_t FIRST_FREE = 101, FIRST_PAID = 201, FIRST_FRAME = 11, FIRST_BOOK = 11, FIRST_SKILL = 9001;
constexpr int32_t LONG_EFFECT_SKILL = FIRST_SKILL + ACTIVE - 1;
constexpr int32_t LAST_SKILL = FIRST_SKILL + ACTIVE + PASSIVE - 1;

// The shipped rows of `table` with `rows` (a JSON object of rows) added.
engine::JsonValue plus(std::string_view table, const std::string& rows) {
    engine::JsonValue all = testing::shippedRows(table);
    auto extra = engine::parseJson(rows);
    EXPECT_TRUE(extra && extra->isObject()) << table;
    if (extra && extra->isObject()) {
        for (const auto& [id, row] : extra->members()) {
            all.set(id, row);
        }
    }
    return all;
}

std::string fedTables() {
    std::string icons, frames, books, schools, skills;
    const auto add = [](std::string& to, int32_t id, const std::string& row) {
        to += (to.empty() ? "{" : ",") + ("\"" + std::to_string(id) + "\": ") + row;
    };
    for (int32_t i = 0; i < FREE_ICONS; ++i) {
        add(icons, FIRST_FREE + i, R"({"headicon": "head_lord_m", "is_charge": 0, "price": 0, "gender": 2})");
    }
    for (int32_t i = 0; i < PAID_ICONS; ++i) {
        add(icons, FIRST_PAID + i, R"({"headicon": "head_lord_m", "is_charge": 1, "price": 10, "gender": 2})");
    }
    for (int32_t i = 0; i < FRAMES; ++i) {
        add(frames, FIRST_FRAME + i, R"({"des": "A frame to win", "path": "frame_01"})");
    }
    for (int32_t i = 0; i < BOOKS; ++i) {
        add(books, FIRST_BOOK + i,
            R"({"name": "Tactics", "introduce": "Attack +1%", "preId": 0, "magicId": 0, "educationId": 1,
                "costtype": 3, "costnum": 100, "book_race": 1, "icon": "book_01", "tagicoon": "tag_attack",
                "tagtype": 0, "order": )" +
                std::to_string(10 + i) + "}");
    }
    std::string effect;
    for (int i = 0; i < 12; ++i) {
        effect += "Deals heavy damage to every enemy in a line. ";
    }
    for (int32_t i = 0; i < ACTIVE + PASSIVE; ++i) {
        const int32_t id = FIRST_SKILL + i;
        add(schools, id,
            R"({"grade": 1, "resource_type": 5, "resource_count": 100, "level": 1, "detailtype": "Attack",
                "is_open": 1, "order": )" +
                std::to_string(i + 1) + "}");
        add(skills, id,
            R"({"name": "Skill", "desc": "", "effect_desc": ")" + (id == LONG_EFFECT_SKILL ? effect : "Hits.") +
                R"(", "type": )" + (i < ACTIVE ? "1" : "2") + R"(, "icon": "skill_arrow_rain"})");
    }
    engine::JsonValue doc = engine::JsonValue::object();
    doc.set("icon_proto", plus("icon_proto", icons + "}"));
    doc.set("frame_proto", plus("frame_proto", frames + "}"));
    doc.set("library_proto", plus("library_proto", books + "}"));
    doc.set("skill_school_proto", plus("skill_school_proto", schools + "}"));
    doc.set("skill_proto", plus("skill_proto", skills + "}"));
    return engine::toJsonText(doc);
}

class LordListDragsTest : public testing::ListDrags<testing::ClientHarness> {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        useShippedContent();
        lord = std::make_unique<peer::LordAnswers>(*peer, &world);
        lord->with([](peer::PeerLordWorld& w) { w.gender = 1; });
        tables.feed(fedTables());
        std::lock_guard lock(world.mu);
        world.rolesOf("1001").front().level = 20;
    }
    void TearDown() override {
        ClientHarness::TearDown();
        lord.reset();
    }

    template <class W> W* open(std::string_view name, const engine::Ref<W>& slot, const Args& args = {}) {
        pw->open(name, args);
        runUntil([&] { return bool(slot) && settled(); }, 5000);
        return slot.get();
    }
    // A child at `path` of each cell the grid holds now.
    static std::vector<GameObject*> controls(const QVGridList* grid, const char* path) {
        std::vector<GameObject*> out;
        if (grid) {
            for (QVBaseCell* cell : grid->GetAllCells()) {
                out.push_back(cell->gameObject()->findChildExact(path));
            }
        }
        return out;
    }
    // The row of the grid showing `id`, once the grid has made its cell.
    static bool rowShown(const QVGridList* grid, int64_t id, const char* path) {
        QVBaseCell* cell = grid ? grid->GetCellById(GridDataId(id)) : nullptr;
        return cell && reachable(cell->gameObject()->findChildExact(path));
    }
    // An upward drag of half the list's view: later rows come up.
    static engine::Vector2 up(float viewHeight) { return {0.0f, 0.5f * viewHeight}; }

    std::unique_ptr<peer::LordAnswers> lord;
};

TEST_F(LordListDragsTest, TheProfileListsScrollUnderADragOnTheirPicturesToTheirLastRows) {
    ASSERT_TRUE(bootToWorld()) << trace();

    // The icon shop: the free icons, then the paid ones; its last paid icon comes into view.
    auto& icons = Global::use<BuyIconManager>();
    BuyIconWnd* shop = open(WndNameDefine::BUYICON_WND_NAME, icons.m_wnd);
    ASSERT_TRUE(shop);
    std::vector<GameObject*> pictures;
    GameObject* lastPaid = nullptr;
    for (const auto& cell : shop->m_iconcells) {
        pictures.push_back(cell->gameObject()->findChildExact("iconbgsp/iconSp"));
        if (cell->getIconId() == FIRST_PAID + PAID_ICONS - 1) {
            lastPaid = pictures.back();
        }
    }
    ASSERT_TRUE(lastPaid);
    ASSERT_FALSE(reachable(lastPaid)) << "the shop's last icon shows before any drag";
    EXPECT_TRUE(dragUntil([&] { return pictures; }, up(420), [&] { return reachable(lastPaid); })) << trace();
    pw->hide(WndNameDefine::BUYICON_WND_NAME, {});

    // The profile window's two tabs: the lord's free icons six to a row, every frame two to a row.
    auto& frames = Global::use<ChangeRoleFrameManager>();
    ChangeRoleIconAndFrameWnd* profile = open(WndNameDefine::CHANGEROLEICONANDFRAME_WND_NAME, frames.m_changewnd);
    ASSERT_TRUE(profile && profile->m_iconpanel);
    const QVGridList* iconGrid = profile->m_iconpanel->m_grid.get();
    const int64_t lastIcon = FIRST_FREE + FREE_ICONS - 1;
    ASSERT_FALSE(rowShown(iconGrid, lastIcon, "iconbgsp/iconSp"));
    EXPECT_TRUE(dragUntil([&] { return controls(iconGrid, "iconbgsp/iconSp"); }, up(380),
                          [&] { return rowShown(iconGrid, lastIcon, "iconbgsp/iconSp"); }))
        << trace();
    ASSERT_TRUE(tap(profile->gameObject()->findChildExact("top/frameBtn")));
    ASSERT_TRUE(
        runUntil([&] { return profile->m_framepanel && profile->m_framepanel->gameObject()->activeInHierarchy(); }));
    const QVGridList* frameGrid = profile->m_framepanel->m_list.grid();
    const int64_t lastFrame = FIRST_FRAME + FRAMES - 1;
    ASSERT_FALSE(rowShown(frameGrid, lastFrame, "iconbgsp"));
    EXPECT_TRUE(dragUntil([&] { return controls(frameGrid, "iconbgsp"); }, up(380),
                          [&] { return rowShown(frameGrid, lastFrame, "iconbgsp"); }))
        << trace();
    pw->hide(WndNameDefine::CHANGEROLEICONANDFRAME_WND_NAME, {});

    // The frame list alone, one frame to a row.
    ChangeRoleFrameWnd* list = open(WndNameDefine::CHANGEROLEFRAME_WND_NAME, frames.m_wnd);
    ASSERT_TRUE(list);
    const QVGridList* listGrid = list->m_list.grid();
    ASSERT_FALSE(rowShown(listGrid, lastFrame, "iconbgsp"));
    EXPECT_TRUE(dragUntil([&] { return controls(listGrid, "iconbgsp"); }, up(400),
                          [&] { return rowShown(listGrid, lastFrame, "iconbgsp"); }))
        << trace();
}

TEST_F(LordListDragsTest, AShelfsBooksScrollUnderADragOnTheirIconButtons) {
    ASSERT_TRUE(bootToWorld()) << trace();
    LibraryInfoWnd* shelf =
        open(WndNameDefine::LIBRARY_ONE_WND_NAME, Global::use<LibraryManager>().m_infownd, {int32_t{1}});
    ASSERT_TRUE(shelf);
    ASSERT_TRUE(runUntil([&] { return shelf->m_grid && !shelf->m_grid->GetAllCells().empty(); }));
    const QVGridList* grid = shelf->m_grid.get();
    const int64_t lastBook = FIRST_BOOK + BOOKS - 1;
    ASSERT_FALSE(rowShown(grid, lastBook, "iconbgsp"));
    EXPECT_TRUE(dragUntil([&] { return controls(grid, "iconbgsp"); }, up(400),
                          [&] { return rowShown(grid, lastBook, "iconbgsp"); }))
        << trace();
    // The book last brought into view takes its tap: the left panel shows it.
    ASSERT_TRUE(tap(grid->GetCellById(GridDataId(lastBook))->gameObject()->findChildExact("iconbgsp")));
    EXPECT_EQ(shelf->p_selectBookId, lastBook);
}

TEST_F(LordListDragsTest, TheSkillWindowsPassiveSkillsAndLongEffectsComeIntoViewUnderADrag) {
    ASSERT_TRUE(bootToWorld()) << trace();
    auto& college = Global::use<CollegeManager>();
    auto& schools = college.getData().getSchoolData();
    ASSERT_FALSE(schools.empty());
    SkillWnd* wnd = open(WndNameDefine::SKILL_WND, college.m_skillWnd, {schools.front()});
    ASSERT_TRUE(wnd);
    // The shipped school's skill and the added ones.
    ASSERT_TRUE(runUntil([&] { return wnd->m_cells.size() == static_cast<size_t>(1 + ACTIVE + PASSIVE); }))
        << wnd->m_cells.size();
    std::vector<GameObject*> icons;
    GameObject* lastPassive = nullptr;
    GameObject* longEffect = nullptr;
    for (const auto& cell : wnd->m_cells) {
        icons.push_back(cell->gameObject()->findChildExact("skillbgsp"));
        if (cell->skillId() == LAST_SKILL) {
            lastPassive = icons.back();
        } else if (cell->skillId() == LONG_EFFECT_SKILL) {
            longEffect = icons.back();
        }
    }
    ASSERT_TRUE(lastPassive && longEffect);
    ASSERT_FALSE(reachable(lastPassive)) << "the passive section shows before any drag";
    // Down the active section to the last active skill, whose effect is chosen with a tap.
    EXPECT_TRUE(dragUntil([&] { return icons; }, up(460), [&] { return reachable(longEffect); })) << trace();
    ASSERT_TRUE(tap(longEffect));
    EXPECT_EQ(wnd->m_selectSkillId, LONG_EFFECT_SKILL);
    EXPECT_TRUE(dragUntil([&] { return icons; }, up(460), [&] { return reachable(lastPassive); })) << trace();

    // The effect text is longer than its view: its last line comes into view under a drag on it.
    GameObject* area = wnd->gameObject()->findChildExact("right/infoview/touchwidget");
    auto* view = wnd->gameObject()->findChildExact("right/infoview")->GetComponent<engine::ui::UIPanel>();
    ASSERT_TRUE(area && view && wnd->m_effectLb);
    const auto lastLineShows = [&] {
        return wnd->m_effectLb->worldCorners()[0].y >= view->worldCorners()[0].y - 0.01f;
    };
    ASSERT_FALSE(lastLineShows()) << "the long effect fits its view";
    EXPECT_TRUE(dragUntil([&] { return std::vector<GameObject*>{area}; }, up(100), lastLineShows)) << trace();
}

} // namespace lord_list_drags_test
} // namespace kt
