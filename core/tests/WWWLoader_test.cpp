/*
 * Drives the web loader against a scripted transport, one simulated frame at a time, so time-outs
 * and callbacks fall on exact steps. The fixture installs the transport before it creates the
 * loader; a test then scripts answers by URL, starts requests and runs frames until a callback has
 * set a local variable. Between them the tests fix the life of a request: no callback inside the
 * starting call, a success that stays registered until it is disposed, and a failure that removes
 * itself.
 */
#include "core/testing/CoreFixture.h"
#include "core/util/UtilsGame.h"
#include "core/web/WWWLoader.h"
#include "engine/Console.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

class WWWLoaderTest : public testing::CoreTest {
protected:
    // The base set-up runs first, and the transport is in place before the loader exists. The
    // loader belongs to its game object, so the fixture keeps only a plain pointer to it.
    void SetUp() override {
        CoreTest::SetUp();
        UtilsGame::resetIdentity();
        engine::Console::setCapture(true);
        fake = std::make_shared<engine::FakeWebTransport>();
        engine::WebRequests::setTransport(fake);
        loader = engine::GameObject::Create("loader")->AddComponent<WWWLoader>();
    }
    // Runs frames of 0.1 s (one routine step each) and returns how many ran until `done`.
    template <class F> int stepsUntil(F done, int max = 500) {
        int n = 0;
        // The limit stops a callback that never comes from hanging the run; the test then fails on
        // its own expectations.
        while (!done() && n < max) {
            frame(100);
            ++n;
        }
        return n;
    }
    std::shared_ptr<engine::FakeWebTransport> fake;
    WWWLoader* loader = nullptr;
};

TEST_F(WWWLoaderTest, KeysCallbacksAndTheRequestLeftForItsOwner) {
    fake->respondText("https://api.test/list", "ok");
    int successes = 0;
    std::string body;
    std::string k0 = loader->load(
        "https://api.test/list",
        [&](const std::shared_ptr<engine::WWW>& w) {
            ++successes;
            body = w->text();
        },
        nullptr, 10.0f);
    // Both callbacks may be null. The query string must stay out of the log, which the two log
    // checks below confirm.
    std::string k1 = loader->load("https://api.test/other?token=secret", nullptr, nullptr, 10.0f);
    EXPECT_EQ(k0, "0");
    EXPECT_EQ(k1, "1");
    EXPECT_EQ(successes, 0); // never inside the call
    EXPECT_NE(logText().find("load https://api.test/other"), std::string::npos);
    EXPECT_EQ(logText().find("secret"), std::string::npos);
    EXPECT_FALSE(engine::Console::contains("load ")); // an ordinary load is no console line
    stepsUntil([&] { return successes > 0; });
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(body, "ok");
    // A success does not remove the request: it can still be found by URL and by key until dispose
    // is called.
    ASSERT_NE(loader->getWWW("https://api.test/list"), nullptr);
    EXPECT_EQ(*loader->getKey("https://api.test/list"), "0");
    loader->dispose("https://api.test/list");
    EXPECT_EQ(loader->getWWW("https://api.test/list"), nullptr);
    EXPECT_FALSE(loader->getKey("https://api.test/list"));
    // Clearing first makes the next check cover only the dispose of an unknown URL, which must
    // print nothing.
    engine::Console::clearCaptured();
    loader->dispose("https://api.test/none");
    EXPECT_TRUE(engine::Console::captured().empty());
    // Looking up an unknown key gives null and leaves a log line, unlike the silent dispose above.
    EXPECT_EQ(loader->getWWWByKey("77"), nullptr);
    EXPECT_NE(logText().find("No WWW in Dic Key is 77"), std::string::npos);
}

TEST_F(WWWLoaderTest, TimeOutsCountStepsAndAnAnswerOnTheLastStepIsASuccess) {
    struct Case {
        float wait;
        int steps; // steps after the first, the one inside the call
    };
    // Counting the step inside the call, ten seconds last 100 steps and five seconds last 51, so
    // the count is not simply the wait divided by 0.1. The figures are pinned per wait time.
    for (Case c : {Case{10.0f, 99}, Case{5.0f, 50}}) {
        fake->hang("https://slow.test/*");
        // The optional tells "not called yet" from a call, whatever text that call carries.
        std::optional<std::string> error;
        loader->load(
            "https://slow.test/x", nullptr, [&](const std::string& e) { error = e; }, c.wait);
        EXPECT_EQ(stepsUntil([&] { return error.has_value(); }), c.steps) << c.wait;
        EXPECT_EQ(*error, "");
        EXPECT_EQ(loader->inFlight(), 0u);
    }
    // Finished exactly when the time runs out: still a success.
    engine::FakeWebTransport::Response r;
    r.body = {'y'};
    // The same 50 as the later steps of the five-second case above, so the answer and the time-out
    // meet on one step.
    r.afterPolls = 50;
    fake->respond("https://edge.test/x", r);
    bool ok = false;
    bool failed = false;
    loader->load(
        "https://edge.test/x", [&](const std::shared_ptr<engine::WWW>&) { ok = true; },
        [&](const std::string&) { failed = true; }, 5.0f);
    stepsUntil([&] { return ok || failed; });
    EXPECT_TRUE(ok);
    EXPECT_FALSE(failed);
}

TEST_F(WWWLoaderTest, ErrorsReleaseTheRequestAndDisposedRequestsGetNoCallback) {
    fake->fail("https://down.test/x", "Couldn't connect to server");
    std::string err;
    std::string key = loader->load(
        "https://down.test/x", nullptr, [&](const std::string& e) { err = e; }, 10.0f);
    stepsUntil([&] { return !err.empty(); });
    EXPECT_EQ(err, "Couldn't connect to server");
    EXPECT_EQ(loader->inFlight(), 0u);
    // No error callback: removed silently.
    loader->load("https://down.test/x", nullptr, nullptr, 10.0f);
    frames(10, 100);
    EXPECT_EQ(loader->inFlight(), 0u);

    fake->hang("https://slow.test/*");
    int calls = 0;
    // One generic lambda serves as success and error callback, so a call of either kind is
    // counted.
    auto count = [&](auto&&...) { ++calls; };
    std::string k = loader->load("https://slow.test/a", count, count, 1.0f);
    engine::WWWForm form;
    form.AddField("a", "b");
    std::string f = loader->post("https://slow.test/form", form, count, count, 1.0f);
    loader->post("https://slow.test/bytes", {1, 2}, count, count, 1.0f, std::nullopt);
    // The requests are dropped by key and by URL, before any frame has run.
    loader->disposeByKey(k);
    loader->disposeByKey(f);
    loader->dispose("https://slow.test/bytes");
    // Three seconds of frames go well past the one-second waits, so a time-out that still reported
    // would be counted.
    frames(30, 100);
    EXPECT_EQ(calls, 0);
}

TEST_F(WWWLoaderTest, TwoBytePostsToOneUrlNeverShareARequest) {
    fake->respondText("https://api.test/web_cmd", "answer", 3);
    std::vector<std::string> seen;
    loader->post(
        "https://api.test/web_cmd", {1},
        [&](const std::shared_ptr<engine::WWW>& w) { seen.push_back("first " + w->text()); },
        [&](const std::string& e) { seen.push_back("first error " + e); }, 10.0f, std::nullopt);
    loader->post(
        "https://api.test/web_cmd", {2},
        [&](const std::shared_ptr<engine::WWW>& w) { seen.push_back("second " + w->text()); },
        [&](const std::string& e) { seen.push_back("second error " + e); }, 10.0f,
        engine::WebHeaders{{"Content-Type", "application/octet-stream"}});
    // The second post to the same URL replaces the first, which then gets neither its success nor
    // its error callback. Both had already reached the transport, hence two recorded requests, and
    // the second must carry its own body.
    frames(20, 100);
    EXPECT_EQ(seen, std::vector<std::string>{"second answer"});
    ASSERT_EQ(fake->requests().size(), 2u);
    EXPECT_EQ(fake->requests()[1].body, std::vector<uint8_t>{2});
    EXPECT_EQ(loader->inFlight(), 1u); // the success stays for its owner
}

TEST_F(WWWLoaderTest, ARequestThatEndsAtItsFirstStepStillCallsBackOnALaterStep) {
    // A wait time already used up by the first step: every kind of request would end there.
    fake->hang("https://slow.test/*");
    std::vector<std::string> errors;
    auto onError = [&](const std::string& kind) {
        // `kind` is captured by value because the argument is a temporary string, gone long before
        // the callback runs; `errors` outlives the requests and is captured by reference.
        return [&errors, kind](const std::string&) { errors.push_back(kind); };
    };
    engine::WWWForm form;
    form.AddField("a", "b");
    loader->load("https://slow.test/get", nullptr, onError("get"), 0.0f);
    loader->post("https://slow.test/form", form, nullptr, onError("form"), 0.05f);
    loader->post("https://slow.test/bytes", {1}, nullptr, onError("bytes"), -1.0f, std::nullopt);
    // The waits of 0, 0.05 and -1 seconds are all spent by a step of 0.1 s, yet the three requests
    // stay in flight until the next frame, which reports them in the order they were started.
    EXPECT_TRUE(errors.empty()); // none inside its call
    EXPECT_EQ(loader->inFlight(), 3u);
    frame(100);
    EXPECT_EQ(errors, (std::vector<std::string>{"get", "form", "bytes"}));
    EXPECT_EQ(loader->inFlight(), 0u);
}

} // namespace
} // namespace kt
