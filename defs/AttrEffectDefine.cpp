/*
 * Defines the one text family for attribute-effect types, joining the "Attr_Effect_" prefix with
 * the explicit list of type numbers it covers. The numbers come from the class's own constants, so
 * the list follows a changed value by itself, but a newly added type has to be entered here by
 * hand.
 */
#include "defs/AttrEffectDefine.h"

namespace kt {

// The list is spelled out because the numbers have gaps (19, 25 and 26 are unused) and no rule
// yields the percentage types from the flat ones. Adding 100 works for the first five, as HPMAX 5
// becomes 105, but ATTACK_CD is 11 and its percentage type is 106, where 106 - 100 = 6 would be
// FORCE. ATTR_EFFECT_PERSENT_INDEX, ATTR_EFFECT_PERCENT_RATE and ATTR_EFFECT_FINNAL_INDEX are left
// out, being bases and not types. The language sets no order between this object's construction
// and that of statics in other source files, so their initialisers must not rely on it.
const TextFamily AttrEffectDefine::TEXTS{"Attr_Effect_", std::vector<int64_t>{ATTR_EFFECT_NONE,
                                                                              ATTR_EFFECT_FORCE_POWER,
                                                                              ATTR_EFFECT_MAGIC_POWER,
                                                                              ATTR_EFFECT_FORCE_DEFENSE,
                                                                              ATTR_EFFECT_MAGIC_DEFENSE,
                                                                              ATTR_EFFECT_HPMAX,
                                                                              ATTR_EFFECT_FORCE,
                                                                              ATTR_EFFECT_MAGIC,
                                                                              ATTR_EFFECT_ENDURANCE,
                                                                              ATTR_EFFECT_ALL_BASIC_ATTRS,
                                                                              ATTR_EFFECT_MAGIC_CD,
                                                                              ATTR_EFFECT_ATTACK_CD,
                                                                              ATTR_EFFECT_CRITICAL,
                                                                              ATTR_EFFECT_FORCE_HIT,
                                                                              ATTR_EFFECT_DODGE,
                                                                              ATTR_EFFECT_MAGIC_HIT,
                                                                              ATTR_EFFECT_RESIST,
                                                                              ATTR_EFFECT_CRITICAL_DAMAGE,
                                                                              ATTR_EFFECT_INIT_CD,
                                                                              ATTR_EFFECT_EXP,
                                                                              ATTR_EFFECT_GOLD,
                                                                              ATTR_EFFECT_AP,
                                                                              ATTR_EFFECT_DECRITICAL,
                                                                              ATTR_EFFECT_ATTACK_SPEED,
                                                                              ATTR_EFFECT_DECRITICAL_DAMAGE,
                                                                              ATTR_EFFECT_ARMOR,
                                                                              ATTR_EFFECT_SPIKE,
                                                                              ATTR_EFFECT_FORCE_POWER_PERSENT,
                                                                              ATTR_EFFECT_MAGIC_POWER_PERSENT,
                                                                              ATTR_EFFECT_FORCE_DEFENSE_PERSENT,
                                                                              ATTR_EFFECT_MAGIC_DEFENSE_PERSENT,
                                                                              ATTR_EFFECT_HPMAX_PERSENT,
                                                                              ATTR_EFFECT_ATTACK_CD_PERSENT}};

} // namespace kt
