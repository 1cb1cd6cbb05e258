#pragma once
// The login road's services on the loopback peer, answered from its world: the server list (and
// its review and has-role forms), the last-server query and report, the announcements, the game
// server's GET probe, the account centre (login, registration, visitor registration, binding)
// and, on the game side, authentication, the role list, joining (named the push connection when
// the world opens it: `pushChannel`, and each introduction there given the chat times again) and
// the world initialisation.
//
// The world initialisation is the role's record (with the attributes the families add), every
// answer family's part in the order of the family list (PeerFamilyList.cpp), then the server
// day, the feature switches, the empty bag and chat, the registration gift and the end, and then
// the first-entry message: the opening scenario's battle when the world opens it (`plotOpen`) and
// the role joins for the first time, else the main city.
//
// Authentication checks the sign: for device and store accounts the MD5 of user id, time and the
// login-sign salt; for account-centre users the time and sign the account centre issued.
#include "tools/peer/PeerWorld.h"

#include <string>

namespace kt::peer {

struct PeerFamily;
class GameServerPeer;

class LoginServices {
public:
    // The family's entry in the peer's list (PeerFamilyList.cpp).
    static const PeerFamily family;
    // The instance the opening scenario is fought in (the content's scripted actions play in it).
    static constexpr int32_t PLOT_INSTANCE = 1;

    LoginServices(PeerWorld& world, std::string loginSignSalt);
    // Adds the routes and request handlers to the peer; call before the peer starts.
    void install(GameServerPeer& peer);
    // The server list's JSON for a game port.
    std::string serverListJson(uint16_t port);

private:
    std::string accountAnswer(const std::string& path, const std::map<std::string, std::string>& form);
    PeerWorld& m_world;
    std::string m_salt;
    // Time and sign issued to each account-centre user id.
    std::map<std::string, std::pair<std::string, std::string>> m_issued;
    GameServerPeer* m_peer = nullptr;
};

} // namespace kt::peer
