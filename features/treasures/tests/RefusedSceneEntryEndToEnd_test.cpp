// Every scene entry of role creation, the city, the campaign, the tower and the treasure outposts,
// refused by the scene manager (the map's row is left out of the package's map table): the
// scene-change overlay comes down, the scene stays, the main screen is back in the mode it had,
// the windows the player came from open again with what they were opened with, and the feature
// has undone its part of the entry.
#include "defs/SceneDefine.h"
#include "defs/UIDefine.h"
#include "defs/WndNameDefine.h"
#include "features/campaign/FiledManager.h"
#include "features/campaign/OutPostManager.h"
#include "features/campaign/field/FieldSceneWnds.h"
#include "features/campaign/field/FieldUI.h"
#include "features/campaign/tower/PataManager.h"
#include "features/login/loading/LoadingManager.h"
#include "features/mainui/MainUIWnd.h"
#include "features/mainui/UICenterManager.h"
#include "features/treasures/GemFragmentWnd.h"
#include "features/treasures/GemManager.h"
#include "features/world_map/WorldManager.h"
#include "features/world_map/testing/WorldEntry.h"
#include "tools/peer/testing/ClientHarness.h"
#include "ui/windows/PopWindowManager.h"
#include "world/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace kt {
namespace refused_scene_entry_test {
namespace {

using W = WndNameDefine;

constexpr int32_t FIELD = 2;     // a shipped main field, on map 12001
constexpr int32_t SECOND = 4001; // a shipped second field, on map 11006
constexpr int32_t FIELD_MODE = UIDefine::UITYPE_WNDUI_FILED;

class RefusedSceneEntryTest;

enum class From { Login, City, Field };

// A window the player had open, with what it was opened with.
struct Opened {
    Opened(std::string_view n, Args a = {}) : name(n), args(std::move(a)) {}
    std::string_view name;
    Args args;
};

// The fragment window opened on a treasure of the package, looking into a rival's fragments.
constexpr int32_t TREASURE = 500001;
constexpr int64_t RIVAL = 700002;

struct Case {
    const char* name;
    From from;
    // The windows the player had open when the entry began.
    std::vector<Opened> windows;
    const char* map;  // the map left out
    const char* what; // the entry's name in the log
    // The lord's level (the features the entry needs are open from it).
    int16_t lordLevel;
    std::function<void(RefusedSceneEntryTest&)> enter;
    // What the feature has undone, once the player is back.
    std::function<void(RefusedSceneEntryTest&)> undone;
};

std::ostream& operator<<(std::ostream& os, const Case& c) {
    return os << c.name;
}

class RefusedSceneEntryTest : public testing::ClientHarness, public ::testing::WithParamInterface<Case> {
public:
    using ClientHarness::logText;
    using ClientHarness::runUntil;
    using ClientHarness::tap;
    using ClientHarness::trace;
    FiledManager& field() { return Global::use<FiledManager>(); }
    UICenterManager& center() { return Global::use<UICenterManager>(); }
    PopWindowManager& windows() { return Global::use<PopWindowManager>(); }
    bool overlayDown() { return !Global::use<LoadingManager>().isInSceneLoading(); }
    bool sceneSettled() { return overlayDown() && !Global::use<SceneManager>().isLoading(); }

    // The shipped field, shown from the city, with its field screen and touch area.
    bool inField() {
        field().showField(FIELD, 0);
        return runUntil([&] {
            return field().FieldId() == FIELD && !field().isLoading() && center().mainMode() == FIELD_MODE &&
                   FieldUI::current() && FieldUI::current()->m_fieldId == FIELD && sceneSettled();
        });
    }
    // The package's map table without one map, from now on.
    void cutMap(std::string_view id) {
        tables.feed(testing::shippedTableWithout("map_proto", {id}));
        tables.overlay();
    }
    bool openWindow(const Opened& w) {
        windows().open(w.name, w.args);
        return runUntil([&] { return windows().getWndByname(w.name) != nullptr; });
    }
    bool allOpen(const std::vector<Opened>& opened) {
        for (const Opened& w : opened) {
            if (!windows().getWndByname(w.name)) {
                return false;
            }
        }
        return true;
    }
};

TEST_P(RefusedSceneEntryTest, GivesThePlayerBackTheScreenAndWindowsTheyCameFrom) {
    const Case& c = GetParam();
    // The package's scenes, with their fixed objects (the field's tower entrance among them).
    useShippedContent();
    int32_t scene = 0;
    int32_t mode = 0;
    {
        std::lock_guard lock(world.mu);
        world.newRoleLevel = c.lordLevel;
    }
    if (c.from == From::Login) {
        // A new account makes its lord first: the entry starts from the login's windows.
        {
            std::lock_guard lock(world.mu);
            world.newUsersWithoutRole = true;
        }
        tables.feed(testing::shippedTableWithout("map_proto", {c.map}));
        boot();
    } else {
        ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
        if (c.from == From::Field) {
            ASSERT_TRUE(inField()) << trace();
        }
        for (const Opened& w : c.windows) {
            ASSERT_TRUE(openWindow(w)) << w.name << "\n" << trace();
        }
        scene = Global::use<SceneManager>().SceneId();
        mode = center().mainMode();
        ASSERT_NE(mode, 0);
        cutMap(c.map);
        c.enter(*this);
    }

    ASSERT_TRUE(runUntil([&] {
        return logText().find(std::string(c.what) + ": scene " + c.map + " did not load") != std::string::npos;
    })) << trace();
    ASSERT_TRUE(runUntil([&] { return overlayDown() && center().mainMode() == mode && allOpen(c.windows); }))
        << "mode " << center().mainMode() << "\n"
        << trace();
    frames(3);
    if (c.from != From::Login) {
        EXPECT_EQ(Global::use<SceneManager>().SceneId(), scene);
    }
    EXPECT_TRUE(overlayDown());
    EXPECT_EQ(center().mainMode(), mode);
    EXPECT_TRUE(allOpen(c.windows));
    EXPECT_EQ(logText().find("with nothing to go back to"), std::string::npos) << logText();
    c.undone(*this);
}

// The ways in.
using T = RefusedSceneEntryTest;

void tapTheWorldWindowsFieldButton(T& t) {
    OutPostManager& outposts = Global::use<OutPostManager>();
    ASSERT_TRUE(t.runUntil([&] { return outposts.m_worldWnd && !outposts.m_worldWnd->p_cells.empty(); }));
    for (const auto& cell : outposts.m_worldWnd->p_cells) {
        if (cell && cell->m_data.m_Id == FIELD) {
            cell->onClick();
            return;
        }
    }
    FAIL() << "the world window lists no button for field " << FIELD;
}
void tapTheFieldsTowerEntrance(T& t) {
    engine::GameObject* root = t.field().sceneTemplateRoot();
    engine::GameObject* entrance = root ? root->findChild("Tower_801") : nullptr;
    ASSERT_TRUE(entrance);
    auto* touch = dynamic_cast<FieldTouch*>(t.center().getMainWnd()->getFieldTouch());
    ASSERT_TRUE(touch);
    touch->onClickCollider(entrance);
}
void goToTheTreasureOutposts(T&) {
    Global::use<GemManager>().onGoToOutpost(0);
}
void showTheSecondField(T& t) {
    t.field().showField(SECOND, 0);
}
void tapTheFieldsHomeButton(T& t) {
    t.tap(t.center().getMainWnd()->button(HudNode::Left, "backBtn"));
}

// What each feature has undone.
void noRoleCreationWindow(T& t) {
    EXPECT_FALSE(t.windows().isOpen(W::CREATE_ROLE));
}
void noFieldShown(T& t) {
    EXPECT_FALSE(t.field().IsInField());
    EXPECT_FALSE(t.field().isLoading());
    EXPECT_TRUE(t.field().data().m_monsterData.empty());
}
void noTowerAndTheFieldTakenUpAgain(T& t) {
    EXPECT_EQ(Global::use<PataManager>().getCurrentTowerSceneId(), 0);
    EXPECT_FALSE(t.windows().isOpen(W::PATA_UI_WND_NAME));
    // The new field screen took the field up, and the field the new touch area.
    EXPECT_EQ(t.field().FieldId(), FIELD);
    ASSERT_TRUE(FieldUI::current());
    EXPECT_EQ(FieldUI::current()->m_fieldId, FIELD);
    ASSERT_TRUE(t.field().touch());
    EXPECT_EQ(t.field().touch(), t.center().getMainWnd()->getFieldTouch());
}
void noTreasureOutpostsAndTheFragmentWindowOnItsTreasure(T& t) {
    EXPECT_FALSE(t.windows().isOpen(W::GEM_CHALLENGE_UI_NAME));
    EXPECT_EQ(Global::use<GemManager>().m_lastoutpostId, 0);
    const engine::Ref<GemFragmentWnd>& again = Global::use<GemManager>().m_gemfragmentwnd;
    ASSERT_TRUE(again);
    EXPECT_EQ(again->m_firstchooseenemyId, RIVAL);
}
void theFirstFieldShownAgain(T& t) {
    // The field left for the second one is shown again.
    EXPECT_TRUE(t.runUntil([&] { return t.field().FieldId() == FIELD && !t.field().isLoading() && t.sceneSettled(); }))
        << t.trace();
    EXPECT_EQ(t.center().mainMode(), FIELD_MODE);
    EXPECT_NE(t.logText().find("campaign: field 4001 is not shown; back to field 2"), std::string::npos);
}
void noCityAndTheFieldStays(T& t) {
    EXPECT_FALSE(Global::use<WorldManager>().isShowingCity());
    EXPECT_EQ(t.field().FieldId(), FIELD);
    EXPECT_FALSE(t.field().isLoading());
}

const Case CASES[] = {
    // clang-format off
    {"RoleCreation", From::Login, {W::LOGINBG}, "10001", "role creation", 1, nullptr, noRoleCreationWindow},
    {"FieldFromTheWorldWindow", From::City, {W::OUTPOST_WND_NAME}, "12001", "campaign", 1,
     tapTheWorldWindowsFieldButton, noFieldShown},
    {"TowerFromTheFieldsEntrance", From::Field, {}, "11002", "tower", 1,
     tapTheFieldsTowerEntrance, noTowerAndTheFieldTakenUpAgain},
    {"TreasureOutpostsFromTheFragmentWindow", From::City, {{W::GEM_FRAGMENT_NAME, Args{TREASURE, RIVAL}}}, "11006",
     "treasures", 31, goToTheTreasureOutposts, noTreasureOutpostsAndTheFragmentWindowOnItsTreasure},
    {"SecondFieldFromTheField", From::Field, {}, "11006", "campaign", 1,
     showTheSecondField, theFirstFieldShownAgain},
    {"CityFromTheFieldsHomeButton", From::Field, {}, "10002", "world", 1,
     tapTheFieldsHomeButton, noCityAndTheFieldStays},
    // clang-format on
};

INSTANTIATE_TEST_SUITE_P(EveryEntry, RefusedSceneEntryTest, ::testing::ValuesIn(CASES),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
} // namespace refused_scene_entry_test
} // namespace kt
