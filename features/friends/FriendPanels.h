#pragma once
// The friend window's three panels, one per tab, each a behaviour on its tab's node below
// "panels": the relation list (friends, strangers and enemies as sub-tabs, in friend-list order),
// adding friends (friend and enemy recommendations, search by name) and the applications
// received. The window builds every panel with it, hands each one the shared head and block
// templates its rows are made of, and switches between them: the list takes the window's opening
// arguments the first time it shows and is kept as it was left afterwards; the add and application
// panels refill each time they show. When the window goes, the add panel drops the
// recommendations it asked for.
#include "core/Args.h"
#include "core/KetravoBehaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "features/chat/ChatVo.h"
#include "features/friends/FriendData.h"
#include "ui/grid/GridData.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace kt {

namespace engine::ui {
class UIInput;
}
class QVGridList;

class FriendBasePanel : public KetravoBehaviour {
public:
    // The role head template and the role block template the panel's rows are made of.
    void initBaseGo(engine::GameObject* rolecell, engine::GameObject* friendcell);
    // Finds the panel's widgets and binds them, once, when the window is built.
    virtual void build() {}
    // The window switched to this panel: [0] the tab index, [1] a second type.
    virtual void setData(const Args&) {}
    // The list tab's first showing since the window opened, with the window's opening arguments.
    virtual void setFirstData(const Args&) {}
    // The window goes: what the panel asked for outside itself goes with it.
    virtual void release() {}

    QVGridList* grid() const { return m_grid.get(); }
    // The records the panel's grid holds, in list order.
    FriendList rows() const;
    // The row object of a listed record (by its place in the list) while its row is made.
    engine::GameObject* rowObject(size_t index) const;

protected:
    // The panel's grid of `Cell` rows (row template: the child `cell`), the rows knowing `self`.
    template <class Cell, class Panel>
    QVGridList* makeGrid(Panel* self, std::string_view cell, int height, int riskDis);
    // The grid's item of a role, or none.
    GridData itemOf(int64_t roleId) const;

    engine::Ref<engine::GameObject> p_rolecellGo;
    engine::Ref<engine::GameObject> p_basefriendcellGo;
    engine::Ref<QVGridList> m_grid;
};

// Tab 0: the relation list.
class FriendListPanel : public FriendBasePanel {
public:
    std::string_view typeName() const override { return "FriendListPanel"; }
    void build() override;
    // [1] the sub-tab (0 friends, 1 strangers, 2 enemies), [2] the role to bring into view.
    void setFirstData(const Args& args) override;
    // The list has had its first data: notices about its rows apply from then on.
    bool isBuilt() const { return m_listBuilt; }

    void onSelectSubTab(int32_t index);
    int32_t subTabType() const;
    void onSelectRole(const FriendVoPtr& vo);
    // 1-based place of the row brought into view, 0 for the top.
    int32_t listFocus() const { return m_listFocus; }
    FriendVoPtr selected() const { return m_selectRoleData; }

    // Notices from the window, for a list that is built.
    void undateTopTagTips();
    void onGiftChange();
    void onAddNewChat(const ChatVoPtr& chat);
    void onAttrChange(int64_t roleId, int32_t key);
    void addData(const FriendVoPtr& vo);
    void removeData(const FriendVoPtr& vo);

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

private:
    void setGridData(int32_t type);
    void setIsNofriend(bool empty);
    void refreshListRow(int64_t roleId, int32_t key);

    int32_t m_subTab = 0;
    int64_t m_firstSelectRoleId = 0;
    bool m_firstFill = true;
    bool m_listBuilt = false;
    int32_t m_listFocus = 0;
    FriendVoPtr m_selectRoleData;
    std::map<int32_t, FriendVoPtr> m_chanelSelectRoleDict;
};

// Tab 1: adding friends.
class FriendAddPanel : public FriendBasePanel {
public:
    std::string_view typeName() const override { return "FriendAddPanel"; }
    void build() override;
    // [1] the relation type whose inner tab shows.
    void setData(const Args& args) override;
    // The recommendations go with the window: a window opened later asks the server again and
    // shows no applied mark of a list that is gone.
    void release() override;

    static int32_t getIndexByType(int32_t type) { return type == 4 ? 1 : 0; }
    // Shows an inner tab's list as it is held.
    void onChooseIndex(int32_t index);
    // The inner tab chosen: its list when one is held, else it is asked for.
    void onInnerTab(int32_t index);
    void onRefresh();
    void onSearch();
    void onAddRow(const FriendVoPtr& vo);
    int32_t getFriendType() const { return m_friendtype; }
    // The server confirmed the application (or the enemy addition) for a role.
    void onSendInviteBack(int64_t roleId);
    void onAddEnemyBack(int64_t roleId) { onSendInviteBack(roleId); }

private:
    int32_t m_friendtype = 1;
    engine::Ref<engine::ui::UIInput> m_searchInput;
};

// Tab 2: the applications received.
class FriendApplyPanel : public FriendBasePanel {
public:
    std::string_view typeName() const override { return "FriendApplyPanel"; }
    void build() override;
    // Refills the rows from the applications held.
    void setData(const Args& args) override;

    void addApplyFriend(const FriendVoPtr& vo);
    void deleteApplyFriend(int64_t roleId);
    // A row's agree (1) or refuse (2).
    void onApplyOpt(const FriendVoPtr& vo, int32_t opt);

private:
    void fill();
};

} // namespace kt
