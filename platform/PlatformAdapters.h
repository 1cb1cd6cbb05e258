#pragma once
// The adapters of the distribution channels, each with the channel name of the configuration
// file that selects it (`name`), its channel type and its feature flags. The channels' own
// login, purchase and report flows build on these.
#include "platform/PlatformBase.h"

#include <vector>

namespace kt {

// The Android channels start their SDK through the activity's "init", handing it the bridge
// object's name as the receiver of its answers, and report the start as complete at once.
class PlatformAndroidChannel : public PlatformBase {
public:
    void init(Action ActComplete) override;

protected:
    virtual void startSdk();
};

class PlatformAndroidGooglePlay : public PlatformAndroidChannel {
public:
    static constexpr const char* name = "googleplay";
    PlatformAndroidGooglePlay();
    // Purchases the store holds unfinished: the purchase record as the only element.
    virtual void faild_orders(const std::vector<std::string>& list);

protected:
    // Store billing starts right after the SDK.
    void startSdk() override;
};

class PlatformiOS : public PlatformBase {
public:
    static constexpr const char* name = "iOS";
    PlatformiOS();
};

class PlatformTest : public PlatformBase {
public:
    static constexpr const char* name = "Test";
    PlatformTest();
};

class PlatformAndroidXq : public PlatformAndroidChannel {
public:
    static constexpr const char* name = "dastor_android";
    PlatformAndroidXq();
};

class PlatformiOSXq : public PlatformBase {
public:
    static constexpr const char* name = "dastor_iOS";
    PlatformiOSXq();
};

class PlatformAndroidYYB : public PlatformAndroidChannel {
public:
    static constexpr const char* name = "dastor_android_yyb";
    PlatformAndroidYYB();
};

class PlatformAndroidOblin : public PlatformAndroidChannel {
public:
    static constexpr const char* name = "oblin_android";
    PlatformAndroidOblin();
};

class PlatformWebFacebook : public PlatformBase {
public:
    static constexpr const char* name = "fb_web";
    PlatformWebFacebook();
};

class PlatformAndroidTovik : public PlatformAndroidChannel {
public:
    static constexpr const char* name = "tovik_android";
    PlatformAndroidTovik();
};

class PlatformAndroidZenra : public PlatformAndroidChannel {
public:
    static constexpr const char* name = "zenra_android";
    PlatformAndroidZenra();
};

class PlatformAndroidZenraBT : public PlatformAndroidChannel {
public:
    static constexpr const char* name = "zenra_bt_android";
    // This edition ships its resources whole: the version check never updates them.
    PlatformAndroidZenraBT();
};

} // namespace kt
