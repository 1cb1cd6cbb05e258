#include "tools/peer/ChatAnswers.h"

#include "tools/peer/GameServerPeer.h"
#include "tools/peer/PeerDecode.h"

namespace kt::peer {

namespace {
constexpr uint8_t PRIVATE_CHANNEL = 3;
constexpr uint8_t YOU_SPEAK_TO = 1;

std::shared_ptr<qz_net::base_message> refusal(int32_t code) {
    auto m = std::make_shared<qz_net::chat_failed_s2c>();
    m->err_no = code;
    return m;
}
} // namespace

ChatAnswers::ChatAnswers(GameServerPeer& peer) : m_peer(peer) {
    peer.onRequest(101, [this](const PeerRequest&, const std::vector<uint8_t>& packet) { return onChat(packet); });
    peer.onRequest(105, [this](const PeerRequest&, const std::vector<uint8_t>& packet) { return onCheckName(packet); });
}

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
    m_world.received.push_back(m);
    for (const std::string& word : m_world.refusedWords) {
        if (!word.empty() && m.msginfo.find(word) != std::string::npos) {
            return {refusal(m_world.refuseCode)};
        }
    }
    auto echo = std::make_shared<qz_net::chat_s2c>();
    qz_net::chat_info& info = echo->info;
    info.type = m.type;
    info.role = m_world.self;
    if (m.type == PRIVATE_CHANNEL) {
        auto it = m_world.roles.find(m.rolename);
        if (it == m_world.roles.end()) {
            return {refusal(m_world.unknownRoleCode)};
        }
        info.role = it->second;
        info.privateflag = YOU_SPEAK_TO;
    }
    info.msginfo = m.msginfo;
    info.additions = m.additions;
    info.voiceflag = m.voiceflag;
    info.voiceurl = m.voiceurl;
    info.timestamp = m_world.now;
    const bool overPush = m_world.echoOverPush;
    lock.unlock();
    if (overPush && m_peer.hasTcpClient() && m_peer.push(*echo)) {
        std::lock_guard again(m_mu);
        ++m_world.pushedEchoes;
        return {};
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
    res->res = m_world.roles.count(m.rolename) != 0 ? 1 : 2;
    return {res};
}

} // namespace kt::peer
