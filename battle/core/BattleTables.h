#pragma once
// The configuration tables a battle reads, resolved once when its context is made: a battle then
// only looks rows up, so battles on several threads can share one set. Either the client's loaded
// tables, or tables owned here (read from a content folder, or from texts in tests).
#include "engine/Expected.h"
#include "tables/buff_effect.h"
#include "tables/creature_skill.h"
#include "tables/growth_misc.h"
#include "tables/map_scene.h"
#include "tables/resource_model.h"
#include "tables/shared_constant.h"
#include "tables/skill_action_speedup.h"
#include "tables/skill_college.h"
#include "tables/wheel_vip_chat.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace kt {

struct SkillBuffData;

class BattleTables {
public:
    // The table names a battle reads.
    static const std::vector<std::string>& names();

    // The client's loaded tables (each one's Instance, loaded now).
    static BattleTables fromLoaded();
    // "GameData/<name>.bytes" below a content folder, for each name; a missing or broken file fails.
    static Expected<BattleTables> load(const std::string& contentDir);
    // One text per table name; names without a text answer no rows.
    static Expected<BattleTables> fromTexts(const std::map<std::string, std::string>& texts);

    const Proto::creature_proto& creatures() const { return *m_creature; }
    const Proto::skill_proto& skills() const { return *m_skill; }
    const Proto::active_skill_proto& activeSkills() const { return *m_activeSkill; }
    const Proto::common_data_proto& commonData() const { return *m_common; }
    const Proto::instance_proto& instances() const { return *m_instance; }
    const Proto::map_proto& maps() const { return *m_map; }
    const Proto::buff_proto& buffs() const { return *m_buff; }
    const Proto::effect_proto& effects() const { return *m_effect; }
    const Proto::passive_skill_proto& passiveSkills() const { return *m_passiveSkill; }
    const Proto::buff_rand_duration_proto& buffRandDurations() const { return *m_buffRandDuration; }
    const Proto::vitro_display_proto& vitroDisplays() const { return *m_vitroDisplay; }
    // What the battle shows: the feedback of effect types, and the special moves of casts.
    const Proto::effect_show_proto& effectShows() const { return *m_effectShow; }
    const Proto::special_skill_action_proto& specialActions() const { return *m_specialAction; }
    // The skill additions heroes buy, which every skill of a unit is built with.
    const Proto::skilladd_proto& skillAdditions() const { return *m_skillAdd; }

    // A buff's record as its rows give it, built at its first use and shared by every battle on
    // these tables (and their copies) from then on: a cast that brings a buff builds nothing. The
    // reference stays valid for as long as the tables do. Safe to call from several threads.
    const std::shared_ptr<const SkillBuffData>& buffRecord(int32_t buffId) const;

private:
    struct BuffRecords {
        std::mutex lock;
        std::unordered_map<int32_t, std::shared_ptr<const SkillBuffData>> rows;
    };
    std::vector<std::shared_ptr<Proto::Iproto>> m_owned;
    std::shared_ptr<BuffRecords> m_buffRecords = std::make_shared<BuffRecords>();
    const Proto::creature_proto* m_creature = nullptr;
    const Proto::skill_proto* m_skill = nullptr;
    const Proto::active_skill_proto* m_activeSkill = nullptr;
    const Proto::common_data_proto* m_common = nullptr;
    const Proto::instance_proto* m_instance = nullptr;
    const Proto::map_proto* m_map = nullptr;
    const Proto::buff_proto* m_buff = nullptr;
    const Proto::effect_proto* m_effect = nullptr;
    const Proto::passive_skill_proto* m_passiveSkill = nullptr;
    const Proto::buff_rand_duration_proto* m_buffRandDuration = nullptr;
    const Proto::vitro_display_proto* m_vitroDisplay = nullptr;
    const Proto::effect_show_proto* m_effectShow = nullptr;
    const Proto::special_skill_action_proto* m_specialAction = nullptr;
    const Proto::skilladd_proto* m_skillAdd = nullptr;
};

} // namespace kt
