#pragma once
// The one table of what the layout check leaves unjudged, or leaves undone: each entry says where
// it holds, why no player meets there what it lifts, and which rules (or which of the check's own
// steps) it lifts. The check asks this table, and nothing else, before it drops a fault, shows a
// part a page keeps hidden or asks that a list be filled.
//
// An entry holds at a node of a window (by its path), at a part of a row's template wherever the
// row is laid, at a node by what it is, or at two nodes by how they stand to each other in the
// state being looked at. Adding one is adding a line to the table in LayoutExemptions.cpp.
#include "app/tests/ScreenCheck.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace kt::testing {

enum class LayoutFault;
class LayoutLook;

// What the check does besides judging, which an entry may leave undone.
enum class LayoutStep {
    ShowPart,  // show a part its page or its row keeps switched off
    FillList,  // find a list with rows in some state of its page (one left empty fails)
    LookAt,    // open a window of the client and look at it
};
using Lifted = std::variant<LayoutFault, LayoutStep>;

namespace exempt {
// A whole window, by its name.
struct WholeWindow {
    std::string window;
};
// A node of a window (of every window where `window` is empty) by its path below the window's
// root, and all it holds.
struct AtNode {
    std::string window;
    std::string node;
};
// A part of a row's or cell's template (by the template's name), by its path below the row, and
// all it holds, in every row of that template the window shows (every window's where `window` is
// empty).
struct InRow {
    std::string window;
    std::string row;
    std::string part;
};
// A node by what it is, where a rule sees it (`at`: its drawn or touch rectangle); `look` is the
// state looked at, none where the check asks before it looks (which parts to show).
struct OfKind {
    std::function<bool(const LayoutLook* look, const engine::GameObject& node, const ScreenRect& at)> is;
};
// Two nodes by how they stand to each other in the state looked at.
struct OfPair {
    std::function<bool(const LayoutLook& look, const engine::GameObject& a, const ScreenRect& ra,
                       const engine::GameObject& b, const ScreenRect& rb)>
        are;
};
} // namespace exempt

struct Exemption {
    // Why no player meets what it lifts there.
    std::string reason;
    // The rules and steps it lifts.
    std::vector<Lifted> lifts;
    std::variant<exempt::WholeWindow, exempt::AtNode, exempt::InRow, exempt::OfKind, exempt::OfPair> where;
    // Only the faults whose account holds this (empty: every fault of the rules it lifts).
    std::string_view onlyWhen = {};
};

// Every entry, in one table.
const std::vector<Exemption>& layoutExemptions();

// What the check asks: a fault found or a step about to be taken, with where it stands.
struct ExemptionAsk {
    Lifted what;
    std::string_view window;
    // The node by its path below the window's root, for entries by node or by row part.
    std::string_view node = {};
    // The fault's account, for entries that lift only some accounts.
    std::string_view account = {};
    // For entries by kind or by pair: the look, the node and where the rule sees it, and the
    // node it meets.
    const LayoutLook* look = nullptr;
    const engine::GameObject* a = nullptr;
    ScreenRect ra = {};
    const engine::GameObject* b = nullptr;
    ScreenRect rb = {};
};

// The entry that lifts what is asked, if one does.
const Exemption* exemptionFor(const ExemptionAsk& ask);
inline bool lifted(const ExemptionAsk& ask) {
    return exemptionFor(ask) != nullptr;
}

// The windows the check does not look at, each with why.
std::vector<std::pair<std::string, std::string>> windowsLeftOut();

} // namespace kt::testing
