/*
 * Answers the login road from the shared PeerWorld, first over HTTP and then through game-message
 * handlers. An account logs in at the account centre, which stores a time and sign in m_issued;
 * the later authentication request is checked against that pair or against a salted MD5.
 * Authentication records the uid, joining records the role id, and the world initialisation reads
 * the last joined role back, so the requests build on each other in that order. Handlers hold the
 * world's lock while they touch its state, and let it go before they call helpers that take it
 * themselves.
 */
#include "tools/peer/LoginServices.h"

#include "tools/peer/BattleAnswers.h"

#include "core/util/UtilsGame.h"
#include "engine/Json.h"
#include "protocol/chat.h"
#include "protocol/connection.h"
#include "protocol/embedded_records.h"
#include "protocol/frame_function_ctrl.h"
#include "protocol/heartbeat_world_init.h"
#include "protocol/login_request_info.h"
#include "protocol/registration_gift.h"
#include "protocol/role_entry.h"
#include "protocol/role_stamina.h"
#include "protocol/shared_records.h"
#include "tools/peer/GameServerPeer.h"
#include "tools/peer/PeerFamily.h"
#include "tools/peer/PeerHttp.h"
#include "tools/peer/PeerShared.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <fmt/format.h>
#include <httplib.h>
#include <random>
#include <thread>

namespace kt::peer {
namespace {

using Msgs = std::vector<qz_net::MessagePtr>;

// The request's message decoded from its packet (flag, id and fields).
template <class M> std::shared_ptr<M> decode(const std::vector<uint8_t>& packet) {
    // The first three bytes are the packet's flag and id. A packet of exactly three bytes passes
    // and is decoded from an empty field area; a shorter one has no complete header and gives
    // null.
    if (packet.size() < 3) {
        return nullptr;
    }
    // The stream only views the packet's bytes, so the packet has to live until frompacket has
    // read its fields.
    auto ps = qz_net::PacketStream::view(std::span<const uint8_t>(packet).subspan(3));
    auto m = M::frompacket(ps);
    // The dynamic cast turns a decoded message of another type into null as well, so callers have
    // a single pointer to test.
    return std::dynamic_pointer_cast<M>(std::shared_ptr<qz_net::base_message>(std::move(m)));
}

// Gives the first text stored under the key. An entry with the right key but another value type is
// passed over and the search goes on. A missing key gives an empty string, which the
// authentication handler refuses when it is the uid.
std::string textAttr(const qz_net::user_auth_c2s& m, uint32_t key) {
    for (const auto& kv : m.elems) {
        if (kv.key == key) {
            if (const auto* s = kv.value.get_if<std::string>()) {
                return *s;
            }
        }
    }
    return {};
}

// The opening scenario of a new role: the role's line-up (a new role's is its lord alone, at the
// leader's place) with a companion, against a goblin chief with one follower, which the script
// keeps back at first, on a fresh random key, in the instance whose scripted actions the content
// ships.
//
// The fight is short, as a first battle is, and takes the same course whatever the key: each
// goblin falls to one blow of the lord (its hit beats any dodge, its least blow takes more than a
// goblin has), the follower at the first meeting and the chief at the lord's next swing, two
// seconds on. Between the two the companion, whose skill points are full from the start, casts
// its Fire Bolt at the chief: the bolt sings with its sound, flies and sets the chief ablaze (the
// Blaze buff, its burning display and the burned tint) well before the lord's second blow. The
// companion's attack does not get through a goblin's defence, so nothing it deals can fell one.
std::shared_ptr<qz_net::plot_script_battle_data_s2c> plotBattle(const PeerRole& role, uint8_t isOpen) {
    // The flag is set before the early return, so a closed scenario is still a complete message:
    // is_open with neither teams nor random key. Only the value 1 builds the battle.
    auto plot = std::make_shared<qz_net::plot_script_battle_data_s2c>();
    plot->is_open = isOpen;
    if (isOpen != 1) {
        return plot;
    }
    constexpr int32_t GOBLIN = 1001;
    constexpr uint8_t LEADER = 5;
    constexpr uint8_t COMPANION = 3;
    constexpr int32_t FIRE_BOLT = 301;
    constexpr uint32_t HIT = 3013;
    constexpr uint32_t ATTACK_CD = 3011;
    constexpr uint32_t SKILL_POINTS = 3016;
    // Overwrites figures battleFighter has already put into effect_attrs. A key that is not there
    // is left out silently, not added, which is why the skill points further down are pushed as a
    // new entry.
    auto setFigure = [](qz_net::hero_bdata& fighter, uint32_t key, int32_t value) {
        for (qz_net::kvobject& figure : fighter.hero_info.effect_attrs) {
            if (figure.key == key) {
                figure.value = qz_net::KvValue(value);
            }
        }
    };
    qz_net::team_bdata own;
    own.index = 1;
    own.sn = 1;
    own.roleid = role.roleid;
    // Fighter ids are derived from the role id: role 7 has its lord as 71 and the companion as 72.
    // The lord stands at place 5, the companion at 3, and the goblins carry fixed ids of their
    // own.
    qz_net::hero_bdata lord = battleFighter(role.roleid * 10 + 1, LEADER, 0, 20000, 400);
    setFigure(lord, HIT, 1100);
    setFigure(lord, ATTACK_CD, 2000);
    qz_net::hero_bdata companion = battleFighter(role.roleid * 10 + 2, COMPANION, 0, 5000, 50);
    setFigure(companion, HIT, 1100);
    companion.skillids = {FIRE_BOLT};
    // The points go into the plain attrs list and not through setFigure, since they must be
    // present from the fight's first moment for the companion to cast its one skill.
    companion.hero_info.attrs.push_back(qz_net::kvobject{SKILL_POINTS, qz_net::KvValue(int32_t{100})});
    own.members = {lord, companion};
    qz_net::team_bdata goblins;
    goblins.index = 2;
    goblins.sn = 1;
    goblins.members = {battleFighter(9001, LEADER, GOBLIN, 200, 60), battleFighter(9002, 1, GOBLIN, 100, 40)};
    plot->attack = {own};
    plot->defense = {goblins};
    // Each of the three key bytes is the low byte of a separate draw, so two plots for the same
    // role normally differ in their key.
    std::random_device device;
    plot->random_key = {static_cast<uint8_t>(device()), static_cast<uint8_t>(device()), static_cast<uint8_t>(device())};
    plot->instance_protoid = LoginServices::PLOT_INSTANCE;
    return plot;
}

} // namespace

// constinit guarantees that the entry is filled in before any dynamic initialisation runs, so a
// list built during start-up can already refer to it. The installer captures nothing. Construction
// alone registers nothing here; the chained install call adds the routes and handlers.
constinit const PeerFamily LoginServices::family{
    .name = "login",
    .install = [](PeerFamilies& f) { f.make<LoginServices>(f.world(), f.keys().loginSignSalt).install(f.peer()); },
};

// The world is kept by reference and must outlive this object; the salt is moved into a member
// because the authentication handler needs it at every request.
LoginServices::LoginServices(PeerWorld& world, std::string loginSignSalt)
    : m_world(world), m_salt(std::move(loginSignSalt)) {}

// Works in two passes: it collects the distinct pairs of group name and index in the order they
// first appear, then walks all servers once per pair. Servers listed as A/1, B/2, A/1 therefore
// give group A with two entries, followed by group B with one. It takes the world's lock itself,
// so callers must not hold it.
std::string LoginServices::serverListJson(uint16_t port) {
    std::lock_guard lock(m_world.mu);
    engine::JsonValue groups = engine::JsonValue::array();
    std::vector<std::pair<std::string, int32_t>> order;
    for (const auto& s : m_world.servers) {
        // Name and index count together: two servers with the same group name but different
        // indexes end up in two groups.
        if (std::find(order.begin(), order.end(), std::make_pair(s.group, s.groupIndex)) == order.end()) {
            order.emplace_back(s.group, s.groupIndex);
        }
    }
    for (const auto& [name, index] : order) {
        engine::JsonValue g = engine::JsonValue::object();
        g.set("groupname", engine::JsonValue(name));
        g.set("index", engine::JsonValue(static_cast<int64_t>(index)));
        engine::JsonValue list = engine::JsonValue::array();
        for (const auto& s : m_world.servers) {
            if (s.group != name || s.groupIndex != index) {
                continue;
            }
            engine::JsonValue z = engine::JsonValue::object();
            z.set("platform", engine::JsonValue("loopback"));
            // The first domain's field is always written, empty if the server has none. The second
            // and third appear only when they exist, and further domains are not sent.
            z.set("domain", engine::JsonValue(s.domains.empty() ? std::string() : s.domains[0]));
            if (s.domains.size() > 1) {
                z.set("domain2", engine::JsonValue(s.domains[1]));
            }
            if (s.domains.size() > 2) {
                z.set("domain3", engine::JsonValue(s.domains[2]));
            }
            z.set("server", engine::JsonValue(s.serverId));
            z.set("servername", engine::JsonValue(s.name));
            z.set("uniqueserverid", engine::JsonValue(s.uniqueServerId));
            // State and port are sent as text, while the group's index above is a number. Every
            // server gets the same port, the one passed in.
            z.set("state", engine::JsonValue(std::to_string(s.state)));
            z.set("maintained_str", engine::JsonValue(s.maintained));
            z.set("game_port", engine::JsonValue(std::to_string(port)));
            list.push(std::move(z));
        }
        g.set("serverlist", std::move(list));
        groups.push(std::move(g));
    }
    engine::JsonValue root = engine::JsonValue::object();
    root.set("server", std::move(groups));
    return engine::toJsonText(root);
}

// Serves all four account-centre paths under the world's lock. Each refusal code depends on the
// path: -1 means an unknown account at login, but a name already taken at registration and
// binding.
std::string LoginServices::accountAnswer(const std::string& path, const std::map<std::string, std::string>& f) {
    std::lock_guard lock(m_world.mu);
    const std::string name = param(f, "account");
    if (path == "/login/client") {
        auto it = m_world.accounts.find(name);
        if (it == m_world.accounts.end()) {
            return refused(-1);
        }
        // The stored digest is compared with the form's text as it came; nothing is hashed here,
        // so registration and login have to send the same form of the password.
        if (it->second.passwordDigest != param(f, "password")) {
            return refused(-3);
        }
        const std::string time = std::to_string(
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
                .count());
        const std::string sign = UtilsGame::MD5Encrypt(it->second.uid + "#" + time + "#account-centre");
        // A new login replaces the pair issued before, so for one uid only the latest time and
        // sign are matched by the authentication handler. The sign is made from a different text
        // than the salted one there, which is why it has to be remembered.
        m_issued[it->second.uid] = {time, sign};
        engine::JsonValue info = engine::JsonValue::object();
        info.set("uid", engine::JsonValue(it->second.uid));
        info.set("time", engine::JsonValue(time));
        info.set("sign", engine::JsonValue(sign));
        // The info object is turned to text first and then wrapped as a JSON string, so the
        // receiver has to parse twice: the reply, then the string inside it.
        return reply("ok", engine::JsonValue(engine::toJsonText(info)));
    }
    if (path == "/regist/regist" || path == "/regist/visit") {
        // The form is checked before the name is looked up: a four-character name gives -2 even if
        // it is taken. 32 is the length of an MD5 digest written in hex.
        if (name.size() < 5 || param(f, "password").size() != 32) {
            return refused(-2);
        }
        if (m_world.accounts.count(name)) {
            return refused(-1);
        }
        // The uid counter moves only after both checks, so a refused registration uses up no uid.
        // The path alone decides whether the account is marked as a visitor's.
        PeerAccount a{name, param(f, "password"), std::to_string(m_world.nextUid++), path == "/regist/visit", {}};
        m_world.accounts[name] = a;
        return reply("ok", engine::JsonValue(a.uid));
    }
    if (path == "/regist/bind") {
        auto old = m_world.accounts.find(param(f, "oldaccount"));
        // Only a visitor account with the right old password can be bound. An unknown account, a
        // full account and a wrong password all give the same -3.
        if (old == m_world.accounts.end() || !old->second.visitor ||
            old->second.passwordDigest != param(f, "oldpassword")) {
            return refused(-3);
        }
        if (m_world.accounts.count(name)) {
            return refused(-1);
        }
        // The account is copied before the erase, which makes the iterator invalid. The copy keeps
        // its uid, and roles are looked up by uid, so they stay with the player under the new
        // name.
        PeerAccount a = old->second;
        a.name = name;
        a.passwordDigest = param(f, "password");
        a.visitor = false;
        m_world.accounts.erase(old);
        m_world.accounts[name] = a;
        return reply("ok", engine::JsonValue(a.uid));
    }
    return refused(-9);
}

// Registers everything up front; the lambdas run later and capture this object and the peer by
// reference or pointer, so both must live as long as requests can arrive.
void LoginServices::install(GameServerPeer& peer) {
    // Kept for the game-side handlers, which ask it for the session and the TCP port when a
    // request comes in.
    m_peer = &peer;
    peer.addRoutes([this, &peer](httplib::Server& srv) {
        // Logs a request under a lock of its own that ends with the call. Handlers call it before
        // they lock the world themselves, never inside their own lock.
        auto note = [this](const httplib::Request& req) {
            std::lock_guard lock(m_world.mu);
            m_world.requests.push_back({req.method, req.path, paramsOf(req)});
        };
        auto serverList = [this, &peer, note](const httplib::Request& req, httplib::Response& res) {
            note(req);
            int status = 0;
            bool garbage = false;
            {
                // The block ends the lock before the answer is built, because serverListJson takes
                // the same lock.
                std::lock_guard lock(m_world.mu);
                ++m_world.serverListRequests;
                status = m_world.serverListStatus;
                // A countdown of broken answers: with 2, the next two requests use it up and the
                // third gets a proper list. A forced status takes precedence below, yet such a
                // request still lowers the count.
                if (m_world.serverListGarbage > 0) {
                    --m_world.serverListGarbage;
                    garbage = true;
                }
            }
            // Zero stands for no forced status; any other value is sent back as it is, without a
            // body.
            if (status != 0) {
                res.status = status;
                return;
            }
            // The garbage text breaks off in the middle of an object, so a JSON parser has to
            // reject it although the HTTP status reports success.
            res.set_content(garbage ? std::string("{\"server\":[{\"groupname\":") : serverListJson(peer.httpPort()),
                            "application/json");
        };
        srv.Get("/serverlist", serverList);
        srv.Get("/serverlist/review", serverList);
        srv.Get("/serverlist/roles", [this, note](const httplib::Request& req, httplib::Response& res) {
            note(req);
            std::lock_guard lock(m_world.mu);
            auto it = m_world.serversWithRoles.find(req.get_param_value("account"));
            // An account without an entry and one with an empty list get the same answer, an empty
            // array.
            if (it == m_world.serversWithRoles.end() || it->second.empty()) {
                res.set_content("[]", "application/json");
                return;
            }
            engine::JsonValue list = engine::JsonValue::array();
            for (const auto& id : it->second) {
                engine::JsonValue o = engine::JsonValue::object();
                o.set("server_id", engine::JsonValue(id));
                list.push(std::move(o));
            }
            res.set_content(engine::toJsonText(list), "application/json");
        });
        srv.Get("/serverlist/last", [this, note](const httplib::Request& req, httplib::Response& res) {
            note(req);
            std::lock_guard lock(m_world.mu);
            for (const auto& [name, a] : m_world.accounts) {
                // The account can be given by name or by uid. An account that has not yet stored a
                // last server is skipped, and if nothing matches the answer is an empty array
                // instead of an object.
                if ((name == req.get_param_value("account") || a.uid == req.get_param_value("account")) &&
                    a.lastServer) {
                    // The doubled braces are fmt's escape for literal ones: a last server of 3
                    // gives {"last_server":3}.
                    res.set_content(fmt::format("{{\"last_server\":{}}}", *a.lastServer), "application/json");
                    return;
                }
            }
            res.set_content("[]", "application/json");
        });
        srv.Get("/serverlist/select", [this, note](const httplib::Request& req, httplib::Response& res) {
            note(req);
            std::lock_guard lock(m_world.mu);
            auto it = m_world.accounts.find(req.get_param_value("account"));
            int32_t id = 0;
            if (it != m_world.accounts.end() && std::from_chars(req.get_param_value("last_server_id").data(),
                                                                req.get_param_value("last_server_id").data() +
                                                                    req.get_param_value("last_server_id").size(),
                                                                id)
                                                        .ec == std::errc()) {
                it->second.lastServer = id;
            }
            // The report is answered with ok whether or not a server was stored, so the sender
            // learns nothing about an unknown account.
            res.set_content("ok", "text/plain");
        });
        srv.Get("/announcement", [this, note](const httplib::Request& req, httplib::Response& res) {
            note(req);
            std::lock_guard lock(m_world.mu);
            // Counted before the forced status is looked at, so refused requests are in the count
            // too.
            ++m_world.announcementRequests;
            if (m_world.announcementStatus != 0) {
                res.status = m_world.announcementStatus;
                return;
            }
            engine::JsonValue list = engine::JsonValue::array();
            for (const auto& a : m_world.announcements) {
                engine::JsonValue o = engine::JsonValue::object();
                o.set("caption", engine::JsonValue(a.caption));
                o.set("content", engine::JsonValue(a.content));
                o.set("order_num", engine::JsonValue(static_cast<int64_t>(a.order)));
                list.push(std::move(o));
            }
            res.set_content(engine::toJsonText(list), "application/json");
        });
        // The game server takes only posts: a GET proves that it is there.
        srv.Get("/web_cmd", [this](const httplib::Request&, httplib::Response& res) {
            // A unique_lock is needed because the wait below has to give up the lock; otherwise
            // the later probe it waits for could not get in.
            std::unique_lock lock(m_world.mu);
            // Each probe takes the next number and wakes the waiting ones. With probesHeld at 2,
            // probes 1 and 2 wait until probe 3 raises the count above 2, or for five seconds at
            // most; probe 3 is answered at once. With 0 no probe waits.
            const int mine = ++m_world.probes;
            m_world.probeCame.notify_all();
            const int held = m_world.probesHeld;
            if (mine <= held) {
                m_world.probeCame.wait_for(lock, std::chrono::seconds(5), [&] { return m_world.probes > held; });
            }
            res.set_content(m_world.probeAnswer, "text/plain");
        });
        auto account = [this, note](const httplib::Request& req, httplib::Response& res) {
            note(req);
            bool silent = false;
            {
                // The flag is copied and the lock released, so neither the pause below nor
                // accountAnswer, which locks the world itself, runs with it held.
                std::lock_guard lock(m_world.mu);
                silent = m_world.accountCenterSilent;
            }
            if (silent) {
                res.status = 504; // the client's own time limit is what a test of silence watches
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
                return;
            }
            res.set_content(accountAnswer(req.path, paramsOf(req)), "application/json");
        };
        // One handler serves the four posts; accountAnswer tells them apart by the request's path.
        for (const char* p : {"/login/client", "/regist/regist", "/regist/visit", "/regist/bind"}) {
            srv.Post(p, account);
        }
    });

    peer.onRequest(qz_net::user_auth_c2s::MSG_ID, [this](const PeerRequest& batch, const std::vector<uint8_t>& packet) {
        Msgs out;
        auto m = decode<qz_net::user_auth_c2s>(packet);
        std::lock_guard lock(m_world.mu);
        // Exactly eight attributes are expected. A packet that cannot be decoded or has another
        // number of them fails with reason 1, before any sign is looked at.
        if (!m || m->elems.size() != 8) {
            out.push_back(std::make_shared<qz_net::user_auth_fail_s2c>(1));
            return out;
        }
        const std::string uid = textAttr(*m, 5001);
        const std::string time = textAttr(*m, 5023);
        const std::string sign = textAttr(*m, 5024);
        auto issued = m_issued.find(uid);
        // Two signs are accepted. One is the MD5 of uid, time and salt joined without separators:
        // uid 7 at time 100 hashes "7100" followed by the salt. The other is the pair
        // accountAnswer issued for this uid, where time and sign must both match.
        const bool signOk = sign == UtilsGame::MD5Encrypt(uid + time + m_salt) ||
                            (issued != m_issued.end() && issued->second == std::make_pair(time, sign));
        // A reason set in the world fails even a correct sign and is sent in place of the usual 2.
        if (m_world.authFailReason != 0 || !signOk || uid.empty()) {
            out.push_back(
                std::make_shared<qz_net::user_auth_fail_s2c>(m_world.authFailReason ? m_world.authFailReason : 2));
            return out;
        }
        // The order matters: role creation gives the new role to the last uid in this list.
        m_world.authUids.push_back(uid);
        out.push_back(std::make_shared<qz_net::user_auth_succese_s2c>("peer-authkey", batch.account,
                                                                      m_peer ? m_peer->session() : std::string()));
        auto roles = std::make_shared<qz_net::player_role_list_s2c>();
        for (const auto& r : m_world.rolesOf(uid)) {
            qz_net::r rec;
            rec.roleid = r.roleid;
            rec.name = r.name;
            rec.protoid = r.protoid;
            rec.level = r.level;
            rec.vip = r.vip;
            roles->roles.push_back(rec);
        }
        // The role list travels in the same batch, behind the success message; an account without
        // roles still gets the message, with an empty list.
        out.push_back(roles);
        return out;
    });

    peer.onRequest(qz_net::role_join_game_c2s::MSG_ID, [this](const PeerRequest&, const std::vector<uint8_t>& packet) {
        Msgs out;
        auto m = decode<qz_net::role_join_game_c2s>(packet);
        std::lock_guard lock(m_world.mu);
        // A failure number set in the world wins over everything else; without one, only an
        // unreadable packet is refused, with 1.
        if (m_world.joinFailErrno != 0 || !m) {
            out.push_back(
                std::make_shared<qz_net::role_join_game_failed_s2c>(m_world.joinFailErrno ? m_world.joinFailErrno : 1));
            return out;
        }
        // Every join is appended, repeats included. The world initialisation takes the last entry
        // as the current role and counts a role's entries to tell a first visit from a later one.
        m_world.joinedRoles.push_back(m->roleid);
        out.push_back(std::make_shared<qz_net::role_join_game_success_s2c>());
        // The role is known from here on, so the push connection's introduction can name it.
        if (m_world.pushChannel && m_peer) {
            out.push_back(std::make_shared<qz_net::tcp_connect_s2c>(GameServerPeer::HOST, m_peer->tcpPort(), 1));
        }
        return out;
    });
    // A connection (the first or a later one) is brought up to date over itself: the chat times
    // the world initialisation gave, numbered, so that the client acknowledges a push at once.
    peer.onTcpIntroduction([this](const PeerTcpConnect&) {
        Msgs out;
        std::lock_guard lock(m_world.mu);
        if (m_world.pushChannel) {
            out.push_back(std::make_shared<qz_net::chat_times_reinit_s2c>());
        }
        return out;
    });

    // The registration gift: a registration is acknowledged with the gift still offered; a claim
    // gives the rewards and marks it taken.
    peer.onRequest(qz_net::register_gift_register_c2s::MSG_ID, [this](const PeerRequest&, const std::vector<uint8_t>&) {
        Msgs out;
        std::lock_guard lock(m_world.mu);
        out.push_back(std::make_shared<qz_net::register_gift_update_s2c>(m_world.registerGiftTag));
        return out;
    });
    peer.onRequest(qz_net::register_gift_reward_c2s::MSG_ID, [this](const PeerRequest&, const std::vector<uint8_t>&) {
        Msgs out;
        std::lock_guard lock(m_world.mu);
        // A tag of 1 means the gift is taken, so a second claim gets the error and no rewards.
        if (m_world.registerGiftTag == 1) {
            out.push_back(std::make_shared<qz_net::register_gift_error_s2c>(11801));
            return out;
        }
        // Stored in the world as well as sent, so a later initialisation that includes the gift
        // reports it as taken.
        m_world.registerGiftTag = 1;
        auto rewards = std::make_shared<qz_net::register_gift_reward_s2c>();
        qz_net::rw gold;
        // The same number keys the role's gold in the world initialisation below.
        gold.protoid = 3005;
        gold.count = 100;
        rewards->rewards.push_back(gold);
        out.push_back(rewards);
        out.push_back(std::make_shared<qz_net::register_gift_update_s2c>(uint8_t(1)));
        return out;
    });

    // The world initialisation: the state pushes, then the end of the initialisation (the opening
    // scenario's message decides the first entry), then the first-entry message itself.
    peer.onRequest(qz_net::init_module_c2s::MSG_ID, [this](const PeerRequest&, const std::vector<uint8_t>&) {
        Msgs out;
        std::lock_guard lock(m_world.mu);
        ++m_world.worldInits;
        const PeerRole* role = nullptr;
        // With no join so far the id is 0, and unless a role has that id the fallback record is
        // used.
        int64_t joined = m_world.joinedRoles.empty() ? 0 : m_world.joinedRoles.back();
        for (auto& [uid, list] : m_world.roles) {
            for (const auto& r : list) {
                if (r.roleid == joined) {
                    role = &r;
                }
            }
        }
        // Declared outside the branch because the role pointer may refer to it until the end of
        // the handler. A join with an unknown role id is thus still answered, with a default
        // record.
        PeerRole fallback;
        if (!role) {
            role = &fallback;
        }
        auto info = std::make_shared<qz_net::init_role_info_s2c>();
        info->role_attr.objectid = role->roleid;
        info->role_attr.attrs = {kv<std::string>(5002, role->name),   kv<int32_t>(3005, role->gold),
                                 kv<int32_t>(3009, role->stamina),    kv<int64_t>(4005, role->copper),
                                 kv<int64_t>(4006, role->fightForce), kv<int32_t>(3020, role->icon),
                                 kv<int32_t>(3024, role->frame),      kv<uint8_t>(1008, uint8_t(role->title)),
                                 kv<int32_t>(3014, role->lordProto)};
        // The families add their attributes behind the role's own. Their callbacks run while the
        // world's lock is held, and a family such as the lord's takes its own lock inside.
        for (auto& a : m_world.loginAttrs()) {
            info->role_attr.attrs.push_back(std::move(a));
        }
        out.push_back(info);
        // Every family's part (the hero roster first), in the family list's order.
        for (auto& m : m_world.loginMessages(*role)) {
            out.push_back(std::move(m));
        }
        out.push_back(std::make_shared<qz_net::server_day_init_s2c>(static_cast<int32_t>(
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
                .count())));
        out.push_back(std::make_shared<qz_net::function_ctrl_init_s2c>());
        out.push_back(std::make_shared<qz_net::init_onhands_item_s2c>());
        out.push_back(std::make_shared<qz_net::chat_info_init_s2c>());
        out.push_back(std::make_shared<qz_net::chat_times_init_s2c>());
        if (m_world.registerGiftOnInit) {
            out.push_back(std::make_shared<qz_net::register_gift_init_s2c>(m_world.registerGiftTag));
        }
        out.push_back(std::make_shared<qz_net::init_role_finish_s2c>(uint8_t(0), uint8_t(1)));
        // The opening battle is a new role's: a role that has joined before has fought it.
        const bool firstEntry = std::count(m_world.joinedRoles.begin(), m_world.joinedRoles.end(), role->roleid) <= 1;
        // A returning role passes 0 whatever the world's setting, which makes plotBattle send the
        // message without a battle.
        out.push_back(plotBattle(*role, firstEntry ? m_world.plotOpen : uint8_t(0)));
        return out;
    });
}

} // namespace kt::peer
