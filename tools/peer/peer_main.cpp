// The loopback peer as a program of its own, for the demo: the packaged configuration's addresses
// name its port. It serves until SIGINT or SIGTERM.
#include "net/NetSettings.h"
#include "tools/peer/AlchemyAnswers.h"
#include "tools/peer/BattleAnswers.h"
#include "tools/peer/CampaignAnswers.h"
#include "tools/peer/ChannelServices.h"
#include "tools/peer/ChatAnswers.h"
#include "tools/peer/CityAnswers.h"
#include "tools/peer/CityQueueAnswers.h"
#include "tools/peer/CityUnlockAnswers.h"
#include "tools/peer/GameServerPeer.h"
#include "tools/peer/HeroAnswers.h"
#include "tools/peer/HeroCollectionAnswers.h"
#include "tools/peer/HeroExchangeAnswers.h"
#include "tools/peer/HeroGrowthAnswers.h"
#include "tools/peer/HeroRebornAnswers.h"
#include "tools/peer/InternalQuestAnswers.h"
#include "tools/peer/LogUploadAnswers.h"
#include "tools/peer/LoginServices.h"
#include "tools/peer/LordAnswers.h"
#include "tools/peer/MineAnswers.h"
#include "tools/peer/PeerWorld.h"
#include "tools/peer/QuestAnswers.h"
#include "tools/peer/TeamAnswers.h"
#include "tools/peer/TechAnswers.h"
#include "tools/peer/TowerAnswers.h"
#include "tools/peer/TranslateAnswers.h"
#include "tools/peer/UpdateContent.h"
#include "tools/peer/WorldAnswers.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

std::atomic<bool> g_stop{false};

extern "C" void onSignal(int) {
    g_stop.store(true);
}

constexpr const char* kUsage =
    "Usage: ketravo-peer [--port N] [--update PACKAGE CDN]\n"
    "Serves the loopback game server on 127.0.0.1:N (default 18480) until stopped. With --update, writes\n"
    "the demo resource update: its manifests into the package folder PACKAGE and its archives into CDN,\n"
    "which the content server then serves under /cdn.\n";

} // namespace

int main(int argc, char** argv) {
    long port = 18480;
    std::string updatePackage;
    std::string updateCdn;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--port" && i + 1 < argc) {
            char* end = nullptr;
            port = std::strtol(argv[++i], &end, 10);
            if (!end || *end != '\0' || port < 1 || port > 65535) {
                std::fprintf(stderr, "ketravo-peer: --port takes a port number, not %s\n\n%s", argv[i], kUsage);
                return 2;
            }
        } else if (a == "--update" && i + 2 < argc) {
            updatePackage = argv[++i];
            updateCdn = argv[++i];
        } else if (a == "--help" || a == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else {
            std::fprintf(stderr, "ketravo-peer: unknown option %s\n\n%s", a.c_str(), kUsage);
            return 2;
        }
    }
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    // The client signs its requests with this key until a session replaces it.
    kt::peer::GameServerPeer peer(kt::NetSettings::commandKey());
    if (!updatePackage.empty()) {
        const kt::peer::UpdateContent demo = kt::peer::UpdateContent::demo();
        kt::Status written = demo.writePackage(updatePackage);
        if (written) {
            written = demo.writeServer(updateCdn);
        }
        if (!written) {
            std::fprintf(stderr, "ketravo-peer: cannot write the update: %s\n", written.error().message.c_str());
            return 1;
        }
        peer.content().setFolder(updateCdn);
        std::printf("ketravo-peer serves the update %s (%zu files)\n", demo.smallVersion.c_str(), demo.files.size());
    }
    // The operator's channel services share the peer's port.
    kt::peer::ChannelServices channels(kt::NetSettings::signSalt());
    channels.install(peer);
    // The login road: server list, account centre, authentication, roles and the world.
    kt::peer::PeerWorld world;
    kt::peer::LoginServices login(world, kt::NetSettings::loginSignSalt());
    login.install(peer);
    // The world entry's map and the technologies.
    kt::peer::WorldAnswers worldEntry(peer, &world);
    kt::peer::TechAnswers techs(peer, &world);
    // The quest board.
    kt::peer::QuestAnswers quests(peer, &world);
    // The city: its buildings, queues and unlocking; a new role owns the two buildings every city
    // starts with.
    kt::peer::CityAnswers city(peer, &world);
    // The battles of the campaign, the tower and the city's unlocking are the battle answers'.
    kt::peer::BattleAnswers battle(peer);
    kt::peer::CityUnlockAnswers cityUnlock(peer, &world, &battle);
    kt::peer::CityQueueAnswers cityQueues(peer, &world, &city);
    city.with([](kt::peer::PeerCityWorld& w) { w.buildings = kt::peer::CityAnswers::starterBuildings(); });
    // The alchemy's drugs and the attribute boosts.
    kt::peer::AlchemyAnswers alchemy(peer, &world);
    // The campaign: the first level of the first field to play.
    kt::peer::CampaignAnswers campaign(peer, &world, &battle);
    kt::peer::TowerAnswers tower(peer, &world, &battle);
    kt::peer::TeamAnswers team(peer);
    kt::peer::MineAnswers mines(peer, &world);
    campaign.with([](kt::peer::PeerCampaignWorld& w) {
        w.progress.next_outpostid = 101;
        w.sceneOf = {{101, 2}, {102, 2}};
        w.nextOf = {{101, 102}};
    });
    // The city's internal quests.
    kt::peer::InternalQuestAnswers internalQuests(peer, &world);
    // The lord profile, the college and the library.
    kt::peer::LordAnswers lord(peer, &world);
    // Translations of player texts, signed like the channel services.
    kt::peer::TranslateAnswers translate(kt::NetSettings::signSalt());
    translate.install(peer);
    // Log files a client was asked for.
    kt::peer::LogUploadAnswers logUploads;
    logUploads.install(peer);
    // Chat, broadcasts, inspections and duels; the voice server shares the port.
    kt::peer::ChatAnswers chat(peer);
    // The heroes and their growth: roster, points, experience rush and star advance.
    kt::peer::HeroAnswers heroes(peer, &world);
    kt::peer::HeroGrowthAnswers heroGrowth(peer, heroes);
    // Unpacking and the reborn cooldowns; transfers between heroes and by transfer card.
    kt::peer::HeroRebornAnswers heroReborn(peer, &world, heroes);
    // Five heroes given for one of the player's choice.
    kt::peer::HeroExchangeAnswers heroExchange(peer, &world, heroes);
    // Hero sales back to the tavern, taken out of the roster.
    kt::peer::HeroCollectionAnswers heroCollection(peer, &heroes);
    kt::peer::VoiceAnswers voice;
    voice.install(peer);
    if (!peer.start(static_cast<uint16_t>(port))) {
        std::fprintf(stderr, "ketravo-peer: cannot listen on 127.0.0.1:%ld\n", port);
        return 1;
    }
    std::printf("ketravo-peer listening on %s\n", peer.baseUrl().c_str());
    std::fflush(stdout);
    while (!g_stop.load()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    peer.stop();
    std::printf("ketravo-peer stopped\n");
    return 0;
}
