#pragma once
// The registry's set-up and restart clean-up.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kt {

class GameHook {
public:
    // A new empty manager list, then initInstance.
    static void initMgr();
    // Fills the manager fields of the registry, one after the other in the fixed set-up order;
    // each manager made here joins the list in that order.
    static void initInstance();
    // Resets every loaded table (when the table manager is set), cleans every listed manager in
    // list order and makes the list absent. Other registry fields are left as they are.
    static void doClean();

    // Modules fill their own fields: `fill` is run for `field` at its place in the order.
    static void setFiller(std::string_view field, std::function<void()> fill);
    // The table manager's reset of every loaded table.
    static void setTableReset(std::function<void()> reset);
    static std::function<void()> tableReset();
    // The registry fields filled by initInstance, in order.
    static const std::vector<std::string>& fillOrder();
};

} // namespace kt
