#pragma once
// The mine seizing as the server keeps it: the rob times used and bought, the three reminder flags,
// the owned mines of the treasure field while the player has it open, and one fight record. The
// times left are the common table's times plus those bought, minus those used, never below zero.
#include "protocol/mine_seizing.h"
#include "protocol/shared_records.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kt {

// One owned mine.
struct RobMineVo {
    RobMineVo() = default;
    // `now` is the Unix second the record arrives at.
    RobMineVo(const qz_net::s_mine& mine, int32_t now);

    // Seconds of production left at `now` (never below zero).
    int32_t getLeftTime(int32_t now) const;
    int32_t getLeftTime() const;

    int32_t p_id = 0;
    qz_net::display_role p_owner;
    int64_t p_owner_fightforce = 0;
    std::string p_owner_guildname;
    int32_t p_left_sec = 0;
    int32_t p_currenttime = 0;
};

// One fight record.
struct RobMineRecordVo {
    RobMineRecordVo() = default;
    RobMineRecordVo(const qz_net::s_m_record& record, int32_t now);

    // The record's age in seconds at `now`.
    int32_t getRecordTime(int32_t now) const;
    int32_t getRecordTime() const;
    bool attackedByPlayer() const { return p_type == 1; }
    bool won() const { return p_result == 1; }

    int64_t p_recordid = 0;
    int32_t p_type = 0;
    qz_net::display_role p_other;
    int32_t p_result = 0;
    int32_t p_res_count = 0;
    int32_t m_time = 0;
    int32_t m_currenttime = 0;
};

// The youngest record first.
bool Compare(const RobMineRecordVo& a, const RobMineRecordVo& b);
// The records of a list, youngest first.
std::vector<RobMineRecordVo> sortedRecords(const std::vector<qz_net::s_m_record>& records, int32_t now);

class RobMineData {
public:
    void initSelfData(const qz_net::seize_init_s2c& msg);
    void updateSelfData(const qz_net::seize_update_s2c& msg);
    void updateUsedTimes(int32_t used) { p_useful_times = used; }
    void updateBuyTimes(int32_t bought) { p_bought_times = bought; }
    // Each sets its flag, then refreshes the reminders of its kind.
    void updateHarvest_status(int32_t status);
    void updateBe_robbed_status(int32_t status);
    void updateBe_invaded_status(int32_t status);
    int32_t getLeftTimes() const;

    void initMapData(const qz_net::seize_map_info_s2c& msg);
    void reinitMapData(const std::vector<qz_net::s_mine>& mines);
    void updateMapData(const qz_net::seize_refresh_map_info_s2c& msg) { reinitMapData(msg.mine_list); }
    void updateOneMapData(const qz_net::s_mine& mine);
    // Appends without looking for the id: the server names each mine once.
    void addOneMapData(const qz_net::s_mine& mine);
    void deleteOneMapData(int32_t id);
    void clearMapData();

    const RobMineVo* getMineDataByProtoId(int32_t id) const;
    bool getIsSelfMine(int32_t id) const;
    const RobMineVo* getSelfMineData() const;

    int32_t p_useful_times = 0;
    int32_t p_bought_times = 0;
    int32_t p_harvest_status = 0;
    int32_t p_be_robbed_status = 0;
    int32_t p_be_invaded_status = 0;
    bool p_isInit = false;
    std::vector<RobMineVo> p_minedates;
};

} // namespace kt
