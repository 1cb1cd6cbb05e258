/*
 * Builds request URLs from one table, so that a new request needs a SignedOp and a row rather than
 * new code. url() finds the row with form(), walks its query keys in order and calls sign() where
 * the "sign" key stands. sign() takes its parts from the same caller's values, but in the row's
 * second order. The table is the sole state and stays constant after its first use.
 */
#include "platform/SignedRequests.h"

#include "core/util/UtilsGame.h"
#include "net/ServerGateMgr.h"

#include <stdexcept>

namespace kt {

namespace {

using S = SignedOp;

// Names go out with every byte percent-encoded, as the account server reads them.
bool isName(std::string_view key) {
    return key == "fbname" || key == "name";
}

// A missing value reads as empty text for the query and the sign alike, so the two agree.
std::string valueOf(const SignedValues& values, std::string_view key) {
    auto it = values.find(key);
    return it == values.end() ? std::string() : it->second;
}

} // namespace

const std::vector<SignedRequestForm>& SignedRequests::table() {
    // In a row the query keys come first and the signed keys second. Their orders differ, and both
    // are part of the protocol. The keys fbname, name and channel are sent but not signed.
    static const std::vector<SignedRequestForm> rows = {
        {S::DeviceLogin, "/account/devicelogin", {"deviceid", "time", "sign"}, {"time", "deviceid"}},
        {S::GoogleLogin,
         "/account/googlelogin",
         {"deviceid", "gmail", "gid", "time", "sign"},
         {"time", "gmail", "deviceid", "gid"}},
        {S::FbLogin, "/account/fblogin", {"deviceid", "fbid", "time", "sign"}, {"time", "fbid", "deviceid"}},
        {S::GameCenterLogin, "/account/gclogin", {"deviceid", "id", "time", "sign"}, {"time", "id", "deviceid"}},
        {S::CheckGoogleBind,
         "/account/checkgooglebind",
         {"deviceid", "gmail", "gid", "time", "sign"},
         {"time", "gmail", "deviceid", "gid"}},
        {S::CheckFbBind, "/account/checkfbbind", {"deviceid", "fbid", "time", "sign"}, {"time", "fbid", "deviceid"}},
        {S::CheckGameCenterBind,
         "/account/checkgcbind",
         {"deviceid", "id", "time", "sign"},
         {"time", "id", "deviceid"}},
        {S::GoogleBind,
         "/account/googlebind",
         {"deviceid", "gmail", "gid", "time", "sign"},
         {"time", "gmail", "deviceid", "gid"}},
        {S::FbBind, "/account/fbbind", {"deviceid", "fbid", "fbname", "time", "sign"}, {"time", "fbid", "deviceid"}},
        {S::GameCenterBind, "/account/gcbind", {"deviceid", "id", "name", "time", "sign"}, {"time", "id", "deviceid"}},
        {S::GoogleUnBind, "/account/googleunbind", {"deviceid", "time", "sign"}, {"time", "deviceid"}},
        {S::FbUnBind, "/account/fbunbind", {"deviceid", "time", "sign"}, {"time", "deviceid"}},
        {S::GameCenterUnBind, "/account/gcunbind", {"deviceid", "time", "sign"}, {"time", "deviceid"}},
        {S::NewGame, "/account/new", {"deviceid", "time", "sign"}, {"time", "deviceid"}},
        {S::OldDevice, "/account/olddevice", {"deviceid", "time", "sign"}, {"time", "deviceid"}},
        // The web edition signs the Facebook id first.
        {S::WebFbLogin, "/fb/login", {"deviceid", "fbid", "fbname", "time", "sign"}, {"fbid", "time", "deviceid"}},
        {S::PushRegister,
         "/regist/index",
         {"account", "token", "type", "time", "sign", "channel"},
         {"account", "token", "type", "time"}},
    };
    return rows;
}

const SignedRequestForm& SignedRequests::form(SignedOp op) {
    for (const SignedRequestForm& s : table()) {
        if (s.op == op) {
            return s;
        }
    }
    // Reached when an operation was added to SignedOp without a row, which is a programming error
    // rather than a runtime condition.
    throw std::logic_error("signed request without a table row");
}

std::string SignedRequests::sign(SignedOp op, const SignedValues& values) {
    std::vector<std::string> parts;
    for (std::string_view key : form(op).signedKeys) {
        // The order of the parts decides the hash. For DeviceLogin with time 5 and deviceid d1 the
        // parts are "5" then "d1", although the query sends deviceid first.
        parts.push_back(valueOf(values, key));
    }
    return HttpUtils::make_sign(parts);
}

std::string SignedRequests::url(SignedOp op, std::string_view host, const SignedValues& values) {
    const SignedRequestForm& s = form(op);
    std::string out(host);
    out += s.path;
    bool first = true;
    for (std::string_view key : s.keys) {
        out += first ? '?' : '&';
        first = false;
        out += key;
        out += '=';
        // The sign is computed here, so an entry called "sign" among the values is ignored.
        if (key == "sign") {
            out += sign(op, values);
        } else if (isName(key)) {
            out += UtilsGame::UrlEncode(valueOf(values, key));
        } else {
            out += UtilsGame::UrlEscapeQueryValue(valueOf(values, key));
        }
    }
    return out;
}

} // namespace kt
