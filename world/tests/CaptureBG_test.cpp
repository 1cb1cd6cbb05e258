// Window backgrounds taken from a camera: the blurred picture at half the interface's size, its
// down-sampled blur passes, its reuse while the camera stands still; the grey picture; and the
// mirror of the interface camera.
#include "core/assets/ShaderManager.h"
#include "engine/VisualRecorder.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/UICamera.h"
#include "ui/root/UIManager.h"
#include "world/camera/CaptureBG.h"
#include "world/tests/World3DSupport.h"

#include <gmock/gmock.h>

namespace kt::testing {
namespace {

using engine::VisualRecorder;
using engine::ui::Graphics;
using ::testing::ElementsAre;

// Shared by the capture tests: loaded shaders, a 1334x750 interface and a recorder that notes
// renders, blits and reads as text, so the tests compare the work done and not pixels.
class CaptureBGTest : public World3DTest {
protected:
    // The captures use these two shaders by name, so they are added to the test's assets before
    // the shader manager loads them.
    std::map<std::string, std::string> extraAssets() override {
        return {{"Shader/ui/MobileBlur.shader", "Shader \"ui/MobileBlur\" {}"},
                {"Shader/ui/BrenvoUnlitTransparentGrayColored.shader",
                 "Shader \"ui/BrenvoUnlitTransparentGrayColored\" {}"}};
    }
    void SetUp() override {
        World3DTest::SetUp();
        ShaderManager::Instance().reset();
        ShaderManager::Instance().InitShaders();
        // Gives the shader loading a few frames to finish before a capture asks for a shader.
        frames(2, 10);
        Graphics::reset();
        // The instance remembers its last picture and the camera's place, so one left from an
        // earlier test could answer without rendering.
        Module::CaptureBG::dropInstance();
        UIScreen::Instance().setScreenSize(1334, 750);
        cam = makeCamera("World Camera", true);
        // Cleared last, so that nothing recorded while setting up counts in a test.
        VisualRecorder::clear();
    }
    void TearDown() override {
        // The screen size is shared with other tests and goes back to 1136x640.
        UIScreen::Instance().setScreenSize(1136, 640);
        Module::CaptureBG::dropInstance();
        Graphics::reset();
        ShaderManager::Instance().reset();
        World3DTest::TearDown();
    }
    static Module::CaptureBG& capture() { return *Module::CaptureBG::Instance(); }
    engine::Camera* cam = nullptr;
};

// The picture is half of 1334x750, 667x375. Down-sampling by 3 halves it three times, 667 / 8 = 83
// and 375 / 8 = 46, rounded down. Two iterations run passes 1 and 2 twice at that size, then a
// plain copy returns to full picture size.
TEST_F(CaptureBGTest, TheBlurRendersAtHalfSizeBlursSmallerAndGivesEveryTargetBack) {
    auto tex = capture().Capture(cam, 4.0f, 3, 2);
    ASSERT_TRUE(tex);
    EXPECT_EQ(tex->width(), 667);
    EXPECT_EQ(tex->height(), 375);
    EXPECT_THAT(VisualRecorder::detailsOf("camera.render"), ElementsAre("into 667x375"));
    EXPECT_THAT(VisualRecorder::detailsOf("graphics.blit"),
                ElementsAre("667x375 -> 83x46 ui/MobileBlur pass 0", "83x46 -> 83x46 ui/MobileBlur pass 1",
                            "83x46 -> 83x46 ui/MobileBlur pass 2", "83x46 -> 83x46 ui/MobileBlur pass 1",
                            "83x46 -> 83x46 ui/MobileBlur pass 2", "83x46 -> 667x375"));
    // The blur widens with each iteration: the size over the down-sampling, plus the iteration.
    EXPECT_THAT(VisualRecorder::detailsOf("material.float"), ElementsAre("_Parameter 0.5", "_Parameter 1.5"));
    EXPECT_THAT(VisualRecorder::detailsOf("texture.read"), ElementsAre("667x375 from 667x375 into CaptureBlur"));
    EXPECT_EQ(Graphics::temporariesInUse(), 0u);
    // The active render target is put back to none, so later drawing does not land in a released
    // target.
    EXPECT_FALSE(Graphics::active());

    // No iterations: down-sampled and copied back only.
    VisualRecorder::clear();
    // Moved so that the capture really renders; a still camera could be given the earlier picture.
    cam->transform()->setPosition({1, 0, 0});
    capture().Capture(cam, 2.0f, 0, 0);
    EXPECT_THAT(VisualRecorder::detailsOf("graphics.blit"),
                ElementsAre("667x375 -> 667x375 ui/MobileBlur pass 0", "667x375 -> 667x375"));
}

// The camera's place is compared with a small tolerance: a shift of 0.000005 still counts as
// standing still, 0.00002 does not.
TEST_F(CaptureBGTest, AStillCameraGetsTheSamePictureWithoutRenderingAgain) {
    auto first = capture().Capture(cam, 2.0f, 0, 1);
    auto again = capture().Capture(cam, 2.0f, 0, 1);
    EXPECT_EQ(first, again);
    EXPECT_EQ(VisualRecorder::detailsOf("camera.render").size(), 1u);
    cam->transform()->setPosition({0.000005f, 0, 0});
    capture().Capture(cam, 2.0f, 0, 1);
    EXPECT_EQ(VisualRecorder::detailsOf("camera.render").size(), 1u);
    cam->transform()->setPosition({0.00002f, 0, 0});
    auto moved = capture().Capture(cam, 2.0f, 0, 1);
    EXPECT_EQ(VisualRecorder::detailsOf("camera.render").size(), 2u);
    // Every capture overwrites the one texture.
    EXPECT_EQ(moved, first);
}

// Unlike the blurred picture, a grey one is never reused: the camera stands still and is rendered
// twice, and the first texture keeps its own picture.
TEST_F(CaptureBGTest, EachGreyPictureIsANewTextureAtTheInterfaceSize) {
    auto a = capture().CaptureGrayTexture(cam);
    auto b = capture().CaptureGrayTexture(cam);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->width(), 1334);
    EXPECT_EQ(a->height(), 750);
    EXPECT_EQ(VisualRecorder::detailsOf("camera.render").size(), 2u);
    EXPECT_EQ(VisualRecorder::detailsOf("graphics.blit").front(),
              "1334x750 -> 1334x750 ui/BrenvoUnlitTransparentGrayColored pass 0");
    EXPECT_EQ(Graphics::temporariesInUse(), 0u);
}

// Negating m[0][0] of the projection flips x on the screen. The vertical term m[1][1] must equal
// that of a freshly built projection.
TEST_F(CaptureBGTest, TheMirrorFlipsTheCameraPictureLeftToRightOnce) {
    const float plain = cam->projectionMatrix().m[0][0];
    auto* mirror = cam->gameObject()->AddComponent<Module::MirrorCamera>();
    // Added after the mirror, so the mirrored flag has to reach an interface camera that was not
    // there when the mirror was attached.
    auto* ui = cam->gameObject()->AddComponent<engine::ui::UICamera>();
    ASSERT_TRUE(mirror);
    frames(3, 30);
    EXPECT_FLOAT_EQ(cam->projectionMatrix().m[0][0], -plain);
    EXPECT_FLOAT_EQ(cam->projectionMatrix().m[1][1],
                    engine::Matrix4x4::Perspective(60, cam->aspect, 0.3f, 1000).m[1][1]);
    EXPECT_TRUE(ui->mirrored());
}

} // namespace
} // namespace kt::testing
