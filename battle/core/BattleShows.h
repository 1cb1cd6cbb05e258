#pragma once
// The shows between fights: what they do to the units' positions, facings and actions, stepped
// with the frame time while the battle clock stands still. Under the client's rule (the battle
// settings' showsMoveLogic) a unit's logic position moves with its shown one, so the fight starts
// from the points the show reached. Camera, walking sound and name plates go to the display.
//   - the entrance: every living member runs from where it stands to its formation point (the
//     front summon to the middle of the back row when both front units are down), at the walking
//     speed of the team's leader;
//   - the wave move: every living member turns to its point's facing and moves, for 2000 ms, by
//     the distance between the two leaders' points (the last step short of the end);
//   - the transfer screen: 800 ms.
#include "battle/core/BattleSink.h"

#include <memory>

namespace kt {

std::unique_ptr<IBattleShow> makeHeadlessShow(BattleCore& core, int32_t teamIndex,
                                              BattleCoreEnums::BattleActionType type);

} // namespace kt
