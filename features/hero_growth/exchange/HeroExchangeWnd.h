#pragma once
// The hero exchange building's windows: "HeroExchangeMainWnd" (the building, leading to both
// exchanges), "HeroExchangeWnd" (five six-star heroes given for one chosen six-star hero, then a
// server cooldown) with its slot cell, and "HeroAttrExchangeWnd" (sets of named heroes traded for
// items, from a list the server renews) with its entry cell.
#include "engine/Ref.h"
#include "engine/ui/UIForward.h"
#include "features/city/BuildingData.h"
#include "features/city/windows/BuildingFrameWnd.h"
#include "features/hero_growth/exchange/HeroExchangeManager.h"
#include "protocol/records.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"
#include "world/data/BaseData.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace kt {

class BaseItem;
class BaseWndTitle;
class NewBarRoleCell;
class QVGridList;

class HeroExchangeMainWnd : public BuildingFrameWnd {
public:
    std::string_view typeName() const override { return "HeroExchangeMainWnd"; }
    // The building's record (required) and the three building node layouts.
    void setData(const BaseBuildingVoPtr& record, engine::GameObject* levelUpLayout, engine::GameObject* leftLayout,
                 engine::GameObject* infoLayout);

    engine::Ref<engine::GameObject> m_heroExchangeBtn, m_attrExchangeBtn;
    engine::Ref<engine::ui::UILabel> m_heroExchangeLb, m_attrExchangeLb, m_tipsLb;

private:
    void init();
    // The building's name and the two entries are all it shows, from its first record.
    void drawWhenReady() override {}
};

// One slot of the exchange: its place (0 to 4) and the hero chosen for it, if any.
struct HeroExchangeCellVo {
    int32_t p_index = 0;
    World::BaseDataPtr p_heroData;
};
using HeroExchangeCellVoPtr = std::shared_ptr<HeroExchangeCellVo>;

class HeroExchangeCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "HeroExchangeCell"; }
    void _Awake() override;
    // Makes the head cell from the layout, once.
    void InitHeroCell(engine::GameObject* layout);
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_data); }
    GridDataId GetDataId() override;
    void onClick();

    engine::Ref<engine::GameObject> m_bgSp, m_addSp, m_selectedRolePosGo;
    engine::Ref<NewBarRoleCell> m_selectedHeroCell;
    engine::Ref<engine::GameObject> p_baseRoleCellGo;
    std::function<void(int32_t slot)> p_chooseFunc;
    HeroExchangeCellVoPtr m_data;
    bool is_init = false;
    bool is_havedata = false;

private:
    void build();
    void show();
};

class HeroExchangeWnd : public HeroExchangeView, public WndDrawsWhenReady {
public:
    std::string_view typeName() const override { return "HeroExchangeWnd"; }
    // The manager's data and the hero head cell layout; the first call builds and draws the window,
    // later calls only keep what they are given.
    void setData(HeroExchangeData* data, engine::GameObject* headLayout);
    void UpdateUI() override;
    void UpdateCDUI();
    void Update() override;

    void onClickSelectHero(int32_t slot);
    void onChooseCallBack(const std::vector<int64_t>& ids);
    void onClickResultHero();
    void onChooseResultHeroCallBack(int32_t protoId);
    void onHeroExchange();
    void onExplain();
    void onClose();

    const std::vector<int64_t>& chosenIds() const { return m_chooseHeroIDs; }
    int32_t resultId() const { return m_resultHeroID; }

    engine::Ref<engine::ui::UILabel> m_titleLb, m_explainLb, m_exchangeLb, m_cdTimeLb, m_clearCDLb, m_clearCDCostLb;
    engine::Ref<engine::GameObject> m_explainBtn, m_closeBtn, m_exchangeBtn, m_resultBg, m_resultRolePos, m_clearCD;
    engine::Ref<NewBarRoleCell> m_resultCell;
    engine::Ref<QVGridList> m_grid;

private:
    void init();
    void updateSlots();
    void updateResult();
    void setCDLeftTime();

    HeroExchangeData* m_data = nullptr;
    engine::Ref<engine::GameObject> m_baseRoleCellGo;
    std::vector<int64_t> m_chooseHeroIDs;
    int32_t m_resultHeroID = 0;
    int32_t m_chooseHeroIndex = 0;
    int32_t m_lastTime = 0;

    void drawWhenReady() override { UpdateUI(); }
};

class HeroAttrExchangeCell : public QVBaseCell {
public:
    static constexpr size_t HERO_PLACES = 3;
    static constexpr size_t REWARD_PLACES = 2;

    std::string_view typeName() const override { return "HeroAttrExchangeCell"; }
    void _Awake() override;
    // Makes the head and item cells from the two layouts, once.
    void InitHeroCell(engine::GameObject* headLayout, engine::GameObject* itemLayout);
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_data); }
    GridDataId GetDataId() override;
    void onExchange();
    int32_t exchangeNum() const { return m_exchangeNum; }

    engine::Ref<engine::GameObject> m_bgSp, m_exchangeBtn;
    engine::Ref<engine::ui::UILabel> m_exchangeLb;
    std::vector<engine::Ref<NewBarRoleCell>> m_heroCellList;
    std::vector<engine::Ref<BaseItem>> m_itemCellList;
    std::vector<engine::Ref<engine::ui::UILabel>> m_numLbList;
    std::shared_ptr<qz_net::attr_exchange> m_data;
    bool is_init = false;
    bool is_havedata = false;

private:
    void build();
    void initUI();

    int32_t m_exchangeNum = 0;
    bool m_cellsMade = false;
};

class HeroAttrExchangeWnd : public HeroExchangeView, public WndDrawsWhenReady {
public:
    std::string_view typeName() const override { return "HeroAttrExchangeWnd"; }
    // The manager's data and the hero head and item cell layouts; the first call builds the window.
    void setData(HeroExchangeData* data, engine::GameObject* headLayout, engine::GameObject* itemLayout);
    void UpdateUI() override;
    void Update() override;
    void onRefresh();
    void onExplain();
    void onClose();

    engine::Ref<engine::ui::UILabel> m_titleLb, m_explainLb, m_refreshLb, m_refreshTimeLb, m_refreshCountLb;
    engine::Ref<engine::ui::UILabel> m_refreshCostLb, m_noticeLb;
    engine::Ref<engine::GameObject> m_explainBtn, m_closeBtn, m_refreshBtn, m_cellGo, m_refreshCost;
    engine::Ref<QVGridList> m_grid;

private:
    void init();
    void setRefreshTime();

    HeroExchangeData* m_data = nullptr;
    engine::Ref<engine::GameObject> m_heroCellGo, m_itemCellgo;
    int32_t m_leftRefreshCount = 0;
    int32_t m_lastTime = 0;
    int32_t m_shownLeft = 0;

    void drawWhenReady() override { UpdateUI(); }
};

// Gives the three window names their open and close handlers, with the window slots of the
// exchange manager.
void registerHeroExchangeWindows();

} // namespace kt
