/*
 * Carries calls out to the activity and sorts the messages that come back. Outgoing calls need
 * only the activity slot, which fills itself on first use, so they work without a bridge object.
 * Incoming messages are offered to the store SDKs first, then matched by name to the current
 * channel adapter or a Facebook slot.
 */
#include "platform/AndroidBridge.h"

#include "core/assets/FileUtils.h"
#include "core/log/LoggerHelper.h"
#include "platform/PlatformAdapters.h"
#include "platform/PlatformManager.h"
#include "platform/StoreSdk.h"

namespace kt {

namespace {

// A function-local static is built at its first use, so calls made during start-up find it
// whatever the initialisation order of the source files.
std::shared_ptr<NativeActivity>& activitySlot() {
    static std::shared_ptr<NativeActivity> slot;
    return slot;
}

void callSlot(const AndroidBridge::TextCallback& slot, const std::string& payload) {
    if (slot) {
        // A copy: the callback may set the slot again.
        AndroidBridge::TextCallback cb = slot;
        cb(payload);
    }
}

} // namespace

NativeActivity& AndroidBridge::activity() {
    auto& slot = activitySlot();
    if (!slot) {
        slot = std::make_shared<FakeActivity>();
    }
    return *slot;
}

FakeActivity* AndroidBridge::fakeActivity() {
    return dynamic_cast<FakeActivity*>(&activity());
}

// An empty result means the call threw; whatever a successful call returns arrives wrapped in the
// optional.
std::optional<NativeValue> AndroidBridge::tryInvoke(const std::string& method, const NativeArgs& args) {
    try {
        return activity().call(method, args);
    } catch (const std::exception& e) {
        LoggerHelper::WarningF("native call {}: {}", method, e.what());
        return std::nullopt;
    }
}

void AndroidBridge::_Awake() {
    gameObject()->setName(str_ObjName);
    s_instance = engine::Ref<AndroidBridge>(this);
    // The activity keeps its files beside the game's save folder; it may refuse, and nothing depends on it.
    tryCall("initOrvexDataPath", FileUtils::getSaveFilePath());
}

void AndroidBridge::_OnDestroy() {
    // A newer bridge may have registered itself in _Awake before this one is destroyed; its
    // reference must survive.
    if (s_instance.get() == this) {
        s_instance.reset();
    }
}

bool AndroidBridge::onNativeMessage(const std::string& method, const std::string& payload) {
    // The adapter is looked up when the message arrives: the channel may have changed since the call.
    auto platform = PlatformManager::Instance().curPlatformPtr();
    // A message the store SDKs accept ends here and never reaches the names below.
    if (StoreSdks::deliver(method, payload)) {
        return true;
    }
    if (method == "sdk_init") {
        platform->initCb(payload);
    } else if (method == "login_callback") {
        platform->login_cb(payload);
    } else if (method == "fb_login_callback") {
        platform->fb_login_cb(payload);
    } else if (method == "purchase") {
        // The adapter takes a list, so the payload becomes its single element.
        platform->charge_cb({payload});
    } else if (method == "purchase_faild") {
        platform->charge_faild();
    } else if (method == "faild_orders") {
        // Unfinished store orders exist only on the Google Play channel.
        if (platform->channelType == PlatformChannelType::Android_GooglePlay) {
            if (auto* gp = dynamic_cast<PlatformAndroidGooglePlay*>(platform.get())) {
                gp->faild_orders({payload});
            }
        }
    } else if (method == "fb_share_callback") {
        // With no callback set the message still counts as handled.
        callSlot(s_shareCallBack, payload);
    } else if (method == "fb_invit_callback") {
        callSlot(s_inviteCallBack, payload);
    } else if (method == "fb_check_pagelike") {
        callSlot(s_pagelikeCallBack, payload);
    } else {
        // False tells the caller that nobody here knows the name; "faild_orders" on another
        // channel still returns true, though nothing is done with it.
        return false;
    }
    return true;
}

void AndroidBridge::resetForTests() {
    activitySlot() = std::make_shared<FakeActivity>();
    s_instance.reset();
    s_shareCallBack = nullptr;
    s_inviteCallBack = nullptr;
    s_pagelikeCallBack = nullptr;
    NativeMessages::clear();
}

void IOSBridge::_Awake() {
    gameObject()->setName(str_ObjName);
    s_instance = engine::Ref<IOSBridge>(this);
}

} // namespace kt
