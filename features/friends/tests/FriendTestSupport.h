#pragma once
// The friend feature on the chat's test set-up: the friend manager in the registry with its
// windows, the chat's friend hooks answered by it as the feature's set-up answers them, and small
// makers of relation records.
#include "features/chat/tests/ChatTestSupport.h"
#include "features/friends/FriendManager.h"

#include <algorithm>
#include <string>

namespace kt::testing {

inline qz_net::f relation(int64_t roleid, int32_t type, int32_t made = 0) {
    qz_net::f f;
    f.roleid = roleid;
    f.role.roleid = roleid;
    f.role.rolename = "r" + std::to_string(roleid);
    f.type = static_cast<uint8_t>(type);
    f.make_rel_timestamp = made;
    return f;
}

class FriendTest : public ChatTest {
protected:
    void SetUp() override {
        ChatTest::SetUp();
        Global::install<FriendManager>();
        registerFriendWindows();
        auto& h = ChatHooks::get();
        h.friendAddChatCell = [](const ChatVoPtr& vo) { Global::use<FriendManager>().addChatCell(vo); };
        h.friendUpdateTipVisible = [](int32_t t) { Global::use<FriendManager>().updateTipVisible(t); };
    }
    FriendManager& friends() { return Global::use<FriendManager>(); }
    FriendData& data() { return friends().data(); }
    void add(const qz_net::f& f) {
        qz_net::add_friend_s2c m;
        m.relation = f;
        receive(m);
    }
    static bool tipShown(const std::string& text) {
        const auto& queued = Global::use<FlyWordManager>().m_tipsList;
        return std::find(queued.begin(), queued.end(), text) != queued.end();
    }
    static size_t tipCount() { return Global::use<FlyWordManager>().m_tipsList.size(); }
};

} // namespace kt::testing
