// The friend windows on their shipped layouts: the friend window's tabs (the add tab only after
// its recommendations), the relation list's sub-tabs and order, rows added and removed in place
// without scrolling, the rows' heads and gift animation, confirmations for rows out of view, the
// panels' depths, selecting a role (the private chat opens, its messages are read), the private
// chat's header, its 20-message grid and time header, and the invitation gift window's states and
// reward rows; the friend window's title bar with its money and gold, and the back sound of
// every close.
#include "defs/ColorDefine.h"
#include "defs/FriendDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "features/chat/NewChatCell.h"
#include "features/friends/FriendCells.h"
#include "features/friends/FriendChatWnd.h"
#include "features/friends/FriendWnd.h"
#include "features/friends/tests/FriendTestSupport.h"
#include "features/mainui/ResourceBars.h"
#include "features/mainui/tests/ShippedTitles.h"
#include "protocol/kvobject.h"
#include "ui/grid/QVGridList.h"
#include "ui/tests/ShownParts.h"
#include "ui/text/QVSpriteAnimation.h"

#include <gtest/gtest.h>

#include <optional>

namespace kt {
namespace friend_windows_test {

using testing::relation;

// Opens the friend windows on their shipped layouts, feeds them server and chat messages, and
// checks the panels' rows and the objects found by path below each window. Records live in the
// friend manager, not in the windows, so a test can file them before opening a window or change
// them while it shows. Taps and direct calls of panel methods stand in for the player. Opening and
// closing may take some frames, so several tests run frames before they look at the outcome.
class FriendWindowsTest : public testing::FriendTest {
protected:
    void SetUp() override {
        // The base set-up comes first because the titles are installed on pw, which this class
        // takes from its base.
        FriendTest::SetUp();
        useShippedLayouts();
        titles.install(*pw);
    }
    // The first argument picks the tab (0 list, 1 add, 2 applications), the second the list's
    // sub-tab (0 friends, 2 enemies), and a third, if given, the role to focus. The cast gives
    // null when no friend window results, which the tests assert against.
    FriendWnd* friendWnd(const Args& args) { return dynamic_cast<FriendWnd*>(openWnd(FriendManager::WND, args)); }
    FriendChatWnd* chatWnd(const FriendVoPtr& vo) {
        return dynamic_cast<FriendChatWnd*>(openWnd(FriendManager::CHAT_WND, Args{vo}));
    }
    static std::string text(engine::GameObject* root, std::string_view path) {
        engine::GameObject* go = root->findChild(path);
        auto* lb = go ? go->GetComponent<engine::ui::UILabel>() : nullptr;
        return lb ? lb->text() : "<none>";
    }
    static bool shown(engine::GameObject* root, std::string_view path) {
        engine::GameObject* go = root->findChild(path);
        // This reads the object's own active flag only; an object whose parent is hidden still
        // counts as shown. A missing object counts as not shown.
        return go && go->activeSelf();
    }
    // Whether a press alone leaves the window open and the release plays the back sound and
    // closes it.
    void expectClosesOnReleaseWithBackSound(std::string_view wnd, engine::GameObject* close) {
        ASSERT_TRUE(close) << wnd;
        // The calls recorded while the window opened are dropped, so the single back sound
        // expected at the end can only come from this press and release.
        calls->clear();
        ASSERT_TRUE(fingerDown(close)) << wnd;
        EXPECT_TRUE(pw->isOpen(wnd)) << wnd;
        EXPECT_TRUE(callsLike("sound").empty()) << wnd;
        fingerUp();
        EXPECT_FALSE(pw->isOpen(wnd)) << wnd;
        EXPECT_EQ(callsLike("sound"), std::vector<std::string>{"sound back.mp3"}) << wnd;
    }
    // An online friend with a gift to take, the only one: the friend window opened on the friends
    // sub-tab, its list and the friend's row.
    void listOnlineGiver(int64_t roleId, FriendListPanel*& list, engine::GameObject*& row) {
        // The record is filed before the window opens so that row 0 exists at once. A failed
        // ASSERT leaves only this helper, with list or row possibly still null, which is why
        // callers wrap it in ASSERT_NO_FATAL_FAILURE.
        auto giver = relation(roleId, 1);
        giver.phy_rec_tag = 1;
        giver.online = 1;
        add(giver);
        FriendWnd* w = friendWnd(Args{0, 0});
        ASSERT_TRUE(w);
        list = w->listPanel();
        ASSERT_TRUE(list);
        row = list->rowObject(0);
        ASSERT_TRUE(row);
    }
    testing::ShippedTitles titles;
};

// Keeps the row order, so one comparison checks both which roles are listed and where they stand.
std::vector<int64_t> roleIds(const FriendList& rows) {
    std::vector<int64_t> out;
    for (const auto& r : rows) {
        out.push_back(r->p_roleid);
    }
    return out;
}

TEST_F(FriendWindowsTest, TheTitleBarCountsMoneyAndGoldAndEveryWindowClosesWithTheBackSound) {
    FriendWnd* w = friendWnd(Args{0, 0});
    ASSERT_TRUE(w);
    engine::GameObject* top = w->gameObject()->findChild("top");
    ASSERT_TRUE(top);
    ASSERT_EQ(top->childCount(), 1u);
    auto* bar = top->child(0)->GetComponent<BaseWndTitle>();
    ASSERT_TRUE(bar);
    auto* res = dynamic_cast<TopTitle*>(bar->p_restitle.get());
    ASSERT_TRUE(res);
    // Both cells are checked before their types are read, since cellIn() may return null for a
    // node it doesn't find.
    ASSERT_TRUE(res->cellIn("creditnode") && res->cellIn("glodnode"));
    EXPECT_EQ(res->cellIn("creditnode")->resType(), ResourceTypeDefine::MONEY);
    EXPECT_EQ(res->cellIn("glodnode")->resType(), ResourceTypeDefine::GOLD);
    EXPECT_EQ(bar->p_titleLb->text(), "Friends");
    // A title bar without a close button passes null, which the helper's first assertion reports
    // instead of crashing here.
    expectClosesOnReleaseWithBackSound(FriendManager::WND, bar->p_closeBtn ? bar->p_closeBtn->gameObject() : nullptr);

    add(relation(71, 1));
    FriendChatWnd* chat = chatWnd(friends().getFriendVo(71));
    ASSERT_TRUE(chat);
    expectClosesOnReleaseWithBackSound(FriendManager::CHAT_WND, chat->gameObject()->findChild("closeBtn"));

    // The gift window is opened for tier 5, so the table needs that tier's row beforehand.
    tables.feed(R"({"friend_invite_gift_proto": {"5": {"rewards": [[30001, 2]]}}})");
    auto* gift = openWnd(FriendManager::GIFT_WND, Args{5});
    ASSERT_TRUE(gift);
    expectClosesOnReleaseWithBackSound(FriendManager::GIFT_WND, gift->gameObject()->findChild("closeBtn"));
}

TEST_F(FriendWindowsTest, TheAddTabShowsOnlyOnceItsRecommendationsArrive) {
    FriendWnd* w = friendWnd(Args{1, 0});
    ASSERT_TRUE(w);
    FriendAddPanel* adding = w->addPanel();
    ASSERT_TRUE(adding);
    // The window was asked for the add tab, but it stays on no tab at all (-1) until the reply
    // arrives, so the player never sees an empty panel first.
    EXPECT_EQ(w->m_currentTab, -1);
    EXPECT_FALSE(shown(w->gameObject(), "panels/add"));
    qz_net::friend_recommend_s2c rec;
    rec.type = 4;
    rec.recommend_list = {relation(31, 0), relation(32, 0)};
    receive(rec);
    EXPECT_EQ(w->m_currentTab, FriendWnd::TAB_ADD);
    EXPECT_TRUE(shown(w->gameObject(), "panels/add"));
    EXPECT_EQ(adding->getFriendType(), 4);
    ASSERT_EQ(adding->rows().size(), 2u);
    // The confirmation carries the kind and the role, so only the row of 32 changes from its
    // button to the done text; the row of 31 keeps its button.
    receive(qz_net::friend_add_success_s2c(4, 32));
    EXPECT_FALSE(adding->rows()[0]->p_hadapply);
    EXPECT_TRUE(adding->rows()[1]->p_hadapply);
    EXPECT_TRUE(shown(adding->rowObject(0), "apply/applyBtn"));
    EXPECT_FALSE(shown(adding->rowObject(1), "apply/applyBtn"));
    EXPECT_EQ(text(adding->rowObject(1), "apply/doneLb"), "Marked");
    // An empty list of the other kind shows its own empty text.
    rec.type = 1;
    rec.recommend_list.clear();
    receive(rec);
    // The reply itself switches the panel from kind 4 to kind 1; no inner tab was chosen here.
    EXPECT_EQ(adding->getFriendType(), 1);
    EXPECT_EQ(text(w->gameObject(), "panels/add/emptyLb"), "No players found.");
}

TEST_F(FriendWindowsTest, ClosingTheWindowDropsTheRecommendationsSoTheNextOneAsksAgain) {
    FriendWnd* w = friendWnd(Args{1, 0});
    ASSERT_TRUE(w);
    FriendAddPanel* adding = w->addPanel();
    ASSERT_TRUE(adding);
    qz_net::friend_recommend_s2c rec;
    rec.type = 4;
    rec.recommend_list = {relation(31, 0)};
    receive(rec);
    receive(qz_net::friend_add_success_s2c(4, 31));
    ASSERT_TRUE(adding->rows()[0]->p_hadapply);
    // A list of the second kind is loaded as well, so that closing has to drop both, not only the
    // one on show.
    rec.type = 1;
    rec.recommend_list = {relation(41, 0)};
    receive(rec);
    ASSERT_EQ(adding->getFriendType(), 1);
    pw->hide(FriendManager::WND, {});
    // The window lets go of the manager's pointer only in the course of closing, so frames are run
    // before the pointer and the lists are checked.
    frames(5);
    ASSERT_FALSE(friends().m_wnd);
    EXPECT_FALSE(friends().getSearchFriendData(1));
    EXPECT_FALSE(friends().getSearchFriendData(4));

    // Opened again, the enemy tab has no list yet: choosing it asks the server and shows no stale
    // "already added" row until the answer comes.
    w = friendWnd(Args{1, 0});
    ASSERT_TRUE(w);
    adding = w->addPanel();
    ASSERT_TRUE(adding);
    rec.recommend_list = {relation(42, 0)};
    receive(rec);
    ASSERT_EQ(adding->getFriendType(), 1);
    // Inner tab 1 is kind 4, which has no list now. The panel stays on kind 1 with role 42 until
    // the answer comes.
    adding->onInnerTab(1);
    EXPECT_EQ(adding->getFriendType(), 1);
    EXPECT_EQ(roleIds(adding->rows()), std::vector<int64_t>{42});
    rec.type = 4;
    rec.recommend_list = {relation(31, 0)};
    receive(rec);
    EXPECT_EQ(adding->getFriendType(), 4);
    ASSERT_EQ(adding->rows().size(), 1u);
    // Role 31 was marked as added before the window closed; its record from the new reply starts
    // unmarked.
    EXPECT_FALSE(adding->rows()[0]->p_hadapply);
}

TEST_F(FriendWindowsTest, AWindowWhoseAddTabNeverShowedStillDropsTheRecommendations) {
    // A reply that comes while no window is open is kept; the next window shows only its list
    // and closes, and the kept list goes with it all the same.
    qz_net::friend_recommend_s2c rec;
    rec.type = 1;
    rec.recommend_list = {relation(51, 0)};
    receive(rec);
    ASSERT_TRUE(friends().getSearchFriendData(1));
    // The window opens on the list tab, so its add panel never shows and dropping the list cannot
    // depend on that panel having been visible.
    FriendWnd* w = friendWnd(Args{0, 0});
    ASSERT_TRUE(w);
    EXPECT_FALSE(shown(w->gameObject(), "panels/add"));
    pw->hide(FriendManager::WND, {});
    frames(5);
    ASSERT_FALSE(friends().m_wnd);
    EXPECT_FALSE(friends().getSearchFriendData(1));
}

TEST_F(FriendWindowsTest, AConfirmationForARowScrolledOutOfViewShowsWhenTheRowComesBack) {
    FriendWnd* w = friendWnd(Args{1, 0});
    ASSERT_TRUE(w);
    FriendAddPanel* adding = w->addPanel();
    ASSERT_TRUE(adding);
    qz_net::friend_recommend_s2c rec;
    rec.type = 1;
    // Twelve rows are more than the view holds, so the last one, index 11 with role 211, has no
    // cell yet.
    for (int i = 0; i < 12; ++i) {
        rec.recommend_list.push_back(relation(200 + i, 0));
    }
    receive(rec);
    QVGridList* grid = adding->grid();
    ASSERT_TRUE(grid);
    ASSERT_FALSE(grid->GetCellById(GridDataId(int64_t{211}))) << "the last row starts out of view";
    // There is no cell to refresh when this arrives, so the mark must go on the record; the cell
    // reads it from there once scrolling brings the row in.
    receive(qz_net::friend_add_success_s2c(1, 211));
    EXPECT_TRUE(adding->rows()[11]->p_hadapply);
    grid->DirectToIndex(11);
    QVBaseCell* cell = grid->GetCellById(GridDataId(int64_t{211}));
    ASSERT_TRUE(cell);
    EXPECT_TRUE(shown(cell->gameObject(), "apply/doneLb"));
    EXPECT_FALSE(shown(cell->gameObject(), "apply/applyBtn"));
}

TEST_F(FriendWindowsTest, TheListOpensOnItsSubTabInFriendOrderAndKeepsItAcrossTabs) {
    auto enemyOld = relation(41, 4, 10);
    auto enemyNew = relation(42, 4, 20);
    auto high = relation(51, 1);
    high.role.rolelevel = 30;
    auto low = relation(52, 1);
    low.role.rolelevel = 10;
    qz_net::init_friend_s2c init;
    // The records are sent in the wrong order for both kinds, so a right order in the rows comes
    // from sorting and not from arrival.
    init.relation = {enemyOld, enemyNew, low, high};
    receive(init);
    FriendWnd* w = friendWnd(Args{0, 2, int64_t{41}});
    ASSERT_TRUE(w);
    FriendListPanel* list = w->listPanel();
    ASSERT_TRUE(list);
    // Sub-tab indexes are not relation kinds: index 2 shows kind 4, and index 0 shows kind 1.
    EXPECT_EQ(list->subTabType(), 4);
    ASSERT_EQ(list->rows().size(), 2u);
    EXPECT_EQ(list->rows()[0]->p_roleid, 42);
    // The focus counts from one. Role 42, made at 20, comes before 41, made at 10, so 41 is the
    // second row and the focus is 2.
    EXPECT_EQ(list->listFocus(), 2);
    EXPECT_FALSE(shown(w->gameObject(), "panels/list/bottom"));

    list->onSelectSubTab(0);
    ASSERT_EQ(list->rows().size(), 2u);
    EXPECT_EQ(list->rows()[0]->p_roleid, 51);
    w->onSelectTab(FriendWnd::TAB_APPLY);
    EXPECT_FALSE(shown(w->gameObject(), "panels/list"));
    w->onSelectTab(FriendWnd::TAB_LIST);
    // Leaving for the applications and coming back keeps the sub-tab chosen last, not the enemy
    // sub-tab the window was opened with.
    EXPECT_EQ(list->subTabType(), 1);
    EXPECT_EQ(list->rows()[0]->p_roleid, 51);
    // Opened again while it shows, the window shows the list from its new arguments.
    pw->open(FriendManager::WND, Args{0, 2});
    EXPECT_EQ(list->subTabType(), 4);
}

TEST_F(FriendWindowsTest, SelectingARoleOpensItsChatAndReadsItsMessages) {
    add(relation(61, 1));
    chat().addChat(testing::chatVo(ChatChannelType::PRIVATE, 61), false);
    EXPECT_TRUE(friends().getFriendHadNewChat());
    FriendWnd* w = friendWnd(Args{0, 0});
    ASSERT_TRUE(w);
    FriendListPanel* list = w->listPanel();
    ASSERT_TRUE(list);
    EXPECT_TRUE(shown(w->gameObject(), "tabs/tab0/tipsp"));
    list->onSelectRole(friends().getFriendVo(61));
    // The messages are read as soon as the role is selected, before the chat window has finished
    // opening.
    EXPECT_FALSE(friends().getFriendHadNewChat());
    // The chat window may need several frames to open, so this waits for it, but for ten at most,
    // and a window that never comes fails the check below.
    for (int i = 0; i < 10 && !friends().m_friendchatwnd; ++i) {
        frame();
    }
    EXPECT_TRUE(friends().m_friendchatwnd);
    // A message from the selected role while the list shows is read at once.
    chat().addChat(testing::chatVo(ChatChannelType::PRIVATE, 61), false);
    EXPECT_FALSE(friends().getFriendHadNewChat());
}

TEST_F(FriendWindowsTest, RowsShowTheButtonsOfTheirSubTabAndTheGiftByItsTags) {
    // The arguments are the kind, the tag of a gift to take, the tag of stamina sent, the online
    // state and, for enemies, the sub-type that selects the reason text.
    auto vo = [](int32_t type, int32_t rec, int32_t send, int32_t online, int32_t sub = 0) {
        FriendVo v;
        v.p_type = type;
        v.p_phy_rec_tag = rec;
        v.p_phy_send_tag = send;
        v.p_online = online;
        v.p_sub_type = sub;
        return v;
    };
    struct Case {
        FriendVo v;
        int32_t subType;
        bool gift, live, black, add;
        float inspectX, chatX;
        std::string online;
    };
    // What the rows read is the package's own text: an enemy's row says what made it one, online or
    // not, in place of its online state.
    const std::vector<Case> cases{
        {vo(1, 1, 1, 1), 1, true, true, false, false, -72, -136, "Online"},
        {vo(1, 2, 1, 1), 1, true, false, true, false, -72, -136, "Online"},
        {vo(1, 0, 0, 1), 1, true, false, false, false, -72, -136, "Online"},
        {vo(2, 0, 0, 1), 2, false, false, false, true, -72, -136, "Online"},
        {vo(4, 1, 0, 1, 1), 4, false, false, false, false, 0, -72, "Robbed your mine"},
        {vo(4, 1, 0, 1, 2), 4, false, false, false, false, 0, -72, "Robbed your guild escort"},
        {vo(4, 0, 0, 0, 3), 4, false, false, false, false, 0, -72, "Robbed your treasure fragment"},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const auto look = FriendListPanel::rowLook(cases[i].v, cases[i].subType, 0);
        EXPECT_EQ(look.gift, cases[i].gift) << i;
        EXPECT_EQ(look.giftLive, cases[i].live) << i;
        EXPECT_EQ(look.giftBlack, cases[i].black) << i;
        EXPECT_EQ(look.add, cases[i].add) << i;
        EXPECT_FLOAT_EQ(look.inspectX, cases[i].inspectX) << i;
        EXPECT_FLOAT_EQ(look.chatX, cases[i].chatX) << i;
        EXPECT_EQ(look.onlineText, cases[i].online) << i;
    }
    EXPECT_TRUE(FriendListPanel::rowLook(vo(4, 0, 0, 1), 4, 0).onlineColor == ColorDefine::RED);
    EXPECT_TRUE(FriendListPanel::rowLook(vo(1, 0, 0, 0), 1, 0).grey);
    // The gift button of a friend whose gift was taken and to whom stamina went says so.
    FriendWnd* w = friendWnd(Args{0, 0});
    ASSERT_TRUE(w);
    FriendListPanel* list = w->listPanel();
    ASSERT_TRUE(list);
    // This record is passed straight to the handler and not filed in any store; its two tags alone
    // decide the tip.
    list->onRowGift(std::make_shared<FriendVo>(vo(1, 2, 1, 1)));
    EXPECT_TRUE(tipShown("You have already sent a gift today."));
}

TEST_F(FriendWindowsTest, ListedRowsFollowTheirRecordsAndTheirChatButtonOpensTheConversation) {
    FriendListPanel* list = nullptr;
    engine::GameObject* row = nullptr;
    // If the helper fails, the test stops here, since list and row may still be null.
    ASSERT_NO_FATAL_FAILURE(listOnlineGiver(91, list, row));
    EXPECT_EQ(text(row, "pos/FriendBaseCell/nameLb"), "r91");
    EXPECT_TRUE(shown(row, "giftBtn/effect"));
    EXPECT_FALSE(shown(row, "addBtn"));
    EXPECT_FLOAT_EQ(row->findChild("chatBtn")->transform()->localPosition().x, -136);
    // The gift taken and stamina sent: the button goes black and still.
    qz_net::update_friend_s2c m;
    qz_net::o o;
    o.objectid = 91;
    // All three changes come in one message, and the checks below read the same row object as
    // before, so the row is refreshed in place and not rebuilt.
    o.attrs = {qz_net::kvobject(FriendDefine::FRIEND_UPDATE_KEY_PHY_REC_TAG, qz_net::KvValue(int32_t{2})),
               qz_net::kvobject(FriendDefine::FRIEND_UPDATE_KEY_PHY_SEND_TAG, qz_net::KvValue(int32_t{1})),
               qz_net::kvobject(FriendDefine::FRIEND_UPDATE_KEY_NAME, qz_net::KvValue(std::string("Ninety")))};
    m.f_attrs.push_back(o);
    receive(m);
    EXPECT_FALSE(shown(row, "giftBtn/effect"));
    EXPECT_EQ(text(row, "pos/FriendBaseCell/nameLb"), "Ninety");
    // An unread message lights the row's chat dot; its chat button opens the conversation.
    chat().addChat(testing::chatVo(ChatChannelType::PRIVATE, 91), false);
    EXPECT_TRUE(shown(row, "chatBtn/tipsp"));
    ASSERT_TRUE(tap(row->findChild("chatBtn")));
    // Opening the conversation reads role 91's message, which puts out the dot that message lit.
    EXPECT_FALSE(shown(row, "chatBtn/tipsp"));
    EXPECT_EQ(list->selected()->p_roleid, 91);
}

TEST_F(FriendWindowsTest, RowsComeAndGoInFriendOrderWithoutScrollingAndAGoneSelectionIsCleared) {
    qz_net::init_friend_s2c init;
    // Roles 101 to 108 get levels 80 down to 10, so friend order is the same as id order.
    for (int i = 0; i < 8; ++i) {
        auto f = relation(101 + i, 1);
        f.role.rolelevel = 80 - 10 * i;
        init.relation.push_back(f);
    }
    receive(init);
    FriendWnd* w = friendWnd(Args{0, 0});
    ASSERT_TRUE(w);
    FriendListPanel* list = w->listPanel();
    ASSERT_TRUE(list);
    QVGridList* grid = list->grid();
    ASSERT_TRUE(grid);
    EXPECT_FALSE(grid->totaladd) << "relation rows are reused as the list scrolls";
    // Fewer cells than the eight rows shows that only part of the list has cells at a time.
    EXPECT_LT(grid->getCellsNum(), 8);
    grid->DirectToIndex(2);
    const engine::Vector3 at = grid->getContainerPos();
    ASSERT_GT(at.y, 0.0f) << "the list is scrolled down before the rows change";
    list->onSelectRole(friends().getFriendVo(103));
    ASSERT_TRUE(list->selected());

    // Level 75 falls between 101 at 80 and 102 at 70, so the new row goes in at index 1, above the
    // scrolled position, where an insertion could most easily shift the view.
    auto newcomer = relation(120, 1);
    newcomer.role.rolelevel = 75;
    add(newcomer);
    EXPECT_EQ(roleIds(list->rows()), (std::vector<int64_t>{101, 120, 102, 103, 104, 105, 106, 107, 108}));
    EXPECT_FLOAT_EQ(grid->getContainerPos().y, at.y);
    // The same role filed again keeps one row.
    add(newcomer);
    EXPECT_EQ(list->rows().size(), 9u);
    // A stranger is not a row of the friends sub-tab.
    add(relation(130, 2));
    EXPECT_EQ(list->rows().size(), 9u);

    // Removing a row other than the selected one must keep role 103 selected, although its row
    // moves up.
    receive(qz_net::delete_friend_s2c(104, 1));
    EXPECT_EQ(roleIds(list->rows()), (std::vector<int64_t>{101, 120, 102, 103, 105, 106, 107, 108}));
    ASSERT_TRUE(list->selected());
    EXPECT_EQ(list->selected()->p_roleid, 103);
    // The selected role itself goes now, so the selection must be cleared and not passed on to a
    // neighbouring row.
    receive(qz_net::delete_friend_s2c(103, 1));
    EXPECT_FALSE(list->selected());
    EXPECT_EQ(list->rows().size(), 7u);
    EXPECT_FLOAT_EQ(grid->getContainerPos().y, at.y);
    // The seven rows left are removed one by one, which leads to the empty state: the no-friend
    // notice shows and the bottom bar hides.
    for (int64_t id : {101, 120, 102, 105, 106, 107, 108}) {
        receive(qz_net::delete_friend_s2c(id, 1));
    }
    EXPECT_TRUE(list->rows().empty());
    EXPECT_TRUE(shown(w->gameObject(), "panels/list/nofriend"));
    EXPECT_FALSE(shown(w->gameObject(), "panels/list/bottom"));
}

TEST_F(FriendWindowsTest, ARowsHeadSelectsItsRoleAndItsGiftAnimatesOnlyWhileAGiftCanBeTaken) {
    FriendListPanel* list = nullptr;
    engine::GameObject* row = nullptr;
    ASSERT_NO_FATAL_FAILURE(listOnlineGiver(141, list, row));
    auto* cell = row->GetComponent<FriendCell>();
    ASSERT_TRUE(cell);
    ASSERT_TRUE(cell->giftAnimation());
    EXPECT_TRUE(cell->giftAnimation()->isPlaying());
    EXPECT_TRUE(shown(row, "giftBtn/effect"));
    // The head sits in a shared role cell nested inside the row's block, so the path goes through
    // both; tapping its icon must still reach the row's selection.
    engine::GameObject* head = row->findChild("pos/FriendBaseCell/headPos/BaseRoleCell/bgSp/iconSp");
    ASSERT_TRUE(head) << "the row's block carries the shared head";
    ASSERT_TRUE(tap(head));
    ASSERT_TRUE(list->selected());
    EXPECT_EQ(list->selected()->p_roleid, 141);

    qz_net::update_friend_s2c m;
    qz_net::o o;
    // Tag 2 means the gift is taken: the animation has to stop as well as hide, so both are
    // checked.
    o.objectid = 141;
    o.attrs = {qz_net::kvobject(FriendDefine::FRIEND_UPDATE_KEY_PHY_REC_TAG, qz_net::KvValue(int32_t{2}))};
    m.f_attrs.push_back(o);
    receive(m);
    EXPECT_FALSE(cell->giftAnimation()->isPlaying());
    EXPECT_FALSE(shown(row, "giftBtn/effect"));
    // Offline, the block goes grey.
    o.attrs = {qz_net::kvobject(FriendDefine::FRIEND_UPDATE_KEY_ONLINE, qz_net::KvValue(int32_t{0}))};
    // The list is replaced, not added to, because m still holds the gift entry from the first
    // message; this one carries the online state alone.
    m.f_attrs = {o};
    receive(m);
    auto* name = row->findChild("pos/FriendBaseCell/nameLb")->GetComponent<engine::ui::UILabel>();
    EXPECT_TRUE(name->color() == ColorDefine::GREY);
}

TEST_F(FriendWindowsTest, PanelsAndTheirViewsTakeTheirDepthsAboveTheWindows) {
    FriendWnd* w = friendWnd(Args{0, 0});
    ASSERT_TRUE(w);
    // The depth is set after opening, so the window has to pass the change on to its panels and
    // their scroll views.
    w->setDepth(10);
    // An empty path means the window itself. A missing object or panel gives -1, which matches
    // none of the expected depths.
    auto depth = [&](std::string_view path) {
        engine::GameObject* go = path.empty() ? w->gameObject() : w->gameObject()->findChild(path);
        auto* p = go ? go->GetComponent<engine::ui::UIPanel>() : nullptr;
        return p ? p->depth() : -1;
    };
    EXPECT_EQ(depth(""), 11);
    EXPECT_EQ(depth("panels/list/scroll"), 12);
    // The add and applications panels are not on show, yet they take their depths too. Each scroll
    // view is one above its panel, so from 11 for the window the numbers run without a gap up to
    // 16.
    EXPECT_EQ(depth("panels/add"), 13);
    EXPECT_EQ(depth("panels/add/scroll"), 14);
    EXPECT_EQ(depth("panels/apply"), 15);
    EXPECT_EQ(depth("panels/apply/scroll"), 16);
}

TEST_F(FriendWindowsTest, ApplicationRowsStayUntilTheServerRemovesThem) {
    qz_net::friend_init_be_apply_s2c init;
    init.friend_infos = {relation(21, 0), relation(22, 0)};
    receive(init);
    FriendWnd* w = friendWnd(Args{2});
    ASSERT_TRUE(w);
    FriendApplyPanel* apply = w->applyPanel();
    ASSERT_TRUE(apply);
    ASSERT_EQ(apply->rows().size(), 2u);
    EXPECT_FALSE(shown(w->gameObject(), "panels/apply/top"));
    ASSERT_TRUE(tap(apply->rowObject(0)->findChild("opt/agreeBtn")));
    // Agreeing only sends a request; the row stays until the server's delete message for role 21
    // arrives.
    EXPECT_EQ(apply->rows().size(), 2u);
    receive(qz_net::friend_delete_be_apply_s2c(21));
    ASSERT_EQ(apply->rows().size(), 1u);
    // The remaining application moves up, so row 0 now shows role 22.
    EXPECT_EQ(text(apply->rowObject(0), "pos/FriendBaseCell/nameLb"), "r22");
    qz_net::friend_be_apply_s2c more;
    more.friend_info = relation(23, 0);
    receive(more);
    EXPECT_EQ(apply->rows().size(), 2u);
    // The new application goes to the end, and its row object exists without the window being
    // opened again.
    EXPECT_TRUE(apply->rowObject(1));
}

TEST_F(FriendWindowsTest, TheChatKeepsTwentyMessagesAndTheFirstOnesTime) {
    add(relation(71, 1));
    FriendChatWnd* w = chatWnd(friends().getFriendVo(71));
    ASSERT_TRUE(w);
    EXPECT_TRUE(shown(w->gameObject(), "top/friend"));
    EXPECT_EQ(text(w->gameObject(), "top/friend/countLb"), "1/100");
    EXPECT_FALSE(shown(w->gameObject(), "content/time"));
    // Twenty-one messages are one more than the limit, so m0 drops out and m1 becomes the oldest
    // shown.
    for (int i = 0; i < 21; ++i) {
        auto info = testing::chatInfo(ChatChannelType::PRIVATE, 71, "m" + std::to_string(i));
        info.timestamp = 1000 + i * 60;
        chat().addChat(std::make_shared<ChatVo>(info), false);
    }
    ASSERT_EQ(w->shown().size(), FriendChatWnd::MAX_SHOWN);
    EXPECT_EQ(w->shown().front()->content, "m1");
    // The messages are the grid's cells, one each, oldest first, without their channel.
    ASSERT_TRUE(w->grid());
    ASSERT_EQ(w->grid()->getCellsNum(), static_cast<int>(FriendChatWnd::MAX_SHOWN));
    auto* first = dynamic_cast<NewChatCell*>(w->grid()->GetCellByIndex(0));
    ASSERT_TRUE(first);
    ASSERT_TRUE(first->message());
    EXPECT_EQ(first->message()->content, "m1");
    EXPECT_FALSE(first->p_needshowChannel);
    EXPECT_TRUE(shown(w->gameObject(), "content/time"));
    // The header keeps the time of the first message that came, m0, although it has left the grid:
    // 1000 seconds are 16 minutes 40 seconds, hence 00:16. The oldest shown, m1 at 1060 seconds,
    // would read 00:17.
    EXPECT_EQ(text(w->gameObject(), "content/time/timeLb"), "01-01 00:16");
    // Another role's message is not this conversation's.
    chat().addChat(testing::chatVo(ChatChannelType::PRIVATE, 72), false);
    EXPECT_EQ(w->shown().back()->content, "m20");
    // Nothing was typed, so sending gives only the tip.
    w->onSend();
    EXPECT_TRUE(tipShown("Type a message first."));
}

// A stranger's chat offers to add the stranger; an enemy's names the count under it as enemies.
TEST_F(FriendWindowsTest, AStrangerChatShowsTheAddHeaderAndAnEnemysTheEnemyCount) {
    // Two enemies are filed, while role 81 of the chat below is in no store, so the enemy count of
    // 2 comes from the list and not from the conversation.
    add(relation(91, 4));
    add(relation(92, 4));
    struct Case {
        int32_t type;
        const char* header;
    };
    for (const Case& c : {Case{2, "top/stranger"}, Case{4, "top/enemy"}}) {
        auto vo = std::make_shared<FriendVo>();
        vo->p_roleid = 81;
        vo->p_type = c.type;
        FriendChatWnd* w = chatWnd(vo);
        ASSERT_TRUE(w) << c.header;
        for (const char* header : {"top/friend", "top/stranger", "top/enemy"}) {
            // Each header is compared with the expected one, so exactly one of the three may show.
            EXPECT_EQ(shown(w->gameObject(), header), std::string_view(header) == c.header) << header;
        }
        if (c.type == 4) {
            EXPECT_EQ(text(w->gameObject(), "top/enemy/titleLb"), "Enemies");
            EXPECT_EQ(text(w->gameObject(), "top/enemy/countLb"), "2/100");
        }
        // The chat is closed and given a few frames to go before the next kind opens it again.
        pw->hide(FriendManager::CHAT_WND, {});
        frames(3);
    }
}

TEST_F(FriendWindowsTest, TheGiftWindowShowsItsStateAndLaysOutItsRewards) {
    tables.feed(R"({"friend_invite_gift_proto": {"5": {"rewards": [[30001, 2], [30002, 1]]}}})");
    qz_net::friend_invite_init_s2c init;
    init.invite_count = 4;
    receive(init);
    auto* w = dynamic_cast<FriendGiftWnd*>(openWnd(FriendManager::GIFT_WND, Args{5}));
    ASSERT_TRUE(w);
    // The tier needs five players to have entered the player's code: four have.
    EXPECT_EQ(text(w->gameObject(), "tipLb"), "Needs 5 invited friends");
    EXPECT_FALSE(shown(w->gameObject(), "getBtn"));
    engine::GameObject* pos = w->gameObject()->findChild("itemPos");
    ASSERT_EQ(pos->childCount(), 2u);
    // Two rewards start at -95 with a step of 200. The second child's 200 is relative to itemPos,
    // which puts it at 105 next to the first at -95.
    EXPECT_FLOAT_EQ(pos->transform()->localPosition().x, -95);
    EXPECT_FLOAT_EQ(pos->child(1)->transform()->localPosition().x, 200);
    struct Case {
        size_t count;
        float x, step;
    };
    // Three and four rewards have a start and step of their own; one reward, and a count such as 6
    // beyond the laid-out ones, get start 0 and step 110.
    for (const Case& c : std::vector<Case>{{1, 0, 110}, {3, -140, 140}, {4, -180, 120}, {6, 0, 110}}) {
        EXPECT_FLOAT_EQ(FriendGiftWnd::rewardRow(c.count).startX, c.x) << c.count;
        EXPECT_FLOAT_EQ(FriendGiftWnd::rewardRow(c.count).step, c.step) << c.count;
    }
    pw->hide(FriendManager::GIFT_WND, {});
    // The fifth invitation arrives after the window was told to hide, so the take button checked
    // below belongs to the reopened window, which reads the new state as it opens.
    receive(qz_net::friend_invite_update_s2c(5));
    w = dynamic_cast<FriendGiftWnd*>(openWnd(FriendManager::GIFT_WND, Args{5}));
    ASSERT_TRUE(w);
    EXPECT_TRUE(shown(w->gameObject(), "getBtn"));
}

} // namespace friend_windows_test
} // namespace kt
