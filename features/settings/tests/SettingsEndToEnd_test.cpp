// Gift codes and renaming against the loopback game-server peer: the real transport and
// dispatcher, the peer's gift codes, rename cards and player name.
#include "features/settings/tests/SettingTestSupport.h"
#include "tools/peer/testing/ClientHarness.h"

#include "defs/AttrKeyDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/ui/UIInput.h"
#include "features/settings/ChangeNameWnd.h"
#include "features/settings/GiftCodeWnd.h"
#include "protocol/heartbeat_world_init.h"
#include "protocol/offer_fund_giftcard.h"
#include "protocol/role_stamina.h"
#include "tools/peer/SettingsAnswers.h"
#include "ui/fly/FlyWordHooks.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

// Drives the gift code and rename windows with clicks and typed text while a loopback peer
// answers, so an outcome can be checked on both ends: tips, labels and recorded lines on the
// client, request ids and the answers' world on the peer. SetUp starts the peer before it builds
// the answers on it, then feeds in the player's first attributes. Checks that depend on a reply
// wait in runRealTime; what the client decides alone is checked without the peer's help. The
// peer's card count and the fixture's own `cards` are separate values, and a test sets whichever
// side its case needs.
class SettingsEndToEndTest : public testing::SettingTest {
protected:
    void SetUp() override {
        SettingTest::SetUp();
        session.wire(scheduler->gameObject());
        ASSERT_TRUE(session.startPeer());
        // A failed start returns from SetUp at the assertion above, so this dereference is not
        // reached and the test body does not run.
        answers = std::make_unique<peer::SettingsAnswers>(*session.peer);
        // The reward result window belongs to a later feature: a stand-in notes what it was given.
        pw->registFunc(
            WndNameDefine::BOX_REWARD_SUCCESS_WND,
            [this](const std::vector<engine::GameObject*>& objs, const Args& list) -> BaseWnd* {
                engine::GameObject* go = instantiateWindowLayout(objs, WindowLayer::Wnd, "BoxSuccessWnd");
                if (!go) {
                    return nullptr;
                }
                // Argument 0 is the reward kind and argument 1 the list, with -1 and an empty list
                // as fallbacks. Two rewards of kind 6 give "rewards kind 6 items 2", the line the
                // gift code test waits for.
                const auto rewards = argAt<std::vector<qz_net::rw>>(list, 1, {});
                record("rewards kind " + std::to_string(argAt<int32_t>(list, 0, -1)) + " items " +
                       std::to_string(rewards.size()));
                return go->AddComponent<BaseWnd>();
            },
            [](const Args&) {});
        // The player as the log-in left it.
        qz_net::init_role_info_s2c init;
        // The message is handed straight to the client, without the peer. "Lord" is the name the
        // rename window later shows as the current one.
        init.role_attr.objectid = 700001;
        init.role_attr.attrs.emplace_back(static_cast<uint32_t>(AttrKeyDefine::ATTR_NAME),
                                          qz_net::KvValue(std::string("Lord")));
        receive(init);
    }
    void TearDown() override {
        // The session was wired to the base fixture's scheduler object, so it ends before that
        // fixture is taken down.
        session.tearDown();
        SettingTest::TearDown();
    }
    // Replies come over a real transport, so a fixed number of frames could end too early; this
    // keeps running frames until the predicate holds.
    bool runRealTime(const std::function<bool()>& pred) {
        return testing::PeerSession::runRealTime([this](double ms) { frame(ms); }, pred);
    }
    bool saw(const std::string& line) { return std::find(seen.begin(), seen.end(), line) != seen.end(); }
    bool tipShown(const std::string& tip) {
        auto& l = Global::use<FlyWordManager>().m_tipsList;
        return std::find(l.begin(), l.end(), tip) != l.end();
    }
    std::string playerName() {
        return Global::use<MainCharManager>().getMainCharData()->getValueString(AttrKeyDefine::ATTR_NAME).value_or("");
    }
    static void type(engine::Ref<engine::ui::UIInput>& in, const std::string& text) {
        ASSERT_TRUE(in);
        in->setValue(text);
    }
    // How many requests of that id reached the peer.
    int sent(uint32_t id) {
        int n = 0;
        for (const auto& rq : session.peer->requests()) {
            // One request can carry several ids, so the matches inside each are summed rather than
            // the requests counted.
            n += static_cast<int>(std::count(rq.ids.begin(), rq.ids.end(), id));
        }
        return n;
    }
    peer::PeerSettingsWorld world() {
        peer::PeerSettingsWorld copy;
        // The state is copied inside the callback, so a test compares a snapshot that later
        // requests cannot change.
        answers->with([&](peer::PeerSettingsWorld& w) { copy = w; });
        return copy;
    }

    testing::PeerSession session;
    std::unique_ptr<peer::SettingsAnswers> answers;
};

TEST_F(SettingsEndToEndTest, AGiftCodeIsAcceptedOnceThenRefusedAndTheWindowStaysOpen) {
    answers->with([](peer::PeerSettingsWorld& w) {
        // The key has two leading spaces and one trailing. A client that trimmed the text would
        // fail the comparison with codesAsked at the end.
        w.giftCodes["  Spring 26 "] = {qz_net::rw(31, 2), qz_net::rw(32, 1)};
    });
    ASSERT_TRUE(openWnd(WndNameDefine::GIFT_CODE_WND_NAME));
    GiftCodeWnd* w = mgr().m_giftcodewnd.get();
    ASSERT_TRUE(w);
    type(w->m_input, "  Spring 26 "); // spaces and case go out as typed
    click(w->gameObject()->findChild("content/surebtn"));
    ASSERT_TRUE(runRealTime([&] { return saw("rewards kind 6 items 2"); }));
    EXPECT_TRUE(pw->isOpen(WndNameDefine::GIFT_CODE_WND_NAME));
    // The field keeps its text after success, so the next click sends the same code again without
    // retyping.
    EXPECT_EQ(w->m_input->value(), "  Spring 26 ");

    click(w->gameObject()->findChild("content/surebtn"));
    ASSERT_TRUE(runRealTime([&] { return tipShown("That gift code has already been used."); }));
    type(w->m_input, "WINTER");
    click(w->gameObject()->findChild("content/surebtn"));
    ASSERT_TRUE(runRealTime([&] { return tipShown("That gift code does not exist."); }));
    EXPECT_TRUE(pw->isOpen(WndNameDefine::GIFT_CODE_WND_NAME));
    // All three attempts are listed, the repeated one included: the client does not remember used
    // codes but leaves the refusal to the peer.
    EXPECT_EQ(world().codesAsked, (std::vector<std::string>{"  Spring 26 ", "  Spring 26 ", "WINTER"}));
    // Still one result window after three requests, so neither refusal opened another.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "rewards kind 6 items 2"), 1);
}

TEST_F(SettingsEndToEndTest, AnEmptyCodeSendsNothingAndAPurchaseCodeOpensItsWindow) {
    ASSERT_TRUE(openWnd(WndNameDefine::GIFT_CODE_WND_NAME));
    GiftCodeWnd* w = mgr().m_giftcodewnd.get();
    ASSERT_TRUE(w);
    // Reading the tips also empties the list, so the comparison after the click sees only what the
    // click caused.
    tips();
    click(w->gameObject()->findChild("content/surebtn"));
    EXPECT_EQ(tips(), std::vector<std::string>{"Enter a gift code"});
    // Gives a request that was merely queued some frames to go out before the count is taken.
    frames(5);
    EXPECT_EQ(sent(qz_net::giftcard_get_c2s::MSG_ID), 0);

    Services<FlyWordHooks>::get().openBuyMoneyWnd = [this](bool own) { record(own ? "buy money own" : "buy money"); };
    qz_net::giftcard_errno_s2c refused;
    // This refusal is injected directly. It must lead to the purchase hook, called with true, and
    // add no tip of its own.
    refused.err_no = 10032;
    receive(refused);
    EXPECT_TRUE(saw("buy money own"));
    EXPECT_TRUE(tips().empty());
    // The hook captures this fixture, so it must not stay installed after the test.
    Services<FlyWordHooks>::reset();
}

TEST_F(SettingsEndToEndTest, ARenameReachesThePlayersStoreThroughTheAttributeUpdate) {
    // The card has to exist on both sides: here for the peer's answer, and in `cards` for the
    // client, whose window shows it as "x1".
    answers->with([](peer::PeerSettingsWorld& w) { w.renameCards = 1; });
    cards = 1;
    ASSERT_TRUE(openWnd(WndNameDefine::CHANGE_NAME_WND_NAME));
    ChangeNameWnd* w = mgr().m_changenamewnd.get();
    ASSERT_TRUE(w);
    EXPECT_EQ(textAt(w->gameObject(), "curnameLb"), "Lord");
    EXPECT_EQ(textAt(w->gameObject(), "numLb"), "x1");
    std::vector<std::string> heard;
    World::AttrListener listener(this, [&](int32_t, const World::AttrValue&, const World::AttrValue& now) {
        const std::string* text = now.get_if<std::string>();
        heard.push_back(text ? *text : "(not a text)");
    });
    Global::use<MainCharManager>().registerPropertyFunc(AttrKeyDefine::ATTR_NAME, listener);

    type(w->m_input, "[ff0000]Nova[-]"); // markup codes are not part of the name
    click(w->gameObject()->findChild("sureBtn"));
    ASSERT_TRUE(runRealTime([&] { return playerName() == "Nova"; }));
    // A single entry means listeners were told once; a further notification, even with the same
    // text, would add a second one.
    EXPECT_EQ(heard, std::vector<std::string>{"Nova"});
    // The peer also received the plain name, so the markup is removed before sending and not only
    // for display.
    EXPECT_EQ(world().renamesAsked, std::vector<std::string>{"Nova"});
    EXPECT_TRUE(tipShown("Name changed"));
    EXPECT_TRUE(closes(WndNameDefine::CHANGE_NAME_WND_NAME));
    Global::use<MainCharManager>().unregisterPropertyFunc(AttrKeyDefine::ATTR_NAME, listener);
}

TEST_F(SettingsEndToEndTest, WithoutACardTheRenameOffersThePurchaseAndABoughtCardCountsAtOnce) {
    ASSERT_TRUE(openWnd(WndNameDefine::CHANGE_NAME_WND_NAME));
    ChangeNameWnd* w = mgr().m_changenamewnd.get();
    ASSERT_TRUE(w);
    click(w->gameObject()->findChild("sureBtn")); // the field is empty: the card comes first
    ASSERT_TRUE(runRealTime([&] { return static_cast<bool>(mgr().m_changenametipwnd); }));
    // The missing card stops the rename on the client: the purchase window opens and no rename
    // request leaves.
    EXPECT_EQ(sent(qz_net::pay_to_rename_c2s::MSG_ID), 0);
    ChangeNameTipsWnd* buy = mgr().m_changenametipwnd.get();
    EXPECT_EQ(textAt(buy->gameObject(), "cost/costLb"), "0"); // no price row in this content

    // Cleared so that the later comparison of the whole list covers the purchase alone.
    seen.clear();
    click(buy->gameObject()->findChild("sureBtn"));
    // Set before the wait, so the count is already 1 when the purchase answer is handled and the
    // open rename window can go to "x1" without being reopened.
    cards = 1; // the bag the card arrives in
    ASSERT_TRUE(runRealTime([&] { return tipShown("Rename Card bought"); }));
    EXPECT_EQ(seen, std::vector<std::string>{"profile recount"});
    EXPECT_EQ(textAt(w->gameObject(), "numLb"), "x1");
    EXPECT_TRUE(closes(WndNameDefine::CHANGE_NAME_TIP_WND_NAME));
    EXPECT_EQ(world().renameCards, 1);

    // A name of markup codes only is empty.
    tips();
    // With a card now held, the same button gets past the card check and reaches the name check.
    // Removing "[b]" and "[-]" leaves nothing, so the tip appears and the peer is never asked.
    type(w->m_input, "[b][-]");
    click(w->gameObject()->findChild("sureBtn"));
    EXPECT_EQ(tips(), std::vector<std::string>{"Please enter a name."});
    EXPECT_TRUE(world().renamesAsked.empty());
}

} // namespace
} // namespace kt
