// The experience rush window: the toggles and the cost of the chosen number, the request, the bar
// and gain after a rush, the critical texts paced 100 ms apart from a reused pool, and the summary tip.
#include "features/hero_window/exp/HeroExpSwapWnd.h"
#include "features/hero_window/tests/HeroWindowTestSupport.h"

#include "defs/ActivityDefine.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/heroes/HeroServices.h"
#include "features/items/ItemPopupSupport.h"
#include "ui/grid/QVGridList.h"
#include "ui/utils/UIUtils.h"
#include "ui/widgets/QVBar.h"

#include <gtest/gtest.h>

namespace kt::testing {
namespace {

using engine::GameObject;

class HeroExpSwapWndTest : public HeroWindowTest {
protected:
    void SetUp() override {
        HeroWindowTest::SetUp();
        useShippedLayouts();
        // Every rush costs 7 (row 0); one rush gives 5% of the need plus 1000.
        tables.feed(R"({"times_price_proto": {"0": {"buy_exp_price": [0, 7]}},
                        "misc_common_proto": {"1": {"exprush_baseexp": 1000}}})");
        // The activity hub (built after the hero window) takes 20 % off the rush while it runs.
        HeroHooks::get().getActivityDiscountByType = [](const auto& rate) {
            return &rate == &Proto::fixed_rows::ACTIVITY_DISCOUNT_EXPRUSH ? 80 : 50;
        };
        auto& data = Global::use<HeroInfoManager>().data();
        data.initAssistantData({heroRec({7, 2, 101, 10})});
        qz_net::exp_rush_data r;
        r.heroid = 7;
        data.initHeroExpRush({r});
        h = data.getHeroDataById(7);
        h->init(AttrKeyDefine::ATTR_SELF_EXP, int64_t{500});
        h->init(AttrKeyDefine::ATTR_SELF_UPEXP, int64_t{2000});
    }
    HeroExpSwapWnd* open() {
        auto* w = dynamic_cast<HeroExpSwapWnd*>(openWnd("RoleExpRushWnd", {h}));
        frame();
        return w;
    }
    static std::vector<int32_t> chosen(HeroExpSwapWnd* w) {
        std::vector<int32_t> out;
        for (const auto& c : w->m_togcells) {
            if (c->m_checkSp->gameObject()->activeSelf()) {
                out.push_back(c->m_num);
            }
        }
        return out;
    }
    // The critical texts showing, oldest first.
    static std::vector<std::string> crits(HeroExpSwapWnd* w) {
        std::vector<std::string> out;
        for (size_t i = 0; i < w->m_flypos->childCount(); ++i) {
            GameObject* c = w->m_flypos->child(i);
            if (c != w->m_flygo.get() && c->activeSelf()) {
                out.push_back(c->GetComponent<engine::ui::UILabel>()->text());
            }
        }
        return out;
    }

    World::BaseDataPtr h;
};

TEST_F(HeroExpSwapWndTest, TogglesChooseTheNumberAndShowItsExperienceAndCost) {
    auto* w = open();
    ASSERT_TRUE(w);
    GameObject* node = w->gameObject()->findChild("node");
    ASSERT_EQ(w->m_togcells.size(), 4u);
    std::vector<float> ys;
    for (const auto& c : w->m_togcells) {
        ys.push_back(c->gameObject()->transform()->localPosition().y);
    }
    EXPECT_EQ(ys, (std::vector<float>{0.0f, -74.0f, -148.0f, -222.0f}));
    EXPECT_EQ(chosen(w), std::vector<int32_t>{1});
    EXPECT_EQ(w->m_togcells[0]->m_nameLb->text(),
              lan("HERO_EXP_RUSH_SWAP_TIMES_STR", {"1"}) + "  " + lan("COMMON_EXP_ADD_STR", {"1100"}));
    EXPECT_EQ(w->m_togcells[1]->m_nameLb->text(), lan("HERO_EXP_RUSH_SWAP_TIMES_STR", {"10"}));
    EXPECT_EQ(text(node, "upbtn/btnLb"), "7");
    EXPECT_EQ(text(node, "expParBg/expLb"), "500/2000");

    // The toggles stand in no list: the first touch of one finds no list to drag and says nothing.
    const size_t beforeTouch = logText().size();
    click(w->m_togcells[2]->m_bgSp->gameObject());
    EXPECT_EQ(logText().find("[WARNING]", beforeTouch), std::string::npos) << logText().substr(beforeTouch);
    EXPECT_EQ(w->m_selectnum, 50);
    EXPECT_EQ(chosen(w), std::vector<int32_t>{50});
    EXPECT_EQ(w->m_togcells[2]->m_nameLb->text(),
              lan("HERO_EXP_RUSH_SWAP_TIMES_STR", {"50"}) + "  " + lan("COMMON_EXP_ADD_STR", {"55000"}));
    EXPECT_EQ(text(node, "upbtn/btnLb"), "350");
    // The discount starting while open reprices at once; the chosen number stays.
    Global::use<HeroInfoManager>().data().setExprushAct(1, 100);
    Global::use<RoleManager>().onDisCountTagChange();
    EXPECT_EQ(text(node, "upbtn/btnLb"), "280");

    const size_t before = logText().size();
    click(node->findChild("upbtn"));
    EXPECT_NE(logText().find("hero request 2155", before), std::string::npos);
}

TEST_F(HeroExpSwapWndTest, CriticalTextsComeOneEvery100MsAndTheirObjectsAreReused) {
    auto* w = open();
    ASSERT_TRUE(w);
    frames(20, 10); // the virtual clock starts at 0: get past the first interval
    qz_net::exp_rush_cri_result_s2c crit;
    crit.cri_list = {2, 2, 3};
    Global::use<RoleManager>().onExpRushCri(crit);
    frame(10);
    EXPECT_EQ(crits(w), std::vector<std::string>{lan("BUY_MONEY_CRIT_TIP_STR", {"2"})});
    frames(5, 10); // still inside the 100 ms
    EXPECT_EQ(crits(w).size(), 1u);
    frames(6, 10);
    EXPECT_EQ(crits(w).size(), 2u);
    frames(10, 10);
    EXPECT_EQ(crits(w),
              (std::vector<std::string>{lan("BUY_MONEY_CRIT_TIP_STR", {"2"}), lan("BUY_MONEY_CRIT_TIP_STR", {"2"}),
                                        lan("BUY_MONEY_CRIT_TIP_STR", {"3"})}));
    frames(150, 10); // each rises 0.5 s, fades 0.5 s, then waits hidden in the pool
    EXPECT_TRUE(crits(w).empty());
    EXPECT_EQ(w->m_FlyCaches.size(), 3u);
    const size_t objects = w->m_flypos->childCount();
    crit.cri_list = {5};
    w->onCrit(crit);
    frame(10);
    EXPECT_EQ(crits(w), std::vector<std::string>{lan("BUY_MONEY_CRIT_TIP_STR", {"5"})});
    EXPECT_EQ(w->m_flypos->childCount(), objects);
    EXPECT_EQ(w->m_FlyCaches.size(), 2u);
}

TEST_F(HeroExpSwapWndTest, ARushOfTwoLevelsRunsTwoFullFillsAndTheTipSummarises) {
    auto* w = open();
    ASSERT_TRUE(w);
    h->update(AttrKeyDefine::ATTR_LEVEL, World::AttrValue(int16_t{12}));
    h->update(AttrKeyDefine::ATTR_SELF_UPEXP, World::AttrValue(int64_t{4000}));
    h->update(AttrKeyDefine::ATTR_SELF_EXP, World::AttrValue(int64_t{1000}));
    w->onExpAdd(6000);
    EXPECT_EQ(w->m_expprogressBar->m_times, 2);
    EXPECT_FLOAT_EQ(w->m_expprogressBar->m_startvalue, 0.25f);
    EXPECT_FLOAT_EQ(w->m_expprogressBar->m_finalvalue, 0.25f);
    GameObject* node = w->gameObject()->findChild("node");
    EXPECT_EQ(text(node, "levelLb"), "12");
    EXPECT_EQ(text(node, "expParBg/expLb"), "1000/4000");

    auto result = std::make_shared<const qz_net::exp_rush_result_s2c>(5, 35);
    auto* tip = dynamic_cast<HeroExpSwapTipWnd*>(
        openWnd("RoleExpRushTipWnd", {std::shared_ptr<const qz_net::exp_rush_result_s2c>(result)}));
    ASSERT_TRUE(tip);
    EXPECT_EQ(text(tip->gameObject(), "tipLb"), lan("HERO_EXP_RUSH_OVER_TIP_STR", {"5", "35"}));
    EXPECT_EQ(text(tip->gameObject(), "titleLb"), lan("SHAIZI_RESULT_WND_TITLE_STR"));
    release(tip->gameObject()->findChild("sureBtn"));
    frame();
    EXPECT_FALSE(pw->getWndByname("RoleExpRushTipWnd"));
    EXPECT_TRUE(pw->getWndByname("RoleExpRushWnd"));
}

} // namespace
} // namespace kt::testing
