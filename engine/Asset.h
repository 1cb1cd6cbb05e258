#pragma once
// Loaded assets: text, bytes, prefabs, audio clips, textures, shaders, fonts, materials and
// animator controllers. The engine's asset store owns them; code keeps them loaded through an
// AssetRef, and UnloadUnusedAssets drops every asset that no AssetRef holds any more.
#include "engine/Expected.h"
#include "engine/MaterialProperties.h"
#include "engine/Object.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kt::engine {

class GameObject;

// One state of an animation controller: its name, its length in seconds and the state
// behaviours (by registered type name) that its updates call.
struct AnimatorStateDef {
    std::string name;
    float length = 1.0f;
    std::vector<std::string> behaviours;
};

enum class AssetKind { Text, Prefab, AudioClip, Texture, Shader, Font, Material, AnimatorController, Mesh };

class Asset : public Object {
public:
    ~Asset() override;
    AssetKind kind() const { return m_kind; }
    // The name it was loaded under (the entry name inside its bundle, or the resource path).
    const std::string& assetPath() const { return m_path; }
    int32_t holdCount() const { return m_holds; }
    // Engine built-ins (the fallback shader) are never unloaded.
    bool isBuiltIn() const { return m_builtIn; }

protected:
    Asset(AssetKind kind, std::string path);
    void destroyNow() override;
    void markBuiltIn() { m_builtIn = true; }

private:
    friend class AssetStore;
    friend class AssetHold;
    AssetKind m_kind;
    std::string m_path;
    int32_t m_holds = 0;
    bool m_builtIn = false;
};

// Text and binary content (".bytes", ".txt", ".json", ".xml", ".ini" and anything else read raw).
class TextAsset final : public Asset {
public:
    TextAsset(std::string path, std::vector<uint8_t> bytes);
    const std::vector<uint8_t>& bytes() const { return m_bytes; }
    std::string text() const; // UTF-8, without a byte-order mark

private:
    std::vector<uint8_t> m_bytes;
};

class AudioClip final : public Asset {
public:
    AudioClip(std::string path, std::vector<uint8_t> bytes, float lengthSeconds);
    float length() const { return m_length; }
    const std::vector<uint8_t>& bytes() const { return m_bytes; }
    bool isSilent() const { return m_bytes.empty(); }

private:
    std::vector<uint8_t> m_bytes;
    float m_length;
};

class Texture2D final : public Asset {
public:
    Texture2D(std::string path, std::vector<uint8_t> bytes, int32_t width, int32_t height);
    int32_t width() const { return m_width; }
    int32_t height() const { return m_height; }
    const std::vector<uint8_t>& bytes() const { return m_bytes; }

private:
    std::vector<uint8_t> m_bytes;
    int32_t m_width;
    int32_t m_height;
};

class Shader final : public Asset {
public:
    Shader(std::string path, std::string shaderName);
    // The name the shader declares ("Unlit/Texture"), or the file's stem when it declares none.
    const std::string& shaderName() const { return m_shaderName; }
    // A built-in shader by name; none for a name the engine does not build in.
    static Shader* Find(std::string_view name);

private:
    std::string m_shaderName;
};

class Font final : public Asset {
public:
    Font(std::string path, std::vector<uint8_t> bytes);
    const std::vector<uint8_t>& bytes() const { return m_bytes; }

private:
    std::vector<uint8_t> m_bytes;
};

class Material final : public Asset {
public:
    Material(std::string path, std::string shaderName);
    const std::string& shaderName() const { return m_shaderName; }
    // Shader properties and the main texture.
    MaterialProperties& properties() { return m_properties; }
    const MaterialProperties& properties() const { return m_properties; }

private:
    std::string m_shaderName;
    MaterialProperties m_properties{this};
};

class AnimatorController final : public Asset {
public:
    AnimatorController(std::string path, float defaultLengthSeconds);
    float defaultLength() const { return m_length; }
    // The states of layer 0 and the number of layers (see Animator.h for the document's form).
    const std::vector<AnimatorStateDef>& states() const { return m_states; }
    int32_t layerCount() const { return m_layerCount; }
    void setStates(std::vector<AnimatorStateDef> states, int32_t layerCount) {
        m_states = std::move(states);
        m_layerCount = layerCount;
    }

private:
    float m_length;
    std::vector<AnimatorStateDef> m_states;
    int32_t m_layerCount = 1;
};

// One hold on an asset: the counting part of AssetRef.
class AssetHold {
public:
    AssetHold() = default;
    explicit AssetHold(Object* obj);
    AssetHold(const AssetHold& o);
    AssetHold(AssetHold&& o) noexcept;
    AssetHold& operator=(AssetHold o) noexcept;
    ~AssetHold();
    Object* get() const { return m_ref.get(); }

private:
    void acquire();
    void drop();
    Ref<Object> m_ref;
    Ref<Asset> m_asset; // the asset that counts the hold (a prefab's template objects count on their prefab)
};

// A handle that keeps an asset loaded, or a weak handle when it names a scene object. Like Ref, it
// turns none once its object is destroyed.
template <class T = Object> class AssetRef {
public:
    AssetRef() = default;
    AssetRef(std::nullptr_t) {}
    explicit AssetRef(T* p) : m_hold(p), m_ptr(p) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> AssetRef(const AssetRef<U>& o) : m_hold(o.hold()), m_ptr(o.get()) {}

    T* get() const { return m_hold.get() ? m_ptr : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const {
        T* p = get();
        if (!p) {
            throw MissingReferenceError("access to a destroyed or missing asset");
        }
        return p;
    }
    void reset() { *this = AssetRef(); }
    friend bool operator==(const AssetRef& a, const AssetRef& b) { return a.get() == b.get(); }
    friend bool operator==(const AssetRef& a, std::nullptr_t) { return a.get() == nullptr; }
    const AssetHold& hold() const { return m_hold; }

    template <class U> AssetRef<U> as() const {
        U* p = dynamic_cast<U*>(get());
        AssetRef<U> r;
        if (p) {
            r = AssetRef<U>(p);
        }
        return r;
    }

private:
    AssetHold m_hold;
    T* m_ptr = nullptr;
};

// The engine's asset store.
class AssetStore {
public:
    // Takes ownership of a new asset.
    template <class T> static T* adopt(std::unique_ptr<T> asset) {
        T* raw = asset.get();
        adoptAsset(std::move(asset));
        return raw;
    }
    // Destroys every asset that no AssetRef holds (built-ins excepted); returns how many went.
    static size_t UnloadUnusedAssets();
    // How many times UnloadUnusedAssets ran since the last reset (tests).
    static int unloadUnusedCount();
    static size_t loadedCount();
    // The asset that counts holds for `obj`: the asset itself, or the prefab owning a template object.
    static Asset* owningAsset(Object* obj);
    // Destroys every asset (engine reset).
    static void clear();

    // Makes an asset of the kind its name's extension says, from raw bytes; fails when the bytes
    // do not hold that kind (a prefab that does not parse).
    static Expected<AssetRef<Object>> fromBytes(const std::string& path, std::vector<uint8_t> bytes);

private:
    static void adoptAsset(std::unique_ptr<Asset> asset);
    friend class Asset;
    static void forget(Asset* asset);
};

// Header reads of media files from outside. The length in seconds of a PCM wave file ("RIFF",
// "WAVE", the byte rate, then the chunk named "data"); 0 when the header is not one.
float waveFileLength(std::span<const uint8_t> bytes);
// A PNG's width and height from its IHDR chunk (each at most INT32_MAX); 0 x 0 when it is not one.
std::pair<int32_t, int32_t> pngImageSize(std::span<const uint8_t> bytes);

} // namespace kt::engine
