/*
 * Plays the tavern's draws, card exchanges and discounted offers from one `PeerTavernWorld`
 * guarded by `m_mu`. A draw takes ids in turn from its type's pool, updates the collection, then
 * settles whether it was free or paid; each of these steps appends its own update, and the success
 * message goes last. Ids new to the collection also wait in `prompted` until the client's
 * collection check clears them. The login messages are built from the same state, so a new login
 * shows what earlier draws and purchases changed.
 */
#include "tools/peer/TavernAnswers.h"
#include "tools/peer/PeerShared.h"

#include "protocol/shared_records.h"
#include "tools/peer/GameServerPeer.h"
#include "tools/peer/PeerDecode.h"
#include "tools/peer/PeerFamily.h"
#include "tools/peer/PeerWorld.h"

#include <algorithm>

namespace kt::peer {

namespace {

constexpr int32_t ERR_NO_OFFER = 2;

// Folds every type other than 1 into 2, so the state kept per type is only ever reached with keys
// 1 and 2.
int32_t typeKey(int32_t type) {
    return type == 1 ? 1 : 2;
}

} // namespace

constinit const PeerFamily TavernAnswers::family{
    .name = "tavern",
    .install = [](PeerFamilies& f) { f.make<TavernAnswers>(f.peer(), &f.world()); },
};

TavernAnswers::TavernAnswers(GameServerPeer& peer, PeerWorld* world) : m_peerWorld(world) {
    peer.onRequest(qz_net::recruit_draw_c2s::MSG_ID,
                   [this](const PeerRequest&, const std::vector<uint8_t>& p) { return onDraw(p); });
    peer.onRequest(qz_net::recruit_check_collect_c2s::MSG_ID,
                   [this](const PeerRequest&, const std::vector<uint8_t>&) { return onCheckCollect(); });
    for (uint32_t id : {qz_net::recruit_get_hero_by_card_c2s::MSG_ID, qz_net::recruit_get_horse_by_card_c2s::MSG_ID}) {
        // `id` is captured by value because the loop variable is gone by the time a request
        // arrives; `onCard` uses it to tell the two messages apart.
        peer.onRequest(id, [this, id](const PeerRequest&, const std::vector<uint8_t>& p) { return onCard(id, p); });
    }
    peer.onRequest(qz_net::hero_discount_buy_c2s::MSG_ID,
                   [this](const PeerRequest&, const std::vector<uint8_t>& p) { return onDiscountBuy(p); });
    if (world) {
        std::lock_guard lock(world->mu);
        world->setLoginPart(family.name, {.messages = [this](const PeerRole&) { return initMessages(); }});
    }
}

// The login part calls back into this object, so it is emptied before the members go.
TavernAnswers::~TavernAnswers() {
    if (m_peerWorld) {
        std::lock_guard lock(m_peerWorld->mu);
        m_peerWorld->setLoginPart(family.name, {});
    }
}

void TavernAnswers::with(const std::function<void(PeerTavernWorld&)>& fn) {
    std::lock_guard lock(m_mu);
    fn(m_world);
}

std::vector<qz_net::MessagePtr> TavernAnswers::initMessages() {
    std::lock_guard lock(m_mu);
    auto init = make<qz_net::recruit_init_s2c>();
    init->left_sec_normal = m_world.freeLeft[1];
    init->left_sec_luxury = m_world.freeLeft[2];
    init->collect_protoids = m_world.collected;
    init->prompt_protoids = m_world.prompted;
    init->normal_cost_draw_tag = m_world.paidOnce[1] ? 1 : 0;
    init->luxury_cost_draw_tag = m_world.paidOnce[2] ? 1 : 0;
    auto limit = make<qz_net::recruit_limit_act_init_s2c>();
    limit->status = m_world.limitStatus;
    limit->left_sec = m_world.limitLeftSec;
    auto ten = make<qz_net::recruit_free_10_draw_init_s2c>();
    ten->activity_tag = m_world.freeTenRunning ? 1 : 0;
    ten->left_sec = m_world.freeTenLeftSec;
    ten->left_times_luxury = static_cast<uint8_t>(m_world.freeTenLeft[2]);
    ten->left_times_normal = static_cast<uint8_t>(m_world.freeTenLeft[1]);
    auto offers = make<qz_net::hero_discount_init_s2c>();
    offers->list = m_world.offers;
    offers->cd = 3600;
    auto discountAct = make<qz_net::hero_discount_act_tag_init_s2c>();
    discountAct->act_tag = m_world.discountActTag;
    discountAct->left_sec = m_world.discountActLeftSec;
    return {init, limit, ten, offers, discountAct};
}

TavernAnswers::Replies TavernAnswers::onDraw(const std::vector<uint8_t>& packet) {
    qz_net::recruit_draw_c2s m;
    std::lock_guard lock(m_mu);
    if (!decodeInto(m, packet)) {
        return {};
    }
    PeerTavernWorld& w = m_world;
    w.draws.push_back(m);
    w.answered.push_back(qz_net::recruit_draw_c2s::MSG_ID);
    const int32_t type = typeKey(m.type);
    // Any count other than 10 is treated as a single draw.
    const int32_t times = m.times == 10 ? 10 : 1;
    Replies out;
    auto success = make<qz_net::recruit_success_s2c>();
    success->type = m.type;
    success->use_card = m.card_slot != 0 ? 1 : 0;
    const std::vector<int32_t>& pool = w.pools[type];
    auto added = make<qz_net::recruit_add_collect_protoids_s2c>();
    // An empty pool draws nothing and keeps the modulo below from dividing by zero; the free or
    // paid bookkeeping and the success message still follow.
    for (int32_t i = 0; i < times && !pool.empty(); ++i) {
        // The position carries on from one request to the next, so results are predictable: with a
        // pool of three and the counter at 2, the next draws take entries 2, 0, 1, 2.
        const int32_t proto = pool[w.nextInPool[type]++ % pool.size()];
        success->protoids.push_back(proto);
        // A repeated id appears in the success message each time, but joins the collection and the
        // prompts only once.
        if (!has(w.collected, proto)) {
            w.collected.push_back(proto);
            added->collect_protoids.push_back(proto);
            if (!has(w.prompted, proto)) {
                w.prompted.push_back(proto);
            }
        }
    }
    if (!added->collect_protoids.empty()) {
        out.push_back(added);
    }
    // Both flags are worked out before the counters below change, since those changes would alter
    // the answer.
    const bool freeOne = times == 1 && w.freeLeft[type] == 0;
    const bool freeTen = times == 10 && w.freeTenRunning && w.freeTenLeft[type] == 0;
    // Using the free single draw starts its wait again. Otherwise, unless this was a free
    // ten-draw, the draw counts as paid, and the first paid one of each type is marked and
    // announced once.
    if (freeOne) {
        w.freeLeft[type] = w.freeCooling;
        auto upd = make<qz_net::recruit_free_update_s2c>();
        upd->type = static_cast<uint8_t>(type);
        upd->left_sec = w.freeCooling;
        out.push_back(upd);
    } else if (!freeTen && !w.paidOnce[type]) {
        w.paidOnce[type] = true;
        auto first = make<qz_net::recruit_update_first_cost_draw_s2c>();
        first->type = static_cast<uint8_t>(type);
        first->cost_draw_tag = 1;
        out.push_back(first);
    }
    // Starting from 3, three paid ten-draws bring the count to 2, 1 and 0; the fourth is free and
    // sets it back to 3. Single draws leave it alone.
    if (times == 10 && w.freeTenRunning) {
        // A free ten-draw starts the count again; a paid one brings the free one nearer.
        w.freeTenLeft[type] = freeTen ? 3 : std::max(0, w.freeTenLeft[type] - 1);
        auto left = make<qz_net::recruit_free_10_draw_update_left_times_s2c>();
        left->type = static_cast<uint8_t>(type);
        left->left_times = static_cast<uint8_t>(w.freeTenLeft[type]);
        out.push_back(left);
    }
    out.push_back(success);
    return out;
}

TavernAnswers::Replies TavernAnswers::onCheckCollect() {
    std::lock_guard lock(m_mu);
    m_world.answered.push_back(qz_net::recruit_check_collect_c2s::MSG_ID);
    auto seen = make<qz_net::recruit_delete_prompt_star_s2c>();
    // Copied before the clear, so the reply names the ids whose prompts go away. They stay in
    // `collected`, so drawing them again does not bring the prompt back.
    seen->protoids = m_world.prompted;
    m_world.prompted.clear();
    return {seen};
}

TavernAnswers::Replies TavernAnswers::onCard(uint32_t id, const std::vector<uint8_t>& packet) {
    std::lock_guard lock(m_mu);
    // Recorded before decoding, so a packet that fails to decode still appears in `answered`,
    // unlike a draw or a discount purchase.
    m_world.answered.push_back(id);
    if (id == qz_net::recruit_get_hero_by_card_c2s::MSG_ID) {
        qz_net::recruit_get_hero_by_card_c2s m;
        if (!decodeInto(m, packet)) {
            return {};
        }
        auto got = make<qz_net::recruit_get_hero_by_card_success_s2c>();
        got->protoid = m.hero_protoid;
        return {got};
    }
    qz_net::recruit_get_horse_by_card_c2s m;
    if (!decodeInto(m, packet)) {
        return {};
    }
    auto got = make<qz_net::recruit_get_horse_by_card_success_s2c>();
    got->protoid = m.horse_protoid;
    return {got};
}

TavernAnswers::Replies TavernAnswers::onDiscountBuy(const std::vector<uint8_t>& packet) {
    qz_net::hero_discount_buy_c2s m;
    std::lock_guard lock(m_mu);
    if (!decodeInto(m, packet)) {
        return {};
    }
    m_world.answered.push_back(qz_net::hero_discount_buy_c2s::MSG_ID);
    // An offer must match in both number and id and have some left; a sold-out one is answered
    // just like one that does not exist.
    auto it = std::find_if(m_world.offers.begin(), m_world.offers.end(), [&m](const qz_net::h_discount& d) {
        return d.num == m.num && d.protoid == m.protoid && d.left_count > 0;
    });
    if (it == m_world.offers.end()) {
        auto err = make<qz_net::hero_discount_error_s2c>();
        err->err_no = ERR_NO_OFFER;
        return {err};
    }
    // Lowers the offer's remaining count, not the iterator. It comes before the list is copied, so
    // the update carries the new count; an offer that reaches 0 stays in the list.
    --it->left_count;
    auto upd = make<qz_net::hero_discount_update_s2c>();
    upd->list = m_world.offers;
    upd->cd = 3600;
    auto done = make<qz_net::hero_discount_buy_success_s2c>();
    done->num = m.num;
    return {upd, done};
}

} // namespace kt::peer
