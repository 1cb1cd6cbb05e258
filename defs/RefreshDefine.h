#pragma once
// Row keys of the refresh time table refresh_time_proto for the college shop, the stone shop, the
// campaign and the guild.
#include <cstdint>
#include <string_view>

namespace kt {

class RefreshDefine {
public:
    static constexpr std::string_view COLLEGESHOP = "4";
    static constexpr std::string_view STONESHOP = "5";
    static constexpr std::string_view FIELD = "6";
    static constexpr std::string_view GUILD = "11";
};

} // namespace kt
