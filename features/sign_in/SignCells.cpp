/*
 * Works out the calendar page and draws its day cells and reward boxes. signMonthPage makes a list
 * of days, the grid hands each one to a SignCell through SetData, and the cell picks its look by
 * comparing its day with the server's today and asking SignManager whether it was signed. A box
 * gets its table id through setData and takes its look from SignManager's reward state. Clicks
 * send a request or open another window and never repaint by themselves; the new look comes later
 * through updateSignState or onUpdateState.
 */
#include "features/sign_in/SignCells.h"

#include "core/log/LoggerHelper.h"
#include "core/util/TimeUtils.h"
#include "defs/WndNameDefine.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/sign_in/SignManager.h"
#include "tables/RowIds.h"
#include "tables/RowLookup.h"
#include "tables/score_sign_in.h"
#include "ui/effects/UIParticleEffectManager.h"
#include "ui/grid/RowTaps.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/PopWindowManager.h"

#include <algorithm>

namespace kt {

namespace {

using W = WndNameDefine;
using engine::GameObject;
using AccType = SignDefine::SignAccRewardType;

// Integer division in C++ rounds toward zero, so a negative result with a remainder is moved down
// by one: -1 / 86400 gives 0, and this gives -1, the day before the epoch.
int64_t floorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

// Key 0 means no effect. The key is taken by reference and cleared even when the effect manager is
// already gone, so a second call does nothing.
void removeFx(int32_t& key) {
    if (key == 0) {
        return;
    }
    if (Global::get<UIParticleEffectManager>()) {
        Global::use<UIParticleEffectManager>().removeFXByKey(key);
    }
    key = 0;
}

} // namespace

// ---------------------------------------------------------------- the month page

int32_t signDaysInMonth(int32_t year, int32_t month) {
    static constexpr int32_t DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // A month outside 1 to 12 has 0 days, which signMonthPage takes as a month without days of its
    // own.
    if (month < 1 || month > 12) {
        return 0;
    }
    // Century years are leap only when 400 divides them: 2000 has a 29 February, 1900 has not.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : DAYS[month - 1];
}

int32_t signWeekday(int32_t year, int32_t month, int32_t day) {
    DateTime d;
    d.year = year;
    d.month = month;
    d.day = day;
    // 1970-01-01 was a Thursday.
    const int64_t days = floorDiv(d.toEpochSeconds(), 86400);
    // Gives 0 for Sunday to 6 for Saturday: day 0 gives 4, Thursday. The added 7 keeps dates
    // before 1970 in range: day -5 gives -1, then 6, Saturday.
    return static_cast<int32_t>(((days + 4) % 7 + 7) % 7);
}

// Lists the end of the previous month, the whole month and the start of the next one. For a 30-day
// month that starts on a Wednesday after a 31-day month, lead is 3: 29, 30 and 31 come first, then
// 1 to 30, then 1 to 9 to reach 42.
std::vector<SignDateVoPtr> signMonthPage(int32_t year, int32_t month, int32_t col, int32_t row) {
    const int32_t last = signDaysInMonth(year, month);
    // January's predecessor is December with 31 days; asking signDaysInMonth for month 0 would
    // give 0.
    const int32_t prevLast = month == 1 ? 31 : signDaysInMonth(year, month - 1);
    const int32_t lead = last > 0 ? signWeekday(year, month, 1) : 0;
    // Negative sizes count as 0, because a negative product would turn into a huge size_t.
    const size_t total = static_cast<size_t>(std::max(0, col) * std::max(0, row));
    std::vector<SignDateVoPtr> page;
    page.reserve(std::max<size_t>(total, static_cast<size_t>(lead + last)));
    auto add = [&](bool in, int32_t m, int32_t d) {
        auto vo = std::make_shared<SignDateVo>();
        vo->p_isinmonth = in;
        vo->p_month = m;
        vo->p_day = d;
        page.push_back(std::move(vo));
    };
    for (int32_t d = prevLast - lead + 1; d <= prevLast; ++d) {
        add(false, month - 1, d);
    }
    for (int32_t d = 1; d <= last; ++d) {
        add(true, month, d);
    }
    // Only this filling depends on total. A grid too small for the month still gets all its days,
    // and the page is then longer than total.
    for (int32_t d = 1; page.size() < total; ++d) {
        add(false, month + 1, d);
    }
    return page;
}

std::vector<int32_t> signBoxOrder() {
    std::vector<std::pair<int32_t, int32_t>> rows;
    Proto::sign_in_acc_proto::Instance().ListItem([&](const Proto::sign_in_acc_protoItem& row) {
        // Rows whose id is not a decimal number are left out, as a box is addressed by its numeric
        // id.
        if (auto id = Proto::decimalRowId<Proto::sign_in_acc_proto>(row.id)) {
            rows.emplace_back(*id, row.order);
        }
    });
    // The sort is stable, so rows with equal order stay as the table listed them: ids 10, 20, 30
    // with orders 2, 1, 1 come out as 20, 30, 10.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    std::vector<int32_t> ids;
    ids.reserve(rows.size());
    for (const auto& r : rows) {
        ids.push_back(r.first);
    }
    return ids;
}

// ---------------------------------------------------------------- day cell

void SignCell::init() {
    if (is_init) {
        return;
    }
    is_init = true;
    GameObject* go = gameObject();
    m_bgSp = widget::spriteAt(go, "bgsp");
    if (GameObject* bg = widget::childAt(go, "bgsp")) {
        // The button sits on the background's node and may be absent, so later uses of m_sighBtn
        // check it first.
        m_sighBtn = bg->GetComponent<engine::ui::UIButton>();
    }
    m_dayLb = widget::labelAt(go, "dataLb");
    m_repairSp = widget::childAt(go, "repsirsp");
    m_sighSp = widget::childAt(go, "signtagsp");
    // A press shows no other picture than the day's own.
    if (m_sighBtn) {
        m_sighBtn->pressedSprite.clear();
    }
}

void SignCell::registEvent() {
    if (m_registered) {
        return;
    }
    m_registered = true;
    widget::onRowClick(widget::childAt(gameObject(), "bgsp"), this, [](SignCell& s) { s.onClickSign(); });
}

// Can be called again with another day. Something that is not a day leaves the earlier day and
// look in place, and the click is registered only once a valid day has come.
void SignCell::SetData(const GridData& data) {
    init();
    auto vo = data.as<SignDateVo>();
    if (!vo) {
        LoggerHelper::Error("SignCell: given something other than a calendar day; the cell is left as it is");
        return;
    }
    registEvent();
    m_dateData = std::move(vo);
    is_havedata = true;
    updateUI();
}

GridDataId SignCell::GetDataId() {
    if (!m_dateData) {
        return {};
    }
    // Days outside the month share the id -1, so a lookup of day 30 can't find the previous
    // month's 30.
    return GridDataId(int64_t{m_dateData->p_isinmonth ? m_dateData->p_day : -1});
}

void SignCell::_OnDestroy() {
    QVBaseCell::_OnDestroy();
    removeFx(m_fx);
}

void SignCell::updateUI() {
    if (!getIsReady()) {
        return;
    }
    if (!m_dateData->p_isinmonth) {
        setNotInMonth();
        return;
    }
    widget::setText(m_dayLb, std::to_string(m_dateData->p_day));
    initSign();
}

// Repaints the same day after a sign-in or a day change. Days outside the month have no sign
// state, so they are passed over.
void SignCell::updateSignState() {
    if (!getIsReady() || !m_dateData->p_isinmonth) {
        return;
    }
    initSign();
}

// Callers must have ruled out days outside the month. Day numbers alone are compared, so the page
// has to be the server's current month. With today the 10th, the 9th shows as signed or missed,
// the 10th as current and the 11th as still to come.
void SignCell::initSign() {
    const int32_t d = m_dateData->p_day;
    const int32_t t = signToday();
    if (d < t) {
        if (Global::use<SignManager>().getIsSignByDay(d)) {
            setHadSign();
        } else {
            setHadNotSign();
        }
    } else if (d == t) {
        setCurrentDay();
    } else {
        setNotArriveDay();
    }
}

void SignCell::setBackground(std::string_view sprite, bool enabled) {
    widget::setSprite(m_bgSp, std::string(sprite));
    if (m_sighBtn) {
        // The button keeps a normal picture of its own, which has to match the sprite or the two
        // would disagree about the day's look.
        m_sighBtn->setNormalSprite(std::string(sprite));
        m_sighBtn->setIsEnabled(enabled);
    }
}

// Like the four setters below, it writes the background, both marks, the number and the effect,
// because the cell may come from any other state and would keep whatever was left out.
void SignCell::setNotInMonth() {
    setBackground(HADSIGNPATH, false);
    widget::show(m_sighSp, false);
    widget::show(m_repairSp, false);
    widget::show(m_dayLb, false);
    setSignFx(false);
}

void SignCell::setHadSign() {
    setBackground(HADSIGNPATH, true);
    widget::show(m_sighSp, true);
    widget::show(m_repairSp, false);
    widget::show(m_dayLb, true);
    setSignFx(false);
}

// The background is the same as for a day still to come; the repair mark is what tells a missed
// day apart.
void SignCell::setHadNotSign() {
    setBackground(UNSIGNPATH, true);
    widget::show(m_sighSp, false);
    widget::show(m_repairSp, true);
    widget::show(m_dayLb, true);
    setSignFx(false);
}

void SignCell::setCurrentDay() {
    const bool signedToday = Global::use<SignManager>().getIsSignByDay(m_dateData->p_day);
    setBackground(signedToday ? HADSIGNPATH : CURRENTPATH, true);
    widget::show(m_sighSp, signedToday);
    widget::show(m_repairSp, false);
    widget::show(m_dayLb, true);
    setSignFx(!signedToday);
}

void SignCell::setNotArriveDay() {
    setBackground(UNSIGNPATH, true);
    widget::show(m_sighSp, false);
    widget::show(m_repairSp, false);
    widget::show(m_dayLb, true);
    setSignFx(false);
}

// m_fx is both the effect's key and the sign that one is running, so repeated calls with the same
// wish neither stack effects nor remove one twice.
void SignCell::setSignFx(bool needFx) {
    if (m_fx != 0 && !needFx) {
        removeFx(m_fx);
    } else if (m_fx == 0 && needFx) {
        GameObject* parent = m_sighBtn ? m_sighBtn->gameObject() : gameObject();
        m_fx = Global::use<UIParticleEffectManager>().addUIParticleFX(
            "", "", std::string(FX_NAME), parent, 0, 0.f, 0.f, 200.f, true, nullptr, nullptr, 1, 1.f, false, false);
    }
}

void SignCell::onClickSign() {
    if (!m_dateData || !m_dateData->p_isinmonth) {
        return;
    }
    const int32_t d = m_dateData->p_day;
    // Today is read at the click, so a cell drawn before midnight acts by the new date. Any other
    // day of the month, and today once signed, opens the repair window with the day's number.
    if (d == signToday() && !Global::use<SignManager>().getIsSignByDay(d)) {
        Global::use<SignManager>().send_sign_in_sign_c2s(d);
        return;
    }
    Global::use<PopWindowManager>().open(W::SIGN_REPAIR_WND_NAME, Args{d});
}

// ---------------------------------------------------------------- box cell

void SignAccCell::init() {
    if (is_init) {
        return;
    }
    is_init = true;
    m_boxSp = gameObject()->GetComponent<engine::ui::UISprite>();
    m_rewardLb = widget::labelAt(gameObject(), "rewardLb");
}

void SignAccCell::registEvent() {
    if (m_registered) {
        return;
    }
    m_registered = true;
    widget::onClick(gameObject(), this, [](SignAccCell& s) { s.onClickBox(); });
}

// May be called again with another id. The id is stored before is_havedata is set, so the redraw
// and the click handler find it in place.
void SignAccCell::setData(int32_t accId) {
    init();
    registEvent();
    p_accId = accId;
    is_havedata = true;
    updateUI();
}

void SignAccCell::updateUI() {
    const auto* row = Proto::findRow<Proto::sign_in_acc_proto>(int64_t{p_accId}, "its box keeps its look");
    if (!row) {
        return;
    }
    widget::setText(m_rewardLb, row->des.str());
    onUpdateState(false);
}

// Also runs alone when the reward state changes, and so looks its row up again. Without a row the
// box keeps its last look.
void SignAccCell::onUpdateState(bool /*isfirst*/) {
    if (!getIsReady()) {
        return;
    }
    const auto* row = Proto::findRow<Proto::sign_in_acc_proto>(int64_t{p_accId}, "its box keeps its look");
    if (!row) {
        return;
    }
    switch (Global::use<SignManager>().getAccReceiveRewardType(p_accId)) {
    case AccType::HADGET:
        // A taken box and one ready to take share the open picture; the black colour and the
        // missing glow mark the taken one.
        widget::setSprite(m_boxSp, row->openpath.str());
        if (m_boxSp) {
            m_boxSp->setColor(engine::Color(0, 0, 0, 1));
        }
        removeEffect();
        break;
    case AccType::CANGET:
        widget::setSprite(m_boxSp, row->openpath.str());
        restoreColour();
        addEffect();
        break;
    case AccType::CANNOTGET:
        widget::setSprite(m_boxSp, row->unopenpath.str());
        restoreColour();
        removeEffect();
        break;
    }
    if (m_boxSp) {
        // Comes after the switch, so it works on the picture just chosen for the state.
        UIUtils::changeSpriteToFixNormal(m_boxSp.get(), 1.0f);
    }
}

// A new month's state can turn a taken box back; it must not keep the taken box's black.
void SignAccCell::restoreColour() {
    if (m_boxSp) {
        m_boxSp->setColor(engine::Color::white());
    }
}

void SignAccCell::addEffect() {
    m_glow.show(FX_OWNER, gameObject());
}

void SignAccCell::removeEffect() {
    m_glow.hide();
}

// The glow is hidden while the box is still whole, before the base class's own clean-up.
void SignAccCell::_OnDestroy() {
    removeEffect();
    KetravoBehaviour::_OnDestroy();
}

void SignAccCell::onClickBox() {
    if (!is_havedata) {
        return;
    }
    // The reward window opens in every state, taken or not yet earned, and gets only the box's id.
    Global::use<PopWindowManager>().open(W::SIGN_ACC_REWARD_WND_NAME, Args{p_accId});
}

} // namespace kt
