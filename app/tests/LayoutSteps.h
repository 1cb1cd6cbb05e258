#pragma once
// The steps the layout check lays its states with, whatever it lays (the rows windows place by
// code at every count, the looks a state gives a row or a form): a window closed until it has
// gone, opened afresh, waited for until it has started or laid all it lays; a shipped table loaded
// again with its rows edited in memory, so that a window's own reading of its table lays rows no
// shipped row reaches, and the shipped table standing again after; the shipped items as rewards;
// the city's construction queues as the server gives them.
#include "app/tests/walk/WalkWays.h"
#include "core/Args.h"
#include "core/log/LoggerHelper.h"
#include "core/tables/TableLanguage.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "protocol/construct_queue.h"
#include "protocol/records.h"
#include "tables/RowIds.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kt::testing {

// What laying a state may use: the walk's context (the window manager, the peer's world and answer
// families, frames until a condition) and the window's shown root.
struct PlacedContext {
    WalkContext& walk;
    engine::GameObject* root;
};

// ---- windows ----

// Opens the window as a player's way opens it: its way of the walk, or by name where it has none.
void openAsAPlayer(WalkContext& walk, std::string_view name);

// Closes the window and waits until it has gone, so that it opens afresh next.
bool windowGone(PlacedContext& c, std::string_view name);
// The same, false with why when it does not go.
bool windowGone(PlacedContext& c, std::string_view name, std::string& why);

// Waits for the window to have started (its controls bound, as a player's first tap finds them);
// false with why when it does not.
bool windowStarted(PlacedContext& c, std::string_view name, std::string& why);

// Waits for the window to show and to have laid all it lays (a reward window lays its cells one
// after another and then lets the player close it); false with why when it does not.
bool windowLaidOut(PlacedContext& c, std::string_view name, std::string& why);

// The window closed until it has gone, then opened afresh by `open` and waited for until `shown`
// holds; false with why (`notShown` where it never holds).
bool reopenedUntil(PlacedContext& c, std::string_view name, const std::function<void()>& open,
                   const std::function<bool()>& shown, std::string_view notShown, std::string& why);

// The window opened afresh by `open`, waited for until it has started.
bool reopenedBy(PlacedContext& c, std::string_view name, const std::function<void()>& open, std::string& why);

// The window opened afresh by `open`, waited for until it has laid all it lays.
bool reopenedLaidOut(PlacedContext& c, std::string_view name, const std::function<void()>& open, std::string& why);

// The window opened afresh with `args`, as a player's tap opens it, waited for until it has started.
bool reopened(PlacedContext& c, std::string_view name, const Args& args, std::string& why);

// The window opened afresh as a player's way opens it, waited for until it has started.
bool reopened(PlacedContext& c, std::string_view name, std::string& why);

// ---- shipped tables edited in memory ----

// The rows of a table's document, by id.
using TableRows = engine::JsonValue;
// An edit of a table's document.
using TableEdit = std::function<void(TableRows&)>;

// The shipped document of the table file `name`, changed by `edit` where one is given, as text;
// none, with why, when the file does not read.
std::optional<std::string> shippedTable(std::string_view name, const TableEdit& edit, std::string& why);

// The shipped overlay of the table file `name` for the language `lan`, as text; none where the
// table ships none for it.
std::optional<std::string> shippedOverlay(std::string_view name, int32_t lan);

// Loads table T from its shipped file (and its overlay of the language the client shows), its rows
// first changed by `edit` where one is given, as the client's lookups then answer it: rows no
// shipped row reaches are laid through the window's own reading of its table. Without an edit the
// shipped table stands again. False, with a reason, when the file does not read.
template <class T> bool loadShipped(const TableEdit& edit, std::string& why) {
    const std::string name(T::kName);
    std::optional<std::string> text = shippedTable(name, edit, why);
    if (!text) {
        return false;
    }
    T& table = T::Instance();
    table.LoadFromJson(std::move(*text));
    const int32_t lan = TableLanguage::current();
    if (table.checkSupportLan(lan)) {
        if (std::optional<std::string> overlay = shippedOverlay(name, lan)) {
            table.LoadLanDataFromJson(std::move(*overlay));
        }
    }
    if (T::Instance().parseFailed()) {
        why = "the edited " + name + " does not parse";
        return false;
    }
    return true;
}

// The shipped table T standing again, whatever was laid with it.
template <class T> void shippedAgain() {
    std::string why;
    if (!loadShipped<T>({}, why)) {
        LoggerHelper::ErrorF("the layout check: {}", why);
    }
}

// The row's column made `values`.
void setColumn(TableRows& rows, std::string_view id, std::string_view column, engine::JsonValue values);

// `count` entries of `from`, cycled; none from none.
engine::JsonValue cycled(const std::vector<engine::JsonValue>& from, int count);

// Every entry of a list column over the table's rows, in table order.
std::vector<engine::JsonValue> entriesOf(const TableRows& rows, std::string_view column);

// Every row's list column made `count` entries, cycled from the entries of every row.
TableEdit everyRowWith(std::string_view column, int count);

// The ids of a table's rows, as numbers, in table order.
template <class T> std::vector<engine::JsonValue> rowIds() {
    std::vector<engine::JsonValue> out;
    T::Instance().ListItem([&](const auto& row) {
        if (const auto id = Proto::decimalRowId<T>(row.id)) {
            out.emplace_back(static_cast<int64_t>(*id));
        }
    });
    return out;
}

// ---- what the world holds ----

// The first `count` items of the shipped item table, one of each, cycled where the table holds
// fewer.
std::vector<qz_net::rw> shippedItems(int count);

// The construction queues the store holds, as the server would send them again.
std::vector<qz_net::construct_q> heldQueues();

// The city's queues given again as the server gives them on a reconnection, which the main
// screen's bar redraws on; false when the store did not take them.
bool queuesArrive(PlacedContext& c, std::vector<qz_net::construct_q> queues);

} // namespace kt::testing
