#pragma once
// The skill lines of the hero panels: the skill's name with its colon, two spaces and the resolved
// effect description; right-to-left text puts the description first.
#include "features/heroes/SkillData.h"

#include <string>

namespace kt::role_skill_text {

std::string skillLine(const skills::BaseSkillData* skill, const std::string& name, bool reversed);
// The skill's name followed by the colon text.
std::string colonName(const skills::BaseSkillData* skill);

} // namespace kt::role_skill_text
