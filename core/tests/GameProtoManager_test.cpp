#include "core/tables/GameProtoManager.h"

#include "core/tables/TableLanguage.h"
#include "core/tables/TableLoadServices.h"
#include "core/tables/TablesConfig.h"
#include "core/testing/AssetsFixture.h"
#include "core/testing/CoreFixture.h"
#include "core/web/WWWLoader.h"
#include "engine/Application.h"
#include "engine/PlayerPrefs.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>

namespace kt {
namespace {

// The tables with an overlay in every language but English.
const std::set<std::string> kAllButEnglish = {"achieve_proto",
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

// A table that records what the loader hands it, with the language test of its name.
class FakeTable : public Proto::Iproto {
public:
    // The name is kept because the language test below depends on it; the loader passes the bare
    // table name, without folder or extension.
    explicit FakeTable(std::string name) : m_name(std::move(name)) {}
    bool LoadFromJson(std::string text) override {
        // Counted as well as stored, so a test can tell a second load of the same table from the
        // first even when the text is identical.
        ++loads;
        json = std::move(text);
        return true;
    }
    bool LoadLanDataFromJson(std::string text) override {
        ++lanLoads;
        lan = std::move(text);
        return true;
    }
    std::string getTxtName() const override { return m_name + ".txt"; }
    void lazy_load() override {}
    // Decides how many overlays a load asks for. The set holds 42 tables, valid for languages 2 to
    // 19. Two more tables have ranges of their own, so language 11 gives 42 + 1 + 1 = 44, language
    // 3 gives 43, and language 19 gives 42 because skill_school_proto stops at 18. Language 1,
    // English, matches nothing.
    bool checkSupportLan(int32_t l) const override {
        if (m_name == "skill_school_proto") {
            return l >= 2 && l <= 18;
        }
        if (m_name == "bar_draw_proto") {
            return l == 11;
        }
        return kAllButEnglish.count(m_name) != 0 && l >= 2 && l <= 19;
    }
    void resetInstance() override { ++resets; }

    std::string m_name;
    std::string json, lan;
    int loads = 0, lanLoads = 0, resets = 0;
};

// Replaces every outside service the loader uses with lambdas that capture this fixture. Nothing
// is answered inside a call: file and web callbacks are stored, and the test fires them through
// deliverAll or webDone.
class GameProtoManagerTest : public testing::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        Services<TableLanguageServices>::reset();
        // The language service as a plain value, English at start, saved in the device store.
        auto& lanServices = Services<TableLanguageServices>::get();
        lanServices.current = [this] { return language; };
        // Keeps the variable and the stored key in step, because a saved key is what makes a later
        // start skip the web check.
        lanServices.setLan = [this](int32_t lan) {
            language = lan;
            engine::PlayerPrefs::SetInt(TableLanguage::SETTING_KEY, lan);
        };
        lanServices.init = [] {};
        lanServices.systemLanguage = [] { return engine::Application::systemLanguage(); };
        Services<TableLoadServices>::reset();
        // Cleared so that a lookup found here after a load can only have been put there during the
        // test.
        Services<Proto::TableServices>::get().getTable = nullptr;
        Services<Proto::TableServices>::get().createTable =
            [this](std::string_view name) -> std::unique_ptr<Proto::Iproto> {
            // A null result stands for a table without a class. The text has arrived by then, so
            // this failure is separate from a missing file.
            if (noClass.count(std::string(name))) {
                return nullptr;
            }
            auto t = std::make_unique<FakeTable>(std::string(name));
            // Only a raw pointer is kept, since ownership leaves with the return value. It is
            // valid as long as the loader that holds the table, and a later table of the same name
            // replaces the entry.
            made[std::string(name)] = t.get();
            ++created;
            return t;
        };
        // Gives three distinct answers: a nonzero flag for an open language, 0 for a closed one,
        // and nullopt when there is no row at all.
        Services<Proto::TableServices>::get().languageOpenFlag = [this](int32_t l) -> std::optional<int32_t> {
            auto it = openFlags.find(l);
            return it == openFlags.end() ? std::nullopt : std::optional<int32_t>(it->second);
        };
        TableLoadServices h;
        h.loadText = [this](const std::string& path, TableLoadServices::TextDone done) {
            requests.push_back(path);
            // The path stays beside its callback so that deliverAll can pick out the files that
            // should fail.
            pending.emplace_back(path, std::move(done));
        };
        h.releaseAsset = [this](const std::string& path) { released.push_back(path); };
        h.webGet = [this](const std::string& url, double timeout, TableLoadServices::WebDone done) {
            webUrls.push_back(url);
            webTimeout = timeout;
            // Holds one callback, the latest, which is enough because a test start makes at most
            // one check.
            webDone = std::move(done);
        };
        h.configValue = [this](const std::string& section, const std::string& key) {
            // Section and key are joined with a slash, which is how the tests fill the map; an
            // unknown setting reads as an empty string.
            auto it = config.find(section + "/" + key);
            return it == config.end() ? std::string() : it->second;
        };
        h.showTopDialog = [this](const RestartDialogRequest& r) {
            dialogs.push_back(r);
            return true;
        };
        h.restartGame = [this] { ++restarts; };
        Services<TableLoadServices>::install(std::move(h));
        engine::Application::setSystemLanguage("English");
    }
    // The installed lambdas point into this fixture, so the services are reset before it goes
    // away.
    void TearDown() override {
        Services<TableLoadServices>::reset();
        Services<TableLanguageServices>::reset();
        Services<Proto::TableServices>::reset();
        CoreTest::TearDown();
    }

    // Answers every request made so far, in the order given (all, when `order` is empty), with
    // the file's name as its text unless `missing` holds it.
    void deliverAll(const std::set<std::string>& missing = {}) {
        while (!pending.empty()) {
            // The batch is moved out first because a callback may request further files, as the
            // last main file does when it starts the overlays. Appending to the vector during the
            // walk would invalidate the iteration. The outer loop then takes up the new requests
            // until none are left.
            auto batch = std::move(pending);
            pending.clear();
            for (auto& [path, done] : batch) {
                if (missing.count(path)) {
                    // An empty optional is the failure answer; the loader has to count it as a
                    // finished file or the phase would never end.
                    done(std::nullopt);
                } else {
                    done("{\"from\":\"" + path + "\"}");
                }
            }
        }
    }
    // Counts by exclusion: whatever was requested that is not the plain file of a listed table. A
    // misspelt main path would therefore show up here as an overlay.
    size_t overlayRequests() const {
        std::set<std::string> mainFiles;
        for (std::string_view n : Proto::TablesConfig::tableNames) {
            mainFiles.insert("GameData/" + std::string(n) + ".bytes");
        }
        return std::count_if(requests.begin(), requests.end(),
                             [&](const std::string& p) { return mainFiles.count(p) == 0; });
    }

    std::map<std::string, FakeTable*> made;
    std::set<std::string> noClass;
    std::map<int32_t, int32_t> openFlags;
    std::map<std::string, std::string> config;
    int created = 0;
    std::vector<std::string> requests, released, webUrls;
    std::vector<std::pair<std::string, TableLoadServices::TextDone>> pending;
    int32_t language = TableLanguage::lan(ELanguage::EN);
    double webTimeout = 0;
    TableLoadServices::WebDone webDone;
    std::vector<RestartDialogRequest> dialogs;
    int restarts = 0;
};

// Follows one complete load in the simplest language and pins the list size that the numbers in
// the other tests rest on.
TEST_F(GameProtoManagerTest, EnglishLoadRequestsEveryFileAndNoOverlay) {
    ASSERT_EQ(Proto::TablesConfig::tableNames.size(), 242u);
    EXPECT_EQ(Proto::TablesConfig::tableNames.front(), "creature_proto");
    EXPECT_EQ(Proto::TablesConfig::tableNames.back(), "guild_goods_proto");

    GameProtoManager mgr;
    std::vector<float> progress;
    int loaded = 0;
    mgr.initAllTables([&] { ++loaded; }, [&](float p) { progress.push_back(p); });
    ASSERT_EQ(requests.size(), 242u);
    // Requests go out in the order of the table list, all of them before the first answer.
    EXPECT_EQ(requests[10], "GameData/item_proto.bytes");
    EXPECT_EQ(loaded, 0);
    // Completion order, not list order, drives the count.
    std::reverse(pending.begin(), pending.end());
    deliverAll();
    EXPECT_EQ(overlayRequests(), 0u);
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(mgr.isInitComplete());
    // Each table counts once per phase, so 242 tables make 2 * 242 = 484 steps. The overlay steps
    // are reported even when no overlay is requested, as in English. The 242nd report, index 241,
    // closes the main phase at 242 / 484 = 0.5.
    ASSERT_EQ(progress.size(), 484u);
    EXPECT_FLOAT_EQ(progress[0], 1.0f / 484.0f);
    EXPECT_FLOAT_EQ(progress[241], 0.5f);
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    // Each file is released once its text has been taken, so the count equals the number of
    // requests.
    EXPECT_EQ(released.size(), 242u);
    EXPECT_EQ(made["item_proto"]->json, "{\"from\":\"GameData/item_proto.bytes\"}");
    EXPECT_EQ(mgr.getProtoByTableName("item_proto"), made["item_proto"]);
    // The loader also publishes its lookup through the shared service, and both ways must give the
    // same object.
    EXPECT_EQ(Services<Proto::TableServices>::get().getTable("item_proto"), made["item_proto"]);
    EXPECT_EQ(mgr.getProtoByTableName("Item_proto"), nullptr); // names are taken exactly
    EXPECT_EQ(mgr.getProtoByTableName(" item_proto"), nullptr);
}

// Checks the overlay total and the file suffix for each language. The cases are chosen around the
// two tables with their own ranges: 11 has both, 3 and 13 have one, 19 has neither.
TEST_F(GameProtoManagerTest, OverlayCountsFollowTheLanguage) {
    struct Case {
        int32_t lan;
        size_t overlays;
        const char* code;
    };
    for (Case c : {Case{11, 44, "zh"}, Case{19, 42, "ma"}, Case{3, 43, "ko"}, Case{13, 43, "id"}}) {
        // The count covers the whole list of requests, so those of the previous language must go
        // first.
        requests.clear();
        TableLanguage::setLan(c.lan);
        GameProtoManager mgr;
        int loaded = 0;
        mgr.initAllTables([&] { ++loaded; }, nullptr);
        deliverAll();
        EXPECT_EQ(overlayRequests(), c.overlays) << c.lan;
        EXPECT_EQ(loaded, 1) << c.lan;
        EXPECT_NE(std::find(requests.begin(), requests.end(),
                            std::string("GameData/item_proto_language_") + c.code + ".bytes"),
                  requests.end());
        EXPECT_EQ(made["item_proto"]->lan,
                  std::string("{\"from\":\"GameData/item_proto_language_") + c.code + ".bytes\"}");
    }
}

// Two different faults in one phase, a file without text and a table without a class, must add up
// to a single failure and a single dialog.
TEST_F(GameProtoManagerTest, BadFilesEndTheLoadWithOneRestartOffer) {
    config["MESSAGE/CONFIG_OF_EXIT_GAME_RESTART_GAME_DIALOG_MESSAGE"] = "Please restart";
    config["MESSAGE/CONFIG_OF_EXIT_GAME_DIALOG_BUTTON_OK"] = "OK";
    noClass.insert("map_proto");
    GameProtoManager mgr;
    int loaded = 0;
    mgr.initAllTables([&] { ++loaded; }, nullptr);
    deliverAll({"GameData/item_proto.bytes"});
    EXPECT_EQ(loaded, 0);
    EXPECT_TRUE(mgr.isLoadFailed());
    // A failed main phase stops the load; no overlay is requested and the completion callback is
    // not called.
    EXPECT_EQ(overlayRequests(), 0u);
    ASSERT_EQ(dialogs.size(), 1u);
    // The configured message is wrapped in a colour tag, while the button text is passed through
    // unchanged.
    EXPECT_EQ(dialogs[0].info, "[AFC3FF]Please restart[-]");
    EXPECT_EQ(dialogs[0].buttonText, "OK");
    // The restart happens on the button press, not when the dialog is shown.
    dialogs[0].onButton();
    EXPECT_EQ(restarts, 1);
    std::string log = logText();
    // The two are item_proto, whose text is missing, and map_proto, whose class is missing. The
    // log has to name both so that the cause can be found.
    EXPECT_NE(log.find("Table loading failed in the main phase: 2 of 242"), std::string::npos) << log;
    EXPECT_NE(log.find("GameData/item_proto.bytes"), std::string::npos);
    EXPECT_NE(log.find("no table class named Proto.map_proto"), std::string::npos);
}

TEST_F(GameProtoManagerTest, BadOverlayEndsTheLoadToo) {
    TableLanguage::setLan(2);
    GameProtoManager mgr;
    int loaded = 0;
    mgr.initAllTables([&] { ++loaded; }, nullptr);
    deliverAll({"GameData/noteword_language_ar.bytes"});
    EXPECT_EQ(loaded, 0);
    EXPECT_TRUE(mgr.isLoadFailed());
    EXPECT_EQ(dialogs.size(), 1u);
    // The total is the number of tables, 242, and not the 43 overlays that language 2 requests.
    EXPECT_NE(logText().find("failed in the overlay phase: 1 of 242"), std::string::npos);
}

// Language 3 would normally add 43 overlay requests, so a total that stays at 242 shows that the
// second phase was not started. The loader then reports neither completion nor failure.
TEST_F(GameProtoManagerTest, WithoutACompletionCallbackTheLoadStopsAfterTheMainFiles) {
    TableLanguage::setLan(3);
    GameProtoManager mgr;
    mgr.initAllTables(nullptr, nullptr);
    deliverAll();
    EXPECT_EQ(requests.size(), 242u);
    EXPECT_FALSE(mgr.isInitComplete());
    EXPECT_FALSE(mgr.isLoadFailed());
}

TEST_F(GameProtoManagerTest, FirstStartAsksTheLanguageServiceOnce) {
    engine::PlayerPrefs::DeleteKey(TableLanguage::SETTING_KEY);
    engine::Application::setSystemLanguage("Unknown");
    config["SETTING/CONFIG_OF_CHECK_LAN_URL"] = "https://lan.example/check";
    // Language 3 is open, 4 is closed, and 9 has no row; the cases below use all three.
    openFlags = {{3, 1}, {4, 0}};
    struct Case {
        bool ok;
        std::string answer;
        int32_t expected;
    };
    const Case cases[] = {
        {true, R"({"result":"ok","lan":3})", 3},   {true, R"({"result":"ok","lan":"3"})", 3},
        {true, R"({"result":"ok","lan":4})", 1}, // closed
        {true, R"({"result":"ok","lan":9})", 1}, // no row
        {true, R"({"result":"no","lan":3})", 1},   {true, "not json", 1},
        {true, R"({"result":"ok","lan":"x"})", 1}, {false, "", 1},
    };
    for (const auto& c : cases) {
        // The accepted answer of an earlier case is saved under this key, and a saved language
        // suppresses the check. Without the delete, the case after language 3 would send no
        // request.
        engine::PlayerPrefs::DeleteKey(TableLanguage::SETTING_KEY);
        language = TableLanguage::lan(ELanguage::EN);
        webUrls.clear();
        requests.clear();
        GameProtoManager mgr;
        int loaded = 0;
        mgr.initAllTables([&] { ++loaded; }, nullptr);
        deliverAll();
        // One request per start, whose query carries the current language number and the system
        // language name.
        ASSERT_EQ(webUrls.size(), 1u) << c.answer;
        EXPECT_EQ(webUrls[0], "https://lan.example/check?lan=1&syslan=Unknown");
        EXPECT_EQ(webTimeout, 10.0);
        // The load waits for the answer: although every file requested so far has been delivered,
        // completion has not been called.
        EXPECT_EQ(loaded, 0);
        // Every kind of answer lets the load go on. Only an ok result with an open language
        // changes the setting, given as a number or as a string of digits; a refusal, unreadable
        // text or a timeout leaves English.
        webDone(c.ok, c.answer, c.ok ? "" : "timed out");
        deliverAll();
        EXPECT_EQ(loaded, 1) << c.answer;
        EXPECT_EQ(TableLanguage::current(), c.expected) << c.answer;
        // The overlays follow the language chosen by the answer, so the choice has to be made
        // before the overlay phase: 43 for language 3, none for English.
        EXPECT_EQ(overlayRequests(), c.expected == 3 ? 43u : 0u) << c.answer;
    }
    EXPECT_NE(logText().find("the language check failed: timed out"), std::string::npos);

    // A saved language means no request, whatever the system language.
    webUrls.clear();
    engine::PlayerPrefs::SetInt(TableLanguage::SETTING_KEY, 1);
    GameProtoManager mgr;
    mgr.initAllTables([] {}, nullptr);
    deliverAll();
    EXPECT_TRUE(webUrls.empty());
}

TEST_F(GameProtoManagerTest, ASecondLoadReusesTheTablesAndRestartResetsThem) {
    GameProtoManager mgr;
    mgr.initAllTables([] {}, nullptr);
    deliverAll();
    EXPECT_EQ(created, 242);
    int loaded = 0;
    mgr.initAllTables([&] { ++loaded; }, nullptr);
    deliverAll();
    // The second load reads all files again but hands the text to the existing tables, so pointers
    // to a table stay good across reloads.
    EXPECT_EQ(created, 242);
    EXPECT_EQ(made["map_proto"]->loads, 2);
    EXPECT_EQ(loaded, 1);
    // Resets the tables the loader holds, once each, however many loads there were.
    mgr.doDestory();
    EXPECT_EQ(made["map_proto"]->resets, 1);
}

TEST_F(GameProtoManagerTest, TheHookOfAGoneLoaderAnswersNothing) {
    {
        auto mgr = std::make_shared<GameProtoManager>();
        mgr->initAllTables([] {}, nullptr);
        deliverAll();
        ASSERT_NE(Services<Proto::TableServices>::get().getTable("map_proto"), nullptr);
        // Deliveries may still be pending when the loader goes.
        mgr->initAllTables([] {}, nullptr);
    }
    // The published lookup stays callable after its loader is gone and answers null instead of
    // reaching into it.
    EXPECT_EQ(Services<Proto::TableServices>::get().getTable("map_proto"), nullptr);
    deliverAll(); // late answers find the loader gone and do nothing
}

TEST_F(GameProtoManagerTest, TheCoresOwnAssetsComeFromThePackagedFolderOnALaterFrame) {
    Services<TableLoadServices>::reset();
    installCoreTableLoading();
    // The dialog is replaced after the core installation, since installing first and overriding
    // one entry keeps the real file reading in place.
    Services<TableLoadServices>::get().showTopDialog = [this](const RestartDialogRequest& r) {
        dialogs.push_back(r);
        return true;
    };
    auto dir = tempDir() / "res" / "GameData";
    std::filesystem::create_directories(dir);
    for (std::string_view n : Proto::TablesConfig::tableNames) {
        std::ofstream(dir / (std::string(n) + ".bytes")) << "{}";
    }
    // One file is taken away so the same run also covers a failure: a table is created only once
    // its text has arrived, which gives 242 - 1 = 241.
    std::filesystem::remove(dir / "map_proto.bytes");
    engine::Application::setResourcesPath((tempDir() / "res").string());
    GameProtoManager mgr;
    mgr.initAllTables([] {}, nullptr);
    EXPECT_EQ(created, 0); // nothing inside the call
    frame();
    EXPECT_EQ(created, 241);
    EXPECT_EQ(made["item_proto"]->json, "{}");
    EXPECT_TRUE(mgr.isLoadFailed());
    EXPECT_EQ(dialogs.size(), 1u);
}

// Whatever stands where a table file should be, the packaged folder's read answers (on a later
// frame, never throwing), and the phase fails naming the file.
TEST_F(GameProtoManagerTest, WhatIsNoTableFileFailsThePhaseNamingTheFile) {
    Services<TableLoadServices>::reset();
    installCoreTableLoading();
    Services<TableLoadServices>::get().showTopDialog = [this](const RestartDialogRequest& r) {
        dialogs.push_back(r);
        return true;
    };
    struct Case {
        const char* why;
        // A plain function pointer, so the cases must be lambdas without captures; all they need
        // is the path.
        void (*put)(const std::filesystem::path& file);
        const char* said; // after "table loading: " and before the path
    };
    const Case cases[] = {
        {"missing", [](const std::filesystem::path&) {}, "cannot open "},
        {"a folder", [](const std::filesystem::path& f) { std::filesystem::create_directories(f / "inside"); },
         "not a regular file: "},
    };
    for (const Case& c : cases) {
        // Each case has its own folder, so nothing left by the previous one can answer for the
        // file under test.
        const auto res = tempDir() / c.why;
        const auto dir = res / "GameData";
        std::filesystem::create_directories(dir);
        for (std::string_view n : Proto::TablesConfig::tableNames) {
            if (n != "map_proto") {
                std::ofstream(dir / (std::string(n) + ".bytes")) << "{}";
            }
        }
        c.put(dir / "map_proto.bytes");
        engine::Application::setResourcesPath(res.string());
        GameProtoManager mgr;
        mgr.initAllTables([] {}, nullptr);
        frames(2);
        EXPECT_TRUE(mgr.isLoadFailed()) << c.why;
        // Comparing the whole list shows that the other 241 files were read and that the failed
        // one is listed once, by its request path and not its path on disk.
        EXPECT_EQ(mgr.failedFileNames(), std::vector<std::string>{"GameData/map_proto.bytes"}) << c.why;
        EXPECT_NE(logText().find(std::string("table loading: ") + c.said + (dir / "map_proto.bytes").string()),
                  std::string::npos)
            << c.why << "\n"
            << logText();
    }
    // Reading a missing file or a folder must end as an ordinary empty answer, not as an exception
    // caught around the callback.
    EXPECT_EQ(logText().find("a delivery failed"), std::string::npos) << logText();
}

} // namespace
} // namespace kt

namespace kt {
namespace {

// The real services behind the stand-ins: the asset manager for what the bundle index holds,
// the packaged folder for the rest, and the web loader.
class TableServicesTest : public testing::AssetsTest {
protected:
    void SetUp() override {
        AssetsTest::SetUp();
        Services<TableLoadServices>::reset();
        installCoreTableLoading();
    }
    void TearDown() override {
        Services<TableLoadServices>::reset();
        AssetsTest::TearDown();
    }
};

TEST_F(TableServicesTest, TextsComeFromBundlesOrThePackagedFolder) {
    // Three sources for three paths: item_proto is indexed in a bundle, map_proto lies only in the
    // packaged folder, and the third name exists in neither.
    writeSaved("data/tables.bundle", testing::bundleBytes({{"GameData/item_proto.bytes", "{\"31\":{}}"}}));
    index(R"(<root><resource><r p="GameData/item_proto.bytes" b="data/tables.bundle"/></resource>)"
          R"(<bundle><b f="data/tables.bundle"/></bundle></root>)");
    auto packaged = tempDir() / "res" / "GameData";
    std::filesystem::create_directories(packaged);
    std::ofstream(packaged / "map_proto.bytes") << "{}";
    engine::Application::setResourcesPath((tempDir() / "res").string());

    // The last one starts with a value so that its becoming empty proves the callback ran;
    // starting empty, it would look the same as no answer.
    std::optional<std::string> fromBundle, fromFolder, missing = std::string("unset");
    Services<TableLoadServices>::call("text", &TableLoadServices::loadText, "GameData/item_proto.bytes",
                                      [&](auto t) { fromBundle = std::move(t); });
    Services<TableLoadServices>::call("text", &TableLoadServices::loadText, "GameData/map_proto.bytes",
                                      [&](auto t) { fromFolder = std::move(t); });
    Services<TableLoadServices>::call("text", &TableLoadServices::loadText, "GameData/none.bytes",
                                      [&](auto t) { missing = std::move(t); });
    // The bundle text must not arrive inside the call; the loop below runs until all three answers
    // are in.
    EXPECT_FALSE(fromBundle);
    ASSERT_TRUE(runUntil([&] { return fromBundle.has_value() && fromFolder.has_value() && !missing; }));
    EXPECT_EQ(*fromBundle, "{\"31\":{}}");
    EXPECT_EQ(*fromFolder, "{}");
    size_t held = AssetManager::recordCount();
    EXPECT_GT(held, 0u);
    Services<TableLoadServices>::call("text", &TableLoadServices::releaseAsset, "GameData/item_proto.bytes");
    Services<TableLoadServices>::call("text", &TableLoadServices::releaseAsset, "GameData/map_proto.bytes");
    // Only the bundle asset has a record to give up. Releasing the packaged file must leave the
    // count alone, so two releases lower it by exactly one.
    EXPECT_EQ(AssetManager::recordCount(), held - 1);
}

TEST_F(TableServicesTest, TheLanguageCheckGoesThroughTheWebLoader) {
    // The web service works through this component, so it has to exist before the first request.
    engine::GameObject::Create("Loader")->AddComponent<WWWLoader>();
    fake->respondText("https://lan.test/check?lan=1&syslan=Unknown", R"({"result":"ok","lan":3})");
    fake->fail("https://lan.test/down*", "connection refused");
    std::vector<std::string> answers;
    for (const char* url : {"https://lan.test/check?lan=1&syslan=Unknown", "https://lan.test/down"}) {
        Services<TableLoadServices>::call("web", &TableLoadServices::webGet, url, 10.0,
                                          [&](bool ok, const std::string& text, const std::string& error) {
                                              // Tags each answer with its outcome, so one list
                                              // shows both the order and which of text or error
                                              // applied.
                                              answers.push_back((ok ? "ok:" : "error:") + (ok ? text : error));
                                          });
    }
    ASSERT_TRUE(runUntil([&] { return answers.size() == 2; }));
    EXPECT_EQ(answers[0], R"(ok:{"result":"ok","lan":3})");
    EXPECT_NE(answers[1].find("error:"), std::string::npos);
    // A failed request must leave the loader's list just like a successful one.
    EXPECT_EQ(WWWLoader::Instance()->inFlight(), 0u);
}

} // namespace
} // namespace kt
