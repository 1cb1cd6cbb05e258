// The shipped layouts read whole, as data: every window, cell template and panel under
// Prefabs/UI/, loaded with the engine's own loader and laid out on the interface's screen. The walk
// sees only what the test server's world fills; a panel that is inactive when its window opens, a
// row template, or controls that show together only with data the world lacks are looked at here:
// two tappable controls that show together never overlap unless one holds the other (a tap near
// their shared edge would reach the wrong one).
#include "app/tests/ScreenCheck.h"
#include "engine/Instantiate.h"
#include "engine/Prefab.h"
#include "engine/ui/UIToggle.h"
#include "tools/peer/testing/ClientHarness.h"
#include "ui/root/UIManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace kt {
namespace {

using testing::collectInactive;
using testing::eachActiveNode;
using testing::holds;
using testing::pathBelow;
using testing::ScreenRect;

// What a layout ships to take a tap: a collider switched on with a button, a toggle or a text
// field on it.
bool tappable(const engine::GameObject& go) {
    const auto* box = go.findComponent<engine::ui::BoxCollider>();
    return box && box->enabled() &&
           (go.findComponent<engine::ui::UIButton>() || go.findComponent<engine::ui::UIToggle>() ||
            go.findComponent<engine::ui::UIInput>());
}

struct Control {
    const engine::GameObject* go;
    ScreenRect rect;
};

class ShippedLayoutGeometryTest : public testing::ClientHarness {
protected:
    // The overlaps among the tappable controls that show below `shown`, as it stands now.
    void lookAt(const std::string& layout, engine::GameObject* root, engine::GameObject* shown) {
        std::vector<Control> controls;
        eachActiveNode(shown, [&](engine::GameObject& go) {
            if (tappable(go)) {
                if (const std::optional<ScreenRect> r = testing::touchRect(go); r && !r->empty()) {
                    controls.push_back({&go, *r});
                }
            }
        });
        constexpr float MIN_OVERLAP = 2.0f;
        for (size_t i = 0; i < controls.size(); ++i) {
            for (size_t j = i + 1; j < controls.size(); ++j) {
                const Control& a = controls[i];
                const Control& b = controls[j];
                if (holds(a.go, b.go) || holds(b.go, a.go)) {
                    continue;
                }
                const ScreenRect both = a.rect.cut(b.rect);
                if (both.empty() || both.x1 - both.x0 < MIN_OVERLAP || both.y1 - both.y0 < MIN_OVERLAP ||
                    a.rect.contains(b.rect, testing::ScreenCheck::SLACK) ||
                    b.rect.contains(a.rect, testing::ScreenCheck::SLACK)) {
                    continue;
                }
                overlaps.emplace(layout + " " + pathBelow(a.go, root) + " and " + pathBelow(b.go, root), both.text());
            }
        }
    }

    // The layout as it opens, then each of its inactive panels and templates shown in turn, with
    // what holds it shown too and the rest as the layout has it.
    void lookAtLayout(const std::string& layout, engine::GameObject* root) {
        lookAt(layout, root, root);
        std::vector<engine::GameObject*> inactive;
        collectInactive(root, inactive);
        for (engine::GameObject* node : inactive) {
            std::vector<engine::GameObject*> switched;
            for (engine::GameObject* g = node; g && g != root->parent(); g = g->parent()) {
                if (!g->activeSelf()) {
                    g->SetActive(true);
                    switched.push_back(g);
                }
            }
            lookAt(layout, root, node);
            for (engine::GameObject* g : switched) {
                g->SetActive(false);
            }
        }
    }

    std::map<std::string, std::string> overlaps;
};

TEST_F(ShippedLayoutGeometryTest, NoTwoControlsThatShowTogetherOverlap) {
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    const std::filesystem::path ui = std::filesystem::path(kt::testing::contentDir()) / "Prefabs" / "UI";
    engine::GameObject* layer = Global::use<UIManager>().wndLayer.get();
    ASSERT_NE(layer, nullptr);
    size_t read = 0;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ui)) {
        if (entry.is_regular_file() && entry.path().extension() == ".prefab") {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    for (const std::filesystem::path& file : files) {
        const std::string rel = std::filesystem::relative(file, ui).generic_string();
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        auto parsed = engine::PrefabIO::parse(rel, text.str());
        ASSERT_TRUE(parsed) << rel << " does not load";
        engine::GameObject* copy = engine::Instantiate(parsed.value().get(), layer);
        copy->SetActive(true);
        lookAtLayout(rel, copy);
        engine::Object::DestroyImmediate(copy);
        ++read;
    }
    std::string report;
    for (const auto& [where, over] : overlaps) {
        report += "\n  " + where + " overlap over " + over;
    }
    EXPECT_TRUE(overlaps.empty()) << overlaps.size() << " pairs of controls that show together overlap:" << report;
    EXPECT_GT(read, 400u) << "fewer layouts read than the content ships";
}

} // namespace
} // namespace kt
