// What the SDKs and the native side hand the client, on arbitrary bytes: the relay layer's start
// result (delivered as a native message to its handler object, as the activity does), the social
// SDK's invitation, page-like and profile answers, and the advert service's play counts.
//  - A start result starts the SDK again or reports the success at most once.
//  - Invited ids are a list of "id," pieces, each a non-empty id without a comma, so the caller can
//    cut the list where the Android side's list is cut.
//  - A profile name comes back out of the "id#name" account text whole.
//  - Play counts that are taken are the first five entries: text after them changes nothing, and
//    five distinct entries written back read the same.
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "fuzz/FuzzSupport.h"
#include "platform/ADManager.h"
#include "platform/BindAccountInfo.h"
#include "platform/Facebook.h"
#include "platform/NativeMessages.h"
#include "platform/PlatformBaseManager.h"

#include <map>
#include <optional>
#include <string>

namespace {

kt::PlatformInterface* relay() {
    static kt::PlatformInterface* pi = [] {
        (void)kt::engine::Engine::instance();
        auto* p = kt::engine::GameObject::Create("relay")->AddComponent<kt::PlatformInterface>();
        p->setPlatformProtocal(kt::PlatformType::PLATFORM_TYPE_PELMAR);
        return p;
    }();
    return pi;
}

void nativeMessages(const std::string& text) {
    kt::PlatformInterface* pi = relay();
    kt::fuzz::check(pi != nullptr && !pi->isNoPlatform());
    const std::string handler = std::string("relay/") + kt::PlatformInterface::msgHandlerName;
    for (const char* method : {"onInitResult", "onLoginSuccess", "onLoginFailed", "onLogout"}) {
        const int before = pi->relayedCalls();
        kt::fuzz::check(kt::NativeMessages::deliver(handler, method, text));
        kt::fuzz::check(pi->relayedCalls() - before <= 1);
    }
}

void socialAnswers(const std::string& text) {
    const std::string ids = kt::facebookInvitedIds(text);
    size_t start = 0;
    while (start < ids.size()) {
        const size_t comma = ids.find(',', start);
        kt::fuzz::check(comma != std::string::npos && comma > start);
        start = comma + 1;
    }
    (void)kt::facebookPageLiked(text);
    if (std::optional<std::string> name = kt::facebookUserName(text)) {
        std::string fbid, fbname;
        kt::fuzz::check(kt::BindAccountInfo::checkFbAccount("1234#" + *name, fbid, fbname));
        kt::fuzz::check(fbid == "1234" && fbname == *name);
    }
}

void advertCounts(const std::string& text) {
    const auto counts = kt::ADManager::parseAdvertInfo(text);
    if (!counts) {
        return;
    }
    kt::fuzz::check(!counts->empty() && counts->size() <= 5);
    kt::fuzz::check(kt::ADManager::parseAdvertInfo(text + ",x:y}{") == counts);
    if (counts->size() == 5) {
        std::string again = "{";
        for (const auto& [id, times] : *counts) {
            again += std::to_string(id) + ":" + std::to_string(times) + ",";
        }
        again.back() = '}';
        kt::fuzz::check(kt::ADManager::parseAdvertInfo(again) == counts);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kt::fuzz::quiet();
    const std::string text(kt::fuzz::asText(data, size));
    nativeMessages(text);
    socialAnswers(text);
    advertCounts(text);
    return 0;
}
