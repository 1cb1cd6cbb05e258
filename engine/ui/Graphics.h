#pragma once
// Off-screen drawing headless: cameras rendered into render textures, textures drawn into one
// another through a material pass, pixels read back into a texture. Nothing is drawn; every step
// is written to the visual recorder ("camera.render", "graphics.blit", "rendertexture.discard",
// "texture.read") with the sizes involved, and the pool of temporary targets is real, so code can
// be checked for what it renders, at which size, and that it gives every target back.
#include "engine/ui/Texture.h"

#include <cstdint>
#include <memory>

namespace kt::engine {

class Behaviour;
class Material;

namespace ui {

using RenderTexturePtr = std::shared_ptr<RenderTexture>;

class Graphics {
public:
    // A pooled target of that size (a released one of the same size and depth when there is one).
    static RenderTexturePtr GetTemporary(int width, int height, int depthBits);
    static void ReleaseTemporary(const RenderTexturePtr& target);
    // Temporary targets handed out and not given back.
    static size_t temporariesInUse();

    // The target later reads and draws without a destination go to; none: the screen.
    static const RenderTexturePtr& active();
    static void setActive(RenderTexturePtr target);

    // Renders a camera (a world or an interface camera) into a target once.
    static void Render(Behaviour& camera, RenderTexture& target);
    // Draws `source` into `dest` with one pass of a material (none: a plain copy).
    static void Blit(const Texture& source, RenderTexture& dest, const Material* material = nullptr, int pass = -1);
    static void DiscardContents(RenderTexture& target);
    // Copies the active target's pixels from the origin into `texture`.
    static void ReadPixels(Texture& texture, int width, int height);

    // Empties the pool and the active target (tests).
    static void reset();
};

} // namespace ui
} // namespace kt::engine
