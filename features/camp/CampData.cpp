/*
 * Holds the player's camp state and answers cooldown and rights questions from it and the tables.
 * Init, reinit and update messages all end in the same three-field setter, so whichever came last
 * replaces camp, join time and position together. Rights checks keep no state: they hand the
 * operation over as a plain number to the shared position-rights template.
 */
#include "features/camp/CampData.h"

#include "core/log/LoggerHelper.h"
#include "tables/ConstantTables.h"
#include "tables/PositionRights.h"
#include "tables/camp.h"

#include <algorithm>
#include <climits>

namespace kt {

void CampData::initForceData(const qz_net::force_init_s2c& msg) {
    initForceData(msg.force, msg.last_join_timestamp, msg.force_position);
}

void CampData::initForceData(int32_t force, int32_t timestamp, int32_t force_position) {
    p_force = force;
    m_last_join_timestamp = timestamp;
    p_force_position = force_position;
}

void CampData::reinitForceData(const qz_net::force_reinit_s2c& msg) {
    initForceData(msg.force, msg.last_join_timestamp, msg.force_position);
}

void CampData::updateForceData(const qz_net::force_update_s2c& msg) {
    initForceData(msg.force, msg.last_join_timestamp, msg.force_position);
}

int32_t CampData::getLeftCdJoinTime(int32_t now) const {
    // Both terms are widened before the sum, so a late timestamp plus the cooldown can't overflow.
    // Joined at 1000 with a cooldown of 600 it ends at 1600: at 1500 there are 100 left, at 1700
    // the -100 is clamped to 0.
    const int64_t ends =
        int64_t{campConstValue(Proto::fixed_rows::CAMP_CONST_VALUE_JOINCD)} + int64_t{m_last_join_timestamp};
    return static_cast<int32_t>(std::clamp<int64_t>(ends - now, 0, INT32_MAX));
}

int32_t campConstValue(const Proto::FixedRow<Proto::force_common_proto>& row) {
    return Proto::ForceCommon::first(row, "the camp setting is 0");
}

// Rights.

namespace {
using Positions =
    Proto::PositionRights<Proto::force_pos_proto, Proto::force_pos_protoItem, &Proto::force_pos_protoItem::authority>;
} // namespace

bool CampRights::positionHas(int32_t position, CampDefine::CampOptType type) {
    return Positions::has(position, static_cast<int32_t>(type));
}

bool CampRights::positionOver(int32_t own, int32_t target, CampDefine::CampOptType type) {
    return Positions::over(own, target, static_cast<int32_t>(type), static_cast<int32_t>(CampDefine::Position::KING));
}

std::vector<int32_t> CampRights::positionsWith(CampDefine::CampOptType type) {
    return Positions::with(static_cast<int32_t>(type));
}

} // namespace kt
