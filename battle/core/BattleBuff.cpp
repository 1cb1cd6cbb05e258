#include "battle/core/BattleBuff.h"

#include "battle/core/BattleBaseController.h"
#include "battle/core/BattleCore.h"
#include "battle/core/BattleNumbers.h"
#include "battle/core/BattlePool.h"
#include "battle/core/WalkKeepAlive.h"
#include "core/log/LoggerHelper.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <fmt/format.h>

namespace kt {

using N = BattleNumbers;

// BattleBuff.

BattleBuff::BattleBuff(BattleBaseController& holder, BattleBaseController* caster,
                       std::shared_ptr<const SkillBuffData> shared, bool isMain)
    : EffectCarrier(CarrierType::TYPE_BUFF), p_caster(caster), p_creature(holder), m_data(std::move(shared)) {
    const SkillBuffData& data = *m_data;
    p_buffid = data.m_buffId;
    p_type = data.m_type;
    p_forceclear = data.m_forceclear;
    p_combintype = data.m_combintype;
    p_durationType = data.m_duration_type;
    p_durationTime = data.m_duration_time;
    p_durationValue = data.m_duration_value;
    m_displayType = data.m_displaytype;
    p_maxLevel = data.m_maxLevel;
    p_interval = data.m_interval;
    p_displayid = data.m_displayid;
    m_isMain = isMain;
    p_key = makeBuffKey(caster ? caster->id() : 0, p_buffid);
    m_hasEffects = !data.m_skilleffectData.checkNull();
    m_decDurationValue = p_durationValue;
    p_effects = BattleEffectManager::get_effects(*this, data.m_skilleffectData, caster, holder);
    // A buff's places never change after this, and most buffs tick every step: whether a tick
    // reaches any effect at all is known now.
    m_ticksEffects = m_hasEffects && p_effects &&
                     std::any_of(p_effects->begin(), p_effects->end(), [](const BattleEffectPtr& e) {
                         return e && e->takesPartIn(BattleBaseEffect::WALK_APPLY);
                     });
    m_showsTickFly = !data.fly_name.empty();
}

BattleBuff::~BattleBuff() {
    // The display effects and then the effects go first, in the order the members would go,
    // and the lists' storage serves the next buffs.
    battlepool::SpareLists<std::vector<BattleDisPlayEffectPtr>>::give(std::move(p_displayEffectList));
    if (p_effects) {
        BattleEffectManager::givePlaces(std::move(*p_effects));
    }
}

int64_t BattleBuff::getCostDecDurationValue() const {
    int64_t sum = 0;
    if (p_effects) {
        for (const BattleEffectPtr& e : *p_effects) {
            if (e) {
                const int64_t v = e->get_sheid_damage_Value();
                sum += v < 0 ? -v : v;
            }
        }
    }
    return sum;
}

battlepool::String BattleBuff::makeBuffKey(int64_t casterId, int32_t buffId) {
    // "<caster id>b<buff id>" in decimal, written straight into a buffer: every buff of every
    // cast makes its key.
    std::array<char, 48> text{};
    char* end = std::to_chars(text.data(), text.data() + 20, casterId).ptr;
    *end++ = 'b';
    end = std::to_chars(end, text.data() + text.size(), buffId).ptr;
    return battlepool::String(text.data(), end);
}

void BattleBuff::showTickFly() {
    p_creature.showFly(BattleFly::BattleFlyType::Buff, p_buffid, 1);
}

void BattleBuff::applyEffects() {
    // Effects that leave the hook empty would do nothing there.
    if (m_ticksEffects) {
        p_creature.effectList().apply_effected(*this);
    }
}

void BattleBuff::initApply() {
    applyEffects();
    if (p_displayid != 0 && p_displayEffectList.empty() && (m_displayType == 0 || m_isMain)) {
        addDisplayEffect();
    }
}

void BattleBuff::addDisplayEffect() {
    if (p_displayid != 0) {
        if (p_displayEffectList.capacity() == 0) {
            p_displayEffectList = battlepool::SpareLists<std::vector<BattleDisPlayEffectPtr>>::take();
        }
        p_displayEffectList.push_back(p_creature.displayMgr().addDisPlayEffect(p_displayid, m_displayType, 0));
    }
}

void BattleBuff::setReuseDisplayEffect(const std::vector<BattleDisPlayEffectPtr>& list) {
    p_displayEffectList.insert(p_displayEffectList.end(), list.begin(), list.end());
}

bool BattleBuff::displayEffectsReusable() const {
    return std::all_of(p_displayEffectList.begin(), p_displayEffectList.end(),
                       [](const BattleDisPlayEffectPtr& e) { return e && e->getIsLoop(); });
}

void BattleBuff::playEffectAction() {
    for (const BattleDisPlayEffectPtr& e : p_displayEffectList) {
        e->playAction();
    }
}

void BattleBuff::addLevel() {
    if (p_level < p_maxLevel) {
        p_level = N::wrapAdd(p_level, 1);
        addDisplayEffect();
    }
}

int64_t BattleBuff::resumeDurationValue(int64_t value) {
    if (m_decDurationValue > value) {
        m_decDurationValue -= value;
        return value;
    }
    const int64_t took = m_decDurationValue;
    m_decDurationValue = 0;
    return took;
}

void BattleBuff::addBuffDuration(int32_t time, int32_t content) {
    if (IsRubbish) {
        LoggerHelper::Error("Battle Buff AddBuffDuration but is rubbish Buff:" + std::string(p_key));
        return;
    }
    m_decDurationValue += content;
    p_durationTime = N::wrapAdd(p_durationTime, time);
}

void BattleBuff::disposeEffect(bool isReuseEffect) {
    if (isReuseEffect) {
        return;
    }
    for (const BattleDisPlayEffectPtr& e : p_displayEffectList) {
        p_creature.displayMgr().disposeDisplayEffect(e);
    }
    p_displayEffectList.clear();
}

// BattleBuffManager.

void BattleBuffManager::addBuff(BattleBuffPtr n, BattleBaseController*) {
    if (!n) {
        return;
    }
    switch (n->p_combintype) {
    case 1:
        proc_add_buff_with_remove(n, getBuffByKey(n->getKey()));
        return;
    case 2:
        if (!getBuffById(n->p_buffid)) {
            proc_add_buff_with_remove(n, nullptr);
        }
        return;
    case 3:
        proc_add_buff_with_remove(n, getBuffById(n->p_buffid));
        return;
    case 4:
        if (BattleBuffPtr b = getBuffById(n->p_buffid)) {
            b->addBuffDuration(n->p_durationTime, n->p_durationValue);
        } else {
            proc_add_buff_with_remove(n, nullptr);
        }
        return;
    case 5:
        if (BattleBuffPtr b = getBuffById(n->p_buffid)) {
            add_buff_level(*b);
        } else {
            proc_add_buff_with_remove(n, nullptr);
        }
        return;
    case 6:
        if (BattleBuffPtr b = getBuffByKey(n->getKey())) {
            if (N::wrapSub(b->p_durationTime, b->accDurationTime()) <= n->p_durationTime) {
                proc_add_buff_with_remove(n, b);
            }
        } else {
            proc_add_buff_with_remove(n, nullptr);
        }
        return;
    default:
        proc_add_buff_with_remove(n, nullptr);
        return;
    }
}

void BattleBuffManager::addBuffFromServer(BattleBuffPtr n, BattleBaseController*) {
    if (n) {
        proc_add_buff_with_remove(n, nullptr);
    }
}

BattleBuffPtr BattleBuffManager::owning(const BattleBuff* buff, size_t i, uint64_t version) const {
    if (m_version == version) {
        // The list is as it was: the buff is still at its place.
        return m_buffs[i];
    }
    for (const std::vector<BattleBuffPtr>* list : {&m_buffs, &m_leftDuringUpdate}) {
        for (const BattleBuffPtr& b : *list) {
            if (b.get() == buff) {
                return b;
            }
        }
    }
    return nullptr;
}

BattleBuffPtr BattleBuffManager::getBuffByKey(std::string_view key) const {
    for (const auto& b : m_buffs) {
        if (b->getKey() == key) {
            return b;
        }
    }
    return nullptr;
}

BattleBuffPtr BattleBuffManager::getBuffById(int32_t buffId) const {
    for (const auto& b : m_buffs) {
        if (b->p_buffid == buffId) {
            return b;
        }
    }
    return nullptr;
}

void BattleBuffManager::proc_add_buff_with_remove(const BattleBuffPtr& buff, const BattleBuffPtr& remove) {
    if (remove) {
        // Display effects that all loop are handed over and stay on screen.
        const bool reusable = remove->displayEffectsReusable();
        if (reusable) {
            buff->setReuseDisplayEffect(remove->getDisplayEffect());
        }
        remove_buff_without_compute(remove, reusable);
    }
    add_buff_without_compute(buff);
    computeAttrs();
}

BattleBuffManager::BattleBuffManager(BattleBaseController& creature) : m_creature(creature) {
    // Room for the usual number of buffs, their removal lists and their attribute changes from
    // the start, so that a unit's first buffs of the fight do not grow them.
    m_buffs.reserve(16);
    m_delBuffs.reserve(8);
    m_leftDuringUpdate.reserve(4);
    m_attrScratch.reserve(16);
}

void BattleBuffManager::add_buff_without_compute(const BattleBuffPtr& buff) {
    m_buffs.push_back(buff);
    ++m_version;
    if (buff->hasEffects()) {
        add_buff_effects_no_compute(*buff);
        buff->initApply();
    }
}

void BattleBuffManager::add_buff_effects_no_compute(BattleBuff& buff) {
    std::vector<Attr>& filed = m_attrScratch;
    if (!m_creature.effectList().add_effect_passtive_attrs_into(buff.effects(), filed)) {
        return;
    }
    if (buff.getLevel() != 1) {
        for (Attr& a : filed) {
            a.value = a.value * buff.getLevel();
        }
    }
    m_creature.attrsMgr().add_buff_effects(buff.getKey(), filed);
}

void BattleBuffManager::add_buff_level(BattleBuff& buff) {
    buff.addLevel();
    // The effects leave and join again, so they move to the end of the effect list.
    m_creature.effectList().remove_effects_passive_attrs(buff);
    m_creature.attrsMgr().remove_buff_effects(buff.getKey());
    if (buff.hasEffects()) {
        add_buff_effects_no_compute(buff);
    }
    computeAttrs();
}

void BattleBuffManager::remove_buff_without_compute(const BattleBuffPtr& buff, bool isreUseDisplay) {
    auto it = std::find(m_buffs.begin(), m_buffs.end(), buff);
    if (it == m_buffs.end()) {
        return;
    }
    if (m_updateDepth > 0) {
        m_leftDuringUpdate.push_back(*it);
    }
    m_buffs.erase(it);
    ++m_version;
    if (buff->hasEffects()) {
        m_creature.effectList().remove_effects_passive_attrs(*buff);
        m_creature.attrsMgr().remove_buff_effects(buff->getKey());
        buff->disposeEffect(isreUseDisplay);
    }
}

void BattleBuffManager::computeAttrs() {
    m_creature.attrsMgr().apply_changed(false);
}

void BattleBuffManager::removeBuff(const BattleBuffPtr& delbuff, bool isCompute) {
    if (!delbuff) {
        return;
    }
    if (m_isUpdating) {
        delbuff->IsRubbish = true;
        return;
    }
    remove_buff_without_compute(delbuff, false);
    if (isCompute) {
        computeAttrs();
    }
}

void BattleBuffManager::removeBuffs(const std::vector<BattleBuffPtr>& delbuffs) {
    if (delbuffs.empty()) {
        return;
    }
    for (const auto& b : delbuffs) {
        if (b->IsCanDeleteBatch) {
            removeBuff(b, false);
        }
    }
    if (!m_isUpdating) {
        computeAttrs();
    }
}

void BattleBuffManager::clearAll() {
    m_isUpdating = false;
    const std::vector<BattleBuffPtr> copy = m_buffs;
    removeBuffs(copy);
}

template <class Pred> void BattleBuffManager::removeWhere(Pred&& pred) {
    // Removal can remove again (a buff's going triggers others): each call has its own list.
    using Spares = battlepool::SpareLists<std::vector<BattleBuffPtr>>;
    std::vector<BattleBuffPtr> list = Spares::take();
    for (const auto& b : m_buffs) {
        if (pred(*b)) {
            list.push_back(b);
        }
    }
    removeBuffs(list);
    Spares::give(std::move(list));
}

void BattleBuffManager::removeDebuffs() {
    removeWhere([](const BattleBuff& b) { return b.p_type == 2 && b.p_forceclear == 1; });
}

void BattleBuffManager::removeUsefulBuffs() {
    removeWhere([](const BattleBuff& b) { return b.p_type == 1 && b.p_buffid != USEFUL_BUFF_KEPT; });
}

void BattleBuffManager::removeAllBuffExcept(int32_t exceptEffectType) {
    removeWhere([exceptEffectType](const BattleBuff& b) { return !b.hasEffectOfType(exceptEffectType); });
}

void BattleBuffManager::removeBuffByEffectType(int32_t type) {
    removeWhere([type](const BattleBuff& b) { return b.hasEffectOfType(type); });
}

void BattleBuffManager::updateWalk(int32_t interval) {
    m_isUpdating = true;
    {
        // A buff that leaves the list during the walk is kept until the walk ends.
        const KeepAliveScope<BattleBuffPtr> scope(m_updateDepth, m_leftDuringUpdate);
        // An index walk that stops with the simulation's error when the list changed under it,
        // where an enumerator over the list would.
        const uint64_t version = m_version;
        // Fly texts go to a display that shows them, and no step changes the display.
        const bool flies = m_creature.core().context().watched();
        for (size_t i = 0; i < m_buffs.size(); ++i) {
            BattleBuff* buff = m_buffs[i].get();
            // Only a buff's call out of itself can change the list or stop the walk.
            const bool calledOut = buff->step(interval, flies);
            if (buff->IsRubbish || buff->isTimeout()) {
                m_delBuffs.push_back(owning(buff, i, version));
            }
            if (!calledOut) {
                continue;
            }
            if (!m_isUpdating) {
                m_delBuffs.clear();
                return;
            }
            if (m_version != version) {
                // As an enumerator would: the walk stops where it is, still marked as running.
                throw BattleSimError("Collection was modified; enumeration operation may not execute.");
            }
        }
    }
    // The buffs to remove are held by the removal list itself.
    m_isUpdating = false;
    if (!m_delBuffs.empty()) {
        for (const auto& b : m_delBuffs) {
            remove_buff_without_compute(b, false);
        }
        computeAttrs();
        m_delBuffs.clear();
    }
}

} // namespace kt
