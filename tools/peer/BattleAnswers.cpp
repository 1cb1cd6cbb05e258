/*
 * Sends the client a prepared battle on a challenge, and turns the result it reports later into
 * rewards or hands it to another feature. State kept between the two requests ties them together:
 * `m_lastOutpost` names the outpost for the ordinary answer, and a set `nextResult` takes the
 * answer over. Other answer classes plug in through `with`, which changes the shared world under
 * `m_mu`; `afterOutpostResult` runs with that lock held, `nextResult` without it. The remaining
 * handlers note what was sent or return stored replays.
 */
#include "tools/peer/BattleAnswers.h"

#include "protocol/kvobject.h"

#include "protocol/instance_map_join.h"
#include "tools/peer/GameServerPeer.h"
#include "tools/peer/PeerDecode.h"
#include "tools/peer/PeerFamily.h"
#include "tools/peer/PeerWorld.h"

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

// The program's outpost battle, led by the joined role.
void battleStartingWorld(PeerFamilies& f) {
    f.get<BattleAnswers>().with([](PeerBattleWorld& w) {
        w.live = BattleAnswers::outpostBattle();
        w.attackersAreTheRole = true;
    });
}

// The location that marks a team's leader: `outpostBattle` puts one fighter there in each team,
// and `onChallenge` looks for it to find the member that becomes the lord.
constexpr uint8_t LEADER = 5;

} // namespace

constinit const PeerFamily BattleAnswers::family{
    .name = "battle",
    .install = [](PeerFamilies& f) { f.make<BattleAnswers>(f.peer(), &f.world()); },
    .startingWorld = &battleStartingWorld,
};

BattleAnswers::BattleAnswers(GameServerPeer& peer, PeerWorld* world) : m_peer(peer), m_peerWorld(world) {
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

// `fn` runs with the mutex held, so it must not call `with` again.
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
    // The login's world is read before this one's lock is taken, never under it.
    int64_t role = 0;
    if (m_peerWorld) {
        std::lock_guard lock(m_peerWorld->mu);
        // The last role in the list is used; 0 stands for none and leaves the prepared ids in
        // place.
        role = m_peerWorld->joinedRoles.empty() ? 0 : m_peerWorld->joinedRoles.back();
    }
    std::lock_guard lock(m_mu);
    m_world.challenges.push_back(m.outpost_id);
    // A callback left by a battle whose result did not come would otherwise answer for this
    // outpost.
    m_world.nextResult = nullptr;
    // `onResult` takes the outpost id from here, so a result is credited to the latest challenge.
    m_lastOutpost = m.outpost_id;
    // A copy, so the role written into it below does not stay in the prepared battle.
    auto battle = std::make_shared<qz_net::battle_data_init_s2c>(m_world.live);
    if (m_world.attackersAreTheRole && role != 0 && !battle->attack.empty()) {
        battle->attack.front().roleid = role;
        for (auto& member : battle->attack.front().members) {
            if (member.location == LEADER) {
                // Role 7 gives leader id 71, the same formula as `CampaignAnswers::lordId`; a
                // change belongs in both.
                member.hero_info.objectid = role * 10 + 1;
            }
        }
    }
    return {battle};
}

BattleAnswers::Replies BattleAnswers::onResult(const std::vector<uint8_t>& packet) {
    qz_net::battle_result_c2s m;
    if (!decodeInto(m, packet)) {
        return {};
    }
    std::unique_lock lock(m_mu);
    m_world.results.push_back(m);
    // This return comes before `nextResult` is taken, so a waiting callback survives while answers
    // are switched off.
    if (!m_world.answerResult) {
        return {};
    }
    // Taking the callback out under the lock makes it single-use, and `other` keeps the function
    // alive while it runs unlocked.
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
    // Groups as (lost and `firstLose`) ? 1 : 0, so a win sends 0 whatever the flag says.
    r->is_first_lose = r->result != 1 && m_world.firstLose ? 1 : 0;
    Replies out{r};
    if (m_world.afterOutpostResult) {
        // Runs with `m_mu` held: the hook may take its own lock but must not come back through
        // `with`. Its messages follow the outpost result.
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
    // Noted even when the answer is switched off, so a test can still see the request.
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
    // The one stored replay is sent whichever outpost was asked for; only the id is echoed.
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
    // Here the outpost id comes from the world, and the video id is the one echoed.
    r->outpost_id = m_world.replayOutpostId;
    r->video_id = m.video_id;
    r->replay_data = m_world.replay;
    return {r};
}

namespace {

// Narrows the value to the width its key's kind calls for. High bits are dropped: 300 under an
// 8-bit key becomes 44. Kinds without a case keep 64 bits.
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

// `hp` is written both to the object's attributes and to its effect attributes, so the two start
// equal. The creature id is an extra attribute, present only when it is not 0.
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

qz_net::battle_data_init_s2c BattleAnswers::outpostBattle() {
    // The content's creatures, skills and their flying objects, buffs and their displays.
    constexpr int32_t GOBLIN = 1001;
    constexpr int32_t GOBLIN_KING = 1002;
    constexpr int32_t FIRE_ARROW = 3;
    constexpr int32_t STUNNING_VOLLEY = 4;
    constexpr int32_t ARROW_RAIN = 2;
    constexpr int32_t FIRE_BOLT = 301;
    constexpr int32_t SHEEP_CURSE = 302;
    constexpr uint32_t ATTR_AP = 3016;
    auto fighter = [](int64_t id, uint8_t location, int32_t creature, int64_t hp, int64_t attack, int32_t mainSkill,
                      std::vector<int32_t> skills, int64_t ap) {
        qz_net::hero_bdata m = battleFighter(id, location, creature, hp, attack);
        m.main_skillid = mainSkill;
        m.skillids = std::move(skills);
        // An `ap` of 0 leaves the attribute out instead of sending a zero.
        if (ap != 0) {
            m.hero_info.attrs.push_back(sized(ATTR_AP, ap));
        }
        return m;
    };
    qz_net::battle_data_init_s2c b;
    b.battle_type = 0;
    b.instance_protoid = 1;
    b.random_key = {11, 22, 33};
    qz_net::team_bdata own;
    // `index` separates the sides, 1 for the attackers and 2 for the defenders, and `sn` numbers
    // the teams within a side, so the two waves share index 2 with `sn` 1 and 2.
    own.index = 1;
    own.sn = 1;
    own.members = {fighter(1, LEADER, 0, 9000, 300, 1, {ARROW_RAIN}, 0),
                   fighter(2, 1, 0, 5000, 250, FIRE_ARROW, {FIRE_BOLT}, 75),
                   fighter(3, 2, 0, 5000, 250, FIRE_ARROW, {SHEEP_CURSE}, 50),
                   fighter(4, 3, 0, 5000, 250, FIRE_ARROW, {STUNNING_VOLLEY}, 25)};
    qz_net::team_bdata first;
    first.index = 2;
    first.sn = 1;
    first.members = {fighter(9101, 1, GOBLIN, 1500, 80, 1, {ARROW_RAIN}, 50),
                     fighter(9102, LEADER, GOBLIN, 1500, 80, 1, {ARROW_RAIN}, 0)};
    qz_net::team_bdata second;
    second.index = 2;
    second.sn = 2;
    second.members = {fighter(9201, LEADER, GOBLIN_KING, 3000, 120, 1, {ARROW_RAIN}, 75),
                      fighter(9202, 1, GOBLIN, 1500, 80, 1, {ARROW_RAIN}, 0)};
    b.attack = {own};
    b.defense = {first, second};
    return b;
}

} // namespace kt::peer
