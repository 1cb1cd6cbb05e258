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

// Whether the account's lists hold rows: its bag, relations, mails, letters, achievements and the
// rush buy's pool and the racing's outposts; a fresh account's hold none.
enum class AccountRows { Filled, None };

// Arranges the world of user `uid`'s role and of the families made, and of `unserved`, the
// families made beside them that the program does not serve yet (its mounts).
void unlockEverything(PeerWorld& world, PeerFamilies& families, const std::string& uid,
                      AccountRows rows = AccountRows::Filled, PeerFamilies* unserved = nullptr);

} // namespace kt::peer
