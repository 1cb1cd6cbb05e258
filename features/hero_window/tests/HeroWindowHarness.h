#pragma once
// The hero window family against the loopback peer: the client booted as the launcher composes
// it, the peer's heroes arranged by each test.
#include "tools/peer/testing/ClientHarness.h"

#include "battle/flow/lineup/EmBattleManager.h"
#include "core/Global.h"
#include "features/hero_window/RoleManager.h"
#include "features/hero_window/RoleTabFrame.h"
#include "features/heroes/HeroInfoManager.h"
#include "features/heroes/HeroServices.h"
#include "features/heroes/HeroSetup.h"
#include "features/items/ItemDetailPanels.h"
#include "features/items/ItemManager.h"
#include "features/items/ItemPanelSetup.h"
#include "features/items/ItemPopupServices.h"
#include "features/items/ItemServices.h"
#include "features/items/sources/TaskObtainWnd.h"
#include "features/mainui/UICenterManager.h"
#include "features/player/FunctionOpenManager.h"
#include "features/player/MainCharManager.h"
#include "features/player/MainLordManager.h"
#include "features/player/PlayerSetup.h"
#include "tools/peer/HeroAnswers.h"
#include "ui/fly/FlyWordManager.h"

#include <memory>

namespace kt::testing {

template <class T> qz_net::kvobject peerKv(uint32_t key, T v) {
    return qz_net::kvobject(key, qz_net::KvValue(v));
}

class HeroWindowHarness : public ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        heroes = std::make_unique<peer::HeroAnswers>(*peer, &world);
        announcePushConnection();
    }
    void TearDown() override {
        Services<RoleWindowFactories>::reset();
        Services<RoleTabPanels>::reset();
        // What the set-up above installed goes with the test.
        for (auto reset : {&ItemHooks::reset, &ItemPopupHooks::reset, &ItemPanelHooks::reset, &ItemSourceHooks::reset,
                           &HeroHooks::reset}) {
            reset();
        }
        ClientHarness::TearDown();
        // The peer's hero answers go only once the peer has stopped: a request still in flight on
        // its server thread reads them.
        heroes.reset();
        // Tips flown while the client went down make a floating-text manager outside the
        // registry's list, which no clean-up reaches; it goes here, with its tips.
        FlyWordManager::dropInstance();
    }

    std::unique_ptr<peer::HeroAnswers> heroes;
};

} // namespace kt::testing
