/*
 * Keeps a line-up in memory and answers the client's requests to change it. The constructor routes
 * the message ids to their handlers and registers initMessages as the login part. The handlers
 * share one pattern under m_mu: decode, log the id in answered, consume a pending refusal and, in
 * all but the arena handler, check the request against the maps before replying. The keys present
 * in the maps decide what is open: a position or slot without an entry cannot be filled.
 */
#include "tools/peer/LineupAnswers.h"

#include "tools/peer/GameServerPeer.h"
#include "tools/peer/PeerDecode.h"
#include "tools/peer/PeerFamily.h"
#include "tools/peer/PeerShared.h"
#include "tools/peer/PeerWorld.h"

#include <memory>

namespace kt::peer {

namespace {

qz_net::field fieldOf(int32_t index, int64_t hero) {
    qz_net::field f;
    f.index = static_cast<uint8_t>(index);
    f.heroid = hero;
    return f;
}

qz_net::slot_skill slotOf(int32_t slot, int32_t skill) {
    qz_net::slot_skill s;
    s.slot = static_cast<uint16_t>(slot);
    s.skillid = skill;
    return s;
}

} // namespace

constinit const PeerFamily LineupAnswers::family{
    .name = "lineup",
    // The program serves the line-up: a battle's hero experience goes to the heroes standing in it.
    .install = [](PeerFamilies& f) { f.make<LineupAnswers>(f.peer(), &f.world()); },
};

LineupAnswers::LineupAnswers(GameServerPeer& peer, PeerWorld* world) : m_peerWorld(world) {
    auto route = [&](uint32_t id, Replies (LineupAnswers::*fn)(const std::vector<uint8_t>&)) {
        // fn is captured by value because it is a parameter of route and is gone once route
        // returns, while the handler is called later.
        peer.onRequest(id, [this, fn](const PeerRequest&, const std::vector<uint8_t>& p) { return (this->*fn)(p); });
    };
    route(qz_net::field_update_c2s::MSG_ID, &LineupAnswers::onFieldUpdate);
    route(qz_net::field_on_c2s::MSG_ID, &LineupAnswers::onFieldOn);
    route(qz_net::field_off_c2s::MSG_ID, &LineupAnswers::onFieldOff);
    route(qz_net::skill_update_battle_skillids_c2s::MSG_ID, &LineupAnswers::onBattleSkill);
    route(qz_net::skill_slot_expand_c2s::MSG_ID, &LineupAnswers::onSlotExpand);
    route(qz_net::skill_arena_update_c2s::MSG_ID, &LineupAnswers::onArenaSkill);
    route(qz_net::defense_skill_update_c2s::MSG_ID, &LineupAnswers::onDefenceSkill);
    if (world) {
        std::lock_guard lock(world->mu);
        world->setLoginPart(family.name, {.messages = [this](const PeerRole&) { return initMessages(); }});
    }
}

// Replaces the login part with an empty one under the login world's lock, so a later login does
// not call initMessages on a destroyed object.
LineupAnswers::~LineupAnswers() {
    if (m_peerWorld) {
        std::lock_guard lock(m_peerWorld->mu);
        m_peerWorld->setLoginPart(family.name, {});
    }
}

void LineupAnswers::with(const std::function<void(PeerLineupWorld&)>& fn) {
    std::lock_guard lock(m_mu);
    fn(m_world);
}

std::vector<qz_net::MessagePtr> LineupAnswers::initMessages() {
    std::lock_guard lock(m_mu);
    auto fields = make<qz_net::field_init_s2c>();
    for (auto [pos, hero] : m_world.fields) {
        fields->fields.push_back(fieldOf(pos, hero));
    }
    auto skills = make<qz_net::skill_battle_init_s2c>();
    for (auto [slot, skill] : m_world.lordSlots) {
        skills->lord_battle_skills.push_back(slotOf(slot, skill));
    }
    auto defence = make<qz_net::defense_skill_init_s2c>();
    for (const auto& [type, slots] : m_world.defence) {
        qz_net::defense_skill d;
        d.type = static_cast<uint8_t>(type);
        for (auto [slot, skill] : slots) {
            d.skills.push_back(slotOf(slot, skill));
        }
        defence->skillslist.push_back(d);
    }
    return {fields, skills, defence};
}

// The caller must hold m_mu; locking it here would deadlock. A refusal works once: with refuseNext
// at 9, the first call returns 9 and the next one 0.
int32_t LineupAnswers::takeRefusal() {
    int32_t code = m_world.refuseNext;
    m_world.refuseNext = 0;
    return code;
}

LineupAnswers::Replies LineupAnswers::onFieldUpdate(const std::vector<uint8_t>& packet) {
    qz_net::field_update_c2s m;
    std::lock_guard lock(m_mu);
    // An undecodable packet ends here with no reply, before the log and the refusal, so a pending
    // refusal waits for the next request that decodes.
    if (!decodeInto(m, packet)) {
        return {};
    }
    m_world.answered.push_back(qz_net::field_update_c2s::MSG_ID);
    auto target = m_world.fields.find(m.update_field.index);
    // takeRefusal runs first, so a refusal is used up even if the position is unknown too, and its
    // code wins over ERR_BAD_FIELD.
    if (int32_t code = takeRefusal(); code != 0 || target == m_world.fields.end()) {
        return {errorOf<qz_net::field_error_s2c>(code != 0 ? code : ERR_BAD_FIELD)};
    }
    auto done = make<qz_net::field_update_success_s2c>();
    const int64_t hero = m.update_field.heroid;
    // Saved before target->second is overwritten. With hero 101 at 1 and 102 at 2, dragging 101 to
    // 2 puts 102 at 1, then 101 at 2, and the reply lists both in that order.
    const int64_t occupant = target->second;
    // The dragged hero's old place takes whoever stood at the target.
    for (auto& [pos, id] : m_world.fields) {
        // A hero id of 0 must not match, or every other empty position would take the occupant.
        // The target itself is skipped, so a drop on the hero's own place yields one entry.
        if (hero != 0 && id == hero && pos != target->first) {
            id = occupant;
            done->update_fields.push_back(fieldOf(pos, occupant));
        }
    }
    target->second = hero;
    done->update_fields.push_back(fieldOf(target->first, hero));
    return {done};
}

LineupAnswers::Replies LineupAnswers::onFieldOn(const std::vector<uint8_t>& packet) {
    qz_net::field_on_c2s m;
    std::lock_guard lock(m_mu);
    if (!decodeInto(m, packet)) {
        return {};
    }
    m_world.answered.push_back(qz_net::field_on_c2s::MSG_ID);
    auto at = m_world.fields.find(m.on_field.index);
    // Short-circuiting keeps at->second from being read when the position has no entry. An
    // occupied position is refused, not swapped.
    if (int32_t code = takeRefusal(); code != 0 || at == m_world.fields.end() || at->second != 0) {
        return {errorOf<qz_net::field_error_s2c>(code != 0 ? code : ERR_BAD_FIELD)};
    }
    at->second = m.on_field.heroid;
    auto done = make<qz_net::field_on_success_s2c>();
    done->update_field = m.on_field;
    return {done};
}

LineupAnswers::Replies LineupAnswers::onFieldOff(const std::vector<uint8_t>& packet) {
    qz_net::field_off_c2s m;
    std::lock_guard lock(m_mu);
    if (!decodeInto(m, packet)) {
        return {};
    }
    m_world.answered.push_back(qz_net::field_off_c2s::MSG_ID);
    int32_t code = takeRefusal();
    for (auto& [pos, id] : m_world.fields) {
        // With a non-zero code nothing matches, so the loop falls through to the error below. The
        // heroid check keeps 0 from matching an empty position.
        if (code == 0 && m.heroid != 0 && id == m.heroid) {
            id = 0;
            auto done = make<qz_net::field_off_success_s2c>();
            done->update_field = fieldOf(pos, 0);
            return {done};
        }
    }
    return {errorOf<qz_net::field_error_s2c>(code != 0 ? code : ERR_BAD_FIELD)};
}

LineupAnswers::Replies LineupAnswers::onBattleSkill(const std::vector<uint8_t>& packet) {
    qz_net::skill_update_battle_skillids_c2s m;
    std::lock_guard lock(m_mu);
    if (!decodeInto(m, packet)) {
        return {};
    }
    m_world.answered.push_back(qz_net::skill_update_battle_skillids_c2s::MSG_ID);
    // Only slots already in the map are open: at the default {1: 0}, slot 2 gets ERR_BAD_SLOT
    // until onSlotExpand adds it.
    auto at = m_world.lordSlots.find(m.battle_skill.slot);
    if (int32_t code = takeRefusal(); code != 0 || at == m_world.lordSlots.end()) {
        return {errorOf<qz_net::skill_error_s2c>(code != 0 ? code : ERR_BAD_SLOT)};
    }
    at->second = m.battle_skill.skillid;
    auto done = make<qz_net::skill_update_battle_skillids_success_s2c>();
    done->battle_skill = m.battle_skill;
    return {done};
}

LineupAnswers::Replies LineupAnswers::onSlotExpand(const std::vector<uint8_t>& packet) {
    qz_net::skill_slot_expand_c2s m;
    std::lock_guard lock(m_mu);
    if (!decodeInto(m, packet)) {
        return {};
    }
    m_world.answered.push_back(qz_net::skill_slot_expand_c2s::MSG_ID);
    const int32_t slot = m.slotid;
    // With slot 1 open and maxSlots 6, slot 2 can be opened, while 0, 1 and 7 get ERR_BAD_SLOT.
    // The test uses count, since operator[] would open the slot by looking it up.
    if (int32_t code = takeRefusal();
        code != 0 || slot < 1 || slot > m_world.maxSlots || m_world.lordSlots.count(slot) != 0) {
        return {errorOf<qz_net::skill_error_s2c>(code != 0 ? code : ERR_BAD_SLOT)};
    }
    m_world.lordSlots[slot] = 0;
    // Each existing defence set gets the slot as well, since onDefenceSkill accepts only slots
    // present in the chosen set.
    for (auto& [type, slots] : m_world.defence) {
        slots[slot] = 0;
    }
    auto opened = make<qz_net::skill_battle_update_s2c>();
    opened->lord_battle_skill = slotOf(slot, 0);
    return {opened};
}

LineupAnswers::Replies LineupAnswers::onArenaSkill(const std::vector<uint8_t>& packet) {
    qz_net::skill_arena_update_c2s m;
    std::lock_guard lock(m_mu);
    if (!decodeInto(m, packet)) {
        return {};
    }
    m_world.answered.push_back(qz_net::skill_arena_update_c2s::MSG_ID);
    if (int32_t code = takeRefusal(); code != 0) {
        return {errorOf<qz_net::skill_error_s2c>(code)};
    }
    auto done = make<qz_net::skill_arena_update_success_s2c>();
    done->arena_skill = m.arena_skill;
    return {done};
}

LineupAnswers::Replies LineupAnswers::onDefenceSkill(const std::vector<uint8_t>& packet) {
    qz_net::defense_skill_update_c2s m;
    std::lock_guard lock(m_mu);
    if (!decodeInto(m, packet)) {
        return {};
    }
    m_world.answered.push_back(qz_net::defense_skill_update_c2s::MSG_ID);
    auto set = m_world.defence.find(m.type);
    // set->second is read only when the mode was found. Using find and count leaves defence
    // unchanged for an unknown mode or slot.
    const bool open = set != m_world.defence.end() && set->second.count(m.skill.slot) != 0;
    if (int32_t code = takeRefusal(); code != 0 || !open) {
        return {errorOf<qz_net::defense_skill_error_s2c>(code != 0 ? code : ERR_BAD_SLOT)};
    }
    set->second[m.skill.slot] = m.skill.skillid;
    auto done = make<qz_net::defense_skill_update_success_s2c>();
    done->type = m.type;
    done->skill = m.skill;
    return {done};
}

} // namespace kt::peer
