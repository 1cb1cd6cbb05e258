/*
 * Defines the header's three text families: equipment slots cover numbers 1 to 6, attack types run
 * from PHY_ATTACK (1) to MAGIC_ATACK (2).
 */
#include "defs/RoleDefine.h"

namespace kt {

const TextFamily RoleDefine::EQUIPSLOT_TEXTS{"ITEM_LANGUAGE_SLOT_", 1, 6};
const TextFamily RoleDefine::EQUIPSLOT_NAME_TEXTS{"ROLE_LANGUAGE_EQUIPSLOT_NAME_", 1, 6};
const TextFamily RoleDefine::ATTACK_TYPE_TEXTS{"REA_FOLLOWER_ATTACK_TYPE_",
                                               static_cast<int64_t>(RoleAttackType::PHY_ATTACK),
                                               static_cast<int64_t>(RoleAttackType::MAGIC_ATACK)};

} // namespace kt
