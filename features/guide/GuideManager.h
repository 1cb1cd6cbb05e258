#pragma once
// The tutorial. Game code raises trigger events (a scene entered, a window opened, an item or a
// feature arrived, a scripted battle reached a guide point); the trigger table maps each event to
// candidate first steps, and the step table says what each step shows, which condition must hold,
// which step follows and whether the step survives a scene change. The step advances when the
// player did what it asks (execuitNextGuide); stopping runs the finish action a trigger left.
//
// Nothing records finished guides: a guide runs again whenever its trigger comes and its first
// step's condition holds.
//
// A trigger that carries a finish action (a scripted battle waiting for its guide) and starts no
// guide runs that action at once, so the battle never waits for a guide that will not come; and a
// later trigger without a finish action leaves a stored one in place.
#include "core/Args.h"
#include "core/BaseManager.h"
#include "defs/GuideDefine.h"
#include "engine/Ref.h"
#include "features/guide/GuideCondition.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Proto {
struct guide_show_configItem;
struct guide_trigger_configItem;
} // namespace Proto

namespace kt {

class GuideWnd;
class FirstScenarioWnd;
class ScenarioBossWnd;
class ScenarioTalkWnd;

using GuideStep = Proto::guide_show_configItem;

class Guidetrigger {
public:
    using Type = Module::GuideDefine::GuideTriggerType;
    // The table key of an event: the type, "_" and the first argument (as text for OpenWnd, else
    // as a 32-bit number); none (logged) without a usable first argument.
    static std::optional<std::string> key(Type type, const Args& args);
    const Proto::guide_trigger_configItem* trigger(Type type, const Args& args) const;
};

// Shows a step and owns the four windows of the tutorial.
class GuideShow {
public:
    void showGuide(int32_t id);
    void HideCurGuideShow();
    void ShowCurGuideShow();
    void adjustPos();
    void stopGuide();

    engine::Ref<FirstScenarioWnd> m_firstScenarioWnd;
    engine::Ref<GuideWnd> m_guidewnd;
    engine::Ref<ScenarioBossWnd> m_scenarionBosswnd;
    engine::Ref<ScenarioTalkWnd> m_scenariontalkwnd;
    // A hide request that came while the guide window was still loading.
    bool m_ishidewnd = false;
};

class GuideManager : public BaseManager<GuideManager>, public engine::Anchored {
public:
    using TriggerType = Module::GuideDefine::GuideTriggerType;
    using FinAction = std::function<void()>;

    // Registers the four windows.
    GuideManager();

    void TriggerEvent(TriggerType type, const Args& args);
    void TriggerEvent(TriggerType type, FinAction finAction, const Args& args);
    void execuitNextGuide();
    void stopGuide();
    bool getIsGuiding() const { return m_isGuideIng; }
    void HideCurGuideShow();
    void ShowCurGuideShow();
    void adjustPos();
    void pauseGuide();
    void resumeGuide();
    void onBeforeChangeScene();
    int32_t getGuideFixShowType() const;
    int32_t getGuideFixShowParams() const;
    int32_t getGuideIdPreLoad() const;

    // False without a row, while the main window exists but is not displayed, or when the step's
    // condition fails.
    bool getGuideCondition(int32_t id) const;

    int32_t currentGuideId() const { return m_currentGuideId; }
    bool isKeptOverScene() const { return m_isbeforesceneGuideIng; }
    int32_t pausedGuideId() const { return m_pauseGuideId; }
    bool hasFinAction() const { return static_cast<bool>(m_finAction); }
    GuideShow& showMgr() { return m_showMgr; }
    const GuideCondition& condition() const { return m_condition; }

    static const GuideStep* step(int32_t id);

private:
    void execute(int32_t id);
    // Executes the step's successor when it has one whose condition holds, else stops.
    void nextOf(const GuideStep* row);

    Guidetrigger m_trigger;
    GuideCondition m_condition;
    GuideShow m_showMgr;
    FinAction m_finAction;
    int32_t m_currentGuideId = 0;
    bool m_isGuideIng = false;
    bool m_isbeforesceneGuideIng = false;
    int32_t m_pauseGuideId = -1;
};

} // namespace kt
