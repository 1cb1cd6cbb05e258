#pragma once
// The quest board's set-up: its answer to the main screen's "TaskTip" red dot and the main
// screen's quest tip (the manager itself is made by the game start, like every feature manager).
// `attachQuestTip` puts the quest tip on the main screen's node that holds it and tells the
// manager, which keeps it current.
namespace kt {

namespace engine {
class GameObject;
}
class TaskMainUITip;

void installQuestBoardServices();
TaskMainUITip* attachQuestTip(engine::GameObject* node);

} // namespace kt
