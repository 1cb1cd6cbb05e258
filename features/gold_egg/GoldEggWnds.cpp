/*
 * Draws the windows of the golden-egg event: the smash window with its target boxes, the ranking,
 * the ranking's rules and the reward preview. Counts, times and reward states come from
 * GoldEggManager, prices and rewards from the proto tables, and smashes go to the server through
 * the manager's send calls. A window's setData stores its arguments and then hands its one-time
 * init to dataCame; initWnd, where a window has one, writes everything that can change and has to
 * bear being run again. A smash is played out in steps: the answer is stored, the egg breaks, the
 * reward is shown, and closing the reward puts a whole egg back. In the rules window each part's
 * height decides where the next one stands, so its parts are filled from top to bottom.
 */
#include "features/gold_egg/GoldEggWnds.h"
#include "defs/SoundDefine.h"
#include "features/rankings/RankMedal.h"
#include "ui/grid/RowTaps.h"
#include "ui/utils/WidgetEvents.h"

#include "core/Global.h"
#include "core/lang/GameLanguageManager.h"
#include "core/log/LoggerHelper.h"
#include "core/util/TimeUtils.h"
#include "defs/ColorDefine.h"
#include "defs/EffectDefine.h"
#include "defs/LoadingDefine.h"
#include "defs/RankDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/RewardGetDefine.h"
#include "defs/RoleUtil.h"
#include "defs/WndNameDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "features/gold_egg/RewardWithGiftWnds.h"
#include "features/hero_window/BaseRoleCell.h"
#include "features/items/BaseItem.h"
#include "features/items/ItemTipWidgets.h"
#include "features/items/ItemVo.h"
#include "features/login/loading/LoadingManager.h"
#include "features/login/serverlist/ServerDataTimeManager.h"
#include "tables/FixedRows.h"
#include "tables/RowIds.h"
#include "tables/RowLookup.h"
#include "tables/exchange_explain.h"
#include "tables/gold_egg.h"
#include "ui/effects/UIEffect.h"
#include "ui/effects/UIParticleEffectManager.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/FinishBar.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/text/HtmlUtils.h"
#include "ui/text/PlayerText.h"
#include "ui/text/QVSpriteAnimation.h"
#include "ui/text/ResourceTip.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/widgets/QVTab.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"
#include "ui/windows/WindowRegistration.h"
#include "ui/windows/WndTitle.h"

#include <algorithm>
#include <cmath>

namespace kt {

namespace {

using W = WndNameDefine;
using engine::GameObject;
using engine::Vector3;

// The rules lay reward slots in lines of three, each line a band's height under the last: a band
// or the own reward with more rewards takes more lines, and what follows it moves down.
constexpr int32_t SLOTS_PER_LINE = 3;
// Height of one line of reward slots. Five rewards take two lines, so what stands below them moves
// down by 42 against a single line.
constexpr int32_t BAND_ROW = 42;
// Passed to every RankVo the ranking window builds from the server's entries.
constexpr int32_t GOLDEGG_RANK_TYPE = 7;

// Copies nested table lists into plain vectors. A null entry becomes an empty vector instead of
// being dropped, so reward i keeps index i and fillGoldEggRewardSlots can report it by its number.
std::vector<std::vector<int32_t>> pairsOf(const Proto::IntegerListList& lists) {
    std::vector<std::vector<int32_t>> out;
    for (const auto& entry : lists) {
        std::vector<int32_t> one;
        if (entry) {
            for (int32_t v : entry->list) {
                one.push_back(v);
            }
        }
        out.push_back(std::move(one));
    }
    return out;
}

std::vector<int32_t> listOf(const Proto::TableList<int32_t>& l) {
    return std::vector<int32_t>(l.begin(), l.end());
}

// Returns null for an id with no row. Every caller then returns before touching a widget, so the
// box keeps what it showed.
const Proto::goldegg_target_reward_protoItem* targetRow(int32_t id) {
    const auto* row = Proto::findRow<Proto::goldegg_target_reward_proto>(int64_t{id}, "its box is left as it is");
    return row;
}

bool isArabic() {
    return GameLanguageManager::Instance().isArabic();
}

// Where a row of reward slots stands, from where its first icon's left edge should be.
float slotsFrom(GameObject* row, float left) {
    // Half the icon's width is added because the icon is placed by its middle: for a left edge at
    // 10 and an icon 40 wide the row goes to 30. Without an icon the row goes to the given edge
    // itself.
    const auto* icon = widget::spriteAt(row, "reward1/ressp");
    return left + (icon ? static_cast<float>(icon->width()) / 2.0f : 0.0f);
}

// A node's x in an ancestor's space (the rules' content), its parents' offsets added.
float xIn(const GameObject* node, const GameObject* ancestor) {
    float x = 0.0f;
    // The ancestor's own offset is left out, since the sum is in its space. Only positions are
    // added, not scales, so the result holds for parents at scale one. A null node gives 0.
    for (const GameObject* g = node; g && g != ancestor; g = g->parent()) {
        x += g->transform()->localPosition().x;
    }
    return x;
}

} // namespace

// ---------------------------------------------------------------- smash button

void GoldActionCell::init() {
    // Sets up what does not depend on the price: the gold icon's tip, the free caption and the
    // click. Count and price are written by drawWhenReady.
    GameObject* go = gameObject();
    if (GameObject* icon = widget::childAt(go, "costSp")) {
        icon->GetOrAddComponent<BaseResTips>()->setProtoId(ResourceTypeDefine::GOLD, ITEM_TIP_OFFSET_Y, true);
    }
    widget::setText(widget::labelAt(go, "freeLb"), lan("COMMON_FREE_STR"));
    // The grade is read from the cell at the click, not captured here, so the request carries the
    // grade of the latest setData.
    widget::onClick(widget::childAt(go, "actionBtn"), this, [](GoldActionCell& s) {
        // The gold is the server's to check: a shortfall comes back as the family's error.
        Global::use<GoldEggManager>().send_egg_smash_normal_c2s(s.m_grade);
    });
}

// The fields are stored before dataCame, because drawWhenReady reads both of them.
void GoldActionCell::setData(int32_t grade, std::vector<int32_t> data) {
    m_grade = grade;
    m_data = std::move(data);
    dataCame([this] { init(); });
}

// The table's list holds the smash count first and the price second: {10, 90} draws a count of 10
// and a cost of 90. A missing entry is drawn as 0 and the grade is logged.
void GoldActionCell::drawWhenReady() {
    GameObject* go = gameObject();
    const int32_t count = m_data.size() > 0 ? m_data[0] : 0;
    const int32_t cost = m_data.size() > 1 ? m_data[1] : 0;
    if (m_data.size() < 2) {
        LoggerHelper::ErrorF("goldegg_common_proto: the action of grade {} has no count and price", m_grade);
    }
    widget::setText(widget::labelAt(go, "actionBtn/countLb"), lan("COMMON_WITH_COUNT_STR", {std::to_string(count)}));
    widget::setText(widget::labelAt(go, "costLb"), std::to_string(cost));
}

// The free caption and the price take turns: exactly one of them is shown, and the gold icon goes
// with the price.
void GoldActionCell::setIsFree(bool isfree) {
    GameObject* go = gameObject();
    widget::show(widget::childAt(go, "freeLb"), isfree);
    widget::show(widget::childAt(go, "costSp"), !isfree);
    widget::show(widget::childAt(go, "costLb"), !isfree);
}

// ---------------------------------------------------------------- target box

void GoldEggProgressCell::init() {
    // setData calls this at every refresh of the bar. The flag keeps the box from getting one more
    // click handler each time, which would open the reward window several times over.
    if (is_init) {
        return;
    }
    is_init = true;
    widget::onRowClick(widget::childAt(gameObject(), "boxSp"), this, [](GoldEggProgressCell& s) { s.onClickBox(); });
}

// Binds the box to a target row. The bar calls it again with the same id at each refresh, so it
// has to redraw everything that depends on the count or on the claimed state.
void GoldEggProgressCell::setData(int32_t rewardid) {
    m_rewardId = rewardid;
    is_havedata = true;
    init();
    const auto* row = targetRow(m_rewardId);
    if (!row) {
        return;
    }
    widget::setText(widget::labelAt(gameObject(), "targetLb"), std::to_string(row->target));
    updateProgress();
    updateRewardState();
}

// Fills only this box's own stretch of the bar, from the count getLastAccCount gives for its
// target up to the target itself. Boxes already passed show a full stretch, so together the
// stretches read as one bar.
void GoldEggProgressCell::updateProgress() {
    const auto* row = targetRow(m_rewardId);
    if (!row) {
        return;
    }
    GameObject* go = gameObject();
    const int32_t a = Global::use<GoldEggManager>().getAccCount();
    const int32_t t = row->target;
    auto* bar = UIUtils::componentAt<engine::ui::UIProgressBar>(go, "progress");
    auto* label = widget::labelAt(go, "targetLb");
    if (a < t) {
        const int32_t l = GoldEggManager::getLastAccCount(t);
        // With a stretch from 10 to 30 and a count of 15 the bar stands at 5 / 20 = 0.25. A count
        // of 5 would give a negative share and is clamped to 0. The l < t test keeps the division
        // from having a zero or negative length.
        const float value =
            l < t ? std::clamp(static_cast<float>(a - l) / static_cast<float>(t - l), 0.0f, 1.0f) : 0.0f;
        if (bar) {
            bar->setValue(value);
        }
        widget::show(widget::childAt(go, "finishSp"), false);
        if (label) {
            label->setColor(ColorDefine::UnFinishConditionColor);
        }
    } else {
        // Reaching the target exactly counts as finished, since the branch above takes only a < t.
        if (bar) {
            bar->setValue(1.0f);
        }
        widget::show(widget::childAt(go, "finishSp"), true);
        if (label) {
            label->setColor(ColorDefine::FinishConditionColor);
        }
    }
}

// Picks one of three looks: claimed, ready to claim, or not yet reached. The glow belongs to the
// ready state alone, so both other paths take it away.
void GoldEggProgressCell::updateRewardState() {
    const auto* row = targetRow(m_rewardId);
    if (!row) {
        return;
    }
    auto* box = widget::spriteAt(gameObject(), "boxSp");
    const GoldEggManager& mgr = Global::use<GoldEggManager>();
    // Claimed is asked first and returns, so a claimed box stays grey without a glow whatever the
    // second question would answer.
    if (mgr.getRewardIsGet(m_rewardId)) {
        UIUtils::setSpGray(box);
        widget::setSprite(box, row->hadgetpath.str());
        removeEffect();
        return;
    }
    // Undoes the grey of an earlier draw; without it a box that was once drawn as claimed would
    // stay grey under its new sprite.
    UIUtils::setSpNormal(box);
    if (mgr.getRewardIsCanRecved(m_rewardId)) {
        widget::setSprite(box, row->openpath.str());
        addEffect();
    } else {
        widget::setSprite(box, row->unopenpath.str());
        removeEffect();
    }
}

void GoldEggProgressCell::addEffect() {
    GameObject* box = widget::childAt(gameObject(), "boxSp");
    // The glow is placed on the box sprite, or on the whole cell when the layout has no such
    // sprite.
    m_glow.show(FX_OWNER, box ? box : gameObject(), 0.0f, true);
}

void GoldEggProgressCell::removeEffect() {
    m_glow.hide();
}

void GoldEggProgressCell::_OnDestroy() {
    // The effect lives under the effect manager, not under the box: it goes with the box.
    removeEffect();
    // The base class is torn down last, after the glow has been hidden.
    KetravoBehaviour::_OnDestroy();
}

void GoldEggProgressCell::onUpdateAccRewardState() {
    // A box that has never had setData has no reward id to ask about, so the update is passed
    // over.
    if (is_init && is_havedata) {
        updateRewardState();
    }
}

// A click opens the reward window in every state, claimed or not. The window gets the reward id
// and the mark that it was opened from the golden egg.
void GoldEggProgressCell::onClickBox() {
    if (!is_havedata) {
        return;
    }
    auto data = std::make_shared<CommonRewardWithGIftWndData>();
    data->p_rewardId = m_rewardId;
    data->p_fromtype = static_cast<int32_t>(RewardGetDefine::BoxWithGiftRewardType::FROM_GOLD_EGG);
    // Args holds values of any type, and reading one back needs the exact type that was put in.
    // The pointer is therefore wrapped in its named type rather than passed as make_shared
    // returned it.
    Global::use<PopWindowManager>().open(W::COMMON_REWARD_WITH_GIFT_WND_NAME,
                                         Args{CommonRewardWithGIftWndDataPtr(data)});
}

// ---------------------------------------------------------------- main window

std::vector<int32_t> GoldEggWnd::barOrder() {
    // Gives the target ids with the highest target first, the order in which initRightInfo hands
    // them to the boxes: targets 10, 50, 20 come out as 50, 20, 10. A row whose id is not a
    // decimal number is left out, and equal targets keep their table order.
    std::vector<std::pair<int32_t, int32_t>> rows;
    Proto::goldegg_target_reward_proto::Instance().ListItem([&](const Proto::goldegg_target_reward_protoItem& row) {
        if (auto id = Proto::decimalRowId<Proto::goldegg_target_reward_proto>(row.id.str())) {
            rows.emplace_back(*id, row.target);
        }
    });
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    std::vector<int32_t> ids;
    for (const auto& r : rows) {
        ids.push_back(r.first);
    }
    return ids;
}

// Chooses the index to scroll to in barOrder's list, where a larger index means a lower target.
// The lowest claimable reward wins, then the highest claimed one, and with neither the index is
// one past the end. For targets 50, 20, 10 with 10 claimed and 20 claimable the answer is 1; with
// nothing reached it is 3.
int32_t GoldEggWnd::scrollPosition(const std::vector<int32_t>& ids) {
    const GoldEggManager& mgr = Global::use<GoldEggManager>();
    // The index is unsigned, so it is tested before it is lowered: the loop ends after index 0
    // instead of wrapping round, and an empty list is never entered.
    for (size_t i = ids.size(); i-- > 0;) {
        if (mgr.getRewardIsCanRecved(ids[i])) {
            return static_cast<int32_t>(i);
        }
    }
    for (size_t i = 0; i < ids.size(); ++i) {
        if (mgr.getRewardIsGet(ids[i])) {
            return static_cast<int32_t>(i);
        }
    }
    return static_cast<int32_t>(ids.size());
}

// A place of 0 stands for not being ranked, as updateSelfRank shows.
void GoldEggWnd::setData(int32_t selfindex) {
    m_selfIndex = selfindex;
    dataCame([this] { _init(); });
}

// Builds the parts that stay for the window's life: title, smash buttons, target bar, click
// handlers and fixed texts. It adds to m_freeactioncells and m_cells without clearing them, so it
// must run only once.
void GoldEggWnd::_init() {
    GameObject* root = gameObject();
    const WndTitleParts title =
        attachWndTitle(widget::childAt(root, "top"), ResourceTypeDefine::MONEY, ResourceTypeDefine::GOLD, 0);
    widget::setText(title.title, lan("GOLD_EGG_TITLE_STR"));
    closeOnRelease(title.close, W::GOLDEGG_WND_NAME, CloseSound::Back);
    // When the row is lacking, the cells below are still made and get their grade, but with an
    // empty list, which they log and draw as zeros.
    const auto* common = Proto::fixed_rows::GOLDEGG_COMMON_PROTO_KEY.find("the smash buttons show no price");
    // action_1 has to stay first: updateIsFree gives the free smash to the first cell collected
    // here. The number beside each name is the grade sent to the server, not the count of smashes.
    const std::pair<const char*, int32_t> actions[] = {{"action_1", 1}, {"action_10", 2}, {"action_50", 3}};
    for (const auto& [name, grade] : actions) {
        GameObject* go = widget::childAt(root, std::string("left/normal/") + name);
        if (!go) {
            continue;
        }
        auto* cell = go->GetOrAddComponent<GoldActionCell>();
        std::vector<int32_t> data;
        if (common) {
            data = listOf(grade == 1 ? common->action_1 : grade == 2 ? common->action_2 : common->action_3);
        }
        cell->setData(grade, std::move(data));
        m_freeactioncells.emplace_back(cell);
    }
    // Makes the boxes that initRightInfo fills, so it belongs here, ahead of the first initWnd.
    buildBar();
    widget::onClick(widget::childAt(root, "top/previewBtn"), this,
                    [](auto&) { Global::use<PopWindowManager>().open(W::GOLDEGG_REWARD_PRE_WND_NAME, Args{}); });
    // The super smash has no grade and no price, so it sends its own message instead of going
    // through a GoldActionCell.
    widget::onClick(widget::childAt(root, "left/super/actionBtn"), this,
                    [](auto&) { Global::use<GoldEggManager>().send_egg_smash_super_c2s(); });
    // Only asks the server for the ranking; the click itself opens no window.
    widget::onClick(widget::childAt(root, "righttop/rankBtn"), this,
                    [](auto&) { Global::use<GoldEggManager>().send_egg_query_rank_c2s(); });
    widget::setText(widget::labelAt(root, "top/timeTitleLb"), lan("COMMON_COUNT_TIME_WITH_OUT_MAOHAO_STR"));
    widget::setText(widget::labelAt(root, "top/previewBtn/btnLb"), lan("Common_Reward_Preview_STR"));
    widget::setText(widget::labelAt(root, "left/super/tipLb"), lan("GOLD_EGG_SUPER_NAME_STR"));
    widget::setText(widget::labelAt(root, "left/super/actionBtn/btnLb"), lan("COMMON_WITH_COUNT_STR", {"1"}));
    widget::setText(widget::labelAt(root, "left/super/freeLb"), lan("COMMON_FREE_STR"));
    widget::setText(widget::labelAt(root, "righttop/rankBtn/btnLb"), lan("GOLD_EGG_RANK_STR"));
}

// Makes one step of the bar for each target row and lets the player drag it. No rewards are set
// here, because their order and state come from initRightInfo.
void GoldEggWnd::buildBar() {
    GameObject* root = gameObject();
    int32_t n = 0;
    Proto::goldegg_target_reward_proto::Instance().ListItem(
        [&](const Proto::goldegg_target_reward_protoItem&) { ++n; });
    const auto bar = buildFinishBar(root->findChildExact("right/scrollview/content/bar"), n, "bgSp");
    // Without a bar m_cells stays empty and m_grid unset. Later refreshes test for both, so the
    // rest of the window goes on working.
    if (!bar) {
        LoggerHelper::Error("GoldEggWnd: the layout has no target bar; the target boxes are not shown");
        return;
    }
    // The step height is taken from the layout, and both the content's height and the first scroll
    // in initRightInfo are worked out from it.
    CELL_HEIGHT = bar->cellHeight;
    for (GameObject* box : bar->boxes) {
        m_cells.emplace_back(box->GetOrAddComponent<GoldEggProgressCell>());
    }
    // One target needs no last box: it would show where the first stands, with no reward of its own.
    if (n == 1) {
        widget::show(bar->boxes.back(), false);
    }
    if (GameObject* content = root->findChildExact("right/scrollview/content")) {
        // No data items: the grid only lets the player drag the bar.
        auto* grid = content->GetOrAddComponent<QVGridList>();
        setUpGrid(*grid, {.direction = QVGridList::ScrollDirection::VERTICAL,
                          .cellW = 560,
                          .cellH = 152,
                          .colNum = 1,
                          .rowNum = 1,
                          .changePageDis = 150,
                          .totaladd = true,
                          .irregularity = true,
                          .dampen = GridSetup::Dampen{15.0f, 70.0f, 50.0f}});
        grid->init();
        // The first box stands above the track's top: the content reaches past the last step so
        // that the bar's top end shows whole at the list's end, as the score table's bar does.
        grid->setContainerSize(560, n * CELL_HEIGHT + 20);
        // The handler is held by the grid, not by the window, so it carries a Ref and tests it
        // before reaching for the window's widgets.
        engine::Ref<GoldEggWnd> self(this);
        grid->OnDragGrid.add([self](Vector3 pos) {
            if (self) {
                // The arrow comes up only once the content stands more than 30 units along, so a
                // small tug at the resting place does not make it flicker.
                widget::show(widget::childAt(self->gameObject(), "right/arrowSp"), pos.y > 30.0f);
            }
        });
        m_grid = grid;
    }
}

// Redraws the whole window from the manager's present state. isfirst is true only for the draw
// that may scroll the bar; refreshes pass false.
void GoldEggWnd::initWnd(bool isfirst) {
    updateActLeftTime();
    initLeftInfo();
    initRightInfo(isfirst);
}

void GoldEggWnd::RefreshWnd() {
    // Until the layout has come there are no widgets to write to, so the window's update calls all
    // begin with this test.
    if (templateHasCome()) {
        initWnd(false);
    }
}

void GoldEggWnd::onAccCountChange() {
    if (templateHasCome()) {
        // Only the right side is redrawn. initLeftInfo would show the whole egg again, and a new
        // count can arrive while the broken one is still on view.
        initRightInfo(false);
    }
}

void GoldEggWnd::onSelfRankIndexChange(int32_t index) {
    if (templateHasCome()) {
        // The place is stored before the redraw, since updateSelfRank reads it from the field.
        m_selfIndex = index;
        updateSelfRank();
    }
}

void GoldEggWnd::onUpdateAccRewardState(int32_t rewardId) {
    if (!templateHasCome()) {
        return;
    }
    // Finds the box by its reward id, because boxes are kept in bar order and not in id order. A
    // box without data is passed over, and an unknown id changes nothing.
    for (auto& cell : m_cells) {
        if (cell && cell->is_havedata && cell->m_rewardId == rewardId) {
            cell->onUpdateAccRewardState();
            return;
        }
    }
}

void GoldEggWnd::onCloseRewardWnd() {
    if (templateHasCome()) {
        // The smash left a broken egg and possibly a used-up count. This puts the whole egg back
        // and only now changes between the normal and the super side.
        initLeftInfo();
    }
}

// Hands each box its target again, writes the total count and own place, and on the first draw
// scrolls to the box that matters most.
void GoldEggWnd::initRightInfo(bool isfirst) {
    const std::vector<int32_t> ids = barOrder();
    // The loop ends with the shorter of the two lists: buildBar counts every row, while barOrder
    // takes only rows with a usable id.
    for (size_t i = 0; i < ids.size() && i < m_cells.size(); ++i) {
        if (m_cells[i]) {
            m_cells[i]->setData(ids[i]);
        }
    }
    const int32_t p = scrollPosition(ids);
    widget::setText(widget::labelAt(gameObject(), "righttop/countLb"),
                    colored(lan("GOLD_EGG_ZADAN_COUNT_STR",
                                {colored(std::to_string(state().getAccCount()), ColorDefine::NUM_YELLOW_HTML)}),
                            ColorDefine::HINT_BLUE_TEXT_COLOR_STR));
    updateSelfRank();
    if (isfirst && m_grid) {
        // The move is relative to where the list stands, so repeating it at a refresh would carry
        // the player further away each time. The 150 leaves some of the bar visible before the
        // chosen box: with steps of 100 and p = 3 the list moves by 150, not 300.
        m_grid->MoveRelative(static_cast<float>(p * CELL_HEIGHT - 150));
    }
}

void GoldEggWnd::updateSelfRank() {
    const std::string rank =
        m_selfIndex == 0
            ? lan("ARENA_LANGUAGE_CHALLENGE_WEISHANGBANG_STR")
            : lan("COMMON_SELF_RANK_STR", {colored(std::to_string(m_selfIndex), ColorDefine::NUM_YELLOW_HTML)});
    widget::setText(widget::labelAt(gameObject(), "righttop/rankLb"),
                    colored(rank, ColorDefine::HINT_BLUE_TEXT_COLOR_STR));
}

// Puts the egg side into its resting state. A p_free_more other than 0 shows the normal smashes
// with that number still to go; 0 shows the super egg instead.
void GoldEggWnd::initLeftInfo() {
    GameObject* root = gameObject();
    widget::show(widget::childAt(root, "left/brokenSp"), false);
    widget::show(widget::childAt(root, "left/eggSp"), true);
    auto* egg = widget::spriteAt(root, "left/eggSp");
    if (state().p_free_more != 0) {
        widget::setSprite(egg, "putong_jindan");
        widget::show(widget::childAt(root, "left/normal"), true);
        widget::show(widget::childAt(root, "left/super"), false);
        updateLeftCount();
        updateFreeTime();
        // updateFreeTime leaves early while the wait is running and does not touch the button, so
        // this call is what puts the price on it in that case.
        updateIsFree();
    } else {
        widget::setSprite(egg, "chaoji_jindan");
        widget::show(widget::childAt(root, "left/normal"), false);
        widget::show(widget::childAt(root, "left/super"), true);
    }
}

// Kept apart from initLeftInfo so that the smash can lower the number without disturbing the
// broken egg.
void GoldEggWnd::updateLeftCount() {
    widget::setText(widget::labelAt(gameObject(), "left/normal/lefttosuperLb"),
                    lan("GOLD_EGG_LEFT_TO_SUPER_STR",
                        {colored(std::to_string(state().p_free_more), ColorDefine::HINT_BLUE_TEXT_COLOR_STR)}));
}

// Outside the event the time is drawn as 0 and the manager's remaining time is not asked for.
void GoldEggWnd::updateActLeftTime() {
    auto* label = widget::labelAt(gameObject(), "top/timeLb");
    const int32_t left = state().getIsInActivity() ? state().getActLeftTime() : 0;
    widget::setText(label, colored(ServerDataTimeManager::getHaveDayInfoTime(left), ColorDefine::COUNT_DOWN_HTML));
    if (left != 0) {
        // Any time left starts the ticking in Update. Reaching 0 does not clear the flag here, so
        // the tick that finds no time left still draws the 0.
        m_timecount = true;
    }
}

// Shows the wait for the next free smash, or hides it with its line once the wait or the event is
// over. Update calls it at each tick, which is how the button turns free without a message from
// the server.
void GoldEggWnd::updateFreeTime() {
    GameObject* root = gameObject();
    const bool running = state().getIsInActivity();
    const int32_t left = running ? state().getFreeLeftTime() : 0;
    if (running) {
        widget::setText(widget::labelAt(root, "left/normal/freetimeLb"),
                        lan("GOLD_EGG_FREE_LEFT_TIME_STR", {ServerDataTimeManager::getHaveDayInfoTime(left)}));
    }
    if (running && left != 0) {
        widget::show(widget::childAt(root, "left/normal/freetimeLb"), true);
        widget::show(widget::childAt(root, "left/normal/lineSp"), true);
        return;
    }
    widget::show(widget::childAt(root, "left/normal/freetimeLb"), false);
    widget::show(widget::childAt(root, "left/normal/lineSp"), false);
    // Reached only when no wait is shown, the moment at which the smallest smash can change from
    // its price to free.
    updateIsFree();
}

void GoldEggWnd::updateIsFree() {
    // Only the smallest smash is ever free.
    if (!m_freeactioncells.empty() && m_freeactioncells[0]) {
        m_freeactioncells[0]->setIsFree(state().getFreeLeftTime() == 0);
    }
}

// Drives both countdowns, though they do not need redrawing at every frame.
void GoldEggWnd::Update() {
    BaseWnd::Update();
    if (!m_timecount) {
        return;
    }
    const int32_t now = TimeUtils::GetTime();
    // Frames that read the same time value as the last tick stop here, so labels are rebuilt at
    // most once for each step of the clock.
    if (now - m_lastTime < 1) {
        return;
    }
    m_lastTime = now;
    updateActLeftTime();
    // The free wait belongs to the normal side, so it is left alone while the super egg is shown.
    if (state().p_free_more != 0) {
        updateFreeTime();
    }
}

// Runs the smash in time: effect and sound at once, the egg breaking after 0.2 seconds, the reward
// 0.5 seconds later, 0.7 in all.
void GoldEggWnd::onSmashSuccess(const qz_net::egg_smash_rewards_s2c& gg) {
    if (!templateHasCome()) {
        return;
    }
    // The message is kept by value, because the reward is shown only after the delays, when the
    // reference passed in may no longer be valid.
    m_rewards = gg;
    if (GameObject* bg = widget::childAt(gameObject(), "left/eggbgSp")) {
        if (auto* fx = bg->GetComponent<UIEffect>()) {
            fx->play();
        }
    }
    widget::playSound(SoundDefine::EQUIP_ENCHANCE_SUCCESE);
    // Shown for the length of the animation; onSmashEnd takes down the same loading type, so the
    // two must go on naming the same one.
    Global::use<LoadingManager>().ShowLoading(LoadingType::WIAIACTION);
    // Both delayed steps test this Ref, as the window can be closed in the meantime.
    engine::Ref<GoldEggWnd> self(this);
    DelayCall(0.2f, [self] {
        if (!self) {
            return;
        }
        self->onChuiZiLuoXia();
        // The second delay is started from within the first, so the reward cannot come up before
        // the egg has broken.
        self->DelayCall(0.5f, [self] {
            if (self) {
                self->onSmashEnd();
            }
        });
    });
}

// Swaps the whole egg for the broken one and lowers the number to go. The change to the super side
// waits for onCloseRewardWnd, so the buttons do not change under a broken egg.
void GoldEggWnd::onChuiZiLuoXia() {
    GameObject* root = gameObject();
    widget::show(widget::childAt(root, "left/eggSp"), false);
    GameObject* broken = widget::childAt(root, "left/brokenSp");
    widget::show(broken, true);
    if (broken) {
        if (auto* fx = broken->GetComponent<UIEffect>()) {
            fx->play();
        }
    }
    updateLeftCount();
}

void GoldEggWnd::onSmashEnd() {
    // The loading cover goes before the reward window comes, whether or not there is a reward to
    // show.
    Global::use<LoadingManager>().HideLoading(LoadingType::WIAIACTION);
    if (m_rewards) {
        Global::use<GoldEggManager>().showEggSmashReward(*m_rewards);
    }
}

// ---------------------------------------------------------------- ranking

QVSpriteAnimation* GoldEggRankCell::effect() const {
    // The helper wants a node it may change, and a const cell cannot give one, hence the cast;
    // effectShown does the same.
    return rank_medal::effect(const_cast<GoldEggRankCell*>(this)->gameObject());
}

bool GoldEggRankCell::effectShown() const {
    return rank_medal::effectShown(const_cast<GoldEggRankCell*>(this)->gameObject());
}

// Prepares the medal effect and leaves it switched off until drawWhenReady finds a place that
// earns it. Calling it again does nothing.
void GoldEggRankCell::init() {
    if (is_init) {
        return;
    }
    is_init = true;
    if (GameObject* fx = widget::childAt(gameObject(), "role/effectSp")) {
        fx->GetOrAddComponent<QVSpriteAnimation>()->setFramesFix(false);
        fx->SetActive(false);
    }
}

// Gives the row its own copy of the head template. A second call keeps the first copy, so a row
// never holds two heads.
void GoldEggRankCell::setRoleCellGo(GameObject* rolecellgo) {
    init();
    GameObject* holder = widget::childAt(gameObject(), "role/headpos");
    if (holder && rolecellgo && !m_rolecell) {
        GameObject* go = engine::Instantiate(rolecellgo, holder);
        go->SetActive(true);
        go->transform()->setLocalPosition(Vector3::zero());
        auto* cell = go->GetOrAddComponent<BaseRoleCell>();
        cell->p_ishowLevel = false;
        widget::onClick(cell, this, &GoldEggRankCell::onClickRole);
        m_rolecell = cell;
    }
    // Comes last, so that a draw it sets off finds m_rolecell in place. It is also called without
    // a template, and the row then shows its texts without a head.
    templateCame();
}

// The data is only stored here; drawWhenReady does the drawing and leaves the row as it is when
// the data is not a RankVo.
void GoldEggRankCell::SetData(const GridData& data) {
    m_data = data.as<RankVo>();
    dataCame();
}

void GoldEggRankCell::drawWhenReady() {
    if (!m_data) {
        return;
    }
    GameObject* go = gameObject();
    const RankVo& vo = *m_data;
    auto* top = widget::spriteAt(go, "topSp");
    auto* rank = widget::labelAt(go, "rankLb");
    if (vo.p_index <= 0) {
        // Places count from 1: a place at or below 0 reads no medal.
        LoggerHelper::ErrorF("gold-egg ranking row {} has place {}; no medal is shown", vo.rank_id, vo.p_index);
    }
    // Both outcomes are acted on because a row can be given new data: one that showed a medal
    // place and now shows place 9 has to lose its effect.
    if (rank_medal::show(vo.p_index, top, rank)) {
        addEffect();
    } else {
        removeEffect();
    }
    widget::show(widget::childAt(go, "role"), true);
    if (auto* name = widget::labelAt(go, "nameLb")) {
        // Server and player names are other players' text: escaped before they go into markup.
        widget::setText(name, colored(lan("GOLD_EGG_RANK_ROLE_INFO_STR",
                                          {PlayerText::literal(vo.p_servername), PlayerText::literal(vo.p_rolename)}),
                                      RoleUtil::getRoleNameColorByTitle(vo.p_title)));
    }
    widget::setText(widget::labelAt(go, "countLb"),
                    colored(lan("GOLD_EGG_ZADAN_COUNT_STR",
                                {colored(std::to_string(vo.p_rank_value), ColorDefine::NUM_YELLOW_HTML)}),
                            ColorDefine::HINT_BLUE_TEXT_COLOR_STR));
    if (m_rolecell) {
        // The head cell gets its own copy of the role's data, apart from the one in the ranking
        // entry.
        m_rolecell->SetData(std::make_shared<World::BaseData>(vo.p_roleInfo));
    }
}

// Passes p_addeffect along with the start, which the window has tied to its own onSynEffect. One
// medal's effect can so bring the other rows' effects back into step.
void GoldEggRankCell::addEffect() {
    rank_medal::startEffect(gameObject(), static_cast<int32_t>(EffectDefine::EffectUIEffectType::BTN), p_addeffect);
}

void GoldEggRankCell::removeEffect() {
    rank_medal::stopEffect(gameObject());
}

// Starts the effect again from the row's present place; a row without data has no place and is
// left out.
void GoldEggRankCell::onSynEffect() {
    if (m_data) {
        rank_medal::restartEffect(gameObject(), m_data->p_index);
    }
}

void GoldEggRankCell::onClickRole() {
    // A click on a head only brings up a short tip and opens no role window.
    Global::use<FlyWordManager>().showSystemTips(lan("CHECK_CROSS_ROLE_TIP_STR"));
}

void GoldEggRankWnd::init() {
    GameObject* go = gameObject();
    widget::setText(widget::labelAt(go, "titleLb"), lan("GOLD_EGG_RANK_TITLE_STR"));
    widget::setText(widget::labelAt(go, "ruleBtn/btnLb"), lan("GOLD_EGG_RANK_REWARD_STR"));
    widget::setText(widget::labelAt(go, "emptyLb"), lan("GUILD_TASK_LANGUAGE_NO_OWNER_STR"));
    closeOnRelease(widget::childAt(go, "btnClose"), W::GOLDEGG_RANK_WND_NAME, CloseSound::Back);
    engine::Ref<GoldEggRankWnd> self(this);
    widget::onClick(widget::childAt(go, "ruleBtn"), this, [](GoldEggRankWnd& s) {
        // The rules window needs the player's own place, so the button does nothing until a
        // ranking is held.
        if (s.m_data) {
            // The place is put into Args as an int32_t because the rules window's opener checks
            // for that very type and would otherwise take it as 0.
            Global::use<PopWindowManager>().open(W::GOLDEGG_EXPLAIN_WND_NAME, Args{int32_t{s.m_data->self_index}});
        }
    });
    GameObject* content = widget::childAt(go, "contentview/content");
    GameObject* cell = widget::childAt(go, "Rankcell");
    // Without a list or row template m_grid stays unset; initWnd still writes the own place and
    // count.
    if (!content || !cell) {
        LoggerHelper::Error("GoldEggRankWnd: the layout has no list or no row template");
        return;
    }
    auto* grid = addGrid(content, cell,
                         {.direction = QVGridList::ScrollDirection::VERTICAL,
                          .cellW = 700,
                          .cellH = 102,
                          .colNum = 1,
                          .rowNum = 1,
                          .startX = 321,
                          .startY = -67,
                          .riskDis = -6,
                          .totaladd = false,
                          .dampen = GridSetup::Dampen{15.0f, 70.0f, 50.0f}});
    // Hooked up before grid->init(), so no row made from then on is missed. An object that already
    // has its cell is passed over, which keeps the component from being added twice.
    grid->OnCreateCell.add([self](GameObject* c) {
        if (!c || c->GetComponent<GoldEggRankCell>() || !self) {
            return;
        }
        auto* rc = c->AddComponent<GoldEggRankCell>();
        // Set before setRoleCellGo, since that call can already draw the row and start an effect
        // that needs this handler.
        rc->p_addeffect = [self] {
            if (self) {
                self->onSynEffect();
            }
        };
        rc->setRoleCellGo(self->m_roleGoCell.get());
    });
    grid->init();
    m_grid = grid;
}

// A null ranking is refused before dataCame, so init is not set going and an earlier ranking is
// not overwritten.
void GoldEggRankWnd::setData(GoldEggRankPtr msg, GameObject* rolecellgo) {
    if (!msg) {
        LoggerHelper::Error("GoldEggRankWnd: opened without a ranking; nothing is shown");
        return;
    }
    m_data = std::move(msg);
    m_roleGoCell = rolecellgo;
    dataCame([this] { init(); });
}

// Rebuilds the rows from the stored message each time. It reads m_data without a test and so
// depends on setData having accepted a ranking first.
void GoldEggRankWnd::initWnd() {
    GameObject* go = gameObject();
    const int32_t self = m_data->self_index;
    widget::setText(widget::labelAt(go, "selfrankLb"),
                    self == 0
                        ? lan("ARENA_LANGUAGE_CHALLENGE_WEISHANGBANG_STR")
                        : lan("COMMON_SELF_RANK_STR", {colored(std::to_string(self), ColorDefine::BROWNCOLOR_HTML)}));
    widget::setText(widget::labelAt(go, "countLb"),
                    lan("GOLD_EGG_ZADAN_COUNT_STR", {std::to_string(Global::use<GoldEggManager>().getAccCount())}));
    // Cleared first, as a second call would otherwise add every row again.
    m_rows.clear();
    for (const auto& info : m_data->rank) {
        m_rows.push_back(std::make_shared<RankVo>(info, GOLDEGG_RANK_TYPE));
    }
    widget::show(widget::childAt(go, "emptyLb"), m_rows.empty());
    if (m_grid) {
        m_grid->SetData(toGridData(m_rows));
    }
}

// Restarts the medal effects of all present rows together, so that they run in step. The grid
// hands out its cells by their base type, so each is cast, and those without data are skipped.
void GoldEggRankWnd::onSynEffect() {
    if (!m_grid) {
        return;
    }
    for (QVBaseCell* cell : m_grid->GetAllCells()) {
        if (auto* rc = dynamic_cast<GoldEggRankCell*>(cell); rc && rc->data()) {
            rc->onSynEffect();
        }
    }
}

// ---------------------------------------------------------------- rules

std::string goldEggBandLabel(int32_t first, int32_t last, bool arabic) {
    // Writes a band of places. 1 to 1 takes the text for a single place; 4 to 10 gives "4-10" with
    // the closing mark after it, and in Arabic ": 10-4", with mark and numbers turned round for
    // reading from the right.
    if (first == last) {
        return lan("ARENA_LANGUAGE_EXPLAINT_RANK_STR", {std::to_string(first)});
    }
    if (arabic) {
        return ": " + std::to_string(last) + "-" + std::to_string(first);
    }
    return std::to_string(first) + "-" + std::to_string(last) + "\xEF\xBC\x9A";
}

// Fills the slots reward1, reward2 and so on under root, makes those the layout lacks, and returns
// how many lines they take so that callers can move what follows. Five rewards give two lines. A
// missing root counts as one line.
int32_t fillGoldEggRewardSlots(GameObject* root, const std::vector<std::vector<int32_t>>& rewards) {
    const int32_t count = static_cast<int32_t>(rewards.size());
    if (!root) {
        return 1;
    }
    // Slots past the layout's are looked for without a word: whether one is there yet is the question.
    auto slotAt = [root](int32_t i) { return root->findChildExact("reward" + std::to_string(i + 1)); };
    // A reward past the layout's slots gets a copy of its last slot, in the line below the slot of
    // its column.
    for (int32_t i = SLOTS_PER_LINE; i < count && slotAt(SLOTS_PER_LINE - 1); ++i) {
        // Slots made by an earlier call are found by name and used again, so filling the same root
        // twice adds no second copy.
        if (slotAt(i)) {
            continue;
        }
        GameObject* copy = engine::Instantiate(slotAt(SLOTS_PER_LINE - 1), root);
        // The name is what makes the copy findable: slotAt looks slots up by it, both in the fill
        // below and in later calls.
        copy->setName("reward" + std::to_string(i + 1));
        const Vector3 column = slotAt(i % SLOTS_PER_LINE)->transform()->localPosition();
        // The column comes from i % 3 and the line from i / 3. The eighth reward, i = 7, stands
        // under the second slot, two lines or 84 units down.
        copy->transform()->setLocalPosition(
            {column.x, column.y - static_cast<float>(BAND_ROW * (i / SLOTS_PER_LINE)), column.z});
        copy->transform()->setLocalScale(Vector3::one());
    }
    // Runs to the first number without a slot, not to the reward count, so slots left over from a
    // longer list are hidden as well. The slot names must therefore follow one another without a
    // gap.
    for (int32_t i = 0; GameObject* slot = slotAt(i); ++i) {
        const bool has = i < count;
        widget::show(slot, has);
        if (!has) {
            continue;
        }
        const auto& r = rewards[static_cast<size_t>(i)];
        if (r.size() < 2) {
            LoggerHelper::ErrorF("goldegg_rank_reward_proto: reward {} has no resource and count", i + 1);
            // Only this slot is hidden. The rewards after it keep their places, and the line count
            // still includes it.
            widget::show(slot, false);
            continue;
        }
        if (GameObject* icon = widget::childAt(slot, "ressp")) {
            icon->GetOrAddComponent<BaseResTips>()->setProtoId(r[0], ITEM_TIP_OFFSET_Y, true);
            // The rules scroll: a drag that starts on a reward still scrolls them.
            widget::dragsList(icon);
        }
        widget::setText(widget::labelAt(slot, "resLb"), std::to_string(r[1]));
    }
    // Rounds up to whole lines: 3 rewards give 1, 4 give 2. An empty list still counts as one
    // line, so the next band does not land on top of this one.
    return std::max(1, (count + SLOTS_PER_LINE - 1) / SLOTS_PER_LINE);
}

// Entry for a grid that feeds plain row ids; data that is not a number is ignored. initBands uses
// setData directly.
void GoldEggExplainRewardCell::SetData(const GridData& data) {
    if (auto id = data.asNumber()) {
        setData(static_cast<int32_t>(*id));
    }
}

void GoldEggExplainRewardCell::setData(int32_t rewardId) {
    // The mirroring depends on the language and the band's width and not on the reward, so it is
    // done once, before the first text is set.
    if (!is_init) {
        is_init = true;
        if (isArabic()) {
            // Mirrored in its band: the rank ends at the band's right edge, its slots start at the
            // left one.
            auto* band = gameObject()->findComponent<engine::ui::UIWidget>();
            if (auto* lb = widget::labelAt(gameObject(), "rankLb")) {
                UIUtils::ChangeLbToRight(lb);
                Vector3 p = lb->gameObject()->transform()->localPosition();
                // Positions here count from the band's left edge, so its width is the right edge:
                // 400 for a band 400 wide. Without a widget to measure, the label keeps its place.
                p.x = band ? static_cast<float>(band->width()) : p.x;
                lb->gameObject()->transform()->setLocalPosition(p);
            }
        }
    }
    m_rewardId = rewardId;
    is_havedata = true;
    updateUI();
}

// Writes the band's places, sets the slots beside them and fills them. The order is fixed: the
// slots' place depends on the width of the text just written.
void GoldEggExplainRewardCell::updateUI() {
    const auto* row = Proto::findRow<Proto::goldegg_rank_reward_proto>(int64_t{m_rewardId}, "its band is not shown");
    if (!row) {
        return;
    }
    GameObject* go = gameObject();
    auto* label = widget::labelAt(go, "rankLb");
    if (row->rankarea.size() < 2) {
        LoggerHelper::ErrorF("goldegg_rank_reward_proto row {}: the band has no first and last place", m_rewardId);
    } else {
        widget::setText(label, goldEggBandLabel(row->rankarea[0], row->rankarea[1], isArabic()));
    }
    if (label) {
        // The printed width read below belongs to the last processed text, so the new text has to
        // be laid out first or the slots would be placed for the old one.
        label->processText();
        if (GameObject* node = widget::childAt(go, "rewardnode")) {
            const Vector3 at = label->gameObject()->transform()->localPosition();
            Vector3 p = node->transform()->localPosition();
            // From the left the slots start 40 units after the text: a label at 10 with 80 units
            // of print puts them at 130. In Arabic the text sits at the far edge, so the slots
            // begin at the band's left one.
            const float x =
                isArabic() ? slotsFrom(node, 0.0f) : at.x + static_cast<float>(label->printedWidth()) + 40.0f;
            node->transform()->setLocalPosition({x, p.y, 0.0f});
        }
    }
    // The count is kept for initBands, which reads it through lines() to place the next band.
    m_lines = fillGoldEggRewardSlots(widget::childAt(go, "rewardnode"), pairsOf(row->rewards));
}

// Writes the fixed captions, sets up the scrolling and, for Arabic, turns the layout round. The
// mirroring moves widgets from where they stand, so it must happen once and before initWnd
// measures anything.
void GoldEggExplainWnd::init() {
    GameObject* go = gameObject();
    const char* c = "contentview/content/";
    widget::setText(widget::labelAt(go, "titleLb"), lan("ARENA_LANGUAGE_RANK_TITLE_STR"));
    widget::setText(widget::labelAt(go, std::string(c) + "rankcaptionLb"),
                    lan("ARENA_LANGUAGE_RULES_HELP_RANKING_STR"));
    widget::setText(widget::labelAt(go, std::string(c) + "rewardcaptionLb"),
                    lan("ARENA_LANGUAGE_RULES_HELP_REWARD_STR"));
    widget::setText(widget::labelAt(go, std::string(c) + "norewardLb"), lan("ARENA_LANGUAGE_CHALLENGE_NO_REWARD_STR"));
    widget::setText(widget::labelAt(go, std::string(c) + "rankreward/captionLb"), lan("COMMON_RANK_REWARD_STR"));
    closeOnRelease(widget::childAt(go, "btnClose"), W::GOLDEGG_EXPLAIN_WND_NAME, CloseSound::None);
    if (GameObject* content = widget::childAt(go, "contentview/content")) {
        auto* grid = content->GetOrAddComponent<QVGridList>();
        // There are no cells to lay out: the grid only scrolls the content, whose height initWnd
        // works out and sets.
        setUpGrid(*grid, {.direction = QVGridList::ScrollDirection::VERTICAL,
                          .startX = 480,
                          .startY = -106,
                          .changePageDis = 50,
                          .irregularity = true});
        grid->init();
        m_grid = grid;
    }
    if (!isArabic()) {
        return;
    }
    // Mirrored inside the view: a line that starts some way in from the view's left edge ends as
    // far in from its right one; the own reward's slots start where the lines did.
    GameObject* content = widget::childAt(go, "contentview/content");
    // Taken after the grid has been set up above, since the width comes from the grid.
    const float viewW = m_grid ? m_grid->m_width : 0.0f;
    // Measured before the caption is moved below, because the own reward's slots need the lines'
    // first left margin.
    const float margin = xIn(widget::childAt(go, std::string(c) + "rankcaptionLb"), content);
    auto right = [&](std::string_view path, bool relayout = false) {
        auto* lb = widget::labelAt(go, std::string(c) + std::string(path));
        if (!lb) {
            return;
        }
        // Where the line starts, before its pivot goes right (the label keeps its place then).
        const float from = xIn(lb->gameObject(), content);
        UIUtils::ChangeLbToRight(lb);
        // Only the reward caption asks for this: its printed width is read further down, so its
        // text must be laid out by then.
        if (relayout) {
            lb->processText();
        }
        const Vector3 p = lb->gameObject()->transform()->localPosition();
        // Moves the label by the difference between where it is and viewW - from. In a view 540
        // wide, a line that began at 20 ends at 520. Working with a difference keeps it right for
        // labels inside an offset parent such as rankreward.
        lb->gameObject()->transform()->setLocalPosition(
            {p.x + viewW - from - xIn(lb->gameObject(), content), p.y, p.z});
    };
    right("rankcaptionLb");
    right("rewardcaptionLb", true);
    if (auto* caption = widget::labelAt(go, std::string(c) + "rewardcaptionLb")) {
        const Vector3 at = caption->gameObject()->transform()->localPosition();
        if (auto* none = widget::labelAt(go, std::string(c) + "norewardLb")) {
            UIUtils::ChangeLbToRight(none);
            Vector3 p = none->gameObject()->transform()->localPosition();
            // Puts the no-reward text just left of its caption, with 10 units between. A caption
            // ending at 500 and 90 wide puts the text's right end at 400.
            none->gameObject()->transform()->setLocalPosition(
                {at.x - static_cast<float>(caption->printedWidth()) - 10.0f, p.y, 0.0f});
        }
    }
    if (GameObject* own = widget::childAt(go, std::string(c) + "selfreward")) {
        Vector3 p = own->transform()->localPosition();
        // Uses the margin saved above, so the first icon's left edge stands where the captions
        // used to begin.
        own->transform()->setLocalPosition({slotsFrom(own, margin), p.y, p.z});
    }
    if (auto* ex = widget::labelAt(go, std::string(c) + "explainLb")) {
        // The explanation keeps its place and only its lines are set to the right; initWnd moves
        // it up or down later.
        ex->setAlignment(engine::ui::UILabel::Alignment::Right);
    }
    right("rankreward/captionLb");
    right("countLb");
}

// A rank of 0 means the player has no place yet, and initWnd then writes the unranked text instead
// of a number.
void GoldEggExplainWnd::setData(int32_t rankvalue) {
    m_currentrank = rankvalue;
    dataCame([this] { init(); });
}

// Fills the window downwards: own reward, explanation, bands. Each height feeds the next position,
// so the steps cannot change places.
void GoldEggExplainWnd::initWnd() {
    GameObject* go = gameObject();
    const std::string c = "contentview/content/";
    widget::setText(widget::labelAt(go, c + "rankLb"), m_currentrank == 0
                                                           ? lan("ARENA_LANGUAGE_CHALLENGE_WEISHANGBANG_STR")
                                                           : std::to_string(m_currentrank));
    widget::setText(
        widget::labelAt(go, c + "countLb"),
        colored(lan("GOLD_EGG_ZADAN_COUNT_STR", {colored(std::to_string(Global::use<GoldEggManager>().getAccCount()),
                                                         ColorDefine::NORMALNUMCOLOR_HTML)}),
                ColorDefine::HINT_BLUE_TEXT_COLOR_STR));
    // The rules' text follows the own reward's lines.
    const int32_t ownBelow = BAND_ROW * (initSelfReward() - 1);
    auto* explain = widget::labelAt(go, c + "explainLb");
    const auto* text = Proto::fixed_rows::EXPLAIN_GOLD_EGG.find("the rules show no explanation");
    widget::setText(explain, text ? std::string(text->des) : std::string());
    int32_t explainH = 0;
    if (explain) {
        Vector3 at = explain->gameObject()->transform()->localPosition();
        // The explanation's layout height is remembered at the first run. Each run starts from it,
        // so calling this again does not push the text further down every time.
        if (!m_explainY) {
            m_explainY = at.y;
        }
        at.y = *m_explainY - static_cast<float>(ownBelow);
        explain->gameObject()->transform()->setLocalPosition(at);
        // The text must be laid out before its height is read, since the block below is placed by
        // that height.
        explain->processText();
        explainH = explain->height();
        if (GameObject* block = widget::childAt(go, c + "rankreward")) {
            Vector3 p = block->transform()->localPosition();
            // The bands' block starts 6 units under the explanation: text at -150 with a height of
            // 200 puts it at -356. Without an explanation label the block stays where the layout
            // has it.
            block->transform()->setLocalPosition({p.x, at.y - static_cast<float>(explainH) - 6.0f, 0});
        }
    }
    const int32_t bandsH = initBands();
    if (m_grid) {
        // Adds up what can grow, plus a fixed 260. With 42 for a second own line, 200 of text and
        // 126 of bands the content is 628 high; too small a value would leave the last bands out
        // of reach.
        m_grid->setContainerSize(540, explainH + ownBelow + bandsH + 260);
    }
}

// Shows either the own reward or the no-reward text and returns the lines it takes. Without a
// reward that is 1, so the explanation stays at its layout height.
int32_t GoldEggExplainWnd::initSelfReward() {
    GameObject* go = gameObject();
    const std::string c = "contentview/content/";
    const int32_t r = GoldEggManager::getMyDailyRewardId(m_currentrank);
    // -1 is the answer for a rank without a reward. It is kept from the lookup, which would
    // otherwise report a lacking row for an ordinary case.
    const auto* row =
        r == -1 ? nullptr : Proto::findRow<Proto::goldegg_rank_reward_proto>(r, "the own reward is not shown");
    widget::show(widget::childAt(go, c + "norewardLb"), row == nullptr);
    widget::show(widget::childAt(go, c + "selfreward"), row != nullptr);
    return row ? fillGoldEggRewardSlots(widget::childAt(go, c + "selfreward"), pairsOf(row->rewards)) : 1;
}

// Builds one band for each reward row, each under the last, and returns their whole height. Bands
// of 1, 2 and 1 lines stand at 0, -42 and -126, and the result is 168.
int32_t GoldEggExplainWnd::initBands() {
    GameObject* go = gameObject();
    GameObject* node = widget::childAt(go, "contentview/content/rankreward/rewardnode");
    GameObject* tmpl = node ? node->findChildExact("rewardcell") : nullptr;
    // The bands of an earlier run go first, or a second initWnd would lay new ones over them.
    for (auto& band : m_bands) {
        if (band) {
            engine::Object::Destroy(band->gameObject());
        }
    }
    m_bands.clear();
    if (!tmpl) {
        return 0;
    }
    // The template is only copied from and must not show as a band itself. Its copies start
    // switched off too, which is why each is switched on below.
    tmpl->SetActive(false);
    // Each band stands under the lines of the one before.
    int32_t below = 0;
    Proto::goldegg_rank_reward_proto::Instance().ListItem([&](const Proto::goldegg_rank_reward_protoItem& row) {
        auto id = Proto::decimalRowId<Proto::goldegg_rank_reward_proto>(row.id.str());
        // A row without a usable id is left out before anything is made, so it leaves no gap
        // between the bands.
        if (!id) {
            return;
        }
        GameObject* cell = engine::Instantiate(tmpl, node);
        cell->transform()->setLocalScale(Vector3::one());
        cell->transform()->setLocalPosition({0.0f, static_cast<float>(-below), 0.0f});
        cell->SetActive(true);
        auto* band = cell->GetOrAddComponent<GoldEggExplainRewardCell>();
        // Has to come before lines() is read, because filling the band is what counts its lines.
        band->setData(*id);
        m_bands.emplace_back(band);
        below += BAND_ROW * band->lines();
    });
    return below;
}

// ---------------------------------------------------------------- reward preview

std::vector<int32_t> GoldEggRewardPreWnd::poolOf(int32_t type) {
    // Gives the ids of one reward type, lowest order value first. Rows with the same order keep
    // their table order, so the preview does not shuffle between openings.
    std::vector<std::pair<int32_t, int32_t>> rows;
    Proto::goldegg_reward_proto::Instance().ListItem([&](const Proto::goldegg_reward_protoItem& row) {
        if (row.type != type) {
            return;
        }
        if (auto id = Proto::decimalRowId<Proto::goldegg_reward_proto>(row.id.str())) {
            rows.emplace_back(*id, row.order);
        }
    });
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    std::vector<int32_t> ids;
    for (const auto& r : rows) {
        ids.push_back(r.first);
    }
    return ids;
}

void GoldEggRewardPreWnd::init() {
    GameObject* go = gameObject();
    widget::setText(widget::labelAt(go, "tabs/normalBtn/btnLb"), lan("GOLD_EGG_NORMAL_REWARD_STR"));
    widget::setText(widget::labelAt(go, "tabs/superBtn/btnLb"), lan("GOLD_EGG_SUPER_REWARD_STR"));
    widget::setText(widget::labelAt(go, "titleLb"), lan("Common_Reward_Preview_STR"));
    widget::setText(widget::labelAt(go, "tipLb"), lan("GOLD_EGG_SUPER_REWARD_HIGH_TIP_STR"));
    closeOnRelease(widget::childAt(go, "btnClose"), W::GOLDEGG_REWARD_PRE_WND_NAME, CloseSound::Back);
    if (GameObject* tabs = widget::childAt(go, "tabs")) {
        m_tab = std::make_unique<QVTab>();
        m_tab->isSetEnabled = false;
        // The order matters: onSelectTab colours the captions by a button's position in this list,
        // and updateShowPanel compares that same index with NORMALINDEX.
        for (const char* name : {"normalBtn", "superBtn"}) {
            if (auto* btn = UIUtils::componentAt<engine::ui::UIButton>(tabs, name)) {
                m_tab->addBtn(btn);
            }
        }
        engine::Ref<GoldEggRewardPreWnd> self(this);
        m_tab->OnTabChange.add([self](int32_t index) {
            if (self) {
                self->onSelectTab(index);
            }
        });
    }
    GameObject* content = widget::childAt(go, "gridarea/content");
    // Without a list the tabs still work; updateShowPanel tests m_grid before using it.
    if (!content) {
        return;
    }
    auto* grid = content->GetOrAddComponent<QVGridList>();
    // Seven cells of 117 fill a line of 819. startX is about half a cell, since cells are placed
    // by their middle.
    GridSetup setup{.direction = QVGridList::ScrollDirection::VERTICAL,
                    .cellW = 117,
                    .cellH = 116,
                    .colNum = 7,
                    .rowNum = 1,
                    .startX = 58,
                    // The view's top is where the list starts and where it stops at rest: the cells'
                    // middles stand low enough that a hero's mount tag, the highest part of a cell,
                    // ends at it.
                    .startY = -49,
                    .riskDis = -10,
                    .changePageDis = 100,
                    .totaladd = false,
                    .dampen = GridSetup::Dampen{15.0f, 70.0f, 50.0f}};
    // The item template is optional: without one the setup keeps its own default.
    if (m_itemcellgo) {
        setup.cellPrefabObj = m_itemcellgo;
    }
    setUpGrid(*grid, setup);
    // The item component is added only where the copied template does not already bring one.
    grid->OnCreateCell.add([](GameObject* c) {
        if (c && !c->GetComponent<BaseItem>()) {
            c->AddComponent<BaseItem>();
        }
    });
    grid->init();
    m_grid = grid;
}

// The template is stored before dataCame, because init builds the grid from it.
void GoldEggRewardPreWnd::setData(GameObject* itemcellgo) {
    m_itemcellgo = itemcellgo;
    dataCame([this] { init(); });
}

void GoldEggRewardPreWnd::onSelectTab(int32_t index) {
    m_currentTab = index;
    if (m_tab) {
        m_tab->OnSetSelected(index, "jiugongge_shangyeqian_dq", "jiugongge_shangyeqian_ct");
        const auto& btns = m_tab->getAllBtn();
        // Every caption is recoloured, not just the new one, so the tab left behind goes back to
        // its normal colour.
        for (size_t i = 0; i < btns.size(); ++i) {
            if (!btns[i]) {
                continue;
            }
            if (auto* lb = widget::labelAt(btns[i]->gameObject(), "btnLb")) {
                lb->setColor(static_cast<int32_t>(i) == index ? ColorDefine::TopTabSelectColor
                                                              : ColorDefine::TopTabNormalColor);
            }
        }
    }
    // Stands outside the tab test, so the list follows the index even when the layout has no tabs.
    updateShowPanel(index);
}

// Shows the pool of one tab: NORMALINDEX takes reward type 1, any other index type 2.
void GoldEggRewardPreWnd::updateShowPanel(int32_t index) {
    GameObject* go = gameObject();
    const bool normal = index == NORMALINDEX;
    const int32_t type = normal ? 1 : 2;
    widget::show(widget::childAt(go, "tipLb"), !normal);
    if (GameObject* area = widget::childAt(go, "gridarea")) {
        Vector3 p = area->transform()->localPosition();
        // On the other tab the list area stands 40 units lower, 95 instead of 135, which leaves
        // room for the tip shown only there.
        area->transform()->setLocalPosition({p.x, normal ? 135.0f : 95.0f, 0});
    }
    if (m_grid) {
        // The view is changed before SetData below, so the new tab's items are laid out in the
        // view they will be seen through.
        m_grid->showViewOf(normal ? nullptr : widget::childAt(go, "superview"));
    }
    m_shown = poolOf(type);
    std::vector<std::shared_ptr<ItemVo>> items;
    for (int32_t id : m_shown) {
        const auto* row = Proto::findRow<Proto::goldegg_reward_proto>(id, Proto::mayLack);
        if (!row) {
            continue;
        }
        auto vo = std::make_shared<ItemVo>();
        // An item that cannot be set up is logged but still added, so the items after it keep
        // their places in the list.
        if (Status s = vo->initDataByProtoId(row->reward, row->count, 0); !s) {
            LoggerHelper::ErrorF("gold-egg preview: item {} cannot be shown: {}", row->reward, s.error().message);
        }
        items.push_back(std::move(vo));
    }
    if (m_grid) {
        m_grid->SetData(toGridData(items));
    }
}

// ---------------------------------------------------------------- registration

void registerGoldEggWindows() {
    using Layouts = std::vector<GameObject*>;
    using M = GoldEggManager;
    // Ties each window's name to its layer, to the manager's field for it and to the call that
    // runs on opening. The opened calls turn loosely typed arguments into the values setData
    // expects.
    WindowCalls<GoldEggWnd> main;
    main.opened = [](GoldEggWnd& w, const Args& list) {
        w.setMyWndname(std::string(W::GOLDEGG_WND_NAME));
        // The type is checked before the cast, as any_cast throws on a mismatch. A missing or
        // other argument becomes 0, the value for no place.
        w.setData(argIs<int32_t>(list, 0) ? std::any_cast<int32_t>(list[0]) : 0);
    };
    registerWindow<GoldEggWnd>(W::GOLDEGG_WND_NAME, WindowLayer::Wnd, &M::m_wnd, std::move(main));

    LayoutWindowCalls<GoldEggRankWnd> rank;
    rank.opened = [](GoldEggRankWnd& w, const Layouts& objs, const Args& list) {
        w.setMyWndname(std::string(W::GOLDEGG_RANK_WND_NAME));
        // A missing ranking is passed on as null, which setData logs and refuses. The second
        // loaded layout is the head template; without it the rows are drawn without heads.
        w.setData(argIs<GoldEggRankPtr>(list, 0) ? std::any_cast<GoldEggRankPtr>(list[0]) : nullptr,
                  objs.size() > 1 ? objs[1] : nullptr);
    };
    registerWindow<GoldEggRankWnd>(W::GOLDEGG_RANK_WND_NAME, WindowLayer::Wnd, &M::m_rankwnd, std::move(rank));

    LayoutWindowCalls<GoldEggRewardPreWnd> pre;
    pre.opened = [](GoldEggRewardPreWnd& w, const Layouts& objs, const Args&) {
        w.setMyWndname(std::string(W::GOLDEGG_REWARD_PRE_WND_NAME));
        // The second layout is the item cell template, and a null one leaves the grid to its
        // default.
        w.setData(objs.size() > 1 ? objs[1] : nullptr);
    };
    registerWindow<GoldEggRewardPreWnd>(W::GOLDEGG_REWARD_PRE_WND_NAME, WindowLayer::Wnd, &M::m_rewardprewnd,
                                        std::move(pre));

    WindowCalls<GoldEggExplainWnd> explain;
    explain.opened = [](GoldEggExplainWnd& w, const Args& list) {
        w.setMyWndname(std::string(W::GOLDEGG_EXPLAIN_WND_NAME));
        // The ranking window's rules button passes the player's place here; opened without one,
        // the rules show the unranked text.
        w.setData(argIs<int32_t>(list, 0) ? std::any_cast<int32_t>(list[0]) : 0);
    };
    registerWindow<GoldEggExplainWnd>(W::GOLDEGG_EXPLAIN_WND_NAME, WindowLayer::Wnd, &M::m_explainwnd,
                                      std::move(explain));
    registerRewardWithGiftWindows();
}

} // namespace kt
