#pragma once
// The real transport against the loopback peer for the battle flow's end-to-end tests: the
// package's configuration pointed at the peer (the client harness's session), the web loader, the
// HTTP channel and the scheduler on a game-start object; frames of virtual time with a short real
// pause each, so the peer's thread gets to answer.
#include "core/Global.h"
#include "core/SchedulerManager.h"
#include "core/config/ConfigFileParser.h"
#include "core/testing/CoreFixture.h"
#include "core/web/WWWLoader.h"
#include "net/HttpClientManager.h"
#include "net/MessagePump.h"
#include "net/NetHooks.h"
#include "net/NetMsgDispatch.h"
#include "net/NetSettings.h"
#include "net/NetWorkManager.h"
#include "net/ServerGateMgr.h"
#include "net/testing/NetStackReset.h"
#include "protocol/connection.h"
#include "protocol/login_request_info.h"
#include "tools/peer/GameServerPeer.h"
#include "tools/peer/testing/ClientHarness.h"

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

namespace kt::testing {

class BattlePeerTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        resetNetStack();
        startObject = engine::GameObject::Create("GameStart");
        engine::Object::DontDestroyOnLoad(startObject);
        scheduler = startObject->AddComponent<SchedulerManager>();
        Global::install<SchedulerManager>(scheduler);
        session.wire(startObject);
        http = startObject->GetComponent<HttpClientManager>();
        Services<NetHooks>::get().isInSceneLoading = [] { return false; };
        Global::install<NetWorkManager>();
        ASSERT_TRUE(session.startPeer());
        peer = session.peer.get();
        net().AddHandler(15, QZNetLib::NetMsgHandler([this](const qz_net::base_message& m) {
                             http->SetSession(static_cast<const qz_net::user_auth_succese_s2c&>(m).session);
                         }));
    }
    void TearDown() override {
        session.tearDown();
        CoreTest::TearDown();
    }
    NetWorkManager& net() { return *Global::get<NetWorkManager>(); }
    void logIn() {
        qz_net::user_auth_c2s auth(
            {qz_net::kvobject(5001, std::string("uid-42")), qz_net::kvobject(5012, std::string("s9"))});
        http->SetServerInfo("s9", "0");
        net().SendMsg(&auth, true, false);
    }
    // Frames of `frameMs` of virtual time until `pred` holds or `realMs` of real time have passed.
    bool runUntil(const std::function<bool()>& pred, int realMs = 5000, double frameMs = 10) {
        return framesUntil(pred, realMs, frameMs, false);
    }

    // Frames of one battle step each until `pred` holds or `realMs` of real time have passed; the
    // real pause for loopback answers only while a request is out, as a battle is thousands of frames.
    bool playBattle(const std::function<bool()>& pred, int realMs = 60000) {
        return framesUntil(pred, realMs, 30, true);
    }
    bool framesUntil(const std::function<bool()>& pred, int realMs, double frameMs, bool pauseOnlyForRequests) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(realMs);
        while (!pred()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            frame(frameMs);
            if (!pauseOnlyForRequests || (http && http->inFlight())) {
                std::this_thread::sleep_for(std::chrono::microseconds(500));
            }
        }
        return true;
    }

    engine::GameObject* startObject = nullptr;
    SchedulerManager* scheduler = nullptr;
    HttpClientManager* http = nullptr;
    PeerSession session;
    peer::GameServerPeer* peer = nullptr;
};

} // namespace kt::testing
