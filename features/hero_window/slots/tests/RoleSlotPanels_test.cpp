// The treasure and soul tabs: the slots of the hero's line-up position (own and inspected), the
// equip-all button's visibility, the redraws after slots changed, the relays of enhancement and
// red dots, and the one-step wear answers reaching the open hero window.
#include "features/hero_window/slots/RoleSlotPanels.h"
#include "features/hero_window/tests/HeroWindowTestSupport.h"

#include "battle/flow/lineup/EmBattleManager.h"
#include "battle/flow/lineup/LineupServices.h"
#include "engine/ui/UILabel.h"
#include "features/items/inspection/CheckOtherManager.h"
#include "net/NetMsgDispatch.h"
#include "protocol/inspection.h"
#include "protocol/soul.h"
#include "protocol/treasure_fragment.h"

#include <gtest/gtest.h>

#include <tuple>

namespace kt::testing {
namespace {

using engine::GameObject;
using A = AttrKeyDefine;
using E = RoleDefine::RoleEquipType;

// LORD is named through the line-up hook, PLACED is put in the line-up map, and BENCHED stays out
// of it until a test adds him.
constexpr int64_t LORD = 900;
constexpr int64_t PLACED = 42;  // at line-up position 2
constexpr int64_t BENCHED = 43; // not placed

// A slot that records what the tab asks of it.
class RecordingSlot : public RoleSlotCell {
public:
    struct Call {
        int32_t slot, index;
        bool isInit;
        // Lets EXPECT_EQ compare whole call lists, so a missing, extra or reordered call fails as
        // well as a wrong value.
        friend bool operator==(const Call&, const Call&) = default;
    };
    void setSoltId(int32_t slot, int32_t index, bool isInit) override {
        // keepSlot is needed besides the record: the panels read getSolt to decide which cells a
        // change touches.
        keepSlot(slot, index);
        calls.push_back({slot, index, isInit});
    }
    void onupdateEquipEnhance() override { ++enhance; }
    void onUpdateCellTips() override { ++tips; }
    void updateSuitEffect() override { ++suit; }

    std::vector<Call> calls;
    int enhance = 0, tips = 0, suit = 0;
};

// The hero window as the relays see it: the changed slots it was told of.
using SlotViewWnd = HeroViewWnd;

// Gives each test a line-up with one placed hero, recording cells and an open hero window, so a
// test can read both what the cells were asked and what the window was told.
class RoleSlotPanelsTest : public HeroWindowTest {
protected:
    void SetUp() override {
        HeroWindowTest::SetUp();
        // LORD gets no entry in the line-up map; this hook is where the fixture names him, and the
        // tabs then show him at position 5.
        LineupHooks::get().lordId = [] { return LORD; };
        Global::install<EmBattleManager>();
        Global::get<EmBattleManager>()->data().p_emRoles.put(2, qz_net::field(2, PLACED));
        // Installed before a panel is made, because the cells are attached during the first
        // setData and not exchanged later. Each call logs its kind, so kinds also counts the cells
        // made.
        RoleSlotCellHooks::get().attachSlotCell = [this](GameObject* go, E kind) -> RoleSlotCell* {
            kinds.push_back(kind);
            return go->AddComponent<RecordingSlot>();
        };
        auto* v = engine::GameObject::Create("RoleWnd")->AddComponent<SlotViewWnd>();
        Global::get<RoleManager>()->m_wnd = v;
        view = v;
    }
    void TearDown() override {
        // The maker captures this fixture, so the hooks are cleared before it goes away and do not
        // leak into the next test.
        RoleSlotCellHooks::reset();
        LineupHooks::reset();
        HeroWindowTest::TearDown();
    }
    // A panel on its layout, found by the panel's name as the tab frame finds it.
    template <class P> P* panelOn() {
        return onContentLayout<P>("Prefabs/UI/Role/" + std::string(P::PANEL) + ".prefab");
    }
    static World::BaseDataPtr hero(int64_t id) {
        auto h = std::make_shared<World::BaseData>();
        h->init(A::ATTR_ID, id);
        h->init(A::ATTR_HERO_TYPE, static_cast<uint8_t>(id == LORD ? 1 : 2));
        return h;
    }
    static RecordingSlot* slot(const RoleSlotPanel* p, size_t i) {
        return dynamic_cast<RecordingSlot*>(p->cells().at(i).get());
    }
    static std::vector<int32_t> shownSlots(const RoleSlotPanel* p) {
        std::vector<int32_t> out;
        for (const auto& c : p->cells()) {
            out.push_back(c->getSolt());
        }
        return out;
    }
    // Drops the calls of earlier fills, so that a test sees what its own step caused. The enhance,
    // tips and suit counters keep running.
    static void clearCalls(const RoleSlotPanel* p) {
        for (size_t i = 0; i < p->cells().size(); ++i) {
            slot(p, i)->calls.clear();
        }
    }
    static std::vector<int32_t> range(int32_t from, int32_t n) {
        std::vector<int32_t> out;
        for (int32_t i = 0; i < n; ++i) {
            out.push_back(from + i);
        }
        return out;
    }
    void inspect() {
        qz_net::inspect_role_base_s2c reply;
        qz_net::ho lord;
        lord.objectid = 500;
        lord.attrs.emplace_back(static_cast<uint32_t>(A::ATTR_HERO_TYPE), qz_net::KvValue(static_cast<uint8_t>(1)));
        reply.heros = {lord};
        // Hero 77 stands at position 3. The lord 500 gets no field entry, yet his tabs are
        // expected to show position 5.
        reply.fields = {qz_net::field(3, 77)};
        inBattle = true; // keeps the inspection window shut
        receive(reply);
        frame();
    }

    SlotViewWnd* view = nullptr;
    std::vector<E> kinds;
};

TEST_F(RoleSlotPanelsTest, EachTabShowsTheSlotsOfTheHerosLineUpPosition) {
    inspect();
    struct Case {
        const char* who;
        int64_t id;
        bool own;
        int32_t treasureFrom, soulFrom; // 0: every slot empty
    };
    // Each position takes a block of ten: position 2 starts at 10001 + 10 = 10011, position 5 at
    // 10001 + 40 = 10041, souls 1000 higher. The last row uses PLACED, who has position 2 in the
    // own line-up, to show that this line-up is not asked about an inspected hero.
    const Case cases[] = {
        {"the lord, position 5", LORD, true, 10041, 11041},
        {"a hero at position 2", PLACED, true, 10011, 11011},
        {"a hero outside the line-up", BENCHED, true, 0, 0},
        {"an inspected lord", 500, false, 10041, 11041},
        {"an inspected hero at position 3", 77, false, 10021, 11021},
        {"an inspected hero the reply does not place", PLACED, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.who);
        auto* treasure = panelOn<RoleTreasurePanel>();
        auto* soul = panelOn<RoleSoulPanel>();
        ASSERT_TRUE(treasure && soul);
        // Ownership is set before setData, since the fill reads it to choose the line-up source
        // and to show the button.
        treasure->setFromHeroWindow(nullptr, c.own);
        soul->setFromHeroWindow(nullptr, c.own);
        treasure->setData(hero(c.id));
        soul->setData(hero(c.id));
        ASSERT_EQ(treasure->cells().size(), 6u);
        ASSERT_EQ(soul->cells().size(), 8u);
        EXPECT_EQ(shownSlots(treasure), c.treasureFrom ? range(c.treasureFrom, 6) : std::vector<int32_t>(6, 0));
        EXPECT_EQ(shownSlots(soul), c.soulFrom ? range(c.soulFrom, 8) : std::vector<int32_t>(8, 0));
        // Cell i is told its own index and a first showing, whether or not it holds a slot.
        for (size_t i = 0; i < 8; ++i) {
            const auto& calls = slot(soul, i)->calls;
            ASSERT_EQ(calls.size(), 1u);
            EXPECT_EQ(calls[0].index, static_cast<int32_t>(i) + 1);
            EXPECT_TRUE(calls[0].isInit);
            // One refresh comes from afterFill; the treasure cells stay at 0 because their tab
            // leaves that step empty.
            EXPECT_EQ(slot(soul, i)->suit, 1);
        }
        EXPECT_EQ(slot(treasure, 0)->suit, 0);
    }
}

TEST_F(RoleSlotPanelsTest, TheTabsAreBuiltOnceWithTheirTextsAndCellsInPlace) {
    auto* treasure = panelOn<RoleTreasurePanel>();
    auto* soul = panelOn<RoleSoulPanel>();
    treasure->setData(hero(PLACED));
    treasure->setData(hero(LORD)); // another hero needs no new cells
    soul->setData(hero(LORD));
    ASSERT_EQ(treasure->cells().size(), 6u);
    // Two setData calls on the treasure tab still give six makes, followed by eight for the soul
    // tab; a second setup would lengthen the list.
    EXPECT_EQ(kinds, (std::vector<E>{E::TREASURE, E::TREASURE, E::TREASURE, E::TREASURE, E::TREASURE, E::TREASURE,
                                     E::SOUL, E::SOUL, E::SOUL, E::SOUL, E::SOUL, E::SOUL, E::SOUL, E::SOUL}));
    EXPECT_EQ(shownSlots(treasure), range(10041, 6));
    EXPECT_EQ(text(treasure->gameObject(), "titlebgsp/introceLb"), UIUtils::lanStr("TREASURE_TITLE_STR"));
    EXPECT_EQ(text(treasure->gameObject(), "equipBtn/butttonLb"), UIUtils::lanStr("ROLE_LANGUAGE_EQUIPALL_STR"));
    EXPECT_EQ(text(soul->gameObject(), "equipBtn/btnLb"), UIUtils::lanStr("ROLE_LANGUAGE_EQUIPALL_STR"));
    const auto at = [&](size_t i) { return treasure->cells()[i]->gameObject()->transform()->localPosition(); };
    // Four cells to a row, 110 apart: cell 3 ends the first row at 3 * 110 = 330, and cell 4 wraps
    // to x 0 one row down.
    EXPECT_FLOAT_EQ(at(3).x, 330.0f);
    EXPECT_FLOAT_EQ(at(4).x, 0.0f);
    EXPECT_FLOAT_EQ(at(4).y, -110.0f);
    for (int k = 1; k <= 8; ++k) {
        EXPECT_EQ(soul->cells()[k - 1]->gameObject()->transform()->parent()->gameObject()->name(),
                  "solt_" + std::to_string(k));
    }
    // Each cell reaches the panel's current hero.
    EXPECT_EQ(treasure->cells()[0]->p_getRoleData()->getValueInt64(A::ATTR_ID), LORD);
}

TEST_F(RoleSlotPanelsTest, TheEquipAllButtonShowsOnlyForOwnHeroesOutsideDisplayOnlyMode) {
    struct Case {
        const char* what;
        bool onlyShow, own, shown;
    };
    const Case cases[] = {
        {"own hero", false, true, true},
        {"display-only window", true, true, false},
        {"another player's hero", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The panels ask RoleManager for the display-only state, and the window it holds is this
        // view, so the flag must be set before the fill.
        view->onlyShow = c.onlyShow;
        auto* treasure = panelOn<RoleTreasurePanel>();
        auto* soul = panelOn<RoleSoulPanel>();
        treasure->setFromHeroWindow(nullptr, c.own);
        soul->setFromHeroWindow(nullptr, c.own);
        treasure->setData(hero(LORD));
        soul->setData(hero(LORD));
        EXPECT_EQ(treasure->m_equipBtn->activeSelf(), c.shown);
        EXPECT_EQ(soul->m_equipBtn->activeSelf(), c.shown);
    }
}

TEST_F(RoleSlotPanelsTest, TreasureChangesRedrawOnlyOnATreasureSlotAndAnnounceTheChangedOnes) {
    auto* treasure = panelOn<RoleTreasurePanel>();
    treasure->setData(hero(PLACED));
    clearCalls(treasure);

    treasure->updateEquipWnd({11, 12, 11012}); // equipment and soul slots only
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_TRUE(slot(treasure, i)->calls.empty());
    }

    // One treasure slot in the list is enough to redraw the six cells: 10012 and 10015 come with
    // isInit false, the other four with true. The 13 belongs to no cell and changes nothing.
    treasure->updateEquipWnd({13, 10012, 10015});
    for (size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const int32_t s = 10011 + static_cast<int32_t>(i);
        const bool changed = s == 10012 || s == 10015;
        EXPECT_EQ(slot(treasure, i)->calls,
                  (std::vector<RecordingSlot::Call>{{s, static_cast<int32_t>(i) + 1, !changed}}));
    }

    // A hero outside the line-up has no treasure slots to redraw.
    treasure->setData(hero(BENCHED));
    // 10012 passes as a treasure slot, yet the cells now hold 0; cell 1, where its last digit
    // would lead, is the one to check.
    clearCalls(treasure);
    treasure->updateEquipWnd({10012});
    EXPECT_TRUE(slot(treasure, 1)->calls.empty());
}

TEST_F(RoleSlotPanelsTest, SoulChangesRedrawTheChangedCellsAndEverySuitEffect) {
    auto* soul = panelOn<RoleSoulPanel>();
    soul->setData(hero(LORD));
    clearCalls(soul);
    // The three numbers end in 3, so matching by last digit would accept the wrong ones too; only
    // the full 11043 may reach cell 2.
    soul->updateEquipWnd({11043, 10043, 43});
    for (size_t i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        if (i == 2) {
            EXPECT_EQ(slot(soul, i)->calls, (std::vector<RecordingSlot::Call>{{11043, 3, false}}));
        } else {
            EXPECT_TRUE(slot(soul, i)->calls.empty());
        }
        EXPECT_EQ(slot(soul, i)->suit, 2); // the fill and the change
    }
}

TEST_F(RoleSlotPanelsTest, RelaysReachEveryCellAndASlotWithoutACellIsIgnored) {
    auto* treasure = panelOn<RoleTreasurePanel>();
    treasure->updateFieldInfo(); // no hero yet: nothing to redraw, nothing breaks
    treasure->setData(nullptr);  // refused
    EXPECT_FALSE(treasure->is_havedata);
    treasure->setData(hero(LORD));
    treasure->setData(nullptr); // refused: the lord stays
    EXPECT_EQ(treasure->getRoleData()->getValueInt64(A::ATTR_ID), LORD);
    treasure->updateEquipEnhance();
    treasure->updateCellTips();
    treasure->updateCellTips();
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(slot(treasure, i)->enhance, 1);
        EXPECT_EQ(slot(treasure, i)->tips, 2);
    }
    clearCalls(treasure);
    treasure->updateOneEquip(10049, false); // index 9 of six cells
    treasure->updateOneEquip(10040, false); // index 0
    // 10047 is a treasure slot, so the tab redraws, but no cell holds it. Each cell gets one call
    // with isInit true, and the two refused calls before add none.
    treasure->updateEquipWnd({10047});
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(slot(treasure, i)->calls.size(), 1u); // the quiet redraw only
    }

    // The line-up changed: the frame fills the tab again.
    Global::get<EmBattleManager>()->data().p_emRoles.put(4, qz_net::field(4, BENCHED));
    // Position 4 starts at 10031. After the erase below, the same stored hero is looked up again
    // and has no position, so updateFieldInfo alone empties the cells.
    treasure->setData(hero(BENCHED));
    EXPECT_EQ(shownSlots(treasure), range(10031, 6));
    Global::get<EmBattleManager>()->data().p_emRoles.erase(4);
    treasure->updateFieldInfo();
    EXPECT_EQ(shownSlots(treasure), std::vector<int32_t>(6, 0));
}

TEST_F(RoleSlotPanelsTest, WithoutTheEquipmentRulesASlotStillKeepsItsSlot) {
    // Undoes the maker from SetUp before the panel is filled, so makeCell falls back to the bare
    // cell. shownSlots works here because it reads getSolt from the base type; slot() would give
    // null.
    RoleSlotCellHooks::reset();
    auto* soul = panelOn<RoleSoulPanel>();
    soul->setData(hero(PLACED));
    EXPECT_EQ(shownSlots(soul), range(11011, 8));
}

TEST_F(RoleSlotPanelsTest, OneStepWearAnswersRedrawTheOpenHeroWindow) {
    // No tab is open: the answers go through the dispatcher to the hero window held by
    // RoleManager. Each answer arrives as its own list, in order and with its slots unchanged.
    auto d = QZNetLib::NetMsgDispatch::Instance();
    qz_net::treasure_one_key_wear_success_s2c t;
    t.slots = {10041, 10042};
    t.heroid = LORD;
    d->DispatchEvnet(t);
    qz_net::soul_one_key_wear_success_s2c s;
    s.slots = {11043};
    s.heroid = LORD;
    d->DispatchEvnet(s);
    EXPECT_EQ(view->changed, (std::vector<std::vector<int32_t>>{{10041, 10042}, {11043}}));
}

} // namespace
} // namespace kt::testing
