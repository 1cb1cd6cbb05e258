/*
 * Checks the two tables that map a window name or a building name to the feature id that opens it.
 * Both are filled by init, which has to run before they are read.
 */
#include "defs/FunctionOpenDefine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kt {
namespace {

using F = FunctionOpenDefine;

// Turns the null that find gives for an absent name into -1, so that hits and misses fit in one
// list of cases.
int32_t featureOf(const F::NameToFunctionId& table, const std::string& name) {
    const int32_t* id = table.find(name);
    return id ? *id : -1;
}

TEST(FunctionOpenDefineTest, InitFillsBothTablesOnce) {
    // The second call must add nothing: the sizes below stay 13 and 15.
    F::init();
    F::init();
    const auto& wnd = F::WNDNAMETOFUNCTIONID();
    const auto& build = F::BUILDNAMETOFUNCTIONID();
    EXPECT_EQ(wnd.size(), 13u);
    EXPECT_EQ(build.size(), 15u);
    // The keys come back in a fixed order, so moving an entry in the table fails here even if its
    // id is unchanged.
    EXPECT_EQ(wnd.keys(), (std::vector<std::string>{"RoleWnd", "EmBattleWnd", "ItemWnd", "CollegeWnd", "BarWnd",
                                                    "BarSelectWnd", "FriendWnd", "LibraryWnd", "PromoteWnd",
                                                    "GemFragmentWnd", "TaskWnd", "RankWnd", "HeroAdvanceWnd"}));
    EXPECT_EQ(build.keys().front(), "heishi");
    EXPECT_EQ(build.keys().back(), "heroexchange");

    struct Case {
        // A reference, so the cases read the live tables and copy nothing.
        const F::NameToFunctionId& table;
        std::string name;
        int32_t feature;
    };
    const Case cases[] = {
        {wnd, "RoleWnd", F::FUNCTION_OPEN_ID_HERO},
        {wnd, "BarWnd", 8},
        {wnd, "BarSelectWnd", 8},
        {wnd, "TaskWnd", 12},
        {build, "renwuban", 12},
        {wnd, "PromoteWnd", 18},
        {build, "shengxuebu", 18},
        {wnd, "HeroAdvanceWnd", 23},
        {build, "zhuanzhi", 23},
        {wnd, "GemFragmentWnd", 29},
        {build, "heroexchange", F::FUNCTION_OPEN_ID_HEROEXCHANGE},
        // No entry: no feature to check.
        {wnd, "rolewnd", -1},
        {wnd, "MainUI", -1},
        {build, "paihangbang", -1},
        {build, "RoleWnd", -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(featureOf(c.table, c.name), c.feature) << c.name;
    }
}

} // namespace
} // namespace kt
