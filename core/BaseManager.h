#pragma once
// Managers: one instance per manager class, created on first use, recorded in the registry's
// manager list, and dropped by the restart clean-up so that the next use makes a fresh one. Code
// reaches a manager through the registry (Global::use / Global::get, see core/Global.h).
#include "core/Global.h"

#include <memory>

namespace kt {

class IBaseManager {
public:
    IBaseManager();
    virtual ~IBaseManager();
    IBaseManager(const IBaseManager&) = delete;
    IBaseManager& operator=(const IBaseManager&) = delete;
    virtual void doClean() {}
    // Once the clean-up (or a test) dropped it: nothing reaches it through the registry any more.
    bool dropped() const { return m_dropped; }
    // How many managers exist now, dropped or not: none once a run has ended and let them go.
    static size_t alive();

protected:
    bool m_dropped = false;
};

// A manager joins Global::m_managerList when the list exists (between a set-up and the next
// clean-up), at the place its construction began, so managers that its constructor makes come
// after it; a manager made outside that window joins the next set-up's list, before the managers
// that set-up makes, so that every clean-up drops every manager there is.
size_t reserveManagerSlot();
void fillManagerSlot(size_t slot, const std::shared_ptr<IBaseManager>& manager);
// A new list for a set-up, holding first the managers made while there was none.
void beginManagerList();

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
        if (const std::shared_ptr<T> held = m_instance) {
            held->doClean();
        }
    }
    // Drops this manager: the single instance and the registry field let it go, so the next use
    // makes a fresh one (the old list still holds it while the clean-up walks it).
    void doClean() final {
        IBaseManager::doClean();
        m_dropped = true;
        bool inField = false;
        if constexpr (requires { GlobalSlot<T>::field; }) {
            inField = static_cast<const IBaseManager*>(Global::slot<T>().get()) == this;
        }
        if (static_cast<const IBaseManager*>(m_instance.get()) == this) {
            m_instance.reset();
        }
        if constexpr (requires { GlobalSlot<T>::field; }) {
            if (inField) {
                Global::slot<T>().reset();
            }
        }
    }

private:
    static inline std::shared_ptr<T> m_instance;
};

} // namespace kt
