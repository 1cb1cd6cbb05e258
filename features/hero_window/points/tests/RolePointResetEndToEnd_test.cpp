// The point-reset window against the loopback peer, on its shipped layout: the confirm sends the
// hero and the chosen kinds of points as the peer reads them, the peer's answer closes the window,
// and a single kind the hero holds none of only tips.
#include "features/hero_window/tests/HeroWindowHarness.h"

#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIToggle.h"
#include "features/hero_window/points/RolePointResetWnd.h"
#include "features/login/testing/SentRequests.h"
#include "protocol/hero_points.h"
#include "ui/windows/PopWindowManager.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace kt {
namespace role_point_reset_end_to_end_test {

constexpr int64_t HERO = 501;

class RolePointResetEndToEndTest : public testing::HeroWindowHarness {
protected:
    void SetUp() override {
        HeroWindowHarness::SetUp();
        assets->useContentLayouts("Role", {"ResetPointWnd"});
        tables.feed(R"({"points_proto": {"1": {"type": 1}, "11": {"type": 2}},
                        "points_common_proto": {"1": {"reset_attr_res": 3, "reset_attr_value": 100,
                                                      "reset_potential_res": 4, "reset_potential_value": 50}}})");
        heroes->with([](peer::PeerHeroWorld& w) {
            qz_net::ho h;
            h.objectid = HERO;
            h.attrs = {testing::peerKv<uint8_t>(1004, uint8_t(2)), testing::peerKv<int16_t>(2002, int16_t(10)),
                       testing::peerKv<int32_t>(3014, 101)};
            w.heroes = {h};
            qz_net::hero_points p;
            p.heroid = HERO;
            for (int32_t id : {1, 11}) {
                qz_net::point_data d;
                d.attr_effect_id = id;
                d.point = 3;
                p.points.push_back(d);
            }
            w.points = {p};
        });
    }
    RolePointResetWnd* open() {
        Global::use<PopWindowManager>().open("ResetPointWnd", {HERO});
        EXPECT_TRUE(runUntil([] { return Global::use<PopWindowManager>().getWndByname("ResetPointWnd") != nullptr; }))
            << trace();
        return dynamic_cast<RolePointResetWnd*>(Global::use<PopWindowManager>().getWndByname("ResetPointWnd"));
    }
    void confirm(RolePointResetWnd* w, bool attr, bool potential) {
        ASSERT_TRUE(w);
        w->m_attrToggle->set(attr);
        w->m_potentToggle->set(potential);
        engine::GameObject* sure = w->gameObject()->findChild("bode/sureBtn");
        ASSERT_TRUE(sure);
        ASSERT_TRUE(tap(sure));
    }
    // The resets that reached the peer: the hero and the kinds, in order.
    std::vector<std::pair<int64_t, std::vector<uint8_t>>> resets() {
        std::vector<std::pair<int64_t, std::vector<uint8_t>>> out;
        for (const auto& m : testing::sentTo<qz_net::point_reset_c2s>(*peer)) {
            out.emplace_back(m.heroid, m.types);
        }
        return out;
    }
};

TEST_F(RolePointResetEndToEndTest, TheConfirmSendsTheHeroAndTheChosenKinds) {
    ASSERT_TRUE(bootToWorld()) << trace();
    using Sent = std::vector<std::pair<int64_t, std::vector<uint8_t>>>;

    // The attribute points alone, which the hero holds: sent, and the answer closes the window.
    confirm(open(), true, false);
    ASSERT_TRUE(runUntil([&] { return !resets().empty() && !wndOpen("ResetPointWnd"); })) << trace();
    EXPECT_EQ(resets(), (Sent{{HERO, {1}}}));

    // The peer reset every point: the potential alone has nothing to reset and only tips.
    RolePointResetWnd* w = open();
    confirm(w, false, true);
    ASSERT_TRUE(runUntil([&] { return tipSeen("No potential to reset."); })) << trace();
    EXPECT_EQ(resets().size(), 1u);
    EXPECT_TRUE(wndOpen("ResetPointWnd"));

    // Both kinds go as one request, whatever the hero holds.
    confirm(w, true, true);
    ASSERT_TRUE(runUntil([&] { return resets().size() == 2u && !wndOpen("ResetPointWnd"); })) << trace();
    EXPECT_EQ(resets().back(), (std::pair<int64_t, std::vector<uint8_t>>{HERO, {1, 2}}));
}

} // namespace role_point_reset_end_to_end_test
} // namespace kt
