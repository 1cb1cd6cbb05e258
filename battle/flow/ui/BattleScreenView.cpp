/*
 * Forwards the battle screen's questions and requests to the battle manager found in Global, or to
 * the core that manager holds. Neither pointer is kept: both are looked up again on every call, so
 * one view object can serve battle after battle. battleScreen() picks between a view set through
 * setBattleScreen and one shared default object.
 */
#include "battle/flow/ui/BattleScreenView.h"

#include "battle/core/BattleCore.h"
#include "battle/core/BattleCreature.h"
#include "battle/flow/BattleManager.h"
#include "core/Global.h"

namespace kt {

namespace {

// Borrowed, not owned: an installed view has to be replaced or reset with null before it is
// destroyed, or battleScreen() would hand out a dangling reference.
BattleScreenView* g_installed = nullptr;

BattleManager* manager() {
    return Global::get<BattleManager>().get();
}

// Null both without a manager and with a manager that holds no core, so one test in the callers
// covers the two cases.
BattleCore* core() {
    BattleManager* m = manager();
    return m ? m->p_BattleCore.get() : nullptr;
}

} // namespace

BattleType BattleScreenView::battleType() const {
    BattleManager* m = manager();
    return m ? m->p_battleType : BattleType::NULL_TYPE;
}

ReplayType BattleScreenView::replayType() const {
    BattleManager* m = manager();
    return m ? m->p_replayType : ReplayType::NULL_TYPE;
}

bool BattleScreenView::isLookOnly() const {
    BattleManager* m = manager();
    return m && m->p_isLookOnlyBattle;
}

bool BattleScreenView::isCanQuit() const {
    BattleManager* m = manager();
    return m && m->p_isCanQuitBattle;
}

bool BattleScreenView::isFighting() const {
    BattleManager* m = manager();
    return m && m->IsInbattle();
}

std::vector<BattleFlowData::LoaderInfo> BattleScreenView::attackLeaders() const {
    BattleManager* m = manager();
    return m ? m->p_data.getAttackLeaders() : std::vector<BattleFlowData::LoaderInfo>{};
}

std::vector<int32_t> BattleScreenView::attackAddEffectIds() const {
    BattleManager* m = manager();
    return m ? m->p_data.getAttackAddEffectIds() : std::vector<int32_t>{};
}

std::vector<int32_t> BattleScreenView::defenceAddEffectIds() const {
    BattleManager* m = manager();
    return m ? m->p_data.getDefenceAddEffectIds() : std::vector<int32_t>{};
}

bool BattleScreenView::hasCore() const {
    return core() != nullptr;
}

int32_t BattleScreenView::battleTime() const {
    BattleCore* c = core();
    return c ? c->BattleTime() : 0;
}

// PREPARE is also the answer without a core; hasCore() tells the two apart.
BattleScreenView::BattleStatu BattleScreenView::coreStatu() const {
    BattleCore* c = core();
    return c ? c->Statu() : BattleStatu::PREPARE;
}

bool BattleScreenView::isBossBattle() const {
    BattleCore* c = core();
    return c && c->IsBoosBattle();
}

// Each link from the core to the creature is tested in turn, because a core may be there before,
// or without, a boss controller or its creature.
World::BaseDataPtr BattleScreenView::bossData() const {
    BattleCore* c = core();
    if (!c || !c->p_bossController || !c->p_bossController->p_creature) {
        return nullptr;
    }
    return c->p_bossController->p_creature->p_Data;
}

std::vector<int32_t> BattleScreenView::lordSkillIds() const {
    BattleCore* c = core();
    return c ? c->getPlayerControllerSkillids() : std::vector<int32_t>{};
}

int32_t BattleScreenView::lordTeamIndex() const {
    BattleCore* c = core();
    return c && c->getPlayerController() ? c->getPlayerController()->p_teamIndex : 0;
}

bool BattleScreenView::isCanSetSkill() const {
    BattleCore* c = core();
    return c && c->isCanSetSkill();
}

// The core's own result is passed on unchanged; -1 is what a cast without a core returns.
int32_t BattleScreenView::castSkill(int32_t skillId, bool isPre) {
    BattleCore* c = core();
    return c ? c->castPlayerControllerSkill(skillId, isPre) : -1;
}

bool BattleScreenView::isDisableSkill(int32_t skillId) const {
    BattleCore* c = core();
    return c && c->isDisablePlayerControllerSkill(skillId);
}

int32_t BattleScreenView::skillUseTimes(int32_t skillId) const {
    BattleCore* c = core();
    return c ? c->getPlayerControllerSkillCanUseTimes(skillId) : 0;
}

// Without a core the request is dropped, not remembered for a later one.
void BattleScreenView::setAIAutoSkill(bool isAuto) {
    if (BattleCore* c = core()) {
        c->setAIAutoSkill(isAuto);
    }
}

// Controllers without a creature are left out, so an index in the result says nothing about the
// place in the team; use the position stored with each unit. The data pointer is not tested here,
// so callers check it.
std::vector<BattleScreenView::TeamUnit> BattleScreenView::teamUnits(int32_t teamIndex) const {
    std::vector<TeamUnit> units;
    if (BattleCore* c = core()) {
        c->teamMembersForeach(
            [&](BattleBaseController& u) {
                if (u.p_creature) {
                    units.push_back({u.p_position, u.p_creature->p_Data});
                }
            },
            teamIndex);
    }
    return units;
}

// The choice is made on each call, so a newly installed view takes effect at the next call, while
// a reference taken earlier still points to the old one.
BattleScreenView& battleScreen() {
    static BattleScreenView fromManager;
    return g_installed ? *g_installed : fromManager;
}

void setBattleScreen(BattleScreenView* view) {
    g_installed = view;
}

} // namespace kt
