/*
 * Gathers the tables a battle reads into one set of plain pointers, by two routes. One points at
 * the client's shared instances; the other parses texts, taken from files or handed in, into
 * tables the set owns. Buff records are not built with the set but on first request, into a map
 * under a lock that copies of the set share.
 */
#include "battle/core/BattleTables.h"

#include "battle/core/BattleSkillData.h"

#include <fmt/format.h>
#include <fstream>
#include <sstream>

namespace kt {

namespace {

// A name without a text is parsed as an empty object, so it gives a table without rows instead of
// an error. Loading is finished here, before the caller asks whether the parse failed.
template <class T> std::shared_ptr<Proto::Iproto> makeTable(const std::map<std::string, std::string>& texts) {
    auto t = std::make_shared<T>();
    auto it = texts.find(std::string(T::kName));
    t->LoadFromJson(it == texts.end() ? std::string("{}") : it->second);
    t->lazy_load();
    return t;
}

} // namespace

const std::vector<std::string>& BattleTables::names() {
    // Built once, on the first call. Each name serves both as the file name in load and as the key
    // under which makeTable looks for the text, so a table missing here would be silently empty
    // after load.
    static const std::vector<std::string> n = {std::string(Proto::creature_proto::kName),
                                               std::string(Proto::skill_proto::kName),
                                               std::string(Proto::active_skill_proto::kName),
                                               std::string(Proto::common_data_proto::kName),
                                               std::string(Proto::instance_proto::kName),
                                               std::string(Proto::map_proto::kName),
                                               std::string(Proto::buff_proto::kName),
                                               std::string(Proto::effect_proto::kName),
                                               std::string(Proto::passive_skill_proto::kName),
                                               std::string(Proto::buff_rand_duration_proto::kName),
                                               std::string(Proto::vitro_display_proto::kName),
                                               std::string(Proto::effect_show_proto::kName),
                                               std::string(Proto::special_skill_action_proto::kName),
                                               std::string(Proto::skilladd_proto::kName)};
    return n;
}

// The owned list stays empty on this route: the pointers lead to the shared instances, which the
// set does not keep alive.
BattleTables BattleTables::fromLoaded() {
    BattleTables t;
    t.m_creature = &Proto::creature_proto::Instance();
    t.m_skill = &Proto::skill_proto::Instance();
    t.m_activeSkill = &Proto::active_skill_proto::Instance();
    t.m_common = &Proto::common_data_proto::Instance();
    t.m_instance = &Proto::instance_proto::Instance();
    t.m_map = &Proto::map_proto::Instance();
    t.m_buff = &Proto::buff_proto::Instance();
    t.m_effect = &Proto::effect_proto::Instance();
    t.m_passiveSkill = &Proto::passive_skill_proto::Instance();
    t.m_buffRandDuration = &Proto::buff_rand_duration_proto::Instance();
    t.m_vitroDisplay = &Proto::vitro_display_proto::Instance();
    t.m_effectShow = &Proto::effect_show_proto::Instance();
    t.m_specialAction = &Proto::special_skill_action_proto::Instance();
    t.m_skillAdd = &Proto::skilladd_proto::Instance();
    return t;
}

Expected<BattleTables> BattleTables::fromTexts(const std::map<std::string, std::string>& texts) {
    BattleTables t;
    auto creature = makeTable<Proto::creature_proto>(texts);
    auto skill = makeTable<Proto::skill_proto>(texts);
    auto activeSkill = makeTable<Proto::active_skill_proto>(texts);
    auto common = makeTable<Proto::common_data_proto>(texts);
    auto instance = makeTable<Proto::instance_proto>(texts);
    auto map = makeTable<Proto::map_proto>(texts);
    auto buff = makeTable<Proto::buff_proto>(texts);
    auto effect = makeTable<Proto::effect_proto>(texts);
    auto passive = makeTable<Proto::passive_skill_proto>(texts);
    auto randDuration = makeTable<Proto::buff_rand_duration_proto>(texts);
    auto vitro = makeTable<Proto::vitro_display_proto>(texts);
    auto effectShow = makeTable<Proto::effect_show_proto>(texts);
    auto specialAction = makeTable<Proto::special_skill_action_proto>(texts);
    auto skillAdd = makeTable<Proto::skilladd_proto>(texts);
    // Every table is checked before a pointer is set. The first one in this order that fails to
    // parse is named in the error, and the half-filled set is dropped with the tables it holds.
    for (const auto& table : {creature, skill, activeSkill, common, instance, map, buff, effect, passive, randDuration,
                              vitro, effectShow, specialAction, skillAdd}) {
        const auto* base = static_cast<const Proto::TableBase*>(table.get());
        if (base->parseFailed()) {
            return fail(ErrorKind::Format, fmt::format("battle tables: {} does not parse", base->descriptor().name));
        }
        // Shared ownership keeps the tables at their heap addresses, so the plain pointers set
        // below stay good when the set is moved or copied.
        t.m_owned.push_back(table);
    }
    // makeTable hands back the base type, and these casts are unchecked: each must name the very
    // type its table was made with above.
    t.m_creature = static_cast<const Proto::creature_proto*>(creature.get());
    t.m_skill = static_cast<const Proto::skill_proto*>(skill.get());
    t.m_activeSkill = static_cast<const Proto::active_skill_proto*>(activeSkill.get());
    t.m_common = static_cast<const Proto::common_data_proto*>(common.get());
    t.m_instance = static_cast<const Proto::instance_proto*>(instance.get());
    t.m_map = static_cast<const Proto::map_proto*>(map.get());
    t.m_buff = static_cast<const Proto::buff_proto*>(buff.get());
    t.m_effect = static_cast<const Proto::effect_proto*>(effect.get());
    t.m_passiveSkill = static_cast<const Proto::passive_skill_proto*>(passive.get());
    t.m_buffRandDuration = static_cast<const Proto::buff_rand_duration_proto*>(randDuration.get());
    t.m_vitroDisplay = static_cast<const Proto::vitro_display_proto*>(vitro.get());
    t.m_effectShow = static_cast<const Proto::effect_show_proto*>(effectShow.get());
    t.m_specialAction = static_cast<const Proto::special_skill_action_proto*>(specialAction.get());
    t.m_skillAdd = static_cast<const Proto::skilladd_proto*>(skillAdd.get());
    return t;
}

Expected<BattleTables> BattleTables::load(const std::string& contentDir) {
    std::map<std::string, std::string> texts;
    // Stops at the first file that cannot be opened. A missing file is thus an error here, while
    // fromTexts takes a missing text as an empty table.
    for (const std::string& name : names()) {
        const std::string path = fmt::format("{}/GameData/{}.bytes", contentDir, name);
        // Binary mode keeps the bytes as they are, without newline translation.
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            return fail(ErrorKind::Io, "battle tables: cannot read " + path);
        }
        std::stringstream ss;
        ss << in.rdbuf();
        texts[name] = ss.str();
    }
    return fromTexts(texts);
}

// The lock is held while a record is built, so two threads asking for the same new buff build it
// once and the second waits. The mutex is not recursive: initSkillBuffData must not come back to
// this method, or the thread would block on itself. An id without a row gets its empty record
// stored like any other.
const std::shared_ptr<const SkillBuffData>& BattleTables::buffRecord(int32_t buffId) const {
    const std::lock_guard<std::mutex> g(m_buffRecords->lock);
    // Map nodes never move and no record leaves, so the reference outlives the lock.
    auto [it, fresh] = m_buffRecords->rows.try_emplace(buffId);
    // Only the call that inserted the id finds it fresh; later calls return the stored pointer.
    if (fresh) {
        it->second = std::make_shared<const SkillBuffData>(SkillBuffData::initSkillBuffData(*this, buffId));
    }
    return it->second;
}

} // namespace kt
