/*
 * Holds the current channel adapter and forwards the start, login and logout to it. The configured
 * name is looked up in a fixed table whose entry builds a fresh adapter, which replaces the
 * current one only when the lookup succeeds. The pointer stays non-null: it starts with a default
 * adapter, and each place that replaces it puts in a non-null one.
 */
#include "platform/PlatformManager.h"

#include "core/config/AppConfig.h"
#include "core/config/ConfigFileParser.h"
#include "core/log/LoggerHelper.h"
#include "platform/PlatformAdapters.h"

namespace kt {

namespace {

// The names are views of the adapters' static constants, so they never dangle; make is a plain
// function pointer, so the table itself builds no adapter.
struct Channel {
    std::string_view name;
    std::shared_ptr<PlatformBase> (*make)();
};

template <class T> std::shared_ptr<PlatformBase> make() {
    return std::make_shared<T>();
}

// Every adapter is built in; nothing is looked up or loaded at run time.
constexpr Channel kChannels[] = {
    {PlatformAndroidGooglePlay::name, make<PlatformAndroidGooglePlay>},
    {PlatformiOS::name, make<PlatformiOS>},
    {PlatformAndroidXq::name, make<PlatformAndroidXq>},
    {PlatformiOSXq::name, make<PlatformiOSXq>},
    {PlatformAndroidYYB::name, make<PlatformAndroidYYB>},
    {PlatformAndroidOblin::name, make<PlatformAndroidOblin>},
    {PlatformWebFacebook::name, make<PlatformWebFacebook>},
    {PlatformTest::name, make<PlatformTest>},
    {PlatformAndroidTovik::name, make<PlatformAndroidTovik>},
    {PlatformAndroidZenra::name, make<PlatformAndroidZenra>},
    {PlatformAndroidZenraBT::name, make<PlatformAndroidZenraBT>},
};

} // namespace

PlatformManager& PlatformManager::Instance() {
    static PlatformManager instance;
    return instance;
}

PlatformManager::PlatformManager() : m_curPlatform(std::make_shared<PlatformBase>()) {}

std::shared_ptr<PlatformBase> PlatformManager::makeAdapter(std::string_view name) {
    // The compare is exact: "iOS" finds its adapter, while "ios" runs through the table and gives
    // null.
    for (const Channel& c : kChannels) {
        if (c.name == name) {
            return c.make();
        }
    }
    return nullptr;
}

std::vector<std::string> PlatformManager::channelNames() {
    std::vector<std::string> out;
    for (const Channel& c : kChannels) {
        out.emplace_back(c.name);
    }
    return out;
}

void PlatformManager::initPlatform() {
    const std::string name =
        ConfigFileParser::Instance().getValue(AppConfig::SECTION_SETTING, AppConfig::CONFIG_OF_PLATFORM_NAME);
    if (name.empty()) {
        LoggerHelper::Info("channel: none configured; the default adapter stays");
        return;
    }
    auto adapter = makeAdapter(name);
    if (!adapter) {
        LoggerHelper::WarningF("channel: {} is no known channel; the current adapter stays", name);
        return;
    }
    m_curPlatform = std::move(adapter);
    LoggerHelper::InfoF("channel: {} (type {})", name, static_cast<int32_t>(m_curPlatform->channelType));
}

void PlatformManager::initSdk(PlatformBase::Action ActComplete) {
    // The copy keeps the adapter alive until its method returns, since a callback may call
    // initPlatform or install and drop the manager's own reference. login and logout do the same.
    auto keep = m_curPlatform;
    keep->init(std::move(ActComplete));
}

void PlatformManager::login(PlatformBase::Action ActLogin, PlatformBase::Action LoginFaild) {
    auto keep = m_curPlatform;
    keep->login(std::move(ActLogin), std::move(LoginFaild));
}

void PlatformManager::logout() {
    auto keep = m_curPlatform;
    keep->logout();
}

std::optional<std::string> PlatformManager::getAccount() const {
    return m_curPlatform->Account;
}

void PlatformManager::install(std::shared_ptr<PlatformBase> adapter) {
    // Null is ignored, because curPlatform dereferences the pointer without a check.
    if (adapter) {
        m_curPlatform = std::move(adapter);
    }
}

void PlatformManager::resetForTests() {
    m_curPlatform = std::make_shared<PlatformBase>();
}

} // namespace kt
