#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/WebRequest.h"
#include "engine/testing/EngineFixture.h"

#include <fstream>
#include <gtest/gtest.h>

using namespace kt::engine;

namespace {

class WebRequestTest : public kt::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        fake = std::make_shared<FakeWebTransport>();
        WebRequests::setTransport(fake);
    }
    std::shared_ptr<FakeWebTransport> fake;
};

TEST_F(WebRequestTest, LocalFilesAreReadOnTheNextPollNeverInsideTheCall) {
    auto path = tempDir() / "streaming/config.ini";
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << "\xEF\xBB\xBF[SETTING]";
    for (std::string url : {"file://" + path.string(), path.string()}) {
        auto w = WWW::Get(url);
        EXPECT_FALSE(w->isDone());
        frame();
        ASSERT_TRUE(w->isDone()) << url;
        EXPECT_FALSE(w->error());
        EXPECT_EQ(w->text(), "[SETTING]");
        EXPECT_EQ(w->url(), url);
    }
    auto missing = WWW::Get("file:///no/such/file");
    frame();
    ASSERT_TRUE(missing->error());
    auto odd = WWW::Get("ftp://host/x");
    frame();
    ASSERT_TRUE(odd->error());
    EXPECT_NE(odd->error()->find("unsupported URL"), std::string::npos);
    EXPECT_TRUE(fake->requests().empty());
}

TEST_F(WebRequestTest, ScriptedAnswersArriveAfterTheirPollsWithProgress) {
    FakeWebTransport::Response r;
    r.body = {'o', 'k'};
    r.afterPolls = 4;
    fake->respond("https://cdn.example.com/*", r);
    FakeWebTransport::Response gone404;
    gone404.status = 404;
    fake->respond("https://cdn.example.com/gone", gone404);
    fake->fail("https://down.example.com/", "Couldn't connect to server");
    auto w = WWW::Get("https://cdn.example.com/a?b=1");
    auto gone = WWW::Get("https://cdn.example.com/gone");
    auto down = WWW::Get("https://down.example.com/");
    frames(2);
    EXPECT_FALSE(w->isDone());
    EXPECT_FLOAT_EQ(w->progress(), 0.5f);
    EXPECT_EQ(*gone->error(), "404 Not Found");
    EXPECT_EQ(*down->error(), "Couldn't connect to server");
    frames(2);
    ASSERT_TRUE(w->isDone());
    EXPECT_EQ(w->text(), "ok");
    EXPECT_EQ(w->progress(), 1.0f);
    EXPECT_EQ(fake->requests()[0].url, "https://cdn.example.com/a?b=1");
}

TEST_F(WebRequestTest, PostsCarryTheirBodyAndHeaders) {
    fake->respondText("https://api.example.com/*", "{}");
    WWWForm form;
    form.AddField("account", "a b&c");
    form.AddField("pwd", "x=y");
    auto f = WWW::Post("https://api.example.com/login", form);
    auto b = WWW::Post("https://api.example.com/web_cmd", {1, 2, 3},
                       WebHeaders{{"Content-Type", "application/octet-stream"}});
    auto n = WWW::Post("https://api.example.com/raw", {9}, std::nullopt);
    frame();
    ASSERT_EQ(fake->requests().size(), 3u);
    auto& formSeen = fake->requests()[0];
    EXPECT_EQ(formSeen.method, WebJob::Method::Post);
    EXPECT_EQ(std::string(formSeen.body.begin(), formSeen.body.end()), "account=a%20b%26c&pwd=x%3Dy");
    EXPECT_EQ(fake->requests()[1].body, (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(fake->requests()[1].headers.at(0).second, "application/octet-stream");
    EXPECT_TRUE(fake->requests()[2].headers.empty());
    EXPECT_TRUE(f->isDone() && b->isDone() && n->isDone());
}

TEST_F(WebRequestTest, AFormWithAFilePartGoesAsMultipartInItsOrderWithABoundaryFoundInNoPart) {
    fake->respondText("https://api.example.com/*", "{}");
    WWWForm form;
    form.AddField("roleid", "42");
    form.AddField("filename", "log/a\"b.txt");
    // Bytes that hold the first boundary the form would try, and a NUL.
    const char bytes[] = "PK\0\x01------KetravoFormBoundary0 tail";
    const std::string raw(bytes, sizeof bytes - 1);
    form.AddBinaryData("data", std::vector<uint8_t>(raw.begin(), raw.end()), "data.dat");
    auto w = WWW::Post("https://api.example.com/upload", form);
    frame();
    ASSERT_EQ(fake->requests().size(), 1u);
    const auto& seen = fake->requests()[0];
    EXPECT_EQ(seen.headers.at(0).second, "multipart/form-data; boundary=----KetravoFormBoundary1");
    const std::string b = "------KetravoFormBoundary1";
    EXPECT_EQ(std::string(seen.body.begin(), seen.body.end()),
              b + "\r\nContent-Disposition: form-data; name=\"roleid\"\r\n\r\n42\r\n" + b +
                  "\r\nContent-Disposition: form-data; name=\"filename\"\r\n\r\nlog/a\"b.txt\r\n" + b +
                  "\r\nContent-Disposition: form-data; name=\"data\"; filename=\"data.dat\"\r\n"
                  "Content-Type: application/octet-stream\r\n\r\n" +
                  raw + "\r\n" + b + "--\r\n");
    EXPECT_TRUE(w->isDone());
}

TEST_F(WebRequestTest, DisposeAbandonsAndResponsesAreCapped) {
    fake->hang("https://slow.example.com/x");
    auto w = WWW::Get("https://slow.example.com/x");
    frame();
    EXPECT_EQ(fake->running(), 1u);
    w->Dispose();
    EXPECT_EQ(fake->running(), 0u);
    EXPECT_FALSE(w->isDone());
    EXPECT_TRUE(w->bytes().empty());

    WebRequests::setMaxResponseBytes(3);
    fake->respondText("https://big.example.com/x", "four");
    auto big = WWW::Get("https://big.example.com/x");
    auto path = tempDir() / "big.bin";
    std::ofstream(path) << "four";
    auto local = WWW::Get(path.string());
    frame();
    ASSERT_TRUE(big->error());
    EXPECT_NE(big->error()->find("larger than 3 bytes"), std::string::npos);
    EXPECT_TRUE(big->bytes().empty());
    ASSERT_TRUE(local->error());
}

} // namespace
