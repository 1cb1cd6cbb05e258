#pragma once
// What a tab panel class of the hero window says it takes from the tab frame (RoleTabFrame.h).
#include <cstdint>
#include <initializer_list>

namespace kt {

// The results the tab frame passes on to a panel, each to the panel's operation of that name.
enum class RoleTabResult : uint32_t {
    UndateAttr = 1u << 0,
    InitWnd = 1u << 1,
    OnDisCountTagChange = 1u << 2,
    UpdateHeroPointDispatch = 1u << 3,
    UpdateLeftPoint = 1u << 4,
    UpdateEquipWnd = 1u << 5,
    UpdateEquipEnhance = 1u << 6,
    UpdateCellTips = 1u << 7,
};

// The results a panel class takes, as it declares them beside its operations:
//
//     static constexpr RoleTabResults TAB_RESULTS{RoleTabResult::UndateAttr};
//
// A class that takes none declares an empty set. The declaration is what binds: a declared result
// whose operation is missing, private or has drifted from the relay's signature does not compile,
// and neither does a public operation named for a result the class leaves undeclared, so no relay
// is lost without a word.
class RoleTabResults {
public:
    constexpr RoleTabResults(std::initializer_list<RoleTabResult> results) {
        for (RoleTabResult r : results) {
            m_bits |= static_cast<uint32_t>(r);
        }
    }
    constexpr bool has(RoleTabResult r) const { return (m_bits & static_cast<uint32_t>(r)) != 0; }

private:
    uint32_t m_bits = 0;
};

} // namespace kt
