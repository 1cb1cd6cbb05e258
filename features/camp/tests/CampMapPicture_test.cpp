// The camp information window's map: the material its camp row names arrives as the map's picture.
#include "core/testing/ServedBundle.h"
#include "engine/ui/UITexture.h"
#include "features/camp/CampManager.h"
#include "features/camp/CampServices.h"
#include "features/camp/CampWindows.h"
#include "features/player/tests/PlayerTestSupport.h"
#include "ui/utils/WidgetAccess.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

// Opens the camp information window from a server message and watches the picture of its map
// widget. The camp row's mappath leads to a material in a served bundle, which arrives some frames
// later, so the tests step frames with an upper limit instead of expecting it at once. Camp 1's
// material is served and camp 2's is not, which gives the found and the missing case in one
// window.
class CampMapPictureTest : public testing::PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        assets->fixtures["Prefabs/UI/Camp/CampInfoWnd.prefab"] =
            kt::testing::contentPath("Prefabs/UI/Camp/CampInfoWnd.prefab");
        tables.feed(R"({"force_proto": {"1": {"name_key": "F1", "mappath": "camp_map_1"},
                                        "2": {"name_key": "F2", "mappath": "camp_map_gone"}},
                        "force_common_proto": {"3": {"values": [200]}, "4": {"values": [3600]}}})");
        Global::install<CampManager>();
    }
    void TearDown() override {
        // The hooks are reached through a global accessor, so they are reset here to keep one
        // test's hooks from reaching the next.
        CampHooks::reset();
        PlayerTest::TearDown();
    }
    // Returns the map widget of the window that a camp information message for `force` opens, or
    // null when the window has not appeared within ten frames. Both camps are listed in the
    // message so that the window can page from one to the other.
    engine::ui::UITexture* openMap(int32_t force) {
        qz_net::force_info_s2c m;
        m.force = static_cast<uint8_t>(force);
        for (int32_t id : {1, 2}) {
            qz_net::force_info i;
            i.force = static_cast<uint8_t>(id);
            m.list.push_back(i);
        }
        receive(m);
        for (int i = 0; i < 10 && !Global::use<CampManager>().m_campinfownd; ++i) {
            frame();
        }
        CampInfoWnd* wnd = Global::use<CampManager>().m_campinfownd.get();
        return wnd ? UIUtils::componentAt<engine::ui::UITexture>(wnd->gameObject(), "node/maptexture") : nullptr;
    }
};

TEST_F(CampMapPictureTest, TheCampsMapMaterialBecomesThePictureAndAnUnknownOneLeavesItAsItWas) {
    // Spelt as a map: with one file, bare braces also read as a copy of a bundle made of it.
    testing::ServedBundle served(std::map<std::string, std::string>{
        {"ArtResource/UI/texture/camp_map_1.mat", R"({"shader": "Unlit/Transparent", "mainTexture": "camp_map_1"})"}});
    engine::ui::UITexture* map = openMap(1);
    ASSERT_TRUE(map);
    for (int i = 0; i < 20 && !map->material(); ++i) {
        frame();
    }
    ASSERT_TRUE(map->material());
    EXPECT_EQ(map->pictureName(), "camp_map_1");
    // The name comes from the material's description. No texture of that name is served, so the
    // picture is known by name while the texture itself stays null.
    EXPECT_FALSE(map->mainTexture());

    // Paging forward moves from camp 1 to camp 2, whose mappath is camp_map_gone.
    Global::use<CampManager>().m_campinfownd->page(true);
    frames(5);
    EXPECT_EQ(map->pictureName(), "camp_map_1") << "no bundle holds camp 2's map: the picture stays";
}

} // namespace
} // namespace kt
