// The language list: its order, the current mark, and what a pick does for the game language
// (ask, then switch and restart) and for a league (hand the id to the caller).
#include "features/settings/tests/SettingTestSupport.h"

#include "core/lang/GameLanguageManager.h"
#include "defs/WndNameDefine.h"
#include "engine/ui/UISprite.h"
#include "features/player/MessageBox.h"
#include "features/settings/LanguageSettingWnd.h"
#include "ui/grid/QVGridList.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using Kind = LanguageSettingType;

// The order column disagrees with the ids on purpose: sorting by order gives 2, 1, 5, while
// sorting by id would give 1, 2, 5. French is the one closed language.
constexpr const char* LANGUAGE_SETTING_WND_TABLES = R"({
  "mutil_language_setting": {
    "1": {"name": "English", "img": "lan_1", "order": 2, "isopen": 1},
    "2": {"name": "Arabic", "img": "lan_2", "order": 1, "isopen": 1},
    "5": {"name": "French", "img": "lan_5", "order": 3, "isopen": 0}
  }
})";

// Feeds the small table above and offers helpers that read the rows, tap one and wait for the
// confirmation dialog. League picks land in picked, while a restart lands in seen.
class LanguageSettingWndTest : public testing::SettingTest {
protected:
    void SetUp() override {
        SettingTest::SetUp();
        // The language is reset before and after each test, since one of them really switches it
        // to Arabic.
        GameLanguageManager::resetForTests();
        tables.feed(LANGUAGE_SETTING_WND_TABLES);
    }
    void TearDown() override {
        GameLanguageManager::resetForTests();
        SettingTest::TearDown();
    }
    LanguageSettingWnd* open(const Args& args = {}) {
        openWnd(WndNameDefine::LANGUAGE_SETTING_WND_NAME, args);
        LanguageSettingWnd* w = mgr().m_languagesettingwnd.get();
        // The rows may arrive some frames after the window, so this waits up to ten frames for the
        // first one. If none comes, the window is returned with an empty grid and the caller's
        // checks fail.
        for (int i = 0; i < 10 && w && w->grid() && w->grid()->getCellsNum() == 0; ++i) {
            frame();
        }
        return w;
    }
    // Builds the single argument object of a league call: the kind, a callback that notes the
    // picked id, and the id to mark as current.
    Args league(Kind kind, int32_t current) {
        auto a = std::make_shared<LanguageSettingArgs>(
            kind, [this](int32_t id) { picked.push_back(id); }, current);
        return {a};
    }
    // The shown cells: id and whether marked current.
    std::vector<std::pair<int32_t, bool>> shown(LanguageSettingWnd* w) {
        std::vector<std::pair<int32_t, bool>> out;
        for (int i = 0; w && w->grid() && i < w->grid()->getCellsNum(); ++i) {
            auto* c = dynamic_cast<LanguageSettingCell*>(w->grid()->GetCellByIndex(i));
            if (c) {
                // The current mark is recognised by the background sprite's name, so a row without
                // a background counts as not current.
                const bool current = c->bgSp() && c->bgSp()->spriteName() == LanguageSettingCell::CURRENTPATH;
                out.emplace_back(c->languageId(), current);
            }
        }
        return out;
    }
    // A player's tap on the row of the language `id`.
    bool tapLanguage(LanguageSettingWnd* w, int32_t id) {
        for (int i = 0; w && w->grid() && i < w->grid()->getCellsNum(); ++i) {
            auto* c = dynamic_cast<LanguageSettingCell*>(w->grid()->GetCellByIndex(i));
            if (c && c->languageId() == id) {
                // The tap goes to the row's background, the node that takes a player's touch,
                // rather than calling the cell directly.
                return tap(c->gameObject()->findChild("bgsp"));
            }
        }
        ADD_FAILURE() << "no row shows the language " << id;
        return false;
    }
    // Waits up to ten frames for a dialog. It returns at once if one is already up, so an earlier
    // dialog must be gone before the next is awaited. The result is null when none appears or it
    // is no MessageBox.
    MessageBox* dialog() {
        for (int i = 0; i < 10 && !Global::use<DialogManager>().commonDialog(); ++i) {
            frame();
        }
        return dynamic_cast<MessageBox*>(Global::use<DialogManager>().commonDialog());
    }

    std::vector<int32_t> picked;
};

TEST_F(LanguageSettingWndTest, TheListFollowsTheTableOrderAndMarksTheCurrentLanguage) {
    struct Case {
        Args args;
        std::vector<std::pair<int32_t, bool>> cells;
    };
    const Case cases[] = {
        {{}, {{2, false}, {1, true}, {5, false}}},
        // The league search list starts with all languages, current when the caller says 0.
        {league(Kind::LeagueSearchLanguage, 0), {{0, true}, {2, false}, {1, false}, {5, false}}},
        {league(Kind::LeagueLanguage, 5), {{2, false}, {1, false}, {5, true}}},
        // -1 stands for the game's own language.
        {league(Kind::LeagueLanguage, -1), {{2, false}, {1, true}, {5, false}}},
    };
    // Each case closes its window before the next one opens, so every list is built from its own
    // arguments.
    for (const Case& c : cases) {
        LanguageSettingWnd* w = open(c.args);
        ASSERT_TRUE(w);
        EXPECT_EQ(shown(w), c.cells);
        pw->hide(WndNameDefine::LANGUAGE_SETTING_WND_NAME, {});
        ASSERT_TRUE(closes(WndNameDefine::LANGUAGE_SETTING_WND_NAME));
    }
}

TEST_F(LanguageSettingWndTest, AClosedLanguageIsGreyAndTheAllEntryReadsItsText) {
    LanguageSettingWnd* w = open(league(Kind::LeagueSearchLanguage, 1));
    ASSERT_TRUE(w);
    auto* all = dynamic_cast<LanguageSettingCell*>(w->grid()->GetCellByIndex(0));
    // With the all-languages entry in front, the rows are 0, 2, 1, 5, which puts French at index
    // 3.
    auto* french = dynamic_cast<LanguageSettingCell*>(w->grid()->GetCellByIndex(3));
    ASSERT_TRUE(all && french);
    EXPECT_EQ(all->nameLb()->text(), "All Languages");
    EXPECT_EQ(all->bgSp()->color(), engine::Color::white());
    EXPECT_EQ(french->nameLb()->text(), "French");
    EXPECT_EQ(french->bgSp()->color(), engine::Color(0, 0, 0, 1));
    // Colour channels run from 0 to 1, so the grey level 152 is about 0.596; the tolerance absorbs
    // float rounding.
    const engine::Color grey = french->nameLb()->color();
    EXPECT_NEAR(grey.r, 152.0f / 255.0f, 1e-6);
    EXPECT_NEAR(grey.b, 152.0f / 255.0f, 1e-6);
}

TEST_F(LanguageSettingWndTest, TheArabicNameIsShapedWithArabicIndicDigits) {
    // "Arabic 2" in Arabic letters.
    tables.feed(
        R"({"mutil_language_setting": {"2": {"name": "\u0639\u0631\u0628\u064A 2", "order": 1, "isopen": 1}}})");
    tables.overlay();
    LanguageSettingWnd* w = open();
    ASSERT_TRUE(w);
    auto* arabic = dynamic_cast<LanguageSettingCell*>(w->grid()->GetCellByIndex(0));
    // Arabic has order 1 and therefore sits in row 0; the id check makes sure the right row is
    // examined.
    ASSERT_TRUE(arabic && arabic->languageId() == 2);
    const std::string name = arabic->nameLb()->text();
    // U+0662 is the Arabic-Indic digit two. The first check wants it in the label, the second
    // makes sure that no plain 2 is left beside it.
    EXPECT_NE(name.find("\u0662"), std::string::npos) << name;
    EXPECT_EQ(name.find('2'), std::string::npos) << name;
}

TEST_F(LanguageSettingWndTest, TheGameLanguageRefusesTheCurrentAndClosedOnesWithoutAsking) {
    LanguageSettingWnd* w = open();
    ASSERT_TRUE(w);
    // Reading the tips also empties them, so the list compared below holds only what the two taps
    // produced.
    tips();
    ASSERT_TRUE(tapLanguage(w, 1));
    ASSERT_TRUE(tapLanguage(w, 5));
    EXPECT_EQ(tips(),
              (std::vector<std::string>{"This language is already in use.", "This language is not available yet."}));
    // A dialog may need some frames to appear, so its absence is checked only after a short wait.
    frames(3);
    EXPECT_FALSE(Global::use<DialogManager>().commonDialog());
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(GameLanguageManager::Instance().Lan(), ELanguage::EN);
}

TEST_F(LanguageSettingWndTest, DecliningLeavesTheLanguageAndAcceptingSavesItAndRestarts) {
    LanguageSettingWnd* w = open();
    ASSERT_TRUE(w);
    ASSERT_TRUE(tapLanguage(w, 2));
    MessageBox* box = dialog();
    ASSERT_TRUE(box);
    ASSERT_TRUE(box->data());
    EXPECT_EQ(box->data()->info, "The game will restart to change the language. Continue?");
    click(box->gameObject()->findChild("bgsp/Bottom/BtnCancel"));
    // Gives the declined dialog time to go away; otherwise the next dialog() call could return the
    // old box.
    frames(20);
    EXPECT_EQ(GameLanguageManager::Instance().Lan(), ELanguage::EN);
    EXPECT_TRUE(pw->isOpen(WndNameDefine::LANGUAGE_SETTING_WND_NAME));
    EXPECT_TRUE(seen.empty());

    ASSERT_TRUE(tapLanguage(w, 2));
    // The dialog is fetched anew, because the pointer from the declined round belongs to a box
    // that has been closed.
    box = dialog();
    ASSERT_TRUE(box);
    click(box->gameObject()->findChild("bgsp/Bottom/BtnOk"));
    frames(20);
    EXPECT_EQ(GameLanguageManager::Instance().Lan(), ELanguage::AR);
    // The stored number is the table id of the picked row, 2 for Arabic.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(GameLanguageManager::LanguageSettingKey), 2);
    EXPECT_EQ(seen, std::vector<std::string>{"restart plain"});
}

TEST_F(LanguageSettingWndTest, ALeaguePickHandsTheIdOverEvenForAClosedLanguage) {
    LanguageSettingWnd* w = open(league(Kind::LeagueLanguage, -1));
    ASSERT_TRUE(w);
    // This list has no all-languages entry: its rows are 2, 1, 5, so French is at index 2 here,
    // not 3.
    auto* french = dynamic_cast<LanguageSettingCell*>(w->grid()->GetCellByIndex(2));
    ASSERT_TRUE(french);
    ASSERT_TRUE(tap(french->gameObject()->findChild("bgsp")));
    // French is closed in the table, yet the league caller receives its id. The game language
    // stays English, as the last check shows.
    EXPECT_EQ(picked, std::vector<int32_t>{5});
    EXPECT_TRUE(closes(WndNameDefine::LANGUAGE_SETTING_WND_NAME));
    EXPECT_EQ(GameLanguageManager::Instance().Lan(), ELanguage::EN);
}

} // namespace
} // namespace kt
