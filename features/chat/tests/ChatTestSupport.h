/*
 * Prepares the chat manager for a test and replaces its calls to other features with recorders and
 * switches. SetUp needs the player fixture first, then sets the player's id, installs the manager
 * and fills the hooks; TearDown runs the other way.
 */
#pragma once
// The chat feature on the window framework's blank layouts: the chat manager in the registry, the
// player's own role id set, the upward calls of the chat recorded, and small makers of messages.
#include "core/PlayerIds.h"
#include "features/chat/ChatItemServices.h"
#include "features/chat/ChatManager.h"
#include "features/chat/ChatServices.h"
#include "features/player/tests/PlayerTestSupport.h"

#include "protocol/chat.h"

#include <string>

namespace kt::testing {

// ChatPeerTest gives the peer's own player this same id, so both sides agree on who "self" is.
inline constexpr int64_t kSelfId = 77;

// The sender's name follows from the id: role 5 is called "r5".
inline qz_net::chat_info chatInfo(ChatChannelType type, int64_t roleid, const std::string& text = "hi") {
    qz_net::chat_info c;
    c.type = static_cast<int32_t>(type);
    c.role.roleid = roleid;
    c.role.rolename = "r" + std::to_string(roleid);
    c.msginfo = text;
    return c;
}

inline ChatVoPtr chatVo(ChatChannelType type, int64_t roleid, const std::string& text = "hi") {
    return std::make_shared<ChatVo>(chatInfo(type, roleid, text));
}

class ChatTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        // The id is set in the character data and in PlayerIds; the two must agree.
        Global::use<MainCharManager>().getMainCharData()->init(AttrKeyDefine::ATTR_ID, kSelfId);
        PlayerIds::joined(RoleId(kSelfId));
        Global::install<ChatManager>();
        auto& h = ChatHooks::get();
        h.friendAddChatCell = [this](const ChatVoPtr& vo) { record("friend chat " + std::to_string(vo->roleid)); };
        h.friendUpdateTipVisible = [this](int32_t t) { record("friend tip " + std::to_string(t)); };
        h.isHaveGuild = [this] { return inGuild; };
        ChatItemHooks::get().isInLeagueWarScene = [this] { return inLeagueWar; };
    }
    void TearDown() override {
        // The hooks capture this fixture, so they are dropped before it goes away.
        ChatHooks::reset();
        ChatItemHooks::reset();
        PlayerTest::TearDown();
    }
    ChatManager& chat() { return *Global::get<ChatManager>(); }
    ChatData& store() { return Global::get<ChatManager>()->data(); }

    // The hooks read these flags at each call, so a test may flip them midway.
    bool inGuild = true;
    bool inLeagueWar = false;
};

} // namespace kt::testing
