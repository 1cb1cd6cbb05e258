/*
 * Answers claims on gifts and funds by checking them against PeerGiftWorld, marking them taken and
 * paying them out. The role's gold, stamina and level live in the shared PeerWorld and are reached
 * only through changeGold, changeStamina and lordLevel, while items go through ItemAnswers. give
 * turns a reward list into those changes and returns the pushes that report them, which handlers
 * send ahead of their own success message. m_mu guards the gift state and m_peerWorld->mu the
 * role; where both are held, m_mu is taken first, and that order must be kept to avoid deadlock.
 */
#include "tools/peer/ActivityGiftAnswers.h"

#include "protocol/acc_charge_activity.h"
#include "protocol/activity.h"
#include "protocol/activity_gift.h"
#include "protocol/heartbeat_world_init.h"
#include "protocol/offer_fund_giftcard.h"
#include "protocol/player_state.h"
#include "tools/peer/GameServerPeer.h"
#include "tools/peer/ItemAnswers.h"
#include "tools/peer/PeerDecode.h"
#include "tools/peer/PeerFamily.h"
#include "tools/peer/PeerShared.h"
#include "tools/peer/PeerWorld.h"

#include <algorithm>
#include <memory>

namespace kt::peer {

namespace {
// give adds a reward with this protoid to the role's stamina instead of passing it to the bag.
constexpr int32_t RES_PHYSICAL = 6;
// The error codes the peer answers a refused claim with.
constexpr int32_t GIFT_ERR_NOT_REACHED = 1;
constexpr int32_t GIFT_ERR_TAKEN = 2;
constexpr int32_t ERR_NO_GOLD = 3;
constexpr int32_t ERR_NOT_OPEN = 4;
// The login message and onSetOption both use this key, so the gift reported at login is the one a
// set option claims.
constexpr uint32_t DOWNLOAD_GIFT_OPTION = 105;

// E can be any message type with an err_no field that derives from the type MessagePtr points to.
template <class E> qz_net::MessagePtr refused(int32_t code) {
    auto e = std::make_shared<E>();
    e->err_no = code;
    return e;
}

// The value is the new total, not the change: a role with 100 gold that gains 50 is reported as
// 150. Callers pass on what changeGold or changeStamina returned, after ruling out -1.
qz_net::MessagePtr attrUpdate(uint32_t key, int32_t value) {
    auto up = std::make_shared<qz_net::object_update_s2c>();
    up->attrs = {qz_net::kvobject(key, qz_net::KvValue(value))};
    return up;
}
} // namespace

constinit const PeerFamily ActivityGiftAnswers::family{
    .name = "activity_gifts",
    .install = [](PeerFamilies& f) { f.make<ActivityGiftAnswers>(f.peer(), &f.world(), f.find<ItemAnswers>()); },
};

// World and items may both be null. Without a world, lordLevel gives 0 and the change methods give
// -1, so claims are still answered but no role attribute is pushed.
ActivityGiftAnswers::ActivityGiftAnswers(GameServerPeer& peer, PeerWorld* world, ItemAnswers* items)
    : m_peerWorld(world), m_items(items) {
    using P = std::vector<uint8_t>;
    peer.onRequest(qz_net::growth_fund_reward_c2s::MSG_ID,
                   [this](const PeerRequest&, const P& p) { return onGrowthReward(p); });
    peer.onRequest(qz_net::login_gift_recv_c2s::MSG_ID, [this](const PeerRequest&, const P&) { return onLoginGift(); });
    peer.onRequest(qz_net::open_gift_open_c2s::MSG_ID, [this](const PeerRequest&, const P&) { return onOpenGift(); });
    peer.onRequest(qz_net::acc_consume_gold_reward_c2s::MSG_ID,
                   [this](const PeerRequest&, const P& p) { return onAccCostReward(p); });
    peer.onRequest(qz_net::snack_eat_c2s::MSG_ID, [this](const PeerRequest&, const P&) { return onEat(); });
    peer.onRequest(qz_net::set_option_c2s::MSG_ID, [this](const PeerRequest&, const P& p) { return onSetOption(p); });
    if (world) {
        std::lock_guard lock(world->mu);
        world->setLoginPart(family.name, {.messages = [this](const PeerRole& role) { return initMessages(role); }});
    }
}

ActivityGiftAnswers::~ActivityGiftAnswers() {
    if (m_peerWorld) {
        std::lock_guard lock(m_peerWorld->mu);
        m_peerWorld->setLoginPart(family.name, {});
    }
}

// fn runs under m_mu, so it must not call initMessages, which takes the same lock.
void ActivityGiftAnswers::with(const std::function<void(PeerGiftWorld&)>& fn) {
    std::lock_guard lock(m_mu);
    fn(m_world);
}

std::vector<qz_net::MessagePtr> ActivityGiftAnswers::initMessages(const PeerRole&) {
    std::lock_guard lock(m_mu);
    auto growth = std::make_shared<qz_net::growth_fund_init_s2c>();
    growth->tag = m_world.growthTag;
    growth->recved_list = m_world.growthTaken;
    auto login = std::make_shared<qz_net::login_gift_init_s2c>();
    login->act_tag = m_world.loginGiftTag;
    login->left_sec = m_world.loginGiftLeftSec;
    login->recv_tag = m_world.loginGiftTaken ? 1 : 0;
    auto open = std::make_shared<qz_net::open_gift_init_s2c>();
    open->act_tag = m_world.openGiftTag;
    open->left_sec = m_world.openGiftLeftSec;
    open->count = static_cast<uint8_t>(m_world.openGiftCount);
    auto cost = std::make_shared<qz_net::acc_consume_gold_init_s2c>();
    cost->act_tag = m_world.accCostTag;
    cost->left_sec = m_world.accCostLeftSec;
    cost->acc_consume_gold = m_world.accCostGold;
    cost->reced_grade_list = m_world.accCostTaken;
    auto food = std::make_shared<qz_net::snack_init_s2c>();
    food->can_eat_type = m_world.foodType;
    auto options = std::make_shared<qz_net::init_option_s2c>();
    // downloadGiftTaken starts as true, so the gift is reported as taken until a test clears the
    // flag.
    options->kv.emplace_back(DOWNLOAD_GIFT_OPTION, qz_net::KvValue(m_world.downloadGiftTaken));
    return {growth, login, open, cost, food, options};
}

ActivityGiftAnswers::Replies ActivityGiftAnswers::onGrowthReward(const std::vector<uint8_t>& packet) {
    qz_net::growth_fund_reward_c2s m;
    if (!decodeInto(m, packet)) {
        return {};
    }
    // Read before m_mu is taken, so the world's mutex is already released again when the fund is
    // checked. The level is therefore a snapshot from just before the check.
    const int32_t level = lordLevel();
    std::lock_guard lock(m_mu);
    auto& w = m_world;
    const auto rewards = w.growthRewards.find(m.level);
    // The checks run from not open to taken to not reached, and the first that fails decides the
    // code. With rewards for 10, 20 and 30, level 10 taken and a role at level 25, claiming 10
    // gives 2, claiming 30 gives 1 and claiming 20 succeeds.
    if (w.growthTag != 1 || rewards == w.growthRewards.end()) {
        return {refused<qz_net::growth_fund_error_s2c>(ERR_NOT_OPEN)};
    }
    if (std::find(w.growthTaken.begin(), w.growthTaken.end(), m.level) != w.growthTaken.end()) {
        return {refused<qz_net::growth_fund_error_s2c>(GIFT_ERR_TAKEN)};
    }
    if (level < m.level) {
        return {refused<qz_net::growth_fund_error_s2c>(GIFT_ERR_NOT_REACHED)};
    }
    // Marked as taken whatever give manages to apply, so a claim made without a joined role is
    // used up as well.
    w.growthTaken.push_back(m.level);
    Replies out = give(rewards->second);
    out.push_back(std::make_shared<qz_net::growth_fund_add_recved_s2c>(m.level));
    auto r = std::make_shared<qz_net::growth_fund_rewards_s2c>();
    r->rewards = rewards->second;
    out.push_back(r);
    return out;
}

ActivityGiftAnswers::Replies ActivityGiftAnswers::onLoginGift() {
    std::lock_guard lock(m_mu);
    auto& w = m_world;
    if (w.loginGiftTag != 1) {
        return {refused<qz_net::login_gift_error_s2c>(ERR_NOT_OPEN)};
    }
    if (w.loginGiftTaken) {
        return {refused<qz_net::login_gift_error_s2c>(GIFT_ERR_TAKEN)};
    }
    w.loginGiftTaken = true;
    Replies out = give(w.loginGiftRewards);
    auto tag = std::make_shared<qz_net::login_gift_recv_tag_update_s2c>();
    tag->recv_tag = 1;
    out.push_back(tag);
    auto r = std::make_shared<qz_net::login_gift_recv_success_s2c>();
    r->rewards = w.loginGiftRewards;
    out.push_back(r);
    return out;
}

ActivityGiftAnswers::Replies ActivityGiftAnswers::onOpenGift() {
    std::lock_guard lock(m_mu);
    auto& w = m_world;
    if (w.openGiftTag != 1) {
        return {refused<qz_net::open_gift_error_s2c>(ERR_NOT_OPEN)};
    }
    // The count of opened steps is also the index of the next one. With three steps, counts 0 to 2
    // open a step and 3 is answered as taken, as is an empty step list.
    if (w.openGiftCount < 0 || w.openGiftCount >= static_cast<int32_t>(w.openGiftSteps.size())) {
        return {refused<qz_net::open_gift_error_s2c>(GIFT_ERR_TAKEN)};
    }
    const PeerGiftWorld::Step step = w.openGiftSteps[static_cast<size_t>(w.openGiftCount)];
    // With onlyIfEnough a successful result is never below 0, so a negative one can only mean
    // refusal. A cost of 200 against 150 gold is refused with nothing changed, while against 200
    // gold it leaves 0, which counts as paid. A missing role gets the same error as too little
    // gold.
    const int32_t gold = changeGold(-step.cost, true);
    if (gold < 0) {
        return {refused<qz_net::open_gift_error_s2c>(ERR_NO_GOLD)};
    }
    ++w.openGiftCount;
    // The payment's update must precede those of give, because each carries a total. Paying 50
    // from 200 and winning 30 sends 150 and then 180; in the other order the client would end on
    // the old amount.
    Replies out{attrUpdate(ATTR_GOLD, gold)};
    for (auto& m : give(step.rewards)) {
        out.push_back(std::move(m));
    }
    auto count = std::make_shared<qz_net::open_gift_update_count_s2c>();
    count->count = static_cast<uint8_t>(w.openGiftCount);
    out.push_back(count);
    auto r = std::make_shared<qz_net::open_gift_open_success_s2c>();
    r->rewards = step.rewards;
    out.push_back(r);
    return out;
}

ActivityGiftAnswers::Replies ActivityGiftAnswers::onAccCostReward(const std::vector<uint8_t>& packet) {
    qz_net::acc_consume_gold_reward_c2s m;
    if (!decodeInto(m, packet)) {
        return {};
    }
    std::lock_guard lock(m_mu);
    auto& w = m_world;
    const auto grade = w.accCostGrades.find(m.grade);
    if (grade == w.accCostGrades.end()) {
        return {refused<qz_net::acc_consume_gold_error_s2c>(ERR_NOT_OPEN)};
    }
    if (std::find(w.accCostTaken.begin(), w.accCostTaken.end(), m.grade) != w.accCostTaken.end()) {
        return {refused<qz_net::acc_consume_gold_error_s2c>(GIFT_ERR_TAKEN)};
    }
    // Each grade maps to a pair: the spending it needs, then its rewards. The threshold is
    // compared with accCostGold, not with the gold the role holds now, and reaching it exactly is
    // enough.
    if (w.accCostGold < grade->second.first) {
        return {refused<qz_net::acc_consume_gold_error_s2c>(GIFT_ERR_NOT_REACHED)};
    }
    w.accCostTaken.push_back(m.grade);
    Replies out = give(grade->second.second);
    auto r = std::make_shared<qz_net::acc_consume_gold_reward_s2c>();
    r->grade = m.grade;
    r->rewards = grade->second.second;
    out.push_back(r);
    return out;
}

ActivityGiftAnswers::Replies ActivityGiftAnswers::onEat() {
    std::lock_guard lock(m_mu);
    auto& w = m_world;
    if (w.foodType == 0) {
        return {refused<qz_net::snack_error_s2c>(ERR_NOT_OPEN)};
    }
    // Cleared before paying out, so the same meal cannot be eaten twice; a second request finds 0
    // and is refused.
    w.foodType = 0;
    Replies out;
    const int32_t stamina = changeStamina(w.foodStamina);
    // Without a role there is no attribute to report, but the two meal messages below are still
    // sent.
    if (stamina >= 0) {
        out.push_back(attrUpdate(ATTR_SELF_PHYSICAL, stamina));
    }
    auto got = std::make_shared<qz_net::snack_physical_update_s2c>();
    got->add_physical = w.foodStamina;
    out.push_back(got);
    auto up = std::make_shared<qz_net::snack_update_s2c>();
    up->can_eat_type = 0;
    out.push_back(up);
    return out;
}

ActivityGiftAnswers::Replies ActivityGiftAnswers::onSetOption(const std::vector<uint8_t>& packet) {
    qz_net::set_option_c2s m;
    if (!decodeInto(m, packet)) {
        return {};
    }
    std::lock_guard lock(m_mu);
    Replies out;
    for (const auto& kv : m.kv) {
        const bool* on = kv.value.get_if<bool>();
        // get_if gives null when the value holds another type, so the pointer is tested before it
        // is read. Other keys and a false value are skipped, and a request with only such entries
        // still gets the success code 0.
        if (kv.key != DOWNLOAD_GIFT_OPTION || !on || !*on) {
            continue;
        }
        if (m_world.downloadGiftTaken) {
            return {std::make_shared<qz_net::set_option_return_s2c>(GIFT_ERR_TAKEN)};
        }
        m_world.downloadGiftTaken = true;
        // Passing false leaves out the balance check, so a negative result here is taken to mean
        // that there is no joined role. The flag stays set in that case too.
        if (const int32_t gold = changeGold(m_world.downloadGiftGold, false); gold >= 0) {
            out.push_back(attrUpdate(ATTR_GOLD, gold));
        }
    }
    out.push_back(std::make_shared<qz_net::set_option_return_s2c>(0));
    return out;
}

// Gold and stamina are summed first, so each yields at most one update: entries of 100 and 50 gold
// send a single total raised by 150. Item pushes come before these updates, and a sum of 0 sends
// nothing. Handlers call this with m_mu held, so nothing it reaches may lock m_mu.
ActivityGiftAnswers::Replies ActivityGiftAnswers::give(const std::vector<qz_net::rw>& rewards) {
    Replies out;
    int32_t gold = 0;
    int32_t stamina = 0;
    for (const auto& r : rewards) {
        if (r.protoid == RES_GOLD) {
            gold += r.count;
        } else if (r.protoid == RES_PHYSICAL) {
            stamina += r.count;
        } else if (r.protoid > LAST_RESOURCE && m_items) {
            for (auto& push : m_items->give(r.protoid, r.count)) {
                out.push_back(std::move(push));
            }
        }
    }
    if (gold != 0) {
        if (const int32_t now = changeGold(gold, false); now >= 0) {
            out.push_back(attrUpdate(ATTR_GOLD, now));
        }
    }
    if (stamina != 0) {
        if (const int32_t now = changeStamina(stamina); now >= 0) {
            out.push_back(attrUpdate(ATTR_SELF_PHYSICAL, now));
        }
    }
    return out;
}

// Locks the world's mutex itself, so the caller must not hold it. The role pointer is used only
// under that lock.
int32_t ActivityGiftAnswers::changeGold(int32_t delta, bool onlyIfEnough) {
    if (!m_peerWorld) {
        return -1;
    }
    std::lock_guard lock(m_peerWorld->mu);
    PeerRole* r = joinedRole(*m_peerWorld);
    // With 150 gold and a delta of -200 the sum is -50, so the amount stays as it was and -1 is
    // returned.
    if (!r || (onlyIfEnough && r->gold + delta < 0)) {
        return -1;
    }
    r->gold += delta;
    return r->gold;
}

int32_t ActivityGiftAnswers::changeStamina(int32_t delta) {
    if (!m_peerWorld) {
        return -1;
    }
    std::lock_guard lock(m_peerWorld->mu);
    PeerRole* r = joinedRole(*m_peerWorld);
    if (!r) {
        return -1;
    }
    // There is no lower or upper limit here; the sum is stored as it is.
    r->stamina += delta;
    return r->stamina;
}

int32_t ActivityGiftAnswers::lordLevel() {
    if (!m_peerWorld) {
        return 0;
    }
    std::lock_guard lock(m_peerWorld->mu);
    const PeerRole* r = joinedRole(*m_peerWorld);
    // Level 0 stands in for a missing role, which makes onGrowthReward refuse any fund level above
    // 0 as not reached.
    return r ? r->level : 0;
}

} // namespace kt::peer
