#pragma once
// Installs what the internal quests ask of the features built before them (scenes, windows,
// feature locks, fields and outposts, the city camera, the tutorial, the quest queues), and
// answers the city's and the technology windows' questions about the quests and the achievement
// guide. Features built later install their own hooks when they arrive.
namespace kt {

void installInternalQuestServices();

} // namespace kt
