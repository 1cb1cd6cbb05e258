/*
 * Answers the requests of several activities from one PeerActivityWorld, which tests arrange
 * through `with`. The constructor registers a handler per request id and, given a PeerWorld, a
 * login part that turns the same state into init messages. A handler decodes its packet if it
 * reads one, takes m_mu, checks the claim, changes the state and returns its replies for the peer
 * to send. pushOpenList instead sends through m_peer itself. Since m_mu is not recursive, code
 * that holds it must not call a method that locks it again.
 */
#include "tools/peer/ActivityAnswers.h"

#include "tools/peer/GameServerPeer.h"
#include "tools/peer/PeerDecode.h"
#include "tools/peer/PeerFamily.h"
#include "tools/peer/PeerWorld.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace kt::peer {

// constinit makes this constant-initialised, so it can be read before any dynamic initialiser
// runs. The name is also the key under which the login part is set and cleared, so both uses must
// keep the same value.
constinit const PeerFamily ActivityAnswers::family{
    .name = "activity",
    .install = [](PeerFamilies& f) { f.make<ActivityAnswers>(f.peer(), &f.world()); },
};

// A null world is allowed: the requests are still answered, but no login part is set. The handlers
// capture this, so the object has to stay alive while the peer can call them.
ActivityAnswers::ActivityAnswers(GameServerPeer& peer, PeerWorld* world) : m_peer(peer), m_peerWorld(world) {
    using P = std::vector<uint8_t>;
    peer.onRequest(qz_net::event_reminder_check_c2s::MSG_ID,
                   [this](const PeerRequest&, const P& p) { return onCheck(p); });
    peer.onRequest(qz_net::acc_charge_3_day_rewards_c2s::MSG_ID,
                   [this](const PeerRequest&, const P&) { return onAccCharge3(); });
    peer.onRequest(qz_net::dice_throw_c2s::MSG_ID, [this](const PeerRequest&, const P&) { return onDiceThrow(); });
    peer.onRequest(qz_net::dice_forward_c2s::MSG_ID, [this](const PeerRequest&, const P&) { return onDiceForward(); });
    peer.onRequest(qz_net::acc_quest_rewards_c2s::MSG_ID,
                   [this](const PeerRequest&, const P& p) { return onAccQuestReward(p); });
    peer.onRequest(qz_net::k_g_boss_act_recv_reward_c2s::MSG_ID,
                   [this](const PeerRequest&, const P& p) { return onBossBox(p); });
    if (world) {
        std::lock_guard lock(world->mu);
        world->setLoginPart(family.name, {.messages = [this](const PeerRole& role) { return initMessages(role); }});
    }
}

ActivityAnswers::~ActivityAnswers() {
    // Overwrites the part under the same key with an empty one, because the stored callback holds
    // this and must not run after destruction.
    if (m_peerWorld) {
        std::lock_guard lock(m_peerWorld->mu);
        m_peerWorld->setLoginPart(family.name, {});
    }
}

// fn runs with m_mu held, so calling pushOpenList or initMessages from inside it would deadlock.
// The reference should not be kept after fn returns, as the lock is gone by then.
void ActivityAnswers::with(const std::function<void(PeerActivityWorld&)>& fn) {
    std::lock_guard lock(m_mu);
    fn(m_world);
}

std::vector<qz_net::MessagePtr> ActivityAnswers::initMessages(const PeerRole&) {
    // One lock covers the building of the whole list, so no request can change the state between
    // two of its messages.
    std::lock_guard lock(m_mu);
    auto reminders = std::make_shared<qz_net::event_reminder_init_s2c>();
    reminders->rmder_list = m_world.reminders;
    reminders->open_activity_ids = m_world.openIds;
    auto quests = std::make_shared<qz_net::acc_quest_init_s2c>();
    quests->activity_tag = m_world.accQuestTag;
    quests->left_sec = m_world.accQuestLeftSec;
    // The counts are indexed by star level minus 3, the same mapping that onAccQuestReward uses.
    quests->star_3_count = m_world.accQuestCounts[0];
    quests->star_4_count = m_world.accQuestCounts[1];
    quests->star_5_count = m_world.accQuestCounts[2];
    quests->recved_reward_ids = m_world.accQuestTaken;
    auto charge = std::make_shared<qz_net::acc_charge_init_s2c>();
    charge->activity_tag = m_world.accChargeTag;
    charge->acc_charge_days = m_world.accChargeDays;
    charge->left_sec = m_world.accChargeLeftSec;
    charge->recv_tag_3 = m_world.accCharge3Taken ? 1 : 0;
    auto horse = std::make_shared<qz_net::acc_charge_horse_init_s2c>();
    horse->activity_tag = m_world.accChargeHorseTag;
    horse->acc_charge_days = m_world.accChargeHorseDays;
    horse->left_sec = m_world.accChargeHorseLeftSec;
    horse->day_vip_exp = m_world.accChargeHorseDayVipExp;
    auto dice = std::make_shared<qz_net::dice_init_s2c>();
    dice->reward_list = m_world.diceSquares;
    dice->recved_nums = m_world.diceReceived;
    // ActivityGiftAnswers builds this message type too, from its own separate state, so arranging
    // the login gift in one class does not change what the other sends.
    auto login = std::make_shared<qz_net::login_gift_init_s2c>();
    login->act_tag = m_world.loginGiftTag;
    login->left_sec = m_world.loginGiftLeftSec;
    auto fans = std::make_shared<qz_net::fandom_init_s2c>();
    fans->activity_tag = m_world.fanPageTag;
    auto boss = std::make_shared<qz_net::k_g_boss_act_init_s2c>(m_world.bossWins, m_world.bossTaken, m_world.bossTag,
                                                                m_world.bossLeftSec);
    auto draw = std::make_shared<qz_net::luxury_ten_hero_free_act_init_s2c>(m_world.drawTag, m_world.drawLeftSec,
                                                                            m_world.drawTimes);
    return {reminders, quests, charge, horse, login, fans, dice, boss, draw};
}

bool ActivityAnswers::pushOpenList(std::vector<int32_t> ids) {
    qz_net::event_reminder_update_list_s2c list;
    {
        std::lock_guard lock(m_mu);
        m_world.openIds = std::move(ids);
        list.rmder_list = m_world.reminders;
        list.open_activity_ids = m_world.openIds;
    }
    return m_peer.push(list);
}

// A packet that does not decode gets no reply and is not recorded. A decoded type is recorded and
// echoed even when no reminder has it, and if several reminders share the type, all of them are
// cleared.
ActivityAnswers::Replies ActivityAnswers::onCheck(const std::vector<uint8_t>& packet) {
    qz_net::event_reminder_check_c2s m;
    if (!decodeInto(m, packet)) {
        return {};
    }
    std::lock_guard lock(m_mu);
    m_world.checks.push_back(m.type);
    auto up = std::make_shared<qz_net::event_reminder_update_s2c>();
    up->rmder.type = m.type;
    for (auto& r : m_world.reminders) {
        if (r.type == m.type) {
            r.state = 0;
        }
    }
    return {up};
}

namespace {
// The error codes the peer answers a refused claim with.
constexpr int32_t ERR_NOT_REACHED = 1;
constexpr int32_t ERR_TAKEN = 2;
} // namespace

ActivityAnswers::Replies ActivityAnswers::onAccCharge3() {
    std::lock_guard lock(m_mu);
    if (m_world.accCharge3Taken || m_world.accChargeDays < 3) {
        auto e = std::make_shared<qz_net::acc_charge_error_s2c>();
        // Taken wins over not reached: a taken box answers 2 whatever the days are, while an
        // untaken one at 2 days answers 1.
        e->err_no = m_world.accCharge3Taken ? ERR_TAKEN : ERR_NOT_REACHED;
        return {e};
    }
    m_world.accCharge3Taken = true;
    auto r = std::make_shared<qz_net::acc_charge_3_day_rewards_s2c>();
    r->recv_tag_3 = 1;
    r->rewards = m_world.accCharge3Rewards;
    return {r};
}

// The board position is not stored but derived as the highest received square, or 0 when there is
// none. With squares 2 and 5 received and a next point of 3, the target is 8. The square is not
// received until onDiceForward, so a second throw before moving starts from the same position.
ActivityAnswers::Replies ActivityAnswers::onDiceThrow() {
    std::lock_guard lock(m_mu);
    int32_t current = 0;
    for (int32_t n : m_world.diceReceived) {
        current = std::max(current, n);
    }
    m_world.diceTarget = current + m_world.diceNextPoint;
    auto r = std::make_shared<qz_net::dice_throw_s2c>();
    r->point = m_world.diceNextPoint;
    r->target_num = m_world.diceTarget;
    r->is_new = 1;
    return {r};
}

ActivityAnswers::Replies ActivityAnswers::onDiceForward() {
    std::lock_guard lock(m_mu);
    // A target of 0 means that no throw is waiting to be played out.
    if (m_world.diceTarget <= 0) {
        auto e = std::make_shared<qz_net::dice_error_s2c>();
        e->err_no = ERR_NOT_REACHED;
        return {e};
    }
    // Reading and clearing the target in one step uses up the throw, so a second forward without a
    // new throw is refused.
    const int32_t target = std::exchange(m_world.diceTarget, 0);
    m_world.diceReceived.push_back(target);
    auto up = std::make_shared<qz_net::dice_recved_nums_update_s2c>();
    up->add_num = target;
    auto rewards = std::make_shared<qz_net::dice_rewards_s2c>();
    rewards->rewards = m_world.diceRewards;
    rewards->add_num = target;
    return {std::make_shared<qz_net::dice_forward_s2c>(), up, rewards};
}

ActivityAnswers::Replies ActivityAnswers::onAccQuestReward(const std::vector<uint8_t>& packet) {
    qz_net::acc_quest_rewards_c2s m;
    if (!decodeInto(m, packet)) {
        return {};
    }
    std::lock_guard lock(m_mu);
    const auto it = m_world.accQuestRewards.find(m.reward_id);
    // Computed before the id is known to exist, because it also selects the error code below.
    const bool taken = std::find(m_world.accQuestTaken.begin(), m_world.accQuestTaken.end(), m.reward_id) !=
                       m_world.accQuestTaken.end();
    const int32_t star = it != m_world.accQuestRewards.end() ? it->second.star : 0;
    // Only stars 3 to 5 may index the three counts; any other star counts as 0 done. With counts
    // 4, 1, 0 and a reward of star 4 and target 2, done is 1 and the claim is refused as not
    // reached.
    const int32_t done = star >= 3 && star <= 5 ? m_world.accQuestCounts[star - 3] : 0;
    // The end test must come first, since it keeps the target from being read through an end
    // iterator. An unknown id that is not in the taken list is answered as not reached.
    if (it == m_world.accQuestRewards.end() || taken || done < it->second.target) {
        return {std::make_shared<qz_net::acc_quest_error_s2c>(taken ? ERR_TAKEN : ERR_NOT_REACHED)};
    }
    m_world.accQuestTaken.push_back(m.reward_id);
    return {std::make_shared<qz_net::acc_quest_rewards_s2c>(m.reward_id, it->second.rewards)};
}

ActivityAnswers::Replies ActivityAnswers::onBossBox(const std::vector<uint8_t>& packet) {
    qz_net::k_g_boss_act_recv_reward_c2s m;
    if (!decodeInto(m, packet)) {
        return {};
    }
    std::lock_guard lock(m_mu);
    // recv_times is both the key of the box and the number of wins it needs. With 5 wins, box 5
    // can be taken and box 10 is refused with 1; asking for box 5 again gives 2.
    const auto it = m_world.bossBoxes.find(m.recv_times);
    const bool taken =
        std::find(m_world.bossTaken.begin(), m_world.bossTaken.end(), m.recv_times) != m_world.bossTaken.end();
    if (it == m_world.bossBoxes.end() || taken || m_world.bossWins < m.recv_times) {
        return {std::make_shared<qz_net::k_g_boss_act_error_s2c>(taken ? ERR_TAKEN : ERR_NOT_REACHED)};
    }
    m_world.bossTaken.push_back(m.recv_times);
    return {std::make_shared<qz_net::k_g_boss_act_recv_reward_success_s2c>(m.recv_times, it->second)};
}

} // namespace kt::peer
