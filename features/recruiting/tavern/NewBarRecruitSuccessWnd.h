#pragma once
// The recruit result window: what a draw brought, or the hero or mount a card was exchanged for.
// A single result is revealed as a model on a display platform: the background effect plays alone
// for 3.5 s, then the model comes up (with a burst for 5 and 6 stars), then the name and the
// description, then the stars fly in one by one. Any other result is a grid of hero cells in rows
// of five: the first half one by one, a short pause, then the rest, each cell flashing before its
// portrait shows. The bottom bar closes the window or repeats the same draw; a new result replays
// the reveal in the same window. The recruit and discount windows stay hidden meanwhile.
#include "core/KetravoBehaviour.h"
#include "engine/Ref.h"
#include "engine/ui/UIForward.h"
#include "features/recruiting/NewBarWindows.h"
#include "world/model/BaseModel.h"

#include <array>
#include <cstdint>
#include <vector>

namespace kt {

namespace engine {
class AudioSource;
}
class ActionController;
class NewBarRoleCell;

class NewBarRecruitSuccessCell : public KetravoBehaviour {
public:
    static constexpr float EFFECT_TIME = 0.3f;

    void setdata(int32_t protoId, engine::GameObject* heroCellTemplate);
    void startShow();
    bool isShowEnd() const { return m_isShowEnd; }
    void callWinScaleFin();
    void Update() override;
    void _OnDestroy() override;

    NewBarRoleCell* roleCell() const { return m_rolecell.get(); }
    int32_t showStep() const { return m_showStep; }

private:
    int32_t m_protoid = 0;
    engine::Ref<NewBarRoleCell> m_rolecell;
    engine::Ref<engine::AudioSource> m_audio;
    int32_t m_starNum = 0;
    bool m_isShowing = false;
    bool m_isShowEnd = false;
    int32_t m_showStep = 0;
    float m_showTime = 0.0f;
    int32_t m_effectKey = -1;
};

class NewBarRecruitSuccessWnd : public NewBarWindow {
public:
    static constexpr int32_t START_WIDTH = 32;
    static constexpr int32_t STAR_PLACES = 6;
    static constexpr int32_t CELLS_PER_ROW = 5;
    static constexpr float CELL_DX = 180.0f;
    static constexpr float CELL_DY = -175.0f;
    // The background effect plays alone this long before the result shows.
    static constexpr float INTRO_TIME = 3.5f;

    std::string_view typeName() const override { return "NewBarRecruitSuccessWnd"; }

    void _Awake() override;
    void _OnDestroy() override;
    void setData(const Args& list) override;
    void reOpenWnd(const Args& list) override;
    void Update() override;

    bool getIsCanAgain() const;
    void onAgain();
    void onSure();
    // The model's collider: a press shorter than the tap time plays "attack"; a drag turns it.
    void onModelPress(bool press);
    void onModelDrag(float dx);

    // The star x places of a star grade.
    static std::array<int32_t, STAR_PLACES> starXs(int32_t grade);

    int32_t step() const { return m_step; }
    const std::vector<engine::Ref<NewBarRecruitSuccessCell>>& cells() const { return m_cells; }
    const World::BaseModelPtr& model() const { return m_model; }
    engine::GameObject* platform() const { return m_modelPlat.get(); }
    int32_t effectKey() const { return m_effectKey; }
    int32_t burstKey() const { return m_effectShowKey; }

    engine::Ref<engine::GameObject> m_onenode, m_othernode, m_collider, m_starnode, m_tennode, m_rolenode,
        m_cellTemplate, m_bottom, m_surebtn, m_againbtn, m_costnode, m_leftfree, m_free;
    engine::Ref<engine::ui::UILabel> m_rewardstrLb, m_heronameLb, m_tenTitleLb, m_againLb, m_costLb, m_leftfreeLb,
        m_freeLb;
    engine::Ref<engine::ui::UISprite> m_bgsp, m_blacksp, m_costsp;
    std::array<engine::Ref<engine::ui::UISprite>, STAR_PLACES> m_stars;

private:
    void init() override;
    bool readResult(const Args& list);
    void initWnd() override;
    void updateFree10LeftTimes();
    void initModelView();
    void initModel();
    void OnBeforeAgain();
    void runSteps();
    void setStarPos(int32_t k);
    void tintBackground();
    void InitAndPosRole(int32_t i);
    void releaseModel();
    engine::GameObject* blackGo() const;
    void removeEffect(int32_t& key);
    int32_t addEffect(const std::string& name, engine::GameObject* parent, std::function<void()> made = nullptr);

    std::vector<int32_t> m_protoId;
    int32_t m_maxNum = 10;
    int32_t m_type = 0;
    int32_t m_usecard = 0;
    int32_t m_step = -1;
    float m_time = 0.0f;
    float m_roletime = 0.1f;
    float m_middletime = 0.3f;
    float m_startime = 0.3f;
    float m_timedelay = 500.0f;
    float m_starttime = 0.0f;
    int32_t m_starnum = 0;
    int32_t m_starshownum = 0;
    int32_t m_currentMum = 0;
    std::vector<engine::Ref<NewBarRecruitSuccessCell>> m_cells;
    World::BaseModelPtr m_model;
    engine::Ref<ActionController> m_modelController;
    engine::Ref<engine::GameObject> m_modelPlat;
    int32_t m_effectKey = -1;
    int32_t m_effectShowKey = -1;
    bool m_renderPushed = false;
    bool m_soundPaused = false;
    bool m_isDestroyed = false;
    bool m_modelCreated = false;
    engine::Ref<engine::GameObject> m_heroCellTemplate, m_platTemplate;
    engine::Ref<engine::AudioSource> m_audio;
};

} // namespace kt
