// The shipped tables hold every row the client's code asks for by a key fixed in the code: the
// keys come from the sources themselves (their constants, their constant-table readers and the
// helpers over them), so a new look-up of a row the package lacks fails here. A reader that takes
// a missing row as an answer (Proto::mayLack) is left out; a list reader needs the entries it reads.
// Each such key is an entry of the shared list too, so the content check asks any package for it.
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

TEST_F(FixedKeyRowsTest, EveryRowTheClientAsksForByAFixedKeyShips) {
    std::set<std::string, std::less<>> names;
    for (const auto& e : allTables()) {
        names.emplace(e.desc->name);
    }
    // The engine reads no table.
    const auto sources = kt::testing::productSources(std::span(kt::testing::PRODUCT_MODULES).subspan(1));
    const auto scan = testing::fixed_keys::scan(sources, names);
    std::string unread;
    for (const auto& u : scan.unresolved) {
        unread += "\n  " + u;
    }
    EXPECT_TRUE(scan.unresolved.empty()) << "keys the scan could not read:" << unread;

    // The scan sees through the forms the client writes its keys in: each of these is found.
    struct Seen {
        const char* table;
        const char* key;
        const char* in;
    };
    const Seen seen[] = {
        {"build_com_proto", "1", "features/city/BuildingUtil.cpp"},             // a class's helper
        {"activity_discount_proto", "17", "features/shops/BuyresMananger.cpp"}, // a helper a header declares
        {"activity_proto", "3", "features/activity_gifts/DailyGiftWnds.cpp"},   // an enumerator
        {"league_war_common_proto", "25", "features/world_map/SceneHeads.cpp"}, // a direct look-up
    };
    for (const auto& s : seen) {
        EXPECT_TRUE(std::any_of(
            scan.lookups.begin(), scan.lookups.end(),
            [&](const auto& l) { return l.table == s.table && l.key == s.key && l.where.starts_with(s.in); }))
            << s.table << " row " << s.key << " in " << s.in;
    }

    std::string missing;
    for (const auto& l : scan.lookups) {
        if (l.mayLack) {
            continue;
        }
        TableBase* t = table(l.table);
        const void* row = t ? t->findRaw(l.key) : nullptr;
        if (row == nullptr) {
            missing += "\n  " + l.table + " row " + l.key + " (" + l.where + ", " + l.via + ")";
            continue;
        }
        const auto held = valuesIn(*t, row);
        if (l.values > 0 && held.value_or(0) < l.values) {
            missing += "\n  " + l.table + " row " + l.key + " holds " + std::to_string(held.value_or(0)) + " values, " +
                       std::to_string(l.values) + " read (" + l.where + ", " + l.via + ")";
        }
    }
    EXPECT_TRUE(missing.empty()) << "rows the client asks for that the package does not ship:" << missing;

    // The content check asks for the rows of the shared list: each key the code still names
    // itself is one of its entries, needing no fewer values than the code reads.
    std::string unlisted;
    for (const auto& l : scan.lookups) {
        if (l.mayLack) {
            continue;
        }
        const auto rows = allFixedRows();
        const bool listed = std::any_of(rows.begin(), rows.end(), [&](const FixedRowEntry& e) {
            return e.table == l.table && e.key == l.key && e.values >= l.values;
        });
        if (!listed) {
            unlisted += "\n  " + l.table + " row " + l.key + " (" + l.where + ", " + l.via + ")";
        }
    }
    EXPECT_TRUE(unlisted.empty()) << "rows read by a fixed key that tables/FixedRows.h does not list:" << unlisted;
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
