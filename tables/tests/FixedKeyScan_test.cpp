// The scan for fixed row keys on small source trees: each form of look-up and of key it must see
// through, the keys it must not take for fixed, and the constants it must report.
#include "tables/tests/FixedKeyScan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Proto::testing {
namespace {

// The same set goes into each scan below, and each name in it also stands in the expected look-ups
// of the first or the second test.
const std::set<std::string, std::less<>> TABLES = {
    "arena_common_proto", "build_com_proto",     "common_data_proto", "item_proto",
    "league_city_proto",  "league_common_proto", "league_pos_proto",  "stone_mall_common_proto"};

// "table key", with " may lack" and " values N" where they hold, sorted.
std::vector<std::string> found(const fixed_keys::Scan& scan) {
    // Every look-up gives one string and none are merged here, so a key the scan reports twice
    // makes the list longer and fails the comparison.
    std::vector<std::string> out;
    for (const auto& l : scan.lookups) {
        std::string s = l.table + " " + l.key;
        if (l.mayLack) {
            s += " may lack";
        }
        // The count is how many values the list row must hold: index + 1 for `at`, so `at("5", 1,
        // ...)` gives 2, and 1 for `first`. Look-ups that read no list position carry 0 and get no
        // suffix.
        if (l.values > 0) {
            s += " values " + std::to_string(l.values);
        }
        out.push_back(s);
    }
    // Sorted as text, so expected lists must be written in that order too: "common_data_proto 16"
    // comes before "common_data_proto 7".
    std::sort(out.begin(), out.end());
    return out;
}

// The sources name only the aliases, while the expected look-ups name the tables, so these two
// lines are what ties `LeagueCommon` to league_common_proto and `CommonData` to common_data_proto.
const char* const READERS = R"(
namespace Proto {
using LeagueCommon = ConstantListTable<league_common_proto>;
using CommonData = ConstantTable<common_data_proto>;
} // namespace Proto
)";

// Only CHIEF has a written value. The scan has to count on from it to get VICE = 2 and MEMBER = 3,
// which the first test expects as league_pos_proto rows.
const char* const DEFINES = R"(
namespace kt {
class LeagueDefine {
public:
    static constexpr std::string_view CREATE_COST = "2";
    static constexpr std::string_view WIN_COST = "18";
    static constexpr std::string_view MAGIC_COST = "20";
    enum class Position : int32_t {
        CHIEF = 1,
        VICE,
        MEMBER,
    };
};
} // namespace kt
)";

TEST(FixedKeyScan, ReadsTheKeyOfEveryLookUpForm) {
    // The sources are spread over four files on purpose: a key or a table met in A.cpp may be
    // declared in another one. `D::Position::VICE` goes through the local alias `D` to the enum in
    // LeagueDefine.h, and `tables.commonData()` gets its table from the return type in Tables.h.
    const auto scan = fixed_keys::scan({{"tables/ConstantTables.h", READERS},
                                        {"defs/LeagueDefine.h", DEFINES},
                                        {"battle/Tables.h", R"(
class Tables {
public:
    const Proto::common_data_proto& commonData() const { return *m_common; }
};)"},
                                        {"features/a/A.cpp", R"(
namespace kt {
using D = LeagueDefine;
namespace {
constexpr int32_t LOCAL_ROW = 7;
constexpr int32_t VICE_ROW = static_cast<int32_t>(D::Position::VICE);
} // namespace
void f(const Tables& tables) {
    Proto::findRow<Proto::league_pos_proto>(static_cast<int64_t>(D::Position::MEMBER), "no rights");
    Proto::findRowF<Proto::league_pos_proto>(int64_t{VICE_ROW}, "{}", 1);
    Proto::findRow<Proto::arena_common_proto>(int64_t{1}, Proto::mayLack);
    Proto::league_city_proto::Instance().Find(std::string_view("4"));
    Proto::LeagueCommon::first(D::CREATE_COST, "0");
    Proto::LeagueCommon::at("5", 1, "0");
    Proto::CommonData::value(LOCAL_ROW);
    tables.commonData().Find(int64_t{0x10});
    // Keys that are not fixed.
    Proto::findRow<Proto::item_proto>(int64_t{m_protoId});
    Proto::findRow<Proto::item_proto>(fmt::format("{}_{}", 1, 2));
}
} // namespace kt
)"}},
                                       TABLES);
    // A member such as `m_protoId` and a formatted string are no constants, so they must not turn
    // up here either; they are passed over silently.
    EXPECT_TRUE(scan.unresolved.empty());
    // Keys are compared by value, not by spelling: `int64_t{0x10}` becomes 16, `LOCAL_ROW` 7 and
    // `int64_t{VICE_ROW}` 2, by way of the cast in its own definition. Only the `Proto::mayLack`
    // argument adds "may lack"; a text argument such as "no rights" does not.
    EXPECT_EQ(found(scan),
              (std::vector<std::string>{"arena_common_proto 1 may lack", "common_data_proto 16", "common_data_proto 7",
                                        "league_city_proto 4", "league_common_proto 2 values 1",
                                        "league_common_proto 5 values 2", "league_pos_proto 2", "league_pos_proto 3"}));
    // The scan's own order is not relied on, so the entry is searched for by table and key.
    const auto create = std::find_if(scan.lookups.begin(), scan.lookups.end(),
                                     [](const auto& l) { return l.table == "league_common_proto" && l.key == "2"; });
    // Has to be an ASSERT: going on after a failed search would dereference the end iterator.
    ASSERT_NE(create, scan.lookups.end());
    EXPECT_EQ(create->where, "features/a/A.cpp:13");
    EXPECT_EQ(create->via, "LeagueCommon::first");
}

// A local that changes counts when every value it takes is fixed (each branch's assignment), and
// not when one of them is not.
TEST(FixedKeyScan, FollowsAKeyThroughHelpersConditionalsLocalConstantsAndTablesOfRows) {
    // Util.cpp holds the helpers that pass a parameter on as a key, Use.cpp the calls that give
    // them values. "40" travels through `freeConstant` and `Util::constant` before it reaches
    // `LeagueCommon::first`, and `freeRefreshes` gets its table only from the template argument
    // where its address is taken.
    const auto scan = fixed_keys::scan({{"tables/ConstantTables.h", READERS},
                                        {"defs/LeagueDefine.h", DEFINES},
                                        {"features/b/Util.h", R"(
namespace kt {
class Util {
public:
    static int32_t constant(std::string_view key);
    static bool maybe(std::string_view key);
    static bool named(int32_t id);
};
int32_t freeConstant(std::string_view key);
})"},
                                        {"features/b/Util.cpp", R"(
namespace kt {
int32_t Util::constant(std::string_view key) {
    return Proto::LeagueCommon::first(key, "the constant is 0");
}
bool Util::maybe(std::string_view key) {
    return Proto::findRow<Proto::build_com_proto>(key, Proto::mayLack) != nullptr;
}
// The id names an item only above 30: not a key the code always asks for.
bool Util::named(int32_t id) {
    if (id <= 30) {
        return false;
    }
    return Proto::findRow<Proto::item_proto>(int64_t{id}) != nullptr;
}
int32_t freeConstant(std::string_view key) {
    return Util::constant(key);
}
template <class Table> int32_t freeRefreshes() {
    const auto* row = Proto::findRowF<Table>("1", "{}: none free", 1);
    return row ? row->free_time : 0;
}
})"},
                                        {"features/b/Use.cpp", R"(
namespace kt {
namespace {
using D = LeagueDefine;
int32_t setting(std::string_view key) {
    return Util::constant(key);
}
} // namespace
void use(bool win, std::string_view name, const Util& util) {
    Util::constant("14");
    setting(win ? D::WIN_COST : D::MAGIC_COST);
    freeConstant("40");
    Util::named(5);
    Util::constant(name);
    util.maybe("4");
    const std::string_view key = win ? "3" : "6";
    Util::constant(key);
    std::string_view moving = "8";
    moving = "9";
    Util::constant(moving);
    std::string_view chosen;
    if (win) {
        chosen = D::CREATE_COST;
    } else {
        chosen = "7";
    }
    Util::constant(chosen);
    std::string_view mixed = "10";
    mixed = name;
    Util::constant(mixed);
    int32_t filled = 0;
    util.fill(filled);
    Proto::findRow<Proto::item_proto>(filled);
    auto value = [](std::string_view k, size_t i) { return Proto::LeagueCommon::at(k, i, "0").value_or(0); };
    value("30", 1);
    auto shop = &freeRefreshes<Proto::stone_mall_common_proto>;
}
void other() {
    auto value = [](int32_t x) { return x * 2; };
    value(31);
}
void rules() {
    struct Row {
        const char* caption;
        std::string_view rewards;
        int32_t res;
    };
    const Row rows[2] = {{"A", D::WIN_COST, 25}, {"B", "50", 26}};
    auto value = [](std::string_view key, size_t i) -> int32_t { return Proto::LeagueCommon::at(key, i, "0").value_or(0); };
    for (size_t r = 0; r < 2; ++r) {
        const int32_t shown[2] = {value(rows[r].rewards, 1), value(rows[r].rewards, 0)};
    }
    for (const Row& row : rows) {
        Proto::findRow<Proto::item_proto>(row.rewards);
    }
}
} // namespace kt
)"}},
                                       TABLES);
    // Keys that cannot be pinned down, such as the parameter `name` or `filled`, which `util.fill`
    // may change, are left out without being reported as unresolved.
    EXPECT_TRUE(scan.unresolved.empty());
    // What is absent matters as much as what is listed: no 5 (`named` asks only above 30), no 10
    // (`mixed` also takes `name`), no item 0 (`filled`) and no 31 (the `value` in `other` is
    // another lambda that reads no table). Row 18 stands twice because `setting` needs 1 value and
    // `rules` needs 2, while 50, read in `rules` at index 1 and index 0, is expected once with the
    // larger count.
    EXPECT_EQ(found(scan),
              (std::vector<std::string>{"build_com_proto 4 may lack", "item_proto 18", "item_proto 50",
                                        "league_common_proto 14 values 1", "league_common_proto 18 values 1",
                                        "league_common_proto 18 values 2", "league_common_proto 2 values 1",
                                        "league_common_proto 20 values 1",
                                        "league_common_proto 3 values 1", "league_common_proto 30 values 2",
                                        "league_common_proto 40 values 1", "league_common_proto 50 values 2",
                                        "league_common_proto 6 values 1", "league_common_proto 7 values 1",
                                        "league_common_proto 8 values 1", "league_common_proto 9 values 1",
                                        "stone_mall_common_proto 1"}));
}

// Separates a key that is plainly a constant but has no readable value, which must be reported,
// from one that is only known at run time, which must be ignored.
TEST(FixedKeyScan, ReportsANamedConstantItCannotRead) {
    // `Elsewhere` is declared in none of the sources given. `Kind::SECOND` is declared, but it
    // counts on from `1 << 2`, an initialiser the scan does not evaluate, so its value stays
    // unknown too.
    const auto scan = fixed_keys::scan({{"tables/ConstantTables.h", READERS}, {"features/c/C.cpp", R"(
namespace kt {
enum class Kind : int32_t { FIRST = 1 << 2, SECOND };
void f(int32_t row) {
    Proto::findRow<Proto::item_proto>(Elsewhere::UNKNOWN_ROW);
    Proto::findRow<Proto::item_proto>(static_cast<int64_t>(Kind::SECOND));
    Proto::findRow<Proto::item_proto>(row + 1);
    Proto::findRow<Proto::item_proto>(int64_t{m_row});
    // A reader given an entry of the shared list of fixed rows, which the content check asks for.
    Proto::CommonData::value(Proto::fixed_rows::SOME_SETTING);
}
} // namespace kt
)"}},
                                       TABLES);
    // Nothing may be guessed: an unreadable constant gives no look-up, and neither do `row + 1`,
    // `m_row` or the `fixed_rows` entry.
    EXPECT_TRUE(scan.lookups.empty());
    // Compared unsorted, so the reports must come in source order, each with file, line and the
    // name as written at the call.
    EXPECT_EQ(scan.unresolved, (std::vector<std::string>{"features/c/C.cpp:5: Elsewhere::UNKNOWN_ROW",
                                                         "features/c/C.cpp:6: Kind::SECOND"}));
}

} // namespace
} // namespace Proto::testing
