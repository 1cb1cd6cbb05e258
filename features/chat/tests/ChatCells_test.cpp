// Chat lines on their shipped layouts: the chat window's message cell (its rich line, the marks
// row closing up, the long press that selects for translation) and the mini chat panel (which
// messages a panel takes, its limit, clearing, the red dot, the one-line cells).
#include "features/chat/ChatCell.h"
#include "features/chat/ChatMiniPanel.h"
#include "features/chat/ChatUtils.h"
#include "features/chat/NewChatCell.h"
#include "features/chat/tests/ChatViewTestSupport.h"
#include "features/mainui/MainUIServices.h"

#include "core/config/ConfigFileParser.h"
#include "engine/Time.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/PlayerTap.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "ui/grid/ChatGrid.h"

#include <gmock/gmock.h>

namespace kt::testing {
namespace {

using ::testing::ElementsAre;
using C = ChatChannelType;

// Flattens a line into one comparable string: a kind letter, a colon, the text and a space for
// each piece. An empty text piece therefore shows as "T: ", and any kind other than link or icon,
// faces included, reads as "T".
std::string kinds(const RichLine& line) {
    std::string out;
    for (const LineItem& i : line.lineItem()) {
        out += (i.type == ChatInfoType::LINK_TEXT ? "L:" : i.type == ChatInfoType::ICON ? "I:" : "T:") + i.text + " ";
    }
    return out;
}

// Sender 0 and the system channel do not by themselves mark a message here; the flag is set by
// hand, and the line test compares each piece's linespecial with it.
ChatVoPtr systemVo(const std::string& text) {
    auto vo = chatVo(C::SYSTEM, 0, text);
    vo->issystem = true;
    return vo;
}

// The second row shows that upper-case tags are recognised and that the text after a link yields a
// piece even when it is empty. In the third the tag has no ">" of its own, so "nogt" comes out as
// plain text and the "b" behind it does not appear. In the last, a player's message, the link tag
// stays literal and the "[" of the colour code is escaped as "[[]", all in one piece.
TEST(ChatCellLine, SystemTextsAreCutIntoLinksPlayerTextsStayOnePlainPiece) {
    struct Case {
        ChatVoPtr vo;
        std::string items;
    } cases[] = {
        {systemVo("no links"), "T:no links "},
        {systemVo(R"(go <A HREF={"TYPE":9,"LEAGUEID":3}>[ffffff]L[-]</a>)"), "T:go  L:[ffffff]L[-] T: "},
        {systemVo(R"(a <a href=nogt</a>b)"), "T:a  T:nogt "},
        {chatVo(C::WORLD, 5, R"(<a href={"TYPE":4,"TEAMID":1}>x</a>[ff0000]y)"),
         R"(T:<a href={"TYPE":4,"TEAMID":1}>x</a>[[]ff0000]y )"},
    };
    for (const Case& c : cases) {
        const RichLine line = NewChatCell::getRichLine(*c.vo);
        EXPECT_EQ(kinds(line), c.items) << c.vo->content;
        for (const LineItem& i : line.lineItem()) {
            EXPECT_EQ(i.linespecial, c.vo->issystem);
        }
    }
    // A voice message gets its own form: an icon piece first, then the length, where 2.5f prints
    // as "2.5s". It bears no system flag and needs no content.
    auto voice = chatVo(C::WORLD, 5);
    voice->isVoice = 1;
    voice->voiceTime = 2.5f;
    EXPECT_EQ(kinds(NewChatCell::getRichLine(*voice)), "I:voice_tag T:2.5s ");
}

// The groups are checked by equality between channels, so a new colour for one channel has to be
// given to its partner as well. Only the team and system colour is also held to a number, in its
// green part.
TEST(ChatCellLine, ChannelNamesTakeTheirChannelsColour) {
    EXPECT_EQ(NewChatCell::channelColor(C::TEAM), NewChatCell::channelColor(C::SYSTEM));
    const engine::Color gold = NewChatCell::channelColor(C::TEAM);
    EXPECT_FLOAT_EQ(gold.g, 215.0f / 255.0f);
    EXPECT_EQ(NewChatCell::channelColor(C::WORLD), NewChatCell::channelColor(C::MAINLAND));
    EXPECT_EQ(NewChatCell::channelColor(C::GUILD), NewChatCell::channelColor(C::FORCE));
    EXPECT_EQ(NewChatCell::channelColor(C::PRIVATE), NewChatCell::channelColor(C::LEAGUE));
}

// The component is added in code onto the shipped layout, unlike the older cell below, which its
// layout carries. A failed assertion in SetUp() keeps the test body from running, so the tests use
// go and cell without checking them.
class NewChatCellTest : public ChatViewTest {
protected:
    void SetUp() override {
        ChatViewTest::SetUp();
        go = layout("Chat/NewChatCell");
        ASSERT_TRUE(go);
        cell = go->AddComponent<NewChatCell>();
        cell->setCellGo(nullptr);
    }
    // The lookup is not checked for null, so the name must be a node under sender/marks in the
    // layout.
    engine::ui::UISprite* mark(const char* name) const {
        return go->findChild(std::string("sender/marks/") + name)->GetComponent<engine::ui::UISprite>();
    }
    engine::GameObject* go = nullptr;
    NewChatCell* cell = nullptr;
};

// The name and the message both hold a colour code and link tags. Removing the markup from the
// name label must give back exactly what was written, followed by the colon; were the name parsed
// as markup, parts of it would be missing.
TEST_F(NewChatCellTest, APlayerNameAndMessageShowAsTheyWereWritten) {
    const std::string evil = R"(n[ff0000]</a><a href={"TYPE":1,"ROLEID":9}>)";
    auto vo = chatVo(C::WORLD, 5, evil + " says [b]hi");
    vo->rolename = evil;
    cell->SetData(vo);
    auto* name = go->findChild("sender/namelb")->GetComponent<engine::ui::UILabel>();
    EXPECT_EQ(engine::ui::text::stripMarkup(name->text()), evil + ":");
    ASSERT_TRUE(cell->richText());
    // Wrapping may spread the message over several labels, so their texts are joined before the
    // comparison, which then does not depend on where the lines break.
    std::string shown;
    for (const auto& t : shownTexts(*cell->richText())) {
        shown += t;
    }
    EXPECT_EQ(shown, evil + " says [b]hi");
    // A link would need a collider to take a click, so a label without one shows that the forged
    // link stayed plain text.
    for (const auto& l : cell->richText()->placedLabels()) {
        EXPECT_FALSE(l->gameObject()->GetComponent<engine::ui::BoxCollider>()); // nothing to click
    }
}

// The short text gives 27 + 83 = 110. The long one gives 189 + 83 = 272, the difference being six
// more lines of 27. Both go through the same cell, so the second height also shows that nothing is
// left over from the first layout.
TEST_F(NewChatCellTest, TheBubbleFitsTheTextAndTheCellReportsIt) {
    cell->SetData(chatVo(C::WORLD, 5, "short")); // one line of 27
    EXPECT_EQ(cell->GetContentHeight(), 27 + 65 + 18);
    cell->SetData(chatVo(C::WORLD, 5, std::string(300, 'a'))); // 46 of 11 units a line of 510: 7 lines
    EXPECT_EQ(cell->GetContentHeight(), 7 * 27 + 65 + 18);
}

// The message prints inside its bubble, below the band where the sender's name and the channel
// stand, for another player's message and the player's own (drawn mirrored), short and long; a
// finger on the name reaches the name, one on the message the bubble.
TEST_F(NewChatCellTest, TheMessagePrintsInItsBubbleBelowTheNameAndEachTakesItsOwnTap) {
    struct Rect {
        float x0, y0, x1, y1;
    };
    // Starts at one corner and widens over all of them, so the result does not depend on the order
    // of the corners, which may differ in a mirrored cell.
    const auto rectOf = [](const engine::ui::UIWidget& w) {
        const auto c = w.worldCorners();
        Rect r{c[0].x, c[0].y, c[0].x, c[0].y};
        for (const auto& v : c) {
            r = {std::min(r.x0, v.x), std::min(r.y0, v.y), std::max(r.x1, v.x), std::max(r.y1, v.y)};
        }
        return r;
    };
    auto* bubble = go->findChild("bubble")->GetComponent<engine::ui::UISprite>();
    auto* name = go->findChild("sender/namelb")->GetComponent<engine::ui::UILabel>();
    auto* channel = go->findChild("sender/channellb")->GetComponent<engine::ui::UILabel>();
    const float slack = 0.01f; // world units of the interface root's scale
    // Four combinations run on one cell, so each layout also has to undo the one before it. isSelf
    // is set by hand along with the role id, because these messages go straight to the cell and
    // not through the chat manager.
    for (const bool own : {false, true}) {
        for (const std::string& text : {std::string("short"), std::string(300, 'a')}) {
            SCOPED_TRACE(std::string(own ? "own, " : "another's, ") + std::to_string(text.size()) + " letters");
            auto vo = chatVo(C::WORLD, own ? kSelfId : 5, text);
            vo->isSelf = own;
            cell->SetData(vo);
            const Rect b = rectOf(*bubble);
            const Rect n = rectOf(*name);
            const Rect ch = rectOf(*channel);
            for (const Rect& head : {n, ch}) {
                EXPECT_GE(head.y0, b.y0 - slack);
                EXPECT_LE(head.y1, b.y1 + slack);
            }
            // Without this check the loop below would pass on an empty list, and front() further
            // down would have no element.
            ASSERT_FALSE(cell->richText()->placedLabels().empty());
            for (const auto& l : cell->richText()->placedLabels()) {
                const Rect t = rectOf(*l);
                EXPECT_GE(t.x0, b.x0 - slack);
                EXPECT_LE(t.x1, b.x1 + slack);
                EXPECT_GE(t.y0, b.y0 - slack);
                // Larger y is higher up. The top of each message label has to stay at or below the
                // lower edge of both the name and the channel, whichever of the two reaches
                // further down.
                EXPECT_LE(t.y1, std::min(n.y0, ch.y0) + slack) << "the message reaches into the name's band";
            }
            const auto onName = engine::ui::PlayerTap::aim(name->gameObject());
            EXPECT_TRUE(onName.lands) << engine::ui::PlayerTap::pathOf(onName.hit);
            const engine::GameObject* first = cell->richText()->placedLabels().front()->gameObject();
            // The target is the bubble but the point is that of the first message label, so this
            // tests a finger on the text itself: the tap there has to reach the bubble behind it.
            const auto onMessage =
                engine::ui::PlayerTap::aim(bubble->gameObject(), engine::ui::UICamera::screenPointOf(first));
            EXPECT_TRUE(onMessage.lands) << engine::ui::PlayerTap::pathOf(onMessage.hit);
        }
    }
}

// A count of 0 hides the like mark while 2 shows the hate mark, so the row has a gap to close. The
// x of -34 is the place the like mark would take if it were shown.
TEST_F(NewChatCellTest, HiddenMarksLetTheFollowingOnesMoveUp) {
    auto vo = chatVo(C::WORLD, 5);
    vo->iconid = 3;
    vo->p_belike = 0;
    vo->p_behate = 2;
    vo->p_king_guild_tag = 1;
    cell->SetData(vo);
    ASSERT_TRUE(mark("kingtagsp")->gameObject()->activeSelf());
    ASSERT_FALSE(mark("liketagsp")->gameObject()->activeSelf());
    ASSERT_TRUE(mark("hatetagsp")->gameObject()->activeSelf());
    EXPECT_EQ(mark("hatetagsp")->gameObject()->transform()->localPosition().x, -34.0f); // the like tag's place

    // The tag value stays 1 and only the channel changes, so the channel alone hides the mark.
    // Setting the same message again also shows that a mark already visible is switched off.
    vo->type = C::MAINLAND; // no king-guild tag in a mainland channel
    cell->SetData(vo);
    EXPECT_FALSE(mark("kingtagsp")->gameObject()->activeSelf());
}

// The limit is strict: 500 ms does not select, 501 ms does. A vertical drag of 11 cancels the
// press, as it would when scrolling the list, while a sideways drag of 40 leaves it alone.
TEST_F(NewChatCellTest, ALongPressOfMoreThanHalfASecondSelects) {
    // Selecting serves translation, which counts as open only with an address configured, so one
    // is set before the presses.
    ConfigFileParser::Instance().addValue("SETTING", TranslatManager::URL_SETTING, "https://translate.test/");
    ASSERT_TRUE(TranslatManager::isOpen());
    auto vo = chatVo(C::WORLD, 5);
    cell->SetData(vo);
    struct Case {
        int64_t heldMs;
        float dragY, dragX;
        bool selected;
    } cases[] = {{500, 0, 0, false}, {501, 0, 0, true}, {501, 11, 0, false}, {501, 0, 40, true}};
    for (const Case& c : cases) {
        // One cell serves all cases, so the selection left by the previous case is cleared first.
        // The clock is advanced in microseconds, 501 ms being 501000, and the press is judged in
        // Update(), so both steps must come between pressing and releasing.
        cell->cancelSelect(false);
        cell->onPressBg(true);
        cell->onDragBg({c.dragX, c.dragY});
        engine::Time::advanceFrame(c.heldMs * 1000);
        cell->Update();
        EXPECT_EQ(cell->isSelected(), c.selected) << c.heldMs << " " << c.dragY;
        // A press is still pending only when it has neither selected nor been cancelled. That
        // holds for the first case alone; in the other three the selection or the vertical drag
        // has ended it.
        EXPECT_EQ(cell->isPressing(), !c.selected && c.dragY == 0 && c.heldMs <= 500);
        cell->onPressBg(false);
    }
    // The player's own messages and system messages never begin a press, so there is no need to
    // advance the clock for them.
    for (auto& own : {chatVo(C::WORLD, kSelfId), systemVo("s")}) {
        own->isSelf = own->roleid == kSelfId;
        cell->SetData(own);
        cell->onPressBg(true);
        EXPECT_FALSE(cell->isPressing());
    }
    // The setting lives in a singleton that outlasts this test, so it is emptied again to keep
    // translation closed for later ones.
    cell->cancelSelect(false);
    ConfigFileParser::Instance().addValue("SETTING", TranslatManager::URL_SETTING, "");
}

// The battle begins after the message is set, so the refusal has to be decided at the click.
// ElementsAre also demands that this is the only tip.
TEST_F(NewChatCellTest, NamesAreNotInspectedFromABattle) {
    cell->SetData(chatVo(C::WORLD, 5));
    inBattle = true;
    cell->onNameClick();
    EXPECT_THAT(tips(), ElementsAre("You cannot view players during a battle."));
}

// accepts() is static, so the rule is tested without building a panel. In peace the world panel
// takes world, guild, private and system messages. In a league war it takes mainland, force and
// league messages and refuses guild ones. A mainland panel refuses even its own channel until the
// war flag is set.
TEST(ChatMiniPanelFilter, APanelTakesItsChannelOnItsMap) {
    struct Case {
        C panel, message;
        bool leagueWar, taken;
    } cases[] = {
        {C::WORLD, C::WORLD, false, true},        {C::WORLD, C::GUILD, false, true},
        {C::WORLD, C::PRIVATE, false, true},      {C::WORLD, C::SYSTEM, false, true},
        {C::WORLD, C::TEAM, false, false},        {C::WORLD, C::MAINLAND, false, false},
        {C::WORLD, C::MAINLAND, true, true},      {C::WORLD, C::FORCE, true, true},
        {C::WORLD, C::LEAGUE, true, true},        {C::WORLD, C::GUILD, true, false},
        {C::MAINLAND, C::MAINLAND, false, false}, {C::MAINLAND, C::MAINLAND, true, true},
        {C::GUILD, C::GUILD, false, true},        {C::GUILD, C::WORLD, false, false},
        {C::TEAM, C::WORLD, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChatMiniPanel::accepts(c.panel, *chatVo(c.message, 5), c.leagueWar), c.taken)
            << static_cast<int>(c.panel) << " " << static_cast<int>(c.message) << " " << c.leagueWar;
    }
}

// The older cell, as a layout that names it carries it.
class OlderChatCellTest : public ChatViewTest {
protected:
    // The cell type is registered before the layout is loaded, since the layout itself names the
    // component. That is why it is fetched with GetComponent and not added.
    void SetUp() override {
        ChatViewTest::SetUp();
        registerChatCell();
        go = layout("Chat/ChatCell");
        ASSERT_TRUE(go);
        cell = go->GetComponent<ChatCell>();
        ASSERT_TRUE(cell) << "the layout carries no cell";
    }
    std::string text(const char* path) const {
        return engine::ui::text::stripMarkup(go->findChild(path)->GetComponent<engine::ui::UILabel>()->text());
    }
    engine::GameObject* go = nullptr;
    ChatCell* cell = nullptr;
};

// The name means different people: for an own private message it is the recipient, for another
// player's message the sender. An own world message ignores it and shows the main character's
// name, which is why "Bob" is set in every row and "Me" only in the character data.
TEST_F(OlderChatCellTest, OnlyTheMessagesHalfShowsWithTheSendersName) {
    struct Case {
        ChatChannelType type;
        int64_t roleid;
        const char* half;
        std::string name;
        const char* channel;
    };
    // This separator follows a sender's name; the recipient of an own private message is followed
    // by a plain ":" instead.
    const std::string colon = "\xEF\xBC\x9A";
    const Case cases[] = {
        // An own private message names its recipient.
        {C::PRIVATE, testing::kSelfId, "right", "To Bob:", "Private"},
        {C::WORLD, testing::kSelfId, "right", "Me" + colon, "World"},
        {C::PRIVATE, 9, "left", "Bob" + colon, "Private"},
    };
    Global::use<MainCharManager>().getMainCharData()->init(AttrKeyDefine::ATTR_NAME, std::string("Me"));
    for (const Case& c : cases) {
        auto vo = chatVo(c.type, c.roleid, "psst");
        vo->rolename = "Bob";
        cell->SetData(vo);
        // Both halves are checked each time because the cell is reused: going from the second row
        // to the third has to hide the right half as well as show the left.
        const bool right = std::string(c.half) == "right";
        EXPECT_EQ(go->findChild("right")->activeSelf(), right) << c.name;
        EXPECT_EQ(go->findChild("left")->activeSelf(), !right) << c.name;
        EXPECT_EQ(text((std::string(c.half) + "/bubble/namelb").c_str()), c.name);
        EXPECT_EQ(text((std::string(c.half) + "/bubble/channellb").c_str()), c.channel);
    }
}

// The heights come to 74 for one line and 317 for ten, and the cell adds 12 to each, giving 86 and
// 329. The width does not shrink to fit two letters but stays at 262, and the long text widens it
// to 384 before it wraps.
TEST_F(OlderChatCellTest, TheBubbleGrowsWithTheTextWithinItsBounds) {
    cell->SetData(chatVo(C::WORLD, 9, "hi"));
    auto* bubble = go->findChild("left/bubble")->GetComponent<engine::ui::UISprite>();
    EXPECT_EQ(bubble->height(), 27 + 41 + 6); // one line and the margins
    EXPECT_EQ(bubble->width(), 262);
    EXPECT_EQ(cell->GetContentHeight(), bubble->height() + 12);
    cell->SetData(chatVo(C::WORLD, 9, std::string(300, 'a'))); // 31 of 11 units a line of 340: 10 lines
    EXPECT_EQ(bubble->height(), 10 * 27 + 41 + 6);
    EXPECT_EQ(bubble->width(), 384);
    EXPECT_EQ(cell->GetContentHeight(), bubble->height() + 12);
    // The channel's colour with its outline.
    auto* channel = go->findChild("left/bubble/channellb")->GetComponent<engine::ui::UILabel>();
    EXPECT_FLOAT_EQ(channel->color().g, 1.0f);
    EXPECT_EQ(channel->effectStyle(), engine::ui::UILabel::Effect::Outline);
    EXPECT_EQ(ChatCell::channelOutline(C::TEAM), ChatCell::channelOutline(C::SYSTEM));
}

class ChatMiniPanelTest : public ChatViewTest {
protected:
    // The limit and the tip switch are assigned before init(), so they are in place when the panel
    // starts. The default limit of 2 lets three accepted messages already push one out.
    ChatMiniPanel* panel(C channel, int32_t max = 2, bool needTip = true) {
        engine::GameObject* go = layout("Chat/ChatMiniPanel");
        auto* p = go->AddComponent<ChatMiniPanel>();
        p->MaxShowNum = max;
        p->m_needTip = needTip;
        p->init(60, 1000, channel, true); // wide enough for the texts a line shows
        return p;
    }
    // Joins the labels of each cell into one string and keeps the order of the cells, so the
    // expected lists read from the oldest line to the newest.
    static std::vector<std::string> lines(const ChatMiniPanel& p) {
        std::vector<std::string> out;
        for (const auto& c : p.cells()) {
            auto* cell = c->GetComponent<ChatMiniCell>();
            std::string s;
            for (const auto& t : shownTexts(*cell->richText())) {
                s += t;
            }
            out.push_back(s);
        }
        return out;
    }
};

// Of the four messages the world panel refuses the team one. "one" and "sys" fill the limit of 2,
// then "three" pushes "one" out.
TEST_F(ChatMiniPanelTest, ANewLineAtTheLimitDropsTheOldestAndClearingFollowsTheChannel) {
    ChatMiniPanel* p = panel(C::WORLD);
    p->addChatInfo(chatVo(C::WORLD, 5, "one"));
    p->addChatInfo(chatVo(C::TEAM, 5, "team"));
    p->addChatInfo(systemVo("sys"));
    p->addChatInfo(chatVo(C::GUILD, 6, "three"));
    EXPECT_THAT(lines(*p), ElementsAre("【System】sys", "【Guild】r6:three"));
    // The grid is counted as well as the panel's own list, so a dropped line must also leave the
    // grid and not linger there on screen.
    EXPECT_EQ(p->grid()->GetChildList().size(), 2u);

    // Naming the panel's own channel clears nothing, as the panel already shows it. NULL_ empties
    // the panel, yet its channel stays WORLD, so it goes on filtering as before.
    p->clearChatInfo(C::WORLD); // its own channel: kept
    EXPECT_EQ(p->cells().size(), 2u);
    p->clearChatInfo(C::NULL_);
    EXPECT_TRUE(p->cells().empty());
    EXPECT_EQ(p->channel(), C::WORLD);
}

TEST_F(ChatMiniPanelTest, AGuildMessageOfAnotherPlayerLightsTheDotWhereItIsWanted) {
    ChatMiniPanel* world = panel(C::WORLD);
    ChatMiniPanel* quiet = panel(C::GUILD, 2, false);
    // The message enters through the chat manager, so both panels hear of it the way they do in
    // play. Its sender, 6, is another player; only the panel's tip switch decides which one lights
    // the dot.
    chat().addChat(chatVo(C::GUILD, 6, "g"), false);
    EXPECT_TRUE(world->tipShown());
    EXPECT_FALSE(quiet->tipShown());
}

// The name stands between the channel tag and the message in one line. If it were read as markup,
// the colour code and the tags would be missing from the shown text and the exact match would
// fail.
TEST_F(ChatMiniPanelTest, APlayerNameInTheLineShowsAsText) {
    ChatMiniPanel* p = panel(C::WORLD);
    const std::string evil = R"([ff0000]x</a><a href={"TYPE":4,"OUTPOSTID":1,"TEAMID":2}>y)";
    auto vo = chatVo(C::WORLD, 5, "hi");
    vo->rolename = evil;
    p->addChatInfo(vo);
    EXPECT_THAT(lines(*p), ElementsAre("【World】" + evil + ":hi"));
}

// The main screen's layout carries what the panel binds: the HUD's strip shows the world's lines.
TEST_F(ChatMiniPanelTest, TheMainScreensMiniChatShowsTheLatestLines) {
    engine::GameObject* hud = layout("MainUI/MainUI");
    ASSERT_TRUE(hud);
    engine::GameObject* node = hud->findChild("TopLeft/MiniChat");
    ASSERT_TRUE(node);
    // The hooks have to be installed before attachMiniChat() is called, since the main screen
    // reaches the chat panel only through them. The cast checks that the attached object really is
    // a ChatMiniPanel.
    installChatMiniPanelHooks();
    auto* p = dynamic_cast<ChatMiniPanel*>(MainUIHooks::get().attachMiniChat(*node));
    ASSERT_TRUE(p);
    chat().addChat(chatVo(C::WORLD, 5, "one"), false);
    chat().addChat(chatVo(C::WORLD, 5, "two"), false);
    chat().addChat(chatVo(C::WORLD, 5, "three"), false);
    // Three messages leave two cells. The test sets no limit here, so the 2 comes from the panel
    // as the main screen attaches it.
    EXPECT_EQ(p->cells().size(), 2u);
    ASSERT_TRUE(p->grid());
    // The hooks are reached through a static accessor, so they are reset to keep this test's panel
    // hook out of later tests.
    MainUIHooks::reset();
}

// The battle screen lays the strip into its own panel, deeper than the strip's lines: the lines
// still draw over the strip's background, and a tap on a line reaches the line.
TEST_F(ChatMiniPanelTest, AStripLaidIntoADeeperScreenShowsItsLinesOverItsBackground) {
    engine::GameObject* screen = layout("Battle/BattleUI");
    engine::GameObject* strip = layout("MainUI/MiniChat");
    ASSERT_TRUE(screen && strip);
    engine::GameObject* corner = screen->findChild("LeftBottom");
    ASSERT_TRUE(corner);
    // The parent is set first because the local position that follows is measured from it.
    strip->setParent(corner);
    strip->transform()->setLocalPosition({-23.0f, 140.0f, 0.0f});
    auto* p = strip->AddComponent<ChatMiniPanel>();
    p->init(0, 0, C::TEAM, true);
    chat().addChat(chatVo(C::TEAM, 5, "hold the king"), false);
    // Several frames pass before depths and taps are read, so the checks see the settled layout
    // and not the state right after the message was added.
    for (int i = 0; i < 5; ++i) {
        frame();
    }
    ASSERT_EQ(p->cells().size(), 1u);
    const auto* lines = strip->findChild("scroll")->findComponent<engine::ui::UIPanel>();
    // The comparison is strict: the panel holding the lines must lie above the panel of the screen
    // the strip was moved into, or the strip's background could cover them.
    EXPECT_GT(lines->depth(), screen->findComponent<engine::ui::UIPanel>()->depth());
    engine::GameObject* back = p->cells().front()->findChild("back");
    ASSERT_TRUE(back);
    // The target is the background of the line's own cell. If something else takes the tap, the
    // failure names its path, or "nothing" when no object was hit.
    const engine::ui::PlayerTap::Aim aim = engine::ui::PlayerTap::aim(back);
    EXPECT_TRUE(aim.lands) << "a tap on the line lands on "
                           << (aim.hit ? engine::ui::PlayerTap::pathOf(aim.hit) : std::string("nothing"));
}

} // namespace
} // namespace kt::testing
