/*
 * Serves one GET route: the sign in the query is compared with the salted sign of account and
 * time, and the reply is built as JSON text. Requests and translations share one mutex, while the
 * salt is set once at construction and read without it.
 */
#include "tools/peer/TranslateAnswers.h"

#include "engine/Json.h"
#include "tools/peer/GameServerPeer.h"
#include "tools/peer/PeerFamily.h"
#include "tools/peer/PeerHttp.h"

#include <httplib.h>

namespace kt::peer {

constinit const PeerFamily TranslateAnswers::family{
    .name = "translate",
    .install = [](PeerFamilies& f) { f.make<TranslateAnswers>(f.keys().signSalt).install(f.peer()); },
};

TranslateAnswers::TranslateAnswers(std::string signSalt) : m_salt(std::move(signSalt)) {}

void TranslateAnswers::with(const std::function<void(PeerTranslateWorld&)>& fn) {
    std::lock_guard lock(m_mu);
    fn(m_world);
}

std::string TranslateAnswers::answer(const std::map<std::string, std::string>& query) {
    TranslateRequest r{query,
                       param(query, "sign") == saltedSign({param(query, "account"), param(query, "time")}, m_salt)};
    std::lock_guard lock(m_mu);
    // Recorded before the refusal below, so a test also sees requests with a bad sign.
    m_world.requests.push_back(r);
    engine::JsonValue o = engine::JsonValue::object();
    if (!r.signOk) {
        o.set("result", engine::JsonValue("sign"));
        return engine::toJsonText(o);
    }
    const std::string text = param(query, "source_message");
    auto known = m_world.translations.find(text);
    o.set("result", engine::JsonValue(m_world.result));
    // An unknown text "Hola" for target "en" comes back as "[en] Hola". The content is set even
    // when the configured result is not "ok".
    o.set("content",
          engine::JsonValue(known != m_world.translations.end() ? known->second
                                                                : "[" + param(query, "target_language") + "] " + text));
    return engine::toJsonText(o);
}

void TranslateAnswers::install(GameServerPeer& peer) {
    peer.addRoutes([this](httplib::Server& srv) {
        // The route holds `this`, so the object must live as long as the server can take requests.
        srv.Get(PATH, [this](const httplib::Request& req, httplib::Response& res) {
            res.set_content(answer(paramsOf(req)), "application/json");
        });
    });
}

} // namespace kt::peer
