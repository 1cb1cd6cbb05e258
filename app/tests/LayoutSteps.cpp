// The steps the layout check lays its states with (see LayoutSteps.h).
#include "app/tests/LayoutSteps.h"

#include "features/city/queues/ConstructQueueManager.h"
#include "tables/item.h"
#include "ui/windows/BaseWnd.h"

#include <fstream>
#include <sstream>
#include <utility>

namespace kt::testing {

// ---- windows ----

void openAsAPlayer(WalkContext& walk, std::string_view name) {
    // A way that is listed but has no open step of its own counts as none, so such a window is
    // also opened by name, with no arguments.
    if (const auto way = WalkWays::all().find(name); way != WalkWays::all().end() && way->second.open) {
        way->second.open(walk);
    } else {
        walk.pw.open(name, {});
    }
}

// Hiding is only the request. The frames then run until the manager neither counts the window as
// open nor finds it by name, because a window still found there could be taken for the new one by
// the next open.
bool windowGone(PlacedContext& c, std::string_view name) {
    c.walk.pw.hide(name, {});
    return c.walk.runUntil([&] { return !c.walk.pw.isOpen(name) && !c.walk.pw.getWndByname(name); });
}

bool windowGone(PlacedContext& c, std::string_view name, std::string& why) {
    if (!windowGone(c, name)) {
        why = "the window did not close";
        return false;
    }
    return true;
}

namespace {

constexpr std::string_view NOT_STARTED = "the window did not open";
constexpr std::string_view NOT_LAID_OUT = "the window did not show all it lays";

// The window is looked up again at each check, since it may not exist yet in the first frames of a
// wait; until it does, this is simply false.
bool hasStarted(const PopWindowManager& pw, std::string_view name) {
    const BaseWnd* w = pw.getWndByname(name);
    return pw.isOpen(name) && w && w->hasStarted();
}

// The sign that everything is laid is canClose, the flag that lets the player close the window, so
// this wait suits windows that raise it once their last entry is in place.
bool hasLaidOut(const PopWindowManager& pw, std::string_view name) {
    const BaseWnd* w = pw.getWndByname(name);
    return pw.isOpen(name) && w && w->canClose;
}

// The reason is written only when the wait fails; on success `why` keeps whatever it held.
bool waitedFor(PlacedContext& c, const std::function<bool()>& shown, std::string_view notShown, std::string& why) {
    if (!c.walk.runUntil(shown)) {
        why = notShown;
        return false;
    }
    return true;
}

} // namespace

bool windowStarted(PlacedContext& c, std::string_view name, std::string& why) {
    return waitedFor(c, [&] { return hasStarted(c.walk.pw, name); }, NOT_STARTED, why);
}

bool windowLaidOut(PlacedContext& c, std::string_view name, std::string& why) {
    return waitedFor(c, [&] { return hasLaidOut(c.walk.pw, name); }, NOT_LAID_OUT, why);
}

bool reopenedUntil(PlacedContext& c, std::string_view name, const std::function<void()>& open,
                   const std::function<bool()>& shown, std::string_view notShown, std::string& why) {
    // The old window has to go first: `shown` usually looks the window up by name and could
    // already hold for the old one. If it stays, `open` is not called.
    if (!windowGone(c, name, why)) {
        return false;
    }
    open();
    return waitedFor(c, shown, notShown, why);
}

bool reopenedBy(PlacedContext& c, std::string_view name, const std::function<void()>& open, std::string& why) {
    return reopenedUntil(c, name, open, [&] { return hasStarted(c.walk.pw, name); }, NOT_STARTED, why);
}

bool reopenedLaidOut(PlacedContext& c, std::string_view name, const std::function<void()>& open, std::string& why) {
    return reopenedUntil(c, name, open, [&] { return hasLaidOut(c.walk.pw, name); }, NOT_LAID_OUT, why);
}

bool reopened(PlacedContext& c, std::string_view name, const Args& args, std::string& why) {
    return reopenedBy(c, name, [&] { c.walk.pw.open(name, args); }, why);
}

bool reopened(PlacedContext& c, std::string_view name, std::string& why) {
    return reopenedBy(c, name, [&] { openAsAPlayer(c.walk, name); }, why);
}

// ---- shipped tables edited in memory ----

namespace {

// A file of the shipped content, whole; none when it cannot be read.
std::optional<std::string> contentText(const std::string& relative) {
    // Binary mode keeps the bytes as they are stored, without newline translation on any platform.
    std::ifstream in(contentPath(relative), std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file gives an empty string, not none; none means that the file could not be opened.
    return text.str();
}

} // namespace

std::optional<std::string> shippedTable(std::string_view name, const TableEdit& edit, std::string& why) {
    const std::optional<std::string> text = contentText("GameData/" + std::string(name) + ".bytes");
    auto doc = engine::parseJson(text.value_or(""));
    // A missing file, text that is not JSON and a document that is not an object all end here with
    // the same reason, so `edit` can count on an object.
    if (!text || !doc || !doc->isObject()) {
        why = "the shipped " + std::string(name) + " does not read";
        return std::nullopt;
    }
    if (edit) {
        edit(*doc);
    }
    return engine::toJsonText(*doc);
}

std::optional<std::string> shippedOverlay(std::string_view name, int32_t lan) {
    return contentText("GameData/" + std::string(name) + "_language_" + TableLanguage::getLanShort(lan, true) +
                       ".bytes");
}

// An id that no row has changes nothing and is not reported. The values are moved into the
// matching row, which relies on an id naming one row.
void setColumn(TableRows& rows, std::string_view id, std::string_view column, engine::JsonValue values) {
    for (auto& [key, row] : rows.mutableMembers()) {
        if (key == id && row.isObject()) {
            row.set(std::string(column), std::move(values));
        }
    }
}

engine::JsonValue cycled(const std::vector<engine::JsonValue>& from, int count) {
    engine::JsonValue out = engine::JsonValue::array();
    // With two entries a, b and a count of 5 this gives a, b, a, b, a. The check for an empty
    // source also keeps the remainder from dividing by zero.
    for (int i = 0; i < count && !from.empty(); ++i) {
        out.push(from[static_cast<size_t>(i) % from.size()]);
    }
    return out;
}

std::vector<engine::JsonValue> entriesOf(const TableRows& rows, std::string_view column) {
    std::vector<engine::JsonValue> out;
    for (const auto& [key, row] : rows.members()) {
        // A row without the column adds nothing, and entries that repeat across rows are kept.
        if (const engine::JsonValue* list = row.get(column)) {
            out.insert(out.end(), list->items().begin(), list->items().end());
        }
    }
    return out;
}

TableEdit everyRowWith(std::string_view column, int count) {
    return [column = std::string(column), count](TableRows& rows) {
        // The entries are gathered before any row changes; otherwise later rows would cycle lists
        // already overwritten. Rows holding [a] and [b, c] with a count of 4 all become [a, b, c,
        // a].
        const std::vector<engine::JsonValue> entries = entriesOf(rows, column);
        for (auto& [id, row] : rows.mutableMembers()) {
            setColumn(rows, id, column, cycled(entries, count));
        }
    };
}

// ---- what the world holds ----

std::vector<qz_net::rw> shippedItems(int count) {
    std::vector<int32_t> ids;
    Proto::item_proto::Instance().ListItem([&](const auto& row) {
        if (const auto id = Proto::decimalRowId<Proto::item_proto>(row.id)) {
            ids.push_back(*id);
        }
    });
    std::vector<qz_net::rw> out;
    for (int i = 0; i < count && !ids.empty(); ++i) {
        // The second value is the place from 1, so repeats of an id still differ: three ids and a
        // count of 4 give the first id with 1 and again with 4.
        out.emplace_back(ids[static_cast<size_t>(i) % ids.size()], 1 + i);
    }
    return out;
}

std::vector<qz_net::construct_q> heldQueues() {
    std::vector<qz_net::construct_q> out;
    for (const ConstructQueueVoPtr& q : Global::use<ConstructQueueManager>().getAllQueue()) {
        if (q) {
            // The time left is asked for at this moment, so a list kept for later holds the time
            // as it stood when it was taken.
            out.emplace_back(q->p_id, q->p_type, q->p_target_value, q->p_duration, q->getLeftTime(),
                             q->m_exist_left_sec, static_cast<uint8_t>(q->p_kind), q->p_extra_data);
        }
    }
    return out;
}

bool queuesArrive(PlacedContext& c, std::vector<qz_net::construct_q> queues) {
    qz_net::construct_queue_reinit_s2c init;
    init.list = std::move(queues);
    // The size is read from the message because `queues` has been moved from. The wait below goes
    // by this number alone, and an empty list waits for an empty store.
    const size_t want = init.list.size();
    arrives(init);
    return c.walk.runUntil([&] { return Global::use<ConstructQueueManager>().getAllQueue().size() == want; });
}

} // namespace kt::testing
