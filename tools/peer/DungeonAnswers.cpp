/*
 * Plays the server's side of the dungeon ladder against one in-memory state. The constructor binds
 * each message id to a handler, which decodes the packet if it needs its fields, takes m_mu, notes
 * the request, checks it against the state and returns the replies in sending order. Progress
 * hangs on lastBeaten: the level being played is the one after it, and the enter, refresh, change
 * and battle handlers look up their rival by that level. A fate is first suspended by a draw and
 * then fixed by the enter, which a battle requires.
 */
#include "tools/peer/DungeonAnswers.h"

#include "tools/peer/GameServerPeer.h"
#include "tools/peer/PeerDecode.h"
#include "tools/peer/PeerFamily.h"
#include "tools/peer/PeerWorld.h"

#include <algorithm>
#include <memory>

namespace kt::peer {

// The name doubles as the key of the login part, which the constructor sets and the destructor
// clears.
constinit const PeerFamily DungeonAnswers::family{
    .name = "dungeon",
    .install = [](PeerFamilies& f) { f.make<DungeonAnswers>(f.peer(), &f.world()); },
};

// The handlers hold `this`, so the peer must not call them once this object is gone. Without a
// world no login part is set, and initMessages has to be called directly.
DungeonAnswers::DungeonAnswers(GameServerPeer& peer, PeerWorld* world) : m_peerWorld(world) {
    using P = std::vector<uint8_t>;
    using R = PeerRequest;
    peer.onRequest(qz_net::dungeon_check_status_c2s::MSG_ID, [this](const R&, const P&) {
        std::lock_guard lock(m_mu);
        ++m_world.checks;
        return Replies{std::make_shared<qz_net::dungeon_check_status_ok_s2c>()};
    });
    peer.onRequest(qz_net::dungeon_divine_c2s::MSG_ID, [this](const R&, const P&) { return onDivine(); });
    peer.onRequest(qz_net::dungeon_change_fate_c2s::MSG_ID, [this](const R&, const P& p) { return onChangeFate(p); });
    peer.onRequest(qz_net::dungeon_enter_c2s::MSG_ID, [this](const R&, const P&) { return onEnter(); });
    peer.onRequest(qz_net::dungeon_refresh_rival_info_c2s::MSG_ID,
                   [this](const R&, const P& p) { return onRefresh(p); });
    peer.onRequest(qz_net::dungeon_change_rival_c2s::MSG_ID, [this](const R&, const P&) { return onChangeRival(); });
    peer.onRequest(qz_net::dungeon_start_battle_c2s::MSG_ID, [this](const R&, const P& p) { return onBattle(p); });
    peer.onRequest(qz_net::dungeon_recv_box_c2s::MSG_ID, [this](const R&, const P& p) { return onBox(p); });
    peer.onRequest(qz_net::dungeon_query_statistaics_c2s::MSG_ID, [this](const R&, const P&) {
        std::lock_guard lock(m_mu);
        ++m_world.statisticsQueries;
        auto m = std::make_shared<qz_net::dungeon_statistics_s2c>();
        m->list = m_world.statistics;
        m->declaration = m_world.declaration;
        return Replies{m};
    });
    peer.onRequest(qz_net::dungeon_modify_declaration_c2s::MSG_ID,
                   [this](const R&, const P& p) { return onDeclaration(p); });
    peer.onRequest(qz_net::dungeon_reset_dungeon_c2s::MSG_ID, [this](const R&, const P&) { return onReset(); });
    peer.onRequest(qz_net::dungeon_query_top_records_c2s::MSG_ID, [this](const R&, const P&) {
        std::lock_guard lock(m_mu);
        auto m = std::make_shared<qz_net::dungeon_top_records_s2c>();
        m->records = m_world.topRecords;
        return Replies{m};
    });
    peer.onRequest(qz_net::dungeon_top_record_video_c2s::MSG_ID, [this](const R&, const P& p) { return onVideo(p); });
    peer.onRequest(qz_net::soul_mall_buy_c2s::MSG_ID, [this](const R&, const P& p) { return onSoulBuy(p); });
    if (world) {
        std::lock_guard lock(world->mu);
        world->setLoginPart(family.name, {.messages = [this](const PeerRole&) { return initMessages(); }});
    }
}

// Replaces the login part with an empty one, as its callback points at this object.
DungeonAnswers::~DungeonAnswers() {
    if (m_peerWorld) {
        std::lock_guard lock(m_peerWorld->mu);
        m_peerWorld->setLoginPart(family.name, {});
    }
}

// fn runs with m_mu held and may change several fields as one step for the handlers. The mutex is
// not recursive, so fn must not call initMessages or `with`.
void DungeonAnswers::with(const std::function<void(PeerDungeonWorld&)>& fn) {
    std::lock_guard lock(m_mu);
    fn(m_world);
}

// Built under one lock, so the fields belong to the same moment. Unlike update(), it also carries
// the click flag.
std::vector<qz_net::MessagePtr> DungeonAnswers::initMessages() {
    std::lock_guard lock(m_mu);
    auto init = std::make_shared<qz_net::dungeon_init_s2c>();
    init->fate = m_world.fate;
    init->suspend_fate = m_world.suspendFate;
    init->last_beaten_index = m_world.lastBeaten;
    init->recved_box = m_world.recvedBox;
    // The state keeps a 32-bit count but the message has one byte, so values a test sets should
    // stay within 0 to 255; 300 would arrive as 44.
    init->can_change_rival_times = static_cast<uint8_t>(m_world.changeRivalTimes);
    init->is_click_dungeon = static_cast<uint8_t>(m_world.isClick);
    init->reset_times_today = static_cast<uint8_t>(m_world.resetToday);
    return {init};
}

DungeonAnswers::Replies DungeonAnswers::error(int32_t code) {
    auto e = std::make_shared<qz_net::dungeon_error_s2c>();
    e->err_no = code;
    return {e};
}

// Takes no lock itself: the handlers call it while holding m_mu, and locking again would deadlock.
// It reads the state at the moment of the call, so changes must be made first.
std::shared_ptr<qz_net::dungeon_update_s2c> DungeonAnswers::update() const {
    auto m = std::make_shared<qz_net::dungeon_update_s2c>();
    m->fate = m_world.fate;
    m->suspend_fate = m_world.suspendFate;
    m->last_beaten_index = m_world.lastBeaten;
    m->recved_box = m_world.recvedBox;
    m->can_change_rival_times = static_cast<uint8_t>(m_world.changeRivalTimes);
    m->reset_times_today = static_cast<uint8_t>(m_world.resetToday);
    return m;
}

DungeonAnswers::Replies DungeonAnswers::onDivine() {
    std::lock_guard lock(m_mu);
    // Counted before the check, so refused draws show up in the count as well.
    ++m_world.divines;
    // The empty check also protects the modulo below from dividing by zero. A fate already fixed
    // refuses the draw, while a merely suspended one is replaced by the next.
    if (m_world.fatePool.empty() || m_world.fate != 0) {
        return error(NO_FATE);
    }
    // nextFate only grows and the modulo wraps it: the default pool {1, 2} gives 1, 2, 1 and so
    // on. Redraws in onChangeFate advance the same counter.
    m_world.suspendFate = m_world.fatePool[m_world.nextFate++ % m_world.fatePool.size()];
    auto m = std::make_shared<qz_net::dungeon_suspend_fate_s2c>();
    m->suspend_fate = m_world.suspendFate;
    return {m};
}

DungeonAnswers::Replies DungeonAnswers::onChangeFate(const std::vector<uint8_t>& packet) {
    qz_net::dungeon_change_fate_c2s m;
    // A packet that does not decode gets no reply and leaves no trace in the state; the other
    // handlers that read a packet do the same.
    if (!decodeInto(m, packet)) {
        return {};
    }
    std::lock_guard lock(m_mu);
    m_world.fateChanges.push_back(m.card_slot);
    // A redraw needs a suspended fate to replace, so a divine must come first and an enter must
    // not have fixed it yet.
    if (m_world.fatePool.empty() || m_world.fate != 0 || m_world.suspendFate == 0) {
        return error(NO_FATE);
    }
    m_world.suspendFate = m_world.fatePool[m_world.nextFate++ % m_world.fatePool.size()];
    auto updated = std::make_shared<qz_net::dungeon_suspend_fate_update_s2c>();
    updated->suspend_fate = m_world.suspendFate;
    auto reset = std::make_shared<qz_net::dungeon_suspend_fate_reset_s2c>();
    reset->suspend_fate = m_world.suspendFate;
    return {updated, reset};
}

DungeonAnswers::Replies DungeonAnswers::onEnter() {
    std::lock_guard lock(m_mu);
    ++m_world.enters;
    // The suspended fate moves into fate only the first time. Once a fate is fixed, later enters
    // skip this and simply answer again.
    if (m_world.fate == 0) {
        if (m_world.suspendFate == 0) {
            return error(NO_FATE);
        }
        m_world.fate = m_world.suspendFate;
        m_world.suspendFate = 0;
    }
    m_world.isClick = 1;
    auto fate = std::make_shared<qz_net::dungeon_fate_update_s2c>();
    fate->fate = m_world.fate;
    auto clicked = std::make_shared<qz_net::dungeon_update_is_click_dungeon_s2c>();
    clicked->is_click_dungeon = 1;
    Replies out{fate, clicked, std::make_shared<qz_net::dungeon_enter_s2c>()};
    // With lastBeaten 2 the rival of level 3 is sent. A level without a rival still lets the
    // player enter, only without the rival message; find is used because operator[] would add an
    // empty rival.
    if (const auto it = m_world.rivals.find(currentLevel()); it != m_world.rivals.end()) {
        auto rival = std::make_shared<qz_net::dungeon_rival_info_s2c>();
        rival->index = it->first;
        rival->rival_info = it->second;
        out.push_back(rival);
    }
    return out;
}

DungeonAnswers::Replies DungeonAnswers::onRefresh(const std::vector<uint8_t>& packet) {
    qz_net::dungeon_refresh_rival_info_c2s m;
    if (!decodeInto(m, packet)) {
        return {};
    }
    std::lock_guard lock(m_mu);
    m_world.refreshes.push_back(m.rival_roleid);
    const auto it = m_world.rivals.find(currentLevel());
    // The client must name the rival it was shown. An id from a beaten level, or from before a
    // change, no longer matches and is refused.
    if (it == m_world.rivals.end() || it->second.role.roleid != m.rival_roleid) {
        return error(NO_SUCH_RIVAL);
    }
    auto info = std::make_shared<qz_net::dungeon_refresh_rival_info_s2c>();
    info->index = it->first;
    info->rival_info = it->second;
    return {info, std::make_shared<qz_net::dungeon_refresh_rival_info_success_s2c>()};
}

DungeonAnswers::Replies DungeonAnswers::onChangeRival() {
    std::lock_guard lock(m_mu);
    ++m_world.rivalChanges;
    const auto it = m_world.rivals.find(currentLevel());
    // All three must hold before anything changes, so a refusal costs no change. The last check
    // also guarantees that front() has an element.
    if (m_world.changeRivalTimes < 1 || it == m_world.rivals.end() || m_world.changeRivals.empty()) {
        return error(NO_CHANGE_LEFT);
    }
    --m_world.changeRivalTimes;
    // Overwrites the level's entry for good, so later refreshes and challenges must carry the new
    // rival's role id. The replacement is then dropped from the list, so each is handed out once.
    it->second = m_world.changeRivals.front();
    m_world.changeRivals.erase(m_world.changeRivals.begin());
    auto times = std::make_shared<qz_net::dungeon_update_can_change_rival_s2c>();
    times->can_change_rival_times = static_cast<uint8_t>(m_world.changeRivalTimes);
    auto info = std::make_shared<qz_net::dungeon_refresh_rival_info_s2c>();
    info->index = it->first;
    info->rival_info = it->second;
    return {std::make_shared<qz_net::dungeon_change_rival_success_s2c>(), times, info};
}

DungeonAnswers::Replies DungeonAnswers::onBattle(const std::vector<uint8_t>& packet) {
    qz_net::dungeon_start_battle_c2s m;
    if (!decodeInto(m, packet)) {
        return {};
    }
    std::lock_guard lock(m_mu);
    m_world.challenges.push_back(m.rival_roleid);
    const auto it = m_world.rivals.find(currentLevel());
    // Needs a fixed fate, so an enter has to come before the first challenge, and the id must be
    // that of the current level's rival.
    if (m_world.fate == 0 || it == m_world.rivals.end() || it->second.role.roleid != m.rival_roleid) {
        return error(NO_SUCH_RIVAL);
    }
    Replies out;
    // The outcome is decided by the test, not computed from the battle data. The flag is not
    // cleared here, so it holds for later challenges until it is changed.
    const bool won = m_world.winNext;
    if (won) {
        // Moves the current level on: from lastBeaten 0 a win over the rival of level 1 makes it
        // 1, and the next challenge is matched against level 2. A loss skips this, so the same
        // rival can be fought again.
        ++m_world.lastBeaten;
        auto beaten = std::make_shared<qz_net::dungeon_update_last_beaten_index_s2c>();
        beaten->last_beaten_index = m_world.lastBeaten;
        out.push_back(beaten);
        out.push_back(update());
    }
    auto data = std::make_shared<qz_net::dungeon_battle_data_s2c>();
    data->data = m_world.battle;
    out.push_back(data);
    auto result = std::make_shared<qz_net::dungeon_battle_result_s2c>();
    result->result = won ? 1 : 0;
    // A lost battle sends the result with no rewards filled in.
    if (won) {
        result->rewards_add = m_world.battleRewards;
    }
    out.push_back(result);
    return out;
}

DungeonAnswers::Replies DungeonAnswers::onBox(const std::vector<uint8_t>& packet) {
    qz_net::dungeon_recv_box_c2s m;
    if (!decodeInto(m, packet)) {
        return {};
    }
    std::lock_guard lock(m_mu);
    m_world.boxClaims.push_back(m.box_id);
    const bool claimed =
        std::find(m_world.recvedBox.begin(), m_world.recvedBox.end(), m.box_id) != m_world.recvedBox.end();
    // A box id is compared directly with the level: with lastBeaten 2, box 2 can be claimed and
    // box 3 cannot. The count check means operator[] below finds an existing entry and does not
    // create an empty one.
    if (claimed || m_world.lastBeaten < m.box_id || !m_world.boxRewards.count(m.box_id)) {
        return error(BOX_NOT_READY);
    }
    // Remembered here, so a second claim of the same box is refused until a reset empties the
    // list.
    m_world.recvedBox.push_back(m.box_id);
    auto success = std::make_shared<qz_net::dungeon_recv_box_success_s2c>();
    success->box_id = m.box_id;
    success->rewards = m_world.boxRewards[m.box_id];
    auto added = std::make_shared<qz_net::dungeon_add_recved_box_s2c>();
    added->box_id = m.box_id;
    return {added, success};
}

DungeonAnswers::Replies DungeonAnswers::onDeclaration(const std::vector<uint8_t>& packet) {
    qz_net::dungeon_modify_declaration_c2s m;
    if (!decodeInto(m, packet)) {
        return {};
    }
    std::lock_guard lock(m_mu);
    // Kept in the state, so the next statistics query returns the new text.
    m_world.declaration = m.declaration;
    auto reply = std::make_shared<qz_net::dungeon_declaration_update_s2c>();
    reply->declaration = m_world.declaration;
    return {reply};
}

DungeonAnswers::Replies DungeonAnswers::onReset() {
    std::lock_guard lock(m_mu);
    ++m_world.resets;
    // Nothing in these handlers sets this back to 0, so after one reset a test must do so through
    // `with` to allow another.
    if (m_world.resetToday > 0) {
        return error(NO_RESET_LEFT);
    }
    m_world.resetToday = 1;
    // Puts the current level back to 1. This and the cleared boxes come before update() is called
    // in the return, so that message already shows the state after the reset.
    m_world.lastBeaten = 0;
    m_world.recvedBox.clear();
    auto times = std::make_shared<qz_net::dungeon_update_reset_times_today_s2c>();
    times->reset_times_today = 1;
    auto boxes = std::make_shared<qz_net::dungeon_reset_recved_box_s2c>();
    auto beaten = std::make_shared<qz_net::dungeon_update_last_beaten_index_s2c>();
    beaten->last_beaten_index = 0;
    return {times, boxes, beaten, update(), std::make_shared<qz_net::dungeon_reset_dungeon_success_s2c>()};
}

DungeonAnswers::Replies DungeonAnswers::onVideo(const std::vector<uint8_t>& packet) {
    qz_net::dungeon_top_record_video_c2s m;
    if (!decodeInto(m, packet)) {
        return {};
    }
    std::lock_guard lock(m_mu);
    m_world.videoRequests.push_back(m.videoid);
    const auto it = m_world.videos.find(m.videoid);
    // An unknown recording is answered with an error, but its id has already been noted in
    // videoRequests.
    if (it == m_world.videos.end()) {
        return error(NO_SUCH_VIDEO);
    }
    auto reply = std::make_shared<qz_net::dungeon_top_record_video_s2c>();
    reply->data = it->second;
    return {reply};
}

DungeonAnswers::Replies DungeonAnswers::onSoulBuy(const std::vector<uint8_t>& packet) {
    qz_net::soul_mall_buy_c2s m;
    if (!decodeInto(m, packet)) {
        return {};
    }
    std::lock_guard lock(m_mu);
    // Notes the id and count even when the goods are unknown. The count is only recorded; the
    // reply lists the items just as the table holds them.
    m_world.soulBuys.emplace_back(m.id, m.count);
    const auto it = m_world.soulGoods.find(m.id);
    if (it == m_world.soulGoods.end()) {
        // Soul goods belong to another message family, so the refusal uses that family's error
        // type and not error().
        auto e = std::make_shared<qz_net::soul_mall_error_s2c>();
        e->err_no = NO_SUCH_GOODS;
        return {e};
    }
    auto reply = std::make_shared<qz_net::soul_mall_buy_success_s2c>();
    reply->id = m.id;
    reply->items = it->second;
    return {reply};
}

} // namespace kt::peer
