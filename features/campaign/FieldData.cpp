/*
 * Turns placement table rows into the shared records of the shown field and finds them again by
 * id. The add methods copy a row's transform and path into a new record, set its kind and flags
 * and append it; the getters search linearly and give null when nothing matches. clear must run
 * before another field's rows are added, since nothing here checks for duplicates and the first
 * match wins.
 */
#include "features/campaign/FieldData.h"

#include "tables/RowIds.h"
#include "tables/map_scene.h"

#include <charconv>

namespace kt {

namespace {

template <class Row> void place(FieldBaseVo& vo, const Row& row) {
    vo.m_posx = row.posx;
    vo.m_posy = row.posy;
    vo.m_posz = row.posz;
    vo.m_rotx = row.rotx;
    vo.m_roty = row.roty;
    vo.m_rotz = row.rotz;
    vo.m_scax = row.scax;
    vo.m_scay = row.scay;
    vo.m_scaz = row.scaz;
    vo.m_path = std::string(row.pathname);
}

// The key is a member pointer, so one search serves lists keyed by different fields of the base
// record.
template <class List>
auto firstOf(const List& list, int32_t id, int32_t FieldBaseVo::*key) -> typename List::value_type {
    for (const auto& vo : list) {
        if ((*vo).*key == id) {
            return vo;
        }
    }
    return nullptr;
}

} // namespace

void FieldData::clear() {
    m_monsterData.clear();
    m_boxData.clear();
    m_treasureData.clear();
}

void FieldData::addMonsterData(const Proto::map_monsterprotoItem& row, bool canSee) {
    auto vo = std::make_shared<FieldMonsterVo>();
    place(*vo, row);
    vo->p_levelId = row.level;
    vo->p_isCanSee = canSee;
    vo->m_type = FieldDefine::FieldObjectType::MONSTER;
    m_monsterData.push_back(std::move(vo));
}

void FieldData::addBoxData(const Proto::map_box_protoItem& row) {
    // The row id is text. One that does not parse as a number adds no record, so no box ends up
    // under a false id 0.
    const auto id = Proto::decimalRowId<Proto::map_box_proto>(row.id);
    if (!id) {
        return;
    }
    auto vo = std::make_shared<FieldBoxVo>();
    place(*vo, row);
    vo->m_id = *id;
    // Boxes take no part in the range checks that monsters and mines go through, so they count as
    // in range from the start.
    vo->p_isInAOI = true;
    vo->p_isCanSee = true;
    vo->m_type = FieldDefine::FieldObjectType::BOX;
    m_boxData.push_back(std::move(vo));
}

void FieldData::addTreasureData(const Proto::map_cloud_protoItem& row, int32_t typeId) {
    const auto levelId = Proto::decimalRowId<Proto::map_cloud_proto>(row.id);
    if (!levelId) {
        return;
    }
    auto vo = std::make_shared<FieldTreasureVo>();
    place(*vo, row);
    vo->p_levelId = *levelId;
    vo->p_protoId = typeId;
    vo->p_isCanSee = true;
    vo->m_type = FieldDefine::FieldObjectType::TREASURE;
    m_treasureData.push_back(std::move(vo));
}

FieldVoPtr FieldData::getMonsterDataByLevelID(int32_t levelId) const {
    return firstOf(m_monsterData, levelId, &FieldBaseVo::p_levelId);
}

FieldVoPtr FieldData::getTreasureDataByLevelId(int32_t levelId) const {
    return firstOf(m_treasureData, levelId, &FieldBaseVo::p_levelId);
}

std::shared_ptr<FieldBoxVo> FieldData::getBoxDataById(int32_t id) const {
    for (const auto& vo : m_boxData) {
        if (vo->m_id == id) {
            return vo;
        }
    }
    return nullptr;
}

} // namespace kt
