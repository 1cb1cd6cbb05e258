#pragma once
// The peer's world for an account to which every window of the client is within reach: a lord of
// the highest level the content has, with VIP, stock of every resource, a building of every type
// whose window opens in the city, and every activity of the content that leads to a window
// running. The families it arranges are those of the list made on the peer; it is set before the
// client boots.
#include <string>

namespace kt::peer {

class PeerFamilies;
struct PeerWorld;

// Arranges the world of user `uid`'s role and of the families made.
void unlockEverything(PeerWorld& world, PeerFamilies& families, const std::string& uid);

} // namespace kt::peer
