#include "launcher/GameHook.h"

#include "core/BaseManager.h"
#include "core/EventCenterManager.h"
#include "core/Global.h"
#include "core/log/LoggerHelper.h"

#include <algorithm>
#include <unordered_map>

namespace kt {
namespace {

struct Hooks {
    std::unordered_map<std::string, std::function<void()>> fillers;
    std::function<void()> tableReset;
};

Hooks& hooks() {
    static Hooks h = [] {
        Hooks made;
        // The managers core itself provides.
        made.fillers["eventcenterMgr"] = [] { Global::eventcenterMgr = EventCenterManager::Instance(); };
        return made;
    }();
    return h;
}

} // namespace

const std::vector<std::string>& GameHook::fillOrder() {
    static const std::vector<std::string> order = {
        "pathMgr",        "soundMgr",       "modelViewMgr",     "gameProtoMgr",    "popWndMgr",      "asynpanelMgr",
        "flyWordMgr",     "languageMgr",    "sceneMgr",         "worldObjectsMgr", "netWorkMgr",     "effectMgr",
        "uiEffectMgr",    "headMgr",        "worldMgr",         "uiMgr",           "loadingMgr",     "loginMgr",
        "serverListMgr",  "createRoleMgr",  "uiCenterMgr",      "mainCharMgr",     "mainLordMgr",    "preLoadMgr",
        "modelCacheMgr",  "dialogMgr",      "battleMgr",        "sceneEffectMgr",  "chatMgr",        "voiceChatInput",
        "heroInfoMgr",    "collegeMgr",     "skillMgr",         "outputMgr",       "fieldMgr",       "buyResMgr",
        "embattleMgr",    "exchangeMgr",    "itemMgr",          "taskMgr",         "libraryMgr",     "roleMgr",
        "tipsMgr",        "translatMgr",    "friendMgr",        "checkotherMgr",   "funcopenMgr",    "cameraMgr",
        "mailMgr",        "guideMgr",       "mutilplayerMgr",   "blackMgr",        "racingMgr",      "activityMgr",
        "settingMgr",     "chargeMgr",      "noticeMgr",        "vipMgr",          "signMgr",        "servertimeMgr",
        "registGfitMgr",  "broadcastMgr",   "arenaMgr",         "rankMgr",         "achieveMgr",     "buyiconMgr",
        "changeframeMgr", "guildMgr",       "guildtaskMgr",     "guildescortMgr",  "guildbattleMgr", "guildbossMgr",
        "newbarMgr",      "accountBindMgr", "activityTipMgr",   "heroadvanceMgr",  "robmineMgr",     "foeLetterMgr",
        "pataMgr",        "newgiftMgr",     "monthActivityMgr", "rideMgr",         "fbMgr",          "turntableMgr",
        "gemMgr",         "guilddisMgr",    "evaluateMgr",      "crosslimitMgr",   "goldeggMgr",     "attraddMgr",
        "dungeonMgr",     "limitpacketMgr", "herorebornMgr",    "heroexchagneMgr", "buildingMgr",    "constructMgr",
        "eventcenterMgr", "areaunlockMgr",  "simpleWndMgr",     "buildingResMgr",  "alchemyMgr",     "commonTaskMgr",
        "techMgr",        "speedUpGiftMgr", "guildhelpMgr",     "slgeffectMgr",    "gemstoneMgr",    "scoretableMgr",
        "servergiftMgr",  "campMgr",        "leagueMgr",        "leaguewarMgr",    "leaguemallMgr",  "leaguetaskMgr",
        "leaguemsgMgr",   "mainlandMgr",    "testMgr"};
    return order;
}

void GameHook::setFiller(std::string_view field, std::function<void()> fill) {
    const auto& order = fillOrder();
    if (std::find(order.begin(), order.end(), field) == order.end()) {
        LoggerHelper::ErrorF("registry: {} is not a field the set-up fills", field);
        return;
    }
    hooks().fillers[std::string(field)] = std::move(fill);
}

void GameHook::setTableReset(std::function<void()> reset) {
    hooks().tableReset = std::move(reset);
}

std::function<void()> GameHook::tableReset() {
    return hooks().tableReset;
}

void GameHook::initMgr() {
    Global::m_managerList.emplace();
    initInstance();
}

void GameHook::initInstance() {
    for (const std::string& field : fillOrder()) {
        auto it = hooks().fillers.find(field);
        if (it != hooks().fillers.end() && it->second) {
            it->second();
        }
    }
}

void GameHook::doClean() {
    if (Global::gameProtoMgr && hooks().tableReset) {
        hooks().tableReset();
    }
    if (Global::m_managerList) {
        // Cleaning may not change the list; walk a copy all the same.
        auto managers = *Global::m_managerList;
        for (auto& m : managers) {
            try {
                m->doClean();
            } catch (const std::exception& e) {
                LoggerHelper::Except(e, "manager clean-up");
            }
        }
    }
    Global::m_managerList.reset();
}

} // namespace kt
