// Closing a battle: the outcome of a live battle reported, the result window opened with what each
// battle type's result message carries, quitting and leaving, the clean-up of the battle scene,
// and the way back to where the battle was started from.
#include "battle/flow/BattleManager.h"
#include "defs/WndNameDefine.h"

#include "core/Global.h"
#include "core/PlayerIds.h"
#include "core/log/LoggerHelper.h"
#include "engine/Time.h"
#include "protocol/arena.h"
#include "protocol/city_area.h"
#include "protocol/dungeon.h"
#include "protocol/exchange_ladder.h"
#include "protocol/frame_function_ctrl.h"
#include "protocol/treasure_outpost_tower.h"
#include "ui/windows/PopWindowManager.h"

namespace kt {

namespace {

using FS = Services<BattleFlowServices>;
using LS = Services<BattleLeaveServices>;
using Statu = BattleMgrStatu;
using Level = BattleFlowDefine::BattleLevelType;

// Lifts plain rewards into the entry type the result window data uses, with an added percentage of
// 0. Order and count are kept: three rewards give three entries, and an empty list gives an empty
// one.
std::vector<qz_net::rw_add> wrap(const std::vector<qz_net::rw>& rewards) {
    std::vector<qz_net::rw_add> out;
    out.reserve(rewards.size());
    for (const qz_net::rw& r : rewards) {
        qz_net::rw_add a;
        a.reward = r;
        a.add_percent = 0;
        out.push_back(std::move(a));
    }
    return out;
}

// Battle types whose window shows the core's winner and reads nothing of the message.
bool coreWinnerType(BattleType t) {
    // ONLINE3V1 is not listed although its winner comes from the core too: its window still needs
    // the damage and reward lists of the message, so showResultWnd handles it separately.
    switch (t) {
    case BattleType::SCENARIO:
    case BattleType::GUILD_SCROT:
    case BattleType::ROBMINE:
    case BattleType::GUILDBATTLE_SINGLE:
    case BattleType::GUILDCHANGE_POS:
    case BattleType::GUILDBOSS:
    case BattleType::TREASURE_ROB:
    case BattleType::LEAGUE_WAR:
        return true;
    default:
        return false;
    }
}

// Gives null both for a message of another class and for an empty pointer, so callers need a
// single test.
template <class M> const M* as(const qz_net::MessagePtr& m) {
    return dynamic_cast<const M*>(m.get());
}

// The message's figures into the window data; false when the message is not of the type's class.
bool readResult(BattleType type, const qz_net::MessagePtr& msg, FieldResultData& d) {
    // Each case checks the class before it writes, so a false return leaves d as it was passed in.
    switch (type) {
    case BattleType::FEILD_1V1:
    case BattleType::FEILD_3WAVE:
    case BattleType::REAL_OUTPOST:
        if (const auto* m = as<qz_net::outpost_result_s2c>(msg)) {
            d.result = m->result;
            d.outpostId = m->outpost_id;
            d.rewards = wrap(m->rewards);
            d.guideFlag = m->is_first_lose == 1;
            // An outpost id of 0 asks for no stars and leaves the field at its initial value.
            if (d.outpostId != 0) {
                d.stars = LS::callOr("outpost stars", &BattleLeaveServices::outpostStars, 0, d.outpostId);
            }
            return true;
        }
        return false;
    case BattleType::EXCHANGE_1V1:
        if (const auto* m = as<qz_net::exchange_result_s2c>(msg)) {
            d.result = m->result;
            d.outpostId = m->id;
            d.rewards = wrap(m->rewards);
            return true;
        }
        return false;
    case BattleType::ONLINE3V1:
        if (const auto* m = as<qz_net::group_outpost_result_s2c>(msg)) {
            // No result is read here; showResultWnd fills it from the core's winner afterwards.
            d.outpostId = m->outpostid;
            d.damageList = m->damage_list;
            d.rewardList = m->rewards;
            return true;
        }
        return false;
    case BattleType::PKOTHER:
        if (const auto* m = as<qz_net::duel_battle_result_s2c>(msg)) {
            d.result = m->result;
            return true;
        }
        return false;
    case BattleType::ARENA:
        if (const auto* m = as<qz_net::arena_battle_result_s2c>(msg)) {
            d.result = m->result;
            d.rewards = wrap(m->rewards);
            return true;
        }
        return false;
    case BattleType::PATA:
        if (const auto* m = as<qz_net::tower_result_s2c>(msg)) {
            d.result = m->result;
            d.outpostId = m->outpostid;
            d.rewards = wrap(m->rewards);
            return true;
        }
        return false;
    case BattleType::TREASURE_OUTPOST:
        if (const auto* m = as<qz_net::treasure_outpost_challenge_result_s2c>(msg)) {
            d.result = m->result;
            d.outpostId = m->outpostid;
            d.rewards = wrap(m->rewards);
            return true;
        }
        return false;
    case BattleType::DUNGEON:
        if (const auto* m = as<qz_net::dungeon_battle_result_s2c>(msg)) {
            d.result = m->result;
            // These entries already have the window's type and carry their own percentages, so
            // they are not wrapped.
            d.rewards = m->rewards_add;
            return true;
        }
        return false;
    case BattleType::AREAOPEN:
        if (const auto* m = as<qz_net::area_unlock_result_s2c>(msg)) {
            d.result = m->result;
            d.outpostId = m->outpostid;
            return true;
        }
        return false;
    case BattleType::GRID_UNLOCK_OUTPOST:
        if (const auto* m = as<qz_net::grid_unlock_result_s2c>(msg)) {
            d.result = m->result;
            d.outpostId = m->outpostid;
            d.rewards = wrap(m->rewards);
            return true;
        }
        return false;
    default:
        // The types of coreWinnerType end here as well, which is why showResultWnd does not call
        // this for them.
        return false;
    }
}

// Whether the result message says the battle was won (result 1).
bool resultWon(BattleType type, const qz_net::MessagePtr& msg) {
    // Reads into a scratch object that is thrown away. A missing message, one of the wrong class,
    // or a type whose winner only the core knows all count as not won.
    FieldResultData d;
    return msg && readResult(type, msg, d) && d.result == 1;
}

void mainCity() {
    LS::call("main city", &BattleLeaveServices::backToMainCity, 1);
}

void whenSceneChanged(std::function<void()> fn) {
    LS::call("scene changed", &BattleLeaveServices::addSceneChangedFunc, std::move(fn));
}

void lastFieldOrCity(Level leave) {
    // Learning a skill and levelling up lead to the city; CLICKEHANCE is treated like a normal
    // leave and returns to the last field. A last field id of 0 means there is none, and the city
    // is used instead.
    const bool toCity = leave == Level::CLICKLEARNSKILL || leave == Level::CLICKLEVELUP;
    if (!toCity && LS::callOr("last field", &BattleLeaveServices::getLastFieldSceneId, 0) != 0) {
        LS::call("last field", &BattleLeaveServices::showLastField);
    } else {
        mainCity();
    }
}

} // namespace

void BattleManager::sendBattleResult() {
    // The group battle sends an empty request. The other types report the winning faction with the
    // recorded actions and wave start times; without a core the faction goes out as 0.
    if (p_battleType == BattleType::ONLINE3V1) {
        m_packet->send_group_outpost_result_c2s();
    } else {
        const auto win = p_BattleCore ? static_cast<uint8_t>(p_BattleCore->WinFaction) : uint8_t{0};
        m_packet->send_battle_result_c2s(win, p_data.p_actions, p_data.p_waveStartTimes);
    }
    // Starts the wait for an answer that RESULT_WAIT_SEC limits. Real time is used, so slowed game
    // time does not stretch it.
    m_resultSentAt = engine::Time::realtimeSinceStartup();
}

void BattleManager::onBattleResultRecv(qz_net::MessagePtr message, bool /*isShowNow*/) {
    if (!IsInbattleScene()) {
        // The battle was left already (its answer came too late): no window over another scene.
        LoggerHelper::Warning("battle: a result arrived with no battle scene; it is not shown");
        return;
    }
    // The message is stored before the window opens, because showResultWnd reads it from p_data,
    // and leaveBattle reads it again to learn whether the battle was won. The negative time ends
    // the wait for an answer.
    p_data.p_result = std::move(message);
    m_resultSentAt = -1.0;
    showResultWnd();
}

void BattleManager::showResultWnd() {
    const bool hasResult = p_data.p_result != nullptr;
    if (!hasResult) {
        LoggerHelper::Error("BattleManager showResultWnd but null!");
    }
    FS::call("tutorial", &BattleFlowServices::stopGuide);
    FieldResultData d;
    d.battleType = static_cast<int32_t>(p_battleType);
    // ONLINE3V1 is the one type that needs both sources: the message for its lists and the core
    // for its winner.
    const bool coreWinner = coreWinnerType(p_battleType) || p_battleType == BattleType::ONLINE3V1;
    if (!coreWinnerType(p_battleType)) {
        // A missing or mismatched message stops only the types that read it. A GUILDBOSS battle
        // without a message still opens its window, with the core's winner.
        if (!hasResult || !readResult(p_battleType, p_data.p_result, d)) {
            if (hasResult) {
                LoggerHelper::ErrorF("battle: the result {} does not belong to battle type {}; no window opens",
                                     p_data.p_result->messageName(), d.battleType);
            }
            return;
        }
    }
    // Runs after readResult, so for ONLINE3V1 the core's winner is what the window gets. Without a
    // core the result is 0.
    if (coreWinner) {
        d.result = p_BattleCore ? static_cast<int32_t>(p_BattleCore->WinFaction) : 0;
    }
    FS::call("battle screen", &BattleFlowServices::hideAllBattleUIEffect);
    const int64_t role = PlayerIds::role().value();
    // The watch type is 1 when the player attacked, 2 when the player took part without attacking,
    // and 3 when the battle belongs to others. The other role is the enemy in the first two cases
    // and the attacker in the third.
    if (p_data.getIsSelfBattle(role)) {
        d.watchType = p_data.getIsAttack(role) ? 1 : 2;
        d.otherRoleId = p_data.getEnemyRoleId(role);
    } else {
        d.watchType = 3;
        d.otherRoleId = p_data.getAttackRoleId();
    }
    FS::call("battle windows", &BattleFlowServices::openWindow, std::string(WndNameDefine::FIELD_RESULT_WND), Args{d});
}

void BattleManager::onLeaveBattle(BattleFlowDefine::BattleIsFinish isfinish,
                                  BattleFlowDefine::BattleLevelType leaveway) {
    // Kept in a member because leaving may complete in a later call; afterLeaving reads it to pick
    // the destination.
    m_leavetype = leaveway;
    const bool unfinished = isfinish == BattleFlowDefine::BattleIsFinish::UNFINISH;
    // Only a battle that is no replay tells the server it was quit.
    if (unfinished && p_replayType == ReplayType::NULL_TYPE) {
        m_packet->send_battle_quit_c2s();
    }
    // These battles close at once, without an instance leave request. For the rest the scene stays
    // up until leaveBattle is called.
    if (p_replayType == ReplayType::SERVER_CHALLENGE || p_replayType == ReplayType::SERVER_REPLAY ||
        p_battleType == BattleType::SCENARIO) {
        leaveBattle();
        return;
    }
    // An abandoned live battle thus sends the quit, moves to EXITTING and sends a leave with 0; a
    // finished one keeps its state and sends only a leave with 1.
    if (unfinished) {
        m_statu = Statu::EXITTING;
    }
    m_packet->send_instance_leave_c2s(unfinished ? 0 : 1);
}

void BattleManager::leaveBattle() {
    // A second call finds the state already cleared and does nothing, so the player is not sent to
    // a destination twice.
    if (m_statu == Statu::NULL_STATU) {
        return;
    }
    FS::call("battle preload", &BattleFlowServices::preloadClear);
    FS::call("battle loading", &BattleFlowServices::removeMultiLoading);
    FS::call("battle loading", &BattleFlowServices::removeLoadingTransfer);
    // Type and outcome are taken before the clean-up. cleanBattle sets the type to NULL_TYPE, and
    // with that afterLeaving would go nowhere.
    const BattleType type = p_battleType;
    const bool won = resultWon(type, p_data.p_result);
    p_data.onClean();
    cleanBattle();
    // Comes last, so the next scene is requested only when the battle's core, display and clock
    // are gone.
    afterLeaving(type, won);
}

void BattleManager::cleanBattle() {
    // Cleared first, so from here on IsInbattleScene is false and a late result is turned away.
    m_statu = Statu::NULL_STATU;
    if (p_BattleCore) {
        // Destroying the units leaves work for the display, which is flushed while the core still
        // exists; the resets below come after it.
        p_BattleCore->destroyAll();
        flushDisplay();
    }
    FS::call("battle heads", &BattleFlowServices::disposeAllHeads);
    p_ScenarioMgr.reset();
    p_BattleCore.reset();
    m_ctx.reset();
    clearDisplay();
    p_battleType = BattleType::NULL_TYPE;
    stopTimer();
    FS::call("battle screen", &BattleFlowServices::closeBattleWnd);
    m_resultSentAt = -1.0;
    // A scene load begun before this point compares as stale and cannot start a battle that is
    // gone.
    ++m_generation;
}

void BattleManager::afterLeaving(BattleType type, bool won) {
    // Read from the member, which cleanBattle leaves untouched.
    const bool toCity = m_leavetype == Level::CLICKLEARNSKILL || m_leavetype == Level::CLICKLEVELUP;
    // Takes hooks without arguments only. With leave type CLICKLEVELUP a PATA battle ends in the
    // city; with NORMAL or CLICKEHANCE it returns to the tower scene.
    auto unless24 = [&](auto hook, const char* what) {
        if (toCity) {
            mainCity();
        } else {
            LS::call(what, hook);
        }
    };
    switch (type) {
    case BattleType::FEILD_1V1:
    case BattleType::ONLINE3V1:
    case BattleType::FEILD_3WAVE:
    case BattleType::REAL_OUTPOST:
        lastFieldOrCity(m_leavetype);
        break;
    case BattleType::EXCHANGE_1V1:
        // The callback is registered before the scene change is requested, so it is in place when
        // the change happens. It captures nothing, as the battle's data is already cleaned by
        // then.
        whenSceneChanged([] {
            FS::call("battle windows", &BattleFlowServices::openWindow, std::string(WndNameDefine::EXCHANGE_WND_NAME),
                     Args{});
        });
        mainCity();
        break;
    case BattleType::PKOTHER: {
        whenSceneChanged([] { LS::call("inspection return", &BattleLeaveServices::onPKBack); });
        // A field id of 0 means there is no field to return to, and the city takes its place. The
        // callback above is registered for either destination.
        const int32_t field = LS::callOr("inspection field", &BattleLeaveServices::checkOtherFieldId, 0);
        if (field != 0) {
            LS::call("field", &BattleLeaveServices::showField, field, 0);
        } else {
            mainCity();
        }
        break;
    }
    case BattleType::ARENA:
        whenSceneChanged([] { LS::call("arena", &BattleLeaveServices::arenaOpenWnd, 0); });
        mainCity();
        break;
    case BattleType::SCENARIO:
        // The scripted battle has a fixed destination, field 2, whatever the leave type.
        LS::call("field", &BattleLeaveServices::showField, 2, 0);
        break;
    case BattleType::GUILD_SCROT:
        LS::call("escort map", &BattleLeaveServices::escortGoCargoMap, 0);
        break;
    case BattleType::ROBMINE:
        // The map refresh is registered only when there is a field to go back to; on the way to
        // the city it is not needed.
        if (LS::callOr("last field", &BattleLeaveServices::getLastFieldSceneId, 0) != 0) {
            whenSceneChanged([] { LS::call("mine map", &BattleLeaveServices::robMineRefreshMap, 0); });
            LS::call("last field", &BattleLeaveServices::showLastField);
        } else {
            mainCity();
        }
        break;
    case BattleType::PATA:
        unless24(&BattleLeaveServices::joinLastTowerScene, "tower scene");
        break;
    case BattleType::GUILDBATTLE_SINGLE:
        unless24(&BattleLeaveServices::joinLastGuildBattleScene, "guild war scene");
        break;
    case BattleType::GUILDCHANGE_POS:
        unless24(&BattleLeaveServices::guildChangePosBack, "guild promotion");
        break;
    case BattleType::GUILDBOSS:
        unless24(&BattleLeaveServices::guildBossEnterMap, "guild boss map");
        break;
    case BattleType::TREASURE_OUTPOST:
        unless24(&BattleLeaveServices::gemJoinLastTowerScene, "treasure outpost scene");
        break;
    case BattleType::TREASURE_ROB:
        unless24(&BattleLeaveServices::gemBackFromRob, "treasure rob return");
        break;
    case BattleType::DUNGEON:
        // Written out instead of using unless24, because this hook takes the outcome as an
        // argument.
        if (toCity) {
            mainCity();
        } else {
            LS::call("dungeon return", &BattleLeaveServices::dungeonBack, won);
        }
        break;
    case BattleType::AREAOPEN:
        // This return and the grid one below ignore the leave type and pass on the outcome, which
        // is true only when the result message said 1.
        LS::call("area unlock return", &BattleLeaveServices::areaUnlockBack, won);
        break;
    case BattleType::GRID_UNLOCK_OUTPOST:
        LS::call("grid unlock return", &BattleLeaveServices::gridUnlockBack, won);
        break;
    case BattleType::LEAGUE_WAR:
        unless24(&BattleLeaveServices::joinLeagueWarCamp, "league war camp");
        break;
    // A battle without a type requests no scene.
    default:
        break;
    }
}

} // namespace kt
