#pragma once
// The one channel adapter of the process. Until the launcher chooses the channel named by the
// configuration, a default adapter (channel type 0) stands in, so there is always one. A game
// restart keeps the adapter with its account.
#include "platform/PlatformBase.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kt {

class PlatformManager {
public:
    static PlatformManager& Instance();

    PlatformBase& curPlatform() const { return *m_curPlatform; }
    // Shared, for callers that must keep the adapter alive across a call that may replace it.
    std::shared_ptr<PlatformBase> curPlatformPtr() const { return m_curPlatform; }

    // Makes the adapter of SETTING/CONFIG_OF_PLATFORM_NAME current (a fresh one each time); an
    // absent or unknown name (letter case counts) keeps the current adapter.
    void initPlatform();
    void initSdk(PlatformBase::Action ActComplete);
    void login(PlatformBase::Action ActLogin, PlatformBase::Action LoginFaild);
    void logout();
    std::optional<std::string> getAccount() const;

    // A new adapter for a configured channel name; none for a name outside the table.
    static std::shared_ptr<PlatformBase> makeAdapter(std::string_view name);
    // The configured channel names, in the table's order.
    static std::vector<std::string> channelNames();

    // Makes `adapter` current (tests of the channels and of their callers).
    void install(std::shared_ptr<PlatformBase> adapter);
    // The default adapter again (tests).
    void resetForTests();

private:
    PlatformManager();
    std::shared_ptr<PlatformBase> m_curPlatform;
};

} // namespace kt
