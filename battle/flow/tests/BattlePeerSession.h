#pragma once
// The real transport against the loopback peer for the battle flow's end-to-end tests: debug
// configuration (plain http, no gates), the web loader, the HTTP channel and the scheduler on a
// game-start object, the network manager pointed at the peer; frames of virtual time with a short
// real pause each, so the peer's thread gets to answer.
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
        Global::schedulerMgr = engine::Ref<SchedulerManager>(scheduler);
        http = startObject->AddComponent<HttpClientManager>();
        Global::httpClietnMgr = engine::Ref<HttpClientManager>(http);
        startObject->AddComponent<WWWLoader>();
        Services<NetHooks>::get().isInSceneLoading = [] { return false; };
        ConfigFileParser::Instance().addValue("SETTING", "IS_DEBUG", "1");
        ServerGateMgr::Instance().init({});
        Global::netWorkMgr = NetWorkManager::Instance();
        peer = std::make_unique<peer::GameServerPeer>(NetSettings::commandKey());
        ASSERT_TRUE(peer->start());
        net().SetHttpServer(peer::GameServerPeer::HOST, std::to_string(peer->httpPort()));
        net().AddHandler(15, QZNetLib::NetMsgHandler([this](const qz_net::base_message& m) {
                             http->SetSession(static_cast<const qz_net::user_auth_succese_s2c&>(m).session);
                         }));
    }
    void TearDown() override {
        quiesceNet();
        if (peer) {
            peer->stop();
        }
        resetNetStack();
        CoreTest::TearDown();
    }
    NetWorkManager& net() { return *Global::netWorkMgr; }
    void logIn() {
        qz_net::user_auth_c2s auth(
            {qz_net::kvobject(5001, std::string("uid-42")), qz_net::kvobject(5012, std::string("s9"))});
        http->SetServerInfo("s9", "0");
        net().SendMsg(&auth, true, false);
    }
    // Frames of `frameMs` of virtual time until `pred` holds or `realMs` of real time have passed.
    bool runUntil(const std::function<bool()>& pred, int realMs = 5000, double frameMs = 10) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(realMs);
        while (!pred()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            frame(frameMs);
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        return true;
    }

    engine::GameObject* startObject = nullptr;
    SchedulerManager* scheduler = nullptr;
    HttpClientManager* http = nullptr;
    std::unique_ptr<peer::GameServerPeer> peer;
};

} // namespace kt::testing
