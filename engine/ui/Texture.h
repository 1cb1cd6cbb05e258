#pragma once
// Textures as the interface sees them: a name and a size, no pixels. A render texture is one a
// camera can draw into; it is created and released explicitly, as on the device.
#include <memory>
#include <string>

namespace kt::engine::ui {

class Texture {
public:
    Texture(std::string name, int width, int height)
        : m_name(std::move(name)), m_width(width < 0 ? 0 : width), m_height(height < 0 ? 0 : height) {}
    virtual ~Texture() = default;
    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    int width() const { return m_width; }
    int height() const { return m_height; }

protected:
    std::string m_name;
    int m_width;
    int m_height;
};

class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height, int depthBits) : Texture("RenderTexture", width, height), m_depth(depthBits) {}
    int depth() const { return m_depth; }
    bool create() {
        m_created = m_width > 0 && m_height > 0;
        return m_created;
    }
    void release() { m_created = false; }
    bool isCreated() const { return m_created; }

private:
    int m_depth;
    bool m_created = false;
};

using TexturePtr = std::shared_ptr<Texture>;

} // namespace kt::engine::ui
