#pragma once
// The list of an appoint window: the positions the player may give, one a row, each row the
// position's button and the places it has left.
namespace kt {

namespace engine {
class GameObject;
}

class QVGridList;

// The list added to `content` and set up, its rows made from `rowTemplate` (hidden). The caller
// dresses the new rows and inits it. None when either node is missing.
QVGridList* addAppointGrid(engine::GameObject* content, engine::GameObject* rowTemplate);

} // namespace kt
