/*
 * Holds the names by which animation controllers and actions are addressed, as views on string
 * literals that live for the whole program, so copies of them never dangle. Several constants
 * share one text, so a name alone does not tell which use was meant. The list for mounted play at
 * the end repeats the texts instead of using the constants, so a renamed action must be changed in
 * both places.
 */
#pragma once
// Animation controller and action names, and the actions allowed while mounted.
#include "defs/NameList.h"

#include <cstdint>
#include <string_view>

namespace kt {

class ActionNameDefine {
public:
    // Animation controllers.
    static constexpr std::string_view ACTION_CONTROLLER_BATTLE = "battle.controller";
    static constexpr std::string_view ACTION_CONTROLLER_NORMAL = "normal.controller";

    // Display and selection.
    static constexpr std::string_view ACTION_DISPLAY_IDLE = "idle_02";
    static constexpr std::string_view ACTION_DISPLAY_FUN = "fun";
    // Same text as ACTION_DISPLAY_IDLE and ACTION_ITEM_CARD_IDLE; only the "fun" action differs
    // between display and selection.
    static constexpr std::string_view ACTION_SELECT_IDLE = "idle_02";
    static constexpr std::string_view ACTION_SELECT_FUN = "select_fun";

    // Escort cart.
    static constexpr std::string_view ACTION_BIAOCHE = "biaoche";

    // Unit actions.
    static constexpr std::string_view ACTION_BORN = "born";
    // The twelve unit actions from "born" to "attack" are all in the mounted list; the skill and
    // cast names are not.
    static constexpr std::string_view ACTION_IDLE = "idle_01";
    static constexpr std::string_view ACTION_MOVE = "run";
    static constexpr std::string_view ACTION_HURT_NORMAL = "hurt_01";
    static constexpr std::string_view ACTION_HURT_SKILL = "hurt_02";
    static constexpr std::string_view ACTION_CRASH = "crash";
    static constexpr std::string_view ACTION_HANG = "hang";
    static constexpr std::string_view ACTION_STANDUP = "standup";
    static constexpr std::string_view ACTION_DEAD = "dead";
    static constexpr std::string_view ACTION_WIN = "win";
    static constexpr std::string_view ACTION_DIZZY = "dizzy";
    static constexpr std::string_view ACTION_ATTACK = "attack";

    // Skills (format texts, {0:D2} a two-digit index).
    static constexpr std::string_view ACTION_SKILL_INDEX = "skill_";
    static constexpr std::string_view ACTION_AVATAR_SKILL = "skill_04";
    // The placeholder is .NET format syntax, which std::format does not accept. Index 4 gives
    // "skill_04", the text of ACTION_AVATAR_SKILL, and index 12 gives "skill_12".
    static constexpr std::string_view ACTION_SKILL_PREFIX = "skill_{0:D2}";
    // A skill name, equal to index 1 of the format above, so unlike "win" it is not allowed while
    // mounted.
    static constexpr std::string_view ACTION_BOSS_WIN = "skill_01";
    static constexpr std::string_view ACTION_CAST_INDEX = "cast_";
    static constexpr std::string_view ACTION_CAST_PREFIX = "cast_{0:D2}";
    static constexpr std::string_view ACTION_CASTFIN_PREFIX = "castfin_{0:D2}";

    // Item and card animations.
    static constexpr std::string_view ACTION_ITEM_PLAY = "play";
    static constexpr std::string_view ACTION_ITEM_PLAYBACK = "back";
    static constexpr std::string_view ACTION_ITEM_PLAYED = "played";
    static constexpr std::string_view ACTION_ITEM_UP_IDLE = "idle_03";
    static constexpr std::string_view ACTION_ITEM_CARD_PLAYED = "paly";
    static constexpr std::string_view ACTION_ITEM_CARD_IDLE = "idle_02";

    // Mounted layer.
    static constexpr std::string_view RIDE_LAYER_PLAY_CONDITION = "Playride";

    // Plain integers counted from 1, so 0 selects none of these reference points.
    static constexpr int32_t RELATIVE_TARGET = 1;
    static constexpr int32_t RELATIVE_TEAMCENTER = 2;
    static constexpr int32_t RELATIVE_ROWCENTER = 3;
    static constexpr int32_t RELATIVE_FRONTBACKCENTER = 4;

    enum class SPECIAL_ACTION_TYPE : int32_t {
        EllipseMove = 1,
        MoveToTarget = 2,
    };

    // The actions a model may play while mounted (exact comparison, case included).
    static constexpr NameList ACTION_DEFINE_RIDE_PLAY_ACTIONS{"idle_02", "fun",     "select_fun", "born",  "idle_01",
                                                              "run",     "hurt_01", "hurt_02",    "crash", "hang",
                                                              "standup", "dead",    "win",        "dizzy", "attack"};
};

} // namespace kt
