#pragma once
// The parts of the line-up window the player touches: the drag handle of a hero's head icon, the
// camera that renders the line-up's models into the window's texture, the slot cells of the slot
// bar, and the learned lord skills of the skill panel in their level groups.
#include "battle/flow/lineup/EmBattleData.h"
#include "core/KetravoBehaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/Texture.h"
#include "engine/ui/UIDragDrop.h"
#include "engine/ui/UIForward.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/windows/DrawsWhenReady.h"
#include "world/model/BaseModel.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kt {

class EmBattleCell;
class EmBattleWnd;

// The hero drag: where a drop goes, whether the move is allowed, the request and the local move.
class EmBattleRoleDrag : public engine::ui::UIDragDropItem {
public:
    // Drops this close sideways count as a move to the neighbour position.
    static constexpr float NEAR_MOVE_X = 150.0f;

    engine::Vector3 origionpos;
    qz_net::field m_data;
    engine::Ref<EmBattleCell> p_parent;

    void setData(const qz_net::field& f) { m_data = f; }
    const qz_net::field& getData() const { return m_data; }

    // The neighbour a drop without a target goes to (1 <-> 2, 3 <-> 4), from the displacement since
    // the drag started; 0 puts the icon back.
    static int32_t nearMoveTarget(int32_t own, engine::Vector3 displacement);
    // The release on a surface, once the toolkit has put the icon back under its board: the
    // tutorial's position, the position dropped on, or a near move.
    void dropOn(engine::GameObject* surface);
    // Moves the dragged hero to a position: refused moves show their reason and put the icon back.
    void doDragToFieldIndex(int32_t target);

    std::string_view typeName() const override { return "EmBattleRoleDrag"; }

protected:
    void onDragDropStart() override;
    void onDragDropRelease(engine::GameObject* surface) override;

private:
    void putBack();
    void showErrors(int64_t dragged, int64_t occupant);
};

// Renders the lord's and the placed heroes' models at five model points into the window's texture.
class EmbattleModelViewCamera : public KetravoBehaviour, public DrawsWhenReady {
public:
    using Models = std::map<int64_t, World::BaseModelPtr>;
    static constexpr int32_t TEXTURE_HEIGHT = 1024;
    static constexpr int32_t DEPTH_BITS = 24;
    static constexpr float MOVE_TIME = 0.2f;
    // Far from every scene, so no scene camera sees the models.
    static constexpr engine::Vector3 FAR_POSITION{-10000.0f, 0.0f, 4.0f};

    std::vector<engine::Ref<engine::GameObject>> m_mpdelPoints;
    Models m_rolemodels;
    std::map<int64_t, int32_t> m_rolemodelpos;
    engine::Ref<engine::GameObject> m_textureObj;
    std::shared_ptr<engine::ui::RenderTexture> m_renderTex;

    // The render texture for a texture widget of tw x th: the widget's shape, 1024 high; none for
    // a widget without height.
    static std::optional<std::pair<int32_t, int32_t>> renderTextureSize(int32_t tw, int32_t th);

    void _Awake() override;
    void _OnDestroy() override;
    void setModelDisplay(const Models& models, engine::GameObject* textureObj);
    void updateRole(const std::vector<qz_net::field>& fields);
    void moveRole(int64_t heroId, int32_t position, float duration);

    std::string_view typeName() const override { return "EmbattleModelViewCamera"; }

private:
    // Places the models at their points and shows them in the texture, once the points are found
    // and the models are handed over.
    void drawWhenReady() override;
    void place(int64_t heroId, int32_t position);
    void releaseTexture();
};

// One slot of the slot bar.
class EmBattleSkillCell : public QVBaseCell {
public:
    static constexpr int32_t TIP_OFFSET = 180;

    engine::Ref<engine::ui::UISprite> m_skillSp;
    engine::Ref<engine::ui::UISprite> m_lockSp;
    engine::Ref<engine::GameObject> m_checkBtn;
    engine::Ref<engine::ui::UILabel> m_lockLb;
    engine::Ref<engine::GameObject> m_nextnode;
    engine::Ref<engine::ui::UILabel> m_conditionStrLb;
    EmBattleVo m_data;
    engine::Ref<EmBattleWnd> p_parent;
    bool is_showSound = false;
    bool is_init = false;

    void _Awake() override;
    void _OnDestroy() override;
    void SetData(const GridData& data) override;
    GridData GetData() override { return std::make_shared<EmBattleVo>(m_data); }
    GridDataId GetDataId() override { return static_cast<int64_t>(m_data.p_slot); }
    const EmBattleVo& data() const { return m_data; }
    void updateSlot(const qz_net::slot_skill& slotskill, int32_t type);
    void onOpenSlot();
    void beginFly();
    void onCheck();

    // A copy of the cell (a flying picture of it) leaves the cell behaviour out.
    std::string_view typeName() const override { return {}; }

private:
    void init();
    void initUI();
};

// One learned lord skill of the skill panel.
class EmBattleLearnSkillCell : public QVBaseCell {
public:
    static constexpr int32_t TIP_OFFSET = 170;

    engine::Ref<engine::ui::UISprite> m_skillSp;
    engine::Ref<engine::ui::UISprite> m_isequipSp;
    engine::Ref<engine::ui::UISprite> m_maskSp;
    engine::Ref<engine::GameObject> m_checkBtn;
    int32_t m_skillid = 0;
    bool m_ishavedata = false;
    int32_t p_type = 0;
    bool is_init = false;

    void _Awake() override;
    void SetData(const GridData& data) override;
    GridData GetData() override { return static_cast<int64_t>(m_skillid); }
    GridDataId GetDataId() override { return static_cast<int64_t>(m_skillid); }
    void updateIsEquip(const qz_net::slot_skill& slotskill);
    void onCheck();

    // A copy of the cell (a flying picture of it) leaves the cell behaviour out.
    std::string_view typeName() const override { return {}; }

private:
    void init();
    void updateUI();
};

// The learned skills of one school level, with its title and its own grid.
class EmbattleLearnBigCell : public QVBaseCell {
public:
    engine::Ref<engine::ui::UIWidget> m_widget;
    engine::Ref<engine::ui::UISprite> m_titleSp;
    engine::Ref<engine::ui::UILabel> m_titleLb;
    engine::Ref<engine::ui::UIGrid> m_contentgrid;
    engine::Ref<engine::GameObject> m_learncellgo;
    std::vector<engine::Ref<EmBattleLearnSkillCell>> m_learnskills;
    int32_t m_skilllevel = 0;
    int32_t p_type = 0;
    bool is_init = false;
    bool is_havedata = false;

    // The title's language key of a level: levels above 4 share the last one.
    static std::string titleKey(int32_t level);
    // The group's height: the title and every started line of cells.
    static int32_t groupHeight(int32_t titleHeight, int32_t cells, int32_t perLine, float cellHeight);

    void _Awake() override;
    void SetData(const GridData& data) override;
    GridData GetData() override { return static_cast<int64_t>(m_skilllevel); }
    GridDataId GetDataId() override { return static_cast<int64_t>(m_skilllevel); }
    int GetContentWidth() override;
    int GetContentHeight() override;
    EmBattleLearnSkillCell* getLearnSkillCellById(int32_t skillId) const;

    std::string_view typeName() const override { return "EmbattleLearnBigCell"; }

private:
    void init();
    void initUI();
};

// Reports the end of a flying skill copy's animation to the line-up.
class EmbattleFlyAnim : public KetravoBehaviour {
public:
    qz_net::slot_skill p_slotskill;
    void FlyFinished();
    std::string_view typeName() const override { return "EmbattleFlyAnim"; }
};

} // namespace kt
