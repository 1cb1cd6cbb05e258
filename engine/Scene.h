#pragma once
#include "engine/GameObject.h"

#include <memory>
#include <string>
#include <vector>

namespace kt::engine {

// A loaded scene: an ordered list of root objects that it owns.
class Asset;

class Scene {
public:
    Scene(std::string name, int buildIndex) : m_name(std::move(name)), m_buildIndex(buildIndex) {}
    const std::string& name() const { return m_name; }
    int buildIndex() const { return m_buildIndex; }
    size_t rootCount() const { return m_roots.size(); }
    GameObject* root(size_t i) const { return i < m_roots.size() ? m_roots[i].get() : nullptr; }
    GameObject* findRoot(std::string_view name, bool activeOnly) const;
    // A template scene holds a prefab asset's objects: never listed among the loaded scenes, and
    // its roots are never active in the hierarchy, so nothing in it wakes or updates.
    bool isTemplate() const { return m_owner != nullptr; }
    Asset* ownerAsset() const { return m_owner; }
    void setOwnerAsset(Asset* owner) { m_owner = owner; }

private:
    friend class GameObject;
    friend class Engine;
    std::string m_name;
    int m_buildIndex;
    Asset* m_owner = nullptr;
    std::vector<std::unique_ptr<GameObject>> m_roots;
};

} // namespace kt::engine
