#pragma once
// The reborn windows on their own layouts: the roster and the mounts, language keys as texts, the
// dialogs asked for kept in `dialogs`, and a window registered into a slot of the test (the reborn
// manager registers them in the game).
#include "features/mounts/reborn/HeroRebornServices.h"
#include "features/mounts/tests/RideWindowsTestSupport.h"
#include "features/recruiting/tests/HeroCollectionTestSupport.h"

#include "ui/windows/DialogManager.h"
#include "ui/windows/UIServices.h"
#include "ui/windows/WindowRegistration.h"

#include <memory>
#include <string>
#include <vector>

namespace kt::testing {

class RebornWindowsTest : public RideWindowsTest {
protected:
    void SetUp() override {
        RideWindowsTest::SetUp();
        showKeysAsTexts();
        Global::install<HeroInfoManager>();
        Services<UIFactories>::get().messageBox = [this](engine::GameObject& go, std::shared_ptr<DialogVo> vo) {
            dialogs.push_back(vo);
            return go.AddComponent<BaseWnd>();
        };
    }
    void TearDown() override {
        HeroRebornHooks::reset();
        Services<UIFactories>::get().messageBox = nullptr;
        RideWindowsTest::TearDown();
    }
    template <class W> void registerInto(std::string_view name, engine::Ref<W>& slot, LayoutWindowCalls<W> calls) {
        registerWindow<W, W>(
            *pw, name, WindowLayer::Wnd, [&slot] { return &slot; }, std::move(calls));
    }
    template <class W> W* openInto(std::string_view name, const Args& args, engine::Ref<W>& slot) {
        pw->open(name, args);
        for (int i = 0; i < 10 && !slot; ++i) {
            frame();
        }
        return slot.get();
    }
    // The tips shown since the last call.
    std::vector<std::string> takeTips() {
        std::vector<std::string> out = tips();
        flyWordManager().m_tipsList.clear();
        return out;
    }

    std::vector<std::shared_ptr<DialogVo>> dialogs;
};

} // namespace kt::testing
