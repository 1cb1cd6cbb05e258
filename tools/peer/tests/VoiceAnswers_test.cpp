/*
 * Runs the peer's voice family over real HTTP: a recording is uploaded, fetched back from the
 * address in the reply, and then bad uploads and unknown names are tried. The family's own record
 * of uploads is read last, to show that only the good one was kept.
 */
#include "engine/testing/EngineFixture.h"
#include "tools/peer/ChatAnswers.h"
#include "tools/peer/GameServerPeer.h"

#include <gtest/gtest.h>
#include <httplib.h>

namespace kt::peer {
namespace {

class VoiceAnswersTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The family is installed before the server starts, and the client is made after, when the
        // port is known.
        voice.install(server);
        ASSERT_TRUE(server.start());
        client = std::make_unique<httplib::Client>(GameServerPeer::HOST, server.httpPort());
    }
    void TearDown() override {
        server.stop();
        EngineTest::TearDown();
    }
    GameServerPeer server{"peer-test-key"};
    VoiceAnswers voice;
    std::unique_ptr<httplib::Client> client;
};

TEST_F(VoiceAnswersTest, ARecordingIsStoredUnderANameOfThePeersOwnAndServedBack) {
    auto res = client->Post("/voice/upload?server=9&roleid=77", std::string("ID3abc"), "application/octet-stream");
    ASSERT_TRUE(res);
    ASSERT_EQ(res->status, 200);
    const std::string prefix = server.baseUrl() + "/voice/";
    ASSERT_EQ(res->body.rfind(prefix, 0), 0u) << res->body;
    // The reply is a full address; the client already has the host, so only the path is passed on.
    auto got = client->Get(res->body.substr(server.baseUrl().size()));
    ASSERT_TRUE(got);
    EXPECT_EQ(got->status, 200);
    EXPECT_EQ(got->body, "ID3abc");

    struct Case {
        std::string path;
        std::string body;
        int status;
    } refused[] = {
        {"/voice/upload?roleid=77", "x", 400},         // no server
        {"/voice/upload?server=9&roleid=77", "", 413}, // nothing recorded
        {"/voice/upload?server=9&roleid=77", std::string(3 * 1024 * 1024, 'x'), 413},
    };
    for (const Case& c : refused) {
        auto r = client->Post(c.path, c.body, "application/octet-stream");
        ASSERT_TRUE(r) << c.path;
        EXPECT_EQ(r->status, c.status) << c.path;
    }
    for (const char* path : {"/voice/v9.mp3", "/voice/..%2Fsecret.mp3", "/voice/upload"}) {
        auto r = client->Get(path);
        ASSERT_TRUE(r) << path;
        EXPECT_NE(r->status, 200) << path;
    }
    std::vector<VoiceUpload> ups;
    voice.with([&](PeerVoiceWorld& w) { ups = w.uploads; });
    // The three refused uploads left no record, and the 6 bytes are the length of "ID3abc".
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_EQ(ups[0].server, "9");
    EXPECT_EQ(ups[0].bytes, 6u);
}

} // namespace
} // namespace kt::peer
