#pragma once
// What a battle is made from: both sides' team records, the random key, the recorded casts and
// the wave numbers; and the checks that refuse battle data the core could only half build.
#include "battle/core/BattleTypes.h"
#include "engine/Expected.h"
#include "protocol/records.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kt {

class BattleTables;
struct MapLayout;

struct BattleData {
    int32_t p_protoId = 0;
    std::vector<qz_net::team_bdata> p_attack;
    std::vector<qz_net::team_bdata> p_defense;
    std::vector<uint8_t> p_random_key;
    std::vector<qz_net::skill_seq> p_actions;
    // A winner the server fixed in advance; 0 for none.
    uint8_t p_winfaction = 0;
    int32_t p_attackmaxwave = 1;
    // The number of defence waves: the largest wave number of the defence, at least 1.
    int32_t p_defensemaxwave = 1;
    // The battle time at which each later wave started fighting.
    std::vector<int32_t> p_waveStartTimes;

    // Stores the values and takes both sides' wave counts from their records.
    void initBattle(int32_t instanceProtoId, std::vector<qz_net::team_bdata> attack,
                    std::vector<qz_net::team_bdata> defense, std::vector<uint8_t> randomKey, uint8_t winfaction);
    // The records of one side whose wave number is `waveindex`, in record order: the attacking
    // side's for ATTACK, the defending side's for any other faction.
    std::vector<const qz_net::team_bdata*> getTeamBattleDataByFactionAndWaveIndex(BattleCoreEnums::Faction faction,
                                                                                  int32_t waveindex) const;
    void recordBattleWaveStartTime(int32_t time) { p_waveStartTimes.push_back(time); }
};

// Refuses, naming what is wrong, battle data that would build a battle only in part: a random key
// too short to seed the generator, a side without a first-wave team, a member outside positions
// 1 to 7, an object id that two units of one wave would share, a monster without its creature
// row, a unit without its class or maximum HP, and a team or point the map's layout lacks.
Status validateBattleData(const BattleData& data, const BattleTables& tables, const MapLayout& layout,
                          BattleCoreEnums::CombatType type);
// The same checks for one unit of a team (also one that joins during the fight): its position,
// its creature row when it is a monster, its skills' rows, its class and its maximum HP.
Status validateBattleMember(const qz_net::hero_bdata& member, int32_t teamIndex, int32_t wave,
                            const BattleTables& tables);

// A battle to run, as the headless runner reads it from a JSON document:
//
//     {"type": 0, "instance": 1, "map": 13001, "key": [0, 0, 0], "replay": 0, "lookOnly": false, "lord": 0,
//      "winfaction": 0, "actions": [{"time": 990, "teamIndex": 1, "skillid": 101}],
//      "attack": [{"index": 1, "sn": 1, "roleid": 7, "dis_skills": [{"skillid": 101, "spells_times": 0}],
//                  "members": [{"location": 1, "main_skillid": 1, "skillids": [2], "skill_adds": [],
//                               "objectid": 101, "attrs": {"1010": 11, "1006": 1, "4004": 1000},
//                               "effect_attrs": {}}]}],
//      "defense": [...]}
//
// Attribute keys give their values' types (booleans, 8-, 16-, 32- and 64-bit integers, texts and
// 32-bit integer lists); a value that does not fit its key's type is refused. "map" may be left
// out when the instance's table row names the map.
struct BattleInput {
    BattleData data;
    BattleType type = BattleType::FEILD_1V1;
    ReplayType replay = ReplayType::NULL_TYPE;
    bool lookOnly = false;
    // The player's lord among the attackers of a three-against-one battle ("lord"; 0 for none).
    int64_t lordId = 0;
    int32_t mapId = 0;
    // Not read from the document: whether the shows move logic positions (see BattleSettings).
    bool showsMoveLogic = false;
};

Expected<BattleInput> readBattleInput(std::string_view json, const BattleTables& tables);

} // namespace kt
