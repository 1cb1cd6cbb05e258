#pragma once
// Where what a window draws lies: the pictures and texts a list's rows show against the list's
// clipped view, and anything drawn against the screen and against the controls beside it. A bare
// widget draws nothing (it sizes a collider or holds children), and an empty text shows nothing.
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIWidget.h"
#include "ui/windows/UIServices.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace kt::testing {

// A rectangle in the space of some node.
struct Box {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool holds(const Box& o, float slack = 0.5f) const {
        return o.x0 >= x0 - slack && o.y0 >= y0 - slack && o.x1 <= x1 + slack && o.y1 <= y1 + slack;
    }
    bool overlaps(const Box& o) const { return o.x0 < x1 && x0 < o.x1 && o.y0 < y1 && y0 < o.y1; }
    Box joined(const Box& o) const {
        return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
    }
    std::string text() const {
        auto n = [](float v) { return std::to_string(static_cast<int>(v < 0 ? v - 0.5f : v + 0.5f)); };
        return "(" + n(x0) + ", " + n(y0) + ")-(" + n(x1) + ", " + n(y1) + ")";
    }
};

// World corners seen from `in`.
inline Box boxOf(const engine::ui::Corners& world, const engine::GameObject& in) {
    Box b{1e9f, 1e9f, -1e9f, -1e9f};
    for (const engine::Vector3& c : world) {
        const engine::Vector3 l = in.transform()->InverseTransformPoint(c);
        b = {std::min(b.x0, l.x), std::min(b.y0, l.y), std::max(b.x1, l.x), std::max(b.y1, l.y)};
    }
    return b;
}

// Whether the node draws: an enabled picture, or a text with something in it.
inline bool draws(const engine::GameObject& g) {
    if (const auto* lb = g.findComponent<engine::ui::UILabel>()) {
        return lb->enabled() && !lb->text().empty();
    }
    const auto* sp = g.findComponent<engine::ui::UISprite>();
    const auto* tx = g.findComponent<engine::ui::UITexture>();
    return (sp && sp->enabled()) || (tx && tx->enabled());
}

// Every drawn part below `root` (itself included) in an active branch, with its box seen from `in`.
inline void eachDrawn(const engine::GameObject* root, const engine::GameObject& in,
                      const std::function<void(const engine::GameObject&, const Box&)>& fn) {
    if (!root || !root->activeSelf()) {
        return;
    }
    if (draws(*root)) {
        fn(*root, boxOf(root->findComponent<engine::ui::UIWidget>()->worldCorners(), in));
    }
    for (size_t i = 0; i < root->childCount(); ++i) {
        eachDrawn(root->child(i), in, fn);
    }
}

// What `root` draws, as one box seen from `in`; none when it draws nothing.
inline std::optional<Box> drawnBox(const engine::GameObject* root, const engine::GameObject& in) {
    std::optional<Box> out;
    eachDrawn(root, in, [&](const engine::GameObject&, const Box& b) { out = out ? out->joined(b) : b; });
    return out;
}

// The drawn parts of `row` that reach out of the clipped view of `list` (the node with the list's
// clipping panel), each with where it lies; empty when the row lies inside.
inline std::vector<std::string> partsOutsideView(const engine::GameObject* row, const engine::GameObject& list) {
    std::vector<std::string> out;
    const auto* panel = list.findComponent<engine::ui::UIPanel>();
    if (!panel || !panel->hasClipping()) {
        return {"the list " + list.name() + " has no clipped view"};
    }
    const Box view = boxOf(panel->worldCorners(), list);
    eachDrawn(row, list, [&](const engine::GameObject& g, const Box& b) {
        if (!view.holds(b)) {
            out.push_back(g.name() + " at " + b.text() + " outside the view " + view.text());
        }
    });
    return out;
}

// The language texts as the shipped table words them ("{0}" and on filled in), a key it lacks as the
// key itself: a row measured with keys in place of its words would measure the keys.
inline void showShippedWords() {
    std::ifstream in(std::string(KT_SOURCE_DIR) + "/content/GameData/localization.bytes");
    std::stringstream ss;
    ss << in.rdbuf();
    auto table = engine::parseJson(ss.str());
    if (!table) {
        ADD_FAILURE() << "the shipped language table does not read: " << table.error().message;
        return;
    }
    auto words = std::make_shared<engine::JsonValue>(std::move(*table));
    Services<UIServices>::get().getLanStr = [words](const std::string& key, const std::vector<std::string>& params) {
        const engine::JsonValue* row = words->get(key);
        const engine::JsonValue* word = row ? row->get("word") : nullptr;
        std::string out = word ? word->asString() : key;
        for (size_t i = 0; i < params.size(); ++i) {
            const std::string mark = "{" + std::to_string(i) + "}";
            for (size_t at = out.find(mark); at != std::string::npos; at = out.find(mark, at + params[i].size())) {
                out.replace(at, mark.size(), params[i]);
            }
        }
        return std::optional<std::string>(out);
    };
}

} // namespace kt::testing
