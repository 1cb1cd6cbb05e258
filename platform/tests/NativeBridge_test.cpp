/*
 * Exercises both directions between game code and the native side against a fake activity.
 * Outgoing calls go through AndroidBridge; the fake checks them by name and argument shape,
 * records them and answers from defaults or scripts. Incoming messages are addressed to the bridge
 * object by name, wait in a queue for a later frame when posted, and end at the current channel
 * adapter or at a stored Facebook callback. A message finds its target only if a bridge object
 * exists, so the message tests build one first.
 */
#include "core/assets/FileUtils.h"
#include "platform/PlatformAdapters.h"
#include "platform/tests/PlatformTestSupport.h"

#include <gtest/gtest.h>

using namespace kt;

namespace {

// The channel the bridge hands the native answers to, recording what it got.
class RecordingAdapter : public PlatformAndroidGooglePlay {
public:
    // One entry per callback, handler name first and its argument after it, so a single comparison
    // checks order, routing and payload together.
    std::vector<std::string> got;
    void initCb(const std::string& r) override { got.push_back("initCb " + r); }
    void login_cb(const std::string& a) override { got.push_back("login_cb " + a); }
    void fb_login_cb(const std::string& a) override { got.push_back("fb_login_cb " + a); }
    // Writes the list size before the first record: one purchase message with {record} becomes
    // "charge_cb 1 {record}". at(0) throws on an empty list instead of reading past it.
    void charge_cb(const std::vector<std::string>& list) override {
        got.push_back("charge_cb " + std::to_string(list.size()) + " " + list.at(0));
    }
    void charge_faild() override { got.push_back("charge_faild"); }
    void faild_orders(const std::vector<std::string>& list) override { got.push_back("faild_orders " + list.at(0)); }
};

class NativeBridgeTest : public kt::testing::PlatformTest {
protected:
    // The object starts as "bridge" and is renamed by the component, which is why messages are
    // posted to NativeAndOrvexBridge and not to this name.
    engine::GameObject* makeBridge() {
        engine::GameObject* go = engine::GameObject::Create("bridge");
        go->AddComponent<AndroidBridge>();
        return go;
    }
};

TEST_F(NativeBridgeTest, TheActivityKnowsTheContractAndRecordsEveryCall) {
    FakeActivity& a = activity();
    // Defaults of the methods that answer.
    EXPECT_EQ(nativeInt(AndroidBridge::call("isLogin")), 0);
    EXPECT_EQ(nativeString(AndroidBridge::call("getUUID")), "fake-activity-uuid");
    EXPECT_EQ(nativeInt(AndroidBridge::call("StartDownLoad", "http://cdn/x.zip", "/save/", "x.zip")), 0);
    EXPECT_FALSE(nativeBool(AndroidBridge::call("checkPlayServices")));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(AndroidBridge::call("purchase", "gem1", "1@acc@42@7")));
    // Overloads by argument shape: login() and login(platform).
    AndroidBridge::call("login");
    AndroidBridge::call("login", 2);
    AndroidBridge::callStatic("StartPayment", "NativeAndOrvexBridge", "auth");
    // Eight calls so far, indexed from 0: purchase is the fifth and sits at index 4, the static
    // StartPayment is the last at index 7. A call added above shifts these indexes.
    ASSERT_EQ(a.calls().size(), 8u);
    EXPECT_EQ(a.calls()[4].args, nativeArgs("gem1", "1@acc@42@7"));
    EXPECT_TRUE(a.calls()[7].isStatic);
    EXPECT_EQ(a.count("login"), 2u);

    // A method outside the contract, a wrong argument list, a static method called on the
    // activity: each fails as a missing native method does (and is still recorded).
    EXPECT_THROW(AndroidBridge::call("no_such_method"), NativeCallError);
    EXPECT_THROW(AndroidBridge::call("onLevelup", "15"), NativeCallError);
    EXPECT_THROW(AndroidBridge::call("purchase", "gem1"), NativeCallError);
    EXPECT_THROW(AndroidBridge::call("StartPayment", "a", "b"), NativeCallError);
    // The 8 earlier calls plus the 4 refused ones.
    EXPECT_EQ(a.calls().size(), 12u);

    // Scripts: a fixed answer, a computed one, a failure; clearing brings the default back.
    a.respond("isLogin", NativeValue(int32_t{1}));
    a.respond("getSkuPriceStr", [](const NativeArgs& args) { return NativeValue("$ " + nativeString(args.at(0))); });
    a.fail("get_imei", "no permission");
    EXPECT_EQ(nativeInt(AndroidBridge::call("isLogin")), 1);
    EXPECT_EQ(nativeString(AndroidBridge::call("getSkuPriceStr", "gem1")), "$ gem1");
    EXPECT_THROW(AndroidBridge::call("get_imei"), NativeCallError);
    EXPECT_FALSE(AndroidBridge::tryCall("get_imei").has_value());
    a.clearScript("isLogin");
    EXPECT_EQ(nativeInt(AndroidBridge::call("isLogin")), 0);
}

TEST_F(NativeBridgeTest, TheBridgeNamesItsObjectAndHandsTheActivityTheSaveFolder) {
    EXPECT_EQ(AndroidBridge::instance(), nullptr);
    engine::GameObject* go = makeBridge();
    EXPECT_EQ(go->name(), "NativeAndOrvexBridge");
    EXPECT_EQ(AndroidBridge::instance(), go->findComponent<AndroidBridge>());
    const auto* call = activity().last("initOrvexDataPath");
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->args, nativeArgs(FileUtils::getSaveFilePath()));

    // The activity may refuse it; nothing depends on it.
    engine::Object::DestroyImmediate(go);
    // Destroying the object has to clear the static pointer at once; otherwise it would dangle,
    // and the check after the second makeBridge() would prove nothing.
    EXPECT_EQ(AndroidBridge::instance(), nullptr);
    activity().fail("initOrvexDataPath", "read-only");
    EXPECT_NO_THROW(makeBridge());
    EXPECT_NE(AndroidBridge::instance(), nullptr);
}

TEST_F(NativeBridgeTest, NativeMessagesReachTheCurrentChannelOnALaterFrame) {
    makeBridge();
    auto adapter = std::make_shared<RecordingAdapter>();
    PlatformManager::Instance().install(adapter);
    FakeActivity& a = activity();
    a.post("NativeAndOrvexBridge", "sdk_init", "ok");
    a.post("NativeAndOrvexBridge", "login_callback", "a@x.com#1001");
    a.post("NativeAndOrvexBridge", "fb_login_callback", "77#Ann");
    a.post("NativeAndOrvexBridge", "purchase", "{record}");
    a.post("NativeAndOrvexBridge", "purchase_faild", "");
    // The trailing 2 delays this message to the second frame, so it is missing from the list after
    // the first frame() and is the last entry after the next one.
    a.post("NativeAndOrvexBridge", "faild_orders", "{old}", 2);
    EXPECT_TRUE(adapter->got.empty()); // never inside the call
    frame();
    EXPECT_EQ(adapter->got, (std::vector<std::string>{"initCb ok", "login_cb a@x.com#1001", "fb_login_cb 77#Ann",
                                                      "charge_cb 1 {record}", "charge_faild"}));
    frame();
    EXPECT_EQ(adapter->got.back(), "faild_orders {old}");

    // Unfinished orders exist only on the Google Play channel.
    adapter->got.clear();
    // The channel type is looked at when the message arrives, so changing the field on the
    // installed adapter is enough to have the order dropped.
    adapter->channelType = PlatformChannelType::IOS;
    a.post("NativeAndOrvexBridge", "faild_orders", "{old}");
    frame();
    EXPECT_TRUE(adapter->got.empty());

    // A method no behaviour of the object has, or an object that is not there: dropped.
    EXPECT_FALSE(NativeMessages::deliver("NativeAndOrvexBridge", "no_such_message", ""));
    EXPECT_FALSE(NativeMessages::deliver("NoSuchObject", "sdk_init", ""));
    EXPECT_EQ(NativeMessages::pending(), 0u);
}

TEST_F(NativeBridgeTest, FacebookSlotsKeepTheLatestCallback) {
    makeBridge();
    std::vector<std::string> first, second;
    // Before any share set the slot the answer is ignored.
    EXPECT_TRUE(NativeMessages::deliver("NativeAndOrvexBridge", "fb_share_callback", "1"));
    AndroidBridge::setShareCallBack([&](const std::string& s) { first.push_back(s); });
    // The second set replaces the first callback instead of joining it, and an answer does not
    // empty the slot: second receives both "1" and "0".
    AndroidBridge::setShareCallBack([&](const std::string& s) { second.push_back(s); });
    NativeMessages::deliver("NativeAndOrvexBridge", "fb_share_callback", "1");
    NativeMessages::deliver("NativeAndOrvexBridge", "fb_share_callback", "0");
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(second, (std::vector<std::string>{"1", "0"}));

    std::string invited, liked;
    AndroidBridge::setInviteCallBack([&](const std::string& s) { invited = s; });
    AndroidBridge::setPageLikeCallBack([&](const std::string& s) { liked = s; });
    NativeMessages::deliver("NativeAndOrvexBridge", "fb_invit_callback", ",11,12,");
    NativeMessages::deliver("NativeAndOrvexBridge", "fb_check_pagelike", "1");
    EXPECT_EQ(invited, ",11,12,");
    EXPECT_EQ(liked, "1");
}

TEST_F(NativeBridgeTest, MessagesQueuedBeforeAnEngineResetAreDropped) {
    makeBridge();
    auto adapter = std::make_shared<RecordingAdapter>();
    PlatformManager::Instance().install(adapter);
    activity().post("NativeAndOrvexBridge", "sdk_init", "late");
    // The reset removes the queued "late" message, while the installed adapter stays current and
    // receives "fresh" through the new bridge. Two frames are run at the end so that a surviving
    // old message would have time to show up.
    engine().reset();
    makeBridge();
    activity().post("NativeAndOrvexBridge", "sdk_init", "fresh");
    frames(2);
    EXPECT_EQ(adapter->got, (std::vector<std::string>{"initCb fresh"}));
}

} // namespace
