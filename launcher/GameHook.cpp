/*
 * Builds the managers by running one stored fill function per registry field in a fixed order, and
 * takes them down again at a restart or at the end of a run. The fillers and the table reset live
 * in one store that the static methods share, and doClean leaves them in place, so a later initMgr
 * can build everything anew. Fillers have to be set before initMgr runs; start comes after it, and
 * the two clean-up methods read the manager list that it began.
 */
#include "launcher/GameHook.h"

#include "core/BaseManager.h"
#include "core/EventCenterManager.h"
#include "core/Global.h"
#include "core/PlayerIds.h"
#include "core/log/LoggerHelper.h"
#include "core/sound/SoundManager.h"
#include "ui/effects/UIParticleEffectManager.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/root/UIManager.h"

#include <algorithm>
#include <array>

namespace kt {
namespace {

// Indexed by the number of the GlobalField. An empty function marks a field that nothing fills.
struct Hooks {
    std::array<std::function<void()>, Global::fieldCount()> fillers;
    std::function<void()> tableReset;
};

// Built at the first call, so a setFiller made during static initialisation already finds the
// store ready.
Hooks& hooks() {
    static Hooks h = [] {
        Hooks made;
        // The managers core itself provides.
        made.fillers[static_cast<size_t>(GlobalField::eventcenterMgr)] = [] { Global::install<EventCenterManager>(); };
        return made;
    }();
    return h;
}

} // namespace

// The place in this list is the place in time: pathMgr is filled first and testMgr last. doClean
// later walks the managers in the order they joined, so moving an entry changes both set-up and
// clean-up. A field left out here is refused by setFiller.
const std::vector<GlobalField>& GameHook::fillOrder() {
    using F = GlobalField;
    static const std::vector<GlobalField> order = {
        F::pathMgr,          F::soundMgr,        F::modelViewMgr,   F::gameProtoMgr,
        F::popWndMgr,        F::asynpanelMgr,    F::flyWordMgr,     F::languageMgr,
        F::sceneMgr,         F::worldObjectsMgr, F::netWorkMgr,     F::effectMgr,
        F::uiEffectMgr,      F::headMgr,         F::worldMgr,       F::uiMgr,
        F::loadingMgr,       F::loginMgr,        F::serverListMgr,  F::createRoleMgr,
        F::uiCenterMgr,      F::mainCharMgr,     F::mainLordMgr,    F::preLoadMgr,
        F::modelCacheMgr,    F::dialogMgr,       F::battleMgr,      F::sceneEffectMgr,
        F::chatMgr,          F::voiceChatInput,  F::heroInfoMgr,    F::collegeMgr,
        F::skillMgr,         F::outputMgr,       F::fieldMgr,       F::buyResMgr,
        F::embattleMgr,      F::exchangeMgr,     F::itemMgr,        F::taskMgr,
        F::libraryMgr,       F::roleMgr,         F::tipsMgr,        F::translatMgr,
        F::friendMgr,        F::checkotherMgr,   F::funcopenMgr,    F::cameraMgr,
        F::mailMgr,          F::guideMgr,        F::mutilplayerMgr, F::blackMgr,
        F::racingMgr,        F::activityMgr,     F::settingMgr,     F::chargeMgr,
        F::noticeMgr,        F::vipMgr,          F::signMgr,        F::servertimeMgr,
        F::registGfitMgr,    F::broadcastMgr,    F::arenaMgr,       F::rankMgr,
        F::achieveMgr,       F::buyiconMgr,      F::changeframeMgr, F::guildMgr,
        F::guildtaskMgr,     F::guildescortMgr,  F::guildbattleMgr, F::guildbossMgr,
        F::newbarMgr,        F::accountBindMgr,  F::activityTipMgr, F::heroadvanceMgr,
        F::robmineMgr,       F::foeLetterMgr,    F::pataMgr,        F::newgiftMgr,
        F::monthActivityMgr, F::rideMgr,         F::fbMgr,          F::turntableMgr,
        F::gemMgr,           F::guilddisMgr,     F::evaluateMgr,    F::crosslimitMgr,
        F::goldeggMgr,       F::attraddMgr,      F::dungeonMgr,     F::limitpacketMgr,
        F::herorebornMgr,    F::heroexchagneMgr, F::buildingMgr,    F::constructMgr,
        F::eventcenterMgr,   F::areaunlockMgr,   F::simpleWndMgr,   F::buildingResMgr,
        F::alchemyMgr,       F::commonTaskMgr,   F::techMgr,        F::speedUpGiftMgr,
        F::guildhelpMgr,     F::slgeffectMgr,    F::gemstoneMgr,    F::scoretableMgr,
        F::servergiftMgr,    F::campMgr,         F::leagueMgr,      F::leaguewarMgr,
        F::leaguemallMgr,    F::leaguetaskMgr,   F::leaguemsgMgr,   F::mainlandMgr,
        F::testMgr};
    return order;
}

void GameHook::setFiller(GlobalField field, std::function<void()> fill) {
    const auto& order = fillOrder();
    if (std::find(order.begin(), order.end(), field) == order.end()) {
        LoggerHelper::ErrorF("registry: {} is not a field the set-up fills", Global::fieldName(field));
        return;
    }
    // A second call for the same field replaces the first, also for the event centre's preset one.
    // An empty function makes the field unfilled again, which initInstance then logs.
    hooks().fillers[static_cast<size_t>(field)] = std::move(fill);
}

void GameHook::setTableReset(std::function<void()> reset) {
    hooks().tableReset = std::move(reset);
}

std::function<void()> GameHook::tableReset() {
    return hooks().tableReset;
}

// The list has to begin before the fillers run, because the managers they install join it.
void GameHook::initMgr() {
    beginManagerList();
    initInstance();
}

void GameHook::initInstance() {
    for (GlobalField field : fillOrder()) {
        // The stored function runs by reference, so a filler must not replace its own entry while
        // it runs.
        if (const auto& fill = hooks().fillers[static_cast<size_t>(field)]) {
            fill();
        } else {
            // No manager means none of its message handlers subscribe: say so rather than run without them.
            LoggerHelper::ErrorF("registry: nothing fills {}; its manager is not made", Global::fieldName(field));
        }
    }
}

// Each field is tested first, since a field without a filler stays null after set-up. The
// interface starts before the services that follow it.
void GameHook::start(bool isRestart) {
    (void)isRestart; // the camera and the model cache join as start steps of their own
    if (Global::get<UIManager>()) {
        Global::get<UIManager>()->start();
    }
    if (Global::get<SoundManager>()) {
        Global::get<SoundManager>()->init();
    }
    if (Global::get<FlyWordManager>()) {
        Global::get<FlyWordManager>()->start();
    }
    if (Global::get<UIParticleEffectManager>()) {
        Global::get<UIParticleEffectManager>()->start();
    }
}

void GameHook::doClean() {
    // The tables are reset before the managers are cleaned, and only when the table manager exists
    // and a reset was set.
    if (Global::get<GameProtoManager>() && hooks().tableReset) {
        hooks().tableReset();
    }
    if (Global::m_managerList) {
        // Cleaning may not change the list; walk a copy all the same.
        auto managers = *Global::m_managerList;
        for (auto& m : managers) {
            // One manager that throws a standard exception is logged and the walk goes on, so the
            // rest are still cleaned.
            try {
                m->doClean();
            } catch (const std::exception& e) {
                LoggerHelper::Except(e, "manager clean-up");
            }
        }
    }
    Global::m_managerList.reset();
    // The next run joins anew, perhaps with another role.
    PlayerIds::forget();
}

bool GameHook::dropEveryManager() {
    // A destructor that asks for a manager makes a fresh one outside the list; each round drops
    // what the one before made. A chain longer than this is a fault of its own.
    constexpr size_t kRounds = 8;
    // Example: round 0 cleans the list and a destructor makes one manager. Round 1 finds no list
    // but one manager outside, begins a list that holds it and cleans that. Round 2 finds neither
    // and returns true.
    for (size_t round = 0; round < kRounds; ++round) {
        if (!Global::m_managerList) {
            if (Global::m_madeOutsideSetUp.empty()) {
                return true;
            }
            beginManagerList();
        }
        doClean();
    }
    // The last round is followed by no further test in the loop, so its result is judged here.
    return !Global::m_managerList && Global::m_madeOutsideSetUp.empty();
}

} // namespace kt
