/*
 * Plays the native activity in memory. A fixed table lists the methods with their accepted
 * argument shapes and default answers, and both kinds of call run through invoke: record the call,
 * check it against the table, then answer from a script or the default. Scripts and the call
 * history belong to the instance, while the table is shared and does not change. Messages in the
 * other direction, from the native side to the game, go out through post.
 */
#include "platform/FakeActivity.h"

#include "core/config/AppConfig.h"
#include "core/config/ConfigFileParser.h"
#include "core/log/LoggerHelper.h"
#include "engine/Engine.h"
#include "platform/NativeMessages.h"

#include <algorithm>
#include <charconv>
#include <fmt/format.h>
#include <vector>

namespace kt {

namespace {

// Two different answers: kNone is for methods without a result, kEmptyText for methods that return
// a text which is empty by default.
const NativeValue kNone{};
const NativeValue kEmptyText{std::string()};

// One method of the wire contract: the argument shapes it accepts ("s" text, "i" int, "b" bool per
// argument) and what it answers when nothing is scripted.
struct Method {
    const char* name;
    // Each entry is one complete argument list. {"", "i"} accepts no argument or a single int,
    // while {"si"} accepts only a text followed by an int.
    std::vector<const char*> shapes;
    NativeValue answer;
    // Part of the lookup key together with the name, so a static method is not found as an
    // instance method or the other way round.
    bool isStatic = false;
};

// Built on first use and constant afterwards, which keeps the pointers handed out by find valid. A
// method the game newly calls needs a row here, or its calls throw.
const std::vector<Method>& contract() {
    static const std::vector<Method> methods = {
        // The application frame, the Google Play adapter and the store helpers.
        {"initOrvexDataPath", {"s"}, kNone},
        {"init", {"s"}, kNone},
        {"init_Iab", {""}, kNone},
        {"login", {"", "i"}, kNone},
        {"facebook_login", {""}, kNone},
        {"logout", {""}, kNone},
        {"isLogin", {""}, NativeValue(int32_t{0})},
        {"purchase", {"ss"}, kNone},
        {"consume", {"s"}, kNone},
        {"onCreateRole", {""}, kNone},
        {"onJoinGame", {""}, kNone},
        {"onTutorialComplete", {""}, kNone},
        {"onLevelup", {"i"}, kNone},
        {"check_order", {""}, kNone},
        {"getSkuPriceStr", {"s"}, kEmptyText},
        {"consumeLog", {"ss"}, kNone},
        {"achievementsUnlock", {"s"}, NativeValue(true)},
        {"achievementsShow", {""}, NativeValue(true)},
        {"leaderboardsShow", {"s"}, NativeValue(true)},
        {"submitScore", {"si"}, NativeValue(true)},
        {"showVideoOverlay", {""}, NativeValue(true)},
        {"bluepay", {"sss"}, NativeValue(true)},
        {"bluecoins", {"sss"}, NativeValue(true)},
        {"SetIsTestServer", {"s"}, kNone, true},
        {"StartPayment", {"ss"}, kNone, true},
        {"copyTextToClipboard", {"s"}, NativeValue(true)},
        {"getUUID", {""}, NativeValue(std::string("fake-activity-uuid"))},
        {"OpenFacebookIntent", {"ss"}, kNone},
        {"OpenMarket", {""}, kNone},
        {"RestartApp", {""}, kNone},
        // The SDK services of the platform layer and the downloads.
        {"appsflyer_log", {"s"}, kNone},
        {"firebase_log", {"ss"}, kNone},
        {"facebook_share", {"ssss"}, kNone},
        {"facebook_is_login", {""}, NativeValue(false)},
        {"facebook_firends_invite", {"sss"}, kNone},
        {"facebook_check_pagelike", {""}, kNone},
        {"reset_notify", {""}, kNone},
        {"add_notify", {"isii"}, kNone},
        {"checkPlayServices", {""}, NativeValue(false)},
        {"get_gcm_token", {""}, kEmptyText},
        {"get_imei", {""}, kEmptyText},
        {"get_android_id", {""}, kEmptyText},
        {"get_ad_id", {""}, kEmptyText},
        {"get_serial", {""}, kEmptyText},
        // No native download service here: the callers fetch by their own HTTP requests.
        {"StartDownLoad", {"sss"}, NativeValue(int32_t{0})},
        {"GetDownLoadStatus", {""}, kEmptyText},
        {"StartDownLoadObb", {""}, NativeValue(int32_t{0})},
        {"GetObbDownLoadStatus", {""}, kEmptyText},
        {"ClearDownLoad", {""}, kNone},
        // The publisher channel managers.
        {"showUserCenter", {""}, kNone},
        {"showCS", {""}, kNone},
        {"setUserInfo", {"s"}, kNone},
        {"pay", {"sssssss", "ssss", "ss"}, kNone},
        {"xq_logingame", {"sisb"}, kNone},
        {"set_token", {"s"}, kNone},
        {"pay_complete", {"ss"}, kNone},
        {"exitGame", {""}, kNone},
        {"jx_login", {""}, kNone},
        {"jx_exitgame", {""}, kNone},
        {"jx_roleinfo", {"sssss"}, kNone},
        {"jx_pay", {"sssss"}, kNone},
        {"jx_pay_success", {"sss"}, kNone},
        {"zenra_login", {""}, kNone},
        {"zenra_exitgame", {""}, kNone},
        {"zenra_switchaccount", {""}, kNone},
        {"zenra_pay", {"ssssssssss", "sssississsss"}, kNone},
        {"zenra_paysuccess", {"sss"}, kNone},
        {"zenra_createrole", {"ssssssss", "sssssssss"}, kNone},
        {"zenra_enterserver", {"ssssssss", "sssssssss"}, kNone},
        {"zenra_levelup", {"ssssssss", "sssssssss"}, kNone},
        {"zenra_exitGameLog", {"sssssssss"}, kNone},
        {"refreshtoken", {""}, kNone},
        {"getLoginInfo", {""}, kEmptyText},
    };
    return methods;
}

// Null when the name exists only in the other kind: StartPayment is listed as static, so looking
// it up as an instance method finds nothing.
const Method* find(const std::string& name, bool isStatic) {
    for (const Method& m : contract()) {
        if (m.name == name && m.isStatic == isStatic) {
            return &m;
        }
    }
    return nullptr;
}

} // namespace

FakeActivity::FakeActivity() = default;

// Every unusable setting ends as 0, which is below any minimum version, so features gated by
// version stay off instead of calling methods an old package may lack.
int32_t FakeActivity::packageVersionCode() {
    const std::string text = ConfigFileParser::Instance().getValue(AppConfig::SECTION_SETTING, PACKAGE_VERSION_CODE);
    if (text.empty()) {
        LoggerHelper::WarningF("package: the configuration names no version code ({}); the package counts as the "
                               "oldest",
                               PACKAGE_VERSION_CODE);
        return 0;
    }
    int32_t code = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), code);
    // The whole text must be one number of at least 1. "43" passes; "43b" stops before the end,
    // "0" is too small, and a value beyond int32 sets ec. Leading spaces or a plus sign fail as
    // well.
    if (ec != std::errc() || end != text.data() + text.size() || code < 1) {
        LoggerHelper::ErrorF("package: the version code '{}' ({}) is no positive number; the package counts as the "
                             "oldest",
                             text.substr(0, 40), PACKAGE_VERSION_CODE);
        return 0;
    }
    return code;
}

bool FakeActivity::knows(const std::string& method, bool isStatic) {
    return find(method, isStatic) != nullptr;
}

NativeValue FakeActivity::call(const std::string& method, const NativeArgs& args) {
    return invoke(method, args, false);
}

NativeValue FakeActivity::callStatic(const std::string& method, const NativeArgs& args) {
    return invoke(method, args, true);
}

NativeValue FakeActivity::invoke(const std::string& method, const NativeArgs& args, bool isStatic) {
    const std::string shape = nativeShape(args);
    // Recorded before the checks, so a call that throws below still shows up in the history.
    m_calls.push_back(Call{engine::Engine::instance().frameCount(), method, args, isStatic});
    const Method* m = find(method, isStatic);
    if (!m) {
        throw NativeCallError(fmt::format("the activity has no {}method {}", isStatic ? "static " : "", method));
    }
    // The shape must match as a whole: login called with one text has the shape "s", fits neither
    // "" nor "i", and throws.
    if (std::none_of(m->shapes.begin(), m->shapes.end(), [&](const char* s) { return shape == s; })) {
        throw NativeCallError(fmt::format("the activity has no method {} taking ({})", method, shape));
    }
    // Scripts are reached only after both checks, so a script cannot add a method or a shape to
    // the contract. They are keyed by name alone, without regard to static or instance.
    if (auto it = m_scripts.find(method); it != m_scripts.end()) {
        // A copy: the responder may script the method again.
        Responder r = it->second;
        return r(args);
    }
    return m->answer;
}

// The fixed answer is wrapped as a responder, so invoke has one kind of script to run. Its type is
// not compared with the table's default, so the test must pick one the caller can read.
void FakeActivity::respond(const std::string& method, NativeValue result) {
    m_scripts[method] = [result](const NativeArgs&) { return result; };
}

void FakeActivity::respond(const std::string& method, Responder responder) {
    m_scripts[method] = std::move(responder);
}

// The exception is thrown when the method is called, not here, and has the same type as the one
// for an unknown method, so callers handle both alike.
void FakeActivity::fail(const std::string& method, std::string why) {
    m_scripts[method] = [method, why](const NativeArgs&) -> NativeValue {
        throw NativeCallError(fmt::format("{} failed: {}", method, why));
    };
}

void FakeActivity::clearScript(const std::string& method) {
    m_scripts.erase(method);
}

// Neither the method table nor the call history takes part, so posted messages do not show up in
// calls().
void FakeActivity::post(const std::string& objectName, const std::string& method, const std::string& payload,
                        int afterFrames) {
    NativeMessages::send(objectName, method, payload, afterFrames);
}

std::vector<std::string> FakeActivity::methods() const {
    std::vector<std::string> out;
    out.reserve(m_calls.size());
    for (const Call& c : m_calls) {
        out.push_back(c.method);
    }
    return out;
}

// Counts by name, including calls that were rejected or failed.
size_t FakeActivity::count(const std::string& method) const {
    return static_cast<size_t>(
        std::count_if(m_calls.begin(), m_calls.end(), [&](const Call& c) { return c.method == method; }));
}

// Searches from the newest call backwards. The pointer leads into m_calls, so the next recorded
// call or clearCalls can leave it dangling; copy what is needed before going on.
const FakeActivity::Call* FakeActivity::last(const std::string& method) const {
    for (auto it = m_calls.rbegin(); it != m_calls.rend(); ++it) {
        if (it->method == method) {
            return &*it;
        }
    }
    return nullptr;
}

} // namespace kt
