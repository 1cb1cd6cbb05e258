// The loopback peer as a program of its own, for the demo: the packaged configuration's addresses
// name its port. It serves until SIGINT or SIGTERM.
#include "net/NetSettings.h"
#include "tools/peer/GameServerPeer.h"
#include "tools/peer/PeerFamily.h"
#include "tools/peer/PeerWorld.h"
#include "tools/peer/UpdateContent.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

// The one thing the signal handler touches; main polls it between its sleeps.
std::atomic<bool> g_stop{false};

// Only stores the flag, because a signal handler may not print or take locks. The shutdown itself
// runs in main, after the sleep in progress.
extern "C" void onSignal(int) {
    g_stop.store(true);
}

constexpr const char* kUsage =
    "Usage: ketravo-peer [--port N] [--update PACKAGE CDN] [--first-battle] [--no-push-channel]\n"
    "Serves the loopback game server on 127.0.0.1:N (default 18480) until stopped. With --update, writes\n"
    "the demo resource update: its manifests into the package folder PACKAGE and its archives into CDN,\n"
    "which the content server then serves under /cdn. With --first-battle, a role's first entry into\n"
    "the game is the scripted opening battle, which leads to the first campaign field; without it, the\n"
    "main city.\n"
    "Joining the game names the TCP push connection's address, as the game server does; the peer accepts\n"
    "the client's introduction, pushes it the chat times (numbered), answers its heartbeats and says so on\n"
    "stdout. With --no-push-channel it names no address, and the client keeps to HTTP.\n"
    "The client finds the peer through config.ini in its content folder, whose addresses name\n"
    "http://127.0.0.1:18480; a peer on another port needs them changed to match. A port another\n"
    "program already listens on is refused (status 1).\n";

// Returns the status for wrong usage, so main can return the call directly. Status 1 is kept for
// failures to write the update or to start.
int needsValue(const std::string& option, const char* what) {
    std::fprintf(stderr, "ketravo-peer: %s needs %s\n\n%s", option.c_str(), what, kUsage);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    long port = 18480;
    std::string updatePackage;
    std::string updateCdn;
    bool firstBattle = false;
    bool pushChannel = true;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // The two checks for missing values come before the branches that use them, so the
        // increments there stay inside argv. For "--update A" alone, i is 1 and argc is 3: 1 + 2
        // >= 3, and it is refused.
        if (a == "--port" && i + 1 >= argc) {
            return needsValue(a, "a port number");
        } else if (a == "--update" && i + 2 >= argc) {
            return needsValue(a, "two folders, PACKAGE and CDN");
        } else if (a == "--port") {
            char* end = nullptr;
            port = std::strtol(argv[++i], &end, 10);
            // Text such as "80x" leaves the end pointer on the x and is refused. An empty argument
            // parses as 0 and falls to the range check, as does a number too large for long. The
            // range also lets the later cast to uint16_t keep the value.
            if (!end || *end != '\0' || port < 1 || port > 65535) {
                std::fprintf(stderr, "ketravo-peer: --port takes a port number, not %s\n\n%s", argv[i], kUsage);
                return 2;
            }
        } else if (a == "--update") {
            // Takes the next two arguments as they come, package folder first, even when one looks
            // like an option.
            updatePackage = argv[++i];
            updateCdn = argv[++i];
        } else if (a == "--first-battle") {
            firstBattle = true;
        } else if (a == "--no-push-channel") {
            pushChannel = false;
        } else if (a == "--help" || a == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else {
            std::fprintf(stderr, "ketravo-peer: unknown option %s\n\n%s", a.c_str(), kUsage);
            return 2;
        }
    }
    // Set before anything starts, so a stop asked for during start-up is remembered and ends the
    // serving loop at its first check.
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    // The client signs its requests with this key until a session replaces it.
    kt::peer::GameServerPeer peer(kt::NetSettings::commandKey());
    if (!updatePackage.empty()) {
        const kt::peer::UpdateContent demo = kt::peer::UpdateContent::demo();
        // The archives are written only after the manifests succeeded, and a failure of either
        // ends the program before it listens.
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
    // Every family the program serves (PeerFamilyList.cpp), with the program's starting world: the
    // login road, the city with the two buildings every city starts with, the first level of the
    // campaign's first field to play, and the rest.
    kt::peer::PeerWorld world;
    // Both switches are set before the families are made on this world and before the first
    // request can come.
    world.plotOpen = firstBattle ? 1 : 0;
    world.pushChannel = pushChannel;
    // Made before the start, so the handlers are registered when the first request arrives. The
    // families keep pointers to the world and clear their login parts in it as they are destroyed,
    // so the world must be declared before them.
    kt::peer::PeerFamilies families(peer, world, {kt::NetSettings::signSalt(), kt::NetSettings::loginSignSalt()},
                                    kt::peer::PeerFamilies::Scope::Program);
    if (!peer.start(static_cast<uint16_t>(port))) {
        std::fprintf(stderr, "ketravo-peer: %s\n", peer.startError().c_str());
        return 1;
    }
    std::printf("ketravo-peer listening on %s\n", peer.baseUrl().c_str());
    // Output to a pipe or file is buffered in blocks; without the flush, whoever waits for this
    // line might not see it while the program runs.
    std::fflush(stdout);
    // What the push connections carried so far, told once each.
    size_t introductions = 0;
    // Like its neighbours, counts what has been printed already, and so is the index of the next
    // new entry. This relies on the peer's lists growing only at their end.
    size_t acknowledged = 0;
    int heartbeats = 0;
    while (!g_stop.load()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        // Held in a local vector, so the reference taken in the loop stays valid while further
        // connections come in.
        const std::vector<kt::peer::PeerTcpConnect> connects = peer.tcpConnects();
        for (; introductions < connects.size(); ++introductions) {
            const kt::peer::PeerTcpConnect& c = connects[introductions];
            std::printf("ketravo-peer: push connection of role %lld introduced (last push %u)%s\n",
                        static_cast<long long>(c.roleid), c.sn, c.signOk ? "" : ", with a wrong sign");
        }
        const std::vector<uint32_t> acks = peer.tcpAcks();
        for (; acknowledged < acks.size(); ++acknowledged) {
            std::printf("ketravo-peer: push %u acknowledged\n", acks[acknowledged]);
        }
        // The total is read once per round. With 3 told and 5 answered, this prints 4 and 5.
        for (const int now = peer.heartbeats(); heartbeats < now;) {
            std::printf("ketravo-peer: heartbeat %d answered\n", ++heartbeats);
        }
        std::fflush(stdout);
    }
    // Stopped while the families and the world still exist, since the request handlers point into
    // them.
    peer.stop();
    std::printf("ketravo-peer stopped\n");
    return 0;
}
