#include "features/city/BuildingData.h"

#include "core/log/LoggerHelper.h"
#include "features/city/BuildingUtil.h"
#include "protocol/building.h"
#include "tables/RowLookup.h"
#include "tables/city_building.h"

namespace kt {

BaseBuildingVo::BaseBuildingVo(const qz_net::building_data& data)
    : p_locationId(data.location), p_buildtype(data.type), p_buildlevel(data.level), p_buildstatus(data.status) {}

BaseBuildingVo::BaseBuildingVo(int32_t locationId)
    : p_locationId(locationId), p_buildlevel(1), p_buildstatus(static_cast<int32_t>(State::NORMAL)) {
    if (const auto* row = Proto::findRow<Proto::build_pos_proto>(int64_t{locationId})) {
        p_buildtype = row->default_build;
    }
}

void BaseBuildingVo::updateData(const qz_net::building_data& data) {
    p_buildtype = data.type;
    p_buildlevel = data.level;
    p_buildstatus = data.status;
}

bool BaseBuildingVo::getIsArriveMaxLevel() const {
    return p_buildlevel >= BuildingUtil::getBuildingMaxLevel(p_buildtype);
}

void BuildingData::initData(const qz_net::building_init_s2c& msg) {
    _initData(msg.list);
}
void BuildingData::reinitData(const qz_net::building_reinit_s2c& msg) {
    _initData(msg.list);
}

void BuildingData::_initData(const std::vector<qz_net::building_data>& list) {
    m_builddatas.clear();
    for (const auto& d : list) {
        addBuildingData(d);
    }
}

BaseBuildingVoPtr BuildingData::addBuildingData(const qz_net::building_data& data) {
    if (const BaseBuildingVoPtr* have = m_builddatas.find(data.location)) {
        return *have;
    }
    return m_builddatas.put(data.location, std::make_shared<BaseBuildingVo>(data));
}

void BuildingData::updateData(const qz_net::building_update_data_s2c& msg) {
    if (const BaseBuildingVoPtr* have = m_builddatas.find(msg.data.location)) {
        (*have)->updateData(msg.data);
    }
}

void BuildingData::deleteBuildingData(int32_t location) {
    m_builddatas.erase(location);
}

BaseBuildingVoPtr BuildingData::getBuildDataAtPos(int32_t location) const {
    const BaseBuildingVoPtr* have = m_builddatas.find(location);
    return have ? *have : nullptr;
}

BaseBuildingVoPtr BuildingData::getMaxLevelBuildDataByType(int32_t type) const {
    BaseBuildingVoPtr best;
    m_builddatas.forEach([&](int32_t, const BaseBuildingVoPtr& vo) {
        if (vo->p_buildtype == type && (!best || vo->p_buildlevel > best->p_buildlevel)) {
            best = vo;
        }
    });
    return best;
}

BaseBuildingVoPtr BuildingData::getMinLevelBuildDataByType(int32_t type) const {
    BaseBuildingVoPtr best;
    m_builddatas.forEach([&](int32_t, const BaseBuildingVoPtr& vo) {
        if (vo->p_buildtype != type) {
            return;
        }
        if (!best || (vo->p_buildlevel != 0 && vo->p_buildlevel < best->p_buildlevel)) {
            best = vo;
        }
    });
    return best;
}

int32_t BuildingData::getHadBuildingNumsByBuildingType(int32_t type) const {
    int32_t n = 0;
    m_builddatas.forEach([&](int32_t, const BaseBuildingVoPtr& vo) { n += vo->p_buildtype == type ? 1 : 0; });
    return n;
}

int32_t BuildingData::getMaxLevelByType(int32_t type) const {
    BaseBuildingVoPtr best = getMaxLevelBuildDataByType(type);
    return best ? best->p_buildlevel : 0;
}

std::vector<BaseBuildingVoPtr> BuildingData::getbuildingVoByType(int32_t type) const {
    std::vector<BaseBuildingVoPtr> out;
    m_builddatas.forEach([&](int32_t, const BaseBuildingVoPtr& vo) {
        if (vo->p_buildtype == type) {
            out.push_back(vo);
        }
    });
    return out;
}

std::vector<BaseBuildingVoPtr> BuildingData::getAllBuildingVos() const {
    std::vector<BaseBuildingVoPtr> out;
    m_builddatas.forEach([&](int32_t, const BaseBuildingVoPtr& vo) { out.push_back(vo); });
    return out;
}

} // namespace kt
