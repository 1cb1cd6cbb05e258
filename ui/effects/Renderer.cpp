/*
 * Creates materials, shares them by name, and reads and writes a renderer's material slots as
 * JSON. Loading a slot goes through the name table, so renderers naming the same live material get
 * one object, and a change made through one is seen by the others. Named vector properties are not
 * saved.
 */
#include "ui/effects/Renderer.h"

#include "engine/Json.h"
#include "engine/ui/UIProps.h"

namespace kt {
namespace {

// Live shared materials by name; an entry goes when no renderer holds its material any more.
std::map<std::string, std::weak_ptr<RenderMaterial>>& sharedMaterials() {
    // Weak pointers, so the table keeps no material alive; an expired one is replaced when its
    // name is next asked for.
    static std::map<std::string, std::weak_ptr<RenderMaterial>> table;
    return table;
}

} // namespace

std::shared_ptr<RenderMaterial> RenderMaterial::copyOf(const RenderMaterial& source) {
    auto m = std::make_shared<RenderMaterial>(source);
    // The copy constructor took these over too, but a copy starts with its own write count and is
    // live even if the source was destroyed.
    m->m_queueWrites = 0;
    m->m_destroyed = false;
    // As the engine names material instances; never one of the shared ones.
    m->m_name = source.m_name + " (Instance)";
    return m;
}

std::shared_ptr<RenderMaterial> RenderMaterial::shared(const std::string& name, const std::string& shader,
                                                       const std::string& texture, int renderQueue) {
    // Nameless materials cannot be told apart by the table, so each request gets its own.
    if (name.empty()) {
        auto m = std::make_shared<RenderMaterial>(name, shader);
        m->m_mainTexture = texture;
        m->m_renderQueue = renderQueue;
        return m;
    }
    auto& table = sharedMaterials();
    // A live material wins over the arguments: if it has queue 3000, asking for the same name with
    // 3100 returns it still at 3000. A destroyed one is replaced here, while its holders keep the
    // old object.
    if (auto live = table[name].lock(); live && !live->destroyed()) {
        return live;
    }
    auto m = std::make_shared<RenderMaterial>(name, shader);
    m->m_mainTexture = texture;
    m->m_renderQueue = renderQueue;
    table[name] = m;
    return m;
}

engine::ui::Vector4 RenderMaterial::getVector(const std::string& prop) const {
    auto it = m_vectors.find(prop);
    // An unset property reads as a default Vector4; hasVector tells the two cases apart.
    return it == m_vectors.end() ? engine::ui::Vector4{} : it->second;
}

void Renderer::loadProperties(const engine::JsonValue& props) {
    const engine::JsonValue* list = props.get("materials");
    if (!list) {
        return;
    }
    // Here the name means the member list, which hides the table function above.
    sharedMaterials.clear();
    for (const engine::JsonValue& m : list->items()) {
        if (m.isNull()) {
            // A missing material slot stays empty, as the engine keeps it.
            sharedMaterials.push_back(nullptr);
            continue;
        }
        sharedMaterials.push_back(RenderMaterial::shared(
            engine::ui::props::getString(m, "name", ""), engine::ui::props::getString(m, "shader", ""),
            engine::ui::props::getString(m, "texture", ""), engine::ui::props::getInt(m, "renderQueue", -1)));
    }
}

void Renderer::saveProperties(engine::JsonValue& props) const {
    engine::JsonValue list = engine::JsonValue::array();
    for (const auto& m : sharedMaterials) {
        if (!m) {
            list.push(nullptr);
            continue;
        }
        engine::JsonValue o = engine::JsonValue::object();
        o.set("name", m->name());
        o.set("shader", m->shaderName());
        o.set("texture", m->mainTexture());
        o.set("renderQueue", m->renderQueue());
        list.push(std::move(o));
    }
    props.set("materials", std::move(list));
}

} // namespace kt
