#pragma once
// A stand-in content server on 127.0.0.1: serves the files of one folder by path over plain
// HTTP (its own port, or mounted under a prefix of another server), with switches for the faults
// that downloads must survive, for every path or for one path, each for all requests or only the
// next few:
//   - a forced status (404, 500);
//   - slow: a pause before the answer (a stall, with a long one) and between chunks of the body;
//   - cut: the full length is announced, the connection closes after `cutAfterBytes` bytes (or
//     half the body with `cutMidBody`);
//   - range ignored: a byte-range request gets 200 and the whole file;
//   - no length: the body goes chunked, without Content-Length;
//   - wrong size: bytes added, so the file no longer matches its manifest;
//   - another body: the given bytes instead of the file (a corrupt zip, hostile entry names, an
//     archive that expands far beyond its manifest).
// Paths that leave the folder are refused. Byte ranges "bytes=N-" get 206 with Content-Range.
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
struct Request;
struct Response;
} // namespace httplib

namespace kt::peer {

class ContentServer {
public:
    struct Faults {
        int delayMs = 0;      // before the answer
        int chunkDelayMs = 0; // between 4 KiB chunks of the body
        bool cutMidBody = false;
        int64_t cutAfterBytes = -1; // close after this many body bytes (−1: never)
        bool wrongSize = false;
        bool ignoreRange = false;
        bool noLength = false;
        int status = 0;                          // 0: serve normally
        std::shared_ptr<const std::string> body; // served instead of the file
        int times = -1;                          // requests these faults last for (−1: all)
    };
    struct Request {
        std::string path;
        std::string range; // the Range header ("" without one)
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
    // Serves the folder under `prefix` ("/cdn") of another server instead.
    void mount(httplib::Server& server, const std::string& prefix);
    void setFolder(std::string folder);

    // Faults for every path, or for one path ("/7/ui.bundle", without the mount prefix); a path's
    // own faults win.
    void setFaults(Faults f);
    void setFaultsFor(const std::string& path, Faults f);
    void clearFaults();
    // The paths asked for so far, in order (without the mount prefix).
    std::vector<std::string> requests() const;
    std::vector<Request> requestLog() const;
    void clearRequests();

private:
    void handle(const httplib::Request& req, httplib::Response& res, const std::string& rel);
    Faults takeFaultsFor(const std::string& path);
    void sleepMs(int ms) const;

    std::string m_folder;
    std::unique_ptr<httplib::Server> m_server;
    std::thread m_thread;
    int m_port = 0;
    std::atomic<bool> m_stopping{false};
    mutable std::mutex m_mu;
    Faults m_all;
    std::map<std::string, Faults> m_byPath;
    std::vector<Request> m_requests;
};

} // namespace kt::peer
