#pragma once
// One location of the city map: an empty slot, a ruin, or the building's picture with its name
// plate, level, can-level-up mark, a function tag or word tip, and the construction hammer with a
// countdown while a queue works on it. It plays the building's own effects and the fire, unlock
// and arrival effects, animates taps, unlocks and finished constructions, and turns a tap on its
// picture into the building's window or entrance.
#include "core/KetravoBehaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "features/city/map/CityMapRecords.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace kt::engine {
class GameObject;
namespace ui {
class UILabel;
class UIProgressBar;
class UISprite;
class UIWidget;
} // namespace ui
} // namespace kt::engine

namespace kt {

class BuildingMapControl;

class BaseBuildingObject : public KetravoBehaviour {
public:
    static constexpr const char* OWNER = "BaseBuildingObject";
    static constexpr const char* FIRE_EFFECT = "fangzizhaohuo_ui_qmv";
    static constexpr const char* HAMMER_EFFECT = "jianzhaozhong_chuizi_UI";
    static constexpr const char* APPEAR_EFFECT = "jianzhao_chuxian_UI";
    static constexpr const char* RUIN_SPRITE = "zc_feixu";
    static constexpr const char* FEATURE_LOCKED_SPRITE = "zc_suodingweikaiqi";
    static constexpr int32_t APPEAR_EFFECT_MS = 2000;
    static constexpr int64_t HIGHLIGHT_MS = 300;
    static constexpr int64_t FLASH_PHASE_MS = 400;
    static constexpr int32_t FLASH_PHASES = 4;
    static constexpr int64_t RISE_MS = 1000;

    std::string_view typeName() const override { return "BaseBuildingObject"; }

    void setMap(BuildingMapControl* map);
    void setData(int32_t locationpos);
    void initBuilding();
    int32_t getLocation() const { return m_locationpos; }
    bool getIsClickSelf(const engine::GameObject* go) const;

    void onStartCreateBuilding() { initBuildState(); }
    void onStartLevelingUp() { initBuildState(); }
    void onStartRemoveBuilding() { initBuildState(); }
    void onRemoveBuildingFinish() { initBuildState(); }
    void onQuitBuilding() { initBuildState(); }
    void onBuildingReinit() { initBuildState(); }
    void onCreateBuildingFinish();
    void onLevelingUpFinish();

    void updateIsCanLevelUp();
    void updateBuildingTag();
    void updateFuncVisible(bool functipvisible);
    void PlayUnLockAction();
    void onChooseBuilding();
    void onTouchBegin() {}
    void onTouchEnd() {}

    engine::Vector3 getGuildWorldPos() const;
    engine::Vector3 getBuildingObjectNamePos() const;
    engine::Vector3 getUIWorldPos() const;

    void Update() override;
    void _OnDestroy() override;

    // Observable state for the map and the tests.
    engine::ui::UISprite* buildSprite() const { return m_buildSp.get(); }
    bool isChoosing() const { return m_ischoosing; }
    bool isFlashing() const { return m_isplayunlockeffect; }
    int32_t flashPhase() const { return m_unlockIndex; }
    bool isRising() const { return m_ismoving; }
    bool isConstructing() const { return m_isconstructing; }
    int32_t hammerKey() const { return m_levelingupeffectkey; }
    int32_t fireKey() const { return m_buildingunopeneffectkey; }
    const std::vector<int32_t>& selfEffectKeys() const { return m_buildingselfeffectkeys; }

private:
    void _init();
    void initBuildState();
    void updateNamePos();
    void initBuildingSelfEffect();
    void stopSelfEffects();
    void onChooseBuildingData(int32_t locationid);
    void addHammer();
    void removeHammer();
    void addFire();
    void removeFire();
    void playAppearEffect();
    bool isRuin() const;
    float modelScale() const;
    int32_t addEffect(const std::string& name, int32_t lifeMs, float x, float y, int32_t rqAdd, float scale,
                      float modelScale, std::function<void()> loaded);
    std::optional<CityMapBuilding> record() const;
    bool beaten() const;
    int32_t spriteHeight() const;

    engine::Ref<BuildingMapControl> m_map;
    engine::Ref<engine::ui::UISprite> m_buildSp;
    engine::Ref<engine::ui::UISprite> m_functagSp;
    engine::Ref<engine::GameObject> m_wordtipform;
    engine::Ref<engine::ui::UILabel> m_wordLb;
    engine::Ref<engine::GameObject> m_upgradingform;
    engine::Ref<engine::ui::UISprite> m_upgradeSp;
    engine::Ref<engine::GameObject> m_lefttimeform;
    engine::Ref<engine::ui::UILabel> m_lefttimeLb;
    engine::Ref<engine::ui::UIProgressBar> m_timeBar;
    engine::Ref<engine::GameObject> m_nameform;
    engine::Ref<engine::ui::UISprite> m_namebgSp;
    engine::Ref<engine::ui::UILabel> m_nameLb;
    engine::Ref<engine::GameObject> m_levelform;
    engine::Ref<engine::ui::UISprite> m_levelBgSp;
    engine::Ref<engine::ui::UILabel> m_levelLb;
    engine::Ref<engine::ui::UISprite> m_canlevelSp;

    int32_t m_nameMaxWidth = 240;
    int32_t m_nameMinWidth = 180;
    int32_t m_namebghalfcircleWidth = 10;
    int32_t m_nameOrigionWidth = 220;
    int32_t m_locationpos = 0;
    bool m_isinit = false;
    bool m_ischoosing = false;
    int64_t m_updatechoosetime = 0;
    bool m_isplayunlockeffect = false;
    int64_t m_unlockeffecttime = 0;
    int32_t m_unlockIndex = 0;
    bool m_ismoving = false;
    int64_t m_movingtime = 0;
    bool m_isconstructing = false;
    int64_t m_constructcounttime = 0;
    int32_t m_levelingupeffectkey = 0;
    int32_t m_buildingunopeneffectkey = 0;
    std::vector<int32_t> m_buildingselfeffectkeys;
    int32_t m_maxselfindexnum = 0;
    int32_t m_finishselfindexnum = 0;
    engine::Ref<engine::GameObject> m_needfollowActionform;
};

// A world point as seen by the current world camera, placed on the interface root at depth 0
// (the point itself while either camera is missing or the point is behind the camera).
engine::Vector3 worldToUIRootPoint(engine::Vector3 world);

} // namespace kt
