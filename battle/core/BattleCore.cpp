/*
 * Runs one battle as a state machine: onUpdate takes a step, m_statu picks what it does, and the
 * path goes from prepareBattle through the approach shows into the fight, over wave changes and on
 * to the end. Units are reached by team slot for acting and by id in m_creatures for messages. A
 * death is first queued, then settled by deadTrigger1, which can bring a team, a wave or the
 * battle down; the outcome lands in WinFaction and waveWinFaction, which updateBattle reads at its
 * next step. Between waves the flow object is told and has to call prepareNextWave,
 * onNextWaveLoadFininsh and startNextWorld in that order.
 */
#include "battle/core/BattleCore.h"

#include "battle/core/BattleBag.h"
#include "battle/core/BattleNumbers.h"
#include "core/log/LoggerHelper.h"
#include "defs/ActionNameDefine.h"
#include "defs/AttrKeyDefine.h"
#include "defs/CommonValueDefine.h"
#include "defs/CreatureDefine.h"
#include "defs/GameValueDefine.h"
#include "tables/FixedRows.h"

#include <algorithm>
#include <fmt/format.h>
#include <limits>

namespace kt {

using engine::Vector3;
using A = AttrKeyDefine;
using N = BattleNumbers;
using World::AttrValue;

namespace {

const std::string BORN(ActionNameDefine::ACTION_BORN);

// Multiplies as unsigned, where overflow wraps by definition; the signed product of a huge hit
// point value would be undefined behaviour and could differ between two runs of the same battle.
int64_t wrapTimes100(int64_t v) {
    return static_cast<int64_t>(static_cast<uint64_t>(v) * 100u);
}

// Steps every show of a set; whether all of them are finished.
bool updateShows(std::vector<std::unique_ptr<IBattleShow>>& shows, int32_t frameTime) {
    // Null entries count as finished, and so does an empty list, so a phase without shows ends at
    // its first step. A show that is done keeps being stepped until the slowest one is done too.
    bool all = true;
    for (auto& h : shows) {
        if (h) {
            h->onUpdate(frameTime);
            all = all && h->IsFininsh();
        }
    }
    return all;
}

} // namespace

BattleCore::BattleCore(BattleContext& context) : m_ctx(context) {
    // Room for the flying objects of a busy fight, so that casts do not grow the lists.
    m_vitros.reserve(64);
    m_delVitros.reserve(16);
    // And for the deaths of a battle with summons and waves.
    dead_trigger.reserve(16);
    deadList_.reserve(64);
}

BattleCore::~BattleCore() {
    // Units refer to one another (targets, leaders); let them go.
    m_creatures.forEach([](const int64_t&, BattleUnitPtr& u) { u->dropReferences(); });
    for (const BattleUnitPtr& u : m_replaced) {
        u->dropReferences();
    }
    for (const BattleUnitPtr& u : m_scenarioHides) {
        u->dropReferences();
    }
    // Units already reached through m_creatures come up again here through their slots, so
    // dropReferences has to bear a second call.
    m_teams.forEach([](const int32_t&, std::unique_ptr<TeamInfo>& t) {
        for (const BattleUnitPtr& u : t->getMembersWithNull()) {
            if (u) {
                u->dropReferences();
            }
        }
    });
    for (auto& call : m_dynamicCreating) {
        call.creature->dropReferences();
    }
}

// Works once per core: it needs the PREPARE state and no teams. A refusal by the validation or the
// seeding leaves the team list empty, so the caller may try again with other data.
Status BattleCore::prepareBattle(CombatType type, bool isAuto) {
    if (m_statu != BattleStatu::PREPARE || !m_teams.empty()) {
        return fail(ErrorKind::Refused, "battle core: the battle is prepared already");
    }
    const BattleData& data = m_ctx.data();
    if (auto s = validateBattleData(data, m_ctx.tables(), m_ctx.layout(), type); !s) {
        LoggerHelper::ErrorF("battle core: the battle data is refused: {}", s.error().message);
        return s;
    }
    createIndex = 0;
    m_type = type;
    m_isAuto = isAuto;
    m_battletype = m_ctx.settings().battleType;
    // The generator is seeded before a unit exists, so whatever the units draw from it later
    // follows from the battle data's key, which a replay of the same battle relies on.
    if (auto s = m_ctx.random().seedFromKey(data.p_random_key); !s) {
        return s;
    }
    // The scene comes before the teams, because each TeamInfo is built on it and placing a unit
    // reads its points.
    m_scene = BattleScene(m_ctx.layout());
    p_attackwaveindex = 1;
    p_defensewaveindex = 1;
    // Teams of later waves only preload what they need, which is the display's concern.
    for (const auto& team : data.p_attack) {
        if (team.sn == 1) {
            prepareBattleTeam(team, Faction::ATTACK);
        }
    }
    for (const auto& team : data.p_defense) {
        if (team.sn == 1) {
            prepareBattleTeam(team, Faction::DEFENCE);
        }
    }
    createIndex = 0;
    // Runs after both sides are built, so a unit can look up the opposing team while it joins.
    teamMembersForeach([](BattleBaseController& u) { u.onJoinWorld(); });
    // The recorded casts are indexed before the first step, so that replaying them allocates nothing.
    indexReplayActions();
    return {};
}

// Has to be polled until the models are there: the call that finds the last one ready also gives
// the first teams their onTeamInitFin, once. The percentage rounds down, so 7 of 9 units give 700
// / 9 = 77, and a battle without units gives 0.
int32_t BattleCore::updateInitPercent() {
    int32_t n = 0;
    int32_t k = 0;
    unitsInStepOrder([&](const BattleBaseController& u) {
        ++n;
        if (!u.p_creature->isCreating()) {
            ++k;
        }
    });
    if (k == n && !m_isTeamInit) {
        m_isTeamInit = true;
        teamMembersForeachByFaction([](BattleBaseController& u) { u.onTeamInitFin(); });
    }
    return n == 0 ? 0 : k * 100 / n;
}

// Three-against-one battles and scripted scenes go straight into the fight; the others first play
// the attackers' approach, and showEnd starts the fight later.
void BattleCore::startWorld() {
    if (m_type == CombatType::TYPE_3v1 || m_battletype == BattleType::SCENARIO) {
        startBattle();
    } else {
        startPlayShow();
    }
}

void BattleCore::startPlayShow() {
    m_statu = BattleStatu::PLAYSHOW;
    m_showHandles.clear();
    // The team numbers are gathered first and the shows made afterwards, so makeShow, which gets
    // the whole core, does not run inside a walk over the teams.
    std::vector<int32_t> teams;
    teamsForeachByFaction([&](TeamInfo& t) { teams.push_back(t.p_index); }, Faction::ATTACK);
    for (int32_t index : teams) {
        m_showHandles.push_back(runShow(index, BattleActionType::MOVETOBATTLE));
    }
}

std::unique_ptr<IBattleShow> BattleCore::runShow(int32_t teamIndex, BattleActionType type) {
    return m_ctx.flow().makeShow(*this, teamIndex, type);
}

void BattleCore::playShowUpdate(int32_t FrameTime) {
    if (updateShows(m_showHandles, FrameTime)) {
        showEnd();
    }
}

void BattleCore::showEnd() {
    // The PLAYSHOW state serves the first approach and those of later waves alike; the wave number
    // tells which kind of start is due.
    if (p_defensewaveindex == 1) {
        startBattle();
    } else {
        startNextBattle();
    }
}

void BattleCore::startBattle() {
    m_statu = BattleStatu::BATTLE;
    teamMembersForeach([](BattleBaseController& u) { u.onStartBattle(); });
    if (m_playerController) {
        m_ctx.display().firstplaySkillCd(0);
    }
    if (m_battletype == BattleType::SCENARIO) {
        // The scripted scene moved only the models: each unit takes up its fight where its model
        // stands, or where it stood without one.
        unitsInStepOrder([this](const BattleBaseController& u) {
            BattleCreature& c = *u.p_creature;
            c.setPosition(m_ctx.display().modelPosition(c).value_or(c.getLocation()), true);
        });
        // The units have just moved away from their formation points. Shifting each team's node
        // after its leader brings the formation along, since later placements are worked out from
        // it.
        std::vector<int32_t> teams;
        teamsForeach([&](TeamInfo& t) { teams.push_back(t.p_index); });
        for (int32_t index : teams) {
            updateTeamTrans(index);
        }
    }
    updateCameraFollower();
}

void BattleCore::onUpdate(int32_t FrameTime) {
    m_inStep = true;
    onUpdateStep(FrameTime);
    m_inStep = false;
    // Messages that came during the step (a display call-back) act only now, between steps.
    std::vector<BattleServerMsg> pending;
    // The list is swapped out before it is walked. A message that arrives while one is applied
    // finds m_inStep false and acts at once, nested in the first, so it must not find this loop's
    // own list to append to.
    pending.swap(m_pendingServerMsgs);
    for (const BattleServerMsg& m : pending) {
        applyBattleMsg(m);
    }
}

// The two pauses differ in how they end: BATTLE_PAUSE is stepped and ends by itself once the
// awaited models are settled, while GAME_PAUSE does nothing until a call from outside changes the
// state.
void BattleCore::onUpdateStep(int32_t FrameTime) {
    switch (m_statu) {
    case BattleStatu::PREPARE:
    case BattleStatu::GAME_PAUSE:
        break;
    case BattleStatu::PLAYSHOW:
        playShowUpdate(FrameTime);
        break;
    case BattleStatu::BATTLE:
        updateBattle(FrameTime);
        break;
    case BattleStatu::BATTLE_PAUSE:
        pauseUpdate();
        break;
    case BattleStatu::MOVE_WAVE:
        moveWaveUpdate(FrameTime);
        break;
    case BattleStatu::END:
        endUpdate(FrameTime);
        break;
    }
}

void BattleCore::updateBattle(int32_t FrameTime) {
    // The clock moves only here, so shows, pauses and wave changes cost no battle time. Ages of
    // joining units and the times of recorded casts are measured on it.
    m_battleTime = N::wrapAdd(m_battleTime, FrameTime);
    // A winner found during a step is acted on at the start of the next one, so the step of the
    // last blow still runs through all its units.
    if (WinFaction != AttackStatu::FIGHTING) {
        onBattleEnd();
        return;
    }
    // A late model pauses the battle from the next step; this one runs to its end.
    updateCreateDynamicCreature();
    if (waveWinFaction != AttackStatu::FIGHTING) {
        // The wave change waits for units still being made, so none of them turns up in the next
        // wave. Until the list is empty neither flying objects nor units are stepped.
        if (!m_dynamicCreating.empty()) {
            return;
        }
        onBattleWaveEnd();
        return;
    }
    updateVitros(FrameTime);
    if (!dead_trigger.empty()) {
        handleDeathQueue();
    }
    // True for the first step of the fight alone: with a clock that began at 0 and steps of 50, it
    // reads 50 == 50 at first and 100 == 50 after that.
    const bool isFirst = m_battleTime == FrameTime;
    m_teams.forEach([&](const int32_t&, std::unique_ptr<TeamInfo>& team) {
        // Units act in slot order, and deaths are settled after each of them and not at the end of
        // the step. When slot 1 kills a target, the slots behind it have been through updateTarget
        // before their own turn.
        for (int32_t p = 1; p <= 7; ++p) {
            // Not held: the unit list keeps every unit of a team, and slots change only between
            // steps (joining units, the wave change).
            if (BattleBaseController* u = team->getMember(p).get()) {
                u->onUpdate(FrameTime, isFirst);
                // The queue is mostly empty: its walk is skipped then.
                if (!dead_trigger.empty()) {
                    handleDeathQueue();
                }
            }
        }
    });
}

void BattleCore::updateVitros(int32_t FrameTime) {
    // The size is taken before the walk, so an object launched by another one waits for the next
    // step. The second bound in the loop covers a list that shrinks while it is walked.
    const size_t stepped = m_vitros.size();
    for (size_t i = 0; i < stepped && i < m_vitros.size(); ++i) {
        // Refers to the object and not to its place in the list, so it stays valid when an
        // addVitro during onUpdate makes the list grow and move.
        BattleBaseVitro& v = *m_vitros[i];
        v.onUpdate(FrameTime);
        if (v.IsDispose()) {
            m_delVitros.push_back(&v);
        }
    }
    // Finished objects go after the walk, because erasing inside it would shift the indices and
    // skip the neighbour of each erased one.
    for (BattleBaseVitro* v : m_delVitros) {
        deleteVitro(*v);
    }
    m_delVitros.clear();
}

void BattleCore::addVitro(std::unique_ptr<BattleBaseVitro> vitro) {
    if (vitro) {
        m_vitros.push_back(std::move(vitro));
    }
}

// The reference is dead when this returns: the list owns the object, and erasing the entry
// destroys it. That is why dispose comes first.
void BattleCore::deleteVitro(BattleBaseVitro& vitro) {
    vitro.dispose(false);
    auto it = std::find_if(m_vitros.begin(), m_vitros.end(), [&](const auto& v) { return v.get() == &vitro; });
    if (it != m_vitros.end()) {
        m_vitros.erase(it);
    }
}

void BattleCore::removeAllVitro(bool immediately) {
    // Walks the list directly, so dispose must not add or remove flying objects. All of them are
    // disposed before the first is destroyed.
    for (const auto& v : m_vitros) {
        v->dispose(immediately);
    }
    m_vitros.clear();
}

// After the end the units go on being stepped, which lets their closing moves and actions play,
// but the clock stands and neither flying objects nor the death queue are handled.
void BattleCore::endUpdate(int32_t FrameTime) {
    m_teams.forEach([&](const int32_t&, std::unique_ptr<TeamInfo>& team) {
        for (int32_t p = 1; p <= 7; ++p) {
            if (BattleUnitPtr u = team->getMember(p)) {
                u->onUpdate(FrameTime, false);
            }
        }
    });
}

// Deaths and the outcome.

void BattleCore::deadTrigger(BattleBaseController& deader, int32_t teamIndex) {
    // Only notes the death; its consequences wait for handleDeathQueue, so that a unit dying
    // inside another's action does not change teams and targets under that action. The entry in
    // deadList_ stays when the queue is emptied.
    dead_trigger.push_back(deader.shared_from_this());
    deadList_.push_back(
        DeadInfo{deader.id(), deader.p_position, teamIndex, static_cast<int32_t>(deader.p_teamFaction), m_battleTime});
}

// The overload without a team settles a death, while the one with a team number only queues it.
// Calling the wrong one either skips the outcome check or runs it in the middle of a unit's step.
void BattleCore::deadTrigger(BattleBaseController& deader) {
    deadTrigger1(deader, deader.p_teamIndex);
}

void BattleCore::handleDeathQueue() {
    // Deaths reported while the queue is handled are handled in the same pass.
    for (size_t i = 0; i < dead_trigger.size(); ++i) { // NOLINT(modernize-loop-convert): it grows while walked
        // A copy and not a reference: settling this death may report another, and the queue may
        // then move its entries. The copy also keeps the unit alive meanwhile.
        BattleUnitPtr deader = dead_trigger[i];
        deadTrigger(*deader);
    }
    dead_trigger.clear();
}

void BattleCore::deadTrigger1(BattleBaseController& deader, int32_t teamIndex) {
    // Once the battle has a winner, later deaths change nothing more.
    if (WinFaction != AttackStatu::FIGHTING) {
        return;
    }
    if (m_playerController && m_playerController->id() == deader.id()) {
        m_ctx.display().disableSkill(true);
    }
    if (TeamInfo* team = getTeamInfo(teamIndex)) {
        bool stands = false;
        for (int32_t p = 1; p <= 7; ++p) {
            const BattleUnitPtr& u = team->getMember(p);
            // Only slots below the call slots hold a team up, so a team whose regular units are
            // all dead is down even while summoned ones still fight.
            if (u && !u->isDead() && u->p_position < BattleDefine::TEAM_POSITION_CALL_FRONT) {
                stands = true;
                break;
            }
        }
        if (!stands) {
            onTeamDown(teamIndex);
        }
    }
    // Asked again because onTeamDown may have just decided the wave or the battle, and then there
    // is no point in new targets. Otherwise the living opponents are told who fell so that they
    // can turn to someone else.
    if (WinFaction == AttackStatu::FIGHTING && waveWinFaction == AttackStatu::FIGHTING) {
        const Faction enemy = teamIndex2Faction(deader.p_enemyTeamIndex);
        teamMembersForeachByFaction(
            [&](BattleBaseController& u) {
                if (!u.isDead()) {
                    u.updateTarget(&deader);
                }
            },
            enemy);
    }
}

void BattleCore::onTeamDown(int32_t teamIndex) {
    TeamInfo* team = getTeamInfo(teamIndex);
    if (!team) {
        return;
    }
    team->p_isDown = true;
    if (WinFaction != AttackStatu::FIGHTING) {
        return;
    }
    bool otherStands = false;
    // A side is beaten when all its teams are down, which matters with three attacking teams: the
    // fall of the first two only marks them.
    teamsForeachByFaction(
        [&](TeamInfo& t) {
            if (&t != team && !t.p_isDown) {
                otherStands = true;
            }
        },
        team->p_faction);
    if (otherStands) {
        return;
    }
    if (team->p_faction == Faction::ATTACK) {
        waveWinFaction = AttackStatu::FACTION_DEFENCE;
        procSetWinFaction(AttackStatu::FACTION_DEFENCE);
    } else if (team->p_faction == Faction::DEFENCE) {
        waveWinFaction = AttackStatu::FACTION_ATTACK;
        // A beaten defence ends the battle only in its last wave. With three waves, wave 2 gives 2
        // >= 3, false, so just waveWinFaction is set and the wave change follows; wave 3 gives 3
        // >= 3 and the attackers win.
        if (p_defensewaveindex >= m_ctx.data().p_defensemaxwave) {
            procSetWinFaction(AttackStatu::FACTION_ATTACK);
        } else {
            // Only call units can still stand; they fall with their wave, without reporting.
            teamMembersForeach(
                [](BattleBaseController& u) {
                    if (!u.isDead()) {
                        u.procDead(false, false);
                    }
                },
                teamIndex);
        }
    }
}

void BattleCore::procSetWinFaction(AttackStatu w) {
    WinFaction = w;
    // A winner fixed in the battle data overrides whatever the fight, the clock or the server
    // found, so with one the fight settles only when the battle ends. waveWinFaction is not
    // overridden and keeps the real result of the wave.
    if (m_ctx.data().p_winfaction != 0) {
        WinFaction = static_cast<AttackStatu>(m_ctx.data().p_winfaction);
    }
}

// Running out of time counts as a win for the defence, unless the data fixes the winner. Unlike a
// win by fighting, this ends the battle at once and not at the next step.
void BattleCore::procBattleTimeOut() {
    if (m_statu == BattleStatu::END) {
        return;
    }
    procSetWinFaction(AttackStatu::FACTION_DEFENCE);
    onBattleEnd();
}

void BattleCore::procBattleEndFromServer(int32_t winFaction) {
    if (m_statu == BattleStatu::END) {
        return;
    }
    // The battle data's fixed winner stands whatever the server names; without one the server must
    // name a side, or the battle would end with no winner.
    const uint8_t fixed = m_ctx.data().p_winfaction;
    const int32_t winner = fixed != 0 ? fixed : winFaction;
    if (winner != static_cast<int32_t>(AttackStatu::FACTION_ATTACK) &&
        winner != static_cast<int32_t>(AttackStatu::FACTION_DEFENCE)) {
        LoggerHelper::ErrorF("battle core: the server ended the battle with {}, which is no side; it goes on",
                             winFaction);
        return;
    }
    procSetWinFaction(static_cast<AttackStatu>(winner));
    onBattleEnd();
}

void BattleCore::onBattleEnd() {
    // The flow hears of the end first, while m_statu still has its old value and the flying
    // objects still exist; the state turns to END as the last thing.
    m_ctx.flow().onBattleEnd(WinFaction);
    // The cast relies on AttackStatu and Faction giving the two sides the same numbers;
    // playWinAction leans on this as well.
    const auto win = static_cast<Faction>(WinFaction);
    teamMembersForeach([&](BattleBaseController& u) {
        if (!u.isDead()) {
            u.procBattleEnd(u.p_teamFaction == win);
        }
    });
    removeAllVitro(false);
    m_statu = BattleStatu::END;
}

void BattleCore::startEndMove() {
    teamMembersForeach([](BattleBaseController& u) {
        if (!u.isDead()) {
            u.procEndMove();
        }
    });
}

// With isForceStop the moving units are stopped on the spot and the answer is true; without it the
// call only asks, and the caller repeats it until nobody moves.
bool BattleCore::isAllNoMove(bool isForceStop) {
    bool all = true;
    teamMembersForeach([&](BattleBaseController& u) {
        if (!u.isEndMoving()) {
            if (isForceStop) {
                u.clearMove(false);
            } else {
                all = false;
            }
        }
    });
    return all;
}

void BattleCore::playWinAction() {
    teamMembersForeachByFaction(
        [](BattleBaseController& u) {
            if (!u.isDead()) {
                u.startPlayWin();
            }
        },
        static_cast<Faction>(WinFaction));
}

void BattleCore::destroyAll() {
    unitsInStepOrder([](const BattleBaseController& u) {
        if (!u.p_creature->isDesTroyed()) {
            u.p_creature->onDestroy();
        }
    });
    // Units a scripted scene still hides have world objects too.
    for (const BattleUnitPtr& u : m_scenarioHides) {
        if (!u->p_creature->isDesTroyed()) {
            u->p_creature->onDestroy();
        }
    }
}

void BattleCore::pauseBattle(bool gamePause) {
    // A pause on top of a pause is ignored. Otherwise m_pauseBackup would hold a paused state, and
    // resumeBattle would lead back into the pause instead of the fight.
    if (m_statu == BattleStatu::BATTLE_PAUSE || m_statu == BattleStatu::GAME_PAUSE || m_statu == BattleStatu::END) {
        return;
    }
    m_pauseBackup = m_statu;
    m_statu = gamePause ? BattleStatu::GAME_PAUSE : BattleStatu::BATTLE_PAUSE;
    unitsInStepOrder([](const BattleBaseController& u) {
        if (!u.p_creature->isDesTroyed()) {
            u.p_creature->pauseAction();
        }
    });
    m_ctx.display().pauseEffects();
}

void BattleCore::resumeBattle() {
    if (m_statu != BattleStatu::BATTLE_PAUSE && m_statu != BattleStatu::GAME_PAUSE) {
        return;
    }
    m_statu = m_pauseBackup;
    unitsInStepOrder([](const BattleBaseController& u) {
        if (!u.p_creature->isDesTroyed()) {
            u.p_creature->resumeAction();
        }
    });
    m_ctx.display().resumeEffects();
}

void BattleCore::pauseUpdate() {
    // Also counts the steps a model has kept the battle waiting. BATTLE_PAUSE suits no other
    // purpose, as it ends at its next step when no joining unit is still being created.
    if (!updateCreateDynamicCreature()) {
        resumeBattle();
    }
}

void BattleCore::updateCameraFollower() {
    // Only dungeon battles keep the camera on the player's team.
    if (m_battletype != BattleType::DUNGEON || !m_playerController) {
        return;
    }
    if (BattleUnitPtr leader = getLiveLeader(m_playerController->p_teamIndex); leader && leader->p_creature) {
        m_ctx.display().cameraFollow(*leader->p_creature);
    } else {
        m_ctx.display().cameraStopFollow();
    }
}

// Scripted scenes.

void BattleCore::ScenarioHide() {
    m_scenarioHides.clear();
    teamsForeachByFaction(
        [this](TeamInfo& team) {
            for (int32_t p = 1; p <= 7; ++p) {
                const BattleUnitPtr& u = team.getMember(p);
                if (u && !u->p_isLeader) {
                    m_scenarioHides.push_back(u);
                }
            }
        },
        Faction::DEFENCE);
    // From here m_scenarioHides keeps the units alive, because their slots and m_creatures let go
    // of them. While hidden they cannot be found by id or slot and are not stepped.
    for (const BattleUnitPtr& u : m_scenarioHides) {
        if (TeamInfo* team = getTeamInfo(u->p_teamIndex)) {
            team->setMember(u->p_position, nullptr);
        }
        m_creatures.erase(u->id());
        u->p_creature->disPoseHead();
        u->p_creature->setModelActive(false);
    }
}

void BattleCore::ScenarioShow() {
    std::vector<BattleUnitPtr> hidden;
    hidden.swap(m_scenarioHides);
    for (const BattleUnitPtr& u : hidden) {
        if (TeamInfo* team = getTeamInfo(u->p_teamIndex)) {
            team->setMember(u->p_position, u);
        }
        // A unit that joined under the same id meanwhile keeps its hits and flying objects valid.
        if (const BattleUnitPtr* other = m_creatures.find(u->id()); other && *other != u) {
            m_replaced.push_back(*other);
        }
        m_creatures.put(u->id(), u);
        // A unit that was hidden when startBattle ran was left out of its walk, so it gets its
        // start here, once it is back in its slot and can be found by id.
        u->onStartBattle();
        u->p_creature->setModelActive(true);
        // Puts the unit on its formation point as it lies now, so a team node moved by
        // updateTeamTrans in the meantime is taken into account.
        setCreaturePos(*u->p_creature);
        if (BattleBag::int32Of(*u->p_creature->p_Data, A::ATTR_TYPE) != CreatureDefine::TYPE_FINALBOSS) {
            u->p_creature->createHead();
        }
    }
}

// Teams and formations.

TeamInfo* BattleCore::getTeamInfo(int32_t teamIndex) const {
    const auto* t = m_teams.find(teamIndex);
    return t ? t->get() : nullptr;
}

BattleCore::Faction BattleCore::teamIndex2Faction(int32_t teamIndex) const {
    const TeamInfo* t = getTeamInfo(teamIndex);
    return t ? t->p_faction : Faction::NULL_FACTION;
}

int32_t BattleCore::getOpposeTeam(int32_t teamIndex) {
    // A team that is not in the battle counts as not attacking. In a one-against-one battle the
    // sides are simply teams 1 and 2; in three against one the attackers all face team 4, whose
    // own opponent is picked by rank among the living attackers.
    const bool attack = teamIndex2Faction(teamIndex) == Faction::ATTACK;
    switch (m_type) {
    case CombatType::TYPE_1v1:
        return attack ? 2 : 1;
    case CombatType::TYPE_3v1:
        return attack ? 4 : getMultiTargetTeamIndexByFaction(Faction::ATTACK);
    }
    return 0;
}

bool BattleCore::sparesHarmfulBuff(const SkillBuffData& data, const BattleBaseController* unit, Faction side) const {
    // A null unit gives false, so callers need not check it first.
    return m_battletype == BattleType::GUILDBOSS && unit && unit->p_teamFaction == side && data.m_type == 2;
}

int32_t BattleCore::getMultiTargetTeamIndexByFaction(Faction faction) {
    // The lowest rank wins, and on equal ranks the unit met first stays. A unit whose position is
    // missing from the target order ranks at the maximum, cannot beat this start value and so is
    // not picked; with no candidate at all the result is 0.
    int32_t best = std::numeric_limits<int32_t>::max();
    int32_t result = 0;
    teamMembersForeachByFaction(
        [&](BattleBaseController& u) {
            if (u.isDead()) {
                return;
            }
            const int32_t rank = getTargetPriorityByLocation(u.p_position, u.p_teamIndex);
            if (rank < best) {
                best = rank;
                result = u.p_teamIndex;
            }
        },
        faction);
    return result;
}

int32_t BattleCore::getTargetPriorityByLocation(int32_t position, int32_t teamIndex) {
    const auto& order = BattleDefine::BATTLE_TARGET_ORDERS_POS_1_3;
    const auto it = std::find(order.begin(), order.end(), position);
    if (it == order.end()) {
        return std::numeric_limits<int32_t>::max();
    }
    const auto j = static_cast<int32_t>(it - order.begin());
    // The band comes from the index in the order list, not from the position itself, so that list
    // must name the fronts first and then the backs.
    const auto fronts = static_cast<int32_t>(BattleDefine::BATTLE_TARGET_FRONTS.size());
    const auto backs = static_cast<int32_t>(BattleDefine::BATTLE_TARGET_BACKS.size());
    const int32_t band = j < fronts ? 100 : j < fronts + backs ? 200 : 300;
    // Band weighs most, then team, then place in the order. With two or more fronts, the second
    // front of team 1 ranks 1 + 10 + 100 = 111 and the first front of team 2 ranks 0 + 20 + 100 =
    // 120, so team 1's fronts go first, and both come before a back, which starts above 200.
    return N::wrapAdd(N::wrapAdd(j, N::wrapMul(10, teamIndex)), band);
}

BattleUnitPtr BattleCore::getCreatureInPos(int32_t teamIndex, int32_t position) const {
    const TeamInfo* t = getTeamInfo(teamIndex);
    return t ? t->getMember(position) : nullptr;
}

// Saves the reference count of getCreatureInPos, but the reference is to the slot itself: it
// changes with the slot and dies with the team. A caller that keeps the unit beyond the next
// change has to copy it.
const BattleUnitPtr& BattleCore::getCreatureRef(int32_t teamIndex, int32_t position) const {
    static const BattleUnitPtr none;
    const TeamInfo* t = getTeamInfo(teamIndex);
    return t ? t->getMember(position) : none;
}

BattleUnitPtr BattleCore::getLiveLeader(int32_t teamIndex) const {
    const TeamInfo* t = getTeamInfo(teamIndex);
    if (!t) {
        return nullptr;
    }
    // The lead passes down from slot 5 to slot 1 as units die. Slots 6 and 7 are not asked, so a
    // summoned unit does not lead.
    for (int32_t p : {5, 4, 3, 2, 1}) {
        const BattleUnitPtr& u = t->getMember(p);
        if (u && !u->isDead()) {
            return u;
        }
    }
    return nullptr;
}

std::optional<Vector3> BattleCore::getTeamTransform(int32_t teamIndex) const {
    // The scene may know points of a team the battle does not have, so membership is checked
    // first; a removed team has no place any more.
    if (!getTeamInfo(teamIndex)) {
        return std::nullopt;
    }
    return m_scene.teamPosition(teamIndex);
}

std::optional<Vector3> BattleCore::getTeamMemberWorldPos(int32_t teamIndex, int32_t position) const {
    if (!getTeamInfo(teamIndex)) {
        return std::nullopt;
    }
    return m_scene.pointPosition(teamIndex, position);
}

std::optional<Vector3> BattleCore::getTeamMemberWorldEuler(int32_t teamIndex, int32_t position) const {
    if (!getTeamInfo(teamIndex)) {
        return std::nullopt;
    }
    return m_scene.pointEuler(teamIndex, position);
}

Vector3 BattleCore::getTeamOrigionWorldPos(int32_t teamIndex, int32_t position) const {
    const TeamInfo* t = getTeamInfo(teamIndex);
    if (!t) {
        return {};
    }
    auto it = t->p_initPos.find(position);
    return it == t->p_initPos.end() ? Vector3{} : it->second.toVector3();
}

std::optional<Vector3Ext> BattleCore::getTeamMemberWorldPosRelative(int32_t teamIndex, int32_t position) const {
    const TeamInfo* t = getTeamInfo(teamIndex);
    if (!t) {
        return std::nullopt;
    }
    const BattleUnitPtr leader = getLiveLeader(teamIndex);
    // Without a living leader, or one with a logic location, the answer is the zero point and not
    // an empty one; empty is kept for an unknown team.
    if (!leader || !leader->p_creature->getLogicLocation()) {
        return Vector3Ext::zero();
    }
    auto own = t->p_initPos.find(position);
    auto lead = t->p_initPos.find(leader->p_position);
    const Vector3Ext ownPoint = own == t->p_initPos.end() ? Vector3Ext::zero() : own->second;
    const Vector3Ext leadPoint = lead == t->p_initPos.end() ? Vector3Ext::zero() : lead->second;
    // Keeps the shape of the formation around where the leader stands now. With the leader at x =
    // 12, his initial point at 5 and the asked slot's at 3, the result is 12 + (3 - 5) = 10.
    return *leader->p_creature->getLogicLocation() + (ownPoint - leadPoint);
}

Vector3 BattleCore::getCenterPos(int32_t teamIndex, int32_t position1, int32_t position2) const {
    // A point that does not exist counts as the origin, which pulls the centre halfway towards it,
    // so callers should ask for slots the layout has.
    const Vector3 a = getTeamMemberWorldPos(teamIndex, position1).value_or(Vector3{});
    const Vector3 b = getTeamMemberWorldPos(teamIndex, position2).value_or(Vector3{});
    return (a + b) / 2.0f;
}

Vector3 BattleCore::getTeamCenterPostion(int32_t teamIndex) const {
    return getCenterPos(teamIndex, 3, 4);
}

Vector3 BattleCore::getRowCenter(int32_t teamIndex, int32_t position) const {
    switch (position) {
    case 1:
    case 3:
        return getCenterPos(teamIndex, 1, 3);
    case 2:
    case 4:
        return getCenterPos(teamIndex, 2, 4);
    default:
        return getCenterPos(teamIndex, 6, 5);
    }
}

// Slots 1, 2 and 6 share the middle of 1 and 2, slots 3 and 4 their own middle, and the rest use
// the point of slot 5. getRowCenter pairs the slots the other way, 1 with 3 and 2 with 4.
Vector3 BattleCore::getFrontBackCenter(int32_t teamIndex, int32_t position) const {
    switch (position) {
    case 1:
    case 2:
    case 6:
        return getCenterPos(teamIndex, 1, 2);
    case 3:
    case 4:
        return getCenterPos(teamIndex, 3, 4);
    default:
        return getTeamMemberWorldPos(teamIndex, 5).value_or(Vector3{});
    }
}

std::vector<Vector3> BattleCore::getALLTeamMemberPoses() const {
    std::vector<Vector3> out;
    for (int32_t team = 1; team <= 4; ++team) {
        // Teams are expected to be numbered without gaps: the first missing team ends the search,
        // and the first missing point ends that team. The scene is asked directly, so teams count
        // even when the battle has none of their units.
        if (!m_scene.hasTeam(team)) {
            break;
        }
        for (int32_t p = 1; p <= 7; ++p) {
            auto pos = m_scene.pointPosition(team, p);
            if (!pos) {
                break;
            }
            out.push_back(*pos);
        }
    }
    return out;
}

void BattleCore::updateTeamTrans(int32_t teamIndex) {
    const BattleUnitPtr leader = getLiveLeader(teamIndex);
    if (!leader) {
        return;
    }
    auto node = getTeamTransform(teamIndex);
    auto point = getTeamMemberWorldPos(teamIndex, leader->p_position);
    if (!node || !point) {
        return;
    }
    // Measures how far the leader has strayed from his point and moves the whole node by as much.
    // If his point is at x = 4, he stands at 10 and the node is at 2, the node goes to 2 + 6 = 8.
    const Vector3 offset = leader->p_creature->getLocation() - *point;
    m_scene.setTeamPosition(teamIndex, *node + offset);
}

void BattleCore::reinitTeamPos() {
    teamsForeach([](TeamInfo& t) { t.reInitTeamPos(); });
}

void BattleCore::initTeamBornPos() {
    if (m_type != CombatType::TYPE_1v1) {
        return;
    }
    auto born = m_scene.bornPoint(1);
    auto node = getTeamTransform(1);
    if (!born || !node) {
        return;
    }
    const Vector3 offset = *born - *node;
    // Adds to the present position instead of setting one, so the units must stand on their
    // formation points beforehand; a second run without that would shift them twice.
    // reinitTeamBornPos keeps this order.
    teamMembersForeach([&](BattleBaseController& u) { u.p_creature->setPositionAcc(offset); }, 1);
}

void BattleCore::reinitTeamBornPos() {
    teamMembersForeachByFaction([this](BattleBaseController& u) {
        if (!u.isDead()) {
            setCreaturePos(*u.p_creature);
        }
    });
    initTeamBornPos();
}

void BattleCore::removeTeamByFaction(Faction faction) {
    std::vector<int32_t> teams;
    teamsForeachByFaction([&](TeamInfo& t) { teams.push_back(t.p_index); }, faction);
    std::vector<int64_t> ids;
    // Goes by the units' faction and not by slots, so a unit that is in the list but lost its slot
    // is removed too. Numbers and ids are gathered first, since erasing during the walk would
    // disturb it.
    m_creatures.forEach([&](const int64_t& id, BattleUnitPtr& u) {
        if (u->p_teamFaction == faction) {
            ids.push_back(id);
        }
    });
    for (int32_t index : teams) {
        m_teams.erase(index);
    }
    for (int64_t id : ids) {
        if (BattleUnitPtr* u = m_creatures.find(id)) {
            if (!(*u)->p_creature->isDesTroyed()) {
                (*u)->p_creature->onDestroy();
            }
            (*u)->dropReferences();
        }
        m_creatures.erase(id);
    }
}

// The wave change.

void BattleCore::onBattleWaveEnd() {
    onBattleGoNextWave(waveWinFaction == AttackStatu::FACTION_DEFENCE ? Faction::DEFENCE : Faction::ATTACK);
}

void BattleCore::onBattleGoNextWave(Faction winner) {
    // Must come before the shows are made: flying objects of the old wave are gone and the
    // winners' state is cleared when the shows begin to move them.
    clearLastWaveMiddleState(winner);
    m_movewaveshowHandles.clear();
    std::vector<int32_t> teams;
    teamsForeachByFaction([&](TeamInfo& t) { teams.push_back(t.p_index); }, winner);
    for (int32_t index : teams) {
        m_movewaveshowHandles.push_back(runShow(index, BattleActionType::MOVETONEXWAVE));
    }
    // One more show for the battle as a whole, with 0 in place of a team number. The wave change
    // lasts until this one has finished as well.
    m_movewaveshowHandles.push_back(runShow(0, BattleActionType::SHOWTRANSFER));
    m_statu = BattleStatu::MOVE_WAVE;
}

void BattleCore::clearLastWaveMiddleState(Faction winner) {
    removeAllVitro(true);
    teamMembersForeachByFaction(
        [](BattleBaseController& u) {
            if (!u.isDead()) {
                u.procClearToNext();
            }
        },
        winner);
    // Makes the next placing of a front call unit see another team than the last one and work out
    // the front flags afresh, instead of using those of the finished wave.
    m_lastTeamIndex = -99;
    m_front1IsDead = false;
    m_front2IsDead = false;
}

void BattleCore::moveWaveUpdate(int32_t FrameTime) {
    if (updateShows(m_movewaveshowHandles, FrameTime)) {
        onMoveWaveEnd();
    }
}

void BattleCore::onMoveWaveEnd() {
    // Sets the pause directly and leaves m_pauseBackup alone, so the way out is startNextWorld.
    // resumeBattle would restore whatever state was stored at some earlier pause.
    m_statu = BattleStatu::GAME_PAUSE;
    m_ctx.flow().onNextWaveBattle();
}

void BattleCore::prepareNextWave() {
    reinitTeamPos();
    p_defensewaveindex = N::wrapAdd(p_defensewaveindex, 1);
    // The beaten side is the one replaced. It is read from waveWinFaction, which therefore has to
    // keep its value until startNextBattle resets it.
    m_newWaveFaction = waveWinFaction == AttackStatu::FACTION_ATTACK ? Faction::DEFENCE : Faction::ATTACK;
    removeTeamByFaction(m_newWaveFaction);
    p_bossController.reset();
    const BattleData& data = m_ctx.data();
    if (data.p_defensemaxwave < p_defensewaveindex) {
        // This only marks the winner. The battle ends when a step in the BATTLE state next looks
        // at WinFaction, and no new teams are built.
        procSetWinFaction(AttackStatu::FACTION_ATTACK);
        return;
    }
    const auto records = data.getTeamBattleDataByFactionAndWaveIndex(Faction::DEFENCE, p_defensewaveindex);
    if (records.empty()) {
        // Nothing would be left to fight but the clock, and the defence would win at the time
        // limit: it wins now instead.
        LoggerHelper::WarningF("battle core: the battle data holds no defence team of wave {}; the defence wins",
                               p_defensewaveindex);
        procSetWinFaction(AttackStatu::FACTION_DEFENCE);
        return;
    }
    for (const qz_net::team_bdata* team : records) {
        prepareBattleTeam(*team, m_newWaveFaction);
    }
    teamMembersForeachByFaction([](BattleBaseController& u) { u.onJoinWorld(); }, m_newWaveFaction);
}

void BattleCore::onNextWaveLoadFininsh() {
    teamMembersForeachByFaction([](BattleBaseController& u) { u.onTeamInitFin(); }, m_newWaveFaction);
    const BattleTables& tables = m_ctx.tables();
    const auto* instance = tables.instances().Find(static_cast<int64_t>(m_ctx.data().p_protoId));
    const auto* map = instance ? tables.maps().Find(static_cast<int64_t>(instance->map_id)) : nullptr;
    // The map's own camera is used when both of its lists have at least three numbers; otherwise
    // the layout's camera serves, and without that the camera stays where it is.
    if (map && map->cameraP.size() >= 3 && map->cameraR.size() >= 3) {
        m_ctx.display().placeWorldCamera({map->cameraP[0], map->cameraP[1], map->cameraP[2]},
                                         {map->cameraR[0], map->cameraR[1], map->cameraR[2]});
    } else if (m_ctx.layout().camera) {
        m_ctx.display().placeWorldCamera(m_ctx.layout().camera->position, m_ctx.layout().camera->euler);
    }
    // Survivors and newcomers alike are put on their formation points before the next approach or
    // fight; dead units are left where they lie.
    reinitTeamBornPos();
}

void BattleCore::startNextWorld() {
    if (m_type == CombatType::TYPE_3v1 || m_battletype == BattleType::SCENARIO) {
        startNextBattle();
    } else {
        startNextPlayShow();
    }
}

void BattleCore::startNextPlayShow() {
    m_showHandles.clear();
    m_statu = BattleStatu::PLAYSHOW;
    std::vector<int32_t> teams;
    teamsForeachByFaction(
        [&](TeamInfo& t) {
            // An attacking team that fell in an earlier wave stays down and gets no approach show.
            if (!t.p_isDown) {
                teams.push_back(t.p_index);
            }
        },
        Faction::ATTACK);
    for (int32_t index : teams) {
        m_showHandles.push_back(runShow(index, BattleActionType::MOVETOBATTLE));
    }
}

void BattleCore::startNextBattle() {
    const Faction other = m_newWaveFaction == Faction::DEFENCE ? Faction::ATTACK : Faction::DEFENCE;
    // The newcomers get a first start, while the side that stayed is only restarted, so the two
    // groups go through different calls.
    teamMembersForeachByFaction([](BattleBaseController& u) { u.onStartBattle(); }, m_newWaveFaction);
    teamMembersForeachByFaction([](BattleBaseController& u) { u.onReStartBattle(); }, other);
    m_statu = BattleStatu::BATTLE;
    // Without this reset the first step of the new wave would see the old result and end the wave
    // again. It cannot come sooner, as prepareNextWave still reads the value.
    waveWinFaction = AttackStatu::FIGHTING;
    m_ctx.data().recordBattleWaveStartTime(m_battleTime);
    updateCameraFollower();
}

// Units.

void BattleCore::prepareBattleTeam(const qz_net::team_bdata& team, Faction faction) {
    // The team is registered before its units are made, because createController looks up its
    // faction and placing a unit needs the team to be known.
    m_teams.put(team.index, std::make_unique<TeamInfo>(m_scene, team.sn, team.index, faction));
    TeamInfo& info = *getTeamInfo(team.index);
    const BattleTables& tables = m_ctx.tables();
    for (const auto& member : team.members) {
        BattleUnitPtr unit = createController(member.location, team.index, member.main_skillid, member.skillids,
                                              member.skill_adds, member.hero_info);
        m_creatures.put(member.hero_info.objectid, unit);
        info.setMember(member.location, unit);
        if (member.location == BattleDefine::TEAM_POSITION_LEADER) {
            if (faction == Faction::ATTACK &&
                (m_battletype == BattleType::FEILD_3WAVE || m_battletype == BattleType::REAL_OUTPOST)) {
                if (const auto* row =
                        tables.commonData().Find(Proto::fixed_rows::COMMON_NIGHTMARE_USESKILL_TIMES_VALUE.key)) {
                    unit->setCanuseTimes(row->value);
                } else {
                    LoggerHelper::ErrorF("battle core: common_data_proto has no row {}",
                                         Proto::fixed_rows::COMMON_NIGHTMARE_USESKILL_TIMES_VALUE.key);
                }
            }
            // Skills of the leader start with the number of uses given in the data; ids he does
            // not have are passed over.
            for (const auto& dis : team.dis_skills) {
                if (auto skill = unit->getSkill(dis.skillid)) {
                    skill->setUsedTimes(dis.spells_times);
                }
            }
        }
        const World::BaseData& bag = *unit->p_creature->p_Data;
        if (faction == Faction::DEFENCE &&
            BattleBag::int32Of(bag, A::ATTR_LOCATION_INDEX) == BattleDefine::TEAM_POSITION_LEADER) {
            // A defending leader who is no player fights with the skills of his creature row, and
            // without a row gets no AI here. A player as defender gets an AI without a skill list.
            // Scripted scenes set neither.
            if (BattleBag::creatureType(bag) != CreatureDefine::TYPE_PLAYER) {
                const auto* row =
                    tables.creatures().Find(static_cast<int64_t>(BattleBag::int32Of(bag, A::ATTR_PROTOID)));
                if (row) {
                    if (row->type == CreatureDefine::TYPE_FINALBOSS) {
                        p_bossController = unit;
                    }
                    if (m_battletype != BattleType::SCENARIO) {
                        // This copy ends with the block, so setAIController has to be done with
                        // the list, or have its own, when it returns.
                        const std::vector<int32_t> aiSkills = row->ai_skills;
                        unit->setAIController(&aiSkills, true);
                    }
                }
            } else if (m_battletype != BattleType::SCENARIO) {
                unit->setAIController(nullptr, true);
            }
        }
        if (faction == Faction::ATTACK) {
            if (m_isAuto && member.location == BattleDefine::TEAM_POSITION_LEADER) {
                unit->setAIController(nullptr, true);
            }
            // In one against one the attacking leader is the player's unit. In three against one
            // it is the attacker whose id equals lordId, and with lordId 0 there is no player
            // unit, which the skill methods below allow for.
            if (m_type == CombatType::TYPE_1v1) {
                if (member.location == BattleDefine::TEAM_POSITION_LEADER) {
                    m_playerController = unit;
                    unit->setPlayerControll();
                }
            } else if (m_ctx.settings().lordId != 0 && unit->id() == m_ctx.settings().lordId) {
                m_playerController = unit;
                unit->setPlayerControll();
            }
        }
    }
}

BattleUnitPtr BattleCore::createController(int32_t location, int32_t teamIndex, int32_t mainSkillid,
                                           const std::vector<int32_t>& skillids, const std::vector<int32_t>& skilladds,
                                           const qz_net::battle_o& hero_o) {
    const BattleTables& tables = m_ctx.tables();
    // Every skill fights as the hero upgraded it: each gets the unit's whole list of additions.
    auto reportSkill = [&](int32_t id, const Status& s) {
        if (!s) {
            LoggerHelper::ErrorF("battle core: unit {}, skill {}: {}", hero_o.objectid, id, s.error().message);
        }
    };
    auto active = [&](int32_t id) {
        auto skill = std::make_shared<BattleActiveSkillData>();
        reportSkill(id, skill->initDataByServer(tables, id, skilladds));
        return skill;
    };
    auto normal = active(mainSkillid);
    std::vector<std::shared_ptr<BattleActiveSkillData>> actives;
    std::vector<BattleDeActiveSkillPtr> passives;
    for (int32_t id : skillids) {
        if (isActiveSkill(tables, id)) {
            actives.push_back(active(id));
        } else {
            BeActiveSkillData proto;
            reportSkill(id, proto.initDataByServer(tables, id, skilladds));
            passives.push_back(std::make_shared<BattleDeActiveSkillData>(std::move(proto), hero_o.objectid));
        }
    }
    auto bag = std::make_shared<World::BaseData>(hero_o.attrs, hero_o.objectid, std::vector<qz_net::kvobject>{});
    // Stays null for a player and for a creature without a row; the code below then falls back to
    // the rules for units without one.
    const Proto::creature_protoItem* row = nullptr;
    if (BattleBag::creatureType(*bag) != CreatureDefine::TYPE_PLAYER) {
        row = tables.creatures().Find(static_cast<int64_t>(BattleBag::int32Of(*bag, A::ATTR_PROTOID)));
    }
    int32_t firstAttack = 0;
    // Defenders with a row take their first delay from it. Others are staggered by slot, so that
    // they do not all strike at once: slot 1 waits 0 and slot 4 waits 3 * FIRST_ATTACK_TIME_RATE.
    // Slots from 5 up keep 0.
    if (location >= 1 && location <= 4) {
        const TeamInfo* team = getTeamInfo(teamIndex);
        if (team && team->p_faction == Faction::DEFENCE && row) {
            firstAttack = row->firstattackcd;
        } else {
            firstAttack = (location - 1) * BattleDefine::FIRST_ATTACK_TIME_RATE;
        }
    }
    if (row) {
        bag->init(A::ATTR_NAME, AttrValue(row->name));
    }
    // Team and slot have to be in the bag before create is called, because setCreaturePos reads
    // them from there and not from the controller, which does not exist yet.
    bag->init(A::ATTR_TEAM_INDEX, AttrValue(teamIndex));
    bag->init(A::ATTR_LOCATION_INDEX, AttrValue(location));
    bag->init(A::ATTR_FIRST_ATTACK_CD, AttrValue(firstAttack));
    auto creature = std::make_shared<BattleCreature>(bag, m_ctx.display());
    createIndex = N::wrapAdd(createIndex, 1);
    auto place = engine::whileAlive(this, [this](BattleCreature& c) { setCreaturePos(c); });
    if (location >= BattleDefine::TEAM_POSITION_CALL_FRONT) {
        // The front flags are taken at the moment of the summon. With m_lastTeamIndex set to this
        // team, setCreaturePos uses them as they are, even if a front unit dies before the placing
        // runs.
        computeFrontFlags(teamIndex);
        m_lastTeamIndex = teamIndex;
        creature->create(0.0f, place);
    } else {
        // The first argument grows with each unit made since createIndex was last reset: 0.05 for
        // the first, 0.5 for the tenth. Call units above pass 0 and do not wait their turn.
        creature->create(static_cast<float>(createIndex) * 0.05f, place);
    }
    return std::make_shared<BattleBaseController>(*this, location, teamIndex, creature, hero_o.attrs,
                                                  hero_o.effect_attrs, std::move(normal), std::move(actives),
                                                  std::move(passives));
}

void BattleCore::computeFrontFlags(int32_t teamIndex) {
    const BattleUnitPtr f1 = getCreatureInPos(teamIndex, BattleDefine::TEAM_POSITION_FRONT_1);
    const BattleUnitPtr f2 = getCreatureInPos(teamIndex, BattleDefine::TEAM_POSITION_FRONT_2);
    // An empty slot counts as a dead front.
    m_front1IsDead = !f1 || f1->isDead();
    m_front2IsDead = !f2 || f2->isDead();
}

void BattleCore::setCreaturePos(BattleCreature& goBase) {
    const int32_t team = BattleBag::int32Of(*goBase.p_Data, A::ATTR_TEAM_INDEX);
    const int32_t position = BattleBag::int32Of(*goBase.p_Data, A::ATTR_LOCATION_INDEX);
    goBase.setRoation(getTeamMemberWorldEuler(team, position).value_or(Vector3{}));
    const Vector3 point = getTeamMemberWorldPos(team, position).value_or(Vector3{});
    auto relative = [&](int32_t pos) {
        return std::make_shared<Vector3Ext>(getTeamMemberWorldPosRelative(team, pos).value_or(Vector3Ext::zero()));
    };
    if (position <= BattleDefine::TEAM_POSITION_LEADER) {
        goBase.setPosition(point, true);
        return;
    }
    if (position == BattleDefine::TEAM_POSITION_CALL_BACK) {
        // Two positions are set through two overloads: the formation point, and the place relative
        // to the living leader, who may have left the formation since.
        goBase.setPosition(point, true);
        goBase.setPosition(relative(BattleDefine::TEAM_POSITION_CALL_BACK), true);
        return;
    }
    if (team != m_lastTeamIndex) {
        computeFrontFlags(team);
    }
    // Only when both fronts are gone does the front call unit stand between slots 3 and 4; one
    // living front is enough to keep it at its own point.
    if (m_front1IsDead && m_front2IsDead) {
        goBase.setPosition(getCenterPos(team, 3, 4), false);
        const Vector3Ext r3 = getTeamMemberWorldPosRelative(team, 3).value_or(Vector3Ext::zero());
        const Vector3Ext r4 = getTeamMemberWorldPosRelative(team, 4).value_or(Vector3Ext::zero());
        goBase.setPosition(std::make_shared<Vector3Ext>((r3 + r4) / 2.0f), false);
        return;
    }
    goBase.setPosition(point, true);
    goBase.setPosition(relative(BattleDefine::TEAM_POSITION_CALL_FRONT), true);
}

Status BattleCore::createDynamicMonster(const qz_net::hero_bdata& hero, int32_t teamIndex, int32_t durationTime) {
    if (!getTeamInfo(teamIndex)) {
        return fail(ErrorKind::Refused,
                    fmt::format("battle core: a unit cannot join team {}, which is not in the battle", teamIndex));
    }
    if (auto s = validateBattleMember(hero, teamIndex, p_defensewaveindex, m_ctx.tables()); !s) {
        LoggerHelper::ErrorF("battle core: a unit joining the fight is refused: {}", s.error().message);
        return s;
    }
    createIndex = 0;
    BattleUnitPtr unit =
        createController(hero.location, teamIndex, hero.main_skillid, hero.skillids, hero.skill_adds, hero.hero_info);
    m_ctx.display().unitMadeMidFight(*unit);
    // From now until it joins, the unit is owned by this list alone. It has no slot and cannot be
    // found by id, so it neither acts nor can be picked as a target through its team.
    m_dynamicCreating.emplace_back(unit, m_battleTime);
    unit->setDyanamicDuration(durationTime);
    unit->onJoinWorld();
    return {};
}

// Takes each summoned unit through waiting for its model, its birth show and its joining, and
// returns whether a model is still being made, which is what pauseUpdate waits on.
bool BattleCore::updateCreateDynamicCreature() {
    bool still = false;
    std::vector<BattleUnitPtr> joining;
    for (DynamicCall& call : m_dynamicCreating) {
        BattleCreature& creature = *call.creature->p_creature;
        // The order of the conditions matters: steps are counted only while the battle stands
        // still for a model. At the limit the model is given up, so a model that does not come
        // cannot hold the battle for good.
        if (creature.isCreating() && m_statu == BattleStatu::BATTLE_PAUSE &&
            ++call.waitedSteps >= DYNAMIC_MODEL_WAIT_STEPS) {
            creature.abandonModel();
        }
        // The wrapping difference stays right when the clock itself wraps. A unit made at 1000 is
        // due when the clock reaches 1000 + DYNAMIC_CREATE_MS.
        const bool due = N::wrapSub(m_battleTime, call.createTime) >= DYNAMIC_CREATE_MS;
        if (creature.isCreating()) {
            still = true;
            if (due) {
                pauseBattle(false);
            }
            continue;
        }
        // Plays once, as soon as the model is there. If the unit is not yet due, it shows its
        // birth and joins in a later step.
        if (!call.isBorn) {
            call.isBorn = true;
            creature.createEffect(GameValueDefine::EFFECT_ID_SKILL_CALL_MONSTER);
            creature.setAction(BORN);
        }
        if (due) {
            joining.push_back(call.creature);
        }
    }
    // Joining is done in a second pass, since erasing entries would upset the walk above. The unit
    // is started first and gets its slot and id afterwards, so others do not meet it half ready.
    for (const BattleUnitPtr& unit : joining) {
        auto it = std::find_if(m_dynamicCreating.begin(), m_dynamicCreating.end(),
                               [&](const DynamicCall& c) { return c.creature == unit; });
        if (it != m_dynamicCreating.end()) {
            m_dynamicCreating.erase(it);
        }
        unit->onTeamInitFin();
        unit->onStartBattle();
        if (TeamInfo* team = getTeamInfo(unit->p_teamIndex)) {
            team->setMember(unit->p_position, unit);
        }
        const int64_t id = BattleBag::int64Of(*unit->p_creature->p_Data, A::ATTR_ID);
        if (const BattleUnitPtr* old = m_creatures.find(id); old && *old != unit) {
            // The older unit with this id may still be referred to by hits or flying objects, so
            // it is kept until the core ends.
            m_replaced.push_back(*old);
        }
        m_creatures.put(id, unit);
    }
    return still;
}

BattleUnitPtr BattleCore::getCreatureById(int64_t id) const {
    const BattleUnitPtr* u = m_creatures.find(id);
    return u ? *u : nullptr;
}

// Picks the living unit with the largest or smallest value in slots 1 to 7. The comparison is
// strict, so on equal values the lower slot stays; null means no unit qualified or the team is
// unknown.
BattleUnitPtr BattleCore::getCreatureByAttr(int32_t teamIndex, int32_t attrkey, const BattleBaseController* owner,
                                            bool needexcepself, bool maxTag, int32_t attrkey2Percent,
                                            const BattleBaseController* fetcher) const {
    const TeamInfo* team = getTeamInfo(teamIndex);
    if (!team) {
        return nullptr;
    }
    BattleUnitPtr choice;
    int64_t choiceValue = 0;
    for (int32_t p = 1; p <= 7; ++p) {
        const BattleUnitPtr& u = team->getMember(p);
        if (!u || u->isDead() || (needexcepself && u.get() == owner)) {
            continue;
        }
        int32_t key = attrkey;
        if (key == A::ATTR_FORCE_POWER || key == A::ATTR_MAGIC_POWER) {
            // Whichever power was asked for, each unit is measured by the one that fits its class,
            // so fighters of different kinds can be compared.
            key = u->p_classType == CreatureDefine::CLASSTYPE_FORCE ? A::ATTR_FORCE_POWER : A::ATTR_MAGIC_POWER;
        }
        const World::BaseData& bag = *u->p_creature->p_Data;
        int64_t value = 0;
        if (key == A::ATTR_HPMAX || key == A::ATTR_HP) {
            value = BattleBag::int64Of(bag, key);
            if (attrkey2Percent != 0) {
                // Compares shares instead of amounts: 450 of 600 gives 45000 / 600 = 75. A zero
                // divisor gives 0. Hit points use the full 64 bits, hence the wrapping product;
                // the 32-bit values below cannot overflow when multiplied by 100.
                value = N::divOrZero(wrapTimes100(value), BattleBag::int64Of(bag, attrkey2Percent));
            }
        } else {
            value = BattleBag::int32Of(bag, key);
            if (attrkey2Percent != 0) {
                value = N::divOrZero(value * 100, BattleBag::int64Of(bag, attrkey2Percent));
            }
        }
        if (!choice) {
            choice = u;
            choiceValue = value;
            continue;
        }
        const bool better = maxTag ? value > choiceValue : value < choiceValue;
        bool replace = better;
        if (attrkey == A::ATTR_AP) {
            // For ATTR_AP, leaders and the fetcher are a last resort. They can only be taken as
            // the first living unit found, and any other unit then replaces them whatever its
            // value: a fetcher with 900 in slot 1 gives way to a unit with 100 in slot 2.
            const bool candidateOk = u.get() != fetcher && !u->p_isLeader;
            replace = candidateOk && (choice->p_isLeader || choice.get() == fetcher || better);
        }
        if (replace) {
            choice = u;
            choiceValue = value;
        }
    }
    return choice;
}

int32_t BattleCore::replaySkillFetch(int32_t teamIndex) const {
    if (!m_ctx.isReplay()) {
        return 0;
    }
    indexReplayActions();
    const auto& actions = m_ctx.data().p_actions;
    if (actions.size() > MAX_REPLAY_ACTIONS && !m_replayOverLogged) {
        m_replayOverLogged = true;
        LoggerHelper::ErrorF("battle replay: {} recorded casts, only the first {} are replayed", actions.size(),
                             MAX_REPLAY_ACTIONS);
    }
    // The time must match exactly: a cast recorded at 1500 is found only when the clock reads
    // 1500, so a replay has to run with steps that reach the same times as the recorded battle. 0
    // means no cast.
    auto it = m_replayIndex.find(replayKey(m_battleTime, teamIndex));
    return it == m_replayIndex.end() ? 0 : it->second;
}

void BattleCore::indexReplayActions() const {
    if (!m_ctx.isReplay()) {
        return;
    }
    // Indexed as entries arrive, by (time, team); the first entry of a pair wins, as a scan in
    // list order would find it.
    const auto& actions = m_ctx.data().p_actions;
    const size_t upTo = std::min(actions.size(), MAX_REPLAY_ACTIONS);
    if (m_replayIndexed == 0) {
        m_replayIndex.reserve(upTo);
    }
    for (; m_replayIndexed < upTo; ++m_replayIndexed) {
        const auto& a = actions[m_replayIndexed];
        m_replayIndex.emplace(replayKey(a.time, a.teamIndex), a.skillid);
    }
}

void BattleCore::playerRecord(int32_t teamIndex, int32_t skillId) {
    // In a replay p_actions is the source of the casts, so nothing may be added to it.
    if (m_ctx.isReplay()) {
        return;
    }
    auto& actions = m_ctx.data().p_actions;
    if (actions.size() >= MAX_REPLAY_ACTIONS) {
        if (!m_replayOverLogged) {
            m_replayOverLogged = true;
            LoggerHelper::ErrorF("battle record: more than {} casts, later ones are not recorded", MAX_REPLAY_ACTIONS);
        }
        return;
    }
    actions.emplace_back(m_battleTime, teamIndex, skillId);
}

void BattleCore::procBattleMsg(const BattleServerMsg& msg) {
    // Applied at once, a message could kill units or end the battle while the step is still
    // walking the teams.
    if (m_inStep) {
        m_pendingServerMsgs.push_back(msg);
        return;
    }
    applyBattleMsg(msg);
}

void BattleCore::applyBattleMsg(const BattleServerMsg& msg) {
    m_usedServerMsg = true;
    // Messages may name units that have died or are unknown here; those are dropped without a
    // word. A second report of the same death therefore does nothing.
    auto living = [this](int64_t id) -> BattleUnitPtr {
        BattleUnitPtr u = getCreatureById(id);
        return u && !u->isDead() ? u : nullptr;
    };
    std::visit(
        [&](const auto& m) {
            using M = std::decay_t<decltype(m)>;
            if constexpr (std::is_same_v<M, qz_net::start_sing_s2c>) {
                for (const auto& a : m.attacks) {
                    if (auto u = living(a.casterid)) {
                        u->procCastFromServer(a.skillid);
                    }
                }
            } else if constexpr (std::is_same_v<M, qz_net::skill_fly_s2c>) {
                if (auto u = living(m.creatureid)) {
                    u->procFlyFromServer(m.flytype, m.args);
                }
            } else if constexpr (std::is_same_v<M, qz_net::skill_add_buff_s2c>) {
                if (auto u = living(m.targetid)) {
                    u->procAddBuffFromServer(m.casterid, m.skillid, m.buffid);
                }
            } else if constexpr (std::is_same_v<M, qz_net::skill_remove_buff_s2c>) {
                if (auto u = living(m.targetid)) {
                    u->procRemoveBuffFromServer(m.casterid, m.skillid, m.buffid);
                }
            } else if constexpr (std::is_same_v<M, qz_net::skill_interrupt_s2c>) {
                if (auto u = living(m.casterid)) {
                    u->interruptFromServer(m.skillid, m.iscd);
                }
            } else if constexpr (std::is_same_v<M, qz_net::create_dynamic_monster_s2c>) {
                if (auto s = createDynamicMonster(m.hero, m.teamindex, m.duration); !s) {
                    LoggerHelper::ErrorF("battle: server summon refused: {}", s.error().message);
                }
            } else if constexpr (std::is_same_v<M, qz_net::battle_object_update_s2c>) {
                for (const auto& o : m.change_attrs) {
                    BattleUnitPtr u = getCreatureById(o.objectid);
                    // Attribute changes also reach dead units, as long as their world object still
                    // stands.
                    if (u && !u->p_creature->isDesTroyed()) {
                        u->updateCreatureAttrs(o.attrs);
                    }
                }
            } else if constexpr (std::is_same_v<M, qz_net::be_killed_s2c>) {
                if (auto u = living(m.deadid)) {
                    u->procDeadFromServer();
                }
            } else if constexpr (std::is_same_v<M, qz_net::be_battle_end_s2c>) {
                procBattleEndFromServer(m.winfaction);
            }
            // skill_proc_buffeffect_s2c: nothing to do.
        },
        msg);
}

bool BattleCore::isPlayerControllerDead() const {
    return m_playerController && m_playerController->isDead();
}

std::vector<int32_t> BattleCore::getPlayerControllerSkillids() const {
    return m_playerController ? m_playerController->getControllerSkills() : std::vector<int32_t>{};
}

bool BattleCore::isDisablePlayerControllerSkill(int32_t skillId) const {
    if (!m_playerController) {
        return false;
    }
    auto skill = m_playerController->getSkill(skillId);
    return skill && !skill->canUse();
}

int32_t BattleCore::getPlayerControllerSkillCanUseTimes(int32_t skillId) const {
    if (!m_playerController) {
        // Without a player unit the answer is 1, while a player unit that lacks the skill gives 0.
        return 1;
    }
    auto skill = m_playerController->getSkill(skillId);
    return skill ? skill->getLeftCanUseTimes() : 0;
}

int32_t BattleCore::castPlayerControllerSkill(int32_t skillId, bool isPre) {
    // A cast may be chosen ahead during the approach show, but cast at once only in the fight. -1
    // means refused, which covers replays, a dead player unit and a battle without one.
    const bool fighting = m_statu == BattleStatu::BATTLE;
    if ((!fighting && m_statu != BattleStatu::PLAYSHOW) || !m_playerController || m_ctx.isReplay() ||
        m_playerController->isDead()) {
        return -1;
    }
    if (isPre) {
        return m_playerController->pre_manualcast(skillId);
    }
    return fighting ? m_playerController->manualcast_immediately(skillId, false, false) : -1;
}

bool BattleCore::isCanSetSkill() const {
    if (!m_playerController || m_ctx.isReplay() || m_playerController->isDead() ||
        m_playerController->IsAIController() || m_ctx.settings().isLookOnlyBattle) {
        return false;
    }
    if (m_statu == BattleStatu::PLAYSHOW) {
        // During the approach only one skill can be chosen ahead; a second has to wait for the
        // fight.
        return !m_playerController->isHasPreSet();
    }
    return true;
}

void BattleCore::setAIAutoSkill(bool isAuto) {
    if (!m_playerController || m_ctx.isReplay()) {
        return;
    }
    m_playerController->setAIController(nullptr, isAuto);
    // Switching the AI on or off during the approach also drops the skill chosen ahead, so it is
    // not cast under the other kind of control.
    if (m_statu == BattleStatu::PLAYSHOW) {
        m_playerController->clearSetSkillId();
    }
}

} // namespace kt
