#pragma once
// The speed-up gift windows: the event window (the countdown to its end, the player's total
// speed-up time, the reward steps with their claim buttons, and the ranking with the player's own
// place) and the rank-reward preview it opens. Their cells show rewards in item cells copied from
// the item cell template, five at most.
#include "engine/Ref.h"
#include "features/speedup_gift/SpeedUpGiftManager.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/windows/BaseWnd.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kt {

class BaseItem;

// The five item cells of a step or band row.
class SpeedUpRewardRow {
public:
    static constexpr size_t CELLS = 5;
    // Made once under `pos`, `step` apart, scaled by `scale`, names hidden.
    void make(engine::GameObject* itemTemplate, engine::GameObject* pos, float step, float scale);
    // One reward per cell, the rest hidden; rewards past the fifth have no cell.
    void show(const std::vector<std::shared_ptr<ItemVo>>& items, int32_t countFontSize);
    bool made() const { return m_made; }
    const std::vector<engine::Ref<BaseItem>>& cells() const { return m_itemcells; }

private:
    std::vector<engine::Ref<BaseItem>> m_itemcells;
    bool m_made = false;
};

class SpeedUpContentCell : public NewQVBaseCell {
public:
    std::string_view typeName() const override { return "SpeedUpContentCell"; }
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_vo); }
    GridDataId GetDataId() override { return m_vo ? GridDataId(int64_t{m_vo->p_id}) : GridDataId{}; }
    void init() override;
    void initCell() override;
    void registEvent() override;
    void setCellsObject(engine::GameObject* itemTemplate);
    bool getIsReady() const { return is_havedata && m_rewards.made(); }
    void onReward();
    void addEffect();
    void removeEffect();

    const std::shared_ptr<SpeedUpContentCellVo>& vo() const { return m_vo; }
    const SpeedUpRewardRow& rewards() const { return m_rewards; }

private:
    void updateRight();

    std::shared_ptr<SpeedUpContentCellVo> m_vo;
    SpeedUpRewardRow m_rewards;
};

class SpeedUpPreviewCell : public NewQVBaseCell {
public:
    std::string_view typeName() const override { return "SpeedUpPreviewCell"; }
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_vo); }
    void initCell() override;
    void setCellsObject(engine::GameObject* itemTemplate);
    bool getIsReady() const { return is_havedata && m_rewards.made(); }
    const SpeedUpRewardRow& rewards() const { return m_rewards; }

private:
    std::shared_ptr<SpeedUpPreviewCellVo> m_vo;
    SpeedUpRewardRow m_rewards;
};

class SpeedUpRankCell : public NewQVBaseCell {
public:
    std::string_view typeName() const override { return "SpeedUpRankCell"; }
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_vo); }
    void initCell() override;

private:
    std::shared_ptr<SpeedUpRankCellVo> m_vo;
};

class SpeedUpGiftWnd : public NewBaseWnd {
public:
    std::string_view typeName() const override { return "SpeedUpGiftWnd"; }
    // [the SpeedUpGiftData, the item cell template]; a missing data object is refused (logged).
    void setData(const Args& list) override;
    void init() override;
    void initGrid() override;
    void initWnd() override;
    void registEvent() override;
    void CloseWnd(const std::string& wndName) override;

    void initRankGrid();
    // The steps to the list: from its top, or in place (a claim or an update does not scroll it).
    void UpdateContent(bool isinit);
    void updateRank();
    void onOpenPreviewUI();
    void UpdateCDUI();
    void setCDLeftTime(int32_t left);
    void Update() override;

    QVGridList* stepGrid() const { return m_grid.get(); }
    QVGridList* rankGrid() const { return m_rankGrid.get(); }

private:
    std::shared_ptr<SpeedUpGiftData> m_data;
    engine::Ref<engine::GameObject> m_itemCellGo;
    engine::Ref<QVGridList> m_rankGrid;
    int32_t m_lastTime = 0;
};

class SpeedUpGiftPreviewWnd : public NewBaseWnd {
public:
    std::string_view typeName() const override { return "SpeedUpGiftPreviewWnd"; }
    void setData(const Args& list) override;
    void init() override;
    void initGrid() override;
    void initWnd() override;
    void CloseWnd(const std::string& wndName) override;

private:
    std::shared_ptr<SpeedUpGiftData> m_data;
    engine::Ref<engine::GameObject> m_itemcellGo;
};

} // namespace kt
