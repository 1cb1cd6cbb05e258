/*
 * Buys experience for one hero in a chosen multiple and plays out the result. setHeroData builds
 * the layout and toggles once, then selects the first entry of RUSH_NUMS. Each choice goes through
 * onClickTog, which keeps m_selectnum, the toggles and the shown cost in step, and onClickUp sends
 * that same number. Answers come back by separate routes: onExpAdd moves the bar and texts, while
 * onCrit fills a queue that Update empties one flying label at a time. The small result window at
 * the end works by itself from the message it is handed.
 */
#include "features/hero_window/exp/HeroExpSwapWnd.h"

#include "core/log/LoggerHelper.h"
#include "core/util/TimeUtils.h"
#include "defs/AttrKeyDefine.h"
#include "defs/ColorDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "features/guide/GuideManager.h"
#include "features/heroes/HeroInfoManager.h"
#include "features/items/ItemPopupSupport.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/widgets/QVBar.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"

namespace kt {

using engine::GameObject;
using engine::ui::UILabel;
using Method = engine::ui::UITweener::Method;

// ---------------------------------------------------------------- toggle

void HeroExpTogCell::initCell() {
    GameObject* go = gameObject();
    m_bgSp = UIUtils::componentAt<engine::ui::UISprite>(go, "Background");
    m_checkSp = UIUtils::componentAt<engine::ui::UISprite>(go, "Checkmark");
    m_nameLb = widget::labelAt(go, "nameLb");
    widget::show(m_checkSp ? m_checkSp->gameObject() : nullptr, false);
    // The toggles stand in a fixed column, not in a list: a touch on one has no list to drag.
    widget::onClick(m_bgSp ? m_bgSp->gameObject() : nullptr, this, [](HeroExpTogCell& c) {
        // Both the callback and m_num are read at the time of the click, so it does not matter
        // that m_num is set after this wiring.
        if (c.onClickTog) {
            c.onClickTog(c.m_num);
        }
    });
    is_init = true;
}

// Finds the widgets on the first valid number. A value that is no number changes nothing.
void HeroExpTogCell::SetData(const GridData& data) {
    const auto num = data.asNumber();
    if (!num) {
        LoggerHelper::Error("RoleExpRushWnd: a toggle given no number; left as it was");
        return;
    }
    if (!is_init) {
        initCell();
    }
    m_num = static_cast<int32_t>(*num);
    widget::setText(m_nameLb.get(), lan("HERO_EXP_RUSH_SWAP_TIMES_STR", {std::to_string(m_num)}));
}

// Writes text, colour and edge colour in both cases, because the same toggle goes back and forth.
// The chosen one also names its gain: 200 experience a time with a multiple of 10 shows 2000.
void HeroExpTogCell::setIsselected(bool selected) {
    widget::show(m_checkSp ? m_checkSp->gameObject() : nullptr, selected);
    UILabel* lb = m_nameLb.get();
    if (!lb) {
        return;
    }
    const std::string times = lan("HERO_EXP_RUSH_SWAP_TIMES_STR", {std::to_string(m_num)});
    lb->setEffectStyle(UILabel::Effect::Outline8);
    if (!selected) {
        lb->setText(times);
        lb->setColor(ColorDefine::NORMALDESCOLORVEC);
        lb->setEffectColor(engine::Color(0, 0, 0, 1));
        return;
    }
    const int64_t heroId = p_herodata ? HeroExpShow::attrOr0(*p_herodata, AttrKeyDefine::ATTR_ID) : int64_t{0};
    // Multiplied in 64 bits, so a large gain times the multiple does not overflow an int32.
    const int64_t exp = Global::use<HeroInfoManager>().getExpRushAddExpByHeroId(heroId) * int64_t{m_num};
    lb->setText(times + "  " + lan("COMMON_EXP_ADD_STR", {std::to_string(exp)}));
    lb->setColor(ColorDefine::NORMALNUMCOLOR);
    lb->setEffectColor(ColorDefine::NORMALNUMEDGECOLOR);
}

// ---------------------------------------------------------------- rush window

int64_t HeroExpSwapWnd::heroId() const {
    return m_herodata ? HeroExpShow::attrOr0(*m_herodata, AttrKeyDefine::ATTR_ID) : 0;
}

void HeroExpSwapWnd::setHeroData(const World::BaseDataPtr& herodata) {
    if (!herodata) {
        LoggerHelper::Error("RoleExpRushWnd: opened without a hero; nothing shown");
        return;
    }
    m_herodata = herodata;
    if (!is_init) {
        initUI();
    }
    // The snapshot and the bar start from the same values, so the first gain runs on from what is
    // on screen.
    m_snapshot.record(*m_herodata);
    if (m_expBar) {
        m_expBar->setValue(HeroExpShow::expFraction(*m_herodata));
    }
    updateTexts();
    // Needs the toggles from initUI and the stored hero. It also resets an earlier choice and
    // fills in the cost.
    onClickTog(RUSH_NUMS[0]);
    updateIsInAct();
}

void HeroExpSwapWnd::initUI() {
    GameObject* node = gameObject()->findChild("node");
    if (!node) {
        // is_init stays false here, so onExpAdd and Update do nothing and the next setHeroData
        // tries to build again.
        LoggerHelper::Error("RoleExpRushWnd: the layout has no node; nothing shown");
        return;
    }
    m_titleLb = widget::labelAt(node, "titleLb");
    m_levelstrLb = widget::labelAt(node, "levelstrLb");
    m_levelLb = widget::labelAt(node, "levelLb");
    m_expLb = widget::labelAt(node, "expParBg/expLb");
    m_expAddGo = node->findChild("expParBg/expaddLb");
    widget::show(m_expAddGo.get(), false);
    m_expBar = UIUtils::componentAt<engine::ui::UIProgressBar>(node, "expParBg/expParFore");
    m_expprogressBar = HeroExpShow::addBarAnimator(m_expBar.get());
    m_upcostLb = widget::labelAt(node, "upbtn/btnLb");
    m_addexpLb = widget::labelAt(node, "addexpLb");
    m_bottomtipsLb = widget::labelAt(node, "tipLb");
    m_baojiactform = node->findChild("baojiact");
    m_flypos = node->findChild("baojipos");
    m_flygo = m_flypos ? m_flypos->findChild("baojiLb") : nullptr;
    // A template for flyOneCrit, whose clones are put under the same baojipos node.
    widget::show(m_flygo.get(), false);

    widget::onRelease(node->findChild("closebtn"), this, [](HeroExpSwapWnd&) {
        closeWindow(WndNameDefine::HERO_EXP_SWAP_WND_NAME);
        Global::use<GuideManager>().execuitNextGuide();
    });
    widget::onClick(node->findChild("upbtn"), this, [](HeroExpSwapWnd& w) { w.onClickUp(); });

    GameObject* tog = node->findChild("tog");
    GameObject* tmpl = node->findChild("chooseToggleone");
    widget::show(tmpl, false);
    if (tog && tmpl) {
        engine::Ref<HeroExpSwapWnd> self(this);
        float y = 0.0f;
        for (int32_t num : RUSH_NUMS) {
            GameObject* go = engine::Instantiate(tmpl, tog);
            go->SetActive(true);
            go->transform()->setLocalPosition({0.0f, y, 0.0f});
            // The toggles go downwards in steps of 74: 0, -74, -148 and so on, in the order of
            // RUSH_NUMS.
            y -= 74.0f;
            auto* cell = go->AddComponent<HeroExpTogCell>();
            // The hero and the callback are in place before SetData gives the toggle its number.
            // The hero's id is what setIsselected needs to work out the gain.
            cell->p_herodata = m_herodata;
            cell->onClickTog = [self](int32_t n) {
                if (self) {
                    self->onClickTog(n);
                }
            };
            cell->SetData(GridData(num));
            m_togcells.emplace_back(cell);
        }
    } else {
        LoggerHelper::Error("RoleExpRushWnd: no toggles (node/tog or node/chooseToggleone missing)");
    }
    widget::setText(m_levelstrLb.get(), lan("COMMON_MAOHAO_STR", {lan("Common_Level_Str")}));
    widget::setText(m_titleLb.get(), lan("HERO_EXP_RUSH_SWAP_WND_TITLE_STR"));
    widget::setText(m_bottomtipsLb.get(), lan("HERO_EXP_RUSH_SALE_TIP_STR"));
    is_init = true;
}

// Uses m_herodata unchecked, as its callers have already tested it.
void HeroExpSwapWnd::updateTexts() {
    if (m_levelLb) {
        m_levelLb->setText(std::to_string(HeroExpShow::attrOr0(*m_herodata, AttrKeyDefine::ATTR_LEVEL)));
    }
    widget::setText(m_expLb.get(), HeroExpShow::expText(*m_herodata));
}

// Makes the toggles act as one radio group: the one whose number matches is checked and the others
// are cleared. Tapping the chosen toggle again keeps it chosen.
void HeroExpSwapWnd::onClickTog(int32_t num) {
    m_selectnum = num;
    for (const auto& cell : m_togcells) {
        if (cell) {
            cell->setIsselected(cell->m_num == num);
        }
    }
    // Comes after m_selectnum is set, because the cost is worked out from it.
    updateCost();
}

void HeroExpSwapWnd::updateCost() {
    if (!m_herodata) {
        return;
    }
    widget::setText(m_upcostLb.get(),
                    std::to_string(Global::use<HeroInfoManager>().getExpRushCostByHeroIdAndTimesWithActivity(
                        heroId(), m_selectnum)));
    // Kept hidden; the gain is written on the chosen toggle instead.
    widget::show(m_addexpLb ? m_addexpLb->gameObject() : nullptr, false);
}

// Just sends the request. The bar and texts do not move until the answer arrives through onExpAdd.
void HeroExpSwapWnd::onClickUp() {
    if (m_herodata) {
        Global::use<HeroInfoManager>().send_exp_rush_use_c2s(heroId(), m_selectnum);
    }
}

void HeroExpSwapWnd::onExpAdd(int64_t addexp) {
    if (!is_init || !m_herodata) {
        return;
    }
    // Runs the bar from the old snapshot to the hero's present values, so m_herodata must already
    // hold the gain when this is called.
    m_snapshot.playTo(m_expprogressBar.get(), *m_herodata);
    HeroExpShow::floatGain(m_expAddGo.get(), m_expLb.get(), addexp);
    updateTexts();
}

// Shows the activity mark just while the manager reports the activity as running, and writes its
// text then. A layout without the mark is accepted silently.
void HeroExpSwapWnd::updateIsInAct() {
    if (!m_baojiactform) {
        return;
    }
    const bool on = Global::use<HeroInfoManager>().getIsInExpRushCrtAct();
    m_baojiactform->SetActive(on);
    if (on) {
        widget::setText(widget::labelAt(m_baojiactform.get(), "baojiLb"), lan("ACTIVITY_BUY_MONEY_CAN_CRIT_STR"));
    }
}

// Added at the back, so results that arrive while earlier ones are still flying wait their turn in
// order.
void HeroExpSwapWnd::onCrit(const qz_net::exp_rush_cri_result_s2c& gg) {
    m_critnums.insert(m_critnums.end(), gg.cri_list.begin(), gg.cri_list.end());
}

void HeroExpSwapWnd::Update() {
    if (!is_init || m_critnums.empty()) {
        return;
    }
    const int64_t now = TimeUtils::GetTimeStampMS64(true);
    // Lets at least m_intertime milliseconds pass between two labels, so a batch of results does
    // not fly up as one heap.
    if (now - m_lasttime < m_intertime) {
        return;
    }
    m_lasttime = now;
    flyOneCrit();
}

void HeroExpSwapWnd::flyOneCrit() {
    const uint8_t value = m_critnums.front();
    // Taken off the queue before a label is found. If there is no template the value is dropped,
    // and the queue still runs empty.
    m_critnums.pop_front();
    GameObject* go = nullptr;
    // Reuses labels whose flight has ended. A cached Ref whose object has been destroyed reads as
    // null and is thrown away, and the search goes on.
    while (!go && !m_FlyCaches.empty()) {
        go = m_FlyCaches.front().get();
        m_FlyCaches.erase(m_FlyCaches.begin());
    }
    if (!go) {
        if (!m_flypos || !m_flygo) {
            return;
        }
        // Cloned when the cache has nothing usable, so the number of labels grows with how many
        // fly at once, not with how many results arrive.
        go = engine::Instantiate(m_flygo.get(), m_flypos.get());
    }
    go->SetActive(true);
    widget::setText(go->GetComponent<UILabel>(), lan("BUY_MONEY_CRIT_TIP_STR", {std::to_string(value)}));
    // A reused label still stands where its last flight ended and has to go back to the start.
    go->transform()->setLocalPosition({0.0f, 0.0f, 0.0f});
    UIUtils::addpositionTween(go, 0, 0.0f, Method::EaseIn, 0.5f, 100.0f, 0.0f);
    if (auto* fade = UIUtils::addAlphaTween(go, 0, 0.5f, 0.5f, 1.0f, 0.0f)) {
        engine::Ref<HeroExpSwapWnd> self(this);
        engine::Ref<GameObject> obj(go);
        // The end of the fade returns the label to the cache. Both Refs are tested, since the
        // window or the label may be gone by then.
        fade->setOnFinished([self, obj] {
            if (self && obj) {
                self->destoryFlyObj(obj.get());
            }
        });
    }
}

void HeroExpSwapWnd::destoryFlyObj(GameObject* go) {
    // Hidden and kept instead of destroyed, ready for flyOneCrit to take again.
    go->SetActive(false);
    m_FlyCaches.emplace_back(go);
}

// ---------------------------------------------------------------- result tip

void HeroExpSwapTipWnd::setData(const std::shared_ptr<const qz_net::exp_rush_result_s2c>& msg) {
    if (!msg) {
        LoggerHelper::Error("RoleExpRushTipWnd: opened without a result; nothing shown");
        return;
    }
    // Held as a shared pointer, so the result stays alive for as long as this window refers to it.
    m_data = msg;
    GameObject* go = gameObject();
    // The widgets, fixed texts and button handler are set up on the first result alone, which
    // keeps a second result from hooking the button twice.
    if (!is_init) {
        m_titleLb = widget::labelAt(go, "titleLb");
        m_tipLb = widget::labelAt(go, "tipLb");
        m_btnLb = widget::labelAt(go, "sureBtn/btnLb");
        widget::setText(m_titleLb.get(), lan("SHAIZI_RESULT_WND_TITLE_STR"));
        widget::setText(m_btnLb.get(), lan("Common_notice_text_0001"));
        closeOnRelease(go->findChild("sureBtn"), WndNameDefine::HERO_EXP_SWAP_TIP_WND_NAME, CloseSound::None);
        is_init = true;
    }
    // Written for every result, outside the one-time setup, with the number of times first and the
    // gold spent second.
    widget::setText(m_tipLb.get(), lan("HERO_EXP_RUSH_OVER_TIP_STR",
                                       {std::to_string(m_data->times), std::to_string(m_data->cost_gold)}));
}

} // namespace kt
