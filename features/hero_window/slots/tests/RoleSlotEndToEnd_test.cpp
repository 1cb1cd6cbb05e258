// The equip-all buttons of the treasure and soul tabs against the loopback peer: each sends its
// one-step wear request for the shown hero, and the answer's changed slots reach the open hero
// window.
#include "features/hero_window/tests/HeroWindowHarness.h"

#include "defs/AttrKeyDefine.h"
#include "engine/Instantiate.h"
#include "engine/Prefab.h"
#include "features/hero_window/slots/RoleSlotPanels.h"
#include "features/hero_window/testing/HeroWindowStandIn.h"
#include "protocol/soul.h"
#include "protocol/treasure_fragment.h"
#include "tools/peer/PeerDecode.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace kt {
namespace {

using A = AttrKeyDefine;

using RecordingRoleWnd = testing::HeroWindowStandIn;

class RoleSlotEndToEndTest : public testing::HeroWindowHarness {
protected:
    void SetUp() override {
        HeroWindowHarness::SetUp();
        answerWear<qz_net::treasure_one_key_wear_c2s, qz_net::treasure_one_key_wear_success_s2c>(treasureHero,
                                                                                                 {10041, 10043});
        answerWear<qz_net::soul_one_key_wear_c2s, qz_net::soul_one_key_wear_success_s2c>(soulHero, {11048});
    }
    // The peer wears on the requested hero and answers with `slots` changed.
    template <class Request, class Success> void answerWear(std::atomic<int64_t>& hero, std::vector<int32_t> slots) {
        peer->onRequest(Request::MSG_ID, [&hero, slots](const peer::PeerRequest&, const std::vector<uint8_t>& p) {
            Request m;
            auto done = std::make_shared<Success>();
            if (peer::decodeInto(m, p)) {
                hero = m.heroid;
                done->heroid = m.heroid;
                done->slots = slots;
            }
            return std::vector<qz_net::MessagePtr>{done};
        });
    }

    // A tab's panel on its shipped layout, on the window layer where the player's finger reaches
    // it, as the hero window's tab frame holds it.
    template <class Panel> Panel* shippedPanel(const std::string& layout) {
        const std::string path = "Prefabs/UI/Role/" + layout + ".prefab";
        std::ifstream in(kt::testing::contentDir() + "/" + path);
        std::stringstream text;
        text << in.rdbuf();
        auto parsed = engine::PrefabIO::parse(path, text.str());
        EXPECT_TRUE(parsed) << path << ": " << (parsed ? std::string() : parsed.error().message);
        if (!parsed) {
            return nullptr;
        }
        layouts.push_back(*parsed);
        return engine::Instantiate(parsed->get(), wndLayer())->AddComponent<Panel>();
    }

    std::vector<engine::AssetRef<engine::GameObject>> layouts;
    std::atomic<int64_t> treasureHero{0};
    std::atomic<int64_t> soulHero{0};
};

TEST_F(RoleSlotEndToEndTest, EquipAllWearsThroughThePeerAndTheAnswerRedrawsTheWindow) {
    ASSERT_TRUE(bootToWorld()) << trace();
    auto* wnd = engine::GameObject::Create("RoleWnd")->AddComponent<RecordingRoleWnd>();
    Global::get<RoleManager>()->m_wnd = wnd;
    auto hero = std::make_shared<World::BaseData>();
    hero->init(A::ATTR_ID, int64_t{501});

    // The entry's announcements close as a player closes them.
    ASSERT_TRUE(closeLoginNotice());
    // One tab shows at a time, as in the hero window.
    auto* treasure = shippedPanel<RoleTreasurePanel>("Treasure");
    auto* soul = shippedPanel<RoleSoulPanel>("SoulPanel");
    ASSERT_TRUE(treasure && soul);
    treasure->setData(hero);
    soul->setData(hero);
    soul->gameObject()->SetActive(false);
    ASSERT_TRUE(tap(treasure->m_equipBtn.get()));
    ASSERT_TRUE(runUntil([&] { return wnd->changed.size() == 1; })) << trace();
    EXPECT_EQ(treasureHero.load(), 501);
    treasure->gameObject()->SetActive(false);
    soul->gameObject()->SetActive(true);
    ASSERT_TRUE(tap(soul->m_equipBtn.get()));
    ASSERT_TRUE(runUntil([&] { return wnd->changed.size() == 2; })) << trace();
    EXPECT_EQ(soulHero.load(), 501);
    EXPECT_EQ(wnd->changed, (std::vector<std::vector<int32_t>>{{10041, 10043}, {11048}}));
}

} // namespace
} // namespace kt
