#pragma once
// Title bars as the game starts them: the window manager given the shared title templates that
// content/ ships (the title bar, the three- and the two-counter resource bars), and the resource
// bar component the main screen's set-up installs for the title bar's counters; and what a bar's
// counters show.
#include "engine/Prefab.h"
#include "features/mainui/MainUISetup.h"
#include "features/mainui/ResourceBars.h"
#include "ui/tests/UiTestSupport.h"
#include "ui/windows/PopWindowManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace kt::testing {

// The resource bar's counters, slot by slot: each counts the balance of its type and shows.
inline void expectCounters(const TopTitle& bar, std::initializer_list<std::pair<const char*, int32_t>> slots) {
    for (const auto& [slot, type] : slots) {
        TopTitleCell* cell = bar.cellIn(slot);
        ASSERT_TRUE(cell) << slot;
        EXPECT_EQ(cell->resType(), type) << slot;
        EXPECT_TRUE(cell->gameObject()->activeInHierarchy()) << slot;
    }
}

class ShippedTitles {
public:
    void install(PopWindowManager& pw) {
        for (const char* path : {"Prefabs/UI/Base/BaseWndTitleNode.prefab", "Prefabs/UI/BuyTitle.prefab",
                                 "Prefabs/UI/BuyTitleTwo.prefab"}) {
            auto parsed = engine::PrefabIO::parse(path, readContent(path));
            EXPECT_TRUE(parsed) << path;
            m_templates.push_back(parsed ? *parsed : engine::AssetRef<engine::GameObject>());
        }
        pw.createBaseWndGos(m_templates[0].get(), m_templates[1].get(), m_templates[2].get());
        installMainUIServices();
    }

private:
    std::vector<engine::AssetRef<engine::GameObject>> m_templates;
};

} // namespace kt::testing
