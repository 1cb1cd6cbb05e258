#pragma once
// The player's open achievements as the server keeps them, for the three screens that show them:
// the achievement window from the main screen (group 1) and from the dungeon screen (group 2),
// and the quest board with the main screen's featured achievement (group 3). Each achievement's
// group, order and feature rank come from its achieve_proto row; an achievement without a row
// belongs to no group. Rewards are claimed here (the quest board and the window's cells ask);
// the client never changes a state or a value by itself.
//
// The manager also mirrors the achievements the server names into the store's game service and
// submits the lord level to its leaderboard, where the edition allows the service at all.
#include "core/BaseManager.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "features/quests/InternalQuestServices.h"
#include "net/ManagerPacket.h"
#include "protocol/achievement.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Proto {
struct achieve_protoItem;
}

namespace kt {

class AchievementManager;
class AchievementWnd;

// Shared with the window's cells, the quest board and the main screen: a progress change written
// into the list is what they draw next, and a list replaced under them leaves them their record.
using AchievementVoPtr = std::shared_ptr<AchievementVo>;

class AchievementData {
public:
    // The list in the order received: initialisation first, additions at the end.
    void initData(const std::vector<qz_net::ac>& datas);
    void reinitData(const std::vector<qz_net::ac>& datas) { initData(datas); }
    // Copies state and value into the stored entries of the same ids (the first of an id); ids not
    // stored are ignored. True when some entry's state changed.
    bool updateData(const std::vector<qz_net::ac>& datas);
    void addData(const std::vector<qz_net::ac>& data);
    // The first entry of the id; nothing when there is none.
    void deleteData(int32_t protoid);
    void replaceData(const std::vector<qz_net::ac>& data, int32_t origionId);

    // The entries of a group in stored order (entries without a row belong to none).
    std::vector<AchievementVoPtr> getAchieveData(int32_t type) const;
    // No stored entry belongs to the group.
    bool getIsFinishAchieve(int32_t type) const;
    // Some entry of the group can be claimed.
    bool getIsHavecangetReward(int32_t type) const;
    // The group in display order with its feature achievement first (and flagged).
    std::vector<AchievementVoPtr> getDisplayAchieveTaskData(int32_t type) const;
    // Of the group's entries with a non-zero feature rank, the first with the smallest; none when
    // there is none.
    AchievementVoPtr getFeatureAchieveTask(int32_t type) const;
    // The group in display order, without the feature step.
    std::vector<AchievementVoPtr> getOrderedAchieveTaskData(int32_t type) const;

    const std::vector<AchievementVoPtr>& entries() const { return m_achievedata; }

    // The display order: the claimable first, then by the row's show index. Ties keep the stored
    // order.
    static bool compareShowIndex(const AchievementVo& x, const AchievementVo& y);
    // The achievement's row; none (not logged) when it has none.
    static const Proto::achieve_protoItem* row(int32_t protoId);

private:
    void append(const qz_net::ac& a);
    // The group's entries, and its feature achievement found in the same scan.
    std::vector<AchievementVoPtr> groupOf(int32_t type, AchievementVoPtr* feature) const;

    std::vector<AchievementVoPtr> m_achievedata;
};

class AchievementPacket : public ManagerPacket<AchievementManager> {
public:
    explicit AchievementPacket(AchievementManager* mgr);
    void send_achieve_rewards_c2s(int32_t protoId);
};

class AchievementManager : public BaseManager<AchievementManager>, public engine::Anchored {
public:
    AchievementManager();

    bool getIsFinishAchieve(int32_t type) const { return m_data->getIsFinishAchieve(type); }
    bool getTipVisible(int32_t type) const { return m_data->getIsHavecangetReward(type); }
    bool getIsHavecangetReward(int32_t type) const { return m_data->getIsHavecangetReward(type); }
    std::vector<AchievementVoPtr> getDisplayAchieveTaskData(int32_t type) const {
        return m_data->getDisplayAchieveTaskData(type);
    }
    AchievementVoPtr getFeatureAchieveTask(int32_t type) const { return m_data->getFeatureAchieveTask(type); }
    std::vector<AchievementVoPtr> getOrderedAchieveTaskData(int32_t type) const {
        return m_data->getOrderedAchieveTaskData(type);
    }
    // Shared with the open window, which reads it after the manager changed it.
    AchievementData& GetAchieveData() { return *m_data; }
    const std::shared_ptr<AchievementData>& sharedData() const { return m_data; }

    // Claims the reward; `startPos` is where the icons of a quest-board reward fly from.
    void send_achieve_rewards_c2s(int32_t protoId, engine::Vector3 startPos);
    // The main screen's achievement red dot.
    void updateTipVisible();
    engine::Vector3 flyEffectStartPos() const { return m_flyEffectStartPos; }

    // --- The store's game service.
    // Whether the edition may use the service at all.
    bool googleAchievementSupport() const;
    bool isGoogleLogin() const;
    // Signs in unless signed in, then runs `action`; on a failed sign-in with `needUI` a tip says
    // so and the action does not run. Nothing at all where the service is not supported.
    void autoLoginGoogle(bool needUI, std::function<void()> action);
    void achievementUpload(int32_t achieveId);
    void achievementUploadAll();
    void achievementShow();
    void leaderboardsShow();
    // The score is the lord level; submitted whether signed in or not where supported.
    void updateLeaderboards(int32_t score);
    void showVideoOverlay();
    const std::vector<int32_t>& googleAchievements() const { return m_googleAchievements; }
    // The game's leaderboard in the service (a setting of the build).
    static std::string GoogleLeaderBoardId();

    // Handlers.
    void recv_achieve_init_s2c(const qz_net::achieve_init_s2c& msg);
    void recv_achieve_reinit_s2c(const qz_net::achieve_reinit_s2c& msg);
    void recv_achieve_update_s2c(const qz_net::achieve_update_s2c& msg);
    void recv_achieve_rewards_s2c(const qz_net::achieve_rewards_s2c& msg);
    void recv_achieve_add_s2c(const qz_net::achieve_add_s2c& msg);
    void recv_achieve_delete_s2c(const qz_net::achieve_delete_s2c& msg);
    void recv_achieve_google_init_s2c(const qz_net::achieve_google_init_s2c& msg);
    void recv_achieve_google_add_s2c(const qz_net::achieve_google_add_s2c& msg);

    engine::Ref<AchievementWnd> m_wnd;

private:
    // What a progress change or a reinitialisation refreshes besides the list itself.
    void afterProgress(const std::vector<qz_net::ac>& achieves);
    // What an addition or a deletion refreshes besides the list and the window.
    void afterListChange(bool deleted);
    void achievementShowCore();
    void leaderboardsShowCore();

    AchievementPacket m_packet;
    std::shared_ptr<AchievementData> m_data = std::make_shared<AchievementData>();
    engine::Vector3 m_flyEffectStartPos{};
    std::vector<int32_t> m_googleAchievements;
    engine::Connections m_tips;
};

// The achievement window, with each start's window manager.
void registerAchievementWindows();

} // namespace kt
