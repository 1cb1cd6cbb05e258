#include "tools/peer/ContentServer.h"

#include "engine/Files.h"

#include <chrono>
#include <httplib.h>

namespace kt::peer {

ContentServer::ContentServer(std::string folder) : m_folder(std::move(folder)) {}

ContentServer::~ContentServer() {
    stop();
}

bool ContentServer::start() {
    if (m_server) {
        return true;
    }
    m_stopping = false;
    m_server = std::make_unique<httplib::Server>();
    // An idle kept-alive connection must not hold stop() up for long.
    m_server->set_keep_alive_timeout(1);
    m_server->Get(R"(/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
        std::string rel = req.matches.size() > 1 ? std::string(req.matches[1]) : std::string();
        {
            std::lock_guard lock(m_mu);
            m_requests.push_back(req.path);
        }
        Faults f = faultsFor(req.path);
        sleepMs(f.delayMs);
        if (f.status != 0) {
            res.status = f.status;
            res.set_content("fault", "text/plain");
            return;
        }
        auto path = engine::resolveUnder(m_folder, rel);
        if (!path) {
            res.status = 403;
            return;
        }
        auto r = engine::readWholeFile(*path);
        if (!r) {
            res.status = 404;
            res.set_content("not found", "text/plain");
            return;
        }
        auto body = std::make_shared<std::string>(r->begin(), r->end());
        if (f.wrongSize) {
            body->append("extra bytes that the manifest does not know");
        }
        if (!f.cutMidBody && f.chunkDelayMs == 0) {
            res.set_content(*body, "application/octet-stream");
            return;
        }
        const size_t cutAt = f.cutMidBody ? body->size() / 2 : body->size();
        const int chunkDelay = f.chunkDelayMs;
        res.set_content_provider(
            body->size(), "application/octet-stream",
            [this, body, cutAt, chunkDelay](size_t offset, size_t length, httplib::DataSink& sink) {
                if (m_stopping || offset >= cutAt) {
                    return false; // closes the connection mid-body
                }
                sleepMs(chunkDelay);
                size_t n = std::min({length, size_t{4096}, cutAt - offset});
                return sink.write(body->data() + offset, n);
            });
    });
    m_port = m_server->bind_to_any_port("127.0.0.1");
    if (m_port <= 0) {
        m_server.reset();
        return false;
    }
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    for (int i = 0; i < 500 && !m_server->is_running(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return m_server->is_running();
}

void ContentServer::stop() {
    if (!m_server) {
        return;
    }
    m_stopping = true;
    m_server->stop();
    if (m_thread.joinable()) {
        m_thread.join();
    }
    m_server.reset();
}

std::string ContentServer::baseUrl() const {
    return "http://127.0.0.1:" + std::to_string(m_port);
}

void ContentServer::setFaults(Faults f) {
    std::lock_guard lock(m_mu);
    m_all = f;
}

void ContentServer::setFaultsFor(const std::string& path, Faults f) {
    std::lock_guard lock(m_mu);
    m_byPath[path] = f;
}

void ContentServer::clearFaults() {
    std::lock_guard lock(m_mu);
    m_all = {};
    m_byPath.clear();
}

std::vector<std::string> ContentServer::requests() const {
    std::lock_guard lock(m_mu);
    return m_requests;
}

ContentServer::Faults ContentServer::faultsFor(const std::string& path) const {
    std::lock_guard lock(m_mu);
    auto it = m_byPath.find(path);
    return it == m_byPath.end() ? m_all : it->second;
}

void ContentServer::sleepMs(int ms) const {
    for (int waited = 0; waited < ms && !m_stopping; waited += 5) {
        std::this_thread::sleep_for(std::chrono::milliseconds(std::min(5, ms - waited)));
    }
}

} // namespace kt::peer
