// What a picture load brings onto a texture widget: a material replaces the widget's own texture,
// a texture replaces a material, and anything else leaves no stale picture.
#include "ui/utils/LoadedPicture.h"

#include "engine/ui/UITexture.h"
#include "ui/tests/WidgetTestSupport.h"

#include <gtest/gtest.h>
#include <memory>

namespace kt {
namespace {

using engine::ui::UITexture;

class LoadedPictureTest : public testing::WidgetTest {};

TEST_F(LoadedPictureTest, EachKindOfLoadEndsWithTheRightPicture) {
    auto* material = engine::AssetStore::adopt(
        std::make_unique<engine::Material>("ArtResource/UI/texture/role_7.mat", "Unlit/Transparent Colored"));
    material->properties().setMainTexture("role_7");
    auto* picture = engine::AssetStore::adopt(std::make_unique<engine::Texture2D>(
        "ArtResource/UI/texture/role/hero_3.png", std::vector<uint8_t>{}, 256, 512));
    auto* text = engine::AssetStore::adopt(std::make_unique<engine::TextAsset>("notes.txt", std::vector<uint8_t>{}));
    struct Case {
        const char* name;
        engine::Object* loaded;
        bool shown;
        engine::Material* material;
        const char* picture;
    };
    const Case cases[] = {
        {"a material", material, true, material, "role_7"},
        {"a texture", picture, true, nullptr, "hero_3"},
        {"a text", text, false, nullptr, ""},
        {"nothing", nullptr, false, nullptr, ""},
    };
    for (const Case& c : cases) {
        auto* tex = child(layer, "roletexture")->AddComponent<UITexture>();
        // What the layout showed before the load, and a material from an earlier load.
        tex->setMainTexture(std::make_shared<engine::ui::Texture>("placeholder", 8, 8));
        if (c.loaded != material) {
            tex->setMaterial(material);
        }
        EXPECT_EQ(widget::showLoadedPicture(tex, AssetObject(c.loaded)), c.shown) << c.name;
        EXPECT_EQ(tex->material(), c.material) << c.name;
        EXPECT_EQ(tex->pictureName(), c.picture) << c.name;
        if (c.loaded == picture) {
            ASSERT_TRUE(tex->mainTexture()) << c.name;
            EXPECT_EQ(tex->mainTexture()->width(), 256);
        } else {
            EXPECT_FALSE(tex->mainTexture()) << c.name;
        }
    }
    EXPECT_FALSE(widget::showLoadedPicture(nullptr, AssetObject(material)));
}

} // namespace
} // namespace kt
