#pragma once
// The records of the shown field: the outpost monsters, the star and team boxes, and the mines,
// each placed by its placement row.
#include "defs/FieldDefine.h"
#include "defs/OutPostDefine.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "world/model/BaseModel.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Proto {
struct map_monsterprotoItem;
struct map_box_protoItem;
struct map_cloud_protoItem;
} // namespace Proto

namespace kt {

class BaseHead;

struct FieldBaseVo {
    virtual ~FieldBaseVo() = default;
    int32_t p_levelId = 0;
    // The name plate over the record's model; none while it has no model.
    std::shared_ptr<BaseHead> p_head;
    bool p_isInAOI = false;
    bool p_isCanSee = false;
    float m_posx = 0, m_posy = 0, m_posz = 0;
    float m_rotx = 0, m_roty = 0, m_rotz = 0;
    float m_scax = 1, m_scay = 1, m_scaz = 1;
    std::string m_path;
    int32_t m_area = 0;
    World::BaseModelPtr p_model;
    // The model being built for the record; a build that is no longer this one is stale.
    World::BaseModelPtr p_loading;
    FieldDefine::FieldObjectType m_type = FieldDefine::FieldObjectType::MONSTER;

    engine::Vector3 position() const { return {m_posx, m_posy, m_posz}; }
};

struct FieldMonsterVo : FieldBaseVo {};
struct FieldBoxVo : FieldBaseVo {
    int32_t m_id = 0;
};
struct FieldTreasureVo : FieldBaseVo {
    int32_t p_protoId = 0;
};

using FieldVoPtr = std::shared_ptr<FieldBaseVo>;

class FieldData {
public:
    void clear();
    void addMonsterData(const Proto::map_monsterprotoItem& row, bool canSee);
    void addBoxData(const Proto::map_box_protoItem& row);
    void addTreasureData(const Proto::map_cloud_protoItem& row, int32_t typeId);
    FieldVoPtr getMonsterDataByLevelID(int32_t levelId) const;
    FieldVoPtr getTreasureDataByLevelId(int32_t levelId) const;
    std::shared_ptr<FieldBoxVo> getBoxDataById(int32_t id) const;
    const std::vector<FieldVoPtr>& getAllTreasureData() const { return m_treasureData; }

    std::vector<FieldVoPtr> m_monsterData;
    std::vector<std::shared_ptr<FieldBoxVo>> m_boxData;
    std::vector<FieldVoPtr> m_treasureData;
};

} // namespace kt
