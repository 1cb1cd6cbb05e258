// The go button of the hero list's cells against the loopback peer: a placed hero is taken off the
// line-up, a hero with a free position of its row goes on there, and with its row full the player is
// told which row (front, back, any) has no room; the line-up's answers turn the cells' buttons.
#include "features/hero_window/tests/HeroWindowHarness.h"

#include "engine/ui/UIPanel.h"
#include "features/hero_window/RoleListCell.h"
#include "features/hero_window/RoleWnd.h"
#include "features/login/testing/SentRequests.h"
#include "protocol/line_up.h"
#include "tools/peer/LineupAnswers.h"
#include "ui/windows/PopWindowManager.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace kt {
namespace role_cell_go_end_to_end_test {

// Heroes by the row their prototype stands in: front (positions 1 and 2), back (3 and 4), any.
constexpr int32_t FRONT = 101, BACK = 102, ANY = 103;

qz_net::ho hero(int64_t id, int32_t proto) {
    qz_net::ho h;
    h.objectid = id;
    h.attrs = {testing::peerKv<uint8_t>(1004, uint8_t(2)), testing::peerKv<int16_t>(2002, int16_t(10)),
               testing::peerKv<int32_t>(3014, proto)};
    return h;
}

class RoleCellGoEndToEndTest : public testing::HeroWindowHarness {
protected:
    void SetUp() override {
        HeroWindowHarness::SetUp();
        tables.feed(R"({"servant_hero_proto": {"101": {"name": "Shield", "star": 3, "pos": 1},
                                               "102": {"name": "Bow", "star": 3, "pos": 2},
                                               "103": {"name": "Blade", "star": 3, "pos": 3}}})");
        heroes->with([](peer::PeerHeroWorld& w) {
            w.heroes = {hero(501, FRONT), hero(502, FRONT), hero(503, BACK), hero(504, BACK),
                        hero(505, FRONT), hero(506, BACK),  hero(507, ANY)};
        });
        lineup = std::make_unique<peer::LineupAnswers>(*peer, &world);
        lineup->with([](peer::PeerLineupWorld& w) { w.fields = {{1, 501}, {2, 502}, {3, 503}, {4, 504}}; });
    }
    void TearDown() override {
        HeroWindowHarness::TearDown();
        lineup.reset();
    }
    // The strip shows about seven cells: as a player does, the arrow towards a hero's cell turns
    // the strip until its button shows, and then the button is tapped.
    void tapGo(RoleWnd* w, int64_t id) {
        RoleCell* cell = w->cellOf(id);
        ASSERT_TRUE(cell) << id;
        engine::GameObject* go = cell->gameObject()->findChild("bottom/assistant/goBtn");
        ASSERT_TRUE(go) << id;
        ASSERT_TRUE(go->activeInHierarchy()) << id;
        engine::GameObject* hide = w->gameObject()->findChild("Bottom/Bottomtoppanel/hideform");
        ASSERT_TRUE(hide);
        const auto* strip = hide->findChild("roleview")->GetComponent<engine::ui::UIPanel>();
        ASSERT_TRUE(strip);
        for (int turns = 0; turns < 8 && !strip->isVisible(go->transform()->position()); ++turns) {
            const engine::ui::Corners view = strip->worldCorners();
            const bool right = go->transform()->position().x > (view[0].x + view[2].x) * 0.5f;
            ASSERT_TRUE(tap(hide->findChild(right ? "rightbtn" : "leftbtn"))) << id;
            runUntil([&] { return strip->isVisible(go->transform()->position()); }, 500);
        }
        ASSERT_TRUE(tap(go)) << id;
    }
    bool tagShown(RoleWnd* w, int64_t id) {
        RoleCell* cell = w->cellOf(id);
        engine::GameObject* tag = cell ? cell->gameObject()->findChild("bgSp/tagSp") : nullptr;
        return tag && tag->activeSelf();
    }
    std::map<int32_t, int64_t> peerFields() {
        std::map<int32_t, int64_t> out;
        lineup->with([&](peer::PeerLineupWorld& w) { out = w.fields; });
        return out;
    }

    std::unique_ptr<peer::LineupAnswers> lineup;
};

TEST_F(RoleCellGoEndToEndTest, TheGoButtonTakesOffPlacesOrSaysWhichRowIsFull) {
    ASSERT_TRUE(bootToWorld()) << trace();
    Global::use<PopWindowManager>().open("RoleWnd", {});
    ASSERT_TRUE(runUntil([] { return Global::use<PopWindowManager>().getWndByname("RoleWnd") != nullptr; })) << trace();
    auto* w = dynamic_cast<RoleWnd*>(Global::use<PopWindowManager>().getWndByname("RoleWnd"));
    ASSERT_TRUE(w);
    ASSERT_TRUE(runUntil([&] { return w->cellOf(507) != nullptr && tagShown(w, 501); })) << trace();

    // Every position is taken: each hero out of the line-up hears which row has no room, and
    // nothing is sent.
    struct Refusal {
        int64_t id;
        const char* tip;
    };
    for (const Refusal r :
         {Refusal{505, "No front-row place is free for this hero."},
          Refusal{506, "No back-row place is free for this hero."}, Refusal{507, "No place is free for this hero."}}) {
        tapGo(w, r.id);
        EXPECT_TRUE(runUntil([&] { return tipSeen(r.tip); })) << r.id;
    }
    EXPECT_TRUE(testing::sentTo<qz_net::field_on_c2s>(*peer).empty());
    EXPECT_TRUE(testing::sentTo<qz_net::field_off_c2s>(*peer).empty());

    // A placed hero comes off: the request names it, and its cell loses the field tag.
    tapGo(w, 501);
    ASSERT_TRUE(runUntil([&] { return !tagShown(w, 501); })) << trace();
    const auto off = testing::sentTo<qz_net::field_off_c2s>(*peer);
    ASSERT_EQ(off.size(), 1u);
    EXPECT_EQ(off[0].heroid, 501);
    EXPECT_EQ(peerFields().at(1), 0);

    // Its position is free now: the next front hero goes on there; a back hero still cannot.
    tapGo(w, 505);
    ASSERT_TRUE(runUntil([&] { return tagShown(w, 505); })) << trace();
    const auto on = testing::sentTo<qz_net::field_on_c2s>(*peer);
    ASSERT_EQ(on.size(), 1u);
    EXPECT_EQ(on[0].on_field.index, 1);
    EXPECT_EQ(on[0].on_field.heroid, 505);
    EXPECT_EQ(peerFields().at(1), 505);
}

} // namespace role_cell_go_end_to_end_test
} // namespace kt
