#pragma once
// The peer's log collection: it asks a client for a log file over the push connection
// (`client_log_fetch_s2c`) and takes the upload at "POST <base>/api/channel/upload/log", a
// multipart form of the role id, the file name and the zip archive. Uploads are kept in arrival
// order; they are read and changed on the peer's HTTP thread, tests inspect them through `with`.
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace kt::peer {

struct PeerFamily;
class GameServerPeer;

struct LogUpload {
    std::string roleid;
    std::string filename;
    std::string dataName;    // the file name of the archive's part
    std::string contentType; // and its type
    std::string archive;     // the archive's bytes
};

class LogUploadAnswers {
public:
    // The family's entry in the peer's list (PeerFamilyList.cpp).
    static const PeerFamily family;

    static constexpr const char* PATH = "/api/channel/upload/log";

    // Adds the route to the peer; call before the peer starts.
    void install(GameServerPeer& peer);
    // Asks the client for the log file at `path` (relative to its data folder): pushed when the
    // push connection is up, else with the answer to its next request.
    static void fetch(GameServerPeer& peer, const std::string& path);

    void with(const std::function<void(std::vector<LogUpload>&)>& fn);

private:
    std::mutex m_mu;
    std::vector<LogUpload> m_uploads;
};

} // namespace kt::peer
