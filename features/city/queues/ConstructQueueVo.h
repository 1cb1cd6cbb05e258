#pragma once
// One running construct queue as the server sent it, counted down on the device clock, and the
// store of the running queues in arrival order. A record keeps the seconds left when it was
// received and the device second of receipt, never an absolute end; it stays at 0 until the
// server deletes it. Records are shared so that windows keep seeing updates in place.
#include "defs/ConstructQueueDefine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qz_net {
struct construct_q;
struct construct_queue_init_s2c;
struct construct_queue_reinit_s2c;
} // namespace qz_net

namespace kt {

struct BaseBuildingVo;

class ConstructQueueVo {
public:
    using ConstructType = ConstructQueueDefine::ConstructType;

    ConstructQueueVo() = default;
    explicit ConstructQueueVo(const qz_net::construct_q& q);
    void updateData(const qz_net::construct_q& q);

    // max(0, seconds left at receipt + receipt second - now).
    int32_t getLeftTime() const;
    bool getIsCanUseFreeSpeedupTime() const;
    int32_t getLeftWithFreeTime() const;
    bool getIsCanFree() const;
    bool getIsCanApplyHelp() const;
    bool getIsCanSpeedUp() const;
    bool getIsCanApplyBytype() const { return getIsCanSpeedUp(); }
    // Done share; a queue without a duration reads as done.
    float getPercentTime() const;
    std::string getConstructShortestShowTime() const;
    std::string getConstructShowTime() const;
    std::string getConstructName() const;
    std::string getConstructGoingName() const;
    std::string getConstructTagSpriteName() const;
    std::string getConstructProgressSpriteName(bool ismainuishow) const;
    std::string getConstructActionSpriteName() const;
    // Element 0 of the detail ids; none for an empty list (such a record matches nothing).
    bool detailId(int32_t& out) const;
    bool isType(ConstructType t) const { return p_type == static_cast<int32_t>(t); }

    int32_t p_id = 0;
    int32_t p_type = 0;
    int32_t p_target_value = 0;
    int32_t p_duration = 0;
    int32_t m_target_left_sec = 0;
    int32_t m_target_currenttime = 0;
    int32_t m_exist_left_sec = 0;
    int32_t m_exit_currenttime = 0;
    int32_t p_kind = 0;
    std::vector<int32_t> p_extra_data;

private:
    void fill(const qz_net::construct_q& q);
};

using ConstructQueueVoPtr = std::shared_ptr<ConstructQueueVo>;

class ConstructQueueData {
public:
    using ConstructType = ConstructQueueDefine::ConstructType;

    void initData(const qz_net::construct_queue_init_s2c& msg);
    void reinitData(const qz_net::construct_queue_reinit_s2c& msg);
    void _initData(const std::vector<qz_net::construct_q>& list);
    ConstructQueueVoPtr addConstructData(const qz_net::construct_q& q);
    void updateConstruceData(const qz_net::construct_q& q);
    ConstructQueueVoPtr deleteConstructData(int32_t id);

    // One queue per type, plus the type's extra queues of city effect 18.
    int32_t getQueueMaxNumByType(ConstructType type) const;
    bool getIsHaveFreeQueueByType(ConstructType type) const;
    int32_t getQueueMinLeftTimeByType(ConstructType type) const;
    ConstructQueueVoPtr getQueueMinLeftTimeQueue(ConstructType type) const;
    std::vector<ConstructQueueVoPtr> getAllQueueBytype(ConstructType type) const;
    int32_t getBuildingQueueLeftTime(int32_t locationId) const;
    ConstructQueueVoPtr getConstructQueueByBuildingData(const BaseBuildingVo& building) const;
    bool getIsHaveQueueByDetailType(ConstructType type, int32_t detailtype) const;
    ConstructQueueVoPtr getQueueByTechId(ConstructType type, int32_t detailtype) const;
    std::vector<ConstructQueueVoPtr> getAllQueue() const { return m_constructdatas; }
    bool getIsNeedSendMsg() const;

private:
    std::vector<ConstructQueueVoPtr> m_constructdatas;
};

} // namespace kt
