// The mailbox on the player state's test set-up: boxes by mail type, the guild box's red dot only
// for a guild member, the mail order, server-built titles and contents (a zero time key reads as
// 1970-01-01 00:00), deletes, the mailbox window's list with the reselection after a delete-all
// and the selection kept across a refill, its depths and translation mark, the attachments' rows,
// the long press that selects a content for translation, and the foe letters shown newest first
// as rich text; the mailbox's money and gold counters and its close with the back sound.
#include "defs/ResourceTypeDefine.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "features/chat/ChatServices.h"
#include "features/chat/RichTextView.h"
#include "features/guild/GuildManager.h"
#include "features/items/ItemUtil.h"
#include "features/mail/FoeLetterManager.h"
#include "features/mail/MailManager.h"
#include "features/mail/MailServices.h"
#include "features/mail/MailWnd.h"
#include "features/mainui/ResourceBars.h"
#include "features/mainui/tests/ShippedTitles.h"
#include "features/player/tests/PlayerTestSupport.h"
#include "ui/grid/QVGridList.h"
#include "ui/tests/PlayerTextChecks.h"
#include "ui/text/PlayerText.h"
#include "ui/text/QVSpriteAnimation.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace kt {
namespace mail_test {

// Title and content are built from the id, so mail(2, 1) is titled "t2" and reads "c2". Mails made
// without a time are all sent at 100, and their order then rests on the id alone. Word ids, detail
// type and sender keep their defaults, and a test that needs them sets them on the result.
qz_net::mi mail(int64_t id, int32_t type, int32_t sent = 100, std::vector<qz_net::rw> items = {}) {
    qz_net::mi m;
    m.mailid = id;
    m.type = type;
    m.send_time = sent;
    m.title = "t" + std::to_string(id);
    m.content = "c" + std::to_string(id);
    m.systemitems = std::move(items);
    return m;
}

class MailTest : public testing::PlayerTest {
protected:
    // The word rows here are the ones later tests name through str_id: 7 takes two arguments, 8
    // takes one, and 9 carries its own colour markup. A test that wants a missing row uses 404.
    // The managers are installed before a test delivers messages, and the windows are registered
    // before openWnd asks for them by name.
    void SetUp() override {
        PlayerTest::SetUp();
        tables.feed(R"({"noteword": {"7": {"word": "Won {0} on {1}"}, "8": {"word": "At {0}"},
                                     "9": {"word": "[ffcc00]Mail from {0}[-]: {1}"}},
                        "guild_war_point_proto": {"3": {"name": "Hill"}}})");
        Global::install<GuildManager>();
        Global::install<MailManager>();
        Global::install<FoeLetterManager>();
        registerMailWindows();
        registerFoeLetterWindows();
    }
    MailManager& mails() { return Global::use<MailManager>(); }
    // Mails come in as the server's message, not by writing to the manager's data, so filing runs
    // as it does in play. A second call replaces what the first one brought: init({}) leaves all
    // three boxes empty.
    void init(const std::vector<qz_net::mi>& list) {
        qz_net::mail_info_init_s2c m;
        m.mail_infos = list;
        receive(m);
    }
    // The ids keep the order of the list, so a comparison with an expected vector checks the order
    // as well as the membership.
    static std::vector<int64_t> ids(const MailList& list) {
        std::vector<int64_t> out;
        for (const auto& m : list) {
            out.push_back(m->p_mailId);
        }
        return out;
    }
    // Membership is only a guild id that is set; no name or position is given. Tests that open the
    // guild tab or expect its dot call this first.
    void joinGuild() { Global::use<GuildManager>().data().p_guildid = 9; }
    // How often the log names a text (a request not sent for want of a network names itself).
    static int named(const std::string& text) {
        const std::string log = logText();
        int n = 0;
        // The search resumes one character after each hit, so overlapping hits count too. The
        // count covers the whole log text, which is why a caller that wants the effect of one
        // action takes the number before it and compares afterwards.
        for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) {
            ++n;
        }
        return n;
    }
    // Looks through the queued tips without removing any, so a tip raised earlier still matches. A
    // test that checks several tips in turn clears m_tipsList before each action.
    static bool tipShown(const std::string& text) {
        const auto& queued = Global::use<FlyWordManager>().m_tipsList;
        return std::find(queued.begin(), queued.end(), text) != queued.end();
    }
};

TEST_F(MailTest, MailsAreFiledByTypeAndAnyOtherTypeIsTheGameMastersBox) {
    init({mail(1, 1), mail(2, 2), mail(3, 3), mail(4, 0), mail(5, 7)});
    EXPECT_EQ(ids(mails().getMailDataByType(1)), (std::vector<int64_t>{1}));
    EXPECT_EQ(ids(mails().getMailDataByType(2)), (std::vector<int64_t>{2}));
    // Types 0 and 7 have no box of their own and land beside type 3. The ids come back in the
    // order they were sent: by CompareFunc these mails of equal time would stand as 5, 4, 3, so
    // sorting is left to whoever shows the box.
    EXPECT_EQ(ids(mails().getMailDataByType(3)), (std::vector<int64_t>{3, 4, 5}));
    init({});
    for (int32_t type : {1, 2, 3}) {
        EXPECT_TRUE(mails().getMailDataByType(type).empty());
    }
}

TEST_F(MailTest, UnreadGuildMailLightsTheDotOnlyForAGuildMember) {
    init({mail(2, 2)});
    EXPECT_FALSE(mails().getTipVisible());
    joinGuild();
    // The same unread mail lights the dot as soon as the guild id is set, with no further message,
    // so membership is weighed when the dot is asked for and not when the mail is filed.
    EXPECT_TRUE(mails().getTipVisible());
    mails().setMailHadRead(2);
    EXPECT_FALSE(mails().getTipVisible());
    mails().setMailHadRead(999); // no such mail: nothing changes
}

TEST_F(MailTest, OrderIsNewestFirstThenTheLargerId) {
    auto a = std::make_shared<MailVo>(mail(1, 1, 200));
    auto b = std::make_shared<MailVo>(mail(2, 1, 100));
    auto c = std::make_shared<MailVo>(mail(3, 1, 100));
    // Mail 1 goes before mail 2 because 200 is later than 100, although its id is smaller. Mails 2
    // and 3 were both sent at 100, so the larger id, 3, goes first.
    EXPECT_TRUE(MailManager::CompareFunc(a, b));
    EXPECT_TRUE(MailManager::CompareFunc(c, b));
    EXPECT_FALSE(MailManager::CompareFunc(b, c));
    // A mail must not come before itself: std::sort and its kin need a strict ordering, and a true
    // answer for equal elements is undefined behaviour there. A null on the left also answers
    // false instead of being read.
    EXPECT_FALSE(MailManager::CompareFunc(a, a));
    EXPECT_FALSE(MailManager::CompareFunc(nullptr, a));
}

TEST_F(MailTest, ServerBuiltTextsFillTheirWordsByArgumentKey) {
    auto m = mail(1, 1);
    // The title is taken from the words only when str_id is set and its row exists. Id 0 and the
    // unknown id 404 both fall back to the plain title "t1", even though an argument is present;
    // id 8 puts the 5 into "At {0}".
    m.title_1.str_id = 0;
    m.title_1.args = {qz_net::kvobject(3001, qz_net::KvValue(int32_t{5}))};
    EXPECT_EQ(MailVo(m).getTitle(), "t1");
    m.title_1.str_id = 404; // no word row
    EXPECT_EQ(MailVo(m).getTitle(), "t1");
    m.title_1.str_id = 8;
    EXPECT_EQ(MailVo(m).getTitle(), "At 5");

    struct Case {
        qz_net::kvobject arg;
        std::string text;
    };
    // The key decides how a value is read. 3002 is a span of seconds with days counted from 1:
    // 90061 is 86400 + 3600 + 60 + 1, hence day 2, 1h 1min, with the odd second dropped. 3003 is a
    // row of guild_war_point_proto, 5002 names a text to look up, and 3001 and 5001 show the value
    // itself.
    const std::vector<Case> cases{
        {qz_net::kvobject(3002, qz_net::KvValue(int32_t{0})), "Day 1, 0h 0min"},
        {qz_net::kvobject(3002, qz_net::KvValue(int32_t{90061})), "Day 2, 1h 1min"},
        {qz_net::kvobject(3003, qz_net::KvValue(int32_t{3})), "Hill"},
        {qz_net::kvobject(5002, qz_net::KvValue(std::string("Common_Receive_Str"))), "Receive"},
        {qz_net::kvobject(3001, qz_net::KvValue(int32_t{42})), "42"},
        {qz_net::kvobject(5001, qz_net::KvValue(std::string("Bob"))), "Bob"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(mailArgText(c.arg), c.text) << c.arg.key;
    }
    m.content_1.str_id = 7;
    // Arguments fill the placeholders by position: cases[4] gives "42" for {0} and cases[0] gives
    // the day text for {1}. Inserting a case before either one shifts these indexes.
    m.content_1.args = {cases[4].arg, cases[0].arg};
    EXPECT_EQ(MailVo(m).getContent(), "Won 42 on Day 1, 0h 0min");
    m.content_1.str_id = 0;
    EXPECT_EQ(MailVo(m).getContent(), "c1");
}

TEST_F(MailTest, DeletesRemoveTheNamedMailsAndTakingKeepsTheAttachmentsListed) {
    init({mail(1, 1, 100, {qz_net::rw(30001, 1)}), mail(2, 1), mail(3, 3)});
    qz_net::mail_obtain_success_s2c got;
    got.mailid = 1;
    got.add_itmes = {qz_net::rw(30001, 1)};
    receive(got);
    // Obtaining does not strip the mail: it still counts as having a reward until a delete names
    // it, which the last two steps show.
    EXPECT_TRUE(mails().getMailHaveRewardByType(1));
    qz_net::mail_delete_all_s2c all;
    // One message may name mails of several boxes, here 2 from the first and 3 from the third. The
    // unknown id 77 between them is passed over and does not stop the deletion of 3.
    all.mailids = {2, 77, 3};
    receive(all);
    EXPECT_EQ(ids(mails().getMailDataByType(1)), (std::vector<int64_t>{1}));
    EXPECT_TRUE(mails().getMailDataByType(3).empty());
    receive(qz_net::mail_delete_s2c(1));
    EXPECT_FALSE(mails().getMailHaveRewardByType(1));
}

class MailWndTest : public MailTest {
protected:
    // The shipped layouts are put in place before a test opens a window, since the tests below
    // look controls up by their paths in them.
    void SetUp() override {
        MailTest::SetUp();
        useShippedLayouts();
        titles.install(*pw);
    }
    // The first argument is the tab: none opens tab 0, the system box, and Args{1} opens tab 1,
    // the guild box. The cast gives null when no MailWnd came up, so each test asserts the result
    // before using it.
    MailWnd* open(const Args& args = {}) { return dynamic_cast<MailWnd*>(openWnd(MailManager::WND, args)); }
    testing::ShippedTitles titles;
};

TEST_F(MailWndTest, TheTitleBarCountsMoneyAndGoldAndTheCloseSoundsBack) {
    MailWnd* w = open();
    ASSERT_TRUE(w);
    engine::GameObject* slot = w->gameObject()->findChild("TopRight");
    ASSERT_TRUE(slot);
    ASSERT_EQ(slot->childCount(), 1u);
    auto* bar = slot->child(0)->GetComponent<TopTitle>();
    ASSERT_TRUE(bar);
    ASSERT_TRUE(bar->cellIn("creditnode") && bar->cellIn("glodnode"));
    EXPECT_EQ(bar->cellIn("creditnode")->resType(), ResourceTypeDefine::MONEY);
    EXPECT_EQ(bar->cellIn("glodnode")->resType(), ResourceTypeDefine::GOLD);

    engine::GameObject* close = w->gameObject()->findChild("closeBtn");
    ASSERT_TRUE(close);
    // Sounds recorded while the window opened are dropped here, so the later comparison sees the
    // close alone. The press must neither close nor sound; both happen when the finger lifts.
    calls->clear();
    ASSERT_TRUE(fingerDown(close));
    EXPECT_TRUE(pw->isOpen(MailManager::WND));
    EXPECT_TRUE(callsLike("sound").empty());
    fingerUp();
    EXPECT_FALSE(pw->isOpen(MailManager::WND));
    EXPECT_EQ(callsLike("sound"), std::vector<std::string>{"sound back.mp3"});
}

TEST_F(MailWndTest, OpensOnTheSystemBoxNewestFirstAndTheGuildTabNeedsAGuild) {
    // Mail 3 is the newest of all but is a guild mail, so the system tab lists only 2 (sent at
    // 300) and then 1 (sent at 100).
    init({mail(1, 1, 100), mail(2, 1, 300), mail(3, 2, 500)});
    MailWnd* w = open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->m_currentTab, 0);
    EXPECT_EQ(ids(w->rows()), (std::vector<int64_t>{2, 1}));
    EXPECT_EQ(w->rightMode(), 0);
    // Without a guild the switch is refused as a whole: the current tab stays 0 and the player
    // gets a tip instead.
    w->onSelectTab(1);
    EXPECT_EQ(w->m_currentTab, 0);
    EXPECT_TRUE(tipShown("Join a guild first."));
}

TEST_F(MailWndTest, SelectingAMailReadsItAndADeleteAllKeepsTheSelectionOnlyWhileItStays) {
    init({mail(1, 1, 100), mail(2, 1, 300), mail(3, 1, 200)});
    MailWnd* w = open();
    ASSERT_TRUE(w);
    // The rows stand as 2, 3, 1 by their times 300, 200 and 100, so index 1 is mail 3. Selecting
    // it also sets the read mark on the manager's own record, not only in the row.
    w->onSelectMail(w->rows()[1]); // mail 3
    EXPECT_EQ(w->rightMode(), 1);
    EXPECT_EQ(mails().data().find(3)->p_has_read, 1);

    qz_net::mail_delete_all_s2c all;
    all.mailids = {2};
    receive(all);
    EXPECT_EQ(ids(w->rows()), (std::vector<int64_t>{3, 1}));
    ASSERT_TRUE(w->selected());
    EXPECT_EQ(w->selected()->p_mailId, 3);
    // Now the selected mail itself is deleted. Mail 1 remains in the list but is not selected in
    // its place: the right side goes back to mode 0.
    all.mailids = {3};
    receive(all);
    EXPECT_EQ(ids(w->rows()), (std::vector<int64_t>{1}));
    EXPECT_FALSE(w->selected());
    EXPECT_EQ(w->rightMode(), 0);
}

TEST_F(MailWndTest, RowsShowTheirReadMarksAndTheTutorialFindsAMailByItsKind) {
    auto arena = mail(1, 1, 300);
    arena.detail_type = 1004;
    init({arena, mail(2, 1, 100)});
    MailWnd* w = open();
    ASSERT_TRUE(w);
    engine::GameObject* first = w->rowObject(0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->findChild("titleLb")->GetComponent<engine::ui::UILabel>()->text(), "\u3010t1\u3011");
    EXPECT_TRUE(first->findChild("newSp")->activeSelf());
    // The tutorial gets the button of a listed row, here the first, as mail 1 is the newer one. A
    // kind that no listed mail has gives null.
    EXPECT_EQ(w->getGuideWidget(1004), first->findChild("selectBtn"));
    EXPECT_EQ(w->getGuideWidget(1005), nullptr);
    click(first->findChild("selectBtn"));
    EXPECT_EQ(w->selected()->p_mailId, 1);
    EXPECT_FALSE(first->findChild("newSp")->activeSelf());
    EXPECT_TRUE(first->findChild("readSp")->activeSelf());
}

TEST_F(MailWndTest, AGuildMailArrivingRefillsTheListAndTheSelectedMailKeepsItsLook) {
    joinGuild();
    init({mail(1, 2, 100), mail(2, 2, 300), mail(3, 1, 900)});
    MailWnd* w = open(Args{1});
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->grid());
    EXPECT_EQ(w->grid()->cellH, 67);
    EXPECT_EQ(w->m_currentTab, 1);
    w->onSelectMail(w->rows()[1]); // mail 1
    qz_net::mail_arrived_s2c arrived;
    arrived.mail_info = mail(4, 2, 500);
    receive(arrived);
    // The list was 2, 1 and mail 4, sent at 500, goes on top, so the selected mail 1 moves from
    // index 1 to index 2. The selection follows the mail's id and not its place.
    EXPECT_EQ(ids(w->rows()), (std::vector<int64_t>{4, 2, 1}));
    ASSERT_TRUE(w->selected());
    EXPECT_EQ(w->selected()->p_mailId, 1);
    // Finds the row object anew on each call, because a refill or a click may change what stands
    // at an index.
    auto look = [&](size_t i) {
        return w->rowObject(i)->findChild("selectBtn")->GetComponent<engine::ui::UISprite>()->spriteName();
    };
    EXPECT_EQ(look(2), MailCell::SELECTPATH);
    EXPECT_EQ(look(0), MailCell::NORMALPATH);
    // A system mail changes the red dots, not the guild list.
    arrived.mail_info = mail(5, 1, 800);
    receive(arrived);
    EXPECT_EQ(w->rows().size(), 3u);
    // Selecting another mail takes the look from the first.
    click(w->rowObject(0)->findChild("selectBtn"));
    EXPECT_EQ(look(0), MailCell::SELECTPATH);
    EXPECT_EQ(look(2), MailCell::NORMALPATH);
}

// A guild mail is written by a member: its title, content and sender show as written. The
// server's own mails keep their colours.
TEST_F(MailWndTest, AGuildMailShowsAsItsWriterWroteItAndASystemMailKeepsItsColours) {
    joinGuild();
    auto guild = mail(1, 2, 100);
    // Each text ends in its own letter, T, C or F, so a label filled from the wrong field fails
    // the check as well as one that reads the markup.
    guild.title = std::string(testing::MARKUP_NAME) + "T";
    guild.content = std::string(testing::MARKUP_NAME) + "C";
    guild.from = std::string(testing::MARKUP_NAME) + "F";
    auto system = mail(2, 1, 100);
    system.title = "[ff0000]Sys[-]";
    init({guild, system});

    MailWnd* w = open(Args{1});
    ASSERT_TRUE(w);
    ASSERT_EQ(w->rows().size(), 1u);
    EXPECT_TRUE(testing::showsLiterally(w->rowObject(0), "titleLb", "\u3010" + guild.title + "\u3011"));
    w->onSelectMail(w->rows()[0]);
    engine::GameObject* root = w->gameObject();
    EXPECT_TRUE(testing::showsLiterally(root, "right/receive/titleLb", guild.title));
    EXPECT_TRUE(testing::showsLiterally(root, "right/receive/scroll/extent/contentLb", guild.content));
    EXPECT_TRUE(testing::showsLiterally(root, "right/receive/from/nameLb", guild.from));

    // The system mail is checked on its MailVo, since the open guild tab does not list it. Its
    // title comes back with the colour codes unescaped.
    EXPECT_EQ(MailVo(system).getTitle(), "[ff0000]Sys[-]");
}

// A mail the server builds from a word names players in its arguments: they show as written,
// while the word keeps its own colours.
TEST_F(MailWndTest, AServerBuiltMailShowsThePlayersItNamesAsWritten) {
    const std::string sender = std::string(testing::MARKUP_NAME) + "S";
    const std::string guild = std::string(testing::MARKUP_NAME) + "G";
    auto built = mail(1, 1, 100);
    // Title and content share word 9 but get different arguments: the title names the sender and
    // then the guild, the content names the guild and then the number 42. Both placeholders are
    // thus tried with a player's text.
    built.title_1.str_id = 9;
    built.title_1.args = {qz_net::kvobject(5001, qz_net::KvValue(sender)),
                          qz_net::kvobject(5001, qz_net::KvValue(guild))};
    built.content_1.str_id = 9;
    built.content_1.args = {qz_net::kvobject(5001, qz_net::KvValue(guild)),
                            qz_net::kvobject(3001, qz_net::KvValue(int32_t{42}))};
    init({built});
    MailWnd* w = open();
    ASSERT_TRUE(w);
    ASSERT_EQ(w->rows().size(), 1u);
    EXPECT_TRUE(testing::showsLiterally(w->rowObject(0), "titleLb", sender));
    w->onSelectMail(w->rows()[0]);
    engine::GameObject* root = w->gameObject();
    EXPECT_TRUE(testing::showsLiterally(root, "right/receive/titleLb", sender));
    EXPECT_TRUE(testing::showsLiterally(root, "right/receive/titleLb", guild));
    EXPECT_TRUE(testing::showsLiterally(root, "right/receive/scroll/extent/contentLb", guild));
    // Only the argument is made literal, before it goes into the word. Escaping the finished text
    // instead would also turn the word's [ffcc00] into visible characters.
    EXPECT_EQ(MailVo(built).getContent(), "[ffcc00]Mail from " + PlayerText::literal(guild) + "[-]: 42")
        << "the word's own colour stays markup";
}

TEST_F(MailWndTest, TheWindowsViewsTakeTheirDepthsAndTheStatusSpriteFollowsTheTranslation) {
    init({mail(1, 1, 100)});
    MailWnd* w = open();
    ASSERT_TRUE(w);
    w->setDepth(20);
    // An empty path means the window itself. A missing object or one without a panel reads as -1,
    // so a changed layout fails the comparison instead of dereferencing null.
    auto depth = [&](std::string_view path) {
        engine::GameObject* go = path.empty() ? w->gameObject() : w->gameObject()->findChild(path);
        auto* p = go ? go->GetComponent<engine::ui::UIPanel>() : nullptr;
        return p ? p->depth() : -1;
    };
    EXPECT_EQ(depth(""), 21);
    EXPECT_EQ(depth("left/scroll"), 22);
    EXPECT_EQ(depth("right/receive/scroll"), 23);

    w->onSelectMail(w->rows()[0]);
    engine::GameObject* status = w->gameObject()->findChild("right/receive/transSp");
    ASSERT_TRUE(status);
    EXPECT_FALSE(status->activeSelf());
    MailVoPtr m = w->selected();
    ASSERT_EQ(w->translatRecord(), m);
    // The record is the very object the window shows, so changing its fields is enough, but the
    // sprite follows only after updateTranslatStatu. It plays while translating, stands still
    // while the translated text is shown, and hides when neither holds.
    m->p_transStatu = TranslatStatu::TRANSLATING;
    w->updateTranslatStatu();
    EXPECT_TRUE(status->activeSelf());
    EXPECT_TRUE(status->GetComponent<QVSpriteAnimation>()->isPlaying());
    m->p_transStatu = TranslatStatu::NULL_;
    m->p_isShowTranslated = true;
    w->updateTranslatStatu();
    EXPECT_TRUE(status->activeSelf());
    EXPECT_FALSE(status->GetComponent<QVSpriteAnimation>()->isPlaying());
    m->p_isShowTranslated = false;
    w->updateTranslatStatu();
    EXPECT_FALSE(status->activeSelf());
}

TEST_F(MailWndTest, FourAttachmentsTakeTwoRowsBelowTheLineAtItsLowestPlace) {
    std::vector<qz_net::rw> items{qz_net::rw(30001, 1), qz_net::rw(30002, 1), qz_net::rw(30003, 1),
                                  qz_net::rw(30004, 1)};
    init({mail(1, 1, 100, items)});
    MailWnd* w = open();
    ASSERT_TRUE(w);
    w->onSelectMail(w->rows()[0]);
    engine::GameObject* anchor = w->gameObject()->findChild("right/receive/scroll/items");
    ASSERT_EQ(anchor->childCount(), 4u);
    // The fourth attachment is on the second row, one step of 108 down. The short content takes
    // the least height of 160 and two rows add 2 x 108 = 216, so the scroll height is 376.
    EXPECT_FLOAT_EQ(anchor->child(3)->transform()->localPosition().y, -108);
    EXPECT_FLOAT_EQ(anchor->transform()->localPosition().y, -251);
    EXPECT_FLOAT_EQ(w->scrollHeight(), MailWnd::CONTENTMINHEIGHT + 216);
}

TEST(MailLongPress, AHoldLongerThanHalfASecondSelectsAndADragOfMoreThanTenCancels) {
    struct Case {
        int64_t heldMs;
        float drag;
        bool selected;
    };
    // Both limits are exclusive: a hold of exactly 500 ms does not select and a drag of exactly 10
    // does not cancel. A drag of 11 cancels upwards as well as downwards, and also when the hold
    // was too short to select anyway.
    const std::vector<Case> cases{{500, 0, false},  {501, 0, true},    {501, 10, true},
                                  {501, 11, false}, {501, -11, false}, {300, 11, false}};
    for (const auto& c : cases) {
        MailLongPress p;
        p.press(1000);
        p.drag(c.drag);
        p.tick(1000 + c.heldMs);
        EXPECT_EQ(p.selected(), c.selected) << c.heldMs << " " << c.drag;
    }
    MailLongPress p;
    p.press(0);
    ASSERT_TRUE(p.tick(600));
    // Neither drag passes the limit alone, but the sum since the press is 12, more than 10. It
    // also undoes a selection that tick has already made.
    p.drag(6);
    p.drag(6);
    EXPECT_FALSE(p.selected());
}

TEST_F(MailWndTest, AServerTextCannotBeSelectedForTranslation) {
    auto m = mail(1, 1);
    // A content built from word 8 is the server's own text, so the press on it never starts. Mail
    // 2, sent earlier and hence the second row, has a plain content and shows that the same call
    // does start one there.
    m.content_1.str_id = 8;
    init({m, mail(2, 1, 50)});
    MailWnd* w = open();
    ASSERT_TRUE(w);
    w->onSelectMail(w->rows()[0]);
    w->onContentPress(true);
    EXPECT_FALSE(w->longPress().pressing());
    w->onSelectMail(w->rows()[1]);
    w->onContentPress(true);
    EXPECT_TRUE(w->longPress().pressing());
}

// The attacker's role and name follow from the letter's id: letter 2 comes from role 502, "Foe2".
// Tests use this to tell which letter a thumb or a label belongs to.
qz_net::fl letter(int32_t id, int32_t type, int32_t time) {
    qz_net::fl l;
    l.id = id;
    l.type = static_cast<uint8_t>(type);
    l.timestamp = time;
    l.foe.roleid = 500 + id;
    l.foe.rolename = "Foe" + std::to_string(id);
    return l;
}

TEST_F(MailWndTest, FoeLettersShowNewestFirstAndLeaveAsTheyAreShown) {
    qz_net::foe_letter_init_s2c init;
    // The letters are sent as 1, 2, 3 but their times are 100, 300 and 200, so they are shown as
    // 2, 3, 1.
    init.letters = {letter(1, 1, 100), letter(2, 2, 300), letter(3, 3, 200)};
    receive(init);
    EXPECT_TRUE(Global::use<FoeLetterManager>().getTipsVisible());
    std::vector<int64_t> thumbs;
    engine::GameObject* evaluated = nullptr;
    // The hook records whom the thumb is given for each letter. It holds references to this test's
    // locals, so it is reset at the end; a later call would otherwise reach variables that are
    // gone.
    ChatHooks::get().setEvaluateData = [&](engine::GameObject* widget, int64_t role, int32_t type, int32_t count,
                                           bool showCount, bool) {
        EXPECT_EQ(type, 2);
        EXPECT_EQ(count, 0);
        EXPECT_FALSE(showCount);
        evaluated = widget;
        thumbs.push_back(role);
    };
    auto* w = dynamic_cast<FoeLetterWnd*>(openWnd(FoeLetterManager::WND));
    ASSERT_TRUE(w);
    // The dislike thumb is a copy of the window's thumb template at its place, its icon 58 x 72,
    // given each letter's attacker without a count.
    engine::GameObject* thumb = w->thumb();
    ASSERT_TRUE(thumb);
    EXPECT_EQ(thumb->parent(), w->gameObject()->findChild("thumb/pos"));
    auto* icon = thumb->findChild("btn")->GetComponent<engine::ui::UISprite>();
    EXPECT_EQ(icon->width(), 58);
    EXPECT_EQ(icon->height(), 72);
    ASSERT_EQ(thumbs.size(), 1u);
    std::vector<int32_t> order;
    std::vector<std::string> next;
    auto nextText = [&] {
        return w->gameObject()->findChild("nextBtn/btnLb")->GetComponent<engine::ui::UILabel>()->text();
    };
    order.push_back(w->shown().p_id);
    next.push_back(nextText());
    // The letter's line is laid out as rich text with the attacker's name as its own piece.
    ASSERT_TRUE(w->richText());
    const auto& placed = w->richText()->placedLabels();
    EXPECT_GE(placed.size(), 2u);
    EXPECT_TRUE(std::any_of(placed.begin(), placed.end(),
                            [](const auto& lb) { return lb && lb->text().find("Foe2") != std::string::npos; }));
    // Opening already showed the first letter, so two steps reach the third. The button says
    // "Close" as soon as no letter is left to follow, and the tip is gone by then although the
    // window is still open.
    for (int i = 0; i < 2; ++i) {
        w->onNext();
        order.push_back(w->shown().p_id);
        next.push_back(nextText());
    }
    EXPECT_EQ(order, (std::vector<int32_t>{2, 3, 1}));
    EXPECT_EQ(next, (std::vector<std::string>{"Next", "Next", "Close"}));
    EXPECT_FALSE(Global::use<FoeLetterManager>().getTipsVisible());
    EXPECT_EQ(thumbs, (std::vector<int64_t>{502, 503, 501}));
    EXPECT_EQ(evaluated, thumb);
    ChatHooks::reset();
}

TEST_F(MailWndTest, TheCheckButtonAsksForTheReplayOfTheLettersKind) {
    std::vector<int64_t> escortReplays;
    MailHooks::get().escortReplay = [&](int64_t record) { escortReplays.push_back(record); };
    struct Case {
        int32_t type;
        const char* request; // the request named in the log (no network here), or none
    };
    // Mine and treasure letters ask the server for their replay, while an escort letter goes
    // through the hook and has no request to look for. The record ids end in the type, so the
    // single 9002 at the end proves that the other two never call the hook.
    for (const Case& c : {Case{1, "seize_hint_c2s"}, Case{2, nullptr}, Case{3, "treasure_chip_hint_c2s"}}) {
        auto l = letter(c.type, c.type, 100);
        l.record_id = 9000 + c.type;
        qz_net::foe_letter_add_s2c add;
        add.letter = l;
        receive(add);
        auto* w = dynamic_cast<FoeLetterWnd*>(openWnd(FoeLetterManager::WND));
        ASSERT_TRUE(w) << c.type;
        ASSERT_EQ(w->shown().p_type, c.type);
        const int before = c.request ? named(c.request) : 0;
        release(w->gameObject()->findChild("checkBtn"));
        if (c.request) {
            EXPECT_EQ(named(c.request), before + 1) << c.type;
        }
        EXPECT_TRUE(pw->isOpen(FoeLetterManager::WND)) << "the window stays open";
        // The window is closed and given a few frames so that the next openWnd starts afresh. The
        // letter just shown has left the list, so the next one added is the one shown.
        pw->hide(FoeLetterManager::WND, {});
        frames(3);
    }
    EXPECT_EQ(escortReplays, std::vector<int64_t>{9002});
    MailHooks::reset();
}

TEST_F(MailWndTest, TheGoButtonOfAClosedFeatureOnlyFliesItsUnlockTip) {
    // Each kind of letter leads to a feature with its own lock row. The level 90 is above this
    // player's, and each row has its own tip, so a button that checks the wrong feature shows up
    // as the wrong text.
    tables.feed(R"({"funcopen_proto": {"21": {"open_type": 1, "level": 90, "tips": "GUILD_LOCKED"},
                                       "27": {"open_type": 1, "level": 90, "tips": "MINE_LOCKED"},
                                       "29": {"open_type": 1, "level": 90, "tips": "TREASURE_LOCKED"}}})");
    struct Case {
        int32_t type;
        const char* tip;
        const char* label;
    };
    for (const Case& c : {Case{1, "MINE_LOCKED", "Mines"}, Case{2, "GUILD_LOCKED", "Escort"},
                          Case{3, "TREASURE_LOCKED", "Treasures"}}) {
        auto l = letter(c.type, c.type, 100);
        l.lost_res = {qz_net::rw(30001, 5)};
        qz_net::foe_letter_add_s2c add;
        add.letter = l;
        receive(add);
        auto* w = dynamic_cast<FoeLetterWnd*>(openWnd(FoeLetterManager::WND));
        ASSERT_TRUE(w) << c.type;
        EXPECT_EQ(w->gameObject()->findChild("goBtn/btnLb")->GetComponent<engine::ui::UILabel>()->text(), c.label);
        Global::use<FlyWordManager>().m_tipsList.clear();
        release(w->gameObject()->findChild("goBtn"));
        EXPECT_TRUE(tipShown(c.tip)) << c.type;
        EXPECT_TRUE(pw->isOpen(FoeLetterManager::WND)) << c.type;
        pw->hide(FoeLetterManager::WND, {});
        frames(3);
    }
    // These counts are taken after the loop, so they cover the clicks on all three kinds of
    // letter.
    EXPECT_EQ(named("seize_join_map_c2s"), 0);
    EXPECT_EQ(named("no world manager"), 0) << "nothing goes anywhere";
}

TEST_F(MailTest, ALetterLineNamesTheAttackerAndWhatWasLost) {
    tables.feed(R"({"item_proto": {"30001": {"name": "Ore"}, "30002": {"name": "Wood"}}})");
    auto mine = letter(1, 1, 0);
    mine.lost_res = {qz_net::rw(30001, 100), qz_net::rw(30002, 50)};
    const std::string line = foeLetterLine(FoeLetterVo(mine));
    // Each loss is written as its amount followed by the item's name, and the losses follow one
    // another without a separator. The search starts at the closing link tag after the attacker's
    // name, which leaves the link's own markup out of the check.
    EXPECT_NE(line.find("</a> raided your mine and took 100" + ItemUtil::getItemName(30001) + "50" +
                        ItemUtil::getItemName(30002) + "."),
              std::string::npos)
        << line;
    auto escort = letter(2, 2, 0);
    // An escort letter tells its loss as a percentage: the line ends with "15% of its goods." and
    // the listed item is not named.
    escort.lost_res_percent = 15;
    escort.lost_res = {qz_net::rw(30001, 100)};
    const std::string e = foeLetterLine(FoeLetterVo(escort));
    EXPECT_NE(e.find("</a> robbed your convoy and took 15% of its goods."), std::string::npos) << e;
    // Type 9 is no known kind of letter, so its line is empty.
    EXPECT_EQ(foeLetterLine(FoeLetterVo(letter(3, 9, 0))), "");
}

} // namespace mail_test
} // namespace kt
