#pragma once
// The kinds of item a rich chat line is made of.
#include <cstdint>

namespace kt {

enum class ChatInfoType : int32_t {
    TEXT = 1,
    ICON = 2,
    FACE = 3,
    LINK_TEXT = 4,
};

} // namespace kt
