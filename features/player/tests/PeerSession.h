#pragma once
// The real transport against the loopback game-server peer, for the features' end-to-end tests:
// the debug configuration (plain http, no gates), the web loader and the posted channel on the
// test's host object, the network manager pointed at a started peer; and frames of virtual time
// kept in step with real time while the peer answers on its own thread.
#include "core/Global.h"
#include "core/config/ConfigFileParser.h"
#include "core/web/WWWLoader.h"
#include "net/HttpClientManager.h"
#include "net/MessagePump.h"
#include "net/NetHooks.h"
#include "net/NetMsgDispatch.h"
#include "net/NetSettings.h"
#include "net/NetWorkManager.h"
#include "net/ServerGateMgr.h"
#include "net/testing/NetStackReset.h"
#include "tools/peer/GameServerPeer.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace kt::testing {

class PeerSession {
public:
    // Before the feature's own wiring.
    void wire(engine::GameObject* host) {
        Services<NetHooks>::reset();
        NetSettings::reset();
        ServerGateMgr::Instance().reset();
        ConfigFileParser::Instance().clear();
        ConfigFileParser::Instance().addValue("SETTING", "IS_DEBUG", "1"); // as the package says
        NetSettings::adoptPackagedDebugMode();
        ServerGateMgr::Instance().init({}); // debug: gates off
        host->AddComponent<WWWLoader>();
        Global::httpClietnMgr = engine::Ref<HttpClientManager>(host->AddComponent<HttpClientManager>());
    }
    // After it: the peer started and the network manager (made here unless the test made it)
    // pointed at it. `beforeStart` may add HTTP routes, which the peer takes only before it starts.
    bool startPeer(const std::function<void(peer::GameServerPeer&)>& beforeStart = {}) {
        if (!Global::netWorkMgr) {
            Global::netWorkMgr = NetWorkManager::Instance();
        }
        peer = std::make_unique<peer::GameServerPeer>(NetSettings::commandKey());
        if (beforeStart) {
            beforeStart(*peer);
        }
        if (!peer->start()) {
            return false;
        }
        Global::netWorkMgr->SetHttpServer(peer::GameServerPeer::HOST, std::to_string(peer->httpPort()));
        return true;
    }
    void tearDown() {
        quiesceNet();
        if (peer) {
            peer->stop();
        }
        resetNetStack();
    }

    // Runs frames (through `frame`, with the real time passed) until `pred` holds or the limit.
    static bool runRealTime(const std::function<void(double ms)>& frame, const std::function<bool()>& pred,
                            int realMs = 8000) {
        auto start = std::chrono::steady_clock::now();
        auto last = start;
        while (!pred()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            auto now = std::chrono::steady_clock::now();
            if (now - start > std::chrono::milliseconds(realMs)) {
                return false;
            }
            frame(std::chrono::duration<double, std::milli>(now - last).count());
            last = now;
        }
        return true;
    }

    std::unique_ptr<peer::GameServerPeer> peer;
};

} // namespace kt::testing
