// The chat window's refusals as a player reads them in English, on the package's content: a send
// with nothing typed asks for a message, a private message with no one chosen asks for the player.
#include "defs/ChatDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/ui/UIInput.h"
#include "features/chat/ChatWnd.h"
#include "tools/peer/testing/ClientHarness.h"
#include "ui/windows/PopWindowManager.h"

#include <gtest/gtest.h>

namespace kt {
namespace chat_refusal_texts_test {
namespace {

using C = ChatChannelType;

class ChatRefusalTextsTest : public testing::ClientHarness {
protected:
    void SetUp() override {
        ClientHarness::SetUp();
        useShippedContent();
        ASSERT_TRUE(bootToWorld()) << trace();
    }
    // The chat window opened on a channel, come to rest where the player's finger meets it.
    ChatWnd* openOn(C channel) {
        pw->open(WndNameDefine::CHAT_WND, {channel});
        ChatWnd* wnd = nullptr;
        runUntil([&] {
            wnd = dynamic_cast<ChatWnd*>(pw->getWndByname(WndNameDefine::CHAT_WND));
            return wnd && wnd->chatInput() && settled();
        });
        runUntil([] { return false; }, 200); // the window's slide comes to rest
        return wnd;
    }
};

TEST_F(ChatRefusalTextsTest, AnEmptySendAsksForAMessageAndAPrivateOneForItsRecipient) {
    ChatWnd* wnd = openOn(C::WORLD);
    ASSERT_TRUE(wnd) << trace();
    engine::GameObject* send = wnd->gameObject()->findChild("input/sendBtn");
    ASSERT_TRUE(send);
    wnd->chatInput()->input()->setValue("");
    ASSERT_TRUE(tap(send)) << trace();
    EXPECT_TRUE(runUntil([&] { return tipSeen("Type a message first."); })) << lastTip();
    pw->hide(WndNameDefine::CHAT_WND, {});
    ASSERT_TRUE(runUntil([&] { return !pw->isOpen(WndNameDefine::CHAT_WND); })) << trace();

    wnd = openOn(C::PRIVATE);
    ASSERT_TRUE(wnd) << trace();
    send = wnd->gameObject()->findChild("input/sendBtn");
    wnd->chatInput()->input()->setValue("hello");
    ASSERT_TRUE(tap(send)) << trace();
    EXPECT_TRUE(runUntil([&] { return tipSeen("Choose a player to send your private message to."); })) << lastTip();
}

} // namespace
} // namespace chat_refusal_texts_test
} // namespace kt
