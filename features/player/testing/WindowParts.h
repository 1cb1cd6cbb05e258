#pragma once
// Reads of a window's parts by their paths below a root, for the window tests' checks. A fixture
// takes them in beside its own base (`class MyWndTest : public PlayerTest, protected WindowParts`).
#include "core/Global.h"
#include "engine/GameObject.h"
#include "engine/ui/UILabel.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/utils/WidgetAccess.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace kt::testing {

// The parts as the window set them: a node counts as shown when it is active itself, whatever
// its parents are, and a missing part is looked up without a word in the log.
struct WindowParts {
    // The text of the label at `path`, "<none>" where there is no label.
    static std::string text(engine::GameObject* root, std::string_view path) {
        auto* go = root ? root->findChild(path) : nullptr;
        auto* lb = go ? go->GetComponent<engine::ui::UILabel>() : nullptr;
        return lb ? lb->text() : "<none>";
    }
    static bool shown(engine::GameObject* root, std::string_view path) {
        auto* go = root ? root->findChild(path) : nullptr;
        return go && go->activeSelf();
    }
    // A floating tip with that text waits to fly.
    static bool tipQueued(const std::string& text) {
        const auto& queued = Global::use<FlyWordManager>().m_tipsList;
        return std::find(queued.begin(), queued.end(), text) != queued.end();
    }
};

// The parts as the player sees them: a node shows only with all its parents.
struct VisibleParts {
    static std::string text(engine::GameObject* go, std::string_view path) {
        auto* lb = widget::labelAt(go, path);
        return lb ? lb->text() : "<none>";
    }
    static bool shown(engine::GameObject* go, std::string_view path) {
        engine::GameObject* c = widget::childAt(go, path);
        return c && c->activeInHierarchy();
    }
};

} // namespace kt::testing
