#pragma once
// The treasure fragment window: the treasures of one star, the fragments of the chosen one around
// it with how many of them are held, composing it, and looking into the fragments of a player on
// the enemy list (the enemy view) to rob one. The fragments shown are the player's own, or the
// viewed enemy's in the enemy view.
#include "defs/WndNameDefine.h"
#include "engine/Ref.h"
#include "engine/ui/UIForward.h"
#include "features/items/ItemVo.h"
#include "features/treasures/GemData.h"
#include "features/treasures/GemServices.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/windows/BaseWnd.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace qz_net {
struct treasure_chip;
struct treasure_chip_return_other_info_s2c;
} // namespace qz_net

namespace kt {

class BaseItem;
class QVGridList;

// One fragment around the chosen treasure: its icon and how many are held.
class GemFragmentCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "GemFragmentCell"; }
    void setTemplate(engine::GameObject* itemCellTemplate);
    void SetData(const GridData& data) override;
    void SetData(const ItemVoPtr& item);
    // A fragment just won: there is nothing to show for it yet beyond a debug line.
    void playNewEffect();

    std::function<void(const ItemVoPtr&)> m_choose;
    ItemVoPtr m_vo;
    engine::Ref<BaseItem> m_item;
    engine::Ref<engine::ui::UILabel> m_countLb;

private:
    void draw();
};

// One treasure of the chosen star in the bottom row.
class GemFragmentItemCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "GemFragmentItemCell"; }
    void setTemplate(engine::GameObject* itemCellTemplate);
    void SetData(const GridData& data) override;
    void SetData(const ItemVoPtr& item);
    GridData GetData() override { return GridData(m_vo); }
    GridDataId GetDataId() override;
    // The row's selection taps its cell.
    void OnCellClick() override;
    void setSelected(bool selected);
    void updateTip();

    std::function<void(const ItemVoPtr&)> m_choose;
    std::function<bool()> m_isOwnView;
    std::function<int32_t(int32_t)> m_ownedCount;
    ItemVoPtr m_vo;
    engine::Ref<BaseItem> m_item;

private:
    void draw();
};

// One player of the enemy list: name, level and fight force; tapping it looks into his fragments.
class GemFragmentEnemyCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "GemFragmentEnemyCell"; }
    void SetData(const GridData& data) override;
    GridData GetData() override { return m_data; }
    GridDataId GetDataId() override;
    // The look of the viewed enemy's cell, after the viewed enemy changes.
    void drawSelected();

    std::function<void(const GemEnemyVo&)> m_choose;
    std::function<bool(int64_t)> m_isSelected;
    GemEnemyVoPtr m_data;

private:
    void bind();
    void draw();
    bool m_bound = false;
};

class GemFragmentWnd : public BaseWnd {
public:
    static constexpr std::string_view WND = WndNameDefine::GEM_FRAGMENT_NAME;
    static constexpr int32_t MAX_COMPOSE_NEEDNUM = 6;
    static constexpr int32_t TABS = 5;
    static constexpr float COMPOSE_MOVE_SEC = 0.5f;
    static constexpr float COMPOSE_TIP_DELAY_SEC = 0.5f;

    std::string_view typeName() const override { return "GemFragmentWnd"; }

    void SetWndData(engine::GameObject* itemCellTemplate, int32_t treasureId, int64_t enemyId, int32_t newClipId,
                    int32_t battleKind);

    // The fragments of `treasureId` held at least once in `source` (a fragment's number does not
    // count), out of the treasure's compose row; 0 without a row.
    static int32_t ownedFragmentCount(int32_t treasureId, const std::vector<TreasureChipVo>& source);
    // The count of the first entry of `fragmentId` in `source`, else 0.
    static int32_t fragmentCount(int32_t fragmentId, const std::vector<TreasureChipVo>& source);
    // The fragments of a treasure's compose row, at most the window's places (none without a row).
    static std::vector<int32_t> fragmentsOf(int32_t treasureId);

    // From the treasure manager.
    void onAddClipDatas(const std::vector<qz_net::treasure_chip>& added);
    void onDeleteClipDatas(const std::vector<int32_t>& removed);
    void onClipCountChange(const std::vector<qz_net::treasure_chip>& changed);
    void onChipComposeSuccess(int32_t treasureId);
    void onCheckOtherBack(const qz_net::treasure_chip_return_other_info_s2c& msg);
    void updateTipVisible(int32_t type, bool isinit);

    // The window's own steps (buttons and cells).
    void showTab(int32_t index);
    void chooseTreasure(const ItemVoPtr& treasure);
    void onClickFragment(const ItemVoPtr& fragment);
    void onClickCompose();
    void onClickGo();
    // The way to the outposts that drop a fragment (the first of them, or the scene's own choice).
    void goToOutpostFor(int32_t fragmentId);
    void backToOwnView();
    void onClickClose();

    bool isOwnView() const { return m_chooseenemyId == 0; }
    const std::vector<TreasureChipVo>& source() const;

    std::map<int32_t, int32_t> m_tabDict;
    std::map<int32_t, engine::Ref<engine::ui::UISprite>> m_tipSps;
    int32_t m_currentTab = 0;
    ItemVoPtr m_chooseitem;
    int64_t m_chooseenemyId = 0;
    std::string m_chooseenemyname;
    std::vector<TreasureChipVo> m_enemyclipdatas;
    int32_t m_firstchoosetreasureId = 0;
    int64_t m_firstchooseenemyId = 0;
    int32_t m_firstnewrobclipId = 0;
    std::vector<engine::Ref<GemFragmentCell>> m_fragmemtcells;
    std::vector<engine::Ref<engine::GameObject>> m_clones;
    bool m_isinit = false;

    std::vector<GemEnemyVoPtr> m_enemies;
    engine::Ref<QVGridList> m_enemyGrid;
    engine::Ref<QVGridList> m_treasureGrid;
    engine::Ref<BaseItem> m_centerItem;
    engine::Ref<engine::GameObject> m_itemCellGo;
    // Times the compose effect has run (its copies flown to the centre), and whether its input
    // block is up.
    int32_t m_composeEffects = 0;
    bool m_blocking = false;

    void _OnDestroy() override;

private:
    // The treasure row's cells that show a treasure.
    std::vector<GemFragmentItemCell*> treasureCells() const;
    void build();
    void openSteps();
    void chooseFirstTreasure();
    void fillEnemyList();
    void redrawEnemyCell(int64_t roleId);
    void updateComposeView();
    void updateTabTips();
    void updateTreasureTips();
    void redrawIfOwnView();
    void unblock();
};

} // namespace kt
