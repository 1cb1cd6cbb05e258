#pragma once
// What interface effects and models draw with: renderers holding shared materials, and the
// materials themselves (a shader name, a main texture, a render queue and named vector
// properties). Nothing is drawn; the state is what sorting and clipping observe.
//
// Materials named in a prefab are shared assets: every renderer that names the same material,
// in any copy, holds the same object, as an effect's renderers share their source materials.
// Materials made in code (copies) belong to their maker, which destroys them when it goes.
#include "engine/GameObject.h"
#include "engine/ui/UIMath.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace kt {

class RenderMaterial {
public:
    RenderMaterial() = default;
    RenderMaterial(std::string name, std::string shader) : m_name(std::move(name)), m_shaderName(std::move(shader)) {}

    // A copy carrying every property of `source`.
    static std::shared_ptr<RenderMaterial> copyOf(const RenderMaterial& source);
    // The shared material of that name: the live one, else a new one with these settings.
    static std::shared_ptr<RenderMaterial> shared(const std::string& name, const std::string& shader,
                                                  const std::string& texture, int renderQueue);

    const std::string& name() const { return m_name; }
    void setName(std::string n) { m_name = std::move(n); }
    const std::string& shaderName() const { return m_shaderName; }
    const std::string& mainTexture() const { return m_mainTexture; }
    void setMainTexture(std::string t) { m_mainTexture = std::move(t); }
    int renderQueue() const { return m_renderQueue; }
    void setRenderQueue(int q) {
        m_renderQueue = q;
        ++m_queueWrites;
    }
    // How often the render queue was written (the steady state writes nothing).
    int renderQueueWrites() const { return m_queueWrites; }

    void setVector(const std::string& prop, engine::ui::Vector4 v) { m_vectors[prop] = v; }
    bool hasVector(const std::string& prop) const { return m_vectors.count(prop) != 0; }
    engine::ui::Vector4 getVector(const std::string& prop) const;

    // A destroyed material is left alone by everyone; its maker destroys it.
    bool destroyed() const { return m_destroyed; }
    void destroy() { m_destroyed = true; }

private:
    std::string m_name;
    std::string m_shaderName;
    std::string m_mainTexture;
    int m_renderQueue = -1; // -1: the shader's own queue
    int m_queueWrites = 0;
    std::map<std::string, engine::ui::Vector4> m_vectors;
    bool m_destroyed = false;
};

class Renderer : public engine::Component {
public:
    std::vector<std::shared_ptr<RenderMaterial>> sharedMaterials;

    // Prefabs: "materials": [{"name", "shader", "texture", "renderQueue"}].
    std::string_view typeName() const override { return "Renderer"; }
    void loadProperties(const engine::JsonValue& props) override;
    void saveProperties(engine::JsonValue& props) const override;
};

} // namespace kt
