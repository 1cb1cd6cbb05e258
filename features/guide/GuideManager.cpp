/*
 * Turns trigger events into a running guide and walks it from step to step until one has no usable
 * successor. An event becomes a text key, the key finds a trigger row, and the first candidate
 * step whose condition holds is executed; GuideShow then opens what the step needs, and a later
 * call asks for the successor. The running flag together with the current step id is the state
 * that the manager's calls test, so a late call outside a guide mostly falls away. A scene change
 * either stops the guide or marks it as kept, and a kept one moves on at the next JoinScene
 * trigger. The stored finish action runs once, when the guide stops or when its own trigger starts
 * none.
 */
#include "features/guide/GuideManager.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "core/sound/SoundManager.h"
#include "defs/WndNameDefine.h"
#include "features/guide/GuideArgs.h"
#include "features/guide/GuideServices.h"
#include "features/guide/GuideWnd.h"
#include "features/guide/ScenarioWnds.h"
#include "features/player/PlayerServices.h"
#include "tables/RowLookup.h"
#include "tables/tutorial.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/WindowRegistration.h"

#include <cstdio>
#include <string_view>

namespace kt {
namespace {

using GD = Module::GuideDefine;

// Looked up at each call, so window callbacks reach the manager that exists at that time and get
// null when there is none.
GuideShow* currentShow() {
    return Global::get<GuideManager>() ? &Global::use<GuideManager>().showMgr() : nullptr;
}

// Captures a pointer to member instead of an address, so the registration holds nothing that could
// outlive the GuideShow the slot belongs to.
template <class WndT> std::function<engine::Ref<WndT>*()> slotIn(engine::Ref<WndT> GuideShow::*slot) {
    return [slot]() -> engine::Ref<WndT>* {
        GuideShow* show = currentShow();
        return show ? &(show->*slot) : nullptr;
    };
}

} // namespace

// ---- trigger keys

std::optional<std::string> Guidetrigger::key(Type type, const Args& args) {
    // With a type numbered 3 and the argument 12 the key is "3_12".
    const std::string prefix = std::to_string(static_cast<int32_t>(type)) + "_";
    if (args.empty()) {
        LoggerHelper::ErrorF("tutorial trigger {} came without its parameter", static_cast<int32_t>(type));
        return std::nullopt;
    }
    // An argument of the wrong kind falls out of either branch to the error below; no key is built
    // from a guess.
    if (type == Type::OpenWnd) {
        if (auto text = argText(args[0])) {
            return prefix + *text;
        }
    } else if (auto v = argInt32(args[0])) {
        return prefix + std::to_string(*v);
    }
    LoggerHelper::ErrorF("tutorial trigger {}: its parameter is not usable", static_cast<int32_t>(type));
    return std::nullopt;
}

const Proto::guide_trigger_configItem* Guidetrigger::trigger(Type type, const Args& args) const {
    const std::optional<std::string> k = key(type, args);
    return k ? Proto::findRow<Proto::guide_trigger_config>(*k, Proto::mayLack) : nullptr;
}

// ---- showing a step

void GuideShow::showGuide(int32_t id) {
    const GuideStep* row = GuideManager::step(id);
    if (!row) {
        return;
    }
    if (row->type == static_cast<int32_t>(GD::GuideShowType::OpenWnd)) {
        const std::string_view name = row->wnd_name;
        if (name == WndNameDefine::ARENA_WND_NAME) {
            GuideHooks::call("arena", &GuideServices::arenaOpenWnd, false);
        } else if (name == WndNameDefine::CHANGEROLEGENDER_WND_NAME) {
            Global::use<PopWindowManager>().open(name, Args{int32_t{1}});
        } else {
            LoggerHelper::WarningF("tutorial step {} opens \"{}\", which a step cannot open", id, name);
            // execute has already set the running flag, so the guide must be stopped here;
            // otherwise later triggers would be ignored while nothing is on screen.
            Global::use<GuideManager>().stopGuide();
            return;
        }
    } else if (row->type == static_cast<int32_t>(GD::GuideShowType::TouchArea)) {
        // The argument has to stay a const GuideStep*: the window's handlers test for that exact
        // type and treat anything else as no step.
        Global::use<PopWindowManager>().open(WndNameDefine::GUIDE_WND_NAME, Args{row});
    }
    if (!row->sound.empty()) {
        if (Global::get<SoundManager>()) {
            Global::get<SoundManager>()->playGuideSound(row->sound.str(), false, nullptr);
        }
    }
}

void GuideShow::HideCurGuideShow() {
    if (m_guidewnd) {
        m_guidewnd->hideCurGuideShow();
    } else if (Global::use<PopWindowManager>().isOpen(WndNameDefine::GUIDE_WND_NAME)) {
        // The opened handler picks this up once the window is there.
        m_ishidewnd = true;
    }
}

void GuideShow::ShowCurGuideShow() {
    // Showing also cancels a hide that still waits for the window.
    m_ishidewnd = false;
    if (m_guidewnd) {
        m_guidewnd->ShowCurGuideShow();
    }
}

void GuideShow::adjustPos() {
    if (m_guidewnd) {
        m_guidewnd->adjustPos();
    }
}

void GuideShow::stopGuide() {
    Global::use<PopWindowManager>().hide(WndNameDefine::GUIDE_WND_NAME, {});
}

// ---- the manager

GuideManager::GuideManager() {
    WindowCalls<GuideWnd> guide;
    guide.opened = [](GuideWnd& w, const Args& list) {
        if (GuideShow* show = currentShow(); show && show->m_ishidewnd) {
            // Cleared as it is used, so the request hides this one opening and not the next.
            show->m_ishidewnd = false;
            w.setCompleteHide();
        }
        w.setData(argIs<const GuideStep*>(list, 0) ? std::any_cast<const GuideStep*>(list[0]) : nullptr);
    };
    auto& pw = Global::use<PopWindowManager>();
    registerWindow<GuideWnd, GuideWnd>(pw, WndNameDefine::GUIDE_WND_NAME, WindowLayer::UIEffect,
                                       slotIn(&GuideShow::m_guidewnd), guide);
    registerWindow<FirstScenarioWnd, FirstScenarioWnd>(pw, WndNameDefine::FIRSTSCENARIO_WND_NAME, WindowLayer::UIEffect,
                                                       slotIn(&GuideShow::m_firstScenarioWnd));
    registerWindow<ScenarioBossWnd, ScenarioBossWnd>(pw, WndNameDefine::SCENARIOBOSS_WND_NAME, WindowLayer::UIEffect,
                                                     slotIn(&GuideShow::m_scenarionBosswnd));
    registerWindow<ScenarioTalkWnd, ScenarioTalkWnd>(pw, WndNameDefine::SCENARIOTALK_WND_NAME, WindowLayer::UIEffect,
                                                     slotIn(&GuideShow::m_scenariontalkwnd));
}

const GuideStep* GuideManager::step(int32_t id) {
    return Proto::findRow<Proto::guide_show_config>(id, Proto::mayLack);
}

bool GuideManager::getGuideCondition(int32_t id) const {
    const GuideStep* row = step(id);
    if (!row) {
        return false;
    }
    if (GuideHooks::call("main interface", &GuideServices::isMainWndHidden)) {
        return false;
    }
    return m_condition.Decide(row->condition);
}

void GuideManager::TriggerEvent(TriggerType type, const Args& args) {
    TriggerEvent(type, nullptr, args);
}

void GuideManager::TriggerEvent(TriggerType type, FinAction finAction, const Args& args) {
    if (type == TriggerType::JoinScene && m_isGuideIng && m_isbeforesceneGuideIng && m_currentGuideId != 0) {
        // Cleared first, so that a second JoinScene does not advance the guide again.
        m_isbeforesceneGuideIng = false;
        const GuideStep* row = step(m_currentGuideId);
        if (row && getGuideCondition(row->next_show)) {
            execuitNextGuide();
            return;
        }
        // Execution goes on below: with the kept guide stopped, this same trigger may start
        // another.
        stopGuide();
    }
    const bool carriesFin = static_cast<bool>(finAction);
    // Stored ahead of the running test, because stopGuide of the guide under way is what runs it.
    // It takes the place of an action still stored.
    if (carriesFin) {
        m_finAction = std::move(finAction);
    }
    if (m_isGuideIng) {
        return; // a trigger never interrupts a running guide; its finish action waits for it
    }
    // Nothing starts: a finish action of this trigger runs now rather than waiting for a guide.
    auto startsNothing = [&] {
        if (carriesFin && m_finAction) {
            // Moved out and cleared before the call, since the action may raise a trigger that
            // stores a new one, which clearing afterwards would lose.
            FinAction fin = std::move(m_finAction);
            m_finAction = nullptr;
            fin();
        }
    };
    const Proto::guide_trigger_configItem* row = m_trigger.trigger(type, args);
    if (!row) {
        startsNothing();
        return;
    }
    std::optional<int32_t> first;
    // The table's order is the priority: with candidates 11, 12 and 13, where 11 fails and 12
    // holds, 12 starts and 13 is not tested.
    for (int32_t id : row->show_type) {
        if (getGuideCondition(id)) {
            first = id;
            break;
        }
    }
    if (!first) {
        startsNothing();
        return;
    }
    // In a battle scene the other triggers are put off until the scene changes. The repeat passes
    // no finish action because it is already stored, and it tests the conditions afresh, so a
    // different step may start or none.
    if (type != TriggerType::JoinScene && type != TriggerType::Scenario && type != TriggerType::Field1v1Fail &&
        PlayerHooks::call("battle scene", &PlayerServices::isInbattleScene)) {
        PlayerHooks::call("scene changes", &PlayerServices::addSceneChangedFunc,
                          engine::whileAlive(this, [this, type, args] { TriggerEvent(type, nullptr, args); }),
                          SceneCallPriority::GUIDE_HIGH);
        return;
    }
    // An OpenWnd guide concerns a window that has just opened, so the open windows are left alone
    // for it.
    if (type != TriggerType::OpenWnd) {
        Global::use<PopWindowManager>().hideAllWithOutUIWnd();
    }
    execute(*first);
}

void GuideManager::execute(int32_t id) {
    if (!getGuideCondition(id)) {
        stopGuide();
        return;
    }
    LoggerHelper::DebugF("------execute>>:{}", id);
    // Both are set before showGuide: the guide window's layout calls ShowCurGuideShow on the
    // manager, which does nothing while no guide runs.
    m_currentGuideId = id;
    m_isGuideIng = true;
    auto& pw = Global::use<PopWindowManager>();
    if (pw.isOpen(WndNameDefine::SERVERGIFT_ROB_WND_NAME)) {
        pw.hide(WndNameDefine::SERVERGIFT_ROB_WND_NAME, {});
    }
    m_showMgr.showGuide(id);
}

// A next_show of 0 marks the last step; a missing row or a failing condition ends the guide in the
// same way.
void GuideManager::nextOf(const GuideStep* row) {
    if (row && row->next_show != 0 && getGuideCondition(row->next_show)) {
        execute(row->next_show);
    } else {
        stopGuide();
    }
}

void GuideManager::execuitNextGuide() {
    if (!m_isGuideIng) {
        return;
    }
    nextOf(step(m_currentGuideId));
}

void GuideManager::stopGuide() {
    // The flags fall before the finish action runs, so an action that raises a trigger finds no
    // running guide and can start one. The current step id is left as it was, which is why readers
    // test the running flag too.
    m_isGuideIng = false;
    m_isbeforesceneGuideIng = false;
    m_showMgr.stopGuide();
    if (m_finAction) {
        FinAction fin = std::move(m_finAction);
        m_finAction = nullptr;
        fin();
    }
}

void GuideManager::HideCurGuideShow() {
    if (m_isGuideIng) {
        m_showMgr.HideCurGuideShow();
    }
}

void GuideManager::ShowCurGuideShow() {
    if (m_isGuideIng) {
        m_showMgr.ShowCurGuideShow();
    }
}

void GuideManager::adjustPos() {
    if (m_isGuideIng) {
        m_showMgr.adjustPos();
    }
}

// Only notes the step; the guide goes on running and its window stays as it is.
void GuideManager::pauseGuide() {
    if (m_isGuideIng) {
        m_pauseGuideId = m_currentGuideId;
    }
}

void GuideManager::resumeGuide() {
    if (m_pauseGuideId == -1) {
        return;
    }
    const int32_t paused = m_pauseGuideId;
    // Cleared before going on, so a second resume does nothing. The guide continues with the
    // successor of the noted step, not the step itself: paused at 5 with next_show 6, it executes
    // 6 or stops.
    m_pauseGuideId = -1;
    nextOf(step(paused));
}

void GuideManager::onBeforeChangeScene() {
    if (!m_isGuideIng) {
        return;
    }
    const GuideStep* row = step(m_currentGuideId);
    if (row && row->changescene_goon == static_cast<int32_t>(GD::GuideChangeSceneType::GOON)) {
        // The guide still counts as running during the change, so triggers other than JoinScene
        // cannot start another one.
        m_isbeforesceneGuideIng = true;
    } else {
        stopGuide();
    }
}

int32_t GuideManager::getGuideFixShowType() const {
    const GuideStep* row = m_isGuideIng ? step(m_currentGuideId) : nullptr;
    return row ? row->fix_show_type : 0;
}

int32_t GuideManager::getGuideFixShowParams() const {
    const GuideStep* row = m_isGuideIng ? step(m_currentGuideId) : nullptr;
    return row ? row->fix_show_params : 0;
}

int32_t GuideManager::getGuideIdPreLoad() const {
    const GuideStep* row = m_isGuideIng && m_currentGuideId != 0 ? step(m_currentGuideId) : nullptr;
    return row ? row->buildingPreload : 0;
}

} // namespace kt
