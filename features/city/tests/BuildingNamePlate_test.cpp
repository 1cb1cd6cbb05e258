// The separate layer of building name plates: one plate per location, its name and level by the
// location's record, and its place over the building only while the city map exists.
#include "features/city/map/BuildingNamePlate.h"
#include "features/city/tests/CityTestSupport.h"
#include "features/city/tests/FakeBuildingMap.h"

#include "engine/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITools.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using engine::GameObject;

// A map that puts each location's name at x = the location.
class NamedMap : public testing::FakeBuildingMap {
public:
    // Each location gets its own x, for example 10 gives 10.0, so a plate placed over the wrong
    // building would show in the number.
    engine::Vector3 getBuildingObjectNamePos(int32_t location) override {
        return engine::Vector3{static_cast<float>(location), 0.0f, 0.0f};
    }
};

// Builds the plate's object tree by hand instead of loading a layout. The child names and their
// nesting are the ones the plate code finds its parts by, so both have to change together.
class BuildingNamePlateTest : public testing::CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        // Type 31 can reach level 10. Type 40 has no maximum level, which makes it the type whose
        // plate shows no level.
        tables.feed(R"({"build_proto": {"31": {"namekey": "BUILDING_NAME_31", "max_level": 10},
                                        "40": {"namekey": "BUILDING_NAME_40", "func_type": 2}}})");
        layer = GameObject::Create("NameLayer");
        GameObject* tmpl = engine::ui::UITools::addChild(layer, "BuildingName");
        GameObject* level =
            engine::ui::UITools::addChild(engine::ui::UITools::addChild(tmpl, "undragshowform"), "levelupform");
        engine::ui::UITools::addChild(level, "levelLb")->AddComponent<engine::ui::UILabel>();
        engine::ui::UITools::addChild(level, "canlevelupsp")->AddComponent<engine::ui::UISprite>();
        GameObject* drag = engine::ui::UITools::addChild(tmpl, "dragshowform");
        // The form starts hidden, so when the test finds it shown, creating the plate must have
        // turned it on.
        drag->SetActive(false);
        GameObject* name = engine::ui::UITools::addChild(drag, "nameform");
        engine::ui::UITools::addChild(name, "nameLb")->AddComponent<engine::ui::UILabel>();
        engine::ui::UITools::addChild(name, "namebgsp")->AddComponent<engine::ui::UISprite>();
        // The template stays inactive and is not itself a plate. A plate made from it has to be
        // active, as the test checks.
        tmpl->SetActive(false);
        // The component is added last, when the template and its parts already exist for it to
        // find.
        plates = layer->AddComponent<BuildingNameUI>();
    }
    void TearDown() override {
        GameObject::DestroyImmediate(layer);
        CityTest::TearDown();
    }
    // Just the object's own flag is read, so a form counts as shown even under an inactive parent.
    // An empty reference counts as hidden.
    static bool shown(const engine::Ref<GameObject>& go) { return go && go->activeSelf(); }

    GameObject* layer = nullptr;
    BuildingNameUI* plates = nullptr;
};

TEST_F(BuildingNamePlateTest, APlateShowsItsBuildingsNameAndLevelByItsRecord) {
    // The fourth value is the status: location 11 has 2, which stands for being built, while the
    // others keep the helper's default.
    setBuildings(
        {testing::buildingRec(10, 31, 4), testing::buildingRec(11, 31, 2, 2), testing::buildingRec(12, 40, 1)});

    BaseBuildingObjectNameUI* standing = plates->CreateBuildingName(10);
    ASSERT_TRUE(standing);
    EXPECT_TRUE(standing->gameObject()->activeSelf());
    EXPECT_TRUE(shown(standing->m_dragshowform));
    EXPECT_TRUE(shown(standing->m_nameform));
    EXPECT_EQ(standing->m_nameLb->text(), "Farm");
    // The background follows the printed text: the width is cut to a whole number and 10 is added,
    // so a text 42.7 wide gives 52.
    EXPECT_EQ(standing->m_namebgSp->width(), static_cast<int>(standing->m_nameLb->printedSize().x) + 10);
    EXPECT_TRUE(shown(standing->m_levelform));
    EXPECT_EQ(standing->m_levelLb->text(), "4");

    // Under construction: the name without the level; a type that never levels: no level either.
    BaseBuildingObjectNameUI* building = plates->CreateBuildingName(11);
    EXPECT_TRUE(shown(building->m_nameform));
    EXPECT_FALSE(shown(building->m_levelform));
    EXPECT_FALSE(shown(plates->CreateBuildingName(12)->m_levelform));

    // An empty location shows neither.
    BaseBuildingObjectNameUI* empty = plates->CreateBuildingName(13);
    EXPECT_FALSE(shown(empty->m_nameform));
    EXPECT_FALSE(shown(empty->m_levelform));

    // Asking again for a location gives the same plate, refreshed.
    setBuildings({testing::buildingRec(10, 31, 5)});
    EXPECT_EQ(plates->CreateBuildingName(10), standing);
    EXPECT_EQ(standing->m_levelLb->text(), "5");

    // Deleting also removes the entry from the plate table, so the next request makes a new plate
    // instead of handing out the destroyed one.
    plates->DeleteBuildingName(10);
    EXPECT_FALSE(plates->m_buildingsUI.find(10));
    EXPECT_NE(plates->CreateBuildingName(10), standing);
}

TEST_F(BuildingNamePlateTest, PlatesMoveOverTheirBuildingsOnlyWhileTheMapExists) {
    setBuildings({testing::buildingRec(10, 31, 4)});
    BaseBuildingObjectNameUI* plate = plates->CreateBuildingName(10);
    // The plate is parked at -1, a place no location maps to, so it is plain whether the update
    // moved it.
    plate->transform()->setPosition(engine::Vector3{-1.0f, -1.0f, 0.0f});
    plates->updateUITags();
    EXPECT_FLOAT_EQ(plate->transform()->position().x, -1.0f);

    GameObject* panel = GameObject::Create("BuildPanel");
    // The map is put into the manager by hand; the plates look for it there at each update.
    buildings().p_buildingmapcontrol = panel->AddComponent<NamedMap>();
    plates->updateUITags();
    EXPECT_FLOAT_EQ(plate->transform()->position().x, 10.0f);
    // The manager lets go of the map before its panel is destroyed, so that it does not keep a map
    // that no longer exists.
    buildings().p_buildingmapcontrol.reset();
    GameObject::DestroyImmediate(panel);
}

} // namespace
} // namespace kt
