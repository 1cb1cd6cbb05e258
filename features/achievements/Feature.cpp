/*
 * Connects the achievement manager to the rest of the client. The set-up receives the manager, the
 * window registration and one step that fills hook objects which the quest board, main screen,
 * player and settings features own. A call then runs from such a hook through a small lambda to
 * the manager. Each lambda looks the manager up when it is called and captures nothing, so
 * installing the hooks does not itself touch the manager. The tutorial's pointer is the one entry
 * that goes on to the open window.
 */
#include "features/achievements/Feature.h"

#include "core/FeatureSetup.h"
#include "features/achievements/AchievementManager.h"
#include "features/achievements/AchievementWnd.h"
#include "features/mainui/MainUIServices.h"
#include "features/player/PlayerServices.h"
#include "features/player/TipSources.h"
#include "features/quests/InternalQuestServices.h"
#include "features/quests/InternalQuestWnd.h"
#include "features/settings/SettingServices.h"

#include <charconv>

namespace kt::features::achievements {

namespace {

// The quest board keeps its own copies of the records it shows.
std::vector<AchievementVo> copies(const std::vector<AchievementVoPtr>& list) {
    // Dereferences every entry, so the list must hold no null pointers. An empty list gives an
    // empty vector.
    std::vector<AchievementVo> out;
    out.reserve(list.size());
    for (const auto& vo : list) {
        out.push_back(*vo);
    }
    return out;
}

void installQuestBoardHooks() {
    auto& q = InternalQuestHooks::get();
    q.achieveHaveCanGetReward = [](int32_t showType) {
        return Global::use<AchievementManager>().getIsHavecangetReward(showType);
    };
    q.getIsFinishAchieve = [](int32_t showType) { return Global::use<AchievementManager>().getIsFinishAchieve(showType); };
    q.getDisplayAchieveTaskData = [](int32_t showType) {
        return copies(Global::use<AchievementManager>().getDisplayAchieveTaskData(showType));
    };
    q.sendAchieveRewards = [](int32_t protoId, engine::Vector3 startPos) {
        Global::use<AchievementManager>().send_achieve_rewards_c2s(protoId, startPos);
    };
}

void installMainScreenHooks() {
    auto& m = MainUIHooks::get();
    m.googleAchievementSupport = [] { return Global::use<AchievementManager>().googleAchievementSupport(); };
    m.showFeatureAchieveTask = [](engine::GameObject& node) {
        const AchievementVoPtr feature = Global::use<AchievementManager>().getFeatureAchieveTask(
            static_cast<int32_t>(AchievementDefine::AchievementShowType::BUILDING_TASK));
        // Without a feature achievement the node is left untouched and no cell component is added
        // to it; the false result tells the caller so.
        if (!feature) {
            return false;
        }
        // A component already on the node is reused, so repeated calls refill one cell instead of
        // stacking several.
        node.GetOrAddComponent<MainUIAchieveTaskCell>()->setData(*feature);
        return true;
    };
    PlayerHooks::get().updateLeaderboards = [](int32_t level) {
        Global::use<AchievementManager>().updateLeaderboards(level);
    };
}

// The settings' game-services panel signs in and opens the service's pages through the
// achievements from now on.
void installGameServiceHooks() {
    auto& s = SettingHooks::get();
    s.isGoogleLogin = [] { return Global::use<AchievementManager>().isGoogleLogin(); };
    s.autoLoginGoogle = [](bool showLoading, std::function<void()> done) {
        Global::use<AchievementManager>().autoLoginGoogle(showLoading, std::move(done));
    };
    s.achievementShow = [] { Global::use<AchievementManager>().achievementShow(); };
    s.leaderboardsShow = [] { Global::use<AchievementManager>().leaderboardsShow(); };
}

} // namespace

void registerFeature(FeatureSetup& setup) {
    setup.manager<AchievementManager>();
    setup.windows([] { registerAchievementWindows(); });
    setup.provides([] {
        installQuestBoardHooks();
        installMainScreenHooks();
        installGameServiceHooks();
        // The tutorial points at an achievement's button by the achievement's id.
        static engine::Connection pointer;
        // The connection is static so that it outlives this callback; a second run of the set-up
        // assigns over the first.
        pointer = GuideTargets::add(GuideTargets::AreaType::ACHIEVE, [](const std::string& p) -> engine::GameObject* {
            int32_t id = 0;
            // Text without a leading number, or with one too large for 32 bits, finds no target.
            // Only the leading digits count: "21" and "21x" both give 21.
            if (std::from_chars(p.data(), p.data() + p.size(), id).ec != std::errc()) {
                return nullptr;
            }
            auto& wnd = Global::use<AchievementManager>().m_wnd;
            return wnd ? wnd->getWidgetByIndex(id) : nullptr;
        });
    });
}

} // namespace kt::features::achievements
