#pragma once
// The hero window family on the client harness: the managers and services it needs installed at
// boot, and the push connection announced, so a test opens the family's windows against the peer.
#include "features/login/testing/ClientHarness.h"

#include "features/hero_window/RoleManager.h"
#include "features/heroes/HeroInfoManager.h"
#include "features/heroes/HeroSetup.h"
#include "features/items/ItemManager.h"
#include "features/mainui/UICenterManager.h"
#include "features/player/FunctionOpenManager.h"
#include "features/player/MainCharManager.h"
#include "features/player/MainLordManager.h"
#include "features/player/PlayerSetup.h"
#include "protocol/connection.h"

namespace kt::testing {

class HeroWindowHarness : public ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        addSetUp([] {
            Global::install<MainCharManager>();
            Global::install<MainLordManager>();
            Global::install<FunctionOpenManager>();
            Global::install<UICenterManager>();
            Global::install<ItemManager>();
            Global::install<HeroInfoManager>();
            Global::install<RoleManager>();
            installPlayerServices();
            installHeroServices();
            installHeroWindowServices();
        });
        peer->addToNextReply(std::make_shared<qz_net::tcp_connect_s2c>(peer::GameServerPeer::HOST, peer->tcpPort(), 1));
    }
    void TearDown() override {
        Services<RoleWindowFactories>::reset();
        ClientHarness::TearDown();
    }
};

} // namespace kt::testing
