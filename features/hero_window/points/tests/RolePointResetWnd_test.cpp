// The point-reset window (choices, price and what a confirm sends or tips) and the resource window.
#include "features/hero_window/points/RolePointResetWnd.h"
#include "features/hero_window/tests/HeroWindowTestSupport.h"

#include "engine/ui/UILabel.h"
#include "engine/ui/UIToggle.h"
#include "features/items/ItemPopupSupport.h"
#include "protocol/hero_points.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/utils/UIUtils.h"

#include <gtest/gtest.h>

namespace kt::testing {
namespace {

using engine::GameObject;

// Builds one hero's points as two entries: effect id 1 carries attrPoints and id 11 carries
// potentialPoints. The ids must match the points_proto rows fed in SetUp, where row 1 has type 1
// and row 11 has type 2.
qz_net::hero_points pointsOf(int64_t hero, int32_t attrPoints, int32_t potentialPoints) {
    qz_net::hero_points h;
    h.heroid = hero;
    for (auto [id, n] : {std::pair{1, attrPoints}, std::pair{11, potentialPoints}}) {
        qz_net::point_data p;
        p.attr_effect_id = id;
        p.point = n;
        h.points.push_back(p);
    }
    return h;
}

class RolePointResetWndTest : public HeroWindowTest {
protected:
    void SetUp() override {
        HeroWindowTest::SetUp();
        useShippedLayouts();
        // These prices are what the cases below add up: 100 for the attribute points and 50 for
        // the potential, each in a resource of its own.
        tables.feed(R"({"points_proto": {"1": {"type": 1}, "11": {"type": 2}},
                        "points_common_proto": {"1": {"reset_attr_res": 3, "reset_attr_value": 100,
                                                      "reset_potential_res": 4, "reset_potential_value": 50}}})");
    }
    // The cast gives null when no window came up or it has another type, so the caller asserts the
    // result before using it.
    RolePointResetWnd* open(int64_t hero) { return dynamic_cast<RolePointResetWnd*>(openWnd("ResetPointWnd", {hero})); }
};

TEST_F(RolePointResetWndTest, PriceAndConfirmFollowTheChoicesAndThePointsTheHeroHas) {
    struct Case {
        const char* what;
        int32_t attrPoints, potentialPoints;
        bool attr, potent;
        const char* price;
        const char* tip; // "" when the reset is sent
    };
    // The price counts a kind when it is both chosen and held: 100 + 50 = 150 with both, 100 for
    // the attribute points alone, 0 where the chosen kind has no points. A single kind without
    // points tips, while both together are sent even at price 0.
    const Case cases[] = {
        {"nothing chosen", 3, 3, false, false, "0", "Choose what to reset."},
        {"both, both held", 3, 3, true, true, "150", ""},
        {"both, none held: sent anyway", 0, 0, true, true, "0", ""},
        {"attribute alone, held", 3, 0, true, false, "100", ""},
        {"potential alone, none held", 3, 0, false, true, "0", "No potential to reset."},
        {"attribute alone, none held", 0, 3, true, false, "0", "No attribute points to reset."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Global::use<HeroInfoManager>().data().initHeroPoints({pointsOf(7, c.attrPoints, c.potentialPoints)});
        auto* w = open(7);
        ASSERT_TRUE(w);
        w->m_attrToggle->set(c.attr);
        w->m_potentToggle->set(c.potent);
        EXPECT_EQ(w->m_attrchoose, c.attr);
        EXPECT_EQ(w->m_potentchoose, c.potent);
        GameObject* bode = w->gameObject()->findChild("bode");
        EXPECT_EQ(text(bode, "costLb"), c.price);
        // The log keeps growing over the cases, so the search starts at its length before the
        // click; otherwise a request logged by an earlier case would count as sent here.
        const size_t before = logText().size();
        // Emptied so that the comparison of the whole list below sees no tip left from an earlier
        // case.
        Global::use<FlyWordManager>().m_tipsList.clear();
        click(bode->findChild("sureBtn"));
        const bool sent = logText().find("hero request", before) != std::string::npos;
        // An empty tip marks a case that must be sent: its first character is the terminator, so
        // !*c.tip is true.
        EXPECT_EQ(sent, !*c.tip);
        const std::deque<std::string> want = *c.tip ? std::deque<std::string>{c.tip} : std::deque<std::string>{};
        EXPECT_EQ(Global::use<FlyWordManager>().m_tipsList, want);
        // The window is hidden and a frame run before the next case opens it again with other
        // points.
        pw->hide("ResetPointWnd", {});
        frame();
    }
}

TEST_F(RolePointResetWndTest, TheResourceWindowShowsThePlayersResourcesOnce) {
    auto me = Global::use<MainCharManager>().getMainCharData();
    me->init(3009, int32_t{55});
    // Seven billion does not fit in 32 bits, so the label shows that the value is carried and
    // printed at full width.
    me->init(3023, int64_t{7'000'000'000});
    auto* w = openWnd("RoleResInfoWnd");
    ASSERT_TRUE(w);
    frame();
    GameObject* root = w->gameObject();
    EXPECT_EQ(text(root, "middle/phyLb"), "55");
    EXPECT_EQ(text(root, "middle/legeneLb"), "7000000000");
    // No value is set here for this label's resource, and it must read 0 rather than stay blank.
    EXPECT_EQ(text(root, "middle/contriLb"), "0");
    EXPECT_EQ(text(root, "titleLb"), "Player Info");
    me->update(3009, World::AttrValue(int32_t{60}));
    frame();
    EXPECT_EQ(text(root, "middle/phyLb"), "55"); // a snapshot of the opening
}

} // namespace
} // namespace kt::testing
