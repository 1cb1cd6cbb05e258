/*
 * Prices gold-for-money exchanges and drives the window that offers them. Opening binds the
 * widgets once and selects the first choice; a selection passes from the cell through its callback
 * to the window, which re-marks the cells and recomputes the totals from the manager's exchange
 * count. Confirming only sends a request, so the totals move when the manager reports the new
 * count. Critical multiples wait in a queue that Update empties one at a time into recycled
 * labels.
 */
#include "features/shops/BuyMoneyWnd.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "core/util/TimeUtils.h"
#include "defs/AttrKeyDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/player/MainCharManager.h"
#include "features/player/MainLordManager.h"
#include "features/shops/BuyresMananger.h"
#include "protocol/offer_fund_giftcard.h"
#include "tables/RowLookup.h"
#include "tables/first_charge.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"

#include <algorithm>

namespace kt {

namespace {
using engine::GameObject;
// Entry i belongs to the child named "tog" plus i + 1, so 10 sits on "tog2". The values must stay
// distinct, because a cell's number is also the id that decides which one is marked.
constexpr std::array<int32_t, 3> CHOICES{1, 10, 100};
// How far a critical label rises, and how long it rises and then fades.
constexpr float RISE = 100.0f;
constexpr float RISE_S = 0.5f;
// The lord's level: the lord's record holds it; the player's attributes when that has none yet.
int32_t lordLevel() {
    const int32_t lord = Global::get<MainLordManager>()
                             ? Global::use<MainLordManager>().getAttrValueInt32(AttrKeyDefine::ATTR_LEVEL)
                             : 0;
    if (lord > 0) {
        return lord;
    }
    // With neither manager present the level is 0: the exchanges then show no money but still
    // their full gold.
    return Global::get<MainCharManager>() ? Global::use<MainCharManager>().getAttrValueInt32(AttrKeyDefine::ATTR_LEVEL)
                                          : 0;
}

} // namespace

int64_t moneyOfRow(int32_t row, int32_t level) {
    const auto* r = Proto::findRow<Proto::gold_to_money_proto>(int64_t{row}, "the exchange gives no money");
    if (!r) {
        return 0;
    }
    // Unsigned so that the 32-bit wrap the server's arithmetic has is defined here too.
    const uint32_t product = static_cast<uint32_t>(level) * static_cast<uint32_t>(r->basenum) *
                             static_cast<uint32_t>(r->ratio) * static_cast<uint32_t>(r->goldnum);
    // The wrapped product is read as signed before it is widened. Level 100, basenum 10, ratio 30
    // and goldnum 100,000 multiply to 3,000,000,000, which comes out as -1,294,967,296.
    return static_cast<int64_t>(static_cast<int32_t>(product));
}

// Walks the exchanges made + 1 to made + n and adds up their rows, which must be keyed from 1 to
// the table's count. With 5 rows, made 3 and n 10, the exchanges are 4 to 13: row 4 is used once
// and row 5 nine times.
GoldMoneySum goldAndMoneyOf(int32_t made, int32_t n, int32_t level) {
    GoldMoneySum sum;
    const auto& table = Proto::gold_to_money_proto::Instance();
    const int64_t rows = static_cast<int64_t>(table.Count());
    // An empty table has to leave here, since std::clamp below is undefined when its upper bound
    // is under 1.
    if (rows <= 0 || n <= 0) {
        if (rows <= 0 && n > 0) {
            LoggerHelper::Error("gold_to_money_proto is empty; the exchanges cost and give nothing");
        }
        return sum;
    }
    // The counter is 64-bit so that made + n cannot overflow for a count near the 32-bit limit.
    for (int64_t k = int64_t{made} + 1; k <= int64_t{made} + n; ++k) {
        // Before the first exchange (a count below 0) the first row prices it.
        const auto r = static_cast<int32_t>(std::clamp<int64_t>(k, 1, rows));
        // A missing row adds neither gold nor money, and the loop carries on with the next
        // exchange.
        if (const auto* row = Proto::findRow<Proto::gold_to_money_proto>(r, "the exchange costs no gold")) {
            sum.gold += row->goldnum;
        }
        sum.money += moneyOfRow(r, level);
    }
    return sum;
}

// Choice cell.

void BuyMoneyChooseCell::SetData(const GridData& data) {
    m_num = static_cast<int32_t>(data.asNumber().value_or(0));
    is_havedata = true;
    // Widgets and the click handler are set up on the first call; later calls change just the
    // number and its text.
    if (!is_init) {
        is_init = true;
        GameObject* root = gameObject();
        m_bgSp = widget::spriteAt(root, "bgSp");
        m_checkSp = widget::spriteAt(root, "checkSp");
        m_nameLb = widget::labelAt(root, "nameLb");
        if (m_bgSp) {
            widget::onClick(m_bgSp->gameObject(), this, [](BuyMoneyChooseCell& c) { c.onChooseCell(); });
        }
    }
    widget::setText(m_nameLb, UIUtils::lanStr("BUY_MONEY_CHOOSE_TIMES_STR", {std::to_string(m_num)}));
}

// Changes the mark alone. The choice itself is kept in the window's m_currentchoose.
void BuyMoneyChooseCell::setIsselected(bool selected) {
    if (m_checkSp) {
        widget::show(m_checkSp->gameObject(), selected);
    }
}

// Also called by initWnd without a click. The cell does not mark itself; the window's callback
// sets the marks of its cells together.
void BuyMoneyChooseCell::onChooseCell() {
    if (onClickTog) {
        onClickTog(m_num);
    }
}

// Window.

void BuyMoneyWnd::setData(bool isunenough) {
    m_isunenough = isunenough;
    is_havedata = true;
    if (!is_init) {
        bind();
    }
    // Runs on each call, not just the first, so reopening the window drops an earlier choice of 10
    // or 100.
    initWnd();
}

// Must run once per window: a second run would append the same cells to m_chooseCells again.
void BuyMoneyWnd::bind() {
    is_init = true;
    GameObject* root = gameObject();
    m_titleLb = widget::labelAt(root, "titleLb");
    m_unenoughLb = widget::labelAt(root, "unenoughLb");
    m_desLb = widget::labelAt(root, "desLb");
    m_sureBtn = widget::childAt(root, "sureBtn");
    m_sureLb = widget::labelAt(root, "sureBtn/btnLb");
    m_cancelBtn = widget::childAt(root, "cancelBtn");
    m_glodLb = widget::labelAt(root, "goldLb");
    m_moneyLb = widget::labelAt(root, "moneyLb");
    m_tipsLb = widget::labelAt(root, "tipsLb");
    m_baojiactform = widget::childAt(root, "baojiactform");
    m_baojiactLb = widget::labelAt(root, "baojiactform/baojiactLb");
    m_flypos = widget::childAt(root, "flypos");
    m_flygo = widget::childAt(root, "flypos/flyLb");
    // The label under flypos is a template that stays hidden; its clones are what rise.
    widget::show(m_flygo.get(), false);
    widget::setText(m_titleLb, UIUtils::lanStr("BUY_MONEY_TITLE_STR"));
    widget::setText(m_sureLb, UIUtils::lanStr("BUY_MONEY_BTN_STR"));
    widget::setText(m_tipsLb, UIUtils::lanStr("BUYMONEY_LANGUAGE_TIP_STR"));
    for (size_t i = 0; i < CHOICES.size(); ++i) {
        GameObject* tog = widget::childAt(root, "tog" + std::to_string(i + 1));
        // A missing toggle is skipped without shifting the others, as each number comes from i and
        // not from the position in m_chooseCells.
        if (!tog) {
            continue;
        }
        auto* cell = tog->GetOrAddComponent<BuyMoneyChooseCell>();
        cell->SetData(GridData(CHOICES[i]));
        const engine::Ref<BuyMoneyWnd> self(this);
        cell->onClickTog = [self](int32_t choose) {
            if (self) {
                self->onChooseTog(choose);
            }
        };
        m_chooseCells.emplace_back(cell);
    }
    widget::onClick(m_sureBtn.get(), this, [](BuyMoneyWnd& w) { w.onOk(); });
    closeOnRelease(m_cancelBtn.get(), WndNameDefine::BUY_MONEY_WND, CloseSound::Back);
}

void BuyMoneyWnd::initWnd() {
    if (!m_chooseCells.empty() && m_chooseCells.front()) {
        m_chooseCells.front()->onChooseCell();
    } else {
        // Without a usable first cell the choice is set directly, so the totals are still filled
        // in.
        onChooseTog(CHOICES[0]);
    }
    updateIsInAct();
}

void BuyMoneyWnd::onChooseTog(int32_t choose) {
    m_currentchoose = choose;
    for (const auto& cell : m_chooseCells) {
        if (cell) {
            cell->setIsselected(cell->GetDataId() == GridDataId(int64_t{choose}));
        }
    }
    updateUI();
}

void BuyMoneyWnd::updateUI() {
    // The manager's update handler checks that the window exists, not that its widgets are bound.
    if (!is_init) {
        return;
    }
    widget::show(m_unenoughLb, m_isunenough);
    if (m_isunenough) {
        widget::setText(m_unenoughLb, UIUtils::lanStr("BUY_MONEY_TIPS_UNENOUGH_STR"));
    }
    const BuyresData& data = Global::use<BuyresMananger>().getBuyData();
    widget::setText(m_desLb, UIUtils::lanStr("BUY_MONEY_TIPS_STR", {std::to_string(data.p_goldBuyTime)}));
    const int32_t level = lordLevel();
    // Prices start after the exchanges already made: with 3 made and 10 chosen, the labels show
    // the sum for the 4th to the 13th.
    const GoldMoneySum sum = goldAndMoneyOf(data.p_goldBuyTime, m_currentchoose, level);
    widget::setText(m_glodLb, std::to_string(sum.gold));
    widget::setText(m_moneyLb, std::to_string(sum.money));
}

void BuyMoneyWnd::updateIsInAct() {
    const bool on = Global::use<BuyresMananger>().getBuyData().getIsInGTMAct();
    widget::show(m_baojiactform.get(), on);
    if (on) {
        widget::setText(m_baojiactLb, UIUtils::lanStr("ACTIVITY_BUY_MONEY_CAN_CRIT_STR"));
    }
}

void BuyMoneyWnd::onOk() {
    // Sends the number of exchanges, not the gold shown, and changes no count here.
    Global::use<BuyresMananger>().send_money_buy_c2s(m_currentchoose);
}

void BuyMoneyWnd::onCrit(const qz_net::gold_to_money_buy_success_s2c& msg) {
    // Appended, so multiples still waiting from an earlier purchase keep their turn.
    m_critnums.insert(m_critnums.end(), msg.crit_multiple_list.begin(), msg.crit_multiple_list.end());
    m_intertime = CRIT_INTERVAL_MS;
}

void BuyMoneyWnd::Update() {
    if (!is_init || m_critnums.empty()) {
        return;
    }
    const int64_t now = TimeUtils::GetTimeStampMS64(true);
    // Shows at most one label per call, however long the frame took. As m_lasttime starts at 0,
    // the first multiple has no wait; ten queued ones need at least 900 ms from first to last.
    if (now - m_lasttime >= m_intertime) {
        m_lasttime = now;
        showCritLabel();
    }
}

// The queue must not be empty, which Update checks. The multiple is popped before the widgets are
// tested, so the queue drains even when the template or its parent is missing.
void BuyMoneyWnd::showCritLabel() {
    const uint8_t multiple = m_critnums.front();
    m_critnums.pop_front();
    if (!m_flypos || !m_flygo) {
        return;
    }
    GameObject* label = nullptr;
    // Cached references whose object is gone are dropped on the way to the first usable label.
    while (!m_FlyCaches.empty() && !label) {
        label = m_FlyCaches.front().get();
        m_FlyCaches.erase(m_FlyCaches.begin());
    }
    if (!label) {
        label = engine::Instantiate(m_flygo.get(), m_flypos.get());
    }
    label->SetActive(true);
    if (auto* lb = label->GetComponent<engine::ui::UILabel>()) {
        lb->setText(UIUtils::lanStr("BUY_MONEY_CRIT_TIP_STR", {std::to_string(multiple)}));
    }
    // A recycled label was left 100 units up by its last rise.
    label->transform()->setLocalPosition(engine::Vector3::zero());
    UIUtils::addpositionTween(label, engine::Vector3::zero(), engine::Vector3(0, RISE, 0), 0, 0.0f,
                              UIUtils::Method::EaseIn, RISE_S);
    // The fade follows the rise, which keeps a label busy for about a second. At one every 100 ms,
    // around ten can be on screen before the first is free for reuse.
    auto* fade = UIUtils::addAlphaTween(label, 0, RISE_S, RISE_S, 1.0f, 0.0f);
    if (fade) {
        const engine::Ref<BuyMoneyWnd> self(this);
        const engine::Ref<GameObject> done(label);
        fade->setOnFinished([self, done] {
            if (!self || !done) {
                return;
            }
            // Hidden before it enters the cache; showCritLabel activates it again when it is taken
            // out.
            done->SetActive(false);
            self->m_FlyCaches.push_back(done);
        });
    }
}

} // namespace kt
