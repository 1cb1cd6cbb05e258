#pragma once
// The whole client against the loopback peer, for the escort's end-to-end tests: the peer's escort
// answers (`escort`, made and arranged by the test's set-up, gone once the client has stopped),
// another guild's van on the map, a copy of the peer's escort state and the check that the escort
// map is the one shown.
#include "core/Global.h"
#include "features/guild_escort/GuildEscortManager.h"
#include "tools/peer/GuildEscortAnswers.h"
#include "tools/peer/testing/ClientHarness.h"
#include "world/scene/SceneManager.h"

#include <cstdint>
#include <memory>

namespace kt::testing {

// Another guild's van, `id` of "Wolves", with one crew member who carries the goods given.
inline qz_net::g_cargo otherGuildVan(int64_t id, int32_t goodsId) {
    qz_net::g_cargo other;
    other.id = id;
    other.guildid = 77;
    other.guildname = "Wolves";
    other.left_sec = 3000;
    qz_net::g_c_role crew;
    crew.roleid = 4242;
    crew.rolename = "Carter";
    crew.rolelevel = 10;
    crew.icon = 1;
    crew.frame = 1;
    crew.goods_id = goodsId;
    other.roles = {crew};
    return other;
}

class GuildEscortHarness : public ClientHarness {
protected:
    static constexpr int64_t OTHER_VAN = 501;
    static constexpr int64_t RECORD = 7001;

    void TearDown() override {
        ClientHarness::TearDown();
        escort.reset();
    }
    static qz_net::g_cargo otherVan(int32_t goodsId) { return otherGuildVan(OTHER_VAN, goodsId); }
    peer::PeerGuildEscortWorld peerWorld() {
        peer::PeerGuildEscortWorld copy;
        escort->with([&](peer::PeerGuildEscortWorld& w) { copy = w; });
        return copy;
    }
    bool inEscort() {
        return Global::use<SceneManager>().SceneId() == GuildEscortManager::ESCORT_SCENE &&
               !Global::use<SceneManager>().isLoading() && Global::use<GuildEscortManager>().p_isInEscort;
    }

    std::unique_ptr<peer::GuildEscortAnswers> escort;
};

} // namespace kt::testing
