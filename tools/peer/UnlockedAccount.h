#pragma once
// The peer's world for an account to which every window of the client is within reach: a lord of
// the highest level the content has, with VIP, stock of every resource, a building of every type
// whose window opens in the city, and every activity of the content that leads to a window
// running. The families it arranges are those of the list made on the peer; it is set before the
// client boots.
#include <cstddef>
#include <string>
#include <string_view>

namespace kt::peer {

class PeerFamilies;
struct PeerWorld;

// Whether the account's lists hold rows: its bag, relations, mails, letters, achievements and the
// rush buy's pool and the racing's outposts; a fresh account's hold none.
enum class AccountRows { Filled, None };

// How many characters the texts players write may hold, as the client's inputs take them: the
// names of roles, guilds and leagues, and the notices of guilds and leagues. The world writes its
// names and notices that long, so that every window shows a player's text at its longest; 0 keeps
// the world's own short texts.
struct TextLimits {
    size_t roleName = 0;
    size_t guildName = 0;
    size_t leagueName = 0;
    size_t guildNotice = 0;
    size_t leagueNotice = 0;
};

// `seed` brought to `length` characters: a name (`seed` is one) filled with the widest capital,
// a text repeated, whole words where they fit; `seed` itself for a length of 0.
std::string longName(std::string_view seed, size_t length);
std::string longText(std::string_view seed, size_t length);

// Arranges the world of user `uid`'s role and of the families made, and of `unserved`, the
// families made beside them that the program does not serve yet (its mounts); the players' names
// and notices at `limits`.
void unlockEverything(PeerWorld& world, PeerFamilies& families, const std::string& uid,
                      AccountRows rows = AccountRows::Filled, PeerFamilies* unserved = nullptr,
                      const TextLimits& limits = {});

} // namespace kt::peer
