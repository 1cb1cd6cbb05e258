#pragma once
// The skill records the hero windows show and the skill manager keeps: a skill's texts, icon and
// release type from its skill row over the battle's own model of the skill (`BattleActiveSkillData`,
// `kt::BeActiveSkillData`), so that a hero's skill additions read here exactly as they fight: the
// replacement, the raised numbers and the effect arguments merged by the battle's rules. The
// description tags are filled with the battle's effect texts.
//
// These records live in `kt::skills`: the battle's records of the same kinds take the plain names
// in `kt`.
#include "battle/core/BattleDeActiveSkill.h"
#include "battle/core/BattleSkillData.h"
#include "engine/Expected.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kt::skills {

class BaseSkillData {
public:
    virtual ~BaseSkillData() = default;

    // Stores the id (the base does nothing else).
    virtual Status initDataByServer(int32_t skillId, const std::vector<int32_t>& skilladd);
    // Texts, icon and release type of the skill row; a missing row is logged and changes nothing.
    virtual Status intProtoData(int32_t skillId);

    // A record without additions, active or passive by its skill row's type.
    static std::shared_ptr<BaseSkillData> createSkillProtoData(int32_t skillid);
    // With additions: the skill manager's factory.
    static std::shared_ptr<BaseSkillData> createSkillData(int32_t skillId, const std::vector<int32_t>& skillAddIds);

    bool isActive() const { return m_skill_releasetype == 1; }

    int32_t m_skillId = 0;
    std::string m_skillname;
    std::string m_skilldesc;
    std::string m_skillEffectDescProto;
    std::string m_skillEffectDesc;
    std::string m_skill_icon;
    int32_t m_skill_releasetype = 0;
};
using BaseSkillDataPtr = std::shared_ptr<BaseSkillData>;

// The passive skill: the battle's passive record (its kind, display and effect record, and the
// additions) with the texts.
class BeActiveSkillData final : public BaseSkillData, public kt::BeActiveSkillData {
public:
    using BaseSkillData::m_skillId;

    Status initDataByServer(int32_t skillId, const std::vector<int32_t>& skilladd) override;
    // Texts and display of the id in force; the kind and the effect always of the own id.
    Status intProtoData(int32_t skillId) override;
    // Appends an addition other than 0 and rebuilds; the skill id is not read.
    Status addSkillAdd(int32_t skillId, int32_t skillAddId);
    Status resetSkill();
    int32_t replaceSkill(int32_t skillid) const;
    void resetSkillDesc();
    std::string getDescStr(const std::string& tag) const;
    static std::string getEffectDescByType(int32_t type, const std::vector<int32_t>& args, int32_t argIndex);

private:
    // The texts of the skill in force and the description over a reload of the battle's part.
    Status withTexts(Status reload);
};

// The active skill: the battle's record of the row's numbers and buff with the additions, and the
// texts. The battle's use counts are not read here.
class ActiveSkillData final : public BaseSkillData, public BattleActiveSkillData {
public:
    using BaseSkillData::m_skillId;

    ActiveSkillData() { m_skill_releasetype = 1; }

    Status initDataByServer(int32_t skillId, const std::vector<int32_t>& skilladd) override;
    // Texts, then every column of the active row; a missing active row fails. The buff record is
    // reloaded only when the row names a buff.
    Status intProtoData(int32_t skillId) override;
    Status addSkillAdd(int32_t skillId, int32_t skillAddId);
    Status resetSkill();
    int32_t replaceSkill() const;
    void resetSkillDesc();
    std::string getDescStr(const std::string& tag) const;
    // Another form's texts and row over the record; the additions and the description stay.
    Status replaceSkillAvatar(int32_t skillId) { return intProtoData(skillId); }
    bool isHasEffect(int32_t effectType) const { return m_skillbuffData.m_skilleffectData.checkType(effectType); }
    // The log text is the battle record's own, so both read alike.
    using BattleActiveSkillData::ToString;

private:
    // The texts of the skill in force over a reload of the battle's part, and the description once
    // the reload went through.
    Status withTexts(Status reload);
};

// The skills of one hero: the main skill id and the records in the server's order (the first is
// the anger skill).
struct SingleSkillData {
    int32_t p_normalSkillId = 0;
    std::vector<BaseSkillDataPtr> p_SkillIds;
};

// The argument list of an effect place 1..4; none for other places.
std::vector<int32_t>* effectArgs(SkillEffectData& effect, int32_t index);
const std::vector<int32_t>* effectArgs(const SkillEffectData& effect, int32_t index);

// A description tag's keyword and 0-based argument index (−1 for none, and for an argument
// number that is not a number, logged).
struct DescTag {
    std::string keyword;
    int32_t argIndex = -1;
};
DescTag parseDescTag(const std::string& tag);
// The tags of a description: each shortest "<...>" on one line, in order, with its text from
// `textOf`; every occurrence of a tag takes its text at its turn.
std::string fillDescTags(const std::string& templ, const std::function<std::string(const std::string& tag)>& textOf);

} // namespace kt::skills
