// The recycling window on its layout: what each tab lists, the group switches, one kind chosen at
// a time, the tick box's drag allowance, the confirmation before a costly sale and the sale
// against the loopback peer.
#include "features/recruiting/HeroCollectionServices.h"
#include "features/recruiting/NewBarRoleCell.h"
#include "features/recruiting/recycle/HeroRecycleWnd.h"
#include "features/recruiting/tests/HeroCollectionTestSupport.h"
#include "tools/peer/testing/ClientHarness.h"

#include "engine/ui/PlayerTap.h"
#include "engine/ui/TouchInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIToggle.h"
#include "features/player/MessageBox.h"
#include "tools/peer/HeroAnswers.h"
#include "tools/peer/HeroCollectionAnswers.h"
#include "ui/grid/QVGridList.h"
#include "ui/windows/DialogManager.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace kt {
namespace {

// Stones: a hero returns its sell price (no advance cost below five stars); a mount its price
// times (advance + 1).
constexpr const char* HERO_RECYCLE_WND_TABLES = R"({
  "servant_hero_proto": {"201": {"name": "Two", "star": 2, "herotype": 2, "sell_price": 2, "sell_cost_type": 7},
                         "301": {"name": "Three", "star": 3, "herotype": 2, "sell_price": 3, "sell_cost_type": 7},
                         "401": {"name": "Four", "star": 4, "herotype": 2, "sell_price": 4, "sell_cost_type": 7},
                         "501": {"name": "Five", "star": 5, "herotype": 2, "sell_price": 50, "sell_cost_type": 7},
                         "941": {"name": "Pony", "star": 4, "herotype": 3, "sell_price": 40, "sell_cost_type": 7},
                         "931": {"name": "Mule", "star": 3, "herotype": 3, "sell_price": 30, "sell_cost_type": 7},
                         "951": {"name": "Steed", "star": 5, "herotype": 3, "sell_price": 50, "sell_cost_type": 7}}
})";

class HeroRecycleWndTest : public testing::HeroCollectionTest {
protected:
    void SetUp() override {
        HeroCollectionTest::SetUp();
        tables.feed(HERO_RECYCLE_WND_TABLES);
        auto& h = HeroRecycleHooks::get();
        // The lambda reads rides when it is called and returns a copy, so a test may fill the
        // vector after SetUp, even with the window already open.
        h.getAllCansellRide = [this] { return rides; };
        h.getOneRideData = [this](int64_t id) -> World::BaseDataPtr {
            for (const auto& r : rides) {
                if (r->getValueInt64(AttrKeyDefine::ATTR_ID) == id) {
                    return r;
                }
            }
            // An id that is not in rides gives null.
            return nullptr;
        };
        // The ids are written in the order received, so selling 95 alone records "sell rides 95"
        // and a test can compare the whole line.
        h.sendHorseSell = [this](const std::vector<int64_t>& ids) {
            std::string s = "sell rides";
            for (int64_t id : ids) {
                s += " " + std::to_string(id);
            }
            record(s);
        };
    }
    void TearDown() override {
        // The hooks capture this fixture, so they are reset before the rest of it is taken down.
        HeroRecycleHooks::reset();
        HeroCollectionTest::TearDown();
    }
    NewBarRecycleWnd* open() {
        return openWith<NewBarRecycleWnd>(WndNameDefine::NEWBAR_RECYCLE_WND_NAME, {},
                                          {"BarRecycleWnd", "BaseRoleCell", ""}, &NewBarManager::m_recyclewnd);
    }
    // Ids come in the order of the grid's cells, so comparing with a literal vector checks the
    // sorting as well as the content. Cells whose data is not a BaseData are passed over.
    static std::vector<int64_t> listed(NewBarRecycleWnd* w) {
        std::vector<int64_t> ids;
        for (QVBaseCell* c : w->m_grid->GetAllCells()) {
            if (auto d = c->GetData().as<World::BaseData>()) {
                ids.push_back(d->getValueInt64(AttrKeyDefine::ATTR_ID));
            }
        }
        return ids;
    }
    // Callers must expect null: the cast gives it for a missing cell and for a cell of another
    // type.
    static NewBarRecycleCell* cellOf(NewBarRecycleWnd* w, int64_t id) {
        return dynamic_cast<NewBarRecycleCell*>(w->m_grid->GetCellById(GridDataId(id)));
    }
    // A player's tap on a tab: 0 the heroes, 1 the mounts.
    void showTab(NewBarRecycleWnd* w, int index) {
        click(w->gameObject()->findChild(index == 0 ? "topleft/herobtn" : "topleft/ridebtn"));
    }
    // A player's tap on the tick box of the row of `id`, which chooses it or lets it go.
    void tick(NewBarRecycleWnd* w, int64_t id) {
        NewBarRecycleCell* c = cellOf(w, id);
        // A failed ASSERT leaves only this helper; the calling test goes on with the row unticked.
        ASSERT_TRUE(c) << id;
        release(c->gameObject()->findChild("chooseToggle"));
    }
    // Order and repeats matter: chosen ids are reported in the order they were ticked, and an id
    // given twice is toggled twice, which leaves it as it was but moves it to the end of the
    // choice.
    void tick(NewBarRecycleWnd* w, std::initializer_list<int64_t> ids) {
        for (int64_t id : ids) {
            tick(w, id);
        }
    }
    // A player's tap on the sale button.
    void sell(NewBarRecycleWnd* w) { click(w->gameObject()->findChild("contentnode/bottom/surebtn")); }
    // A player's tap on the portrait of the row of `id`.
    void tapPortrait(NewBarRecycleWnd* w, int64_t id) {
        NewBarRecycleCell* c = cellOf(w, id);
        // The row, its portrait cell and the portrait's frame are checked in turn before the frame
        // is tapped, so a half-built row fails here with its id rather than on a null pointer.
        ASSERT_TRUE(c && c->m_herocell && c->m_herocell->m_portrait.frame) << id;
        ASSERT_TRUE(tap(c->m_herocell->m_portrait.frame->gameObject())) << id;
    }
    // A finger down on `go`, moved through `path` (each a height in pixels from where it went
    // down), and lifted where it last was.
    void pressAlong(engine::GameObject* go, const std::vector<float>& path) {
        // The same finger id goes with the down, the moves and the lift, which ties them into one
        // gesture.
        constexpr int FINGER = 4;
        const engine::ui::PlayerTap::Aim aim = engine::ui::PlayerTap::aim(go);
        // If another object covers the aimed point the press would go to that one, so the helper
        // stops and names both.
        ASSERT_TRUE(aim.lands) << engine::ui::PlayerTap::pathOf(go) << " lies under "
                               << engine::ui::PlayerTap::pathOf(aim.hit);
        engine::ui::TouchInput::touchDown(FINGER, aim.at);
        frame();
        engine::Vector2 at = aim.at;
        for (float dy : path) {
            // Each height counts from the press point, not from the move before: the path 12, 9
            // ends 9 pixels away, not 21. A frame runs after every move so that each position is
            // seen on its own.
            at = {aim.at.x, aim.at.y + dy};
            engine::ui::TouchInput::touchMove(FINGER, at);
            frame();
        }
        // With an empty path, the lift happens at the press point, which makes a plain tap.
        engine::ui::TouchInput::touchUp(FINGER, at);
        frame();
    }
    // A player's tap on a group switch, when it does not stand as asked.
    void setSwitch(const engine::Ref<engine::ui::UIToggle>& t, bool on) {
        ASSERT_TRUE(t);
        // A tap flips the switch, so one that already stands as asked must be left alone. The last
        // check shows that the tap really took effect.
        if (t->value() != on) {
            ASSERT_TRUE(tap(t->gameObject()));
        }
        ASSERT_EQ(t->value(), on);
    }
    static std::string total(NewBarRecycleWnd* w) { return w->m_sellLb->text(); }

    std::vector<World::BaseDataPtr> rides;
};

TEST_F(HeroRecycleWndTest, TabsListWhatMaySellAndSayWhenNothingDoes) {
    // Hero 11 is given position 1 and so counts as lined up. That leaves 12 with two stars and 10
    // with three, in that order, although 10 comes first in the roster.
    roster({testing::heroOf(10, 301), testing::heroOf(11, 401), testing::heroOf(12, 201)});
    positions[11] = 1;
    NewBarRecycleWnd* w = open();
    ASSERT_TRUE(w);
    EXPECT_EQ(listed(w), (std::vector<int64_t>{12, 10})) << "the lord and line-up heroes stay, lowest star first";
    EXPECT_FALSE(shown(w->m_notipLb->gameObject()));
    EXPECT_TRUE(shown(w->m_heroIcon.get()));
    EXPECT_EQ(cellOf(w, 10)->m_sellLb->text(), "3");

    // rides is still empty here, so the mount tab has nothing to list and shows its notice.
    showTab(w, 1);
    EXPECT_TRUE(listed(w).empty());
    EXPECT_TRUE(shown(w->m_notipLb->gameObject()));
    EXPECT_EQ(w->m_notipLb->text(), "No mounts to recycle");
    EXPECT_FALSE(shown(w->m_heroIcon.get()));
    EXPECT_TRUE(shown(w->m_rideIcon.get()));
    EXPECT_EQ(w->m_oneLb->text(), "Green mounts");

    // With 10 and 12 placed as well, every hero in the roster holds a position. Going back to the
    // hero tab has to read the positions afresh to come out empty.
    positions[10] = 2;
    positions[12] = 3;
    showTab(w, 0);
    EXPECT_TRUE(listed(w).empty());
    EXPECT_EQ(w->m_notipLb->text(), "No heroes to recycle");
}

TEST_F(HeroRecycleWndTest, GroupSwitchesTickLowGradesAndUntickMatchingEntriesWhenOff) {
    // After the id and prototype come level and advance. Hero 22 falls outside the first switch by
    // its level 2, hero 23 by its advance 1 and hero 24 by its five stars, so each of the three
    // limits has a hero that tests it.
    roster({testing::heroOf(20, 201), testing::heroOf(21, 401), testing::heroOf(22, 401, 2),
            testing::heroOf(23, 301, 1, 1), testing::heroOf(24, 501)});
    NewBarRecycleWnd* w = open();
    ASSERT_TRUE(w);
    setSwitch(w->m_oneToggle, true);
    EXPECT_EQ(w->chosenHeroes(), (std::vector<int64_t>{20, 21})) << "level 1, no advance, 2 to 4 stars";
    EXPECT_TRUE(cellOf(w, 21)->m_checkmark->activeSelf());
    // Hero 20 returns 2 and hero 21 returns 4, which makes 6.
    EXPECT_EQ(total(w), "6");
    setSwitch(w->m_twoToggle, true);
    EXPECT_EQ(w->chosenHeroes(), (std::vector<int64_t>{20, 21, 24}));
    // The second switch adds hero 24 at 50 to the 6 already there.
    EXPECT_EQ(total(w), "56");

    // A matching hero ticked by hand goes with the switch; one that does not match stays.
    tick(w, {20, 20, 22});
    // Ticking 20 twice took it out and put it back at the end, and 22 followed, so the choice now
    // stands at 21, 24, 20, 22. Switching off removes 20 and 21 and keeps the order of the rest,
    // 24 and 22.
    setSwitch(w->m_oneToggle, false);
    EXPECT_EQ(w->chosenHeroes(), (std::vector<int64_t>{24, 22}));
    EXPECT_FALSE(cellOf(w, 20)->m_checkmark->activeSelf());

    // On the mount tab the second switch takes level-1 four-star mounts whatever their advance.
    rides = {testing::heroRecord(90, 941, 1, 2, 3), testing::heroRecord(91, 941, 2, 0, 3),
             testing::heroRecord(92, 931, 1, 0, 3)};
    showTab(w, 1);
    EXPECT_TRUE(w->chosenHeroes().empty()) << "showing the mounts drops the hero choice";
    EXPECT_FALSE(w->m_twoToggle->value()) << "the switches start off on each tab";
    // Of the three mounts only 90 has both level 1 and four stars: 91 is at level 2 and 92 has
    // three stars.
    setSwitch(w->m_twoToggle, true);
    EXPECT_EQ(w->chosenRides(), std::vector<int64_t>{90});
    // Mount 90 has a price of 40 and an advance of 2, so it returns 40 times 3, which is 120.
    EXPECT_EQ(total(w), "120") << "the total counts the mounts only";
    // The first switch adds 92, a level-1 three-star mount without advance. Mount 91 stays out of
    // both switches because of its level.
    setSwitch(w->m_oneToggle, true);
    EXPECT_EQ(w->chosenRides(), (std::vector<int64_t>{90, 92}));
}

TEST_F(HeroRecycleWndTest, TheTickBoxTogglesOnlyWhenTheDragStaysBelowTen) {
    roster({testing::heroOf(30, 301)});
    NewBarRecycleWnd* w = open();
    ASSERT_TRUE(w);
    NewBarRecycleCell* c = cellOf(w, 30);
    ASSERT_TRUE(c);
    // Where the finger goes after it went down, in pixels: a move within the touch's drag threshold
    // is no drag; past it, what counts is how far the finger stands from where it went down when
    // it lifts.
    struct Case {
        std::vector<float> path;
        bool toggles;
    } cases[] = {{{}, true},        {{4.0f, 9.0f}, true},  {{-6.0f, -10.0f}, true}, {{11.0f}, false},
                 {{-12.0f}, false}, {{12.0f, 9.0f}, true}, {{12.0f, 10.0f}, false}, {{-14.0f, -9.0f}, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message()
                     << k.path.size() << " moves, last " << (k.path.empty() ? 0.0f : k.path.back()));
        // The choice carries over from case to case, so each one compares with the state just
        // before its own press and not with a fixed value.
        const bool before = w->GetIsInChoose(30, 2);
        pressAlong(c->gameObject()->findChild("chooseToggle"), k.path);
        // The paths 12, 9 and 12, 10 mark the limit: both become drags, but 9 is below ten and
        // toggles while 10 does not. The path -6, -10 toggles although it ends at ten, since it
        // never became a drag.
        EXPECT_EQ(w->GetIsInChoose(30, 2) != before, k.toggles);
        // The checkmark has to agree with the choice in both outcomes, also when the press changed
        // nothing.
        EXPECT_EQ(c->m_checkmark->activeSelf(), w->GetIsInChoose(30, 2));
    }
}

TEST_F(HeroRecycleWndTest, APortraitTapShowsTheHeroOrMountDisplayOnly) {
    std::vector<Args> opened;
    for (const char* name : {"RoleWnd", "RideWnd"}) {
        // Both windows are replaced by a function that notes its arguments and returns no window,
        // so the test sees what was asked for without building either.
        pw->registFunc(
            name,
            [&opened, name](const std::vector<engine::GameObject*>&, const Args& a) -> BaseWnd* {
                Args withName = a;
                // The name goes in front, so all arguments move up by one: opened[0][1] is the
                // first argument that the window itself was given.
                withName.insert(withName.begin(), std::string(name));
                opened.push_back(withName);
                return nullptr;
            },
            [](const Args&) {});
    }
    roster({testing::heroOf(50, 301), testing::heroOf(51, 401)});
    rides = {testing::heroRecord(96, 931, 1, 0, 3)};
    // Only mount 96 answers 4, so finding 4 among the arguments below proves that the tapped row's
    // id was the one looked up.
    HeroRecycleHooks::get().getRideShowIndex = [](int64_t id) { return id == 96 ? 4 : 0; };
    NewBarRecycleWnd* w = open();
    ASSERT_TRUE(w);
    tapPortrait(w, 51);
    showTab(w, 1);
    tapPortrait(w, 96);
    frames(3);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(std::any_cast<std::string>(opened[0][0]), "RoleWnd");
    ASSERT_EQ(opened[0].size(), 6u);
    const int32_t place = std::any_cast<int32_t>(opened[0][1]);
    std::vector<World::BaseDataPtr> all = Global::use<HeroInfoManager>().getAllHeroData();
    // The place counts from 1. Only its range is checked, so the test does not depend on the order
    // in which the heroes are held.
    ASSERT_TRUE(place >= 1 && place <= static_cast<int32_t>(all.size()));
    EXPECT_EQ(std::any_cast<int32_t>(opened[0][2]), 0);
    EXPECT_TRUE(std::any_cast<bool>(opened[0][3])) << "the player's own heroes";
    EXPECT_TRUE(std::any_cast<bool>(opened[0][5])) << "display only";
    EXPECT_EQ(std::any_cast<std::string>(opened[1][0]), "RideWnd");
    EXPECT_EQ(std::any_cast<int32_t>(opened[1][1]), 4);
    EXPECT_EQ(std::any_cast<int32_t>(opened[1][2]), 1);
    EXPECT_TRUE(std::any_cast<bool>(opened[1][3]));
}

// Adds a live loopback peer to the window tests, so that a hero sale can be read back from what
// the peer received. Mount sales still end in the recorded text of the base fixture.
class RecycleSaleTest : public HeroRecycleWndTest {
protected:
    void SetUp() override {
        HeroRecycleWndTest::SetUp();
        // The session is wired and its peer started before the answers are made, since both of
        // them are built on session.peer.
        session.wire(scheduler->gameObject());
        ASSERT_TRUE(session.startPeer());
        heroes = std::make_unique<peer::HeroAnswers>(*session.peer);
        answers = std::make_unique<peer::HeroCollectionAnswers>(*session.peer, heroes.get());
        const std::vector<qz_net::ho> all = {testing::heroOf(40, 301), testing::heroOf(41, 301),
                                             testing::heroOf(42, 501), testing::heroOf(43, 401, 3, 2)};
        // The peer and the client's roster get the same four heroes, so the ids that the window
        // sells also exist on the peer's side.
        heroes->with([&all](peer::PeerHeroWorld& h) { h.heroes = all; });
        roster(all);
    }
    void TearDown() override {
        // The session ends before the base fixture is taken down. The answers are members and
        // outlive this call; answers is declared after heroes and is therefore destroyed first,
        // which its pointer to heroes needs.
        session.tearDown();
        HeroRecycleWndTest::TearDown();
    }
    // The sales are copied out inside with(), so tests compare their own copy and not the peer's
    // data. Each inner vector holds the ids of one sale.
    std::vector<std::vector<int64_t>> sales() {
        std::vector<std::vector<int64_t>> out;
        answers->with([&out](peer::PeerHeroCollectionWorld& w) { out = w.sales; });
        return out;
    }
    // Used where the test must wait for the peer, which answers in its own time: frames are run
    // with the time given by the session until the condition holds.
    bool runRealTime(const std::function<bool()>& pred) {
        return testing::PeerSession::runRealTime([this](double ms) { frame(ms); }, pred);
    }
    // The dialog may take some frames to appear, so up to ten are run. Null means that none came
    // or that it is not a MessageBox.
    MessageBox* dialog() {
        for (int i = 0; i < 10 && !Global::use<DialogManager>().commonDialog(); ++i) {
            frame();
        }
        return dynamic_cast<MessageBox*>(Global::use<DialogManager>().commonDialog());
    }

    testing::PeerSession session;
    std::unique_ptr<peer::HeroAnswers> heroes;
    std::unique_ptr<peer::HeroCollectionAnswers> answers;
};

TEST_F(RecycleSaleTest, OnlyAnAdvancedOrFiveStarChoiceAsksFirst) {
    NewBarRecycleWnd* w = open();
    ASSERT_TRUE(w);
    // A sale with nothing chosen stops at a tip.
    sell(w);
    EXPECT_EQ(tips().back(), "Choose what to recycle first.");

    // Hero 42 has five stars and no advance, hero 43 has four stars and an advance of 2. One alone
    // or both together call up the three texts.
    struct Case {
        std::vector<int64_t> ids;
        const char* ask; // none: sold at once
    } cases[] = {{{42}, "Some of these heroes have five stars or more. Sell them anyway?"},
                 {{43}, "Some of these heroes are advanced. Sell them anyway?"},
                 {{43, 42}, "Some of these heroes are advanced and some have five stars or more. Sell them anyway?"}};
    for (const Case& k : cases) {
        for (int64_t id : k.ids) {
            tick(w, id);
        }
        sell(w);
        MessageBox* box = dialog();
        ASSERT_TRUE(box) << k.ask;
        EXPECT_EQ(box->m_desLb->text(), k.ask);
        click(box->m_rightBtn.get()); // cancel: nothing sent, the choice stays
        frames(20);
        EXPECT_EQ(w->chosenHeroes(), k.ids);
        // The cancelled choice is still ticked, so ticking the same ids again empties it for the
        // next case.
        for (int64_t id : k.ids) {
            tick(w, id);
        }
    }
    // Besides showing that cancelling sends nothing, this makes sure that the first sale read
    // below is the one made there.
    EXPECT_TRUE(sales().empty());

    // Three-star heroes without advance go at once, in choice order; the peer's answer empties the
    // choice and the list.
    tick(w, {41, 40});
    sell(w);
    EXPECT_FALSE(Global::use<DialogManager>().commonDialog());
    ASSERT_TRUE(runRealTime([&] { return !sales().empty(); }));
    EXPECT_EQ(sales().front(), (std::vector<int64_t>{41, 40}));
}

TEST_F(RecycleSaleTest, AnAdvancedOrFiveStarMountChoiceAsksWithTheMountsText) {
    // Mount 96 has three stars and an advance of 1, mount 97 has five stars and none, so each sets
    // off just one of the two reasons.
    rides = {testing::heroRecord(96, 931, 1, 1, 3), testing::heroRecord(97, 951, 1, 0, 3)};
    NewBarRecycleWnd* w = open();
    ASSERT_TRUE(w);
    showTab(w, 1);
    struct Case {
        std::vector<int64_t> ids;
        const char* ask;
    } cases[] = {{{97}, "Some of these mounts have five stars or more. Sell them anyway?"},
                 {{96}, "Some of these mounts are advanced. Sell them anyway?"},
                 {{96, 97}, "Some of these mounts are advanced and some have five stars or more. Sell them anyway?"}};
    for (const Case& k : cases) {
        for (int64_t id : k.ids) {
            tick(w, id);
        }
        sell(w);
        MessageBox* box = dialog();
        ASSERT_TRUE(box) << k.ask;
        EXPECT_EQ(box->m_desLb->text(), k.ask);
        click(box->m_rightBtn.get());
        frames(20);
        for (int64_t id : k.ids) {
            tick(w, id);
        }
    }
    // The hook would have recorded a mount sale as text, so the whole record is searched for that
    // prefix.
    EXPECT_TRUE(std::none_of(seen.begin(), seen.end(), [](const std::string& c) {
        return c.rfind("sell rides", 0) == 0;
    })) << "cancelled sales send nothing";
}

TEST_F(RecycleSaleTest, AConfirmationAnsweredAfterTheWindowClosedSellsNothing) {
    NewBarRecycleWnd* w = open();
    ASSERT_TRUE(w);
    // Hero 42 has five stars, which is what brings up the confirmation that this test leaves open.
    tick(w, 42);
    sell(w);
    MessageBox* box = dialog();
    ASSERT_TRUE(box);
    pw->hide(WndNameDefine::NEWBAR_RECYCLE_WND_NAME, {});
    frames(5);
    // The window must really be gone before the answer is given; otherwise the confirmation would
    // be tested against an open window.
    ASSERT_FALSE(bar().m_recyclewnd);
    // The left button confirms, where the other tests press the right one to cancel. The sale must
    // still not go out.
    click(box->m_leftBtn.get());
    frames(20);
    EXPECT_TRUE(sales().empty());

    // Mounts go through the mounts' request.
    rides = {testing::heroRecord(95, 931, 1, 0, 3)};
    w = open();
    ASSERT_TRUE(w);
    showTab(w, 1);
    tick(w, 95);
    sell(w);
    // Mount 95 has three stars and no advance, so it is sold without a question and its line is
    // the last one recorded.
    EXPECT_EQ(seen.back(), "sell rides 95");
}

} // namespace
} // namespace kt
