/*
 * Answers a day's sign, a make-up and a box claim from one `PeerSignInWorld`, guarded by `m_mu`.
 * Each handler decodes its packet, records the request, checks it, and changes the world only once
 * every check has passed. All three then go through `give`, which applies the rewards and appends
 * their pushes, so a reply runs in a fixed order: items and gold, the state update, the reward
 * message. The gold balance is taken from the role at login and then kept here. The private
 * helpers take no lock and rely on the caller holding `m_mu`.
 */
#include "tools/peer/PeerShared.h"
#include "tools/peer/SignInAnswers.h"

#include "protocol/player_state.h"
#include "tools/peer/GameServerPeer.h"
#include "tools/peer/ItemAnswers.h"
#include "tools/peer/PeerDecode.h"
#include "tools/peer/PeerFamily.h"
#include "tools/peer/PeerWorld.h"

#include <algorithm>
#include <chrono>
#include <memory>

namespace kt::peer {

namespace {


// Sent as the reward message's type, so it carries which of the three requests earned the rewards.
constexpr int32_t SIGN = 1;
constexpr int32_t REPAIRSIGN = 2;
constexpr int32_t ACCREWARD = 3;

// The day changes at midnight UTC, whatever the machine's time zone.
std::chrono::year_month_day utcToday() {
    return std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now()));
}

// The program's month, as the packaged sign-in tables give it: a weekly item, gold on the other days,
// and the boxes of three and seven days and of the whole month.
void signInStartingWorld(PeerFamilies& f) {
    f.get<SignInAnswers>().with([](PeerSignInWorld& w) {
        for (int32_t day : {7, 14, 21, 28}) {
            w.dayRewards[day] = {qz_net::rw(300044, 1)};
        }
        // The key is the number the client sends to claim the box. Key 0 has need 0, which `onBox`
        // replaces with the length of the month.
        w.boxes[3] = {3, {qz_net::rw(RES_GOLD, 20)}};
        w.boxes[7] = {7, {qz_net::rw(RES_GOLD, 40)}};
        w.boxes[0] = {0, {qz_net::rw(RES_GOLD, 60)}};
    });
}

} // namespace

// `constinit` has the entry initialised at compile time, so static initialisers in other files can
// use it in whatever order they run.
constinit const PeerFamily SignInAnswers::family{
    .name = "sign_in",
    .install = [](PeerFamilies& f) { f.make<SignInAnswers>(f.peer(), &f.world(), f.find<ItemAnswers>()); },
    .startingWorld = &signInStartingWorld,
};

// The handlers capture `this`, so the object must stay alive for as long as the peer can call
// them.
SignInAnswers::SignInAnswers(GameServerPeer& peer, PeerWorld* world, ItemAnswers* items)
    : m_peerWorld(world), m_items(items) {
    using P = std::vector<uint8_t>;
    peer.onRequest(qz_net::sign_in_sign_c2s::MSG_ID, [this](const PeerRequest&, const P& p) { return onSign(p); });
    peer.onRequest(qz_net::sign_in_remedy_c2s::MSG_ID, [this](const PeerRequest&, const P& p) { return onRemedy(p); });
    peer.onRequest(qz_net::sign_in_receive_acc_c2s::MSG_ID,
                   [this](const PeerRequest&, const P& p) { return onBox(p); });
    if (world) {
        std::lock_guard lock(world->mu);
        world->setLoginPart(family.name, {.messages = [this](const PeerRole& role) { return initMessages(role); }});
    }
}

// Puts an empty login part in place of the one that captured `this`, so a later login cannot call
// into a destroyed object.
SignInAnswers::~SignInAnswers() {
    if (m_peerWorld) {
        std::lock_guard lock(m_peerWorld->mu);
        m_peerWorld->setLoginPart(family.name, {});
    }
}

// `fn` runs with `m_mu` held, and the mutex is not recursive: calling `with` or `initMessages`
// from inside it would deadlock.
void SignInAnswers::with(const std::function<void(PeerSignInWorld&)>& fn) {
    std::lock_guard lock(m_mu);
    fn(m_world);
}

std::vector<qz_net::MessagePtr> SignInAnswers::initMessages(const PeerRole& role) {
    std::lock_guard lock(m_mu);
    // Seeds the balance only while it is negative. With a role of 500 gold, a sign worth 10 makes
    // it 510, and a second login keeps 510 instead of going back to the role's figure.
    if (m_world.gold < 0) {
        m_world.gold = role.gold;
    }
    auto init = std::make_shared<qz_net::sign_in_init_s2c>();
    init->signed_days = m_world.signedDays;
    init->received_acc = m_world.takenBoxes;
    return {init};
}

// Only a missing entry falls back to gold; a day whose entry is an empty list gives nothing.
std::vector<qz_net::rw> SignInAnswers::dayRewards(int32_t day) const {
    auto r = m_world.dayRewards.find(day);
    if (r != m_world.dayRewards.end()) {
        return r->second;
    }
    qz_net::rw gold;
    gold.protoid = RES_GOLD;
    gold.count = 10;
    return {gold};
}

int32_t SignInAnswers::today() const {
    // `std::chrono::day` converts only explicitly, and only to `unsigned`, hence the two casts.
    return m_world.today > 0 ? m_world.today : static_cast<int32_t>(static_cast<unsigned>(utcToday().day()));
}

int32_t SignInAnswers::monthDays() const {
    if (m_world.monthDays > 0) {
        return m_world.monthDays;
    }
    const auto ymd = utcToday();
    // The calendar type works out the last day itself, leap years included: February 2024 gives
    // 29.
    const std::chrono::year_month_day_last last(ymd.year(), std::chrono::month_day_last(ymd.month()));
    return static_cast<int32_t>(static_cast<unsigned>(last.day()));
}

// Carries the new total, not the amount gained.
qz_net::MessagePtr SignInAnswers::goldUpdate() const {
    auto m = std::make_shared<qz_net::object_update_s2c>();
    m->attrs = {qz_net::kvobject(ATTR_GOLD, qz_net::KvValue(int32_t{m_world.gold}))};
    return m;
}

SignInAnswers::Replies SignInAnswers::error(int32_t code) {
    auto e = std::make_shared<qz_net::sign_in_error_s2c>();
    e->err_no = code;
    return {e};
}

// The reward message is returned, not appended, so that the caller can put its own state update
// before it. `goldChanged` comes in true when the caller has already taken gold, which forces a
// push even if the rewards hold none.
qz_net::MessagePtr SignInAnswers::give(const std::vector<qz_net::rw>& rewards, int32_t type, Replies& out,
                                       bool goldChanged) {
    for (const auto& r : rewards) {
        if (r.protoid == RES_GOLD) {
            m_world.gold += r.count;
            goldChanged = true;
        } else if (r.protoid > LAST_RESOURCE && m_items) {
            for (auto& push : m_items->give(r.protoid, r.count)) {
                out.push_back(std::move(push));
            }
        }
    }
    // One push after the loop covers every change. With 100 gold, a make-up costing 10 on a day
    // that gives 10 pushes a single total of 100.
    if (goldChanged) {
        out.push_back(goldUpdate());
    }
    auto shown = std::make_shared<qz_net::sign_in_rewards_s2c>();
    shown->type = type;
    shown->rewards = rewards;
    return shown;
}

SignInAnswers::Replies SignInAnswers::onSign(const std::vector<uint8_t>& packet) {
    qz_net::sign_in_sign_c2s m;
    if (!decodeInto(m, packet)) {
        return {};
    }
    std::lock_guard lock(m_mu);
    // Recorded before the checks, so refused signs show up too; a packet that does not decode is
    // neither recorded nor answered.
    m_world.signs.push_back(m.sign_day);
    // Tested before the repeat check, so signing an earlier day again answers `NOT_TODAY`, not
    // `ALREADY_SIGNED`.
    if (m.sign_day != today()) {
        return error(NOT_TODAY);
    }
    if (has(m_world.signedDays, m.sign_day)) {
        return error(ALREADY_SIGNED);
    }
    m_world.signedDays.push_back(m.sign_day);
    Replies out;
    auto shown = give(dayRewards(m.sign_day), SIGN, out);
    auto signedDay = std::make_shared<qz_net::sign_in_signed_update_s2c>();
    signedDay->signed_day = m.sign_day;
    out.push_back(signedDay);
    out.push_back(shown);
    return out;
}

SignInAnswers::Replies SignInAnswers::onRemedy(const std::vector<uint8_t>& packet) {
    qz_net::sign_in_remedy_c2s m;
    if (!decodeInto(m, packet)) {
        return {};
    }
    std::lock_guard lock(m_mu);
    m_world.remedies.push_back(m.sign_day);
    // With today at 5, only days 1 to 4 that are still unsigned pass; today itself has to go
    // through `onSign`.
    if (m.sign_day < 1 || m.sign_day >= today() || has(m_world.signedDays, m.sign_day)) {
        return error(NOT_MISSED);
    }
    auto c = m_world.remedyCost.find(m.sign_day);
    const int32_t cost = c == m_world.remedyCost.end() ? 10 : c->second;
    // A balance equal to the cost is enough and leaves 0.
    if (cost > m_world.gold) {
        return error(GOLD_NOT_ENOUGH);
    }
    // The cost comes off before `give` runs, so the gold it pushes is already net of the cost.
    m_world.gold -= cost;
    m_world.signedDays.push_back(m.sign_day);
    Replies out;
    auto shown = give(dayRewards(m.sign_day), REPAIRSIGN, out, true);
    auto signedDay = std::make_shared<qz_net::sign_in_signed_update_s2c>();
    signedDay->signed_day = m.sign_day;
    out.push_back(signedDay);
    out.push_back(shown);
    return out;
}

SignInAnswers::Replies SignInAnswers::onBox(const std::vector<uint8_t>& packet) {
    qz_net::sign_in_receive_acc_c2s m;
    if (!decodeInto(m, packet)) {
        return {};
    }
    std::lock_guard lock(m_mu);
    m_world.boxRequests.push_back(m.day_acc);
    auto box = m_world.boxes.find(m.day_acc);
    // An unknown box, one already taken and one with too few signed days all get the same error.
    if (box == m_world.boxes.end() || has(m_world.takenBoxes, m.day_acc)) {
        return error(BOX_NOT_READY);
    }
    const int32_t need = box->second.need > 0 ? box->second.need : monthDays();
    // Counts signed days, made-up ones included; they need not be consecutive.
    if (static_cast<int32_t>(m_world.signedDays.size()) < need) {
        return error(BOX_NOT_READY);
    }
    m_world.takenBoxes.push_back(m.day_acc);
    Replies out;
    auto shown = give(box->second.rewards, ACCREWARD, out);
    auto taken = std::make_shared<qz_net::sign_in_acc_update_s2c>();
    taken->received_acc = m.day_acc;
    out.push_back(taken);
    out.push_back(shown);
    return out;
}

} // namespace kt::peer
