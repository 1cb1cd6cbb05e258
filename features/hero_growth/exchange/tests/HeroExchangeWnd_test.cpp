// The hero exchange building's windows on their own layouts: the building window leads to both
// exchanges; the exchange window asks for five heroes and a wanted one before it confirms, keeps
// the wanted one across a new choice, and shows and counts down the server's cooldown; the
// attribute exchange window offers free refreshes or their price and lets an entry be made as
// often as its scarcest hero allows.
#include "features/hero_growth/exchange/HeroExchangeWnd.h"
#include "features/mounts/tests/RideWindowsTestSupport.h"
#include "features/recruiting/tests/HeroCollectionTestSupport.h"

#include "defs/AttrKeyDefine.h"
#include "defs/ColorDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/ui/UIButton.h"
#include "features/items/BaseItem.h"
#include "features/items/ItemChooseWnd.h"
#include "features/mounts/RideChooseWnd.h"
#include "features/player/MultiUseWnd.h"
#include "features/recruiting/NewBarRoleCell.h"
#include "protocol/hero_exchange.h"
#include "ui/grid/QVGridList.h"
#include "ui/windows/DialogManager.h"
#include "ui/windows/UIServices.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using A = AttrKeyDefine;
using W = WndNameDefine;
using testing::heroOf;

// The colours of an entry's hero counts: green where the demand is met, as in 3/1, and red where
// it is not, as in 0/1.
constexpr engine::Color GREEN{0, 1, 0, 1};
constexpr engine::Color RED{1, 0, 0, 1};

class HeroExchangeWndTest : public testing::RideWindowsTest {
protected:
    void SetUp() override {
        RideWindowsTest::SetUp();
        Global::install<HeroInfoManager>();
        // Records each confirmation instead of showing it, so a test can tell whether one was
        // asked and with which text.
        Services<UIFactories>::get().messageBox = [this](engine::GameObject& go, std::shared_ptr<DialogVo> vo) {
            dialogs.push_back(vo);
            return go.AddComponent<BaseWnd>();
        };
        // The base of the times below: a cooldown of 5400 seconds received now ends at 6400.
        setClock(1000);
        // 601 to 603 are six-star heroes that can be given; 610 and 611 are asked for by the
        // attribute exchange.
        tables.feed(R"({"servant_hero_proto": {
            "601": {"name": "Ash", "star": 6, "herotype": 2}, "602": {"name": "Birch", "star": 6, "herotype": 2},
            "603": {"name": "Cedar", "star": 6, "herotype": 2}, "610": {"name": "Dune", "star": 5, "herotype": 2},
            "611": {"name": "Elm", "star": 5, "herotype": 2}, "9001": {"star": 5, "herotype": 1}},
            "common_data_proto": {"101": {"value": 24}, "102": {"value": 100}},
            "hero_exchange_proto": {"1": {"daily_times": 3, "refresh_gold": 50}},
            "hero_attr_exchange_proto": {"4": {"rewards": [300044, 300045]}, "5": {"rewards": []}},
            "item_proto": {"300044": {}, "300045": {}},
            "build_proto": {"3": {"namekey": "BUILDING_NAME_3"}}})");
        Global::install<HeroExchangeManager>();
        registerHeroExchangeWindows();
        // These are opened by the windows under test but are not themselves tested here.
        for (const char* name : {"RideChooseWnd", "ItemChooseWnd", "MultiUseWnd", "ExplainWnd"}) {
            recordWindow(name);
        }
        serve(W::HEROEXCHANGE_MAIN_WND_NAME, {"HeroExchange/HeroExchangeMainWnd", "", "", ""});
        serve(W::HEROEXCHANGE_WND_NAME, {"HeroExchange/HeroExchangeWnd", "Bar/BaseRoleCell"});
        serve(W::HEROATTREXCHANGE_WND_NAME, {"HeroExchange/HeroAttrExchangeWnd", "Bar/BaseRoleCell", "Item/itemCell"});
        qz_net::hero_init_s2c init;
        init.heros = {heroOf(1, 9001, 30, 0, 1)};
        for (int64_t id = 11; id <= 16; ++id) {
            // The remainder spreads the six ids over the three kinds, two of each: 11 and 14 are
            // 603, 12 and 15 are 601, 13 and 16 are 602.
            init.heros.push_back(heroOf(id, 601 + static_cast<int32_t>(id % 3)));
        }
        // Three untouched Dunes, two Elms, and a Dune that does not count: levelled up.
        for (int64_t id : {21, 22, 23}) {
            init.heros.push_back(heroOf(id, 610));
        }
        init.heros.push_back(heroOf(24, 610, 2));
        init.heros.push_back(heroOf(31, 611));
        init.heros.push_back(heroOf(32, 611));
        // The roster arrives as one message, so HeroInfoManager has to be installed before this
        // point.
        receive(init);
    }
    void TearDown() override {
        // The factory holds this fixture's pointer and must not outlive it.
        Services<UIFactories>::get().messageBox = nullptr;
        RideWindowsTest::TearDown();
    }
    // The tips shown since the last call.
    std::vector<std::string> takeTips() {
        std::vector<std::string> out = tips();
        Global::use<FlyWordManager>().m_tipsList.clear();
        return out;
    }
    using RideWindowsTest::shown;
    // An unset reference counts as not shown, so a check on a missing widget fails instead of
    // crashing. The using declaration above is needed because this overload would otherwise hide
    // the base class's one.
    template <class C> static bool shown(const engine::Ref<C>& c) { return c && shown(c->gameObject()); }
    // Registers a window whose creation yields nothing, so that asking for it is visible in the
    // queue and has no other effect.
    void recordWindow(const std::string& name) {
        pw->registFunc(
            name, [](const std::vector<engine::GameObject*>&, const Args&) -> BaseWnd* { return nullptr; },
            [](const Args&) {});
    }
    // The arguments of the open asked for last, before it is handled.
    Args openArgs(std::string_view name) const {
        // With nothing queued the result is empty, and argAt then falls back to its default. A
        // test's ASSERT on the argument catches that case.
        const WndStruct* q = pw->queued(name);
        return q ? q->parames : Args{};
    }
    // Opens a window and runs up to ten frames until the manager's member named by `slot` is
    // filled. If it stays empty, or holds another type, the cast gives null, which the callers
    // assert against.
    template <class Wnd> Wnd* open(std::string_view name, engine::Ref<HeroExchangeView> HeroExchangeManager::*slot) {
        pw->open(name, {});
        for (int i = 0; i < 10 && !(Global::use<HeroExchangeManager>().*slot); ++i) {
            frame();
        }
        return dynamic_cast<Wnd*>((Global::use<HeroExchangeManager>().*slot).get());
    }
    HeroExchangeWnd* openExchange() {
        return open<HeroExchangeWnd>(W::HEROEXCHANGE_WND_NAME, &HeroExchangeManager::m_wnd);
    }
    HeroAttrExchangeWnd* openAttr() {
        return open<HeroAttrExchangeWnd>(W::HEROATTREXCHANGE_WND_NAME, &HeroExchangeManager::m_attrWnd);
    }
    // Delivers an attribute exchange list as the timer's own renewal, not one the player asked
    // for. The next refresh is 600 seconds from the current clock; `used` is the number of
    // refreshes already taken.
    static void attrList(std::vector<qz_net::attr_exchange> entries, int32_t used) {
        qz_net::hero_attr_exchange_update_s2c m;
        m.attr_left_sec = 600;
        m.attr_refresh_times = used;
        m.attr_exchange_list = std::move(entries);
        m.is_manually = 0;
        QZNetLib::NetMsgDispatch::Instance()->DispatchEvnet(m);
    }
    static qz_net::attr_exchange entry(uint8_t id, std::vector<int32_t> heroes) {
        qz_net::attr_exchange e;
        e.id = id;
        e.hero_list = std::move(heroes);
        return e;
    }
    // The hero id shown in each of the window's slots, in grid order, with 0 for an empty one. The
    // cell's visibility decides, so data left in a hidden cell does not count as a chosen hero.
    static std::vector<int64_t> slotHeroes(HeroExchangeWnd& w) {
        std::vector<int64_t> out;
        for (auto* c : cellsOf<HeroExchangeCell>(w.m_grid.get())) {
            const bool on = c->m_selectedHeroCell && shown(c->m_selectedHeroCell->gameObject());
            out.push_back(on ? c->m_selectedHeroCell->data()->getValueInt64(A::ATTR_ID) : 0);
        }
        return out;
    }
    // Cells of another type are left out and a missing grid gives an empty list, so a caller
    // should check the size before indexing.
    template <class Cell> static std::vector<Cell*> cellsOf(QVGridList* grid) {
        std::vector<Cell*> out;
        if (grid) {
            for (QVBaseCell* c : grid->GetAllCells()) {
                if (auto* cell = dynamic_cast<Cell*>(c)) {
                    out.push_back(cell);
                }
            }
        }
        return out;
    }
    static std::string text(const engine::Ref<engine::ui::UILabel>& l) { return l ? l->text() : "<none>"; }

    std::vector<std::shared_ptr<DialogVo>> dialogs;
};

// The window takes its building record as the first argument; build type 3 leads through the
// table's BUILDING_NAME_3 key to the title "Hero Altar".
TEST_F(HeroExchangeWndTest, TheBuildingWindowNamesItselfAndLeadsToBothExchanges) {
    auto record = std::make_shared<BaseBuildingVo>();
    record->p_buildtype = 3;
    pw->open(W::HEROEXCHANGE_MAIN_WND_NAME, {record});
    for (int i = 0; i < 10 && !Global::use<HeroExchangeManager>().m_mainwnd; ++i) {
        frame();
    }
    auto* w = dynamic_cast<HeroExchangeMainWnd*>(Global::use<HeroExchangeManager>().m_mainwnd.get());
    ASSERT_TRUE(w);
    EXPECT_EQ(text(w->m_titleLb), "Hero Altar");
    EXPECT_EQ(text(w->m_heroExchangeLb), "Hero Exchange");
    EXPECT_EQ(text(w->m_attrExchangeLb), "Item Exchange");
    EXPECT_EQ(text(w->m_tipsLb), "Trade heroes for a hero of your choice or for items.");
    click(w->m_heroExchangeBtn.get());
    // Checked before another frame runs, while the request is still waiting in the queue.
    EXPECT_TRUE(pw->queued(W::HEROEXCHANGE_WND_NAME));
    // The exchange window lies over the building window on its dark layer: the player closes it
    // before the building window's other button can be reached.
    for (int i = 0; i < 10 && !Global::use<HeroExchangeManager>().m_wnd; ++i) {
        frame();
    }
    ASSERT_TRUE(Global::use<HeroExchangeManager>().m_wnd);
    release(Global::use<HeroExchangeManager>().m_wnd->gameObject()->findChild("btnClose"));
    // Closing takes some frames as well; the second button is clicked once the exchange window is
    // really gone.
    for (int i = 0; i < 10 && pw->isOpen(W::HEROEXCHANGE_WND_NAME); ++i) {
        frame();
    }
    ASSERT_FALSE(pw->isOpen(W::HEROEXCHANGE_WND_NAME));
    click(w->m_attrExchangeBtn.get());
    EXPECT_TRUE(pw->queued(W::HEROATTREXCHANGE_WND_NAME));
}

// Walks through the checks in the order the window makes them: five heroes first, then the wanted
// one, then the confirmation. Both choosers are played by calling the callbacks the window gave
// them.
TEST_F(HeroExchangeWndTest, AnExchangeNeedsFiveHeroesAndAWantedOneBeforeItAsks) {
    HeroExchangeWnd* w = openExchange();
    ASSERT_TRUE(w);
    EXPECT_EQ(slotHeroes(*w), (std::vector<int64_t>{0, 0, 0, 0, 0}));
    EXPECT_FALSE(shown(w->m_resultCell));

    // A slot opens the chooser for up to five of the heroes that can be given.
    w->onClickSelectHero(2);
    // The chooser's data carries the limit, the heroes on offer and the callback, so it is enough
    // to play the chooser's part.
    const auto choose = argAt<std::shared_ptr<RideChooseWndData>>(openArgs("RideChooseWnd"), 0, nullptr);
    ASSERT_TRUE(choose);
    EXPECT_EQ(choose->p_maxChooseNum, 5);
    EXPECT_EQ(choose->p_type, 3);
    EXPECT_EQ(choose->p_alldatas.size(), 6u); // the six-star heroes only

    choose->p_chooseCall({11, 12, 13, 14});
    // The choice fills the slots from the first on, although slot 2 was the one clicked. Four ids
    // leave the fifth slot at 0.
    EXPECT_EQ(slotHeroes(*w), (std::vector<int64_t>{11, 12, 13, 14, 0}));
    w->onClickResultHero();
    w->onHeroExchange();
    // One tip comes from each of the two handlers: without five heroes, neither the wanted hero's
    // chooser nor the exchange goes any further.
    EXPECT_EQ(takeTips(),
              (std::vector<std::string>{"Choose five heroes to give first.", "Choose five heroes to give first."}));
    EXPECT_FALSE(pw->queued("ItemChooseWnd"));

    w->onChooseCallBack({11, 12, 13, 14, 15});
    w->onHeroExchange();
    // With five heroes chosen the first check passes, and the tip now names the next thing
    // missing.
    EXPECT_EQ(takeTips(), (std::vector<std::string>{"Choose the hero to receive first."}));
    w->onClickResultHero();
    const auto pick = argAt<std::shared_ptr<ItemChooseVo>>(openArgs("ItemChooseWnd"), 2, nullptr);
    ASSERT_TRUE(pick);
    EXPECT_EQ(pick->p_type, ItemChooseVo::HeroExchange);
    // The wanted hero's chooser is told which five heroes are being given.
    EXPECT_EQ(pick->hadChooseIDs, (std::vector<int64_t>{11, 12, 13, 14, 15}));
    pick->p_chooseCallBack(603);
    ASSERT_TRUE(shown(w->m_resultCell));
    // The wanted hero is a kind and not a roster entry, so the cell shows a record made for
    // prototype 603 at level 1.
    EXPECT_EQ(w->m_resultCell->data()->getValueInt32(A::ATTR_PROTOID), 603);
    EXPECT_EQ(w->m_resultCell->data()->getValueInt32(A::ATTR_LEVEL), 1);

    // Choosing the heroes again keeps the wanted one.
    w->onChooseCallBack({16, 12, 13, 14, 15});
    EXPECT_EQ(w->resultId(), 603);
    w->onHeroExchange();
    frames(10); // behind the two choosers still loading
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0]->info, "The heroes you give are gone for good. Exchange them?");
    EXPECT_TRUE(takeTips().empty());
}

// The cooldown ends at 1000 + 5400 = 6400. The clear price is the share of 100 for 24 hours,
// charged by the started hour and rounded up: 90 minutes count as 2 hours, 200 / 24 = 8.33, so 9.
TEST_F(HeroExchangeWndTest, TheCooldownDisablesTheExchangeAndCountsDownWithItsClearPrice) {
    HeroExchangeWnd* w = openExchange();
    ASSERT_TRUE(w);
    auto* btn = w->m_exchangeBtn->GetComponent<engine::ui::UIButton>();
    ASSERT_TRUE(btn);
    EXPECT_TRUE(btn->isEnabled());
    EXPECT_FALSE(shown(w->m_cdTimeLb->gameObject()));

    // Both choices are filled in first, as otherwise the checks that the success empties them
    // would prove nothing.
    w->onChooseCallBack({11, 12, 13, 14, 15});
    w->onChooseResultHeroCallBack(603);
    qz_net::hero_exchange_success_s2c done;
    done.protoid = 603;
    done.exchange_cd = 5400;
    receive(done);
    // The success empties the choices and shows the new cooldown.
    EXPECT_TRUE(w->chosenIds().empty());
    EXPECT_EQ(w->resultId(), 0);
    EXPECT_EQ(slotHeroes(*w), (std::vector<int64_t>{0, 0, 0, 0, 0}));
    EXPECT_FALSE(shown(w->m_resultCell));
    EXPECT_FALSE(btn->isEnabled());
    EXPECT_EQ(w->m_exchangeLb->effectColor(), (engine::Color{0, 0, 0, 1}));
    EXPECT_TRUE(shown(w->m_cdTimeLb->gameObject()));
    EXPECT_EQ(text(w->m_cdTimeLb), "Exchange again in 01:30:00");
    EXPECT_EQ(text(w->m_clearCDCostLb), "9");

    // During the cooldown a full choice asks nothing.
    w->onChooseCallBack({16, 12, 13, 14, 15});
    w->onChooseResultHeroCallBack(601);
    w->onHeroExchange();
    frames(10);
    EXPECT_TRUE(dialogs.empty());

    // Half an hour is left, which counts as one started hour: 100 / 24 = 4.17, rounded up to 5.
    setClock(1000 + 5400 - 1800);
    frames(2);
    EXPECT_EQ(text(w->m_cdTimeLb), "Exchange again in 00:30:00");
    EXPECT_EQ(text(w->m_clearCDCostLb), "5");
    // The very second the cooldown ends already counts as free: the button is back and the time is
    // hidden.
    setClock(1000 + 5400);
    frames(2);
    EXPECT_TRUE(btn->isEnabled());
    EXPECT_EQ(w->m_exchangeLb->color(), ColorDefine::BTN_LB_COLOR);
    EXPECT_FALSE(shown(w->m_cdTimeLb->gameObject()));
}

// The table gives three free refreshes a day. One used leaves two; three used leaves none; five
// used is still none and not minus two, so the price is shown in the last two cases.
TEST_F(HeroExchangeWndTest, FreeRefreshesGiveWayToTheirPrice) {
    struct Case {
        int32_t used;
        bool free;
        std::string label;
    } cases[] = {{1, true, "[78AACAFF]Free refreshes: [85BB5AFF]2[-][-]"}, {3, false, ""}, {5, false, ""}};
    HeroAttrExchangeWnd* w = openAttr();
    ASSERT_TRUE(w);
    // The price comes from the table's refresh_gold and is there before a list has arrived.
    EXPECT_EQ(text(w->m_refreshCostLb), "50");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.used);
        attrList({}, c.used);
        EXPECT_EQ(shown(w->m_refreshCountLb->gameObject()), c.free);
        EXPECT_EQ(shown(w->m_refreshCost.get()), !c.free);
        if (c.free) {
            EXPECT_EQ(text(w->m_refreshCountLb), c.label);
        }
    }
    // The 600 seconds sent with the last list, at a clock of 1000; a minute later 540 seconds
    // remain.
    EXPECT_EQ(text(w->m_refreshTimeLb), "[78AACAFF]Next refresh: [85BB5AFF]00:10:00[-][-]");
    setClock(1060);
    frames(2);
    EXPECT_EQ(text(w->m_refreshTimeLb), "[78AACAFF]Next refresh: [85BB5AFF]00:09:00[-][-]");
}

// Three untouched Dunes and two Elms allow the smaller number, 2. Hero 24 is also a Dune but
// levelled up, so the count is 3 and not 4. The second entry asks for 612, of which none is held,
// so it allows 0 however many Dunes there are.
TEST_F(HeroExchangeWndTest, AnEntryIsMadeAsOftenAsItsScarcestHeroAllows) {
    HeroAttrExchangeWnd* w = openAttr();
    ASSERT_TRUE(w);
    // Dune and Elm are held (3 and 2 untouched copies); 612 is not.
    attrList({entry(4, {610, 611}), entry(5, {610, 612})}, 0);
    frames(2);
    auto cells = cellsOf<HeroAttrExchangeCell>(w->m_grid.get());
    ASSERT_EQ(cells.size(), 2u);
    HeroAttrExchangeCell* both = cells[0];
    HeroAttrExchangeCell* missing = cells[1];
    EXPECT_EQ(both->exchangeNum(), 2);
    EXPECT_EQ(text(both->m_numLbList[0]), "3/1");
    EXPECT_EQ(text(both->m_numLbList[1]), "2/1");
    // The entry asks for two heroes, so the cell's third place is hidden.
    EXPECT_FALSE(shown(both->m_numLbList[2]->gameObject()));
    EXPECT_TRUE(shown(both->m_itemCellList[0]));
    EXPECT_TRUE(shown(both->m_itemCellList[1]));
    EXPECT_EQ(missing->exchangeNum(), 0);
    EXPECT_EQ(missing->m_numLbList[0]->color(), GREEN);
    EXPECT_EQ(text(missing->m_numLbList[1]), "0/1");
    EXPECT_EQ(missing->m_numLbList[1]->color(), RED);
    // Entry 5 has an empty reward list in the table, so its item cells stay hidden.
    EXPECT_FALSE(shown(missing->m_itemCellList[0]));

    missing->onExchange();
    EXPECT_EQ(takeTips(), (std::vector<std::string>{"You do not have the heroes this exchange needs."}));
    both->onExchange();
    // The quantity window is given the limit first and then the callback that takes the chosen
    // number.
    const Args multi = openArgs("MultiUseWnd");
    const auto vo = argAt<MultiUseVo>(multi, 0, MultiUseVo{});
    // Both the number held and the use limit are the entry's exchange number, so no more than 2
    // can be chosen.
    EXPECT_EQ(vo.p_haveNum, 2);
    EXPECT_EQ(vo.p_useLimitNum, 2);
    EXPECT_FALSE(vo.p_willCloseWnd);
    const auto chosen = argAt<MultiUseWnd::Chosen>(multi, 1, nullptr);
    ASSERT_TRUE(chosen);
    // Choosing a number leads to the confirmation about losing the heroes before anything else;
    // the frames let that dialog open.
    chosen(2);
    frames(3);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0]->info, "The heroes you give are gone for good. Exchange them?");

    // A cell given an entry that asks for no hero cannot keep the number of the one before.
    both->SetData(GridData(std::make_shared<qz_net::attr_exchange>(entry(5, {}))));
    EXPECT_EQ(both->exchangeNum(), 0);
    both->onExchange();
    EXPECT_EQ(takeTips(), (std::vector<std::string>{"You do not have the heroes this exchange needs."}));
}

} // namespace
} // namespace kt
