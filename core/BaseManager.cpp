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
    if (!list || slot >= list->size() || (*list)[slot] != nullptr) {
        return;
    }
    if (manager) {
        (*list)[slot] = manager;
    } else {
        list->erase(list->begin() + static_cast<std::ptrdiff_t>(slot));
    }
}

} // namespace kt
