#pragma once
// The registry: the global game state, one field per service and manager, and the list of
// every manager created since the last set-up. Fields hold managers by shared_ptr and
// behaviours by weak handle. The fields are listed once, in GlobalFields.inc; each field's type
// reaches its field through `slot<T>()`, `get<T>()`, `use<T>()` and `install<T>()`.
//
// One way to a manager, so that a restart treats every manager alike: through its field. use<T>()
// answers the field's manager and makes it there when the field is empty, get<T>() answers it or
// none; the restart's clean-up drops every manager made since (or before) the set-up and empties
// its field, so neither answers a dropped one. T::Instance() is the registry's own (and the tests').
#include "engine/Object.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

namespace kt {

class IBaseManager;
#define KT_GLOBAL_MANAGER(Type, field) class Type;
#define KT_GLOBAL_BEHAVIOUR(Type, field) class Type;
#include "core/GlobalFields.inc"
#undef KT_GLOBAL_MANAGER
#undef KT_GLOBAL_BEHAVIOUR

enum class GameState : int32_t { LOADING = 0, LOGIN = 1, GAMING = 2, STOP = 3 };

// One id per registry field, in the order of the list.
enum class GlobalField : int32_t {
#define KT_GLOBAL_MANAGER(Type, field) field,
#define KT_GLOBAL_BEHAVIOUR(Type, field) field,
#include "core/GlobalFields.inc"
#undef KT_GLOBAL_MANAGER
#undef KT_GLOBAL_BEHAVIOUR
};

// The registry field of a type: defined for every type of the list, so that a type without a
// field does not compile.
template <class T> struct GlobalSlot;

class Global {
public:
    Global() = delete;

    static inline GameState gameState = GameState::LOADING;

#define KT_GLOBAL_MANAGER(Type, field) static inline std::shared_ptr<Type> field;
#define KT_GLOBAL_BEHAVIOUR(Type, field) static inline engine::Ref<Type> field;
#include "core/GlobalFields.inc"
#undef KT_GLOBAL_MANAGER
#undef KT_GLOBAL_BEHAVIOUR

    // Absent before the first set-up and after each clean-up.
    static inline std::optional<std::vector<std::shared_ptr<IBaseManager>>> m_managerList;
    // Managers made while the list is absent; they join the next set-up's list, first.
    static inline std::vector<std::weak_ptr<IBaseManager>> m_madeOutsideSetUp;

    static constexpr size_t fieldCount();
    static std::string_view fieldName(GlobalField field);
    template <class T> static constexpr GlobalField fieldOf() {
        return GlobalSlot<T>::field;
    }

    // T's field itself.
    template <class T> static auto& slot() {
        return GlobalSlot<T>::ref();
    }
    // What T's field holds: the manager (none once the clean-up dropped it), or the behaviour
    // (none once it is destroyed). For code that only reports to a manager when one runs.
    template <class T> static auto get() {
        if constexpr (GlobalSlot<T>::isManager) {
            return std::shared_ptr<T>(slot<T>());
        } else {
            return slot<T>().get();
        }
    }
    // The manager that must answer: the registered one, else (before set-up, after a clean-up,
    // or in a test that registered none) the single instance, made on first use and put in the
    // field. Code that only reports to a manager when one runs (a window closing after the
    // clean-up) asks get<T>() instead, since this makes one.
    template <class T> static T& use() {
        static_assert(GlobalSlot<T>::isManager, "a behaviour is not made on demand");
        if (const auto& registered = slot<T>()) {
            return *registered;
        }
        return *install<T>();
    }
    // The manager use<T>() answers, held: for code that keeps it.
    template <class T> static std::shared_ptr<T> hold() {
        use<T>();
        return slot<T>();
    }
    // Fills a manager's field with its single instance and answers it.
    template <class T> static std::shared_ptr<T> install() {
        static_assert(GlobalSlot<T>::isManager, "a behaviour's field is filled with the behaviour itself");
        slot<T>() = T::Instance();
        return slot<T>();
    }
    // Fills a manager's field with that instance (a stand-in of the tests, say).
    template <class T> static std::shared_ptr<T> install(std::shared_ptr<T> manager) {
        static_assert(GlobalSlot<T>::isManager, "a behaviour's field holds a weak handle");
        slot<T>() = std::move(manager);
        return slot<T>();
    }
    // Fills a behaviour's field with a weak handle to the behaviour.
    template <class T> static T* install(T* behaviour) {
        static_assert(!GlobalSlot<T>::isManager, "a manager's field holds a shared instance");
        slot<T>() = engine::Ref<T>(behaviour);
        return behaviour;
    }

    // Empties every field and the lists, and sets LOADING (tests, and a process that starts over).
    static void clearAll();
};

#define KT_GLOBAL_SLOT(Type, name, manager)                                                                            \
    template <> struct GlobalSlot<Type> {                                                                              \
        static constexpr GlobalField field = GlobalField::name;                                                        \
        static constexpr bool isManager = manager;                                                                     \
        static auto& ref() { return Global::name; }                                                                    \
    };
#define KT_GLOBAL_MANAGER(Type, field) KT_GLOBAL_SLOT(Type, field, true)
#define KT_GLOBAL_BEHAVIOUR(Type, field) KT_GLOBAL_SLOT(Type, field, false)
#include "core/GlobalFields.inc"
#undef KT_GLOBAL_MANAGER
#undef KT_GLOBAL_BEHAVIOUR
#undef KT_GLOBAL_SLOT

constexpr size_t Global::fieldCount() {
    size_t n = 0;
#define KT_GLOBAL_MANAGER(Type, field) ++n;
#define KT_GLOBAL_BEHAVIOUR(Type, field) ++n;
#include "core/GlobalFields.inc"
#undef KT_GLOBAL_MANAGER
#undef KT_GLOBAL_BEHAVIOUR
    return n;
}

} // namespace kt
