#pragma once
// The experience rush for gold: "RoleExpRushWnd" with its four toggles for 1, 10, 50 or 100 rushes,
// the cost of the chosen number, the rush button, the critical-rush note and the critical texts
// flown one by one; and "RoleExpRushTipWnd", the summary after a rush.
#include "engine/Ref.h"
#include "engine/ui/UIForward.h"
#include "features/hero_window/RoleWindow.h"
#include "features/hero_window/exp/HeroExpShow.h"
#include "protocol/exp_rush.h"
#include "ui/grid/QVBaseCell.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace kt {

class QVBar;

class HeroExpTogCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "HeroExpTogCell"; }

    // The cell data is its number of rushes.
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_num); }
    GridDataId GetDataId() override { return int64_t{m_num}; }
    void setIsselected(bool selected);

    int32_t m_num = 0;
    World::BaseDataPtr p_herodata;
    std::function<void(int32_t)> onClickTog;
    engine::Ref<engine::ui::UISprite> m_bgSp, m_checkSp;
    engine::Ref<engine::ui::UILabel> m_nameLb;
    bool is_init = false;

private:
    void initCell();
};

class HeroExpSwapWnd : public RoleWindow, public ExpSwapCalls {
public:
    // The rush counts on offer, in toggle order.
    static constexpr int32_t RUSH_NUMS[] = {1, 10, 50, 100};

    std::string_view typeName() const override { return "HeroExpSwapWnd"; }

    void setHeroData(const World::BaseDataPtr& herodata) override;
    void onExpRushSuccess() override { updateCost(); }
    void onExpAdd(int64_t addexp) override;
    void onDisCountTagChange() override { updateCost(); }
    void updateIsInAct() override;
    void onCrit(const qz_net::exp_rush_cri_result_s2c& gg) override;

    void onClickTog(int32_t num);
    void onClickUp();
    void Update() override;

    World::BaseDataPtr m_herodata;
    int32_t m_selectnum = 1;
    std::vector<engine::Ref<HeroExpTogCell>> m_togcells;
    engine::Ref<QVBar> m_expprogressBar;
    engine::Ref<engine::GameObject> m_expAddGo;
    engine::Ref<engine::ui::UILabel> m_upcostLb, m_addexpLb, m_bottomtipsLb;
    engine::Ref<engine::GameObject> m_baojiactform;
    engine::Ref<engine::GameObject> m_flypos, m_flygo;
    std::vector<engine::Ref<engine::GameObject>> m_FlyCaches;
    std::deque<uint8_t> m_critnums;
    int32_t m_intertime = 100;
    // Real milliseconds; 64-bit so the pacing never stalls on a wrapped stamp.
    int64_t m_lasttime = 0;
    bool is_init = false;
    HeroExpShow::ExpSnapshot m_snapshot;

    engine::Ref<engine::ui::UILabel> m_titleLb, m_levelstrLb, m_levelLb, m_expLb;
    engine::Ref<engine::ui::UIProgressBar> m_expBar;

private:
    void initUI();
    void updateCost();
    void updateTexts();
    void flyOneCrit();
    void destoryFlyObj(engine::GameObject* go);
    int64_t heroId() const;
};

class HeroExpSwapTipWnd : public RoleWindow, public ExpSwapTipCalls {
public:
    std::string_view typeName() const override { return "HeroExpSwapTipWnd"; }

    void setRushResult(const std::shared_ptr<const qz_net::exp_rush_result_s2c>& result) override { setData(result); }
    void setData(const std::shared_ptr<const qz_net::exp_rush_result_s2c>& msg);

    std::shared_ptr<const qz_net::exp_rush_result_s2c> m_data;
    engine::Ref<engine::ui::UILabel> m_titleLb, m_tipLb, m_btnLb;
    bool is_init = false;
};

} // namespace kt
