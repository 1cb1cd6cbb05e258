/*
 * Passes a changed skill slot on to the features that registered for a line-up mode. The
 * registrations live in one shared map, which add, remove, clear and the restoring call modify and
 * changed reads. changed walks the fixed list of modes rather than the map, so a mode without an
 * answer is noticed and reported.
 */
#include "battle/flow/lineup/DefenceSkillSets.h"

#include "core/ServiceCatalog.h"
#include "core/log/LoggerHelper.h"

#include <exception>
#include <map>
#include <string>

namespace kt {
namespace {

// The map is built on first use, so a registration made during static initialisation elsewhere
// still finds it ready.
std::map<DefenceSkillSets::Mode, DefenceSkillSets::OnChange>& entries() {
    static std::map<DefenceSkillSets::Mode, DefenceSkillSets::OnChange> e;
    return e;
}

} // namespace

void DefenceSkillSets::add(Mode mode, OnChange onChange, std::source_location where) {
    ServiceCatalog::noteKey("defence skill set " + std::to_string(static_cast<int32_t>(mode)), where);
    entries()[mode] = std::move(onChange);
}

void DefenceSkillSets::remove(Mode mode) {
    entries().erase(mode);
}

bool DefenceSkillSets::has(Mode mode) {
    const auto it = entries().find(mode);
    // An empty function counts as no answer, the same test that changed makes.
    return it != entries().end() && it->second;
}

void DefenceSkillSets::changed(const qz_net::slot_skill& slot) {
    for (Mode mode : modes()) {
        const auto it = entries().find(mode);
        if (it == entries().end() || !it->second) {
            ServiceCatalog::reportUnanswered("defence skill set " + std::to_string(static_cast<int32_t>(mode)));
            continue;
        }
        // A copy: the answer may change the registrations.
        const OnChange onChange = it->second;
        try {
            onChange(slot);
        } catch (const std::exception& ex) {
            LoggerHelper::ErrorF("defence skill set {}: slot {} could not be shown ({})", static_cast<int32_t>(mode),
                                 slot.slot, ex.what());
        }
    }
}

const std::vector<DefenceSkillSets::Mode>& DefenceSkillSets::modes() {
    static const std::vector<Mode> all = {Mode::ARENA, Mode::GUILDESCORT, Mode::ROBMINE, Mode::GUILDBOSS};
    return all;
}

void DefenceSkillSets::clear() {
    entries().clear();
}

std::function<void()> saveDefenceSkillSets() {
    // The map is copied when this is called, not when the result runs. Restoring replaces the
    // whole map, so registrations added in between are dropped and removed ones return.
    return [saved = entries()] { entries() = saved; };
}

} // namespace kt
