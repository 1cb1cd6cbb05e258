/*
 * Checks how a configured platform name becomes the current channel adapter and how that adapter
 * starts its SDK. choose() writes the name into the configuration and then runs initPlatform,
 * which reads it, so these two steps cannot be swapped. The tests then look at the adapter's
 * flags, at the calls its start sends to the fake activity and at whether the completion runs. A
 * name that matches nothing leaves the default adapter in place.
 */
#include "platform/PlatformAdapters.h"
#include "platform/tests/PlatformTestSupport.h"

#include <gtest/gtest.h>

using namespace kt;

namespace {

class ChannelTest : public kt::testing::PlatformTest {
protected:
    // The returned reference belongs to the adapter that PlatformManager holds. A later choose()
    // with a known name replaces that adapter, so take curPlatformPtr() if the old one is still
    // needed.
    PlatformBase& choose(const std::string& name) {
        configure("SETTING", "CONFIG_OF_PLATFORM_NAME", name);
        PlatformManager::Instance().initPlatform();
        return PlatformManager::Instance().curPlatform();
    }
};

TEST_F(ChannelTest, EachConfiguredNameMakesItsAdapterWithItsFlags) {
    struct Case {
        const char* name;
        PlatformChannelType type;
        bool accountSystem, fetchObb, fb, bind, autoLogin;
    };
    using T = PlatformChannelType;
    const Case cases[] = {
        {"googleplay", T::Android_GooglePlay, false, true, true, true, true},
        {"iOS", T::IOS, false, false, true, true, true},
        {"Test", T::Test, false, true, false, false, true},
        {"fb_web", T::Web_Facebook, false, false, true, false, false},
        {"dastor_android", T::Android_Dastor, false, false, false, false, false},
        {"dastor_iOS", T::IOS_Dastor, false, false, false, false, false},
        {"dastor_android_yyb", T::Android_Dastor_YYB, false, false, false, false, false},
        {"oblin_android", T::Android_Oblin, false, false, false, false, false},
        {"tovik_android", T::Android_Tovik, false, false, false, false, false},
        {"zenra_android", T::Android_Zenra, false, false, false, false, false},
        {"zenra_bt_android", T::Android_Zenra_BT, false, false, false, false, false},
    };
    // Ties the table to the registered names: a channel added to PlatformManager without a row
    // here fails on this line.
    EXPECT_EQ(PlatformManager::channelNames().size(), std::size(cases));
    for (const Case& c : cases) {
        PlatformBase& p = choose(c.name);
        EXPECT_EQ(p.channelType, c.type) << c.name;
        EXPECT_EQ(p.NeedAccountSystem, c.accountSystem) << c.name;
        EXPECT_EQ(p.NeedFetchObb, c.fetchObb) << c.name;
        EXPECT_EQ(p.SupportFB, c.fb) << c.name;
        EXPECT_EQ(p.NeedBindAccount, c.bind) << c.name;
        EXPECT_EQ(p.AutoLogin, c.autoLogin) << c.name;
        EXPECT_FALSE(p.Account.has_value()) << c.name;
        // Only the Dastor Android edition lets its SDK take the quit request over.
        EXPECT_EQ(p.exit(), std::string(c.name) == "dastor_android") << c.name;
    }
}

TEST_F(ChannelTest, WithoutAKnownNameTheDefaultAdapterStays) {
    PlatformManager& pm = PlatformManager::Instance();
    PlatformManager::Instance().initPlatform(); // no key at all
    PlatformBase* before = &pm.curPlatform();
    EXPECT_EQ(before->channelType, PlatformChannelType::BrenvoGame);
    EXPECT_TRUE(before->NeedAccountSystem);
    EXPECT_TRUE(before->SupportFB);
    EXPECT_TRUE(before->NeedBindAccount);
    EXPECT_FALSE(before->NeedFetchObb);
    EXPECT_FALSE(before->AutoLogin);
    // Names match by exact case: "googleplay" and "iOS" are known, "GooglePlay" and "ios" are not.
    // The comparison is by address, so it shows that the same object stays and not an equal
    // replacement.
    for (const char* name : {"GooglePlay", "ios", "", "steam"}) {
        EXPECT_EQ(&choose(name), before) << name;
    }
    // The default adapter completes its start at once and reaches no activity.
    bool started = false;
    pm.initSdk([&] { started = true; });
    EXPECT_TRUE(started);
    EXPECT_TRUE(activity().calls().empty());
    std::string account = "x";
    pm.curPlatform().google_login([&](const std::string& a) { account = a; });
    EXPECT_EQ(account, "");
}

TEST_F(ChannelTest, AndroidChannelsStartTheirSdkThroughTheActivity) {
    bool started = false;
    choose("googleplay");
    PlatformManager::Instance().initSdk([&] { started = true; });
    EXPECT_TRUE(started);
    // The store edition sends two calls, init and then init_Iab, and their order is part of the
    // check. zenra_android below sends init alone.
    EXPECT_EQ(activity().methods(), (std::vector<std::string>{"init", "init_Iab"}));
    EXPECT_EQ(activity().calls()[0].args, nativeArgs("NativeAndOrvexBridge"));

    activity().clearCalls();
    started = false;
    choose("zenra_android");
    PlatformManager::Instance().initSdk([&] { started = true; });
    EXPECT_TRUE(started);
    EXPECT_EQ(activity().methods(), (std::vector<std::string>{"init"}));

    // A publisher channel has no Google account: it answers at once with the empty text.
    std::string account = "x";
    PlatformManager::Instance().curPlatform().google_login([&](const std::string& a) { account = a; });
    EXPECT_EQ(account, "");

    // A failing start leaves the completion uncalled.
    started = false;
    activity().fail("init", "no SDK");
    choose("oblin_android");
    // The exception leaves initSdk before the completion runs, so a caller has to handle
    // NativeCallError; the callback will not report the failure.
    EXPECT_THROW(PlatformManager::Instance().initSdk([&] { started = true; }), NativeCallError);
    EXPECT_FALSE(started);
}

TEST_F(ChannelTest, ASecondChoiceMakesAFreshAdapter) {
    PlatformBase& first = choose("googleplay");
    first.Account = "acc-1";
    // Holding the old adapter keeps its memory occupied, so the new one cannot land on the same
    // address and make the comparison below fail by chance.
    auto keep = PlatformManager::Instance().curPlatformPtr();
    PlatformBase& second = choose("googleplay");
    EXPECT_NE(&second, keep.get());
    EXPECT_FALSE(second.Account.has_value());
    // The account lived in the replaced adapter, so "acc-1" is gone from the manager as well.
    EXPECT_FALSE(PlatformManager::Instance().getAccount().has_value());
    // The second edition of the Zenra channel ships its resources whole.
    EXPECT_TRUE(AppConfig::IS_NEED_UPDATE);
    // Choosing this channel changes a static flag, which the fixture's reset sets back to true for
    // the next test.
    choose("zenra_bt_android");
    EXPECT_FALSE(AppConfig::IS_NEED_UPDATE);
}

} // namespace
