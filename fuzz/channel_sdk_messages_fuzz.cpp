// What the channels' SDKs hand the client through the Android bridge, on arbitrary bytes: the
// publisher editions' login messages, the Dastor edition's login and payment answers, the Oblin
// edition's login, token and payment answers, the store edition's login info and nickname, and the
// store's purchase records. Each payload goes to the managers and the adapter on the bridge object
// as the activity delivers it, and to the readers their handlers call.
//  - A login check address keeps its path and its keys whatever the payload holds: every value is
//    escaped and decodes back to the value the payload gave.
//  - The order submit address keeps the configured address before the purchase record, which is
//    escaped the same way.
//  - The store's login info is taken whole or not at all.
#include "core/config/AppConfig.h"
#include "core/config/ConfigFileParser.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "fuzz/FuzzSupport.h"
#include "platform/AndroidBridge.h"
#include "platform/ChannelHttp.h"
#include "platform/FakeActivity.h"
#include "platform/NativeMessages.h"
#include "platform/PlatformAdapters.h"
#include "platform/PlatformManager.h"
#include "platform/PublisherManagers.h"
#include "platform/StoreChannelManagers.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using Pairs = std::initializer_list<std::pair<std::string_view, std::string>>;

// The value the escaped query text stands for; the text is refused when it is not decoded whole.
bool decodesTo(std::string_view escaped, const std::string& value) {
    auto decoded = kt::engine::text::percentDecode(escaped);
    return decoded && *decoded == value;
}

bool unreservedOrEscape(std::string_view v) {
    for (size_t i = 0; i < v.size(); ++i) {
        const char c = v[i];
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '.' || c == '_' || c == '~';
        if (!plain && c != '%') {
            return false;
        }
    }
    return true;
}

// `address` is `path` and a query of exactly `pairs`, in order, each value escaped.
void checkAddress(const std::string& address, std::string_view path, Pairs pairs) {
    kt::fuzz::check(address.compare(0, path.size(), path) == 0);
    std::string_view rest = std::string_view(address).substr(path.size());
    char lead = '?';
    for (const auto& [key, value] : pairs) {
        kt::fuzz::check(!rest.empty() && rest.front() == lead);
        rest.remove_prefix(1);
        kt::fuzz::check(rest.compare(0, key.size(), key) == 0 && rest.size() > key.size() && rest[key.size()] == '=');
        rest.remove_prefix(key.size() + 1);
        const std::string_view escaped = rest.substr(0, rest.find('&'));
        kt::fuzz::check(unreservedOrEscape(escaped));
        kt::fuzz::check(decodesTo(escaped, value));
        rest.remove_prefix(escaped.size());
        lead = '&';
    }
    kt::fuzz::check(rest.empty());
}

std::string member(const kt::engine::JsonValue& obj, std::string_view key) {
    return kt::ChannelHttp::text(obj, key).value_or("");
}

void loginChecks(const std::string& text) {
    auto login = kt::ChannelHttp::parseObject(text);
    if (!login) {
        return;
    }
    checkAddress(kt::PlatformZenraMgr::loginCheckOf(*login), "/api/zenra/login/check",
                 {{"uid", member(*login, "uid")},
                  {"token", member(*login, "token")},
                  {"time", member(*login, "time")},
                  {"sessid", member(*login, "sessid")}});
    checkAddress(kt::PlatformZenraBTMgr::loginCheckOf(*login), "/api/zenra/btlogin/check",
                 {{"uid", member(*login, "userid")}, {"sessid", member(*login, "sessionid")}});
    checkAddress(kt::PlatformTovikMgr::loginCheckOf(*login), "/api/marhun/login/check",
                 {{"userid", member(*login, "userid")}});
    checkAddress(kt::PlatformXqMgr::loginCheckOf(*login), "/api/dastor/login/check",
                 {{"authcode", member(*login, "auth_code")}});
    const auto oblin = kt::PlatformOblinMgr::readSdkAnswer(text);
    kt::fuzz::check(oblin.result == member(*login, "result") && oblin.token == member(*login, "token") &&
                    oblin.id == member(*login, "id"));
    checkAddress(kt::PlatformOblinMgr::loginCheckOf(oblin.id, oblin.token), "/api/oblin/login/check",
                 {{"userId", oblin.id}, {"access_token", oblin.token}});
}

void storeLoginInfo(const std::string& text) {
    auto info = kt::PlatformYYBMgr::parseLoginInfo(text);
    auto obj = kt::ChannelHttp::parseObject(text);
    if (!info) {
        kt::fuzz::check(!obj || !kt::ChannelHttp::texts(
                                    *obj, {"openid", "openkey", "paytoken", "nickname", "platform", "pf", "pfkey"}));
        return;
    }
    kt::fuzz::check(obj.has_value());
    kt::fuzz::check(info->openid == member(*obj, "openid") && info->pfkey == member(*obj, "pfkey"));
}

void submitAddress(const std::string& text) {
    const std::string base = "https://pay.test/api/order/igp112/sumbit?info=";
    const std::string url = kt::ChannelHttp::fill(base + "{0}", {text});
    kt::fuzz::check(url.compare(0, base.size(), base) == 0);
    const std::string_view value = std::string_view(url).substr(base.size());
    kt::fuzz::check(unreservedOrEscape(value));
    kt::fuzz::check(decodesTo(value, text));
}

// The receivers on the bridge object, as the channel set-up attaches them.
const std::vector<kt::NativeReceiver*>& receivers() {
    static const std::vector<kt::NativeReceiver*> all = [] {
        (void)kt::engine::Engine::instance();
        auto& cfg = kt::ConfigFileParser::Instance();
        cfg.addValue(kt::AppConfig::SECTION_SETTING, kt::AppConfig::CONFIG_OF_ACCOUNT_SERVER, "https://acc.test");
        cfg.addValue(kt::AppConfig::SECTION_SETTING, kt::AppConfig::CONFIG_OF_CHARGE_SERVER, "https://pay.test");
        cfg.addValue(kt::AppConfig::SECTION_SETTING, kt::AppConfig::CONFIG_OF_CHARGE_SUFFIX, "1.2");
        kt::PlatformManager::Instance().install(kt::PlatformManager::makeAdapter(kt::PlatformAndroidGooglePlay::name));
        auto* g = kt::engine::GameObject::Create(kt::AndroidBridge::str_ObjName);
        return std::vector<kt::NativeReceiver*>{
            g->AddComponent<kt::AndroidBridge>(),  kt::PlatformZenraMgr::addToScene(g),
            kt::PlatformZenraBTMgr::addToScene(g), kt::PlatformTovikMgr::addToScene(g),
            kt::PlatformXqMgr::addToScene(g),      kt::PlatformYYBMgr::addToScene(g),
            kt::PlatformOblinMgr::addToScene(g)};
    }();
    return all;
}

// The payload as every message the managers and the adapter hear, handed to each receiver
// directly: the delivery's guard would turn a throw into a log line.
void deliver(const std::string& text) {
    const auto& all = receivers();
    kt::FakeActivity* activity = kt::AndroidBridge::fakeActivity();
    kt::fuzz::check(activity != nullptr);
    activity->respond("getLoginInfo", kt::NativeValue(text));
    for (const char* method : {"zenra_login_success", "zenrabt_login_success", "jx_login_success", "dastorLoginCb",
                               "dastorPayCb", "yyb_login_success", "yyb_nickname", "oblinLoginCB", "oblinReTokenCB",
                               "oblinPayCB", "purchase", "faild_orders", "login_callback", "fb_login_callback"}) {
        bool taken = false;
        for (kt::NativeReceiver* r : all) {
            kt::fuzz::check(r != nullptr);
            taken = r->onNativeMessage(method, text) || taken;
        }
        kt::fuzz::check(taken);
    }
    activity->clearCalls();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kt::fuzz::quiet();
    const std::string text(kt::fuzz::asText(data, size));
    loginChecks(text);
    storeLoginInfo(text);
    submitAddress(text);
    deliver(text);
    return 0;
}
