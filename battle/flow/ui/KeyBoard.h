#pragma once
// One skill button of the battle screen: a manual skill of the player's lord with its icon, its
// cooldown as a shrinking mask and a seconds counter read from battle time (so it stands still
// while the battle does), its remaining uses, a waiting-to-cast mark and a press highlight. A
// click asks the core to cast the skill, or to pre-set it during the entrance show.
//
// The screen passes every cooldown, disable and clear call to all of its buttons; a button
// decides from its own uses and state what it shows.
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/UIForward.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <cstdint>
#include <string>

namespace kt {

namespace engine {
class GameObject;
}
class KeyBoard : public QVBaseCell, public WndDrawsWhenReady {
public:
    static constexpr const char* CAST_FX = "jinenganniu_FX_empty";
    static constexpr const char* PRESS_FX = "jinenganniuanxia_UI";
    static constexpr int32_t CAST_FX_MS = 3000;
    // A sideways drag longer than this is a scroll of the bar, not a press.
    static constexpr float DRAG_CANCEL = 60.0f;
    // Two sprites show the seconds; longer cooldowns show 99 until they are shorter.
    static constexpr int32_t MAX_SHOWN_SECONDS = 99;

    std::string_view typeName() const override { return "KeyBoard"; }

    void initBySkill(int32_t skillId);
    void playCD(int32_t cdtime, int32_t lefttimes);
    void onCastSkill();
    void setDisable(bool isForever);
    void clearWaitCast();

    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_skillId); }
    GridDataId GetDataId() override;
    bool getIsCanUseAgain() const { return m_lefttimes > 0; }
    bool getIsAllReady() const { return readyToDraw(); }

    // Input of the button's background: press or release, drag, click.
    void OnPressed(bool pressed);
    void onDrag(engine::Vector2 delta);
    void onClickSkill();

    void Update() override;
    void _OnDestroy() override;

    // State, for the screen and tests.
    int32_t skillId() const { return m_skillId; }
    int32_t leftTimes() const { return m_lefttimes; }
    bool isCDing() const { return m_isCDing; }
    bool isCasting() const { return m_isCasting; }
    bool isSkillDisable() const { return m_isSkillDisable; }
    int32_t pressFxKey() const { return m_pressFxKey; }
    engine::GameObject* skillWidget() const;
    engine::ui::UIButton* button() const { return m_skillBtn.get(); }
    engine::ui::UISprite* mask() const { return m_maskSp.get(); }
    engine::ui::UISprite* selectSp() const { return m_selectSp.get(); }
    engine::ui::UISprite* skillIcon() const { return m_skillSp.get(); }
    engine::ui::UILabel* typeLb() const { return m_typeLb.get(); }
    engine::ui::UISprite* oneTimeSp() const { return m_onetimeSp.get(); }
    engine::GameObject* twoTimeNode() const { return m_twotimeNode.get(); }
    engine::ui::UISprite* timeLeftSp() const { return m_timeletfSp.get(); }
    engine::ui::UISprite* timeRightSp() const { return m_timerightSp.get(); }
    engine::GameObject* waitNode() const { return m_waitNode.get(); }
    engine::GameObject* leftCountForm() const { return m_leftcountform.get(); }
    engine::ui::UILabel* leftCountLb() const { return m_leftcountLb.get(); }

private:
    void drawWhenReady() override { initUI(); }
    void _init();
    void initUI();
    void setLeftTimes(int32_t n);
    void setTime(int32_t t);
    void onCdFinished();
    void setBtnEnable(bool enable);
    bool canClickSkill() const;
    void showHighlight();
    void dropHighlight();
    void onSkillPreset();
    void setMask(float fill);

    const std::string timestr = "daojishi_";
    int32_t m_skillId = 0;
    bool m_isCasting = false;
    bool m_isCDing = false;
    int32_t m_lefttimes = 1;
    bool m_isSkillDisable = false;
    int32_t m_CDTime = 0;
    int32_t m_startTime = -1;
    engine::Ref<engine::ui::UISprite> m_skillSp;
    engine::Ref<engine::ui::UIButton> m_skillBtn;
    engine::Ref<engine::ui::UISprite> m_maskSp;
    engine::Ref<engine::ui::UISprite> m_selectSp;
    engine::Ref<engine::ui::UILabel> m_typeLb;
    engine::Ref<engine::ui::UISprite> m_onetimeSp;
    engine::Ref<engine::GameObject> m_twotimeNode;
    engine::Ref<engine::GameObject> m_waitNode;
    engine::Ref<engine::ui::UISprite> m_timeletfSp;
    engine::Ref<engine::ui::UISprite> m_timerightSp;
    engine::Ref<engine::GameObject> m_leftcountform;
    engine::Ref<engine::ui::UILabel> m_leftcountLb;
    engine::Ref<engine::GameObject> m_skillbg;
    bool m_hadPlay = false;
    int32_t m_pressFxKey = 0;
    float m_dragDis = 0.0f;
};

} // namespace kt
