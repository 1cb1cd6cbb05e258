#pragma once
// "BuymoneyWnd": gold exchanged for money, 1, 10 or 100 exchanges at a time. Each exchange costs and
// gives what its number in the running count does in gold_to_money_proto (past the last row, what
// the last row does), the money scaled by the lord's level. While the critical activity runs the
// window says so, and the multiples the server answers a purchase with rise from it one by one.
#include "engine/Ref.h"
#include "engine/ui/UIForward.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/windows/BaseWnd.h"

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <string_view>
#include <vector>

namespace qz_net {
struct gold_to_money_buy_success_s2c;
}

namespace kt {

// Gold then money of `n` exchanges after `made` of them, at the lord's `level`; each exchange's
// money is level x basenum x ratio x goldnum multiplied in 32 bits (wrapping), as the server does.
struct GoldMoneySum {
    int64_t gold = 0;
    int64_t money = 0;
};
GoldMoneySum goldAndMoneyOf(int32_t made, int32_t n, int32_t level);
int64_t moneyOfRow(int32_t row, int32_t level);

class BuyMoneyChooseCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "BuyMoneyChooseCell"; }
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_num); }
    GridDataId GetDataId() override { return GridDataId(m_num); }
    void setIsselected(bool selected);
    void onChooseCell();

    engine::Ref<engine::ui::UISprite> m_bgSp, m_checkSp;
    engine::Ref<engine::ui::UILabel> m_nameLb;
    int32_t m_num = 0;
    std::function<void(int32_t)> onClickTog;
    bool is_init = false;
    bool is_havedata = false;
};

class BuyMoneyWnd : public BaseWnd {
public:
    // Milliseconds between two rising critical labels.
    static constexpr int32_t CRIT_INTERVAL_MS = 100;

    std::string_view typeName() const override { return "BuyMoneyWnd"; }

    void setData(bool isunenough);
    void initWnd();
    void updateWnd() { updateUI(); }
    void updateUI();
    void updateIsInAct();
    void onCrit(const qz_net::gold_to_money_buy_success_s2c& msg);
    void onChooseTog(int32_t choose);
    void onOk();
    void Update() override;

    engine::Ref<engine::ui::UILabel> m_unenoughLb, m_desLb, m_glodLb, m_moneyLb, m_tipsLb, m_baojiactLb, m_titleLb,
        m_sureLb;
    engine::Ref<engine::GameObject> m_sureBtn, m_cancelBtn, m_baojiactform, m_flypos, m_flygo;
    std::vector<engine::Ref<BuyMoneyChooseCell>> m_chooseCells;
    std::vector<engine::Ref<engine::GameObject>> m_FlyCaches;
    std::deque<uint8_t> m_critnums;
    bool m_isunenough = false;
    bool is_init = false;
    bool is_havedata = false;
    int32_t m_currentchoose = 1;
    int32_t m_intertime = CRIT_INTERVAL_MS;
    int64_t m_lasttime = 0;

private:
    void bind();
    void showCritLabel();
};

} // namespace kt
