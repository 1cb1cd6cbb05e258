/*
 * Turns references between objects of a tree into text and back while a prefab loads or a tree is
 * saved or copied. A PrefabLinkScope makes itself the thread's current scope, which the static
 * PrefabLinks calls then use. Saving asks pathOf for a link; loading queues a setter through
 * resolve, to be run by resolvePending once the tree stands. An "@n" link indexes the scope's own
 * list of outside objects, so it has meaning only in the scope that wrote it.
 */
#include "engine/PrefabLinks.h"

#include "engine/Console.h"
#include "engine/Engine.h"

#include <fmt/format.h>

namespace kt::engine {
namespace {

thread_local PrefabLinkScope* g_scope = nullptr;

} // namespace

PrefabLinkScope::PrefabLinkScope(std::string path, const GameObject* saveRoot, GameObject* loadRoot)
    : m_path(std::move(path)), m_saveRoot(saveRoot), m_loadRoot(loadRoot), m_previous(g_scope) {
    g_scope = this;
}

PrefabLinkScope::~PrefabLinkScope() {
    // Scopes on one thread must end in the reverse order of their creation, since this puts back
    // the scope that was current when this one began.
    g_scope = m_previous;
}

GameObject* PrefabLinkScope::find(const std::string& link) const {
    if (link.empty() || !m_loadRoot) {
        return nullptr;
    }
    if (link == ".") {
        return m_loadRoot;
    }
    if (link[0] == '@') {
        size_t n = 0;
        for (size_t i = 1; i < link.size(); ++i) {
            // The limit is tested before the multiplication, so n never passes 10000009 and cannot
            // overflow.
            if (link[i] < '0' || link[i] > '9' || n > 1000000) {
                return nullptr;
            }
            n = n * 10 + static_cast<size_t>(link[i] - '0');
        }
        return n < m_externals.size() ? m_externals[n].get() : nullptr;
    }
    if (link[0] == '#') {
        // Follows child indices down from the root: "#0/2" is the third child of the first child.
        // Parts of more than nine digits are refused, which keeps idx below one billion.
        GameObject* cur = m_loadRoot;
        size_t pos = 1;
        while (cur && pos < link.size()) {
            size_t slash = link.find('/', pos);
            std::string part = link.substr(pos, slash == std::string::npos ? std::string::npos : slash - pos);
            size_t idx = 0;
            if (part.empty() || part.size() > 9) {
                return nullptr;
            }
            for (char c : part) {
                if (c < '0' || c > '9') {
                    return nullptr;
                }
                idx = idx * 10 + static_cast<size_t>(c - '0');
            }
            cur = cur->child(idx);
            if (slash == std::string::npos) {
                break;
            }
            pos = slash + 1;
        }
        return cur;
    }
    return m_loadRoot->findChildExact(link);
}

void PrefabLinkScope::resolvePending() {
    // Setters may ask for further links; take them in rounds.
    for (int round = 0; round < 8 && !m_pending.empty(); ++round) {
        // The list is taken out first because a setter that calls resolve may append to m_pending,
        // which could move the entries under the loop. Such additions wait for the next round.
        auto pending = std::move(m_pending);
        m_pending.clear();
        for (auto& entry : pending) {
            const auto& link = entry.first;
            auto& set = entry.second;
            GameObject* target = find(link);
            if (!target && !link.empty()) {
                Console::error(fmt::format("prefab {}: link '{}' names no object", m_path, link));
            }
            Engine::instance().guarded("prefab link", [&] { set(target); });
        }
    }
}

bool PrefabLinks::active() {
    return g_scope != nullptr;
}

void PrefabLinks::resolve(std::string_view link, std::function<void(GameObject*)> set) {
    if (!g_scope) {
        Console::error("PrefabLinks::resolve called outside a prefab load or copy");
        return;
    }
    g_scope->m_pending.emplace_back(std::string(link), std::move(set));
}

std::string PrefabLinks::pathOf(const GameObject* target) {
    if (!g_scope || !target || !g_scope->m_saveRoot) {
        return {};
    }
    if (target == g_scope->m_saveRoot) {
        return ".";
    }
    // The walk up collects indices leaf first, so they are written backwards: {2, 0} becomes
    // "#0/2".
    std::vector<int> idx;
    const GameObject* cur = target;
    while (cur && cur != g_scope->m_saveRoot) {
        idx.push_back(cur->siblingIndex());
        cur = cur->parent();
    }
    if (cur == g_scope->m_saveRoot) {
        std::string out = "#";
        for (size_t i = idx.size(); i-- > 0;) {
            out += std::to_string(idx[i]);
            if (i > 0) {
                out += "/";
            }
        }
        return out;
    }
    // The walk passed the top without meeting the save root, so the target lies outside the tree.
    // The handle is weak: if the object is gone when the link resolves, the setter gets none.
    g_scope->m_externals.emplace_back(const_cast<GameObject*>(target));
    return "@" + std::to_string(g_scope->m_externals.size() - 1);
}

} // namespace kt::engine
