#include "core/lang/ArabicSupport.h"
#include "core/tables/GameProtoManager.h"
#include "core/tables/TableLoadServices.h"
#include "engine/Application.h"
#include "engine/PlayerPrefs.h"
#include "tables/AllTables.h"
#include "tables/tests/TableTestSupport.h"

#include <gtest/gtest.h>

namespace Proto {
namespace {

// The shipped sample content, loaded the way start-up loads it.
class TableLoadingTest : public testing::TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        kt::Services<kt::TableLoadServices>::reset();
        kt::installCoreTableLoading();
        kt::engine::Application::setResourcesPath(kt::testing::contentDir());
        kt::engine::PlayerPrefs::SetInt(kt::TableLanguage::SETTING_KEY, 1);
        installTables();
    }
    void TearDown() override {
        kt::Services<kt::TableLoadServices>::reset();
        kt::installCoreTableLoading();
        kt::Services<TableServices>::reset();
        TableTest::TearDown();
    }
    // Runs frames until the load completes; answers the frames it took.
    int load(kt::GameProtoManager& mgr) {
        bool done = false;
        mgr.initAllTables([&] { done = true; }, nullptr);
        int frames = 0;
        while (!done && !mgr.isLoadFailed() && frames < 20) {
            frame();
            ++frames;
        }
        EXPECT_TRUE(done);
        EXPECT_FALSE(mgr.isLoadFailed());
        return frames;
    }
};

TEST_F(TableLoadingTest, EnglishStartUpLoadsEveryTableInAFewFrames) {
    kt::GameProtoManager mgr;
    EXPECT_LE(load(mgr), 3);
    EXPECT_EQ(mgr.tableCount(), 242u);
    // Every generated table parses its sample file (an empty one for tables whose sample rows
    // come with the full content).
    for (const auto& e : allTables()) {
        auto* t = dynamic_cast<TableBase*>(mgr.getProtoByTableName(std::string(e.desc->name)));
        ASSERT_NE(t, nullptr) << e.desc->name;
        EXPECT_FALSE(t->isInit()) << "parsed at start-up: " << e.desc->name;
        t->lazy_load();
        EXPECT_TRUE(t->isInit()) << e.desc->name;
        EXPECT_FALSE(t->parseFailed()) << e.desc->name;
    }
    // Rows the readers rely on.
    EXPECT_NE(map_proto::Instance().Find(10002), nullptr);
    EXPECT_NE(misc_common_proto::Instance().Find("1"), nullptr);
    EXPECT_EQ(mutil_language_setting::Instance().Count(), 19);
    EXPECT_EQ(res_type_proto::Instance().Count(), 26);
    EXPECT_EQ(build_com_proto::Instance().Count(), 11);
    EXPECT_EQ(item_proto::Instance().Find(31)->name, "Wooden Sword");
    EXPECT_EQ(kt::Services<TableServices>::get().languageOpenFlag(2), std::optional<int32_t>(1));
    EXPECT_EQ(kt::Services<TableServices>::get().languageOpenFlag(3), std::optional<int32_t>(0));
    EXPECT_EQ(kt::Services<TableServices>::get().languageOpenFlag(99), std::nullopt);
}

TEST_F(TableLoadingTest, ArabicStartUpOverlaysAndShapes) {
    kt::engine::PlayerPrefs::SetInt(kt::TableLanguage::SETTING_KEY, 2);
    kt::TableLanguage::setLan(kt::TableLanguage::lan(kt::ELanguage::AR));
    kt::GameProtoManager mgr;
    load(mgr);
    const auto* sword = item_proto::Instance().Find(31);
    ASSERT_NE(sword, nullptr);
    EXPECT_EQ(sword->name, kt::ArabicSupport::shape("سيف خشبي"));
    EXPECT_NE(sword->name, "سيف خشبي");
    // Colour markup survives shaping.
    EXPECT_EQ(sword->simple_des.rfind("[ffffff]", 0), 0u) << sword->simple_des;
    EXPECT_NE(sword->simple_des.find("[-]"), std::string::npos);
    // A row the overlay does not cover is still shaped (English text has nothing to reorder).
    EXPECT_EQ(item_proto::Instance().Find(300100)->name, "Alchemy Speed-up");
    // Placeholders stay fillable in shaped texts; localization keeps its texts for shaping on fetch.
    const auto& mail = noteword::Instance().Find(3)->word;
    EXPECT_NE(mail.find("{0}"), std::string::npos);
    EXPECT_NE(mail.find("{1}"), std::string::npos);
    EXPECT_EQ(localization::Instance().Find("COMMON_COUNT_TIME_STR")->word, "{0} متبقي");
    // An overlaid column that is not shaped.
    EXPECT_EQ(servant_hero_proto::Instance().Find(1)->des, "رامية سريعة.");
    EXPECT_EQ(servant_hero_proto::Instance().Find(1)->name, kt::ArabicSupport::shape("آريا"));
}

TEST_F(TableLoadingTest, RestartDropsTheCachesAndANewLoaderFeedsNewTables) {
    auto mgr = std::make_shared<kt::GameProtoManager>();
    load(*mgr);
    // The first loader's table is marked by a row taken out of it: the table after the restart
    // may well be given the same address, so only its rows tell the two apart.
    item_proto::Instance().Del("31");
    ASSERT_EQ(item_proto::Instance().Find(31), nullptr);
    mgr->doDestory();
    mgr.reset();
    kt::GameProtoManager next;
    load(next);
    const auto* sword = item_proto::Instance().Find(31);
    ASSERT_NE(sword, nullptr);
    EXPECT_EQ(sword->name, "Wooden Sword");
}

} // namespace
} // namespace Proto
