// The two ways a table's text is read (rows of the usual shapes straight from the parser's first
// stage, everything else through the parsed document) give the same table: the same rows, the
// same failures with the same reasons, on the shipped content, on unusual and on broken texts.
#include "core/lang/ArabicSupport.h"
#include "tables/AllTables.h"
#include "tables/TableFrame.h"
#include "tables/tests/TableTestSupport.h"
#include "tables/tests/TestProto.h"

#include <bit>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <sstream>

namespace Proto {

namespace {

namespace fs = std::filesystem;

void dumpText(std::string& out, std::string_view t) {
    out += fmt::format("\"{}\"/{} ", t, t.size());
}

template <class T> void dumpList(std::string& out, const TableList<T>& l) {
    out += fmt::format("[{}:", l.size());
    for (const T& v : l) {
        if constexpr (std::is_same_v<T, TableText>) {
            dumpText(out, v);
        } else if constexpr (std::is_same_v<T, float>) {
            out += fmt::format("{:08x} ", std::bit_cast<uint32_t>(v));
        } else {
            out += fmt::format("{} ", v);
        }
    }
    out += "] ";
}

// Everything a table holds, through its descriptor: each row's id and every cell, floats by
// their bits; then the failure state and its reason.
std::string dump(const TableBase& t) {
    std::string out =
        fmt::format("failed={} error='{}' count={} max={} overlay failed={} error='{}' in={}\n", t.parseFailed(),
                    t.parseError(), t.Count(), t.MaxItemKey(), t.overlayFailed(), t.overlayError(), t.isInitLan());
    for (const void* row : t.rowsRaw()) {
        const char* base = static_cast<const char*>(row);
        const auto& id = *reinterpret_cast<const TableText*>(base + t.descriptor().idOffset);
        dumpText(out, id);
        // Every row is found by its id (an empty one finds nothing).
        EXPECT_EQ(t.findRaw(id), id.empty() ? nullptr : row);
        for (const ColumnDesc& c : t.descriptor().columns) {
            const char* f = base + c.offset;
            out += std::string(c.name) + "=";
            switch (c.type) {
            case ColumnType::Int32:
                out += fmt::format("{} ", *reinterpret_cast<const int32_t*>(f));
                break;
            case ColumnType::Int64:
                out += fmt::format("{} ", *reinterpret_cast<const int64_t*>(f));
                break;
            case ColumnType::Float:
                out += fmt::format("{:08x} ", std::bit_cast<uint32_t>(*reinterpret_cast<const float*>(f)));
                break;
            case ColumnType::String:
                dumpText(out, *reinterpret_cast<const TableText*>(f));
                break;
            case ColumnType::IntList:
                dumpList(out, *reinterpret_cast<const TableList<int32_t>*>(f));
                break;
            case ColumnType::FloatList:
                dumpList(out, *reinterpret_cast<const TableList<float>*>(f));
                break;
            case ColumnType::StringList:
                dumpList(out, *reinterpret_cast<const TableList<TableText>*>(f));
                break;
            case ColumnType::IntListList:
                out += "{";
                for (const auto& e : *reinterpret_cast<const IntegerListList*>(f)) {
                    if (e) {
                        dumpList(out, e->list);
                    } else {
                        out += "none ";
                    }
                }
                out += "} ";
                break;
            }
        }
        out += "\n";
    }
    return out;
}

class RowReaderTest : public testing::TableTest {
protected:
    void TearDown() override {
        TableBase::useRowReader(RowReader::Auto);
        TableTest::TearDown();
    }

    // The table a fresh object of `make` holds once it parsed `text` the given way.
    // The table a fresh object of `make` holds once it parsed `text`, and took `overlay` when
    // one is given, the given way.
    template <class Make>
    std::string readAs(RowReader way, Make make, const std::string& text, const std::string& overlay = {}) {
        TableBase::useRowReader(way);
        std::unique_ptr<Iproto> t = make();
        t->LoadFromJson(text);
        if (!overlay.empty()) {
            t->LoadLanDataFromJson(overlay);
        }
        t->lazy_load();
        return dump(dynamic_cast<TableBase&>(*t));
    }
    // Both ways agree; answers whether the plain way read the text (or the overlay, when one is
    // given) itself.
    template <class Make> bool sameBothWays(Make make, const std::string& text, const std::string& overlay = {}) {
        const uint64_t before = TableBase::plainReadCount();
        const std::string plain = readAs(RowReader::Auto, make, text, overlay);
        const bool direct = TableBase::plainReadCount() - before == (overlay.empty() ? 1u : 2u);
        const std::string document = readAs(RowReader::DocumentOnly, make, text, overlay);
        EXPECT_EQ(plain, document) << text << "\n" << overlay;
        return direct;
    }
    static std::unique_ptr<Iproto> makeReader() { return std::make_unique<test_proto>(); }
};

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Every shipped table file: the same table both ways, and the plain way reads most of them itself.
TEST_F(RowReaderTest, ShippedContentReadsTheSameBothWays) {
    const fs::path data = fs::path(kt::testing::contentDir()) / "GameData";
    size_t direct = 0;
    size_t files = 0;
    for (const auto& e : allTables()) {
        SCOPED_TRACE(e.desc->name);
        const std::string text = readFile(data / (std::string(e.desc->name) + ".bytes"));
        ASSERT_FALSE(text.empty());
        direct += sameBothWays(e.create, text) ? 1 : 0;
        ++files;
    }
    EXPECT_GT(direct * 2, files) << direct << " of " << files << " read without the document";
}

// Every shipped Arabic overlay over its table, shaped: the same table both ways, and the plain way
// reads most of them itself.
TEST_F(RowReaderTest, ShippedArabicOverlaysApplyTheSameBothWays) {
    kt::TableLanguage::setLan(kt::TableLanguage::lan(kt::ELanguage::AR));
    const fs::path data = fs::path(kt::testing::contentDir()) / "GameData";
    size_t direct = 0;
    size_t files = 0;
    for (const auto& e : allTables()) {
        const fs::path overlay = data / (std::string(e.desc->name) + "_language_ar.bytes");
        if (!fs::exists(overlay)) {
            continue;
        }
        SCOPED_TRACE(e.desc->name);
        direct +=
            sameBothWays(e.create, readFile(data / (std::string(e.desc->name) + ".bytes")), readFile(overlay)) ? 1 : 0;
        ++files;
    }
    EXPECT_GT(files, 0u);
    EXPECT_GT(direct * 2, files) << direct << " of " << files << " read without the document";
}

// Overlays of the usual shape, unusual ones and broken ones, in Arabic (shaped) and in French:
// each the same both ways.
TEST_F(RowReaderTest, OverlaysApplyTheSameBothWays) {
    const std::string hello = "\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7";
    const std::string base = fmt::format(
        R"({{"1":{{"name":"{0}","des":"d","level":1,"hp":1,"scale":1,"list":[],"rewards":[],"tags":[],"floats":[]}},)"
        R"("2":{{"name":"two","des":"d","level":2,"hp":2,"scale":2,"list":[],"rewards":[],"tags":[],"floats":[]}}}})",
        hello);
    const std::string plainly[] = {
        fmt::format(R"({{"1":{{"name":"{0} 1"}},"2":{{"name":"{0}","level":"x","zz":[1,{{}}]}},"9":{{"q":[]}}}})",
                    hello),
        fmt::format(
            R"({{"2":{{"name":"[ff0000]{0}[-] {{0}}"}},"1":{{}},"":{{"name":"x"}},"8":null,"2":{{"name":"b"}}}})",
            hello),
        fmt::format(R"({{"1":{{"name":"esc\"aped {0}\n"}},"2":{{"name":"{0}","name":"again {0}"}}}})", hello),
        "{}",
    };
    const std::string throughTheDocument[] = {
        R"({"1":{"name":12}})",
        R"({"1":{"n\u0061me":"x"}})",
        R"({"\u0031":{"name":"x"}})",
    };
    const std::string broken[] = {
        R"({"1":{"name":"un"},"2":null})",
        R"({"1":{"name":"un"},"2":{"name":null}})",
        R"({"1":{"name":"un"},"2":5})",
        R"({"1":{"name":"un"},"7":5})",
        R"({"1":{"name":"un"},"7":{"x":tru}})",
        R"({"1":{"name":"un"}} x)",
        R"([1])",
        R"({"1":)",
        "\xEF\xBB\xBF{\"1\":{\"name\":\"\xC3\x28\"}}",
    };
    for (const auto lan : {kt::ELanguage::AR, kt::ELanguage::FR}) {
        kt::TableLanguage::setLan(kt::TableLanguage::lan(lan));
        for (const auto& overlay : plainly) {
            EXPECT_TRUE(sameBothWays(&RowReaderTest::makeReader, base, overlay)) << "not read plainly: " << overlay;
        }
        for (const auto& overlay : throughTheDocument) {
            EXPECT_FALSE(sameBothWays(&RowReaderTest::makeReader, base, overlay)) << "read plainly: " << overlay;
        }
        for (const auto& overlay : broken) {
            EXPECT_FALSE(sameBothWays(&RowReaderTest::makeReader, base, overlay)) << "read plainly: " << overlay;
            test_proto t;
            t.LoadFromJson(base);
            t.LoadLanDataFromJson(overlay);
            t.lazy_load();
            EXPECT_TRUE(t.overlayFailed()) << overlay;
            EXPECT_EQ(t.Find("2")->name, "two") << overlay;
        }
    }
}

// Unusual but valid texts, and broken ones: each the same both ways (the broken ones fail with
// the same reason, logged, and hold no rows).
TEST_F(RowReaderTest, UnusualAndBrokenTextsReadTheSameBothWays) {
    const std::string plain =
        R"("name":"n","des":"d","level":3,"hp":-4,"scale":1.25,"list":[1,2],"rewards":[[1,2],[]],)"
        R"("tags":["a","b"],"floats":[0.5,2])";
    auto one = [&](const std::string& id, const std::string& members) {
        return fmt::format(R"({{"{}":{{{}}}}})", id, members);
    };
    const std::string plainly[] = {
        one("1", plain),
        "\xEF\xBB\xBF" + one("1", plain),
        fmt::format(" {{ \"1\" : {{ {} }} ,\n\t\"2\":{{{}}} }} ", plain, plain),
        one("1", plain + R"(,"extra":{"a":[1,{"b":null}],"c":true,"d":"\u00e9"},"more":-0.5)"),
        one("1", R"("tags":"one","list":5,"floats":7.5,"rewards":null,)"
                 R"("name":"","des":"","level":-2147483648,"hp":-9007199254740993,"scale":0.1)"),
        one("1", plain + R"(,"name":"esc\"aped\\ \u00e9\n\u0001\/")"),
        one("1", plain + R"(,"list":null,"tags":[],"floats":[1.000000000000000001,-0.0,0])"),
        one("1", plain + R"(,"floats":7)"),
        fmt::format(R"({{"7":{{{0}}},"8":{{{0}}},"7":{{{0},"level":9}}}})", plain),
        one("a_long_row_identifier", plain),
        one("1", plain + R"(,"level":12345678,"hp":-123456789012345678,"scale":1234567.12345678,)"
                         R"("list":[0,10,99999999,123456789],"floats":[0.000000001,99999999.5])"),
        // Integers around the short form's edges: one to nine digits, signs, spaces before the
        // next structural.
        one("1", plain + R"(,"level":-12345678,"list":[0,-1,9,-99999999,100000000,-2147483648,2147483647])"),
        one("1", plain + R"(,"level" : 7 ,"list":[ 1 , 22 ,333 ])"),
        // Members out of column order, and a column repeated after that (its last value counts).
        one("1", R"("floats":[0.5,2],"tags":["a","b"],"rewards":[[1,2],[]],"list":[1,2],"scale":1.25,)"
                 R"("hp":-4,"level":3,"des":"d","name":"n","level":4,"name":"again")"),
        one("1", R"("name":"n","des":"d","level":3,"name":"twice","hp":-4,"scale":1.25,"list":[1,2],)"
                 R"("rewards":[[1,2],[]],"tags":["a","b"],"floats":[0.5,2],"hp":5)"),
    };
    const std::string throughTheDocument[] = {
        one("1", plain + R"(,"level":"12","scale":"1.5","list":["1",2])"),
        one("1", plain + R"(,"rewards":[[1],5,{}])"),
        one("1", plain + R"(,"hp":1e3)"),
        one("1", plain + R"(,"scale":1e400)"),
        one("1", plain + R"(,"hp":-0)"),
        one("1", plain + R"(,"hp":123456789012345678901234)"),
        one("1", plain + R"(,"level":2147483648)"),
        one("1", plain + R"(,"scale":0.30000000000000004)"),
        one("1", plain + R"(,"tags":[1,true,null])"),
        one("1", plain + R"(,"list":[[1]])"),
        // A lone value of another form than the column's items: read as an item of the column.
        one("1", plain + R"(,"list":"5")"),
        one("1", plain + R"(,"list":3.0)"),
        one("1", plain + R"(,"tags":7)"),
        one("1", plain + R"(,"tags":true)"),
        one("1", plain + R"(,"floats":"2.5")"),
        // Anything but an array in a list-of-lists column: no entries.
        one("1", plain + R"(,"rewards":5)"),
        one("1", plain + R"(,"rewards":"7")"),
        one("1", plain + R"(,"rewards":"none")"),
        one("1", plain + R"(,"rewards":false)"),
        one("1", plain + R"(,"rewards":{})"),
        one("1", plain + R"(,"rewards":[[1,[2]]])"),
        one("1", plain + R"(,"x":-0.5e3)"),
        one(R"(e\u0073c)", plain),
        one("1", R"("na\u006de":"x",)" + plain),
    };
    const std::string broken[] = {
        "",
        "   ",
        "[1,2]",
        "null",
        one("1", plain) + " x",
        one("1", plain) + "}",
        "{\"1\":{" + plain,
        one("1", R"("name":"n")"),
        fmt::format(R"({{"1":{{{}}},"2":null}})", plain),
        fmt::format(R"({{"1":{{{}}},"2":[]}})", plain),
        one("1", plain + R"(,"level":1.5)"),
        one("1", plain + R"(,"level":007)"),
        one("1", plain + R"(,"list":[1,null])"),
        // A lone value that no item of its list column could be.
        one("1", plain + R"(,"list":2.5)"),
        one("1", plain + R"(,"floats":"x")"),
        one("1", plain + R"(,"tags":{})"),
        one("1", plain + ",\"name\":\"\xC3\x28\""),
        one("1", plain + R"(,"name":"bad\q")"),
        one("1", plain + ",\"name\":\"tab\tinside\""),
        one("1", plain + R"(,"level":1,)"),
        one("1", plain + R"(,"level":-)"),
        one("1", plain + R"(,"level":1.)"),
        one("1", plain + R"(,"level":.5)"),
        one("1", plain + R"(,"level" 1)"),
        one("1", plain + R"(,"x":tru)"),
        one("1", plain + R"(,"x":[1 2])"),
        one("1", plain + R"(,"x":{"a"})"),
        one("1", plain + R"(,"x":"a" "b")"),
        one("1", plain + ",\"x\":" + std::string(2000, '[') + std::string(2000, ']')),
        R"({"1":{}})",
        R"({"1":{},})",
        R"({,})",
        R"({"1"})",
    };
    // Either way, as long as both agree.
    for (const std::string& text :
         {one("1", plain + R"(,"x":"\ud800")"), one("1", plain + R"(,"name":"\ud83d\ude00")"),
          one("1", plain + R"(,"list":[1,[]])"), one("1", plain + R"(,"list":[1,{}])"),
          one("1", plain + R"(,"tags":["a",[]])"), one("1", plain + R"(,"rewards":[[1,[]],[2]])"),
          one("1", plain + R"(,"list":[1,"2"])")}) {
        sameBothWays(&RowReaderTest::makeReader, text);
    }
    for (const auto& text : plainly) {
        EXPECT_TRUE(sameBothWays(&RowReaderTest::makeReader, text)) << "not read plainly: " << text;
    }
    for (const auto& text : throughTheDocument) {
        EXPECT_FALSE(sameBothWays(&RowReaderTest::makeReader, text)) << "read plainly: " << text;
    }
    for (const auto& text : broken) {
        EXPECT_FALSE(sameBothWays(&RowReaderTest::makeReader, text)) << "read plainly: " << text;
        test_proto t;
        t.LoadFromJson(text);
        t.lazy_load();
        EXPECT_TRUE(t.parseFailed()) << text;
    }
    // A broken text still leaves the table empty, logged once, whichever way read it.
    auto t = makeReader();
    t->LoadFromJson(one("1", plain) + "}");
    t->lazy_load();
    EXPECT_TRUE(dynamic_cast<TableBase&>(*t).parseFailed());
    EXPECT_EQ(dynamic_cast<TableBase&>(*t).Count(), 0);
    EXPECT_NE(logText().find("Table test_proto: GameData/test_proto.bytes cannot be read"), std::string::npos);
}

// Texts damaged at random (a byte dropped, doubled or replaced by a JSON character) read the same
// both ways, whether they still parse or not.
TEST_F(RowReaderTest, DamagedTextsReadTheSameBothWays) {
    const std::string base =
        R"({"1":{"name":"n\"1","des":"","level":3,"hp":-4,"scale":1.25,"list":[1,2],"rewards":[[1,2],[]],)"
        R"("tags":["a","b"],"floats":[0.5,2],"x":{"y":[true,false,null]}},)"
        R"("22":{"floats":[],"tags":"t","rewards":[[3]],"list":null,"scale":-0.75,)"
        R"("hp":12345678901,"level":-7,"name":"\u0645","des":"x"}})";
    const char kChars[] = "{}[]:,\"\\-.0123456789etrufalsn \n";
    std::mt19937 rng(7);
    for (int k = 0; k < 1500; ++k) {
        std::string text = base;
        for (int edits = 1 + static_cast<int>(rng() % 2); edits > 0; --edits) {
            const size_t at = rng() % text.size();
            switch (rng() % 3) {
            case 0:
                text.erase(at, 1);
                break;
            case 1:
                text.insert(at, 1, text[at]);
                break;
            default:
                text[at] = kChars[rng() % (sizeof(kChars) - 1)];
                break;
            }
        }
        sameBothWays(&RowReaderTest::makeReader, text);
        if (HasFailure()) {
            break;
        }
    }
}

} // namespace
} // namespace Proto
