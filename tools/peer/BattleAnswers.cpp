#include "tools/peer/BattleAnswers.h"

#include "protocol/kvobject.h"

#include "protocol/instance_map_join.h"
#include "tools/peer/GameServerPeer.h"
#include "tools/peer/PeerDecode.h"
#include "tools/peer/PeerFamily.h"

#include <memory>
#include <utility>

namespace kt::peer {

namespace {
constexpr uint32_t OUTPOST_CHALLENGE = 792;
constexpr uint32_t BATTLE_RESULT = 222;
constexpr uint32_t BATTLE_QUIT = 225;
constexpr uint32_t INSTANCE_LEAVE = 434;
constexpr uint32_t OUTPOST_HINT = 788;
constexpr uint32_t HINT_TEST = 802;
constexpr uint32_t HINT_LIST_TEST = 804;
constexpr uint8_t ATTACKERS = 1;
} // namespace

constinit const PeerFamily BattleAnswers::family{
    .name = "battle",
    .install = [](PeerFamilies& f) { f.make<BattleAnswers>(f.peer()); },
};

BattleAnswers::BattleAnswers(GameServerPeer& peer) : m_peer(peer) {
    peer.onRequest(OUTPOST_CHALLENGE,
                   [this](const PeerRequest&, const std::vector<uint8_t>& packet) { return onChallenge(packet); });
    peer.onRequest(BATTLE_RESULT,
                   [this](const PeerRequest&, const std::vector<uint8_t>& packet) { return onResult(packet); });
    peer.onRequest(BATTLE_QUIT, [this](const PeerRequest&, const std::vector<uint8_t>&) { return onQuit(); });
    peer.onRequest(INSTANCE_LEAVE,
                   [this](const PeerRequest&, const std::vector<uint8_t>& packet) { return onLeave(packet); });
    peer.onRequest(OUTPOST_HINT,
                   [this](const PeerRequest&, const std::vector<uint8_t>& packet) { return onReplay(packet); });
    peer.onRequest(HINT_LIST_TEST, [this](const PeerRequest&, const std::vector<uint8_t>&) { return onReplayList(); });
    peer.onRequest(HINT_TEST,
                   [this](const PeerRequest&, const std::vector<uint8_t>& packet) { return onReplayTest(packet); });
}

void BattleAnswers::with(const std::function<void(PeerBattleWorld&)>& fn) {
    std::lock_guard lock(m_mu);
    fn(m_world);
}

bool BattleAnswers::pushBattleEnd(int32_t winfaction) {
    qz_net::be_battle_end_s2c m;
    m.winfaction = winfaction;
    return m_peer.hasTcpClient() && m_peer.push(m);
}

BattleAnswers::Replies BattleAnswers::onChallenge(const std::vector<uint8_t>& packet) {
    qz_net::outpost_challenge_c2s m;
    if (!decodeInto(m, packet)) {
        return {};
    }
    std::lock_guard lock(m_mu);
    m_world.challenges.push_back(m.outpost_id);
    m_world.nextResult = nullptr;
    m_lastOutpost = m.outpost_id;
    return {std::make_shared<qz_net::battle_data_init_s2c>(m_world.live)};
}

BattleAnswers::Replies BattleAnswers::onResult(const std::vector<uint8_t>& packet) {
    qz_net::battle_result_c2s m;
    if (!decodeInto(m, packet)) {
        return {};
    }
    std::unique_lock lock(m_mu);
    m_world.results.push_back(m);
    if (!m_world.answerResult) {
        return {};
    }
    if (auto other = std::exchange(m_world.nextResult, nullptr)) {
        // Called unlocked: the feature's answer takes its own world's lock.
        lock.unlock();
        return other(m.win_faction == ATTACKERS);
    }
    auto r = std::make_shared<qz_net::outpost_result_s2c>();
    r->result = m.win_faction == ATTACKERS ? 1 : 2;
    r->outpost_id = m_lastOutpost;
    if (r->result == 1) {
        r->rewards = m_world.rewards;
    }
    r->is_first_lose = r->result != 1 && m_world.firstLose ? 1 : 0;
    Replies out{r};
    if (m_world.afterOutpostResult) {
        for (auto& m : m_world.afterOutpostResult(r->outpost_id, r->result == 1, r->rewards)) {
            out.push_back(std::move(m));
        }
    }
    return out;
}

BattleAnswers::Replies BattleAnswers::onQuit() {
    std::lock_guard lock(m_mu);
    ++m_world.quits;
    return {};
}

BattleAnswers::Replies BattleAnswers::onLeave(const std::vector<uint8_t>& packet) {
    qz_net::instance_leave_c2s m;
    if (!decodeInto(m, packet)) {
        return {};
    }
    std::lock_guard lock(m_mu);
    m_world.leaves.push_back(m.iffinish);
    if (!m_world.answerLeave) {
        return {};
    }
    return {std::make_shared<qz_net::instance_leave_s2c>()};
}

BattleAnswers::Replies BattleAnswers::onReplay(const std::vector<uint8_t>& packet) {
    qz_net::outpost_hint_c2s m;
    if (!decodeInto(m, packet)) {
        return {};
    }
    std::lock_guard lock(m_mu);
    auto r = std::make_shared<qz_net::outpost_hint_s2c>();
    r->outpost_id = m.outpost_id;
    r->replay_data = m_world.replay;
    return {r};
}

BattleAnswers::Replies BattleAnswers::onReplayList() {
    std::lock_guard lock(m_mu);
    auto r = std::make_shared<qz_net::outpost_hint_list_test_s2c>();
    r->rep_list = m_world.replayList;
    return {r};
}

BattleAnswers::Replies BattleAnswers::onReplayTest(const std::vector<uint8_t>& packet) {
    qz_net::outpost_hint_test_c2s m;
    if (!decodeInto(m, packet)) {
        return {};
    }
    std::lock_guard lock(m_mu);
    auto r = std::make_shared<qz_net::outpost_hint_test_s2c>();
    r->outpost_id = m_world.replayOutpostId;
    r->video_id = m.video_id;
    r->replay_data = m_world.replay;
    return {r};
}

namespace {

qz_net::kvobject sized(uint32_t key, int64_t v) {
    using K = qz_net::KvConst;
    switch (K::kindOf(key)) {
    case K::KV_INT8:
        return {key, qz_net::KvValue(static_cast<uint8_t>(v))};
    case K::KV_INT16:
        return {key, qz_net::KvValue(static_cast<int16_t>(v))};
    case K::KV_INT32:
        return {key, qz_net::KvValue(static_cast<int32_t>(v))};
    default:
        return {key, qz_net::KvValue(v)};
    }
}

} // namespace

qz_net::hero_bdata battleFighter(int64_t id, uint8_t location, int32_t creature, int64_t hp, int64_t attack) {
    qz_net::hero_bdata m;
    m.location = location;
    m.main_skillid = 1;
    m.hero_info.objectid = id;
    m.hero_info.attrs = {sized(1010, creature == 0 ? 11 : 1), sized(1006, 1), sized(4004, hp), sized(3006, 1)};
    if (creature != 0) {
        m.hero_info.attrs.push_back(sized(3014, creature));
    }
    m.hero_info.effect_attrs = {sized(3001, attack), sized(3003, 50),   sized(3006, 10), sized(3011, 1600),
                                sized(3012, 150),    sized(3013, 950),  sized(3014, 80), sized(3017, 1500),
                                sized(3018, 3000),   sized(3010, 6000), sized(3024, 0),  sized(3028, 5),
                                sized(3029, 3),      sized(4005, hp)};
    return m;
}

} // namespace kt::peer
