// The equip-all buttons of the treasure and soul tabs against the loopback peer: each sends its
// one-step wear request for the shown hero, and the answer's changed slots reach the open hero
// window.
#include "features/hero_window/tests/HeroWindowHarness.h"

#include "defs/AttrKeyDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIWidget.h"
#include "features/hero_window/slots/RoleSlotPanels.h"
#include "features/hero_window/testing/HeroWindowStandIn.h"
#include "protocol/soul.h"
#include "protocol/treasure_fragment.h"
#include "tools/peer/PeerDecode.h"

#include <gtest/gtest.h>

#include <atomic>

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

    // A tab's equip-all button as a layout has it: a button of that place on the window layer.
    static void equipButton(engine::GameObject* panel, float x) {
        engine::GameObject* button = engine::GameObject::Create("equipBtn", panel);
        button->transform()->setLocalPosition({x, 0, 0});
        button->AddComponent<engine::ui::UIWidget>()->setDimensions(140, 56);
        engine::ui::BoxCollider::addWidgetCollider(button);
    }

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
    pw->hide(WndNameDefine::NOTICE, {});
    ASSERT_TRUE(runUntil([&] { return !pw->isOpen(WndNameDefine::NOTICE); }));
    auto* treasure = engine::GameObject::Create("RoleTreasurePanel", wndLayer())->AddComponent<RoleTreasurePanel>();
    auto* soul = engine::GameObject::Create("RoleSoulPanel", wndLayer())->AddComponent<RoleSoulPanel>();
    equipButton(treasure->gameObject(), -200);
    equipButton(soul->gameObject(), 200);
    treasure->setData(hero);
    soul->setData(hero);
    tap(treasure->m_equipBtn.get());
    ASSERT_TRUE(runUntil([&] { return wnd->changed.size() == 1; })) << trace();
    EXPECT_EQ(treasureHero.load(), 501);
    tap(soul->m_equipBtn.get());
    ASSERT_TRUE(runUntil([&] { return wnd->changed.size() == 2; })) << trace();
    EXPECT_EQ(soulHero.load(), 501);
    EXPECT_EQ(wnd->changed, (std::vector<std::vector<int32_t>>{{10041, 10043}, {11048}}));
}

} // namespace
} // namespace kt
