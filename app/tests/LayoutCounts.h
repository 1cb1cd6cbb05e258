#pragma once
// The rows windows place by code outside a list (reward slots, entrance icons, queue rows and the
// like): for each place, the window that shows it, every count its code allows (whatever the
// shipped tables hold), and how the window's own code lays that many (its opener, its setter, the
// server message it draws from, or its table with rows of the shipped tables cycled). The layout
// check lays each count and looks at the window then.
#include "app/tests/walk/WalkWays.h"
#include "engine/GameObject.h"
#include "protocol/construct_queue.h"
#include "protocol/records.h"
#include "ui/windows/PopWindowManager.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kt::testing {

// What laying a count may use: the walk's context (the window manager, the peer's world and answer
// families, frames until a condition) and the window's shown root.
struct PlacedContext {
    WalkContext& walk;
    engine::GameObject* root;
};

struct PlacedRows {
    // The window whose rows these are.
    std::string window;
    // What the rows are, as the report names them.
    std::string what;
    // The counts to lay, smallest first.
    std::vector<int> counts;
    // Lays `count` rows through the window's own code; false, with a reason, when it cannot. The
    // window may be reopened by it: the check looks at whatever window of that name then shows.
    std::function<bool(PlacedContext&, int count, std::string& why)> lay;
    // Puts back what the world held before the counts were laid, where laying them changed what
    // other pages show; none where nothing outlasts the window.
    std::function<void(PlacedContext&)> after{};
};

// Every such place, in one list.
const std::vector<PlacedRows>& placedRows();

// What the looks lay as the counts do: the window closed until it has gone, so that it opens
// afresh; the window shown with all it lays (a reward window lays its cells one after another and
// then lets the player close it), false with why when it does not; the first `count` items of the
// shipped item table, one of each, cycled where the table holds fewer; the construction queues the
// store holds, as the server would send them again; and the city's queues given again as the
// server gives them on a reconnection, false when the store did not take them.
bool windowGone(PlacedContext& c, std::string_view name);
bool windowLaidOut(PlacedContext& c, std::string_view name, std::string& why);
std::vector<qz_net::rw> shippedRewards(int count);
std::vector<qz_net::construct_q> queuesHeld();
bool queuesGiven(PlacedContext& c, std::vector<qz_net::construct_q> queues);

// A list whose code gives it at most `most` rows (a month page of the calendar, the slots a window
// makes), where that is fewer than the check would lay: it is laid up to that count and no further.
// A list as long as a table is no such list: a table may hold any number of rows.
struct ListBound {
    std::string window;
    // The list's content, below the window's root.
    std::string list;
    // The most rows, as the code or the shipped tables give them.
    std::function<int()> most;
};

// Every such list, in one list.
const std::vector<ListBound>& listBounds();

// The bound of the window's list, if it has one.
std::optional<int> listBound(std::string_view window, std::string_view list);

// Counts from `from` to `to`.
inline std::vector<int> countsUpTo(int from, int to) {
    std::vector<int> out;
    for (int n = from; n <= to; ++n) {
        out.push_back(n);
    }
    return out;
}

} // namespace kt::testing
