// The limited charge window: the first-charge page while its reward waits, then the unbought packs
// by order; the gifts' places by their number; the swipe hint for two pages or more until the list is
// dragged; a bought pack marked at once; the first-charge button by its state.
#include "core/testing/ServedBundle.h"
#include "engine/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIWidget.h"
#include "features/charging/NewLimitChargeWnd.h"
#include "features/charging/OfferPageLook.h"
#include "features/charging/tests/ChargeTestSupport.h"
#include "features/items/BaseItem.h"
#include "protocol/charge_card.h"
#include "protocol/offer_fund_giftcard.h"
#include "ui/grid/QVGridList.h"
#include "ui/text/QVSpriteAnimation.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/windows/PopWindowManager.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

// Checks the page list as plain data and then the pages built from it in an open window. The
// fixture feeds the pack, first-charge and price tables, and the tests send the server's messages
// for the bought packs and the first-charge state before opening, since both decide which pages
// exist. Pages are then fetched by index through the grid. Later messages either change a page in
// place or rebuild the list, and the tests tell the two apart by page pointers and chargeIds.
class NewLimitChargeTest : public testing::ChargeTest {
protected:
    // The rows stand in the text as 7002, 7001, 7003 while their order values are 2, 1, 3, so a
    // list that kept the text's order would fail the page tests. A test may feed its own rows
    // afterwards.
    void SetUp() override {
        ChargeTest::SetUp();
        tables.feed(R"({"fresh_restrict_proto": {"7002": {"order": 2, "rewards": [[100, 1], [100, 2]], "direction": 1},
                                                  "7001": {"order": 1, "rewards": [[100, 1]]},
                                                  "7003": {"order": 3, "rewards": [[100, 1]]}},
                        "first_charge_proto": {"1": {"rewards": [[100, 1], [100, 2], [100, 3], [100, 4], [100, 5]]}},
                        "recharge_proto": {"7001": {"itemdes": "Pack A", "vipexp": 10, "price": 6},
                                           "7002": {"itemdes": "Pack B", "vipexp": 20, "price": 12},
                                           "7003": {"itemdes": "Pack C", "vipexp": 30, "price": 18}}})");
    }
    void bought(std::vector<int32_t> ids) {
        qz_net::fresh_restrict_init_s2c m;
        m.chargeids = std::move(ids);
        receive(m);
    }
    void firstState(uint8_t state) {
        qz_net::charge_first_state_update_s2c m;
        m.state = state;
        receive(m);
    }
    NewLimitChargeWnd* open() {
        Global::use<PopWindowManager>().open(NewLimitChargeWnd::NAME, {});
        frames(5);
        return NewLimitChargeWnd::current();
    }
    // Skips grid cells that hold no data, so the index counts filled pages and not grid slots.
    // Past the last filled page the result is null, which callers assert before they read members.
    static NewLimitChargeCell* page(NewLimitChargeWnd& w, size_t i) {
        auto cells = w.m_grid->GetAllCells();
        std::vector<NewLimitChargeCell*> pages;
        for (QVBaseCell* c : cells) {
            if (auto* p = dynamic_cast<NewLimitChargeCell*>(c); p && p->m_data) {
                pages.push_back(p);
            }
        }
        return i < pages.size() ? pages[i] : nullptr;
    }
};

TEST_F(NewLimitChargeTest, ThePagesAreTheWaitingFirstChargeThenTheUnboughtPacksByOrder) {
    // One waiting first charge plus three packs less the bought 7001 gives three pages.
    bought({7001});
    firstState(1);
    auto pages = newLimitChargePages();
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[0].p_type, NewLimitChargeCellData::FIRSTCHARGE);
    EXPECT_EQ(pages[1].p_chargeId, 7002);
    EXPECT_EQ(pages[2].p_chargeId, 7003);
    // State 2 takes away the first-charge page and the full bought list takes away the packs, so
    // nothing is left.
    firstState(2);
    bought({7001, 7002, 7003});
    EXPECT_TRUE(newLimitChargePages().empty());

    // Places count from 1. A single gift stands at the third argument, here 7; from two gifts on
    // that argument does not show in the result, and the first and last of a row mirror each
    // other: -100 and 100 for two, -220 and 220 for five.
    const struct {
        int32_t i, n;
        float x;
    } places[] = {{1, 1, 7},   {1, 2, -100}, {2, 2, 100}, {3, 3, 140},
                  {4, 4, 190}, {1, 5, -220}, {5, 5, 220}, {6, 6, 330}};
    for (const auto& p : places) {
        EXPECT_NEAR(offer_page::giftX(p.i, p.n, 7), p.x, 0.01) << p.i << " of " << p.n;
    }
}

TEST_F(NewLimitChargeTest, TheWindowShowsTheHintTheGiftsAndMarksABoughtPack) {
    bought({});
    firstState(1);
    NewLimitChargeWnd* w = open();
    ASSERT_TRUE(w && w->m_grid);
    EXPECT_TRUE(w->m_slipform->activeSelf()) << "four pages";
    NewLimitChargeCell* first = page(*w, 0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->m_itemcells.size(), 5u);
    EXPECT_EQ(widget::labelAt(first->gameObject(), "content/chargeBtn/btnLb")->text(), "Claim");
    // The open page is marked as taken but stays in the grid, although a freshly built list would
    // leave it out. That is why pack A is still at index 1 below.
    firstState(2);
    EXPECT_TRUE(first->m_hadgetform->activeSelf());
    EXPECT_FALSE(first->m_chargeBtn->activeSelf());

    NewLimitChargeCell* packA = page(*w, 1);
    ASSERT_TRUE(packA && packA->m_data);
    EXPECT_EQ(packA->m_data->p_chargeId, 7001);
    EXPECT_EQ(widget::labelAt(packA->gameObject(), "content/titleLb")->text(), "Pack A");
    EXPECT_EQ(widget::labelAt(packA->gameObject(), "content/vipexpLb")->text(), "Also gives 10 VIP experience");
    // This message names one pack and marks its page without rebuilding the list: 7001 changes,
    // and the next page must stay unmarked.
    qz_net::fresh_restrict_add_bought_id_s2c add;
    add.chargeid = 7001;
    receive(add);
    EXPECT_TRUE(packA->m_hadgetform->activeSelf());
    EXPECT_FALSE(page(*w, 2)->m_hadgetform->activeSelf());

    // A drag far enough hides the hint for good.
    w->m_grid->OnDragGrid.emit(engine::Vector3(0, 250, 0));
    EXPECT_FALSE(w->m_slipform->activeSelf());
    // The flag is kept in the charge manager and not in the window, so it does not depend on this
    // window object.
    EXPECT_TRUE(Global::use<ChargeManager>().getIsCheckedLimit());
}

TEST_F(NewLimitChargeTest, TheFirstChargeButtonGlowsAndPlaysOnlyWhileItsRewardWaits) {
    bought({});
    firstState(0);
    NewLimitChargeWnd* w = open();
    ASSERT_TRUE(w && w->m_grid);
    // Gives null for a missing page as well as for a missing node, so the assertion on its result
    // covers both.
    auto effect = [](NewLimitChargeCell* c) {
        return c ? UIUtils::componentAt<QVSpriteAnimation>(c->gameObject(), "content/chargeBtn/effect") : nullptr;
    };
    NewLimitChargeCell* first = page(*w, 0);
    struct Case {
        uint8_t state;
        bool glows;
    };
    // State 1 comes twice, the second time after 2, to show that the effect starts again once it
    // has been stopped.
    for (const Case& c : {Case{0, false}, Case{1, true}, Case{2, false}, Case{1, true}}) {
        // The cast makes the trace print a number; a uint8_t would be printed as a character.
        SCOPED_TRACE(static_cast<int>(c.state));
        firstState(c.state);
        QVSpriteAnimation* a = effect(first);
        ASSERT_TRUE(a);
        EXPECT_EQ(a->gameObject()->activeSelf(), c.glows);
        EXPECT_EQ(a->isPlaying(), c.glows);
        if (c.glows) {
            EXPECT_EQ(a->framesPerSecond(), 15);
            EXPECT_FALSE(a->framesFix());
        }
    }
    // A pack's button has no glow.
    QVSpriteAnimation* pack = effect(page(*w, 1));
    // The node must exist on a pack's page too, being switched off there and not absent.
    ASSERT_TRUE(pack);
    EXPECT_FALSE(pack->isPlaying());
    EXPECT_FALSE(pack->gameObject()->activeSelf());
}

TEST_F(NewLimitChargeTest, ARolePictureShowsTheMaterialItsLoadBrings) {
    tables.feed(R"({"fresh_restrict_proto": {"7001": {"order": 1, "rewards": [[100, 1]], "roletextpath": "role_a"},
                                              "7002": {"order": 2, "rewards": [[100, 1]], "roletextpath": "role_gone"}}})");
    // Spelt as a map: with one file, bare braces also read as a copy of a bundle made of it.
    testing::ServedBundle served(std::map<std::string, std::string>{
        {"ArtResource/UI/texture/role_a.mat", R"({"shader": "Unlit/Transparent Colored", "mainTexture": "role_a"})"}});
    bought({});
    // With the first charge taken there is no page for it, so index 0 is the pack with order 1.
    firstState(2);
    NewLimitChargeWnd* w = open();
    ASSERT_TRUE(w && w->m_grid);
    NewLimitChargeCell* packA = page(*w, 0);
    NewLimitChargeCell* packB = page(*w, 1);
    ASSERT_TRUE(packA && packB);
    auto* role = UIUtils::componentAt<engine::ui::UITexture>(packA->gameObject(), "roletexture");
    ASSERT_TRUE(role);
    // The material arrives some frames after the page is built. The loop stops as soon as it is
    // there and gives up after 20 frames, leaving the assertion below to report it.
    for (int i = 0; i < 20 && !role->material(); ++i) {
        frame();
    }
    ASSERT_TRUE(role->material()) << "the loaded material is the picture";
    EXPECT_TRUE(role->material()->assetPath().ends_with("ArtResource/UI/texture/role_a.mat"));
    EXPECT_EQ(role->pictureName(), "role_a");
    EXPECT_FALSE(role->mainTexture()) << "no texture of its own to hide the material";
    EXPECT_TRUE(role->gameObject()->activeSelf());
    // A picture no bundle holds is not loaded: the layout's stays.
    auto* other = UIUtils::componentAt<engine::ui::UITexture>(packB->gameObject(), "roletexture");
    ASSERT_TRUE(other);
    // The served bundle holds role_a alone, so role_gone has nothing to load.
    EXPECT_FALSE(other->material());
}

TEST_F(NewLimitChargeTest, AKeptPageGivenAnotherOfferShowsThatOffersPicture) {
    tables.feed(R"({"fresh_restrict_proto": {"7001": {"order": 1, "rewards": [[100, 1]], "roletextpath": "role_a"},
                                              "7002": {"order": 2, "rewards": [[100, 1]], "roletextpath": "role_b"}}})");
    testing::ServedBundle served(
        {{"ArtResource/UI/texture/role_a.mat", R"({"shader": "Unlit/Transparent Colored", "mainTexture": "role_a"})"},
         {"ArtResource/UI/texture/role_b.mat", R"({"shader": "Unlit/Transparent Colored", "mainTexture": "role_b"})"}});
    bought({});
    firstState(2);
    NewLimitChargeWnd* w = open();
    ASSERT_TRUE(w && w->m_grid);
    NewLimitChargeCell* first = page(*w, 0);
    ASSERT_TRUE(first && first->m_data);
    EXPECT_EQ(first->m_data->p_chargeId, 7001);
    auto* role = UIUtils::componentAt<engine::ui::UITexture>(first->gameObject(), "roletexture");
    ASSERT_TRUE(role);
    // Waits for the picture's name and not for any material: on the second call the old material
    // is still set and would end the wait too early.
    auto shows = [&](std::string_view picture) {
        for (int i = 0; i < 20 && role->pictureName() != picture; ++i) {
            frame();
        }
        return role->pictureName() == picture;
    };
    // The first picture has to be in place before the swap, or the test would not show that a
    // loaded picture gets replaced.
    ASSERT_TRUE(shows("role_a"));

    // The first pack bought elsewhere: the rebuilt list gives the same page the second pack.
    qz_net::fresh_restrict_update_s2c update;
    // Unlike the message that adds one bought id, this one rebuilds the list while the window is
    // open. 7001 drops out and 7002 moves up to index 0.
    update.chargeids = {7001};
    receive(update);
    // Because the grid reuses the page object, whatever the page loaded for its former offer must
    // be renewed when new data is set.
    ASSERT_EQ(page(*w, 0), first) << "the page object is kept";
    ASSERT_TRUE(first->m_data);
    EXPECT_EQ(first->m_data->p_chargeId, 7002);
    EXPECT_TRUE(shows("role_b")) << "still " << role->pictureName();
    ASSERT_TRUE(role->material());
    EXPECT_TRUE(role->material()->assetPath().ends_with("ArtResource/UI/texture/role_b.mat"));
}

TEST_F(NewLimitChargeTest, APageTakesItsRowsSideColoursAndPicturePlace) {
    // The first row gives full values for its place, size and title colour, but two numbers for
    // bgcolor. The second row gives one number where a pair is needed, to reach the fallbacks.
    tables.feed(R"({"fresh_restrict_proto": {"7001": {"order": 1, "rewards": [[100, 1]], "direction": 1, "isturn": 1,
                                                       "color": [255, 51, 0], "bgcolor": [10, 20],
                                                       "texturepos": [-30, 40], "rect": [300, 200]},
                                              "7002": {"order": 2, "rewards": [[100, 1]], "direction": 2,
                                                       "texturepos": [5], "rect": [1]}}})");
    bought({});
    firstState(2);
    NewLimitChargeWnd* w = open();
    ASSERT_TRUE(w && w->m_grid);
    NewLimitChargeCell* left = page(*w, 0);
    NewLimitChargeCell* right = page(*w, 1);
    ASSERT_TRUE(left && right);
    // Dereferences the widget without a check, so it may be used only with paths the layout has.
    auto colour = [](NewLimitChargeCell* c, const char* path) {
        return UIUtils::componentAt<engine::ui::UIWidget>(c->gameObject(), path)->color();
    };
    auto x = [](NewLimitChargeCell* c, const char* path) {
        return widget::childAt(c->gameObject(), path)->transform()->localPosition().x;
    };
    // Colours are given from 0 to 255 and divided by 255: 255, 51 and 0 become 1, 0.2 and 0, with
    // alpha 1.
    EXPECT_EQ(colour(left, "content/titleSp"), engine::Color(1.0f, 0.2f, 0.0f, 1.0f));
    EXPECT_EQ(colour(left, "content/titleSp2"), engine::Color(1.0f, 0.2f, 0.0f, 1.0f));
    EXPECT_EQ(colour(left, "content/bgTex"), engine::Color::white()) << "fewer than three values: white";
    // Direction 1 puts the content at the x of the layout's left marker.
    EXPECT_FLOAT_EQ(x(left, "content"), x(left, "left"));
    auto* role = UIUtils::componentAt<engine::ui::UITexture>(left->gameObject(), "roletexture");
    ASSERT_TRUE(role);
    // A row with isturn 1 turns the picture half round about the y axis, which mirrors it. The
    // second row has no isturn and stays at 0.
    EXPECT_FLOAT_EQ(role->gameObject()->transform()->localEulerAngles().y, 180.0f);
    // The row's place, on the side the content on the left leaves free.
    EXPECT_FLOAT_EQ(role->gameObject()->transform()->localPosition().x, 30.0f);
    EXPECT_FLOAT_EQ(role->gameObject()->transform()->localPosition().y, 40.0f);
    EXPECT_EQ(role->width(), 300);
    EXPECT_EQ(role->height(), 200);
    // Half a pair leaves the layout's place and size.
    auto* unturned = UIUtils::componentAt<engine::ui::UITexture>(right->gameObject(), "roletexture");
    ASSERT_TRUE(unturned);
    EXPECT_FLOAT_EQ(unturned->gameObject()->transform()->localEulerAngles().y, 0.0f);
    // These three numbers are the layout's own, so a change to the picture's node there has to be
    // followed here.
    EXPECT_FLOAT_EQ(unturned->gameObject()->transform()->localPosition().x, -290.0f);
    EXPECT_EQ(unturned->width(), 400);
    EXPECT_EQ(unturned->height(), 378);
}

TEST_F(NewLimitChargeTest, ASinglePageShowsNoHint) {
    // Two of the three packs are bought and the first charge is taken, which leaves one page,
    // below the two that the hint needs.
    bought({7001, 7002});
    firstState(2);
    NewLimitChargeWnd* w = open();
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->m_slipform->activeSelf());
}

} // namespace
} // namespace kt
