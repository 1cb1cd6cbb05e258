/*
 * Plays the score table event: login messages describe it, turns spend score and win prizes, and
 * times boxes open as the turn total grows. The handlers share one state under m_mu, so a turn's
 * effect on score, total and records shows in the later answers and in the next login.
 * initMessages should run before the first turn, because it stores the role's id and name for the
 * record lines. A refused request changes nothing but the log of turns asked.
 */
#include "tools/peer/ScoreTableAnswers.h"

#include "protocol/player_state.h"
#include "tools/peer/GameServerPeer.h"
#include "tools/peer/PeerDecode.h"
#include "tools/peer/PeerFamily.h"
#include "tools/peer/PeerWorld.h"

#include <algorithm>
#include <ctime>
#include <memory>

namespace kt::peer {

namespace {

// The player's score among the attributes (a 64-bit one by its key).
constexpr uint32_t ATTR_SELF_SCORE = 4017;

qz_net::MessagePtr scoreUpdate(int64_t score) {
    auto m = std::make_shared<qz_net::object_update_s2c>();
    m->attrs = {qz_net::kvobject(ATTR_SELF_SCORE, qz_net::KvValue(score))};
    return m;
}

} // namespace

constinit const PeerFamily ScoreTableAnswers::family{
    .name = "score_table",
    .install = [](PeerFamilies& f) { f.make<ScoreTableAnswers>(f.peer(), &f.world()); },
};

ScoreTableAnswers::ScoreTableAnswers(GameServerPeer& peer, PeerWorld* world) : m_peerWorld(world) {
    using P = std::vector<uint8_t>;
    peer.onRequest(qz_net::score_table_open_panel_c2s::MSG_ID,
                   [this](const PeerRequest&, const P&) { return onOpen(); });
    peer.onRequest(qz_net::score_table_turn_c2s::MSG_ID, [this](const PeerRequest&, const P& p) { return onTurn(p); });
    peer.onRequest(qz_net::score_table_recv_times_box_c2s::MSG_ID,
                   [this](const PeerRequest&, const P& p) { return onTimesBox(p); });
    peer.onRequest(qz_net::score_table_open_seq_panel_c2s::MSG_ID,
                   [this](const PeerRequest&, const P&) { return onSeqPanel(); });
    if (world) {
        std::lock_guard lock(world->mu);
        // The score is one of the role's attributes, so it comes with the role's record; a later
        // change is an update of it.
        world->setLoginPart(family.name, {.messages = [this](const PeerRole& role) { return initMessages(role); },
                                          .attrs =
                                              [this] {
                                                  // The score is read when the attributes are asked
                                                  // for, not at registration, so a login after some
                                                  // turns carries what is left.
                                                  std::lock_guard lock(m_mu);
                                                  return std::vector<qz_net::kvobject>{qz_net::kvobject(
                                                      ATTR_SELF_SCORE, qz_net::KvValue(m_world.score))};
                                              }});
    }
}

ScoreTableAnswers::~ScoreTableAnswers() {
    // The login part captures this, so it is replaced by an empty one before the members go.
    if (m_peerWorld) {
        std::lock_guard lock(m_peerWorld->mu);
        m_peerWorld->setLoginPart(family.name, {});
    }
}

void ScoreTableAnswers::with(const std::function<void(PeerScoreTableWorld&)>& fn) {
    std::lock_guard lock(m_mu);
    fn(m_world);
}

std::vector<qz_net::MessagePtr> ScoreTableAnswers::initMessages(const PeerRole& role) {
    std::lock_guard lock(m_mu);
    // Kept for onTurn's record lines; until this runs they would carry id 0 and an empty name.
    m_roleId = role.roleid;
    m_roleName = role.name;
    auto init = std::make_shared<qz_net::score_table_init_s2c>();
    init->act_tag = m_world.running ? 1 : 0;
    init->left_sec = m_world.leftSec;
    init->turn_times = m_world.turnTimes;
    init->pool = m_world.pool;
    init->boxes = m_world.boxes;
    init->seq_proto = m_world.sequences;
    init->recved_times_boxes = m_world.recvedBoxes;
    init->act_ten_recruit_times = {{1, 0}, {2, 0}};
    return {init};
}

// Takes no lock, so the handlers can call it while they hold m_mu.
ScoreTableAnswers::Replies ScoreTableAnswers::error(int32_t code) {
    auto e = std::make_shared<qz_net::score_table_error_s2c>();
    e->err_no = code;
    return {e};
}

ScoreTableAnswers::Replies ScoreTableAnswers::onOpen() {
    std::lock_guard lock(m_mu);
    ++m_world.opens;
    auto records = std::make_shared<qz_net::score_table_bought_records_s2c>();
    // The whole history goes out here, while onTurn sends only the lines it has just added.
    records->records = m_world.records;
    return {records};
}

ScoreTableAnswers::Replies ScoreTableAnswers::onTurn(const std::vector<uint8_t>& packet) {
    qz_net::score_table_turn_c2s m;
    if (!decodeInto(m, packet)) {
        return {};
    }
    std::lock_guard lock(m_mu);
    // Logged ahead of the checks, so refused turns are in the list as well.
    m_world.turns.push_back(m.times);
    if (!m_world.running) {
        return error(NOT_RUNNING);
    }
    if (m.times != 1 && m.times != 10) {
        return error(BAD_TURN_COUNT);
    }
    // Only 1 and 10 get this far. With the default costs ten turns take 90 of the 100 score, and
    // the 10 left pay for one more single turn.
    const int32_t cost = m.times == 1 ? m_world.oneCost : m_world.tenCost;
    // An empty landing list is refused here too, since the modulo below would divide by zero.
    // Nothing has been charged at this point.
    if (cost > m_world.score || m_world.landings.empty()) {
        return error(SCORE_NOT_ENOUGH);
    }
    m_world.score -= cost;
    m_world.turnTimes += m.times;
    auto result = std::make_shared<qz_net::score_table_result_s2c>();
    auto added = std::make_shared<qz_net::score_table_add_bought_records_s2c>();
    for (int32_t i = 0; i < m.times; ++i) {
        // nextLanding carries on across requests and the modulo wraps it: with landings {3, 5} and
        // nextLanding at 1, three turns land on 5, 3 and 5.
        const int32_t slot = m_world.landings[m_world.nextLanding++ % m_world.landings.size()];
        result->index_list.push_back(slot);
        auto it =
            std::find_if(m_world.pool.begin(), m_world.pool.end(), [&](const auto& p) { return p.index == slot; });
        // A slot with no prize in the pool still counts as a paid turn and stays in index_list,
        // but yields no reward and no record, so rewards can be shorter than index_list.
        if (it == m_world.pool.end()) {
            continue;
        }
        qz_net::rw r;
        r.protoid = it->protoid;
        r.count = it->count;
        result->rewards.push_back(r);
        qz_net::score_table_turn_record line;
        line.timestamp = static_cast<int32_t>(std::time(nullptr));
        line.server_name = "Peer";
        line.role.roleid = m_roleId;
        line.role.rolename = m_roleName;
        line.item_protoid = r.protoid;
        line.item_count = r.count;
        m_world.records.push_back(line);
        added->add_records.push_back(line);
    }
    auto score = scoreUpdate(m_world.score);
    auto total = std::make_shared<qz_net::score_table_turn_times_update_s2c>();
    total->turn_times = m_world.turnTimes;
    return {score, result, total, added};
}

ScoreTableAnswers::Replies ScoreTableAnswers::onTimesBox(const std::vector<uint8_t>& packet) {
    qz_net::score_table_recv_times_box_c2s m;
    if (!decodeInto(m, packet)) {
        return {};
    }
    std::lock_guard lock(m_mu);
    auto box = std::find_if(m_world.boxes.begin(), m_world.boxes.end(),
                            [&](const qz_net::score_table_times_box& b) { return b.id == m.box_id; });
    const bool received =
        std::find(m_world.recvedBoxes.begin(), m_world.recvedBoxes.end(), m.box_id) != m_world.recvedBoxes.end();
    // The end test has to come first, as box is dereferenced last. A total equal to the box's
    // turns is enough: a box at 10 is refused at 9 and opens at 10. Unknown, already received and
    // unreached boxes share one error.
    if (box == m_world.boxes.end() || received || m_world.turnTimes < box->turn_times) {
        return error(BOX_NOT_REACHED);
    }
    // This entry makes a second request for the box fail, and the next login lists the box as
    // received.
    m_world.recvedBoxes.push_back(m.box_id);
    auto added = std::make_shared<qz_net::score_table_add_recved_times_box_s2c>();
    added->box_id = m.box_id;
    auto ok = std::make_shared<qz_net::score_table_recv_times_box_success_s2c>();
    ok->box_id = m.box_id;
    ok->rewards = box->normal_rewards;
    return {added, ok};
}

ScoreTableAnswers::Replies ScoreTableAnswers::onSeqPanel() {
    std::lock_guard lock(m_mu);
    ++m_world.seqPanels;
    auto m = std::make_shared<qz_net::score_table_seq_number_s2c>();
    m->number_data_list = m_world.seqNumbers;
    return {m};
}

} // namespace kt::peer
