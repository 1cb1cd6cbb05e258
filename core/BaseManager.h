#pragma once
// Managers: one instance per manager class, created on first use, recorded in the registry's
// manager list, and dropped by the restart clean-up so that the next use makes a fresh one.
#include "core/Global.h"

#include <memory>

namespace kt {

class IBaseManager {
public:
    IBaseManager() = default;
    virtual ~IBaseManager() = default;
    IBaseManager(const IBaseManager&) = delete;
    IBaseManager& operator=(const IBaseManager&) = delete;
    virtual void doClean() {}
};

// A manager joins Global::m_managerList when the list exists (between a set-up and the next
// clean-up), at the place its construction began, so managers that its constructor makes come
// after it; a manager made outside that window still works but is not recorded.
size_t reserveManagerSlot();
void fillManagerSlot(size_t slot, const std::shared_ptr<IBaseManager>& manager);

template <class T> class BaseManager : public IBaseManager {
public:
    static std::shared_ptr<T> Instance() {
        if (!m_instance) {
            const size_t slot = reserveManagerSlot();
            std::shared_ptr<T> made;
            try {
                made = std::make_shared<T>();
            } catch (...) {
                fillManagerSlot(slot, nullptr);
                throw;
            }
            m_instance = made;
            fillManagerSlot(slot, made);
        }
        return m_instance;
    }
    static bool hasInstance() { return m_instance != nullptr; }
    // Drops the single instance if there is one, as the restart clean-up does.
    static void dropInstance() {
        if (m_instance) {
            m_instance->doClean();
        }
    }
    // Drops the single instance; the registry field and the old list still refer to the object.
    void doClean() final {
        IBaseManager::doClean();
        m_instance.reset();
    }

private:
    static inline std::shared_ptr<T> m_instance;
};

} // namespace kt
