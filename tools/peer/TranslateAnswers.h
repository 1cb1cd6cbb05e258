#pragma once
// The peer's translation service: "GET <base>/translate/index" with the account, the target
// language, the text, the source language, the time and the sign. The sign must be the salted
// sign of the account and the time; a request whose sign does not hold is refused. A text the
// world knows is answered with its translation; any other text with a marked copy of itself.
//
// The world is read and changed on the peer's HTTP thread; tests arrange and inspect it through
// `with`.
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace kt::peer {

struct PeerFamily;
class GameServerPeer;

struct TranslateRequest {
    std::map<std::string, std::string> params; // decoded query
    bool signOk = false;
};

struct PeerTranslateWorld {
    // Translations by source text.
    std::map<std::string, std::string> translations;
    // The "result" of every answer ("ok" unless a test wants a refusal).
    std::string result = "ok";
    // Every request received, in order.
    std::vector<TranslateRequest> requests;
};

class TranslateAnswers {
public:
    // The family's entry in the peer's list (PeerFamilyList.cpp).
    static const PeerFamily family;

    static constexpr const char* PATH = "/translate/index";

    explicit TranslateAnswers(std::string signSalt);
    // Adds the route to the peer; call before the peer starts.
    void install(GameServerPeer& peer);

    void with(const std::function<void(PeerTranslateWorld&)>& fn);
    // The answer to a decoded query (public for the peer's own tests).
    std::string answer(const std::map<std::string, std::string>& query);

private:
    std::string m_salt;
    std::mutex m_mu;
    PeerTranslateWorld m_world;
};

} // namespace kt::peer
