/*
 * Keeps the player's campaign progress, attempt records, experience and money, and turns battle
 * results, sweeps and purchases into the messages that update them. Outpost battles start in the
 * battle answers, which call `afterResult` through a hook set by the constructor. Exchange battles
 * start here and leave `onExchangeResult` as the battle's `nextResult`. Wins and sweeps meet in
 * `giveRewards`, which changes the totals and collects pushes from the item and hero answers. One
 * mutex guards the world.
 */
#include "tools/peer/CampaignAnswers.h"

#include "protocol/hero_roster.h"
#include "protocol/player_state.h"
#include "protocol/role_entry.h"
#include "tools/peer/BattleAnswers.h"
#include "tools/peer/GameServerPeer.h"
#include "tools/peer/HeroAnswers.h"
#include "tools/peer/ItemAnswers.h"
#include "tools/peer/LineupAnswers.h"
#include "tools/peer/PeerDecode.h"
#include "tools/peer/PeerFamily.h"
#include "tools/peer/PeerWorld.h"

#include <algorithm>
#include <memory>

namespace kt::peer {

namespace {

// The program's campaign: the first level of the first field to play. Its item rewards go to the
// bag, whose family is made after this one.
void campaignStartingWorld(PeerFamilies& f) {
    f.get<CampaignAnswers>().giveItemsTo(f.find<ItemAnswers>());
    f.get<CampaignAnswers>().with([](PeerCampaignWorld& w) {
        w.progress.next_outpostid = 101;
        w.sceneOf = {{101, 2}, {102, 2}};
        // Winning 101 opens 102; 102 has no entry, so winning it sets the next outpost to 0.
        w.nextOf = {{101, 102}};
    });
}

} // namespace

constinit const PeerFamily CampaignAnswers::family{
    .name = "campaign",
    .install =
        [](PeerFamilies& f) {
            f.make<CampaignAnswers>(f.peer(), &f.world(), f.find<BattleAnswers>())
                .giveHeroExpTo(f.find<HeroAnswers>(), f.find<LineupAnswers>());
        },
    .startingWorld = &campaignStartingWorld,
};

CampaignAnswers::CampaignAnswers(GameServerPeer& peer, PeerWorld* world, BattleAnswers* battle)
    : m_peerWorld(world), m_battle(battle) {
    using P = std::vector<uint8_t>;
    peer.onRequest(qz_net::outpost_buy_times_c2s::MSG_ID,
                   [this](const PeerRequest&, const P& packet) { return onBuyTimes(packet); });
    peer.onRequest(qz_net::outpost_sweep_c2s::MSG_ID,
                   [this](const PeerRequest&, const P& packet) { return onSweep(packet); });
    peer.onRequest(qz_net::outpost_open_box_c2s::MSG_ID,
                   [this](const PeerRequest&, const P& packet) { return onOpenBox(packet); });
    peer.onRequest(qz_net::outpost_hint_list_c2s::MSG_ID,
                   [this](const PeerRequest&, const P& packet) { return onHintList(packet); });
    peer.onRequest(qz_net::exchange_buy_times_c2s::MSG_ID,
                   [this](const PeerRequest&, const P& packet) { return onExchangeBuyTimes(packet); });
    peer.onRequest(qz_net::exchange_hint_list_c2s::MSG_ID,
                   [this](const PeerRequest&, const P& packet) { return onExchangeHintList(packet); });
    peer.onRequest(qz_net::exchange_hint_c2s::MSG_ID,
                   [this](const PeerRequest&, const P& packet) { return onExchangeHint(packet); });
    if (battle) {
        // Registered only with battle answers, because `onExchangeChallenge` uses `m_battle`
        // without testing it.
        peer.onRequest(qz_net::exchange_challenge_c2s::MSG_ID,
                       [this](const PeerRequest&, const P& packet) { return onExchangeChallenge(packet); });
    }
    if (battle) {
        battle->with([this](PeerBattleWorld& w) {
            w.afterOutpostResult = [this](int32_t level, bool won, const std::vector<qz_net::rw>& rewards) {
                return afterResult(level, won, rewards);
            };
        });
    }
    if (world) {
        std::lock_guard lock(world->mu);
        world->setLoginPart(family.name, {.messages = [this](const PeerRole&) { return initMessages(); }});
    }
}

CampaignAnswers::~CampaignAnswers() {
    if (m_battle) {
        m_battle->with([](PeerBattleWorld& w) {
            w.afterOutpostResult = nullptr;
            // An exchange battle still without a result leaves a callback here that captures this
            // object too.
            w.nextResult = nullptr;
        });
    }
    if (m_peerWorld) {
        std::lock_guard lock(m_peerWorld->mu);
        m_peerWorld->setLoginPart(family.name, {});
    }
}

void CampaignAnswers::giveItemsTo(ItemAnswers* items) {
    std::lock_guard lock(m_mu);
    // Null is accepted: `giveRewards` then passes over item rewards and still pays out the
    // resources.
    m_items = items;
}

void CampaignAnswers::giveHeroExpTo(HeroAnswers* heroes, LineupAnswers* lineup) {
    std::lock_guard lock(m_mu);
    // The lineup says which heroes are fielded and the heroes take the experience; with either
    // null that share is left out.
    m_heroes = heroes;
    m_lineup = lineup;
}

void CampaignAnswers::with(const std::function<void(PeerCampaignWorld&)>& fn) {
    std::lock_guard lock(m_mu);
    fn(m_world);
}

std::vector<qz_net::MessagePtr> CampaignAnswers::initMessages() {
    std::lock_guard lock(m_mu);
    auto records = std::make_shared<qz_net::outpost_today_record_s2c>();
    records->records = m_world.records;
    auto exchange = std::make_shared<qz_net::exchange_init_s2c>();
    exchange->ids = m_world.exchangeBeaten;
    exchange->records = m_world.exchangeRecords;
    return {std::make_shared<qz_net::outpost_init_s2c>(m_world.progress), records, exchange};
}

// Finds the record by id or appends one with default counters. The returned reference points into
// the vector, and appending another record may move it, so callers copy it out before anything
// else is added.
qz_net::orecord& CampaignAnswers::recordIn(std::vector<qz_net::orecord>& records, int32_t id) {
    auto it =
        std::find_if(records.begin(), records.end(), [&](const qz_net::orecord& r) { return r.outpost_id == id; });
    if (it != records.end()) {
        return *it;
    }
    qz_net::orecord r;
    r.outpost_id = id;
    records.push_back(r);
    return records.back();
}

// Runs as the `afterOutpostResult` hook, inside `BattleAnswers::onResult` with that world's lock
// still held, so calling `m_battle->with` from here would lock the same mutex twice.
CampaignAnswers::Replies CampaignAnswers::afterResult(int32_t level, bool won, const std::vector<qz_net::rw>& rewards) {
    std::lock_guard lock(m_mu);
    Replies out;
    if (won) {
        auto& p = m_world.progress;
        // Tested with `count` because `operator[]` alone would add an entry for an unknown level;
        // such a level goes to scene 0.
        const int32_t scene = m_world.sceneOf.count(level) ? m_world.sceneOf[level] : 0;
        int32_t stars = m_world.starsPerWin;
        bool listed = false;
        for (auto& sp : p.process) {
            if (sp.sceneid == scene) {
                // Stars add up over wins, repeats included: at 3 a win, a scene holding 6 goes to
                // 9, and 9 is the total sent.
                sp.star += m_world.starsPerWin;
                stars = sp.star;
                listed = true;
            }
        }
        if (!listed) {
            p.process.emplace_back(scene, stars);
        }
        // Winning a level again keeps a single entry in the beaten list, while the stars and the
        // attempt still count.
        if (std::find(p.outpost_ids.begin(), p.outpost_ids.end(), level) == p.outpost_ids.end()) {
            p.outpost_ids.push_back(level);
        }
        p.last_beaten_outpostid = level;
        p.next_outpostid = m_world.nextOf.count(level) ? m_world.nextOf[level] : 0;
        auto progress = std::make_shared<qz_net::outpost_update_scene_process_s2c>();
        progress->sceneid = scene;
        progress->last_beaten_outpostid = level;
        progress->star = stars;
        progress->next_outpostid = p.next_outpostid;
        out.push_back(progress);
    }
    qz_net::orecord& rec = recordOf(level);
    // A lost battle counts as an attempt too, so this stands outside the test for a win.
    ++rec.challenge_times;
    auto update = std::make_shared<qz_net::outpost_update_record_s2c>();
    update->record = rec;
    out.push_back(update);
    if (won) {
        for (auto& m : giveRewards(rewards)) {
            out.push_back(std::move(m));
        }
    }
    return out;
}

int64_t CampaignAnswers::lordId() {
    // The lord's record carries the role id × 10 + 1, as the world initialisation's roster has it.
    if (!m_peerWorld) {
        return 0;
    }
    std::lock_guard lock(m_peerWorld->mu);
    // Role 12 gives 121. Without a login world or a joined role the id is 0.
    return m_peerWorld->joinedRoles.empty() ? 0 : m_peerWorld->joinedRoles.back() * 10 + 1;
}

// Adds experience and money up first, so several entries of one kind lead to one update. Items are
// passed on as they are met, which puts their pushes ahead of the others. Ids up to 30 without a
// branch of their own are passed over. The caller holds `m_mu`; locking it again here would
// deadlock.
CampaignAnswers::Replies CampaignAnswers::giveRewards(const std::vector<qz_net::rw>& rewards) {
    constexpr int32_t EXPRES = 1;
    constexpr int32_t FOLLOWER_EXPRES = 2;
    constexpr int32_t MONEY = 3;
    constexpr int32_t MAIN_EXP = 9;
    constexpr uint32_t ATTR_LEVEL = 2002;
    constexpr uint32_t ATTR_SELF_COPPER = 4005;
    constexpr uint32_t ATTR_SELF_PHYSICAL = 3009;
    constexpr uint32_t ATTR_SELF_EXP = 4001;
    constexpr uint32_t ATTR_SELF_UPEXP = 4003;
    auto& w = m_world;
    int64_t exp = 0;
    int64_t heroExp = 0;
    int64_t money = 0;
    // Resource types run up to 30; a larger id is an item's.
    constexpr int32_t LAST_RESOURCE = 30;
    Replies out;
    for (const auto& r : rewards) {
        // Shared experience goes to the lord and the heroes alike, the other two to one side.
        if (r.protoid == EXPRES) {
            exp += r.count;
            heroExp += r.count;
        } else if (r.protoid == MAIN_EXP) {
            exp += r.count;
        } else if (r.protoid == FOLLOWER_EXPRES) {
            heroExp += r.count;
        } else if (r.protoid == MONEY) {
            money += r.count;
        } else if (r.protoid > LAST_RESOURCE && m_items) {
            for (auto& push : m_items->give(r.protoid, r.count)) {
                out.push_back(std::move(push));
            }
        }
    }
    if (exp > 0) {
        const int32_t before = w.lordLevel;
        w.lordExp += exp;
        // A level's worth at a time; a table without a full level's experience levels nobody up.
        while (w.expPerLevel > 0 && w.lordExp >= w.expPerLevel) {
            w.lordExp -= w.expPerLevel;
            ++w.lordLevel;
            w.stamina += w.staminaPerLevel;
        }
        // Sent for a gain without a level as well; the experience in it is what remains after the
        // levels are taken off.
        auto lord = std::make_shared<qz_net::hero_update_statu_s2c>();
        lord->heroid = lordId();
        lord->kvs = {{ATTR_LEVEL, qz_net::KvValue(static_cast<int16_t>(w.lordLevel))},
                     {ATTR_SELF_EXP, qz_net::KvValue(w.lordExp)},
                     {ATTR_SELF_UPEXP, qz_net::KvValue(w.expPerLevel)}};
        out.push_back(lord);
        if (w.lordLevel > before) {
            auto stamina = std::make_shared<qz_net::object_update_s2c>();
            stamina->attrs = {{ATTR_SELF_PHYSICAL, qz_net::KvValue(w.stamina)}};
            out.push_back(stamina);
            auto up = std::make_shared<qz_net::role_levelup_s2c>();
            up->b_attrs = {{ATTR_LEVEL, qz_net::KvValue(static_cast<int16_t>(before))}};
            up->a_attrs = {{ATTR_LEVEL, qz_net::KvValue(static_cast<int16_t>(w.lordLevel))},
                           {ATTR_SELF_PHYSICAL, qz_net::KvValue(w.stamina)}};
            out.push_back(up);
        }
    }
    if (heroExp > 0 && m_heroes && m_lineup) {
        // The ids are copied out under the lineup's lock and used after it is released, so
        // `giveExp` does not run inside it. A position holding hero 0 is empty and is skipped.
        std::vector<int64_t> fielded;
        m_lineup->with([&](PeerLineupWorld& l) {
            for (const auto& [position, hero] : l.fields) {
                if (hero != 0) {
                    fielded.push_back(hero);
                }
            }
        });
        for (auto& push : m_heroes->giveExp(fielded, heroExp)) {
            out.push_back(std::move(push));
        }
    }
    if (money > 0) {
        // The message carries the new total, not the gain: 500 held and 200 won sends 700.
        w.money += money;
        auto m = std::make_shared<qz_net::object_update_s2c>();
        m->attrs = {{ATTR_SELF_COPPER, qz_net::KvValue(w.money)}};
        out.push_back(m);
    }
    return out;
}

CampaignAnswers::Replies CampaignAnswers::onSweep(const std::vector<uint8_t>& packet) {
    qz_net::outpost_sweep_c2s m;
    // A count below 1 is dropped without a reply and before anything is noted, so a sweep cannot
    // lower the record.
    if (!decodeInto(m, packet) || m.times < 1) {
        return {};
    }
    std::lock_guard lock(m_mu);
    m_world.sweeps.emplace_back(m.outpost_id, m.times);
    qz_net::orecord& rec = recordOf(m.outpost_id);
    // A sweep of 5 raises the count by 5 and sends one record update, though its rewards are paid
    // run by run below.
    rec.challenge_times += m.times;
    auto update = std::make_shared<qz_net::outpost_update_record_s2c>();
    update->record = rec;
    Replies out{update};
    auto done = std::make_shared<qz_net::outpost_sweep_success_s2c>();
    for (int32_t i = 0; i < m.times; ++i) {
        qz_net::oreward one;
        one.outpost_id = m.outpost_id;
        one.rewards = m_world.sweepRewards;
        done->rewards.push_back(one);
        // Three runs give three sets of pushes, and a level gained in one run is the starting
        // point of the next.
        for (auto& push : giveRewards(m_world.sweepRewards)) {
            out.push_back(std::move(push));
        }
    }
    // The pushes first, then the reply that opens the results.
    out.push_back(done);
    return out;
}

CampaignAnswers::Replies CampaignAnswers::onBuyTimes(const std::vector<uint8_t>& packet) {
    qz_net::outpost_buy_times_c2s m;
    if (!decodeInto(m, packet)) {
        return {};
    }
    std::lock_guard lock(m_mu);
    m_world.purchases.emplace_back(m.outpost_id, m.times);
    qz_net::orecord& rec = recordOf(m.outpost_id);
    rec.buy_times += m.times;
    auto update = std::make_shared<qz_net::outpost_update_record_s2c>();
    update->record = rec;
    return {update};
}

CampaignAnswers::Replies CampaignAnswers::onOpenBox(const std::vector<uint8_t>& packet) {
    qz_net::outpost_open_box_c2s m;
    if (!decodeInto(m, packet)) {
        return {};
    }
    std::lock_guard lock(m_mu);
    m_world.openedBoxes.push_back(m.box_id);
    // `initMessages` sends this list as part of the progress, so the next login shows the box as
    // received.
    m_world.progress.received_boxids.push_back(m.box_id);
    auto r = std::make_shared<qz_net::outpost_open_box_success_s2c>();
    r->box_id = m.box_id;
    r->rewards = m_world.boxRewards;
    return {r};
}

CampaignAnswers::Replies CampaignAnswers::onHintList(const std::vector<uint8_t>& packet) {
    qz_net::outpost_hint_list_c2s m;
    if (!decodeInto(m, packet)) {
        return {};
    }
    std::lock_guard lock(m_mu);
    auto r = std::make_shared<qz_net::outpost_hint_list_s2c>();
    r->outpostid = m.outpost_id;
    // The one held list answers for whichever outpost was asked for; the id is echoed.
    r->rep_list = m_world.replays;
    return {r};
}

CampaignAnswers::Replies CampaignAnswers::onExchangeBuyTimes(const std::vector<uint8_t>& packet) {
    qz_net::exchange_buy_times_c2s m;
    if (!decodeInto(m, packet) || m.times < 1) {
        return {};
    }
    std::lock_guard lock(m_mu);
    m_world.exchangePurchases.emplace_back(m.exchangeid, m.times);
    // Exchange records use the outposts' record type, so the exchange id sits in `outpost_id`.
    // They have their own vector, so equal ids do not mix with outposts.
    qz_net::orecord& rec = recordIn(m_world.exchangeRecords, m.exchangeid);
    rec.buy_times += m.times;
    auto update = std::make_shared<qz_net::exchange_update_record_s2c>();
    update->record = rec;
    return {update};
}

CampaignAnswers::Replies CampaignAnswers::onExchangeHintList(const std::vector<uint8_t>& packet) {
    qz_net::exchange_hint_list_c2s m;
    if (!decodeInto(m, packet)) {
        return {};
    }
    std::lock_guard lock(m_mu);
    auto r = std::make_shared<qz_net::exchange_hint_list_s2c>();
    r->exchangeid = m.exchangeid;
    r->list = m_world.exchangeReplays;
    return {r};
}

CampaignAnswers::Replies CampaignAnswers::onExchangeChallenge(const std::vector<uint8_t>& packet) {
    constexpr int32_t EXCHANGE_BATTLE = 1;
    qz_net::exchange_challenge_c2s m;
    if (!decodeInto(m, packet)) {
        return {};
    }
    {
        std::lock_guard lock(m_mu);
        // The block ends this lock before the battle answers are entered. `afterResult` takes
        // `m_mu` while the battle lock is held, so nesting them the other way round here could
        // deadlock.
        m_world.exchangeChallenges.push_back(m.id);
    }
    // The battle answers' world is taken outside this one's lock: their result calls back here
    // unlocked.
    auto battle = std::make_shared<qz_net::battle_data_init_s2c>();
    m_battle->with([&](PeerBattleWorld& w) {
        *battle = w.live;
        // Set under the same lock as the copy of the battle, so no other request gets between the
        // two. The id is captured by value because `m` ends with this call.
        w.nextResult = [this, college = m.id](bool won) { return onExchangeResult(college, won); };
    });
    battle->battle_type = EXCHANGE_BATTLE;
    return {battle};
}

// Called by the battle answers after they have dropped their lock. Either outcome counts as an
// attempt and sends the records; a win also pays the rewards.
CampaignAnswers::Replies CampaignAnswers::onExchangeResult(int32_t collegeId, bool won) {
    constexpr uint8_t WON = 1;
    constexpr uint8_t LOST = 2;
    std::lock_guard lock(m_mu);
    auto& w = m_world;
    auto result = std::make_shared<qz_net::exchange_result_s2c>();
    result->id = collegeId;
    result->result = won ? WON : LOST;
    w.exchangeResults.push_back(result->result);
    Replies out;
    // Only the first win over a college is announced; a repeated one still pays the rewards below.
    if (won && std::find(w.exchangeBeaten.begin(), w.exchangeBeaten.end(), collegeId) == w.exchangeBeaten.end()) {
        w.exchangeBeaten.push_back(collegeId);
        auto beaten = std::make_shared<qz_net::exchange_update_s2c>();
        beaten->add_id = collegeId;
        out.push_back(beaten);
    }
    ++recordIn(w.exchangeRecords, collegeId).challenge_times;
    auto records = std::make_shared<qz_net::exchange_records_update_s2c>();
    // The full list goes out here, where a purchase sends just the record it changed.
    records->records = w.exchangeRecords;
    out.push_back(records);
    if (won) {
        result->rewards = w.exchangeRewards;
        for (auto& push : giveRewards(w.exchangeRewards)) {
            out.push_back(std::move(push));
        }
    }
    // The pushes first, then the result the battle flow shows.
    out.push_back(result);
    return out;
}

CampaignAnswers::Replies CampaignAnswers::onExchangeHint(const std::vector<uint8_t>& packet) {
    qz_net::exchange_hint_c2s m;
    if (!decodeInto(m, packet)) {
        return {};
    }
    std::lock_guard lock(m_mu);
    auto r = std::make_shared<qz_net::exchange_hint_s2c>();
    r->exchangeid = m.exchangeid;
    // The one held recording is sent whichever exchange was asked for.
    r->data = m_world.exchangeReplay;
    return {r};
}

} // namespace kt::peer
