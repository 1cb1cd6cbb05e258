#pragma once
// The reborn windows on their own layouts: the roster and the mounts, the package's texts, the
// dialogs asked for kept in `dialogs`, both cooldowns at rest, and the windows registered into the
// reborn manager's slots by the mounts' set-up, as in the game. What the windows send goes through
// the reborn manager; the end-to-end tests check it against the peer.
#include "features/hero_growth/reborn/HeroRebornManager.h"
#include "features/hero_growth/reborn/HeroRebornWindows.h"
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
        Global::install<HeroInfoManager>();
        Global::install<HeroRebornManager>();
        cooldowns(0, 0);
        Services<UIFactories>::get().messageBox = [this](engine::GameObject& go, std::shared_ptr<DialogVo> vo) {
            dialogs.push_back(vo);
            return go.AddComponent<BaseWnd>();
        };
    }
    void TearDown() override {
        Services<UIFactories>::get().messageBox = nullptr;
        RideWindowsTest::TearDown();
    }
    // Opens a window through its registration and waits for it in the reborn manager's slot.
    template <class W>
    W* openInto(std::string_view name, const Args& args, engine::Ref<BaseWnd> HeroRebornManager::*slot) {
        pw->open(name, args);
        for (int i = 0; i < 10 && !(Global::use<HeroRebornManager>().*slot); ++i) {
            frame();
        }
        return static_cast<W*>((Global::use<HeroRebornManager>().*slot).get());
    }
    // The mirrored cooldowns, in seconds from now.
    static void cooldowns(int32_t unpack, int32_t transfer) {
        Global::use<HeroRebornManager>().data().SyncUnpackCDTime(unpack);
        Global::use<HeroRebornManager>().data().SyncTransferCDTime(transfer);
    }
    // The tips shown since the last call.
    std::vector<std::string> takeTips() {
        std::vector<std::string> out = tips();
        Global::use<FlyWordManager>().m_tipsList.clear();
        return out;
    }

    std::vector<std::shared_ptr<DialogVo>> dialogs;
};

} // namespace kt::testing
