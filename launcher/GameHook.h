#pragma once
// The registry's set-up and restart clean-up.
#include "core/Global.h"

#include <functional>
#include <vector>

namespace kt {

class GameHook {
public:
    // A new manager list (holding the managers made since the last clean-up), then initInstance.
    static void initMgr();
    // Fills the manager fields of the registry, one after the other in the fixed set-up order;
    // each manager made here joins the list in that order. A field nothing fills is logged as an
    // error naming it.
    static void initInstance();
    // Resets every loaded table (when the table manager is set), cleans every listed manager in
    // list order and makes the list absent. Other registry fields are left as they are.
    static void doClean();
    // The end of a run: cleans as a restart does, then the managers made while it ran (by a
    // destructor, say) or outside any set-up, until none is left that the registry knows of.
    // False when managers were still being made after a few rounds.
    static bool dropEveryManager();
    // Starts the managers that need a start once the interface root is in: the interface, sound,
    // floating-text and interface-effect managers.
    static void start(bool isRestart);

    // The set-up fills T's field from T::Instance() at the field's place in the order.
    template <class T> static void setFiller() {
        setFiller(Global::fieldOf<T>(), [] { Global::install<T>(); });
    }
    // `fill` is run for `field` at its place in the order (none: the field is left alone).
    static void setFiller(GlobalField field, std::function<void()> fill);
    // The table manager's reset of every loaded table.
    static void setTableReset(std::function<void()> reset);
    static std::function<void()> tableReset();
    // The registry fields filled by initInstance, in order.
    static const std::vector<GlobalField>& fillOrder();
};

} // namespace kt
