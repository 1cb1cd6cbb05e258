#pragma once
// A stand-in content server on 127.0.0.1: serves the files of one folder by path over plain
// HTTP, with switches for the faults that downloads must survive:
//   - slow: a pause before the answer and between chunks of the body;
//   - cut mid-body: the full length is announced, half the body is sent, the connection closes;
//   - wrong size: the file is served with bytes added, so it no longer matches its manifest;
//   - a forced status (404, 500).
// Paths that leave the folder are refused. Byte ranges are answered as the HTTP library does.
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace kt::peer {

class ContentServer {
public:
    struct Faults {
        int delayMs = 0;      // before the answer
        int chunkDelayMs = 0; // between 4 KiB chunks of the body
        bool cutMidBody = false;
        bool wrongSize = false;
        int status = 0; // 0: serve normally
    };

    explicit ContentServer(std::string folder);
    ~ContentServer();
    ContentServer(const ContentServer&) = delete;
    ContentServer& operator=(const ContentServer&) = delete;

    // Binds a free port on 127.0.0.1 and serves on a thread; false when it cannot.
    bool start();
    void stop();
    int port() const { return m_port; }
    // "http://127.0.0.1:<port>"
    std::string baseUrl() const;

    // Faults for every path, or for one path ("/7/ui.bundle"); a path's own faults win.
    void setFaults(Faults f);
    void setFaultsFor(const std::string& path, Faults f);
    void clearFaults();
    // The paths asked for so far, in order.
    std::vector<std::string> requests() const;

private:
    Faults faultsFor(const std::string& path) const;
    void sleepMs(int ms) const;

    std::string m_folder;
    std::unique_ptr<httplib::Server> m_server;
    std::thread m_thread;
    int m_port = 0;
    std::atomic<bool> m_stopping{false};
    mutable std::mutex m_mu;
    Faults m_all;
    std::map<std::string, Faults> m_byPath;
    std::vector<std::string> m_requests;
};

} // namespace kt::peer
