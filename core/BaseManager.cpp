#include "core/BaseManager.h"

#include <cstddef>

namespace kt {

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
    auto& list = Global::m_managerList.emplace();
    for (const auto& made : Global::m_madeOutsideSetUp) {
        if (auto manager = made.lock(); manager && !manager->dropped()) {
            list.push_back(std::move(manager));
        }
    }
    Global::m_madeOutsideSetUp.clear();
}

} // namespace kt
