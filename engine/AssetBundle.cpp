/*
 * Serves assets by name from a zip archive, a plain folder or the application's resources folder.
 * A bundle is backed by either m_folder or m_zip, and a non-empty m_folder selects the folder
 * route. LoadAsset and Resources::Load work alike: they try a cache of Refs, otherwise read the
 * bytes under a size cap, have AssetStore::fromBytes build the asset, and cache the result. Unload
 * drops the archive, so the bundle's methods test m_unloaded before touching it.
 */
#include "engine/AssetBundle.h"

#include "engine/Application.h"
#include "engine/Console.h"
#include "engine/Files.h"

#include <filesystem>
#include <zip.h>

namespace kt::engine {

struct AssetBundle::Zip {
    zip_t* archive = nullptr;
    std::vector<uint8_t> memory; // backing bytes of an archive opened from memory
    // This body runs before the members are destroyed, so the archive is closed while `memory`,
    // which it may still read from, exists.
    ~Zip() {
        if (archive) {
            zip_discard(archive);
        }
    }
};

// Defaulted here because deleting m_zip needs the complete Zip type.
AssetBundle::~AssetBundle() = default;

namespace {

std::string zipErrorText(int code) {
    zip_error_t ze;
    zip_error_init_with_code(&ze, code);
    // Copied into a string before the fini call, which may free the text.
    std::string out = zip_error_strerror(&ze);
    zip_error_fini(&ze);
    return out;
}

// Bundles that do not open are logged where they fail, whoever asked for them.
Unexpected logged(ErrorKind kind, std::string text) {
    Console::error(text);
    return fail(kind, std::move(text));
}

} // namespace

Expected<std::unique_ptr<AssetBundle>> AssetBundle::LoadFromFile(const std::string& path) {
    std::error_code ec;
    std::unique_ptr<AssetBundle> b(new AssetBundle());
    b->m_source = path;
    // A missing path is not a directory either, so it falls through to zip_open, which supplies
    // the error text.
    if (std::filesystem::is_directory(path, ec)) {
        b->m_folder = path;
        return b;
    }
    int code = 0;
    zip_t* za = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!za) {
        // Trouble reaching the file counts as Io; other codes, such as a file that is no zip,
        // count as Format.
        const bool io = code == ZIP_ER_NOENT || code == ZIP_ER_OPEN || code == ZIP_ER_READ;
        return logged(io ? ErrorKind::Io : ErrorKind::Format,
                      "cannot open asset bundle " + path + ": " + zipErrorText(code));
    }
    b->m_zip = std::make_unique<Zip>();
    b->m_zip->archive = za;
    return b;
}

Expected<std::unique_ptr<AssetBundle>> AssetBundle::LoadFromMemory(const std::vector<uint8_t>& bytes) {
    std::unique_ptr<AssetBundle> b(new AssetBundle());
    b->m_source = "<memory>";
    b->m_zip = std::make_unique<Zip>();
    b->m_zip->memory = bytes;
    zip_error_t ze;
    zip_error_init(&ze);
    // The 0 tells libzip not to take ownership of the buffer. It reads straight from `memory`, so
    // those bytes must stay in place and unchanged while the archive is open.
    zip_source_t* src = zip_source_buffer_create(b->m_zip->memory.data(), b->m_zip->memory.size(), 0, &ze);
    if (!src) {
        // The message is built before zip_error_fini, since its text belongs to `ze`.
        Unexpected e = logged(ErrorKind::Internal,
                              std::string("cannot read asset bundle from memory: ") + zip_error_strerror(&ze));
        zip_error_fini(&ze);
        return e;
    }
    zip_t* za = zip_open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &ze);
    if (!za) {
        // Opening takes over the source only on success, so on failure it must be freed here.
        zip_source_free(src);
        Unexpected e =
            logged(ErrorKind::Format, std::string("cannot open asset bundle from memory: ") + zip_error_strerror(&ze));
        zip_error_fini(&ze);
        return e;
    }
    zip_error_fini(&ze);
    b->m_zip->archive = za;
    return b;
}

bool AssetBundle::Contains(std::string_view name) const {
    if (m_unloaded) {
        return false;
    }
    std::string n(name);
    if (!m_folder.empty()) {
        auto p = resolveUnder(m_folder, n);
        std::error_code ec;
        return p && std::filesystem::is_regular_file(*p, ec);
    }
    // With no flags the match is exact, including case and folders; a missing name gives -1.
    return zip_name_locate(m_zip->archive, n.c_str(), 0) >= 0;
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> out;
    if (m_unloaded) {
        return out;
    }
    if (!m_folder.empty()) {
        std::error_code ec;
        // An error while advancing ends the walk quietly, and the names found so far are returned.
        for (auto it = std::filesystem::recursive_directory_iterator(m_folder, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            if (it->is_regular_file(ec)) {
                // Names use forward slashes as in a zip: "/b/Assets/a.png" in bundle "/b" becomes
                // "Assets/a.png".
                out.push_back(std::filesystem::relative(it->path(), m_folder, ec).generic_string());
            }
        }
        return out;
    }
    zip_int64_t n = zip_get_num_entries(m_zip->archive, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        if (const char* name = zip_get_name(m_zip->archive, static_cast<zip_uint64_t>(i), 0)) {
            std::string s(name);
            // Zip directory entries end in '/' and are not assets.
            if (!s.empty() && s.back() != '/') {
                out.push_back(std::move(s));
            }
        }
    }
    return out;
}

AssetRef<Object> AssetBundle::LoadAsset(std::string_view name) {
    if (m_unloaded) {
        Console::error("LoadAsset on an unloaded asset bundle: " + m_source);
        return {};
    }
    std::string n(name);
    // A cached Ref tests false once its asset is gone; the entry is then read again and the dead
    // Ref overwritten below.
    if (auto it = m_loaded.find(n); it != m_loaded.end() && it->second) {
        return AssetRef<Object>(it->second.get());
    }
    std::vector<uint8_t> bytes;
    if (!m_folder.empty()) {
        auto p = resolveUnder(m_folder, n);
        if (!p) {
            Console::error("asset bundle " + m_source + ": refused asset name " + n);
            return {};
        }
        std::error_code ec;
        if (!std::filesystem::is_regular_file(*p, ec)) {
            return {};
        }
        auto r = readWholeFile(*p, MAX_ENTRY_BYTES);
        if (!r) {
            Console::error("asset bundle " + m_source + ": " + r.error().message);
            return {};
        }
        bytes = std::move(*r);
    } else {
        zip_int64_t idx = zip_name_locate(m_zip->archive, n.c_str(), 0);
        if (idx < 0) {
            return {};
        }
        zip_stat_t st;
        zip_stat_init(&st);
        // The size must be known and within the cap (512 << 20 = 536870912 bytes) before it is
        // used to allocate the buffer.
        if (zip_stat_index(m_zip->archive, static_cast<zip_uint64_t>(idx), 0, &st) != 0 ||
            !(st.valid & ZIP_STAT_SIZE) || st.size > MAX_ENTRY_BYTES) {
            Console::error("asset bundle " + m_source + ": entry too large or unreadable: " + n);
            return {};
        }
        zip_file_t* zf = zip_fopen_index(m_zip->archive, static_cast<zip_uint64_t>(idx), 0);
        if (!zf) {
            Console::error("asset bundle " + m_source + ": cannot read entry " + n);
            return {};
        }
        bytes.resize(static_cast<size_t>(st.size));
        zip_int64_t got = bytes.empty() ? 0 : zip_fread(zf, bytes.data(), bytes.size());
        zip_fclose(zf);
        // A short read counts as damage: 600 bytes from an entry of 1000 is rejected rather than
        // passed on partly filled.
        if (got < 0 || static_cast<zip_uint64_t>(got) != st.size) {
            Console::error("asset bundle " + m_source + ": damaged entry " + n);
            return {};
        }
    }
    auto asset = AssetStore::fromBytes(n, std::move(bytes));
    if (!asset) {
        return {};
    }
    m_loaded[n] = Ref<Object>(asset->get());
    return *asset;
}

// With false the loaded assets are merely forgotten, not destroyed. A repeated call finds an empty
// map and no archive.
void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    if (unloadAllLoadedObjects) {
        for (auto& [name, ref] : m_loaded) {
            if (Object* o = ref.get()) {
                Object::DestroyImmediate(AssetStore::owningAsset(o));
            }
        }
    }
    m_loaded.clear();
    m_zip.reset();
    m_unloaded = true;
}

// Resources

namespace {
std::unordered_map<std::string, Ref<Object>>& resourceCache() {
    // Never deleted, so the cache stays usable while other static objects are destroyed at exit.
    static auto* cache = new std::unordered_map<std::string, Ref<Object>>();
    return *cache;
}
} // namespace

AssetRef<Object> Resources::Load(std::string_view path) {
    std::string p(path);
    auto& cache = resourceCache();
    if (auto it = cache.find(p); it != cache.end() && it->second) {
        return AssetRef<Object>(it->second.get());
    }
    if (!isSafeRelativePath(p)) {
        Console::error("Resources.Load: refused path " + p);
        return {};
    }
    std::filesystem::path full = std::filesystem::path(Application::resourcesPath()) / p;
    std::filesystem::path folder = full.parent_path();
    // The whole last part is kept, dots included: a request for "icon.v2" matches "icon.v2.png",
    // whose stem is "icon.v2".
    std::string stem = full.filename().string();
    std::error_code ec;
    std::filesystem::path found;
    for (auto it = std::filesystem::directory_iterator(folder, ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec)) {
        if (it->is_regular_file(ec) && it->path().stem().string() == stem && it->path().has_extension()) {
            // Directory order is unspecified, so the smallest file name wins: "bg.jpg" is chosen
            // over "bg.png" on every run.
            if (found.empty() || it->path().filename() < found.filename()) {
                found = it->path();
            }
        }
    }
    if (found.empty()) {
        return {};
    }
    auto r = readWholeFile(found.string(), AssetBundle::MAX_ENTRY_BYTES);
    if (!r) {
        Console::error("Resources.Load: " + r.error().message);
        return {};
    }
    // The extension goes back on because fromBytes chooses the asset's type by it; the cache key
    // below stays without it, as callers ask.
    std::string name = p + found.extension().string();
    auto asset = AssetStore::fromBytes(name, std::move(*r));
    if (!asset) {
        return {};
    }
    cache[p] = Ref<Object>(asset->get());
    return *asset;
}

size_t Resources::UnloadUnusedAssets() {
    return AssetStore::UnloadUnusedAssets();
}

} // namespace kt::engine
