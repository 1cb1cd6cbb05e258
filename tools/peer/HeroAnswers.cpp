/*
 * Answers four hero requests and builds the hero messages of a login, all from one PeerHeroWorld
 * guarded by one mutex. A request is logged by its id, then decoded and checked against the known
 * heroes, then applied to the stored state and answered with messages made from that state. The
 * lord is not in the stored hero list; he is known only by the id that building the login roster
 * leaves behind. So a login has to come before the lord's own requests, which are refused until
 * then. Public methods take the mutex, while the private helpers expect it to be held already.
 */
#include "tools/peer/HeroAnswers.h"

#include "protocol/exp_rush.h"
#include "protocol/hero_points.h"
#include "protocol/hero_roster.h"
#include "protocol/skill.h"
#include "tools/peer/GameServerPeer.h"
#include "tools/peer/PeerDecode.h"
#include "tools/peer/PeerFamily.h"
#include "tools/peer/PeerShared.h"
#include "tools/peer/PeerWorld.h"

#include <algorithm>

namespace kt::peer {

namespace {

// The id is the role id times ten plus one, so role 12 gets lord 121. Experience (4001) starts at
// zero each time, because no lord total is kept here.
qz_net::ho lordRecord(const PeerRole& role) {
    qz_net::ho lord;
    lord.objectid = role.roleid * 10 + 1;
    // Each value keeps the width given for its key (uint8, int16, int32, int64), as a typed value
    // is read back only through its own type.
    lord.attrs = {kv<uint8_t>(1004, uint8_t(1)), kv<int16_t>(2002, int16_t(role.level)),
                  kv<int32_t>(3014, role.lordProto), kv<int64_t>(4001, int64_t{0})};
    // A zero display id leaves the attribute out instead of sending a zero.
    if (role.displayId != 0) {
        lord.attrs.push_back(kv<int32_t>(3006, role.displayId));
    }
    return lord;
}

} // namespace

constinit const PeerFamily HeroAnswers::family{
    .name = "hero",
    .install = [](PeerFamilies& f) { f.make<HeroAnswers>(f.peer(), &f.world()); },
    // The server sends a roster at every world initialisation: the lord alone, at least.
    .absent = [](const PeerRole& role) { return std::vector<qz_net::MessagePtr>{lordOnlyRoster(role)}; },
};

qz_net::MessagePtr HeroAnswers::lordOnlyRoster(const PeerRole& role) {
    auto m = make<qz_net::hero_init_s2c>();
    m->heros.push_back(lordRecord(role));
    return m;
}

// The callbacks capture `this`, so the object must live as long as they can be called. The world
// is optional; without it only the requests are served.
HeroAnswers::HeroAnswers(GameServerPeer& peer, PeerWorld* world) : m_peerWorld(world) {
    for (uint32_t id : {qz_net::point_dispatch_c2s::MSG_ID, qz_net::point_reset_c2s::MSG_ID,
                        qz_net::point_buy_c2s::MSG_ID, qz_net::exp_rush_use_c2s::MSG_ID}) {
        peer.onRequest(id, [this, id](const PeerRequest&, const std::vector<uint8_t>& packet) {
            std::lock_guard lock(m_mu);
            // Logged before the request is decoded, so refused and undecodable requests appear in
            // the list too.
            m_world.answered.push_back(id);
            return answer(id, packet);
        });
    }
    if (world) {
        std::lock_guard lock(world->mu);
        world->setLoginPart(family.name, {.messages = [this](const PeerRole& role) { return initMessages(role); }});
    }
}

// Replaces the login part with an empty one, so the world keeps no callback into a destroyed
// object.
HeroAnswers::~HeroAnswers() {
    if (m_peerWorld) {
        std::lock_guard lock(m_peerWorld->mu);
        m_peerWorld->setLoginPart(family.name, {});
    }
}

// `fn` runs with the mutex held and the mutex is not recursive, so it must not call a method that
// locks, such as `initMessages` or `giveExp`. The static `attrOf` and `setAttr` take no lock and
// can be used inside.
void HeroAnswers::with(const std::function<void(PeerHeroWorld&)>& fn) {
    std::lock_guard lock(m_mu);
    fn(m_world);
}

std::vector<qz_net::MessagePtr> HeroAnswers::initMessages(const PeerRole& role) {
    std::lock_guard lock(m_mu);
    Replies out;
    auto roster = make<qz_net::hero_init_s2c>();
    roster->heros.push_back(lordRecord(role));
    // From here on `knows` accepts the lord, and `lordLevelUp` and the lord's skill set use this
    // id.
    m_world.lordId = roster->heros.front().objectid;
    roster->heros.insert(roster->heros.end(), m_world.heroes.begin(), m_world.heroes.end());
    out.push_back(roster);
    // Every hero has a point record, the lord's too, as the server keeps one from its creation.
    pointsOf(m_world.lordId);
    for (const qz_net::ho& h : m_world.heroes) {
        pointsOf(h.objectid);
    }
    auto points = make<qz_net::point_init_s2c>();
    points->point_infos = m_world.points;
    out.push_back(points);
    auto rush = make<qz_net::exp_rush_init_s2c>();
    rush->list = m_world.rushes;
    out.push_back(rush);
    auto act = make<qz_net::exp_rush_act_init_s2c>();
    act->act_tag = m_world.rushActTag;
    act->left_sec = m_world.rushActLeft;
    out.push_back(act);
    auto crit = make<qz_net::exp_rush_crit_act_init_s2c>();
    crit->act_tag = m_world.rushCritActTag;
    crit->left_sec = m_world.rushCritActLeft;
    out.push_back(crit);
    // One skill set per hero, the lord's first.
    auto skills = make<qz_net::skill_init_s2c>();
    // Built anew for each login and not stored among the skills, so repeated logins do not pile up
    // lord sets.
    qz_net::hero_skill lord;
    lord.heroid = m_world.lordId;
    lord.main_skillid = m_world.lordMainSkill;
    lord.skills = m_world.lordSkills;
    skills->hero_skills.push_back(lord);
    skills->hero_skills.insert(skills->hero_skills.end(), m_world.skills.begin(), m_world.skills.end());
    out.push_back(skills);
    return out;
}

// Only builds the two messages. The level is not stored here, since a later roster takes it from
// the role.
std::vector<qz_net::MessagePtr> HeroAnswers::lordLevelUp(int16_t level, std::vector<qz_net::kvobject> changes) {
    std::lock_guard lock(m_mu);
    auto update = make<qz_net::hero_update_statu_s2c>();
    update->heroid = m_world.lordId;
    update->kvs.push_back(kv<int16_t>(2002, level));
    // Copied here because the popup below moves `changes` away; swapping the two would leave the
    // update without them.
    update->kvs.insert(update->kvs.end(), changes.begin(), changes.end());
    auto popup = make<qz_net::hero_levelup_s2c>();
    popup->level = level;
    popup->change_attrs = std::move(changes);
    return {update, popup};
}

// The push carries the new total and not the gain: a hero holding 250 that gets 100 is pushed with
// 350. An id listed twice gains twice, with two pushes. A zero or negative amount changes nothing
// and gives no messages.
std::vector<qz_net::MessagePtr> HeroAnswers::giveExp(const std::vector<int64_t>& heroes, int64_t exp) {
    std::lock_guard lock(m_mu);
    std::vector<qz_net::MessagePtr> out;
    if (exp <= 0) {
        return out;
    }
    for (int64_t id : heroes) {
        auto held = std::find_if(m_world.heroes.begin(), m_world.heroes.end(),
                                 [id](const qz_net::ho& h) { return h.objectid == id; });
        // The lord's id is not found in this list, which is how he is passed over.
        if (id == 0 || held == m_world.heroes.end()) {
            continue;
        }
        const int64_t total = attrOf(*held, 4001) + exp;
        setAttr(*held, kv<int64_t>(4001, total));
        auto m = make<qz_net::hero_update_statu_s2c>();
        m->heroid = id;
        m->kvs = {kv<int64_t>(4001, total)};
        out.push_back(m);
    }
    return out;
}

// The lord is compared apart because the hero list does not hold him. The zero test keeps hero 0
// from matching a lord id that no login has set yet.
bool HeroAnswers::knows(int64_t hero) const {
    if (hero == m_world.lordId && hero != 0) {
        return true;
    }
    return std::any_of(m_world.heroes.begin(), m_world.heroes.end(),
                       [hero](const qz_net::ho& h) { return h.objectid == hero; });
}

// Finds the hero's record or appends an empty one, so the result is never null. The pointer goes
// into the vector and may dangle once another record is added, so use it before asking for a
// different hero. It does not check that the hero exists; requests call `knows` first.
qz_net::hero_points* HeroAnswers::pointsOf(int64_t hero) {
    for (auto& p : m_world.points) {
        if (p.heroid == hero) {
            return &p;
        }
    }
    qz_net::hero_points fresh;
    fresh.heroid = hero;
    m_world.points.push_back(fresh);
    return &m_world.points.back();
}

// Runs under the mutex taken by the request handler. Each branch makes all its checks before
// touching the state, so a refusal changes nothing.
HeroAnswers::Replies HeroAnswers::answer(uint32_t id, const std::vector<uint8_t>& packet) {
    auto pointError = [this] {
        auto e = make<qz_net::point_error_s2c>();
        e->err_no = m_world.unknownHeroErrno;
        return Replies{e};
    };
    // Dispatch and reset pass an empty list, so their update names the hero without carrying
    // attribute values.
    auto attrs = [](int64_t hero, std::vector<qz_net::kvobject> kvs) {
        auto m = make<qz_net::hero_update_statu_s2c>();
        m->heroid = hero;
        m->kvs = std::move(kvs);
        return m;
    };
    auto pointUpdate = [](const qz_net::hero_points& p) {
        auto m = make<qz_net::point_update_s2c>();
        m->point_info = p;
        return m;
    };
    // State pushes first, then the success reply, as the windows re-read the store on the reply.
    if (id == qz_net::point_dispatch_c2s::MSG_ID) {
        qz_net::point_dispatch_c2s m;
        if (!decodeInto(m, packet) || !knows(m.heroid)) {
            return pointError();
        }
        qz_net::hero_points* p = pointsOf(m.heroid);
        // Points add up per attribute effect: 3 already there and 2 more give 5, and an effect not
        // seen before gets its own entry. The points left stop at zero.
        for (const qz_net::point_data& add : m.add_points) {
            auto it = std::find_if(p->points.begin(), p->points.end(),
                                   [&](const qz_net::point_data& d) { return d.attr_effect_id == add.attr_effect_id; });
            if (it == p->points.end()) {
                p->points.push_back(add);
            } else {
                it->point += add.point;
                it->super_point += add.super_point;
            }
            p->left_attr_point = std::max(0, p->left_attr_point - add.point);
        }
        auto done = make<qz_net::point_dispatch_s2c>();
        done->heroid = m.heroid;
        done->distype = m.distype;
        return {attrs(m.heroid, {}), pointUpdate(*p), done};
    }
    if (id == qz_net::point_reset_c2s::MSG_ID) {
        qz_net::point_reset_c2s m;
        if (!decodeInto(m, packet) || !knows(m.heroid)) {
            return pointError();
        }
        qz_net::hero_points* p = pointsOf(m.heroid);
        // Points spent go back to the free ones: 2 left with entries of 4 and 6 make 12 left. The
        // entries stay in the list with zero points, so a later dispatch adds to them.
        for (qz_net::point_data& d : p->points) {
            p->left_attr_point += d.point;
            d.point = 0;
        }
        auto done = make<qz_net::point_reset_s2c>();
        done->heroid = m.heroid;
        done->types = m.types;
        auto refund = make<qz_net::point_reset_return_items_s2c>();
        refund->items = m_world.resetRefund;
        return {attrs(m.heroid, {}), pointUpdate(*p), done, refund};
    }
    if (id == qz_net::point_buy_c2s::MSG_ID) {
        qz_net::point_buy_c2s m;
        // A count below one is refused, as a negative one would take points away.
        if (!decodeInto(m, packet) || !knows(m.heroid) || m.count < 1) {
            return pointError();
        }
        qz_net::hero_points* p = pointsOf(m.heroid);
        // Type 2 buys potential points, and every other value buys attribute points.
        if (m.types == 2) {
            p->left_potential_point += m.count;
            p->bought_potential_point += m.count;
        } else {
            p->left_attr_point += m.count;
            p->bought_attr_point += m.count;
        }
        auto done = make<qz_net::point_buy_s2c>();
        done->heroid = m.heroid;
        done->types = m.types;
        done->count = m.count;
        done->use_card = m.card_slot != 0 ? 1 : 0;
        return {pointUpdate(*p), done};
    }
    // The experience rush.
    qz_net::exp_rush_use_c2s m;
    if (!decodeInto(m, packet) || !knows(m.heroid) || m.add_times < 1) {
        auto e = make<qz_net::exp_rush_error_s2c>();
        e->err_no = m_world.unknownHeroErrno;
        return {e};
    }
    auto rec = std::find_if(m_world.rushes.begin(), m_world.rushes.end(),
                            [&](const qz_net::exp_rush_data& r) { return r.heroid == m.heroid; });
    if (rec == m_world.rushes.end()) {
        qz_net::exp_rush_data fresh;
        fresh.heroid = m.heroid;
        m_world.rushes.push_back(fresh);
        // The push may have moved the vector's storage, so the iterator is taken again.
        rec = m_world.rushes.end() - 1;
    }
    // A free rush takes one off the price: 5 rushes with the free one cost 4, at the default price
    // 40 gold. It must be worked out before the flag is cleared below.
    const int32_t paid = m.add_times - (rec->is_free == 1 ? 1 : 0);
    rec->times += m.add_times;
    rec->is_free = 0;
    const int64_t gained = m_world.rushExp * m.add_times;
    // The record carries the hero's whole experience: the gain goes on top of what it had.
    int64_t total = gained;
    auto held = std::find_if(m_world.heroes.begin(), m_world.heroes.end(),
                             [&](const qz_net::ho& h) { return h.objectid == m.heroid; });
    // With the default 100 per rush, 5 rushes give 500, so a hero holding 250 ends at 750 and that
    // is stored. The lord has no stored record, so his total is the gain alone.
    if (held != m_world.heroes.end()) {
        total += attrOf(*held, 4001);
        setAttr(*held, kv<int64_t>(4001, total));
    }
    auto exp = make<qz_net::hero_exp_up_s2c>();
    exp->add_exp = gained;
    auto hero = make<qz_net::exp_rush_hero_update_s2c>();
    hero->data = *rec;
    auto result = make<qz_net::exp_rush_result_s2c>();
    result->times = m.add_times;
    result->cost_gold = paid * m_world.rushPrice;
    return {attrs(m.heroid, {kv<int64_t>(4001, total)}), exp, hero, result};
}

// Tries the integer types one after another, since the value may be held in any of them. Zero can
// mean a stored zero as well as a missing key.
int64_t HeroAnswers::attrOf(const qz_net::ho& h, uint32_t key) {
    for (const qz_net::kvobject& kv : h.attrs) {
        if (kv.key != key) {
            continue;
        }
        if (const auto* v = kv.value.get_if<int32_t>()) {
            return *v;
        }
        if (const auto* v = kv.value.get_if<int16_t>()) {
            return *v;
        }
        if (const auto* v = kv.value.get_if<int64_t>()) {
            return *v;
        }
        if (const auto* v = kv.value.get_if<uint8_t>()) {
            return *v;
        }
    }
    return 0;
}

// Replaces the whole entry, the value's type included, so pass the type the key is sent with, such
// as int64 for 4001. A missing key is appended.
void HeroAnswers::setAttr(qz_net::ho& h, qz_net::kvobject kv) {
    for (qz_net::kvobject& have : h.attrs) {
        if (have.key == kv.key) {
            have = std::move(kv);
            return;
        }
    }
    h.attrs.push_back(std::move(kv));
}

} // namespace kt::peer
