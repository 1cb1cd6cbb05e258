#pragma once
// The resource names of every asset kind: one fixed rule per kind, and for every window and
// panel name the ordered list of templates that is loaded before it is built. The position of a
// path in a list is part of the contract with the window's open function.
//
// The window and panel names are the values of the window-name constants, written here as text
// because the constants live above this layer.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kt {

class PathManager {
public:
    PathManager();
    static const std::shared_ptr<PathManager>& Instance();

    // "Prefabs/" + each registered path, in registration order; one empty text for an unknown name.
    std::vector<std::string> getWndPrefabPath(std::string_view wndName) const;
    // "Prefabs/" + each registered path; none for an unknown name.
    std::optional<std::vector<std::string>> getWndPanelPrefabPath(std::string_view panelName) const;
    // Every template a window or panel can open ("Prefabs/" + its path, each once, in registration
    // order), with the names that open it; the names that are never opened are left out.
    struct OpenedTemplate {
        std::string path;
        std::vector<std::string> openedBy;
    };
    std::vector<OpenedTemplate> openedTemplates() const;

    static std::string getUIPrefabPath(std::string_view name);
    static std::string getModelPrefab(std::string_view name);
    static std::string getEquipModelPrefab(std::string_view name);
    static std::string getItemModelPrefab(std::string_view name);
    static std::string getEquipMeshResource(std::string_view name);
    static std::string getEquipMaterialResource(std::string_view name);
    static std::string getScenePrefabPath(std::string_view name);
    static std::string getSceneRootPath(std::string_view name);
    static std::string getMapPrefab(std::string_view sceneName, std::string_view name);
    static std::string getSceneLightMapPath(std::string_view sceneName, std::string_view name);
    static std::string getEffectPath(std::string_view name);
    static std::string getSceneEffectPath(std::string_view name);
    static std::string getUIEffectsPath(std::string_view name);
    static std::string getShaderPath(std::string_view name);
    static std::string getSceneSound(std::string_view name);
    static std::string getUIEffectSound(std::string_view name);
    static std::string getGuideSound(std::string_view name);
    static std::string getSkillSound(std::string_view name);
    static std::string getHeroTexture(std::string_view name);
    static std::string getTexturePath(std::string_view name);
    static std::string getTextureMaterialPath(std::string_view name);
    static std::string getMainUIBroadLabelPath();
    static std::string getHeadPath();

    size_t windowCount() const { return m_wndOrder.size(); }
    size_t panelCount() const { return m_panelOrder.size(); }
    // Registered names in registration order.
    const std::vector<std::string>& windowNames() const { return m_wndOrder; }
    const std::vector<std::string>& panelNames() const { return m_panelOrder; }

    struct FolderLine {
        const char* folder;
        int count;
        const char* entries;
    };
    static const FolderLine WND_LINES[];
    static const size_t WND_LINE_COUNT;
    static const FolderLine PANEL_LINES[];
    static const size_t PANEL_LINE_COUNT;
    static const char* const FURTHER_TEMPLATES[];
    static const size_t FURTHER_TEMPLATE_COUNT;

    // The registered names that nothing opens, each with why: their templates need not ship, and
    // the content check asks only for the templates of the other names.
    struct NeverOpened {
        const char* name;
        const char* why;
    };
    static const NeverOpened NEVER_OPENED[];
    static const size_t NEVER_OPENED_COUNT;
    static bool neverOpened(std::string_view name);

private:
    using Table = std::unordered_map<std::string, std::vector<std::string>>;
    static void fill(const FolderLine* lines, size_t count, Table& table, std::vector<std::string>& order);
    Table WndPrefabPath;
    Table PanelPrefabPath;
    std::vector<std::string> m_wndOrder;
    std::vector<std::string> m_panelOrder;
};

} // namespace kt
