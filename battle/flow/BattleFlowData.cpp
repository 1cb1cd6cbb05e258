/*
 * Answers questions about the current battle from its attacking and defending team records, and
 * empties them when the battle is done with. Leader details come partly from the team's role and
 * partly from the hero's attribute list, whose values can have several types and are read through
 * two helpers. The role queries build on one search by role id. Once the data is cleaned, they
 * report no part in the battle and an id of 0.
 */
#include "battle/flow/BattleFlowData.h"

#include "defs/AttrKeyDefine.h"

#include <algorithm>

namespace kt {

namespace {

constexpr uint8_t LEADER_LOCATION = 5;

// The first entry with the key wins. The pointer leads into the hero's own list, so it must not be
// kept past a change to that list; null means the key is absent.
const qz_net::KvValue* findAttr(const qz_net::hero_bdata& hero, int32_t key) {
    for (const qz_net::kvobject& kv : hero.hero_info.attrs) {
        if (kv.key == static_cast<uint32_t>(key)) {
            return &kv.value;
        }
    }
    return nullptr;
}

// Accepts each listed width, as the same attribute may arrive in different ones. A missing key and
// a value of another type both give 0, which callers cannot tell from a stored 0.
int64_t intAttr(const qz_net::hero_bdata& hero, int32_t key) {
    const qz_net::KvValue* v = findAttr(hero, key);
    if (!v) {
        return 0;
    }
    if (const auto* b = v->get_if<bool>()) {
        return *b ? 1 : 0;
    }
    if (const auto* u8 = v->get_if<uint8_t>()) {
        return *u8;
    }
    if (const auto* i16 = v->get_if<int16_t>()) {
        return *i16;
    }
    if (const auto* i32 = v->get_if<int32_t>()) {
        return *i32;
    }
    if (const auto* i64 = v->get_if<int64_t>()) {
        return *i64;
    }
    return 0;
}

bool owns(const std::vector<qz_net::team_bdata>& side, int64_t roleId) {
    return std::any_of(side.begin(), side.end(), [&](const qz_net::team_bdata& t) { return t.roleid == roleId; });
}

} // namespace

// A team without a hero at the leader location adds no entry, so the list can be shorter than the
// number of teams.
std::vector<BattleFlowData::LoaderInfo> BattleFlowData::getAttackLeaders() const {
    std::vector<LoaderInfo> out;
    for (const qz_net::team_bdata& team : p_attack) {
        for (const qz_net::hero_bdata& hero : team.members) {
            if (hero.location != LEADER_LOCATION) {
                continue;
            }
            LoaderInfo info;
            info.protoid = static_cast<int32_t>(intAttr(hero, AttrKeyDefine::ATTR_PROTOID));
            info.iconid = team.role.icon;
            info.frameid = team.role.frame;
            info.title = team.role.role_title;
            info.level = static_cast<int16_t>(intAttr(hero, AttrKeyDefine::ATTR_LEVEL));
            // A missing name, or one that is not a string, leaves the entry's name empty.
            if (const qz_net::KvValue* n = findAttr(hero, AttrKeyDefine::ATTR_NAME)) {
                if (const auto* s = n->get_if<std::string>()) {
                    info.name = *s;
                }
            }
            info.teamIndex = team.index;
            info.fight = intAttr(hero, AttrKeyDefine::ATTR_FIGHTFORCE);
            out.push_back(std::move(info));
        }
    }
    // Stable, so leaders with equal team index stay in record order.
    std::stable_sort(out.begin(), out.end(),
                     [](const LoaderInfo& a, const LoaderInfo& b) { return a.CompareTo(b) < 0; });
    return out;
}

bool BattleFlowData::getIsAttack(int64_t playerRoleId) const {
    return owns(p_attack, playerRoleId);
}

bool BattleFlowData::getIsDefence(int64_t playerRoleId) const {
    return owns(p_defense, playerRoleId);
}

int64_t BattleFlowData::getEnemyRoleId(int64_t playerRoleId) const {
    // Without this check someone who takes no part would fall through to the last return and get
    // the defender's id.
    if (!getIsSelfBattle(playerRoleId)) {
        return 0;
    }
    // Defence is asked first, so a player with records on both sides gets the first attacker.
    if (getIsDefence(playerRoleId)) {
        return getAttackRoleId();
    }
    return getDefenceRoleId();
}

// Only the first team's ids count; those of further teams are not merged in.
std::vector<int32_t> BattleFlowData::getAttackAddEffectIds() const {
    return p_attack.empty() ? std::vector<int32_t>{} : p_attack.front().add_effect_ids;
}

std::vector<int32_t> BattleFlowData::getDefenceAddEffectIds() const {
    return p_defense.empty() ? std::vector<int32_t>{} : p_defense.front().add_effect_ids;
}

void BattleFlowData::onClean() {
    p_protoId = 0;
    p_attack.clear();
    p_defense.clear();
    p_random_key.clear();
    p_actions.clear();
    p_waveStartTimes.clear();
    p_attackmaxwave = 0;
    p_defensemaxwave = 0;
    p_result.reset();
}

} // namespace kt
