#pragma once
// The exchange ladder's main window: the colleges six to a page on a 3D stage that a camera draws
// into the window, a slide across the stage by dragging, the chosen college's name, power, cost,
// challenges left and rewards, and the challenge, buy and strategy actions.
#include "core/KetravoBehaviour.h"
#include "defs/OutPostDefine.h"
#include "engine/Math.h"
#include "engine/ui/Texture.h"
#include "features/campaign/common/FieldResReward.h"
#include "ui/touch/BaseTouchArea.h"
#include "ui/windows/BaseWnd.h"
#include "world/model/BaseModel.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace kt {

namespace engine {
class Camera;
namespace ui {
class UILabel;
class UISprite;
} // namespace ui
} // namespace engine

class NewExChangeWnd;

// One college's figure on the stage: its model on its place's front anchor and lit while chosen,
// on the back anchor and dimmed otherwise, and the beaten mark. A drag across it slides the stage,
// a release that was no drag chooses its college.
class NewExChangeCell : public BaseTouchArea {
public:
    // Shorter drags (in screen pixels) neither slide the stage nor count as a drag.
    static constexpr float DRAG_MIN = 2.0f;
    static constexpr float LIGHT_CHOSEN = 2.0f;
    static constexpr float LIGHT_OTHER = 1.0f;
    static constexpr const char* LIGHT = "_Light";

    std::string_view typeName() const override { return "NewExChangeCell"; }
    void setData(int32_t collegeId, engine::GameObject* rolePos, engine::GameObject* finSp);
    int32_t getCollegeId() const { return m_collegeId; }
    void setSelect(bool select);
    bool isSelected() const { return is_select; }
    void updateFinSp(float diff);
    // The college's figure, once built (none before, or for a college without a model).
    engine::GameObject* modelNode() const { return m_model && m_loaded ? m_model->p_ModelNode() : nullptr; }
    // The "_Light" value of the figure's first material; none without a built figure.
    std::optional<float> light() const;
    void _OnDestroy() override;
    // Gives the figure back to the model cache, lit as the cache keeps its models.
    void releaseModel();

    engine::Ref<NewExChangeWnd> p_parent;
    engine::Ref<engine::GameObject> m_rolePos;
    engine::Ref<engine::GameObject> m_rolefront;
    engine::Ref<engine::GameObject> m_roleback;
    engine::Ref<engine::GameObject> m_finishform;

protected:
    void onTouchBegin() override;
    void onTouchMove() override;
    void onTouchEnd() override;

private:
    void loadModel();
    void placeModel();
    void setLight(float value);

    int32_t m_collegeId = 0;
    World::BaseModelPtr m_model;
    bool m_loaded = false;
    bool is_init = false;
    bool is_select = false;
    bool m_isDrag = false;
    engine::Vector2 m_lastPos;
    engine::Vector3 m_fininitPos;
};

class NewExChangeWnd : public NewBaseWnd {
public:
    static constexpr float SLIDER_MIN = -180.0f;
    static constexpr float SLIDER_MAX = 0.0f;
    static constexpr float SLIDER_SHOW_RIGHT_ROW = -160.0f;
    static constexpr float SLIDER_SHOW_LEFT_ROW = -20.0f;
    static constexpr int32_t SHOWNUMS = 6;
    static constexpr int TEXTURE_W = 1440;
    static constexpr int TEXTURE_H = 600;

    std::string_view typeName() const override { return "NewExChangeWnd"; }
    void setData(engine::GameObject* stage, int32_t firstCollegeId);
    void updateCellPos(float dx);
    void setCellPos(float value);
    void updateRowVisible();
    bool getIsRightToEnd() const { return m_index > 0; }
    bool getIsLeftToEnd() const { return m_index == 0; }
    void onChooseCollegeId(int32_t collegeId, bool isInit);
    void updateRecord();

    // The ladder's order: every college id of the table, ascending, gathered anew at each use.
    static std::vector<int32_t> collegeIds();
    static int32_t getFirstCollegeId();
    static int32_t getTrueIndexByCollegeId(int32_t collegeId);
    static std::vector<int32_t> getShowCollegeIds(int32_t page);
    static int32_t getShowIndexByCollegeId(int32_t collegeId);
    // The resource rewards of the college's outpost, one per resource type, ascending by type.
    static std::vector<FieldResReward> getResReward(int32_t collegeId, int32_t outpostId);
    static int compareFun(const FieldResReward& a, const FieldResReward& b);

    void onChallenge();
    void onBuyChallenge();
    void onCheckStrate();
    void onClickLeft();
    void onClickRight();
    void callbackBuyTimes(int32_t times);
    void onCloseWnd(bool pressed);

    void completedOpen() override;
    void toDestory() override;
    void _OnDestroy() override;

    int32_t m_selectcollegeId = -1;
    float m_sliderValue = 0.0f;
    int32_t m_index = -1;
    std::vector<engine::Ref<NewExChangeCell>> m_cells;
    std::shared_ptr<engine::ui::RenderTexture> m_renderTex;
    engine::Ref<engine::GameObject> m_taiObject;
    engine::Ref<engine::Camera> m_taiCamera;
    engine::Ref<engine::GameObject> m_taiCameraLeft;
    engine::Ref<engine::GameObject> m_taiCameraRight;
    std::map<int32_t, engine::Ref<engine::GameObject>> m_lightPoses;
    std::vector<engine::Ref<engine::GameObject>> m_rolePoses;
    engine::Ref<engine::GameObject> m_effectlight;
    engine::Ref<engine::GameObject> m_leftRowSp;
    engine::Ref<engine::GameObject> m_rightRowSp;
    engine::Ref<engine::GameObject> m_slider;
    engine::Ref<engine::GameObject> m_bottom;

private:
    void init() override;
    void initTai();
    void initCells();
    void initFixLb();
    void registEvent() override;
    void initBottom(int32_t collegeId);
    void initReward(int32_t outpostId);
    void setLightEffectPos();
    void openBuyWnd(OutPostDefine::OutPostBuyLeftType mode);
    engine::GameObject* bottom(std::string_view path) const;
    engine::ui::UILabel* bottomLabel(std::string_view path) const;

    // Pops the render settings, destroys the stage copy and releases its texture, once.
    void releaseStage();

    bool m_renderPushed = false;
};

} // namespace kt
