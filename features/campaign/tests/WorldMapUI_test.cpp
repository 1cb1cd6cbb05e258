// The campaign world map: which field an area opens under each tab, and how an area shows a
// locked field and one being fought.
#include "features/campaign/WorldMapUI.h"
#include "features/campaign/tests/CampaignTestSupport.h"
#include "features/world_map/WorldManager.h"
#include "features/world_map/WorldMapServices.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

// Builds a bare tree with the object names the map looks up instead of a shipped layout, and
// records in `shown` each field the map asks to open.
class WorldMapUITest : public testing::CampaignTest {
protected:
    void SetUp() override {
        CampaignTest::SetUp();
        // Field 3 is open from the start. Field 4 follows level 101 but carries a level
        // restriction of -1. The rows from 503 to 704 are the same two areas under the other tabs.
        tables.feed(R"({"out_scene_proto": {
            "3": {"prelevelid": 0, "rolelevel_restrict": 1, "name": "Dunes"},
            "4": {"prelevelid": 101, "rolelevel_restrict": -1, "name": "Peaks"},
            "503": {"rolelevel_restrict": 1}, "504": {"rolelevel_restrict": 1},
            "603": {"rolelevel_restrict": 1}, "604": {"rolelevel_restrict": 1},
            "703": {"rolelevel_restrict": 1}, "704": {"rolelevel_restrict": 1}}})");
        Global::install<WorldManager>();
        // These hooks outlive a single test and hold `this`, so TearDown has to reset them.
        WorldMapHooks::get().showField = [this](int32_t field, int32_t) { shown.push_back(field); };
        WorldMapHooks::get().getLevelIsOpen = [this](int32_t level) { return data().getLevelIsOpen(level); };
        root = engine::GameObject::Create("WorldMap");
        for (const char* area : {"ShaMo", "XueShan"}) {
            engine::GameObject* a = engine::GameObject::Create(area, content());
            for (const char* c : {"Sprite", "suosp", "flagsp", "xiansp"}) {
                engine::GameObject::Create(c, a);
            }
        }
        // Added last, so the areas already hang under the root when the component is attached.
        ui = root->AddComponent<WorldMapUI>();
    }
    void TearDown() override {
        // The hooks go first, while the fixture they point to still stands.
        WorldMapHooks::reset();
        engine::Object::DestroyImmediate(root);
        CampaignTest::TearDown();
    }
    // Finds the content node or makes it on the first call, so both areas hang under the same one.
    engine::GameObject* content() {
        engine::Transform* t = root->transform()->Find("movepanel/content");
        if (t) {
            return t->gameObject();
        }
        return engine::GameObject::Create("content", engine::GameObject::Create("movepanel", root));
    }
    // Reads the part's own flag, whatever its parents show. The area and the part must be in the
    // tree built by SetUp.
    bool shows(const char* area, const char* part) {
        return root->transform()
            ->Find(std::string("movepanel/content/") + area + "/" + part)
            ->gameObject()
            ->activeSelf();
    }
    engine::GameObject* root = nullptr;
    WorldMapUI* ui = nullptr;
    std::vector<int32_t> shown;
};

TEST_F(WorldMapUITest, AnAreaOpensTheFieldOfTheCurrentTab) {
    initProgress({101});
    ui->setTouchGo(nullptr);
    using T = WorldMapUI::SINGLE_FIELD_DIFFICULTY_TYPE;
    // Outside the simple tab the field is the tab's hundreds plus the area's number: XueShan is 4,
    // so the nightmare tab opens 600 + 4 = 604.
    const std::vector<std::tuple<T, const char*, int32_t>> cases = {{T::SIMPLE, "ShaMo", 3},
                                                                    {T::DIFFICULTY, "ShaMo", 503},
                                                                    {T::NIGHTMARE, "XueShan", 604},
                                                                    {T::REAL, "ShaMo", 703}};
    for (const auto& [tab, area, field] : cases) {
        shown.clear();
        ui->changeModelType(tab, false);
        ui->onClickWorldMapName(area);
        EXPECT_EQ(shown, std::vector<int32_t>{field}) << area << " in tab " << static_cast<int>(tab);
    }
    shown.clear();
    // A name that belongs to no area opens nothing.
    ui->onClickWorldMapName("Atlantis");
    EXPECT_TRUE(shown.empty());
}

TEST_F(WorldMapUITest, AClosedFieldIsLockedEvenWithItsLevelBeatenAndAnOpenOneIsBeingFought) {
    // Level 101 is the one field 4 waits for, so only its restriction of -1 keeps it locked here.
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

} // namespace
} // namespace kt
