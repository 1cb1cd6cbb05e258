#pragma once
// The player's two ids, each with one owner here: the role (the role the game was joined with,
// which the player's attributes repeat once the world initialisation arrives) and the lord (the
// id of the lord's hero record, the one the battle finds among its units). They are set as the
// game is joined and forgotten by the restart's clean-up, so nothing reads another run's ids.
//
// A role id and a hero id are different types with no conversion between them or from a plain
// number: one cannot be passed, stored or compared where the other is meant.
#include <cstdint>
#include <string>

namespace kt {

template <class Tag> class PlayerId {
public:
    constexpr PlayerId() = default;
    constexpr explicit PlayerId(int64_t value) : m_value(value) {}
    constexpr int64_t value() const { return m_value; }
    // 0 is no id: before the join, and after the clean-up.
    constexpr bool known() const { return m_value != 0; }
    std::string text() const { return std::to_string(m_value); }
    friend constexpr bool operator==(PlayerId, PlayerId) = default;

private:
    int64_t m_value = 0;
};

using RoleId = PlayerId<struct RoleIdTag>;
using HeroId = PlayerId<struct HeroIdTag>;

class PlayerIds {
public:
    PlayerIds() = delete;

    // The player's role: the joined one.
    static RoleId role();
    // Whether `role` is the player's: never while no role is known.
    static bool isSelf(RoleId role);
    static void joined(RoleId role);
    // The player's lord hero: the lord record's id, once the heroes arrived.
    static HeroId lord();
    static void lordIs(HeroId lord);
    // Both unknown again (the restart's clean-up, and a fresh registry).
    static void forget();
};

} // namespace kt
