// The equip-all buttons of the treasure and soul tabs against the loopback peer: each sends its
// one-step wear request for the shown hero, and the answer's changed slots reach the open hero
// window.
#include "features/login/testing/ClientHarness.h"

#include "defs/AttrKeyDefine.h"
#include "engine/ui/UIEventListener.h"
#include "features/hero_window/RoleManager.h"
#include "features/hero_window/RoleSlotPanels.h"
#include "features/heroes/HeroInfoManager.h"
#include "features/heroes/HeroSetup.h"
#include "features/items/ItemManager.h"
#include "features/mainui/UICenterManager.h"
#include "features/player/FunctionOpenManager.h"
#include "features/player/MainCharManager.h"
#include "features/player/MainLordManager.h"
#include "features/player/PlayerSetup.h"
#include "protocol/connection.h"
#include "protocol/soul.h"
#include "protocol/treasure_fragment.h"
#include "tools/peer/PeerDecode.h"

#include <gtest/gtest.h>

#include <atomic>

namespace kt {
namespace {

using A = AttrKeyDefine;

// Follows a click on a panel's button all the way to a scripted peer and back. The click sends a
// wear request, the peer's handler notes the hero and answers with fixed slots, and the client
// hands those slots to the window held by the coordinator. This recorder stands in for that window
// and keeps one entry per call, so the length of its list tells how many answers have arrived.
// Handlers and installers are registered in SetUp, before the test boots the client into the
// world.
class RecordingRoleWnd : public RoleWindow {
public:
    void updateEquipWnd(const std::vector<int32_t>& slots, const std::vector<qz_net::kvobject>&) override {
        changed.push_back(slots);
    }
    std::vector<std::vector<int32_t>> changed;
};

class RoleSlotEndToEndTest : public testing::ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        peer->onRequest(qz_net::treasure_one_key_wear_c2s::MSG_ID,
                        [this](const peer::PeerRequest&, const std::vector<uint8_t>& p) {
                            qz_net::treasure_one_key_wear_c2s m;
                            auto done = std::make_shared<qz_net::treasure_one_key_wear_success_s2c>();
                            // A request that cannot be decoded is still answered, but without the
                            // slots, and the noted hero stays 0. The test then fails on its
                            // values.
                            if (peer::decodeInto(m, p)) {
                                treasureHero = m.heroid;
                                done->heroid = m.heroid;
                                // Both slots lie in the ten treasure slots of field 5, which start
                                // at 10041.
                                done->slots = {10041, 10043};
                            }
                            return std::vector<qz_net::MessagePtr>{done};
                        });
        peer->onRequest(qz_net::soul_one_key_wear_c2s::MSG_ID,
                        [this](const peer::PeerRequest&, const std::vector<uint8_t>& p) {
                            qz_net::soul_one_key_wear_c2s m;
                            auto done = std::make_shared<qz_net::soul_one_key_wear_success_s2c>();
                            if (peer::decodeInto(m, p)) {
                                soulHero = m.heroid;
                                done->heroid = m.heroid;
                                // A soul slot of the same field, whose ten start at 11041. It
                                // differs from the treasure answer, so the two cannot be mixed up.
                                done->slots = {11048};
                            }
                            return std::vector<qz_net::MessagePtr>{done};
                        });
        // Given to the harness to run during the client's own set-up. The managers are installed
        // ahead of the services.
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
        // Tells the client where to connect for the game traffic. The port is asked of the running
        // peer, not fixed here.
        peer->addToNextReply(std::make_shared<qz_net::tcp_connect_s2c>(peer::GameServerPeer::HOST, peer->tcpPort(), 1));
    }
    // The window factories outlive the client, so what the installers put there is taken back
    // before the harness shuts down.
    void TearDown() override {
        Services<RoleWindowFactories>::reset();
        ClientHarness::TearDown();
    }
    // Calls the button's click handler directly, so neither a layout nor a touch position is
    // needed.
    static void click(engine::GameObject* go) { engine::ui::UIEventListener::get(go)->onClick(go); }

    // Written by the peer's handlers and read by the test body; atomic, so the two may run on
    // different threads. 0 means that no request was read yet.
    std::atomic<int64_t> treasureHero{0};
    std::atomic<int64_t> soulHero{0};
};

TEST_F(RoleSlotEndToEndTest, EquipAllWearsThroughThePeerAndTheAnswerRedrawsTheWindow) {
    ASSERT_TRUE(bootToWorld()) << trace();
    auto* wnd = engine::GameObject::Create("RoleWnd")->AddComponent<RecordingRoleWnd>();
    // Put straight into the coordinator without opening a window, so the answers have a place to
    // go.
    Global::roleMgr->m_wnd = wnd;
    auto hero = std::make_shared<World::BaseData>();
    // The id is all the record holds, and it is what both requests must carry.
    hero->init(A::ATTR_ID, int64_t{501});

    auto* treasure = engine::GameObject::Create("RoleTreasurePanel")->AddComponent<RoleTreasurePanel>();
    auto* soul = engine::GameObject::Create("RoleSoulPanel")->AddComponent<RoleSoulPanel>();
    // The panels sit on bare objects with no layout, so the child they click through is made by
    // hand, before setData and the first use of m_equipBtn.
    engine::GameObject::Create("equipBtn", treasure->gameObject());
    engine::GameObject::Create("equipBtn", soul->gameObject());
    treasure->setData(hero);
    soul->setData(hero);
    click(treasure->m_equipBtn.get());
    // Waits for the first answer before the second click. That fixes the order of the two entries
    // compared at the end and ensures that the hero has been noted when it is read.
    ASSERT_TRUE(runUntil([&] { return wnd->changed.size() == 1; })) << trace();
    EXPECT_EQ(treasureHero.load(), 501);
    click(soul->m_equipBtn.get());
    ASSERT_TRUE(runUntil([&] { return wnd->changed.size() == 2; })) << trace();
    EXPECT_EQ(soulHero.load(), 501);
    EXPECT_EQ(wnd->changed, (std::vector<std::vector<int32_t>>{{10041, 10043}, {11048}}));
}

} // namespace
} // namespace kt
