#pragma once
// Buffs: a timed or amount-limited state on a unit (a shield, a bonus, a stun, a heal over time),
// and the unit's list of them, which combines a new buff with a related one by the buff's combine
// type, ticks every buff once per unit step and removes buffs singly or by kind. A buff's effects
// join and leave the unit's effect list with it, and its attribute changes are filed under its key.
#include "battle/core/BattleDisplayEffect.h"
#include "battle/core/BattleEffect.h"
#include "battle/core/BattleSkillData.h"
#include "battle/core/BattleSpell.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace kt {

class BattleBaseController;

// The simulation's own failure: a list changed under a walk that may not see it change. It stops
// the rest of the step and is caught where the battle's boundaries are (a unit's start, an
// effect's battle start, the flow's job).
class BattleSimError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class BattleBuff final : public EffectCarrier {
public:
    // `caster` may be none (a server buff from an unknown unit); its key then uses id 0. The record
    // is shared with the skill that carries it.
    BattleBuff(BattleBaseController& holder, BattleBaseController* caster, std::shared_ptr<const SkillBuffData> data,
               bool isMain);
    BattleBuff(BattleBaseController& holder, BattleBaseController* caster, const SkillBuffData& data, bool isMain)
        : BattleBuff(holder, caster, std::make_shared<const SkillBuffData>(data), isMain) {}

    ~BattleBuff() override;
    // Its effects point back at it as their carrier, so it stays where it was made.
    BattleBuff(const BattleBuff&) = delete;
    BattleBuff& operator=(const BattleBuff&) = delete;

    static battlepool::String makeBuffKey(int64_t casterId, int32_t buffId);
    std::string_view getKey() const override { return p_key; }

    // Every buff of every unit steps each frame; its effects act only once per interval.
    void onUpdate(int32_t interval) { step(interval, true); }
    // The same, its fly text shown only with `flies` (no display shows it otherwise). True when
    // the step called out of the buff (an effect or the fly text), where lists may have changed.
    bool step(int32_t interval, bool flies) {
        if (IsRubbish) {
            return false;
        }
        m_accInterval = static_cast<int32_t>(static_cast<uint32_t>(m_accInterval) + static_cast<uint32_t>(interval));
        m_accDurationTime =
            static_cast<int32_t>(static_cast<uint32_t>(m_accDurationTime) + static_cast<uint32_t>(interval));
        if (m_accInterval < p_interval) {
            return false;
        }
        // Most buffs tick on every step; their ticks mostly reach no effect, so the tick's
        // checks are made here and only its work is called.
        m_accInterval = 0;
        m_ticks = static_cast<int32_t>(static_cast<uint32_t>(m_ticks) + 1u);
        bool calledOut = false;
        if (m_ticksEffects) {
            applyEffects();
            calledOut = true;
        }
        if (m_showsTickFly && flies) {
            showTickFly();
            calledOut = true;
        }
        return calledOut;
    }
    void applyEffects();
    void initApply();
    void addDisplayEffect();
    void setReuseDisplayEffect(const std::vector<BattleDisPlayEffectPtr>& list);
    const std::vector<BattleDisPlayEffectPtr>& getDisplayEffect() const { return p_displayEffectList; }
    // Whether a buff replacing this one can keep its display effects on screen: every one of them
    // exists and loops (an empty list can).
    bool displayEffectsReusable() const;
    void playEffectAction();
    bool isOnce() const { return p_durationType == 3; }
    int32_t getLevel() const { return p_level; }
    void addLevel();
    int64_t getDecDurationValue() const { return m_decDurationValue; }
    void setDurationValue(int64_t value) { m_decDurationValue = value; }
    int64_t resumeDurationValue(int64_t value);
    // The shield cost of the buff's effects; 0 without effects.
    int64_t getCostDecDurationValue() const;
    // The buff's effects, one place per type of its record; null when the record has none.
    const BattleEffectPlaces* effects() const { return p_effects ? &*p_effects : nullptr; }
    bool isTimeout() const {
        if (IsRubbish) {
            return true;
        }
        if (p_durationType == 1) {
            return m_accDurationTime >= p_durationTime;
        }
        return m_accDurationTime >= p_durationTime || m_decDurationValue < 1;
    }
    void addBuffDuration(int32_t time, int32_t content);
    void disposeEffect(bool isReuseEffect);
    // Whether the buff has effects (its record lists effect types), and whether one is of the type.
    bool hasEffects() const { return m_hasEffects; }
    bool hasEffectOfType(int32_t type) const { return m_hasEffects && m_data->m_skilleffectData.checkType(type); }
    const SkillBuffData& data() const { return *m_data; }
    int32_t accDurationTime() const { return m_accDurationTime; }
    int32_t accInterval() const { return m_accInterval; }
    int32_t ticks() const { return m_ticks; }

    // What every step of the buff reads and writes comes first and together (the update walk
    // visits every buff of every unit), so that a visit touches as few cache lines as it can.
    int32_t p_durationType = 0;
    int32_t p_durationTime = 0;
    int32_t p_interval = 0;
    bool IsRubbish = false;

private:
    int32_t m_accInterval = 0;
    int32_t m_accDurationTime = 0;
    int64_t m_decDurationValue = 0;
    int32_t m_ticks = 0;
    // Whether a tick reaches an effect that acts on it, and whether it shows the buff's fly text.
    bool m_ticksEffects = false;
    bool m_showsTickFly = false;

public:
    BattleBaseController* p_caster;
    BattleBaseController& p_creature;
    battlepool::String p_key;
    int32_t p_buffid = 0;
    int32_t p_type = 0;
    int32_t p_forceclear = 0;
    int32_t p_level = 1;
    int32_t p_maxLevel = 0;
    int32_t p_combintype = 0;
    int32_t p_durationValue = 0;
    int32_t p_displayid = 0;
    bool IsCanDeleteBatch = true;
    bool m_isMain = false;
    int32_t m_displayType = 0;

private:
    void showTickFly();

    std::shared_ptr<const SkillBuffData> m_data;
    std::optional<BattleEffectPlaces> p_effects;
    bool m_hasEffects = false;
    std::vector<BattleDisPlayEffectPtr> p_displayEffectList;
};

using BattleBuffPtr = std::shared_ptr<BattleBuff>;

class BattleBuffManager {
public:
    explicit BattleBuffManager(BattleBaseController& creature);

    void addBuff(BattleBuffPtr addBuff, BattleBaseController* caster);
    void addBuffFromServer(BattleBuffPtr addBuff, BattleBaseController* caster);
    BattleBuffPtr getBuffByKey(std::string_view key) const;
    BattleBuffPtr getBuffById(int32_t buffId) const;
    void removeBuff(const BattleBuffPtr& delbuff, bool isCompute);
    void removeBuffs(const std::vector<BattleBuffPtr>& delbuffs);
    void clearAll();
    void removeDebuffs();
    void removeUsefulBuffs();
    void removeAllBuffExcept(int32_t exceptEffectType);
    void removeBuffByEffectType(int32_t type);
    void onUpdate(int32_t interval) {
        // Most units carry no buff most of the time: the walk over nothing is skipped, with the
        // state it would leave (not updating, nothing kept).
        if (m_buffs.empty() && m_delBuffs.empty() && m_updateDepth == 0 && m_leftDuringUpdate.empty()) {
            m_isUpdating = false;
            return;
        }
        updateWalk(interval);
    }

    const std::vector<BattleBuffPtr>& buffs() const { return m_buffs; }
    int32_t count() const { return static_cast<int32_t>(m_buffs.size()); }
    bool isUpdating() const { return m_isUpdating; }

    static constexpr int32_t USEFUL_BUFF_KEPT = 1195;

private:
    void updateWalk(int32_t interval);
    void proc_add_buff_with_remove(const BattleBuffPtr& buff, const BattleBuffPtr& remove);
    void add_buff_without_compute(const BattleBuffPtr& buff);
    void add_buff_effects_no_compute(BattleBuff& buff);
    void add_buff_level(BattleBuff& buff);
    void remove_buff_without_compute(const BattleBuffPtr& buff, bool isreUseDisplay);
    void computeAttrs();
    template <class Pred> void removeWhere(Pred&& pred);
    // The update walk's reference to the buff it visited at `i` when the list had `version`.
    BattleBuffPtr owning(const BattleBuff* buff, size_t i, uint64_t version) const;

    BattleBaseController& m_creature;
    std::vector<BattleBuffPtr> m_buffs;
    std::vector<BattleBuffPtr> m_delBuffs;
    bool m_isUpdating = false;
    // Grows with every change of the list; a walk that sees it move raises the simulation's error.
    uint64_t m_version = 0;
    // While the update walk runs, a buff that leaves the list is kept alive here until the walk
    // ends, so the walk needs no reference of its own per buff (two atomic counts per visit).
    std::vector<BattleBuffPtr> m_leftDuringUpdate;
    // The attribute changes of the buff being added, gathered here: its storage serves every add.
    std::vector<Attr> m_attrScratch;
    int32_t m_updateDepth = 0;
};

} // namespace kt
