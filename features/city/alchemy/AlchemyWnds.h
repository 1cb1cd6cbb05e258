/*
 * Three windows and the cell that lines one of them share a pattern: a data call stores the
 * records to show, and drawing is a separate step. In the building and drug windows the private
 * drawWhenReady forwards to the public UpdateUI, so a first draw and a later refresh run the same
 * code. The cell and the batch window also override Update and hold a SecondTick for what changes
 * with time. Scene objects are kept as engine references, beside the records they show.
 */
#pragma once
// The alchemy building's windows: "AlchemyWnd" (the building, with a badge while a drug is ready),
// "AlchemyExpDrugWnd" (one line per drug with its lock, countdown, collect and speed-up) and
// "AlchemyMultiUseWnd" (several speed-up items of one kind at once).
#include "engine/Ref.h"
#include "engine/ui/UIForward.h"
#include "features/city/alchemy/AlchemyManager.h"
#include "features/city/windows/BuildingFrameWnd.h"
#include "features/items/ItemVo.h"
#include "tables/building_cost.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/utils/SecondTick.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <cstdint>
#include <optional>

namespace kt {

class BaseWndTitle;
class QVGridList;

struct AlchemyBatchUseData {
    ItemVoPtr p_itemdata;
    // A plain pointer to a table row: the struct does not own the row, and the pointer is null
    // until somebody fills it.
    const Proto::building_alchemy_speedup_protoItem* p_alchemySpeedUpData = nullptr;
};
using AlchemyBatchUseDataPtr = std::shared_ptr<AlchemyBatchUseData>;

class AlchemyWnd : public BuildingFrameWnd {
public:
    std::string_view typeName() const override { return "AlchemyWnd"; }
    void setData(const BaseBuildingVoPtr& record, engine::GameObject* levelUpLayout, engine::GameObject* leftLayout,
                 engine::GameObject* infoLayout);
    void UpdateUI();

    engine::Ref<engine::GameObject> m_alchemyBtn, m_enhanceBtn, m_drugBadgeSp;
    engine::Ref<engine::ui::UILabel> m_alchemyNameLb, m_tipsLb, m_enhanceLb;

private:
    void init();
    void drawWhenReady() override { UpdateUI(); }
};

class AlchemyDrugCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "AlchemyDrugCell"; }
    void SetData(const GridData& data) override;
    // Wraps the stored record again, so the grid gets back the kind of value it handed to SetData.
    GridData GetData() override { return GridData(m_vo); }
    void Update() override;

    engine::Ref<engine::ui::UILabel> m_drugNameLb, m_gainLefTimeHintLb, m_gainLefTimeLb, m_gainbtnLb;
    engine::Ref<engine::ui::UILabel> m_unlockTipsHintLb, m_unlockTipsLb;
    engine::Ref<engine::GameObject> m_gainBtn, m_speedUpNodeGo, m_speedUpBtn, m_unlockNodeGo;
    engine::Ref<engine::ui::UISprite> m_itemSp, m_infobgSp;
    AlchemyDrugCellVoPtr m_vo;
    SecondTick m_tick;

private:
    void init();
    void initCell();
    void setReady();
    void setTime();
    bool m_isinit = false;
};

class AlchemyDrugWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    std::string_view typeName() const override { return "AlchemyDrugWnd"; }
    void setData(AlchemyData* data, const BaseBuildingVoPtr& record);
    void UpdateUI();

    engine::Ref<engine::ui::UILabel> m_titleLb;
    engine::Ref<engine::GameObject> m_closeBtn, m_alchemyDrugCell;
    engine::Ref<QVGridList> m_grid;
    // A plain pointer, unlike the building record beside it: holding it keeps nothing alive, so
    // the data passed to setData must outlive the window's use of it.
    AlchemyData* m_data = nullptr;
    BaseBuildingVoPtr m_vo;

private:
    void init();
    void drawWhenReady() override { UpdateUI(); }
};

class AlchemyBatchUseWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    std::string_view typeName() const override { return "AlchemyBatchUseWnd"; }
    void setData(const AlchemyBatchUseDataPtr& data);
    void Update() override;
    void onAdd(int32_t n);
    void onReduceOne();
    void onReduceTen();
    void onUse();
    // The most items that may be used: the whole quotient of the time left by one item's seconds, plus 1.
    static int32_t maxCount(int32_t leftSeconds, int32_t secondsPerItem);
    int32_t heldCount() const;

    engine::Ref<engine::GameObject> m_nodeform, m_closeBtn, m_reduceoneBtn, m_reducetenBtn, m_addoneBtn, m_addtenBtn;
    engine::Ref<engine::GameObject> m_useBtn, m_cancelbtn;
    engine::Ref<engine::ui::UILabel> m_nameLb, m_tipsLb, m_totaltimeLb, m_numLb, m_leftTimeLb, m_cancelbtnLb;
    engine::Ref<engine::ui::UILabel> m_useBtnLb;
    AlchemyBatchUseDataPtr m_data;
    // Starts at one, which the limit of maxCount permits even with no time left: 0 / 1800 + 1 = 1.
    // With 3700 seconds left and items of 1800 seconds the limit is 2 + 1 = 3, the last item
    // covering the remaining 100 seconds.
    int32_t m_willUseCount = 1;
    SecondTick m_tick;
    int32_t m_oneReducenum = 0;

private:
    void init();
    void drawWhenReady() override;
    void showCount();
    void showLeftTime();
    int32_t effect() const;
};

void registerAlchemyWindows();

} // namespace kt
