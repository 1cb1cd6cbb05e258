/*
 * Exercises web requests in two ways: against a scripted fake transport, and against real sockets
 * on the loopback address. A request is started by a call and only moves on when a frame runs, so
 * each test starts it, pumps frames, then reads the result or error. The fixture installs a new
 * fake for each test and keeps a pointer to it, through which answers are scripted and sent
 * requests inspected. The redirect test removes that fake and runs small servers on their own
 * threads, so what it shares with them is locked or atomic.
 */
#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/WebRequest.h"
#include "engine/testing/EngineFixture.h"

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace kt::engine;

namespace {

class WebRequestTest : public kt::testing::EngineTest {
protected:
    // The base set-up runs first, so the engine is ready before the transport is swapped.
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
    // The file starts with a UTF-8 byte order mark, which text() must leave out. The temporary
    // stream closes at the end of this statement, so the bytes are on disk before the request
    // reads them.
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
    // An unsupported scheme is reported like any other failure, through error() after a frame, and
    // not by the call itself.
    auto odd = WWW::Get("ftp://host/x");
    frame();
    ASSERT_TRUE(odd->error());
    EXPECT_NE(odd->error()->find("unsupported URL"), std::string::npos);
    // Neither local reads nor the refused scheme may reach the transport.
    EXPECT_TRUE(fake->requests().empty());
}

TEST_F(WebRequestTest, ScriptedAnswersArriveAfterTheirPollsWithProgress) {
    FakeWebTransport::Response r;
    r.body = {'o', 'k'};
    // With 4 polls to wait, two frames give a progress of 2/4 = 0.5 and two more complete the
    // request.
    r.afterPolls = 4;
    fake->respond("https://cdn.example.com/*", r);
    FakeWebTransport::Response gone404;
    gone404.status = 404;
    // This URL also matches the wildcard above. The 404 expected below shows that the exact rule,
    // added later, wins.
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
    // The query string must reach the transport unchanged.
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
    // With no headers given, the request must go out with an empty list, not with a default
    // content type.
    auto n = WWW::Post("https://api.example.com/raw", {9}, std::nullopt);
    frame();
    // An ASSERT, because the entries are indexed below. They stand in the order the posts were
    // made.
    ASSERT_EQ(fake->requests().size(), 3u);
    auto& formSeen = fake->requests()[0];
    EXPECT_EQ(formSeen.method, WebJob::Method::Post);
    // Names and values are joined by = and &, so those characters inside a value must be escaped
    // or the server would split it wrongly. A space becomes %20, not a plus sign.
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
    // The slash and the quote are part of a value, not of a header line, so they are expected in
    // the body unescaped.
    form.AddField("filename", "log/a\"b.txt");
    // Bytes that hold the first boundary the form would try, and a NUL.
    const char bytes[] = "PK\0\x01------KetravoFormBoundary0 tail";
    // The length is passed explicitly because the text holds a NUL, at which a plain C string
    // would end. The 1 taken off is the terminator alone.
    const std::string raw(bytes, sizeof bytes - 1);
    form.AddBinaryData("data", std::vector<uint8_t>(raw.begin(), raw.end()), "data.dat");
    auto w = WWW::Post("https://api.example.com/upload", form);
    frame();
    ASSERT_EQ(fake->requests().size(), 1u);
    const auto& seen = fake->requests()[0];
    // The file's bytes contain the candidate ending in 0, so the form has to move on to 1.
    // Otherwise a reader would cut the part short in the middle of the data.
    EXPECT_EQ(seen.headers.at(0).second, "multipart/form-data; boundary=----KetravoFormBoundary1");
    // A delimiter line is two dashes followed by the boundary, hence six dashes here against four
    // in the header. The last one has two more dashes after it.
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
    // Disposing removes the job from the transport, but the request does not become done. Code
    // that waits for isDone() on a disposed request would wait for good.
    w->Dispose();
    EXPECT_EQ(fake->running(), 0u);
    EXPECT_FALSE(w->isDone());
    EXPECT_TRUE(w->bytes().empty());

    // "four" is one byte over this limit. The cap must hold for network answers and local files
    // alike, and the oversized answer leaves an error and no partial bytes.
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

namespace {

// A plain-HTTP server on 127.0.0.1 and a free port, on its own thread: every request is kept
// (method, path, body) and answered whole by `answer(path)`, then the connection closes.
class LoopbackServer {
public:
    struct Seen {
        std::string method;
        std::string path;
        std::string body;
    };
    // On any failure the port stays 0 and no thread starts, so callers must check port() before
    // using the server.
    explicit LoopbackServer(std::function<std::string(const std::string&)> answer) : m_answer(std::move(answer)) {
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in at{};
        at.sin_family = AF_INET;
        at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof at;
        // The address was zeroed, so it asks for port 0 and the system picks a free one;
        // getsockname then tells which. Listening starts before the port is published, so a client
        // can connect as soon as it knows it.
        if (m_fd < 0 || ::bind(m_fd, reinterpret_cast<sockaddr*>(&at), sizeof at) != 0 || ::listen(m_fd, 8) != 0 ||
            ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&at), &len) != 0) {
            return;
        }
        m_port = ntohs(at.sin_port);
        // Started last, once the socket is listening and the port is stored.
        m_thread = std::thread([this] { serve(); });
    }
    ~LoopbackServer() {
        // The thread is stopped and joined before the socket closes, because it may still be
        // polling that descriptor.
        m_stop = true;
        if (m_thread.joinable()) {
            m_thread.join();
        }
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    int port() const { return m_port; }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_port) + path; }
    // Returns a copy made under the lock, as the server thread may add an entry at any moment.
    std::vector<Seen> seen() const {
        std::lock_guard lock(m_mu);
        return m_seen;
    }

private:
    // Handles one connection at a time: reads the whole request, records it, answers and closes.
    void serve() {
        while (!m_stop) {
            pollfd p{m_fd, POLLIN, 0};
            // The 50 ms limit lets the loop look at m_stop regularly; with an endless wait the
            // destructor's join could hang.
            if (::poll(&p, 1, 50) <= 0) {
                continue;
            }
            const int c = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC);
            if (c < 0) {
                continue;
            }
            std::string in;
            char buf[4096];
            size_t headEnd = std::string::npos;
            size_t want = 0;
            // A request may arrive in several pieces, so reading goes on until the header and the
            // announced body are complete, or the peer closes.
            for (ssize_t n; (n = ::recv(c, buf, sizeof buf, 0)) > 0;) {
                in.append(buf, static_cast<size_t>(n));
                if (headEnd == std::string::npos && (headEnd = in.find("\r\n\r\n")) != std::string::npos) {
                    // Header names ignore case, so a lowered copy is searched, which leaves the
                    // body untouched. "content-length:" is 15 characters long, and with the blank
                    // line ending 4 bytes past headEnd, a length of 5 makes want headEnd + 9.
                    std::string head = toLowerAscii(in.substr(0, headEnd));
                    const size_t cl = head.find("content-length:");
                    want = headEnd + 4 + (cl == std::string::npos ? 0 : std::stoul(head.substr(cl + 15)));
                }
                if (headEnd != std::string::npos && in.size() >= want) {
                    break;
                }
            }
            Seen s;
            // In "POST /start HTTP/1.1" the spaces are at 4 and 11, so the path is the 6
            // characters from 5. A request cut off before its header ended is neither recorded nor
            // answered.
            const size_t sp1 = in.find(' ');
            const size_t sp2 = sp1 == std::string::npos ? sp1 : in.find(' ', sp1 + 1);
            if (sp2 != std::string::npos && headEnd != std::string::npos) {
                s.method = in.substr(0, sp1);
                s.path = in.substr(sp1 + 1, sp2 - sp1 - 1);
                s.body = in.substr(headEnd + 4);
                {
                    // Recorded before the answer is sent, so a client holding its answer can count
                    // on finding the request in seen(). The lock is released before the callback
                    // and the send.
                    std::lock_guard lock(m_mu);
                    m_seen.push_back(s);
                }
                const std::string out = m_answer(s.path);
                (void)!::send(c, out.data(), out.size(), MSG_NOSIGNAL);
            }
            ::close(c);
        }
    }

    std::function<std::string(const std::string&)> m_answer;
    int m_fd = -1;
    int m_port = 0;
    // Set by the destroying thread and read by the serving one.
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
    mutable std::mutex m_mu;
    std::vector<Seen> m_seen;
};

// Builds a whole response. The Location header is left out when empty, and the length is the
// body's size in bytes.
std::string answer(const std::string& status, const std::string& location, const std::string& body) {
    return "HTTP/1.1 " + status + "\r\n" + (location.empty() ? "" : "Location: " + location + "\r\n") +
           "Content-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

// The real transport against two loopback servers: the first redirects "/start" as the case says
// ("PORT" in the location stands for its own port) and answers "/landed" itself; the second
// answers everything.
TEST_F(WebRequestTest, APostFollowsNoRedirectToAnotherSchemeHostOrPort) {
    // Drops the fake that the fixture installed, so these requests travel over real sockets.
    WebRequests::setTransport(nullptr);
    LoopbackServer other([](const std::string&) { return answer("200 OK", "", "elsewhere"); });
    ASSERT_NE(other.port(), 0);
    const std::string away = other.url("/landed");
    struct Case {
        const char* what;
        bool post;
        const char* status;
        std::string location;
        // For a refused case this is null, which selects the error checks in the loop below.
        const char* reply; // none: refused
    };
    const Case cases[] = {
        {"a POST sent on with its body to another port", true, "307 Temporary Redirect", away, nullptr},
        {"a POST turned into a GET to another port", true, "302 Found", away, nullptr},
        {"a POST kept on its port under another host name", true, "308 Permanent Redirect",
         "http://localhost:PORT/landed", nullptr},
        {"a POST to another scheme", true, "307 Temporary Redirect", "https://127.0.0.1:PORT/landed", nullptr},
        {"a POST within its own origin", true, "308 Permanent Redirect", "/landed", "landed here"},
        {"a GET to another port", false, "302 Found", away, "elsewhere"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The callback needs a port that is known only after its server exists, and it runs on the
        // server's thread, hence an atomic filled in afterwards. It is declared before the server
        // so that it outlives the thread reading it.
        std::atomic<int> port{0};
        LoopbackServer first([&](const std::string& path) {
            std::string location = c.location;
            if (size_t at = location.find("PORT"); at != std::string::npos) {
                location.replace(at, 4, std::to_string(port.load()));
            }
            return path == "/start" ? answer(c.status, location, "") : answer("200 OK", "", "landed here");
        });
        port = first.port();
        ASSERT_NE(first.port(), 0);
        // The second server lives through all the cases, so what counts is how much its list
        // grows, not its size.
        const size_t elsewhereBefore = other.seen().size();
        auto w = c.post ? WWW::Post(first.url("/start"), {'p', 'w', 'd', '=', 's'}, WebHeaders{})
                        : WWW::Get(first.url("/start"));
        // Real sockets need real time, so each frame is followed by a short sleep. A request that
        // does not finish ends the wait after 1000 rounds, at least 2 s.
        for (int i = 0; i < 1000 && !w->isDone(); ++i) {
            frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_TRUE(w->isDone());
        if (c.reply) {
            EXPECT_FALSE(w->error()) << w->error().value_or("");
            EXPECT_EQ(w->text(), c.reply);
            if (c.post) {
                // Within its origin a 308 sends the same POST on, body and all.
                ASSERT_EQ(first.seen().size(), 2u);
                EXPECT_EQ(first.seen()[1].method, "POST");
                EXPECT_EQ(first.seen()[1].body, "pwd=s");
            }
            continue;
        }
        ASSERT_TRUE(w->error());
        EXPECT_NE(w->error()->find("redirect refused: a POST is not sent on to another host"), std::string::npos)
            << *w->error();
        EXPECT_TRUE(w->bytes().empty());
        // An error alone would not prove that the body stayed here, so the second server's count
        // is checked as well.
        EXPECT_EQ(other.seen().size(), elsewhereBefore) << "nothing reached the other server";
        // Only the first POST may have arrived. This covers the localhost case, where a followed
        // redirect would come back to this same server.
        EXPECT_EQ(first.seen().size(), 1u);
    }
}

} // namespace
