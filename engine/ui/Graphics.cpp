/*
 * Replaces drawing with entries in the visual recorder, while the bookkeeping of temporary render
 * textures is real. One function-local pool holds the free targets, those in use and the active
 * one. GetTemporary moves a target from free to used, ReleaseTemporary moves it back, and
 * ReadPixels names the active target as its source.
 */
#include "engine/ui/Graphics.h"

#include "engine/Asset.h"
#include "engine/Behaviour.h"
#include "engine/VisualRecorder.h"

#include <algorithm>
#include <fmt/format.h>
#include <vector>

namespace kt::engine::ui {

namespace {

// Between calls a temporary sits in one of the two lists, never in both. The lists share
// ownership, so a released target stays alive for reuse.
struct Pool {
    std::vector<RenderTexturePtr> free;
    std::vector<RenderTexturePtr> used;
    RenderTexturePtr active;
};

Pool& pool() {
    static Pool p;
    return p;
}

std::string sizeOf(const Texture& t) {
    return fmt::format("{}x{}", t.width(), t.height());
}

} // namespace

RenderTexturePtr Graphics::GetTemporary(int width, int height, int depthBits) {
    Pool& p = pool();
    auto it = std::find_if(p.free.begin(), p.free.end(), [&](const RenderTexturePtr& t) {
        return t->width() == width && t->height() == height && t->depth() == depthBits;
    });
    RenderTexturePtr t;
    if (it != p.free.end()) {
        // Copied out before the erase, which destroys the list's own pointer.
        t = *it;
        p.free.erase(it);
    } else {
        t = std::make_shared<RenderTexture>(width, height, depthBits);
        t->create();
    }
    p.used.push_back(t);
    return t;
}

void Graphics::ReleaseTemporary(const RenderTexturePtr& target) {
    Pool& p = pool();
    auto it = std::find(p.used.begin(), p.used.end(), target);
    // A null, foreign or already released target ends here, so releasing twice cannot put one
    // texture into the free list twice and hand it to two callers.
    if (it == p.used.end()) {
        return;
    }
    p.free.push_back(*it);
    p.used.erase(it);
}

size_t Graphics::temporariesInUse() {
    return pool().used.size();
}

const RenderTexturePtr& Graphics::active() {
    return pool().active;
}

void Graphics::setActive(RenderTexturePtr target) {
    pool().active = std::move(target);
}

void Graphics::Render(Behaviour& camera, RenderTexture& target) {
    VisualRecorder::record("camera.render", &camera, "into " + sizeOf(target));
}

void Graphics::Blit(const Texture& source, RenderTexture& dest, const Material* material, int pass) {
    std::string detail = sizeOf(source) + " -> " + sizeOf(dest);
    // Without a material the entry ends at the sizes, as in "512x512 -> 256x256".
    if (material) {
        detail += fmt::format(" {} pass {}", material->shaderName(), pass);
    }
    VisualRecorder::record("graphics.blit", nullptr, std::move(detail));
}

void Graphics::DiscardContents(RenderTexture& target) {
    VisualRecorder::record("rendertexture.discard", nullptr, sizeOf(target));
}

void Graphics::ReadPixels(Texture& texture, int width, int height) {
    const RenderTexturePtr& from = pool().active;
    VisualRecorder::record(
        "texture.read", nullptr,
        fmt::format("{}x{} from {} into {}", width, height, from ? sizeOf(*from) : "screen", texture.name()));
}

void Graphics::reset() {
    pool() = Pool{};
}

} // namespace kt::engine::ui
