#pragma once
// The friend window: three tabs, the relation list (friends, strangers and enemies as sub-tabs,
// in friend-list order), adding friends (friend and enemy recommendations, search by name) and
// the applications received. The add tab shows only once the recommendations it asked for have
// arrived. Each list is a scrolling grid whose reused rows show the records of the relation
// stores (FriendCells.h); a row's chat button or head opens the private chat and marks the
// role's messages read.
#include "engine/Math.h"
#include "engine/Ref.h"
#include "features/chat/ChatVo.h"
#include "features/friends/FriendData.h"
#include "ui/windows/BaseWnd.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace kt {

namespace engine::ui {
class UIInput;
}
class QVGridList;
class QVBaseCell;

class FriendWnd : public NewBaseWnd {
public:
    static constexpr std::string_view NAME = "FriendWnd";
    static constexpr int32_t TAB_LIST = 0;
    static constexpr int32_t TAB_ADD = 1;
    static constexpr int32_t TAB_APPLY = 2;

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

    // The relation list.
    void onSelectSubTab(int32_t index);
    void onSelectRole(const FriendVoPtr& vo);
    int32_t subTabType() const;
    // The records the relation grid holds, in list order.
    FriendList listRows() const;
    // 1-based place of the row brought into view, 0 for the top.
    int32_t listFocus() const { return m_listFocus; }
    FriendVoPtr selected() const { return m_selectRoleData; }
    // The row object of a listed role (by its place in the list) while its row is made.
    engine::GameObject* rowObject(size_t index) const;
    QVGridList* listGrid() const { return m_listGrid.get(); }
    QVGridList* panelGrid(int32_t tab) const;

    // What a relation row shows under a sub-tab's kind.
    struct RowLook {
        bool gift = false;      // the gift button
        bool giftLive = false;  // white and animated: a gift can be taken
        bool giftBlack = false; // stamina already sent
        bool add = false;       // the add button (strangers)
        float inspectX = 0, chatX = 0;
        std::string onlineText;
        engine::Color onlineColor;
        bool grey = false; // the offline look
    };
    static RowLook rowLook(const FriendVo& vo, int32_t subType, int64_t now);
    // A row's gift button: take, else send, else the already-sent tip.
    void onRowGift(const FriendVoPtr& vo);
    void onRowAdd(const FriendVoPtr& vo);
    void onRowInspect(const FriendVoPtr& vo);

    // The add panel.
    static int32_t getIndexByType(int32_t type) { return type == 4 ? 1 : 0; }
    void onChooseAddIndex(int32_t index);
    void onAddInnerTab(int32_t index);
    void onRefresh();
    void onSearch();
    void onAddRow(const FriendVoPtr& vo);
    int32_t addType() const { return m_friendtype; }
    FriendList addRows() const;

    // The application panel, and a row's agree (1) or refuse (2).
    FriendList applyRows() const;
    void onApplyOpt(const FriendVoPtr& vo, int32_t opt);
    // A row object of the add (1) or application (2) panel, in list order.
    engine::GameObject* panelRow(int32_t tab, size_t index) const;

    int32_t m_currentTab = -1;

protected:
    // The recommendations go with the add panel: a window opened later asks the server again and
    // shows no applied mark of a list that is gone.
    void _OnDestroy() override;

private:
    void build();
    void buildTitle();
    void initWnd(const Args& args);
    void setGridData(int32_t type);
    void setIsNofriend(bool empty);
    void buildGrids();
    template <class Cell> QVGridList* makeGrid(std::string_view panel, std::string_view cell, int height, int riskDis);
    void refreshListRow(int64_t roleId, int32_t key);
    void undateTopTagTips();
    void fillApply();
    engine::GameObject* panel(int32_t tab) const;

    Args m_data;
    bool m_isfirstinit = true;
    engine::Ref<engine::GameObject> m_rolecellGo;
    engine::Ref<engine::GameObject> m_basefriendCellGo;
    engine::Ref<QVGridList> m_listGrid;
    engine::Ref<QVGridList> m_addGrid;
    engine::Ref<QVGridList> m_applyGrid;
    // The relation list.
    int32_t m_subTab = 0;
    int64_t m_firstSelectRoleId = 0;
    bool m_firstFill = true;
    bool m_listBuilt = false;
    int32_t m_listFocus = 0;
    FriendVoPtr m_selectRoleData;
    std::map<int32_t, FriendVoPtr> m_chanelSelectRoleDict;
    // The add panel.
    bool m_addBuilt = false;
    int32_t m_addIndex = 0;
    int32_t m_friendtype = 1;
    engine::Ref<engine::ui::UIInput> m_searchInput;
};

} // namespace kt
