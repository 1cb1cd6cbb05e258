#pragma once
// The single door to the heads-up displays: exactly one is shown at a time, the main screen
// (MainUIWnd, modes 1-3 and 5-7) or the battle display (mode 4). The coordinator loads and swaps
// them when the mode changes and forwards the rest of the system's calls to whichever is present;
// every forwarded call is harmless while the display it needs is absent or still loading (a
// query then answers none or false).
#include "core/Args.h"
#include "core/BaseManager.h"
#include "core/assets/AssetType.h"
#include "engine/Math.h"
#include "engine/Ref.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kt {

namespace engine {
class Behaviour;
class GameObject;
class Object;
} // namespace engine

class BattleHud;
class MainUIWnd;

class UICenterManager : public BaseManager<UICenterManager> {
public:
    using Done = std::function<void()>;

    // Modes outside 1-7 are ignored. Mode 4 always loads a new battle display (closing the main
    // screen and any battle display already shown); other modes change the main screen's look, or
    // load it when absent. `changeFinCall` runs once the mode's display is ready.
    void changeMainUI(int32_t type, Done changeFinCall = {});
    void closeMainWnd();
    void closeBattleWnd();

    // The displays, none while absent or loading.
    MainUIWnd* getMainWnd() const;
    BattleHud* getBattleWnd() const;
    // The main screen's mode, 0 without a main screen.
    int32_t mainMode() const;
    // Whether the main screen exists and is collapsed (the tutorial starts no step then).
    bool isMainUICollapsed() const;

    // --- Forwarded to the main screen.
    void UpdataTips(const std::string& tipKey, bool all);
    void UpdateBtnVisible(const std::string& tipKey);
    void UpdateRankName();
    void ReupdateShow();
    engine::Behaviour* getBuildTouch() const;
    engine::Behaviour* getCampTouch() const;
    engine::Behaviour* getMainTouch() const;
    void onClickWorldMapName(const std::string& name);
    void onWorldMapTouchMove(engine::Vector2 delta);
    void setMainUIVisible(bool visible);
    void clearChatInfo(int32_t channel);
    bool isChatPanelActive() const;
    void onVipLevelChange();
    void onSceneProgressChange(int32_t fieldId);
    void onUpdateFieldBoxState(int32_t boxId);
    engine::GameObject* getProgressBoxGuideArea(int32_t boxId) const;
    engine::GameObject* getTargetTransformByItemid(int32_t id) const;
    void flyResCallBack(int32_t id);
    void UpdateAchieveFeatureTask();
    void onSceneClear();
    void setMainWorldCameraByBuildingName(const std::string& buildingName);
    void openWnd(int32_t buildingType, const Args& args);
    void onSceneMove();
    void onCameraPull(bool pulled);
    void cameraReturn();

    // --- Forwarded to the battle display.
    void InitBattle(bool isBoss, int32_t wave, int32_t waveCount);
    void playSkillCd(int32_t skillId, float cd);
    void firstplaySkillCd(float cd);
    void setMultiOffLine(int32_t teamIndex);
    void addGuildBossDamage(int64_t damage);
    void onCastSkill(int32_t skillId);
    void disableSkill(bool forRest);
    void clearWaitCast(int32_t skillId);
    engine::GameObject* getKeyBoardBySkillId(int32_t skillId) const;
    void hideAllBattleUIEffect();
    engine::GameObject* getSkillWidgetByIndex(int32_t index) const;
    void setBattleLeftTime(int32_t seconds);
    void setBattleWave(int32_t wave);
    void FlyBattleWave(int32_t wave);

    // Shows or hides the whole main interface layer, whichever display is present.
    void setMainUILayerActive(bool visible);
    // Developer aid: points the city camera at the next building in turn.
    void TestChangeBuildings();

private:
    void openWndUI(int32_t type, Done changeFinCall);
    void mainLoaded(uint64_t request, const std::vector<AssetObject>& objs, int32_t type, Done done);
    void battleLoaded(uint64_t request, const std::vector<AssetObject>& objs, Done done);
    // The first template copied under the main interface layer as `name`; none, with everything
    // released and `done` run, when the display is no longer wanted or did not load.
    engine::GameObject* placeLoaded(bool wanted, const std::vector<AssetObject>& objs, std::string_view name,
                                    Done& done);

    engine::Ref<MainUIWnd> p_mainWnd;
    engine::Ref<BattleHud> m_battleWnd;
    AssetObject m_mainWndPrefab;
    AssetObject m_battleWndPrefab;
    int32_t m_testindex = 0;
    // Loads in flight: a completion whose number is no longer the latest of its display is dropped.
    uint64_t m_mainRequest = 0;
    uint64_t m_battleRequest = 0;
};

} // namespace kt
