#pragma once
// Shared set-up of the scenario tests: a fresh registry and log, the script tables fed from JSON,
// a battle of five heroes (team 1, ids 101-105) against four monsters and a boss (team 2, ids
// 201-205) on the content's map, and its runner.
#include "battle/core/tests/BattleTestSupport.h"
#include "battle/flow/scenario/ScenarioHost.h"
#include "battle/flow/scenario/ScenarioManager.h"
#include "core/testing/CoreFixture.h"
#include "tables/resource_model.h"
#include "tables/tests/FedTables.h"

#include <memory>
#include <string>
#include <vector>

namespace kt::testing {

inline std::string scenarioFixture(const std::string& name) {
    return readText(std::string(KT_SOURCE_DIR) + "/battle/tests/fixtures/" + name);
}

class ScenarioTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        ScenarioHooks::reset();
        m_battle = std::make_unique<TestBattle>(input({heroes(1, 100)}, {monsters(2, 200)}));
        ASSERT_TRUE(m_battle->core().prepareBattle(BattleCoreEnums::CombatType::TYPE_1v1, false));
        m_battle->battle->context().deferred().flush();
        m_runner = std::make_unique<ScenarioManager>(m_battle->core());
    }
    void TearDown() override {
        m_runner.reset();
        m_battle.reset();
        m_tables.clear();
        ScenarioHooks::reset();
        CoreTest::TearDown();
    }

    void feed(const std::string& json) { m_tables.feed(json); }
    ScenarioManager& runner() { return *m_runner; }
    TestBattle& battle() { return *m_battle; }

    // The row ids of the runner's actions, in start order.
    std::vector<std::string> actionIds() const {
        std::vector<std::string> ids;
        for (const auto& a : m_runner->actions()) {
            ids.emplace_back(a->data().id);
        }
        return ids;
    }
    bool has(const std::string& id) const {
        for (const auto& a : m_runner->actions()) {
            if (std::string_view(a->data().id) == id) {
                return true;
            }
        }
        return false;
    }
    const BaseSA* action(const std::string& id) const {
        for (const auto& a : m_runner->actions()) {
            if (std::string_view(a->data().id) == id) {
                return a.get();
            }
        }
        return nullptr;
    }

private:
    Proto::testing::FedTables m_tables;
    std::unique_ptr<TestBattle> m_battle;
    std::unique_ptr<ScenarioManager> m_runner;
};

} // namespace kt::testing
