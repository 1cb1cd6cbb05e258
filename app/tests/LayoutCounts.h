#pragma once
// The rows windows place by code outside a list (reward slots, entrance icons, queue rows and the
// like): for each place, the window that shows it, every count its code allows (whatever the
// shipped tables hold), and how the window's own code lays that many (its opener, its setter, the
// server message it draws from, or its table with rows of the shipped tables cycled). The layout
// check lays each count and looks at the window then.
#include "app/tests/LayoutSteps.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kt::testing {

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
