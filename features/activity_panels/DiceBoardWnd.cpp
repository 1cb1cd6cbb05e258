/*
 * Plays a dice board in step with the server: the buttons only send requests, and the replies move
 * the picture. A throw's reply rolls the die and then opens the result window; the go button there
 * asks to move on, and the reply to that walks the marker square by square and opens the rewards
 * at the end. The board keeps the last throw, the last rewards and the marker's square between
 * these stages, so each reply is stored before its animation starts. The cells stand in ascending
 * order of square number, with square n at index n - 1, and the walk depends on that.
 */
#include "features/activity_panels/DiceBoardWnd.h"

#include "core/log/LoggerHelper.h"
#include "core/util/TimeUtils.h"
#include "defs/ActivityDefine.h"
#include "defs/ColorDefine.h"
#include "defs/ExplainDefine.h"
#include "defs/LoadingDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/activity/ActivityManager.h"
#include "features/activity/ActivityPanelCalls.h"
#include "features/activity_panels/PanelRules.h"
#include "features/activity_panels/PanelSupport.h"
#include "features/items/BaseItem.h"
#include "features/items/ItemUtil.h"
#include "features/login/loading/LoadingManager.h"
#include "tables/FixedRows.h"
#include "tables/RowIds.h"
#include "tables/RowLookup.h"
#include "tables/activity.h"
#include "tables/score_sign_in.h"
#include "ui/grid/BaseResCell.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/text/HtmlUtils.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/RewardWnd.h"
#include "ui/windows/WindowRegistration.h"

#include <algorithm>
#include <utility>

namespace kt {

namespace {

// Keeps the table row that supplies the title tied to the activity's enum value; a mismatch stops
// the build.
static_assert(Proto::fixed_rows::ACTIVITY_YAOSHAIZI.id() ==
                  static_cast<int32_t>(ActivityDefine::ActivityType::YAOSHAIZI),
              "the board's activity row is its activity type");
constexpr int32_t BOARD_WIDTH = 900;
constexpr int32_t BOARD_MARGIN = 120;
// The view shows the marker between these heights; outside them the board scrolls first.
constexpr float VIEW_TOP = 0.f;
// Heights grow negative downwards, so the marker counts as visible from 0 down to -440.
constexpr float VIEW_BOTTOM = -440.f;
// In seconds: the face that was thrown stays in sight this long before the result window covers
// it.
constexpr float SHOW_FACE_DELAY = 0.5f;

engine::Ref<ActivityYaoShaiZiWnd>& boardSlot() {
    static engine::Ref<ActivityYaoShaiZiWnd> wnd;
    return wnd;
}
engine::Ref<YaoShaiziTipWnd>& tipSlot() {
    static engine::Ref<YaoShaiziTipWnd> wnd;
    return wnd;
}

// The board's square numbers, ascending.
std::vector<int32_t> squareIds() {
    // The order matters beyond looks: step() takes square n from m_cells[n - 1], and onThrowReinit
    // pairs this list with the cells by index. That holds for squares numbered from 1 without
    // gaps. Rows whose id gives no number are left out.
    std::vector<int32_t> ids;
    Proto::shaizi_proto::Instance().ListItem([&](const Proto::shaizi_protoItem& r) {
        if (auto id = Proto::decimalRowId<Proto::shaizi_proto>(r.id)) {
            ids.push_back(*id);
        }
    });
    std::sort(ids.begin(), ids.end());
    return ids;
}

// Called from both ends a roll can have, its normal finish and the closing of the board, since
// onThrowFinish puts the overlay up.
void hideWaitOverlay() {
    Global::use<LoadingManager>().HideLoading(Module::LoadingDefine::LoadingType::WIAIACTION);
}

} // namespace

// --- A square.

void ActivityYaoShaiZiCell::setItemcellGo(engine::GameObject* tmpl) {
    m_itemcell = activity_widgets::addItemCell(tmpl, widget::childAt(gameObject(), "itempos"));
    // The square writes the count in its own label, so the item's count and name are switched off.
    // This comes before the first SetData, so the flags are set when showItem draws.
    if (m_itemcell) {
        m_itemcell->is_needShowCount = false;
        m_itemcell->is_needShowName = false;
        m_itemcell->setBgNotShow();
    }
}

// The connector belongs to the square it leads into: "from" is the place of the square before it,
// or the start for the first one.
void ActivityYaoShaiZiCell::setLineDirection(const engine::Vector3& from, const engine::Vector3& to) {
    if (engine::GameObject* line = widget::childAt(gameObject(), "line")) {
        const auto c = activity_panels::diceConnector(from, to);
        line->transform()->setLocalPosition(c.position);
        line->transform()->setLocalEulerAngles(c.rotation);
    }
}

void ActivityYaoShaiZiCell::SetData(const GridData& data) {
    // Data that is not a number leaves the square as it was.
    if (const auto n = data.asNumber()) {
        m_index = static_cast<int32_t>(*n);
        updateUI();
    }
}

void ActivityYaoShaiZiCell::updateUI() {
    const auto r = Global::use<ActivityManager>().getDiceRewardData(m_index);
    if (!r) {
        // The server gave this square nothing: it is not shown.
        gameObject()->SetActive(false);
        return;
    }
    // The pair holds the item first and its count second; the label shows the count, although its
    // widget is named after an index.
    widget::setText(widget::labelAt(gameObject(), "indexLb"), std::to_string(r->second));
    activity_widgets::showItem(m_itemcell.get(), r->first, r->second,
                               WndNameDefine::ACTIVITY_YAOSHAIZI_WND_NAME.data());
    updateIsPass();
}

// Passing and receiving are asked separately: a passed square lights its connector and loses its
// grey, while the received mark depends only on whether the reward was given.
void ActivityYaoShaiZiCell::updateIsPass() {
    const bool passed = Global::use<ActivityManager>().getIsDicePass(m_index);
    if (m_itemcell) {
        m_itemcell->setIsGray(!passed);
    }
    widget::show(widget::childAt(gameObject(), "line/lightSp"), passed);
    widget::show(widget::childAt(gameObject(), "recvSp"), Global::use<ActivityManager>().getIsDiceGetReward(m_index));
}

// Updates the connector alone as the marker sets off towards this square. The item's grey and the
// received mark wait for updateIsPass, which step() calls once the marker has arrived.
void ActivityYaoShaiZiCell::onStartGo() {
    widget::show(widget::childAt(gameObject(), "line/lightSp"), Global::use<ActivityManager>().getIsDicePass(m_index));
}

bool ActivityYaoShaiZiCell::lit() const {
    engine::GameObject* light = widget::childAt(gameObject(), "line/lightSp");
    return light && light->activeSelf();
}

// --- The board.

engine::Vector3 ActivityYaoShaiZiWnd::squarePosition(int32_t n) {
    // Square 0 is the start, which has no table row, so it is answered before the lookup and logs
    // nothing. The failures below return the same point, so callers always get a usable place.
    if (n <= 0) {
        return engine::Vector3(0, 0, 0);
    }
    const auto* row = Proto::findRowF<Proto::shaizi_proto>(n, "{}: the square stands on the start",
                                                           WndNameDefine::ACTIVITY_YAOSHAIZI_WND_NAME);
    if (!row) {
        return engine::Vector3(0, 0, 0);
    }
    if (row->pos.size() < 2) {
        LoggerHelper::ErrorF("{}: square {} has no [row, column] place; it stands on the start",
                             WndNameDefine::ACTIVITY_YAOSHAIZI_WND_NAME, n);
        return engine::Vector3(0, 0, 0);
    }
    return activity_panels::diceSquarePosition(row->pos[0], row->pos[1]);
}

void ActivityYaoShaiZiWnd::setData(engine::GameObject* itemcellgo) {
    // Stored before dataCame because init hands the template to each square it builds.
    m_itemcellGo = itemcellgo;
    dataCame([this] { init(); });
}

void ActivityYaoShaiZiWnd::init() {
    engine::GameObject* go = gameObject();
    activity_widgets::addTopBar(widget::childAt(go, "topbar"), WndNameDefine::ACTIVITY_YAOSHAIZI_WND_NAME.data());
    engine::GameObject* die = widget::childAt(go, "dieSp");
    if (die) {
        // The die's resting place is remembered so that onSureGo and onThrowReinit can put it back
        // there.
        m_origionpos = die->transform()->localPosition();
        if (auto* roll = die->GetComponent<engine::ui::TweenRotation>()) {
            // The callback tests a reference of its own before using the window, since the roll
            // may finish after the window has gone.
            engine::Ref<ActivityYaoShaiZiWnd> self(this);
            roll->setOnFinished([self] {
                if (self) {
                    self->onRollFinished();
                }
            });
        }
    }
    // The frames of the roll in playing order, blurred ones included. They have no bearing on the
    // result: onRollFinished sets the thrown face afterwards.
    m_iconpaths = {"shaizi1", "shaizi3", "shaizi5", "shaizi4", "shaizi6", "shaizi2", "shaizi6mohu", "shaizi2mohu"};
    const auto* row = Proto::fixed_rows::ACTIVITY_YAOSHAIZI.find("the title is left blank");
    widget::setText(widget::labelAt(go, "titleLb"), row ? row->name.str() : std::string());
    widget::setText(widget::labelAt(go, "tipLb"), UIUtils::lanStr("SHAIZI_TIP_STR"));
    widget::setText(widget::labelAt(go, "throwBtn/btnLb"), UIUtils::lanStr("SHAIZI_TOUBTN_STR"));
    widget::setText(widget::labelAt(go, "explainBtn/btnLb"), UIUtils::lanStr("Common_Explain_STR"));
    widget::setText(widget::labelAt(go, "boardview/content/origin/startLb"),
                    UIUtils::lanStr("ACTIVITY_YAOSHAIZI_START_GO_STR"));

    engine::GameObject* content = widget::childAt(go, "boardview/content");
    if (content) {
        // The grid serves only to scroll the board. The squares are placed by hand below, so the
        // grid cannot work out the height and is told it through setContainerSize.
        auto* grid = content->AddComponent<QVGridList>();
        setUpGrid(*grid,
                  {.direction = QVGridList::ScrollDirection::VERTICAL, .startX = 0, .startY = 0, .irregularity = true});
        grid->init();
        m_grid = grid;
    }
    engine::GameObject* origin = widget::childAt(go, "boardview/content/origin");
    engine::GameObject* tmpl = widget::childAt(go, "squareTmpl");
    // Starts at 1 so that a board without squares still gets the height of one row.
    int32_t rows = 1;
    engine::Vector3 previous(0, 0, 0);
    for (int32_t id : squareIds()) {
        if (!origin || !tmpl) {
            LoggerHelper::ErrorF("{}: the layout has no board origin or no square template; no square is shown",
                                 WndNameDefine::ACTIVITY_YAOSHAIZI_WND_NAME);
            // Leaves the loop at the first square, so the fault is logged once and not for each
            // square.
            break;
        }
        engine::GameObject* sq = engine::Instantiate(tmpl, origin);
        // Switched on before SetData, which hides a square that has no reward; in the opposite
        // order that square would appear after all.
        sq->SetActive(true);
        sq->transform()->setLocalScale(engine::Vector3::one());
        const engine::Vector3 at = squarePosition(id);
        sq->transform()->setLocalPosition(at);
        auto* cell = sq->AddComponent<ActivityYaoShaiZiCell>();
        cell->setItemcellGo(m_itemcellGo.get());
        // Squares that SetData hides are kept in the list too, so the index still follows the
        // square number.
        m_cells.emplace_back(cell);
        cell->setLineDirection(previous, at);
        // Moved on only after the connector is set; otherwise each line would start and end at the
        // same square.
        previous = at;
        cell->SetData(GridData(id));
        // The first number of a place is its row, and the largest row found decides how tall the
        // board is: with four rows it is 4 * DICE_CELL_SIZE + 120.
        if (const auto* r = Proto::findRow<Proto::shaizi_proto>(id, Proto::mayLack); r && !r->pos.empty()) {
            rows = std::max(rows, r->pos[0]);
        }
    }
    if (m_grid) {
        m_grid->setContainerSize(BOARD_WIDTH, rows * activity_panels::DICE_CELL_SIZE + BOARD_MARGIN);
    }
    closeOnRelease(widget::childAt(go, "closeBtn"), NAME, CloseSound::Back);
    // The click starts no animation; the die rolls only when the server's reply reaches
    // onThrowFinish.
    widget::onClick(widget::childAt(go, "throwBtn"), this,
                    [](auto&) { Global::use<ActivityManager>().send_dice_throw_c2s(); });
    widget::onClick(widget::childAt(go, "explainBtn"), this, [](auto&) {
        Global::use<PopWindowManager>().open(WndNameDefine::EXPLAIN_WND,
                                             Args{static_cast<int32_t>(ExplainDefine::ExplainType::YAOSHAIZI)});
    });
}

// The marker is placed at once from the data the manager already holds, without waiting for an
// answer to the request.
void ActivityYaoShaiZiWnd::fill() {
    Global::use<ActivityManager>().send_dice_open_panel_c2s();
    placeMarker();
}

// Brings the whole picture back to the manager's data, whatever animation was under way, which
// makes it the fallback for a walk that cannot be played.
void ActivityYaoShaiZiWnd::placeMarker() {
    m_currentpos = Global::use<ActivityManager>().getCurrentDiceNum();
    if (engine::GameObject* marker = widget::childAt(gameObject(), "boardview/content/origin/marker")) {
        // A walk cut short stops where it is; its tween is reused by the next walk.
        if (auto* move = marker->GetComponent<engine::ui::TweenPosition>()) {
            move->setEnabled(false);
        }
        marker->transform()->setLocalPosition(squarePosition(m_currentpos));
    }
    // A finish callback that still arrives after this finds no walk and returns from step() at
    // once.
    m_walking = false;
    if (m_grid) {
        // The shift is the square's height with its sign turned: a square at -600 gives 600.
        m_grid->MoveRelative(-squarePosition(m_currentpos).y);
    }
    for (auto& cell : m_cells) {
        if (cell) {
            cell->updateIsPass();
        }
    }
}

void ActivityYaoShaiZiWnd::onThrowFinish(const qz_net::dice_throw_s2c& msg) {
    // Kept for onRollFinished and its delayed call, which run after this reply has gone.
    m_throwdata = msg;
    // A throw that is not new gets no animation: its result window opens directly, and the board's
    // die and overlay are left alone.
    if (msg.is_new != 1) {
        Global::use<PopWindowManager>().open(YaoShaiziTipWnd::NAME, Args{msg});
        return;
    }
    engine::GameObject* die = widget::childAt(gameObject(), "dieSp");
    widget::show(die, true);
    widget::setSprite(die, "shaizi1");
    Global::use<LoadingManager>().ShowLoading(Module::LoadingDefine::LoadingType::WIAIACTION);
    // Starts the frames again from the first one; without this a second throw would find the list
    // used up and show no changing faces.
    m_currentindex = 0;
    m_isplaying = true;
    auto* roll = die ? die->GetComponent<engine::ui::TweenRotation>() : nullptr;
    if (!roll) {
        LoggerHelper::ErrorF("{}: the die has no roll animation; the result shows at once",
                             WndNameDefine::ACTIVITY_YAOSHAIZI_WND_NAME);
        // Takes the same way out as a finished roll, so the overlay comes down, the frames stop
        // and the result still opens.
        onRollFinished();
        return;
    }
    // Rewound first, because the tween stands at its end after an earlier throw.
    roll->resetToBeginning();
    roll->playForward();
}

void ActivityYaoShaiZiWnd::Update() {
    if (!templateHasCome() || !m_isplaying) {
        return;
    }
    const int32_t now = TimeUtils::GetTimeStampMS(true);
    // A frame changes only when more than STEP_MS has passed since the last one, so the roll looks
    // the same at any frame rate up to that pace.
    if (now - m_lasttime > STEP_MS) {
        // Eight frames use the indexes 0 to 7. If the roll lasts longer, the last frame stays
        // until onRollFinished replaces it.
        if (m_currentindex < static_cast<int32_t>(m_iconpaths.size())) {
            widget::setSprite(widget::childAt(gameObject(), "dieSp"), m_iconpaths[static_cast<size_t>(m_currentindex)]);
            ++m_currentindex;
        }
        m_lasttime = now;
    }
}

void ActivityYaoShaiZiWnd::onRollFinished() {
    // Comes before the check on the throw, so the player is not left behind the overlay when there
    // is no result to show.
    hideWaitOverlay();
    if (!m_throwdata) {
        return;
    }
    m_isplaying = false;
    // A throw of 4 shows the sprite "shaizi4".
    widget::setSprite(widget::childAt(gameObject(), "dieSp"), "shaizi" + std::to_string(m_throwdata->point));
    engine::Ref<ActivityYaoShaiZiWnd> self(this);
    DelayCall(SHOW_FACE_DELAY, [self] {
        // Both are tested again because half a second has passed. The throw is read when the delay
        // ends, so a newer one that came meanwhile is what opens.
        if (self && self->m_throwdata) {
            Global::use<PopWindowManager>().open(YaoShaiziTipWnd::NAME, Args{*self->m_throwdata});
        }
    });
}

float ActivityYaoShaiZiWnd::markerViewY() const {
    // The marker's height in the clipped view: its own, the origin's and the scrolled content's.
    float y = 0;
    // Each node lies inside the next one in the list, so their local heights add up: a marker at
    // -500, an origin at -60 and content scrolled to 200 give -360, which is in view. A missing
    // node adds nothing.
    for (const char* path : {"boardview/content/origin/marker", "boardview/content/origin", "boardview/content"}) {
        if (engine::GameObject* go = widget::childAt(gameObject(), path)) {
            y += go->transform()->localPosition().y;
        }
    }
    return y;
}

void ActivityYaoShaiZiWnd::onSureGo(const qz_net::dice_rewards_s2c& msg) {
    // Kept because the rewards open only at the end of the walk, long after this call has
    // returned.
    m_rewarddata = msg;
    if (engine::GameObject* die = widget::childAt(gameObject(), "dieSp")) {
        die->SetActive(false);
        die->transform()->setLocalPosition(m_origionpos);
    }
    // add_num is used as the square to land on, not as a distance: from square 4 with add_num 7
    // the marker takes three steps. The result serves only as a yes or no, and a yes keeps step()
    // within the cells.
    const auto plan = activity_panels::diceWalk(m_currentpos, msg.add_num, static_cast<int32_t>(m_cells.size()));
    if (!plan) {
        // A square behind the marker or off the board cannot be walked to: the board shows where
        // the data stands and the rewards still show.
        placeMarker();
        openRewardWnd(msg.rewards);
        return;
    }
    m_finaltopos = msg.add_num;
    m_movingpos = m_currentpos;
    m_walking = true;
    const float y = markerViewY();
    // The board scrolls only for a marker out of sight: -500 lies below the edge at -440 and
    // scrolls, -300 does not.
    if ((y > VIEW_TOP || y < VIEW_BOTTOM) && m_grid) {
        m_grid->MoveRelative(-squarePosition(m_currentpos).y);
    }
    step();
}

// Plays one square per call and is called again by the finish of its own tween. From 4 to 6 it
// runs three times: 4 to 5, 5 to 6, then the ending. Without a marker it goes straight to the
// ending, so the rewards still open.
void ActivityYaoShaiZiWnd::step() {
    if (!m_walking) {
        return;
    }
    engine::GameObject* marker = widget::childAt(gameObject(), "boardview/content/origin/marker");
    if (m_movingpos != m_finaltopos && marker) {
        // Because square n is at index n - 1, the square the marker stands on also indexes the
        // next one. At square 4, m_cells[4] is square 5, whose connector lights now, and
        // m_cells[3] is square 4, just reached and redrawn in full. At the start there is no
        // square to redraw.
        const auto at = static_cast<size_t>(m_movingpos);
        if (m_cells[at]) {
            m_cells[at]->onStartGo();
        }
        if (m_movingpos > 0 && m_cells[at - 1]) {
            m_cells[at - 1]->updateIsPass();
        }
        const engine::Vector3 to = squarePosition(m_movingpos + 1);
        auto* move = engine::ui::TweenPosition::begin(marker, activity_panels::DICE_STEP_SECONDS, to);
        // Both ends are set outright, since the marker's tween is used again for each step and
        // would otherwise keep values from the one before.
        move->from = squarePosition(m_movingpos);
        move->to = to;
        move->delay = 0;
        engine::Ref<ActivityYaoShaiZiWnd> self(this);
        move->setOnFinished([self] {
            if (self) {
                self->step();
            }
        });
        move->resetToBeginning();
        move->playForward();
        // The finish callback reads this new value to choose between the next step and the ending.
        ++m_movingpos;
        return;
    }
    m_walking = false;
    m_currentpos = Global::use<ActivityManager>().getCurrentDiceNum();
    // The loop redraws a square only when the marker moves on from it, so the last one is redrawn
    // here. The range check covers a target of 0, which has no cell.
    if (m_finaltopos >= 1 && static_cast<size_t>(m_finaltopos) <= m_cells.size() && m_cells[m_finaltopos - 1]) {
        m_cells[m_finaltopos - 1]->updateIsPass();
    }
    openRewardWnd(m_rewarddata ? m_rewarddata->rewards : std::vector<qz_net::rw>{});
}

void ActivityYaoShaiZiWnd::onThrowReinit() {
    if (!templateHasCome()) {
        return;
    }
    // The list is read in the same order as in init, so index i means the same square. The cells
    // are refilled, not built again.
    const std::vector<int32_t> ids = squareIds();
    for (size_t i = 0; i < m_cells.size() && i < ids.size(); ++i) {
        if (m_cells[i]) {
            m_cells[i]->SetData(GridData(ids[i]));
        }
    }
    if (engine::GameObject* die = widget::childAt(gameObject(), "dieSp")) {
        die->SetActive(false);
        die->transform()->setLocalPosition(m_origionpos);
    }
    // Ends any walk still playing, through placeMarker, and moves the marker to the manager's
    // square.
    fill();
}

// --- A face of the result window.

void YaoShaiziTipCell::setItemcellGo(engine::GameObject* tmpl) {
    m_itemcell = activity_widgets::addItemCell(tmpl, widget::childAt(gameObject(), "itempos"));
    if (m_itemcell) {
        // Only the name is switched off; the count setting is left alone, unlike on the board,
        // where a label of the square shows it.
        m_itemcell->is_needShowName = false;
    }
}

void YaoShaiziTipCell::SetData(const GridData& data) {
    const auto face = data.asNumber();
    if (!face) {
        return;
    }
    m_index = static_cast<int32_t>(*face);
    // The cell shows what its face would win from where the player stands: on square 4, face 3
    // looks up square 7. A face that leads to no reward hides its item.
    const auto r =
        Global::use<ActivityManager>().getDiceRewardData(Global::use<ActivityManager>().getCurrentDiceNum() + m_index);
    if (!r) {
        if (m_itemcell) {
            m_itemcell->gameObject()->SetActive(false);
        }
        return;
    }
    widget::setSprite(widget::childAt(gameObject(), "faceSp"),
                      m_index <= 5 ? "shaizi" + std::to_string(m_index) : "shaizi6");
    if (m_itemcell) {
        // Needed because an earlier call without a reward may have hidden the item.
        m_itemcell->gameObject()->SetActive(true);
        activity_widgets::showItem(m_itemcell.get(), r->first, r->second, WndNameDefine::YAOSHAIZI_TIP_WND_NAME);
    }
}

// --- The result window.

void YaoShaiziTipWnd::SetData(engine::GameObject* itemcellGo, const qz_net::dice_throw_s2c& msg) {
    // Both are stored before dataCame, since init passes the template to the faces and fill reads
    // the throw.
    m_itemcellGo = itemcellGo;
    m_data = msg;
    dataCame([this] { init(); });
}

void YaoShaiziTipWnd::init() {
    engine::GameObject* go = gameObject();
    // A reset is paid in gold: the price's icon shows the gold's tip while pressed.
    showResTip(widget::childAt(go, "costwg/costSp"), ResourceTypeDefine::GOLD, ITEM_TIP_OFFSET_Y);
    engine::GameObject* area = widget::childAt(go, "rewardwg");
    engine::GameObject* tmpl = widget::childAt(go, "tipCell");
    for (int32_t j = 0; j < 6 && area && tmpl; ++j) {
        engine::GameObject* c = engine::Instantiate(tmpl, area);
        c->SetActive(true);
        c->transform()->setLocalScale(engine::Vector3::one());
        // Three faces to a row, 193 apart, with the second row 125 lower: j = 4 is face 5 and
        // stands at (193, -125).
        c->transform()->setLocalPosition(
            engine::Vector3(static_cast<float>(193 * (j % 3)), static_cast<float>(-125 * (j / 3)), 0));
        auto* cell = c->AddComponent<YaoShaiziTipCell>();
        cell->setItemcellGo(m_itemcellGo.get());
        cell->SetData(GridData(j + 1));
        m_cells.emplace_back(cell);
    }
    widget::setText(widget::labelAt(go, "titleLb"), UIUtils::lanStr("SHAIZI_RESULT_WND_TITLE_STR"));
    widget::setText(widget::labelAt(go, "goBtn/btnLb"), UIUtils::lanStr("SHAIZI_GO_BTN_STR"));
    widget::setText(widget::labelAt(go, "resetBtn/btnLb"), UIUtils::lanStr("SHAIZI_RESET_BTN_STR"));
    // Neither button changes anything here; the walk or the new state follows from the server's
    // reply to the board.
    widget::onClick(widget::childAt(go, "goBtn"), this,
                    [](auto&) { Global::use<ActivityManager>().send_dice_forward_c2s(); });
    widget::onClick(widget::childAt(go, "resetBtn"), this,
                    [](auto&) { Global::use<ActivityManager>().send_dice_reset_c2s(); });
}

void YaoShaiziTipWnd::fill() {
    const auto r = Global::use<ActivityManager>().getDiceRewardData(m_data.target_num);
    // Without a reward for the target square neither the result text nor the price is written.
    if (!r) {
        return;
    }
    const std::string point =
        HtmlUtils::getWidgetColorText(std::to_string(m_data.point), ColorDefine::RESOURCEVALUECOLOR);
    const std::string name = HtmlUtils::getWidgetColorText(
        ItemUtil::getItemName(r->first), ColorDefine::getQualityColor(ItemUtil::getItemQuality(r->first)));
    engine::GameObject* go = gameObject();
    widget::setText(widget::labelAt(go, "resultLb"),
                    HtmlUtils::getWidgetColorText(UIUtils::lanStr("SHAIZI_RESULT_TIP_STR", {point, name}),
                                                  ColorDefine::NORMALDESCOLOR));
    const auto* common = Proto::fixed_rows::ActivityYaoShaiZiCommonProto.find("the reset shows no cost");
    widget::setText(widget::labelAt(go, "costwg/costLb"), common ? std::to_string(common->cost) : std::string());
}

// --- Registration and the hub's replies.

void installYaoShaiZiWnd() {
    LayoutWindowCalls<ActivityYaoShaiZiWnd> calls;
    calls.opened = [](ActivityYaoShaiZiWnd& wnd, const std::vector<engine::GameObject*>& objs, const Args&) {
        // The item template is the second loaded object. If it is missing the board still opens,
        // with null passed on as the template.
        engine::GameObject* item = objs.size() > 1 ? objs[1] : nullptr;
        if (!item) {
            LoggerHelper::ErrorF("{}: the item cell template did not load; squares show blank cells",
                                 WndNameDefine::ACTIVITY_YAOSHAIZI_WND_NAME);
        }
        wnd.setData(item);
    };
    calls.closed = [](const Args&) {
        // A roll cut short by the close leaves no wait overlay behind.
        hideWaitOverlay();
    };
    registerWindow<ActivityYaoShaiZiWnd, ActivityYaoShaiZiWnd>(
        Global::use<PopWindowManager>(), ActivityYaoShaiZiWnd::NAME, WindowLayer::Wnd, [] { return &boardSlot(); },
        std::move(calls));
}

void installYaoShaiziTipWnd() {
    LayoutWindowCalls<YaoShaiziTipWnd> calls;
    calls.opened = [](YaoShaiziTipWnd& wnd, const std::vector<engine::GameObject*>& objs, const Args& list) {
        if (!argIs<qz_net::dice_throw_s2c>(list, 0)) {
            // The window is opened all the same; the log is what tells this case from a throw
            // whose square has no reward.
            LoggerHelper::Error("YaoShaiziTipWnd: opened without a throw; it shows no result");
        }
        wnd.SetData(objs.size() > 1 ? objs[1] : nullptr, argAt<qz_net::dice_throw_s2c>(list, 0));
    };
    registerWindow<YaoShaiziTipWnd, YaoShaiziTipWnd>(
        Global::use<PopWindowManager>(), YaoShaiziTipWnd::NAME, WindowLayer::Wnd, [] { return &tipSlot(); },
        std::move(calls));
}

ActivityYaoShaiZiWnd* openYaoShaiZiWnd() {
    return boardSlot().get();
}

void installDiceCalls() {
    auto& calls = ActivityPanelHooks::get();
    // Each handler looks the board up when its reply comes, so a reply without an open board is
    // dropped and the next opening starts from the manager's data.
    calls.diceReinit = [] {
        if (auto* wnd = openYaoShaiZiWnd()) {
            wnd->onThrowReinit();
        }
    };
    calls.diceThrowFinish = [](const qz_net::dice_throw_s2c& m) {
        if (auto* wnd = openYaoShaiZiWnd()) {
            wnd->onThrowFinish(m);
        }
    };
    calls.diceSureGo = [](const qz_net::dice_rewards_s2c& m) {
        if (auto* wnd = openYaoShaiZiWnd()) {
            wnd->onSureGo(m);
        }
    };
}

} // namespace kt
