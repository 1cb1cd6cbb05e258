#pragma once
// The friend window: a title bar and three tabs, each showing one panel (FriendPanels.h): the
// relation list, adding friends and the applications received. The add tab shows only once the
// recommendations it asked for have arrived. The window builds the panels with itself, switches
// between them and passes the friend manager's notices to the panel they concern; each list is a
// scrolling grid whose reused rows show the records of the relation stores (FriendCells.h).
#include "defs/FriendDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Ref.h"
#include "features/chat/ChatVo.h"
#include "features/friends/FriendData.h"
#include "features/friends/FriendPanels.h"
#include "ui/windows/BaseWnd.h"

#include <cstdint>
#include <string_view>

namespace kt {

class FriendWnd : public NewBaseWnd {
public:
    static constexpr std::string_view NAME = WndNameDefine::FRIEND_WND_NAME;
    static constexpr int32_t TAB_LIST = static_cast<int32_t>(FriendDefine::FriendTagType::FRIENDLIST);
    static constexpr int32_t TAB_ADD = static_cast<int32_t>(FriendDefine::FriendTagType::ADDFRIEND);
    static constexpr int32_t TAB_APPLY = static_cast<int32_t>(FriendDefine::FriendTagType::APPLYFRIEND);

    std::string_view typeName() const override { return "FriendWnd"; }
    using NewBaseWnd::setData;
    // [0] tab, [1] list sub-tab (0 friends, 1 strangers, 2 enemies), [2] role to bring into view.
    // `rolecell` is the shared head template loaded with the window.
    void setData(engine::GameObject* rolecell, const Args& args);
    void setData(const Args& args) override { setData(nullptr, args); }
    void reOpenWnd(const Args& args) override;
    // The window's panel d+1, the list's view d+2, the add panel d+3 and its view d+4, the
    // application panel d+5 and its view d+6.
    void setDepth(int32_t depth) override;

    void onSelectTab(int32_t index);
    void setChooseTab(int32_t index, int32_t second);

    // Notices from the friend manager.
    void updateTipVisible(int32_t kind);
    void addChatCell(const ChatVoPtr& chat);
    void undateOnAttrChange(int64_t roleId, int32_t key);
    void addNewFirend(const FriendVoPtr& vo);
    void onDeleteFriendData(const FriendVoPtr& vo);
    void addApplyFriend(const FriendVoPtr& vo);
    void onDeleteApplyData(int64_t roleId);
    void onSendInviteBack(int64_t roleId);
    void onAddEnemyBack(int64_t roleId);
    void onReceiveSearch(int32_t type);

    // The panels, none before the window is built.
    FriendListPanel* listPanel() const { return m_listPanel.get(); }
    FriendAddPanel* addPanel() const { return m_addPanel.get(); }
    FriendApplyPanel* applyPanel() const { return m_applyPanel.get(); }
    FriendBasePanel* panelOf(int32_t tab) const;

    int32_t m_currentTab = -1;

protected:
    void _OnDestroy() override;

private:
    void build();
    void buildTitle();
    template <class Panel> Panel* addPanelAt(std::string_view path);
    void initWnd(const Args& args);
    // The list tab shows and its list has had its first data.
    bool listShown() const;

    Args m_data;
    bool m_isfirstinit = true;
    engine::Ref<engine::GameObject> m_rolecellGo;
    engine::Ref<engine::GameObject> m_basefriendCellGo;
    engine::Ref<FriendListPanel> m_listPanel;
    engine::Ref<FriendAddPanel> m_addPanel;
    engine::Ref<FriendApplyPanel> m_applyPanel;
};

} // namespace kt
