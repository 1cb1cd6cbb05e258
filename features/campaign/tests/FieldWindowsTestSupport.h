#pragma once
// The campaign's result, buy-count, sweep and level-up windows and the field screen on the
// layouts the campaign ships (content/Prefabs/UI/Field/ and MainUI/FieldUI): a window opened by
// name with its own layout served, the other layouts it loads blank, and what a layout holds
// checked against the paths its window finds.
#include "core/Global.h"
#include "core/assets/PathManager.h"
#include "engine/Prefab.h"
#include "engine/ui/UILabel.h"
#include "features/campaign/tests/CampaignTestSupport.h"
#include "features/recruiting/tests/RecruitingTestSupport.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/utils/UIUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kt::testing {

// The window's first layout from the campaign's own files, every further one blank.
inline void serveLayout(FakeAssets& assets, std::string_view wnd, const std::string& folder, const std::string& file) {
    const std::vector<std::string> paths = Global::use<PathManager>().getWndPrefabPath(wnd);
    ASSERT_FALSE(paths.empty()) << wnd;
    auto parsed = uiLayout(folder, file);
    ASSERT_TRUE(parsed) << parsed.error().message;
    assets.templates[paths[0]] = *parsed;
    for (size_t k = 1; k < paths.size(); ++k) {
        assets.templates[paths[k]] = engine::PrefabIO::blank(paths[k]);
    }
}
// The text of the label at `path`; "<none>" without one.
inline std::string textAt(engine::GameObject* root, std::string_view path) {
    auto* lb = root ? UIUtils::componentAt<engine::ui::UILabel>(root, path) : nullptr;
    return lb ? lb->text() : std::string("<none>");
}
inline bool shownAt(engine::GameObject* root, std::string_view path) {
    engine::GameObject* go = root ? root->findChildExact(path) : nullptr;
    return go && go->activeInHierarchy();
}

class FieldWindowsTest : public CampaignTest {
public:
    // Every path is in the layout (a real layout never makes up a node the window asks for).
    static void expectPaths(const std::string& folder, const std::string& file, const std::vector<std::string>& paths) {
        auto parsed = uiLayout(folder, file);
        ASSERT_TRUE(parsed) << parsed.error().message;
        for (const auto& p : paths) {
            EXPECT_TRUE((*parsed)->findChildExact(p)) << folder << "/" << file << " lacks " << p;
        }
    }

protected:
    void serve(std::string_view wnd, const std::string& folder, const std::string& file) {
        serveLayout(*assets, wnd, folder, file);
    }
    static std::string text(engine::GameObject* root, std::string_view path) { return textAt(root, path); }
    static bool shown(engine::GameObject* root, std::string_view path) { return shownAt(root, path); }
    std::vector<std::string> tips() const {
        const auto& l = Global::use<FlyWordManager>().m_tipsList;
        return {l.begin(), l.end()};
    }
    size_t soundsOf(const std::string& file) const {
        size_t n = 0;
        for (const auto& c : *calls) {
            n += c == "sound " + file ? 1 : 0;
        }
        return n;
    }
};

} // namespace kt::testing
