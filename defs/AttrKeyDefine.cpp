/*
 * Defines the text family for attribute keys, with its own prefix "Attr_Key_" and its own list of
 * covered keys. It is built in the same way as the family for attribute effects, but the two
 * number different things, so a key must be looked up here and an effect type there.
 */
#include "defs/AttrKeyDefine.h"

namespace kt {

// The two families do not run in parallel, so a position in one list cannot be used in the other:
// here force defence comes before magic power, there after it. This list also has current HP,
// fight force and the first attack cooldown, which have no effect type, while experience, gold and
// "all basic attributes" exist only as effects. The names need no qualifier because an initialiser
// of a static member is looked up in the scope of its class. The elements are int64_t and the
// braces reject narrowing, so each constant must fit that type.
const TextFamily AttrKeyDefine::TEXTS{"Attr_Key_", std::vector<int64_t>{ATTR_FORCE,
                                                                        ATTR_MAGIC,
                                                                        ATTR_ENDURANCE,
                                                                        ATTR_FORCE_POWER,
                                                                        ATTR_FORCE_DEFENSE,
                                                                        ATTR_MAGIC_POWER,
                                                                        ATTR_MAGIC_DEFENSE,
                                                                        ATTR_CRITICAL,
                                                                        ATTR_FORCE_HIT,
                                                                        ATTR_DODGE,
                                                                        ATTR_MAGIC_HIT,
                                                                        ATTR_RESIST,
                                                                        ATTR_MAGIC_CD,
                                                                        ATTR_ATTACK_CD,
                                                                        ATTR_ATTACK_INITCD,
                                                                        ATTR_CRITICAL_DAMAGE,
                                                                        ATTR_FORCE_POWER_PERCENT,
                                                                        ATTR_FORCE_DEFENSE_PERCENT,
                                                                        ATTR_MAGIC_POWER_PERCENT,
                                                                        ATTR_MAGIC_DEFENSE_PERCENT,
                                                                        ATTR_HPMAX_PERCENT,
                                                                        ATTR_DECRITICAL,
                                                                        ATTR_ATTACK_SPEED,
                                                                        ATTR_DECRITICAL_DAMAGE,
                                                                        ATTR_ARMOR,
                                                                        ATTR_SPIKE,
                                                                        ATTR_HP,
                                                                        ATTR_HPMAX,
                                                                        ATTR_FIGHTFORCE,
                                                                        ATTR_FIRST_ATTACK_CD,
                                                                        ATTR_AP}};

} // namespace kt
