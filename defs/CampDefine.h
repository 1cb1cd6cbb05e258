#pragma once
// The camps (forces) of the league war: camp positions, operations and camp shops. The rows of the
// camp common table force_common_proto are entries of the fixed-row list (tables/FixedRows.h).
#include <cstdint>
#include <string_view>

namespace kt {

class CampDefine {
public:
    // Camp positions, highest first.
    enum class Position : int32_t {
        KING = 1,
        ARMY_ADVISER = 2,
        ARMY_GENERAL = 3,
        ARMY_STAFF = 4,
        MEMBER = 5,
    };

    // Operations on camp members.
    enum class CampOptType : int16_t {
        APPOINTMENT = 1,
        KICKOUTGATHER = 2,
        INVITEHELP = 3,
        FORCESTART = 4,
        LEAVEMESAGE = 5,
    };

    // The camp shops.
    enum class CampShopType : int16_t {
        KING_SHOP = 1,
        COUNTRY_SHOP = 2,
        PERSONAL_SHOP = 3,
        NORMAL_SHOP = 4,
    };
};

} // namespace kt
