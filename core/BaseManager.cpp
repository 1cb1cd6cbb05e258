#include "core/BaseManager.h"

#include <atomic>
#include <cstddef>

namespace kt {
namespace {
std::atomic<size_t> g_alive{0};
} // namespace

IBaseManager::IBaseManager() {
    ++g_alive;
}

IBaseManager::~IBaseManager() {
    --g_alive;
}

size_t IBaseManager::alive() {
    return g_alive.load();
}

size_t reserveManagerSlot() {
    if (!Global::m_managerList) {
        return SIZE_MAX;
    }
    Global::m_managerList->push_back(nullptr);
    return Global::m_managerList->size() - 1;
}

void fillManagerSlot(size_t slot, const std::shared_ptr<IBaseManager>& manager) {
    auto& list = Global::m_managerList;
    if (slot == SIZE_MAX) {
        if (manager) {
            Global::m_madeOutsideSetUp.push_back(manager);
        }
        return;
    }
    if (!list || slot >= list->size() || (*list)[slot] != nullptr) {
        return;
    }
    if (manager) {
        (*list)[slot] = manager;
    } else {
        list->erase(list->begin() + static_cast<std::ptrdiff_t>(slot));
    }
}

void beginManagerList() {
    // A set-up while a list exists (a second start with no clean-up between) keeps that list: the
    // managers in it are alive, and the next clean-up must drop them too.
    auto& list = Global::m_managerList ? *Global::m_managerList : Global::m_managerList.emplace();
    for (const auto& made : Global::m_madeOutsideSetUp) {
        if (auto manager = made.lock(); manager && !manager->dropped()) {
            list.push_back(std::move(manager));
        }
    }
    Global::m_madeOutsideSetUp.clear();
}

} // namespace kt
