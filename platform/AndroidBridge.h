#pragma once
// The only road between the game and the Android activity. Calls go out by method name through
// the running activity, which is there from the first use of the class on (the launcher sends its
// first attribution event before any bridge object exists). Answers come back as native messages
// to the bridge object "NativeAndOrvexBridge"; the ones addressed to the bridge itself go to the
// current channel adapter or to the Facebook callback slots.
//
// The headless client runs with the recording FakeActivity.
#include "core/KetravoBehaviour.h"
#include "platform/FakeActivity.h"
#include "platform/NativeActivity.h"
#include "platform/NativeMessages.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace kt {

class AndroidBridge : public KetravoBehaviour, public NativeReceiver {
public:
    static constexpr const char* str_Success = "1";
    static constexpr const char* str_Faild = "0";
    static constexpr const char* str_ObjName = "NativeAndOrvexBridge";

    using TextCallback = std::function<void(const std::string&)>;

    // The bridge behaviour; none before the launcher made it.
    static AndroidBridge* instance() { return s_instance.get(); }

    // The running activity.
    static NativeActivity& activity();
    // The installed activity when it is the recording fake; none otherwise.
    static FakeActivity* fakeActivity();

    // A method of the activity with its arguments in order (texts, 32-bit ints, bools); a missing
    // or failing method throws NativeCallError.
    template <class... A> static NativeValue call(const std::string& method, A&&... args) {
        return activity().call(method, nativeArgs(std::forward<A>(args)...));
    }
    template <class... A> static NativeValue callStatic(const std::string& method, A&&... args) {
        return activity().callStatic(method, nativeArgs(std::forward<A>(args)...));
    }
    // The same where the caller goes on after a failure: logged, and none.
    template <class... A> static std::optional<NativeValue> tryCall(const std::string& method, A&&... args) {
        return tryInvoke(method, nativeArgs(std::forward<A>(args)...));
    }

    // Facebook result slots: each keeps the latest callback, and keeps it after it was called.
    static void setShareCallBack(TextCallback cb) { s_shareCallBack = std::move(cb); }
    static void setInviteCallBack(TextCallback cb) { s_inviteCallBack = std::move(cb); }
    static void setPageLikeCallBack(TextCallback cb) { s_pagelikeCallBack = std::move(cb); }

    void _Awake() override;
    void _OnDestroy() override;
    // The messages of the native side to the bridge.
    bool onNativeMessage(const std::string& method, const std::string& payload) override;

    // The fake activity afresh, the slots empty and no bridge (tests).
    static void resetForTests();

private:
    static std::optional<NativeValue> tryInvoke(const std::string& method, const NativeArgs& args);

    static inline engine::Ref<AndroidBridge> s_instance;
    static inline TextCallback s_shareCallBack;
    static inline TextCallback s_inviteCallBack;
    static inline TextCallback s_pagelikeCallBack;
};

// The receiving object of the iOS edition's plugin: it only names its object.
class IOSBridge : public KetravoBehaviour {
public:
    static constexpr const char* str_ObjName = "NativeIOSOrvexBridge";
    static IOSBridge* instance() { return s_instance.get(); }
    void initRemoteNotification() {}
    void _Awake() override;

private:
    static inline engine::Ref<IOSBridge> s_instance;
};

} // namespace kt
