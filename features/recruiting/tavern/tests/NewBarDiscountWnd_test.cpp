// The hero discount shop on its layout: the cells of the offers, their stars, prices and sold-out
// state, shorter and longer offer lists, the countdown, taps, the collection button, and a
// purchase against the loopback peer.
#include "features/mainui/MainUIServices.h"
#include "features/recruiting/tavern/NewBarDiscountWnd.h"
#include "features/recruiting/tests/RecruitingTestSupport.h"
#include "tools/peer/testing/ClientHarness.h"

#include "engine/Prefab.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "protocol/hero_discount_shop.h"
#include "tools/peer/TavernAnswers.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

// Prices are keyed by star, not by quality: hero 601 has star 6 and quality 5, so it costs 880,
// while a lookup by quality would give 500. Hero 401 has star 4 and costs 300.
constexpr const char* NEW_BAR_DISCOUNT_WND_TABLES = R"({
  "servant_hero_proto": {"601": {"name": "Six", "star": 6, "quality": 5, "herotype": 2, "resId": 11},
                         "401": {"name": "Four", "star": 4, "quality": 3, "herotype": 2, "resId": 12},
                         "951": {"name": "Steed", "star": 5, "quality": 4, "herotype": 3}},
  "hero_discount_proto": {"6": {"buy_type": 4, "buy_price": 880}, "4": {"buy_type": 4, "buy_price": 300},
                          "5": {"buy_type": 4, "buy_price": 500}}
})";

// An offer of the list: its place, the hero or mount and how many are left.
using Offer = qz_net::h_discount;

class NewBarDiscountWndTest : public testing::RecruitingTest {
protected:
    // The base fixture goes first, because the tables fed here and the hooks set below build on
    // what it prepares.
    void SetUp() override {
        RecruitingTest::SetUp();
        tables.feed(NEW_BAR_DISCOUNT_WND_TABLES);
        auto parsed = testing::barLayout("BarTeHuiWnd");
        ASSERT_TRUE(parsed) << parsed.error().message;
        layout = *parsed;
        building = engine::GameObject::Create("jiuguan");
        for (int i = 1; i <= 3; ++i) {
            // The three stands sit at x = -2.5, 0 and 2.5, so the second one is in the middle of
            // the building.
            engine::GameObject* stand = engine::GameObject::Create("TeHui" + std::to_string(i), building.get());
            stand->transform()->setLocalPosition(engine::Vector3(2.5f * static_cast<float>(i - 2), 0, 0));
        }
        auto& h = NewBarHooks::get();
        // Type 3 is the one building that exists here; any other type gets null.
        h.getBuilding = [this](int32_t type) { return type == 3 ? building.get() : nullptr; };
        h.getIsRideByProtoId = [](int32_t proto) { return proto == 951; };
        h.openRideInfoOfProto = [this](int32_t proto) {
            record("ride info " + std::to_string(proto));
            return true;
        };
        // Replaces the world-to-interface projection, so that cell positions can be checked as
        // exact numbers.
        MainUIHooks::get().worldToUI = testing::onInterface;
    }
    void TearDown() override {
        MainUIHooks::reset();
        RecruitingTest::TearDown();
    }
    // Delivers the list as a server message, so it works both before the shop opens and while it
    // is open. The countdown is in seconds and defaults to one hour.
    void setOffers(std::vector<qz_net::h_discount> list, int32_t cd = 3600) {
        qz_net::hero_discount_update_s2c m;
        m.list = std::move(list);
        m.cd = cd;
        receive(m);
    }
    // Opens the shop through the window manager on its layout.
    NewBarDiscountWnd* open() {
        pw->open(WndNameDefine::NEWBAR_TEHUI_WND_NAME, {});
        // Opening takes several frames, so this waits for the window to become valid but gives up
        // after 10; if no window was made, the cast returns null and the caller's assertion
        // reports it.
        for (int i = 0; i < 10 && !(bar().m_discountwnd && bar().m_discountwnd->m_openValid); ++i) {
            // The shop's own layout for whatever it asks first; a request completes a frame later.
            for (const auto& names : assets->requests) {
                // A name that already has a template keeps it. The layout must be in place before
                // the frame below, in which the request completes.
                if (!names.empty() && !assets->templates.count(names[0])) {
                    assets->templates[names[0]] = layout;
                }
            }
            frame();
        }
        return dynamic_cast<NewBarDiscountWnd*>(bar().m_discountwnd.get());
    }
    // Null counts as hidden. Only the object's own switch is read, so a hidden parent does not
    // matter.
    static bool shown(engine::GameObject* go) { return go && go->activeSelf(); }

    engine::AssetRef<engine::GameObject> layout;
    engine::Ref<engine::GameObject> building;
};

TEST_F(NewBarDiscountWndTest, CellsShowStarsPriceAndSoldOutState) {
    setOffers({Offer(1, 601, 2), Offer(2, 401, 0)});
    NewBarDiscountWnd* w = open();
    ASSERT_TRUE(w);
    struct Case {
        size_t cell;
        int32_t stars, firstX;
        bool canBuy;
        // Stars are 46 apart and centred in a row of six places: four stars leave two places free,
        // one on each side, so the first moves to x = 46.
        const char* price;
    } cases[] = {{0, 6, 0, true, "880"}, {1, 4, 46, false, "300"}};
    for (const Case& k : cases) {
        NewBarDiscountCell* c = w->cell(k.cell);
        ASSERT_TRUE(c);
        int32_t visible = 0;
        for (size_t i = 0; i < c->m_starsps.size(); ++i) {
            engine::GameObject* s = c->m_starsps[i]->gameObject();
            if (s->activeSelf()) {
                ++visible;
                // The index counts from the first star object, so this also requires the visible
                // stars to be the leading ones.
                EXPECT_EQ(s->transform()->localPosition().x, static_cast<float>(k.firstX + 46 * int32_t(i)));
            }
        }
        EXPECT_EQ(visible, k.stars) << k.cell;
        EXPECT_EQ(shown(c->m_buyBtn.get()), k.canBuy) << k.cell;
        EXPECT_EQ(shown(c->m_hadbuyLb->gameObject()), !k.canBuy) << k.cell;
        EXPECT_EQ(c->m_priceLb->text(), k.price);
        EXPECT_EQ(c->m_nameLb->text(), k.stars == 6 ? "Six" : "Four");
    }
    // Each cell floats 140 above its own stand: the second stand is at the screen's centre.
    EXPECT_NEAR(w->cell(1)->gameObject()->transform()->localPosition().x, 0.0f, 1e-3f);
    EXPECT_NEAR(w->cell(1)->gameObject()->transform()->localPosition().y, 140.0f, 1e-3f);
    EXPECT_EQ(NewBarDiscountCell::starXs(9)[0], 0) << "more stars than places show six";
}

TEST_F(NewBarDiscountWndTest, ShorterListEmptiesTheCellsItNoLongerFillsAndLongerListIsBounded) {
    setOffers({Offer(1, 601, 1), Offer(2, 401, 1), Offer(3, 951, 1)});
    NewBarDiscountWnd* w = open();
    ASSERT_TRUE(w);
    ASSERT_TRUE(shown(w->cell(2)->gameObject()));
    const World::BaseModelPtr six = w->cell(0)->model();
    ASSERT_TRUE(six);
    // Only the count left changes, from 1 to 0; the hero is the same, so the cell must not load
    // its model again.
    setOffers({Offer(1, 601, 0), Offer(2, 401, 1), Offer(3, 951, 1)});
    EXPECT_EQ(w->cell(0)->model(), six) << "the same model stays";
    // Place 1 goes from model id 11 to 12, and places 2 and 3 lose their offers.
    setOffers({Offer(1, 401, 1)});
    EXPECT_NE(w->cell(0)->model(), six) << "a changed model id takes a new model";
    EXPECT_EQ(w->cell(0)->getData()->protoid, 401);
    for (size_t i : {size_t{1}, size_t{2}}) {
        EXPECT_FALSE(shown(w->cell(i)->gameObject())) << i;
        EXPECT_FALSE(w->cell(i)->getData()) << i;
        EXPECT_FALSE(w->cell(i)->model()) << "its model is given back";
    }
    // Forgets earlier records, so that whatever is recorded next comes from the two calls below.
    seen.clear();
    // Called directly because the cell is hidden. It held mount 951 before, so leftover data would
    // show up here as a "ride info 951" record.
    w->cell(2)->onTap();
    w->cell(2)->onBuy();
    EXPECT_TRUE(seen.empty()) << "an emptied cell ignores taps";
    // Coming back from the collection keeps emptied cells hidden.
    w->setTitleShow(false);
    w->setTitleShow(true);
    EXPECT_TRUE(shown(w->cell(0)->gameObject()));
    EXPECT_FALSE(shown(w->cell(1)->gameObject()));

    // Five offers for three cells: the first three fill them and the other two are dropped.
    setOffers({Offer(1, 601, 1), Offer(2, 601, 1), Offer(3, 601, 1), Offer(4, 401, 1), Offer(5, 401, 1)});
    for (size_t i = 0; i < 3; ++i) {
        // Here num is the offer's place in the list, not how many are left, which is 1 for each of
        // these offers.
        EXPECT_EQ(w->cell(i)->getData()->num, static_cast<int32_t>(i + 1));
    }
}

TEST_F(NewBarDiscountWndTest, CountdownAndItsColourFollowTheData) {
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds.
    struct Case {
        int32_t cd, actTag;
        const char* text;
        float red;
    } cases[] = {{3725, 0, "01:02:05", 0.0f}, {0, 1, "00:00:00", 1.0f}};
    for (const Case& k : cases) {
        qz_net::hero_discount_act_tag_update_s2c act;
        act.act_tag = static_cast<uint8_t>(k.actTag);
        receive(act);
        setOffers({Offer(1, 601, 1)}, k.cd);
        NewBarDiscountWnd* w = open();
        ASSERT_TRUE(w);
        // A single frame is enough for the label to be written; running on could count the time
        // down past the expected text.
        frame();
        EXPECT_EQ(w->m_refreshtimeLb->text(), k.text);
        EXPECT_FLOAT_EQ(w->m_refreshtimeLb->color().r, k.red);
        // The old window must be gone before the next case, or open() would find it still valid
        // and return it at once.
        pw->hide(WndNameDefine::NEWBAR_TEHUI_WND_NAME, {});
        for (int i = 0; i < 5; ++i) {
            frame();
        }
    }
}

TEST_F(NewBarDiscountWndTest, TapsOpenTheMountOrHeroInformationAndCollectionHidesTheControls) {
    // The mount comes first and the hero second, so the two taps take the two different routes:
    // the ride hook and the hero information window.
    setOffers({Offer(1, 951, 1), Offer(2, 601, 1)});
    NewBarDiscountWnd* w = open();
    ASSERT_TRUE(w);
    click(w->cell(0)->gameObject());
    EXPECT_NE(std::find(seen.begin(), seen.end(), "ride info 951"), seen.end());
    click(w->cell(1)->gameObject());
    for (int i = 0; i < 10 && !(bar().m_infownd && bar().m_infownd->m_openValid); ++i) {
        frame();
    }
    ASSERT_TRUE(bar().m_infownd);
    EXPECT_EQ(bar().m_infownd->m_open.protoId, 601);
    EXPECT_TRUE(bar().m_infownd->m_open.flag);

    click(w->m_showBtn.get());
    EXPECT_FALSE(shown(w->m_closeBtn.get()));
    EXPECT_FALSE(shown(w->cell(0)->gameObject()));
    // The return goes through the shared tavern state rather than the window itself, and the open
    // shop must react to it.
    bar().onBackShowTitle();
    EXPECT_TRUE(shown(w->m_closeBtn.get()));
    EXPECT_TRUE(shown(w->cell(1)->gameObject()));
}

class DiscountEndToEndTest : public NewBarDiscountWndTest {
protected:
    // The order matters: the session is wired to the scheduler the base creates, and the answers
    // need a peer that has already started.
    void SetUp() override {
        NewBarDiscountWndTest::SetUp();
        session.wire(scheduler->gameObject());
        ASSERT_TRUE(session.startPeer());
        answers = std::make_unique<peer::TavernAnswers>(*session.peer);
        answers->with([](peer::PeerTavernWorld& w) { w.offers = {Offer(1, 601, 1), Offer(2, 401, 3)}; });
    }
    void TearDown() override {
        // The session ends before the base fixture takes down the scheduler it is wired to.
        session.tearDown();
        NewBarDiscountWndTest::TearDown();
    }
    testing::PeerSession session;
    std::unique_ptr<peer::TavernAnswers> answers;
};

TEST_F(DiscountEndToEndTest, BuyingTheLastOneShowsTheOfferSoldOut) {
    // The opening state is dispatched straight to the client's handlers, so the offers are known
    // before the shop opens; only the purchase travels to the peer and back.
    for (const auto& m : answers->initMessages()) {
        QZNetLib::NetMsgDispatch::Instance()->DispatchEvnet(*m);
    }
    NewBarDiscountWnd* w = open();
    ASSERT_TRUE(w);
    // Without this check, a button that was hidden from the start would end the wait below at once
    // and pass for a purchase.
    ASSERT_TRUE(shown(w->cell(0)->m_buyBtn.get()));
    click(w->cell(0)->m_buyBtn.get());
    // The peer answers in real time, so the frames run until the reply has taken the last one and
    // hidden the button.
    ASSERT_TRUE(testing::PeerSession::runRealTime([this](double ms) { frame(ms); },
                                                  [&] { return !shown(w->cell(0)->m_buyBtn.get()); }));
    EXPECT_TRUE(shown(w->cell(0)->m_hadbuyLb->gameObject()));
    // The other offer still has three left, so the update must leave its button alone.
    EXPECT_TRUE(shown(w->cell(1)->m_buyBtn.get()));
}

} // namespace
} // namespace kt
