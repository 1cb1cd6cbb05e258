#pragma once
// The activity of the headless client and the tests: it knows every method of the wire contract
// (name, the argument shapes it accepts and the kind of its result), records every call, and
// answers with a default result or a scripted one. A method outside the contract, or a call whose
// arguments fit none of the method's shapes, throws as a missing native method does. Scripted
// answers can post the native side's messages back to the game (delivered on later frames).
#include "platform/NativeActivity.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace kt {

class FakeActivity : public NativeActivity {
public:
    struct Call {
        uint64_t frame = 0;
        std::string method;
        NativeArgs args;
        bool isStatic = false;
    };
    // Gets the call's arguments, answers its result.
    using Responder = std::function<NativeValue(const NativeArgs& args)>;

    FakeActivity();

    NativeValue call(const std::string& method, const NativeArgs& args) override;
    NativeValue callStatic(const std::string& method, const NativeArgs& args) override;
    std::string defaultLocaleISO3() override { return m_iso3; }
    // The headless client has no package manager: the packaged configuration carries the build's
    // version code (setting CONFIG_OF_PACKAGE_VERSION_CODE), logged and 0 when missing or unreadable.
    int32_t packageVersionCode() override;
    static constexpr const char* PACKAGE_VERSION_CODE = "CONFIG_OF_PACKAGE_VERSION_CODE";
    void setLocaleISO3(std::string code) { m_iso3 = std::move(code); }

    // Scripts: a fixed answer, an answer computed per call, or a failure. The latest script of a
    // method wins; `clearScript` brings its default answer back.
    void respond(const std::string& method, NativeValue result);
    void respond(const std::string& method, Responder responder);
    void fail(const std::string& method, std::string why);
    void clearScript(const std::string& method);
    // Queues a message of the native side to the named object (`afterFrames` frames on, at least 1).
    void post(const std::string& objectName, const std::string& method, const std::string& payload,
              int afterFrames = 1);

    const std::vector<Call>& calls() const { return m_calls; }
    // The method names called so far, in order.
    std::vector<std::string> methods() const;
    size_t count(const std::string& method) const;
    // The latest call of a method; none when it was not called.
    const Call* last(const std::string& method) const;
    void clearCalls() { m_calls.clear(); }

    // Whether the contract has the method (instance or static).
    static bool knows(const std::string& method, bool isStatic = false);

private:
    NativeValue invoke(const std::string& method, const NativeArgs& args, bool isStatic);

    std::map<std::string, Responder> m_scripts;
    std::vector<Call> m_calls;
    std::string m_iso3;
};

} // namespace kt
