// The offers' windows on their shipped layouts: the login gift's day pages with their states and
// claims, the pack pages with arrows, slide hint, countdown, rewards and the bought animation, and
// the monthly offer's stars, buy state and buy button through the store.
#include "features/offers/tests/OffersTestSupport.h"

#include "core/assets/AssetManager.h"
#include "core/testing/ServedBundle.h"
#include "defs/ResourceTypeDefine.h"
#include "engine/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "features/items/BaseItem.h"
#include "features/items/ItemTipWidgets.h"
#include "features/login/loading/LoadingManager.h"
#include "features/offers/LimitPacketWnd.h"
#include "features/offers/MonthActivityWnd.h"
#include "features/offers/NewGiftWnd.h"
#include "ui/grid/QVGridList.h"
#include "ui/utils/WidgetAccess.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using engine::GameObject;
using testing::OffersTest;

// Opens the real layouts and looks at what a player would see, so the paths used below are those
// of the shipped prefabs.
class OffersWindowsTest : public OffersTest {
protected:
    // Asks for the whole chain of parents, so a widget under a hidden form counts as hidden. A
    // path that does not exist also gives false.
    static bool shown(GameObject* root, const char* path) {
        GameObject* go = widget::childAt(root, path);
        return go && go->activeInHierarchy();
    }
    static std::string text(GameObject* root, const char* path) {
        auto* l = widget::labelAt(root, path);
        return l ? l->text() : "<none>";
    }
    // The pointer is borrowed from the manager and is null if the window did not open, which is
    // why callers check it first. The frames let the list build its pages before cells are asked
    // for.
    NewGiftWnd* openGift() {
        openWnd(NewGiftManager::WND);
        frames(3);
        return Global::use<NewGiftManager>().m_wnd.get();
    }
    LimitPacketWnd* openPacks() {
        openWnd(LimitPacketManager::WND);
        frames(3);
        return Global::use<LimitPacketManager>().m_wnd.get();
    }
    // This window has no list of pages, and two frames are enough for what the tests read.
    MonthActivityWnd* openOffer() {
        openWnd(MonthActivityManager::WND);
        frames(2);
        return Global::use<MonthActivityManager>().m_wnd.get();
    }
};

// Follows one window through its life: the opening page, a claim, a newly reached day, a full
// update, closing and opening again. The cells keep what they show until a message that concerns
// them arrives, so each step checks the cell and not just the data.
TEST_F(OffersWindowsTest, TheGiftWindowOpensOnTheFirstDayNotReceivedAndFollowsClaims) {
    gifts(2, {1});
    NewGiftWnd* w = openGift();
    ASSERT_TRUE(w && w->grid());
    // Day 1 is received, so day 2 is the first open one, and the list starts there.
    EXPECT_EQ(w->getFirstcangetData(), 2);
    EXPECT_EQ(w->grid()->m_firstSelectIndex, 2);
    NewGiftCell* day2 = w->cellOf(2);
    ASSERT_TRUE(day2);
    GameObject* c = day2->gameObject();
    EXPECT_EQ(text(c, "titleLb"), "Day 2");
    EXPECT_TRUE(shown(c, "getBtn"));
    EXPECT_TRUE(shown(c, "getBtn/effectSp"));
    EXPECT_FALSE(shown(c, "hadget"));
    // Day 2 has one reward: the other four slots hide.
    ASSERT_EQ(day2->slots().size(), 5u);
    // The cell has five slots, as many as the longest row, day 3, has rewards. Day 2 fills the
    // first.
    EXPECT_TRUE(day2->slots()[0]->gameObject()->activeSelf());
    for (size_t i = 1; i < 5; ++i) {
        EXPECT_FALSE(day2->slots()[i]->gameObject()->activeSelf()) << i;
    }
    // The tutorial has two ways to the claim button, the window's method and the registered target
    // with the day as text. Both have to lead to the same widget.
    EXPECT_EQ(w->getGuideWidget(2), widget::childAt(c, "getBtn"));
    EXPECT_EQ(GuideTargets::find(GuideTargets::AreaType::NEW_GIFT_TYPE, "2"), widget::childAt(c, "getBtn"));

    // The claim is a request: the message goes out at once and the button stays until the server's
    // message about day 2 arrives below.
    const size_t mark = logMark();
    click(widget::childAt(c, "getBtn"));
    EXPECT_TRUE(sentFrom(mark, "fresh_gift_reward_c2s"));
    EXPECT_TRUE(shown(c, "getBtn")) << "the cell waits for the server";
    qz_net::fresh_gift_add_recved_s2c got;
    got.day = 2;
    receive(got);
    EXPECT_FALSE(shown(c, "getBtn"));
    EXPECT_FALSE(shown(c, "getBtn/effectSp"));
    EXPECT_TRUE(shown(c, "hadget"));
    EXPECT_EQ(text(c, "hadget/label"), "Claimed");

    // The list shows one day a page: scroll to day 3, locked until the login days reach it.
    w->grid()->DirectToIndex(2);
    // DirectToIndex counts from 0, so 2 is day 3. The cell of that day is asked for after the list
    // has had frames to build it.
    frames(2);
    NewGiftCell* day3 = w->cellOf(3);
    ASSERT_TRUE(day3);
    GameObject* c3 = day3->gameObject();
    EXPECT_TRUE(shown(c3, "conditionLb"));
    EXPECT_EQ(text(c3, "conditionLb"), "Log in for 3 days");
    // Day 3 is on screen while this arrives, so the cell has to redraw in place, without being
    // scrolled or opened again.
    qz_net::fresh_gift_login_days_update_s2c days;
    days.login_days = 3;
    receive(days);
    EXPECT_TRUE(shown(c3, "getBtn")) << "a newly reached day shows its claim at once";
    EXPECT_FALSE(shown(c3, "conditionLb"));

    // A full update changes the data but not the cells.
    qz_net::fresh_gift_update_s2c all;
    all.login_days = 3;
    all.recved_list = {1, 2, 3};
    receive(all);
    // The cell still offers day 3 although the data says it was received; the two are compared
    // here on purpose.
    EXPECT_TRUE(shown(c3, "getBtn"));
    EXPECT_TRUE(Global::use<NewGiftManager>().getIsAllGet());
    release(widget::childAt(w->gameObject(), "closeBtn"));
    // Closing takes a few frames, after which the manager no longer holds the window and a new one
    // can be opened.
    frames(3);
    EXPECT_FALSE(Global::use<NewGiftManager>().m_wnd);
    ASSERT_TRUE(openGift());
    // 0 stands for no day left to take. With a day to take, the answer is that day's number, 2 in
    // the first part of this test.
    EXPECT_EQ(Global::use<NewGiftManager>().m_wnd->getFirstcangetData(), 0)
        << "all received: the list starts at the top";
}

// Checks one page in full: the texts from the tables, the layout by pack type, and the countdown
// down to its end.
TEST_F(OffersWindowsTest, OnePackShowsNoArrowsNorHint) {
    packs({pack(8, 3600)});
    LimitPacketWnd* w = openPacks();
    ASSERT_TRUE(w && w->grid());
    GameObject* root = w->gameObject();
    EXPECT_FALSE(shown(root, "leftSp"));
    EXPECT_FALSE(shown(root, "rightSp"));
    EXPECT_FALSE(shown(root, "slide"));
    // Opening the window is what sets this mark, and with it the red dot on the entry stays off.
    EXPECT_TRUE(Global::use<LimitPacketManager>().getIsOpenCheck());
    LimitPacketCell* cell = w->cellOf(8);
    ASSERT_TRUE(cell);
    GameObject* p = widget::childAt(cell->gameObject(), "node/rolepanel");
    EXPECT_EQ(text(p, "content/titleLb"), "Pack 8");
    // The 60 is vipexp from the pack's row in recharge_proto, and the 300% below is percent from
    // time_limit_pack_proto.
    EXPECT_EQ(text(p, "content/vipLb"), "Also gives 60 VIP experience");
    EXPECT_EQ(text(p, "content/sale/percentLb"), "300%");
    EXPECT_EQ(text(p, "counttime/timeLb"), "01:00:00");
    EXPECT_TRUE(shown(p, "content/buyBtn"));
    EXPECT_FALSE(shown(p, "content/hadbuy"));
    // Two rewards centred; pack type 1 takes the left anchors and mirrors the role picture.
    ASSERT_EQ(cell->items().size(), 2u);
    // Two items are placed at -100 and 100 by the same rule the state tests check with
    // offer_page::giftX.
    EXPECT_FLOAT_EQ(cell->items()[0]->gameObject()->transform()->localPosition().x, -100.0f);
    EXPECT_FLOAT_EQ(cell->items()[1]->gameObject()->transform()->localPosition().x, 100.0f);
    // The content block is moved to the anchor named by the type's direction, so the test compares
    // it with the anchor and not with a number from the layout.
    EXPECT_FLOAT_EQ(widget::childAt(p, "content")->transform()->localPosition().x,
                    widget::childAt(p, "left")->transform()->localPosition().x);
    // isturn is 1 for pack type 1, and the mirroring is a half turn around the vertical axis.
    EXPECT_FLOAT_EQ(widget::childAt(p, "roletexture")->transform()->localEulerAngles().y, 180.0f);
    // The countdown runs to zero, shows zero and stops; the buy button stays.
    advance(3599);
    // 3600 seconds less 3599 leaves one. The label changes in a frame, not when the clock is
    // moved.
    frames(2);
    EXPECT_EQ(text(p, "counttime/timeLb"), "00:00:01");
    // Four seconds past the end: the label stops at zero instead of going negative, and the cell
    // ends its ticking.
    advance(5);
    frames(2);
    EXPECT_EQ(text(p, "counttime/timeLb"), "00:00:00");
    EXPECT_FALSE(cell->ticking());
    EXPECT_TRUE(shown(p, "content/buyBtn"));
}

// The picture's side has to follow the content's side, whatever sign the table's position has.
TEST_F(OffersWindowsTest, AHerosPictureStandsOppositeItsPacksContentWhateverSideTheRowPlacesIt) {
    // Type 1 puts the content on the left and places the picture at -200; type 2 puts it on the
    // right and places the picture at 150.
    packs({pack(8, 3600), pack(11, 3600)});
    LimitPacketWnd* w = openPacks();
    ASSERT_TRUE(w);
    // The row of type 1 says -200 and the picture ends at 200, since the content is on the left.
    // The row of type 2 says 150 and it ends at -150. The distance comes from the table and the
    // sign from the side.
    const std::pair<int32_t, float> cases[] = {{8, 200.0f}, {11, -150.0f}};
    for (const auto& [id, x] : cases) {
        SCOPED_TRACE(id);
        LimitPacketCell* cell = w->cellOf(id);
        ASSERT_TRUE(cell);
        GameObject* p = widget::childAt(cell->gameObject(), "node/rolepanel");
        const float content = widget::childAt(p, "content")->transform()->localPosition().x;
        const float role = widget::childAt(p, "roletexture")->transform()->localPosition().x;
        EXPECT_FLOAT_EQ(role, x);
        // Both positions are measured from the middle of the same panel, so a negative product
        // means one is left of it and the other right.
        EXPECT_LT(content * role, 0.0f) << "the picture and the content share a side";
    }
}

// Runs one window through opening on a later page, a refresh, the bought animation and the end of
// the activity.
TEST_F(OffersWindowsTest, PacksOpenOnTheFirstUnboughtPageAndTheHintCountsAsSeen) {
    packs({pack(8, 300, 1), pack(9, 200, 1), pack(10, 100, 0)});
    LimitPacketWnd* w = openPacks();
    ASSERT_TRUE(w && w->grid());
    GameObject* root = w->gameObject();
    // Longest time first gives the order 8, 9, 10. The first two are bought, so the window opens
    // on the third page; CrtPage counts from 1.
    EXPECT_EQ(w->grid()->CrtPage(), 3);
    EXPECT_FALSE(shown(root, "slide")) << "opening on a later page hides the hint at once";
    // The packs were sent with buy tag 1, under which a seen hint is remembered. With another tag
    // it would not be.
    EXPECT_TRUE(Global::use<LimitPacketManager>().data().getIsCheckedLimit());
    EXPECT_TRUE(shown(root, "leftSp"));
    EXPECT_FALSE(shown(root, "rightSp")) << "the last page";
    LimitPacketCell* bought = w->cellOf(10);
    ASSERT_TRUE(bought);
    // Three rewards at -140, 0, 140.
    ASSERT_EQ(bought->items().size(), 3u);
    EXPECT_FLOAT_EQ(bought->items()[2]->gameObject()->transform()->localPosition().x, 140.0f);

    // A refresh keeps the page and marks the pack bought by the manager's list.
    qz_net::time_limit_pack_update_s2c up;
    // The same three packs and times, with pack 10 now bought. The order does not change, so a
    // jump to another page would be the refresh's doing.
    up.act_tag = 1;
    up.charge_list = {pack(8, 300, 1), pack(9, 200, 1), pack(10, 100, 1)};
    receive(up);
    frames(2);
    EXPECT_EQ(w->grid()->CrtPage(), 3);
    LimitPacketCell* cell = w->cellOf(10);
    ASSERT_TRUE(cell);
    GameObject* p = widget::childAt(cell->gameObject(), "node/rolepanel");
    EXPECT_TRUE(shown(p, "content/hadbuy"));
    EXPECT_FALSE(shown(p, "content/buyBtn"));

    // The purchase notice plays once its reward window closes: the bought pack slides out.
    qz_net::time_limit_pack_buy_s2c buy;
    // Pack 9 was bought and pack 10 is the one to show next, which is the page the window is on.
    buy.buy_id = 9;
    buy.new_id = 10;
    receive(buy);
    // Stands for the player closing the reward window. Until then the notice waits and no copy
    // exists.
    RewardWndSources::closed(LimitPacketManager::REWARD_TYPE);
    ASSERT_TRUE(cell->m_copy);
    // The animation needs two pages at once: a copy that shows the bought pack 9 on its way out,
    // and the real cell, which keeps pack 10 and slides in.
    auto* copyCell = cell->m_copy->GetComponent<LimitPacketCell>();
    ASSERT_TRUE(copyCell);
    EXPECT_EQ(copyCell->data()->p_chargeid, 9);
    // The real page starts 520 above its place and has to be back at 0 at the end; left in
    // between, it would stay shifted for good.
    EXPECT_FLOAT_EQ(widget::childAt(cell->gameObject(), "node/rolepanel")->transform()->localPosition().y, 520.0f);
    // Enough frames for the slide to finish, after which the copy has to be gone.
    frames(30, 50.0);
    EXPECT_FALSE(cell->m_copy) << "the copy goes when the slide ends";
    EXPECT_FLOAT_EQ(widget::childAt(cell->gameObject(), "node/rolepanel")->transform()->localPosition().y, 0.0f);

    // Activity off: every page's countdown shows zero without ticking.
    up.act_tag = 0;
    // The list still holds the three packs with their times, so the zero on each countdown comes
    // from the activity tag and not from the time left.
    receive(up);
    frames(2);
    // Goes through the cells themselves and not just the page on view, since a page the player
    // could turn to must not go on ticking.
    for (QVBaseCell* c : w->grid()->GetAllCells()) {
        auto* pc = dynamic_cast<LimitPacketCell*>(c);
        ASSERT_TRUE(pc);
        EXPECT_FALSE(pc->ticking());
        EXPECT_EQ(text(widget::childAt(pc->gameObject(), "node/rolepanel"), "counttime/timeLb"), "00:00:00");
    }
}

// A picture is loaded by the page and belongs to it while shown. The test follows that through a
// change of picture on the same page and through closing, and asks the asset manager whether the
// earlier one is still held.
TEST_F(OffersWindowsTest, APackPictureShowsTheMaterialItsLoadBringsAndGivesItBack) {
    const std::string texA = "ArtResource/UI/texture/tex_a.mat";
    const std::string texB = "ArtResource/UI/texture/tex_b.mat";
    testing::ServedBundle served({{texA, R"({"shader": "Unlit/Transparent Colored", "mainTexture": "tex_a"})"},
                                  {texB, R"({"shader": "Unlit/Transparent Colored", "mainTexture": "tex_b"})"}});
    packs({pack(8, 3600)});
    LimitPacketWnd* w = openPacks();
    ASSERT_TRUE(w && w->grid());
    LimitPacketCell* cell = w->cellOf(8);
    ASSERT_TRUE(cell);
    auto* role = UIUtils::componentAt<engine::ui::UITexture>(cell->gameObject(), "node/rolepanel/roletexture");
    ASSERT_TRUE(role);
    // The load needs several frames, and their number is not promised, so this waits for the
    // material up to a limit and leaves the failure to the check below.
    for (int i = 0; i < 20 && !role->material(); ++i) {
        frame();
    }
    ASSERT_TRUE(role->material());
    EXPECT_EQ(role->pictureName(), "tex_a");
    // The picture arrives as a material, not as a texture of its own, so mainTexture stays empty
    // while pictureName still tells which one is shown.
    EXPECT_FALSE(role->mainTexture());
    EXPECT_TRUE(role->gameObject()->activeInHierarchy());
    AssetManager* assetsNow = AssetManager::Instance();
    ASSERT_TRUE(assetsNow->getObjectByName(texA));

    // The same page now shows pack 11, whose layout type has the other picture.
    packs({pack(11, 3600)});
    // Redraws the open window from the list the manager now holds.
    w->onRefreshWnd();
    frames(2);
    // The cell is the same object with new data. No cell is destroyed here, so giving back the
    // first picture cannot be left to a destructor.
    ASSERT_EQ(w->cellOf(11), cell) << "the page is reused";
    for (int i = 0; i < 20 && role->pictureName() != "tex_b"; ++i) {
        frame();
    }
    EXPECT_EQ(role->pictureName(), "tex_b");
    // Checked after the new picture is shown. A picture that is not given back on a change would
    // stay loaded for as long as the program runs.
    EXPECT_FALSE(assetsNow->getObjectByName(texA)) << "the earlier picture is given back";
    ASSERT_TRUE(assetsNow->getObjectByName(texB));

    // Closing is the other way a picture ends its use; without a release there, each opening of
    // the window would leave one behind.
    pw->hide(LimitPacketManager::WND, {});
    frames(3);
    EXPECT_FALSE(assetsNow->getObjectByName(texB)) << "the closed page gives back the picture it shows";
}

// The small icons are the content block's children while their anchors stand beside it: each
// icon goes where its side's anchor stands, on the page, whichever side the pack's type takes.
TEST_F(OffersWindowsTest, APacksSmallIconsStandAtTheirSidesAnchorsOnItsPage) {
    struct Case {
        int32_t pack;
        const char* smallIcon;
        const char* secondIcon;
    };
    packs({pack(8, 3600)});
    LimitPacketWnd* w = openPacks();
    ASSERT_TRUE(w && w->grid());
    // The panel that clips the list gives the visible page's rectangle, against which the icons
    // are measured.
    auto* view = UIUtils::componentAt<engine::ui::UIPanel>(w->gameObject(), "gridview");
    ASSERT_TRUE(view);
    // Pack 8 has type 1 and uses the left anchors, pack 11 has type 2 and uses the right ones. The
    // second pass redraws the window used by the first, so it also shows that nothing of the other
    // side is left over.
    for (const Case& c : {Case{8, "leftsmallicon", "lefticon1"}, Case{11, "rightsmallicon", "righticon1"}}) {
        packs({pack(c.pack, 3600)});
        w->onRefreshWnd();
        frames(2);
        LimitPacketCell* cell = w->cellOf(c.pack);
        ASSERT_TRUE(cell) << c.pack;
        GameObject* p = widget::childAt(cell->gameObject(), "node/rolepanel");
        const engine::ui::Corners page = view->worldCorners();
        for (const auto& [icon, anchor] : {std::pair{"content/contenttex", c.smallIcon},
                                           std::pair{"content/contenttex1", c.secondIcon}}) {
            GameObject* go = widget::childAt(p, icon);
            GameObject* at = widget::childAt(p, anchor);
            ASSERT_TRUE(go && at) << icon;
            // Compared in world space because the icon and its anchor have different parents.
            // Equal local positions would put the icon off by the content block's own shift.
            const engine::Vector3 is = go->transform()->position();
            const engine::Vector3 should = at->transform()->position();
            EXPECT_NEAR(is.x, should.x, 1e-4f) << c.pack << " " << icon;
            EXPECT_NEAR(is.y, should.y, 1e-4f) << c.pack << " " << icon;
            auto* sprite = go->findComponent<engine::ui::UISprite>();
            ASSERT_TRUE(sprite) << icon;
            // Corner 0 is the lower left and corner 2 the upper right. Standing at the anchor is
            // not enough: the drawn rectangle has to lie within the page on all four sides.
            const engine::ui::Corners drawn = sprite->worldCorners();
            EXPECT_GE(drawn[0].x, page[0].x) << c.pack << " " << icon << " lies left of the page";
            EXPECT_LE(drawn[2].x, page[2].x) << c.pack << " " << icon << " lies right of the page";
            EXPECT_GE(drawn[0].y, page[0].y) << c.pack << " " << icon << " lies below the page";
            EXPECT_LE(drawn[2].y, page[2].y) << c.pack << " " << icon << " lies above the page";
        }
    }
}

// Neither pack is bought, so the window opens on page 1, the one place where the hint shows.
// Paging on hides it and counts it as seen.
TEST_F(OffersWindowsTest, TheSlideHintShowsOnPageOneUntilThePlayerPages) {
    packs({pack(8, 300), pack(9, 200)});
    LimitPacketWnd* w = openPacks();
    ASSERT_TRUE(w && w->grid());
    GameObject* root = w->gameObject();
    EXPECT_EQ(w->grid()->CrtPage(), 1);
    EXPECT_TRUE(shown(root, "slide"));
    EXPECT_FALSE(shown(root, "leftSp"));
    EXPECT_TRUE(shown(root, "rightSp"));
    w->onClickRight();
    // The page turns by a movement, so the page number and the arrows are read after it has had
    // time to end.
    frames(20, 50.0);
    EXPECT_EQ(w->grid()->CrtPage(), 2);
    EXPECT_FALSE(shown(root, "slide"));
    EXPECT_TRUE(Global::use<LimitPacketManager>().getIsCheckedLimit());
    EXPECT_TRUE(shown(root, "leftSp"));
    // Of two pages the second is the last, so the arrows have swapped: left is shown and right is
    // gone.
    EXPECT_FALSE(shown(root, "rightSp"));
}

// Checks the step between the button and the store: one tap gives one purchase, with the SKU from
// recharge_proto as the goods id and the pack's own id, as text, as the charge id.
TEST_F(OffersWindowsTest, APackIsBoughtThroughTheChargeStore) {
    auto channel = useChannel(PlatformChannelType::Android_GooglePlay);
    packs({pack(8, 300)});
    LimitPacketWnd* w = openPacks();
    ASSERT_TRUE(w && w->grid());
    LimitPacketCell* cell = w->cellOf(8);
    ASSERT_TRUE(cell);
    ASSERT_TRUE(tap(widget::childAt(cell->gameObject(), "node/rolepanel/content/buyBtn")));
    ASSERT_EQ(channel->purchases.size(), 1u);
    EXPECT_EQ(channel->purchases[0].goodsid, "pack_8");
    EXPECT_EQ(channel->purchases[0].chargeid, "8");
}

// Each text comes from another reading of the offer: the number from the hero rewards, the cost
// from the resource reward, the VIP line from the recharge row and the name and stars from the
// hero's row.
TEST_F(OffersWindowsTest, TheOfferWindowShowsTheHeroAndItsBuyState) {
    offer(1, 100, 300100, {rw(7, 300), rw(300100, 1), rw(300100, 2)}, 0);
    MonthActivityWnd* w = openOffer();
    ASSERT_TRUE(w);
    GameObject* root = w->gameObject();
    // The two entries of hero 300100 count 1 and 2, which makes 3. The cost below is the count of
    // the first resource reward, 7 with 300.
    EXPECT_EQ(text(root, "sellform/numLb"), "X 3");
    EXPECT_EQ(text(root, "sellform/costLb"), "300");
    // The stone reward's icon is the resource's and it carries the resource's tip.
    auto* stoneTip = UIUtils::componentAt<BaseResTips>(root, "sellform/costSp");
    ASSERT_TRUE(stoneTip);
    EXPECT_EQ(stoneTip->m_protoId, 7);
    EXPECT_EQ(stoneTip->m_posydis, 80);
    EXPECT_TRUE(stoneTip->getIsReady());
    auto* stoneIcon = widget::spriteAt(root, "sellform/costSp");
    ASSERT_TRUE(stoneIcon);
    EXPECT_EQ(stoneIcon->spriteName(), ResourceTypeDefine::getRespath(7));
    EXPECT_EQ(text(root, "sellform/additionLb"), "Also gives 300 VIP experience");
    // The hero's name is the table's own text.
    EXPECT_EQ(text(root, "heroform/nameLb"), "Hero");
    EXPECT_TRUE(shown(root, "sellform/buyBtn"));
    EXPECT_FALSE(shown(root, "sellform/hadbuyform"));
    // Four stars of six at 28, 56, 84, 112.
    GameObject* stars = widget::childAt(root, "heroform/starnode");
    // The layout always has six star objects. The hero's star value, 4, decides how many are
    // active; the rest stay in place, hidden.
    ASSERT_EQ(stars->childCount(), 6u);
    std::vector<float> xs;
    for (size_t i = 0; i < stars->childCount(); ++i) {
        if (stars->child(i)->activeSelf()) {
            xs.push_back(stars->child(i)->transform()->localPosition().x);
        }
    }
    // The stars stand 28 apart around a middle of 70: (28 + 112) / 2. A single star therefore
    // stands at 70 itself, and the sixth of six at 70 + 2.5 * 28 = 140.
    EXPECT_EQ(xs, (std::vector<float>{28, 56, 84, 112}));
    EXPECT_FLOAT_EQ(monthStarX(0, 1, MonthActivityWnd::START_WIDTH), 70.0f);
    EXPECT_FLOAT_EQ(monthStarX(5, 6, MonthActivityWnd::START_WIDTH), 140.0f);
    EXPECT_FLOAT_EQ(monthStarX(5, 6, MonthActivityNewRecomentWnd::START_WIDTH), 210.0f);
    qz_net::month_act_buy_tag_update_s2c bt;
    // The open window swaps the buy button for the bought form on this message, without being
    // opened again.
    bt.buy_tag = 1;
    receive(bt);
    EXPECT_FALSE(shown(root, "sellform/buyBtn"));
    EXPECT_TRUE(shown(root, "sellform/hadbuyform"));
    // A status change alone leaves the window as it is.
    qz_net::month_act_status_update_s2c st;
    st.status = 0;
    receive(st);
    EXPECT_TRUE(shown(root, "sellform/hadbuyform"));
}

// A window can outlive the manager it was opened under. It therefore has to ask for the current
// manager on each redraw; one that kept the first manager or its data would go on showing the old
// offer.
TEST_F(OffersWindowsTest, OpenWindowsRedrawFromTheManagersThatHoldTheDataNow) {
    offer(1, 100, 300100, {rw(300100, 1), rw(300100, 2)}, 0);
    gifts(3, {});
    packs({pack(8, 100), pack(9, 100)});
    MonthActivityWnd* w = openOffer();
    NewGiftWnd* g = openGift();
    LimitPacketWnd* p = openPacks();
    ASSERT_TRUE(w && g && p);
    // Nothing is received yet, so day 1 is first. The same call on the same window has to give 3
    // after the managers are replaced.
    EXPECT_EQ(g->getFirstcangetData(), 1);

    // New managers (a new game start) replace the ones whose data the windows showed.
    qz_net::month_act_init_s2c bought;
    bought.status = 1;
    bought.left_sec = 100;
    bought.hero_item_protoid = 300100;
    bought.rewards = {rw(300100, 5)};
    bought.buy_tag = 1;
    bought.chargeid = 21;
    // The message goes straight to the new manager's handler, so the data is certain to be in this
    // object and not in the one it replaces.
    Global::install(std::make_shared<MonthActivityManager>())->recv_month_act_init_s2c(bought);
    qz_net::fresh_gift_init_s2c received;
    received.login_days = 3;
    received.recved_list = {1, 2};
    Global::install(std::make_shared<NewGiftManager>())->recv_fresh_gift_init_s2c(received);
    qz_net::time_limit_pack_init_s2c one;
    one.act_tag = 1;
    one.charge_list = {pack(10, 100)};
    one.buy_tag = 1;
    Global::install(std::make_shared<LimitPacketManager>())->recv_time_limit_pack_init_s2c(one);
    // The windows were opened under the earlier managers, so the test asks for the redraws itself.
    w->initWnd();
    w->updateBuyState();
    p->onRefreshWnd();
    frames(2);
    // The one reward entry counts 5; the old data would still give 2. Likewise days 1 and 2 are
    // now received, which leaves 3, and the list has one pack instead of two.
    EXPECT_EQ(text(w->gameObject(), "sellform/numLb"), "X 5");
    EXPECT_TRUE(shown(w->gameObject(), "sellform/hadbuyform"));
    EXPECT_EQ(g->getFirstcangetData(), 3);
    ASSERT_TRUE(p->grid() && p->grid()->getDatas());
    EXPECT_EQ(p->grid()->getDatas()->size(), 1u);
}

// The button is disabled during a purchase to keep a second tap from buying twice. It has to come
// back on both ways a purchase can fail: an answer that says no, and a channel that never takes
// the purchase.
TEST_F(OffersWindowsTest, TheBuyButtonComesBackWhenNoStoreAnswers) {
    struct Case {
        const char* name;
        PlatformChannelType channel;
        bool answer;    // the store answers (with failure)
        bool purchased; // a purchase reached the store
    };
    const Case cases[] = {
        {"the store refuses", PlatformChannelType::Android_GooglePlay, true, true},
        {"a channel without a store", PlatformChannelType::Test, false, false},
    };
    // The client's waiting overlay, which the purchase shows while the store works.
    Global::install<LoadingManager>();
    for (const Case& c : cases) {
        // Set before the window opens and the button is clicked, so the purchase goes to this
        // case's channel.
        auto channel = useChannel(c.channel);
        offer(1, 100, 300100, {}, 0);
        MonthActivityWnd* w = openOffer();
        ASSERT_TRUE(w) << c.name;
        auto* btn = UIUtils::componentAt<engine::ui::UIButton>(w->gameObject(), "sellform/buyBtn");
        ASSERT_TRUE(btn);
        click(btn->gameObject());
        EXPECT_EQ(channel->purchases.size(), c.purchased ? 1u : 0u) << c.name;
        if (c.answer) {
            // Checked just where an answer is to come. Without a store there is nothing to wait
            // for, and the case goes on to the common checks.
            EXPECT_FALSE(btn->isEnabled()) << c.name << ": waits for the store";
            channel->answer(false);
        }
        frames(2);
        EXPECT_TRUE(btn->isEnabled()) << c.name;
        // The button and the waiting state are two things; a window that still waited would not be
        // ready for another purchase.
        EXPECT_FALSE(w->waitingStore()) << c.name;
        // Closed so that the next case opens a fresh window and does not take over the button's
        // state from this one.
        pw->hide(MonthActivityManager::WND, {});
        frames(3);
    }
}

// The status says open while no time is left, so the refusal here has to come from the countdown
// and not from the status.
TEST_F(OffersWindowsTest, AnOfferRunOutEndsTheCountdownAndRefusesTheBuy) {
    auto channel = useChannel(PlatformChannelType::Android_GooglePlay);
    offer(1, 0, 300100, {}, 0);
    MonthActivityWnd* w = openOffer();
    ASSERT_TRUE(w);
    frames(2);
    EXPECT_TRUE(w->countdownEnded());
    EXPECT_EQ(text(w->gameObject(), "middleform/counttimeform/counttimeLb"), "Ended");
    // Takes away the tips gathered so far, so that the list read after the click holds just what
    // the click brought.
    tips();
    click(widget::childAt(w->gameObject(), "sellform/buyBtn"));
    // The refusal happens before the store is asked: the player sees the tip and no purchase
    // starts.
    EXPECT_TRUE(channel->purchases.empty());
    EXPECT_EQ(tips(), std::vector<std::string>{"Ended"});
}

TEST_F(OffersWindowsTest, TheRecommendationShowsTheHerosPortraitOnceItArrives) {
    // Gives hero 300101 a resId, which leads through model_config to the picture's name, hero_six.
    // In the shared tables the hero has no resId, which the next test relies on.
    tables.feed(R"({"servant_hero_proto": {"300101": {"name": "Six", "star": 6, "quality": 5, "herotype": 2,
                                                      "resId": 901}},
                    "model_config": {"901": {"role_path": "hero_six"}}})");
    // A picture file's header gives its size: a 1 x 1 PNG.
    const std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x01\0\0\0\x01\x08\x06\0\0\0", 29);
    // The path joins the folder for role pictures with role_path and the file ending. Served under
    // another name, the picture would never be found and the wait below would run out.
    testing::ServedBundle served({{"ArtResource/UI/texture/role/hero_six.png", png}});
    offer(1, 100, 300101, {}, 0);
    WorldMapHooks::get().monthActivityFirstJoin();
    frames(3);
    // A reference to the manager's own member, so it shows the window as the manager holds it at
    // the moment of use.
    auto& rec = Global::use<MonthActivityManager>().m_recomentwnd;
    ASSERT_TRUE(rec);
    auto* portrait = UIUtils::componentAt<engine::ui::UITexture>(rec->gameObject(), "roleTexture");
    ASSERT_TRUE(portrait);
    // The window is open before its picture is loaded, so this waits some frames for it, with a
    // limit so that a failed load ends in a failed check.
    for (int i = 0; i < 20 && !portrait->mainTexture(); ++i) {
        frame();
    }
    ASSERT_TRUE(portrait->mainTexture()) << "the portrait shows the loaded picture";
    EXPECT_EQ(portrait->pictureName(), "hero_six");
    EXPECT_TRUE(portrait->gameObject()->activeSelf());
}

// The button on the recommendation closes it and opens the offer, so just one of the two windows
// is held afterwards.
TEST_F(OffersWindowsTest, TheRecommendationLeadsToTheOffer) {
    offer(1, 100, 300101, {}, 0);
    WorldMapHooks::get().monthActivityFirstJoin();
    frames(3);
    auto& rec = Global::use<MonthActivityManager>().m_recomentwnd;
    ASSERT_TRUE(rec);
    GameObject* root = rec->gameObject();
    EXPECT_EQ(text(root, "nameLb"), "Six");
    // The widget exists in the layout but has no picture to show, so it is hidden rather than
    // drawn empty.
    EXPECT_FALSE(shown(root, "roleTexture")) << "no portrait resource: the portrait stays hidden";
    click(widget::childAt(root, "goBtn"));
    frames(3);
    // Read from the manager again: the closed window has to be let go there, or a later first
    // entry would meet a window that is no longer on screen.
    EXPECT_FALSE(Global::use<MonthActivityManager>().m_recomentwnd);
    EXPECT_TRUE(Global::use<MonthActivityManager>().m_wnd);
}

} // namespace
} // namespace kt
