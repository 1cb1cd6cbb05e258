/*
 * Runs the prize ring window: a ring of prizes, a centre that shows either the turn buttons or the
 * prizes won so far, a scrolled bar of times boxes and a record panel. setData stores the inputs,
 * _init builds the cells and hooks the buttons, and initWnd fills them in. A turn result goes from
 * onScoreTableTurnBack into the turning object, whose callbacks light ring cells, add centre cells
 * and at last open the reward window. Update drives the turning each frame and the countdown once
 * a second. Reward states are asked of ScoreTableManager at drawing time and not kept in the
 * cells.
 */
#include "features/score_table/ScoreTableWnd.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "core/util/TimeUtils.h"
#include "defs/AttrKeyDefine.h"
#include "defs/ColorDefine.h"
#include "defs/EffectDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/RewardGetDefine.h"
#include "defs/ScoreTableDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "features/gold_egg/RewardWithGiftWnds.h"
#include "features/items/BaseItem.h"
#include "features/items/ItemTipWidgets.h"
#include "features/items/ItemVo.h"
#include "features/login/serverlist/ServerDataTimeManager.h"
#include "features/player/MainCharManager.h"
#include "features/score_table/ScoreTableManager.h"
#include "features/score_table/ScoreTableRecordPanel.h"
#include "tables/FixedRows.h"
#include "tables/RowLookup.h"
#include "tables/activity.h"
#include "tables/score_sign_in.h"
#include "ui/effects/UIParticleEffectManager.h"
#include "ui/grid/FinishBar.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/text/HtmlUtils.h"
#include "ui/text/QVSpriteAnimation.h"
#include "ui/text/ResourceTip.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/RewardWnd.h"
#include "ui/windows/WndTitle.h"

#include <cmath>
#include <string>

namespace kt {

namespace {

using W = WndNameDefine;

struct Cost {
    int32_t times = 0;
    int32_t cost = 0;
};

using Turn = Proto::FixedRow<Proto::score_cost_proto>;

// A missing row gives zeros: the button then asks for 0 turns, the price reads 0, and a score of 0
// or more is not coloured as too low.
Cost costOf(const Turn& turn) {
    const auto* row = turn.find("the turn reads 0 turns for 0");
    if (!row) {
        return {};
    }
    return {row->times, row->cost};
}

// Hangs a copy of the shared item template under the cell's "itempos" child. It returns null after
// logging when either is missing, so callers must accept a null icon, as showPrize does.
BaseItem* makeIcon(engine::GameObject* root, engine::GameObject* itemCellTemplate, bool showCount) {
    engine::GameObject* pos = widget::childAt(root, "itempos");
    if (!pos || !itemCellTemplate) {
        LoggerHelper::Error("score table: a prize cell without its item template or \"itempos\"");
        return nullptr;
    }
    engine::GameObject* go = engine::Instantiate(itemCellTemplate, pos);
    // Switched on explicitly, so the icon shows even when the template itself is kept hidden.
    go->SetActive(true);
    auto* icon = go->AddComponent<BaseItem>();
    icon->is_needShowName = false;
    icon->is_needShowCount = showCount;
    return icon;
}

void showPrize(BaseItem* icon, const scoretable::ScoreTablePoolVo& data) {
    if (!icon) {
        return;
    }
    auto item = std::make_shared<ItemVo>();
    // An id that makes no item is logged and SetData is skipped, so the icon is not handed a
    // half-filled item.
    if (!item->initDataByProtoId(data.p_protoid, data.p_count, 0)) {
        LoggerHelper::ErrorF("score table: prize {} is no known item; its cell stays empty", data.p_protoid);
        return;
    }
    icon->SetData(item);
}

} // namespace

// ---------------------------------------------------------------- ring cell

void ScoreTableRewardCell::init(engine::GameObject* itemCellTemplate) {
    m_itemcell = makeIcon(gameObject(), itemCellTemplate, true);
    // May be null when the layout has no such child; applyFrame then draws nothing.
    m_selectSp = widget::childAt(gameObject(), "selectsp");
    is_init = true;
}

void ScoreTableRewardCell::setItemCellGo(engine::GameObject* itemCellTemplate) {
    // Template and data may come in either order. Both setters end in updateUI, which draws once
    // the two are there; a later call with another template only redraws, because init runs a
    // single time.
    is_cellready = true;
    if (!is_init) {
        init(itemCellTemplate);
    }
    updateUI();
}

void ScoreTableRewardCell::setData(const scoretable::ScoreTablePoolVo& data) {
    m_data = data;
    updateUI();
}

void ScoreTableRewardCell::updateUI() {
    if (is_init && is_cellready && m_data) {
        showPrize(m_itemcell.get(), *m_data);
    }
}

namespace {
float nowSeconds() {
    return static_cast<float>(static_cast<double>(TimeUtils::GetTimeStampMS64(true)) / 1000.0);
}
} // namespace

// m_frame works out the look from the given time and applyFrame copies it to the sprite, so the
// change shows at once instead of at the next Update.
void ScoreTableRewardCell::setSelect(bool isselected, bool isdirect) {
    m_frame.setSelect(isselected, isdirect, nowSeconds());
    applyFrame();
}

void ScoreTableRewardCell::setChoose(float duration) {
    m_frame.setChoose(duration, nowSeconds());
    applyFrame();
}

void ScoreTableRewardCell::Update() {
    // A cell at rest does no work here; frames are advanced only while a blink or a fade is
    // running.
    if (is_init && is_cellready && m_data && (m_frame.isBlinking() || m_frame.isFading())) {
        m_frame.update(nowSeconds());
        applyFrame();
    }
}

void ScoreTableRewardCell::applyFrame() {
    if (!m_selectSp) {
        return;
    }
    // Visibility goes to the object and alpha to its sprite; without a sprite the cell can still
    // switch its highlight on and off.
    m_selectSp->SetActive(m_frame.visible());
    if (auto* sp = m_selectSp->GetComponent<engine::ui::UISprite>()) {
        sp->setAlpha(m_frame.alpha());
    }
}

// ---------------------------------------------------------------- centre cell

void ScoreTableShowGetCell::setItemCellGo(engine::GameObject* itemCellTemplate) {
    if (!is_init) {
        m_itemcell = makeIcon(gameObject(), itemCellTemplate, true);
        if (engine::GameObject* glow = widget::childAt(gameObject(), "effect")) {
            glow->GetOrAddComponent<QVSpriteAnimation>()->setFramesFix(false);
            // The glow starts hidden, and updateUI shows it only for a rare prize.
            glow->SetActive(false);
        }
        is_init = true;
    }
    updateUI();
}

void ScoreTableShowGetCell::setData(const scoretable::ScoreTablePoolVo& data) {
    m_data = data;
    updateUI();
}

void ScoreTableShowGetCell::updateUI() {
    if (!is_init || !m_data) {
        return;
    }
    showPrize(m_itemcell.get(), *m_data);
    engine::GameObject* glow = widget::childAt(gameObject(), "effect");
    auto* anim = glow ? glow->GetComponent<QVSpriteAnimation>() : nullptr;
    // Cells are reused for later results, so the glow is set both ways: a cell that last held a
    // rare prize must lose it for a common one.
    widget::show(glow, m_data->getIsRare());
    if (!anim) {
        return;
    }
    if (m_data->getIsRare()) {
        UIUtils::setUIEffectShow(anim, static_cast<int32_t>(EffectDefine::EffectUIEffectType::ICON), true);
        // Rewound first, so that a reused cell plays its glow from the first frame and not from
        // where it was paused.
        anim->ResetToBeginning();
        anim->Play();
    } else {
        anim->Pause();
    }
}

// Tells whether the animation runs, while glowing tells whether the glow object is switched on.
// Both answer false when the layout has no "effect" child.
bool ScoreTableShowGetCell::glowPlaying() const {
    engine::GameObject* glow = widget::childAt(gameObject(), "effect");
    auto* anim = glow ? glow->GetComponent<QVSpriteAnimation>() : nullptr;
    return anim && anim->isPlaying();
}

bool ScoreTableShowGetCell::glowing() const {
    engine::GameObject* glow = widget::childAt(gameObject(), "effect");
    return glow && glow->activeSelf();
}

// ---------------------------------------------------------------- times box

void ScoreTableBoxProgressCell::init() {
    // setData calls this on each refresh; without the guard every refresh would hook the click
    // handler once more.
    if (is_init) {
        return;
    }
    is_init = true;
    widget::onRowClick(widget::childAt(gameObject(), "boxBtn"), this,
                       [](ScoreTableBoxProgressCell& s) { s.onClickBox(); });
}

void ScoreTableBoxProgressCell::setData(const scoretable::ScoreTableTimesBoxVo& box) {
    m_boxdata = box;
    init();
    updateUI();
}

void ScoreTableBoxProgressCell::onClickBox() {
    // A hidden or not yet filled box has no id to open a window for, so its click is ignored.
    if (!m_boxdata || !Global::get<PopWindowManager>()) {
        return;
    }
    auto data = std::make_shared<CommonRewardWithGIftWndData>();
    data->p_rewardId = m_boxdata->p_id;
    data->p_fromtype = static_cast<int32_t>(RewardGetDefine::BoxWithGiftRewardType::FORM_SCORE_TABLE);
    // The window opens whatever the state of the box, and nothing is claimed in this method. The
    // box id and the from type are all that it passes on.
    Global::use<PopWindowManager>().open(W::COMMON_REWARD_WITH_GIFT_WND_NAME,
                                         Args{CommonRewardWithGIftWndDataPtr(data)});
}

void ScoreTableBoxProgressCell::addEffect() {
    engine::GameObject* box = widget::childAt(gameObject(), "boxBtn");
    // The glow hangs on the box button, or on the whole cell when the layout lacks that child.
    m_glow.show(FX_OWNER, box ? box : gameObject(), 0.0f, true);
}

void ScoreTableBoxProgressCell::removeEffect() {
    m_glow.hide();
}

void ScoreTableBoxProgressCell::_OnDestroy() {
    // The effect is the effect manager's, not the box's: it would outlive the window.
    removeEffect();
    KetravoBehaviour::_OnDestroy();
}

void ScoreTableBoxProgressCell::updateUI() {
    if (!m_boxdata) {
        return;
    }
    engine::GameObject* root = gameObject();
    auto* num = widget::labelAt(root, "numLb");
    widget::setText(num, std::to_string(m_boxdata->p_turn_times));
    // The bar, the finish mark and the number's colour come from this one answer, so they cannot
    // disagree.
    const auto progress = Global::use<ScoreTableManager>().getBoxProgress(*m_boxdata);
    if (auto* bar = UIUtils::componentAt<engine::ui::UIProgressBar>(root, "tiaosp")) {
        bar->setValue(progress.value);
    }
    widget::show(widget::childAt(root, "finish"), progress.finished);
    if (num) {
        num->setColor(progress.finished ? ColorDefine::FinishConditionColor : ColorDefine::UnFinishConditionColor);
    }
    onUpdateRewardState();
}

// Sets picture, greyness and glow for one of three states: received, reached, or not reached. It
// stands apart from updateUI so that onAddRecvedTimesBox can refresh a box after a claim without
// redrawing its number and bar.
void ScoreTableBoxProgressCell::onUpdateRewardState() {
    if (!m_boxdata) {
        return;
    }
    auto* box = widget::spriteAt(gameObject(), "boxBtn");
    // Without a row for this type the picture is left alone, but greyness and glow still follow
    // the state.
    const auto* look = Proto::findRow<Proto::box_show_type>(std::to_string(m_boxdata->p_box_des_type),
                                                            "the times box keeps its picture");
    const auto& mgr = Global::use<ScoreTableManager>();
    // Received is tested first, so a box that was reached and then claimed turns grey instead of
    // glowing on.
    if (mgr.getBoxTurnTimesRewardIsGet(m_boxdata->p_id)) {
        UIUtils::setSpGray(box);
        if (look) {
            widget::setSprite(box, look->hadgetpath.str());
        }
        removeEffect();
    } else {
        // Undoes the grey explicitly, as the same cell can be given another box by a later
        // setData.
        UIUtils::setSpNormal(box);
        const bool reached = mgr.getBoxTurnTimesRewardIsCanRecved(*m_boxdata);
        if (look) {
            widget::setSprite(box, (reached ? look->openpath : look->unopenpath).str());
        }
        if (reached) {
            addEffect();
        } else {
            removeEffect();
        }
    }
}

// ---------------------------------------------------------------- window

float ScoreTableWnd::now() {
    // The turning and the ring cells read the same clock, so a blink of PAUSE seconds set in
    // onStop ends about when the next run starts.
    return nowSeconds();
}

void ScoreTableWnd::setData(engine::GameObject* itemcellgo, scoretable::ScoreTableData* data,
                            std::shared_ptr<const qz_net::score_table_bought_records_s2c> records) {
    // All three inputs are stored before dataCame, because _init reads the template and the data.
    // The data comes as a plain pointer that nothing here deletes, so its owner must keep it alive
    // while the window uses it. The records may be null; initWnd then asks for them.
    m_itemcellgo = itemcellgo;
    m_data = data;
    m_boughtrecords = std::move(records);
    dataCame([this] { _init(); });
}

void ScoreTableWnd::_init() {
    engine::GameObject* root = gameObject();
    // The shared title bar, counting the money and the gold; its close button closes on release.
    const WndTitleParts title =
        attachWndTitle(widget::childAt(root, "top"), ResourceTypeDefine::MONEY, ResourceTypeDefine::GOLD, 0);
    widget::setText(title.title, UIUtils::lanStr("SCORE_TABLE_TITLE_STR"));
    closeOnRelease(title.close, W::SCORETABLEWND_WND_NAME, CloseSound::Back);
    // The score icon appears in three places, and each gets the same item tip.
    for (const char* icon : {"top/info/scoreSp", "left/center/normal/one/scoreSp", "left/center/normal/ten/scoreSp"}) {
        if (engine::GameObject* sp = widget::childAt(root, icon)) {
            sp->GetOrAddComponent<BaseResTips>()->setProtoId(ResourceTypeDefine::SCORE, ITEM_TIP_OFFSET_Y, true);
        }
    }
    widget::setText(widget::labelAt(root, "top/info/detailBtn/btnLb"), UIUtils::lanStr("ROLE_LANGUAGE_INFO_BTN_STR"));
    widget::setText(widget::labelAt(root, "top/info/goBtn/btnLb"), UIUtils::lanStr("BUY_LANGUAGE_SHONE_GO_BAR_STR"));
    widget::setText(widget::labelAt(root, "top/info/explainLb"), UIUtils::lanStr("SCORE_TABLE_EXPLAIN_STR"));
    widget::setText(widget::labelAt(root, "top/info/selfscorestrLb"), UIUtils::lanStr("COMMON_SELF_STR"));
    widget::setText(widget::labelAt(root, "right/turntimesstrLb"), UIUtils::lanStr("SCORE_TABLE_TURNTIMES_STR"));
    widget::setText(widget::labelAt(root, "left/center/normal/tipLb"),
                    UIUtils::lanStr("SCORE_TABLE_ACTIVITY_END_CLEAR_TIP_STR"));

    // The ring is sized once, by the pool at the first show.
    engine::GameObject* cellTemplate = widget::childAt(root, "left/ring/rewardcell");
    const auto pools = m_data->getOrderScoreTableRewardPools();
    // Ring positions are named from 1. With 12 positions and a pool of 14, the loop logs position
    // 13 and keeps 12 cells.
    for (size_t k = 1; k <= pools.size(); ++k) {
        // Probed without the loader's own miss report: a pool larger than the ring is ours to report.
        engine::GameObject* pos = root->findChildExact("left/ring/rewardpos_" + std::to_string(k));
        if (!pos || !cellTemplate) {
            LoggerHelper::ErrorF("score table: the layout has no ring position {} for a pool of {}; the ring stops "
                                 "at {}",
                                 k, pools.size(), k - 1);
            break;
        }
        engine::GameObject* go = engine::Instantiate(cellTemplate, pos);
        go->SetActive(true);
        auto* cell = go->AddComponent<ScoreTableRewardCell>();
        cell->setItemCellGo(m_itemcellgo.get());
        // Cells are added in pool order without gaps, so cell i shows pools[i] in updatePool.
        // Their count is later the ring size for the turning.
        m_rewardcells.emplace_back(cell);
    }

    using From = ScoreTableDefine::SCORE_SEQ_OPEN_FROM_TYPE;
    widget::onClick(widget::childAt(root, "top/info/detailBtn"), this, [](auto&) {
        Global::use<ScoreTableManager>().onOpenScoreTableSeqWnd(static_cast<int32_t>(From::FROM_SCORETURN));
    });
    widget::onClick(widget::childAt(root, "top/info/goBtn"), this,
                    [](auto&) { Global::use<ScoreTableManager>().onGoToBarToDraw(); });
    widget::onClick(widget::childAt(root, "left/center/normal/one/turnBtn"), this, [](auto&) {
        // The number of turns is read from the table at the click, from the same row that labels
        // the button.
        Global::use<ScoreTableManager>().send_score_table_turn_c2s(
            costOf(Proto::fixed_rows::SCORETABLE_ONE_TIME_KEY).times);
    });
    widget::onClick(widget::childAt(root, "left/center/normal/ten/turnBtn"), this, [](auto&) {
        Global::use<ScoreTableManager>().send_score_table_turn_c2s(
            costOf(Proto::fixed_rows::SCORETABLE_TEN_TIME_KEY).times);
    });
    if (Global::get<MainCharManager>()) {
        // The watch points at this window, so it has to be stopped in _OnDestroy.
        m_scoreWatch.start(Global::get<MainCharManager>(), AttrKeyDefine::ATTR_SELF_SCORE,
                           World::AttrListener::of(this, &ScoreTableWnd::onScoreChange));
    }
    buildBar();
    if (engine::GameObject* record = widget::childAt(root, "right/record")) {
        m_recordpanel = record->GetOrAddComponent<ScoreTableGetRewardRecordPanel>();
    }
    // The callbacks capture the bare window pointer, which holds because the turning is the
    // window's own member. They must be set before the first start, as an empty result already
    // finishes inside it.
    m_turning.onSelect = [this](int32_t slot, int32_t previous) { onSlot(slot, previous); };
    m_turning.onStop = [this](int32_t entry) { onStop(entry); };
    m_turning.onFinish = [this] { onFinish(); };
}

void ScoreTableWnd::initWnd(bool firstShow) {
    updateScore();
    updatePool();
    updateCenter();
    onUpdateTurnTimes();
    updateBoxes(firstShow);
    // Records that came with the window are shown directly. Otherwise the first show asks the
    // server, and the answer arrives through onRecvScoreTableBoughtRecords; later shows do not ask
    // again.
    if (m_boughtrecords) {
        if (m_recordpanel) {
            m_recordpanel->setData(m_boughtrecords);
        }
    } else if (firstShow) {
        Global::use<ScoreTableManager>().send_score_table_open_panel_c2s();
    }
    // One sequence type is enough here: the dot is worked out from rewards and boxes together
    // whichever of the two is passed.
    UpdateTipVisible(ScoreTableDefine::SCORETABLE_TIP_TYPE::SEQBOXREWARD);
}

void ScoreTableWnd::onScoreChange(int32_t, const World::AttrValue&, const World::AttrValue&) {
    // The old and new values are not used; the score is read afresh, so this path and the first
    // drawing give the same result.
    updateScore();
}

void ScoreTableWnd::updateScore() {
    const int64_t score = Global::get<MainCharManager>()
                              ? Global::use<MainCharManager>().getAttrValueInt64(AttrKeyDefine::ATTR_SELF_SCORE)
                              : 0;
    engine::GameObject* root = gameObject();
    widget::setText(widget::labelAt(root, "top/info/selfscoreLb"), std::to_string(score));
    auto colour = [score](engine::ui::UILabel* lb, const Turn& turn) {
        if (lb) {
            // The comparison is strict: at a cost of 100, a score of 99 gets the unfinished colour
            // and 100 the normal one.
            lb->setColor(score < costOf(turn).cost ? ColorDefine::UnFinishConditionColor : ColorDefine::NORMALNUMCOLOR);
        }
    };
    colour(widget::labelAt(root, "left/center/normal/one/costLb"), Proto::fixed_rows::SCORETABLE_ONE_TIME_KEY);
    colour(widget::labelAt(root, "left/center/normal/ten/costLb"), Proto::fixed_rows::SCORETABLE_TEN_TIME_KEY);
}

void ScoreTableWnd::updatePool() {
    const auto pools = m_data->getOrderScoreTableRewardPools();
    // The ring does not grow after _init, so a pool that has become longer shows only as many
    // prizes as there are cells.
    for (size_t i = 0; i < pools.size() && i < m_rewardcells.size(); ++i) {
        if (m_rewardcells[i]) {
            m_rewardcells[i]->setData(pools[i]);
        }
    }
}

void ScoreTableWnd::onUpdatePoolProto() {
    // A pool update may come before the window's data, when m_data cannot be read yet; the later
    // initWnd draws the pool anyway.
    if (dataHasCome()) {
        updatePool();
    }
}

void ScoreTableWnd::updateCenter() {
    updateCountdown();
    engine::GameObject* root = gameObject();
    // The block name picks the place in the layout and the table row gives both numbers, so a
    // changed row alters price and button text together.
    for (auto [block, turn] :
         {std::pair<const char*, const Turn*>{"one", &Proto::fixed_rows::SCORETABLE_ONE_TIME_KEY},
          std::pair<const char*, const Turn*>{"ten", &Proto::fixed_rows::SCORETABLE_TEN_TIME_KEY}}) {
        const Cost c = costOf(*turn);
        const std::string base = std::string("left/center/normal/") + block;
        widget::setText(widget::labelAt(root, base + "/costLb"), std::to_string(c.cost));
        widget::setText(widget::labelAt(root, base + "/turnBtn/btnLb"),
                        UIUtils::lanStr("SCORE_TABLE_TURNBTN_STR", {std::to_string(c.times)}));
    }
}

void ScoreTableWnd::updateCountdown() {
    // Without data or outside the event the time left counts as 0, which lets Update call this
    // without testing m_data itself.
    const int32_t left = m_data && m_data->getIsInActivity() ? m_data->getActLeftTime() : 0;
    // The time gets its own colour first and is then set into the sentence, whose colour wraps
    // round it.
    const std::string time =
        HtmlUtils::getWidgetColorText(ServerDataTimeManager::getHaveDayInfoTime(left), ColorDefine::CONDITIONUNFINISH);
    widget::setText(
        widget::labelAt(gameObject(), "left/center/normal/countdownLb"),
        HtmlUtils::getWidgetColorText(UIUtils::lanStr("COMMON_COUNT_TIME_STR", {time}), ColorDefine::NORMALDESCOLOR));
}

void ScoreTableWnd::onUpdateTurnTimes() {
    // Before the data has come the boxes are left alone and the count below reads 0.
    if (dataHasCome()) {
        updateBoxes(false);
    }
    widget::setText(widget::labelAt(gameObject(), "right/turntimesLb"),
                    std::to_string(m_data ? m_data->getSelfTurnTimes() : 0));
}

// Builds one bar piece per times box and a grid to scroll them. Without a bar in the layout it
// returns early, leaving m_progresscells and m_bargrid empty, which updateBoxes allows for.
void ScoreTableWnd::buildBar() {
    engine::GameObject* root = gameObject();
    const auto n = static_cast<int32_t>(m_data->p_boxes.size());
    const auto bar = buildFinishBar(root->findChildExact("right/scrollview/content/bar"), n, "bg");
    if (!bar) {
        LoggerHelper::Error("score table: the layout has no turns bar; the times boxes are not shown");
        return;
    }
    // Taken from the built bar, because both the scroll height below and the first scroll in
    // updateBoxes are counted in these cells.
    CELL_HEIGHT = bar->cellHeight;
    if (n == 0) {
        // An event without times boxes has no bar to show: its two pieces would stand above the
        // list's top with no reward of their own, on a track of no length.
        for (engine::GameObject* box : bar->boxes) {
            widget::show(box, false);
        }
        widget::show(root->findChildExact("right/scrollview/content/bar/bg"), false);
    } else {
        for (engine::GameObject* box : bar->boxes) {
            m_progresscells.emplace_back(box->GetOrAddComponent<ScoreTableBoxProgressCell>());
        }
    }
    // One box needs no last box: it would show where the first stands, with no reward of its own.
    if (n == 1) {
        // The hidden piece still has a cell in m_progresscells, but updateBoxes gives it no data,
        // as there is just one box to hand out.
        widget::show(bar->boxes.back(), false);
    }
    if (engine::GameObject* content = root->findChildExact("right/scrollview/content")) {
        // No data items: the grid only scrolls the bar.
        auto* grid = content->GetOrAddComponent<QVGridList>();
        setUpGrid(*grid, {.direction = QVGridList::ScrollDirection::VERTICAL,
                          .startX = 0,
                          .startY = 0,
                          .riskDis = 0,
                          .changePageDis = 150,
                          .totaladd = true,
                          .irregularity = true,
                          .dampen = GridSetup::Dampen{15.0f, 70.0f, 50.0f}});
        grid->init();
        // The height follows the number of boxes plus a margin of 20: three boxes of height 100
        // make 320.
        grid->setContainerSize(380, n * CELL_HEIGHT + 20);
        engine::Ref<ScoreTableWnd> self(this);
        grid->OnDragGrid.add([self](engine::Vector3 pos) {
            // The window is tested on every drag before it is touched, so a drag reported after
            // its end does nothing.
            if (self && self->templateHasCome()) {
                // The arrow shows only beyond 30; at exactly 30 it is hidden.
                widget::show(widget::childAt(self->gameObject(), "right/arrowSp"), pos.y > 30.0f);
            }
        });
        m_bargrid = grid;
    }
}

void ScoreTableWnd::updateBoxes(bool firstShow) {
    const auto boxes = m_data->getOrderTurnTimesBoxData();
    // Boxes and cells are paired by position, and the shorter list sets the end.
    for (size_t i = 0; i < boxes.size() && i < m_progresscells.size(); ++i) {
        if (m_progresscells[i]) {
            m_progresscells[i]->setData(boxes[i]);
        }
    }
    // Only a first show scrolls to the row worth seeing; later refreshes leave the list where the
    // player has put it. Row 2 at a cell height of 100 moves it by 200.
    if (firstShow) {
        m_boxrow = Global::use<ScoreTableManager>().getFirstShowBoxRow();
        if (m_bargrid) {
            m_bargrid->MoveRelative(static_cast<float>(CELL_HEIGHT * m_boxrow));
        }
    }
}

void ScoreTableWnd::onUpdateTimesBoxProto() {
    if (dataHasCome()) {
        updateBoxes(false);
    }
}

void ScoreTableWnd::onAddRecvedTimesBox(int32_t boxId) {
    if (!dataHasCome()) {
        return;
    }
    for (auto& cell : m_progresscells) {
        // Cells are matched by box id and not by position, and a cell without data is passed over.
        // The matched cell asks the manager for its state, so the manager must have recorded the
        // claim before this call.
        if (cell && cell->getData() && cell->getData()->p_id == boxId) {
            cell->onUpdateRewardState();
            return;
        }
    }
}

void ScoreTableWnd::onRecvScoreTableBoughtRecords(std::shared_ptr<const qz_net::score_table_bought_records_s2c> gg) {
    // Kept even when there is no panel yet, so that initWnd can show the records later. A null
    // message empties the kept records but leaves the panel as it is.
    m_boughtrecords = std::move(gg);
    if (m_recordpanel && m_boughtrecords) {
        m_recordpanel->setData(m_boughtrecords);
    }
}

void ScoreTableWnd::onAddBoughtRecords(const std::vector<qz_net::score_table_turn_record>& records) {
    if (m_recordpanel) {
        m_recordpanel->onAddBoughtRecords(records);
    }
}

void ScoreTableWnd::UpdateTipVisible(ScoreTableDefine::SCORETABLE_TIP_TYPE type) {
    using T = ScoreTableDefine::SCORETABLE_TIP_TYPE;
    // Other tip types have no dot in this window and are ignored.
    if (type != T::SEQREWARD && type != T::SEQBOXREWARD) {
        return;
    }
    const auto& mgr = Global::use<ScoreTableManager>();
    // One dot stands for both kinds of reward, so it stays on after one is claimed as long as the
    // other is still open.
    widget::show(widget::childAt(gameObject(), "top/info/detailBtn/tipSp"),
                 mgr.getIsHaveCanGetSeqReward() || mgr.getIsHaveunGetSeqBox());
}

void ScoreTableWnd::onScoreTableTurnBack(const qz_net::score_table_result_s2c& gg) {
    // Copied because onStop and onFinish read it over many later frames. It must be in place
    // before start, which already advances one frame.
    m_turntemdata = gg;
    engine::GameObject* root = gameObject();
    // The panels are switched before start: with an empty result or an empty ring, onFinish runs
    // inside start, and its switching back has to come last. Hiding "normal" also takes the turn
    // buttons away while the ring turns.
    widget::show(widget::childAt(root, "toppanel"), true);
    widget::show(widget::childAt(root, "left/center/normal"), false);
    widget::show(widget::childAt(root, "left/center/getreward"), true);
    // The ring size is the number of cells really built, not the size of the pool.
    m_turning.start(static_cast<int32_t>(m_rewardcells.size()), gg.index_list, now());
}

void ScoreTableWnd::Update() {
    const int32_t second = TimeUtils::GetTime();
    // The text changes at most once a second, while the turning below needs every frame.
    if (templateHasCome() && second > m_counttimelastTime) {
        m_counttimelastTime = second;
        updateCountdown();
    }
    if (m_turning.isPlaying()) {
        m_turning.update(now());
    }
}

void ScoreTableWnd::onSlot(int32_t slot, int32_t previous) {
    for (auto& cell : m_rewardcells) {
        if (!cell || !cell->getData()) {
            continue;
        }
        // Cells are found by their prize's index, not by their place in the vector.
        const int32_t index = cell->getData()->p_index;
        if (index == slot) {
            cell->setSelect(true, true);
        } else if (index == previous) {
            // The slot just left is switched off without the direct flag, so it can fade. All
            // others go off directly, which also clears a slot left behind when a long frame made
            // the highlight jump.
            cell->setSelect(false, false);
        } else {
            cell->setSelect(false, true);
        }
    }
}

void ScoreTableWnd::onStop(int32_t entry) {
    const auto& list = m_turntemdata.index_list;
    // The entry is within range because the turning was started with this same list and stops only
    // at entries it holds.
    const int32_t slot = list[static_cast<size_t>(entry)];
    const auto* prize = m_data->getScoreTurnPoolProtoData(slot);
    // A slot with no prize in the pool adds no centre cell and starts no blink; the turning goes
    // on to the next entry regardless.
    if (!prize) {
        return;
    }
    engine::GameObject* root = gameObject();
    engine::Ref<ScoreTableShowGetCell> cell;
    // Cells hidden by an earlier finish are used up before new ones are made. They already have
    // their icon and scale, so they need only a place and a prize.
    if (!m_centershowrewardRecycle.empty()) {
        cell = m_centershowrewardRecycle.front();
        m_centershowrewardRecycle.erase(m_centershowrewardRecycle.begin());
        cell->gameObject()->SetActive(true);
    } else {
        engine::GameObject* tpl = widget::childAt(root, "left/center/getreward/ShowRewardCell");
        engine::GameObject* parent = widget::childAt(root, "left/center/getreward/rewardpos");
        if (!tpl || !parent) {
            LoggerHelper::Error("score table: the layout has no centre cell or \"rewardpos\"; the prize is not shown");
            return;
        }
        engine::GameObject* go = engine::Instantiate(tpl, parent);
        auto* show = go->AddComponent<ScoreTableShowGetCell>();
        show->setItemCellGo(m_itemcellgo.get());
        go->SetActive(true);
        go->transform()->setLocalScale({0.8F, 0.8F, 0.8F});
        cell = show;
    }
    // Prizes stand five to a row, 80 apart, with rows 100 apart: entry 7 lands at x 160, y -100.
    cell->gameObject()->transform()->setLocalPosition(
        {static_cast<float>(entry % 5 * 80), -static_cast<float>(entry / 5 * 100), 0});
    cell->setData(*prize);
    // Remembered here so that onFinish can hide the cell and return it for reuse.
    m_centershowrewards.push_back(cell);
    for (auto& c : m_rewardcells) {
        if (!c || !c->getData()) {
            continue;
        }
        if (c->getData()->p_index == slot) {
            // The prize won blinks for as long as the turning pauses, and the other cells are
            // switched off at once, including one still fading from the run.
            c->setChoose(ScoreTableTurning::PAUSE);
        } else {
            c->setSelect(false, true);
        }
    }
}

void ScoreTableWnd::onFinish() {
    engine::GameObject* root = gameObject();
    widget::show(widget::childAt(root, "toppanel"), false);
    widget::show(widget::childAt(root, "left/center/normal"), true);
    widget::show(widget::childAt(root, "left/center/getreward"), false);
    for (auto& cell : m_centershowrewards) {
        if (cell) {
            // Hidden rather than destroyed, so that the next result can reuse the cell together
            // with its icon.
            cell->gameObject()->SetActive(false);
            m_centershowrewardRecycle.push_back(cell);
        }
    }
    m_centershowrewards.clear();
    for (auto& cell : m_rewardcells) {
        if (cell) {
            // Ends any blink or fade still running, so the ring is at rest when the buttons come
            // back.
            cell->setSelect(false, true);
        }
    }
    std::vector<bool> rare;
    for (int32_t slot : m_turntemdata.index_list) {
        const auto* prize = m_data->getScoreTurnPoolProtoData(slot);
        // One flag is added per entry even when the slot is unknown, which counts as not rare;
        // skipping it would shift the flags of all later entries.
        rare.push_back(prize && prize->p_is_rare == 1);
    }
    // Opened last, once the window is back in its resting state and the centre cells are put away.
    openRewardWnd(RewardKind::FROM_COMMON, m_turntemdata.rewards, {.rare = rare});
}

void ScoreTableWnd::_OnDestroy() {
    // Stopped before the base class tears the window down; a later score change would otherwise
    // call into a window that is gone.
    m_scoreWatch.stop();
    BaseWnd::_OnDestroy();
}

} // namespace kt
