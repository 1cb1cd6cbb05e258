/*
 * Turns the names of windows, panels and game assets into resource paths. The constructor parses
 * the registration lines into two tables, one for windows and one for panels, and throws
 * std::logic_error when they contradict themselves. The window and panel lookups and
 * openedTemplates then read those tables and put "Prefabs/" in front of the stored paths. The
 * remaining path methods return fixed text or plain concatenations and check neither the tables
 * nor whether the file exists.
 */
#include "core/assets/PathManager.h"

#include <stdexcept>

namespace kt {
namespace {

constexpr std::string_view PREFABS = "Prefabs/";

std::string trimSpaces(std::string_view s) {
    size_t a = s.find_first_not_of(' ');
    size_t b = s.find_last_not_of(' ');
    return a == std::string_view::npos ? std::string() : std::string(s.substr(a, b - a + 1));
}

} // namespace

PathManager::PathManager() {
    fill(WND_LINES, WND_LINE_COUNT, WndPrefabPath, m_wndOrder);
    fill(PANEL_LINES, PANEL_LINE_COUNT, PanelPrefabPath, m_panelOrder);
    // Runs after both fills because a name may be registered in either table; a misspelt entry
    // stops construction here.
    for (size_t i = 0; i < NEVER_OPENED_COUNT; ++i) {
        const std::string name = NEVER_OPENED[i].name;
        if (!WndPrefabPath.contains(name) && !PanelPrefabPath.contains(name)) {
            throw std::logic_error("a name marked never opened is not registered: " + name);
        }
    }
}

bool PathManager::neverOpened(std::string_view name) {
    for (size_t i = 0; i < NEVER_OPENED_COUNT; ++i) {
        if (name == NEVER_OPENED[i].name) {
            return true;
        }
    }
    return false;
}

std::vector<PathManager::OpenedTemplate> PathManager::openedTemplates() const {
    std::vector<OpenedTemplate> out;
    // Maps a path to its index in `out`; an index stays good when push_back moves the elements,
    // which a pointer would not.
    std::unordered_map<std::string, size_t> at;
    auto add = [&](const Table& table, const std::vector<std::string>& order) {
        for (const std::string& name : order) {
            if (neverOpened(name)) {
                continue;
            }
            for (const std::string& p : table.at(name)) {
                const std::string path = std::string(PREFABS) + p;
                // out.size() is the index the new entry will get, so the emplace must come before
                // push_back. If names A and B share one template, A creates the entry and B is
                // appended to its `openedBy`.
                auto [it, fresh] = at.emplace(path, out.size());
                if (fresh) {
                    out.push_back({path, {}});
                }
                out[it->second].openedBy.push_back(name);
            }
        }
    };
    add(WndPrefabPath, m_wndOrder);
    add(PanelPrefabPath, m_panelOrder);
    return out;
}

void PathManager::fill(const FolderLine* lines, size_t count, Table& table, std::vector<std::string>& order) {
    for (size_t l = 0; l < count; ++l) {
        const FolderLine& line = lines[l];
        std::string_view rest = line.entries;
        int made = 0;
        while (!rest.empty()) {
            size_t comma = rest.find(',');
            std::string_view entry = rest.substr(0, comma);
            rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
            std::string text = trimSpaces(entry);
            // "Name (File) +T1 +T2"
            size_t space = text.find(' ');
            std::string name = text.substr(0, space);
            std::string file = name;
            std::string tail = space == std::string::npos ? std::string() : text.substr(space + 1);
            if (!tail.empty() && tail[0] == '(') {
                // For "Bag (BagWnd) +T2" the name is Bag, `close` is 7 and the file is the 6
                // characters between the parentheses; the tail becomes " +T2". Without parentheses
                // the file takes the entry's name.
                size_t close = tail.find(')');
                file = tail.substr(1, close - 1);
                tail = close + 1 < tail.size() ? tail.substr(close + 1) : std::string();
            }
            // No separator is inserted, so the folder text has to end in "/" itself. This path
            // comes first in the list, ahead of the further templates.
            std::vector<std::string> paths{std::string(line.folder) + file + ".prefab"};
            size_t pos = 0;
            while ((pos = tail.find("+T", pos)) != std::string::npos) {
                // stoul stops at the first character after the number that is no digit, so "+T1
                // +T2" gives 1 and then 2, which pick FURTHER_TEMPLATES[0] and [1]. A "+T" with no
                // number behind it makes stoul throw.
                size_t code = std::stoul(tail.substr(pos + 2));
                if (code < 1 || code > FURTHER_TEMPLATE_COUNT) {
                    throw std::logic_error("unknown further template code in the registration of " + name);
                }
                paths.emplace_back(FURTHER_TEMPLATES[code - 1]);
                // Moves past this "+T"; otherwise find would return the same one for ever.
                pos += 2;
            }
            if (!table.emplace(name, std::move(paths)).second) {
                throw std::logic_error("template list registered twice: " + name);
            }
            order.push_back(name);
            ++made;
        }
        // The stated count catches a lost comma: "Bag Shop" parses as the single name Bag with an
        // ignored tail, so a line that promises 2 names fails here.
        if (made != line.count) {
            throw std::logic_error("template registration of " + std::string(line.folder) + " lists " +
                                   std::to_string(made) + " names, not " + std::to_string(line.count));
        }
    }
}

const std::shared_ptr<PathManager>& PathManager::Instance() {
    // If the constructor throws, the static stays uninitialised and the next call tries again.
    static std::shared_ptr<PathManager> instance = std::make_shared<PathManager>();
    return instance;
}

std::vector<std::string> PathManager::getWndPrefabPath(std::string_view wndName) const {
    auto it = WndPrefabPath.find(std::string(wndName));
    if (it == WndPrefabPath.end()) {
        // An unknown window gives a list with one empty string, so a caller has to test the first
        // element and not the list's size. Panels differ: getWndPanelPrefabPath answers an unknown
        // name with nullopt.
        return {std::string()};
    }
    std::vector<std::string> out;
    out.reserve(it->second.size());
    for (auto& p : it->second) {
        out.push_back(std::string(PREFABS) + p);
    }
    return out;
}

std::optional<std::vector<std::string>> PathManager::getWndPanelPrefabPath(std::string_view panelName) const {
    auto it = PanelPrefabPath.find(std::string(panelName));
    if (it == PanelPrefabPath.end()) {
        return std::nullopt;
    }
    std::vector<std::string> out;
    for (auto& p : it->second) {
        out.push_back(std::string(PREFABS) + p);
    }
    return out;
}

std::string PathManager::getUIPrefabPath(std::string_view name) {
    return "Prefabs/UI/" + std::string(name) + ".prefab";
}
std::string PathManager::getModelPrefab(std::string_view name) {
    return "Prefabs/Creature/" + std::string(name) + ".prefab";
}
std::string PathManager::getEquipModelPrefab(std::string_view name) {
    return "Prefabs/Creature/" + std::string(name) + ".prefab";
}
std::string PathManager::getItemModelPrefab(std::string_view name) {
    return "Prefabs/Item/" + std::string(name) + ".prefab";
}
std::string PathManager::getEquipMeshResource(std::string_view) {
    return {};
}
std::string PathManager::getEquipMaterialResource(std::string_view) {
    return {};
}
std::string PathManager::getScenePrefabPath(std::string_view name) {
    return "Prefabs/Scenes/" + std::string(name) + ".prefab";
}
std::string PathManager::getSceneRootPath(std::string_view name) {
    return "Prefabs/Scenes/" + std::string(name) + ".prefab";
}
std::string PathManager::getMapPrefab(std::string_view sceneName, std::string_view name) {
    return "Prefabs/Scenes/" + std::string(sceneName) + "/" + std::string(name) + ".prefab";
}
std::string PathManager::getSceneLightMapPath(std::string_view sceneName, std::string_view name) {
    return "Prefabs/Scenes/" + std::string(sceneName) + "/" + std::string(name) + ".exr";
}
std::string PathManager::getEffectPath(std::string_view name) {
    return "Prefabs/PublishEffects/" + std::string(name) + ".prefab";
}
std::string PathManager::getSceneEffectPath(std::string_view name) {
    return "Prefabs/PublishEffects/scenes/" + std::string(name) + ".prefab";
}
std::string PathManager::getUIEffectsPath(std::string_view name) {
    return "Prefabs/PublishEffects/UI/" + std::string(name) + ".prefab";
}
std::string PathManager::getShaderPath(std::string_view name) {
    return "Shader/" + std::string(name) + ".shader";
}
// The scene, UI effect and guide sounds get no extension appended, so the name has to include it;
// getSkillSound adds ".mp3" itself.
std::string PathManager::getSceneSound(std::string_view name) {
    return "Sound/Scene/" + std::string(name);
}
std::string PathManager::getUIEffectSound(std::string_view name) {
    return "Sound/UIEffect/" + std::string(name);
}
std::string PathManager::getGuideSound(std::string_view name) {
    return "Sound/Guide/" + std::string(name);
}
std::string PathManager::getSkillSound(std::string_view name) {
    return "Sound/Skill/" + std::string(name) + ".mp3";
}
// Same folder tree as getTexturePath: name "a" here equals "role/a" there.
std::string PathManager::getHeroTexture(std::string_view name) {
    return "ArtResource/UI/texture/role/" + std::string(name) + ".png";
}
std::string PathManager::getTexturePath(std::string_view name) {
    return "ArtResource/UI/texture/" + std::string(name) + ".png";
}
std::string PathManager::getTextureMaterialPath(std::string_view name) {
    return "ArtResource/UI/texture/" + std::string(name) + ".mat";
}
// This path and the one in getHeadPath come without the "Prefabs/" that getUIPrefabPath puts in
// front.
std::string PathManager::getMainUIBroadLabelPath() {
    return "UI/MainUI/BroadLabel.prefab";
}
std::string PathManager::getHeadPath() {
    return "UI/ThingHead/BaseHead.prefab";
}

} // namespace kt
