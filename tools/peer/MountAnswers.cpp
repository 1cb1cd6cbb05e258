/*
 * Answers the mount requests from one in-memory world guarded by `m_mu`. A handler that reads a
 * packet decodes it first, notes the request's id in `answered`, checks the mounts it names, then
 * changes the records and returns the messages in the order the client is to get them. A packet
 * that fails to decode gets an empty answer and leaves the world as it was. Attributes sit in a
 * key/value list whose values carry their integer type, so the helpers at the top and the handlers
 * have to agree on the type of each key. The same world feeds the start-up messages, which the
 * constructor hooks into the login and the destructor takes out again.
 */
#include "tools/peer/MountAnswers.h"

#include "protocol/hero_roster.h"
#include "protocol/shared_records.h"
#include "tools/peer/GameServerPeer.h"
#include "tools/peer/PeerDecode.h"
#include "tools/peer/PeerFamily.h"
#include "tools/peer/PeerShared.h"
#include "tools/peer/PeerWorld.h"

#include <algorithm>

namespace kt::peer {

namespace {

constexpr uint32_t RIDE_KEY = 1014;
constexpr uint32_t PROTO_KEY = 3014;
constexpr uint32_t LEVEL_KEY = 2002;
constexpr uint32_t EXP_KEY = 4001;
constexpr uint32_t UPEXP_KEY = 4003;

// Overwrites the flag in place and appends it only when the record has none, so repeated calls
// leave one entry for the key. The value has to stay a uint8_t, the one type `ridden` looks for.
void setFlag(qz_net::horse& h, uint8_t value) {
    for (auto& kv : h.attrs) {
        if (kv.key == RIDE_KEY) {
            kv.value = qz_net::KvValue(value);
            return;
        }
    }
    h.attrs.emplace_back(RIDE_KEY, qz_net::KvValue(value));
}

// Only a uint8_t of exactly 1 counts as ridden; a missing flag, another type or another number
// reads as false.
bool ridden(const qz_net::horse& h) {
    for (const auto& kv : h.attrs) {
        if (kv.key == RIDE_KEY) {
            if (const auto* v = kv.value.get_if<uint8_t>()) {
                return *v == 1;
            }
        }
    }
    return false;
}

// A number attribute of the record; 0 when it is missing or not a number.
int64_t numberOf(const qz_net::horse& h, uint32_t key) {
    for (const auto& kv : h.attrs) {
        if (kv.key == key) {
            // Each width is tried in turn because the keys are stored with different ones: the
            // level as int16_t, the proto and the grade as int32_t, the experience as int64_t. A
            // uint8_t flag is not among them and reads as 0.
            if (const auto* v = kv.value.get_if<int64_t>()) {
                return *v;
            }
            if (const auto* v = kv.value.get_if<int32_t>()) {
                return *v;
            }
            if (const auto* v = kv.value.get_if<int16_t>()) {
                return *v;
            }
        }
    }
    return 0;
}

// Replaces the type along with the value, since the caller builds the KvValue. A key that
// `numberOf` is to read back must be written with one of the widths it tries.
void setNumber(qz_net::horse& h, uint32_t key, qz_net::KvValue value) {
    for (auto& kv : h.attrs) {
        if (kv.key == key) {
            kv.value = value;
            return;
        }
    }
    h.attrs.emplace_back(key, value);
}

// Builds the push only; the record is changed by `setFlag`, which callers run first with the same
// value so that world and client agree.
std::shared_ptr<qz_net::horse_update_s2c> flagUpdate(int64_t id, uint8_t value) {
    auto m = make<qz_net::horse_update_s2c>();
    m->horseid = id;
    m->changed_attrs.emplace_back(RIDE_KEY, qz_net::KvValue(value));
    return m;
}

} // namespace

// Constant-initialised, so other static data can point at it whatever the order of initialisation.
// With `inProgram` false, `PeerFamilies` passes this family over in the Program scope.
constinit const PeerFamily MountAnswers::family{
    .name = "mount",
    .install = [](PeerFamilies& f) { f.make<MountAnswers>(f.peer(), &f.world()); },
    .inProgram = false,
};

// The handlers capture `this`, so they may run only while this object lives. A null `world` leaves
// the requests answered but adds nothing to the login.
MountAnswers::MountAnswers(GameServerPeer& peer, PeerWorld* world) : m_peerWorld(world) {
    peer.onRequest(qz_net::horse_ride_c2s::MSG_ID,
                   [this](const PeerRequest&, const std::vector<uint8_t>& p) { return onRide(p, true); });
    peer.onRequest(qz_net::horse_dismount_c2s::MSG_ID,
                   [this](const PeerRequest&, const std::vector<uint8_t>& p) { return onRide(p, false); });
    peer.onRequest(qz_net::horse_sell_c2s::MSG_ID,
                   [this](const PeerRequest&, const std::vector<uint8_t>& p) { return onSell(p); });
    peer.onRequest(qz_net::horse_check_collect_c2s::MSG_ID,
                   [this](const PeerRequest&, const std::vector<uint8_t>&) { return onCheckCollect(); });
    peer.onRequest(qz_net::horse_skill_up_c2s::MSG_ID,
                   [this](const PeerRequest&, const std::vector<uint8_t>& p) { return onSkillUp(p); });
    peer.onRequest(qz_net::horse_levelup_c2s::MSG_ID,
                   [this](const PeerRequest&, const std::vector<uint8_t>& p) { return onLevelUp(p); });
    peer.onRequest(qz_net::horse_weak_c2s::MSG_ID,
                   [this](const PeerRequest&, const std::vector<uint8_t>& p) { return onAwaken(p, false); });
    peer.onRequest(qz_net::horse_super_weak_c2s::MSG_ID,
                   [this](const PeerRequest&, const std::vector<uint8_t>& p) { return onAwaken(p, true); });
    peer.onRequest(qz_net::horse_upgrade_c2s::MSG_ID,
                   [this](const PeerRequest&, const std::vector<uint8_t>& p) { return onAdvance(p); });
    if (world) {
        // The world's lock covers only the registration; the callback takes `m_mu` itself through
        // `initMessages` when it runs.
        std::lock_guard lock(world->mu);
        world->setLoginPart(family.name, {.messages = [this](const PeerRole&) { return initMessages(); }});
    }
}

// Puts an empty part under the same family name, so that a later login does not call into a
// destroyed object.
MountAnswers::~MountAnswers() {
    if (m_peerWorld) {
        std::lock_guard lock(m_peerWorld->mu);
        m_peerWorld->setLoginPart(family.name, {});
    }
}

// `fn` runs with `m_mu` held, and a std::mutex cannot be locked twice by one thread, so it must
// not call `with`, `initMessages` or `changeProto`. A reference to the world must not be kept
// after it returns.
void MountAnswers::with(const std::function<void(PeerMountWorld&)>& fn) {
    std::lock_guard lock(m_mu);
    fn(m_world);
}

// Sets no experience keys, so `onLevelUp` reads a need of 0 for such a mount and gathers
// experience without raising its level. It starts with one skill, index 1 at level 1.
qz_net::horse MountAnswers::horse(int64_t id, int32_t proto, int32_t level) {
    qz_net::horse h;
    h.horseid = id;
    h.attrs.emplace_back(PROTO_KEY, qz_net::KvValue(proto));
    h.attrs.emplace_back(LEVEL_KEY, qz_net::KvValue(static_cast<int16_t>(level)));
    h.attrs.emplace_back(RIDE_KEY, qz_net::KvValue(uint8_t{0}));
    qz_net::horse_skill first;
    first.index = 1;
    first.level = 1;
    h.skills.push_back(first);
    return h;
}

qz_net::horse MountAnswers::horse(int64_t id, int32_t proto, int32_t level, int32_t exp, int32_t upexp) {
    qz_net::horse h = horse(id, proto, level);
    // Keys from 4001 on are 64-bit on the wire.
    h.attrs.emplace_back(EXP_KEY, qz_net::KvValue(int64_t{exp}));
    h.attrs.emplace_back(UPEXP_KEY, qz_net::KvValue(int64_t{upexp}));
    return h;
}

// The lists are copied under the lock, so the messages stay as they were when the world changes
// later.
std::vector<qz_net::MessagePtr> MountAnswers::initMessages() {
    std::lock_guard lock(m_mu);
    auto init = make<qz_net::horse_init_s2c>();
    init->horses = m_world.horses;
    auto collect = make<qz_net::horse_collect_init_s2c>();
    collect->collect_protoids = m_world.collected;
    collect->prompt_protoids = m_world.prompted;
    return {init, collect};
}

std::vector<qz_net::MessagePtr> MountAnswers::changeProto(int64_t horseid, int32_t proto) {
    // Takes the lock itself, so a handler that already holds `m_mu` cannot call it. A `proto` of 0
    // also gives an empty result.
    std::lock_guard lock(m_mu);
    qz_net::horse* h = find(horseid);
    if (!h || proto == 0 || numberOf(*h, PROTO_KEY) == proto) {
        return {};
    }
    setNumber(*h, PROTO_KEY, qz_net::KvValue(proto));
    auto update = make<qz_net::horse_update_s2c>();
    update->horseid = horseid;
    update->changed_attrs.emplace_back(PROTO_KEY, qz_net::KvValue(proto));
    return {update};
}

// The caller holds `m_mu`. The result points into the `horses` vector, so it must not be used
// after mounts are added or erased; look the mount up again instead.
qz_net::horse* MountAnswers::find(int64_t id) {
    auto it = std::find_if(m_world.horses.begin(), m_world.horses.end(),
                           [id](const qz_net::horse& h) { return h.horseid == id; });
    return it == m_world.horses.end() ? nullptr : &*it;
}

// `ride` picks the message type to decode, and both branches leave just the id for the shared code
// below. The request is noted in `answered` even when the mount turns out to be unknown.
MountAnswers::Replies MountAnswers::onRide(const std::vector<uint8_t>& packet, bool ride) {
    std::lock_guard lock(m_mu);
    int64_t id = 0;
    if (ride) {
        qz_net::horse_ride_c2s m;
        if (!decodeInto(m, packet)) {
            return {};
        }
        id = m.horseid;
        m_world.answered.push_back(qz_net::horse_ride_c2s::MSG_ID);
    } else {
        qz_net::horse_dismount_c2s m;
        if (!decodeInto(m, packet)) {
            return {};
        }
        id = m.horseid;
        m_world.answered.push_back(qz_net::horse_dismount_c2s::MSG_ID);
    }
    qz_net::horse* h = find(id);
    if (!h) {
        return {errorOf<qz_net::horse_error_s2c>(ERR_NO_HORSE)};
    }
    Replies out;
    if (!ride) {
        // There is no check that the mount was ridden: a second dismount gets the same two
        // messages.
        setFlag(*h, 0);
        out.push_back(flagUpdate(id, 0));
        auto off = make<qz_net::horse_dismount_s2c>();
        off->horseid = id;
        out.push_back(off);
        return out;
    }
    // The flags change before the reply, so the mount window finds them set.
    for (auto& other : m_world.horses) {
        // The requested mount is left out by id, so riding the one already ridden does not switch
        // it off first. With mount 5 ridden and 7 requested, the answer is 5 to 0, 7 to 1, then
        // the ride reply.
        if (other.horseid != id && ridden(other)) {
            setFlag(other, 0);
            out.push_back(flagUpdate(other.horseid, 0));
        }
    }
    setFlag(*h, 1);
    out.push_back(flagUpdate(id, 1));
    auto on = make<qz_net::horse_ride_s2c>();
    on->horseid = id;
    out.push_back(on);
    return out;
}

MountAnswers::Replies MountAnswers::onSell(const std::vector<uint8_t>& packet) {
    qz_net::horse_sell_c2s m;
    std::lock_guard lock(m_mu);
    if (!decodeInto(m, packet)) {
        return {};
    }
    m_world.answered.push_back(qz_net::horse_sell_c2s::MSG_ID);
    // All ids are checked before a mount is removed, so one unknown id refuses the whole sale and
    // nothing is lost.
    for (int64_t id : m.horseids) {
        if (!find(id)) {
            return {errorOf<qz_net::horse_error_s2c>(ERR_NO_HORSE)};
        }
    }
    auto del = make<qz_net::horse_delete_s2c>();
    del->horseids = m.horseids;
    std::erase_if(m_world.horses, [&m](const qz_net::horse& h) {
        return std::find(m.horseids.begin(), m.horseids.end(), h.horseid) != m.horseids.end();
    });
    auto sold = make<qz_net::horse_sell_success_s2c>();
    qz_net::rw income;
    income.protoid = STONE_RES;
    // The sale is paid as one reward: three different mounts at the default 8 stones give a count
    // of 24.
    income.count = m_world.sellIncome * static_cast<int32_t>(m.horseids.size());
    sold->rewards.push_back(income);
    return {del, sold};
}

MountAnswers::Replies MountAnswers::onCheckCollect() {
    std::lock_guard lock(m_mu);
    m_world.answered.push_back(qz_net::horse_check_collect_c2s::MSG_ID);
    auto seen = make<qz_net::horse_collect_delete_prompt_s2c>();
    // Copied before the clear, because the reply has to name what was prompted. A second check in
    // a row answers with an empty list, and `collected` is not touched.
    seen->protoids = m_world.prompted;
    m_world.prompted.clear();
    return {seen};
}

MountAnswers::Replies MountAnswers::onSkillUp(const std::vector<uint8_t>& packet) {
    qz_net::horse_skill_up_c2s m;
    std::lock_guard lock(m_mu);
    if (!decodeInto(m, packet)) {
        return {};
    }
    m_world.answered.push_back(qz_net::horse_skill_up_c2s::MSG_ID);
    qz_net::horse* h = find(m.horseid);
    if (!h) {
        return {errorOf<qz_net::horse_error_s2c>(ERR_NO_HORSE)};
    }
    // A skill index the mount does not have yet is added to it rather than refused, and is then
    // raised like the others.
    auto it = std::find_if(h->skills.begin(), h->skills.end(),
                           [&m](const qz_net::horse_skill& s) { return s.index == m.index; });
    if (it == h->skills.end()) {
        qz_net::horse_skill s;
        s.index = m.index;
        h->skills.push_back(s);
        // push_back may move the skills to new memory, so the iterator is taken afresh before it
        // is used.
        it = h->skills.end() - 1;
    }
    ++it->level;
    auto up = make<qz_net::horse_skill_up_s2c>();
    up->horseid = m.horseid;
    up->skill = *it;
    return {up};
}

MountAnswers::Replies MountAnswers::onLevelUp(const std::vector<uint8_t>& packet) {
    qz_net::horse_levelup_c2s m;
    std::lock_guard lock(m_mu);
    if (!decodeInto(m, packet)) {
        return {};
    }
    m_world.answered.push_back(qz_net::horse_levelup_c2s::MSG_ID);
    qz_net::horse* h = find(m.horseid);
    // An empty hero list is refused with the same error as an unknown mount.
    if (!h || m.heroids.empty()) {
        return {errorOf<qz_net::horse_error_s2c>(ERR_NO_HORSE)};
    }
    // Every hero eaten is one unit of experience; the need per level stays as it is.
    const int64_t before = numberOf(*h, LEVEL_KEY);
    int64_t level = before;
    int64_t exp = numberOf(*h, EXP_KEY) + static_cast<int64_t>(m.heroids.size());
    const int64_t need = numberOf(*h, UPEXP_KEY);
    // Several levels can come from one request: with 3 experience, a need of 5 and 9 heroes, 12
    // falls to 7 and then 2, so the mount gains two levels and keeps 2. The `need > 0` test
    // matters, as subtracting 0 would never end the loop.
    while (need > 0 && exp >= need) {
        exp -= need;
        ++level;
    }
    setNumber(*h, LEVEL_KEY, qz_net::KvValue(static_cast<int16_t>(level)));
    setNumber(*h, EXP_KEY, qz_net::KvValue(exp));
    // This world holds no heroes, so their removal is only a message to the client.
    auto eaten = make<qz_net::hero_delete_s2c>();
    eaten->heroids = m.heroids;
    auto update = make<qz_net::horse_update_s2c>();
    update->horseid = m.horseid;
    update->changed_attrs.emplace_back(LEVEL_KEY, qz_net::KvValue(static_cast<int16_t>(level)));
    update->changed_attrs.emplace_back(EXP_KEY, qz_net::KvValue(exp));
    auto done = make<qz_net::horse_levelup_s2c>();
    done->horseid = m.horseid;
    done->new_level = static_cast<int32_t>(level);
    // This is 0 when the experience did not fill a level; the update and the reply are sent all
    // the same.
    done->add_level = static_cast<int32_t>(level - before);
    return {eaten, update, done};
}

namespace {

// The first two keys are written as uint8_t flags by `onAwaken`; the third is an int32_t count,
// which `onAdvance` reads back through `numberOf`.
constexpr uint32_t WEAK_KEY = 1016;
constexpr uint32_t SUPER_WEAK_KEY = 1018;
constexpr uint32_t UPGRADE_KEY = 3022;

} // namespace

MountAnswers::Replies MountAnswers::onAwaken(const std::vector<uint8_t>& packet, bool super) {
    // Both requests carry the same fields.
    qz_net::horse_weak_c2s m;
    qz_net::horse_super_weak_c2s sm;
    std::lock_guard lock(m_mu);
    if (super ? !decodeInto(sm, packet) : !decodeInto(m, packet)) {
        return {};
    }
    // The super request is copied into `m`, so that everything below works on one message type.
    if (super) {
        m.horseid = sm.horseid;
        m.cost_horseids = sm.cost_horseids;
    }
    m_world.answered.push_back(super ? qz_net::horse_super_weak_c2s::MSG_ID : qz_net::horse_weak_c2s::MSG_ID);
    std::vector<int64_t> costs = m.cost_horseids;
    // One sorted copy serves both the search for repeats, where equal ids end up side by side, and
    // the binary search in the erase. `m.cost_horseids` keeps the client's order for the deletion
    // message.
    std::sort(costs.begin(), costs.end());
    const bool repeated = std::adjacent_find(costs.begin(), costs.end()) != costs.end();
    // The mount being awakened may not be among its own costs: the erase would remove it, and the
    // later `find` would return null.
    const bool known = std::all_of(costs.begin(), costs.end(), [&](int64_t id) { return id != m.horseid && find(id); });
    if (!find(m.horseid) || repeated || !known || costs.size() != (super ? 5u : 2u)) {
        return {errorOf<qz_net::horse_error_s2c>(ERR_NO_HORSE)};
    }
    std::erase_if(m_world.horses, [&costs](const qz_net::horse& h) {
        return std::binary_search(costs.begin(), costs.end(), h.horseid);
    });
    const uint32_t key = super ? SUPER_WEAK_KEY : WEAK_KEY;
    // The mount is looked up again because the erase may have shifted the vector's elements.
    setNumber(*find(m.horseid), key, qz_net::KvValue(uint8_t{1}));
    auto del = make<qz_net::horse_delete_s2c>();
    del->horseids = m.cost_horseids;
    auto update = make<qz_net::horse_update_s2c>();
    update->horseid = m.horseid;
    update->changed_attrs.emplace_back(key, qz_net::KvValue(uint8_t{1}));
    if (super) {
        auto done = make<qz_net::horse_super_weak_s2c>();
        done->horseid = m.horseid;
        return {del, update, done};
    }
    auto done = make<qz_net::horse_weak_s2c>();
    done->horseid = m.horseid;
    return {del, update, done};
}

MountAnswers::Replies MountAnswers::onAdvance(const std::vector<uint8_t>& packet) {
    qz_net::horse_upgrade_c2s m;
    std::lock_guard lock(m_mu);
    if (!decodeInto(m, packet)) {
        return {};
    }
    m_world.answered.push_back(qz_net::horse_upgrade_c2s::MSG_ID);
    qz_net::horse* h = find(m.horseid);
    // The mount eaten must be owned and must differ from the one that advances.
    if (!h || m.cost_horseid == m.horseid || !find(m.cost_horseid)) {
        return {errorOf<qz_net::horse_error_s2c>(ERR_NO_HORSE)};
    }
    // A mount that never advanced has no such key and reads as 0, so its first advance gives grade
    // 1.
    const int64_t grade = numberOf(*h, UPGRADE_KEY) + 1;
    // Written before the erase, since `h` points into the vector and may refer to another mount
    // afterwards.
    setNumber(*h, UPGRADE_KEY, qz_net::KvValue(static_cast<int32_t>(grade)));
    const int64_t cost = m.cost_horseid;
    std::erase_if(m_world.horses, [cost](const qz_net::horse& x) { return x.horseid == cost; });
    auto del = make<qz_net::horse_delete_s2c>();
    del->horseids = {cost};
    auto update = make<qz_net::horse_update_s2c>();
    update->horseid = m.horseid;
    update->changed_attrs.emplace_back(UPGRADE_KEY, qz_net::KvValue(static_cast<int32_t>(grade)));
    auto done = make<qz_net::horse_upgrade_s2c>();
    done->horseid = m.horseid;
    done->grade = static_cast<int32_t>(grade);
    return {del, update, done};
}

} // namespace kt::peer
