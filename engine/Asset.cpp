/*
 * Owns the loaded assets in one process-wide store, counts the holds on them and turns raw bytes
 * into assets by file extension. fromBytes gives a new asset to the store and returns a handle
 * whose AssetHold raises the asset's count. Dropping the last hold destroys nothing by itself; the
 * asset goes at the next UnloadUnusedAssets, while a direct destroy or clear() ignores holds. The
 * store and the counts are plain data without a lock, so callers must not use them from several
 * threads at once.
 */
#include "engine/Asset.h"

#include "engine/Animator.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Prefab.h"
#include "engine/Scene.h"
#include "engine/Text.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

namespace kt::engine {
namespace {

// Keyed by raw pointer so that forget() can find an asset's owner from its address alone.
struct Store {
    std::unordered_map<Asset*, std::unique_ptr<Asset>> assets;
    int unloadCount = 0;
    Ref<Shader> unlitTexture;
};

Store& assetStore() {
    static Store* s = new Store(); // outlives every static that may still hold a handle
    return *s;
}

// Callers check that four bytes exist at the offset. The bytes 10 00 00 00 (hex) read as 16 here
// and as 268435456 in the big-endian twin below.
uint32_t readLe32(std::span<const uint8_t> b, size_t at) {
    return static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8 |
           static_cast<uint32_t>(b[at + 2]) << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

uint32_t readBe32(std::span<const uint8_t> b, size_t at) {
    return static_cast<uint32_t>(b[at]) << 24 | static_cast<uint32_t>(b[at + 1]) << 16 |
           static_cast<uint32_t>(b[at + 2]) << 8 | static_cast<uint32_t>(b[at + 3]);
}

// Takes the text between the first two quotes after the first "Shader": a line starting Shader
// "Unlit/Texture" gives Unlit/Texture. An empty or missing name gives the fallback.
std::string declaredShaderName(const std::string& text, std::string_view fallback) {
    size_t at = text.find("Shader");
    if (at != std::string::npos) {
        size_t q1 = text.find('"', at);
        size_t q2 = q1 == std::string::npos ? q1 : text.find('"', q1 + 1);
        // The opening quote must stand on the same line as the keyword. Without any newline, find
        // returns npos, which is larger than any position, so the test still passes.
        if (q2 != std::string::npos && q2 > q1 + 1 && text.find('\n', at) > q1) {
            return text.substr(q1 + 1, q2 - q1 - 1);
        }
    }
    return std::string(fallback);
}

std::string asText(const std::vector<uint8_t>& b) {
    return std::string(text::stripByteOrderMark(b));
}

} // namespace

Asset::Asset(AssetKind kind, std::string path) : m_kind(kind), m_path(std::move(path)) {
    m_name = std::string(fileStem(m_path));
}

Asset::~Asset() = default;

// The store owns the object, so it must do the deleting. This asset no longer exists when forget()
// has found and released it.
void Asset::destroyNow() {
    AssetStore::forget(this);
}

TextAsset::TextAsset(std::string path, std::vector<uint8_t> bytes)
    : Asset(AssetKind::Text, std::move(path)), m_bytes(std::move(bytes)) {}

std::string TextAsset::text() const {
    return asText(m_bytes);
}

AudioClip::AudioClip(std::string path, std::vector<uint8_t> bytes, float lengthSeconds)
    : Asset(AssetKind::AudioClip, std::move(path)), m_bytes(std::move(bytes)), m_length(lengthSeconds) {}

Texture2D::Texture2D(std::string path, std::vector<uint8_t> bytes, int32_t width, int32_t height)
    : Asset(AssetKind::Texture, std::move(path)), m_bytes(std::move(bytes)), m_width(width), m_height(height) {}

Shader::Shader(std::string path, std::string shaderName)
    : Asset(AssetKind::Shader, std::move(path)), m_shaderName(std::move(shaderName)) {}

Shader* Shader::Find(std::string_view name) {
    if (name != "Unlit/Texture") {
        return nullptr;
    }
    Store& s = assetStore();
    // Built on the first request and again after clear(). The built-in mark, not a hold, keeps it
    // through unload sweeps.
    if (!s.unlitTexture) {
        auto sh = std::make_unique<Shader>("builtin/Unlit/Texture", "Unlit/Texture");
        sh->markBuiltIn();
        s.unlitTexture = Ref<Shader>(AssetStore::adopt(std::move(sh)));
    }
    return s.unlitTexture.get();
}

Font::Font(std::string path, std::vector<uint8_t> bytes)
    : Asset(AssetKind::Font, std::move(path)), m_bytes(std::move(bytes)) {}

Material::Material(std::string path, std::string shaderName)
    : Asset(AssetKind::Material, std::move(path)), m_shaderName(std::move(shaderName)) {}

AnimatorController::AnimatorController(std::string path, float defaultLengthSeconds)
    : Asset(AssetKind::AnimatorController, std::move(path)), m_length(defaultLengthSeconds) {}

// Holds

AssetHold::AssetHold(Object* obj) : m_ref(obj) {
    acquire();
}

// Copies the counting asset already found instead of looking it up again, so both holds count on
// the same one. If that asset is gone, no count is touched.
AssetHold::AssetHold(const AssetHold& o) : m_ref(o.m_ref), m_asset(o.m_asset) {
    if (Asset* a = m_asset.get()) {
        ++a->m_holds;
    }
}

// The count moves along unchanged. The source is emptied so that its destructor cannot lower the
// same count a second time.
AssetHold::AssetHold(AssetHold&& o) noexcept : m_ref(std::move(o.m_ref)), m_asset(std::move(o.m_asset)) {
    o.m_ref.reset();
    o.m_asset.reset();
}

// The by-value parameter already carries its own hold before the old one is dropped. Assigning a
// handle to itself thus takes the count from 1 to 2 and back to 1.
AssetHold& AssetHold::operator=(AssetHold o) noexcept {
    drop();
    m_ref = std::move(o.m_ref);
    m_asset = std::move(o.m_asset);
    o.m_ref.reset();
    o.m_asset.reset();
    return *this;
}

AssetHold::~AssetHold() {
    drop();
}

// An object without an owning asset, such as one in an ordinary scene, adds no count, which makes
// the handle weak.
void AssetHold::acquire() {
    if (Object* o = m_ref.get()) {
        if (Asset* a = AssetStore::owningAsset(o)) {
            m_asset = Ref<Asset>(a);
            ++a->m_holds;
        }
    }
}

// An asset destroyed earlier reads as none here, so handles may outlive it. The reset makes a
// second drop do nothing.
void AssetHold::drop() {
    if (Asset* a = m_asset.get()) {
        --a->m_holds;
    }
    m_asset.reset();
}

// Store

void AssetStore::adoptAsset(std::unique_ptr<Asset> asset) {
    Asset* raw = asset.get();
    assetStore().assets.emplace(raw, std::move(asset));
}

void AssetStore::forget(Asset* asset) {
    auto& m = assetStore().assets;
    auto it = m.find(asset);
    if (it != m.end()) {
        // The entry leaves the map before the asset is destroyed, because its destructor may
        // release other objects and come back into the store while the map must be consistent.
        auto owned = std::move(it->second);
        m.erase(it);
        owned.reset();
    }
}

size_t AssetStore::UnloadUnusedAssets() {
    Store& s = assetStore();
    ++s.unloadCount;
    size_t total = 0;
    // Dropping a prefab may let go of what its template held; go round until nothing more goes.
    for (int round = 0; round < 16; ++round) {
        // Collected first because forget() changes the map being walked. If an unheld prefab has
        // the only hold on a texture, round one drops the prefab, round two the texture, and round
        // three finds nothing, giving 2. Chains longer than 16 rounds wait for the next call.
        std::vector<Asset*> unused;
        for (auto& [raw, owned] : s.assets) {
            if (raw->m_holds <= 0 && !raw->m_builtIn) {
                unused.push_back(raw);
            }
        }
        if (unused.empty()) {
            break;
        }
        for (Asset* a : unused) {
            forget(a);
        }
        total += unused.size();
    }
    return total;
}

int AssetStore::unloadUnusedCount() {
    return assetStore().unloadCount;
}

size_t AssetStore::loadedCount() {
    return assetStore().assets.size();
}

Asset* AssetStore::owningAsset(Object* obj) {
    if (!obj) {
        return nullptr;
    }
    if (auto* a = dynamic_cast<Asset*>(obj)) {
        return a;
    }
    // A component is resolved through its game object, and a game object through its scene, so a
    // hold on any part of a prefab template keeps the whole prefab loaded.
    GameObject* go = dynamic_cast<GameObject*>(obj);
    if (!go) {
        if (auto* c = dynamic_cast<Component*>(obj)) {
            go = c->gameObject();
        }
    }
    if (go && go->scene()) {
        return go->scene()->ownerAsset();
    }
    return nullptr;
}

void AssetStore::clear() {
    Store& s = assetStore();
    // Holds and built-in marks are ignored. Each round works on a snapshot, so assets added during
    // the destruction are caught by the next round, up to 16.
    for (int round = 0; round < 16 && !s.assets.empty(); ++round) {
        std::vector<Asset*> all;
        all.reserve(s.assets.size());
        for (auto& [raw, owned] : s.assets) {
            all.push_back(raw);
        }
        for (Asset* a : all) {
            forget(a);
        }
    }
    s.unloadCount = 0;
    s.unlitTexture.reset();
}

Expected<AssetRef<Object>> AssetStore::fromBytes(const std::string& path, std::vector<uint8_t> bytes) {
    // Lower-cased, so "ICON.PNG" is read as a texture too.
    std::string ext = toLowerAscii(fileExtension(path));
    if (ext == "prefab") {
        KT_TRY_ASSIGN(auto root, PrefabIO::parse(path, asText(bytes)));
        return AssetRef<Object>(root.get());
    }
    Asset* made = nullptr;
    if (ext == "mp3" || ext == "wav" || ext == "ogg") {
        // Measured before the bytes are moved into the clip. Data without a RIFF/WAVE header, as
        // in an mp3 or ogg file, gets length 0.
        float len = waveFileLength(bytes);
        made = adopt(std::make_unique<AudioClip>(path, std::move(bytes), len));
    } else if (ext == "png" || ext == "tga" || ext == "psd" || ext == "exr" || ext == "jpg" || ext == "jpeg") {
        // Only a PNG header is understood; other image formats become textures of size 0 x 0.
        auto [w, h] = pngImageSize(bytes);
        made = adopt(std::make_unique<Texture2D>(path, std::move(bytes), w, h));
    } else if (ext == "shader") {
        made = adopt(std::make_unique<Shader>(path, declaredShaderName(asText(bytes), fileStem(path))));
    } else if (ext == "ttf" || ext == "otf" || ext == "fontsettings") {
        made = adopt(std::make_unique<Font>(path, std::move(bytes)));
    } else if (ext == "mat") {
        std::string shader;
        std::string mainTexture;
        // Content that is not a JSON object still makes a material, with empty shader and texture
        // names.
        if (auto doc = parseJson(asText(bytes)); doc && doc->isObject()) {
            if (const JsonValue* v = doc->get("shader")) {
                shader = v->asString();
            }
            if (const JsonValue* v = doc->get("mainTexture")) {
                mainTexture = v->asString();
            }
        }
        auto mat = std::make_unique<Material>(path, shader);
        mat->properties().setMainTexture(mainTexture);
        made = adopt(std::move(mat));
    } else if (ext == "controller" || ext == "anim") {
        // One second stands when the document does not parse or has no "length". The states are
        // read separately from the same text.
        double len = 1.0;
        if (auto doc = parseJson(asText(bytes)); doc && doc->isObject()) {
            if (const JsonValue* v = doc->get("length")) {
                len = v->asDouble(1.0);
            }
        }
        auto controller = std::make_unique<AnimatorController>(path, static_cast<float>(len));
        readAnimatorStates(asText(bytes), *controller);
        made = adopt(std::move(controller));
    } else {
        made = adopt(std::make_unique<TextAsset>(path, std::move(bytes)));
    }
    // The new asset has no holds until this handle takes the first one.
    return AssetRef<Object>(made);
}

float waveFileLength(std::span<const uint8_t> b) {
    if (b.size() < 44 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0) {
        return 0.0f;
    }
    // The fixed offset expects the format chunk right after the 12-byte file header. At 88200
    // bytes per second, 176400 data bytes give 2 seconds; a rate of 0 gives length 0 instead of a
    // division by zero.
    uint32_t byteRate = readLe32(b, 28);
    size_t at = 12;
    while (at + 8 <= b.size()) {
        uint32_t size = readLe32(b, at + 4);
        if (std::memcmp(b.data() + at, "data", 4) == 0) {
            return byteRate ? static_cast<float>(static_cast<double>(size) / byteRate) : 0.0f;
        }
        // Compared by subtraction, which cannot wrap because the loop condition ensures 8 bytes
        // remain.
        if (size > b.size() - at - 8) {
            break;
        }
        // Chunks are padded to even length: one of size 5 advances by 14.
        at += 8 + size + (size & 1u);
    }
    return 0.0f;
}

std::pair<int32_t, int32_t> pngImageSize(std::span<const uint8_t> bytes) {
    static const uint8_t sig[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    // 24 bytes cover the signature (8), the chunk length and type (4 each), and the width and
    // height (4 each).
    if (bytes.size() < 24 || std::memcmp(bytes.data(), sig, 8) != 0 || std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) {
        return {0, 0};
    }
    // Clamped before the cast, so a huge unsigned value cannot turn negative.
    return {static_cast<int32_t>(std::min<uint32_t>(readBe32(bytes, 16), INT32_MAX)),
            static_cast<int32_t>(std::min<uint32_t>(readBe32(bytes, 20), INT32_MAX))};
}

} // namespace kt::engine
