/*
 * Registers an HTTP route that stores uploaded log archives in memory, and sends clients the
 * request for such an upload. The route and with share m_uploads under m_mu; fetch is static and
 * touches no stored uploads.
 */
#include "tools/peer/LogUploadAnswers.h"

#include "protocol/role_client_state.h"
#include "tools/peer/GameServerPeer.h"
#include "tools/peer/PeerFamily.h"

#include <httplib.h>
#include <memory>

namespace kt::peer {

constinit const PeerFamily LogUploadAnswers::family{
    .name = "logUpload",
    .install = [](PeerFamilies& f) { f.make<LogUploadAnswers>().install(f.peer()); },
};

void LogUploadAnswers::install(GameServerPeer& peer) {
    peer.addRoutes([this](httplib::Server& srv) {
        srv.Post(PATH, [this](const httplib::Request& req, httplib::Response& res) {
            // Only the data part is required. cpp-httplib returns an empty value for a missing
            // roleid or filename part, so those are stored as empty strings.
            if (!req.is_multipart_form_data() || !req.has_file("data")) {
                res.status = 400;
                res.set_content("no archive", "text/plain");
                return;
            }
            const httplib::MultipartFormData data = req.get_file_value("data");
            LogUpload up{req.get_file_value("roleid").content, req.get_file_value("filename").content, data.filename,
                         data.content_type, data.content};
            {
                std::lock_guard lock(m_mu);
                m_uploads.push_back(std::move(up));
            }
            res.set_content("ok", "text/plain");
        });
    });
}

void LogUploadAnswers::fetch(GameServerPeer& peer, const std::string& path) {
    auto msg = std::make_shared<qz_net::client_log_fetch_s2c>();
    msg->data = path;
    // msg is moved only after a failed push, so the request goes out one way or the other, not
    // both.
    if (!peer.push(*msg)) {
        peer.addToNextReply(std::move(msg));
    }
}

void LogUploadAnswers::with(const std::function<void(std::vector<LogUpload>&)>& fn) {
    std::lock_guard lock(m_mu);
    fn(m_uploads);
}

} // namespace kt::peer
