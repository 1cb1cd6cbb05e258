#pragma once
// The exchange challenge ladder: its cell template.
#include <cstdint>
#include <string_view>

namespace kt {

class ExChangeDefine {
public:
    static constexpr std::string_view ExChangeDefine_CELL_PATH = "ExChange/ExchangeCell";
};

} // namespace kt
