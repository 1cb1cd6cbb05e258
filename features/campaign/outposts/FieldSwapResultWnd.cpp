/*
 * Plays a list of sweep results that grows by itself. The window holds the rewards and the
 * position of the next sweep. It adds one entry, and that entry's cell runs a timed sequence in
 * Update and reports its end to the window, which then adds the next one or, after the last sweep,
 * the closing entry. A tap breaks this chain: the remaining sweeps are added in one go and later
 * reports add nothing. Two flags keep the paths apart, one for the hurried mode and one for the
 * closing entry having been added.
 */
#include "features/campaign/outposts/FieldSwapResultWnd.h"

#include "battle/flow/lineup/EmBattleManager.h"
#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/SoundDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Instantiate.h"
#include "engine/Time.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UIEventListener.h"
#include "features/guide/GuideManager.h"
#include "features/heroes/HeroInfoManager.h"
#include "features/items/BaseItem.h"
#include "features/player/MainLordManager.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"

#include <cmath>

namespace kt {

namespace {

// The experience bonus (permille) of the lord, and of the first hero of the line-up (0 without one).
int32_t lordExpRate() {
    return Global::get<MainLordManager>()
               ? Global::get<MainLordManager>()->getAttrValueInt32(AttrKeyDefine::ATTR_SELF_EXPADD)
               : 0;
}

// Walks the line-up in its stored order and takes the first position whose hero id finds hero
// data, so positions without a known hero are passed over. Missing managers or an empty line-up
// give 0, which leaves the follower experience without a bonus.
int32_t firstHeroExpRate() {
    if (!Global::get<EmBattleManager>() || !Global::get<HeroInfoManager>()) {
        return 0;
    }
    for (const auto& pos : Global::get<EmBattleManager>()->getAllEmRoleData()) {
        if (auto hero = Global::get<HeroInfoManager>()->getHeroDataById(pos.heroid)) {
            return hero->getValueInt32(AttrKeyDefine::ATTR_SELF_EXPADD);
        }
    }
    return 0;
}

// Ids up to MAXVALUE count as resources and those above it as items. showNextItem uses the same
// limit, so a sweep that passes here has at least one cell to show.
bool hasItems(const qz_net::oreward& r) {
    for (const auto& rw : r.rewards) {
        if (rw.protoid > ResourceTypeDefine::MAXVALUE) {
            return true;
        }
    }
    return false;
}

} // namespace

// The entry.

FieldSwapResultCell::Gains FieldSwapResultCell::gainsOf(const std::vector<qz_net::rw>& rewards, int32_t lordRate,
                                                        int32_t heroRate) {
    Gains g;
    for (const auto& r : rewards) {
        if (r.protoid == ResourceTypeDefine::EXPRES || r.protoid == ResourceTypeDefine::MAIN_EXP ||
            r.protoid == ResourceTypeDefine::FOLLOWER_EXPRES) {
            // Follower experience grows by the hero's rate, the other two kinds by the lord's.
            const int32_t rate = r.protoid == ResourceTypeDefine::FOLLOWER_EXPRES ? heroRate : lordRate;
            // The rate is in permille and the bonus is rounded down: a rate of 125 on 50
            // experience gives 6250 / 1000 = 6.25, so 6 is added and 56 is shown.
            const float bonus = std::floor(static_cast<float>(rate) * static_cast<float>(r.count) / 1000.0f);
            g.exp = int64_t{r.count} + static_cast<int64_t>(bonus);
            g.expType = r.protoid;
        } else if (r.protoid == ResourceTypeDefine::MONEY) {
            g.gold = r.count;
        }
    }
    return g;
}

// Called from the grid's OnCreateCell handler. It keeps the item template for showNextItem, hides
// the panel that step 0 of Update reveals, and writes the fixed texts before telling the base that
// the template is there.
void FieldSwapResultCell::initScript(engine::GameObject* itemCell) {
    m_rewardgo = itemCell;
    engine::GameObject* root = gameObject();
    widget::show(widget::childAt(root, "reward/panel"), false);
    widget::setText(widget::labelAt(root, "reward/panel/noRewardLb"),
                    UIUtils::lanStr("FIELD_SWAPTEN_UNREWARD_TIP_STR"));
    widget::setText(widget::labelAt(root, "finish/successLb"), UIUtils::lanStr("FIELD_SWAPTEN_SUCCESS_STR"));
    templateCame();
}

void FieldSwapResultCell::SetData(const GridData& data) {
    auto entry = data.as<FieldSwapData>();
    if (!entry) {
        LoggerHelper::Error("sweep results: an entry was given no sweep; it is left as it was");
        return;
    }
    // The shared entry is kept beside the copy in m_data because GetData hands this same object
    // back to the grid.
    m_entry = entry;
    SetData(*entry);
}

void FieldSwapResultCell::SetData(const FieldSwapData& data) {
    // Must be worked out before m_data is overwritten. The same position shown again keeps
    // m_reported, so replaying it cannot move the window on a second time; a different position
    // may report once more.
    const bool again = dataHasCome() && data.index == m_data.index;
    m_data = data;
    if (!again) {
        m_reported = false;
    }
    dataCame();
}

int FieldSwapResultCell::GetContentHeight() {
    if (!dataHasCome()) {
        return 0;
    }
    return m_data.index < 0 ? FieldSwapResultWnd::FINISH_HEIGHT : FieldSwapResultWnd::ENTRY_HEIGHT;
}

void FieldSwapResultCell::drawWhenReady() {
    engine::GameObject* root = gameObject();
    engine::GameObject* reward = widget::childAt(root, "reward");
    engine::GameObject* finish = widget::childAt(root, "finish");
    // The closing entry has position −1 and no reward. It leaves m_step alone, and Update returns
    // early without a reward, so this entry plays no steps and reports no end.
    if (m_data.index < 0 || !m_data.reward) {
        widget::show(reward, false);
        widget::show(finish, true);
        if (finish) {
            UIUtils::addScaleTween(finish, 0, 0.15f, 0.0f, 1.3f, 1.0f, UIUtils::Method::Linear);
        }
        return;
    }
    widget::show(reward, true);
    widget::show(finish, false);
    // Positions count from 0 and titles from 1: position 0 reads as fight 1.
    widget::setText(widget::labelAt(root, "reward/titleLb"),
                    UIUtils::lanStr("FIELD_LANGUAGE_SWAP_FIGHTNUM", {std::to_string(m_data.index + 1)}));
    const Gains g = gainsOf(m_data.reward->rewards, lordExpRate(), firstHeroExpRate());
    widget::setText(widget::labelAt(root, "reward/expLb"), std::to_string(g.exp));
    if (g.expType != 0) {
        widget::setSprite(widget::spriteAt(root, "reward/expIcon"), ResourceTypeDefine::getRespath(g.expType));
    }
    widget::setText(widget::labelAt(root, "reward/goldLb"), std::to_string(g.gold));
    m_delaytime = 0.0f;
    // Starts the sequence in Update; the wait is cleared first so that step 0 begins with a full
    // pause.
    m_step = 0;
}

// Adds up frame times and answers true once the sum passes STEP_WAIT_SEC, then starts over from 0.
// With frames of 0.06 s the sums are 0.06, 0.12 and 0.18, so the third call answers true and the
// 0.03 s left over is dropped.
bool FieldSwapResultCell::waited() {
    m_delaytime += static_cast<float>(engine::Time::deltaTime());
    if (m_delaytime <= STEP_WAIT_SEC) {
        return false;
    }
    m_delaytime = 0.0f;
    return true;
}

// Runs the entry as a small state machine: 0 opens the panel, 1 chooses between items and the line
// for none, 2 shows one reward row per pause, 3 pauses and ends the entry. Step −1 means idle,
// either while a tween runs or after the end.
void FieldSwapResultCell::Update() {
    if (m_step < 0 || !m_data.reward) {
        return;
    }
    engine::GameObject* root = gameObject();
    engine::Ref<FieldSwapResultCell> self(this);
    switch (m_step) {
    case 0:
        if (waited()) {
            widget::show(widget::childAt(root, "reward/panel"), true);
            // Parks the sequence while the background grows; the tween's end sets step 1. Without
            // a background there is no tween to wait for, so the step is set directly, or the
            // entry would never end and the list would stop here.
            m_step = -1;
            engine::GameObject* bg = widget::childAt(root, "reward/panel/bg");
            if (!bg) {
                m_step = 1;
                break;
            }
            UIUtils::addScaleTween(bg, 0, 0.1f, 0.0f, 1.15f, 1.0f, UIUtils::Method::Linear)->setOnFinished([self] {
                if (self) {
                    self->m_step = 1;
                }
            });
        }
        break;
    case 1:
        if (waited()) {
            if (hasItems(*m_data.reward)) {
                // Set before showNextItem, because that call can already end the entry and put the
                // step at −1; setting 2 afterwards would start it again.
                m_step = 2;
                showNextItem();
                break;
            }
            engine::GameObject* none = widget::childAt(root, "reward/panel/noRewardLb");
            widget::show(none, true);
            m_step = -1;
            if (!none) {
                m_step = 3;
                break;
            }
            UIUtils::addScaleTween(none, 0, 0.15f, 0.0f, 1.3f, 1.0f, UIUtils::Method::Linear)->setOnFinished([self] {
                if (self) {
                    self->m_step = 3;
                }
            });
        }
        break;
    case 2:
        if (waited()) {
            showNextItem();
        }
        break;
    case 3:
        m_delaytime += static_cast<float>(engine::Time::deltaTime());
        if (m_delaytime > STEP_WAIT_SEC) {
            endEntry();
        }
        break;
    default:
        break;
    }
}

// Handles one row of the rewards per call. Resource rows create no cell, since experience and gold
// have their own labels, but each still uses up one call and its pause. The entry ends in the same
// call that handles the last row.
void FieldSwapResultCell::showNextItem() {
    const auto& rows = m_data.reward->rewards;
    if (rewardnum >= static_cast<int32_t>(rows.size())) {
        endEntry();
        return;
    }
    const qz_net::rw& r = rows[static_cast<size_t>(rewardnum)];
    if (r.protoid > ResourceTypeDefine::MAXVALUE) {
        engine::GameObject* anchor = widget::childAt(gameObject(), "reward/panel/itemAnchor");
        BaseItem* item = makeRewardItemCell(m_rewardgo.get(), anchor ? anchor : gameObject(), r.protoid, r.count);
        engine::GameObject* go = item->gameObject();
        // Placed by the count of cells made, not by the row, so skipped resources leave no gap:
        // with rows resource, item, item the cells sit at 0 and 100.
        go->transform()->setLocalPosition({static_cast<float>(rewardaddnum * innerwidth), 0.0f, 0.0f});
        go->transform()->setLocalScale({0.8f, 0.8f, 0.8f});
        UIUtils::addScaleTween(go, 0, 0.15f, 0.0f, 1.0f, 0.8f, UIUtils::Method::Linear);
        p_items.emplace_back(go);
        ++rewardaddnum;
    }
    ++rewardnum;
    if (rewardnum >= static_cast<int32_t>(rows.size())) {
        endEntry();
    }
}

void FieldSwapResultCell::endEntry() {
    m_step = -1;
    if (m_reported) {
        return;
    }
    // Marked before the parent is called, so the report is already spent whatever the window does
    // in response.
    m_reported = true;
    if (p_parent) {
        p_parent->onEntryEnd(m_data.index);
    }
}

// The window.

void FieldSwapResultWnd::setData(engine::GameObject* itemCell, std::vector<qz_net::oreward> rewards) {
    m_itemcellgo = itemCell;
    p_rewards = std::move(rewards);
    start();
}

// The list must exist before the first entry is added, and m_index must be 0 by then. blockArea
// stays up while entries play and is hidden again by addFinishCell.
void FieldSwapResultWnd::start() {
    needBg = false;
    engine::GameObject* root = gameObject();
    widget::onRelease(widget::childAt(root, "closeBtn"), this, [](FieldSwapResultWnd& s) { s.onClose(); });
    if (engine::GameObject* tap = widget::childAt(root, "tapArea")) {
        widget::onClick(tap, this, [](FieldSwapResultWnd& s) { s.onClickTap(); });
    }
    widget::show(widget::childAt(root, "blockArea"), true);
    initList();
    m_index = 0;
    addNextCell();
}

void FieldSwapResultWnd::initList() {
    QVGridList* grid = addGrid(widget::childAt(gameObject(), "list/content"), widget::childAt(gameObject(), "cellTmpl"),
                               {.direction = QVGridList::ScrollDirection::VERTICAL,
                                .cellW = 220,
                                .cellH = 176,
                                .colNum = 1,
                                .rowNum = 1,
                                .startX = 417,
                                .startY = -24,
                                .riskDis = -5,
                                .changePageDis = 150,
                                .irregularity = true,
                                .dampen = GridSetup::Dampen{15.0f, 100.0f, 60.0f}});
    // Without a grid no cell exists to report an end, so the sequence does not advance by itself.
    // The taps still work: the first marks the window finished and the second hides it.
    if (!grid) {
        LoggerHelper::Error("sweep results: the layout has no list or no entry template; the sweeps are not shown");
        return;
    }
    engine::Ref<FieldSwapResultWnd> self(this);
    // Connected before init, so that cells the grid makes from then on get their parent and item
    // template before they are used.
    grid->OnCreateCell.add([self](engine::GameObject* go) {
        if (!go || !self) {
            return;
        }
        auto* cell = go->GetOrAddComponent<FieldSwapResultCell>();
        cell->p_parent = self.get();
        cell->initScript(self->m_itemcellgo.get());
    });
    grid->init();
    m_grid = grid;
}

FieldSwapResultCell* FieldSwapResultWnd::append(FieldSwapData data, bool jump) {
    if (!m_grid) {
        return nullptr;
    }
    auto entry = std::make_shared<FieldSwapData>(std::move(data));
    p_entries.push_back(entry);
    m_grid->AddData(GridData(entry), jump);
    // The entry just added is the last one, so its index is the count less one. The grid may have
    // no cell for it, and then null is returned and p_cells stays as it was.
    auto* cell = dynamic_cast<FieldSwapResultCell*>(m_grid->GetCellByIndex(static_cast<int>(p_entries.size()) - 1));
    if (cell) {
        p_cells.emplace_back(cell);
    }
    return cell;
}

// m_index already points one past the newest entry. With the third sweep playing, m_index is 3 and
// only position 2 passes the check.
void FieldSwapResultWnd::onEntryEnd(int32_t index) {
    // Only the newest entry moves the list on: an entry shown again reports nothing twice.
    if (index != m_index - 1) {
        LoggerHelper::WarningF("sweep results: entry {} ended again; the list stays at {}", index, m_index);
        return;
    }
    addNextCell();
}

void FieldSwapResultWnd::addNextCell() {
    if (m_quick) {
        return;
    }
    // With no rewards at all this is true on the very first call, and the window shows just the
    // closing entry.
    if (m_index >= static_cast<int32_t>(p_rewards.size())) {
        stopPlay();
        return;
    }
    append(FieldSwapData{m_index, p_rewards[static_cast<size_t>(m_index)]}, false);
    // The list follows the newest entry with a small overshoot (it clamps the page itself).
    if (m_grid) {
        m_grid->TweentoPage(m_index, 0.15f, true, 0.1f, 5.0f);
    }
    // Raised last, since both the entry and the page scrolled to use the position before the step.
    ++m_index;
}

// Reached when the sweeps ran out by themselves. The flag keeps the sound and the closing entry to
// one time, and a tap that finished the list has set it already.
void FieldSwapResultWnd::stopPlay() {
    if (m_isfinish) {
        return;
    }
    widget::playSound(SoundDefine::POWERUP);
    addFinishCell();
    m_isfinish = true;
}

void FieldSwapResultWnd::addFinishCell() {
    append(FieldSwapData{-1, std::nullopt}, true);
    widget::show(widget::childAt(gameObject(), "blockArea"), false);
}

void FieldSwapResultWnd::onClickTap() {
    if (m_isfinish) {
        Global::use<PopWindowManager>().hide(WndNameDefine::FIELD_SWAP_WND, {});
        return;
    }
    // Set before entries are added, so that a cell ending its own sequence later finds addNextCell
    // closed. With 10 sweeps of which 3 are listed, the loop adds positions 3 to 9 and the closing
    // entry follows.
    m_quick = true;
    m_isfinish = true;
    for (; m_index < static_cast<int32_t>(p_rewards.size()); ++m_index) {
        append(FieldSwapData{m_index, p_rewards[static_cast<size_t>(m_index)]}, false);
    }
    addFinishCell();
}

void FieldSwapResultWnd::onClose() {
    closeWindow(WndNameDefine::FIELD_SWAP_WND);
    if (Global::get<GuideManager>()) {
        Global::get<GuideManager>()->execuitNextGuide();
    }
}

} // namespace kt
