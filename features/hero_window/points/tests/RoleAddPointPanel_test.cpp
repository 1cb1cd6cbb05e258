// The add-point tab: which tap adds a point and sends it, which opens the chooser, the level
// checks of both tiers, where a tap without points leads, the reset text, and the rows shown.
#include "features/hero_window/points/RoleAddPointPanel.h"
#include "features/hero_window/tests/HeroWindowTestSupport.h"

#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "features/items/ItemWindow.h"
#include "features/player/MultiUseWnd.h"
#include "protocol/hero_points.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/windows/UIServices.h"

#include <gtest/gtest.h>

namespace kt::testing {
namespace {

using engine::GameObject;
using A = AttrKeyDefine;

constexpr const char* ADD_POINT_PANEL_LAYOUT = "Prefabs/UI/Role/AddPoint.prefab";

class RoleAddPointPanelTest : public HeroWindowTest {
protected:
    void SetUp() override {
        HeroWindowTest::SetUp();
        // Three basic attributes (6, 7, 8: 2 per point) and two potentials (21, 22: 0.5% per point).
        tables.feed(R"({"common_data_proto": {"2": {"value": 80}, "3": {"value": 60}},
            "points_proto": {"6": {"desc": "F", "detail": "Force", "tips": "force tip", "addvalue": 2, "type": 1},
                             "7": {"detail": "Magic", "addvalue": 2, "type": 1},
                             "8": {"detail": "Endurance", "addvalue": 2, "type": 1},
                             "21": {"desc": "Crit", "detail": "Critical", "tips": "crit tip", "addvalue": 5, "type": 2},
                             "22": {"desc": "Dodge", "detail": "Dodge", "addvalue": 5, "type": 3}}})");
        root = contentLayout(ADD_POINT_PANEL_LAYOUT);
        ASSERT_TRUE(root);
        view = viewWindow();
        panel = root->AddComponent<RoleAddPointPanel>();
        // A window without a class here records what it was openedWith with.
        recordOpens({"FieldBuyLeftCountWnd"});
        Services<UIFactories>::get().messageBox = [this](GameObject& go, std::shared_ptr<DialogVo> vo) {
            dialogs.push_back(vo);
            return go.AddComponent<BaseWnd>();
        };
    }
    // The hero (7) of a kind and level with its record: normal and super points per row key.
    // The record is the roster's unless `inRoster` is false (then nothing can be bought for it).
    World::BaseDataPtr show(int32_t type, int16_t level, int32_t leftAttr, int32_t leftPotential,
                            std::vector<std::array<int32_t, 3>> points, bool inRoster = true) {
        qz_net::ho rec;
        rec.objectid = 7;
        rec.attrs = {qz_net::kvobject(A::ATTR_HERO_TYPE, qz_net::KvValue(static_cast<uint8_t>(type))),
                     qz_net::kvobject(A::ATTR_LEVEL, qz_net::KvValue(level)), kv(A::ATTR_FORCE, 100)};
        qz_net::hero_init_s2c roster;
        if (inRoster) {
            roster.heros.push_back(rec);
        }
        receive(roster);
        World::BaseDataPtr h = Global::use<HeroInfoManager>().getHeroDataById(7);
        if (!h) {
            h = std::make_shared<World::BaseData>();
            h->init(A::ATTR_ID, int64_t{7});
            h->init(A::ATTR_HERO_TYPE, static_cast<uint8_t>(type));
            h->init(A::ATTR_LEVEL, level);
            h->init(A::ATTR_FORCE, int32_t{100});
        }
        qz_net::point_init_s2c init;
        qz_net::hero_points p;
        p.heroid = 7;
        p.left_attr_point = leftAttr;
        p.left_potential_point = leftPotential;
        for (const auto& [key, normal, super] : points) {
            qz_net::point_data d;
            d.attr_effect_id = key;
            d.point = normal;
            d.super_point = super;
            p.points.push_back(d);
        }
        init.point_infos = {p};
        receive(init);
        openedWith.clear();
        dialogs.clear();
        Global::use<FlyWordManager>().m_tipsList.clear();
        panel->setData(h);
        return h;
    }
    GameObject* attrBtn(int i) { return panel->m_addAttrs[static_cast<size_t>(i)].addButton.get(); }
    GameObject* potBtn(int i) { return panel->m_addPotential[static_cast<size_t>(i)].addButton.get(); }
    // A tap: the press action, then the finish action, both as a short press.
    void tapAttr(int i) {
        panel->onClickAttrAdd(attrBtn(i), false);
        panel->onPressAttrFinish(attrBtn(i), false);
        frames(5); // windows open on later frames
    }
    void tapPotential(int i) {
        panel->onClickCapAdd(potBtn(i), false);
        panel->onPressCapFinish(potBtn(i), false);
        frames(5);
    }
    size_t sent(uint32_t id, size_t from) const {
        size_t n = 0;
        const std::string log = logText();
        const std::string needle = "hero request " + std::to_string(id);
        for (size_t at = log.find(needle, from); at != std::string::npos; at = log.find(needle, at + 1)) {
            ++n;
        }
        return n;
    }
    std::vector<std::string> openedNames() const {
        std::vector<std::string> out;
        for (const auto& [n, a] : openedWith) {
            out.push_back(n);
        }
        return out;
    }
    std::deque<std::string> tips() const { return Global::use<FlyWordManager>().m_tipsList; }

    GameObject* root = nullptr;
    HeroViewWnd* view = nullptr;
    RoleAddPointPanel* panel = nullptr;
    std::vector<std::shared_ptr<DialogVo>> dialogs;
};

TEST_F(RoleAddPointPanelTest, OneToNinePointsLeftAddAndSendOneTenOrMoreOpenTheChooser) {
    struct Case {
        int32_t left;
        bool sends;
        bool chooser;
    };
    for (const Case& c : {Case{1, true, false}, Case{9, true, false}, Case{10, false, true}, Case{40, false, true}}) {
        SCOPED_TRACE(c.left);
        show(2, 60, c.left, 0, {{6, 5, 0}, {7, 0, 0}, {8, 0, 0}});
        const size_t mark = logText().size();
        tapAttr(0);
        EXPECT_EQ(sent(1053, mark), c.sends ? 1u : 0u);
        EXPECT_EQ(pw->getWndByname("MultiUseWnd") != nullptr, c.chooser);
        pw->hide("MultiUseWnd", {});
        frames(5);
        const BaseAdd& row = panel->m_addAttrs[0];
        // Sent points stay shown until the reply reloads the row: the one added, its share, one less left.
        EXPECT_EQ(row.addPointTmp, c.sends ? 1 : 0);
        EXPECT_EQ(panel->m_fullPointAttr, c.left - (c.sends ? 1 : 0));
        EXPECT_EQ(row.addLebel->text(), c.sends ? "+12" : "+10");
        EXPECT_EQ(panel->m_attrLeftLb->text(), std::to_string(c.left - (c.sends ? 1 : 0)));
    }

    // The chooser shows the points left and the title; choosing 4 adds four points and sends them.
    show(2, 60, 10, 0, {{6, 5, 0}, {7, 0, 0}, {8, 0, 0}});
    tapAttr(0);
    auto* chooser = dynamic_cast<MultiUseWnd*>(pw->getWndByname("MultiUseWnd"));
    ASSERT_TRUE(chooser);
    EXPECT_EQ(chooser->getMaxHaveCount(), 10);
    EXPECT_EQ(chooser->m_tipsLb->text(), "Add Attribute Points");
    for (int i = 0; i < 3; ++i) {
        chooser->onAddOne();
    }
    ASSERT_EQ(chooser->count(), 4);
    const size_t mark = logText().size();
    chooser->onClickUseBtn();
    EXPECT_EQ(sent(1053, mark), 1u);
    EXPECT_EQ(panel->m_addAttrs[0].addPointTmp, 4);
    EXPECT_EQ(panel->m_fullPointAttr, 6);
    EXPECT_EQ(panel->m_attrLeftLb->text(), "6");
}

TEST_F(RoleAddPointPanelTest, HoldingAnAddButtonDoesNothingAndAClosedFeatureOnlyTips) {
    show(2, 60, 5, 0, {{6, 0, 0}});
    size_t mark = logText().size();
    panel->onClickAttrAdd(attrBtn(0), true);
    panel->onPressAttrFinish(attrBtn(0), true);
    EXPECT_EQ(sent(1053, mark), 0u);
    EXPECT_EQ(panel->m_addAttrs[0].addPointTmp, 0);

    tables.feed(R"({"funcopen_proto": {"22": {"level": 99, "tips": "ADD_POINT_CLOSED"}}})");
    mark = logText().size();
    tapAttr(0);
    EXPECT_EQ(sent(1053, mark), 0u);
    EXPECT_EQ(tips(), (std::deque<std::string>{"ADD_POINT_CLOSED", "ADD_POINT_CLOSED"}));
}

TEST_F(RoleAddPointPanelTest, LevelChecksOfBothTiers) {
    struct Case {
        const char* what;
        int32_t type;
        int16_t level;
        int32_t b, s;
        bool normal, super;
        const char* tip; // of the checks asked with tips, normal first (the super one only after a failed normal)
    };
    const Case cases[] = {
        {"499 below the cap passes", 2, 600, 499, 0, true, true, ""},
        {"500 fails silently, super decides", 2, 600, 500, 0, false, true, ""},
        {"a hero of 60 stops at 60", 2, 60, 60, 0, false, false, "This hero cannot take more attribute points."},
        {"a hero of 60 passes at 59", 2, 60, 59, 0, true, true, ""},
        {"a lord of 60 passes at 119", 1, 60, 119, 0, true, true, ""},
        {"a lord of 60 stops at 120", 1, 60, 120, 0, false, false, "Your lord cannot take more attribute points."},
        {"a full super tier", 2, 2000, 500, 500, false, false, "An attribute holds at most 1000 points in all."},
        {"normal and super together reach the cap", 2, 800, 500, 300, false, false,
         "This hero cannot take more attribute points."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        show(c.type, c.level, 0, 0, {});
        EXPECT_EQ(panel->checkCanAddAttr(c.b, false), c.normal);
        EXPECT_EQ(panel->checkCanAddSuperAttr(c.b, c.s, false), c.super);
        EXPECT_TRUE(tips().empty());
        if (!panel->checkCanAddAttr(c.b, true)) {
            panel->checkCanAddSuperAttr(c.b, c.s, true);
        }
        const std::deque<std::string> none;
        if (*c.tip) {
            ASSERT_FALSE(tips().empty());
            EXPECT_EQ(tips().back(), c.tip);
        } else {
            EXPECT_EQ(tips(), none);
        }
    }
    // A potential row of a hero stopped at the cap gets the potential text from both checks.
    show(2, 60, 0, 0, {});
    EXPECT_FALSE(panel->checkCanAddPotentialAttr(60, true));
    EXPECT_FALSE(panel->checkCanAddSuperPotential(60, 0, true));
    EXPECT_EQ(tips(), (std::deque<std::string>{"This hero cannot take more potential.",
                                               "This hero cannot take more potential."}));
    show(1, 60, 0, 0, {});
    EXPECT_FALSE(panel->checkCanAddSuperPotential(120, 0, true));
    EXPECT_EQ(tips().back(), "Your lord cannot take more potential.");
}

TEST_F(RoleAddPointPanelTest, WithoutPointsATapLeadsToBuyingACardOrTheCampaign) {
    tables.feed(R"({"item_proto": {"801": {"name": "Attribute card", "type": 0, "detailtype": 81}}})");
    // Nothing left to buy: the tip, no window.
    show(2, 60, 0, 0, {{6, 3, 0}}, false);
    tapAttr(0);
    EXPECT_EQ(tips(), std::deque<std::string>{"No more points to buy at this level."});
    EXPECT_TRUE(openedWith.empty());

    // Buyable points: the buy window with type 10, or with a card in the bag the card window.
    show(2, 60, 0, 0, {{6, 3, 0}});
    tapAttr(0);
    ASSERT_EQ(openedNames(), std::vector<std::string>{"FieldBuyLeftCountWnd"});
    EXPECT_EQ(argAt<int32_t>(openedWith[0].second, 2, -1), 10);
    addToBag({itemRec(1, 801, 1, 41)});
    show(2, 60, 0, 0, {{6, 3, 0}});
    tapAttr(0);
    auto* cardWnd = dynamic_cast<ItemWindow*>(pw->getWndByname("CarduseWnd"));
    ASSERT_TRUE(cardWnd);
    const Args& a = cardWnd->m_open.args;
    ASSERT_EQ(a.size(), 5u);
    EXPECT_EQ(argAt<int32_t>(a, 0, -1), 6); // the attribute card's kind
    const auto offered = argAt<ItemVoPtr>(a, 1, nullptr);
    ASSERT_TRUE(offered);
    EXPECT_EQ(offered->int32Or(ItemAttrKey::ITEM_ATTR_SLOT), 41);
    EXPECT_EQ(argAt<int64_t>(a, 2, -1), 7);
    EXPECT_EQ(argAt<int32_t>(a, 3, -1), 1);
    EXPECT_EQ(argAt<int32_t>(a, 4, -1), 6); // the row's key
    pw->hide("CarduseWnd", {});
    frames(5);

    // A full normal tier without a super card: the real-mode campaign is offered.
    show(2, 600, 0, 0, {{6, 500, 0}});
    tapAttr(0);
    EXPECT_FALSE(pw->getWndByname("CarduseWnd"));
    frames(3);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0]->info, "You have no Super Attribute Cards. Get them in the campaign?");
}

TEST_F(RoleAddPointPanelTest, RowsShowTheRecordAndTheResetButtonCountsOnlyDistributedPoints) {
    show(2, 60, 5, 0, {{6, 3, 1}, {21, 3, 0}, {22, 0, 0}, {7, 0, 0}});
    const AddAttrComp& force = panel->m_addAttrs[0];
    EXPECT_EQ(force.attrkey, 6);
    EXPECT_EQ(force.addLebel->text(), "+8"); // 2 × (3 + 1)
    EXPECT_EQ(force.curLabel->text(), "92"); // 100 without the points' 8
    EXPECT_EQ(force.attrObj->GetComponent<engine::ui::UILabel>()->text(), "Force:");
    EXPECT_EQ(panel->m_addAttrs[1].attrkey, 7); // rows fill in record order within each block
    const AddPotentialComp& crit = panel->m_addPotential[0];
    EXPECT_EQ(crit.addLebel->text(), "+1.5%"); // 5 × 3 tenths
    EXPECT_EQ(crit.name->text(), "Crit");
    EXPECT_EQ(panel->m_addPotential[1].addLebel->text(), "+0%");
    EXPECT_TRUE(panel->m_resetBtn->isEnabled());

    // Temporary points alone do not enable the reset.
    show(2, 60, 5, 0, {{6, 0, 0}, {7, 0, 0}, {8, 0, 0}});
    EXPECT_FALSE(panel->m_resetBtn->isEnabled());
    panel->onClickAttrAdd(attrBtn(0), false);
    EXPECT_EQ(panel->m_addAttrs[0].addPointTmp, 1);
    EXPECT_FALSE(panel->m_resetBtn->isEnabled());

    // View only: no add buttons, left-point groups or reset button.
    view->onlyShow = true;
    show(2, 60, 5, 0, {{6, 0, 0}});
    EXPECT_FALSE(attrBtn(0)->activeSelf());
    EXPECT_FALSE(potBtn(10)->activeSelf());
    EXPECT_FALSE(panel->m_attrLeftGroup->activeSelf());
    EXPECT_FALSE(panel->m_resetBtn->gameObject()->activeSelf());
}

TEST_F(RoleAddPointPanelTest, RepliesReloadTheRowsAndAResetTellsWhatCameBack) {
    show(2, 60, 5, 0, {{6, 3, 0}});
    panel->onClickAttrAdd(attrBtn(0), false);
    EXPECT_EQ(panel->m_addAttrs[0].addPointTmp, 1);
    // Another hero's reply changes nothing.
    panel->updateHeroPointDispatch(8, {1}, nullptr);
    EXPECT_EQ(panel->m_addAttrs[0].addPointTmp, 1);
    EXPECT_TRUE(tips().empty());

    struct Case {
        int32_t attrBack, potentialBack;
        const char* text;
    };
    const Case cases[] = {
        {30, 12, "Points returned: +30 attribute points, +12 potential"},
        {0, 12, "Points returned: +12 potential"},
    };
    for (const Case& c : cases) {
        show(2, 60, 5, 2, {{6, 3, 0}, {21, 2, 0}});
        qz_net::point_update_s2c after;
        after.point_info.heroid = 7;
        after.point_info.left_attr_point = 5 + c.attrBack;
        after.point_info.left_potential_point = 2 + c.potentialBack;
        receive(after);
        Global::use<FlyWordManager>().m_tipsList.clear();
        panel->updateHeroPointDispatch(7, {1, 2}, nullptr);
        EXPECT_EQ(tips(), std::deque<std::string>{c.text});
        EXPECT_EQ(panel->m_fullPointAttr, 5 + c.attrBack);
    }
}

} // namespace
} // namespace kt::testing
