#pragma once
// The levelling tips panels show up to two attributes of an item, each on a row of its own below
// the panel's top: the attribute's name, its value now and its value after the levelling.
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/UIForward.h"
#include "ui/utils/WidgetAccess.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace kt {

struct TipsAttrRow {
    engine::Ref<engine::GameObject> node;
    engine::Ref<engine::ui::UILabel> name, now, after;
};

using TipsAttrRows = std::array<TipsAttrRow, 2>;

// The rows "Top/attronenode" and "Top/attrtwonode" of `root`; in each the name is "attrstrLb" and
// the values are the labels the panel's layout names `nowLb` and `afterLb`.
inline TipsAttrRows findTipsAttrRows(engine::GameObject* root, std::string_view nowLb, std::string_view afterLb) {
    TipsAttrRows rows;
    const std::string_view nodes[] = {"Top/attronenode", "Top/attrtwonode"};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string node(nodes[i]);
        rows[i].node = root->findChild(node);
        rows[i].name = widget::labelAt(root, node + "/attrstrLb");
        rows[i].now = widget::labelAt(root, node + "/" + std::string(nowLb));
        rows[i].after = widget::labelAt(root, node + "/" + std::string(afterLb));
    }
    return rows;
}

// The row an attribute shows on: the first for the first attribute, the second for every later one.
inline TipsAttrRow& tipsAttrRow(TipsAttrRows& rows, std::size_t index) {
    return rows[index == 0 ? 0 : 1];
}

} // namespace kt
