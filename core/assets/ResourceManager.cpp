/*
 * Answers which bundles a resource needs, which version and size a file has and where it lies, and
 * keeps the table of resources in use. The bundle list has to be read by initMetaOfResource before
 * the bundle queries can find anything; it turns the dependency graph into one ready list per
 * resource, so later lookups never walk the graph. Bundle lookups ignore the case of a resource
 * path, while the live table and the version lookups use the text as given. Live resources are
 * shared by path and counted: each obtainResource is paired with a release.
 */
#include "core/assets/ResourceManager.h"

#include "core/assets/AssetLoader.h"
#include "core/assets/BaseResource.h"
#include "core/assets/FileUtils.h"
#include "core/log/LoggerHelper.h"
#include "engine/Application.h"
#include "engine/AssetBundle.h"
#include "engine/Console.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/SceneLoader.h"

#include <filesystem>
#include <pugixml.hpp>
#include <unordered_set>

namespace kt {
namespace {

// The one place that holds the instance, made at first use, so that Instance and resetInstance
// work on the same pointer.
std::shared_ptr<ResourceManager>& instanceSlot() {
    static std::shared_ptr<ResourceManager> s;
    return s;
}

// Format marks a list that is malformed or contradicts itself, Refused a path or name that is not
// allowed.
Unexpected refuse(ErrorKind kind, const std::string& why) {
    return fail(kind, "bundle.xml: " + why);
}

// Every child of `parent` must be an element (whitespace between them is no node here).
Status onlyElements(const pugi::xml_node& parent, const char* where) {
    for (pugi::xml_node n = parent.first_child(); n; n = n.next_sibling()) {
        if (n.type() != pugi::node_element) {
            return refuse(ErrorKind::Format, std::string("a child of ") + where + " that is not an element");
        }
    }
    return {};
}

} // namespace

ResourceManager::ResourceManager() = default;

ResourceManager::~ResourceManager() = default;

// The reference is to the slot itself, so it turns empty on resetInstance. A caller that must
// outlast a reset copies the pointer. The next call after a reset builds a new, empty manager.
const std::shared_ptr<ResourceManager>& ResourceManager::Instance() {
    auto& s = instanceSlot();
    if (!s) {
        s = std::make_shared<ResourceManager>();
    }
    return s;
}

void ResourceManager::resetInstance() {
    instanceSlot().reset();
}

// Works in passes, because entries may refer to ones further down: read the resource lines, create
// the bundles, link their dependencies, then build each resource's bundle list. A further call
// adds to what is there: its bundles may depend on earlier ones, but a path or bundle already
// known is refused.
Status ResourceManager::initMetaOfResource(std::string_view xmlContent) {
    pugi::xml_document doc;
    // pugixml drops comments and processing instructions by default. Asking for them makes them
    // nodes, so that onlyElements can refuse them inside the resource and bundle sections.
    pugi::xml_parse_result r = doc.load_buffer(xmlContent.data(), xmlContent.size(),
                                               pugi::parse_default | pugi::parse_comments | pugi::parse_pi);
    if (!r) {
        return refuse(ErrorKind::Format, std::string(r.description()) + " at offset " + std::to_string(r.offset));
    }
    pugi::xml_node root = doc.child("root");
    pugi::xml_node resource = root.child("resource");
    pugi::xml_node bundle = root.child("bundle");
    if (!resource || !bundle) {
        return refuse(ErrorKind::Format, "root/resource or root/bundle is missing");
    }
    if (Status elements = onlyElements(resource, "resource"); !elements) {
        return elements;
    }
    if (Status elements = onlyElements(bundle, "bundle"); !elements) {
        return elements;
    }
    // Resource path to bundle name, in document order.
    std::vector<std::pair<std::string, std::string>> res2bundle;
    // m_resource2Bundles is filled only in the last pass, so repeats within this text need a set
    // of their own. Lower case makes "UI/A.prefab" and "ui/a.prefab" the same path.
    std::unordered_set<std::string> seen;
    for (pugi::xml_node n : resource.children()) {
        std::string p = n.attribute("p").value();
        std::string b = n.attribute("b").value();
        if (!engine::isSafeRelativePath(p)) {
            return refuse(ErrorKind::Refused, "refused resource path '" + p + "'");
        }
        if (!engine::isSafeRelativePath(b)) {
            return refuse(ErrorKind::Refused, "refused bundle name '" + b + "' of " + p);
        }
        std::string lower = engine::toLowerAscii(p);
        if (!seen.insert(lower).second || m_resource2Bundles.count(lower) != 0) {
            return refuse(ErrorKind::Format, "resource path listed twice: " + p);
        }
        res2bundle.emplace_back(std::move(p), std::move(b));
    }
    std::vector<BundleInfo*> added;
    for (pugi::xml_node n : bundle.children()) {
        std::string f = n.attribute("f").value();
        if (!engine::isSafeRelativePath(f)) {
            return refuse(ErrorKind::Refused, "refused bundle name '" + f + "'");
        }
        // Bundle names are compared with their case, unlike resource paths.
        if (m_bundles.count(f) != 0) {
            return refuse(ErrorKind::Format, "bundle listed twice: " + f);
        }
        if (Status elements = onlyElements(n, "a bundle"); !elements) {
            return elements;
        }
        auto info = std::make_unique<BundleInfo>(f);
        for (pugi::xml_node d : n.children()) {
            std::string p = d.attribute("p").value();
            if (!engine::isSafeRelativePath(p)) {
                return refuse(ErrorKind::Refused, "refused dependency '" + p + "' of " + f);
            }
            info->depences.push_back(std::move(p));
        }
        // The raw pointer stays valid after the move below, since the map takes over ownership and
        // the object itself does not move.
        added.push_back(info.get());
        m_bundles.emplace(f, std::move(info));
    }
    // Dependencies resolved once, so the walks below only follow pointers.
    for (BundleInfo* b : added) {
        for (auto& name : b->depences) {
            // The lookup waits until all bundles are in the map, because a dependency may be
            // listed after the bundle that needs it.
            auto it = m_bundles.find(name);
            if (it == m_bundles.end()) {
                return refuse(ErrorKind::Format,
                              "bundle " + name + " (a dependency of " + b->bundleName + ") is not listed");
            }
            b->m_depRecords.push_back(it->second.get());
        }
    }
    // One level of the walk: a bundle and the index of its next dependency. An explicit stack
    // keeps long dependency chains off the call stack.
    struct Frame {
        BundleInfo* b;
        size_t next;
    };
    std::vector<Frame> stack;
    for (auto& [path, own] : res2bundle) {
        auto it = m_bundles.find(own);
        if (it == m_bundles.end()) {
            return refuse(ErrorKind::Format, "bundle " + own + " of " + path + " is not listed");
        }
        // Depth-first in pre-order from the resource's own bundle; every bundle once.
        const uint32_t stamp = ++m_stamp;
        // If A depends on B and C, and B depends on C, the list becomes A, B, C: C is reached
        // through B and skipped when A comes to it.
        std::vector<BundleInfo*> list;
        auto visit = [&](BundleInfo* b) {
            // Marked on entry, so a dependency cycle ends too. Each resource has a new stamp,
            // which spares clearing the marks between walks.
            b->m_visitStamp = stamp;
            list.push_back(b);
            // Counts the resources whose list contains this bundle, whether as their own or as a
            // dependency.
            ++b->RelationNum;
            stack.push_back({b, 0});
        };
        visit(it->second.get());
        while (!stack.empty()) {
            Frame& top = stack.back();
            const std::vector<BundleInfo*>& d = top.b->m_depRecords;
            if (top.next < d.size()) {
                // The index moves on before visit is called, because visit pushes onto the stack,
                // which may relocate it and leave top dangling.
                BundleInfo* next = d[top.next++];
                if (next->m_visitStamp != stamp) {
                    visit(next);
                }
            } else {
                stack.pop_back();
            }
        }
        m_resource2Bundles.emplace(engine::toLowerAscii(path), std::move(list));
    }
    return {};
}

// Replaces the earlier table. Whatever the parser holds is copied even when it reports an error,
// and the caller gets that status.
Status ResourceManager::initInnerFiles(const std::vector<uint8_t>& xmlContent) {
    m_innerFiles.clear();
    Version::FileXmlParser parser;
    Status parsed = parser.parseFile(xmlContent);
    for (auto& [path, vf] : parser.fileInfoDict()) {
        m_innerFiles[path] = vf.version;
    }
    return parsed;
}

std::string ResourceManager::getInnerFileVersion(std::string_view str) const {
    auto it = m_innerFiles.find(std::string(str));
    return it == m_innerFiles.end() ? std::string() : it->second;
}

// Null when no newest list is set; the three getters below then return their defaults.
const Version::VersionFile* ResourceManager::getFileVerionInfo(std::string_view filename) const {
    return m_newest ? m_newest->getValue(filename) : nullptr;
}

std::string ResourceManager::getFileVersion(std::string_view filename) const {
    const Version::VersionFile* v = getFileVerionInfo(filename);
    return v ? v->version : std::string();
}

uint32_t ResourceManager::getFileDownloadSize(std::string_view filename) const {
    const Version::VersionFile* v = getFileVerionInfo(filename);
    return v ? v->size : 1024u;
}

// The default for an unlisted file is 15 * 1024 * 1024, far above the 1024 used for its download
// size.
uint32_t ResourceManager::getFileReleaseSize(std::string_view filename) const {
    const Version::VersionFile* v = getFileVerionInfo(filename);
    return v ? v->spaceSize : 15728640u;
}

// A saved copy wins over the one in the application. With the error code, a failing check does not
// throw but counts as no saved copy.
std::string ResourceManager::getResourceLoadUrl(std::string_view path) const {
    std::string saved = FileUtils::getSaveFilePath() + std::string(path);
    std::error_code ec;
    if (std::filesystem::exists(saved, ec)) {
        return std::string(AppConfig::ASSET_FILE_HEAD) + saved;
    }
    return FileUtils::getAppFilePath(path);
}

// Looks in the save folder first, then in the application's resources. Each failure gives an empty
// object, but a file found in neither place is not logged.
AssetObject ResourceManager::loadLoose(std::string_view path) {
    if (!engine::isSafeRelativePath(path)) {
        LoggerHelper::ErrorF("resource path refused: {}", path);
        return {};
    }
    std::error_code ec;
    std::string file = FileUtils::getSaveFilePath() + std::string(path);
    if (!std::filesystem::is_regular_file(file, ec)) {
        file = (std::filesystem::path(engine::Application::resourcesPath()) / std::string(path)).string();
        if (!std::filesystem::is_regular_file(file, ec)) {
            return {};
        }
    }
    auto bytes = engine::readWholeFile(file, engine::AssetBundle::MAX_ENTRY_BYTES);
    if (!bytes) {
        LoggerHelper::ErrorF("resource {} could not be read: {}", path, bytes.error().message);
        return {};
    }
    auto asset = engine::AssetStore::fromBytes(std::string(path), std::move(*bytes));
    if (!asset) {
        LoggerHelper::ErrorF("resource {} could not be loaded: {}", path, asset.error().message);
        return {};
    }
    return *asset;
}

bool ResourceManager::checkBundleExistByResName(std::string_view resName) const {
    return m_resource2Bundles.count(engine::toLowerAscii(resName)) != 0;
}

// Appends to the caller's vector without clearing it, the resource's own bundle first. An unknown
// name is logged and adds nothing.
void ResourceManager::getBundleByResName(std::string_view resName, std::vector<BundleInfo*>& bundles) const {
    auto it = m_resource2Bundles.find(engine::toLowerAscii(resName));
    if (it == m_resource2Bundles.end()) {
        engine::Console::error("no res :" + std::string(resName));
        return;
    }
    bundles.insert(bundles.end(), it->second.begin(), it->second.end());
}

BundleInfo* ResourceManager::getBundle(std::string_view bundleName) const {
    auto it = m_bundles.find(std::string(bundleName));
    return it == m_bundles.end() ? nullptr : it->second.get();
}

// The length test comes first, because size() - 7 would wrap around on a shorter path and substr
// would throw. "a.SHADER" gives false, as case is ignored.
bool ResourceManager::isDisposable(std::string_view path) {
    return !(path.size() >= 7 && engine::toLowerAscii(path.substr(path.size() - 7)) == ".shader");
}

bool ResourceManager::isBundleResource(std::string_view path) {
    const std::string suffix = "." + std::string(engine::SceneLoader::SCENE_EXTENSION);
    return !(path.size() >= suffix.size() && path.substr(path.size() - suffix.size()) == suffix);
}

std::optional<std::vector<std::string>> ResourceManager::getDependencies(std::string_view) {
    return std::nullopt;
}

// Expects the extension without its dot and in lower case: "png" gives Image, while ".png" or an
// unknown ending falls back to Prefab.
ResType ResourceManager::GetResType(std::string_view endName) {
    static const std::unordered_map<std::string, ResType> types = {
        {"bytes", ResType::Bytes},
        {"txt", ResType::Bytes},
        {"prefab", ResType::Prefab},
        {"mat", ResType::Material},
        {"shader", ResType::Shader},
        {std::string(engine::SceneLoader::SCENE_EXTENSION), ResType::Scene},
        {"mp3", ResType::Mp3},
        {"wav", ResType::Mp3},
        {"png", ResType::Image},
        {"tga", ResType::Image},
        {"psd", ResType::Image},
        {"exr", ResType::Image},
        {"controller", ResType::Controller}};
    auto it = types.find(std::string(endName));
    return it == types.end() ? ResType::Prefab : it->second;
}

// Scene has no case of its own and is treated as Prefab.
engine::AssetKind ResourceManager::GetSystemType(ResType type) {
    switch (type) {
    case ResType::Bytes:
        return engine::AssetKind::Text;
    case ResType::Material:
        return engine::AssetKind::Material;
    case ResType::Shader:
        return engine::AssetKind::Shader;
    case ResType::Mp3:
        return engine::AssetKind::AudioClip;
    case ResType::Image:
        return engine::AssetKind::Texture;
    case ResType::Controller:
        return engine::AssetKind::AnimatorController;
    default:
        return engine::AssetKind::Prefab;
    }
}

// Live resource table

std::shared_ptr<BaseResource> ResourceManager::obtainResource(const std::string& relativePath, AssetType type) {
    // The type counts only when the path is new; otherwise the existing resource is returned as it
    // was created.
    auto it = m_resources.find(relativePath);
    std::shared_ptr<BaseResource> res;
    if (it != m_resources.end()) {
        res = it->second;
    } else {
        res = AssetLoader::create(relativePath, type);
        m_resources.emplace(relativePath, res);
    }
    // Taken on both paths, so a new resource also starts with its caller's hold.
    res->retain();
    return res;
}

// An unknown path is ignored. The extra pointer keeps the object alive until its own release has
// returned, even if the table drops it meanwhile.
void ResourceManager::release(const std::string& relativePath, bool isAssetRelase) {
    auto it = m_resources.find(relativePath);
    if (it != m_resources.end()) {
        std::shared_ptr<BaseResource> keep = it->second; // it may leave the table
        keep->release(isAssetRelase);
    }
}

// Acts only on a resource that is done; one still loading is left alone.
void ResourceManager::releaseBaseResource(const std::string& relativePath) {
    auto it = m_resources.find(relativePath);
    if (it != m_resources.end() && it->second->isDone()) {
        it->second->releaseBaseResource();
    }
}

// The address is compared because the path may by now belong to a newer object, which must stay.
// Nothing touches the argument after the erase, which may have dropped its last reference.
void ResourceManager::removeResouce(const BaseResource& resouce) {
    auto it = m_resources.find(resouce.loadPath());
    if (it != m_resources.end() && it->second.get() == &resouce) {
        m_resources.erase(it);
    }
}

// Takes no hold, so the pointer is good only while something else keeps the resource.
BaseResource* ResourceManager::findResource(const std::string& relativePath) const {
    auto it = m_resources.find(relativePath);
    return it == m_resources.end() ? nullptr : it->second.get();
}

// Made at first need and kept across scene changes, so that routines running on it are not cut off
// by a scene load.
engine::Behaviour* ResourceManager::routineHost() {
    if (!m_routineHost) {
        engine::GameObject* go = engine::GameObject::Create("ResourceRoutines");
        engine::Object::DontDestroyOnLoad(go);
        m_routineHost = engine::Ref<engine::Behaviour>(go->AddComponent<engine::Behaviour>());
    }
    return m_routineHost.get();
}

} // namespace kt
