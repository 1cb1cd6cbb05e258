#include "core/BaseManager.h"

namespace kt {

void recordManager(const std::shared_ptr<IBaseManager>& manager) {
    if (Global::m_managerList) {
        Global::m_managerList->push_back(manager);
    }
}

} // namespace kt
