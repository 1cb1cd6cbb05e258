// The list columns of the shipped tables, read by the tables' own classes from the shipped files
// with one cell of a shipped row replaced, as start-up and the content check read them.
#include "engine/Json.h"
#include "tables/AllTables.h"
#include "tables/TableFrame.h"
#include "tables/tests/TableTestSupport.h"

#include <filesystem>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace Proto {
namespace {

namespace fs = std::filesystem;

std::string shippedText(std::string_view table) {
    std::ifstream in(fs::path(kt::testing::contentDir()) / "GameData" / (std::string(table) + ".bytes"),
                     std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The shipped text of `table` with the cell `column` of row `row` replaced by the JSON `cell`.
std::string withCell(std::string_view table, std::string_view row, std::string_view column, std::string_view cell) {
    auto doc = kt::engine::parseJson(shippedText(table));
    auto value = kt::engine::parseJson(cell);
    EXPECT_TRUE(doc && value) << table << " " << cell;
    if (!doc || !value) {
        return {};
    }
    for (auto& [id, cells] : doc->mutableMembers()) {
        if (id == row) {
            EXPECT_NE(cells.get(column), nullptr) << table << " has no column " << column;
            cells.set(std::string(column), *value);
            return kt::engine::toJsonText(*doc);
        }
    }
    ADD_FAILURE() << table << " ships no row " << row;
    return {};
}

std::string listText(const TableList<TableText>& l) {
    std::string out;
    for (const TableText& v : l) {
        out += fmt::format("{}\"{}\"", out.empty() ? "" : " ", std::string_view(v));
    }
    return "[" + out + "]";
}
template <class T> std::string listText(const TableList<T>& l) {
    return fmt::format("[{}]", fmt::join(l, " "));
}

// A cell as a test can spell it: [1 2] for a list, ["a"] for a list of texts, {[1 2] none} for a
// list of lists with an absent entry.
std::string cellText(const TableBase& t, const void* row, const ColumnDesc& c) {
    const char* f = static_cast<const char*>(row) + c.offset;
    switch (c.type) {
    case ColumnType::Int32:
        return fmt::format("{}", *reinterpret_cast<const int32_t*>(f));
    case ColumnType::Int64:
        return fmt::format("{}", *reinterpret_cast<const int64_t*>(f));
    case ColumnType::Float:
        return fmt::format("{}", *reinterpret_cast<const float*>(f));
    case ColumnType::String:
        return fmt::format("\"{}\"", std::string_view(*reinterpret_cast<const TableText*>(f)));
    case ColumnType::IntList:
        return listText(*reinterpret_cast<const TableList<int32_t>*>(f));
    case ColumnType::FloatList:
        return listText(*reinterpret_cast<const TableList<float>*>(f));
    case ColumnType::StringList:
        return listText(*reinterpret_cast<const TableList<TableText>*>(f));
    case ColumnType::IntListList: {
        std::string out = "{";
        for (const auto& e : *reinterpret_cast<const IntegerListList*>(f)) {
            out += (out.size() > 1 ? " " : "") + (e ? listText(e->list) : std::string("none"));
        }
        return out + "}";
    }
    }
    ADD_FAILURE() << t.descriptor().name << "." << c.name << ": unknown column type";
    return {};
}

class ShippedListColumnsTest : public testing::TableTest {
protected:
    TableBase& parsed(const std::string& table, std::string text) {
        auto& t = dynamic_cast<TableBase&>(feed(table, std::move(text)));
        t.lazy_load();
        return t;
    }
};

// A list-of-lists cell that is no array (a number, a text, a boolean, an object, null) reads as no
// entries and its row keeps every other column, as does every other row of its table; an array's
// items that are no arrays are absent entries. The flat list columns of the same rows are as they
// were: a lone value is their one element, converted as their items are, and a lone value their
// items could not be refuses the table.
TEST_F(ShippedListColumnsTest, AListOfListsThatIsNoArrayIsEmptyAndAFlatListTakesALoneValue) {
    struct Case {
        const char* table;
        const char* row;
        const char* column;
        const char* cell;
        const char* reads; // the cell as cellText spells it; none where the table refuses its text
    };
    const Case cases[] = {
        // Lists of lists.
        {"acccost_proto", "1", "rewards", "5", "{}"},
        {"acccost_proto", "1", "rewards", "4.0", "{}"},
        {"acccost_proto", "1", "rewards", "\"none\"", "{}"},
        {"acccost_proto", "1", "rewards", "\"7\"", "{}"},
        {"acccost_proto", "1", "rewards", "true", "{}"},
        {"acccost_proto", "1", "rewards", "{}", "{}"},
        {"acccost_proto", "2", "rewards", R"({"a":[[31,1]]})", "{}"},
        {"acccost_proto", "2", "rewards", "null", "{}"},
        {"acccost_proto", "2", "rewards", R"([[31,1],5,"none",true,{},null,[]])",
         "{[31 1] none none none none none []}"},
        {"acccost_proto", "2", "rewards", R"([[31,"none"]])", nullptr}, // an item of an inner list
        {"build_proto", "1", "effectpos", "40", "{}"},
        {"build_proto", "1", "effectpos", "\"none\"", "{}"},
        {"build_proto", "1", "effectpos", "false", "{}"},
        {"build_proto", "1", "effectpos", R"({"x":0,"y":40})", "{}"},
        // Flat lists, beside them in the same row.
        {"build_proto", "1", "effectshowlayer", "5", "[5]"},
        {"build_proto", "1", "effectshowlayer", "\"7\"", "[7]"},
        {"build_proto", "1", "effectshowlayer", "3.0", "[3]"},
        {"build_proto", "1", "effectshowlayer", "null", "[]"},
        {"build_proto", "1", "effectshowlayer", "\"none\"", nullptr},
        {"build_proto", "1", "effectshowlayer", "true", nullptr},
        {"build_proto", "1", "effectshowlayer", "{}", nullptr},
        {"build_proto", "1", "effectpath", "5", "[\"5\"]"},
        {"build_proto", "1", "effectpath", "\"none\"", "[\"none\"]"},
        {"build_proto", "1", "effectpath", "true", "[\"True\"]"},
        {"build_proto", "1", "effectpath", "{}", nullptr},
        {"map_proto", "10001", "cameraP", "2", "[2]"},
        {"map_proto", "10001", "cameraP", "\"2.5\"", "[2.5]"},
        {"map_proto", "10001", "cameraP", "\"none\"", nullptr},
        {"map_proto", "10001", "cameraP", "false", nullptr},
        {"map_proto", "10001", "cameraP", "{}", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} row {}: \"{}\": {}", c.table, c.row, c.column, c.cell));
        const TableBase& shipped = parsed(c.table, shippedText(c.table));
        ASSERT_FALSE(shipped.parseFailed()) << shipped.parseError();
        const int32_t rows = shipped.Count();
        std::vector<std::string> before;
        for (const ColumnDesc& col : shipped.descriptor().columns) {
            before.push_back(cellText(shipped, shipped.findRaw(c.row), col));
        }

        const size_t logged = logText().size();
        const TableBase& t = parsed(c.table, withCell(c.table, c.row, c.column, c.cell));
        if (c.reads == nullptr) {
            EXPECT_TRUE(t.parseFailed());
            EXPECT_EQ(t.Count(), 0);
            EXPECT_NE(t.parseError().find(fmt::format("row '{}' column '{}'", c.row, c.column)), std::string::npos)
                << t.parseError();
            continue;
        }
        ASSERT_FALSE(t.parseFailed()) << t.parseError();
        EXPECT_EQ(t.Count(), rows);
        const void* row = t.findRaw(c.row);
        ASSERT_NE(row, nullptr);
        for (size_t i = 0; i < t.descriptor().columns.size(); ++i) {
            const ColumnDesc& col = t.descriptor().columns[i];
            EXPECT_EQ(cellText(t, row, col), col.name == c.column ? c.reads : before[i]) << col.name;
        }
        const std::string said = logText().substr(logged);
        EXPECT_EQ(said.find("WARNING"), std::string::npos) << said;
        EXPECT_EQ(said.find("ERROR"), std::string::npos) << said;
    }
}

// The spending rewards read their grades through the table's own look-up: the grade whose rewards
// a designer wrote without brackets keeps its gold threshold, with no rewards, and the other grade
// is as shipped.
TEST_F(ShippedListColumnsTest, AGradeWhoseRewardsAreNoListKeepsItsThreshold) {
    feed("acccost_proto", shippedText("acccost_proto"));
    // Rows handed out stay valid after the next parse replaced them.
    const acccost_protoItem* shippedFirst = acccost_proto::Instance().Find("1");
    const acccost_protoItem* shippedSecond = acccost_proto::Instance().Find("2");
    ASSERT_NE(shippedFirst, nullptr);
    ASSERT_NE(shippedSecond, nullptr);
    ASSERT_FALSE(shippedFirst->rewards.empty());

    feed("acccost_proto", withCell("acccost_proto", "1", "rewards", "\"none\""));
    const acccost_proto& grades = acccost_proto::Instance();
    EXPECT_FALSE(grades.parseFailed()) << grades.parseError();
    ASSERT_EQ(grades.Count(), 2);
    const acccost_protoItem* first = grades.Find("1");
    const acccost_protoItem* second = grades.Find("2");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, shippedFirst); // parsed anew
    EXPECT_EQ(first->accgold, shippedFirst->accgold);
    EXPECT_TRUE(first->rewards.empty());
    EXPECT_EQ(second->accgold, shippedSecond->accgold);
    EXPECT_EQ(second->rewards, shippedSecond->rewards);
    EXPECT_EQ(logText().find("ERROR"), std::string::npos) << logText();
}

} // namespace
} // namespace Proto
