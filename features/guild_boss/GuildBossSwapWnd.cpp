/*
 * Plays the results of a guild boss sweep one after another in a list. The window appends an
 * entry; its cell opens the reward panel, adds the rewards one by one from Update, then calls back
 * through m_endCall, and the window appends the next. After the last result comes a finish entry,
 * marked by index -1. A click on quickArea cuts this chain short by appending all remaining
 * results at once, and a click after the end closes the window. The flags m_quick and m_isfinish
 * decide what a late callback or a click may still do.
 */
#include "features/guild_boss/GuildBossSwapWnd.h"

#include "core/Services.h"
#include "core/log/LoggerHelper.h"
#include "defs/SoundDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Time.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "features/items/BaseItem.h"
#include "features/items/ItemVo.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"

namespace kt {

namespace {
using W = WndNameDefine;
} // namespace

// The entry.

void GuildBossSwapCell::init() {
    if (is_init) {
        return;
    }
    is_init = true;
    engine::GameObject* go = gameObject();
    widget::setText(widget::labelAt(go, "finish/finishLb"), UIUtils::lanStr("FIELD_SWAPTEN_SUCCESS_STR"));
    // The reward panel stays hidden until step 0 of Update opens it.
    widget::show(widget::childAt(go, "reward/bgSp"), false);
}

void GuildBossSwapCell::SetItemCellGo(engine::GameObject* itemCell, std::function<void()> endCall) {
    m_itemgo = itemCell;
    // Stored before templateCame, because the drawing that may follow starts the steps that use
    // the item object and this callback.
    m_endCall = std::move(endCall);
    init();
    templateCame();
}

void GuildBossSwapCell::SetData(const GridData& data) {
    auto entry = data.as<GuildBossSwapData>();
    if (!entry) {
        LoggerHelper::Error("guild boss sweep: an entry was given no result; it is left as it was");
        return;
    }
    // The same entry given again (the list laid anew) keeps its animation where it is.
    if (entry == m_entry) {
        return;
    }
    // The pointer serves the identity test above, while the copy in m_data is what the cell reads.
    m_entry = entry;
    m_data = *entry;
    init();
    dataCame();
}

int GuildBossSwapCell::GetContentHeight() {
    if (!m_data) {
        return 0;
    }
    // A finish entry, with its index below 0, has a height of its own. A cell without data takes
    // no room.
    return m_data->index < 0 ? FINISH_HEIGHT : RESULT_HEIGHT;
}

GridDataId GuildBossSwapCell::GetDataId() {
    if (!m_data) {
        return {};
    }
    // Results use their index from 0 and the finish entry uses -1, so ids do not clash within one
    // list.
    return int64_t{m_data->index};
}

void GuildBossSwapCell::drawWhenReady() {
    engine::GameObject* go = gameObject();
    engine::GameObject* reward = widget::childAt(go, "reward");
    engine::GameObject* finishNode = widget::childAt(go, "finish");
    // An entry without a result is drawn as a finish entry too, so everything below may
    // dereference swapresult.
    if (m_data->index < 0 || !m_data->swapresult) {
        widget::show(reward, false);
        widget::show(finishNode, true);
        if (finishNode) {
            UIUtils::addScaleTween(finishNode, 0, 0.15f, 0.0f, 1.3f, 1.0f, UIUtils::Method::Linear);
        }
        return;
    }
    widget::show(reward, true);
    widget::show(finishNode, false);
    // The index counts from 0 and the title from 1, so index 0 is shown as 1.
    widget::setText(widget::labelAt(go, "reward/titleLb"),
                    UIUtils::lanStr("GUILDBOSS_LANGUAGE_SWAP_INDEX_STR", {std::to_string(m_data->index + 1)}));
    widget::setText(
        widget::labelAt(go, "reward/damageLb"),
        UIUtils::lanStr("GUILDBOSS_LANGUAGE_SWAP_DAMAGE_STR", {std::to_string(m_data->swapresult->damage)}));
    // Starts the steps in Update; with the timer at zero, the panel waits a full STEP_SEC before
    // it opens.
    m_delaytime = 0.0f;
    m_step = 0;
}

// Runs the cell's steps by m_step: 0 opens the panel, 1 adds the first reward, 2 adds one more
// each time, and a negative value idles. The timer restarts from zero after a step, so a long
// frame yields one reward, not several.
void GuildBossSwapCell::Update() {
    if (m_step < 0) {
        return;
    }
    m_delaytime += static_cast<float>(engine::Time::deltaTime());
    if (m_delaytime <= STEP_SEC) {
        return;
    }
    switch (m_step) {
    case 0: {
        m_delaytime = 0.0f;
        // Idles while the panel's tween runs; its finish handler moves on to step 1. Without a
        // tween nothing would call back, so step 1 is then set directly.
        m_step = -1;
        engine::GameObject* bg = widget::childAt(gameObject(), "reward/bgSp");
        widget::show(bg, true);
        engine::ui::TweenScale* pop =
            bg ? UIUtils::addScaleTween(bg, 0, 0.1f, 0.0f, 1.15f, 1.0f, UIUtils::Method::Linear) : nullptr;
        if (!pop) {
            m_step = 1;
            break;
        }
        engine::Ref<GuildBossSwapCell> self(this);
        pop->setOnFinished([self] {
            if (self) {
                self->m_step = 1;
            }
        });
        break;
    }
    case 1:
        // Must come before addNextReward. With a single reward that call ends in finish, which
        // sets m_step to -1; setting 2 afterwards would restart the steps and call the window a
        // second time.
        m_step = 2;
        m_delaytime = 0.0f;
        addNextReward();
        break;
    case 2:
        m_delaytime = 0.0f;
        addNextReward();
        break;
    default:
        break;
    }
}

void GuildBossSwapCell::addNextReward() {
    const auto& rewards = m_data->swapresult->rewards;
    const int32_t total = static_cast<int32_t>(rewards.size());
    // A result without rewards ends here on its first call, so the window still moves on to the
    // next one.
    if (rewardnum >= total) {
        finish();
        return;
    }
    const qz_net::rw& r = rewards[static_cast<size_t>(rewardnum)];
    engine::GameObject* place = widget::childAt(gameObject(), "reward/bgSp/rewardPos");
    engine::GameObject* parent = place ? place : gameObject();
    engine::GameObject* cell =
        m_itemgo ? engine::Instantiate(m_itemgo.get(), parent) : engine::GameObject::Create("itemCell", parent);
    cell->SetActive(true);
    // The first reward stands at x = 0 and the third at 2 * innerwidth.
    cell->transform()->setLocalPosition({static_cast<float>(rewardaddnum * innerwidth), 0.0f, 0.0f});
    cell->transform()->setLocalScale(engine::Vector3::one());
    auto* item = cell->GetOrAddComponent<BaseItem>();
    auto vo = std::make_shared<ItemVo>();
    if (Status s = vo->initDataByProtoId(r.protoid, r.count, 0); !s) {
        LoggerHelper::ErrorF("guild boss sweep: reward {} cannot be shown: {}", r.protoid, s.error().message);
    }
    item->SetData(vo);
    UIUtils::addScaleTween(cell, 0, 0.15f, 0.0f, 1.2f, 1.0f, UIUtils::Method::Linear);
    p_items.emplace_back(cell);
    ++rewardnum;
    ++rewardaddnum;
    // Finishing together with the last reward spares another STEP_SEC of waiting before the next
    // entry.
    if (rewardnum >= total) {
        finish();
    }
}

void GuildBossSwapCell::finish() {
    m_step = -1;
    if (m_endCall) {
        // The window may go with the call: keep it out of this cell's state.
        auto call = m_endCall;
        call();
    }
}

// The window.

void GuildBossSwapWnd::init() {
    if (m_isinit) {
        return;
    }
    m_isinit = true;
    engine::GameObject* go = gameObject();
    widget::setText(widget::labelAt(go, "titleLb"), UIUtils::lanStr("FIELD_REWARD_SWAP_TITLE_STR"));
    closeOnRelease(widget::childAt(go, "closeBtn"), W::GUILDBOSS_SWAP_WND_NAME, CloseSound::Back);
    if (engine::GameObject* quick = widget::childAt(go, "quickArea")) {
        widget::onClick(quick, this, [](GuildBossSwapWnd& s) { s.onQuickShow(); });
    }
    initList();
}

void GuildBossSwapWnd::initList() {
    engine::GameObject* go = gameObject();
    QVGridList* grid = addGrid(widget::childAt(go, "list/content"), widget::childAt(go, "GuildBossSwapCell"),
                               {.direction = QVGridList::ScrollDirection::VERTICAL,
                                .cellW = 220,
                                .cellH = 175,
                                .colNum = 1,
                                .rowNum = 1,
                                .startX = 312,
                                .startY = -63,
                                .riskDis = -5,
                                .changePageDis = 150,
                                .irregularity = true,
                                .dampen = GridSetup::Dampen{15.0f, 100.0f, 60.0f}});
    if (!grid) {
        LoggerHelper::Error("guild boss sweep: the layout has no list or no entry template; the results are not shown");
        return;
    }
    engine::Ref<GuildBossSwapWnd> self(this);
    // Added before grid->init, so that cells made from then on are set up. The inner callback
    // links the chain: a cell that is done makes the window append the next entry. Both closures
    // test their Ref, as either may run after the window is gone.
    grid->OnCreateCell.add([self](engine::GameObject* cellGo) {
        if (!cellGo || !self) {
            return;
        }
        cellGo->GetOrAddComponent<GuildBossSwapCell>()->SetItemCellGo(self->m_itemcellgo.get(), [self] {
            if (self) {
                self->addNextCell();
            }
        });
    });
    grid->init();
    m_grid = grid;
}

void GuildBossSwapWnd::setData(engine::GameObject* itemCell,
                               const std::optional<qz_net::guild_boss_sweep_success_s2c>& msg) {
    if (!msg) {
        LoggerHelper::Error("guild boss sweep: opened without the results; nothing is shown");
        return;
    }
    m_itemcellgo = itemCell;
    m_data = *msg;
    init();
    // A second sweep shown in the same window starts from an empty list.
    m_entries.clear();
    p_cells.clear();
    if (m_grid) {
        m_grid->SetData(GridDataList{});
    }
    // Both flags are cleared before addNextCell, which returns at once while either is set.
    m_quick = false;
    m_isfinish = false;
    widget::show(widget::childAt(gameObject(), "blockArea"), true);
    m_index = 0;
    addNextCell();
}

// The window and the grid share one entry object, which lets a cell recognise an entry it is given
// again. Returns null when there is no grid or no cell of this type at the new index; in the
// latter case the entry is still listed.
GuildBossSwapCell* GuildBossSwapWnd::append(GuildBossSwapData data, bool follow) {
    if (!m_grid) {
        return nullptr;
    }
    auto entry = std::make_shared<GuildBossSwapData>(std::move(data));
    m_entries.push_back(entry);
    m_grid->AddData(GridData(entry), follow);
    auto* cell = dynamic_cast<GuildBossSwapCell*>(m_grid->GetCellByIndex(static_cast<int>(m_entries.size()) - 1));
    if (cell) {
        p_cells.emplace_back(cell);
    }
    return cell;
}

// With two results, setData appends index 0, the first cell's callback appends index 1, and the
// second callback finds m_index at 2 and ends the play. With no results, the first call goes
// straight to the finish entry.
void GuildBossSwapWnd::addNextCell() {
    if (m_quick || m_isfinish) {
        return;
    }
    if (m_index >= static_cast<int32_t>(m_data.results.size())) {
        stopPlay();
        return;
    }
    append(GuildBossSwapData{m_index, m_data.results[static_cast<size_t>(m_index)]}, false);
    // The list follows the newest result with a small overshoot (it clamps the page itself).
    if (m_grid) {
        // m_index still names the entry just appended, so it is raised only after this.
        m_grid->TweentoPage(m_index, 0.15f, true, 0.1f, 5.0f);
    }
    ++m_index;
}

void GuildBossSwapWnd::stopPlay() {
    widget::playSound(SoundDefine::POWERUP);
    addFinishCell();
    m_isfinish = true;
}

void GuildBossSwapWnd::addFinishCell() {
    append(GuildBossSwapData{-1, std::nullopt}, true);
    widget::show(widget::childAt(gameObject(), "blockArea"), false);
}

// The first click during play shows everything; once m_isfinish is set, a click closes the window.
// Both flags are set before appending, so callbacks from cells still playing add nothing.
void GuildBossSwapWnd::onQuickShow() {
    if (m_isfinish) {
        Global::use<PopWindowManager>().hide(W::GUILDBOSS_SWAP_WND_NAME, {});
        return;
    }
    m_quick = true;
    m_isfinish = true;
    // Continues after the entries already listed: with 5 results and m_index at 2, it appends 2, 3
    // and 4. This path skips stopPlay, so its sound is not played.
    for (; m_index < static_cast<int32_t>(m_data.results.size()); ++m_index) {
        append(GuildBossSwapData{m_index, m_data.results[static_cast<size_t>(m_index)]}, false);
    }
    addFinishCell();
}

} // namespace kt
