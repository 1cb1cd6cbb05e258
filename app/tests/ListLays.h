#pragma once
// The lists a window fills from what it is given rather than from rows of a grid's data (content its
// owner lays out itself: an information panel's lines, a hero's blocks), each with the counts of
// entries its code lays and how the check has the window's own code lay each count; and the lists
// that no state a player meets fills, each with why. The layout check (LayoutCheck.cpp) lays every
// other list with the rows the world gives it.
#include "app/tests/walk/WalkWays.h"
#include "engine/GameObject.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kt::testing {

// What laying a count may use: the walk's context, the window's shown root, and a player's tap
// through the hit test (false where the tap does not reach the node).
struct LaysContext {
    WalkContext& walk;
    engine::GameObject* root;
    std::function<bool(engine::GameObject*)> tap;
};

struct ListLays {
    // The window, and the list's content below the window's root.
    std::string window;
    std::string list;
    // What the entries are, as the report names them.
    std::string what;
    // The counts the code lays, smallest first.
    std::function<std::vector<int>()> counts;
    // Has the window's own code lay `count` entries; false, with a reason, when it cannot, and
    // false with none where that count is no state of this list on the page shown (the page shows
    // another panel for it).
    std::function<bool(LaysContext&, int count, std::string& why)> lay;
    // Puts back what the window showed before the counts were laid.
    std::function<void(LaysContext&)> after{};
    // The count the window shows as it opens, laid again once the others have been; none where
    // `after` puts it back.
    std::function<std::optional<int>(LaysContext&)> shown{};
    // The window's code lays the list once, as the window opens (from a table, from what the
    // server sent before): `lay` opens the window afresh for each count, and the check looks at
    // whatever window of that name shows then, once the window's pages have been looked at.
    // `after` puts back what the counts changed and opens the window as it shipped.
    bool reopens = false;
};

// Every such list, in one list.
const std::vector<ListLays>& listLays();

// The entry of the window's list, if it has one.
const ListLays* listLaysOf(std::string_view window, std::string_view list);

} // namespace kt::testing
