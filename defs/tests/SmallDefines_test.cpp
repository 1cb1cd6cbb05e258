// Spot values and the small lookups of the remaining constant classes.
#include "defs/ActionNameDefine.h"
#include "defs/BattleDefine.h"
#include "defs/CommonValueDefine.h"
#include "defs/EffectDefine.h"
#include "defs/EquipDefine.h"
#include "defs/GameValueDefine.h"
#include "defs/GuildEscortDefine.h"
#include "defs/MainCityDefine.h"
#include "defs/MainLandDefine.h"
#include "defs/RoleDefine.h"
#include "defs/SettingDefine.h"
#include "defs/SpellEffectDefine.h"
#include "defs/TeamDefine.h"
#include "defs/UIDefine.h"
#include "tables/FixedRows.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kt {
namespace {

// A linear search by value, so entry order does not matter and an empty list holds nothing.
template <class A> bool holds(const A& list, int32_t v) {
    return std::find(list.begin(), list.end(), v) != list.end();
}

TEST(BattleDefineTest, PositionLists) {
    using B = BattleDefine;
    // The leader is searched for and is a target of all, but is neither front nor back.
    EXPECT_TRUE(holds(B::BATTLE_TARGET_ALL, B::TEAM_POSITION_LEADER));
    // The braced list of pointers compiles only while all four orders have the same type, so an
    // order of another array type cannot simply be added here.
    for (const auto* order : {&B::BATTLE_TARGET_ORDERS_POS_1_3, &B::BATTLE_TARGET_ORDERS_POS_2_4,
                              &B::BATTLE_TARGET_BACKORDERS_POS_1_3, &B::BATTLE_TARGET_BACKORDERS_POS_2_4}) {
        // Code that walks one of these orders from the start comes to the leader last. back()
        // needs a list that is not empty.
        EXPECT_EQ(order->back(), B::TEAM_POSITION_LEADER);
    }
    EXPECT_FALSE(holds(B::TEAM_POSITION_FRONTS, 5));
    EXPECT_FALSE(holds(B::TEAM_POSITION_BACKS, 5));
    EXPECT_TRUE(holds(B::TEAM_POSITION_BACKS, 7));
    // Position 7 is in TEAM_POSITION_BACKS but not in BATTLE_TARGET_BACKS, so the two lists cannot
    // stand in for each other.
    EXPECT_FALSE(holds(B::BATTLE_TARGET_BACKS, 7));
    // From here on literal numbers are pinned, so renumbering one of these constants fails even if
    // every use of its name still compiles.
    EXPECT_EQ(B::HP_EFFECT_TYPE_MISS, 2);
    EXPECT_EQ(B::HP_EFFECT_TYPE_BUFF_RELIVE, 107);
    EXPECT_EQ(SpellEffectDefine::SPELL_EFFECT_DEACTIVE_ADD_BUFF_AFTER_MISS_OR_RESIST, 306);
    EXPECT_EQ(SpellEffectDefine::SPELL_EFFECT_ADD_CASTER_TEAM_BUFF, 117);
}

TEST(ModelDefinesTest, LookupsAndLists) {
    // The lookup is exact. A name in the wrong case, with a trailing space, empty or unknown gives
    // 0, so 0 is the answer for no match, while the two real names give 1 and 5.
    const std::pair<std::string_view, int32_t> sprites[] = {
        {"DoubleAddSp", 1}, {"StableAddSp", 5}, {"", 0}, {"doubleaddsp", 0}, {"DoubleAddSp ", 0}, {"Nope", 0},
    };
    for (auto& [name, type] : sprites) {
        EXPECT_EQ(Module::TeamDefine::getTypeBySpName(name), type) << name;
    }

    // Membership is case-sensitive too: "attack" is allowed while riding and "Attack" is not.
    const std::pair<std::string_view, bool> actions[] = {
        {ActionNameDefine::ACTION_MOVE, true},
        {"attack", true},
        {"select_fun", true},
        {"skill_01", false},
        {"Attack", false},
        {"", false},
    };
    for (auto& [action, allowed] : actions) {
        EXPECT_EQ(ActionNameDefine::ACTION_DEFINE_RIDE_PLAY_ACTIONS.contains(action), allowed) << action;
    }
    EXPECT_EQ(ActionNameDefine::ACTION_DEFINE_RIDE_PLAY_ACTIONS.size(), 15u);
    // These two constants read almost alike but must hold different names, or a lookup for one
    // would find the other.
    EXPECT_NE(ActionNameDefine::ACTION_ITEM_CARD_PLAYED, ActionNameDefine::ACTION_ITEM_PLAYED);
    EXPECT_EQ(EffectDefine::LOADED_TOCACHE, 103);
}

TEST(CityDefinesTest, NamePlatesAndCargoSprites) {
    EXPECT_EQ(MainCityDefine::BUILDINGS.size(), 19u);
    // BUILD_LIANJINSHI has a constant of its own but is left out of the list, so a loop over
    // BUILDINGS does not meet it.
    EXPECT_FALSE(MainCityDefine::BUILDINGS.contains(MainCityDefine::BUILD_LIANJINSHI));
    // Index 18 is the last of the 19 entries, so inserting a building ahead of it shifts the name
    // and fails here.
    EXPECT_EQ(MainCityDefine::BUILDINGS[18], "heroexchange");

    // Qualities 1 to 5 each have their own sprite. The values 6, 0 and -1 fall back to the sprite
    // of quality 1, so the result alone does not tell quality 1 from one out of range.
    const std::pair<int32_t, std::string_view> goods[] = {
        {1, "jiugongge_bai"}, {2, "jiugongge_lv"},  {3, "jiugongge_lan"}, {4, "jiugongge_zi"},
        {5, "jiugongge_jin"}, {6, "jiugongge_bai"}, {0, "jiugongge_bai"}, {-1, "jiugongge_bai"},
    };
    for (auto& [quality, sprite] : goods) {
        EXPECT_EQ(GuildEscortDefine::GetGoodsBgSp(quality), sprite) << quality;
    }
}

TEST(SpotValuesTest, GroupsAreSeparateValueSpaces) {
    // A number has meaning only within its group. MAIN_HAND is 2 as an owner type but 1 as a slot
    // type, and CLOSE is 2 for one setting tag and 0 for the other, so casting between such enums
    // picks the wrong member.
    const std::pair<int32_t, int32_t> same[] = {
        {UIDefine::NORMAL_UI, UIDefine::UITYPE_MAINUI_MAIN_CITY},
        {UIDefine::BATTLE_UI, UIDefine::UITYPE_MAINUI_WORLD_MAP},
        {GameValueDefine::EFFECT_ID_PATA_CREATURE, GameValueDefine::ITEM_MODEL_GUILDCARD_ID},
        {GameValueDefine::EFFECT_ID_MALE_CREATE, GameValueDefine::ROBMINE_FIELD_ID},
        {static_cast<int32_t>(EquipDefine::EquipOwnerType::MAIN_HAND), 2},
        {static_cast<int32_t>(EquipDefine::EquipSlotType::MAIN_HAND), 1},
        {static_cast<int32_t>(MainLandDefine::Position::MEMBER), 13},
        {static_cast<int32_t>(SettingDefine::SettingOpenTag::CLOSE), 2},
        {static_cast<int32_t>(SettingDefine::SettingLanguageOpenTag::CLOSE), 0},
        {static_cast<int32_t>(SettingDefine().SETTINGLANGUAGETAG), 2},
    };
    for (auto& [a, b] : same) {
        EXPECT_EQ(a, b);
    }
    EXPECT_EQ(RoleDefine::ROLEQUALITYKUANG_5, RoleDefine::ROLEQUALITYKUANG_6);
    // Row "1" of the common value table goes by three names, all one entry of the fixed-row list.
    for (const auto* row : {&GameValueDefine::COMMON_DATA_VALUE, &GameValueDefine::ADD_POINT_DATA_VALUE}) {
        // Addresses are compared, not contents, so a copy of the row with equal fields would fail.
        EXPECT_EQ(row, &Proto::fixed_rows::COMMON_BUY_CHANGE_NAME_CARD_VALUE);
    }
    // Row keys are strings, even where they look like numbers.
    EXPECT_EQ(Proto::fixed_rows::COMMON_BUY_CHANGE_NAME_CARD_VALUE.key, "1");
    EXPECT_EQ(Proto::fixed_rows::COMMON_HERO_TRANSFER_FORCE_COST.key, "104");
}

} // namespace
} // namespace kt
