/*
 * Keeps the player's mine counters, reminder flags and list of owned mines in step with the
 * server's messages. Mines and records are stamped with the second they arrive, and times are
 * worked out from that stamp when asked for, so nothing has to tick. A changed flag is stored
 * first and then reported to RobMineManager, which redraws the reminders from this data. Lookups
 * return pointers into the mine list, which hold only until the list next changes.
 */
#include "features/campaign/mines/MineData.h"

#include "core/util/TimeUtils.h"
#include "defs/RobMineDefine.h"
#include "features/campaign/mines/MineManager.h"
#include "features/chat/ChatVo.h"
#include "tables/FixedRows.h"
#include "tables/RowLookup.h"
#include "tables/field_outpost.h"

#include <algorithm>

namespace kt {

namespace {

using TipType = RobMineDefine::RobMineTipUpdateType;

// Sums and differences of server counters are taken in 64 bits, so no counter pair overflows.
int32_t clampToInt32(int64_t v) {
    // Clamping comes before the cast, so a sum beyond the 32-bit range stops at its limit instead
    // of wrapping to the other sign.
    return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

} // namespace

RobMineVo::RobMineVo(const qz_net::s_mine& mine, int32_t now)
    : p_id(mine.id), p_owner(mine.owner), p_owner_fightforce(mine.owner_fightforce),
      p_owner_guildname(mine.owner_guildname), p_left_sec(mine.left_sec), p_currenttime(now) {}

int32_t RobMineVo::getLeftTime(int32_t now) const {
    // With 600 seconds left on arrival at second 1000, the answer at 1250 is 350; at 1700 the sum
    // is -100, which becomes 0.
    return clampToInt32(std::max<int64_t>(0, int64_t{p_left_sec} + p_currenttime - now));
}

int32_t RobMineVo::getLeftTime() const {
    return getLeftTime(TimeUtils::GetTime());
}

RobMineRecordVo::RobMineRecordVo(const qz_net::s_m_record& record, int32_t now)
    : p_recordid(record.recordid), p_type(record.type), p_other(record.other), p_result(record.result),
      p_res_count(record.res_count), m_time(record.time), m_currenttime(now) {}

int32_t RobMineRecordVo::getRecordTime(int32_t now) const {
    // The server sends an age, which grows by the time since arrival: 30 on arrival at 1000 is 90
    // at 1060.
    return clampToInt32(int64_t{m_time} + now - m_currenttime);
}

int32_t RobMineRecordVo::getRecordTime() const {
    return getRecordTime(TimeUtils::GetTime());
}

bool Compare(const RobMineRecordVo& a, const RobMineRecordVo& b) {
    return a.getRecordTime() < b.getRecordTime();
}

// One `now` stamps and compares all records, so a clock that ticks during the sort can't change
// the order. Ages 90, 30, 30 come out as 30, 30, 90, the equal ones in arrival order.
std::vector<RobMineRecordVo> sortedRecords(const std::vector<qz_net::s_m_record>& records, int32_t now) {
    std::vector<RobMineRecordVo> out;
    out.reserve(records.size());
    for (const auto& r : records) {
        out.emplace_back(r, now);
    }
    // Every record was made at the same second, so their ages order as they arrived.
    std::stable_sort(out.begin(), out.end(), [now](const RobMineRecordVo& a, const RobMineRecordVo& b) {
        return a.getRecordTime(now) < b.getRecordTime(now);
    });
    return out;
}

// Writes the flags directly, so unlike updateSelfData it refreshes no reminder.
void RobMineData::initSelfData(const qz_net::seize_init_s2c& msg) {
    p_useful_times = msg.used_times;
    p_bought_times = msg.bought_times;
    p_harvest_status = msg.harvest_status;
    p_be_robbed_status = msg.be_robbed_status;
    p_be_invaded_status = msg.be_invaded_status;
}

// The counters are stored before the flag setters run, because each setter calls out to the
// manager.
void RobMineData::updateSelfData(const qz_net::seize_update_s2c& msg) {
    p_useful_times = msg.used_times;
    p_bought_times = msg.bought_times;
    updateHarvest_status(msg.harvest_status);
    updateBe_robbed_status(msg.be_robbed_status);
    updateBe_invaded_status(msg.be_invaded_status);
}

void RobMineData::updateHarvest_status(int32_t status) {
    p_harvest_status = status;
    Global::use<RobMineManager>().updateTipVisible(TipType::CANHARVERST);
}

void RobMineData::updateBe_robbed_status(int32_t status) {
    p_be_robbed_status = status;
    Global::use<RobMineManager>().updateTipVisible(TipType::BEROBSUCCESS);
}

void RobMineData::updateBe_invaded_status(int32_t status) {
    p_be_invaded_status = status;
    Global::use<RobMineManager>().updateTipVisible(TipType::BEROBFAIL);
}

int32_t RobMineData::getLeftTimes() const {
    const auto* row = Proto::fixed_rows::ROBMIEM_COMMON_PROTO.find("the player has only the times bought");
    // Without the table row only the bought times count. With 5 in the row, 2 bought and 3 used, 4
    // are left; with 9 used the sum is -2 and the answer 0.
    const int64_t times = row ? row->times : 0;
    return clampToInt32(std::max<int64_t>(0, times + p_bought_times - p_useful_times));
}

void RobMineData::initMapData(const qz_net::seize_map_info_s2c& msg) {
    p_isInit = true;
    reinitMapData(msg.mine_list);
}

void RobMineData::reinitMapData(const std::vector<qz_net::s_mine>& mines) {
    // One stamp for the whole list, so all its mines count down from the same second.
    const int32_t now = TimeUtils::GetTime();
    p_minedates.clear();
    p_minedates.reserve(mines.size());
    for (const auto& m : mines) {
        p_minedates.emplace_back(m, now);
    }
}

// An unknown id is ignored, not added. A known mine is replaced whole with a new stamp, since its
// seconds left count from this message.
void RobMineData::updateOneMapData(const qz_net::s_mine& mine) {
    auto it =
        std::find_if(p_minedates.begin(), p_minedates.end(), [&](const RobMineVo& v) { return v.p_id == mine.id; });
    if (it != p_minedates.end()) {
        *it = RobMineVo(mine, TimeUtils::GetTime());
    }
}

void RobMineData::addOneMapData(const qz_net::s_mine& mine) {
    p_minedates.emplace_back(mine, TimeUtils::GetTime());
}

void RobMineData::deleteOneMapData(int32_t id) {
    auto it = std::find_if(p_minedates.begin(), p_minedates.end(), [&](const RobMineVo& v) { return v.p_id == id; });
    if (it != p_minedates.end()) {
        p_minedates.erase(it);
    }
}

void RobMineData::clearMapData() {
    p_isInit = false;
    p_minedates.clear();
}

// Null when no mine has the id; don't keep the pointer across an update of the list.
const RobMineVo* RobMineData::getMineDataByProtoId(int32_t id) const {
    auto it = std::find_if(p_minedates.begin(), p_minedates.end(), [&](const RobMineVo& v) { return v.p_id == id; });
    return it != p_minedates.end() ? &*it : nullptr;
}

bool RobMineData::getIsSelfMine(int32_t id) const {
    const auto* mine = getMineDataByProtoId(id);
    const int64_t self = selfRoleId();
    // The zero check keeps a mine whose owner id is 0 from counting as the player's before their
    // own id is known.
    return mine && self != 0 && mine->p_owner.roleid == self;
}

const RobMineVo* RobMineData::getSelfMineData() const {
    // Before the player is known no mine is theirs.
    const int64_t self = selfRoleId();
    if (self == 0) {
        return nullptr;
    }
    // If several mines were the player's, the first in list order would be returned.
    auto it = std::find_if(p_minedates.begin(), p_minedates.end(),
                           [self](const RobMineVo& v) { return v.p_owner.roleid == self; });
    return it != p_minedates.end() ? &*it : nullptr;
}

} // namespace kt
