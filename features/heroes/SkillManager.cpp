/*
 * Keeps one skill set per hero id, fills it from the server's skill messages and answers lookups
 * from it. The packet subscribes the receivers; the init message rebuilds the whole map, and the
 * later ones change one hero's set. Questions about the lord first resolve the lord's id through
 * the hero roster, so they have no set to read until both the roster and that set have arrived.
 * The order of records within a set carries meaning, so a change must keep positions.
 */
#include "features/heroes/SkillManager.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "features/heroes/HeroInfoManager.h"
#include "features/heroes/HeroOrder.h"
#include "net/NetMsgDispatch.h"
#include "protocol/skill.h"
#include "tables/RowLookup.h"
#include "tables/skill_college.h"

#include <algorithm>

namespace kt {

SkillPacket::SkillPacket(SkillManager* mgr) : ManagerPacket(mgr) {
    auto d = QZNetLib::NetMsgDispatch::Instance();
    m_subs += d->on(m_mgr, &SkillManager::recv_skill_init_s2c);
    m_subs += d->on(m_mgr, &SkillManager::recv_skill_add_skilladd_s2c);
    m_subs += d->on(m_mgr, &SkillManager::recv_skill_update_main_s2c);
    m_subs += d->on(m_mgr, &SkillManager::recv_skill_update_ap_skill_s2c);
    m_subs += d->on(m_mgr, &SkillManager::recv_skill_update_s2c);
    m_subs += d->on(m_mgr, &SkillManager::recv_skill_add_s2c);
}

// The packet gets `this` during construction and is declared before m_allSkillData, so the map
// does not exist yet: subscribing may store the pointer but must not deliver a message.
SkillManager::SkillManager() : m_packet(this) {}

namespace {

// Null without a row: Compare then takes order 0, while the level filter leaves the skill out.
const Proto::skill_school_protoItem* schoolRow(int32_t skillId) {
    return Proto::findRow<Proto::skill_school_proto>(skillId, "the skill belongs to no school level and orders as 0");
}

} // namespace

std::optional<int64_t> SkillManager::lordId() {
    if (!Global::get<HeroInfoManager>()) {
        return std::nullopt;
    }
    const World::BaseDataPtr lord = Global::use<HeroInfoManager>().getLordData();
    if (!lord) {
        return std::nullopt;
    }
    return roleAttr(*lord, AttrKeyDefine::ATTR_ID);
}

// Keeps the message's order and length, because getAngerSkillId reads the first record.
std::vector<SkillManager::SkillPtr> SkillManager::makeRecords(const qz_net::hero_skill& hs) {
    std::vector<SkillPtr> out;
    for (const qz_net::magic_skill& m : hs.skills) {
        out.push_back(createSkillData(m.skillid, m.skilladds));
    }
    return out;
}

SkillManager::SkillPtr SkillManager::getHeroSkillData(int64_t heroid, int32_t skillid, bool isNullReturnProto) const {
    if (const auto* set = m_allSkillData.find(heroid)) {
        for (const SkillPtr& s : set->p_SkillIds) {
            if (s && s->m_skillId == skillid) {
                return s;
            }
        }
    }
    // The table-only record is not stored in the set, so asking for it does not make the hero own
    // the skill. IsLearnSkill passes false for that reason.
    return isNullReturnProto ? skills::BaseSkillData::createSkillProtoData(skillid) : nullptr;
}

SkillManager::SkillPtr SkillManager::getLordSkillData(int32_t skillid, bool isNullReturnProto) const {
    const auto lord = lordId();
    if (!lord) {
        return isNullReturnProto ? skills::BaseSkillData::createSkillProtoData(skillid) : nullptr;
    }
    return getHeroSkillData(*lord, skillid, isNullReturnProto);
}

void SkillManager::addLordRoleSkill(int32_t skillid) {
    const auto lord = lordId();
    skills::SingleSkillData* set = lord ? m_allSkillData.find(*lord) : nullptr;
    if (!set) {
        return;
    }
    // Appending leaves the first record, and with it the anger skill, unchanged unless the list
    // was empty.
    set->p_SkillIds.push_back(createSkillData(skillid, {}));
}

std::vector<SkillManager::SkillPtr> SkillManager::getAllLordRoleActiveSkill() const {
    std::vector<SkillPtr> out;
    const auto lord = lordId();
    const skills::SingleSkillData* set = lord ? m_allSkillData.find(*lord) : nullptr;
    if (!set) {
        return out;
    }
    for (const SkillPtr& s : set->p_SkillIds) {
        // Active is decided here by the record's release type, not by the table row's type that
        // recv_skill_add_skilladd_s2c reads.
        if (s && s->m_skill_releasetype == 1) {
            out.push_back(s);
        }
    }
    return out;
}

bool SkillManager::getIshaveLordRoleActiveSkill(int32_t level) const {
    return !getLordRoleActiveSkillByLevel(level).empty();
}

std::vector<SkillManager::SkillPtr> SkillManager::getLordRoleActiveSkillByLevel(int32_t level) const {
    std::vector<SkillPtr> out;
    for (const SkillPtr& s : getAllLordRoleActiveSkill()) {
        const auto* row = schoolRow(s->m_skillId);
        if (row && row->level == level) {
            out.push_back(s);
        }
    }
    // Three skills with orders 3, 1, 3 come out as 1, 3, 3, the two 3s in the order of the set.
    std::stable_sort(out.begin(), out.end(), [](const SkillPtr& a, const SkillPtr& b) { return Compare(*a, *b) < 0; });
    return out;
}

// Compares instead of subtracting, so extreme orders cannot overflow. Orders 2 and 5 give -1,
// equal orders 0.
int32_t SkillManager::Compare(const skills::BaseSkillData& one, const skills::BaseSkillData& two) {
    const auto* a = schoolRow(one.m_skillId);
    const auto* b = schoolRow(two.m_skillId);
    const int32_t oa = a ? a->order : 0;
    const int32_t ob = b ? b->order : 0;
    return oa < ob ? -1 : (oa > ob ? 1 : 0);
}

int32_t SkillManager::getNormalSkillId(int64_t heroid) const {
    const auto* set = m_allSkillData.find(heroid);
    return set ? set->p_normalSkillId : 0;
}

int32_t SkillManager::getAngerSkillId(int64_t heroid) const {
    const auto* set = m_allSkillData.find(heroid);
    // The anger skill is the first record of the set; an unknown hero, an empty list or a null
    // first record gives 0.
    return set && !set->p_SkillIds.empty() && set->p_SkillIds.front() ? set->p_SkillIds.front()->m_skillId : 0;
}

void SkillManager::recv_skill_init_s2c(const qz_net::skill_init_s2c& msg) {
    // A hero missing from the message loses its set, and a pointer obtained earlier from
    // skillSet() must not be used after this.
    m_allSkillData.clear();
    for (const qz_net::hero_skill& hs : msg.hero_skills) {
        if (m_allSkillData.contains(hs.heroid)) {
            LoggerHelper::ErrorF("skill_init_s2c: hero {} comes twice; its first set is kept", hs.heroid);
            continue;
        }
        m_allSkillData.put(hs.heroid, skills::SingleSkillData{hs.main_skillid, makeRecords(hs)});
    }
}

void SkillManager::recv_skill_add_s2c(const qz_net::skill_add_s2c& msg) {
    addLordRoleSkill(msg.skillid);
}

// Replaces the hero's whole list instead of merging, so a skill absent from the message is gone. A
// hero without a set gets one here.
void SkillManager::recv_skill_update_s2c(const qz_net::skill_update_s2c& msg) {
    const qz_net::hero_skill& hs = msg.hero_skill;
    std::vector<SkillPtr> records = makeRecords(hs);
    if (auto* set = m_allSkillData.find(hs.heroid)) {
        set->p_normalSkillId = hs.main_skillid;
        set->p_SkillIds = std::move(records);
        return;
    }
    m_allSkillData.put(hs.heroid, skills::SingleSkillData{hs.main_skillid, std::move(records)});
}

void SkillManager::recv_skill_update_main_s2c(const qz_net::skill_update_main_s2c& msg) {
    if (auto* set = m_allSkillData.find(msg.heroid)) {
        set->p_normalSkillId = msg.main_skillid;
    }
}

void SkillManager::recv_skill_update_ap_skill_s2c(const qz_net::skill_update_ap_skill_s2c& msg) {
    auto* set = m_allSkillData.find(msg.heroid);
    if (!set) {
        return;
    }
    for (SkillPtr& s : set->p_SkillIds) {
        if (s && s->m_skillId == msg.ori_ap_skillid) {
            // The new record takes the old one's slot and starts without additions. With skills 7,
            // 8 and a change from 7 to 9 the list becomes 9, 8, and the anger skill becomes 9.
            s = createSkillData(msg.ap_skillid, {});
            return;
        }
    }
}

void SkillManager::recv_skill_add_skilladd_s2c(const qz_net::skill_add_skilladd_s2c& msg) {
    auto* set = m_allSkillData.find(msg.heroid);
    if (!set) {
        return;
    }
    const auto* row = Proto::findRow<Proto::skill_proto>(msg.skillid, "the skill addition is dropped");
    if (!row) {
        return;
    }
    for (const SkillPtr& s : set->p_SkillIds) {
        if (!s || s->m_skillId != msg.skillid) {
            continue;
        }
        Status st;
        // The table row's type picks the class to cast to: 2 for passive, 1 for active. The
        // addition goes to the first record with this id, and the loop ends there.
        if (row->type == 2) {
            if (auto* passive = dynamic_cast<skills::BeActiveSkillData*>(s.get())) {
                st = passive->addSkillAdd(msg.skillid, msg.skilladdid);
            }
        } else if (row->type == 1) {
            if (auto* active = dynamic_cast<skills::ActiveSkillData*>(s.get())) {
                st = active->addSkillAdd(msg.skillid, msg.skilladdid);
            }
        }
        if (!st) {
            LoggerHelper::ErrorF("skill {} of hero {}: {}", msg.skillid, msg.heroid, st.error().message);
        }
        return;
    }
}

} // namespace kt
