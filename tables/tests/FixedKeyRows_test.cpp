// Every row the client's code reads by a key fixed in the code is an entry of the shared list, read
// through it: the keys come from the sources themselves (their constants, their constant-table
// readers and the helpers over them), so a new look-up that names its key beside the list fails
// here. The shipped tables hold every row of the list, with the values its reader needs.
#include "core/tables/GameProtoManager.h"
#include "core/tables/TableLoadServices.h"
#include "engine/Application.h"
#include "engine/PlayerPrefs.h"
#include "engine/testing/SourcePaths.h"
#include "tables/FixedRows.h"
#include "tables/TableRegistry.h"
#include "tables/tests/FixedKeyScan.h"
#include "tables/tests/TableTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace Proto {
namespace {

class FixedKeyRowsTest : public testing::TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        kt::engine::Application::setResourcesPath(kt::testing::contentDir());
        installTables();
        kt::Services<kt::TableLoadServices>::reset();
        kt::installCoreTableLoading();
        const int32_t en = kt::TableLanguage::lan(kt::ELanguage::EN);
        kt::engine::PlayerPrefs::SetInt(kt::TableLanguage::SETTING_KEY, en);
        kt::TableLanguage::setLan(en);
        m_mgr = std::make_unique<kt::GameProtoManager>();
        bool done = false;
        m_mgr->initAllTables([&] { done = true; }, nullptr);
        for (int i = 0; i < 20 && !done && !m_mgr->isLoadFailed(); ++i) {
            frame();
        }
        ASSERT_TRUE(done);
    }
    void TearDown() override {
        if (m_mgr) {
            m_mgr->doDestory();
        }
        m_mgr.reset();
        kt::Services<kt::TableLoadServices>::reset();
        kt::installCoreTableLoading();
        kt::Services<TableServices>::reset();
        TableTest::TearDown();
    }

    TableBase* table(const std::string& name) {
        auto* t = dynamic_cast<TableBase*>(m_mgr->getProtoByTableName(name));
        if (t) {
            t->lazy_load();
        }
        return t;
    }

    // The length of a row's list `values`, or none when its table has no such list.
    static std::optional<size_t> valuesIn(const TableBase& t, const void* row) {
        for (const auto& c : t.descriptor().columns) {
            if (c.name == "values" && c.type == ColumnType::IntList) {
                return reinterpret_cast<const TableList<int32_t>*>(static_cast<const char*>(row) + c.offset)->size();
            }
        }
        return std::nullopt;
    }

    std::unique_ptr<kt::GameProtoManager> m_mgr;
};

TEST_F(FixedKeyRowsTest, EveryRowTheClientReadsByAFixedKeyIsReadThroughTheSharedList) {
    std::set<std::string, std::less<>> names;
    for (const auto& e : allTables()) {
        names.emplace(e.desc->name);
    }
    // The engine reads no table.
    auto sources = kt::testing::productSources(std::span(kt::testing::PRODUCT_MODULES).subspan(1));
    // Readers planted beside the list, in the forms the client writes its keys in, over its own
    // constants: the scan finds each, so a tree where it finds none reads every fixed row through
    // the list.
    sources["features/planted/Planted.cpp"] = R"(
namespace kt {
namespace {
constexpr int32_t FOOD = static_cast<int32_t>(ActivityDefine::ActivityType::FOOD);
int32_t warSetting(std::string_view key) {
    return Proto::LeagueWarCommon::first(key, "the setting is 0");
}
} // namespace
void planted() {
    Proto::findRow<Proto::activity_proto>(FOOD, Proto::mayLack);
    warSetting(LeagueDefine::LEAGUEWAR_CONST_VALUE_MAGIC_WIN_SAVE);
    Proto::findRow<Proto::build_com_proto>("2", "the setting is unknown");
}
} // namespace kt
)";
    const auto scan = testing::fixed_keys::scan(sources, names);
    std::string unread;
    for (const auto& u : scan.unresolved) {
        unread += "\n  " + u;
    }
    EXPECT_TRUE(scan.unresolved.empty()) << "keys the scan could not read:" << unread;

    // A reader takes a row it names by a fixed key through the row's entry, whether or not it
    // takes a missing row as an answer: the entry says so, and the content check asks for the row
    // or leaves it out accordingly.
    const std::vector<std::string> planted = {"activity_proto 3 may lack", "build_com_proto 2",
                                              "league_war_common_proto 17 values 1"};
    std::vector<std::string> found;
    std::string beside;
    for (const auto& l : scan.lookups) {
        std::string s = l.table + " " + l.key + (l.mayLack ? " may lack" : "");
        if (l.values > 0) {
            s += " values " + std::to_string(l.values);
        }
        if (l.where.starts_with("features/planted/")) {
            found.push_back(s);
        } else {
            beside += "\n  " + s + " (" + l.where + ", " + l.via + ")";
        }
    }
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, planted);
    EXPECT_TRUE(beside.empty()) << "rows read by a fixed key beside tables/FixedRows.h:" << beside;
}

// Every row of the shared list ships, with the values its reader needs, and each entry names a
// table the loader has: the list is what the content check asks of a package.
TEST_F(FixedKeyRowsTest, EveryRowOfTheSharedListShips) {
    std::string missing;
    for (const FixedRowEntry& e : allFixedRows()) {
        TableBase* t = table(std::string(e.table));
        ASSERT_NE(t, nullptr) << e.table;
        const void* row = t->findRaw(e.key);
        const size_t held = row ? valuesIn(*t, row).value_or(0) : 0;
        if (row == nullptr || held < e.values) {
            missing += "\n  " + std::string(e.table) + " row " + std::string(e.key);
        }
    }
    EXPECT_TRUE(missing.empty()) << "listed rows the package lacks:" << missing;

    // Readers of one row share its entry: the check asks for each row once.
    std::set<std::pair<std::string_view, std::string_view>> rows;
    for (const FixedRowEntry& e : allFixedRows()) {
        EXPECT_TRUE(rows.emplace(e.table, e.key).second) << e.table << " row " << e.key << " is listed twice";
    }
}

} // namespace
} // namespace Proto
