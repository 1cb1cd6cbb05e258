#pragma once
// The mount windows on their own layouts: a window opened by name with the layouts it loads
// served from content/Prefabs/UI/, and the floating tips shown.
#include "features/mounts/tests/MountsTestSupport.h"

#include "core/Global.h"
#include "core/assets/PathManager.h"
#include "engine/Prefab.h"
#include "engine/ui/UILabel.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/utils/UIUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kt::testing {

class RideWindowsTest : public MountsTest {
protected:
    // The layouts a window loads, in order: "Folder/Name" under content/Prefabs/UI/, or "" for a blank.
    void serve(std::string_view wnd, const std::vector<std::string>& files) {
        const std::vector<std::string> paths = Global::use<PathManager>().getWndPrefabPath(wnd);
        ASSERT_GE(paths.size(), files.size()) << wnd;
        for (size_t k = 0; k < files.size(); ++k) {
            if (files[k].empty()) {
                assets->templates[paths[k]] = engine::PrefabIO::blank(paths[k]);
                continue;
            }
            const size_t slash = files[k].find('/');
            auto parsed = uiLayout(files[k].substr(0, slash), files[k].substr(slash + 1));
            ASSERT_TRUE(parsed) << parsed.error().message;
            assets->templates[paths[k]] = *parsed;
        }
    }
    // Opens by name and runs frames until the manager holds the window (or a limit).
    template <class W>
    W* openRide(std::string_view name, const Args& args, engine::Ref<RideWindow> RideManager::*slot) {
        pw->open(name, args);
        for (int i = 0; i < 10 && !(ride().*slot); ++i) {
            frame();
        }
        return dynamic_cast<W*>((ride().*slot).get());
    }
    static bool shown(engine::GameObject* go) { return go && go->activeInHierarchy(); }
    static std::string text(engine::GameObject* root, std::string_view path) {
        auto* lb = root ? UIUtils::componentAt<engine::ui::UILabel>(root, path) : nullptr;
        return lb ? lb->text() : std::string("<none>");
    }
    std::vector<std::string> tips() const {
        const auto& l = Global::use<FlyWordManager>().m_tipsList;
        return {l.begin(), l.end()};
    }
};

} // namespace kt::testing
