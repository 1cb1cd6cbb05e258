#pragma once
// What the game start does with the channel layer once, when it is created: the channel's manager
// goes onto the bridge object (where its SDK's messages arrive), and the customer-service chat
// starts unless the channel's manager has no use for it.
namespace kt::engine {
class GameObject;
}

namespace kt {

// The publisher manager of the channel; on the YYB and Oblin editions their own managers, which
// nothing else would attach.
void attachChannelManagers(engine::GameObject* bridge);

} // namespace kt
