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

// A part of a row or a cell that its code keeps hidden whenever a player can see it (a template's
// anchor the game never uses, a head's name its window puts away): the check does not show it, nor
// judge it.
struct NeverShown {
    // The window it is kept hidden in; empty: in every window.
    std::string window;
    // The row's or cell's template, by name.
    std::string row;
    // The part, below the row.
    std::string part;
};

const std::vector<NeverShown>& neverShown();

// Whether the part below the row (by the row's name) is one of those in the window.
bool neverShownIn(std::string_view window, std::string_view row, std::string_view part);

// Whether the node, by its path below the window's root, lies in one of those.
bool neverShownAt(std::string_view window, std::string_view path);

// A node of a window, by its path below the window's root.
struct WindowNode {
    std::string window;
    std::string node;
};

// Lists its window sets up for the rows it is opened with, which the client always gives it: each is
// laid through its window's opener (its placed rows), never with copies of its template.
bool placedOnlyList(std::string_view window, std::string_view list);

// Tap areas laid over models of the scene, which the models show (the check sees no model).
bool sceneFace(std::string_view window, std::string_view node);

// Parts of a page that the window places as it shows them, in a state the check does not lay: the
// check does not show them where the layout leaves them.
bool placedAsShown(std::string_view window, std::string_view part);

// Whether the node is, or lies in, a list that takes no drag and that its window keeps at its last
// row: its older rows lie before its start on purpose, and its end always shows.
bool keptAtEnd(std::string_view window, std::string_view node);

// Counts from `from` to `to`.
inline std::vector<int> countsUpTo(int from, int to) {
    std::vector<int> out;
    for (int n = from; n <= to; ++n) {
        out.push_back(n);
    }
    return out;
}

} // namespace kt::testing
