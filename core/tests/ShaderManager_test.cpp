/*
 * Runs the shader cache, the font list and the script placeholders against a small saved bundle. A
 * request only starts the work; a later frame delivers it, so the tests check the state before and
 * after calling frame(). The managers and the placeholders' game code are reached through static
 * state, which makes the order of setup, calls and frames matter.
 */
#include "core/assets/ScriptLoad.h"
#include "core/testing/AssetsFixture.h"
#include "engine/ComponentRegistry.h"
#include "engine/Instantiate.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using testing::AssetsTest;
using testing::bundleBytes;

class ShaderManagerTest : public AssetsTest {
protected:
    void SetUp() override {
        AssetsTest::SetUp();
        std::map<std::string, std::string> assets = {{"Shader/ui/MobileBlur.shader", "Shader \"ui/MobileBlur\" {}"},
                                                     {"Font/FZHJT.TTF", "f"},
                                                     {"Font/FZPW.ttf", "p"}};
        writeSaved("base.bundle", bundleBytes(assets));
        std::string xml = "<root><resource>";
        // FZHJTJC.ttf is in the index but not in the bundle above, so its load ends with nothing;
        // the font test depends on that gap.
        for (const char* p : {"Shader/ui/MobileBlur.shader", "Font/FZHJT.TTF", "Font/FZHJTJC.ttf", "Font/FZPW.ttf"}) {
            xml += "<r p=\"" + std::string(p) + "\" b=\"base.bundle\"/>";
        }
        xml += "</resource><bundle><b f=\"base.bundle\"/></bundle></root>";
        index(xml);
        engine::PrefabIO::setBlankMode(false);
    }
};

TEST_F(ShaderManagerTest, ShadersFillOnceAndUnknownNamesFallBack) {
    ShaderManager& sm = ShaderManager::Instance();
    engine::Shader* fallback = engine::Shader::Find("Unlit/Texture");
    ASSERT_NE(fallback, nullptr);
    sm.InitShaders();
    EXPECT_EQ(sm.getShader(ShaderManager::SHADER_UI_BLUR), fallback); // not delivered yet
    frame();
    ASSERT_NE(sm.getShader(ShaderManager::SHADER_UI_BLUR), nullptr);
    EXPECT_EQ(sm.getShader(ShaderManager::SHADER_UI_BLUR)->shaderName(), "ui/MobileBlur");
    EXPECT_EQ(sm.getShader("not/listed"), fallback);
    EXPECT_EQ(sm.getShader("character/character_fade"), nullptr); // nothing came: an empty entry, not the fallback
    // Names that delivered nothing are counted too, so the cache holds one entry for each name in
    // the preload list. A second InitShaders must leave that number as it is.
    size_t cached = sm.cachedCount();
    EXPECT_EQ(cached, ShaderManager::preLoadShaderList().size());
    sm.InitShaders();
    frame();
    // The fake transport saw no request at all, not even for the first fill, because the bundle
    // was written as a saved file.
    EXPECT_EQ(fake->requests().size(), 0u);
    EXPECT_EQ(sm.cachedCount(), cached);
    // Shaders are never disposed: their resources stay in the table.
    EXPECT_NE(rm().findResource("Shader/ui/MobileBlur.shader"), nullptr);
}

TEST_F(ShaderManagerTest, FontsArriveInOneRequestWithEmptyEntriesKept) {
    FontManager& fm = FontManager::Instance();
    fm.InitFonts();
    EXPECT_TRUE(fm.fonts().empty());
    frame();
    ASSERT_EQ(fm.fonts().size(), 3u);
    EXPECT_TRUE(fm.fonts()[0]);
    EXPECT_FALSE(fm.fonts()[1]); // missing from the bundle
    // The empty entry keeps its place, so the font after it stays at position 2. Code that picks a
    // font by position has to test the entry first.
    EXPECT_TRUE(fm.fonts()[2]);
    fm.InitFonts();
    frame();
    // Still 3 and not 6: a second InitFonts does not append the list again.
    EXPECT_EQ(fm.fonts().size(), 3u);
}

class Hero : public engine::Behaviour {
public:
    std::string_view typeName() const override { return "Game.Hero"; }
};

TEST_F(ShaderManagerTest, ScriptPlaceholdersBecomeTheirGameCodeComponent) {
    engine::ComponentRegistry::registerType<Hero>("Game.Hero");
    ScriptLoad::registerType();
    // The game code is static, so it is cleared first to make the placeholders wait.
    ScriptLoad::setGameCode(nullptr);
    auto* early = engine::GameObject::Create("early");
    auto* ph = early->AddComponent<ScriptLoad>();
    ph->Script = "Game.Hero";
    auto* empty = engine::GameObject::Create("empty")->AddComponent<ScriptLoad>();
    auto* evil = engine::GameObject::Create("evil")->AddComponent<ScriptLoad>();
    evil->Script = "ScriptLoad"; // registered with the engine, but no game code
    // A placeholder without game code is not a failure: it stays through these frames and is
    // resolved later.
    frames(2);
    EXPECT_EQ(early->findComponent<Hero>(), nullptr);
    // Game.Hero is the only name the game code lists, so being registered with the engine is not
    // enough for the other script.
    ScriptLoad::setGameCode(std::make_shared<ScriptLoad::GameCode>(ScriptLoad::GameCode{"Game.Hero"}));
    frame();
    EXPECT_NE(early->findComponent<Hero>(), nullptr);
    // The placeholder removes itself once its component is there, while the one with no script
    // name stays.
    EXPECT_EQ(early->findComponent<ScriptLoad>(), nullptr);
    EXPECT_NE(empty->gameObject()->findComponent<ScriptLoad>(), nullptr);
    EXPECT_NE(logText().find("the game code has no component type ScriptLoad"), std::string::npos);
    // Placeholders in prefabs name their script.
    auto tpl =
        engine::PrefabIO::parse("Prefabs/p.prefab", R"({"components":[{"type":"ScriptLoad","Script":"Game.Hero"}]})")
            .value();
    engine::GameObject* copy = engine::Instantiate(tpl.get());
    // One frame is enough for the copy, as the game code is already set.
    frame();
    EXPECT_NE(copy->findComponent<Hero>(), nullptr);
    ScriptLoad::setGameCode(nullptr);
}

} // namespace
} // namespace kt
