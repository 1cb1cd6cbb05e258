// The server's messages of every feature family but the internal quests (decoded_fields has
// those), on arbitrary bytes, through the composed client: the bytes are one packet body, decoded
// by its id as the push connection decodes it, and a message whose id the client handles goes
// through the dispatch to every handler the features registered, as the message pump hands it on.
// The client is the launcher's composition on the content's tables and layouts: the game start
// sets up every manager and the login road begins, on a network that answers nothing.
//  - A message the client handles reaches its handlers, and the frames after it run.
//  - The client keeps running: its registry and its network manager stay in place.
//  - Restarts and exits that a message asks for are counted, not made: they would end the
//    composition the next input runs on.
#include "core/AppServices.h"
#include "core/Global.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/WebRequest.h"
#include "fuzz/FuzzSupport.h"
#include "launcher/GameStart.h"
#include "net/NetMsgDispatch.h"
#include "net/NetWorkManager.h"
#include "protocol/PacketDecoder.h"
#include "protocol/internal_quest.h"

#include <memory>
#include <span>
#include <string>

namespace {

size_t g_restarts = 0;
size_t g_exits = 0;

void frames(int n) {
    for (int i = 0; i < n; ++i) {
        kt::engine::Engine::instance().runFrame(1000.0 / 30.0);
    }
}

void setUp() {
    static const bool once = [] {
        namespace fs = std::filesystem;
        const fs::path root = kt::fuzz::scratch("feature_messages");
        kt::engine::Application::setPersistentDataPath((root / "files").string());
        kt::engine::Application::setResourcesPath(std::string(KT_SOURCE_DIR) + "/content");
        kt::engine::Application::setStreamingAssetsPath(std::string(KT_SOURCE_DIR) + "/content");
        (void)kt::engine::Engine::instance();
        // Nothing leaves the process: every request fails at once.
        kt::engine::WebRequests::setTransport(std::make_shared<kt::engine::FakeWebTransport>());
        kt::engine::GameObject* host = kt::engine::GameObject::Create("GameStart");
        kt::GameStart* start = host->AddComponent<kt::GameStart>();
        auto& app = kt::Services<kt::AppServices>::get();
        app.restartGame = [](bool) { ++g_restarts; };
        app.exitGame = [](bool) { ++g_exits; };
        start->StartGame(false);
        // The interface, the start steps and the tables, over the frames they take.
        for (int i = 0; i < 600 && kt::Global::gameState == kt::GameState::LOADING; ++i) {
            frames(1);
        }
        kt::fuzz::check(kt::Global::get<kt::NetWorkManager>() != nullptr);
        return true;
    }();
    (void)once;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kt::fuzz::quiet();
    setUp();
    QZNetLib::PacketDecoder decoder(1u << 20);
    kt::Expected<qz_net::MessagePtr> decoded = decoder.decode(std::span<const uint8_t>(data, size));
    if (!decoded) {
        return 0;
    }
    const qz_net::base_message& msg = **decoded;
    const bool quests =
        msg.msgid >= qz_net::internal_quest_error_s2c::MSG_ID && msg.msgid <= qz_net::internal_quest_start_s2c::MSG_ID;
    const auto dispatch = QZNetLib::NetMsgDispatch::Instance();
    if (quests || dispatch->handlerCount(msg.msgid) == 0) {
        return 0;
    }
    kt::fuzz::check(dispatch->DispatchEvnet(msg));
    frames(2);
    kt::fuzz::check(kt::Global::m_managerList.has_value() && kt::Global::get<kt::NetWorkManager>() != nullptr);
    return 0;
}
