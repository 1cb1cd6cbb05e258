#pragma once
// Small pieces the peer's services share: a request's query or form as a map, one of its values,
// the operator services' {"result", "info"} answers, and the sign of values joined by "@" with
// the signing salt.
#include "core/util/UtilsGame.h"
#include "engine/Json.h"

#include <cstdint>
#include <httplib.h>
#include <map>
#include <string>
#include <vector>

namespace kt::peer {

inline std::string saltedSign(const std::vector<std::string>& values, const std::string& salt) {
    std::string joined;
    for (size_t i = 0; i < values.size(); ++i) {
        joined += (i ? "@" : "") + values[i];
    }
    return UtilsGame::MD5Encrypt(joined + salt);
}

inline std::map<std::string, std::string> paramsOf(const httplib::Request& req) {
    std::map<std::string, std::string> out;
    for (const auto& [k, v] : req.params) {
        out[k] = v;
    }
    return out;
}

inline std::string param(const std::map<std::string, std::string>& q, const std::string& key) {
    auto it = q.find(key);
    return it == q.end() ? std::string() : it->second;
}

inline std::string reply(const std::string& result, const engine::JsonValue& info) {
    engine::JsonValue o = engine::JsonValue::object();
    o.set("result", engine::JsonValue(result));
    o.set("info", info);
    return engine::toJsonText(o);
}

inline std::string refused(int64_t code) {
    return reply("fail", engine::JsonValue(code));
}

} // namespace kt::peer
