/*
 * Keeps two registries of callbacks, one answering red-dot tips by text key and one finding
 * tutorial widgets by area type. Both are instances of the same template, each with its own map
 * and its own id counter. Registering stores a callback under a fresh id and returns a connection
 * that removes exactly that registration; a look-up copies the callback out, runs it and turns a
 * missing answer or a standard exception into false or null.
 */
#include "features/player/TipSources.h"
#include "features/player/KeyedSaves.h"

#include "core/ServiceCatalog.h"
#include "core/log/LoggerHelper.h"

#include <fmt/format.h>

#include <exception>
#include <memory>

namespace kt {
namespace {

// Each registration carries an id, so that cutting an old connection never removes the answer
// that replaced it.
template <class Key, class Fn> class Registry final : public engine::ConnectionTarget {
public:
    // An entry may hold an empty fn; look-ups, has and keys treat that the same as no entry.
    struct Entry {
        Fn fn;
        uint64_t id = 0;
    };
    // The transparent comparison lets a string_view key be looked up without building a string.
    std::map<Key, Entry, std::less<>> entries;

    // Held by shared_ptr so that connections can refer to it weakly: one that outlives the
    // registry does not keep it alive.
    static std::shared_ptr<Registry>& instance() {
        static std::shared_ptr<Registry> r = std::make_shared<Registry>();
        return r;
    }
    engine::Connection add(Key key, Fn fn) {
        const uint64_t id = ++m_nextId;
        // Overwrites the previous entry together with its id. If a key is registered with id 1 and
        // again with id 2, cutting the first connection finds no entry with id 1 and leaves the
        // new answer in place.
        entries[std::move(key)] = Entry{std::move(fn), id};
        return engine::Connection(std::weak_ptr<engine::ConnectionTarget>(instance()), id);
    }
    void disconnectSlot(uint64_t id) override {
        std::erase_if(entries, [id](const auto& kv) { return kv.second.id == id; });
    }
    bool isSlotConnected(uint64_t id) const override {
        for (const auto& [k, e] : entries) {
            if (e.id == id) {
                return true;
            }
        }
        return false;
    }

    // Puts back each saved key that has no answer now, under its old id, so that the connection
    // made with it still cuts it.
    void restoreMissing(const std::map<Key, Entry, std::less<>>& saved) {
        for (const auto& [key, entry] : saved) {
            auto it = entries.find(key);
            if (it == entries.end() || !it->second.fn) {
                entries[key] = entry;
            }
        }
    }

private:
    // Counts on across clear() and is never reset, so an id is not handed out twice and an old
    // connection cannot match a newer entry.
    uint64_t m_nextId = 0;
};

Registry<std::string, TipSources::Source>& tips() {
    return *Registry<std::string, TipSources::Source>::instance();
}

Registry<GuideTargets::AreaType, GuideTargets::Finder>& targets() {
    return *Registry<GuideTargets::AreaType, GuideTargets::Finder>::instance();
}

} // namespace

engine::Connection TipSources::add(std::string_view key, Source source, std::source_location where) {
    ServiceCatalog::noteKey(fmt::format("tip key {}", key), where);
    return tips().add(std::string(key), std::move(source));
}

// Drops whichever answer the key has now, no matter who registered it, whereas a connection
// removes only its own.
void TipSources::remove(std::string_view key) {
    auto& e = tips().entries;
    if (auto it = e.find(key); it != e.end()) {
        e.erase(it);
    }
}

bool TipSources::has(std::string_view key) {
    auto& e = tips().entries;
    auto it = e.find(key);
    return it != e.end() && it->second.fn;
}

bool TipSources::getTipVisible(std::string_view key) {
    auto& e = tips().entries;
    auto it = e.find(key);
    if (it == e.end() || !it->second.fn) {
        ServiceCatalog::reportUnanswered(fmt::format("tip key {}", key));
        return false;
    }
    // A copy: the answer may register or remove tips itself.
    Source fn = it->second.fn;
    try {
        return fn();
    } catch (const std::exception& ex) {
        LoggerHelper::ErrorF("red-dot tip {}: its answer failed ({}); the tip stays off", key, ex.what());
    }
    return false;
}

std::vector<std::string> TipSources::keys() {
    std::vector<std::string> out;
    for (const auto& [key, entry] : tips().entries) {
        if (entry.fn) {
            out.push_back(key);
        }
    }
    return out;
}

void TipSources::clear() {
    tips().entries.clear();
}

engine::Connection GuideTargets::add(AreaType type, Finder finder, std::source_location where) {
    ServiceCatalog::noteKey(fmt::format("guide area type {}", static_cast<int32_t>(type)), where);
    return targets().add(type, std::move(finder));
}

void GuideTargets::remove(AreaType type) {
    targets().entries.erase(type);
}

engine::GameObject* GuideTargets::find(AreaType type, const std::string& param) {
    auto& e = targets().entries;
    auto it = e.find(type);
    if (it == e.end() || !it->second.fn) {
        ServiceCatalog::reportUnanswered(fmt::format("guide area type {}", static_cast<int32_t>(type)));
        return nullptr;
    }
    // Copied for the same reason as in getTipVisible: a finder that changes the registry would
    // otherwise destroy the function while it runs.
    Finder fn = it->second.fn;
    try {
        return fn(param);
    } catch (const std::exception& ex) {
        LoggerHelper::ErrorF("tutorial target {} ({}): its finder failed ({})", static_cast<int32_t>(type), param,
                             ex.what());
    }
    return nullptr;
}

bool GuideTargets::has(AreaType type) {
    auto& e = targets().entries;
    auto it = e.find(type);
    return it != e.end() && it->second.fn;
}

void GuideTargets::clear() {
    targets().entries.clear();
}

// Both maps are copied into the returned function, so it can be run after a clear(). If A and B
// were saved, all was cleared and A registered anew, running it keeps the new A and brings back
// only B.
std::function<void()> saveTipSourcesAndGuideTargets() {
    return [tipsSaved = tips().entries, targetsSaved = targets().entries] {
        tips().restoreMissing(tipsSaved);
        targets().restoreMissing(targetsSaved);
    };
}

} // namespace kt
