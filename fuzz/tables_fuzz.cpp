// A configuration table document from outside: parsed as a table of every column type, applied
// as its overlay in Arabic, and every member value run through every converter and the shaper.
#include "core/lang/ArabicSupport.h"
#include "core/log/LoggerHelper.h"
#include "core/tables/MiniJsonHelper.h"
#include "core/tables/TableLanguage.h"
#include "tables/ListFieldHelper.h"
#include "tables/TableFrame.h"

#include <cstddef>
#include <cstdint>
#include <simdjson.h>
#include <string>

namespace {

struct fuzz_protoItem {
    Proto::TableText id;
    Proto::TableText name;
    Proto::TableText des;
    int32_t level = 0;
    int64_t hp = 0;
    float scale = 0;
    Proto::TableList<int32_t> list;
    Proto::IntegerListList rewards;
    Proto::TableList<Proto::TableText> tags;
    Proto::TableList<float> floats;
};
using Proto::ColumnDesc;
using Proto::ColumnType;
constexpr ColumnDesc kColumns[] = {
    {"name", ColumnType::String, offsetof(fuzz_protoItem, name), true, true},
    {"des", ColumnType::String, offsetof(fuzz_protoItem, des), true, false},
    {"level", ColumnType::Int32, offsetof(fuzz_protoItem, level), false, false},
    {"hp", ColumnType::Int64, offsetof(fuzz_protoItem, hp), false, false},
    {"scale", ColumnType::Float, offsetof(fuzz_protoItem, scale), false, false},
    {"list", ColumnType::IntList, offsetof(fuzz_protoItem, list), false, false},
    {"rewards", ColumnType::IntListList, offsetof(fuzz_protoItem, rewards), false, false},
    {"tags", ColumnType::StringList, offsetof(fuzz_protoItem, tags), false, false},
    {"floats", ColumnType::FloatList, offsetof(fuzz_protoItem, floats), false, false},
};
class fuzz_proto final : public Proto::Table<fuzz_proto, fuzz_protoItem> {
public:
    static const Proto::TableDesc s_desc;
    fuzz_proto() : Table(s_desc) {}
};
const Proto::TableDesc fuzz_proto::s_desc =
    Proto::makeTableDesc<fuzz_protoItem>("fuzz_proto", kColumns, Proto::LanguageSet::AllButEnglish, true);

template <class V> void everyConverter(const V* v) {
    using kt::MiniJsonHelper;
    // Only that no conversion crashes or reads past its input counts here, not what it answers.
    (void)MiniJsonHelper::ToInt(v);
    (void)MiniJsonHelper::ToInt64(v);
    (void)MiniJsonHelper::ToFloat(v);
    if (const kt::Expected<std::string> s = MiniJsonHelper::ToString(v)) {
        kt::ArabicSupport::shape(*s);
        kt::ArabicSupport::shape(*s, true, true);
        (void)Proto::ListFieldHelper::ToIntList(*s);
        (void)Proto::ListFieldHelper::ToFloatList(*s);
        (void)Proto::ListFieldHelper::ToIntListList(*s);
        Proto::ListFieldHelper::ToStringListList(*s);
    }
    MiniJsonHelper::ToVector2(v);
    (void)MiniJsonHelper::ToIntList(v);
    (void)MiniJsonHelper::ToFloatList(v);
    (void)MiniJsonHelper::ToStringList(v);
    (void)MiniJsonHelper::ToIntListList(v);
    (void)MiniJsonHelper::ToStringListList(v);
}

bool quietLog() {
    // The target must not fill a log file with every malformed input.
    kt::LoggerHelper::Mask(kt::LogLevel::DEBUG | kt::LogLevel::INFO | kt::LogLevel::WARNING | kt::LogLevel::ERROR |
                           kt::LogLevel::EXCEPT);
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = quietLog();
    (void)quiet;
    std::string text(reinterpret_cast<const char*>(data), size);

    // The document as a table, then as its own overlay in Arabic.
    kt::Services<kt::TableLanguageServices>::install(
        {[] { return kt::TableLanguage::lan(kt::ELanguage::AR); }, nullptr, nullptr, nullptr});
    fuzz_proto table;
    table.LoadFromJson(text);
    table.lazy_load();
    table.LoadLanDataFromJson(text);
    table.lazy_load();
    table.ListItem([](const fuzz_protoItem& r) { kt::ArabicSupport::shape(r.name); });
    kt::Services<kt::TableLanguageServices>::reset();

    // Every converter on every member value, from both readers.
    if (auto obj = kt::MiniJsonHelper::ToObject(text)) {
        for (const auto& [key, value] : obj->members()) {
            everyConverter(&value);
            for (const auto& [k2, inner] : value.members()) {
                everyConverter(&inner);
            }
        }
    }
    simdjson::dom::parser parser;
    simdjson::dom::element root;
    if (!parser.parse(text).get(root)) {
        everyConverter(&root);
        simdjson::dom::object obj;
        if (!root.get_object().get(obj)) {
            for (auto field : obj) {
                everyConverter(&field.value);
            }
        }
    }
    return 0;
}
