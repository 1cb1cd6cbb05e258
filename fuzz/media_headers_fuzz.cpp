// The header reads of media files from outside: a wave file's length and a PNG's size, directly
// and through the asset store as a loaded sound and texture.
#include "engine/Asset.h"
#include "engine/Engine.h"
#include "fuzz/FuzzSupport.h"

#include <cmath>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kt::fuzz::quiet();
    using namespace kt::engine;
    const std::span<const uint8_t> bytes(data, size);
    const float seconds = waveFileLength(bytes);
    kt::fuzz::check(std::isfinite(seconds) && seconds >= 0.0f);
    const auto [w, h] = pngImageSize(bytes);
    kt::fuzz::check(w >= 0 && h >= 0);

    const std::vector<uint8_t> copy(data, data + size);
    (void)AssetStore::fromBytes("Sound/fuzz.wav", copy);
    (void)AssetStore::fromBytes("Texture/fuzz.png", copy);
    Engine::instance().reset();
    return 0;
}
