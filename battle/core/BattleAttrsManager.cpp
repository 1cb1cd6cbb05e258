#include "battle/core/BattleAttrsManager.h"

#include "battle/core/BattleBag.h"
#include "battle/core/BattleNumbers.h"
#include "defs/AttrKeyDefine.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstring>
#include <fmt/format.h>

namespace kt {

using A = AttrKeyDefine;
using World::AttrValue;

namespace {

constexpr uint32_t KEY_FORCE = 6;
constexpr uint32_t KEY_MAGIC = 7;
constexpr uint32_t KEY_ENDURANCE = 8;
constexpr uint32_t KEY_ALL_BASIC = 9;
constexpr uint32_t KEY_ATTACK_SPEED = 24;
constexpr uint32_t KEY_ATTACK_CD_PERSENT = 106;
constexpr uint32_t PERSENT_INDEX = 100;
constexpr uint32_t FINNAL_INDEX = 1000;

// Adds the value to the entry of the same key, or appends a new entry.
void combin2ListNodup(std::vector<Attr>& list, uint32_t key, double value) {
    for (Attr& a : list) {
        if (a.key == key) {
            a.value = BattleAttrsManager::combin_effect(key, a.value, value);
            return;
        }
    }
    list.push_back(Attr{key, value});
}

// The place of each key in a list while the list is built (emptied first), so that a key is
// found without a search; keys past the table are searched for. Each list built takes a new round
// of the table, and a place counts only in its own round: nothing is given back when a list is
// done, and the next list finds the table as good as empty.
class KeyPlaces {
public:
    static constexpr uint32_t SIZE = 8192;
    struct Place {
        uint32_t round = 0;
        int32_t at = 0;
    };
    struct Table {
        std::vector<Place> places = std::vector<Place>(SIZE);
        uint32_t round = 0;
    };
    // One table per list under construction at a time, on each thread.
    static Table& table(size_t which) {
        thread_local std::array<Table, 2> tables;
        return tables[which];
    }

    KeyPlaces(std::vector<Attr>& list, Table& places) : m_list(list), m_places(places.places.data()) {
        m_list.clear();
        m_round = nextRound(places);
    }
    // Starting from a list whose keys are all different, as a list built by these places is.
    KeyPlaces(std::vector<Attr>& list, Table& places, const std::vector<Attr>& start)
        : m_list(list), m_places(places.places.data()) {
        m_round = nextRound(places);
        m_list.assign(start.begin(), start.end());
        for (size_t i = 0; i < m_list.size(); ++i) {
            if (m_list[i].key < SIZE) {
                m_places[m_list[i].key] = Place{m_round, static_cast<int32_t>(i)};
            }
        }
    }
    KeyPlaces(const KeyPlaces&) = delete;
    KeyPlaces& operator=(const KeyPlaces&) = delete;

    // The first entry of the key; null when the list has none.
    [[gnu::always_inline]] Attr* find(uint32_t key) {
        if (key >= SIZE) {
            return search(key);
        }
        const Place p = m_places[key];
        return p.round != m_round ? nullptr : &m_list[static_cast<size_t>(p.at)];
    }
    [[gnu::always_inline]] void append(Attr a) {
        if (a.key < SIZE && m_places[a.key].round != m_round) {
            m_places[a.key] = Place{m_round, static_cast<int32_t>(m_list.size())};
        }
        m_list.push_back(a);
    }
    // Adds the value to the entry of the same key, or appends a new entry.
    [[gnu::always_inline]] void combine(uint32_t key, double value) {
        if (Attr* a = find(key)) {
            a->value = BattleAttrsManager::combin_effect(key, a->value, value);
        } else {
            append(Attr{key, value});
        }
    }

private:
    static uint32_t nextRound(Table& t) {
        if (++t.round == 0) {
            // The count came round: the places of old rounds would count again.
            std::fill(t.places.begin(), t.places.end(), Place{});
            t.round = 1;
        }
        return t.round;
    }
    Attr* search(uint32_t key) {
        for (Attr& a : m_list) {
            if (a.key == key) {
                return &a;
            }
        }
        return nullptr;
    }

    std::vector<Attr>& m_list;
    Place* m_places;
    uint32_t m_round = 0;
};

const Attr* findById(const std::vector<Attr>& list, uint32_t id) {
    for (const Attr& a : list) {
        if (a.key == id) {
            return &a;
        }
    }
    return nullptr;
}

double kvNumber(const qz_net::kvobject& kv) {
    if (const auto* v = kv.value.get_if<int64_t>()) {
        return static_cast<double>(*v);
    }
    if (const auto* v = kv.value.get_if<int32_t>()) {
        return static_cast<double>(*v);
    }
    if (const auto* v = kv.value.get_if<int16_t>()) {
        return static_cast<double>(*v);
    }
    if (const auto* v = kv.value.get_if<uint8_t>()) {
        return static_cast<double>(*v);
    }
    return 0.0;
}

} // namespace

BattleAttrsManager::BattleAttrsManager(World::BaseDataPtr bag, const std::vector<qz_net::kvobject>& kvAttrs,
                                       std::function<bool()> isServerControl)
    : m_bag(std::move(bag)), m_isServerControl(std::move(isServerControl)) {
    bool hasSpeed = false;
    for (const auto& kv : kvAttrs) {
        const uint32_t key =
            kv.key > SERVER_O_BASE_NUM_INT64 ? kv.key - SERVER_O_BASE_NUM_INT64 : kv.key - SERVER_O_BASE_NUM;
        hasSpeed = hasSpeed || key == KEY_ATTACK_SPEED;
        m_baseEffectAttrs.push_back(Attr{key, kvNumber(kv)});
    }
    if (!hasSpeed) {
        m_baseEffectAttrs.push_back(Attr{KEY_ATTACK_SPEED, 0.0});
    }
    for (uint32_t k = 1001; k <= 1005; ++k) {
        m_baseEffectAttrs.push_back(Attr{k, 0.0});
    }
    // Room for the keys the buffs of a fight bring, so that the working lists grow at set-up, not
    // at the first buffs.
    const size_t room = m_baseEffectAttrs.size() + 16;
    m_combined.reserve(room);
    m_derived.reserve(8);
    m_next.reserve(room);
    m_changed.reserve(room);
    m_filedAtLast.reserve(32);
    m_filedBefore.reserve(32);
    m_attrsBefore.reserve(room);
    m_buffEffectAttrs.reserve(8);
    m_deActiveSkillAttrs.reserve(8);
    m_deActiveEffectAttrs.reserve(8);
    // The base values never change: every computation starts from their combination.
    KeyPlaces places(m_baseCombined, KeyPlaces::table(0));
    for (const Attr& a : m_baseEffectAttrs) {
        places.combine(a.key, a.value);
    }
}

namespace {

// The attribute id of an effect key below the final values' offset; 0 for a key of none.
constexpr int32_t attrIdOfEffectKey(uint32_t effectKey) {
    switch (effectKey) {
    case 1:
        return A::ATTR_FORCE_POWER;
    case 2:
        return A::ATTR_MAGIC_POWER;
    case 3:
        return A::ATTR_FORCE_DEFENSE;
    case 4:
        return A::ATTR_MAGIC_DEFENSE;
    case 5:
        return A::ATTR_HPMAX;
    case 6:
        return A::ATTR_FORCE;
    case 7:
        return A::ATTR_MAGIC;
    case 8:
        return A::ATTR_ENDURANCE;
    case 10:
        return A::ATTR_MAGIC_CD;
    case 11:
        return A::ATTR_ATTACK_CD;
    case 12:
        return A::ATTR_CRITICAL;
    case 13:
        return A::ATTR_FORCE_HIT;
    case 14:
        return A::ATTR_DODGE;
    case 15:
        return A::ATTR_MAGIC_HIT;
    case 16:
        return A::ATTR_RESIST;
    case 17:
        return A::ATTR_CRITICAL_DAMAGE;
    case 18:
        return A::ATTR_ATTACK_INITCD;
    case 22:
        return A::ATTR_AP;
    case 23:
        return A::ATTR_DECRITICAL;
    case 24:
        return A::ATTR_ATTACK_SPEED;
    case 27:
        return A::ATTR_DECRITICAL_DAMAGE;
    case 28:
        return A::ATTR_ARMOR;
    case 29:
        return A::ATTR_SPIKE;
    case 101:
        return A::ATTR_FORCE_POWER;
    case 102:
        return A::ATTR_MAGIC_POWER;
    case 103:
        return A::ATTR_FORCE_DEFENSE;
    case 104:
        return A::ATTR_MAGIC_DEFENSE;
    case 105:
        return A::ATTR_HPMAX;
    case 106:
        return A::ATTR_ATTACK_CD;
    default:
        return 0;
    }
}

// The same answers as a table: every attribute computation maps each of its keys.
constexpr uint32_t EFFECT_KEY_TABLE_SIZE = 107;
constexpr std::array<int32_t, EFFECT_KEY_TABLE_SIZE> EFFECT_KEY_IDS = [] {
    std::array<int32_t, EFFECT_KEY_TABLE_SIZE> ids{};
    for (uint32_t k = 0; k < EFFECT_KEY_TABLE_SIZE; ++k) {
        ids[k] = attrIdOfEffectKey(k);
    }
    return ids;
}();
static_assert(attrIdOfEffectKey(EFFECT_KEY_TABLE_SIZE) == 0 && attrIdOfEffectKey(999) == 0);

inline int32_t attrIdOf(uint32_t effectKey) {
    if (effectKey >= 1001) {
        effectKey -= FINNAL_INDEX;
    }
    return effectKey < EFFECT_KEY_TABLE_SIZE ? EFFECT_KEY_IDS[effectKey] : 0;
}

} // namespace

int32_t BattleAttrsManager::getAttrKeyByAttrEffectKey(uint32_t effectKey) {
    return attrIdOf(effectKey);
}

BattleAttrsManager::AttrList BattleAttrsManager::compute_get_all_attrs() const {
    AttrList result;
    compute_into(result);
    return result;
}

void BattleAttrsManager::compute_into(AttrList& result) const {
    // Combine: base values, then passive skills, buffs and effects, each key once at its first place.
    AttrList& combined = m_combined;
    KeyPlaces combinedPlaces(combined, KeyPlaces::table(0), m_baseCombined);
    auto merge = [&combinedPlaces](const auto& list) {
        for (const Attr& a : list) {
            combinedPlaces.combine(a.key, a.value);
        }
    };
    m_deActiveSkillAttrs.forEach([&](std::string_view, const SetList& l) { merge(l); });
    m_buffEffectAttrs.forEach([&](std::string_view, const SetList& l) { merge(l); });
    m_deActiveEffectAttrs.forEach([&](std::string_view, const SetList& l) { merge(l); });

    // Derive: force, magic and endurance raise attack, defence and max HP.
    AttrList& derived = m_derived;
    derived.clear();
    auto derive = [&derived](uint32_t key, double v) {
        if (key == KEY_FORCE) {
            combin2ListNodup(derived, 1, 4.0 * v);
            combin2ListNodup(derived, 3, 3.0 * v);
        } else if (key == KEY_MAGIC) {
            combin2ListNodup(derived, 2, 4.0 * v);
            combin2ListNodup(derived, 4, 3.0 * v);
        } else if (key == KEY_ENDURANCE) {
            combin2ListNodup(derived, 5, 40.0 * v);
        }
    };
    // Only the basic keys derive, in the order they stand in the combined list: they are found
    // by their places, not by a walk over every key.
    std::array<const Attr*, 4> basics{};
    size_t basicCount = 0;
    for (const uint32_t key : {KEY_FORCE, KEY_MAGIC, KEY_ENDURANCE, KEY_ALL_BASIC}) {
        if (const Attr* a = combinedPlaces.find(key)) {
            // Into its place by list order among the ones found so far.
            size_t at = basicCount++;
            for (; at > 0 && basics[at - 1] > a; --at) {
                basics[at] = basics[at - 1];
            }
            basics[at] = a;
        }
    }
    for (size_t i = 0; i < basicCount; ++i) {
        const Attr& a = *basics[i];
        if (a.key == KEY_ALL_BASIC) {
            derive(KEY_FORCE, a.value);
            derive(KEY_MAGIC, a.value);
            derive(KEY_ENDURANCE, a.value);
        } else {
            derive(a.key, a.value);
        }
    }
    merge(derived);

    // Map to attribute ids; a modifier acts on the value its attribute has reached at its place.
    KeyPlaces resultPlaces(result, KeyPlaces::table(1));
    for (const Attr& a : combined) {
        const uint32_t k = a.key;
        const double v = a.value;
        const int32_t id = attrIdOf(k);
        if (k == KEY_ALL_BASIC || id == 0) {
            continue;
        }
        if (k == KEY_ATTACK_CD_PERSENT) {
            if (Attr* e = resultPlaces.find(A::ATTR_ATTACK_CD)) {
                e->value = v >= 0 ? e->value * (v + 1000.0) / 1000.0 : e->value * 1000.0 / (1000.0 - v);
            }
        } else if (k > PERSENT_INDEX && k < FINNAL_INDEX) {
            if (Attr* e = resultPlaces.find(static_cast<uint32_t>(id))) {
                e->value = (v + 1000.0) * e->value / 1000.0;
            }
        } else if (k <= PERSENT_INDEX) {
            if (k == KEY_ENDURANCE) {
                if (Attr* e = resultPlaces.find(A::ATTR_HPMAX)) {
                    e->value = e->value * (v / 100.0 + 1.0);
                }
            }
            resultPlaces.append(Attr{static_cast<uint32_t>(id), v});
        } else {
            if (Attr* e = resultPlaces.find(static_cast<uint32_t>(id))) {
                e->value = e->value + v;
            }
        }
    }
}

namespace {
// The same bits, not merely equal numbers: -0.0 and 0.0 can sum differently later.
bool sameAttr(const Attr& a, const Attr& b) {
    return a.key == b.key && std::memcmp(&a.value, &b.value, sizeof(double)) == 0;
}
} // namespace

BattleAttrsManager::SetList* BattleAttrsManager::ChangeSets::find(std::string_view key) {
    for (Slot& s : m_slots) {
        if (s.live && s.key == key) {
            return &s.list;
        }
    }
    return nullptr;
}

void BattleAttrsManager::ChangeSets::put(std::string_view key, const Attr* attrs, size_t count) {
    touch();
    if (SetList* now = find(key)) {
        now->assign(attrs, attrs + count);
        return;
    }
    Slot* slot = nullptr;
    if (!m_free.empty()) {
        slot = &m_slots[m_free.back()];
        m_free.pop_back();
    } else {
        slot = &m_slots.emplace_back();
    }
    slot->key.assign(key);
    slot->list.assign(attrs, attrs + count);
    slot->live = true;
}

void BattleAttrsManager::ChangeSets::touch() {
    // One count for all sets of all units: a stamp never comes back, not even on sets made later
    // in the place of others.
    static std::atomic<uint64_t> stamps{0};
    m_stamp = stamps.fetch_add(1, std::memory_order_relaxed) + 1;
}

bool BattleAttrsManager::ChangeSets::erase(std::string_view key) {
    for (size_t i = 0; i < m_slots.size(); ++i) {
        if (m_slots[i].live && m_slots[i].key == key) {
            touch();
            m_slots[i].live = false;
            m_free.push_back(i);
            return true;
        }
    }
    return false;
}

void BattleAttrsManager::file(ChangeSets& sets, std::string_view key, const Attr* attrs, size_t count) {
    if (const SetList* now = sets.find(key)) {
        if (std::equal(now->begin(), now->end(), attrs, attrs + count, sameAttr)) {
            return;
        }
    }
    sets.put(key, attrs, count);
    m_dirty = true;
}

void BattleAttrsManager::set_effect_attr(std::string_view key, Attr attr) {
    if (SetList* now = m_deActiveEffectAttrs.find(key)) {
        if (now->size() == 1 && sameAttr((*now)[0], attr)) {
            return;
        }
        // Replaced in place, in its own storage: the entry keeps its place, as a put would.
        m_deActiveEffectAttrs.touch();
        now->assign(1, attr);
    } else {
        m_deActiveEffectAttrs.put(key, &attr, 1);
    }
    m_dirty = true;
}

bool BattleAttrsManager::filedAsLastComputed() const {
    return filedAs(m_filedAtLast);
}

bool BattleAttrsManager::filedAs(const SetList& last) const {
    size_t i = 0;
    bool same = true;
    forEachFiled([&](const SetList& l) {
        for (const Attr& a : l) {
            if (!same || i >= last.size() || !sameAttr(last[i], a)) {
                same = false;
                return;
            }
            ++i;
        }
    });
    return same && i == last.size();
}

void BattleAttrsManager::keepFiledAsComputed() {
    m_filedAtLast.clear();
    forEachFiled([this](const SetList& l) { m_filedAtLast.insert(m_filedAtLast.end(), l.begin(), l.end()); });
}

void BattleAttrsManager::remove_effect_attr_and_apply(std::string_view key) {
    remove_effect_attr(key);
    apply_changed(false);
}

void BattleAttrsManager::recompute(bool isInit) {
    if (!isInit && m_isServerControl && m_isServerControl()) {
        return;
    }
    m_dirty = false;
    if (!isInit && m_lastAttrs && filedAsLastComputed()) {
        // The same list again: nothing would change or be written.
        return;
    }
    // A change undone (a buff gone again, a theft ended) files what the computation before the
    // last one saw, and the list computed then is the one this computation would make.
    const bool again = m_hasBefore && filedAs(m_filedBefore);
    const bool hadLast = m_lastAttrs.has_value();
    std::swap(m_filedAtLast, m_filedBefore);
    if (!again) {
        keepFiledAsComputed();
    }
    AttrList& attrs = m_next;
    if (again) {
        attrs.assign(m_attrsBefore.begin(), m_attrsBefore.end());
    } else {
        compute_into(attrs);
    }
    auto trunc = [](double v) { return BattleNumbers::doubleToInt64(v); };
    std::vector<uint8_t>& changed = m_changed;
    changed.assign(attrs.size(), 1);
    double hpMaxDelta = 0.0;
    if (m_lastAttrs) {
        const AttrList& old = *m_lastAttrs;
        for (size_t i = 0; i < attrs.size(); ++i) {
            // Same place and id as before, as the lists normally are; a list that changed shape
            // (a carrier brought a base key of its own) is compared by id instead.
            const Attr* before = i < old.size() && old[i].key == attrs[i].key ? &old[i] : findById(old, attrs[i].key);
            if (!before) {
                continue;
            }
            // The same bits truncate the same: most values did not move.
            if (std::memcmp(&before->value, &attrs[i].value, sizeof(double)) == 0) {
                changed[i] = 0;
                continue;
            }
            changed[i] = trunc(before->value) != trunc(attrs[i].value) ? 1 : 0;
            if (changed[i] && attrs[i].key == static_cast<uint32_t>(A::ATTR_HPMAX)) {
                hpMaxDelta = attrs[i].value - before->value;
            }
        }
    }
    if (!m_lastAttrs) {
        m_lastAttrs.emplace();
        m_lastAttrs->reserve(m_next.capacity());
    }
    // The new list becomes the last one, the last one the one before; the storage of the one
    // before serves the next computation.
    std::swap(*m_lastAttrs, m_next);
    if (hadLast) {
        std::swap(m_next, m_attrsBefore);
    }
    m_hasBefore = hadLast;
    const AttrList& written = *m_lastAttrs;
    World::BaseData& bag = *m_bag;
    for (size_t i = 0; i < written.size(); ++i) {
        if (!changed[i]) {
            continue;
        }
        const int32_t id = static_cast<int32_t>(written[i].key);
        const int64_t v64 = trunc(written[i].value);
        // HP values are 64-bit; every other attribute keeps the low 32 bits of the truncated value.
        AttrValue value =
            id == A::ATTR_HP || id == A::ATTR_HPMAX ? AttrValue(v64) : AttrValue(static_cast<int32_t>(v64));
        if (isInit) {
            bag.init(id, std::move(value));
        } else {
            // A carrier may bring a key the bag never held: it is created, not reported.
            BattleBag::write(bag, id, std::move(value));
        }
    }
    if (hpMaxDelta != 0.0 && !isInit) {
        const int64_t hp = BattleBag::int64Of(bag, A::ATTR_HP);
        const int64_t max = BattleBag::int64Of(bag, A::ATTR_HPMAX);
        // Half to even, under the default rounding mode.
        const int64_t d = BattleNumbers::doubleToInt64(std::nearbyint(hpMaxDelta));
        bag.update(A::ATTR_HP, AttrValue(std::max(hp, std::min(max, hp + d))));
    }
}

} // namespace kt
