/*
 * Offers rewarded videos at placements and keeps each placement's play count in step with a
 * server. init() takes the table rows of the current channel, builds the AdMob placements and asks
 * for the counts; a placement opens once InitPlacement has given it one. playAd() goes through a
 * service to the placement, which loads, waits and shows, and SDK events drive its state until
 * PullReward brings the new counts. Rows carry two numbers: the config id, which the server counts
 * by, and AdId, which callers use as placement id. Replies and retries compare m_generation, so
 * those from before a later init() are dropped.
 */
#include "platform/ADManager.h"

#include "core/config/AppConfig.h"
#include "core/config/ConfigFileParser.h"
#include "core/log/LoggerHelper.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "platform/PlatformManager.h"

#include <charconv>

namespace kt {

namespace {

// While this holds, Avaliable() is false for every placement, whatever its counts.
bool reviewing() {
    return PlatformHooks::callOr("review flag", &PlatformServices::isIOSReview, false);
}

// Reads the table anew on each call and keeps the table's order, on which the first-match searches
// below depend. The result is the caller's own copy.
std::vector<AdInfoRow> channelRows() {
    std::vector<AdInfoRow> rows =
        PlatformHooks::callOr("rewarded-video table", &PlatformServices::adInfoRows, std::vector<AdInfoRow>{});
    const auto channel = static_cast<int32_t>(PlatformManager::Instance().curPlatform().channelType);
    std::erase_if(rows, [channel](const AdInfoRow& r) { return r.PlatformId != channel; });
    return rows;
}

// Accepts a text only if the whole of it is one decimal number: "12" and "-3" pass, while "", "
// 12", "+12", "12a" and "3000000000" (out of range) give nullopt.
std::optional<int32_t> parseInt(std::string_view s) {
    int32_t v = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) {
        return std::nullopt;
    }
    return v;
}

// Milliseconds since start-up, not wall-clock time: 1.5 s gives 1500.
int64_t nowMs() {
    return static_cast<int64_t>(engine::Time::realtimeSinceStartup() * 1000.0);
}

} // namespace

const char* serviceTypeName(ServiceType t) {
    switch (t) {
    case ServiceType::E_GOOGLE_ADMOB:
        return "E_GOOGLE_ADMOB";
    case ServiceType::E_HUAWEI:
        return "E_HUAWEI";
    default:
        return "E_UNKNOWN";
    }
}

// ---- placements ----

IAdplacement::IAdplacement(const AdInfoRow& row)
    : m_Id(parseInt(row.id).value_or(-1)), m_Adid(row.PlacementId), m_Avaliable(row.Available > 0),
      m_BornCD(static_cast<int64_t>(row.CD) * 1000), m_TimesPerDay(row.MaxTimes), m_PlacementId(row.AdId),
      m_RequestParams(row.RequestParams) {
    // The numbers are cast unchecked; one that matches no timing passed to CheckPlacementPreload
    // just never triggers a preload.
    for (int32_t t : row.RequestTiming) {
        m_RequestTiming.push_back(static_cast<EADRequestTimingType>(t));
    }
}

// Until this has run, Avaliable() stays false, which keeps placements closed while the play counts
// are unknown. The count and the flag must be set before the refresh, which reads both.
void IAdplacement::Init(int32_t playedTimes) {
    m_PlayedTimes = playedTimes;
    m_Inited = true;
    setState(EAdPlacementState::IDLE);
    if (m_Avaliable) {
        refreshEntrances(Avaliable());
    }
}

// More than a query: each call also passes the result on to the registered entrances. A daily
// limit below 1 means no limit; with a limit of 3, two plays leave it open and the third closes
// it.
bool IAdplacement::Avaliable() {
    bool ok = false;
    if (!reviewing()) {
        ok = m_Inited && m_Avaliable && (m_TimesPerDay < 1 || m_PlayedTimes < m_TimesPerDay);
    }
    refreshEntrances(ok);
    return ok;
}

// Logs only when waiting for the award begins or ends, not on every change of state.
void IAdplacement::setState(EAdPlacementState s) {
    const bool wasWaiting = adPlacementState == EAdPlacementState::WAITING_AWARD;
    adPlacementState = s;
    const bool waiting = s == EAdPlacementState::WAITING_AWARD;
    if (wasWaiting != waiting) {
        LoggerHelper::InfoF("WaitingReward == {}", waiting ? "True" : "False");
    }
}

void IAdplacement::refreshEntrances(bool available) {
    // A callback that reads the availability again must not refresh in a loop.
    if (m_refreshing) {
        return;
    }
    m_refreshing = true;
    // Entrances whose object is gone are dropped here, so callers need not unregister them.
    std::erase_if(m_Entrance, [](const auto& e) { return !e.first; });
    // The loop runs over a copy because a callback may register another entrance, and growing
    // m_Entrance would invalidate the iterators.
    auto entries = m_Entrance;
    for (auto& [obj, cb] : entries) {
        if (cb) {
            cb(this, available);
        }
    }
    m_refreshing = false;
}

// Keeps one entry per object. For an object already bound the stored callback is run again and the
// new one is not taken over; a null object is ignored.
void IAdplacement::registEntrance(engine::GameObject* obj, EntranceCallback callback) {
    if (!obj) {
        return;
    }
    for (auto& [bound, cb] : m_Entrance) {
        if (bound.get() == obj) {
            const bool avail = Avaliable();
            if (cb) {
                cb(this, avail);
            }
            return;
        }
    }
    if (!callback) {
        // The default callback shows or hides the object. It holds a Ref instead of the raw
        // pointer, so that it can notice when the object no longer exists.
        engine::Ref<engine::GameObject> ref(obj);
        callback = [ref](IAdplacement*, bool available) {
            if (!ref) {
                LoggerHelper::Info("special log for vired,obj is  null");
                return;
            }
            ref->SetActive(available);
        };
    }
    m_Entrance.emplace_back(engine::Ref<engine::GameObject>(obj), callback);
    // Avaliable() normally runs the new callback through the refresh already, so it is called
    // twice and must bear that. When registering from inside another entrance's callback the
    // refresh returns at once, and this direct call is the one that reaches it.
    callback(this, Avaliable());
}

// The count is taken in any state, but listeners and the tip fire only if an award was awaited.
// The state goes back to IDLE first, so that listeners already see the placement as free.
void IAdplacement::UpdatePlayedTimes(int32_t times) {
    m_PlayedTimes = times;
    if (adPlacementState == EAdPlacementState::WAITING_AWARD) {
        setState(EAdPlacementState::IDLE);
        OnTimeUpdate.emit();
        PlatformHooks::call("floating tips", &PlatformServices::showTipsOfKey, std::string("WATCH_AD_TIP"));
    } else {
        LoggerHelper::Info("Update Adplacement State when not WaitingAward.");
    }
    refreshEntrances(Avaliable());
}

// The text sent along for the server's check of the view: id 7 gives "7", and with an extra of "x"
// it gives "7|x".
std::string GoogleAdPlacement::customData() const {
    std::string d = std::to_string(m_Id);
    if (!m_extra.empty()) {
        d += "|" + m_extra;
    }
    return d;
}

void GoogleAdPlacement::ShowAd(PlayCallback playCallback, const std::string& extraParam) {
    // Must be set before showStep, because the ads created there take it over through
    // customData().
    m_extra = extraParam;
    PlatformHooks::call("loading overlay", &PlatformServices::showLoading, ChannelLoadingType::LOAD_AD);
    showStep(0.0f, std::move(playCallback));
}

// Waits without blocking: each step tops up the ads, then schedules the next one until the front
// ad is loaded or LOAD_WAIT_SECONDS is reached. `waited` adds up the planned pauses, not measured
// time. Without a manager there is nobody to schedule with, so the outcome is decided at once.
void GoogleAdPlacement::showStep(float waited, PlayCallback playCallback) {
    auto cachedLoaded = [this] { return !m_CachedRewardAds.empty() && m_CachedRewardAds.front()->isLoaded(); };
    ADManager* mgr = ADManager::instance();
    if (mgr && waited < LOAD_WAIT_SECONDS && !cachedLoaded()) {
        // A new ad counts as preloading as soon as it is created, which is what ends the loop. The
        // break is needed because a null result adds nothing and the loop would spin. An ad that
        // failed to load has been removed, so a later step can replace it.
        while (m_CachedRewardAds.size() + m_PreloadingRewardAds.size() < CACHED_REWARDAD_NUM) {
            if (!CreateAndLoadRewardedAd()) {
                break;
            }
        }
        mgr->DelayCall(wait100ms, engine::whileAlive(this, [this, waited, playCallback] {
                           showStep(waited + wait100ms, playCallback);
                       }));
        return;
    }
    // Reached once per ShowAd, on success and on failure alike, so the overlay put up there does
    // not stay.
    PlatformHooks::call("loading overlay", &PlatformServices::hideLoading, ChannelLoadingType::LOAD_AD);
    if (cachedLoaded()) {
        // The copy keeps the ad alive during show(), since onOpening takes it out of the cache.
        // The callback's true means that a video is about to start, not that a reward was earned.
        std::shared_ptr<RewardedAd> ad = m_CachedRewardAds.front();
        if (playCallback) {
            playCallback(true);
        }
        ad->show();
    } else {
        LoggerHelper::Info("Rewarded ad is not ready yet");
        if (playCallback) {
            playCallback(false);
        }
    }
}

// Returns null if the configuration is not usable or the SDK hands out no ad; callers must stop
// asking then.
std::shared_ptr<RewardedAd> GoogleAdPlacement::CreateAndLoadRewardedAd() {
    if (!ConfigAvaliable()) {
        return nullptr;
    }
    // Turns a member function into an SDK callback tied to this placement's life, so that a late
    // event does not reach a destroyed placement.
    auto bind = [this](void (GoogleAdPlacement::*fn)(RewardedAd*)) {
        return engine::whileAlive(this, [this, fn](RewardedAd& sender) { (this->*fn)(&sender); });
    };
    RewardedAd::Events ev;
    ev.loaded = bind(&GoogleAdPlacement::onLoaded);
    ev.failedToLoad = bind(&GoogleAdPlacement::remove);
    ev.opening = bind(&GoogleAdPlacement::onOpening);
    ev.failedToShow = bind(&GoogleAdPlacement::onFailedToShow);
    ev.earnedReward = bind(&GoogleAdPlacement::onEarned);
    ev.closed = bind(&GoogleAdPlacement::onClosed);
    std::shared_ptr<RewardedAd> ad = PlatformSdks::ads().createRewardedAd(m_Adid, std::move(ev));
    if (!ad) {
        return nullptr;
    }
    // The server credits the view to the role the play counts are asked for.
    ad->setServerSideVerification(PlayerIds::role().text(), customData());
    // Entered before load(), because onLoaded caches only ads it finds in this map; the event
    // could otherwise come too early and be lost.
    m_PreloadingRewardAds[ad.get()] = ad;
    loadAdTimpStamp = engine::Time::realtimeSinceStartup();
    LoggerHelper::InfoF("start load at = {}", loadAdTimpStamp);
    ad->load(PlatformSettings::get().admobTestDeviceId);
    return ad;
}

// Forgets the ad wherever it is held and does nothing for one already gone, so several events of
// one ad may each call it. This can release the last reference.
void GoogleAdPlacement::remove(RewardedAd* ad) {
    m_PreloadingRewardAds.erase(ad);
    std::erase_if(m_CachedRewardAds, [ad](const auto& a) { return a.get() == ad; });
}

void GoogleAdPlacement::onLoaded(RewardedAd* ad) {
    m_IsAdReady = true;
    auto it = m_PreloadingRewardAds.find(ad);
    if (it != m_PreloadingRewardAds.end()) {
        m_CachedRewardAds.push_back(it->second);
        m_PreloadingRewardAds.erase(it);
    }
}

// From here the ad leaves the cache and the state is WAITING_AWARD, although nothing is earned
// yet; onClosed takes that back if the viewer left early.
void GoogleAdPlacement::onOpening(RewardedAd* ad) {
    // The SDK keeps the video alive while it plays.
    auto keep = m_PreloadingRewardAds.count(ad) ? m_PreloadingRewardAds[ad] : nullptr;
    for (auto& a : m_CachedRewardAds) {
        if (a.get() == ad) {
            keep = a;
        }
    }
    // m_playing must take the ad before remove() drops the other references, or the video could be
    // destroyed while it plays.
    m_playing = keep;
    remove(ad);
    setState(EAdPlacementState::WAITING_AWARD);
    m_Timestamp = nowMs();
}

void GoogleAdPlacement::onFailedToShow(RewardedAd* ad) {
    LoggerHelper::InfoF("Reward Ad {} Show Failed, Try Again", m_Id);
    remove(ad);
    setState(EAdPlacementState::IDLE);
    m_Timestamp = 0;
}

// Only notes the reward. The counts are fetched in onClosed, when the video is off the screen.
void GoogleAdPlacement::onEarned(RewardedAd* ad) {
    LoggerHelper::Info("HandleUserEarnedReward");
    earned = true;
    remove(ad);
}

void GoogleAdPlacement::onClosed(RewardedAd* ad) {
    LoggerHelper::Info("HandleRewardedAdClosed");
    remove(ad);
    if (!earned) {
        setState(EAdPlacementState::IDLE);
        m_Timestamp = 0;
        return;
    }
    // Cleared for the next video. The state stays WAITING_AWARD on this path until the counts
    // fetched by PullReward reach UpdatePlayedTimes.
    earned = false;
    if (ADManager* mgr = ADManager::instance()) {
        mgr->PullReward(0);
    }
}

// ---- services ----

IAdplacement* IAdService::placement(int32_t placementId) const {
    auto it = m_Adplacements.find(placementId);
    return it == m_Adplacements.end() ? nullptr : it->second.get();
}

// True means that ShowAd was started; whether a video appears is told by the callback. On false
// the callback has not been called, so the caller may try another service.
bool IAdService::showAd(int32_t placementId, IAdplacement::PlayCallback cb, const std::string& extraParam) {
    IAdplacement* p = placement(placementId);
    if (!p) {
        return false;
    }
    if (!p->Avaliable()) {
        LoggerHelper::InfoF("AD Service {} Placement {} is Not Avaliable.", serviceTypeName(st), placementId);
        return false;
    }
    p->ShowAd(std::move(cb), extraParam);
    return true;
}

void IAdService::build(const std::vector<int32_t>& configIds) {
    for (int32_t id : configIds) {
        std::unique_ptr<IAdplacement> p = CreateAPlacement(id);
        if (!p) {
            // One bad id costs only its own placement; the rest are still built.
            LoggerHelper::ErrorF("Service {} create Placement Id = {} failed.", serviceTypeName(st), id);
            continue;
        }
        // The key is the row's AdId, which the constructor stores as m_PlacementId; the row's
        // PlacementId is the name handed to the SDK. If two rows share an AdId, the later one
        // replaces the earlier.
        const int32_t key = p->PlacementId();
        m_Adplacements[key] = std::move(p);
    }
}

void GoogleAdMob::initAdmob() {
    const std::string name =
        ConfigFileParser::Instance().getValue(AppConfig::SECTION_SETTING, AppConfig::CONFIG_OF_PLATFORM_NAME);
    if (name == "googleplay") {
        PlatformSdks::ads().initialize(PlatformSettings::get().admobAppIdGooglePlay);
    } else if (name == "iOS") {
        PlatformSdks::ads().initialize(PlatformSettings::get().admobAppIdIOS);
    }
}

std::unique_ptr<IAdplacement> GoogleAdMob::CreateAPlacement(int32_t configId) {
    for (const AdInfoRow& row : channelRows()) {
        // A row whose id is no number yields nullopt, which equals no configId, so it is passed
        // over.
        if (parseInt(row.id) == configId) {
            return std::make_unique<GoogleAdPlacement>(row);
        }
    }
    return nullptr;
}

// ---- manager ----

void ADManager::_Awake() {
    s_instance = engine::Ref<ADManager>(this);
}

void ADManager::_OnDestroy() {
    // Clears the shared reference only if it still points here, so a manager that woke later stays
    // registered.
    if (s_instance.get() == this) {
        s_instance.reset();
    }
}

void ADManager::init() {
    // init() may run again: the old placements go first, and the raised generation makes replies
    // still on their way for the earlier run count for nothing.
    adServiceList.clear();
    ++m_generation;
    m_roleId = PlayerIds::role();
    std::vector<std::pair<int32_t, std::vector<int32_t>>> byService;
    for (const AdInfoRow& row : channelRows()) {
        auto id = parseInt(row.id);
        if (!id) {
            LoggerHelper::ErrorF("rewarded-video row {}: the config id is no number", row.id);
            continue;
        }
        // Groups the rows by service in order of first appearance; playAd asks the services in
        // that order.
        auto it = std::find_if(byService.begin(), byService.end(),
                               [&row](const auto& e) { return e.first == row.ChannelId; });
        if (it == byService.end()) {
            byService.push_back({row.ChannelId, {*id}});
        } else {
            it->second.push_back(*id);
        }
    }
    for (auto& [type, ids] : byService) {
        // Rows of other services are grouped but build nothing, so their placements are not found
        // later.
        if (type == static_cast<int32_t>(ServiceType::E_GOOGLE_ADMOB)) {
            auto service = std::make_unique<GoogleAdMob>();
            service->build(ids);
            adServiceList.push_back(std::move(service));
        }
    }
    for (auto& s : adServiceList) {
        s->init();
    }
    loadPlayCounts(0);
}

std::string ADManager::advertInfoUrl() {
    std::string base = ConfigFileParser::Instance().getValue(AppConfig::SECTION_SETTING, CONFIG_OF_ADVERT_INFO_URL);
    if (base.empty()) {
        base = PlatformSettings::get().defaultAdvertInfoUrl;
    }
    return base + "/google/advert/info";
}

void ADManager::postUid(std::function<void(const std::string&)> onText,
                        std::function<void(const std::string&)> onError) {
    engine::WWWForm form;
    form.AddField("uid", m_roleId.text());
    ChannelHttp::post(advertInfoUrl(), form, 10.0f, std::move(onText), std::move(onError));
}

void ADManager::loadPlayCounts(int tries) {
    LoggerHelper::InfoF("Ad Uid:{}", m_roleId.value());
    const int generation = m_generation;
    // `tries` counts the requests already finished and `made` includes this one. From init() tries
    // is 0 and made is 1; if that fails and a retry is allowed, the next call gets 1 and made
    // becomes 2.
    const int made = tries + 1;
    auto again = [this, generation, made] {
        if (!initRetry.mayRetry(made)) {
            LoggerHelper::ErrorF("Init Placement: no play counts after {} tries; the placements stay closed", made);
            return;
        }
        DelayCall(initRetry.delayAfter(made), [this, generation, made] {
            // Checked again when the delay ends, because init() may have run meanwhile and started
            // its own series of requests.
            if (generation == m_generation) {
                loadPlayCounts(made);
            }
        });
    };
    postUid(engine::whileAlive(this,
                               [this, generation, again](const std::string& body) {
                                   if (generation != m_generation) {
                                       return;
                                   }
                                   auto counts = parseAdvertInfo(body);
                                   if (!counts) {
                                       LoggerHelper::ErrorF("Init Placement:{} Exception:fewer than five readable "
                                                            "entries",
                                                            body.substr(0, 200));
                                       again();
                                       return;
                                   }
                                   InitPlacement(*counts);
                               }),
            engine::whileAlive(this, [again](const std::string& error) {
                LoggerHelper::ErrorF("Init Placement:{}", error);
                again();
            }));
}

// Cuts the reply at braces and commas and reads the first five pieces as id:count; further ones
// are ignored. "{1:0,2:3,3:0,4:1,5:2}" gives five counts, whereas quoted ids, blanks or fewer than
// five pieces give nullopt.
std::optional<std::map<int32_t, int32_t>> ADManager::parseAdvertInfo(const std::string& body) {
    std::vector<std::string_view> pieces;
    std::string_view rest(body);
    size_t start = 0;
    // Runs one step past the last character so that a final piece without a closing brace is taken
    // too; the size test comes first and keeps rest[i] in bounds.
    for (size_t i = 0; i <= rest.size(); ++i) {
        if (i == rest.size() || rest[i] == '{' || rest[i] == ',' || rest[i] == '}') {
            if (i > start) {
                pieces.push_back(rest.substr(start, i - start));
            }
            start = i + 1;
        }
    }
    if (pieces.size() < 5) {
        return std::nullopt;
    }
    std::map<int32_t, int32_t> out;
    for (size_t i = 0; i < 5; ++i) {
        size_t colon = pieces[i].find(':');
        if (colon == std::string_view::npos) {
            return std::nullopt;
        }
        auto id = parseInt(pieces[i].substr(0, colon));
        auto times = parseInt(pieces[i].substr(colon + 1));
        if (!id || !times) {
            return std::nullopt;
        }
        // If an id occurs twice the later count wins, and the map then holds fewer than five
        // entries.
        out[*id] = *times;
    }
    return out;
}

void ADManager::InitPlacement(const std::map<int32_t, int32_t>& playedTimes) {
    const std::vector<AdInfoRow> rows = channelRows();
    for (auto& s : adServiceList) {
        if (!s->isInitComplete()) {
            LoggerHelper::InfoF("AD Service {} Not Inited when Init Placement.", serviceTypeName(s->st));
            continue;
        }
        for (const AdInfoRow& row : rows) {
            if (IAdplacement* p = s->placement(row.AdId)) {
                // Looked up by config id, though the placement was found by AdId. A placement the
                // reply does not mention starts with 0 plays.
                auto id = parseInt(row.id).value_or(-1);
                auto it = playedTimes.find(id);
                p->Init(it == playedTimes.end() ? 0 : it->second);
            }
        }
    }
}

void ADManager::playAd(int32_t placementId, IAdplacement::PlayCallback playCallback, const std::string& extraParam) {
    LoggerHelper::InfoF("playAd {}", placementId);
    for (auto& s : adServiceList) {
        // The first ready service that accepts wins. The callback is passed as a copy, since a
        // refusal leaves the next service to be asked with it; if none accepts, it is not called.
        if (s->isInitComplete() && s->placement(placementId) && s->showAd(placementId, playCallback, extraParam)) {
            return;
        }
    }
    LoggerHelper::InfoF("playAd {} No Service showed", placementId);
}

IAdplacement* ADManager::GetAdplacementById(int32_t placementId) const {
    for (auto& s : adServiceList) {
        if (s->isInitComplete()) {
            // Asks the first ready service alone and may return null although a later one has the
            // placement; GetAdPlacement below goes on searching.
            return s->placement(placementId);
        }
    }
    return nullptr;
}

IAdplacement* ADManager::GetAdPlacement(int32_t placementId) const {
    for (auto& s : adServiceList) {
        if (s->isInitComplete()) {
            if (IAdplacement* p = s->placement(placementId)) {
                return p;
            }
        }
    }
    return nullptr;
}

// Translates the server's config id into the placement id through the table. Ids without a row in
// this channel are ignored, and the first matching row ends the search.
void ADManager::UpdatePlacement(int32_t configId, int32_t playedTimes) {
    for (const AdInfoRow& row : channelRows()) {
        if (parseInt(row.id) != configId) {
            continue;
        }
        if (IAdplacement* p = GetAdPlacement(row.AdId)) {
            p->UpdatePlayedTimes(playedTimes);
        }
        return;
    }
}

void ADManager::RegistEntranceUpdateCallback(int32_t placementId, engine::GameObject* obj,
                                             IAdplacement::EntranceCallback callback) {
    for (auto& s : adServiceList) {
        if (!s->isInitComplete()) {
            continue;
        }
        if (IAdplacement* p = s->placement(placementId)) {
            // The callback is moved only on the path that returns, so it is still intact for the
            // fallback after the loop.
            p->registEntrance(obj, std::move(callback));
            return;
        }
        LoggerHelper::InfoF("AD Service {} has no Placement {}", serviceTypeName(s->st), placementId);
    }
    // No ready service has the placement: the entrance is told once that it is closed, and nothing
    // is stored, so it must be registered again after the services are ready.
    if (callback) {
        callback(nullptr, false);
    } else if (obj) {
        obj->SetActive(false);
    }
}

void ADManager::CheckPlacementPreload(EADRequestTimingType type, const std::vector<int32_t>& /*params*/) {
    for (auto& s : adServiceList) {
        if (!s->isInitComplete()) {
            continue;
        }
        for (auto& [id, p] : s->m_Adplacements) {
            const auto& timing = p->RequestTiming();
            if (std::find(timing.begin(), timing.end(), type) != timing.end()) {
                p->PreloadCacheRewardAd();
            }
        }
    }
}

// `count` is the number of retries so far. With PULL_RETRIES at 3 the requests run with 0, 1, 2
// and 3, four in all, each about a second after the failure before it.
void ADManager::PullReward(int32_t count) {
    const int generation = m_generation;
    auto again = [this, count, generation] {
        if (count <= PULL_RETRIES - 1) {
            DelayCall(1.0f, [this, count, generation] {
                if (generation == m_generation) {
                    PullReward(count + 1);
                }
            });
        }
    };
    postUid(engine::whileAlive(this,
                               [this, again, generation](const std::string& body) {
                                   if (generation != m_generation) {
                                       return;
                                   }
                                   auto counts = parseAdvertInfo(body);
                                   if (!counts) {
                                       LoggerHelper::ErrorF("PullReward:{} Exception:fewer than five readable entries",
                                                            body.substr(0, 200));
                                       again();
                                       return;
                                   }
                                   // The reply holds counts for several placements. Each is
                                   // updated, but only one in WAITING_AWARD announces its award.
                                   for (auto& [id, times] : *counts) {
                                       UpdatePlacement(id, times);
                                   }
                               }),
            engine::whileAlive(this, [again](const std::string& error) {
                LoggerHelper::ErrorF("PullReward:{}", error);
                again();
            }));
}

// Plays nothing and reports success with 1 before returning, so callers must expect `done` to run
// inside this call. isPlay is already false by then.
void VideoUtils::Play(const std::string& movieUrl, std::function<void(int32_t)> done) {
    url = movieUrl;
    onSuccess = std::move(done);
    isPlay = true;
    LoggerHelper::InfoF("movie {}: no movie player; it ends at once", url);
    isPlay = false;
    if (onSuccess) {
        onSuccess(1);
    }
}

} // namespace kt
