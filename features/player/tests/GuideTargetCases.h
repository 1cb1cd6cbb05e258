#pragma once
// The tutorial's targets as the guide window asks for them: for each step parameter, the object
// the area type's finder gives, against the one the owning window or scene shows.
#include "engine/GameObject.h"
#include "features/player/TipSources.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace kt::testing {

struct GuideTargetCase {
    std::string param;
    engine::GameObject* want;
};

inline void expectGuideTargets(GuideTargets::AreaType type, const std::vector<GuideTargetCase>& cases) {
    for (const GuideTargetCase& c : cases) {
        EXPECT_EQ(GuideTargets::find(type, c.param), c.want)
            << "area type " << static_cast<int>(type) << ", parameter \"" << c.param << "\"";
    }
}

} // namespace kt::testing
