#pragma once
// The battle screen: remaining time, wave counter and flying wave banner, the boss head with its
// HP, the pause button, the auto-battle switch, one skill button per manual skill of the player's
// lord, the side panel of the battle type and the attribute-boost tip.
//
// It is built once, when both its layout (with the templates the coordinator hands over) and the
// battle values are there, whichever comes second. Calls before that are remembered (a cooldown,
// the wave) or do nothing.
#include "battle/flow/ui/KeyBoard.h"
#include "core/KetravoBehaviour.h"
#include "core/OrderedMap.h"
#include "engine/Ref.h"
#include "engine/ui/UIForward.h"
#include "ui/windows/WndDrawsWhenReady.h"
#include "world/data/BaseData.h"

#include <cstdint>
#include <memory>
#include <string>

namespace kt {

namespace engine {
class GameObject;
}
class BattleAttrAddTip;
class BattleHelperWnd;

class BattleUIWnd : public KetravoBehaviour, public WndDrawsWhenReady {
public:
    static constexpr int32_t SHOW_NUM = 6;
    static constexpr const char* AUTOBTNPATH = "zidongshifa";
    static constexpr const char* NORMALBTNPATH = "zidongshifa";
    static constexpr const char* AUTO_FX = "zidongzhandou_UI";
    static constexpr int32_t AUTO_TAG_OPEN = 1;
    static constexpr int32_t AUTO_TAG_CLOSE = 2;
    static constexpr float WAVE_FLY_MOVE = 1.8f;
    static constexpr float WAVE_FLY_STAY = 0.8f;

    std::string_view typeName() const override { return "BattleUIWnd"; }

    void setHelperWnd(engine::GameObject* itemCell, engine::GameObject* panel, engine::GameObject* chat);
    void logicInit(bool isBoss, int32_t currentwave, int32_t maxwave);
    void onGameStart(int32_t cdtime) { playSkillCd(0, cdtime); }
    void playSkillCd(int32_t skillid, int32_t cdtime);
    void disableSkill(bool isForever);
    void clearWaitCast(int32_t skillId);
    void onCastSkill(int32_t skillId);
    KeyBoard* getKeyBoardBySkillId(int32_t skillid) const;
    // Keyed by skill id, as the buttons are registered.
    engine::GameObject* getSkillWidgetByIndex(int32_t index) const;
    void setBattleLeftTime(int32_t lefttime);
    void setBattleWave(int32_t currentwave);
    void FlyBattleWave(int32_t wave);
    void setMultiOffLine(int32_t teamIndex);
    void addGuildBossDamage(int64_t damage);
    void hideAllBattleUIEffect();
    void toDestory();

    void onPause();
    void onAuto();

    void _OnDestroy() override;

    // State, for the coordinator and tests.
    // A screen on its way out is no longer ready, though it goes only at the frame's end.
    bool getIsReady() const { return readyToDraw() && !m_leaving; }
    bool isAuto() const { return m_isAuto; }
    bool canClickAuto() const { return m_canClickAuto; }
    int32_t autoButtonFx() const { return m_autoButtonFx; }
    size_t keyBoardCount() const { return m_keybords.size(); }
    BattleHelperWnd* helperWnd() const { return m_helperWnd.get(); }
    BattleAttrAddTip* attrAddTip() const { return m_attraddTip.get(); }
    engine::GameObject* node(std::string_view path) const;

private:
    void resourceInit();
    // Builds the screen from its layout and the battle's waves, once.
    void drawWhenReady() override { initUI(); }
    void initUI();
    void initSkillUI();
    void updateBattleWave();
    void updateBossHead();
    void listenBoss();
    void stopBoss();
    void updateBoss(int32_t key, const World::AttrValue& oldValue, const World::AttrValue& newValue);
    void addHelperPanel();
    void setSkillAuto(bool isAuto);
    bool autoShown() const;
    void hideAuto();
    engine::GameObject* copyUnder(engine::GameObject* tmpl, engine::GameObject* parent) const;
    engine::GameObject* keepTemplate(engine::GameObject* tmpl);

    std::string m_cellPrefabPath;
    OrderedMap<int32_t, engine::Ref<KeyBoard>> m_keybords;
    bool m_hadPlay = false;
    int32_t m_hadPlayCdTime = 0;
    engine::Ref<engine::GameObject> m_timenode;
    engine::Ref<engine::ui::UILabel> m_timeTf;
    engine::Ref<engine::GameObject> m_wavenode;
    engine::Ref<engine::ui::UILabel> m_waveLb;
    engine::Ref<engine::GameObject> m_pauseBtn;
    engine::Ref<engine::ui::UIButton> m_autoBtn;
    engine::Ref<engine::GameObject> m_skillgo;
    engine::Ref<engine::GameObject> m_autoLock;
    bool m_leaving = false;
    bool m_built = false;
    bool m_isBoss = false;
    int32_t m_currentwave = 1;
    int32_t m_maxwave = 1;
    int32_t m_autoButtonFx = 0;
    bool m_isAuto = false;
    bool m_canClickAuto = true;
    engine::Ref<engine::GameObject> m_bossHead;
    engine::Ref<engine::ui::UISprite> m_bossHpSp;
    engine::Ref<engine::ui::UILabel> m_bossHPLabel;
    engine::Ref<engine::ui::UILabel> m_bossNameLabel;
    engine::Ref<engine::GameObject> m_itemcellPrefab;
    engine::Ref<engine::GameObject> m_helperPrefab;
    engine::Ref<engine::GameObject> m_chatPrefab;
    engine::Ref<engine::GameObject> m_templates;
    engine::Ref<engine::GameObject> m_topLeft;
    engine::Ref<engine::GameObject> m_bottomLeft;
    engine::Ref<engine::GameObject> m_bottomRight;
    engine::Ref<engine::GameObject> m_skillView;
    engine::Ref<engine::GameObject> m_touchCollider;
    engine::Ref<BattleHelperWnd> m_helperWnd;
    engine::Ref<BattleAttrAddTip> m_attraddTip;
    engine::Ref<engine::GameObject> m_waveflynode;
    engine::Ref<engine::ui::UILabel> m_waveflyLb;
    // The boss whose HP the head follows; its listener goes with the screen.
    std::weak_ptr<World::BaseData> m_bossData;
};

} // namespace kt
