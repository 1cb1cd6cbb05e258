/*
 * Answers each GET with a file from one folder or with a body supplied by a test, bent by whatever
 * faults are armed for that path. A request passes from the route set up in mount to handle, which
 * logs it, takes the faults, loads the body, works out the byte range and then picks one of three
 * ways to send it. The log, the folder and the faults are shared between the server's threads and
 * the test under m_mu. The atomic m_stopping cuts short the waits and body writes under way, so
 * that stop can join the serving thread.
 */
#include "tools/peer/ContentServer.h"

#include "engine/Files.h"

#include <charconv>
#include <chrono>
#include <httplib.h>

namespace kt::peer {

ContentServer::ContentServer(std::string folder) : m_folder(std::move(folder)) {}

// The serving thread uses m_server and this object, and destroying a joinable std::thread ends the
// program, so it is joined first.
ContentServer::~ContentServer() {
    stop();
}

void ContentServer::setFolder(std::string folder) {
    std::lock_guard lock(m_mu);
    m_folder = std::move(folder);
}

void ContentServer::handle(const httplib::Request& req, httplib::Response& res, const std::string& rel) {
    const std::string path = "/" + rel;
    std::string folder;
    {
        // The lock covers only the log entry and a copy of the folder. It must be released before
        // takeFaultsFor, which locks the same non-recursive mutex, and before the sleeps, which
        // would otherwise block the setters and other requests.
        std::lock_guard lock(m_mu);
        m_requests.push_back({path, req.get_header_value("Range")});
        folder = m_folder;
    }
    // Taken before the file is looked up, so a request that ends in 403 or 404 also uses up one of
    // a counted fault's times.
    Faults f = takeFaultsFor(path);
    // Ranges are answered here, so the library must not apply them a second time.
    const std::string range = req.get_header_value("Range");
    const_cast<httplib::Request&>(req).ranges.clear();
    sleepMs(f.delayMs);
    if (f.status != 0) {
        res.status = f.status;
        res.set_content("fault", "text/plain");
        return;
    }
    auto body = std::make_shared<std::string>();
    // With a body supplied, the folder is not consulted, so the path need not exist there. The
    // bytes are copied, which lets wrongSize append without touching the shared original.
    if (f.body) {
        *body = *f.body;
    } else {
        auto resolved = engine::resolveUnder(folder, rel);
        if (!resolved) {
            res.status = 403;
            return;
        }
        auto r = engine::readWholeFile(*resolved);
        if (!r) {
            res.status = 404;
            res.set_content("not found", "text/plain");
            return;
        }
        body->assign(r->begin(), r->end());
    }
    // Appended before the range is worked out, so the announced length and Content-Range count the
    // extra bytes too.
    if (f.wrongSize) {
        body->append("extra bytes that the manifest does not know");
    }
    // "bytes=N-": the rest of the body from N.
    size_t from = 0;
    // Other range forms, such as "bytes=0-99", fall through and get the whole body. For a 250-byte
    // body "bytes=100-" gives from 100, "bytes 100-249/250" and a length of 150.
    if (!range.empty() && !f.ignoreRange && range.rfind("bytes=", 0) == 0 && range.back() == '-') {
        uint64_t n = 0;
        auto [p, ec] = std::from_chars(range.data() + 6, range.data() + range.size() - 1, n);
        // The digits must fill everything between "=" and the final "-", so "bytes=-" and
        // "bytes=1x-" get 416. So does a start at or past the end, which means every such range on
        // an empty body.
        if (ec != std::errc() || p != range.data() + range.size() - 1 || n >= body->size()) {
            res.status = 416;
            res.set_header("Content-Range", "bytes */" + std::to_string(body->size()));
            return;
        }
        from = static_cast<size_t>(n);
        res.status = 206;
        res.set_header("Content-Range", "bytes " + std::to_string(from) + "-" + std::to_string(body->size() - 1) + "/" +
                                            std::to_string(body->size()));
    }
    // From here lengths and cuts count from the start of the range, not of the file.
    const size_t length = body->size() - from;
    size_t cutAt = length;
    if (f.cutMidBody) {
        cutAt = length / 2;
    }
    // The earlier cut wins: with 150 bytes to send, cutMidBody gives 75, and cutAfterBytes of 40
    // lowers that to 40.
    if (f.cutAfterBytes >= 0 && static_cast<size_t>(f.cutAfterBytes) < cutAt) {
        cutAt = static_cast<size_t>(f.cutAfterBytes);
    }
    const int chunkDelay = f.chunkDelayMs;
    // The library calls this after handle has returned, so the body is captured as a shared
    // pointer to keep its bytes alive.
    auto provide = [this, body, from, cutAt, chunkDelay](size_t offset, httplib::DataSink& sink) {
        if (m_stopping || offset >= cutAt) {
            return false; // closes the connection mid-body
        }
        sleepMs(chunkDelay);
        // At most 4096 bytes go out per call, so the chunk delay repeats: 10000 bytes leave as
        // 4096, 4096 and 1808.
        size_t n = std::min({size_t{4096}, cutAt - offset});
        return sink.write(body->data() + from + offset, n);
    };
    if (f.noLength) {
        // Without a length only done() marks a proper end. A cut body never reaches it, so the
        // client sees the chunked stream break off.
        res.set_chunked_content_provider("application/octet-stream",
                                         [provide, cutAt, length](size_t offset, httplib::DataSink& sink) {
                                             if (offset >= length && cutAt >= length) {
                                                 sink.done();
                                                 return true;
                                             }
                                             return provide(offset, sink);
                                         });
        return;
    }
    if (from == 0 && cutAt == length && chunkDelay == 0) {
        res.set_content(*body, "application/octet-stream");
        return;
    }
    // Announces the full length even when cutAt is smaller; that gap is what the client sees as a
    // cut transfer.
    res.set_content_provider(
        length, "application/octet-stream",
        [provide](size_t offset, size_t, httplib::DataSink& sink) { return provide(offset, sink); });
}

void ContentServer::mount(httplib::Server& server, const std::string& prefix) {
    // The prefix becomes part of a regular expression. The group holds the path after it:
    // "/cdn/7/ui.bundle" mounted at "/cdn" gives "7/ui.bundle". The handler keeps `this`, so this
    // object must outlive the other server's use of the route.
    server.Get(prefix + R"(/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
        handle(req, res, req.matches.size() > 1 ? std::string(req.matches[1]) : std::string());
    });
}

bool ContentServer::start() {
    if (m_server) {
        return true;
    }
    // Cleared for a restart, since a flag left by an earlier stop would end every streamed body at
    // once.
    m_stopping = false;
    m_server = std::make_unique<httplib::Server>();
    // An idle kept-alive connection must not hold stop() up for long.
    m_server->set_keep_alive_timeout(1);
    mount(*m_server, "");
    // Binding comes before the thread starts, so the port is already known when start returns.
    m_port = m_server->bind_to_any_port("127.0.0.1");
    if (m_port <= 0) {
        m_server.reset();
        return false;
    }
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    // Waits up to about a second (500 times 2 ms) for the listening loop to come up.
    for (int i = 0; i < 500 && !m_server->is_running(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return m_server->is_running();
}

void ContentServer::stop() {
    // Set before the server is stopped, so handlers that are sleeping or streaming give up early.
    // It also takes effect when this object is only mounted on another server.
    m_stopping = true;
    if (!m_server) {
        return;
    }
    m_server->stop();
    if (m_thread.joinable()) {
        m_thread.join();
    }
    // Only after the join, because the thread's function works through m_server.
    m_server.reset();
}

std::string ContentServer::baseUrl() const {
    return "http://127.0.0.1:" + std::to_string(m_port);
}

void ContentServer::setFaults(Faults f) {
    std::lock_guard lock(m_mu);
    m_all = std::move(f);
}

void ContentServer::setFaultsFor(const std::string& path, Faults f) {
    std::lock_guard lock(m_mu);
    m_byPath[path] = std::move(f);
}

void ContentServer::clearFaults() {
    std::lock_guard lock(m_mu);
    m_all = {};
    m_byPath.clear();
}

std::vector<std::string> ContentServer::requests() const {
    std::lock_guard lock(m_mu);
    std::vector<std::string> out;
    for (const auto& r : m_requests) {
        out.push_back(r.path);
    }
    return out;
}

std::vector<ContentServer::Request> ContentServer::requestLog() const {
    std::lock_guard lock(m_mu);
    return m_requests;
}

void ContentServer::clearRequests() {
    std::lock_guard lock(m_mu);
    m_requests.clear();
}

ContentServer::Faults ContentServer::takeFaultsFor(const std::string& path) {
    std::lock_guard lock(m_mu);
    auto it = m_byPath.find(path);
    // A path's own entry replaces the general faults entirely; the two are not merged.
    Faults& f = it == m_byPath.end() ? m_all : it->second;
    Faults out = f;
    // Only a positive count runs down. With times 2, the first request leaves 1; the second still
    // gets the faults and then clears them, after which a path's entry is gone and the general
    // faults apply to it again.
    if (f.times > 0 && --f.times == 0) {
        f = {};
        if (it != m_byPath.end()) {
            m_byPath.erase(it);
        }
    }
    return out;
}

void ContentServer::sleepMs(int ms) const {
    // Sleeps in steps of at most 5 ms (12 ms is 5, 5 and 2) to notice m_stopping soon; zero or
    // less returns at once.
    for (int waited = 0; waited < ms && !m_stopping; waited += 5) {
        std::this_thread::sleep_for(std::chrono::milliseconds(std::min(5, ms - waited)));
    }
}

} // namespace kt::peer
