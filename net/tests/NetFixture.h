/*
 * Builds a fresh client network stack for each test. SetUp clears process-wide state, creates the
 * scheduler and the HTTP channel, and points the upward hooks at the fixture, which turns most
 * calls into strings in `events`; the network manager comes into being at the first net(). After
 * useScriptedTransport(), posts are recorded in `posts`, get their reply from `answer` when they
 * start and are completed in poll(). Nothing moves by itself: tests run frames directly or through
 * runUntil() and runRealTime().
 */
#pragma once
// Shared set-up of the transport's tests: a game-start object with the scheduler and the HTTP
// channel, the network manager in the registry, recorded upward hooks, and helpers that read the
// batches the client posts.
#include "net/HostUtil.h"
#include "net/HttpClientManager.h"
#include "net/NetHooks.h"
#include "net/NetSettings.h"
#include "net/NetWorkManager.h"
#include "net/ServerGateMgr.h"
#include "net/testing/NetStackReset.h"
#include "protocol/login_request_info.h"

#include "core/SchedulerManager.h"
#include "core/config/ConfigFileParser.h"
#include "core/testing/CoreFixture.h"
#include "engine/Console.h"
#include "engine/Time.h"
#include "engine/WebRequest.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace kt::testing {

// The channel with its serial counter reachable.
class TestHttpClient : public HttpClientManager {
public:
    void setNextSn(uint32_t sn) { m_sn = sn; }
};

// One packet of a batch: its id and its bytes after the length (flag, id, fields).
struct BatchPacket {
    uint32_t id = 0;
    std::vector<uint8_t> body;
};

// A batch is a two-byte packet count, then for each packet four header bytes, of which the last
// two are the length, and the body. Numbers have the high byte first. With count 1, length 3 and
// body 00 00 15 (hex), the packet has id 21 and `pos` moves from 2 to 9. Input that ends early
// yields the packets read so far, not an error.
inline std::vector<BatchPacket> parseBatch(const std::vector<uint8_t>& b) {
    std::vector<BatchPacket> out;
    if (b.size() < 2) {
        return out;
    }
    size_t count = (b[0] << 8) | b[1], pos = 2;
    for (size_t i = 0; i < count && pos + 4 <= b.size(); ++i) {
        size_t len = (b[pos + 2] << 8) | b[pos + 3];
        // A body under three bytes has no room for the flag and the id, which are read from it
        // below.
        if (pos + 4 + len > b.size() || len < 3) {
            break;
        }
        BatchPacket p;
        p.body.assign(b.begin() + static_cast<std::ptrdiff_t>(pos + 4),
                      b.begin() + static_cast<std::ptrdiff_t>(pos + 4 + len));
        p.id = (p.body[1] << 8) | p.body[2];
        out.push_back(std::move(p));
        pos += 4 + len;
    }
    return out;
}

// Looks at the last packet only, so a batch that ends in another message counts as having no
// request info.
inline std::optional<qz_net::user_request_info_c2s> requestInfo(const std::vector<uint8_t>& batch) {
    auto packets = parseBatch(batch);
    if (packets.empty() || packets.back().id != qz_net::user_request_info_c2s::MSG_ID) {
        return std::nullopt;
    }
    // Skips the flag and the two id bytes; frompacket reads just the fields. `packets` owns these
    // bytes and has to outlive the decoding.
    auto ps = qz_net::PacketStream::view(std::span<const uint8_t>(packets.back().body).subspan(3));
    auto m = qz_net::user_request_info_c2s::frompacket(ps);
    // Also covers a null result of frompacket, as casting a null pointer gives null.
    if (auto* info = dynamic_cast<qz_net::user_request_info_c2s*>(m.get())) {
        return *info;
    }
    return std::nullopt;
}

// Frames messages into a reply body.
inline std::vector<uint8_t> replyBody(const std::vector<const qz_net::base_message*>& msgs) {
    return *QZNetLib::HttpMsgWriter().Writer(msgs);
}

// A web transport that answers each post through a function of the request, after a number of polls.
class ScriptedTransport : public engine::WebTransport {
public:
    struct Answer {
        int32_t status = 200;
        std::vector<uint8_t> body;
        std::optional<std::string> error;
        bool never = false;
        // The post completes in this poll after its start: with 3, two polls pass it by and the
        // third finishes it. 0 acts like 1.
        int32_t afterPolls = 1;
    };
    // By default every post is answered with its acknowledgement.
    std::function<Answer(const engine::WebJob&)> answer = [](const engine::WebJob& job) {
        // A batch without request info gets status 200 and an empty body, so nothing in it is
        // acknowledged.
        Answer a;
        if (auto info = requestInfo(job.body)) {
            qz_net::user_request_info_s2c ack(info->sn);
            a.body = replyBody({&ack});
        }
        return a;
    };
    struct Seen {
        std::string url;
        std::vector<uint8_t> body;
        uint64_t frame;
    };
    std::vector<Seen> posts;

    void start(const std::shared_ptr<engine::WebJob>& job) override {
        posts.push_back({job->url, job->body, engine::Time::frameCount()});
        // The reply is worked out here, not when it is delivered. Replacing `answer` later changes
        // new posts only, not those under way.
        m_live.push_back({job, answer(*job), 0});
    }
    void cancel(engine::WebJob& job) override {
        // The job is forgotten without being marked done, so no later poll touches it.
        std::erase_if(m_live, [&](const Live& l) { return l.job.get() == &job; });
    }
    void poll() override {
        auto live = m_live;
        for (Live& l : m_live) {
            // The order matters little for timing: a `never` post is skipped before its polls are
            // counted and stays until it is cancelled.
            if (l.a.never || ++l.polls < l.a.afterPolls) {
                continue;
            }
            l.job->status = l.a.status;
            l.job->error = l.a.error;
            // An error status without a text of its own gets one, so 502 becomes "HTTP 502". A
            // scripted `error` takes precedence.
            if (!l.a.error && l.a.status >= 400) {
                l.job->error = "HTTP " + std::to_string(l.a.status);
            }
            l.job->response = l.a.body;
            // Set after the other results, so a job marked done is complete. The erase below goes
            // by this mark.
            l.job->done = true;
        }
        std::erase_if(m_live, [](const Live& l) { return l.job->done; });
    }

private:
    struct Live {
        std::shared_ptr<engine::WebJob> job;
        Answer a;
        int32_t polls;
    };
    std::vector<Live> m_live;
};

class NetTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // These outlive a single test, so they are emptied before anything is built on them;
        // otherwise hooks, hosts or settings of the previous test would carry over.
        Services<NetHooks>::reset();
        NetSettings::reset();
        ServerGateMgr::Instance().reset();
        ConfigFileParser::Instance().clear();
        HostUtil::table().hostDict.clear();
        engine::Console::setCapture(true);
        startObject = engine::GameObject::Create("GameStart");
        engine::Object::DontDestroyOnLoad(startObject);
        scheduler = startObject->AddComponent<SchedulerManager>();
        // The scheduler and the channel are registered here, ahead of any network manager, which
        // net() creates later.
        Global::install<SchedulerManager>(scheduler);
        http = startObject->AddComponent<TestHttpClient>();
        Global::install<HttpClientManager>(http);
        auto& h = Services<NetHooks>::get();
        h.showLoading = [this](LoadingType t) { events.push_back("show:" + std::to_string(static_cast<int>(t))); };
        h.hideLoading = [this](LoadingType t) { events.push_back("hide:" + std::to_string(static_cast<int>(t))); };
        h.isInSceneLoading = [] { return false; };
        h.showTopDialog = [this](TopDialogRequest r) {
            // The text is read before the request is moved away on the next line. The request is
            // stored even when `refuseDialog` makes the hook answer no, so a filled `dialog` does
            // not prove that one was accepted.
            events.push_back("dialog:" + r.text);
            dialog = std::move(r);
            return !refuseDialog;
        };
        h.hideWindow = [this](const std::string& w) { events.push_back("hideWindow:" + w); };
        h.restartGame = [this](bool k) { events.push_back(std::string("restart:") + (k ? "1" : "0")); };
        h.serverDiscountHook = [this](const std::string& ip) { events.push_back("discount:" + ip); };
        h.checkServerConnected = [this](std::function<void()> done) {
            events.push_back("check");
            // Called at once, so whatever follows the server check has already happened when the
            // hook returns.
            done();
        };
        h.accountUid = [] { return std::string("uid-42"); };
        // Read at each call, so a test may change `roleId` midway.
        h.roleId = [this] { return roleId; };
    }
    void TearDown() override {
        // Comes before the stack is wound down, since a post started during that would still call
        // the test's function. The default one captures nothing.
        if (transport) {
            transport->answer = ScriptedTransport().answer; // tests' answers may capture their locals
        }
        quiesceNet();
        resetNetStack();
        CoreTest::TearDown();
    }

    NetWorkManager& net() {
        // Created on first use, so a test that needs the manager to be absent must not call net().
        if (!Global::get<NetWorkManager>()) {
            Global::install<NetWorkManager>();
        }
        return *Global::get<NetWorkManager>();
    }
    void useScriptedTransport() {
        // Replaces any earlier transport along with its posts, so set `answer` after this call.
        // The pointer is null until then.
        transport = std::make_shared<ScriptedTransport>();
        engine::WebRequests::setTransport(transport);
    }
    size_t countEvents(const std::string& e) const { return std::count(events.begin(), events.end(), e); }

    // Runs frames of `frameMs` of virtual time, with a short real pause each so that network threads
    // get to work, until `pred` holds or `realMs` of real time have passed.
    bool runUntil(const std::function<bool()>& pred, int realMs = 5000, double frameMs = 10) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(realMs);
        // Checked before the first frame and again after each one: no frame runs if it already
        // holds, and success in the last frame counts even past the deadline. By default 3 s of
        // virtual time take 300 frames, whose pauses add up to about 150 ms.
        while (!pred()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            frame(frameMs);
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        return true;
    }
    // Frames that keep virtual time in step with real time.
    bool runRealTime(const std::function<bool()>& pred, int realMs = 5000) {
        auto start = std::chrono::steady_clock::now();
        auto last = start;
        while (!pred()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            auto now = std::chrono::steady_clock::now();
            if (now - start > std::chrono::milliseconds(realMs)) {
                return false;
            }
            frame(std::chrono::duration<double, std::milli>(now - last).count());
            // Uses the same reading as the frame above, so the time spent inside frame() is
            // counted in the next step and the two clocks do not drift apart.
            last = now;
        }
        return true;
    }

    engine::GameObject* startObject = nullptr;
    SchedulerManager* scheduler = nullptr;
    TestHttpClient* http = nullptr;
    std::shared_ptr<ScriptedTransport> transport;
    std::vector<std::string> events;
    std::optional<TopDialogRequest> dialog;
    bool refuseDialog = false;
    int64_t roleId = 0;
};

} // namespace kt::testing
