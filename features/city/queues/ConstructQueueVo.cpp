/*
 * Turns queue messages into entries that count down by themselves, and keeps those entries in a
 * list. An entry stores the seconds sent by the server with the moment of arrival, and time left,
 * progress, sprites and permissions are worked out from these on each call. The first extra value
 * says what a queue works on, and its meaning depends on the type. The store searches its list in
 * order, so with equal ids or details the earliest entry wins.
 */
#include "features/city/queues/ConstructQueueVo.h"

#include "core/log/LoggerHelper.h"
#include "core/util/TimeUtils.h"
#include "defs/BuildingDefine.h"
#include "defs/ConstructQueueRules.h"
#include "features/city/BuildingManager.h"
#include "features/city/BuildingUtil.h"
#include "features/city/CityServices.h"
#include "features/city/SlgEffectManager.h"
#include "features/login/serverlist/ServerDataTimeManager.h"
#include "protocol/construct_queue.h"
#include "tables/RowLookup.h"
#include "tables/talent_tech.h"
#include "ui/utils/UIUtils.h"

#include <algorithm>
#include <limits>

namespace kt {

namespace {
using CT = ConstructQueueDefine::ConstructType;
} // namespace

ConstructQueueVo::ConstructQueueVo(const qz_net::construct_q& q) : p_id(q.id) {
    fill(q);
}

void ConstructQueueVo::updateData(const qz_net::construct_q& q) {
    fill(q);
}

// Copies everything except the id, which is set once in the constructor and is what updates are
// matched by.
void ConstructQueueVo::fill(const qz_net::construct_q& q) {
    p_type = q.type;
    p_target_value = q.target_value;
    p_duration = q.duration;
    m_target_left_sec = q.target_left_sec;
    m_exist_left_sec = q.exist_left_sec;
    p_kind = q.kind;
    p_extra_data = q.extra_data;
    // The server sends remaining seconds, not an end time, so they mean something only together
    // with this moment. Both stamps must be renewed whenever the seconds are, or time already
    // passed would be taken off again.
    m_target_currenttime = TimeUtils::GetTime();
    m_exit_currenttime = m_target_currenttime;
}

int32_t ConstructQueueVo::getLeftTime() const {
    return TimeUtils::getLeftTime(m_target_currenttime, m_target_left_sec);
}

bool ConstructQueueVo::getIsCanUseFreeSpeedupTime() const {
    return ConstructQueueRule::mayUseFreeTime(p_type);
}

// With 300 free seconds, 900 left gives 600 and 200 left gives 0. A type that may not use free
// time keeps the full 900.
int32_t ConstructQueueVo::getLeftWithFreeTime() const {
    const int32_t left = getLeftTime();
    if (!getIsCanUseFreeSpeedupTime()) {
        return left;
    }
    // Subtracts in 64 bits so that extreme values can't overflow before the result is cut off at
    // 0.
    return static_cast<int32_t>(std::max<int64_t>(0, int64_t{left} - BuildingUtil::getConstructFreeTime()));
}

bool ConstructQueueVo::getIsCanFree() const {
    // Time left and free time are passed as functions, so the rule decides whether and when they
    // are read.
    return ConstructQueueRule::canFinishFree(
        p_type, [this] { return getLeftTime(); }, [] { return BuildingUtil::getConstructFreeTime(); });
}

bool ConstructQueueVo::getIsCanSpeedUp() const {
    return ConstructQueueRule::takesSpeedUps(p_type);
}

bool ConstructQueueVo::getIsCanApplyHelp() const {
    // Both guild questions go through hooks with false as the fallback answer.
    return ConstructQueueRule::canApplyHelp(
        p_type, [] { return CityHooks::callOr("guild", &CityServices::GetIsHaveGuild, false); },
        [this] { return CityHooks::callOr("guild help", &CityServices::getQueueIsHadApplyHelp, false, p_id); });
}

float ConstructQueueVo::getPercentTime() const {
    // A queue without a duration counts as full, which also avoids dividing by zero. Otherwise 250
    // seconds left of 1000 gives 0.75.
    if (p_duration <= 0) {
        return 1.0f;
    }
    return static_cast<float>(p_duration - getLeftTime()) / static_cast<float>(p_duration);
}

std::string ConstructQueueVo::getConstructShortestShowTime() const {
    return ServerDataTimeManager::getDateTimeShortestShowStr(getLeftTime());
}

std::string ConstructQueueVo::getConstructShowTime() const {
    return ServerDataTimeManager::getDateTimeMinShowStr(getLeftTime());
}

// Leaves out untouched when there is no detail value, so callers must test the result or set a
// default first.
bool ConstructQueueVo::detailId(int32_t& out) const {
    if (p_extra_data.empty()) {
        return false;
    }
    out = p_extra_data.front();
    return true;
}

// Builds the name from the object behind the detail value. A missing detail, building, quest key
// or table row, or another type, gives an empty string.
std::string ConstructQueueVo::getConstructName() const {
    int32_t detail = 0;
    if (!detailId(detail)) {
        return {};
    }
    if (isType(CT::BUILD)) {
        const BaseBuildingVoPtr b = Global::use<BuildingManager>().getBuildDataAtPos(detail);
        if (!b) {
            return {};
        }
        // Shows the level being built, not the present one: a building at level 4 is named with 5.
        // The sum is made in 64 bits so that the largest level can't overflow.
        return UIUtils::lanStr("Common_LevelSymbol_Str", {std::to_string(int64_t{b->p_buildlevel} + 1)}) + " " +
               BuildingUtil::getBuildingName(b->p_buildtype);
    }
    if (isType(CT::TASK)) {
        const std::string key = CityHooks::call("internal quests", &CityServices::internalQuestNameKey, detail);
        return key.empty() ? std::string() : UIUtils::lanStr(key);
    }
    if (isType(CT::SCENE)) {
        const auto* row = Proto::findRow<Proto::tech_proto>(detail, Proto::mayLack);
        return row ? UIUtils::lanStr(row->namekey) : std::string();
    }
    return {};
}

std::string ConstructQueueVo::getConstructGoingName() const {
    if (isType(CT::BUILD)) {
        return UIUtils::lanStr("CONSTRUCT_BUILDING_ING_NAME_STR");
    }
    if (isType(CT::TASK)) {
        return UIUtils::lanStr("CONSTRUCT_TASK_ING_NAME_STR");
    }
    if (isType(CT::SCENE)) {
        return UIUtils::lanStr("CONSTRUCT_TECH_ING_NAME_STR");
    }
    return {};
}

std::string ConstructQueueVo::getConstructTagSpriteName() const {
    if (isType(CT::BUILD)) {
        return "jz_jianzhuweidacheng";
    }
    if (isType(CT::SCENE)) {
        return "yanjiu";
    }
    // Covers TASK and every type not tested above.
    return "renwu";
}

// Free finishing is tested before guild help, so a queue that allows both gets the free sprite.
// Types that take no speed-ups skip both tests and get the default, as do queues for which neither
// applies.
std::string ConstructQueueVo::getConstructProgressSpriteName(bool ismainuishow) const {
    if (getIsCanSpeedUp()) {
        if (getIsCanFree()) {
            return ismainuishow ? "jiugongge_jz_zi" : "jiugongge_dadutiao_tiaozi";
        }
        if (getIsCanApplyHelp()) {
            return ismainuishow ? "jiugongge_jz_lan" : "jiugongge_dadutiao_tiaolan";
        }
    }
    return ismainuishow ? "jiugongge_jz_zong" : "jiugongge_dadutiao_tiaohuang";
}

// Tests in the same order as the progress sprite. Keep the two in step, or button and bar would
// show different states for one queue.
std::string ConstructQueueVo::getConstructActionSpriteName() const {
    if (!getIsCanSpeedUp()) {
        return "jz_zonganniu";
    }
    if (getIsCanFree()) {
        return "jz_mianfeianniu";
    }
    if (getIsCanApplyHelp()) {
        return "jz_lananniu";
    }
    return "jz_zonganniu";
}

// ---------------------------------------------------------------- the store

void ConstructQueueData::initData(const qz_net::construct_queue_init_s2c& msg) {
    _initData(msg.list);
}
void ConstructQueueData::reinitData(const qz_net::construct_queue_reinit_s2c& msg) {
    _initData(msg.list);
}

void ConstructQueueData::_initData(const std::vector<qz_net::construct_q>& list) {
    // The new list replaces the old one entirely. Entries still held by a window live on, but
    // later updates reach only the new objects, so holders must fetch theirs again.
    m_constructdatas.clear();
    for (const auto& q : list) {
        addConstructData(q);
    }
}

ConstructQueueVoPtr ConstructQueueData::addConstructData(const qz_net::construct_q& q) {
    // Appends without looking for an equal id.
    return m_constructdatas.emplace_back(std::make_shared<ConstructQueueVo>(q));
}

void ConstructQueueData::updateConstruceData(const qz_net::construct_q& q) {
    for (const auto& r : m_constructdatas) {
        if (r->p_id == q.id) {
            // Rewrites the existing object instead of replacing it, so everyone who holds the
            // pointer sees the new values.
            r->updateData(q);
            return;
        }
    }
}

ConstructQueueVoPtr ConstructQueueData::deleteConstructData(int32_t id) {
    auto it = std::find_if(m_constructdatas.begin(), m_constructdatas.end(),
                           [id](const ConstructQueueVoPtr& r) { return r->p_id == id; });
    if (it == m_constructdatas.end()) {
        return nullptr;
    }
    // The pointer must be copied before the erase, which destroys the list's own copy and makes
    // the iterator invalid.
    ConstructQueueVoPtr out = *it;
    m_constructdatas.erase(it);
    return out;
}

// One queue is always granted and the effect value adds to it: an effect of 2 allows 3 queues, and
// 0 allows 1.
int32_t ConstructQueueData::getQueueMaxNumByType(ConstructType type) const {
    const int64_t extra = Global::use<SlgEffectManager>().getEffectValue(
        static_cast<int32_t>(BuildingDefine::BUILDING_EFFECT_ID::CONSTRUCT_QUEUE_ADDCHANGE),
        static_cast<int32_t>(type));
    // A count past the 32-bit range is the server's error: it is pinned to the range and logged
    // rather than wrapped.
    constexpr int64_t lo = std::numeric_limits<int32_t>::min();
    constexpr int64_t hi = std::numeric_limits<int32_t>::max();
    // Adding 1 to the largest 64-bit value would overflow, so anything from hi upwards becomes hi
    // + 1. That still fails the range test below and is pinned: an effect of 2147483647 is logged
    // and returns 2147483647.
    const int64_t sum = extra >= hi ? hi + 1 : extra + 1;
    if (sum < lo || sum > hi) {
        LoggerHelper::ErrorF("queue count effect of type {} is out of range: {}", static_cast<int32_t>(type), extra);
        return static_cast<int32_t>(std::clamp(sum, lo, hi));
    }
    return static_cast<int32_t>(sum);
}

bool ConstructQueueData::getIsHaveFreeQueueByType(ConstructType type) const {
    // A queue that has run out still takes up a place until it is deleted from the store.
    return static_cast<int32_t>(getAllQueueBytype(type).size()) < getQueueMaxNumByType(type);
}

int32_t ConstructQueueData::getQueueMinLeftTimeByType(ConstructType type) const {
    // -1 means that no queue of the type has been seen yet. Times of 50, 20 and 80 end at 20; with
    // no queue the -1 becomes 0 on return.
    int32_t running = -1;
    for (const auto& r : m_constructdatas) {
        if (r->isType(type)) {
            const int32_t left = r->getLeftTime();
            if (running == -1 || left < running) {
                running = left;
            }
        }
    }
    return std::max(0, running);
}

ConstructQueueVoPtr ConstructQueueData::getQueueMinLeftTimeQueue(ConstructType type) const {
    ConstructQueueVoPtr best;
    int32_t bestLeft = 0;
    for (const auto& r : m_constructdatas) {
        if (!r->isType(type)) {
            continue;
        }
        const int32_t left = r->getLeftTime();
        // The null test makes the first match count, as bestLeft holds no real time before that.
        // The strict comparison keeps the earlier entry when two have equal time.
        if (!best || left < bestLeft) {
            best = r;
            bestLeft = left;
        }
    }
    return best;
}

std::vector<ConstructQueueVoPtr> ConstructQueueData::getAllQueueBytype(ConstructType type) const {
    std::vector<ConstructQueueVoPtr> out;
    for (const auto& r : m_constructdatas) {
        if (r->isType(type)) {
            out.push_back(r);
        }
    }
    return out;
}

ConstructQueueVoPtr ConstructQueueData::getQueueByTechId(ConstructType type, int32_t detailtype) const {
    for (const auto& r : m_constructdatas) {
        int32_t detail = 0;
        // The detail is compared only after detailId succeeds; otherwise the preset 0 would match
        // a search for 0.
        if (r->isType(type) && r->detailId(detail) && detail == detailtype) {
            return r;
        }
    }
    return nullptr;
}

int32_t ConstructQueueData::getBuildingQueueLeftTime(int32_t locationId) const {
    const ConstructQueueVoPtr q = getQueueByTechId(CT::BUILD, locationId);
    return q ? q->getLeftTime() : -1;
}

ConstructQueueVoPtr ConstructQueueData::getConstructQueueByBuildingData(const BaseBuildingVo& building) const {
    return getQueueByTechId(CT::BUILD, building.p_locationId);
}

bool ConstructQueueData::getIsHaveQueueByDetailType(ConstructType type, int32_t detailtype) const {
    return getQueueByTechId(type, detailtype) != nullptr;
}

// Looks at queues of every type and is true as soon as one stands at exactly 0. An empty store
// gives false, so the poll then stays silent.
bool ConstructQueueData::getIsNeedSendMsg() const {
    return std::any_of(m_constructdatas.begin(), m_constructdatas.end(),
                       [](const ConstructQueueVoPtr& r) { return r->getLeftTime() == 0; });
}

} // namespace kt
