/*
 * Checks the generated tables against their own descriptors. One test builds a JSON row from a
 * table's column types, loads it and reads each field back at its byte offset. Another compares
 * the overlay flags and language sets with a rule written out by hand here, and the last creates
 * each registered table by name. cellJson and expectCell are two halves of one contract: both
 * derive a cell's value from the column's type and index, so a change to one needs the same change
 * in the other.
 */
#include "tables/AllTables.h"
#include "tables/tests/TableTestSupport.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <set>

namespace Proto {
namespace {

// The tables with an overlay in every language but English, as the loader's rule lists them.
const std::set<std::string_view> kAllButEnglish = {"achieve_proto",
                                                   "achieve_type_proto",
                                                   "activity_proto",
                                                   "broadcast_proto",
                                                   "buff_proto",
                                                   "creature_proto",
                                                   "equip_attr_contrast_proto",
                                                   "equip_suit_effect_proto",
                                                   "exchange_proto",
                                                   "explain_proto",
                                                   "frame_proto",
                                                   "funcopen_proto",
                                                   "guide_show_config",
                                                   "guild_donate_proto",
                                                   "guild_func_proto",
                                                   "guild_goods_proto",
                                                   "guild_pos_proto",
                                                   "guild_quest_proto",
                                                   "guild_store_proto",
                                                   "guild_war_point_proto",
                                                   "guild_war_point_type_proto",
                                                   "hero_upgrade_attr_proto",
                                                   "item_proto",
                                                   "library_proto",
                                                   "localization",
                                                   "lord_graduate_proto",
                                                   "lord_hero_proto",
                                                   "noteword",
                                                   "out_scene_proto",
                                                   "points_proto",
                                                   "quest_proto",
                                                   "recharge_proto",
                                                   "res_type_proto",
                                                   "school_level_proto",
                                                   "servant_hero_proto",
                                                   "sign_in_acc_proto",
                                                   "skill_proto",
                                                   "title_contrast_proto",
                                                   "vip_gift_proto",
                                                   "wild_box_proto",
                                                   "wild_outpost_proto",
                                                   "wild_treasure_proto"};

// The value depends on the column's index, so two columns of one type with swapped offsets are
// caught. For column 3 an Int32 cell is 4, a String cell is "s3" and an IntList cell is [3,4]. The
// Int32 case adds 1 so that column 0 does not expect 0, which an unwritten field could also hold.
std::string cellJson(ColumnType t, size_t c) {
    switch (t) {
    case ColumnType::Int32:
        return std::to_string(c + 1);
    case ColumnType::Int64:
        // Above the 32-bit range (4294967295), so a value cut to 32 bits on the way would not
        // compare equal.
        return std::to_string(5000000000LL + int64_t(c));
    case ColumnType::Float:
        // Halves, like the quarters in the float list, are exact in binary, which lets expectCell
        // compare with plain equality.
        return fmt::format("{}.5", c);
    case ColumnType::String:
        return fmt::format("\"s{}\"", c);
    case ColumnType::IntList:
        return fmt::format("[{},{}]", c, c + 1);
    case ColumnType::FloatList:
        return fmt::format("[{}.25]", c);
    case ColumnType::StringList:
        return fmt::format("[\"t{}\"]", c);
    case ColumnType::IntListList:
        // The outer list mixes an inner list with a bare number on purpose: expectCell wants the
        // bare 2 kept as an entry without a value, not dropped.
        return fmt::format("[[{},1],2]", c);
    }
    // Reached only by a type without a case above. A new ColumnType needs a case here and in
    // expectCell, which otherwise checks nothing for it.
    return "null";
}

// `field` is the row's address plus the column's offset, and the cast relies on the descriptor's
// type matching the real member. `where` carries the column name into the failure message. The
// function returns void because ASSERT_EQ needs that, and a failed ASSERT leaves only this
// function, so the caller goes on to the next column.
void expectCell(ColumnType t, size_t c, const char* field, const std::string& where) {
    switch (t) {
    case ColumnType::Int32:
        EXPECT_EQ(*reinterpret_cast<const int32_t*>(field), int32_t(c + 1)) << where;
        break;
    case ColumnType::Int64:
        EXPECT_EQ(*reinterpret_cast<const int64_t*>(field), 5000000000LL + int64_t(c)) << where;
        break;
    case ColumnType::Float:
        EXPECT_EQ(*reinterpret_cast<const float*>(field), float(c) + 0.5f) << where;
        break;
    case ColumnType::String:
        EXPECT_EQ(*reinterpret_cast<const TableText*>(field), fmt::format("s{}", c)) << where;
        break;
    case ColumnType::IntList:
        EXPECT_EQ(*reinterpret_cast<const TableList<int32_t>*>(field),
                  (std::vector<int32_t>{int32_t(c), int32_t(c + 1)}))
            << where;
        break;
    case ColumnType::FloatList:
        EXPECT_EQ(*reinterpret_cast<const TableList<float>*>(field), std::vector<float>{float(c) + 0.25f}) << where;
        break;
    case ColumnType::StringList:
        EXPECT_EQ(*reinterpret_cast<const TableList<TableText>*>(field),
                  std::vector<std::string>{fmt::format("t{}", c)})
            << where;
        break;
    case ColumnType::IntListList: {
        const auto& l = *reinterpret_cast<const IntegerListList*>(field);
        // The size must hold before l[0] and l[1] are indexed below, hence ASSERT and not EXPECT.
        ASSERT_EQ(l.size(), 2u) << where;
        EXPECT_EQ(l[0]->list, (std::vector<int32_t>{int32_t(c), 1})) << where;
        EXPECT_FALSE(l[1].has_value()) << where;
        break;
    }
    }
}

class TableSchemaTest : public testing::TableTest {};

// Every generated table reads one row of every column back from its own descriptor.
TEST_F(TableSchemaTest, EveryTableReadsEveryColumn) {
    std::set<std::string_view> seen;
    for (const auto& e : allTables()) {
        const TableDesc& d = *e.desc;
        SCOPED_TRACE(std::string(d.name));
        // insert answers false in `second` for a name already seen, so two registry entries
        // sharing a name fail here.
        EXPECT_TRUE(seen.insert(d.name).second);
        EXPECT_TRUE(TablesConfig::isTableName(d.name));
        std::string row;
        for (size_t c = 0; c < d.columns.size(); ++c) {
            // The comma goes before each cell but the first. A String column "name" followed by an
            // Int32 column "level" gives "name":"s0","level":2.
            row += fmt::format("{}\"{}\":{}", c ? "," : "", d.columns[c].name, cellJson(d.columns[c].type, c));
        }
        // This instance belongs to the loop body and is not put in the fixture's holder, so
        // Instance() plays no part in this test.
        auto table = e.create();
        ASSERT_TRUE(table);
        // The row's key, 7, doubles as its id: it is what findRaw looks up and what the text at
        // idOffset must equal.
        table->LoadFromJson("{\"7\":{" + row + "}}");
        // Handing over the JSON does not count as parsing it; lazy_load does the parse that the
        // raw reads below depend on.
        table->lazy_load();
        auto* base = dynamic_cast<TableBase*>(table.get());
        ASSERT_NE(base, nullptr);
        ASSERT_EQ(base->Count(), 1);
        // findRaw gives an untyped row. Viewing it as char makes the additions below count in
        // bytes, the unit of idOffset and the column offsets.
        const char* r = static_cast<const char*>(base->findRaw("7"));
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(*reinterpret_cast<const TableText*>(r + d.idOffset), "7");
        for (size_t c = 0; c < d.columns.size(); ++c) {
            expectCell(d.columns[c].type, c, r + d.columns[c].offset, std::string(d.columns[c].name));
        }
    }
    EXPECT_EQ(seen.size(), allTables().size());
}

// The schema's overlay flags agree with the loader's list of overlay tables.
TEST_F(TableSchemaTest, OverlaysAgreeWithTheLoadersRule) {
    for (const auto& e : allTables()) {
        const TableDesc& d = *e.desc;
        SCOPED_TRACE(std::string(d.name));
        bool anyOverlay = false;
        for (const auto& c : d.columns) {
            anyOverlay |= c.overlay;
            // Overlay and shaping work on text, so either flag on a column of another type is a
            // schema error.
            if (c.overlay || c.rtl) {
                EXPECT_EQ(c.type, ColumnType::String);
            }
            // Shaping implies an overlay: a column may be overlaid without being shaped, but not
            // the reverse.
            if (c.rtl) {
                EXPECT_TRUE(c.overlay);
            }
        }
        // Works in both directions: an overlay column in a table with no languages fails, and so
        // does a language set on a table with no overlay column.
        EXPECT_EQ(anyOverlay, d.languages != LanguageSet::None);
        auto t = e.create();
        // The values sit on the edges of the ranges below: 1 and 20 lie outside them all, 2 and 19
        // are the ends of the widest, 18 and 19 straddle the end of the shorter one, and 11 is the
        // single language of bar_draw_proto. For skill_school_proto the answers are yes for 2, 11
        // and 18, and no for 1, 19 and 20.
        for (int32_t lan : {1, 2, 11, 18, 19, 20}) {
            bool want = false;
            if (kAllButEnglish.count(d.name) != 0) {
                want = lan >= 2 && lan <= 19;
            } else if (d.name == "skill_school_proto") {
                want = lan >= 2 && lan <= 18;
            } else if (d.name == "bar_draw_proto") {
                want = lan == 11;
            }
            // A table named in none of the branches keeps `want` false, so it must refuse each of
            // these languages.
            EXPECT_EQ(t->checkSupportLan(lan), want) << lan;
        }
        // Expected of tables without overlays too; localization is the exception because its texts
        // are shaped when fetched.
        EXPECT_EQ(d.shapeArabic, d.name != "localization");
    }
}

// Every registered name can be created; names outside the registry cannot.
TEST_F(TableSchemaTest, EveryRegisteredNameHasATable) {
    // Walks the registry's names, whereas the tests above walk allTables(), so a name listed
    // without a table behind it shows up here.
    for (std::string_view n : TablesConfig::tableNames) {
        auto t = createTableByName(n);
        ASSERT_TRUE(t) << n;
        EXPECT_EQ(t->getTxtName(), std::string(n) + ".txt");
    }
    // Differs from item_proto only in its capital letter: lookup is case-sensitive and answers
    // null for an unknown name.
    EXPECT_EQ(createTableByName("Item_proto"), nullptr);
    EXPECT_EQ(createTableByName(""), nullptr);
    // Two names to reach through Instance, so the typed path of a generated class runs.
    feed("servant_hero_proto", "{}");
    // Instance() finds its table through the fixture's getTable, so the feed has to come first. An
    // empty JSON object is a valid table with no rows.
    EXPECT_EQ(servant_hero_proto::Instance().Count(), 0);
    EXPECT_EQ(servant_hero_proto::getClassName(), "servant_hero_proto");
}

} // namespace
} // namespace Proto
