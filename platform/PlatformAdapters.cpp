#include "platform/PlatformAdapters.h"

#include "core/config/AppConfig.h"
#include "core/log/LoggerHelper.h"
#include "platform/AndroidBridge.h"

namespace kt {

namespace {

struct Flags {
    bool accountSystem;
    bool fetchObb;
    bool fb;
    bool bind;
    bool autoLogin;
};

void setUp(PlatformBase& p, PlatformChannelType type, Flags f) {
    p.channelType = type;
    p.NeedAccountSystem = f.accountSystem;
    p.NeedFetchObb = f.fetchObb;
    p.SupportFB = f.fb;
    p.NeedBindAccount = f.bind;
    p.AutoLogin = f.autoLogin;
}

// The publisher editions log in and pay through their own SDKs only.
constexpr Flags kPublisher{false, false, false, false, false};

} // namespace

void PlatformAndroidChannel::init(Action ActComplete) {
    startSdk();
    if (ActComplete) {
        ActComplete();
    }
}

void PlatformAndroidChannel::startSdk() {
    AndroidBridge::call("init", AndroidBridge::str_ObjName);
}

PlatformAndroidGooglePlay::PlatformAndroidGooglePlay() {
    setUp(*this, PlatformChannelType::Android_GooglePlay, {false, true, true, true, true});
}

void PlatformAndroidGooglePlay::startSdk() {
    PlatformAndroidChannel::startSdk();
    AndroidBridge::call("init_Iab");
}

void PlatformAndroidGooglePlay::faild_orders(const std::vector<std::string>& list) {
    LoggerHelper::InfoF("Google Play: {} unfinished order(s) reported", list.size());
}

PlatformiOS::PlatformiOS() {
    setUp(*this, PlatformChannelType::IOS, {false, false, true, true, true});
}

PlatformTest::PlatformTest() {
    setUp(*this, PlatformChannelType::Test, {false, true, false, false, true});
}

PlatformAndroidXq::PlatformAndroidXq() {
    setUp(*this, PlatformChannelType::Android_Dastor, kPublisher);
}

PlatformiOSXq::PlatformiOSXq() {
    setUp(*this, PlatformChannelType::IOS_Dastor, kPublisher);
}

PlatformAndroidYYB::PlatformAndroidYYB() {
    setUp(*this, PlatformChannelType::Android_Dastor_YYB, kPublisher);
}

PlatformAndroidOblin::PlatformAndroidOblin() {
    setUp(*this, PlatformChannelType::Android_Oblin, kPublisher);
}

PlatformWebFacebook::PlatformWebFacebook() {
    setUp(*this, PlatformChannelType::Web_Facebook, {false, false, true, false, false});
}

PlatformAndroidTovik::PlatformAndroidTovik() {
    setUp(*this, PlatformChannelType::Android_Tovik, kPublisher);
}

PlatformAndroidZenra::PlatformAndroidZenra() {
    setUp(*this, PlatformChannelType::Android_Zenra, kPublisher);
}

PlatformAndroidZenraBT::PlatformAndroidZenraBT() {
    setUp(*this, PlatformChannelType::Android_Zenra_BT, kPublisher);
    AppConfig::IS_NEED_UPDATE = false;
}

} // namespace kt
