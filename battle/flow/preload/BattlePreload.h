#pragma once
// What a prepared battle will show before it ends, queued on the battle preloader while the battle
// loads, so that nothing of it loads in the middle of the fight: the skills of every unit of the
// first wave as the battle built them (their effects, projectiles, sounds, and the creatures they
// summon or turn units into), and the skills and models of the units of later waves, which the
// battle builds only when their wave comes. A creature a skill summons joins in the middle of the
// fight: its birth, its end and its own skills load ahead with its model. A unit made in the middle
// of the fight, whether a skill or the server makes it, loads what it shows again as it is made,
// half a second before it joins. Passive skills show nothing of their own.
#include "protocol/records.h"

#include <cstdint>
#include <vector>

namespace kt {

class BattleBaseController;
class BattleCore;
class BattleTables;
class PreloadManager;

// Queues everything the battle will show; called once the battle is prepared and before the
// preloader starts.
void queueBattlePreload(const BattleCore& core, PreloadManager& preload);

// A unit made in the middle of the fight (a summon, a unit the server adds): its birth and its end,
// the skills the battle built for it and what they summon.
void queueUnitPreload(const BattleBaseController& unit, PreloadManager& preload);

// A team of a later wave: its members' active skills and their models with their mounts.
void preLoadUnInFirstWaveTeamRes(const qz_net::team_bdata& team, const BattleTables& tables, PreloadManager& preload);

// The active skills of a unit the battle has not built: the normal attack and every skill whose
// skill row is active, each set up with the unit's skill additions, and what they summon.
void preLoadSkillRes(int32_t mainSkillid, const std::vector<int32_t>& skillids, const std::vector<int32_t>& skilladds,
                     const BattleTables& tables, PreloadManager& preload);

} // namespace kt
