#pragma once
// The signed GET requests of the account server (the binding service and the web edition's
// login) and of the push server, in one table: each operation's path, its query keys in order
// and the values its sign covers in order. The sign is the lower-case hex MD5 of the signed values
// joined by "@" and followed by the signing salt. Names are percent-encoded byte by byte; every
// other value is escaped for a query.
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kt {

enum class SignedOp {
    DeviceLogin,
    GoogleLogin,
    FbLogin,
    GameCenterLogin,
    CheckGoogleBind,
    CheckFbBind,
    CheckGameCenterBind,
    GoogleBind,
    FbBind,
    GameCenterBind,
    GoogleUnBind,
    FbUnBind,
    GameCenterUnBind,
    NewGame,
    OldDevice,
    WebFbLogin,
    PushRegister,
};

struct SignedRequestForm {
    SignedOp op;
    std::string_view path;
    // Query keys in order; "sign" stands where the sign goes.
    std::vector<std::string_view> keys;
    // The values the sign covers, by key, in order.
    std::vector<std::string_view> signedKeys;
};

using SignedValues = std::map<std::string, std::string, std::less<>>;

class SignedRequests {
public:
    SignedRequests() = delete;

    static const SignedRequestForm& form(SignedOp op);
    static const std::vector<SignedRequestForm>& table();
    // The sign of the values the operation signs.
    static std::string sign(SignedOp op, const SignedValues& values);
    // `host` followed by the path and the query, sign included; a key without a value sends "".
    static std::string url(SignedOp op, std::string_view host, const SignedValues& values);
};

} // namespace kt
