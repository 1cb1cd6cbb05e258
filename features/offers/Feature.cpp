/*
 * Brings the login gift, the time-limited packs and the monthly offer into the client: their
 * managers, their windows and the hooks through which other features reach them. The hooks keep no
 * manager pointer but look the manager up at each call. A tutorial path goes through dayOf to the
 * gift window and gives a widget only if it ends in a number and the window exists.
 */
#include "features/offers/Feature.h"

#include "core/FeatureSetup.h"
#include "features/activity/ActivityServices.h"
#include "features/campaign/RewardWndSources.h"
#include "features/guide/GuideServices.h"
#include "features/offers/LimitPacketManager.h"
#include "features/offers/MonthActivityManager.h"
#include "features/offers/NewGiftManager.h"
#include "features/offers/NewGiftWnd.h"
#include "features/player/TipSources.h"
#include "features/world_map/WorldMapServices.h"

#include <charconv>
#include <string>

namespace kt::features::offers {

namespace {

// The day of a tutorial step's widget path: its last number ("getBtn/3" or "3").
std::optional<int32_t> dayOf(const std::string& param) {
    const size_t slash = param.find_last_of('/');
    // Both branches view param itself; param.substr would make a temporary string and leave the
    // view dangling.
    const std::string_view text =
        slash == std::string::npos ? std::string_view(param) : std::string_view(param).substr(slash + 1);
    int32_t day = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), day);
    // The whole text must be a number: "3a" stops at the letter and "getBtn/" leaves nothing to
    // read, and both give no day.
    if (ec != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return day;
}

} // namespace

void registerFeature(FeatureSetup& setup) {
    setup.manager<NewGiftManager>();
    setup.manager<LimitPacketManager>();
    setup.manager<MonthActivityManager>();
    setup.windows([] {
        registerNewGiftWindows();
        registerLimitPacketWindows();
        registerMonthActivityWindows();
    });
    // The activity hub's listing of the packs and the monthly offer, the tutorial's login-gift
    // conditions and pointer, the recommendation on the first entry into the city, and the closing
    // of a pack purchase's reward window.
    setup.provides([] {
        auto& hub = ActivityHooks::get();
        hub.limitPacketIsInActivity = [] { return Global::use<LimitPacketManager>().getIsInActivity(); };
        hub.monthActivityIsOpen = [] { return Global::use<MonthActivityManager>().getIsOpen(); };
        auto& guide = GuideHooks::get();
        guide.newGiftReceived = [](int32_t day) { return Global::use<NewGiftManager>().getIsHadGetReward(day); };
        guide.newGiftCanReceive = [](int32_t day) { return Global::use<NewGiftManager>().getIsCanGetReward(day); };
        WorldMapHooks::get().monthActivityFirstJoin = [] { Global::use<MonthActivityManager>().onFirstJoinGame(); };
        RewardWndSources::add(LimitPacketManager::REWARD_TYPE,
                              [] { Global::use<LimitPacketManager>().onCloseRewardWnd(); });
        // Static, so that the connection outlives this lambda's run.
        static engine::Connection pointer;
        pointer =
            GuideTargets::add(GuideTargets::AreaType::NEW_GIFT_TYPE, [](const std::string& p) -> engine::GameObject* {
                const auto day = dayOf(p);
                auto& wnd = Global::use<NewGiftManager>().m_wnd;
                // Tests whether a day was read, not its value, so day 0 is passed on too.
                return day && wnd ? wnd->getGuideWidget(*day) : nullptr;
            });
    });
}

} // namespace kt::features::offers
