/*
 * Checks shipped table data against the assumptions of the code that reads it: documents parse,
 * keys are plain numbers, ids and text keys lead to existing rows, and overlays land in the right
 * columns. Each test first calls load(), which builds a new manager for one language and runs
 * frames until the tables are in, and then fetches tables through table(). Generic checks walk raw
 * rows, using the descriptor's byte offsets to find ids and columns, while a few checks use the
 * generated row types directly. Several tests also demand a minimum number of findings, so that an
 * empty walk cannot pass.
 */
#include "core/lang/ArabicSupport.h"
#include "core/tables/GameProtoManager.h"
#include "core/tables/TableLoadServices.h"
#include "engine/Application.h"
#include "engine/PlayerPrefs.h"
#include "tables/AllTables.h"
#include "tables/ConstantTables.h"
#include "tables/TimesPrice.h"
#include "tables/language.h"
#include "tables/tests/TableTestSupport.h"

#include <charconv>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <set>

namespace Proto {
namespace {

// The shipped sample content, loaded as start-up loads it, and read through the table
// descriptors so that every table can be checked the same way.
class SampleContentTest : public testing::TableTest {
protected:
    // The base fixture is set up first and torn down last, so the content path and the tables are
    // installed on top of it. No table is loaded here: each test picks its language by calling
    // load().
    void SetUp() override {
        TableTest::SetUp();
        kt::engine::Application::setResourcesPath(kt::testing::contentDir());
        installTables();
    }
    // The manager goes first, while the services it was created under are still installed. The
    // default table loading is then put back and the table services are cleared, so the next test
    // does not inherit this one's state.
    void TearDown() override {
        m_mgr.reset();
        kt::Services<kt::TableLoadServices>::reset();
        kt::installCoreTableLoading();
        kt::Services<TableServices>::reset();
        TableTest::TearDown();
    }

    // A fresh start-up in `lan`, run until every table and overlay is in.
    void load(int32_t lan) {
        // Only a second or later call within one test finds a manager here. It is shut down and
        // released before the loading services are replaced, so no manager lives across the
        // switch.
        if (m_mgr) {
            m_mgr->doDestory();
            m_mgr.reset();
        }
        kt::Services<kt::TableLoadServices>::reset();
        kt::installCoreTableLoading();
        // The language is written both to the stored preference and to the current setting before
        // the manager exists, so both agree when loading starts. The last assertion of load()
        // checks that loading did not change it.
        kt::engine::PlayerPrefs::SetInt(kt::TableLanguage::SETTING_KEY, lan);
        kt::TableLanguage::setLan(lan);
        m_mgr = std::make_unique<kt::GameProtoManager>();
        bool done = false;
        m_mgr->initAllTables([&] { done = true; }, nullptr);
        // Loading advances by frames, so the loop drives them by hand. It stops when the callback
        // fires, when the manager reports a failure, or after 20 frames; in the last two cases
        // done is still false and the assertion below fails instead of the test hanging.
        for (int i = 0; i < 20 && !done && !m_mgr->isLoadFailed(); ++i) {
            frame();
        }
        // ASSERT macros return from the enclosing function, which is why load() must return void
        // and reports its outcome as a test failure.
        ASSERT_TRUE(done) << "language " << lan;
        ASSERT_EQ(kt::TableLanguage::current(), lan);
    }

    // Finds a table by name in the current manager and makes sure it is parsed, so callers can
    // walk rows at once. load() must have run before, because m_mgr is null until then. After
    // another load(), ask for the table again, since the manager is a new one.
    TableBase& table(std::string_view name) {
        auto* t = dynamic_cast<TableBase*>(m_mgr->getProtoByTableName(std::string(name)));
        // EXPECT and not ASSERT, because this function returns a reference and cannot leave with
        // an empty return. The failure is recorded and the test goes on with the table created
        // below.
        EXPECT_NE(t, nullptr) << name;
        if (t == nullptr) {
            // The static owner keeps the created table alive after the return. The next unknown
            // name replaces it, so a reference obtained this way lasts only until then.
            static std::unique_ptr<Iproto> none;
            none = createTableByName("bar_common_proto");
            return dynamic_cast<TableBase&>(*none);
        }
        t->lazy_load();
        return *t;
    }

    // Null until the first load(), replaced by each later one and released in TearDown.
    std::unique_ptr<kt::GameProtoManager> m_mgr;
};

// Linear search by exact name. The result points into the table's descriptor and is null for an
// unknown name, which callers must check before using the offset.
const ColumnDesc* column(const TableBase& t, std::string_view name) {
    for (const auto& c : t.descriptor().columns) {
        if (c.name == name) {
            return &c;
        }
    }
    return nullptr;
}

// Reads the id straight from the row's memory: the descriptor gives its distance in bytes from the
// start of the row. The row must come from the same table, or the offset applies to another
// layout.
const TableText& rowId(const TableBase& t, const void* row) {
    return *reinterpret_cast<const TableText*>(static_cast<const char*>(row) + t.descriptor().idOffset);
}

// The ids a column names in one row: a number, every element of a list, or the first element of
// every entry of a list of lists ("id" is the row id read as a number).
std::vector<int64_t> idsIn(const TableBase& t, const void* row, std::string_view col) {
    // "id" is handled before the column lookup, so it means the row key in every table. Parsing
    // stops at the first character that is no digit: "12_3" gives 12, and text that does not start
    // with a number leaves 0, which the link check passes over.
    if (col == "id") {
        int64_t v = 0;
        const auto& s = rowId(t, row);
        std::from_chars(s.data(), s.data() + s.size(), v);
        return {v};
    }
    const ColumnDesc* c = column(t, col);
    if (c == nullptr) {
        // A misspelt column in a list of links fails the test here. Returning no ids without a
        // failure would make that link look checked.
        ADD_FAILURE() << t.descriptor().name << " has no column " << col;
        return {};
    }
    const char* field = static_cast<const char*>(row) + c->offset;
    // The declared type decides how the bytes at the offset are read, so each cast must match its
    // case. All numbers are widened to int64_t to give callers one type.
    switch (c->type) {
    case ColumnType::Int32:
        return {*reinterpret_cast<const int32_t*>(field)};
    case ColumnType::Int64:
        return {*reinterpret_cast<const int64_t*>(field)};
    case ColumnType::IntList: {
        const auto& l = *reinterpret_cast<const TableList<int32_t>*>(field);
        // Two iterators in the braces select the range constructor, so the whole list is copied
        // and each element widened.
        return {l.begin(), l.end()};
    }
    case ColumnType::IntListList: {
        std::vector<int64_t> out;
        // Only the first element of each entry counts as an id: [[5, 100], [40, 2]] gives 5 and
        // 40. A missing or empty entry fails the test and is then skipped, so that element 0 is
        // never read from it.
        for (const auto& e : *reinterpret_cast<const IntegerListList*>(field)) {
            EXPECT_TRUE(e.has_value() && !e->list.empty()) << t.descriptor().name << "." << col;
            if (e.has_value() && !e->list.empty()) {
                out.push_back(e->list[0]);
            }
        }
        return out;
    }
    default:
        ADD_FAILURE() << t.descriptor().name << "." << col << " holds no ids";
        return {};
    }
}

// Accepts only text that a number converted back to text would match. "007" parses but fails the
// pattern, and "2147483648" fits the pattern but overflows int32_t. An empty string fails both
// checks.
bool canonicalDecimal(const std::string& s) {
    static const std::regex re("-?(0|[1-9][0-9]*)");
    int32_t v = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return std::regex_match(s, re) && r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// Every table parses its sample document, with the overlay of every language the language table
// leaves open (a player may choose any of them, and start-up then loads its overlays), and has
// rows; an empty document parses too.
TEST_F(SampleContentTest, EveryTableLoadsInEveryOpenLanguageAndFromAnEmptyDocument) {
    // Every registered name has its generated class.
    EXPECT_EQ(allTables().size(), TablesConfig::tableNames.size());
    // English is loaded first just to read the language table, which decides the languages the
    // loop below goes through.
    load(kt::TableLanguage::lan(kt::ELanguage::EN));
    std::vector<int32_t> open;
    dynamic_cast<const mutil_language_setting&>(table("mutil_language_setting"))
        .ListItem([&](const mutil_language_settingItem& row) {
            int32_t lan = 0;
            // Row keys are text, so the language number has to be parsed from the id before it can
            // be passed to load().
            std::from_chars(row.id.data(), row.id.data() + row.id.size(), lan);
            if (row.isopen == 1) {
                open.push_back(lan);
            }
        });
    // With no open language the loop below would run zero times and prove nothing, so the test
    // stops here.
    ASSERT_FALSE(open.empty());
    EXPECT_EQ(open.front(), kt::TableLanguage::lan(kt::ELanguage::EN));
    for (int32_t lan : open) {
        // Every language gets a complete new load, English included, so no table keeps an overlay
        // from the previous round.
        load(lan);
        for (const auto& e : allTables()) {
            // The trace adds table and language to any failure in this scope, since the
            // expectations below carry no message of their own.
            SCOPED_TRACE(fmt::format("{} in {}", e.desc->name, lan));
            TableBase& t = table(e.desc->name);
            EXPECT_TRUE(t.isInit());
            EXPECT_TRUE(t.isInitLan());
            EXPECT_FALSE(t.parseFailed());
            EXPECT_FALSE(t.overlayFailed());
            EXPECT_GT(t.Count(), 0);
        }
    }
    for (const auto& e : allTables()) {
        // These tables are created directly and do not belong to the manager, so the loaded ones
        // stay untouched.
        auto t = e.create();
        // The document and its overlay are both handed over before lazy_load(), and only then are
        // the failure flag and the count read.
        t->LoadFromJson("{}");
        t->LoadLanDataFromJson("{}");
        t->lazy_load();
        auto& base = dynamic_cast<TableBase&>(*t);
        EXPECT_FALSE(base.parseFailed()) << e.desc->name;
        EXPECT_EQ(base.Count(), 0) << e.desc->name;
    }
    // Checked last, after the shipped and the empty documents have both been loaded. The whole log
    // is printed on failure because the search alone does not tell which table wrote the error.
    EXPECT_EQ(logText().find("ERROR"), std::string::npos) << logText();
}

// Readers turn the ids of tables keyed by numbers back into 32-bit integers.
TEST_F(SampleContentTest, NumericKeysAreCanonicalDecimalText) {
    load(kt::TableLanguage::lan(kt::ELanguage::EN));
    std::set<std::string> numeric;
    // The names come from the schema files in the source tree, so a table added there with one of
    // the three numeric key kinds is covered without editing this test.
    for (const auto& f : std::filesystem::directory_iterator(std::string(KT_SOURCE_DIR) + "/tables/schema")) {
        std::ifstream in(f.path());
        std::string line;
        // Matches only a declaration at the start of a line and captures the table's name: "table
        // foo key=decimal" gives foo. Tables with another key kind are left out.
        static const std::regex head(R"(^table (\w+) key=(decimal|single|composite)\b)");
        while (std::getline(in, line)) {
            std::smatch m;
            if (std::regex_search(line, m, head)) {
                numeric.insert(m[1]);
            }
        }
    }
    // Guards the walk itself: if the schema's declarations stopped matching the pattern, the set
    // would be nearly empty and the loop below would pass without checking much.
    EXPECT_GT(numeric.size(), 200u);
    for (const auto& name : numeric) {
        TableBase& t = table(name);
        for (const void* row : t.rowsRaw()) {
            EXPECT_TRUE(canonicalDecimal(rowId(t, row))) << name << " row \"" << rowId(t, row) << "\"";
        }
    }
}

// Ids in one table name rows of another. Reward lists hold [id, count] pairs where ids up to 30
// are resource types and larger ids items; text keys name rows of the language strings.
TEST_F(SampleContentTest, IdsNamedAcrossTablesHaveTheirRows) {
    load(kt::TableLanguage::lan(kt::ELanguage::EN));
    // A marker and not a table name. The loop below replaces it with a real table for each id,
    // because one reward list can mix both kinds.
    constexpr const char* REWARD = "reward";
    // One rule: every id that idsIn() reads from the column must be a row key of the target. The
    // column may be "id" for tables whose own keys are borrowed from another table, and a table
    // may target itself, as chains of previous and next rows do.
    struct Link {
        const char* table;
        const char* column;
        const char* target;
    };
    const Link links[] = {
        {"achieve_proto", "name_type", "achieve_type_proto"},
        {"achieve_proto", "rewards", REWARD},
        {"acc_charge_horse_reward_proto", "seven_rewards", "servant_hero_proto"},
        {"acc_charge_horse_reward_proto", "chargeId", "recharge_proto"},
        {"acc_charge_horse_reward_proto", "three_rewards", REWARD},
        {"acc_charge_reward_proto", "seven_rewards", "servant_hero_proto"},
        {"acccost_proto", "rewards", REWARD},
        {"arena_mall_proto", "protoId", "item_proto"},
        {"arena_mall_proto", "pricetype", "res_type_proto"},
        {"bar_draw_proto", "cost_type", "res_type_proto"},
        {"bm_res_mall_goods_proto", "protoId", "item_proto"},
        {"college_mall_goods_proto", "id", "item_proto"},
        {"cross_limit_proto", "rewards", REWARD},
        {"dungeon_box_proto", "fix_rewards", REWARD},
        {"dungeon_fate_proto", "modelId", "model_config"},
        {"dungeon_outpost_reward_proto", "modelId", "model_config"},
        {"enchant_stone_proto", "id", "item_proto"},
        {"equip_compose_proto", "id", "item_proto"},
        {"equip_compose_proto", "targetId", "item_proto"},
        {"equip_effect_config", "effects", "effect_display_proto"},
        {"equip_suit_proto", "id", "item_proto"},
        {"equip_suit_proto", "suitId", "equip_suit_effect_proto"},
        {"exchange_proto", "outpostid", "wild_outpost_proto"},
        {"exchange_proto", "protoid", "model_config"},
        {"force_proto", "color", "color_proto"},
        {"fresh_restrict_proto", "id", "recharge_proto"},
        {"fresh_gift_proto", "rewardsId", REWARD},
        {"gem_stone_compose_proto", "preid", "gem_stone_compose_proto"},
        {"gem_stone_compose_proto", "nextid", "gem_stone_compose_proto"},
        {"gem_stone_attr_proto", "id", "item_proto"},
        {"group_purchase_proto", "id", "recharge_proto"},
        {"growth_up_common_proto", "chargeId", "recharge_proto"},
        {"guide_trigger_config", "show_type", "guide_show_config"},
        {"guide_show_config", "next_show", "guide_show_config"},
        {"guild_boss_proto", "monsterId", "creature_proto"},
        {"guild_bounty_proto", "type", "guild_bounty_type_proto"},
        {"guild_bounty_proto", "star", "guild_bounty_star_proto"},
        {"guild_goods_proto", "modelId", "model_config"},
        {"guild_war_point_proto", "type", "guild_war_point_type_proto"},
        {"hero_upgrade_attr_proto", "model_Id", "model_config"},
        {"hero_upgrade_attr_proto", "angerskill", "skill_proto"},
        {"hero_upgrade_attr_proto", "add_skillId", "skill_proto"},
        {"hero_attr_exchange_proto", "rewards", REWARD},
        {"horse_to_skill_proto", "id", "servant_hero_proto"},
        {"horse_to_skill_proto", "skill_1", "skill_proto"},
        {"horse_skill_develop_proto", "addid", "skilladd_proto"},
        {"horse_upgrade_proto", "modelid", "model_config"},
        {"instance_proto", "map_id", "map_proto"},
        {"k_g_boss_act_common_proto", "boss_levelids", "wild_outpost_proto"},
        {"k_g_boss_act_common_proto", "bigsceneId", "out_scene_proto"},
        {"league_city_proto", "type", "league_city_type_proto"},
        {"library_proto", "educationId", "title_contrast_proto"},
        {"limit_merchant_goods_proto", "goods_id", "item_proto"},
        {"lord_hero_proto", "res_id", "model_config"},
        {"lord_hero_proto", "normalskillId", "active_skill_proto"},
        {"lord_hero_proto", "talentId", "talent_proto"},
        {"lord_hero_proto", "titleId", "title_contrast_proto"},
        {"lord_hero_proto", "iconId", "icon_proto"},
        {"lord_graduate_proto", "id", "lord_hero_proto"},
        {"lord_graduate_proto", "nextId", "lord_hero_proto"},
        {"lord_graduate_proto", "condition", "exchange_proto"},
        {"luxury_ten_hero_free_proto", "heroprotoid", "servant_hero_proto"},
        {"map_monsterproto", "id", "wild_outpost_proto"},
        {"map_monsterproto", "level", "wild_outpost_proto"},
        {"map_box_proto", "id", "wild_box_proto"},
        {"map_cloud_proto", "id", "wild_treasure_entity"},
        {"out_scene_proto", "mapid", "map_proto"},
        {"out_scene_proto", "prelevelid", "wild_outpost_proto"},
        {"out_scene_proto", "bosslevelid", "wild_outpost_proto"},
        {"out_scene_proto", "tower_ownscene", "out_scene_proto"},
        {"quest_proto", "area", "out_scene_proto"},
        {"quest_proto", "goal_1", "item_proto"},
        {"quest_proto", "margintype", "res_type_proto"},
        {"quest_proto", "rewardtype_1", "res_type_proto"},
        {"racing_proto", "id", "wild_outpost_proto"},
        {"restrict_gift_proto", "chargeId", "recharge_proto"},
        {"servant_hero_proto", "talent", "talent_proto"},
        {"servant_hero_proto", "anger_skill", "skill_proto"},
        {"skill_school_proto", "id", "skill_proto"},
        {"skill_school_proto", "grade", "title_contrast_proto"},
        {"skill_school_proto", "level", "school_level_proto"},
        {"skilladd_proto", "skillid", "skill_proto"},
        {"slg_mall_proto", "protoId", "item_proto"},
        {"soul_base_proto", "id", "item_proto"},
        {"sundry_mall_goods_proto", "protoId", "item_proto"},
        {"tech_proto", "type", "tech_type_proto"},
        {"tech_proto", "preids", "tech_proto"},
        {"tech_proto", "nextids", "tech_proto"},
        {"time_limit_pack_proto", "id", "recharge_proto"},
        {"time_limit_pack_proto", "type", "time_limit_pack_type_proto"},
        {"treasure_attr_proto", "id", "item_proto"},
        {"treasure_attr_proto", "growtype", "treasure_grow_proto"},
        {"treasure_compose_proto", "fragmentlist", "item_proto"},
        {"vip_gift_proto", "item_protoId_1", "item_proto"},
        {"vip_type_proto", "giftIds", "vip_gift_proto"},
        {"vip_type_proto", "id", "vip_currency_proto"},
        {"wild_box_proto", "sceneid", "out_scene_proto"},
        {"wild_box_proto", "levelid", "wild_outpost_proto"},
        {"wild_box_proto", "modelId", "model_config"},
        {"wild_box_rewards_proto", "boxId", "wild_box_proto"},
        {"wild_box_rewards_proto", "rewardId", REWARD},
        {"wild_outpost_proto", "sceneId", "out_scene_proto"},
        {"wild_outpost_proto", "model_id", "model_config"},
        {"wild_outpost_proto", "instanceId", "instance_proto"},
        {"wild_outpost_proto", "per_levelid", "wild_outpost_proto"},
        {"wild_outpost_proto", "next_levelid", "wild_outpost_proto"},
        {"wild_outpost_proto", "type", "outpost_process_proto"},
        {"wild_outpost_proto", "showitems", "wild_outpost_rewards_proto"},
        {"wild_outpost_rewards_proto", "outpostId", "wild_outpost_proto"},
        {"wild_outpost_rewards_proto", "rewardId", REWARD},
        {"wild_treasure_entity", "fieldid", "out_scene_proto"},
        {"wild_treasure_entity", "t_type", "wild_treasure_proto"},
        {"wild_treasure_proto", "modelid", "model_config"},
        {"wild_treasure_proto", "res_type", "res_type_proto"},
    };
    size_t checked = 0;
    for (const auto& l : links) {
        TableBase& from = table(l.table);
        for (const void* row : from.rowsRaw()) {
            for (int64_t v : idsIn(from, row, l.column)) {
                // Both values mean that the row names nothing. A real row key 0 is passed over as
                // well, as in vip_type_proto; the numbered tables of the next test cover row 0
                // there and in vip_currency_proto.
                if (v == 0 || v == -1) {
                    continue; // none
                }
                std::string target = l.target;
                // The target was copied into a std::string, so this compares characters and not
                // pointers. For a pair [5, 100] the id 5 is looked up in res_type_proto, 31 would
                // go to item_proto, and the count 100 is never looked at.
                if (target == REWARD) {
                    target = v <= 30 ? "res_type_proto" : "item_proto";
                }
                ++checked;
                // The lookup turns the number back into text, so it relies on keys being
                // canonical: a row keyed "007" would not be found for the id 7.
                EXPECT_NE(table(target).findRaw(std::to_string(v)), nullptr)
                    << l.table << " row " << rowId(from, row) << " ." << l.column << " names " << v << ", which "
                    << target << " lacks";
            }
        }
    }
    // Rows may hold only 0, -1 or empty lists, which check nothing. This lower bound shows that
    // the sample really exercises the links.
    EXPECT_GT(checked, 150u);

    // Constant rows whose values are item ids: the league war's gathering counts the player's items.
    const std::pair<const char*, const char*> itemConstants[] = {{"league_war_common_proto", "3"}};
    for (const auto& [name, key] : itemConstants) {
        TableBase& from = table(name);
        const void* row = from.findRaw(key);
        // ASSERT, because idsIn() below reads through the row pointer. In these rows each value is
        // an item id, with no split between resources and items.
        ASSERT_NE(row, nullptr) << name << " row " << key;
        for (int64_t v : idsIn(from, row, "values")) {
            EXPECT_NE(table("item_proto").findRaw(std::to_string(v)), nullptr)
                << name << " row " << key << " names the item " << v << ", which item_proto lacks";
        }
    }

    // The fragment window composes a treasure under the tab of its stars, and its tabs are 2 to 6.
    constexpr int32_t TREASURE = 8; // the items' type of a treasure
    // Walks the generated type directly, since the rule joins two fields of the same row. Items of
    // other types may have any star level.
    item_proto::Instance().ListItem([&](const item_protoItem& row) {
        if (row.type == TREASURE) {
            EXPECT_TRUE(row.starlevel >= 2 && row.starlevel <= 6)
                << "treasure " << row.id << " has " << row.starlevel << " stars, under no tab of the fragment window";
        }
    });

    // Text keys of the language strings.
    const std::pair<const char*, const char*> keys[] = {
        {"dungeon_fate_proto", "name"},
        {"dungeon_fate_proto", "des"},
        {"enchant_stone_proto", "effectStr"},
        {"guild_bounty_type_proto", "name"},
        {"guild_bounty_type_proto", "targetdes"},
        {"horse_upgrade_proto", "des"},
        {"internal_quest_proto", "name"},
        {"league_city_proto", "namekey"},
        {"league_pos_proto", "namekey"},
        {"mainland_pos_proto", "namekey"},
        {"force_proto", "name_key"},
        {"force_pos_proto", "name_key"},
        {"tech_proto", "namekey"},
        {"tech_type_proto", "name"},
        {"soul_suit_proto", "effect_des"},
        {"AdInfo", "Desc"},
    };
    TableBase& loc = table("localization");
    // Each entry must name a text column, because the field is read as TableText without
    // consulting the column's type. Unlike the ids above, no value counts as none: every row needs
    // a key that the localization table holds.
    for (const auto& [name, col] : keys) {
        TableBase& t = table(name);
        // Looked up once per table, as the offset is the same for all its rows. A null result has
        // to stop the test before the offset is used.
        const ColumnDesc* c = column(t, col);
        ASSERT_NE(c, nullptr) << name << "." << col;
        for (const void* row : t.rowsRaw()) {
            const auto& key = *reinterpret_cast<const TableText*>(static_cast<const char*>(row) + c->offset);
            EXPECT_NE(loc.findRaw(key), nullptr) << name << "." << col << " names the text key \"" << key << "\"";
        }
    }
}

// Rows the readers take without a fallback, and numbered rows that readers walk or count.
TEST_F(SampleContentTest, RowsTheReadersCountOnArePresent) {
    load(kt::TableLanguage::lan(kt::ELanguage::EN));
    // True when the table holds a row with exactly this text key. An unknown table name also
    // records a failure, inside table().
    auto has = [&](std::string_view name, const std::string& id) { return table(name).findRaw(id) != nullptr; };
    // Only the listed rows are required. Gaps in a list are deliberate requirements left out, so
    // extra rows in a table do no harm.
    const std::map<std::string_view, std::vector<std::string>> fixed = {
        {"common_data_proto", {"1", "2", "3", "4", "5", "6", "7", "101", "102", "103", "104"}},
        {"gem_stone_common_proto", {"1", "2", "3", "5", "6"}},
        {"treasure_common_proto", {"1", "4", "5", "6"}},
        {"dungeon_common_proto", {"1", "2", "7"}},
        {"guild_war_point_type_proto", {"1", "2", "3"}},
        {"guild_bounty_common_proto", {"2", "3", "5"}},
        {"guild_func_proto", {"1", "2"}},
        {"refresh_time_proto", {"4", "5", "6", "11"}},
        {"privilege_card_proto", {"1", "2", "13"}},
        {"activity_discount_proto", {"17", "18", "19"}},
        {"activity_proto", {"3",  "6",  "9",  "11", "13", "15", "16", "17", "18", "19", "20", "21",
                            "22", "23", "24", "25", "26", "27", "28", "29", "32", "33", "38", "39"}},
        {"bar_draw_proto", {"1", "2"}},
        {"score_cost_proto", {"1", "2"}},
        {"snack_physical_proto", {"1", "2", "3"}},
        {"x_svr_chat_proto", {"1", "2", "3", "4"}},
        {"league_gather_proto", {"3"}},
        {"league_war_common_proto", {"4", "5", "6", "7", "27", "28", "29", "30"}},
        {"lord_hero_proto", {"1", "2"}},
        {"lord_graduate_proto", {"1"}},
        {"mainland_pos_proto", {"1", "13"}},
        {"times_price_proto", {"0"}},
    };
    for (const auto& [name, ids] : fixed) {
        for (const auto& id : ids) {
            EXPECT_TRUE(has(name, id)) << name << " lacks row " << id;
        }
    }
    const char* single[] = {"acc_charge_horse_reward_proto",
                            "acc_charge_reward_proto",
                            "arena_common_proto",
                            "bm_res_mall_common_proto",
                            "college_mall_common_proto",
                            "dice_common_proto",
                            "equip_enhance_common_proto",
                            "first_charge_proto",
                            "friend_common_proto",
                            "goldegg_common_proto",
                            "guild_common_proto",
                            "growth_up_common_proto",
                            "hero_exchange_proto",
                            "internal_quest_refresh_proto",
                            "k_g_boss_act_common_proto",
                            "levelattr_growup_proto",
                            "like_hate_common_proto",
                            "login_gift_proto",
                            "luxury_ten_hero_free_proto",
                            "mine_common_proto",
                            "points_common_proto",
                            "register_gift_proto",
                            "restrict_gift_proto",
                            "stone_mall_common_proto",
                            "sundry_mall_common_proto"};
    for (const char* name : single) {
        // For these tables only row "1" is required; further rows are neither demanded nor
        // refused.
        EXPECT_TRUE(has(name, "1")) << name;
    }
    // The 92 cells of the world map.
    for (int base : {0, 500, 600, 700}) {
        // Each base adds the offsets 2 to 24, which is 23 cells: 2 to 24, 502 to 524, 602 to 624
        // and 702 to 724, so 4 * 23 = 92.
        for (int n = 2; n <= 24; ++n) {
            EXPECT_TRUE(has("out_scene_proto", std::to_string(base + n))) << base + n;
        }
    }
    // Tables read as "1" to Count (or "0" to Count - 1) with no gap.
    const std::pair<const char*, int> numbered[] = {
        {"christmas_gift_proto", 1},
        {"equip_enhance_cost_base_proto", 1},
        {"gold_to_money_proto", 1},
        {"guild_level_proto", 1},
        {"vip_currency_proto", 0},
        {"vip_type_proto", 0},
        {"times_price_proto", 0},
        {"soul_enhance_level_proto", 0},
        {"dungeon_outpost_reward_proto", 1},
        {"skill_slot_proto", 1},
        {"hero_upgrade_cost_proto", 1},
    };
    for (const auto& [name, first] : numbered) {
        TableBase& t = table(name);
        // The table's own row count sets the range. With first 0 and three rows, "0", "1" and "2"
        // must exist; rows 0, 1 and 3 would fail at 2. As many rows as ids also means that no row
        // lies outside the range.
        for (int i = first; i < first + t.Count(); ++i) {
            EXPECT_TRUE(has(name, std::to_string(i))) << name << " lacks row " << i;
        }
    }
    // Together with the gapless check above, at least 25 rows here means that rows 1 to 25 all
    // exist, the same levels the hero check below walks through.
    EXPECT_GE(table("hero_upgrade_cost_proto").Count(), 25);
    EXPECT_GE(table("dungeon_box_proto").Count(), 3);
    EXPECT_GE(table("sign_in_proto").Count(), 31);
    // Every gem hole count has its chance and its bonus.
    const auto* holes = table("gem_stone_common_proto").findRaw("1");
    // The row is read through its pointer in the loop condition, so a missing one must end the
    // test here.
    ASSERT_NE(holes, nullptr);
    // The limit comes from the data: a value of 3 requires rows 1, 2 and 3 in both tables. at(0)
    // throws if the column gave no number, which ends the test as a failure instead of reading
    // past an empty vector.
    for (int h = 1; h <= idsIn(table("gem_stone_common_proto"), holes, "value").at(0); ++h) {
        EXPECT_TRUE(has("gem_stone_punch_proto", std::to_string(h))) << h;
        EXPECT_TRUE(has("gem_stone_add_proto", std::to_string(h))) << h;
    }
    // Heroes above four stars advance through levels 1 to 25; mounts have their skill row,
    // their advance levels up to their star count and the growth row of that count.
    TableBase& heroes = table("servant_hero_proto");
    for (const void* row : heroes.rowsRaw()) {
        // The cast is valid because these rows come from servant_hero_proto, whose row type this
        // is.
        const auto& hero = *static_cast<const servant_hero_protoItem*>(row);
        // Type 3 marks the mounts, and it is tested before the stars so that a mount never needs
        // the hero levels. A mount with id 12 and 3 stars needs skill row "12", growth row "3" and
        // the advance rows "12_1" to "12_3".
        if (hero.herotype == 3) {
            EXPECT_TRUE(has("horse_to_skill_proto", hero.id)) << hero.id;
            EXPECT_TRUE(has("horse_level_growup_proto", std::to_string(hero.star))) << hero.id;
            for (int lv = 1; lv <= hero.star; ++lv) {
                EXPECT_TRUE(has("horse_upgrade_proto", fmt::format("{}_{}", hero.id, lv))) << hero.id << " " << lv;
            }
        } else if (hero.star > 4) {
            // A hero with id 7 and five stars needs "7_1" to "7_25". Heroes with four stars or
            // fewer reach neither branch and need no rows here.
            for (int lv = 1; lv <= 25; ++lv) {
                EXPECT_TRUE(has("hero_upgrade_attr_proto", fmt::format("{}_{}", hero.id, lv))) << hero.id << " " << lv;
            }
        }
    }
    // Each technology's levels start at 1 (key T * 10000 + 1).
    for (const void* row : table("tech_proto").rowsRaw()) {
        const auto& id = static_cast<const tech_protoItem*>(row)->id;
        // Technology 3 must have the level row "30001". Only the first level is required; stoll
        // throws on an id that is not a number, which fails the test.
        EXPECT_TRUE(has("tech_level_proto", std::to_string(std::stoll(id) * 10000 + 1))) << id;
    }
    // The tutorial's first step runs when the main city is shown.
    EXPECT_TRUE(has("guide_trigger_config", "1_10002"));
}

// The overlays reach the columns the schema marks, shaped only where it says so.
// The price rule and the constant readers on the shipped tables: a purchase with its own row is
// priced by it, every later one by row "0"; a constant list read past its end or a missing constant
// row is logged once and reads as none.
TEST_F(SampleContentTest, PricesAndConstantsReadTheShippedRows) {
    load(kt::TableLanguage::lan(kt::ELanguage::EN));
    const auto& prices = times_price_proto::Instance();
    const auto* zero = prices.Find(int64_t{0});
    ASSERT_NE(zero, nullptr);
    const auto* first = prices.Find(int64_t{1});
    ASSERT_NE(first, nullptr);
    // Pointers are compared, so the rule must return the table's own row and not merely one with
    // an equal price.
    EXPECT_EQ(timesPriceRow(1), first);
    // Without a row of its own for purchase 1, distinct from row "0", the comparison above could
    // not tell the two cases of the rule apart.
    EXPECT_NE(first, zero);
    // The table is numbered from 0 without gaps, so any number from Count upward has no row. With
    // 5 rows the last id is 4 and purchase 55 must fall back to row "0".
    EXPECT_EQ(timesPriceRow(int64_t{prices.Count()} + 50), zero);

    // The readers are compared with the rows themselves and not with fixed numbers, so the content
    // may change its values freely. The previous test requires the rows 4 and 1 read here.
    EXPECT_EQ(CommonData::find(int64_t{4}), common_data_proto::Instance().Find(int64_t{4})->value);
    EXPECT_EQ(GemStoneCommon::value(int64_t{1}), gem_stone_common_proto::Instance().Find(int64_t{1})->value);
    const auto* war = league_war_common_proto::Instance().Find(int64_t{4});
    ASSERT_NE(war, nullptr);
    // first() is compared with element 0 below, so the list must hold at least one value.
    ASSERT_FALSE(war->values.empty());
    EXPECT_EQ(LeagueWarCommon::first(int64_t{4}), war->values[0]);

    // The size is the first index beyond the list: with two values, 0 and 1 are valid and 2 is
    // past the end.
    const size_t past = war->values.size();
    EXPECT_EQ(LeagueWarCommon::at(int64_t{4}, past, "0 is shown"), std::nullopt);
    // The logged line names table, row and index and ends with the text the caller passed, so that
    // text should say what happens instead of the missing value.
    EXPECT_NE(logText().find(fmt::format("league_war_common_proto row 4 has no value {}; 0 is shown", past)),
              std::string::npos)
        << logText();
    // A missing row gives 0 from value(), where at() gives nullopt for a missing list element. The
    // log again carries the caller's own words.
    EXPECT_EQ(CommonData::value("no-such-row", "the setting reads 0"), 0);
    EXPECT_NE(logText().find("common_data_proto has no row no-such-row; the setting reads 0"), std::string::npos);
}

TEST_F(SampleContentTest, ArabicAndChineseOverlaysReachTheirColumns) {
    load(kt::TableLanguage::lan(kt::ELanguage::AR));
    const auto* outpost = wild_outpost_proto::Instance().Find(101);
    ASSERT_NE(outpost, nullptr);
    // The expected text goes through the same shaping function, so the test fixes which columns
    // are shaped and not how the shaper works.
    EXPECT_EQ(outpost->name, kt::ArabicSupport::shape("معسكر العفاريت"));
    // Shows that shaping really changes this text; otherwise the line above would also pass for a
    // name that was never shaped.
    EXPECT_NE(outpost->name, "معسكر العفاريت");
    EXPECT_EQ(outpost->des, "العفاريت تسد الطريق."); // overlaid, not shaped
    const auto* skill = skill_proto::Instance().Find(2);
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(skill->name, kt::ArabicSupport::shape("مطر السهام"));
    EXPECT_EQ(skill->desc, "تسقط السهام على كل الأعداء.");
    // The icon is an asset name and not display text, so it must come through the Arabic load
    // unchanged.
    EXPECT_EQ(skill->icon, "skill_arrow_rain");
    EXPECT_EQ(skill_school_proto::Instance().Find(2)->detailtype, kt::ArabicSupport::shape("هجوم"));
    // A row the overlay leaves alone keeps its English text.
    EXPECT_EQ(wild_outpost_proto::Instance().Find(201)->name, "Trial of the King");
    // The tavern's draws have a Chinese overlay only.
    EXPECT_EQ(bar_draw_proto::Instance().Find(1)->name, "Normal Recruit");

    // A second load in the same test replaces the manager and must remove every trace of Arabic.
    // Rows are looked up again from here on, and the pointers taken above are not used any more.
    load(kt::TableLanguage::lan(kt::ELanguage::ZH_CN));
    // The row that stayed English under Arabic now takes its overlay, and Chinese text is expected
    // exactly as written, without shaping.
    EXPECT_EQ(bar_draw_proto::Instance().Find(1)->name, "普通招募");
    EXPECT_EQ(wild_outpost_proto::Instance().Find(101)->name, "哥布林营地");
    EXPECT_EQ(skill_school_proto::Instance().Find(2)->detailtype, "攻击");
    EXPECT_EQ(title_contrast_proto::Instance().Find(2)->name, "骑士");
}

} // namespace
} // namespace Proto
