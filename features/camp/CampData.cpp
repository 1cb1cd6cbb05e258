#include "features/camp/CampData.h"

#include "core/log/LoggerHelper.h"
#include "tables/ConstantTables.h"
#include "tables/RowIds.h"
#include "tables/RowLookup.h"
#include "tables/camp.h"

#include <algorithm>
#include <charconv>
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
    const int64_t ends = int64_t{campConstValue(CampDefine::CAMP_CONST_VALUE_JOINCD)} + int64_t{m_last_join_timestamp};
    return static_cast<int32_t>(std::clamp<int64_t>(ends - now, 0, INT32_MAX));
}

int32_t campConstValue(std::string_view key) {
    return Proto::ForceCommon::first(key, "the camp setting is 0");
}

namespace {

const Proto::force_pos_protoItem* posRow(int32_t position) {
    const auto* row = Proto::findRow<Proto::force_pos_proto>(int64_t{position}, "that position holds no rights");
    return row;
}

bool lists(const Proto::force_pos_protoItem& row, CampDefine::CampOptType type) {
    const int32_t want = static_cast<int32_t>(type);
    for (size_t i = 0; i < row.authority.size(); ++i) {
        if (row.authority[i] == want) {
            return true;
        }
    }
    return false;
}

} // namespace

bool CampRights::positionHas(int32_t position, CampDefine::CampOptType type) {
    const auto* row = posRow(position);
    return row && lists(*row, type);
}

bool CampRights::positionOver(int32_t own, int32_t target, CampDefine::CampOptType type) {
    const auto* mine = posRow(own);
    if (!mine || !lists(*mine, type)) {
        return false;
    }
    if (own == static_cast<int32_t>(CampDefine::Position::KING)) {
        return true;
    }
    const auto* theirs = posRow(target);
    return theirs && mine->order < theirs->order;
}

std::vector<int32_t> CampRights::positionsWith(CampDefine::CampOptType type) {
    std::vector<int32_t> out;
    Proto::force_pos_proto::Instance().ListItem([&](const Proto::force_pos_protoItem& row) {
        if (lists(row, type)) {
            if (const auto id = Proto::decimalRowId<Proto::force_pos_proto>(row.id)) {
                out.push_back(*id);
            }
        }
    });
    return out;
}

} // namespace kt
