#pragma once
// The library, where the lord reads books: the cell template, the tab sprites, and the
// enumerations of book races, book kinds and condition states.
#include <cstdint>
#include <string_view>

namespace kt {

class LibraryDefine {
public:
    // Templates and tab sprites.
    static constexpr std::string_view LIBRARYCELLPATH = "Library/LibraryCell";
    static constexpr std::string_view ACTIVE_NORMAL_ICON = "zhudong";
    static constexpr std::string_view ACTIVE_SELECT_ICON = "zhudong_xuanzhong";
    static constexpr std::string_view BEACTIVE_NORMAL_ICON = "zhudong";
    static constexpr std::string_view BEACTIVE_SELECT_ICON = "zhudong_xuanzhong";

    // State of a book's condition.
    enum class LIBRARY_CONDITION_STATE : int32_t {
        HAD_GET = 1,
        HAD_FINISH = 2,
        UN_FINISH = 3,
    };

    enum class LIBRARY_BOOK_RACE_TYPE : int32_t {
        ONE = 1,
        TWO = 2,
        THREE = 3,
        FOUR = 4,
        FIVE = 5,
        SIX = 6,
    };

    // The active and passive book tabs.
    enum class LIBRARY_BOOK_TAG_TYPE : int32_t {
        ACTIVE = 0,
        BEACTIVE = 1,
    };
};

} // namespace kt
