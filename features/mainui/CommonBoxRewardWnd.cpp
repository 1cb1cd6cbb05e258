/*
 * Shows what a reward box holds and whether it can be taken, in two windows: a general preview and
 * a dungeon box with a button for its random rewards. The factories set at the end attach a window
 * and call SetData, which stores the box type and parameters before init finds the widgets.
 * Drawing then turns table rows or passed records into items, lays them out, and asks
 * BoxRewardServices for the state that picks the button or a text. The stored type steers items,
 * bottom and request alike, so a new box type needs a branch in each of them.
 */
#include "features/mainui/CommonBoxRewardWnd.h"

#include "core/log/LoggerHelper.h"
#include "defs/RewardGetDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "features/mainui/BoxRewardServices.h"
#include "features/mainui/MainUIItemServices.h"
#include "tables/RowLookup.h"
#include "tables/boss_activity.h"
#include "tables/dungeon.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/grid/QVGridList.h"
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
using Pairs = std::vector<std::pair<int32_t, int32_t>>;

using BoxFrom = RewardGetDefine::BoxRewardGetType;
// Plain integers, because m_type is an int32_t and is compared with them directly.
// CommonBoxRewardWnd handles the first three and CommonBoxRewardWithRandomWnd the last, which
// opens the first window with DUNGEON_RANDOM_PREVIEW.
constexpr int32_t BEAT_BOSS_BOX = static_cast<int32_t>(BoxFrom::FROM_BEATBOSS);
constexpr int32_t SCORE_TABLE_BOX = static_cast<int32_t>(BoxFrom::FROM_SCORE_SEQ_BOX);
constexpr int32_t DUNGEON_RANDOM_PREVIEW = static_cast<int32_t>(BoxFrom::FROM_DUNGEON_BOX_PRE);
constexpr int32_t DUNGEON_BOX = static_cast<int32_t>(BoxFrom::FROM_DUNGEON_BOX);

// A record of the parameters, given by value or by shared pointer; none when absent or of
// another type.
template <class T> const T* recordAt(const Args& list, size_t i) {
    // The pointer returned below is borrowed from the list or from the shared pointer in it, so it
    // must not outlive the parameters.
    if (i >= list.size()) {
        return nullptr;
    }
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so the forms
    // can be tried in turn.
    if (const auto* v = std::any_cast<T>(&list[i])) {
        return v;
    }
    if (const auto* p = std::any_cast<std::shared_ptr<T>>(&list[i])) {
        return p->get();
    }
    // std::any matches the exact stored type, so a shared pointer to const needs its own attempt.
    // An empty shared pointer also ends as null, which callers treat like an absent record.
    if (const auto* p = std::any_cast<std::shared_ptr<const T>>(&list[i])) {
        return p->get();
    }
    return nullptr;
}

int32_t intAt(const Args& list, size_t i) {
    return argAt<int32_t>(list, i, 0);
}

const Proto::dungeon_box_protoItem* dungeonBox(int32_t id) {
    // Null when the table has no such row; callers test for it before reading a column.
    const auto* row = Proto::findRow<Proto::dungeon_box_proto>(static_cast<int64_t>(id));
    return row;
}

// (item, count) pairs of a list-of-lists column, each entry holding one or more pairs; a short
// entry or an odd element left over is logged and skipped.
Pairs pairsOf(const Proto::IntegerListList& column, std::string_view what, int32_t id) {
    Pairs out;
    for (const auto& entry : column) {
        // Two numbers are the least that make a pair, so an entry such as {7} is dropped whole
        // here, as is a null one.
        if (!entry || entry->size() < 2) {
            LoggerHelper::ErrorF("{} {}: a reward entry without its item and count", what, id);
            continue;
        }
        // Steps by two and stops before a lone last element. For {101, 5, 102, 1, 9} it adds (101,
        // 5) and (102, 1), and the 9 is reported below.
        for (size_t j = 0; j + 1 < entry->size(); j += 2) {
            out.emplace_back(entry->list[j], entry->list[j + 1]);
        }
        if (entry->size() % 2 != 0) {
            LoggerHelper::ErrorF("{} {}: a reward entry of odd length; its last number is ignored", what, id);
        }
    }
    return out;
}

// The rewards the item feature can make an item of (it logs the others), in order.
GridDataList itemsOf(const Pairs& pairs) {
    GridDataList out;
    for (const auto& [proto, count] : pairs) {
        // An empty GridData is left out, so the result can be shorter than the pairs. Layouts are
        // therefore chosen from the number of items, not from the number of table entries.
        if (GridData item = MainUIItemHooks::call("reward items", &MainUIItemServices::rewardItem, proto, count)) {
            out.push_back(std::move(item));
        }
    }
    return out;
}

QVBaseCell* itemCell(GameObject& go) {
    return MainUIItemHooks::call("item cells", &MainUIItemServices::itemCell, go);
}

using widget::labelAt;

void setLabel(const engine::Ref<engine::ui::UILabel>& lb, const std::string& key,
              const std::vector<std::string>& params = {}) {
    if (lb) {
        lb->setText(lan(key, params));
    }
}

using widget::show;

// Plays "back.mp3", then hides the window by name.
void showLabel(const engine::Ref<engine::ui::UILabel>& lb, bool on) {
    if (lb) {
        lb->gameObject()->SetActive(on);
    }
}

// One copy of the item cell per item under the row parent, from `layout`: at y 0, and a line lower
// for each `perLine` items before it.
void layRow(GameObject* parent, GameObject* itemcell, const GridDataList& items, BoxRowLayout layout,
            int32_t lineStep = 0) {
    // Both are needed to make a copy. Children already under the parent are left in place, as this
    // function only adds cells.
    if (!parent || !itemcell) {
        LoggerHelper::Error("reward box: no row parent or no item cell template");
        return;
    }
    for (size_t i = 0; i < items.size(); ++i) {
        GameObject* go = engine::Instantiate(itemcell, parent);
        if (!go) {
            continue;
        }
        go->SetActive(true);
        const auto inLine = static_cast<int32_t>(i % layout.perLine);
        const auto line = static_cast<int32_t>(i / layout.perLine);
        go->transform()->setLocalPosition({static_cast<float>(layout.first + inLine * layout.step),
                                           static_cast<float>(-line * lineStep), 0.0f});
        // Without a cell component the copy stays in its place but gets no item data.
        if (QVBaseCell* cell = itemCell(*go)) {
            cell->SetData(items[i]);
        }
    }
}

} // namespace

// ---------------------------------------------------------------- both previews

void BoxRewardWndBase::SetData(GameObject* itemTemplate, int32_t type, const Args& typeparams) {
    // The three members are stored before dataCame, since init may run from it and needs the
    // template, and drawing needs the type and parameters.
    m_itemcell = itemTemplate;
    m_type = type;
    m_typeparam = typeparams;
    dataCame([this] { init(); });
}

void BoxRewardWndBase::drawWhenReady() {
    // Both calls go to the concrete window's own versions. They use the widgets found by init, so
    // init has to come first.
    initRewardCells();
    initBottom();
}

// Called from init of both windows, whose layouts share these paths under "bode". The button is
// passed in because each window keeps it in a member to show or hide it later.
void BoxRewardWndBase::bindCommon(GameObject* getBtn) {
    GameObject* go = gameObject();
    if (auto* title = labelAt(go, "bode/titleLb")) {
        title->setText(lan("Common_Reward_Str"));
    }
    if (auto* get = labelAt(go, "bode/getBtn/btnLb")) {
        get->setText(lan("Common_Receive_Str"));
    }
    // The handler takes the base type, and the call reaches the derived window's onGetReward.
    widget::onClick(getBtn, this, [](BoxRewardWndBase& w) { w.onGetReward(); });
    // Close buttons act on release only: a press (and a drag off the button) does nothing.
    widget::onRelease(go->findChild("bode/closeBtn"), this, [](BoxRewardWndBase& w) { w.onPressCloseWnd(); });
}

// ---------------------------------------------------------------- box preview

void CommonBoxRewardWnd::init() {
    GameObject* go = gameObject();
    m_getBtn = go->findChild("bode/getBtn");
    m_conditionLb = labelAt(go, "bode/conditionLb");
    m_itemform = go->findChild("bode/itemform");
    m_gridGo = go->findChild("bode/contentview");
    bindCommon(m_getBtn.get());
    // The list lies on the view's content node, so that the view, and not the window's body, is
    // the list's clip: the title, the buttons and the item row stay outside it.
    GameObject* content = go->findChild("bode/contentview/content");
    // The buttons are already bound at this point, so the window can still be closed. m_grid stays
    // unset, which initRewardCells checks before it fills the list.
    if (!content || !m_itemcell) {
        return;
    }
    auto* grid = content->AddComponent<QVGridList>();
    setUpGrid(*grid, {.direction = QVGridList::ScrollDirection::VERTICAL,
                      .cellW = 120,
                      .cellH = 105,
                      .colNum = 5,
                      .rowNum = 1,
                      .startX = 90,
                      .startY = -50,
                      .riskDis = -10,
                      .changePageDis = 150,
                      .totaladd = true,
                      .cellPrefabObj = m_itemcell,
                      .dampen = GridSetup::Dampen{.speed = 15.0f, .maxMomentum = 70.0f, .amount = 50.0f}});
    // Added before init() so that cells created that early are covered too. The result of itemCell
    // is not needed here; the call is made for what it does to the cell object.
    grid->OnCreateCell.add([](GameObject* cellGo) {
        if (cellGo) {
            itemCell(*cellGo);
        }
    });
    grid->init();
    m_grid = grid;
}

// Picks the source by box type: a table row for beat-boss and dungeon boxes, the passed record for
// score-table boxes. An unknown type or a missing row or record gives an empty list.
GridDataList CommonBoxRewardWnd::getShowItemdata() const {
    Pairs pairs;
    if (m_type == BEAT_BOSS_BOX) {
        const int32_t n = intAt(m_typeparam, 0);
        const auto* row = Proto::findRow<Proto::k_g_boss_act_rewards_proto>(static_cast<int64_t>(n));
        if (!row) {
            return {};
        }
        if (row->rewards.size() != row->rewardnums.size()) {
            LoggerHelper::ErrorF("k_g_boss_act_rewards_proto {}: {} rewards but {} counts; the extra are ignored", n,
                                 row->rewards.size(), row->rewardnums.size());
        }
        // Rewards and counts are parallel columns joined by index, so the shorter one sets the
        // limit: three rewards with two counts give two pairs.
        for (size_t i = 0; i < std::min(row->rewards.size(), row->rewardnums.size()); ++i) {
            pairs.emplace_back(row->rewards[i], row->rewardnums[i]);
        }
    } else if (m_type == SCORE_TABLE_BOX) {
        if (const auto* box = recordAt<ScoreTableSeqnoBoxVo>(m_typeparam, 0)) {
            for (const auto& r : box->p_rewards) {
                pairs.emplace_back(r.protoid, r.count);
            }
        } else {
            LoggerHelper::Error("CommonBoxRewardWnd: a score-table box opened without its box");
        }
    } else if (m_type == DUNGEON_RANDOM_PREVIEW) {
        const int32_t id = intAt(m_typeparam, 0);
        if (const auto* row = dungeonBox(id)) {
            // The same row's fix_rewards are what the other window shows.
            pairs = pairsOf(row->random_rewards, "dungeon_box_proto random_rewards", id);
        }
    }
    return itemsOf(pairs);
}

// Gives the x of the first cell and the distance between cells. Two cells stand 170 apart instead
// of 100. The default serves six items, and also none, where nothing is laid out.
BoxRowLayout CommonBoxRewardWnd::rowLayout(size_t count) {
    switch (count) {
    case 1:
        return {ONEPOSITION, 100};
    case 2:
        return {TWOPOSITION, 170};
    case 3:
        return {THREEPOSITION, 100};
    case 4:
        return {FOURPOSITION, 100};
    case 5:
        return {FIVEPOSITION, 100};
    default:
        return {SIXPOSITION, 100};
    }
}

void CommonBoxRewardWnd::initRewardCells() {
    const GridDataList items = getShowItemdata();
    // Up to ROW_MAX items go in the fixed row and more go in the scrolling list. The two are
    // exclusive, so the list's view is shown here and hidden in the row case.
    if (items.size() > ROW_MAX) {
        show(m_gridGo, true);
        if (m_grid) {
            m_grid->SetData(items);
        }
        return;
    }
    layRow(m_itemform.get(), m_itemcell.get(), items, rowLayout(items.size()));
    show(m_gridGo, false);
}

// Ends with either the get button or one text line, never both. Each branch sets canGet or leaves
// a key saying why the box cannot be taken.
void CommonBoxRewardWnd::initBottom() {
    bool canGet = false;
    std::string key;
    std::vector<std::string> params;
    if (m_type == BEAT_BOSS_BOX) {
        const int32_t n = intAt(m_typeparam, 0);
        // Taken is asked before takeable, so a taken box never offers the button again. With both
        // answers false, a box for number 50 shows the condition text with "50".
        if (BoxRewardHooks::callOr("beat-boss boxes", &BoxRewardServices::getBeatBossIsRecved, false, n)) {
            key = "FIELD_BOX_HAD_GET_STR";
        } else if (BoxRewardHooks::callOr("beat-boss boxes", &BoxRewardServices::getBeatBossIsCanRecved, false, n)) {
            canGet = true;
        } else {
            key = "ACTIVITY_BEATBOSS_GET_CONDITION_STR";
            params = {std::to_string(n)};
        }
    } else if (m_type == SCORE_TABLE_BOX) {
        const auto* box = recordAt<ScoreTableSeqnoBoxVo>(m_typeparam, 0);
        const int32_t current = intAt(m_typeparam, 1);
        const auto* seq = recordAt<ScoreTableSeqprotoVo>(m_typeparam, 2);
        if (!box || !seq) {
            LoggerHelper::Error("CommonBoxRewardWnd: a score-table box opened without its box or sequence");
            // Returns before anything is shown or hidden, so the bottom keeps its current state.
            return;
        }
        const std::string number = std::to_string(box->p_number);
        // True when the sequence's offer number reaches the box's number. For a box needing 10, an
        // offer number of 10 or 12 counts and 8 does not.
        const bool offered = seq->p_offer_no_number >= box->p_number;
        if (BoxRewardHooks::callOr("score-table boxes", &BoxRewardServices::getScoreTableSeqBoxRewardIsGot, false,
                                   box->p_id)) {
            // For a box needing 10: a current number of 7 gives one of the two tip texts with
            // "10". At 10 the button appears if the box is offered or the sequence is active, and
            // otherwise the inactive text does.
            key = "FIELD_BOX_HAD_GET_STR";
        } else if (current < box->p_number) {
            key = offered ? "SCORE_TABLE_SEQ_BOX_REWARD_TIP_STR" : "SCORE_TABLE_SEQ_BOX_REWARD_AND_ACITIVE_TIP_STR";
            // The sequence hook is asked only when the number is reached and the box is not
            // offered. The answer comes from the hook; the record's p_isActive is not read here.
            params = {number};
        } else if (offered || BoxRewardHooks::callOr("score-table sequences",
                                                     &BoxRewardServices::getScoreTableSeqIsActive, false, *seq)) {
            canGet = true;
        } else {
            key = "SCORE_TABLE_CONDITION_UNACTIVE_TIP_STR";
        }
    } else if (m_type == DUNGEON_RANDOM_PREVIEW) {
        // A preview only: never a get button.
        const int32_t id = intAt(m_typeparam, 0);
        key = BoxRewardHooks::callOr("dungeon boxes", &BoxRewardServices::getBoxIsHadGet, false, id)
                  ? "FIELD_BOX_HAD_GET_STR"
                  : "DUNGEON_BOX_RANDOM_REWARD_TIP_STR";
    } else {
        return; // the bottom stays as the layout has it
    }
    show(m_getBtn, canGet);
    showLabel(m_conditionLb, !canGet);
    // The key is empty when the button is shown, so the hidden label's text is left alone.
    if (!canGet) {
        setLabel(m_conditionLb, key, params);
    }
}

// Only sends the request; it neither redraws nor closes the window. The dungeon random preview has
// no branch here because initBottom hides its button.
void CommonBoxRewardWnd::onGetReward() {
    if (m_type == SCORE_TABLE_BOX) {
        if (const auto* box = recordAt<ScoreTableSeqnoBoxVo>(m_typeparam, 0)) {
            BoxRewardHooks::call("score-table boxes", &BoxRewardServices::send_score_table_recv_seq_number_box_c2s,
                                 box->p_id);
        }
    } else if (m_type == BEAT_BOSS_BOX) {
        BoxRewardHooks::call("beat-boss boxes", &BoxRewardServices::send_k_g_boss_act_recv_reward_c2s,
                             intAt(m_typeparam, 0));
    }
}

void CommonBoxRewardWnd::onPressCloseWnd() {
    closeWindow(WndNameDefine::COMMON_BOX_REWARD_WND_NAME);
}

// ---------------------------------------------------------------- dungeon box with its random rewards

void CommonBoxRewardWithRandomWnd::init() {
    GameObject* go = gameObject();
    m_itemform = go->findChild("bode/itemform");
    m_random = go->findChild("bode/random");
    m_getBtn = go->findChild("bode/getBtn");
    m_tipsLb = labelAt(go, "bode/tipsLb");
    m_hadgetLb = labelAt(go, "bode/hadgetLb");
    // Needs m_getBtn, so it follows the lookups above.
    bindCommon(m_getBtn.get());
    widget::onClick(go->findChild("bode/random/randombtn"), this,
                    [](CommonBoxRewardWithRandomWnd& w) { w.onClickRandom(); });
}

GridDataList CommonBoxRewardWithRandomWnd::getShowItemdata() const {
    if (m_type != DUNGEON_BOX) {
        return {};
    }
    const int32_t id = intAt(m_typeparam, 0);
    const auto* row = dungeonBox(id);
    return row ? itemsOf(pairsOf(row->fix_rewards, "dungeon_box_proto fix_rewards", id)) : GridDataList{};
}

bool CommonBoxRewardWithRandomWnd::getIsHaveRandomReward() const {
    if (m_type != DUNGEON_BOX) {
        return false;
    }
    const auto* row = dungeonBox(intAt(m_typeparam, 0));
    // Counts the column's entries as they stand, before pairsOf could drop any.
    return row && row->random_rewards.size() > 0;
}

// Picks a start and step by item count, then works out how many cells fit on a line and moves the
// start left if the line would run past its limit.
BoxRowLayout CommonBoxRewardWithRandomWnd::rowLayout(size_t count, bool hasRandom) {
    BoxRowLayout l = count == 1   ? BoxRowLayout{ONEPOSITION, 100}
                     : count == 2 ? BoxRowLayout{TWOPOSITION, 170}
                                  : BoxRowLayout{THREEPOSITION, 100};
    if (!hasRandom) {
        // With no random button its space is free, so the row's start shifts by RANDOM_SLOT.
        l.first += RANDOM_SLOT;
    }
    // A longer row starts farther left, so that it ends clear of the random button (or inside the
    // body without one); what one line does not hold goes on in a line below.
    const int32_t last = hasRandom ? LAST_BESIDE_RANDOM : LAST_IN_BODY;
    // The + 1 counts the cell at the starting edge: a span of 400 at step 100 holds 5 cells, at 0,
    // 100, 200, 300 and 400.
    l.perLine = static_cast<size_t>((last - FIRST_IN_BODY) / l.step + 1);
    const auto inLine = static_cast<int32_t>(std::min(count, l.perLine));
    if (inLine > 1) {
        // Puts the line's last cell at `last` at the farthest. If `last` were 200, four cells at
        // step 100 would start no farther right than -100 and end at 200. Since perLine was
        // rounded down, this shift alone never passes FIRST_IN_BODY.
        l.first = std::min(l.first, last - (inLine - 1) * l.step);
    }
    return l;
}

void CommonBoxRewardWithRandomWnd::initRewardCells() {
    const GridDataList items = getShowItemdata();
    // One answer decides both the button's visibility and the room left for it in the row, so the
    // two cannot disagree.
    const bool random = getIsHaveRandomReward();
    show(m_random, random);
    layRow(m_itemform.get(), m_itemcell.get(), items, rowLayout(items.size(), random), LINE_STEP);
}

// Three exclusive states: taken, takeable, not yet takeable. Every branch sets the button and both
// labels, so nothing remains from an earlier state when it is drawn again.
void CommonBoxRewardWithRandomWnd::initBottom() {
    if (m_type != DUNGEON_BOX) {
        return;
    }
    const int32_t id = intAt(m_typeparam, 0);
    if (BoxRewardHooks::callOr("dungeon boxes", &BoxRewardServices::getBoxIsHadGet, false, id)) {
        show(m_getBtn, false);
        showLabel(m_tipsLb, false);
        showLabel(m_hadgetLb, true);
        setLabel(m_hadgetLb, "FIELD_BOX_HAD_GET_STR");
    } else if (BoxRewardHooks::callOr("dungeon boxes", &BoxRewardServices::getBoxIsCanGet, false, id)) {
        show(m_getBtn, true);
        showLabel(m_tipsLb, false);
        showLabel(m_hadgetLb, false);
    } else {
        show(m_getBtn, false);
        showLabel(m_hadgetLb, false);
        showLabel(m_tipsLb, true);
        setLabel(m_tipsLb, "DUNGEON_FINISH_GET_REWARD_CONDITION_STR", {std::to_string(id)});
    }
}

void CommonBoxRewardWithRandomWnd::onGetReward() {
    if (m_type == DUNGEON_BOX) {
        BoxRewardHooks::call("dungeon boxes", &BoxRewardServices::send_dungeon_recv_box_c2s, intAt(m_typeparam, 0));
    }
}

void CommonBoxRewardWithRandomWnd::onClickRandom() {
    if (m_type == DUNGEON_BOX) {
        // Hands on this window's own parameters, so the preview looks up the same box id but under
        // the type that lists random_rewards and has no get button.
        Global::use<PopWindowManager>().open(WndNameDefine::COMMON_BOX_REWARD_WND_NAME,
                                             {DUNGEON_RANDOM_PREVIEW, m_typeparam});
    }
}

void CommonBoxRewardWithRandomWnd::onPressCloseWnd() {
    // Each window closes under its own name, so closing the random preview does not ask for this
    // one to close.
    closeWindow(WndNameDefine::COMMON_BOX_REWARD_WND_WITH_RANDOM_NAME);
}

// ---------------------------------------------------------------- set-up

void installBoxRewardWindows() {
    // Registers how both windows are made; it has to run before one is requested through these
    // factories.
    auto& f = Services<UIFactories>::get();
    f.boxRewardWnd = [](GameObject& go, GameObject* itemTemplate, int32_t type, const Args& params) -> BaseWnd* {
        // The component is added first and then given its data: SetData starts the set-up, so a
        // window without it would stay unfilled. The game object holds the component, and the
        // caller gets a plain pointer to it.
        auto* w = go.AddComponent<CommonBoxRewardWnd>();
        w->SetData(itemTemplate, type, params);
        return w;
    };
    f.boxRewardWithRandomWnd = [](GameObject& go, GameObject* itemTemplate, int32_t type,
                                  const Args& params) -> BaseWnd* {
        auto* w = go.AddComponent<CommonBoxRewardWithRandomWnd>();
        w->SetData(itemTemplate, type, params);
        return w;
    };
}

} // namespace kt
