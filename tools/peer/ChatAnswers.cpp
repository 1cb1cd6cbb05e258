/*
 * Keeps a small in-memory chat world and a voice store, and turns decoded client packets into the
 * replies a game server would give. The chat constructor binds handlers to request numbers; each
 * one decodes under `m_mu`, records what it received, then builds its answer from the world that
 * `with` arranges. A packet that does not decode leaves no record and gets an empty answer. Chat
 * echoes alone may leave by the push connection instead of the returned list. Voice works over
 * plain HTTP routes and has its own lock and world.
 */
#include "tools/peer/ChatAnswers.h"

#include "tools/peer/GameServerPeer.h"
#include "tools/peer/PeerDecode.h"
#include "tools/peer/PeerFamily.h"
#include "tools/peer/PeerHttp.h"
#include "tools/peer/PeerShared.h"

#include <httplib.h>

namespace kt::peer {

namespace {
// The `type` for which the message's `rolename` is looked up as the recipient.
constexpr uint8_t PRIVATE_CHANNEL = 3;
constexpr uint8_t YOU_SPEAK_TO = 1;

} // namespace

constinit const PeerFamily ChatAnswers::family{
    .name = "chat",
    .install = [](PeerFamilies& f) { f.make<ChatAnswers>(f.peer()); },
};

// The handlers capture `this`, so this object has to outlive the last request the peer hands to
// them.
ChatAnswers::ChatAnswers(GameServerPeer& peer) : m_peer(peer) {
    peer.onRequest(101, [this](const PeerRequest&, const std::vector<uint8_t>& packet) { return onChat(packet); });
    peer.onRequest(105, [this](const PeerRequest&, const std::vector<uint8_t>& packet) { return onCheckName(packet); });
    peer.onRequest(401, [this](const PeerRequest&, const std::vector<uint8_t>& p) { return onInspectByName(p); });
    peer.onRequest(409, [this](const PeerRequest&, const std::vector<uint8_t>& p) { return onInspectById(p); });
    peer.onRequest(1342, [this](const PeerRequest&, const std::vector<uint8_t>& p) { return onDuel(p); });
}

// Reads nothing from the world and so takes no lock. A push that fails also gives false, just as
// having no client does.
bool ChatAnswers::broadcast(const qz_net::system_broadcast_s2c& msg) {
    return m_peer.hasTcpClient() && m_peer.push(msg);
}

// Expects the caller to hold `m_mu`, because it reads the world without locking; `std::mutex`
// cannot be locked twice by one thread.
ChatAnswers::Replies ChatAnswers::profileOf(int64_t roleid, int32_t type) {
    auto it = m_world.profiles.find(roleid);
    if (it == m_world.profiles.end()) {
        auto err = std::make_shared<qz_net::inspect_error_s2c>();
        err->err_no = m_world.inspectErrorCode;
        return {err};
    }
    // A copy of the stored profile, so writing the requested type into the reply leaves the
    // arranged profile as it was.
    auto res = std::make_shared<qz_net::inspect_role_base_s2c>(it->second);
    res->type = static_cast<uint8_t>(type);
    return {res};
}

ChatAnswers::Replies ChatAnswers::onInspectByName(const std::vector<uint8_t>& packet) {
    qz_net::inspect_role_base_c2s m;
    std::lock_guard lock(m_mu);
    if (!decodeInto(m, packet)) {
        return {};
    }
    m_world.inspections.push_back({0, m.role_name, m.type});
    auto role = m_world.roles.find(m.role_name);
    // An unknown name becomes role id 0, which ends in the error reply as long as no profile is
    // stored under 0. A known name still needs a profile under its role id.
    return profileOf(role == m_world.roles.end() ? 0 : role->second.roleid, m.type);
}

ChatAnswers::Replies ChatAnswers::onInspectById(const std::vector<uint8_t>& packet) {
    qz_net::inspect_role_base_generic_c2s m;
    std::lock_guard lock(m_mu);
    if (!decodeInto(m, packet)) {
        return {};
    }
    m_world.inspections.push_back({m.roleid, "", m.type});
    return profileOf(m.roleid, m.type);
}

ChatAnswers::Replies ChatAnswers::onDuel(const std::vector<uint8_t>& packet) {
    qz_net::duel_challenge_c2s m;
    std::lock_guard lock(m_mu);
    if (!decodeInto(m, packet)) {
        return {};
    }
    // Recorded before the refusal is decided, so refused challenges are listed too.
    m_world.duels.push_back(m.roleid);
    if (m_world.duelRefuseCode != 0) {
        auto err = std::make_shared<qz_net::duel_error_s2c>();
        err->err_no = m_world.duelRefuseCode;
        return {err};
    }
    auto res = std::make_shared<qz_net::duel_battle_result_s2c>();
    res->result = m_world.duelResult;
    return {res};
}

// `fn` runs with `m_mu` held: it must not call `with` again on this object, and the reference it
// gets must not be kept after it returns.
void ChatAnswers::with(const std::function<void(PeerChatWorld&)>& fn) {
    std::lock_guard lock(m_mu);
    fn(m_world);
}

ChatAnswers::Replies ChatAnswers::onChat(const std::vector<uint8_t>& packet) {
    qz_net::chat_c2s m;
    std::unique_lock lock(m_mu);
    if (!decodeInto(m, packet)) {
        return {};
    }
    // Refused messages are kept here as well, since the checks come afterwards.
    m_world.received.push_back(m);
    for (const std::string& word : m_world.refusedWords) {
        // A plain, case-sensitive substring test: the word "bad" also refuses "badge". An empty
        // word is skipped because `find` would locate it at position 0 of any text and refuse
        // every message.
        if (!word.empty() && m.msginfo.find(word) != std::string::npos) {
            return {errorOf<qz_net::chat_failed_s2c>(m_world.refuseCode)};
        }
    }
    auto echo = std::make_shared<qz_net::chat_s2c>();
    qz_net::chat_info& info = echo->info;
    info.type = m.type;
    info.role = m_world.self;
    if (m.type == PRIVATE_CHANNEL) {
        auto it = m_world.roles.find(m.rolename);
        if (it == m_world.roles.end()) {
            return {errorOf<qz_net::chat_failed_s2c>(m_world.unknownRoleCode)};
        }
        // Replaces the writer set above with the recipient's role; the flag then tells the client
        // that the player is the one speaking.
        info.role = it->second;
        info.privateflag = YOU_SPEAK_TO;
    }
    info.msginfo = m.msginfo;
    info.additions = m.additions;
    info.voiceflag = m.voiceflag;
    info.voiceurl = m.voiceurl;
    info.timestamp = m_world.now;
    // Copied while the lock is held, because the world may change once it is released.
    const bool overPush = m_world.echoOverPush;
    // Released before the push, so that sending does not block `with` or the other handlers, and
    // so that the count below can lock the mutex again.
    lock.unlock();
    if (overPush && m_peer.hasTcpClient()) {
        // Counted before it goes: the client may show the echo before this thread runs on, and
        // whoever saw it arrive reads the count.
        {
            std::lock_guard again(m_mu);
            ++m_world.pushedEchoes;
        }
        if (m_peer.push(*echo)) {
            // The echo has already gone out; returning it as well would show the message twice.
            return {};
        }
        // The push failed, so the count is taken back and the echo travels in the answer instead.
        std::lock_guard again(m_mu);
        --m_world.pushedEchoes;
    }
    return {echo};
}

ChatAnswers::Replies ChatAnswers::onCheckName(const std::vector<uint8_t>& packet) {
    qz_net::chat_check_rolename_c2s m;
    std::lock_guard lock(m_mu);
    if (!decodeInto(m, packet)) {
        return {};
    }
    auto res = std::make_shared<qz_net::chat_check_rolename_res_s2c>();
    res->rolename = m.rolename;
    // 1 means the name is known, 2 that it is not.
    res->res = m_world.roles.count(m.rolename) != 0 ? 1 : 2;
    return {res};
}

// ---------------------------------------------------------------- voice

constinit const PeerFamily VoiceAnswers::family{
    .name = "voice",
    .install = [](PeerFamilies& f) { f.make<VoiceAnswers>().install(f.peer()); },
};

void VoiceAnswers::with(const std::function<void(PeerVoiceWorld&)>& fn) {
    std::lock_guard lock(m_mu);
    fn(m_world);
}

void VoiceAnswers::install(GameServerPeer& peer) {
    // Set before the routes exist, since the upload handler asks it for the base address.
    m_peer = &peer;
    peer.addRoutes([this](httplib::Server& srv) {
        srv.Post(UPLOAD_PATH, [this](const httplib::Request& req, httplib::Response& res) {
            const auto q = paramsOf(req);
            std::lock_guard lock(m_mu);
            if (param(q, "server").empty() || param(q, "roleid").empty()) {
                res.status = 400;
                return;
            }
            // An empty recording gets the same status as one that is too large; a body of exactly
            // `maxBytes` is accepted.
            if (req.body.empty() || req.body.size() > m_world.maxBytes) {
                res.status = 413;
                return;
            }
            // Added before the name is made, so the list's new size numbers the file: the first
            // upload becomes "v1.mp3". Emptying `uploads` while keeping `files` would restart the
            // numbers and overwrite earlier recordings.
            m_world.uploads.push_back({param(q, "server"), param(q, "roleid"), req.body.size()});
            // Stored names are the peer's own, never taken from the request.
            const std::string name = "v" + std::to_string(m_world.uploads.size()) + ".mp3";
            m_world.files[name] = std::vector<uint8_t>(req.body.begin(), req.body.end());
            // The file path begins with a slash, so `publicBase` should end without one.
            const std::string base = m_world.publicBase.empty() ? m_peer->baseUrl() : m_world.publicBase;
            res.set_content(base + FILES_PATH + name, "text/plain");
        });
        // The group captures the key used in `files`. It admits letters and digits before ".mp3",
        // so a name with a slash never reaches the lookup. The "/voice/" part repeats `FILES_PATH`
        // and has to change together with it.
        srv.Get(R"(/voice/([A-Za-z0-9]+\.mp3))", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(m_mu);
            auto it = m_world.files.find(req.matches[1].str());
            if (it == m_world.files.end()) {
                res.status = 404;
                return;
            }
            res.set_content(std::string(it->second.begin(), it->second.end()), "audio/mpeg");
        });
    });
}

} // namespace kt::peer
