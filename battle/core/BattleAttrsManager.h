#pragma once
// A unit's combat attributes, computed from the server's base values and the change sets that
// passive skills, buffs and effects file under their carrier keys. Every change recomputes the
// whole list from scratch (in double precision, in the fixed order of keys and change sets) and
// writes only the attributes whose value changed into the unit's attribute bag.
#include "battle/core/BattlePool.h"
#include "battle/core/BattleSpell.h"
#include "core/OrderedMap.h"
#include "protocol/kvobject.h"
#include "world/data/BaseData.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kt {

class BattleAttrsManager {
public:
    static constexpr uint32_t SERVER_O_BASE_NUM = 3000;
    static constexpr uint32_t SERVER_O_BASE_NUM_INT64 = 4000;
    using AttrList = std::vector<Attr>;
    // A change set's own list: from the pool, so that the sets of units made during the battle
    // reuse the storage of those that went.
    using SetList = std::vector<Attr, battlepool::Allocator<Attr>>;

    // Change sets under their carrier keys, enumerated as an OrderedMap enumerates: in insertion
    // order, a set put in after removals taking the place of the most recently removed one. A
    // removed set keeps its storage (key and list) for the next set that takes its place, so buffs
    // that come and go cost no allocation once a unit has held its most at a time. A unit holds
    // few sets at a time, so a key is found by walking them.
    class ChangeSets {
    public:
        SetList* find(std::string_view key);
        const SetList* find(std::string_view key) const { return const_cast<ChangeSets*>(this)->find(key); }
        // Inserts, or replaces in place.
        void put(std::string_view key, const AttrList& attrs) { put(key, attrs.data(), attrs.size()); }
        void put(std::string_view key, const Attr* attrs, size_t count);
        bool erase(std::string_view key);
        // Marks a change made through find's answer.
        void touch();
        // Changes with every change of the sets; never the same for two changes of any sets.
        uint64_t stamp() const { return m_stamp; }
        void reserve(size_t sets) {
            m_slots.reserve(sets);
            m_free.reserve(sets);
        }
        template <class F> void forEach(F&& f) const {
            // f(key, list)
            for (const Slot& s : m_slots) {
                if (s.live) {
                    f(s.key, s.list);
                }
            }
        }

    private:
        struct Slot {
            battlepool::String key;
            SetList list;
            bool live = false;
        };
        std::vector<Slot> m_slots;
        std::vector<size_t> m_free;
        uint64_t m_stamp = 0;
    };

    // What one caller filed last with set_effect_attr, and when: while the effect sets have not
    // changed since, its set holds that attribute alone, and filing it again would change nothing.
    struct EffectAttrMemo {
        uint64_t stamp = 0;
        Attr attr{};
        // The caller's key held no set at the stamp.
        bool absent = false;
    };

    // `bag` is the unit's attribute bag; `isServerControl` tells whether the battle is under the
    // server's control (no recomputation then, except the first).
    BattleAttrsManager(World::BaseDataPtr bag, const std::vector<qz_net::kvobject>& kvAttrs,
                       std::function<bool()> isServerControl = nullptr);

    void add_buff_effects(std::string_view key, const AttrList& attrs) {
        file(m_buffEffectAttrs, key, attrs.data(), attrs.size());
    }
    void remove_buff_effects(std::string_view key) { unfile(m_buffEffectAttrs, key); }
    void add_deactive_skill_effects(std::string_view key, const AttrList& attrs) {
        file(m_deActiveSkillAttrs, key, attrs.data(), attrs.size());
    }
    void remove_deactive_skill_effects(std::string_view key) { unfile(m_deActiveSkillAttrs, key); }
    void add_effect_attr(std::string_view key, const AttrList& attrs) {
        file(m_deActiveEffectAttrs, key, attrs.data(), attrs.size());
    }
    void add_effect_attr(std::string_view key, const Attr* attrs, size_t count) {
        file(m_deActiveEffectAttrs, key, attrs, count);
    }
    // Files one attribute; filing again what is filed already costs no allocation.
    void set_effect_attr(std::string_view key, Attr attr);
    // The same, remembered in `memo` for a caller that files under one key again and again.
    void set_effect_attr(std::string_view key, Attr attr, EffectAttrMemo& memo) {
        set_effect_attr(key, attr);
        memo = EffectAttrMemo{m_deActiveEffectAttrs.stamp(), attr, false};
    }
    // Whether `memo`'s filing is in place and is `attr`, bit for bit.
    bool stillFiled(const EffectAttrMemo& memo, Attr attr) const {
        return !memo.absent && memo.stamp != 0 && memo.stamp == m_deActiveEffectAttrs.stamp() &&
               memo.attr.key == attr.key && std::memcmp(&memo.attr.value, &attr.value, sizeof(double)) == 0;
    }
    // Unfiles the caller's set, when it holds one, and notes in `memo` that it holds none.
    void remove_effect_attr(std::string_view key, EffectAttrMemo& memo) {
        remove_effect_attr(key);
        memo = EffectAttrMemo{m_deActiveEffectAttrs.stamp(), Attr{}, true};
    }
    // Whether the caller's key is known to hold no set: nothing changed the sets since `memo` said so.
    bool knownAbsent(const EffectAttrMemo& memo) const {
        return memo.absent && memo.stamp != 0 && memo.stamp == m_deActiveEffectAttrs.stamp();
    }
    void remove_effect_attr(std::string_view key) { unfile(m_deActiveEffectAttrs, key); }
    const SetList* get_effect_attr(std::string_view key) const { return m_deActiveEffectAttrs.find(key); }
    void remove_effect_attr_and_apply(std::string_view key);

    // The full list by attribute id.
    AttrList compute_get_all_attrs() const;
    // The same into `result`, with the manager's own working lists (no allocation once they grew).
    void compute_into(AttrList& result) const;
    // Recomputes and writes what changed (`init` at set-up, `update` afterwards).
    void apply_changed(bool isInit) {
        // Most calls come after nothing changed: they return here, without a call.
        if (!isInit && !m_dirty && m_lastAttrs) {
            return;
        }
        recompute(isInit);
    }

    // The attribute id an attribute-effect key maps to; 0 for none.
    static int32_t getAttrKeyByAttrEffectKey(uint32_t effectKey);
    static double combin_effect(uint32_t /*key*/, double oriValue, double addValue) { return oriValue + addValue; }

    const AttrList& baseEffectAttrs() const { return m_baseEffectAttrs; }
    const std::optional<AttrList>& lastAttrs() const { return m_lastAttrs; }

private:
    void recompute(bool isInit);
    // The computed list depends on nothing but the base values and the change sets, so a
    // recomputation after no real change would write nothing; `m_dirty` lets it be skipped.
    void file(ChangeSets& sets, std::string_view key, const Attr* attrs, size_t count);
    void unfile(ChangeSets& sets, std::string_view key) {
        if (sets.erase(key)) {
            m_dirty = true;
        }
    }
    // The computed list depends on the filed changes only as the one sequence the computation
    // merges (the sets in enumeration order, each list in its order). A buff replaced by one of
    // the same key and changes unfiles and files them again: the sequence is what it was at the
    // last computation, and so would the result be.
    template <class F> void forEachFiled(F&& f) const {
        m_deActiveSkillAttrs.forEach([&f](std::string_view, const SetList& l) { f(l); });
        m_buffEffectAttrs.forEach([&f](std::string_view, const SetList& l) { f(l); });
        m_deActiveEffectAttrs.forEach([&f](std::string_view, const SetList& l) { f(l); });
    }
    bool filedAsLastComputed() const;
    bool filedAs(const SetList& filed) const;
    void keepFiledAsComputed();

    World::BaseDataPtr m_bag;
    std::function<bool()> m_isServerControl;
    AttrList m_baseEffectAttrs;
    // The base values combined, each key once.
    AttrList m_baseCombined;
    ChangeSets m_buffEffectAttrs;
    ChangeSets m_deActiveSkillAttrs;
    ChangeSets m_deActiveEffectAttrs;
    std::optional<AttrList> m_lastAttrs;
    mutable AttrList m_combined;
    mutable AttrList m_derived;
    AttrList m_next;
    // The merged sequence of filed changes the last list was computed from; from the pool, as a
    // unit that joins the fight takes the storage of one that went.
    SetList m_filedAtLast;
    // The computation before the last one: what was filed then and the list it made. Changes come
    // and go again (a buff that ends, a theft given back), and the list of before serves again.
    SetList m_filedBefore;
    AttrList m_attrsBefore;
    bool m_hasBefore = false;
    std::vector<uint8_t> m_changed;
    bool m_dirty = true;
};

} // namespace kt
