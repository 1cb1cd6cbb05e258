#pragma once
// Feature ids: the keys of the feature-unlock table, the enumerations of three of its columns, and
// the window and city place names whose feature must be open before they open anything.
#include "core/OrderedMap.h"

#include <cstdint>
#include <string>

namespace kt {

class FunctionOpenDefine {
public:
    static constexpr int32_t FUNCTION_OPEN_ID_HERO = 1;
    static constexpr int32_t FUNCTION_OPEN_ID_EMBATTLE = 2;
    static constexpr int32_t FUNCTION_OPEN_ID_PACKAGE = 3;
    static constexpr int32_t FUNCTION_OPEN_ID_HERO_LEVELUP = 4;
    static constexpr int32_t FUNCTION_OPEN_ID_CHAT = 5;
    static constexpr int32_t FUNCTION_OPEN_ID_SWAPONE = 6;
    static constexpr int32_t FUNCTION_OPEN_ID_COLLEGE = 7;
    static constexpr int32_t FUNCTION_OPEN_ID_BAR = 8;
    static constexpr int32_t FUNCTION_OPEN_ID_EMAIL = 9;
    static constexpr int32_t FUNCTION_OPEN_ID_FRIEND = 10;
    static constexpr int32_t FUNCTION_OPEN_ID_AUTOSKILL = 11;
    static constexpr int32_t FUNCTION_OPEN_ID_TASK = 12;
    static constexpr int32_t FUNCTION_OPEN_ID_TEAM = 13;
    static constexpr int32_t FUNCTION_OPEN_ID_BLACKMARKET = 14;
    static constexpr int32_t FUNCTION_OPEN_ID_LIBRARY = 15;
    static constexpr int32_t FUNCTION_OPEN_ID_ARENA = 16;
    static constexpr int32_t FUNCTION_OPEN_ID_SWAPTEN = 17;
    static constexpr int32_t FUNCTION_OPEN_ID_GRADUATEUP = 18;
    static constexpr int32_t FUNCTION_OPEN_ID_EXCHANGE = 19;
    static constexpr int32_t FUNCTION_OPEN_ID_XIULIAN = 20;
    static constexpr int32_t FUNCTION_OPEN_ID_GUILD = 21;
    static constexpr int32_t FUNCTION_OPEN_ID_ADDATTR = 22;
    static constexpr int32_t FUNCTION_OPEN_ID_TRANSFER = 23;
    static constexpr int32_t FUNCTION_OPEN_ID_GOLDROOM = 24;
    static constexpr int32_t FUNCTION_OPEN_ID_RECURITLOARD = 25;
    static constexpr int32_t FUNCTION_OPEN_ID_FRIENDINVENT = 26;
    static constexpr int32_t FUNCTION_OPEN_ID_MIJING = 27;
    static constexpr int32_t FUNCTION_OPEN_ID_GOOGLE = 28;
    static constexpr int32_t FUNCTION_OPEN_ID_TREASURE = 29;
    static constexpr int32_t FUNCTION_OPEN_ID_RANK = 30;
    static constexpr int32_t FUNCTION_OPEN_ID_EVALUATE = 31;
    static constexpr int32_t FUNCTION_OPEN_ID_DUNGEON = 32;
    static constexpr int32_t FUNCTION_OPEN_ID_SOUL = 33;
    static constexpr int32_t FUNCTION_OPEN_ID_HEROEXCHANGE = 34;
    static constexpr int32_t FUNCTION_OPEN_ID_BLACK_RES = 35;
    static constexpr int32_t FUNCTION_OPEN_ID_CAMP = 36;
    static constexpr int32_t FUNCTION_OPEN_ID_REAL_OUTPOST = 37;

    // Column open_type: the feature opens at a lord level (1) or at a level of the main building (2).
    enum class FUNCTION_OPEN_TYPE : int32_t {
        MAINLORD_LEVEL = 1,
        MAGIC_TOWER = 2,
    };

    // Column isneedwnd: whether a newly opened feature is presented in the new-feature window.
    enum class FUNCTION_NEW_WND_GUIDE_TYPE : int32_t {
        NOTNEED = 0,
        NEED = 1,
    };

    // Column isneedmaincity: whether guiding the player to a newly opened feature first returns to the main city scene.
    enum class FUNCTION_NEED_BACK_MAINCITY_TYPE : int32_t {
        NOTNEED = 0,
        NEED = 1,
    };

    // Window or city place name to the feature that must be open first. A name without an entry
    // has no feature to check. Empty until init, read-only after it.
    using NameToFunctionId = OrderedMap<std::string, int32_t>;
    static const NameToFunctionId& WNDNAMETOFUNCTIONID();
    static const NameToFunctionId& BUILDNAMETOFUNCTIONID();
    // Fills both tables; does nothing once the window table holds any entry.
    static void init();
};

} // namespace kt
