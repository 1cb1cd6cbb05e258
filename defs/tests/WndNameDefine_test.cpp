/*
 * Pins the window and panel names as text: which lists hold a name, how long and in what order the
 * lists are, and which constants hold text unlike their identifier. For membership, one helper
 * asks all twelve lists about a name and a second reduces the answers to the set of lists that
 * hold it. The test compares that whole set with the expected one. Names match letter by letter,
 * so a changed spelling or case counts as another window.
 */
#include "defs/PanelNameDefine.h"
#include "defs/WndNameDefine.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace kt {
namespace {

using W = WndNameDefine;

// Every list with its name, so a case can say exactly which lists hold a window.
std::vector<std::pair<std::string, bool>> membership(std::string_view name) {
    // Each list is entered by hand. A list that is missing here would never show up in a result,
    // and the cases could not notice a window in it.
    return {
        {"WNDS_FIRST_LEVEL", W::WNDS_FIRST_LEVEL.contains(name)},
        {"WNDS_HIDE_MAIN_UI", W::WNDS_HIDE_MAIN_UI.contains(name)},
        {"WNDS_MAINUI_LAYER_CLOSE", W::WNDS_MAINUI_LAYER_CLOSE.contains(name)},
        {"WNDS_CAMERA_CLOSE", W::WNDS_CAMERA_CLOSE.contains(name)},
        {"WNDS_CLOSE_EFFECTS", W::WNDS_CLOSE_EFFECTS.contains(name)},
        {"WNDS_OPEN_EFFECTS", W::WNDS_OPEN_EFFECTS.contains(name)},
        {"WNDS_ADDAUTO_COLLIDER", W::WNDS_ADDAUTO_COLLIDER.contains(name)},
        {"WNDS_CLOSE_COLLIDER", W::WNDS_CLOSE_COLLIDER.contains(name)},
        {"WNDS_SCENE_UI_WND", W::WNDS_SCENE_UI_WND.contains(name)},
        {"WNDS_BLACK_SCRREN", W::WNDS_BLACK_SCRREN.contains(name)},
        {"WNDS_BLUR_SCRREN", W::WNDS_BLUR_SCRREN.contains(name)},
        {"WNDS_MUST_MAIN_BLUR_SCRREN", W::WNDS_MUST_MAIN_BLUR_SCRREN.contains(name)},
    };
}

// The set sorts its entries, so the cases may name their lists in any order.
std::set<std::string> listsHolding(std::string_view name) {
    std::set<std::string> out;
    for (auto& [list, in] : membership(name)) {
        if (in) {
            out.insert(list);
        }
    }
    return out;
}

TEST(WndNameDefineTest, ListMembership) {
    struct Case {
        std::string_view name;
        std::set<std::string> lists;
    };
    // An empty set means that none of the twelve lists holds the name, as for "GuideWnd".
    // "RoleWnd" is in six lists, while "Rolewnd" and "RoleWnd " with a trailing space are in none.
    const Case cases[] = {
        {"ExchangeWnd",
         {"WNDS_FIRST_LEVEL", "WNDS_MAINUI_LAYER_CLOSE", "WNDS_CAMERA_CLOSE", "WNDS_BLUR_SCRREN",
          "WNDS_MUST_MAIN_BLUR_SCRREN"}},
        {"RoleWnd",
         {"WNDS_FIRST_LEVEL", "WNDS_HIDE_MAIN_UI", "WNDS_MAINUI_LAYER_CLOSE", "WNDS_CAMERA_CLOSE", "WNDS_BLACK_SCRREN",
          "WNDS_BLUR_SCRREN"}},
        {"Notice", {"WNDS_CLOSE_EFFECTS", "WNDS_OPEN_EFFECTS", "WNDS_CLOSE_COLLIDER", "WNDS_BLACK_SCRREN"}},
        {"LeagueMallMainLandShopWnd", {"WNDS_BLACK_SCRREN"}},
        {"GuildHelpWnd", {"WNDS_BLACK_SCRREN"}},
        {"GuideWnd", {}},
        {"MainUI", {}},
        // Case and near misses are not members.
        {"exchangewnd", {}},
        {"ROLEWND", {}},
        {"Rolewnd", {}},
        {"RoleWnd ", {}},
        {"", {}},
    };
    for (const auto& c : cases) {
        // Comparing whole sets makes a window in one list too many fail just as one in too few
        // does.
        EXPECT_EQ(listsHolding(c.name), c.lists) << c.name;
    }
}

TEST(WndNameDefineTest, ListsKeepTheirOrderAndSize) {
    // Adding or removing a window means changing the count here as well, which makes an accidental
    // edit of a list show.
    EXPECT_EQ(W::WNDS_FIRST_LEVEL.size(), 6u);
    EXPECT_EQ(W::WNDS_HIDE_MAIN_UI.size(), 15u);
    EXPECT_EQ(W::WNDS_MAINUI_LAYER_CLOSE.size(), 26u);
    EXPECT_EQ(W::WNDS_CAMERA_CLOSE.size(), 20u);
    EXPECT_EQ(W::WNDS_CLOSE_EFFECTS.size(), 6u);
    EXPECT_EQ(W::WNDS_OPEN_EFFECTS.size(), 3u);
    EXPECT_EQ(W::WNDS_ADDAUTO_COLLIDER.size(), 5u);
    EXPECT_EQ(W::WNDS_CLOSE_COLLIDER.size(), 16u);
    EXPECT_EQ(W::WNDS_SCENE_UI_WND.size(), 9u);
    EXPECT_EQ(W::WNDS_BLACK_SCRREN.size(), 265u);
    EXPECT_EQ(W::WNDS_BLUR_SCRREN.size(), 9u);
    EXPECT_EQ(W::WNDS_MUST_MAIN_BLUR_SCRREN.size(), 1u);

    // Copied into a vector so that one comparison covers both content and order.
    const std::vector<std::string_view> firstLevel(W::WNDS_FIRST_LEVEL.begin(), W::WNDS_FIRST_LEVEL.end());
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ(firstLevel, (std::vector<std::string_view>{"ChargeWnd", "RoleWnd", "EmBattleWnd", "SkillWnd",
                                                         "ExchangeWnd", "PromoteWnd"}));
    EXPECT_EQ(W::WNDS_BLACK_SCRREN[0], "GuildHelpWnd");
    // Index 264 is the last of 265 entries. Only the two ends are pinned, so swapping entries in
    // between goes unnoticed here.
    EXPECT_EQ(W::WNDS_BLACK_SCRREN[264], "LeagueMallMainLandShopWnd");
    EXPECT_EQ(W::WNDS_CLOSE_EFFECTS[5], "top_dialog");
    // Every member of a list is found by the membership test.
    for (auto name : W::WNDS_BLACK_SCRREN) {
        // The lists are not all alphabetical: WNDS_FIRST_LEVEL has "RoleWnd" before "EmBattleWnd".
        // A lookup that relied on sorted entries could miss members.
        EXPECT_TRUE(W::WNDS_BLACK_SCRREN.contains(name)) << name;
    }
}

TEST(WndNameDefineTest, NamesThatDifferFromTheirConstant) {
    // The text cannot be derived from the identifier. BAR_WND_NAME is "OldBarWnd" while
    // NEWBAR_WND_NAME is "BarWnd", and spellings such as "WorldWNd" and "RideLevelUpPanle" have to
    // stay exactly so.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {W::LOAD_SCENE_WND, "VersionUpdateWnd"},
        {W::OUTPOST_WND_NAME, "WorldWNd"},
        {W::BAR_WND_NAME, "OldBarWnd"},
        {W::NEWBAR_WND_NAME, "BarWnd"},
        {W::UN_EQUIP_WND_NAME, "EquipTipsWnd"},
        {W::AUTO_BATTLE_WND, "auto_battle_wnd"},
        {W::LEAGUEMALL_MAINLANDSHOP_WND, "LeagueMallMainLandShopWnd"},
        {PanelNameDefine::RIDE_LEVELUP_PANEL, "RideLevelUpPanle"},
        {PanelNameDefine::LEAGUEWAR_LEAVEMESSAGE_PANEL, "LeagueMessagePanel"},
    };
    for (auto& [constant, value] : cases) {
        EXPECT_EQ(constant, value);
    }
}

} // namespace
} // namespace kt
