/*
 * Puts a skill's name and resolved effect into one line of text; a null skill counts as empty
 * strings, so the two spaces or the colon still appear.
 */
#include "features/hero_window/skills/RoleSkillText.h"

#include "ui/utils/UIUtils.h"

namespace kt::role_skill_text {

std::string skillLine(const skills::BaseSkillData* skill, const std::string& name, bool reversed) {
    const std::string desc = skill ? skill->m_skillEffectDesc : std::string();
    return reversed ? desc + "  " + name : name + "  " + desc;
}

std::string colonName(const skills::BaseSkillData* skill) {
    return (skill ? skill->m_skillname : std::string()) + UIUtils::lanStr("Common_EnglishMaohao_STR");
}

} // namespace kt::role_skill_text
