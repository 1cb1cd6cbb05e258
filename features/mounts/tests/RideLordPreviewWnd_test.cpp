// The lord-on-mount preview: the lord's own model seated on the mount before any advance, on a
// far stage rendering into its own texture, under the window's light, which closing restores; a
// model finished after the window went is placed nowhere.
#include "features/mounts/RideLordPreviewWnd.h"
#include "features/mounts/tests/RideWindowsTestSupport.h"

#include "features/player/MainLordManager.h"
#include "world/scene/SceneManager.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using A = AttrKeyDefine;
using testing::horseOf;

// Opens the lord-on-mount preview by its window name and checks what its stage holds, then what
// the close gives back. SetUp feeds the tables, sets the lord's proto and serves the layouts; a
// test then fills the horse store and calls open, which looks the mount up by id and runs frames
// until the manager holds the window. The lord's proto and the store have to be in place before
// open is called.
class RideLordPreviewWndTest : public testing::RideWindowsTest {
protected:
    void SetUp() override {
        RideWindowsTest::SetUp();
        tables.feed(R"({"servant_hero_proto": {"951": {"star": 5, "herotype": 3}},
                        "lord_hero_proto": {"10001": {"res_id": 5001}},
                        "model_config": {"5001": {"bar_scale": 2, "angle": 30}}})");
        Global::use<MainLordManager>().getMainLordData()->init(A::ATTR_PROTOID, World::AttrValue(int32_t{10001}));
        serve(WndNameDefine::RIDE_WITH_ROLE_PRE_WND_NAME, {"Ride/RideWithRolePreviewWnd", ""});
    }
    RideWithRolePreWnd* open(int64_t id) {
        return openRide<RideWithRolePreWnd>(WndNameDefine::RIDE_WITH_ROLE_PRE_WND_NAME, {ride().getOneRideData(id)},
                                            &RideManager::m_ridewithroleprewnd);
    }
};

TEST_F(RideLordPreviewWndTest, TheLordRidesTheMountsBaseLookUnderTheWindowsLight) {
    initHorses({horseOf(7, 951).adv(3)});
    // Counted before the window opens, because the stack may already hold lights: one more is
    // expected while the preview stands, and this same number once it has closed.
    const size_t lights = Global::use<SceneManager>().renderStack().size();
    RideWithRolePreWnd* w = open(7);
    ASSERT_TRUE(w);
    // The lord's proto 10001 leads through lord_hero_proto to res_id 5001.
    EXPECT_EQ(w->stage().modelId(), 5001);
    // The mount is at advance 3, yet the stage is expected to name the plain proto 951.
    EXPECT_EQ(w->stage().ride(), 951);
    ASSERT_TRUE(w->stage().model());
    ASSERT_TRUE(w->stage().stage());
    EXPECT_EQ(w->stage().stage()->transform()->localPosition(), (engine::Vector3{3000, 2000, 0}));
    // Taken before the close, because the last check asks the texture again once the window has
    // gone.
    const auto tex = w->stage().renderTexture();
    ASSERT_TRUE(tex);
    EXPECT_EQ(tex->width(), 930);
    EXPECT_EQ(tex->height(), 930);
    EXPECT_EQ(tex->depth(), 24);
    ASSERT_EQ(Global::use<SceneManager>().renderStack().size(), lights + 1);
    EXPECT_EQ(w->m_wndtitleLb ? w->m_wndtitleLb->text() : std::string(), "Preview with Lord");

    pw->hide(WndNameDefine::RIDE_WITH_ROLE_PRE_WND_NAME, {});
    frames(30);
    EXPECT_FALSE(ride().m_ridewithroleprewnd);
    EXPECT_EQ(Global::use<SceneManager>().renderStack().size(), lights);
    EXPECT_FALSE(tex->isCreated());
}

TEST_F(RideLordPreviewWndTest, WithoutTheLordsRowNoModelIsBuilt) {
    initHorses({horseOf(7, 951)});
    // Replaces the 10001 of SetUp with a proto that has no row, so the window opens but finds no
    // model id.
    Global::use<MainLordManager>().getMainLordData()->init(A::ATTR_PROTOID, World::AttrValue(int32_t{10002}));
    RideWithRolePreWnd* w = open(7);
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->stage().model());
    EXPECT_NE(logText().find("lord_hero_proto has no row 10002"), std::string::npos);
}

} // namespace
} // namespace kt
