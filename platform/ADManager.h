#pragma once
// Rewarded videos at configured placements. The placements of the current channel come from the
// rewarded-video table, grouped by the ad service that serves them; today's play counts come from
// the advert-info service. The reward itself is granted by the server once the ad network has
// confirmed the view (server-side verification with the role id and the placement's config id);
// the client only reads the counts again afterwards.
#include "core/KetravoBehaviour.h"
#include "core/PlayerIds.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "platform/ChannelHttp.h"
#include "platform/PlatformServices.h"
#include "platform/Sdks.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kt {

enum class ServiceType : int32_t { E_UNKNOWN = 0, E_GOOGLE_ADMOB = 1, E_HUAWEI = 2 };
enum class EADRequestTimingType : int32_t {
    NOT_REQUEST = 0,
    INIT = 1,
    SHOP = 2,
    ENTER_LEVEL = 3,
    TASK = 4,
    UPGRADE = 5
};
enum class EAdPlacementState : int32_t { INVALID = 0, IDLE = 1, WAITING_AWARD = 2 };

const char* serviceTypeName(ServiceType t);

class ADManager;

class IAdplacement {
public:
    using EntranceCallback = std::function<void(IAdplacement* placement, bool available)>;
    using PlayCallback = std::function<void(bool)>;
    virtual ~IAdplacement() = default;

    // Fills the placement from its table row.
    explicit IAdplacement(const AdInfoRow& row);

    virtual void Init(int32_t playedTimes);
    virtual void ShowAd(PlayCallback playCallback, const std::string& extraParam) = 0;
    virtual void PreloadCacheRewardAd() = 0;

    // Computed on every read, which also refreshes the bound screen objects.
    bool Avaliable();
    bool ConfigAvaliable() const { return m_Avaliable; }
    int32_t Id() const { return m_Id; }
    const std::string& Adid() const { return m_Adid; }
    int64_t BornCD() const { return m_BornCD; }
    int32_t TimesPerDay() const { return m_TimesPerDay; }
    int32_t PlayedTimes() const { return m_PlayedTimes; }
    bool Inited() const { return m_Inited; }
    int32_t PlacementId() const { return m_PlacementId; }
    bool IsAdReady() const { return m_IsAdReady; }
    const std::vector<EADRequestTimingType>& RequestTiming() const { return m_RequestTiming; }
    const std::vector<int32_t>& RequestParams() const { return m_RequestParams; }
    EAdPlacementState state() const { return adPlacementState; }
    int64_t timestamp() const { return m_Timestamp; }

    // Binds a screen object (Algorithm of the entrances); none is ignored.
    void registEntrance(engine::GameObject* obj, EntranceCallback callback);
    // A new play count from the advert-info service.
    void UpdatePlayedTimes(int32_t times);

    engine::Signal<> OnTimeUpdate;

protected:
    void setState(EAdPlacementState s);
    void refreshEntrances(bool available);

    bool m_IsAdReady = false;
    std::vector<std::pair<engine::Ref<engine::GameObject>, EntranceCallback>> m_Entrance;
    int32_t m_Id = -1;
    std::string m_Adid;
    bool m_Avaliable = false;
    int64_t m_BornCD = 0;
    int32_t m_TimesPerDay = 0;
    int32_t m_PlayedTimes = 0;
    bool m_Inited = false;
    int32_t m_PlacementId = -1;
    std::vector<EADRequestTimingType> m_RequestTiming;
    std::vector<int32_t> m_RequestParams;
    EAdPlacementState adPlacementState = EAdPlacementState::INVALID;
    int64_t m_Timestamp = 0;
    bool m_refreshing = false;
};

class IAdService {
public:
    explicit IAdService(ServiceType type) : st(type) {}
    virtual ~IAdService() = default;
    virtual void init() {}
    virtual bool isInitComplete() const { return false; }
    virtual std::unique_ptr<IAdplacement> CreateAPlacement(int32_t configId) = 0;

    ServiceType st;
    std::map<int32_t, std::unique_ptr<IAdplacement>> m_Adplacements;

    IAdplacement* placement(int32_t placementId) const;
    // Shows when available; false (logged) otherwise.
    bool showAd(int32_t placementId, IAdplacement::PlayCallback cb, const std::string& extraParam);
    // Creates the placements of the config ids.
    void build(const std::vector<int32_t>& configIds);
};

// Anchored: the ad network's events and the delayed show steps do nothing once it is gone.
class GoogleAdPlacement : public IAdplacement, public engine::Anchored {
public:
    static constexpr size_t CACHED_REWARDAD_NUM = 1;
    static constexpr float LOAD_WAIT_SECONDS = 10.0f;
    static constexpr float wait100ms = 0.1f;

    explicit GoogleAdPlacement(const AdInfoRow& row) : IAdplacement(row) {}
    void ShowAd(PlayCallback playCallback, const std::string& extraParam) override;
    // Videos load only when one is to be shown.
    void PreloadCacheRewardAd() override {}
    // The verification's custom data: the config id, and "|" and the extra parameter when given.
    std::string customData() const;
    size_t cached() const { return m_CachedRewardAds.size(); }
    size_t preloading() const { return m_PreloadingRewardAds.size(); }

private:
    std::shared_ptr<RewardedAd> CreateAndLoadRewardedAd();
    void showStep(float waited, PlayCallback playCallback);
    void remove(RewardedAd* ad);
    void onLoaded(RewardedAd* ad);
    void onOpening(RewardedAd* ad);
    void onFailedToShow(RewardedAd* ad);
    void onEarned(RewardedAd* ad);
    void onClosed(RewardedAd* ad);

    std::vector<std::shared_ptr<RewardedAd>> m_CachedRewardAds;
    std::map<RewardedAd*, std::shared_ptr<RewardedAd>> m_PreloadingRewardAds;
    double loadAdTimpStamp = 0;
    bool earned = false;
    std::string m_extra;
    // The video on screen, kept until the next one opens.
    std::shared_ptr<RewardedAd> m_playing;
};

class GoogleAdMob : public IAdService {
public:
    GoogleAdMob() : IAdService(ServiceType::E_GOOGLE_ADMOB) {}
    // The launcher's SDK step: the Mobile Ads SDK with the edition's app id ("googleplay", "iOS").
    static void initAdmob();
    void init() override { m_Inited = true; }
    bool isInitComplete() const override { return m_Inited; }
    std::unique_ptr<IAdplacement> CreateAPlacement(int32_t configId) override;

private:
    bool m_Inited = false;
};

class ADManager : public KetravoBehaviour {
public:
    static ADManager* instance() { return s_instance.get(); }
    void _Awake() override;
    void _OnDestroy() override;

    // Rebuilds the services and placements and loads today's play counts of the role that has
    // joined (PlayerIds: the player's attributes are not filled yet when it joins); the advert-info
    // service is asked about that role from then on.
    void init();
    RoleId roleId() const { return m_roleId; }
    void playAd(int32_t placementId, IAdplacement::PlayCallback playCallback, const std::string& extraParam = {});
    IAdplacement* GetAdplacementById(int32_t placementId) const;
    IAdplacement* GetAdPlacement(int32_t placementId) const;
    void UpdatePlacement(int32_t configId, int32_t playedTimes);
    void RegistEntranceUpdateCallback(int32_t placementId, engine::GameObject* obj,
                                      IAdplacement::EntranceCallback callback);
    void CheckPlacementPreload(EADRequestTimingType type, const std::vector<int32_t>& params);
    void InitPlacement(const std::map<int32_t, int32_t>& playedTimes);
    // Asks the advert-info service again after a rewarded view, with the try count so far.
    void PullReward(int32_t count);

    // The first five entries of "{id:times,...}"; none when fewer or one does not parse.
    static std::optional<std::map<int32_t, int32_t>> parseAdvertInfo(const std::string& body);
    // The advert-info service of the configuration (the operator's default when it names none).
    static constexpr const char* CONFIG_OF_ADVERT_INFO_URL = "CONFIG_OF_ADVERT_INFO_URL";
    static std::string advertInfoUrl();

    std::vector<std::unique_ptr<IAdService>> adServiceList;
    // Tries of the play-count load at init; after the last the placements stay closed until the next join.
    RetryPolicy initRetry{6, 10.0f, 120.0f};
    static constexpr int32_t PULL_RETRIES = 10;

private:
    void loadPlayCounts(int tries);
    void postUid(std::function<void(const std::string&)> onText, std::function<void(const std::string&)> onError);
    static inline engine::Ref<ADManager> s_instance;
    int m_generation = 0;
    RoleId m_roleId;
};

// A full-screen movie: the headless engine has no movie player, so a movie ends as soon as it
// starts, as a cancelled one does.
class VideoUtils : public KetravoBehaviour {
public:
    void Play(const std::string& url, std::function<void(int32_t)> onSuccess);
    bool isPlay = false;
    std::string url;

private:
    std::function<void(int32_t)> onSuccess;
};

} // namespace kt
