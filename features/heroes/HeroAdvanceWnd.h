#pragma once
// The advance windows: the advance window (the heroes that can advance along the bottom, the
// chosen hero's model, stars and advance level, the next level's effect, the stone and duplicate
// costs and the promote button), its list cell, the list of the 25 advance steps of a hero kind,
// and the preview of the model a kind takes at the advance level that changes its look.
#include "core/KetravoBehaviour.h"
#include "engine/Ref.h"
#include "engine/ui/Texture.h"
#include "engine/ui/UIForward.h"
#include "protocol/records.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"
#include "world/data/BaseData.h"
#include "world/model/BaseModel.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kt {

namespace engine {
class Camera;
}
class BaseItem;
class QVGridList;

// A model shown on a display stage far from the world: built through the model cache, turned by
// drags, "attack" on a short tap. Shared by both model windows. Anchored: the stage goes with its
// window, and a build that completes afterwards places nothing.
class AdvanceModelStage : public engine::Anchored {
public:
    static constexpr float TAP_MS = 500.0f;

    ~AdvanceModelStage() { release(); }
    // The stage copied from its layout and its camera; none (logged) without a layout.
    bool makeStage(engine::GameObject* layout, engine::GameObject* parent);
    // Builds `modelId` (seated on the mount prototype `ride` before any advance, when not 0)
    // unless it is already shown; `win` plays "win" once it is built.
    void show(int32_t modelId, bool win, int32_t ride = 0);
    void release();
    void destroyStage();
    // A preview stage: the stage copied from its layout away from everything, its camera at the
    // preview's spot and fitted to the screen, rendering into a square texture of `side` pixels
    // shown on `widget`. False (logged) without a layout.
    bool makePreviewStage(engine::GameObject* layout, int32_t side, engine::GameObject* widget);
    // The model released, the stage destroyed and the texture released.
    void tearDown();
    const std::shared_ptr<engine::ui::RenderTexture>& renderTexture() const { return m_renderTex; }
    void playWin();
    void onPress(bool pressed);
    void onDrag(float dx);

    int32_t modelId() const { return m_modelId; }
    int32_t ride() const { return m_ride; }
    const World::BaseModelPtr& model() const { return m_model; }
    engine::GameObject* stage() const { return m_modelPlat.get(); }
    engine::Camera* camera() const { return m_modelPlatCamera.get(); }

private:
    World::BaseModelPtr m_model;
    int32_t m_modelId = 0;
    int32_t m_ride = 0;
    engine::Ref<engine::GameObject> m_modelPlat;
    engine::Ref<engine::Camera> m_modelPlatCamera;
    std::shared_ptr<engine::ui::RenderTexture> m_renderTex;
    int64_t m_starttime = 0;
    // Counts builds, so that a model built after a newer one was asked for is not placed.
    uint64_t m_build = 0;
};

class HeroAdvanceCell : public QVBaseCell, public DrawsWhenReady {
public:
    std::function<void(HeroAdvanceCell&)> p_chooseAction;
    std::function<bool(const World::BaseDataPtr&)> p_func;

    std::string_view typeName() const override { return "HeroAdvanceCell"; }

    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_roleData); }
    void initRoleGo(engine::GameObject* headLayout);
    void setSelect(bool select);
    void onChoose();
    static void onClickRoleCell(const World::BaseDataPtr& hero);
    bool getIsReady() const { return is_init && readyToDraw(); }

    const World::BaseDataPtr& hero() const { return m_roleData; }

    engine::Ref<engine::GameObject> m_heroPos;
    engine::Ref<engine::GameObject> m_roleCell;
    engine::Ref<engine::GameObject> m_chooseBtn;
    engine::Ref<engine::ui::UILabel> m_hadchooseLb;

private:
    void initCell();
    void drawWhenReady() override;

    World::BaseDataPtr m_roleData;
    bool is_init = false;
};

class HeroAdvanceWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    static constexpr int32_t START_WIDTH = 31;

    std::string_view typeName() const override { return "HeroAdvanceWnd"; }

    void setData(engine::GameObject* stageLayout, engine::GameObject* heroCellLayout,
                 engine::GameObject* itemCellLayout, const World::BaseDataPtr& hero);
    void initHeroInfo(const World::BaseDataPtr& hero, bool isfirst);
    void onChooseCell(HeroAdvanceCell& cell);
    bool getIsSelect(const World::BaseDataPtr& hero) const { return hero && hero == m_selectData; }
    void onPromote();
    void onUpgradeSuccess(int64_t heroId, const std::vector<qz_net::kvobject>& change_attrs);
    void onClose();
    void onArrow(int32_t step);

    void _OnDestroy() override;

    // Read back (tests).
    const World::BaseDataPtr& selected() const { return m_selectData; }
    AdvanceModelStage& stage() { return m_stage; }
    int32_t effectKey() const { return m_effectShowKey; }

    engine::Ref<engine::GameObject> m_leftNode, m_nextNode, m_leftBottom, m_collider, m_starNode;
    engine::Ref<engine::ui::UILabel> m_nameLb, m_advanceLb, m_attackLb, m_curLb, m_nextLb, m_desLb, m_stoneLb,
        m_heroNumLb, m_rightTipLb, m_bottomTipLb;
    engine::Ref<engine::ui::UISprite> m_attackSp, m_skillTagSp, m_heroFrameSp, m_heroHeadSp;
    std::array<engine::Ref<engine::ui::UISprite>, 6> m_starsps;
    engine::Ref<BaseItem> m_stoneItem;
    engine::Ref<engine::GameObject> m_promoteBtn;
    engine::Ref<QVGridList> m_grid;
    engine::Ref<QVGridList> m_gridinfo;

private:
    void init();
    void drawWhenReady() override;
    void initBottom(const World::BaseDataPtr& hero);
    std::vector<World::BaseDataPtr> sortedHeroes() const;
    void showDescription(const std::string& des);

    AdvanceModelStage m_stage;
    engine::Ref<engine::GameObject> m_itemcellGo, m_rolecellGo;
    int32_t m_effectShowKey = 0;
    World::BaseDataPtr m_selectData;
    World::BaseDataPtr m_openHero; // the hero the window was opened on
    bool m_renderPushed = false;
};

class HeroAdvancePreWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    std::string_view typeName() const override { return "HeroAdvancePreWnd"; }

    void setData(int32_t protoId, int32_t advanceLevel);

    engine::Ref<QVGridList> m_grid;
    int32_t m_protoId = 0;
    int32_t m_advancelevle = 0;

private:
    void init();
    void drawWhenReady() override;
};

class HeroAdvanceModelPreWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    static constexpr int32_t TEXTURE_SIDE = 1440;
    static constexpr int32_t DEPTH_BITS = 24;

    std::string_view typeName() const override { return "HeroAdvanceModelPreWnd"; }

    void setData(engine::GameObject* stageLayout, int32_t protoId);
    void _OnDestroy() override;

    AdvanceModelStage& stage() { return m_stage; }
    const std::shared_ptr<engine::ui::RenderTexture>& renderTexture() const { return m_stage.renderTexture(); }

private:
    void init();
    void drawWhenReady() override;
    void showModel();

    AdvanceModelStage m_stage;
    engine::Ref<engine::GameObject> m_roletexture, m_stageLayout;
    int32_t m_protoId = 0;
    bool m_renderPushed = false;
};

// The model windows' lighting while they are open.
void pushAdvanceRender();

// Presses and drags on `widget` go to the stage while `owner` lives.
void bindModelTouch(engine::GameObject* widget, AdvanceModelStage* stage, engine::Behaviour* owner);

} // namespace kt
