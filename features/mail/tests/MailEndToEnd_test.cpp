// From the main city against the loopback peer: a mail with an attachment arrives while the
// player plays, lights the mail dot, and is read in the mailbox window (the peer records the read
// mark); its take button gets the attachment into the bag, which the peer pushes, and the mail
// keeps listing its attachment until it is deleted. The tutorial finds the mail by its kind. In
// the city a foe letter's go button opens the robbed treasure over the letter, or closes the
// letter for the guild's escort tab; and each letter shown is marked read on the server.
#include "defs/GuildDefine.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"
#include "features/guide/GuideServices.h"
#include "features/guild/GuildManager.h"
#include "features/items/ItemManager.h"
#include "features/mail/FoeLetterManager.h"
#include "features/mail/MailManager.h"
#include "features/mail/MailWnd.h"
#include "features/player/TipSources.h"
#include "features/world_map/testing/WorldEntry.h"
#include "tools/peer/ItemAnswers.h"
#include "tools/peer/MailAnswers.h"
#include "tools/peer/testing/ClientHarness.h"

#include <gtest/gtest.h>

namespace kt {
namespace mail_end_to_end_test {

constexpr int64_t MAIL_ID = 90001;
constexpr int32_t ITEM = 300044;
constexpr int32_t TREASURE_CHIP = 555001;

class MailEndToEndTest : public testing::ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        useShippedContent();
        items = std::make_unique<peer::ItemAnswers>(*peer);
        mail = std::make_unique<peer::MailAnswers>(*peer, &world, items.get());
    }
    void TearDown() override {
        ClientHarness::TearDown();
        mail.reset();
        items.reset();
    }
    // A player's tap on the window's control at `path`.
    void tapAt(BaseWnd& wnd, const char* path) {
        engine::GameObject* go = wnd.gameObject()->findChild(path);
        ASSERT_TRUE(go) << path;
        ASSERT_TRUE(tap(go)) << path;
    }
    // The mailbox, opened from the main screen's mail button.
    MailWnd* openMailbox() {
        Global::use<PopWindowManager>().open(MailManager::WND, {});
        MailManager& mgr = Global::use<MailManager>();
        EXPECT_TRUE(runUntil([&] { return mgr.m_wnd && settled(); })) << trace();
        return mgr.m_wnd.get();
    }
    std::unique_ptr<peer::ItemAnswers> items;
    std::unique_ptr<peer::MailAnswers> mail;
};

TEST_F(MailEndToEndTest, AMailArrivesIsReadAndItsAttachmentReachesTheBag) {
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    MailManager& mgr = Global::use<MailManager>();
    EXPECT_FALSE(mgr.getTipVisible());

    qz_net::mi m;
    m.mailid = MAIL_ID;
    m.type = 1;
    m.detail_type = 1004;
    m.title = "Supplies";
    m.content = "For you";
    m.send_time = 1700000000;
    m.systemitems = {qz_net::rw(ITEM, 3)};
    mail->deliver(m);
    ASSERT_TRUE(runUntil([&] { return mgr.getTipVisible(); })) << trace();

    ASSERT_TRUE(openMailbox());
    MailWnd& wnd = *mgr.m_wnd;
    ASSERT_EQ(wnd.rows().size(), 1u);
    // The tutorial asks for the mail by its kind, and points at its row.
    EXPECT_TRUE(GuideHooks::get().hasMailOfDetailType(1004));
    ASSERT_TRUE(wnd.rowObject(0));
    EXPECT_EQ(GuideTargets::find(GuideTargets::AreaType::EMAIL_TYPE, "1004"), wnd.rowObject(0)->findChild("selectBtn"));
    // The mail's row selects it.
    engine::GameObject* select = wnd.rowObject(0)->findChild("selectBtn");
    ASSERT_TRUE(select);
    ASSERT_TRUE(tap(select));
    ASSERT_TRUE(wnd.selected());
    EXPECT_FALSE(mgr.getTipVisible());
    ASSERT_TRUE(runUntil([&] {
        bool read = false;
        mail->with([&](peer::PeerMailWorld& w) { read = w.reads == std::vector<int64_t>{MAIL_ID}; });
        return read;
    })) << trace();

    const int32_t before = Global::use<ItemManager>().getItemNumByProto(ITEM);
    tapAt(wnd, "right/receive/getBtn");
    ASSERT_TRUE(runUntil([&] { return Global::use<ItemManager>().getItemNumByProto(ITEM) == before + 3; })) << trace();
    EXPECT_TRUE(mgr.getMailHaveRewardByType(1));
    std::vector<int64_t> taken;
    mail->with([&](peer::PeerMailWorld& w) { taken = w.taken; });
    EXPECT_EQ(taken, std::vector<int64_t>{MAIL_ID});
}

TEST_F(MailEndToEndTest, AMailLongerThanItsViewScrollsUnderAPlayersDragToItsLastAttachment) {
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    qz_net::mi m;
    m.mailid = MAIL_ID;
    m.type = 1;
    m.detail_type = 1004;
    m.title = "Season's end";
    for (int i = 1; i <= 12; ++i) {
        m.content += "Line " + std::to_string(i) + " of the season's thanks to every lord.\n";
        m.systemitems.push_back(qz_net::rw(ITEM, i));
    }
    m.send_time = 1700000000;
    mail->deliver(m);
    MailManager& mgr = Global::use<MailManager>();
    ASSERT_TRUE(runUntil([&] { return mgr.getTipVisible(); })) << trace();
    MailWnd* wnd = openMailbox();
    ASSERT_TRUE(wnd);
    ASSERT_EQ(wnd->rows().size(), 1u);
    ASSERT_TRUE(tap(wnd->rowObject(0)->findChild("selectBtn")));
    ASSERT_TRUE(runUntil([&] { return settled(); }));
    engine::GameObject* scroll = wnd->gameObject()->findChild("right/receive/scroll");
    engine::GameObject* items = wnd->gameObject()->findChild("right/receive/scroll/items");
    ASSERT_TRUE(scroll && items);
    ASSERT_EQ(items->childCount(), 12u);
    auto* view = scroll->GetComponent<engine::ui::UIPanel>();
    ASSERT_TRUE(view);
    // The end: the last attachment, whole.
    auto endShows = [&] {
        engine::GameObject* last = items->child(items->childCount() - 1);
        std::vector<engine::ui::UIWidget*> parts;
        last->GetComponentsInChildren(parts);
        return !parts.empty() && std::all_of(parts.begin(), parts.end(), [&](engine::ui::UIWidget* w) {
            const auto corners = w->worldCorners();
            return view->isVisible(corners[0]) && view->isVisible(corners[2]);
        });
    };
    ASSERT_FALSE(endShows());
    // The finger goes down in the middle of the mail's view: on its text, then on what lies
    // between the text and the attachments.
    const auto corners = view->worldCorners();
    const engine::Vector2 middle =
        engine::ui::UICamera::mainCamera()->worldToScreenPoint((corners[0] + corners[2]) * 0.5f);
    for (int i = 0; i < 20 && !endShows(); ++i) {
        dragFrom(middle, {0, 150});
        ASSERT_TRUE(runUntil([&] { return settled(); }));
    }
    EXPECT_TRUE(endShows()) << "the last attachment did not come into view";

    // Shown again, the mail starts at its top.
    ASSERT_TRUE(tap(wnd->rowObject(0)->findChild("selectBtn")));
    ASSERT_TRUE(runUntil([&] { return settled(); }));
    EXPECT_FALSE(endShows());
}

// The guild mail is written as a player writes it: a tap on each field gives it the keyboard, and
// what is typed there is what the mail carries. A guild and a greeting in Arabic letters go as
// typed: shaping would send presentation forms in visual order, which match no guild the server
// keeps.
TEST_F(MailEndToEndTest, AGuildMailIsTypedIntoItsFieldsAndAnArabicOneGoesAsTyped) {
    const std::string guild = "\u0627\u0644\u0646\u0633\u0648\u0631";
    const std::string content = "\u0645\u0631\u062D\u0628\u0627 \u064A\u0627 \u0631\u0641\u0627\u0642";
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    Global::use<GuildManager>().data().p_guildid = 9;
    Global::use<GuildManager>().data().p_guildname = guild;
    // The guild's president, who may write to the guild.
    Global::use<GuildManager>().data().p_position = static_cast<int32_t>(GuildDefine::Position::PRESIDENT);
    MailManager& mgr = Global::use<MailManager>();
    ASSERT_TRUE(openMailbox());
    MailWnd& wnd = *mgr.m_wnd;
    tapAt(wnd, "tabs/tab1");
    ASSERT_EQ(wnd.m_currentTab, 1);
    // The guild tab's new-mail button brings the form.
    tapAt(wnd, "left/newMailBtn");
    // The form names the guild; the player deletes the name and types it again, then the greeting
    // (a deletion past the start deletes nothing).
    const std::string named = Global::use<GuildManager>().data().p_guildname;
    const std::pair<const char*, std::string> typing[] = {
        {"right/send/toInput", std::string(named.size(), '\b') + guild},
        {"right/send/contentInput", content}};
    for (const auto& [path, typed] : typing) {
        engine::GameObject* field = wnd.gameObject()->findChild(path);
        ASSERT_TRUE(field) << path;
        auto* input = field->GetComponent<engine::ui::UIInput>();
        ASSERT_TRUE(input) << path;
        tapAt(wnd, path);
        ASSERT_EQ(engine::ui::UIInput::selection(), input) << "a tap on " << path << " gives it the keyboard";
        input->type(typed);
    }
    tapAt(wnd, "right/send/sendBtn");
    std::vector<qz_net::mail_send_c2s> sent;
    ASSERT_TRUE(runUntil([&] {
        mail->with([&](peer::PeerMailWorld& w) { sent = w.sent; });
        return !sent.empty();
    })) << trace();
    EXPECT_EQ(sent[0].toname, guild);
    EXPECT_EQ(sent[0].content, content);
}

TEST_F(MailEndToEndTest, InTheCityAFoeLettersGoButtonOpensWhereTheAttackHappened) {
    world.newRoleLevel = 31; // the package opens the guild and the treasures to this lord
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    FoeLetterManager& letters = Global::use<FoeLetterManager>();
    qz_net::fl escort;
    escort.id = 1;
    escort.type = 2;
    escort.timestamp = 100;
    escort.foe.roleid = 501;
    qz_net::fl treasure;
    treasure.id = 2;
    treasure.type = 3;
    treasure.timestamp = 200;
    treasure.foe.roleid = 502;
    treasure.lost_res = {qz_net::rw(TREASURE_CHIP, 1)};
    mail->addLetter(escort);
    mail->addLetter(treasure);
    ASSERT_TRUE(runUntil([&] { return letters.getFoeDataCount() == 2; })) << trace();
    watchOpens("GemFragmentWnd");
    watchOpens("GuildWnd");
    Global::use<PopWindowManager>().open(FoeLetterManager::WND, {});
    ASSERT_TRUE(runUntil([&] { return bool(letters.m_wnd); })) << trace();
    FoeLetterWnd& wnd = *letters.m_wnd;
    ASSERT_EQ(wnd.shown().p_type, 3);
    auto release = [&](const char* path) {
        engine::GameObject* go = wnd.gameObject()->findChild(path);
        ASSERT_TRUE(go) << path;
        ASSERT_TRUE(tap(go)) << path;
    };

    // The robbed fragment's treasure opens over the letter, naming the robber and the fragment.
    release("goBtn");
    ASSERT_TRUE(runUntil([&] { return !opensOf("GemFragmentWnd").empty(); })) << trace();
    const Args& gem = opensOf("GemFragmentWnd")[0];
    EXPECT_EQ(argAt<int32_t>(gem, 0, 0), TREASURE_CHIP) << "a fragment no treasure lists is its own target";
    EXPECT_EQ(argAt<int64_t>(gem, 1, 0), 502);
    EXPECT_EQ(argAt<int32_t>(gem, 2, 0), TREASURE_CHIP);
    EXPECT_TRUE(wndOpen(FoeLetterManager::WND));
    // The player goes back to the letter.
    Global::use<PopWindowManager>().hide("GemFragmentWnd", {});
    ASSERT_TRUE(runUntil([&] { return !wndOpen("GemFragmentWnd") && settled(); })) << trace();

    // The escort letter closes itself and opens the guild window on its escort tab.
    release("nextBtn");
    ASSERT_EQ(wnd.shown().p_type, 2);
    release("goBtn");
    ASSERT_TRUE(runUntil([&] { return !opensOf("GuildWnd").empty(); })) << trace();
    EXPECT_EQ(argAt<int32_t>(opensOf("GuildWnd")[0], 0, -1), 2);
    EXPECT_FALSE(wndOpen(FoeLetterManager::WND));
}

// Each letter is marked read on the server as it is shown, newest first, and leaves the client's
// list at once: the message button goes with the last one, and the server holds none of them.
TEST_F(MailEndToEndTest, AFoeLetterIsMarkedReadOnTheServerAsItIsShown) {
    ASSERT_TRUE(bootToCity({}, testing::cityShown)) << trace();
    FoeLetterManager& letters = Global::use<FoeLetterManager>();
    for (auto [id, time] : {std::pair{11, 100}, std::pair{12, 300}}) {
        qz_net::fl l;
        l.id = id;
        l.type = 1;
        l.timestamp = time;
        l.foe.roleid = 500 + id;
        mail->addLetter(l);
    }
    ASSERT_TRUE(runUntil([&] { return letters.getFoeDataCount() == 2; })) << trace();
    EXPECT_TRUE(letters.getTipsVisible());
    auto read = [&] {
        std::vector<int32_t> ids;
        mail->with([&](peer::PeerMailWorld& w) { ids = w.lettersRead; });
        return ids;
    };
    Global::use<PopWindowManager>().open(FoeLetterManager::WND, {});
    ASSERT_TRUE(runUntil([&] { return bool(letters.m_wnd); })) << trace();
    EXPECT_EQ(letters.getFoeDataCount(), 1) << "the shown letter left before any answer";
    ASSERT_TRUE(runUntil([&] { return read() == std::vector<int32_t>{12}; })) << trace();
    ASSERT_TRUE(tap(letters.m_wnd->gameObject()->findChild("nextBtn")));
    EXPECT_EQ(letters.getFoeDataCount(), 0);
    EXPECT_FALSE(letters.getTipsVisible());
    ASSERT_TRUE(runUntil([&] { return read() == std::vector<int32_t>{12, 11}; })) << trace();
    mail->with([](peer::PeerMailWorld& w) { EXPECT_TRUE(w.letters.empty()); });
    for (const auto& rq : peer->requests()) {
        if (std::find(rq.ids.begin(), rq.ids.end(), qz_net::foe_letter_read_c2s::MSG_ID) != rq.ids.end()) {
            EXPECT_TRUE(rq.signOk);
        }
    }
}

} // namespace mail_end_to_end_test
} // namespace kt
