#pragma once
// The skill sets of the player's heroes, the lord's included, as skill records fed by the skill
// messages; and the skill questions of the hero window, the line-up, the college, the library,
// the tutorial and the inspection of other players. It sends no request of its own.
#include "core/BaseManager.h"
#include "core/OrderedMap.h"
#include "engine/Signal.h"
#include "features/heroes/SkillData.h"
#include "net/ManagerPacket.h"

#include <cstdint>
#include <vector>

namespace qz_net {
struct skill_init_s2c;
struct skill_add_skilladd_s2c;
struct skill_update_main_s2c;
struct skill_update_ap_skill_s2c;
struct skill_update_s2c;
struct skill_add_s2c;
struct hero_skill;
} // namespace qz_net

namespace kt {

class SkillManager;

class SkillPacket : public ManagerPacket<SkillManager> {
public:
    explicit SkillPacket(SkillManager* mgr);
};

class SkillManager : public BaseManager<SkillManager> {
public:
    using SkillPtr = skills::BaseSkillDataPtr;

    SkillManager();

    // A skill record with additions, active or passive by its skill row.
    static SkillPtr createSkillData(int32_t skillId, const std::vector<int32_t>& skillAddIds) {
        return skills::BaseSkillData::createSkillData(skillId, skillAddIds);
    }

    // The hero's record of the skill (by the server's id, not a replacement); a fresh table-only
    // record with `isNullReturnProto`, else none, when the hero lacks it.
    SkillPtr getHeroSkillData(int64_t heroid, int32_t skillid, bool isNullReturnProto) const;
    bool IsLearnSkill(int64_t heroid, int32_t skillid) const {
        return getHeroSkillData(heroid, skillid, false) != nullptr;
    }
    SkillPtr getLordSkillData(int32_t skillid, bool isNullReturnProto) const;
    void addLordRoleSkill(int32_t skillid);
    std::vector<SkillPtr> getAllLordRoleActiveSkill() const;
    bool getIshaveLordRoleActiveSkill(int32_t level) const;
    // Sorted by the school order, stable among equal orders.
    std::vector<SkillPtr> getLordRoleActiveSkillByLevel(int32_t level) const;
    static int32_t Compare(const skills::BaseSkillData& one, const skills::BaseSkillData& two);
    int32_t getNormalSkillId(int64_t heroid) const;
    int32_t getAngerSkillId(int64_t heroid) const;

    const skills::SingleSkillData* skillSet(int64_t heroid) const { return m_allSkillData.find(heroid); }

    void recv_skill_init_s2c(const qz_net::skill_init_s2c& msg);
    void recv_skill_add_skilladd_s2c(const qz_net::skill_add_skilladd_s2c& msg);
    void recv_skill_update_main_s2c(const qz_net::skill_update_main_s2c& msg);
    void recv_skill_update_ap_skill_s2c(const qz_net::skill_update_ap_skill_s2c& msg);
    void recv_skill_update_s2c(const qz_net::skill_update_s2c& msg);
    void recv_skill_add_s2c(const qz_net::skill_add_s2c& msg);

private:
    static std::vector<SkillPtr> makeRecords(const qz_net::hero_skill& hs);
    // The lord's id, none without a lord in the roster.
    static std::optional<int64_t> lordId();

    SkillPacket m_packet;
    OrderedMap<int64_t, skills::SingleSkillData> m_allSkillData;
};

} // namespace kt
