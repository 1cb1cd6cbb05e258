/*
 * Serves account, login, order, advert, push registration and device report routes over the peer's
 * HTTP server. Each route goes through one shared handler, which checks the sign where the route
 * asks for it, records the request, and then sends either a fixed answer set for that exact path
 * or the route's own answer. Accounts are kept per device id and made on first use. Paid orders
 * are passed to a credit callback, which reads the charge from the order id or from the submitted
 * record. One mutex guards the accounts, fixed answers, records, advert text and callback, and it
 * is released before the callback runs.
 */
#include "tools/peer/ChannelServices.h"

#include <atomic>
#include <cstdlib>

#include "core/util/UtilsGame.h"
#include "engine/Json.h"
#include "tools/peer/GameServerPeer.h"
#include "tools/peer/PeerFamily.h"
#include "tools/peer/PeerHttp.h"

#include <atomic>
#include <cstdlib>
#include <fmt/format.h>
#include <httplib.h>

namespace kt::peer {

namespace {

// The values each signed account path signs, by query key, in order.
const std::map<std::string, std::vector<std::string>>& signedKeys() {
    // The order within each list matters, because the values are signed in that order: "/fb/login"
    // takes fbid before time, while "/account/fblogin" starts with time. A new signed path needs
    // its entry here, otherwise the handler in install falls back to the push registration's keys.
    static const std::map<std::string, std::vector<std::string>> keys = {
        {"/account/devicelogin", {"time", "deviceid"}},
        {"/account/googlelogin", {"time", "gmail", "deviceid", "gid"}},
        {"/account/fblogin", {"time", "fbid", "deviceid"}},
        {"/account/gclogin", {"time", "id", "deviceid"}},
        {"/account/checkgooglebind", {"time", "gmail", "deviceid", "gid"}},
        {"/account/checkfbbind", {"time", "fbid", "deviceid"}},
        {"/account/checkgcbind", {"time", "id", "deviceid"}},
        {"/account/googlebind", {"time", "gmail", "deviceid", "gid"}},
        {"/account/fbbind", {"time", "fbid", "deviceid"}},
        {"/account/gcbind", {"time", "id", "deviceid"}},
        {"/account/googleunbind", {"time", "deviceid"}},
        {"/account/fbunbind", {"time", "deviceid"}},
        {"/account/gcunbind", {"time", "deviceid"}},
        {"/account/new", {"time", "deviceid"}},
        {"/account/olddevice", {"time", "deviceid"}},
        {"/fb/login", {"fbid", "time", "deviceid"}},
    };
    return keys;
}

// The answer shared by the login checks. Only the account differs between callers, and the token
// key is left out altogether unless withToken is set.
std::string loginCheckAnswer(const std::string& account, bool withToken = false) {
    engine::JsonValue o = engine::JsonValue::object();
    o.set("result", engine::JsonValue("ok"));
    o.set("account", engine::JsonValue(account));
    o.set("login_sign", engine::JsonValue("peer-login-sign"));
    o.set("logintime", engine::JsonValue("1706691907"));
    if (withToken) {
        o.set("token", engine::JsonValue("peer-token"));
    }
    return engine::toJsonText(o);
}

} // namespace

// constinit has the entry initialised at compile time, so code that runs during start-up in
// another file can already use it. The install step builds the object with the sign salt from the
// family's keys and then adds its routes to the peer.
constinit const PeerFamily ChannelServices::family{
    .name = "channel",
    .install = [](PeerFamilies& f) { f.make<ChannelServices>(f.keys().signSalt).install(f.peer()); },
};

ChannelServices::ChannelServices(std::string signSalt) : m_salt(std::move(signSalt)) {}

// Values must come in the order the client signs them. The handler compares the result with the
// request's "sign" as plain text, so one swapped or missing value changes the outcome.
std::string ChannelServices::signOf(const std::vector<std::string>& values) const {
    return saltedSign(values, m_salt);
}

// Takes no lock, so the caller must hold m_mu. An unknown device gets a new account with the next
// uid and empty bindings; a known one gets its existing account, and changes made through the
// reference are kept.
ChannelServices::Account& ChannelServices::accountOf(const std::string& deviceId) {
    auto it = m_devices.find(deviceId);
    if (it == m_devices.end()) {
        Account a;
        a.uid = std::to_string(m_nextUid++);
        it = m_devices.emplace(deviceId, a).first;
    }
    return it->second;
}

// The account goes out as JSON text inside the reply, a string value and not a nested object, so a
// reader has to parse twice. The old-device flag is likewise the text "1" or "0".
std::string ChannelServices::record(const Account& a) const {
    engine::JsonValue r = engine::JsonValue::object();
    r.set("uid", engine::JsonValue(a.uid));
    r.set("gmail", engine::JsonValue(a.gmail));
    r.set("gid", engine::JsonValue(a.gid));
    r.set("fbid", engine::JsonValue(a.fbid));
    r.set("fbname", engine::JsonValue(a.fbname));
    r.set("gamecenterid", engine::JsonValue(a.gcid));
    r.set("gamecentername", engine::JsonValue(a.gcname));
    r.set("olddevice", engine::JsonValue(a.oldDevice ? "1" : "0"));
    return reply("ok", engine::JsonValue(engine::toJsonText(r)));
}

// Checks run in a fixed order: the sign (-5), then the device id (-1), and only then is the lock
// taken and an account looked up or made. A request refused by either check therefore leaves no
// trace in the accounts. The lock is held until the return, which accountOf and findBy rely on.
std::string ChannelServices::accountAnswer(const std::string& path, const std::map<std::string, std::string>& q,
                                           bool signOk) {
    if (!signOk) {
        return refused(-5);
    }
    const std::string device = param(q, "deviceid");
    if (device.empty()) {
        return refused(-1);
    }
    std::lock_guard lock(m_mu);
    // Walks the accounts one by one and gives the first match, or null. The pointer refers into
    // m_devices, so it may be used only while the lock is held.
    auto findBy = [this](auto pred) -> Account* {
        for (auto& [d, a] : m_devices) {
            if (pred(a)) {
                return &a;
            }
        }
        return nullptr;
    };
    const std::string gmail = param(q, "gmail"), gid = param(q, "gid"), fbid = param(q, "fbid"), id = param(q, "id");
    if (path == "/account/devicelogin") {
        return record(accountOf(device));
    }
    // These logins find an account by its bound id, whichever device asks, and never create one.
    // The test for an empty id is needed because unbound accounts hold empty ids: without it, a
    // request lacking the id would log in to the first unbound account.
    if (path == "/account/googlelogin" || path == "/account/fblogin" || path == "/account/gclogin") {
        Account* a =
            path == "/account/googlelogin" ? findBy([&](const Account& x) { return !gid.empty() && x.gid == gid; })
            : path == "/account/fblogin"   ? findBy([&](const Account& x) { return !fbid.empty() && x.fbid == fbid; })
                                           : findBy([&](const Account& x) { return !id.empty() && x.gcid == id; });
        if (!a) {
            // Each kind of login has its own refusal for an id that is bound nowhere: -6 for gid,
            // -8 for fbid and -12 for the game center id.
            return refused(path == "/account/googlelogin" ? -6 : path == "/account/fblogin" ? -8 : -12);
        }
        return record(*a);
    }
    // A check reports who holds the id without changing anything. It answers the holder's uid, or
    // "0" when nobody has it, so an unbound id still gives an "ok" reply.
    if (path == "/account/checkgooglebind" || path == "/account/checkfbbind" || path == "/account/checkgcbind") {
        Account* a =
            path == "/account/checkgooglebind" ? findBy([&](const Account& x) { return !gid.empty() && x.gid == gid; })
            : path == "/account/checkfbbind" ? findBy([&](const Account& x) { return !fbid.empty() && x.fbid == fbid; })
                                             : findBy([&](const Account& x) { return !id.empty() && x.gcid == id; });
        return reply("ok", engine::JsonValue(a ? a->uid : std::string("0")));
    }
    // From here on the device's account is made if it is missing, before the path is compared. The
    // reference is also what the bind checks below use to tell the caller's own account from
    // others.
    Account& mine = accountOf(device);
    if (path == "/account/googlebind") {
        // An id may belong to one account at a time, but its own holder may bind it again. With
        // device A bound to gid "g1", a bind of "g1" from device B is refused with -10, while the
        // same request from A succeeds and just rewrites the values. The other two binds follow
        // the same rule with -11 and -13.
        if (findBy([&](const Account& x) { return &x != &mine && x.gid == gid && !gid.empty(); })) {
            return refused(-10);
        }
        mine.gmail = gmail;
        mine.gid = gid;
    } else if (path == "/account/fbbind") {
        if (findBy([&](const Account& x) { return &x != &mine && x.fbid == fbid && !fbid.empty(); })) {
            return refused(-11);
        }
        mine.fbid = fbid;
        mine.fbname = param(q, "fbname");
    } else if (path == "/account/gcbind") {
        if (findBy([&](const Account& x) { return &x != &mine && x.gcid == id && !id.empty(); })) {
            return refused(-13);
        }
        mine.gcid = id;
        mine.gcname = param(q, "name");
    } else if (path == "/account/googleunbind") {
        mine.gmail.clear();
        mine.gid.clear();
    } else if (path == "/account/fbunbind") {
        mine.fbid.clear();
        mine.fbname.clear();
    } else if (path == "/account/gcunbind") {
        mine.gcid.clear();
        mine.gcname.clear();
    } else if (path == "/account/new") {
        // Replaces the whole account, so the bindings and the old-device flag are dropped along
        // with the uid. The answer is the new uid, where the other changes answer "1". For a
        // device not seen before, accountOf has already used one uid, so the answer carries the
        // one after it.
        Account fresh;
        fresh.uid = std::to_string(m_nextUid++);
        mine = fresh;
        return reply("ok", engine::JsonValue(mine.uid));
    } else if (path == "/account/olddevice") {
        mine.oldDevice = true;
    } else {
        // Reached by a path that fits the route's pattern but is not one of the account calls
        // above.
        return refused(0);
    }
    return reply("ok", engine::JsonValue("1"));
}

// The answer stays in force for this exact path until it is replaced or cleared. The body is sent
// only with status 200; with another status the handler sets just the status.
void ChannelServices::setAnswer(const std::string& path, std::string body, int32_t status) {
    std::lock_guard lock(m_mu);
    m_answers[path] = {status, std::move(body)};
}

void ChannelServices::clearAnswer(const std::string& path) {
    std::lock_guard lock(m_mu);
    m_answers.erase(path);
}

void ChannelServices::setAdvertInfo(std::string body) {
    std::lock_guard lock(m_mu);
    m_advertInfo = std::move(body);
}

// Gives a copy, so the handler can go on using it after the lock is released, even if a test
// clears or replaces the answer meanwhile.
std::optional<std::pair<int32_t, std::string>> ChannelServices::fixedAnswer(const std::string& path) {
    std::lock_guard lock(m_mu);
    auto it = m_answers.find(path);
    if (it == m_answers.end()) {
        return std::nullopt;
    }
    return it->second;
}

// Replaces the earlier callback. It is called from inside a request handler, with the store's
// submitted record or with a small JSON object holding "chargeid".
void ChannelServices::onOrderGranted(std::function<void(const std::string& record)> credit) {
    std::lock_guard lock(m_mu);
    m_credit = std::move(credit);
}

void ChannelServices::note(ChannelRequest r) {
    std::lock_guard lock(m_mu);
    m_requests.push_back(std::move(r));
}

std::vector<ChannelRequest> ChannelServices::requests() {
    std::lock_guard lock(m_mu);
    return m_requests;
}

// Takes no lock of its own: requests() locks and returns a copy, and the filtering runs on that
// copy.
std::vector<ChannelRequest> ChannelServices::requestsTo(const std::string& path) {
    std::vector<ChannelRequest> out;
    for (auto& r : requests()) {
        if (r.path == path) {
            out.push_back(r);
        }
    }
    return out;
}

int ChannelServices::count(const std::string& path) {
    return static_cast<int>(requestsTo(path).size());
}

// Forgets only the recorded requests. Accounts, fixed answers, the advert text and the credit
// callback stay as they are.
void ChannelServices::clearRecords() {
    std::lock_guard lock(m_mu);
    m_requests.clear();
}

// The routes keep a pointer to this object, so it must outlive the server's use of them.
void ChannelServices::install(GameServerPeer& peer) {
    peer.addRoutes([this](httplib::Server& srv) {
        // One handler for every channel route: record, then a fixed answer or the route's own.
        auto handle = [this](const httplib::Request& req, httplib::Response& res, auto answer, bool isSigned) {
            // signOk starts as true and is changed only for signed routes, so on an unsigned route
            // it says nothing about the "sign" the client sent.
            ChannelRequest r{req.method, req.path, paramsOf(req), true};
            if (isSigned) {
                std::vector<std::string> values;
                auto keys = signedKeys().find(req.path);
                if (keys != signedKeys().end()) {
                    for (const auto& k : keys->second) {
                        values.push_back(param(r.params, k));
                    }
                } else {
                    // The push registration.
                    for (const char* k : {"account", "token", "type", "time"}) {
                        values.push_back(param(r.params, k));
                    }
                }
                r.signOk = param(r.params, "sign") == signOf(values);
            }
            // Recorded before the fixed answer is looked up, so overridden requests show up in
            // requests() too, with their sign result. A fixed answer ends the request here: the
            // route's own code does not run, so no account changes and no order is credited.
            note(r);
            if (auto fixed = fixedAnswer(req.path)) {
                res.status = fixed->first;
                if (fixed->first == 200) {
                    res.set_content(fixed->second, "application/json");
                }
                return;
            }
            res.set_content(answer(r), "application/json");
        };
        srv.Get(R"(/account/\w+)", [this, handle](const httplib::Request& req, httplib::Response& res) {
            handle(
                req, res, [this](const ChannelRequest& r) { return accountAnswer(r.path, r.params, r.signOk); }, true);
        });
        srv.Get("/fb/login", [handle](const httplib::Request& req, httplib::Response& res) {
            handle(
                req, res,
                [](const ChannelRequest& r) {
                    return r.signOk ? loginCheckAnswer("fb-" + param(r.params, "fbid")) : refused(-5);
                },
                true);
        });
        // The store order submit: "ok" with the record's product id.
        srv.Get(R"(/api/order/igp1\w*/sumbit)", [this, handle](const httplib::Request& req, httplib::Response& res) {
            handle(
                req, res,
                [this](const ChannelRequest& r) {
                    // The "info" parameter holds the store's record as JSON text. Text that does
                    // not parse, is not an object or has no productId gives "fail", with no sku
                    // and no credit.
                    auto rec = engine::parseJson(param(r.params, "info"));
                    const engine::JsonValue* sku = rec && rec->isObject() ? rec->get("productId") : nullptr;
                    engine::JsonValue o = engine::JsonValue::object();
                    o.set("result", engine::JsonValue(sku ? "ok" : "fail"));
                    if (sku) {
                        o.set("sku", *sku);
                        std::function<void(const std::string&)> credit;
                        {
                            // The callback is copied out under the lock and called after it is
                            // released, so it may itself call methods of this object that take the
                            // lock.
                            std::lock_guard lock(m_mu);
                            credit = m_credit;
                        }
                        if (credit) {
                            credit(param(r.params, "info"));
                        }
                    }
                    return engine::toJsonText(o);
                },
                false);
        });
        // The editions' login checks.
        srv.Get(R"(/api/(zenra|marhun|dastor|oblin|yyb)/(bt)?login/check)",
                [handle](const httplib::Request& req, httplib::Response& res) {
                    handle(
                        req, res,
                        [](const ChannelRequest& r) {
                            // The account is the edition's name cut from the path: in
                            // "/api/zenra/login/check" the name starts at 5 and the next slash is
                            // at 10, so five characters are taken and the account is "ch-zenra".
                            // The "btlogin" form gives the same account. Only dastor's answer
                            // carries a token.
                            return loginCheckAnswer("ch-" + r.path.substr(5, r.path.find('/', 5) - 5),
                                                    r.path.find("dastor") != std::string::npos);
                        },
                        false);
                });
        // The editions' order ids.
        srv.Get(R"(/api/(zenra/order|zenra/btorder|marhun/order|dastor/order|oblin/order)/getid\w*)",
                [handle](const httplib::Request& req, httplib::Response& res) {
                    handle(
                        req, res,
                        [](const ChannelRequest&) {
                            return std::string(R"({"result":"ok","orderid":"ord-1","price":"6","istest":"1",)"
                                               R"("notify_uri":"https://pay.invalid/notify"})");
                        },
                        false);
                });
        srv.Get(R"(/api/facebook/(order|ordertest)/getid)", [handle](const httplib::Request& req,
                                                                     httplib::Response& res) {
            handle(
                req, res,
                [](const ChannelRequest&) {
                    return std::string(R"({"result":"ok","orderid":"fb-ord-1","itemurl":"https://shop.invalid/1"})");
                },
                false);
        });
        srv.Get(R"(/api/yyb/order/(get|update|refresh))",
                [handle](const httplib::Request& req, httplib::Response& res) {
                    handle(
                        req, res,
                        [](const ChannelRequest& r) {
                            // The refresh call answers the bare word "ok", while get and update
                            // answer JSON objects.
                            if (r.path.ends_with("/refresh")) {
                                return std::string("ok");
                            }
                            if (r.path.ends_with("/get")) {
                                return std::string(R"({"result":"ok","orderid":"yyb-ord-1","money":6})");
                            }
                            return std::string(R"({"result":"ok"})");
                        },
                        false);
                });
        // The store flows' order services. Order ids carry their charge id ("<kind>-<charge>-<n>"),
        // so a paid order is credited without state kept here.
        auto credit = [this](const std::string& id) {
            const size_t a = id.find('-');
            const size_t b = a == std::string::npos ? a : id.find('-', a + 1);
            if (b == std::string::npos) {
                return false;
            }
            std::function<void(const std::string&)> fn;
            {
                std::lock_guard lock(m_mu);
                fn = m_credit;
            }
            if (fn) {
                fn(R"({"chargeid":)" + std::to_string(std::atoi(id.substr(a + 1, b - a - 1).c_str())) + "}");
            }
            return true;
        };
        // The counter is static, so all kinds of order share it and ids stay distinct within the
        // process: "ios-12-1" may be followed by "os-5-2". It is atomic because requests may be
        // handled on several threads at once.
        auto orderId = [](const char* kind, const std::string& chargeId) {
            static std::atomic<int> next{1};
            return std::string(kind) + "-" + chargeId + "-" + std::to_string(next++);
        };
        srv.Get("/api/order/record/do", [handle, orderId](const httplib::Request& req, httplib::Response& res) {
            handle(
                req, res,
                [orderId](const ChannelRequest& r) {
                    return R"({"result":"ok","orderid":")" + orderId("ios", param(r.params, "chargeid")) + R"("})";
                },
                false);
        });
        srv.Get("/api/order/record/update", [handle](const httplib::Request& req, httplib::Response& res) {
            handle(
                req, res, [](const ChannelRequest&) { return std::string(R"({"result":"ok"})"); }, false);
        });
        // A receipt is accepted when its sign holds over order id, store order id and receipt.
        srv.Post(R"(/api/order/ios2\w*/sumbit)", [this, handle, credit](const httplib::Request& req,
                                                                        httplib::Response& res) {
            handle(
                req, res,
                [this, credit](const ChannelRequest& r) {
                    // This route is passed to the handler as unsigned because its sign covers
                    // other values, in the order given here. The check therefore shows only in the
                    // answer, not in the recorded signOk.
                    const bool signOk =
                        param(r.params, "sign") == signOf({param(r.params, "orderid"), param(r.params, "pf_orderid"),
                                                           param(r.params, "receipt_data")});
                    // The order of the conditions matters: credit comes last, so it runs only once
                    // the sign holds and the receipt is not empty. An order id of the wrong form
                    // also ends in the error answer.
                    if (!signOk || param(r.params, "receipt_data").empty() || !credit(param(r.params, "orderid"))) {
                        return std::string(R"({"result":"error","code":"1"})");
                    }
                    return std::string(R"({"result":"ok"})");
                },
                false);
        });
        srv.Get(R"(/api/onestore/order/(genOrder|update))", [handle, credit, orderId](const httplib::Request& req,
                                                                                      httplib::Response& res) {
            handle(
                req, res,
                [credit, orderId](const ChannelRequest& r) {
                    if (r.path.ends_with("/genOrder")) {
                        return R"({"result":"ok","tid":")" + orderId("os", param(r.params, "chargeid")) + R"("})";
                    }
                    // Only an update with op "1" credits the order. The answer is "ok" either way,
                    // whatever credit returns.
                    if (param(r.params, "op") == "1") {
                        credit(param(r.params, "orderid"));
                    }
                    return std::string(R"({"result":"ok"})");
                },
                false);
        });
        srv.Get(R"(/api/mycard/(activity/check|auth/show|check/client))",
                [handle, credit, orderId](const httplib::Request& req, httplib::Response& res) {
                    handle(
                        req, res,
                        [credit, orderId](const ChannelRequest& r) {
                            // The trade number is the order id, so the later client check can
                            // credit it without a lookup. The auth code is the same id with
                            // "auth-" in front, for example "mc-7-4" and "auth-mc-7-4".
                            if (r.path.ends_with("/auth/show")) {
                                const std::string n = orderId("mc", param(r.params, "chargeid"));
                                return R"({"result":"ok","tradeseq":")" + n + R"(","authcode":"auth-)" + n +
                                       R"(","sandbox":"true"})";
                            }
                            // Of the two check routes, only the client check with act "1" credits;
                            // the activity check just answers "ok".
                            if (r.path.ends_with("/check/client") && param(r.params, "act") == "1") {
                                credit(param(r.params, "tradeseq"));
                            }
                            return std::string(R"({"result":"ok"})");
                        },
                        false);
                });
        // The pattern accepts the "/api/bluepay" prefix once or repeated. The middle part of this
        // id is the role id, not a charge id, and this route credits nothing.
        srv.Get(R"((/api/bluepay)+/auth/do)", [handle, orderId](const httplib::Request& req, httplib::Response& res) {
            handle(
                req, res,
                [orderId](const ChannelRequest& r) {
                    return R"({"result":"ok","tid":")" + orderId("bp", param(r.params, "roleid")) + R"("})";
                },
                false);
        });
        srv.Post("/google/advert/info", [this, handle](const httplib::Request& req, httplib::Response& res) {
            handle(
                req, res,
                [this](const ChannelRequest&) {
                    // Locking here is possible because the handler's own steps, recording and
                    // looking up a fixed answer, have already released the mutex. The text is
                    // copied into the return value before the lock ends.
                    std::lock_guard lock(m_mu);
                    return m_advertInfo;
                },
                false);
        });
        // The push registration under whatever prefix. Its path has no entry in signedKeys, so the
        // sign is checked over account, token, type and time. A wrong sign is answered with the
        // word "sign", not with a refusal code.
        srv.Get(R"(.*/regist/index)", [handle](const httplib::Request& req, httplib::Response& res) {
            handle(
                req, res, [](const ChannelRequest& r) { return std::string(r.signOk ? "ok" : "sign"); }, true);
        });
        srv.Get("/device/report", [handle](const httplib::Request& req, httplib::Response& res) {
            handle(
                req, res, [](const ChannelRequest&) { return std::string("ok"); }, false);
        });
    });
}

} // namespace kt::peer
