#include "core/assets/PathManager.h"

#include <gtest/gtest.h>
#include <map>

namespace kt {
namespace {

TEST(PathManagerTest, TemplateListsInRegistrationOrder) {
    const PathManager& pm = *PathManager::Instance();
    EXPECT_EQ(pm.windowCount(), 372u);
    EXPECT_EQ(pm.panelCount(), 25u);
    EXPECT_EQ(pm.getWndPrefabPath("ItemWnd"),
              (std::vector<std::string>{"Prefabs/UI/Item/NewItemWnd.prefab", "Prefabs/UI/Base/BaseWndTitleNode.prefab",
                                        "Prefabs/UI/Item/itemCell.prefab", "Prefabs/UI/Equip/GemStonecell.prefab"}));
    EXPECT_EQ(
        pm.getWndPrefabPath("FieldResultWnd"),
        (std::vector<std::string>{"Prefabs/UI/Field/FieldResultWnd.prefab",
                                  "Prefabs/Item/jiesuan/JiesuanLosePrefab.prefab", "Prefabs/UI/Item/itemCell.prefab",
                                  "Prefabs/UI/Role/BaseRoleCell.prefab", "Prefabs/UI/Base/BaseDianZan.prefab"}));
    EXPECT_EQ(pm.getWndPrefabPath("common_dialog"), pm.getWndPrefabPath("top_dialog"));
    EXPECT_EQ(pm.getWndPrefabPath("LeagueCheckOtherWnd"), pm.getWndPrefabPath("LeagueManagerWnd"));
    EXPECT_EQ(pm.getWndPrefabPath("TestWnd").front(), "Prefabs/UI/College/WorldPanel.prefab");
    EXPECT_EQ(pm.getWndPrefabPath("WorldWNd").front(), "Prefabs/UI/Field/WorldPanel.prefab");
    for (const char* unknown : {"auto_battle_wnd", "itemwnd", ""}) {
        EXPECT_EQ(pm.getWndPrefabPath(unknown), std::vector<std::string>{""}) << unknown;
    }
    ASSERT_TRUE(pm.getWndPanelPrefabPath("RideLevelUpPanle"));
    EXPECT_EQ(*pm.getWndPanelPrefabPath("RideLevelUpPanle"),
              std::vector<std::string>{"Prefabs/UI/Ride/RideLevelupPanel.prefab"});
    EXPECT_FALSE(pm.getWndPanelPrefabPath("ItemWnd"));
    // Each query builds a new list.
    auto list = pm.getWndPrefabPath("ItemWnd");
    list[0] = "changed";
    EXPECT_EQ(pm.getWndPrefabPath("ItemWnd")[0], "Prefabs/UI/Item/NewItemWnd.prefab");
}

TEST(PathManagerTest, EachFurtherTemplateStandsInAsManyListsAsRegistered) {
    const PathManager& pm = *PathManager::Instance();
    std::map<std::string, int> lists;
    for (auto& w : pm.windowNames()) {
        auto paths = pm.getWndPrefabPath(w);
        for (size_t i = 1; i < paths.size(); ++i) {
            lists[paths[i]]++;
        }
    }
    const std::map<std::string, int> expected = {{"UI/Item/itemCell.prefab", 95},
                                                 {"UI/Role/BaseRoleCell.prefab", 18},
                                                 {"UI/Bar/BaseRoleCell.prefab", 17},
                                                 {"UI/League/LeagueFlagCell.prefab", 12},
                                                 {"UI/Base/BaseDianZan.prefab", 10},
                                                 {"Item/choukatai/ModelDisplay.prefab", 8},
                                                 {"UI/Buildings/BuildingLeftNode.prefab", 8},
                                                 {"UI/MainUI/MiniChat.prefab", 3},
                                                 {"UI/Tech/TechWithStateCell.prefab", 1}};
    for (auto& [path, n] : expected) {
        EXPECT_EQ(lists["Prefabs/" + path], n) << path;
    }
    size_t total = 0;
    for (auto& [p, n] : lists) {
        total += static_cast<size_t>(n);
    }
    EXPECT_EQ(lists.size(), PathManager::FURTHER_TEMPLATE_COUNT);
    EXPECT_EQ(total, 243u); // the sum of the registered list counts
}

TEST(PathManagerTest, FixedRules) {
    EXPECT_EQ(PathManager::getUIPrefabPath("Item/itemCell"), "Prefabs/UI/Item/itemCell.prefab");
    EXPECT_EQ(PathManager::getItemModelPrefab("choukatai/ModelDisplay"), "Prefabs/Item/choukatai/ModelDisplay.prefab");
    EXPECT_EQ(PathManager::getModelPrefab("m1"), "Prefabs/Creature/m1.prefab");
    EXPECT_EQ(PathManager::getMapPrefab("S", "t"), "Prefabs/Scenes/S/t.prefab");
    EXPECT_EQ(PathManager::getSceneLightMapPath("S", "t"), "Prefabs/Scenes/S/t.exr");
    EXPECT_EQ(PathManager::getShaderPath("ui/MobileBlur"), "Shader/ui/MobileBlur.shader");
    EXPECT_EQ(PathManager::getSkillSound("hit"), "Sound/Skill/hit.mp3");
    EXPECT_EQ(PathManager::getUIEffectSound("click.mp3"), "Sound/UIEffect/click.mp3");
    EXPECT_EQ(PathManager::getEquipMeshResource("x"), "");
    EXPECT_EQ(PathManager::getEquipMaterialResource("x"), "");
    EXPECT_EQ(PathManager::getHeroTexture("h"), "ArtResource/UI/texture/role/h.png");
    EXPECT_EQ(PathManager::getTextureMaterialPath("h"), "ArtResource/UI/texture/h.mat");
    EXPECT_EQ(PathManager::getMainUIBroadLabelPath(), "UI/MainUI/BroadLabel.prefab");
    EXPECT_EQ(PathManager::getHeadPath(), "UI/ThingHead/BaseHead.prefab");
    EXPECT_EQ(PathManager::getUIEffectsPath(""), "Prefabs/PublishEffects/UI/.prefab");
}

} // namespace
} // namespace kt
