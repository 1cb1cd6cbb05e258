// The hero window's coordinator: slot numbering by line-up position, red dots over the line-up,
// the windows it opens and what they are given, and the relays to whichever window is open.
#include "features/hero_window/RoleBasePanel.h"
#include "features/hero_window/RoleManager.h"
#include "features/heroes/HeroInfoManager.h"
#include "features/heroes/HeroSetup.h"
#include "features/heroes/tests/HeroTestSupport.h"
#include "features/mainui/UICenterManager.h"

#include "battle/flow/lineup/EmBattleManager.h"
#include "core/testing/CoreFixture.h"
#include "defs/WndNameDefine.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "features/items/BaseItem.h"
#include "protocol/exp_rush.h"
#include "protocol/hero_points.h"
#include "protocol/hero_roster.h"
#include "protocol/line_up.h"
#include "ui/fly/FlyWordManager.h"

#include <gtest/gtest.h>

namespace kt::testing {
namespace {

using E = RoleDefine::RoleEquipType;

std::vector<std::string>* g_log = nullptr;

// A window that writes what it is given and told; every window of the family, so it takes each
// name's interface (what it is not asked to write, it leaves).
class RecordingWnd : public RoleWindow,
                     public HeroWindowCalls,
                     public EquipSelectCalls,
                     public PointResetCalls,
                     public ExpSwapCalls,
                     public ExpItemCalls,
                     public ExpSwapTipCalls {
public:
    // Puts the window's name in front, so one list can hold the lines of several open windows and
    // still tell them apart.
    void write(const std::string& s) { g_log->push_back(m_wndName + " " + s); }
    // The flags print as 0 or 1. "RoleWnd role 3 1 0 none 0" reads as hero index 3, tab 1, not
    // myself, no other data, not show-only.
    void setRoleWndData(const RoleWndOpenData& d) override {
        write("role " + std::to_string(d.firstroleindex) + " " + std::to_string(d.firsttagindex) + " " +
              std::to_string(d.is_myself) + " " + (d.otherdata ? "profile" : "none") + " " +
              std::to_string(d.isonlyshow));
    }
    // The kind is written as its enum number, so SOUL appears as the 3 in "equip 21 2 3".
    void setEquipSelectData(const EquipSelectOpenData& d) override {
        write("equip " + std::to_string(d.slot) + " " + std::to_string(d.fieldId) + " " +
              std::to_string(static_cast<int32_t>(d.euqiptype)));
    }
    void setPointResetHero(int64_t id) override { write("reset " + std::to_string(id)); }
    void setHeroData(const World::BaseDataPtr& h) override {
        write("hero " + std::to_string(h->getValueInt64(AttrKeyDefine::ATTR_ID)));
    }
    void setRushResult(const std::shared_ptr<const qz_net::exp_rush_result_s2c>& r) override {
        write("result " + std::to_string(r->times));
    }
    // This answer and the next are the opposite of what the coordinator says with no window open
    // (self, not show-only). A test can thus tell that an answer really came from the window.
    bool getIsOnlyShow() const override { return true; }
    bool getIsShowSelf() const override { return false; }
    void updateOnRoleAttrChange(int64_t id, int32_t key, const World::AttrValue&, const World::AttrValue&) override {
        write("attr " + std::to_string(id) + " " + std::to_string(key));
    }
    void undateAttr(int64_t id, int32_t key, const World::AttrValue&, const World::AttrValue&) override {
        write("undateAttr " + std::to_string(id) + " " + std::to_string(key));
    }
    void updateTipVisible(RoleDefine::RoleTipUpdateType t, bool) override {
        write("tip " + std::to_string(static_cast<int32_t>(t)));
    }
    void updateEquipWnd(const std::vector<int32_t>& slots, const std::vector<qz_net::kvobject>&) override {
        write("equipped " + std::to_string(slots.size()));
    }
    void onExpRushSuccess() override { write("rush"); }
    void onExpAdd(int64_t e) override { write("exp " + std::to_string(e)); }

    // The overrides from here on are needed by the interfaces but leave no line. A test that wants
    // to see one of these calls must first make it write; until then an empty list proves nothing
    // about it.
    World::BaseDataPtr getSelectRoleData() const override { return nullptr; }
    void setChangeEquip(bool) override {}
    void playWin() override {}
    void updateHeroPoint(int64_t, const std::vector<int32_t>&, const std::vector<qz_net::kvobject>*) override {}
    void updateLeftPoint(int64_t, int32_t) override {}
    void updateFieldInfo(const qz_net::field&, const std::vector<qz_net::kvobject>*) override {}
    void updateEquipEnchant() override {}
    void updateEquipEnhance() override {}
    void updateTreasureEnhance() override {}
    void updateSoulEnhance() override {}
    void onExpItemCountChange(int32_t) override {}
    void onDisCountTagChange() override {}
    void onCrit(const qz_net::exp_rush_cri_result_s2c&) override {}
    void updateIsInAct() override {}
    void onExpItemdelete(const ItemVo&) override {}
};

class RoleManagerTest : public HeroTest {
protected:
    // The order matters: the log pointer is set before a window can be made, and the feature's
    // services are installed before their factories are replaced.
    void SetUp() override {
        HeroTest::SetUp();
        g_log = &seen;
        Global::install<UICenterManager>();
        Global::install<HeroInfoManager>();
        Global::install<RoleManager>();
        // Comes before the factory changes below, so that what it sets up for the windows cannot
        // replace the recorder.
        installHeroWindowServices();
        // Every window of the family opens as a recorder here, also those with a class of their own.
        Services<RoleWindowFactories>::get().byName.clear();
        // With the table by name emptied, this general maker answers for every name. It ignores
        // the name, since a recorder takes the calls of the whole family.
        Services<RoleWindowFactories>::get().make = [](std::string_view, engine::GameObject& go) -> RoleWindow* {
            return go.AddComponent<RecordingWnd>();
        };
        // The placed heroes come from the battle flow's line-up, as in the client.
        Global::install<EmBattleManager>();
        installHeroLineupServices();
    }
    // The factories outlive a single test, so they are reset here; otherwise later tests would get
    // recorders. The log pointer is cleared because the list it points to goes away with the
    // fixture.
    void TearDown() override {
        Services<RoleWindowFactories>::reset();
        g_log = nullptr;
        HeroTest::TearDown();
    }
    RoleManager& roles() { return *Global::get<RoleManager>(); }
};

// Each field owns ten slots. Equipment starts at field * 10 + 1, so field 7 gives 71, except that
// field 5 starts at 1. Treasures start at 10001 + (field - 1) * 10 and souls at 11001 + (field -
// 1) * 10, so field 5 gives 10041 and 11041. NULL_ is answered with the treasure start.
TEST_F(RoleManagerTest, SlotNumbersByFieldAndBack) {
    struct Start {
        int32_t field;
        E kind;
        int32_t slot;
    };
    for (const Start& c :
         {Start{5, E::EQUIP, 1}, Start{1, E::EQUIP, 11}, Start{7, E::EQUIP, 71}, Start{1, E::TREASURE, 10001},
          Start{1, E::SOUL, 11001}, Start{5, E::NULL_, 10041}, Start{5, E::SOUL, 11041}}) {
        EXPECT_EQ(RoleManager::getStartSlotByField(c.field, c.kind), c.slot) << c.field;
    }
    struct Field {
        int32_t slot;
        int32_t field;
    };
    // The rows sit on the edges of the tens: 11 and 20 are both field 1, 21 is already field 2,
    // and 10100 is (10100 - 10001) / 10 + 1 = 10. Slots outside the three ranges, such as 0, 101,
    // 10101, 11000 and 11101, fall back to field 5, which is also the answer for equipment slots 6
    // and 10.
    for (const Field& c : {Field{11, 1}, Field{20, 1}, Field{21, 2}, Field{100, 9}, Field{0, 5}, Field{6, 5},
                           Field{10, 5}, Field{101, 5}, Field{10001, 1}, Field{10100, 10}, Field{10101, 5},
                           Field{11000, 5}, Field{11001, 1}, Field{11101, 5}}) {
        EXPECT_EQ(RoleManager::getFieldNumByslot(c.slot), c.field) << c.slot;
    }
    // Going to a start slot and back must return the same field. This covers field 5 too, whose
    // equipment start breaks the pattern of the others.
    for (int32_t f = 1; f <= 9; ++f) {
        for (E k : {E::EQUIP, E::TREASURE, E::SOUL}) {
            EXPECT_EQ(RoleManager::getFieldNumByslot(RoleManager::getStartSlotByField(f, k)), f) << f;
        }
    }
}

TEST_F(RoleManagerTest, RedDotsLookAtTheLineUpOnly) {
    // Starts from an empty point list, so the two points given to hero 7 below are the only reason
    // for a dot.
    Global::use<HeroInfoManager>().data().initHeroPoints({});
    qz_net::hero_points p;
    p.heroid = 7;
    p.left_potential_point = 2;
    Global::use<HeroInfoManager>().data().updateHeroPoint(p);
    EXPECT_FALSE(roles().getIshavepoint()); // 7 is not placed
    EXPECT_FALSE(roles().getTipVisible());
    EXPECT_FALSE(TipSources::getTipVisible("RoleBtnTip"));
    // The fixture's position list and the line-up message name the same hero on field 1, so both
    // sources agree.
    positions = {{7, 1}};
    qz_net::field_init_s2c placed;
    placed.fields = {lineupField(1, 7)};
    Global::get<EmBattleManager>()->recv_field_init_s2c(placed);
    EXPECT_TRUE(roles().getIshavepoint());
    // The button's tip follows from the points alone: the equipment check below still finds
    // nothing to show.
    EXPECT_TRUE(TipSources::getTipVisible("RoleBtnTip"));
    EXPECT_FALSE(roles().getIsHaveNeedTipEquip());
}

TEST_F(RoleManagerTest, ANameWithoutAWindowClassOpensNothingAndSaysSo) {
    // As the hero window feature's set-up answers a name no window class is installed for, and
    // with no answer at all (the set-up left out): no bare window stands in either way.
    for (const bool featureSetUp : {true, false}) {
        SCOPED_TRACE(featureSetUp ? "the feature's refusal" : "no set-up");
        Services<RoleWindowFactories>::get().make = featureSetUp ? &refuseRoleWindow : nullptr;
        const size_t before = wndLayer()->childCount();
        // The second round expects the same line as the first. Searching only from this length on
        // keeps the first round's line from passing for the second's.
        const size_t logged = logText().size();
        EXPECT_FALSE(openWnd(WndNameDefine::ROLE_INFO_WND_NAME));
        // Lets a few frames pass before counting, so that anything added or removed with a delay
        // is included.
        frames(3);
        EXPECT_FALSE(roles().m_roleinfownd);
        EXPECT_FALSE(pw->isOpen(WndNameDefine::ROLE_INFO_WND_NAME));
        EXPECT_EQ(wndLayer()->childCount(), before) << "no copy of its layout is left behind";
        EXPECT_NE(logText().find("hero window RoleInfoWnd: no window class is installed for it", logged),
                  std::string::npos);
    }
}

TEST_F(RoleManagerTest, WindowsTakeTheirArgumentsAndRefuseWrongOnesWithALogLine) {
    auto hero = std::make_shared<World::BaseData>();
    hero->init(AttrKeyDefine::ATTR_ID, int64_t{42});
    // A refusal does not keep the window from opening. Rows with an empty `given` still expect
    // openWnd to succeed, but the window must be given nothing and a log line must name it.
    struct Case {
        const char* name;
        Args args;
        const char* given; // what the window is given; "" none
    };
    // Arguments are matched by position and exact type. RoleWnd fills in what is left out (index
    // 1, tab 0, myself) and takes a string in the fourth place as no data, yet still reads the
    // fifth. The others refuse: an id as text, a null record, or a result passed by value where a
    // shared pointer to a const one is expected.
    const std::vector<Case> cases = {
        {"RoleWnd", {}, "RoleWnd role 1 0 1 none 0"},
        {"RoleWnd", {int32_t(3), int32_t(1), false}, "RoleWnd role 3 1 0 none 0"},
        {"RoleWnd", {int32_t(2), int32_t(0), true, std::string("x"), true}, "RoleWnd role 2 0 1 none 1"},
        {"SelectEquipWnd", {int32_t(21), int32_t(2), E::SOUL}, "SelectEquipWnd equip 21 2 3"},
        {"SelectEquipWnd", {int32_t(21)}, ""},
        {"ResetPointWnd", {int64_t(42)}, "ResetPointWnd reset 42"},
        {"ResetPointWnd", {std::string("42")}, ""},
        {"ResetPointWnd", {}, ""},
        {"RoleExpRushWnd", {hero}, "RoleExpRushWnd hero 42"},
        {"RoleExpRushWnd", {int64_t(42)}, ""},
        {"RoleExpItemWnd", {World::BaseDataPtr()}, ""},
        {"RoleExpItemWnd", {hero}, "RoleExpItemWnd hero 42"},
        {"RoleExpRushTipWnd",
         {std::shared_ptr<const qz_net::exp_rush_result_s2c>(
             std::make_shared<const qz_net::exp_rush_result_s2c>(5, 50))},
         "RoleExpRushTipWnd result 5"},
        {"RoleExpRushTipWnd", {qz_net::exp_rush_result_s2c(5, 50)}, ""},
        {"ReturnPointWnd", {int32_t(1)}, ""},
        {"ReturnPointWnd", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " with " + std::to_string(c.args.size()));
        seen.clear();
        // Rows repeat window names, so only the log written from here on counts for this row.
        const size_t logBefore = logText().size();
        ASSERT_TRUE(openWnd(c.name, c.args));
        if (*c.given) {
            EXPECT_EQ(seen, std::vector<std::string>{c.given});
        } else {
            EXPECT_TRUE(seen.empty());
            EXPECT_NE(logText().find(c.name, logBefore), std::string::npos) << "no log line names the window";
        }
        // Closes the window and runs a frame, so that the next row, often with the same name,
        // starts from a closed one.
        pw->hide(c.name, {});
        frame();
    }
    // The level-up popup of the hero manager refuses the same way.
    const size_t logBefore = logText().size();
    auto* up = dynamic_cast<HeroLevelUpWnd*>(openWnd("HeroUpLevelWnd", {int32_t(3)}));
    ASSERT_TRUE(up);
    EXPECT_FALSE(up->is_havedata);
    EXPECT_NE(logText().find("HeroUpLevelWnd", logBefore), std::string::npos);
}

TEST_F(RoleManagerTest, TheRefundWindowShowsOneIconPer200UnitsAndBothButtonsOnlyHideIt) {
    tables.feed(
        R"({"item_proto": {"31": {"name": "Potion"}, "32": {"name": "Tonic"}}, "res_type_proto": {"3": {"des": "Gold"}}})");
    // Two items and a resource, whose names come from different tables. They share one row all the
    // same: the cell at index i stands at i * 200, so the resource, third in the list, is at 400.
    const std::vector<qz_net::rw> items = {{31, 2}, {32, 1}, {3, 50}}; // 3: a resource
    auto data = std::make_shared<const ReturnPointWndData>(items);
    auto* wnd = dynamic_cast<ReturnPointWnd*>(openWnd("ReturnPointWnd", {ReturnPointWndDataPtr(data)}));
    ASSERT_TRUE(wnd);
    std::vector<float> xs;
    for (const auto& cell : wnd->itemCells()) {
        xs.push_back(cell->gameObject()->transform()->localPosition().x);
    }
    EXPECT_EQ(xs, (std::vector<float>{0.0f, 200.0f, 400.0f}));
    EXPECT_EQ(wnd->m_titleLb->text(), "Point Refund");

    // The press and the release are checked apart, since the window must close on the release
    // only.
    ASSERT_TRUE(fingerDown(wnd->m_closeBtn.get()));
    EXPECT_TRUE(pw->isOpen("ReturnPointWnd")); // a press alone does nothing
    fingerUp();
    frame();
    EXPECT_FALSE(pw->isOpen("ReturnPointWnd"));
    EXPECT_NE(std::find(calls->begin(), calls->end(), "sound back.mp3"), calls->end());

    // An empty refund is valid: the window opens with no cells and its item node stays at 0.
    auto empty = std::make_shared<const ReturnPointWndData>(std::vector<qz_net::rw>{});
    auto* none = dynamic_cast<ReturnPointWnd*>(openWnd("ReturnPointWnd", {ReturnPointWndDataPtr(empty)}));
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->itemCells().empty());
    EXPECT_EQ(none->m_itemnode->transform()->localPosition().x, 0.0f);
    // Removes the back sound of the first closing, which would otherwise be found by the check
    // that this button is silent.
    calls->clear();
    release(none->m_sureBtn.get());
    frame();
    EXPECT_FALSE(pw->isOpen("ReturnPointWnd"));
    EXPECT_EQ(std::find(calls->begin(), calls->end(), "sound back.mp3"), calls->end()); // silently
}

TEST_F(RoleManagerTest, RelaysReachTheOpenWindowsOnly) {
    // Closed: nothing to tell; the modes answer for no window.
    EXPECT_TRUE(roles().getIsSelf());
    EXPECT_FALSE(roles().getIsOnlyShow());
    roles().updateOnRoleAttrChange(1, 2002, World::AttrValue(int16_t(2)), World::AttrValue());
    roles().onExpAdd(5);
    qz_net::field placed;
    placed.index = 1;
    placed.heroid = 9;
    // The recorder leaves no line for this call, so the empty tip list below is what shows that
    // nothing happened.
    roles().updateFieldInfo(placed, nullptr); // no hero window: no tip either
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(Global::use<FlyWordManager>().m_tipsList.empty());

    // "EquipInfoWnd" goes with any wear, even with every hero window closed.
    openWnd("EquipInfoWnd", {});
    ASSERT_TRUE(pw->isOpen("EquipInfoWnd"));
    roles().updateEquipWnd({11}, {});
    // The hide is only looked at after a frame has run.
    frame();
    EXPECT_FALSE(pw->isOpen("EquipInfoWnd"));

    openWnd("RoleWnd");
    // The record has no id, but it is not null, and that is enough for the window to accept it.
    openWnd("RoleExpItemWnd", {World::BaseDataPtr(std::make_shared<World::BaseData>())});
    // Drops the lines both windows wrote on opening, so the list compared at the end holds relays
    // only.
    seen.clear();
    EXPECT_FALSE(roles().getIsSelf());
    EXPECT_TRUE(roles().getIsOnlyShow());
    roles().updateFieldInfo(placed, nullptr);
    // Hero id 0 stands for an emptied field, so the same call now yields the tip for leaving
    // instead of joining.
    placed.heroid = 0;
    roles().updateFieldInfo(placed, nullptr);
    EXPECT_EQ(std::vector<std::string>(Global::use<FlyWordManager>().m_tipsList.begin(),
                                       Global::use<FlyWordManager>().m_tipsList.end()),
              (std::vector<std::string>{"Hero joined the formation.", "Hero left the formation."}));

    // A hero update reaches the hero window, then the experience item window.
    qz_net::hero_init_s2c init;
    // Hero 9 must be in the roster before an update can change it. The roster message itself adds
    // no line to the final list.
    init.heros = {heroRec({9, 2, 101})};
    receive(init);
    qz_net::hero_update_statu_s2c up;
    up.heroid = 9;
    up.kvs = {kv(AttrKeyDefine::ATTR_FORCE, 4)};
    receive(up);
    receive(qz_net::hero_exp_up_s2c(int64_t{30}));
    qz_net::exp_rush_hero_update_s2c rush;
    rush.data.heroid = 9;
    receive(rush);
    roles().updateTipVisible(RoleDefine::RoleTipUpdateType::HADPOINT);
    // The whole list is compared, so a line too many fails as well: the experience gain goes to
    // the item window alone, and the rush and the tip to the hero window alone.
    EXPECT_EQ(seen, (std::vector<std::string>{"RoleWnd attr 9 3902", "RoleExpItemWnd undateAttr 9 3902",
                                              "RoleExpItemWnd exp 30", "RoleWnd rush", "RoleWnd tip 2"}));

    // The coordinator's order is the roster's: equal ids tie.
    EXPECT_EQ(RoleManager::CompareFunc(Global::use<HeroInfoManager>().getHeroDataById(9).get(),
                                       Global::use<HeroInfoManager>().getHeroDataById(9).get()),
              0);
}

TEST_F(RoleManagerTest, ATabPanelKeepsTheLastRecordAndItsOwnersFacts) {
    auto* panel = engine::GameObject::Create("panel")->AddComponent<RoleBasePanel>();
    // Until an owner says otherwise, a panel takes the hero for the player's own and open to
    // changes.
    EXPECT_TRUE(panel->p_isselffromparent);
    EXPECT_FALSE(panel->p_isonleshowfromparent);
    auto a = std::make_shared<World::BaseData>();
    auto b = std::make_shared<World::BaseData>();
    panel->setData(a);
    panel->setData(b);
    EXPECT_EQ(panel->p_heroData, b);
    // The arguments are self and show-only, in that order. A mount window has no item cell to hand
    // on, so that field stays empty.
    panel->setFromMountWindow(false, true);
    EXPECT_FALSE(panel->p_itemcellgofromparent);
    EXPECT_FALSE(panel->p_isselffromparent);
    EXPECT_TRUE(panel->p_isonleshowfromparent);
    engine::GameObject* cell = engine::GameObject::Create("cell");
    // The hero window passes its item cell and the self flag.
    panel->setFromHeroWindow(cell, false);
    EXPECT_EQ(panel->p_itemcellgofromparent.get(), cell);
    EXPECT_FALSE(panel->p_isselffromparent);
}

} // namespace
} // namespace kt::testing
