// The campaign world map: which field an area opens under each tab, and how an area shows a
// locked field and one being fought.
#include "engine/Instantiate.h"
#include "engine/Prefab.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "ui/grid/QVGridList.h"

#include "defs/UIDefine.h"
#include "features/campaign/CampaignSetup.h"
#include "features/campaign/field/WorldMapUI.h"
#include "features/campaign/tests/CampaignTestSupport.h"
#include "features/mainui/MainUIServices.h"
#include "features/mainui/MainUITouches.h"
#include "features/world_map/WorldManager.h"
#include "features/world_map/WorldMapServices.h"
#include "ui/fly/FlyWordHooks.h"
#include "world/WorldServices.h"
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

namespace kt {
namespace {

// The fixture builds a small map by hand: two areas under movepanel/content with the parts the map
// switches on and off, and hooks that record what opens. A test that checks the areas' state calls
// initProgress first and setTouchGo after it, so that the map reads the progress it is meant to
// show.
class WorldMapUITest : public testing::CampaignTest {
protected:
    void SetUp() override {
        CampaignTest::SetUp();
        // Fields 3 and 4 differ on purpose: 3 asks for no earlier level and role level 1, while 4
        // names level 101 and has a rolelevel_restrict of -1. The other rows are the same two
        // areas under the other tabs, at 500, 600 and 700 above.
        tables.feed(R"({"out_scene_proto": {
            "3": {"prelevelid": 0, "rolelevel_restrict": 1, "name": "Dunes"},
            "4": {"prelevelid": 101, "rolelevel_restrict": -1, "name": "Peaks"},
            "503": {"rolelevel_restrict": 1}, "504": {"rolelevel_restrict": 1},
            "603": {"rolelevel_restrict": 1}, "604": {"rolelevel_restrict": 1},
            "703": {"rolelevel_restrict": 1}, "704": {"rolelevel_restrict": 1}}})");
        Global::install<WorldManager>();
        // Opening a field only notes its id here, so a test can tell which field was asked for and
        // how often.
        WorldMapHooks::get().showField = [this](int32_t field, int32_t) { shown.push_back(field); };
        WorldMapHooks::get().getLevelIsOpen = [this](int32_t level) { return data().getLevelIsOpen(level); };
        root = engine::GameObject::Create("WorldMap");
        for (const char* area : {"ShaMo", "XueShan"}) {
            engine::GameObject* a = engine::GameObject::Create(area, content());
            for (const char* c : {"Sprite", "suosp", "flagsp", "xiansp"}) {
                engine::GameObject::Create(c, a);
            }
        }
        // Added last, when the areas and their parts already hang under the root.
        ui = root->AddComponent<WorldMapUI>();
    }
    void TearDown() override {
        // The hooks hold lambdas that capture this fixture, so they must go before it does.
        WorldMapHooks::reset();
        engine::Object::DestroyImmediate(root);
        CampaignTest::TearDown();
    }
    // The first call creates movepanel and content, and later calls find them again; without the
    // lookup each area would get a content object of its own.
    engine::GameObject* content() {
        engine::Transform* t = root->transform()->Find("movepanel/content");
        if (t) {
            return t->gameObject();
        }
        return engine::GameObject::Create("content", engine::GameObject::Create("movepanel", root));
    }
    // Reads the part's own active flag, whatever its parents' state. Both names must exist under
    // content, since the result of Find is used directly.
    bool shows(const char* area, const char* part) {
        return root->transform()
            ->Find(std::string("movepanel/content/") + area + "/" + part)
            ->gameObject()
            ->activeSelf();
    }
    engine::GameObject* root = nullptr;
    WorldMapUI* ui = nullptr;
    // Field ids in the order they were opened; tests clear it between steps.
    std::vector<int32_t> shown;
};

// The tab adds its own offset to the area's number: ShaMo is 3, so it opens 3, 503 and 703 under
// SIMPLE, DIFFICULTY and REAL, and XueShan, 4, opens 604 under NIGHTMARE.
TEST_F(WorldMapUITest, AnAreaOpensTheFieldOfTheCurrentTab) {
    initProgress({101});
    ui->setTouchGo(nullptr);
    using T = WorldMapUI::SINGLE_FIELD_DIFFICULTY_TYPE;
    const std::vector<std::tuple<T, const char*, int32_t>> cases = {{T::SIMPLE, "ShaMo", 3},
                                                                    {T::DIFFICULTY, "ShaMo", 503},
                                                                    {T::NIGHTMARE, "XueShan", 604},
                                                                    {T::REAL, "ShaMo", 703}};
    for (const auto& [tab, area, field] : cases) {
        shown.clear();
        ui->changeModelType(tab, false);
        ui->onClickWorldMapName(area);
        // Comparing the whole list also catches a click that opens the right field twice.
        EXPECT_EQ(shown, std::vector<int32_t>{field}) << area << " in tab " << static_cast<int>(tab);
    }
    shown.clear();
    // A name that belongs to no area must be ignored, not fall back to some field.
    ui->onClickWorldMapName("Atlantis");
    EXPECT_TRUE(shown.empty());
}

// Level 101, which field 4 waits for, is beaten, yet XueShan must show its lock because its
// rolelevel_restrict is -1. Field 3 is open with its levels unbeaten, so ShaMo shows Sprite and
// neither the lock nor the flag.
TEST_F(WorldMapUITest, AClosedFieldIsLockedEvenWithItsLevelBeatenAndAnOpenOneIsBeingFought) {
    initProgress({101});
    ui->setTouchGo(nullptr);
    EXPECT_TRUE(shows("XueShan", "suosp"));
    EXPECT_FALSE(shows("XueShan", "Sprite"));
    EXPECT_FALSE(shows("ShaMo", "suosp"));
    EXPECT_TRUE(shows("ShaMo", "Sprite"));
    EXPECT_FALSE(shows("ShaMo", "flagsp"));
    // The locked area opens nothing.
    ui->onClickWorldMapName("XueShan");
    EXPECT_TRUE(shown.empty());
}

// Positions are worked out from the name label, so the labels and the lock's size must be in place
// before setTouchGo.
TEST_F(WorldMapUITest, TheLockSitsRightOfTheNameAndTheFlagAboveIt) {
    for (const char* name : {"ShaMo", "XueShan"}) {
        engine::GameObject* area = content()->transform()->Find(name)->gameObject();
        engine::GameObject* lb = engine::GameObject::Create("nameLb", area);
        auto* label = lb->AddComponent<engine::ui::UILabel>();
        // A name in a box wider than it.
        label->setOverflowMethod(engine::ui::UILabel::Overflow::ShrinkContent);
        // The box is far wider than the text, so a lock placed by the box would land at 10 + 150 +
        // 15 = 175 and fail the check below.
        label->setDimensions(300, 24);
        // The fraction is there to show that x is cut to a whole number: 10.7 gives 10 in both
        // checks below, where rounding would give 11.
        lb->transform()->setLocalPosition({10.7f, 20.0f, 0.0f});
        area->transform()->Find("suosp")->gameObject()->AddComponent<engine::ui::UIWidget>()->setDimensions(30, 30);
    }
    // Every level of field 3 beaten: ShaMo is cleared; XueShan stays locked.
    initProgress({101, 301, 302});
    ui->setTouchGo(nullptr);
    EXPECT_TRUE(shows("ShaMo", "flagsp"));
    EXPECT_TRUE(shows("ShaMo", "xiansp"));
    EXPECT_FALSE(shows("ShaMo", "Sprite"));
    const engine::Vector3 flag = root->transform()->Find("movepanel/content/ShaMo/flagsp")->localPosition();
    // The flag keeps the name's x and stands 70 above its y of 20.
    EXPECT_EQ(std::make_pair(flag.x, flag.y), std::make_pair(10.0f, 90.0f));
    // The lock follows the name as drawn, not the box its label keeps it to.
    const auto* name =
        root->transform()->Find("movepanel/content/XueShan/nameLb")->gameObject()->GetComponent<engine::ui::UILabel>();
    // The lock check means something only if the drawn width is known and smaller than the box, so
    // the test stops here otherwise.
    ASSERT_TRUE(name && name->printedWidth() > 0 && name->printedWidth() < 300);
    const engine::Vector3 lock = root->transform()->Find("movepanel/content/XueShan/suosp")->localPosition();
    // The lock's centre is the name's x, plus half the drawn width in whole units, plus half the
    // lock's own 30. A drawn width of 61 would give 10 + 30 + 15 = 55. Its y is 5 above the
    // name's.
    EXPECT_EQ(std::make_pair(lock.x, lock.y),
              std::make_pair(10.0f + static_cast<float>(name->printedWidth() / 2) + 15, 25.0f));
}

// The start position puts first_pos at the right edge of a view 1136 wide: 2000 gives -864, and
// 1136 gives 0. For 300 the sum would be +836, which would pull the map off its left edge, so it
// stays at 0.
TEST_F(WorldMapUITest, TheMapStartsAtTheCurrentFieldAndScrollsAsFarAsTheSimpleCampaignReached) {
    engine::GameObject* size = engine::GameObject::Create("contentsize", content());
    size->AddComponent<engine::ui::UIWidget>()->setDimensions(6000, 600);
    // The view narrows in step with the ratio passed in: 1136 * 0.75 = 852.
    EXPECT_EQ(WorldMapUI::viewWidth(1.0f), 1136);
    EXPECT_EQ(WorldMapUI::viewWidth(0.75f), 852);
    struct Case {
        int32_t firstPos;
        float x;
    };
    for (const auto& c : std::vector<Case>{{2000, -(2000 - 1136)}, {1136, 0}, {300, 0}}) {
        // The simple chain's current field is scene 1 (its next level, 102, lies there).
        tables.feed(R"({"out_scene_proto": {"1": {"rolelevel_restrict": 1, "first_pos": )" +
                    std::to_string(c.firstPos) + R"(, "max_pos": 5000}}})");
        initProgress({101});
        // A new map each time, as the main screen makes one per visit.
        if (ui->m_grid) {
            // The grid is reached through the old map, so it has to be destroyed before the map
            // is. On the first pass there may be no grid yet.
            engine::Object::DestroyImmediate(ui->m_grid.get());
        }
        engine::Object::DestroyImmediate(ui);
        ui = root->AddComponent<WorldMapUI>();
        ui->setTouchGo(nullptr);
        ASSERT_TRUE(ui->m_grid);
        EXPECT_EQ(content()->transform()->localPosition().x, c.x) << "first_pos " << c.firstPos;
        // The scroll width comes from the scene's max_pos, 5000, and not from the contentsize
        // widget, which is 6000 wide.
        EXPECT_EQ(ui->m_grid->container()->width(), 5000);
        // The current tab again moves the map back to its first position.
        ui->m_grid->MoveRelative(-1500.0f);
        ui->changeModelType(WorldMapUI::SINGLE_FIELD_DIFFICULTY_TYPE::SIMPLE, false);
        EXPECT_EQ(content()->transform()->localPosition().x, c.x) << "first_pos " << c.firstPos;
    }
    const engine::Vector3 panel = root->transform()->Find("movepanel")->localPosition();
    EXPECT_EQ(std::make_pair(panel.x, panel.y), std::make_pair(-571.0f, 302.0f));
}

// Hours and minutes are padded to two digits, and the hidden colon becomes a space, so the text
// has five characters in both phases.
TEST_F(WorldMapUITest, TheClockBlinksItsColon) {
    EXPECT_EQ(WorldMapUI::clockText(9, 5, true), "09:05");
    EXPECT_EQ(WorldMapUI::clockText(23, 59, false), "23 59");
}

// A touch area whose ray always meets one area, driven by hand.
class TestWorldTouch : public WorldTouch {
public:
    // The area each touch meets; null means the touch meets none.
    engine::GameObject* under = nullptr;
    std::vector<std::string> taps;
    // Plays one whole touch: begin at `from`, a single move to `to`, then the end there. The
    // positions are set before each step because the handlers take no arguments.
    void touch(engine::Vector2 from, engine::Vector2 to) {
        m_startPos = from;
        m_callPos = from;
        onTouchBegin();
        m_callPos = to;
        onTouchMove();
        onTouchEnd();
    }
    // The name is noted before the base class handles the tap, so the tap counts whatever that
    // handling does.
    void onClickCollider(engine::GameObject* go) override {
        taps.push_back(go->name());
        WorldTouch::onClickCollider(go);
    }
    bool pressedNow = false;
    // The highlight is read right after the base class reacts, because it is hidden again by the
    // time touch() returns. The object must have a ClickSprite child.
    void onTouchCollider(engine::GameObject* go) override {
        WorldTouch::onTouchCollider(go);
        pressedNow = go->transform()->Find("ClickSprite")->gameObject()->activeSelf();
    }

protected:
    engine::GameObject* areaUnderTouch() override { return under; }
};

// The limit is a straight-line distance of 100, itself excluded: 99.9 is a tap and 100 is not. The
// move (60, 80) is also exactly 100 long, so it is no tap although each axis alone stays below the
// limit.
TEST_F(WorldMapUITest, ATouchIsATapOnlyWhenItEndsCloseToWhereItBegan) {
    engine::GameObject* area = content()->transform()->Find("ShaMo")->gameObject();
    engine::GameObject* pressed = engine::GameObject::Create("ClickSprite", area);
    auto* touch = root->AddComponent<TestWorldTouch>();
    touch->under = area;
    struct Case {
        float dx, dy;
        bool tap;
    };
    for (const auto& c : std::vector<Case>{{0, 0, true}, {99.9f, 0, true}, {60, 80, false}, {100, 0, false}}) {
        touch->taps.clear();
        touch->pressedNow = false;
        touch->touch({10, 10}, {10 + c.dx, 10 + c.dy});
        // The area lights up when touched and goes dark at the end in both outcomes, so a drag
        // must not leave it lit.
        EXPECT_TRUE(touch->pressedNow);
        EXPECT_FALSE(pressed->activeSelf()) << c.dx << "," << c.dy;
        EXPECT_EQ(touch->taps, c.tap ? std::vector<std::string>{"ShaMo"} : std::vector<std::string>{})
            << c.dx << "," << c.dy;
        // The touched area must be let go, or the next touch could start with the last one's area.
        EXPECT_FALSE(touch->m_clickGo);
    }
    // A touch that begins on no area is never a tap.
    touch->under = nullptr;
    touch->taps.clear();
    touch->touch({10, 10}, {10, 10});
    EXPECT_TRUE(touch->taps.empty());
}

// Runs the map on the real panel prefab instead of the hand-built tree, so a part renamed or
// removed in the content fails here.
TEST_F(WorldMapUITest, TheContentPanelCarriesEveryPartTheMapFinds) {
    std::ifstream in(kt::testing::contentDir() + "/Prefabs/UI/MainUI/WorldPanel.prefab");
    std::stringstream text;
    text << in.rdbuf();
    auto tmpl = engine::PrefabIO::parse("Prefabs/UI/MainUI/WorldPanel.prefab", text.str());
    // A file that can't be opened leaves the text empty; the test has to stop before it uses a
    // template that did not parse.
    ASSERT_TRUE(tmpl);
    initProgress({101});
    engine::GameObject* panel = engine::Instantiate(tmpl->get(), nullptr);
    // Only what is logged after this point counts, so messages from loading the panel don't fail
    // the test.
    const size_t logBefore = logText().size();
    auto* map = panel->AddComponent<WorldMapUI>();
    map->setTouchGo(nullptr);
    EXPECT_TRUE(map->m_isinit);
    ASSERT_EQ(map->m_scenego.size(), 24u);
    // The count alone would not show an area that was looked up and not found, so each entry is
    // checked too.
    for (const auto& area : map->m_scenego) {
        EXPECT_TRUE(area);
    }
    ASSERT_TRUE(map->m_grid);
    EXPECT_EQ(logText().find("Prefabs/", logBefore), std::string::npos) << logText().substr(logBefore);
    engine::Object::DestroyImmediate(panel);
}

TEST_F(WorldMapUITest, TheMainScreensWorldMapModeGetsTheMapAndItsTouchArea) {
    auto& hud = MainUIHooks::get();
    // The touch handlers are shared by the whole process. They are saved before this test adds its
    // own and put back near the end.
    const auto putBackTouches = saveMainUITouches();
    // Registered before the campaign services, so the test can see that installing them leaves
    // another mode's handler in place.
    MainUITouches::add(UIDefine::UITYPE_MAINUI_MAIN_CITY, [](engine::GameObject& area) -> engine::Behaviour* {
        return area.AddComponent<BaseTouchArea>();
    });
    installCampaignServices();
    engine::GameObject* panel = engine::GameObject::Create("WorldPanel");
    EXPECT_TRUE(dynamic_cast<WorldMapUI*>(hud.attachWorldMapUI(*panel)));
    engine::GameObject* surface = engine::GameObject::Create("TouchArea");
    EXPECT_TRUE(dynamic_cast<WorldTouch*>(MainUITouches::addTo(UIDefine::UITYPE_MAINUI_WORLD_MAP, *surface)));
    // Any other mode keeps the handler installed before.
    engine::Behaviour* city = MainUITouches::addTo(UIDefine::UITYPE_MAINUI_MAIN_CITY, *surface);
    // The null check matters: a cast from null is null as well, so a missing handler would
    // otherwise pass as "not a WorldTouch".
    EXPECT_TRUE(city && !dynamic_cast<WorldTouch*>(city));
    putBackTouches();
    // These hooks are shared too; left filled, they would reach into the tests that run next.
    MainUIHooks::reset();
    BattleLeaveHooks::reset();
    World::WorldHooks::reset();
    Services<FlyWordHooks>::reset();
    engine::Object::DestroyImmediate(panel);
    engine::Object::DestroyImmediate(surface);
}

} // namespace
} // namespace kt
