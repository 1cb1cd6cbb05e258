#pragma once
// What every sign-in view shares: one calendar position, the month laid out as a page of 42 days
// (six Sunday-first weeks), the cell that draws a day and the cell that draws an accumulated-reward
// box. Both cells read the sign-in state and today's day of the server clock, and open the make-up
// and box dialogs by name.
#include "core/KetravoBehaviour.h"
#include "defs/WndNameDefine.h"
#include "engine/Ref.h"
#include "engine/ui/UIForward.h"
#include "ui/effects/BoxGlow.h"
#include "ui/grid/QVBaseCell.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace kt {

struct SignDateVo {
    bool p_isinmonth = false;
    // The month shown for its own days; one less or one more for the leading and trailing days,
    // not wrapped (nothing reads it for those).
    int32_t p_month = 0;
    int32_t p_day = 0;
};
using SignDateVoPtr = std::shared_ptr<SignDateVo>;

// The page of a month of a year (UTC calendar): the last days of the previous month back to the
// Sunday on or before the 1st, the month's days, then the next month's first days until the page
// holds `col` x `row` records.
std::vector<SignDateVoPtr> signMonthPage(int32_t year, int32_t month, int32_t col = 7, int32_t row = 6);
// Weekday of a date, Sunday 0 to Saturday 6.
int32_t signWeekday(int32_t year, int32_t month, int32_t day);
// The days of a month of a year.
int32_t signDaysInMonth(int32_t year, int32_t month);

// One day of the calendar grid.
class SignCell : public QVBaseCell {
public:
    static constexpr std::string_view HADSIGNPATH = "jiugongge_an_di";
    static constexpr std::string_view CURRENTPATH = "jiugongge_dangtian_di";
    static constexpr std::string_view UNSIGNPATH = "jiugongge_liang_di";
    static constexpr std::string_view FX_NAME = "qiandaoriqi_UI";

    std::string_view typeName() const override { return "SignCell"; }
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_dateData); }
    // The day for a day of the month shown, -1 for the others.
    GridDataId GetDataId() override;
    void _OnDestroy() override;

    void updateSignState();
    void updateUI();
    void onClickSign();
    void setUnselect() {}
    bool getIsReady() const { return is_init && is_havedata; }

    const SignDateVoPtr& data() const { return m_dateData; }
    int32_t fxKey() const { return m_fx; }

private:
    void init();
    void registEvent();
    void initSign();
    void setNotInMonth();
    void setHadSign();
    void setHadNotSign();
    void setCurrentDay();
    void setNotArriveDay();
    void setSignFx(bool needFx);
    void setBackground(std::string_view sprite, bool enabled);

    engine::Ref<engine::ui::UISprite> m_bgSp;
    engine::Ref<engine::ui::UIButton> m_sighBtn;
    engine::Ref<engine::ui::UILabel> m_dayLb;
    engine::Ref<engine::GameObject> m_repairSp;
    engine::Ref<engine::GameObject> m_sighSp;
    bool is_init = false;
    bool is_havedata = false;
    bool m_registered = false;
    int32_t m_fx = 0;
    SignDateVoPtr m_dateData;
};

// One accumulated-reward box, on a box sprite of the view.
class SignAccCell : public KetravoBehaviour {
public:
    static constexpr std::string_view FX_OWNER = WndNameDefine::SIGN_WND_NAME;

    std::string_view typeName() const override { return "SignAccCell"; }
    void setData(int32_t accId);
    int32_t getData() const { return p_accId; }
    // Redraws the box from its state; the flag is not read.
    void onUpdateState(bool isfirst);
    void _OnDestroy() override;
    void onClickBox();
    bool getIsReady() const { return is_init && is_havedata; }

    int32_t p_accId = 0;
    BoxGlow m_glow;

private:
    void init();
    void registEvent();
    void updateUI();
    void addEffect();
    void removeEffect();
    void restoreColour();

    engine::Ref<engine::ui::UISprite> m_boxSp;
    engine::Ref<engine::ui::UILabel> m_rewardLb;
    bool is_init = false;
    bool is_havedata = false;
    bool m_registered = false;
};

// The box ids of sign_in_acc_proto, smallest `order` first (ties keep file order).
std::vector<int32_t> signBoxOrder();

} // namespace kt
