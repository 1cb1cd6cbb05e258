#pragma once
// The role area of the line-up window: an icon board with one head icon per placed hero and the
// lord (dragged between positions), and the model view where their models stand. Both read the
// line-up through the line-up manager and slide what moved.
#include "battle/flow/lineup/EmBattleData.h"
#include "core/KetravoBehaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "ui/windows/WndDrawsWhenReady.h"
#include "world/model/BaseModel.h"

#include <array>
#include <cstdint>
#include <map>
#include <vector>

namespace kt {

namespace engine::ui {
class UISprite;
}

class EmBattleRoleDrag;
class EmBattleIconContral;
class EmBattleRoleModel;
class EmbattleModelViewCamera;

// A hero id with its in-line-up flag.
struct EmBattleRoleVo {
    int64_t p_heroId = 0;
    bool p_enBattle = false;
};

// The drop target of one position.
class EmBattleContainer : public KetravoBehaviour {
public:
    int32_t p_index = 0;
    void setIndex(int32_t index) { p_index = index; }
    int32_t getIndex() const { return p_index; }
    std::string_view typeName() const override { return "EmBattleContainer"; }
};

// One head icon with its drag handle.
class EmBattleCell : public KetravoBehaviour, public WndDrawsWhenReady {
public:
    engine::Ref<engine::ui::UISprite> m_bgSp;
    engine::Ref<engine::ui::UISprite> m_iconSp;
    engine::Ref<EmBattleRoleDrag> m_drag;
    engine::Ref<EmBattleIconContral> m_contral;
    int32_t m_index = 0;
    qz_net::field m_fieldData;

    void _Awake() override;
    void setData(int32_t index);
    void setControler(EmBattleIconContral* control);
    void initUI();
    void updateData(int32_t index);
    bool getIsReady() const { return readyToDraw(); }
    std::string_view typeName() const override { return "EmBattleCell"; }

private:
    void drawWhenReady() override { initUI(); }
};

// The icon board: five anchors, one icon per placed hero and one for the lord.
class EmBattleIconContral : public KetravoBehaviour {
public:
    static constexpr float MOVE_TIME = 0.15f;

    std::array<engine::Vector3, 5> m_roleposes{};
    std::map<int64_t, engine::Ref<EmBattleCell>> p_roleEquips;
    std::vector<engine::Ref<EmBattleContainer>> p_roleEquipsContainer;
    engine::Ref<engine::GameObject> m_rolego;
    bool isinit = false;
    bool ishavedata = false;
    bool isdestroy = false;

    void _Awake() override;
    void _OnDestroy() override;
    void setData();
    void resetData();
    void InitUI();
    void initRoleIcon(int64_t heroid, int32_t fieldid);
    void moveIconRole(const std::vector<qz_net::field>& updatefield);
    void moveRole(int64_t heroId, int32_t tofield, float duration);
    bool getIsReady() const { return isinit && ishavedata; }
    std::string_view typeName() const override { return "EmBattleIconContral"; }

private:
    void clearIcon();
};

// The model view: the models of the lord and the placed heroes, handed to the model camera once
// every one has loaded.
class EmBattleRoleModel : public KetravoBehaviour {
public:
    static constexpr const char* CAMERA_LAYOUT = "EmBattle/EmbattleCamera";

    std::map<int64_t, World::BaseModelPtr> m_rolemodels;
    int32_t totalnum = 0;
    bool isinit = false;
    bool ishavedata = false;
    bool isdestroy = false;
    engine::Ref<engine::GameObject> m_allTexture;
    engine::Ref<engine::GameObject> m_embattlemodelCameras;

    void _Awake() override;
    void _OnDestroy() override;
    void setData();
    void resetData();
    void clearModel();
    void initAllModle();
    void initModle(int64_t heroid, int32_t resid, const World::BaseDataPtr& roledata);
    void update();
    void moveRole(const std::vector<qz_net::field>& updatefield);
    bool getIsReady() const { return isinit && ishavedata; }
    EmbattleModelViewCamera* camera() const;
    std::string_view typeName() const override { return "EmBattleRoleModel"; }

private:
    // Counts model loads, so a model of an earlier load that completes late is let go.
    uint64_t m_loadRound = 0;
};

// The role area: joins the icon board and the model view.
class EmBattleRole : public KetravoBehaviour {
public:
    engine::Ref<EmBattleRoleModel> m_rolemodel;
    engine::Ref<EmBattleIconContral> m_roleicon;

    void initRole();
    void setData();
    void initUI() { setData(); }
    void resetData();
    void updatePos(const std::vector<qz_net::field>& updatefield);
    std::string_view typeName() const override { return "EmBattleRole"; }
};

} // namespace kt
