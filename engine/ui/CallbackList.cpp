#include "engine/ui/CallbackList.h"

#include "engine/Engine.h"

#include <algorithm>

namespace kt::engine::ui {

int CallbackList::add(Fn fn, bool oneShot) {
    int id = m_nextId++;
    if (fn) {
        m_entries.push_back({id, std::move(fn), oneShot});
    }
    return id;
}

int CallbackList::set(Fn fn, bool oneShot) {
    m_entries.clear();
    return add(std::move(fn), oneShot);
}

bool CallbackList::remove(int id) {
    auto it = std::find_if(m_entries.begin(), m_entries.end(), [id](const Entry& e) { return e.id == id; });
    if (it == m_entries.end()) {
        return false;
    }
    m_entries.erase(it);
    return true;
}

void CallbackList::clear() {
    m_entries.clear();
}

bool CallbackList::contains(int id) const {
    return std::any_of(m_entries.begin(), m_entries.end(), [id](const Entry& e) { return e.id == id; });
}

void CallbackList::execute(const char* where) {
    // A copy: handlers may add, remove or replace handlers (and even destroy the list's owner).
    std::vector<Entry> run = m_entries;
    std::vector<int> shots;
    for (auto& e : run) {
        if (e.oneShot) {
            shots.push_back(e.id);
        }
    }
    // One-shot handlers leave before they run, so a handler that re-arms the list is kept.
    for (int id : shots) {
        remove(id);
    }
    for (auto& e : run) {
        Engine::instance().guarded(where, [&] { e.fn(); });
    }
}

} // namespace kt::engine::ui
