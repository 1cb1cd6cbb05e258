#pragma once
// The dungeon scene's pieces: the level entity that owns the current level's model and the
// rival's head (the head comes once the model is built and the camera's entry move has ended),
// the touch that turns a tap on the model into the level's challenge window, and the rival's head
// with its name, guild, enemy tag, level and the change of rival.
#include "engine/Ref.h"
#include "features/dungeon/DunGeonData.h"
#include "features/world_map/SceneHeads.h"
#include "protocol/dungeon.h"
#include "ui/touch/BaseTouchArea.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace kt {

namespace World {
class BaseModel;
}
namespace engine::ui {
class BoxCollider;
}

class DunGeonRivalHead final : public DunGeonHead {
public:
    DunGeonRivalHead(std::shared_ptr<World::BaseModel> owner, qz_net::dungeon_rival_info_s2c data);
    void updateInfo() override;
    void dispose() override;
    void onClickChange();
    void onChangeRoleSuccess();
    DunGeonBaseInfoVo roleInfo() const { return DunGeonBaseInfoVo(m_data.rival_info); }

protected:
    void onTemplate() override;
};

class DunGeonLevelEntity : public engine::Anchored {
public:
    explicit DunGeonLevelEntity(qz_net::dungeon_rival_info_s2c data);

    void Create();
    void onCreateModelFin();
    void setShouldPos();
    void createHead();
    void CreateHead();
    void refreshData(const qz_net::dungeon_refresh_rival_info_s2c& msg);
    void onClickLevelModel();
    bool isMyModel(const engine::GameObject* go) const;
    void updateHeadPos();
    void onChangeRoleSuccess();
    void Destroy();

    qz_net::dungeon_rival_info_s2c m_data;
    bool p_isDestroy = false;
    bool p_isCreate = false;
    bool p_isHeadCanCreate = false;
    std::shared_ptr<World::BaseModel> p_levelModel;
    std::shared_ptr<DunGeonRivalHead> m_header;

private:
    // Changes with every model asked for, so a model that finishes after another was asked for
    // is not placed.
    uint64_t m_modelSerial = 0;
};

class DunGeonTouch : public BaseTouchArea {
public:
    std::string_view typeName() const override { return "DunGeonTouch"; }
    void onTouchBegin() override;
    void onTouchEnd() override;

    bool isCanSendMessage() const;
    void onTouchCollider(engine::ui::BoxCollider* co);
    void onClickCollider(engine::GameObject* go);
    void onMoveUpCollider(engine::GameObject* go);
    void setSelect(bool isSelect, engine::GameObject* go);

    float m_dragMax = 40.0f;
    engine::Ref<engine::GameObject> m_clickGo;
};

} // namespace kt
