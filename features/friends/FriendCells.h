#pragma once
// The rows of the friend window's lists. Every row embeds one role block (FriendBaseCell): the
// player's head (a BaseRoleCell made from the shared head template), title badge, name and
// fighting force, greyed while the player is offline. The relation row (FriendCell) adds the
// online text and the gift, chat, inspect and add buttons of the list's sub-tab; the add and
// application rows add their apply, agree and refuse buttons. Rows are grid cells, reused as the
// list scrolls, and find their record again by role id.
#include "engine/Ref.h"
#include "features/friends/FriendData.h"
#include "ui/grid/QVBaseCell.h"
#include "world/data/BaseData.h"

#include <functional>
#include <string_view>

namespace kt {

class BaseRoleCell;
class FriendAddPanel;
class FriendApplyPanel;
class FriendListPanel;
class QVSpriteAnimation;

class FriendBaseCell : public QVBaseCell, public DrawsWhenReady {
public:
    // The head's click action; without one the head keeps its own (inspecting the role).
    std::function<void(const World::BaseDataPtr&)> p_chooseFunc;

    std::string_view typeName() const override { return "FriendBaseCell"; }
    void SetData(const GridData& data) override;
    void SetData(const FriendVoPtr& vo);
    GridData GetData() override { return GridData(m_data); }
    GridDataId GetDataId() override;

    // Builds the block on first use and puts a head made from `rolecellTemplate` at its head place.
    void setRoleCellGo(engine::GameObject* rolecellTemplate);
    void onUpdateName();
    void setIsGray(bool gray);
    BaseRoleCell* head() const { return m_baseroleCell.get(); }

private:
    void init();
    void drawWhenReady() override;

    engine::Ref<BaseRoleCell> m_baseroleCell;
    FriendVoPtr m_data;
    bool is_init = false;
};

// What every row of the friend window has: its record, its block and the set-up the grid's
// create-cell callback runs.
class FriendRowCell : public QVBaseCell, public DrawsWhenReady {
public:
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_data); }
    GridDataId GetDataId() override;
    void OnCellClick() override {}

    // Makes the block from `friendcellTemplate` under the row's "pos" node with a head from
    // `rolecellTemplate`, once; draws the row when its record is already there.
    void setBaseCellGo(engine::GameObject* friendcellTemplate, engine::GameObject* rolecellTemplate);
    const FriendVoPtr& record() const { return m_data; }
    FriendBaseCell* block() const { return m_basefriendcell.get(); }
    // Draws the row (the block, then the row's own side).
    void draw();

protected:
    // Finds the row's widgets and binds its buttons, once.
    virtual void setUp() {}
    // Called before the head is made: rows may take the head's click.
    virtual void prepareBlock(FriendBaseCell&) {}
    virtual void drawSide() {}
    void drawWhenReady() override { draw(); }

    FriendVoPtr m_data;
    engine::Ref<FriendBaseCell> m_basefriendcell;
    bool is_init = false;
};

// A row of the relation list.
class FriendCell : public FriendRowCell {
public:
    engine::Ref<FriendListPanel> p_parent;

    std::string_view typeName() const override { return "FriendCell"; }
    // A changed attribute of the row's role: the buttons (gift tags), the name or the online look.
    void onAttrChange(int32_t key);
    void updateChatTip();
    QVSpriteAnimation* giftAnimation() const { return m_effectAni.get(); }

protected:
    void setUp() override;
    void prepareBlock(FriendBaseCell& block) override;
    void drawSide() override;

private:
    void drawButtons();
    void drawOnline();
    engine::Ref<QVSpriteAnimation> m_effectAni;
};

// A recommended player (add panel) or an application received (application panel).
class FriendAddCell : public FriendRowCell {
public:
    engine::Ref<FriendAddPanel> p_parent;

    std::string_view typeName() const override { return "FriendAddCell"; }
    // The server confirmed the application (or the enemy addition) for this row.
    void setHadApply();
    void setHadAddEnemy() { setHadApply(); }

protected:
    void setUp() override;
    void drawSide() override;
};

class FriendApplyCell : public FriendRowCell {
public:
    engine::Ref<FriendApplyPanel> p_parent;

    std::string_view typeName() const override { return "FriendApplyCell"; }

protected:
    void setUp() override;
    void drawSide() override;
};

} // namespace kt
