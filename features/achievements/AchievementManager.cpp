/*
 * Keeps the player's achievement list in step with the server, refreshes what displays it, and
 * passes achievements and the player's level on to the store's game service. Server messages
 * arrive in the recv_ handlers through the packet's subscriptions; a handler changes
 * AchievementData first and then notifies the window, the task list and the tips. The table row of
 * an achievement decides its group and order, so an entry without a row is held but belongs to no
 * group. The game service works from a separate list of ids, which is kept without a sign-in so
 * that a later one can upload it.
 */
#include "features/achievements/AchievementManager.h"

#include "core/Global.h"
#include "defs/AttrKeyDefine.h"
#include "defs/DunGeonDefine.h"
#include "defs/MainUIDefine.h"
#include "defs/RewardGetDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Application.h"
#include "features/achievements/AchievementWnd.h"
#include "features/charging/StoreFlows.h"
#include "features/dungeon/DunGeonManager.h"
#include "features/login/loading/LoadingManager.h"
#include "features/mainui/MainUITipKeys.h"
#include "features/mainui/UICenterManager.h"
#include "features/player/MainCharManager.h"
#include "features/player/TipSources.h"
#include "features/quests/InternalQuestManager.h"
#include "features/settings/TipsManager.h"
#include "net/NetMsgDispatch.h"
#include "net/SendRequest.h"
#include "platform/BindAccountInfo.h"
#include "platform/Facebook.h"
#include "platform/GameService.h"
#include "platform/GameServicesAccount.h"
#include "platform/PlatformBaseManager.h"
#include "platform/PlatformManager.h"
#include "tables/RowLookup.h"
#include "tables/achievement.h"
#include "ui/fly/ErrorTips.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/utils/UIUtils.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/RewardWnd.h"
#include "ui/windows/WindowRegistration.h"

#include <algorithm>

namespace kt {

namespace {

// The group behind the main screen's achievement button, and the one the window opens on when no
// group is passed.
constexpr int32_t MAIN_GROUP = static_cast<int32_t>(AchievementDefine::AchievementShowType::NORNAL);
// Editions below this version code have no game-service methods on their native side.
constexpr int32_t GAME_SERVICE_MIN_VERSION = 67;

// The refresh helpers test Global::get before use, because messages may arrive while the other
// manager does not exist; the refresh is then skipped.
void refreshDungeonTip() {
    if (Global::get<DunGeonManager>()) {
        Global::use<DunGeonManager>().updateTipVisible(
            static_cast<int32_t>(DunGeonDefine::DunGeonUpdateTipType::ACHIEVEMENT));
    }
}

void refreshMainTips(std::string_view key) {
    if (Global::get<UICenterManager>()) {
        Global::use<UICenterManager>().UpdataTips(std::string(key), false);
    }
}

void refreshFeatureTask() {
    if (Global::get<UICenterManager>()) {
        Global::use<UICenterManager>().UpdateAchieveFeatureTask();
    }
}

} // namespace

// Data.

const Proto::achieve_protoItem* AchievementData::row(int32_t protoId) {
    // A missing row is an accepted result here and comes back as null, so each caller has to test
    // for it.
    return Proto::findRow<Proto::achieve_proto>(protoId, Proto::mayLack);
}

// Adds one entry at the end without looking for an existing one with the same id. Updates and
// deletes act on the first match.
void AchievementData::append(const qz_net::ac& a) {
    // The row itself is not needed, and the entry is stored either way. Without a row it never
    // matches a group, so the getters below pass over it.
    Proto::findRow<Proto::achieve_proto>(a.protoid, "the achievement is shown nowhere");
    auto vo = std::make_shared<AchievementVo>();
    vo->p_protoId = a.protoid;
    vo->p_state = a.state;
    vo->p_value = a.value;
    m_achievedata.push_back(std::move(vo));
}

void AchievementData::initData(const std::vector<qz_net::ac>& datas) {
    // New objects: whoever holds the old ones keeps them as they were.
    m_achievedata.clear();
    for (const auto& a : datas) {
        append(a);
    }
}

// Changes known entries in place and ignores ids that are not in the list. The result is true only
// if some state changed: progress from 3 to 4 in the same state gives false, which lets the caller
// skip the tips that depend on state.
bool AchievementData::updateData(const std::vector<qz_net::ac>& datas) {
    bool stateChanged = false;
    for (const auto& a : datas) {
        auto it = std::find_if(m_achievedata.begin(), m_achievedata.end(),
                               [&](const AchievementVoPtr& v) { return v->p_protoId == a.protoid; });
        if (it == m_achievedata.end()) {
            continue;
        }
        // Compared before it is overwritten, since the return value rests on the old state. The
        // progress value is written in both cases.
        if ((*it)->p_state != a.state) {
            (*it)->p_state = a.state;
            stateChanged = true;
        }
        (*it)->p_value = a.value;
    }
    return stateChanged;
}

void AchievementData::addData(const std::vector<qz_net::ac>& data) {
    for (const auto& a : data) {
        append(a);
    }
}

// Removes the first entry with this id; an unknown id leaves the list as it is.
void AchievementData::deleteData(int32_t protoid) {
    auto it = std::find_if(m_achievedata.begin(), m_achievedata.end(),
                           [&](const AchievementVoPtr& v) { return v->p_protoId == protoid; });
    if (it != m_achievedata.end()) {
        m_achievedata.erase(it);
    }
}

// The old entry goes first, so an id that is both replaced and sent again keeps its new entry. The
// new entries go to the end of the list, not into the gap, and an unknown old id makes this a
// plain add.
void AchievementData::replaceData(const std::vector<qz_net::ac>& data, int32_t origionId) {
    deleteData(origionId);
    addData(data);
}

// Collects the group in list order, sharing the entries and not copying them. If `feature` is
// given it must point to an empty pointer, and it receives the entry with the smallest non-zero
// show_feature. For the values 0, 5, 2, 2 the 0 is passed over, 5 is taken, the first 2 replaces
// it, and the second 2 does not, as it is not smaller.
std::vector<AchievementVoPtr> AchievementData::groupOf(int32_t type, AchievementVoPtr* feature) const {
    std::vector<AchievementVoPtr> out;
    int32_t best = 0;
    for (const auto& vo : m_achievedata) {
        const auto* r = row(vo->p_protoId);
        if (!r || r->show_type != type) {
            continue;
        }
        out.push_back(vo);
        // The test for an empty pointer lets the first candidate in: `best` starts at 0, and no
        // positive value would be below it.
        if (feature && r->show_feature != 0 && (!*feature || r->show_feature < best)) {
            *feature = vo;
            best = r->show_feature;
        }
    }
    return out;
}

std::vector<AchievementVoPtr> AchievementData::getAchieveData(int32_t type) const {
    return groupOf(type, nullptr);
}

// A group counts as finished when it has no entries left in the list. An entry in state FINISH is
// still an entry, so the group is unfinished until it is removed. An empty list gives true for
// each group.
bool AchievementData::getIsFinishAchieve(int32_t type) const {
    return std::none_of(m_achievedata.begin(), m_achievedata.end(), [type](const AchievementVoPtr& v) {
        const auto* r = row(v->p_protoId);
        return r && r->show_type == type;
    });
}

bool AchievementData::getIsHavecangetReward(int32_t type) const {
    return std::any_of(m_achievedata.begin(), m_achievedata.end(), [type](const AchievementVoPtr& v) {
        // The cheap test of the state comes first, so the table is searched only for entries whose
        // reward can be claimed.
        if (v->p_state != AchievementVo::FINISH) {
            return false;
        }
        const auto* r = row(v->p_protoId);
        return r && r->show_type == type;
    });
}

// The higher state comes first, then the lower show_index; a missing row counts as index 0. Two
// entries equal in both give false in either order, as a sort needs.
bool AchievementData::compareShowIndex(const AchievementVo& x, const AchievementVo& y) {
    if (x.p_state != y.p_state) {
        return x.p_state > y.p_state;
    }
    const auto* rx = row(x.p_protoId);
    const auto* ry = row(y.p_protoId);
    const int32_t ix = rx ? rx->show_index : 0;
    const int32_t iy = ry ? ry->show_index : 0;
    return ix < iy;
}

namespace {

void sortForDisplay(std::vector<AchievementVoPtr>& list) {
    // Stable, so entries with the same state and index keep their order from the list and do not
    // jump about between redraws.
    std::stable_sort(list.begin(), list.end(), [](const AchievementVoPtr& a, const AchievementVoPtr& b) {
        return AchievementData::compareShowIndex(*a, *b);
    });
}

} // namespace

// The sorted group with its feature entry moved to the front, whatever its state or index. A list
// sorted as A, B, C with feature C comes back as C, A, B.
std::vector<AchievementVoPtr> AchievementData::getDisplayAchieveTaskData(int32_t type) const {
    AchievementVoPtr feature;
    std::vector<AchievementVoPtr> list = groupOf(type, &feature);
    sortForDisplay(list);
    if (feature) {
        // The flag is set on the shared entry, so the window can see it on the object it is
        // handed.
        feature->p_isFeature = true;
        // Taken out by pointer before it goes in at the front, or the entry would appear twice.
        std::erase(list, feature);
        list.insert(list.begin(), feature);
    }
    return list;
}

// Only the choice made by groupOf is wanted, so the list it returns is dropped. The result is null
// when no entry of the group has a show_feature.
AchievementVoPtr AchievementData::getFeatureAchieveTask(int32_t type) const {
    AchievementVoPtr feature;
    groupOf(type, &feature);
    return feature;
}

// Sorted in the same way as the display list, but the feature entry stays in its sorted place and
// is not marked.
std::vector<AchievementVoPtr> AchievementData::getOrderedAchieveTaskData(int32_t type) const {
    std::vector<AchievementVoPtr> list = getAchieveData(type);
    sortForDisplay(list);
    return list;
}

// Packet.

AchievementPacket::AchievementPacket(AchievementManager* mgr) : ManagerPacket(mgr) {
    // Each message needs its own line here to reach the manager. The error message has no handler
    // of its own and goes through the common error tips.
    auto d = QZNetLib::NetMsgDispatch::Instance();
    onErrorTips<qz_net::achieve_error_s2c>(m_mgr, m_subs);
    m_subs += d->on(m_mgr, &M::recv_achieve_init_s2c);
    m_subs += d->on(m_mgr, &M::recv_achieve_reinit_s2c);
    m_subs += d->on(m_mgr, &M::recv_achieve_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_achieve_rewards_s2c);
    m_subs += d->on(m_mgr, &M::recv_achieve_add_s2c);
    m_subs += d->on(m_mgr, &M::recv_achieve_delete_s2c);
    m_subs += d->on(m_mgr, &M::recv_achieve_google_init_s2c);
    m_subs += d->on(m_mgr, &M::recv_achieve_google_add_s2c);
}

void AchievementPacket::send_achieve_rewards_c2s(int32_t protoId) {
    sendRequest(qz_net::achieve_rewards_c2s(protoId), true);
}

// Manager.

AchievementManager::AchievementManager() : m_packet(this) {
    const std::string key(MainUIDefine::ACHIEVEBTN);
    // The functions look the manager up when they are called and do not capture it, so they use
    // the one that is current at that time. This first source lights the tip of the button.
    m_tips += TipSources::add(key, [] { return Global::use<AchievementManager>().getTipVisible(MAIN_GROUP); });
    // The second source decides whether the button shows at all: it does as long as the main group
    // has an entry.
    m_tips += TipSources::add(MainUITipKeys::button(key),
                              [] { return !Global::use<AchievementManager>().getIsFinishAchieve(MAIN_GROUP); });
}

void registerAchievementWindows() {
    LayoutWindowCalls<AchievementWnd> calls;
    calls.opened = [](AchievementWnd& w, const std::vector<engine::GameObject*>& objs, const Args& list) {
        w.setMyWndname(std::string(WndNameDefine::ACHIEVEMENT_WND_NAME));
        // The item cell is the second loaded object; if it was not loaded, the window gets null.
        engine::GameObject* itemCell = objs.size() > 1 ? objs[1] : nullptr;
        // The window shares the manager's data object, so it reads changes made by later messages
        // without being given a new list. The first argument chooses the group.
        w.setData(itemCell, Global::use<AchievementManager>().sharedData(), argAt<int32_t>(list, 0, MAIN_GROUP));
    };
    // m_wnd is tied to the window here, and the message handlers test it to find out whether the
    // window has to be told.
    registerWindow<AchievementWnd>(WndNameDefine::ACHIEVEMENT_WND_NAME, WindowLayer::Wnd, &AchievementManager::m_wnd,
                                   std::move(calls));
}

// The start position is stored before the request goes out, because the server's answer does not
// carry it. A single position is kept, that of the latest claim.
void AchievementManager::send_achieve_rewards_c2s(int32_t protoId, engine::Vector3 startPos) {
    m_flyEffectStartPos = startPos;
    m_packet.send_achieve_rewards_c2s(protoId);
}

void AchievementManager::updateTipVisible() {
    refreshMainTips(MainUIDefine::ACHIEVEBTN);
}

// Shared by the messages that bring progress. The window and the task list get the received
// entries, while the feature task and the tips are asked to look again; the data must therefore be
// up to date before this is called.
void AchievementManager::afterProgress(const std::vector<qz_net::ac>& achieves) {
    if (m_wnd) {
        m_wnd->onProgressChange(achieves);
    }
    if (Global::get<CommonTaskManager>()) {
        Global::use<CommonTaskManager>().UpdateAchieveTaskProgress(achieves);
    }
    refreshFeatureTask();
    refreshMainTips(MainUIDefine::COMMONTASKTIP);
}

// Shared by adding, replacing and deleting, after the data has changed.
void AchievementManager::afterListChange(bool deleted) {
    updateTipVisible();
    refreshDungeonTip();
    // A delete can take the last entry out of the main group, and then the button itself has to
    // go, not just its tip.
    if (deleted && Global::get<UICenterManager>()) {
        Global::use<UICenterManager>().UpdateBtnVisible(std::string(MainUIDefine::ACHIEVEBTN));
    }
    if (Global::get<CommonTaskManager>()) {
        Global::use<CommonTaskManager>().UpdateAchieveTaskUI();
    }
    refreshFeatureTask();
    refreshMainTips(MainUIDefine::COMMONTASKTIP);
}

// Fills the data only and notifies nobody, unlike the reinit message below.
void AchievementManager::recv_achieve_init_s2c(const qz_net::achieve_init_s2c& msg) {
    m_data->initData(msg.achieves);
}

void AchievementManager::recv_achieve_reinit_s2c(const qz_net::achieve_reinit_s2c& msg) {
    m_data->reinitData(msg.achieves);
    afterProgress(msg.achieves);
}

void AchievementManager::recv_achieve_update_s2c(const qz_net::achieve_update_s2c& msg) {
    // Tips that depend on a claimable reward are refreshed only if a state changed; the progress
    // displays below are refreshed for each update.
    if (m_data->updateData(msg.achieves)) {
        updateTipVisible();
        refreshDungeonTip();
    }
    afterProgress(msg.achieves);
}

// Rewards of a building task fly as icons from the position stored with the claim. Those of other
// groups, and of an id without a row, open the reward window.
void AchievementManager::recv_achieve_rewards_s2c(const qz_net::achieve_rewards_s2c& msg) {
    const auto* r = AchievementData::row(msg.protoid);
    if (r && r->show_type == static_cast<int32_t>(AchievementDefine::AchievementShowType::BUILDING_TASK)) {
        std::vector<ItemFlyVo> flies;
        flies.reserve(msg.rewards.size());
        for (const auto& reward : msg.rewards) {
            flies.emplace_back(reward.protoid, m_flyEffectStartPos, nullptr);
        }
        // With no rewards there is nothing to fly, and the method still ends here without opening
        // the window.
        if (!flies.empty()) {
            Global::use<FlyWordManager>().FlyitemSp(flies);
        }
        return;
    }
    if (Global::get<PopWindowManager>()) {
        openRewardWnd(msg.rewards);
    }
}

void AchievementManager::recv_achieve_add_s2c(const qz_net::achieve_add_s2c& msg) {
    // A non-zero ori_protoid names the achievement that the new ones take the place of; 0 means a
    // plain addition.
    if (msg.ori_protoid != 0) {
        // The data changes before the window is told, since the window reads the same data object.
        // The other branch and the delete message keep this order too.
        m_data->replaceData(msg.achieves, msg.ori_protoid);
        if (m_wnd) {
            m_wnd->onReplaceAchieve(msg.achieves, msg.ori_protoid);
        }
    } else {
        m_data->addData(msg.achieves);
        if (m_wnd) {
            m_wnd->onAddAchieve(msg.achieves);
        }
    }
    afterListChange(false);
}

void AchievementManager::recv_achieve_delete_s2c(const qz_net::achieve_delete_s2c& msg) {
    m_data->deleteData(msg.protoid);
    if (m_wnd) {
        m_wnd->onDeleteAchieve(msg.protoid);
    }
    afterListChange(true);
}

// The store's game service.

std::string AchievementManager::GoogleLeaderBoardId() {
    return GameServicesAccount::Instance().leaderboardId;
}

// Each condition can switch the game service off by itself: a hidden Facebook entry, a platform
// without Google support, a version code under the limit (66 is refused, 67 passes), or one of the
// three other store flows being in use.
bool AchievementManager::googleAchievementSupport() const {
    if (!FaceBookUtil::isFacebookShow()) {
        return false;
    }
    // Without a platform object this condition is passed over and does not refuse.
    if (const auto* pf = PlatformBaseManager::Instance().PF(); pf && !pf->supportGoogle()) {
        return false;
    }
    if (engine::Application::versionCode() < GAME_SERVICE_MIN_VERSION) {
        return false;
    }
    return !MyCardFlow::isSupport() && !BluePayFlow::isSupport() && !OneStoreFlow::isSupport();
}

bool AchievementManager::isGoogleLogin() const {
    return GameService::current().isSignedIn();
}

// Runs `action` once the player is signed in. If already signed in it runs at once, before this
// returns; otherwise it runs later from the channel's answer. On an unsupported edition or after a
// failed sign-in it does not run. `needUI` adds the loading screen and the failure tip.
void AchievementManager::autoLoginGoogle(bool needUI, std::function<void()> action) {
    if (!googleAchievementSupport()) {
        return;
    }
    if (isGoogleLogin()) {
        if (action) {
            action();
        }
        return;
    }
    if (needUI && Global::get<LoadingManager>()) {
        Global::use<LoadingManager>().ShowLoading(LoadingType::MSG);
    }
    // The manager may be gone (a restart) by the time the channel answers.
    const engine::Ref<AchievementManager> self(this);
    PlatformManager::Instance().curPlatform().google_login(
        [self, needUI, action = std::move(action)](const std::string& account) {
            // Comes before the test of `self`, so the loading screen goes away even if the manager
            // has gone in the meantime.
            if (needUI && Global::get<LoadingManager>()) {
                Global::use<LoadingManager>().HideLoading(LoadingType::MSG);
            }
            if (!self) {
                return;
            }
            std::string mail;
            std::string googleId;
            // Both are needed: the service reports a sign-in and the account text can be read. The
            // mail and id are outputs of that check and are not used further here.
            if (self->isGoogleLogin() && BindAccountInfo::checkGoogleAccount(account, mail, googleId)) {
                // Sends what the server listed while nobody was signed in, before the caller's
                // action opens any screen.
                self->achievementUploadAll();
                // The player's level is the score; it is 0 while there is no character manager.
                const int32_t level = Global::get<MainCharManager>()
                                          ? Global::use<MainCharManager>().getAttrValueInt32(AttrKeyDefine::ATTR_LEVEL)
                                          : 0;
                self->updateLeaderboards(level);
                if (action) {
                    action();
                }
                return;
            }
            if (needUI) {
                Global::use<FlyWordManager>().showSystemTips(UIUtils::lanStr("Account_Login_Google_faild_tips_str"));
            }
        });
}

// Translates a table id into the store's own id and unlocks that. Ids without a row or without a
// store id are skipped. The sign-in is not tested here; both callers in this file do that first.
void AchievementManager::achievementUpload(int32_t achieveId) {
    if (!googleAchievementSupport()) {
        return;
    }
    const auto* r = Proto::findRow<Proto::achieve_proto>(achieveId, "nothing is unlocked in the game service");
    if (!r) {
        return;
    }
    if (r->google_achieve_id.empty()) {
        return;
    }
    GameService::current().unlockAchievement(r->google_achieve_id.str());
}

void AchievementManager::achievementUploadAll() {
    // Does nothing without a sign-in. The list stays as it is, and the next successful sign-in
    // through autoLoginGoogle comes back here.
    if (!googleAchievementSupport() || !isGoogleLogin()) {
        return;
    }
    for (int32_t id : m_googleAchievements) {
        achievementUpload(id);
    }
}

void AchievementManager::achievementShowCore() {
    GameService::current().showAchievements();
    if (Global::get<TipsManager>()) {
        // The player may have just signed in on the way here, so the tips manager is asked to
        // refresh the sign-in state it shows.
        Global::use<TipsManager>().UpdateGoogleLogState();
    }
}

void AchievementManager::leaderboardsShowCore() {
    GameService::current().showLeaderboard(GoogleLeaderBoardId());
    if (Global::get<TipsManager>()) {
        Global::use<TipsManager>().UpdateGoogleLogState();
    }
}

void AchievementManager::achievementShow() {
    // The action may run much later, from the sign-in's answer, so it holds a reference that can
    // be tested and not a bare pointer.
    const engine::Ref<AchievementManager> self(this);
    autoLoginGoogle(true, [self] {
        if (self) {
            self->achievementShowCore();
        }
    });
}

void AchievementManager::leaderboardsShow() {
    const engine::Ref<AchievementManager> self(this);
    autoLoginGoogle(true, [self] {
        if (self) {
            self->leaderboardsShowCore();
        }
    });
}

void AchievementManager::updateLeaderboards(int32_t score) {
    // On an unsupported edition the score is dropped and not kept for later.
    if (googleAchievementSupport()) {
        GameService::current().submitScore(GoogleLeaderBoardId(), score);
    }
}

void AchievementManager::showVideoOverlay() {
    if (googleAchievementSupport()) {
        GameService::current().showVideoOverlay();
    }
}

void AchievementManager::recv_achieve_google_init_s2c(const qz_net::achieve_google_init_s2c& msg) {
    // The ids replace the old list even where the service is unsupported or nobody is signed in,
    // so nothing is lost if the sign-in comes later.
    m_googleAchievements = msg.google_protoids;
    if (googleAchievementSupport()) {
        achievementUploadAll();
    }
}

void AchievementManager::recv_achieve_google_add_s2c(const qz_net::achieve_google_add_s2c& msg) {
    // Added to the list before the tests: without a sign-in the single upload is skipped, and the
    // id goes out with the full upload after the next one.
    m_googleAchievements.push_back(msg.google_protoid);
    if (googleAchievementSupport() && isGoogleLogin()) {
        achievementUpload(msg.google_protoid);
    }
}

} // namespace kt
