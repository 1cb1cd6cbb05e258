#pragma once
// The private conversation with one role: a header chosen by the relation when the window is
// given its role (friends with their count, strangers with an add button, enemies with theirs),
// the last messages of the chat's history with that role in a scrolling grid of the chat's message
// cells (each with its like thumb and translation mark), the time of the first one shown, and a
// one-line input whose text goes out through the chat as a private message. The window keeps at
// most MAX_SHOWN messages: a new one pushes the oldest out.
//
// The invitation gift window shows one reward tier of the invitation code: its rewards, whether
// it can be taken, and the take button.
#include "defs/ChatDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Ref.h"
#include "engine/ui/UIForward.h"
#include "features/chat/ChatVo.h"
#include "features/friends/FriendData.h"
#include "ui/windows/BaseWnd.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kt {

class QVGridList;

class FriendChatWnd : public NewBaseWnd {
public:
    static constexpr std::string_view NAME = WndNameDefine::FRIEND_CHAT_NAME;
    // A conversation shows the newest messages the chat keeps for it, up to this many.
    static constexpr size_t MAX_SHOWN = static_cast<size_t>(ChatDefine::MAX_ROLE_SHOW_NUM);

    std::string_view typeName() const override { return "FriendChatWnd"; }
    using NewBaseWnd::setData;
    // `chatCell` and `evaluate` are the message cell and like thumb templates loaded with the window.
    void setData(const FriendVoPtr& vo, engine::GameObject* chatCell = nullptr, engine::GameObject* evaluate = nullptr);
    void initWnd() override;
    void addChatCell(const ChatVoPtr& chat);
    void onSend();

    const std::vector<ChatVoPtr>& shown() const { return m_shown; }
    QVGridList* grid() const { return m_contentgrid.get(); }

    int32_t m_type = 0;
    FriendVoPtr m_selectData;

private:
    void build();
    void buildGrid();
    void setTime(const ChatVoPtr& first);

    std::vector<ChatVoPtr> m_shown;
    engine::Ref<engine::ui::UIInput> m_input;
    engine::Ref<engine::GameObject> m_chatCellGo;
    engine::Ref<engine::GameObject> m_evaluateGo;
    engine::Ref<QVGridList> m_contentgrid;
};

class FriendGiftWnd : public NewBaseWnd {
public:
    static constexpr std::string_view NAME = WndNameDefine::FRIEND_GIFT_WND_NAME;

    std::string_view typeName() const override { return "FriendGiftWnd"; }
    using NewBaseWnd::setData;
    void setData(int32_t giftId, engine::GameObject* itemCell);
    void initWnd() override;

    // Where the reward cells start and how far apart they are, by the number of rewards.
    struct RewardRow {
        float startX;
        float step;
        bool moved;
    };
    static RewardRow rewardRow(size_t count);

    int32_t m_protoId = 0;

private:
    void build();
    engine::Ref<engine::GameObject> m_itemcellGo;
    std::vector<engine::Ref<engine::GameObject>> m_items;
};

} // namespace kt
