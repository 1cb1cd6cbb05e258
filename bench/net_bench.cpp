// The transport against the loopback game-server peer over 127.0.0.1: a round trip of 20 posted
// requests, and 10,000 pushed messages through the push connection and the pump.
#include "net/HttpClientManager.h"
#include "net/NetHooks.h"
#include "net/NetSettings.h"
#include "net/NetWorkManager.h"
#include "net/ServerGateMgr.h"
#include "protocol/connection.h"
#include "protocol/login_request_info.h"

#include "core/Global.h"
#include "core/SchedulerManager.h"
#include "core/config/ConfigFileParser.h"
#include "core/log/LoggerHelper.h"
#include "engine/Application.h"
#include "engine/Console.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "tools/peer/GameServerPeer.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <thread>

using namespace kt;

namespace {

// Builds a client and a server peer in one process, then times traffic between them. The
// constructor resets the global state, installs the managers and points the client at the peer's
// port; the destructor takes this down again, so every benchmark starts from its own rig. Both
// benchmarks start traffic and then call run(), which drives engine frames until a condition shows
// that the work has arrived.
struct NetRig {
    std::unique_ptr<peer::GameServerPeer> peer;
    HttpClientManager* http = nullptr;

    NetRig() {
        engine::Engine::instance().reset();
        engine::Console::setQuiet(true);
        engine::Application::setPersistentDataPath(
            (std::filesystem::temp_directory_path() / "ketravo-bench/files").string());
        Global::clearAll();
        Services<NetHooks>::reset();
        ServerGateMgr::Instance().reset();
        ConfigFileParser::Instance().clear();
        ConfigFileParser::Instance().addValue("SETTING", "IS_DEBUG", "1");
        ServerGateMgr::Instance().init({});
        auto* go = engine::GameObject::Create("GameStart");
        Global::install<SchedulerManager>(go->AddComponent<SchedulerManager>());
        http = go->AddComponent<HttpClientManager>();
        Global::install<HttpClientManager>(http);
        Global::install<NetWorkManager>();
        peer = std::make_unique<peer::GameServerPeer>(NetSettings::commandKey());
        peer->start();
        // This comes last because it needs both the installed NetWorkManager and the port reported
        // by the started peer.
        Global::get<NetWorkManager>()->SetHttpServer(peer::GameServerPeer::HOST, std::to_string(peer->httpPort()));
    }
    ~NetRig() {
        // Teardown order matters: the manager is fetched through Global, so this must come before
        // clearAll(), and the client is cleared while the peer is still running.
        Global::get<NetWorkManager>()->clear();
        peer->stop();
        NetWorkManager::Instance()->doClean();
        QZNetLib::MessagePump::Instance()->doClean();
        QZNetLib::NetMsgDispatch::Instance()->doClean();
        Global::clearAll();
        engine::Engine::instance().reset();
        ConfigFileParser::Instance().clear();
    }
    // Frames of 1 ms until `done`, at most `realMs` of real time.
    template <class F> bool run(F done, int realMs = 10000) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(realMs);
        // The condition is tested before the deadline, so a result that is already there returns
        // true without running a frame. The limit is real time, not frame time, and is checked
        // between frames, so one slow frame can overrun it.
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            engine::Engine::instance().runFrame(1.0);
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
        return true;
    }
};

void BM_HttpBatchOf20RequestsRoundTrip(benchmark::State& state) {
    NetRig rig;
    qz_net::tcp_serial_number_ack_c2s request(1);
    for (auto _ : state) {
        for (int i = 0; i < 20; ++i) {
            Global::get<NetWorkManager>()->SendMsg(request, false, true);
        }
        // A batch is finished when no records are left, so the next iteration starts with an empty
        // list.
        if (!rig.run([] { return Global::get<NetWorkManager>()->records().empty(); })) {
            // SkipWithError does not leave the loop by itself, hence the break.
            state.SkipWithError("requests were not acknowledged");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * 20);
}
// Real time is measured because much of a round trip is spent sleeping in run(), which CPU time
// would not count.
BENCHMARK(BM_HttpBatchOf20RequestsRoundTrip)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TcpPushOf10000MessagesThroughThePump(benchmark::State& state) {
    NetRig rig;
    Global::get<NetWorkManager>()->recv_tcp_connect_s2c(
        qz_net::tcp_connect_s2c(peer::GameServerPeer::HOST, rig.peer->tcpPort(), 1));
    if (!rig.run([&] { return !rig.peer->tcpConnects().empty(); })) {
        state.SkipWithError("no push connection");
        return;
    }
    int64_t received = 0;
    // The handler counts into a local by reference, so no message may be dispatched to it after
    // this function returns.
    Global::get<NetWorkManager>()->AddHandler(
        15, QZNetLib::NetMsgHandler([&](const qz_net::base_message&) { ++received; }));
    // The burst is framed once, outside the timed loop, so encoding is not part of the result.
    std::vector<uint8_t> burst;
    for (int i = 0; i < 10000; ++i) {
        auto p = peer::GameServerPeer::frame(qz_net::user_auth_succese_s2c("key", "account", "session-text"));
        burst.insert(burst.end(), p.begin(), p.end());
    }
    for (auto _ : state) {
        // The count is never set back, so the goal moves with it: the first pass waits for 10000,
        // the second for 20000.
        int64_t target = received + 10000;
        rig.peer->pushRaw(burst);
        if (!rig.run([&] { return received >= target; })) {
            state.SkipWithError("pushes were not all dispatched");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * 10000);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(burst.size()));
}
BENCHMARK(BM_TcpPushOf10000MessagesThroughThePump)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
