// The sources window: what a source line shows for each kind, and where its go button takes the
// player.
#include "features/items/sources/TaskObtainWnd.h"
#include "features/items/tests/ItemTestSupport.h"

#include "engine/ui/UILabel.h"

#include <gtest/gtest.h>
#include <set>

namespace kt {
namespace {

// Outposts 501 and 502 lie in the same scene but have different player_type values: 1, which the
// faked getIsSingleFieldType accepts, and 6, which it refuses. That lets one source kind be tested
// down both of its paths. The scenes differ in difficulty, so the chest line of 2002 gets the
// "(Hard)" prefix and that of 2001 does not.
constexpr const char* TASK_OBTAIN_TABLES = R"({
  "wild_outpost_proto": {
    "501": {"sceneId": 2001, "show_level": 12, "name": "Ridge", "color_type": 1, "battlelevel": 3400,
            "player_type": 1},
    "502": {"sceneId": 2001, "show_level": 20, "name": "Crypt", "color_type": 2, "battlelevel": 9000,
            "player_type": 6}
  },
  "out_scene_proto": {
    "2001": {"name": "Vale", "difficulty": 0},
    "2002": {"name": "Peak", "difficulty": 1}
  }
})";

using From = ItemDefine::ItemFromType;

// The struct takes the go switch before the level, while callers here give the level first, so
// that the switch can be left out when it is on.
TaskObtainVo source(From kind, int32_t level, bool canshowgo = true) {
    return {static_cast<int32_t>(kind), canshowgo, level};
}

// The hooks read the sets and the two ids below through `this` at call time, so a test changes the
// faked world by assigning to them, even between two calls. What the hooks are asked to do ends up
// as text in `seen`, in call order.
class TaskObtainTest : public testing::ItemTest {
protected:
    void SetUp() override {
        ItemTest::SetUp();
        tables.feed(TASK_OBTAIN_TABLES);
        auto& h = ItemSourceHooks::get();
        // Being in the set means unlocked, so a test names only what is open and an empty set
        // locks everything. The outpost and world map hooks below work the same way.
        h.getLevelIsUnlock = [this](int32_t l) { return unlocked.count(l) != 0; };
        h.getIsSingleFieldType = [](int32_t type) { return type == 1; };
        h.getOutPostIsOpen = [this](int32_t l) { return outpostsOpen.count(l) != 0; };
        h.getWorldMapIsOpen = [this](int32_t s) { return mapsOpen.count(s) != 0; };
        h.currentSceneId = [this] { return scene; };
        h.showField = [this](int32_t s, int32_t l) {
            record("show field " + std::to_string(s) + " " + std::to_string(l));
        };
        // The end callback runs inside the call, with no camera move to wait for. Whatever the
        // code chains onto it is therefore recorded right after the "view" line.
        h.setViewPortTo = [this](int32_t l, std::function<void()> done) {
            record("view " + std::to_string(l));
            done();
        };
        h.setViewPoartToShop = [this](int32_t s) { record("view shop " + std::to_string(s)); };
        h.onChooseLimitShop = [this] { record("limit shop"); };
        h.onGoToOutpost = [this](int32_t l) { record("outpost " + std::to_string(l)); };
        h.onOpenChargeWnd = [this](int32_t id, int32_t tab, int32_t extra) {
            record(fmt::format("charge {} {} {}", id, tab, extra));
        };
        h.onGoToDunGeon = [this] { record("dungeon"); };
        h.onGoBuyGemStone = [this](int32_t p) { record("gem shop " + std::to_string(p)); };
        PlayerHooks::get().backToMainCity = [this](bool change) {
            record(std::string("main city ") + (change ? "1" : "0"));
        };
        ItemHooks::get().currentFieldId = [this] { return field; };
        // Windows are replaced by recorders that note the request and its first argument, as in
        // "open BlackMarketWnd 2". The name is captured by value because the callbacks run long
        // after this loop has ended.
        for (const char* w :
             {"BlackMarketWnd", "LimitShopWnd", "EquipInfoWnd", "TaskObtainWnd", "EquipTipsWnd", "FieldRewardWnd"}) {
            std::string name = w;
            pw->registFunc(
                name,
                [this, name](const std::vector<engine::GameObject*>&, const Args& a) -> BaseWnd* {
                    record("open " + name + (a.empty() ? "" : " " + std::to_string(argAt<int32_t>(a, 0, -1))));
                    // No window object is made, so these tests see only that a window was asked
                    // for, not what it shows.
                    return nullptr;
                },
                [this, name](const Args&) { record("hide " + name); });
        }
    }
    // The hooks hold `this`. They have to go before the fixture is destroyed, or a later call
    // would reach a dead object.
    void TearDown() override {
        ItemSourceHooks::reset();
        ItemTest::TearDown();
    }

    // The first two sets hold level ids, the third holds scene ids.
    std::set<int32_t> unlocked, outpostsOpen, mapsOpen;
    int32_t scene = 0;
    int32_t field = 0;
};

TEST_F(TaskObtainTest, LevelLinesShowTheStateTagOrTheGoButton) {
    unlocked = {501};
    struct Case {
        TaskObtainVo vo;
        // `go` and `tag` are opposites in each row below: a line shows either its button or its
        // state tag.
        bool go, tag, open, area;
    };
    const Case cases[] = {
        {source(From::FROMLEVEL, 501, false), false, true, true, true}, // open, go buttons off
        {source(From::FROMLEVEL, 501, true), true, false, true, true},
        {source(From::FROMLEVEL, 502, true), false, true, false, true},     // locked: go wish ignored
        {source(From::FROMTREASURE, 502, true), false, true, false, false}, // treasure outpost closed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vo.p_levelId);
        auto line = describeTaskObtain(c.vo);
        // The line is dereferenced from here on, so a missing one has to end the test instead of
        // just being counted as a failure.
        ASSERT_TRUE(line);
        EXPECT_EQ(line->part, "outpostform");
        EXPECT_EQ(line->goShown, c.go);
        EXPECT_EQ(line->tagShown, c.tag);
        EXPECT_EQ(line->tagOpen, c.open);
        EXPECT_EQ(line->showArea, c.area);
        EXPECT_EQ(line->tagText, c.open ? "Open" : "Locked");
        // The open and the locked colour both have full red, so only green and blue can tell them
        // apart, and only these two are compared.
        const engine::Color top = c.open ? engine::Color(1.0f, 240 / 255.0f, 0.0f) : engine::Color(1.0f, 1.0f, 1.0f);
        EXPECT_FLOAT_EQ(line->tagTop.g, top.g);
        EXPECT_FLOAT_EQ(line->tagTop.b, top.b);
    }
    auto line = describeTaskObtain(source(From::FROMLEVEL, 501));
    // The 12 is the outpost's show_level, not its id 501. The area name comes from the scene table
    // through sceneId 2001.
    EXPECT_NE(line->text.find("Lv 12 Ridge"), std::string::npos);
    EXPECT_EQ(line->fightText, "3400");
    EXPECT_EQ(line->areaText, "Vale");
    EXPECT_EQ(line->goText, "Go");
    // A treasure outpost of a single-field type reads the level's unlock, not the outpost's.
    EXPECT_TRUE(describeTaskObtain(source(From::FROMTREASURE, 501))->tagOpen);
    // Type 6 is not a single-field type, so the outpost's own state decides. Level 502 is still
    // not in `unlocked`, yet the button shows.
    outpostsOpen = {502};
    EXPECT_TRUE(describeTaskObtain(source(From::FROMTREASURE, 502))->goShown);
}

TEST_F(TaskObtainTest, OtherLinesIgnoreTheGoSwitch) {
    struct Case {
        TaskObtainVo vo;
        const char* part;
        std::string text;
        const char* go; // nullptr: hidden
    };
    // The switch is ignored in both directions: the first two rows turn it off and still get a
    // button, while the activity and treasure hunt rows leave it on and get none.
    const Case cases[] = {
        {source(From::FROMBLACKMARKET, 3, false), "blackLb", "Black Market: Rune Merchant", "Go"},
        {source(From::FROMVIPGIFT, 9, false), "vipgiftLb", "VIP Gifts", "Go"},
        {source(From::FROMBOX, 0), "boxLb", "Boxes", "Go"},
        {source(From::FROMSHOP, 2), "fiedlshopLb", "Goblin Woods Shop", "Go"}, // a shipped field with a shop
        {source(From::FORMACTIVITY, 0), "activityLb", "Events", nullptr},
        {source(From::FORMTREASURE, 0), "treasureLb", "Treasure hunts", nullptr},
        {source(From::FORMFIELDBOX, 2002), "fieldboxLb", "(Hard)Peak chest", "Go"},
        {source(From::FORMFIELDBOX, 2001), "fieldboxLb", "Vale chest", "Go"},
        {source(From::FROMDUNGEON, 0), "dungeonLb", "Dungeon", "Go"},
        {source(From::FROMVIPSHOP, 0), "vipshopLb", "Buy in Shop", "Go"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part);
        auto line = describeTaskObtain(c.vo);
        ASSERT_TRUE(line);
        EXPECT_EQ(line->part, c.part);
        EXPECT_EQ(line->text, c.text);
        EXPECT_FALSE(line->tagShown);
        EXPECT_EQ(line->goShown, c.go != nullptr);
        // A line without a button must have an empty button text as well.
        EXPECT_EQ(line->goText, c.go ? c.go : "");
    }
    // No line is built for kind 42. The result is empty, not a default line, so callers have to
    // test it before use.
    EXPECT_FALSE(describeTaskObtain({42, true, 1}));
}

TEST_F(TaskObtainTest, TheCellShowsItsLineWhicheverComesFirst) {
    auto* root = engine::GameObject::Create("cell");
    // Creates the parent on first use and finds it again afterwards, so the five outpost labels
    // end up under one "outpostform". A null parent means the root itself.
    auto make = [root](const char* parent, const char* name) {
        engine::GameObject* at = parent ? root->findChild(parent) : root;
        if (!at) {
            at = engine::GameObject::Create(parent, root);
        }
        engine::GameObject::Create(name, at)->AddComponent<engine::ui::UILabel>();
    };
    for (const char* n : {"nameLb", "areastrLb", "areaLb", "fightstrLb", "fightLb"}) {
        make("outpostform", n);
    }
    make(nullptr, "blackLb");
    make(nullptr, "tagLb");
    make("gobtn", "goLb");
    // The component is added only once all the children exist, so a look-up by name finds them
    // whether it happens now or when the data comes.
    auto* cell = root->AddComponent<TaskObtainCell>();
    cell->SetData(GridData(std::make_shared<TaskObtainVo>(source(From::FROMBLACKMARKET, 3, false))));
    ASSERT_TRUE(cell->getIsReady());
    // The black market line has its own label, so the form used by level lines has to be switched
    // off.
    EXPECT_FALSE(root->findChild("outpostform")->activeSelf());
    EXPECT_TRUE(root->findChild("blackLb")->activeSelf());
    EXPECT_FALSE(root->findChild("tagLb")->activeSelf());
    EXPECT_TRUE(root->findChild("gobtn")->activeSelf());
    // The cell is identified by the source's level, widened to 64 bits. Reading another kind out
    // of the id would throw and fail the test.
    EXPECT_EQ(std::get<int64_t>(cell->GetDataId()), 3);
    // Data of another kind is dropped.
    cell->SetData(GridData(int64_t{5}));
    // The cell had been ready with the black market line. Wrong data takes that state back, so the
    // old line does not count as current.
    EXPECT_FALSE(cell->getIsReady());
    // The root was made by hand in this test, so the test removes it.
    engine::Object::DestroyImmediate(root);
}

TEST_F(TaskObtainTest, GoButtonsTakeThePlayerToTheSource) {
    // The black market from outside the city: back to the city, then the shop of the level less one.
    scene = 11001;
    goToTaskObtain(source(From::FROMBLACKMARKET, 3));
    // Only the trip to the city has been asked for so far. The shop has to wait until the scene
    // has changed.
    EXPECT_EQ(seen, (std::vector<std::string>{"main city 1"}));
    ASSERT_TRUE(sceneChange);
    // Calling the stored callback plays the part of the finished scene load.
    sceneChange();
    // Five frames leave room for work put off to a later frame. The check needs the shop to be the
    // last record by then, not to open on a certain frame.
    for (int i = 0; i < 5; ++i) {
        frame();
    }
    EXPECT_EQ(seen.back(), "open BlackMarketWnd 2");

    // The treasure outpost scene: the outpost is asked for, then the windows close.
    seen.clear();
    scene = 11006;
    goToTaskObtain(source(From::FROMTREASURE, 501));
    ASSERT_FALSE(seen.empty());
    // Only the first record is compared, since the requests to close windows come after it.
    EXPECT_EQ(seen.front(), "outpost 501");

    // A field shop in another field loads it and points at the shop once it shows.
    seen.clear();
    scene = 0;
    mapsOpen = {2001};
    field = 7;
    // Clears the callback left by the black market jump, so that the assertion further down proves
    // that this jump set one of its own.
    sceneChange = nullptr;
    goToTaskObtain(source(From::FROMSHOP, 2001));
    EXPECT_EQ(seen, (std::vector<std::string>{"show field 2001 0"}));
    // The field has to change before the callback runs, as it would after a real load, so that
    // currentFieldId already answers 2001.
    field = 2001;
    ASSERT_TRUE(sceneChange);
    sceneChange();
    EXPECT_EQ(seen.back(), "limit shop");
    // The view has to move to the shop before the shop is chosen, hence the last two records are
    // checked in order.
    EXPECT_EQ(seen[seen.size() - 2], "view shop 2001");

    // A closed world map gives the tip and no jump.
    seen.clear();
    // Scene 2002 is not in `mapsOpen`, which holds only 2001.
    goToTaskObtain(source(From::FORMFIELDBOX, 2002));
    EXPECT_TRUE(seen.empty());

    // The VIP gift, the gem shop and a level of the field now shown.
    goToTaskObtain(source(From::FROMVIPGIFT, 9));
    goToTaskObtain(source(From::FROMVIPSHOP, 0));
    field = 7;
    goToTaskObtain(source(From::FROMLEVEL, 501));
    // The closed map left `seen` empty, so these are exactly the records of the three jumps.
    // `unlocked` is empty in this test, which shows that the jump itself does not ask whether
    // level 501 is unlocked. Its scene 2001 comes from the outpost table.
    EXPECT_EQ(seen, (std::vector<std::string>{"charge 9 2 -1", "gem shop 0", "show field 2001 501"}));
}

} // namespace
} // namespace kt
