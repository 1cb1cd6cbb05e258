/*
 * Provides a small hand-written table for tests. The struct holds a parsed row, kTestColumns ties
 * each JSON key to a field by offset, and s_desc hands both to the Table base.
 */
#pragma once
#include "tables/TableFrame.h"

#include <cstddef>
#include <string_view>

namespace Proto {

// A table with one column of every type, overlaid in every language but English: `name` is
// also shaped, `des` is not.
struct test_protoItem {
    // Has no entry in kTestColumns; the descriptor reaches it through its own idOffset.
    TableText id;
    TableText name;
    TableText des;
    int32_t level = 0;
    int64_t hp = 0;
    float scale = 0;
    TableList<int32_t> list;
    IntegerListList rewards;
    TableList<TableText> tags;
    TableList<float> floats;
};
// The two flags are overlay, then shaping. Each ColumnType must match its member's type, since
// fields are accessed through the offset alone.
inline constexpr ColumnDesc kTestColumns[] = {
    {"name", ColumnType::String, offsetof(test_protoItem, name), true, true},
    {"des", ColumnType::String, offsetof(test_protoItem, des), true, false},
    {"level", ColumnType::Int32, offsetof(test_protoItem, level), false, false},
    {"hp", ColumnType::Int64, offsetof(test_protoItem, hp), false, false},
    {"scale", ColumnType::Float, offsetof(test_protoItem, scale), false, false},
    {"list", ColumnType::IntList, offsetof(test_protoItem, list), false, false},
    {"rewards", ColumnType::IntListList, offsetof(test_protoItem, rewards), false, false},
    {"tags", ColumnType::StringList, offsetof(test_protoItem, tags), false, false},
    {"floats", ColumnType::FloatList, offsetof(test_protoItem, floats), false, false},
};
class test_proto final : public Table<test_proto, test_protoItem> {
public:
    static constexpr std::string_view kName = "test_proto";
    static const TableDesc s_desc;
    test_proto() : Table(s_desc) {}
};
// Defined inline so that several sources can include this header without duplicate definitions.
inline const TableDesc test_proto::s_desc =
    makeTableDesc<test_protoItem>("test_proto", kTestColumns, LanguageSet::AllButEnglish, true);

} // namespace Proto
