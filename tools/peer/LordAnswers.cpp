/*
 * Plays the server's side of the lord's profile: role creation, renaming, icons, frames, skills
 * and books. One handler serves most requests: it takes this object's lock, logs the message id
 * and lets answer() change the PeerLordWorld and build the replies. Role creation has a path of
 * its own because it writes to the shared PeerWorld, under that world's lock. The same lord state
 * also feeds the world initialisation through a login part, which the constructor registers and
 * the destructor withdraws.
 */
#include "tools/peer/LordAnswers.h"

#include "protocol/college_item_sale.h"
#include "protocol/frame_function_ctrl.h"
#include "protocol/hero_roster.h"
#include "protocol/lord_profile.h"
#include "protocol/player_state.h"
#include "protocol/profile_icon.h"
#include "protocol/role_client_state.h"
#include "protocol/role_entry.h"
#include "protocol/role_stamina.h"
#include "protocol/skill.h"
#include "tools/peer/GameServerPeer.h"
#include "tools/peer/HeroAnswers.h"
#include "tools/peer/PeerDecode.h"
#include "tools/peer/PeerFamily.h"
#include "tools/peer/PeerShared.h"
#include "tools/peer/PeerWorld.h"

#include <algorithm>

namespace kt::peer {

namespace {

// Keys used in the attribute updates. Icon and frame have the same numbers under which the world
// initialisation sends them in the role's record.
constexpr uint32_t ATTR_GENDER = 1012;
constexpr uint32_t ATTR_CREDIT = 3007;
constexpr uint32_t ATTR_ICON = 3020;
constexpr uint32_t ATTR_FRAME = 3024;
constexpr uint32_t ATTR_FORCE = 3001;
// The gain reported for each book read, the same for every book.
constexpr int32_t FORCE_PER_BOOK = 10;

// Builds an update with a single attribute. The argument's type decides which type the KvValue
// holds, so callers pass the state's own variable and not a converted one.
template <class T> std::shared_ptr<qz_net::object_update_s2c> objectUpdate(uint32_t key, T value) {
    auto m = make<qz_net::object_update_s2c>();
    m->attrs.emplace_back(key, qz_net::KvValue(value));
    return m;
}

bool contains(const std::vector<int32_t>& v, int32_t x) {
    return std::find(v.begin(), v.end(), x) != v.end();
}

} // namespace

// Only the object has to be made here: its constructor registers the handlers, so no separate
// install call follows.
constinit const PeerFamily LordAnswers::family{
    .name = "lord",
    .install = [](PeerFamilies& f) { f.make<LordAnswers>(f.peer(), &f.world()); },
};

// Without a world the handlers are still registered, but there is no login part and each role
// creation is refused.
LordAnswers::LordAnswers(GameServerPeer& peer, PeerWorld* world) : m_peerWorld(world) {
    for (uint32_t id :
         {qz_net::random_create_role_c2s::MSG_ID, qz_net::modify_name_gender_c2s::MSG_ID,
          qz_net::icon_change_c2s::MSG_ID, qz_net::icon_buy_c2s::MSG_ID, qz_net::frame_update_c2s::MSG_ID,
          qz_net::school_study_c2s::MSG_ID, qz_net::school_graduate_c2s::MSG_ID, qz_net::library_read_c2s::MSG_ID}) {
        // The id is captured by value, so one lambda body serves all the listed messages. The lock
        // is held for the whole answer, which lets answer() and lordSkills() use the lord's state
        // without locking it again.
        peer.onRequest(id, [this, id](const PeerRequest&, const std::vector<uint8_t>& packet) {
            std::lock_guard lock(m_mu);
            m_world.answered.push_back(id);
            return answer(id, packet);
        });
    }
    // Registered apart from the others because onCreate manages its locks itself and must not be
    // entered with this object's lock held.
    peer.onRequest(qz_net::create_role_request_c2s::MSG_ID,
                   [this](const PeerRequest&, const std::vector<uint8_t>& packet) { return onCreate(packet); });
    if (world) {
        std::lock_guard lock(world->mu);
        // The lord's own attributes (gender, credit, gold) are part of the role's record, as the
        // server sends every attribute a role has.
        PeerLoginPart part;
        // Evaluated at each world initialisation, not now, so a later login sees the gender,
        // credit and gold as the requests have left them.
        part.attrs = [this] {
            std::lock_guard lordLock(m_mu);
            return std::vector<qz_net::kvobject>{{ATTR_GENDER, qz_net::KvValue(m_world.gender)},
                                                 {ATTR_CREDIT, qz_net::KvValue(m_world.credit)},
                                                 {ATTR_GOLD, qz_net::KvValue(m_world.gold)}};
        };
        part.messages = [this](const PeerRole&) { return initMessages(); };
        world->setLoginPart(family.name, std::move(part));
    }
}

// The login part's callbacks point to this object, so they are replaced by an empty part before it
// goes. Doing so under the world's lock keeps the removal from falling into the middle of an
// initialisation. The world must therefore outlive this object.
LordAnswers::~LordAnswers() {
    if (m_peerWorld) {
        std::lock_guard lock(m_peerWorld->mu);
        m_peerWorld->setLoginPart(family.name, {});
    }
}

// Lets a caller read or change the lord's state while no request is being answered. The reference
// is protected only during the call and should not be kept.
void LordAnswers::with(const std::function<void(PeerLordWorld&)>& fn) {
    std::lock_guard lock(m_mu);
    fn(m_world);
}

// Copies the bought icons, frames, rename tag and books into the messages a login receives, so
// changes made by earlier requests show up at the next one. It takes the lock itself.
std::vector<qz_net::MessagePtr> LordAnswers::initMessages() {
    std::lock_guard lock(m_mu);
    auto icons = make<qz_net::icon_init_s2c>();
    icons->bought_charge_icons = m_world.boughtIcons;
    auto frames = make<qz_net::frame_init_s2c>();
    frames->frameids = m_world.frames;
    auto tag = make<qz_net::role_attr_init_s2c>();
    tag->name_gender_modify_tag = m_world.renameTag;
    auto books = make<qz_net::library_init_s2c>();
    books->bookids = m_world.books;
    return {icons, frames, tag, books};
}

LordAnswers::Replies LordAnswers::onCreate(const std::vector<uint8_t>& packet) {
    qz_net::create_role_request_c2s m;
    const bool read = decodeInto(m, packet);
    {
        // The attempt is recorded first, an empty name included, and the lock ends with the block,
        // before the world's is taken.
        std::lock_guard lock(m_mu);
        m_world.answered.push_back(qz_net::create_role_request_c2s::MSG_ID);
        if (read) {
            m_world.createdNames.push_back(m.name);
            m_world.createdClasses.push_back(m.classtype);
        }
    }
    if (!read || m.name.empty() || !m_peerWorld) {
        return {errorOf<qz_net::create_role_failed_s2c>(ERR_NAME)};
    }
    // The world's lock alone: the world initialisation takes it before this one's.
    std::lock_guard worldLock(m_peerWorld->mu);
    // A role needs an owner, so creation fails until some user has authenticated; the last one to
    // do so gets the role.
    if (m_peerWorld->authUids.empty()) {
        return {errorOf<qz_net::create_role_failed_s2c>(ERR_NAME)};
    }
    const std::string uid = m_peerWorld->authUids.back();
    PeerRole r;
    // A role prepared in the world is used once, with its own id and name in place of the
    // requested name. After the reset the next creation takes the counter's id and the name from
    // the request.
    if (m_peerWorld->roleOnCreation) {
        r = *m_peerWorld->roleOnCreation;
        m_peerWorld->roleOnCreation.reset();
    } else {
        r.roleid = m_peerWorld->nextRoleId++;
        r.name = m.name;
    }
    m_peerWorld->roles[uid].push_back(r);
    // Files the first server's id, or s1 when the list is empty, under the uid; the has-role query
    // of the login services reads this map.
    m_peerWorld->serversWithRoles[uid].push_back(m_peerWorld->servers.empty() ? "s1"
                                                                              : m_peerWorld->servers.front().serverId);
    auto done = make<qz_net::create_role_succese_s2c>();
    done->roleid = r.roleid;
    return {done};
}

qz_net::MessagePtr LordAnswers::lordSkills() {
    // The lord's whole skill set, under the lord's hero id of the roster the peer sent.
    int64_t lordId = 0;
    // Without a world, or with an empty roster, the hero id stays 0 and the skills are sent under
    // that.
    if (m_peerWorld) {
        std::lock_guard lock(m_peerWorld->mu);
        PeerRole role;
        role.roleid = m_peerWorld->joinedRoles.empty() ? 0 : m_peerWorld->joinedRoles.back();
        // Only the role id is filled in, that of the last join. The roster is built by the same
        // function the hero family offers, so the hero id is taken from it and not worked out a
        // second time here.
        if (auto roster = std::dynamic_pointer_cast<qz_net::hero_init_s2c>(HeroAnswers::lordOnlyRoster(role));
            roster && !roster->heros.empty()) {
            lordId = roster->heros.front().objectid;
        }
    }
    auto m = make<qz_net::skill_update_s2c>();
    m->hero_skill.heroid = lordId;
    for (int32_t id : m_world.learnt) {
        qz_net::magic_skill s;
        s.skillid = id;
        m->hero_skill.skills.push_back(s);
    }
    return m;
}

// Expects this object's lock to be held. Each branch checks the request completely before it
// changes anything, so a refusal leaves gold, credit and the owned lists as they were.
LordAnswers::Replies LordAnswers::answer(uint32_t id, const std::vector<uint8_t>& packet) {
    PeerLordWorld& w = m_world;
    if (id == qz_net::random_create_role_c2s::MSG_ID) {
        qz_net::random_create_role_c2s m;
        decodeInto(m, packet);
        auto reply = make<qz_net::random_create_role_s2c>();
        reply->classtype = m.classtype;
        // The count comes first because the map's index operator would insert an empty name for an
        // unknown class.
        reply->name = w.randomNames.count(m.classtype) ? w.randomNames[m.classtype] : std::string("Nameless");
        return {reply};
    }
    if (id == qz_net::modify_name_gender_c2s::MSG_ID) {
        qz_net::modify_name_gender_c2s m;
        if (!decodeInto(m, packet) || m.name.empty()) {
            return {errorOf<qz_net::role_attr_error_s2c>(ERR_NAME)};
        }
        w.renames.push_back(m.name);
        w.gender = m.gender;
        // The tag stays set in the lord's state, so initMessages reports it at later logins too.
        w.renameTag = 1;
        auto attrs = make<qz_net::object_update_s2c>();
        attrs->attrs = {{ATTR_NAME, qz_net::KvValue(m.name)}, {ATTR_GENDER, qz_net::KvValue(m.gender)}};
        auto done = make<qz_net::modify_name_gender_success_s2c>();
        done->name = m.name;
        done->gender = m.gender;
        auto tag = make<qz_net::name_gender_modify_tag_update_s2c>();
        tag->name_gender_modify_tag = 1;
        return {attrs, done, tag};
    }
    if (id == qz_net::icon_change_c2s::MSG_ID) {
        qz_net::icon_change_c2s m;
        decodeInto(m, packet);
        // Only an icon with a price has to be owned; one that is not in the price list can be
        // chosen freely.
        if (w.iconPrices.count(m.icon) && !contains(w.boughtIcons, m.icon)) {
            return {errorOf<qz_net::icon_error_s2c>(ERR_ICON)};
        }
        auto done = make<qz_net::icon_change_success_s2c>();
        done->icon = m.icon;
        return {objectUpdate(ATTR_ICON, m.icon), done};
    }
    if (id == qz_net::icon_buy_c2s::MSG_ID) {
        qz_net::icon_buy_c2s m;
        decodeInto(m, packet);
        auto price = w.iconPrices.find(m.charge_icon);
        // An icon without a price cannot be bought, nor can one be bought twice. The end() test
        // also guards the price read further down.
        if (price == w.iconPrices.end() || contains(w.boughtIcons, m.charge_icon)) {
            return {errorOf<qz_net::icon_error_s2c>(ERR_ICON)};
        }
        // Gold equal to the price is enough: 100 gold buys an icon for 100 and leaves 0, while 99
        // is refused with an error of its own.
        if (w.gold < price->second) {
            return {errorOf<qz_net::icon_error_s2c>(10035)};
        }
        w.gold -= price->second;
        w.boughtIcons.push_back(m.charge_icon);
        auto add = make<qz_net::icon_add_s2c>();
        add->charge_icon = m.charge_icon;
        auto done = make<qz_net::icon_buy_success_s2c>();
        done->icon = m.charge_icon;
        // The update carries the gold left after the purchase, not the amount spent.
        return {objectUpdate(ATTR_GOLD, w.gold), add, done};
    }
    if (id == qz_net::frame_update_c2s::MSG_ID) {
        qz_net::frame_update_c2s m;
        decodeInto(m, packet);
        // Frames have no purchase here; a frame must already be in the owned list.
        if (!contains(w.frames, m.frameid)) {
            return {errorOf<qz_net::frame_error_s2c>(ERR_FRAME)};
        }
        auto done = make<qz_net::frame_update_s2c>();
        done->cur_frameid = m.frameid;
        return {objectUpdate(ATTR_FRAME, m.frameid), done};
    }
    if (id == qz_net::school_study_c2s::MSG_ID) {
        qz_net::school_study_c2s m;
        decodeInto(m, packet);
        auto cost = w.skillCosts.find(m.skillid);
        // An unknown skill, one already learnt and too little credit share one error. The order of
        // the tests matters, as the cost may be read only once it is known to exist.
        if (cost == w.skillCosts.end() || contains(w.learnt, m.skillid) || w.credit < cost->second) {
            return {errorOf<qz_net::school_error_s2c>(ERR_SCHOOL)};
        }
        w.credit -= cost->second;
        w.learnt.push_back(m.skillid);
        auto done = make<qz_net::school_study_success_s2c>();
        done->skillid = m.skillid;
        // The skill was added to the learnt list above, so the full set built here already
        // contains it. With 50 credit and a cost of 30 the update says 20.
        return {objectUpdate(ATTR_CREDIT, w.credit), lordSkills(), done};
    }
    // Graduation is refused in every case, without reading the packet.
    if (id == qz_net::school_graduate_c2s::MSG_ID) {
        return {errorOf<qz_net::school_error_s2c>(ERR_SCHOOL)};
    }
    if (id == qz_net::library_read_c2s::MSG_ID) {
        qz_net::library_read_c2s m;
        decodeInto(m, packet);
        auto price = w.bookPrices.find(m.bookid);
        // Books are paid from the same credit as skills, so learning a skill can leave too little
        // for a book.
        if (price == w.bookPrices.end() || contains(w.books, m.bookid) || w.credit < price->second) {
            return {errorOf<qz_net::library_error_s2c>(ERR_LIBRARY)};
        }
        w.credit -= price->second;
        w.books.push_back(m.bookid);
        auto done = make<qz_net::library_read_success_s2c>();
        done->bookid = m.bookid;
        // This is the gain from one book, 10 each time, whereas the credit update beside it
        // carries the new total.
        done->change_attrs.emplace_back(ATTR_FORCE, qz_net::KvValue(FORCE_PER_BOOK));
        return {objectUpdate(ATTR_CREDIT, w.credit), done};
    }
    // Reached only by an id that has no branch above. A message added to the constructor's list
    // needs a branch here too, or it is logged and answered with nothing.
    return {};
}

} // namespace kt::peer
