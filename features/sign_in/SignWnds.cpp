/*
 * Fills three windows from the sign-in state: the month calendar, the dialog of one day and the
 * dialog of one reward box. Each window gets its layout in onLoadFin and its data in setItemCell
 * or setData, and reports the two separately through templateCame and dataCame. The drawing code
 * asks SignManager for the state each time and keeps no copy of it. The action buttons only send a
 * request; the calendar is redrawn when SignManager calls it after a server message or a change of
 * day. registerSignWindows ties each window to its name and to the manager's reference to it.
 */
#include "features/sign_in/SignWnds.h"
#include "features/sign_in/SignCalendar.h"
#include "ui/utils/WidgetEvents.h"

#include "core/Args.h"
#include "core/lang/StringUtils.h"
#include "core/log/LoggerHelper.h"
#include "core/util/TimeUtils.h"
#include "defs/WndNameDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "features/items/BaseItem.h"
#include "features/items/ItemVo.h"
#include "features/login/serverlist/ServerDataTimeManager.h"
#include "features/sign_in/SignCells.h"
#include "features/sign_in/SignManager.h"
#include "tables/score_sign_in.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/WindowRegistration.h"

#include "core/Global.h"
#include "tables/RowLookup.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace kt {

namespace {

using W = WndNameDefine;
using engine::GameObject;
using engine::Vector3;
using AccType = SignDefine::SignAccRewardType;
using Pairs = std::vector<std::pair<int32_t, int32_t>>;

// Turns a table row's reward lists into pairs of proto id and count. An empty or too short entry
// is logged and left out, so the result can be shorter than the row: {{101, 5}, {102}} gives one
// pair. Layouts must therefore go by the size of the result. Numbers after the second are not
// read.
Pairs rewardPairs(const Proto::IntegerListList& lists, std::string_view table, int64_t key) {
    Pairs out;
    for (const auto& entry : lists) {
        if (!entry || entry->list.size() < 2) {
            LoggerHelper::ErrorF("{} row {}: a reward without a proto id and a count is skipped", table, key);
            continue;
        }
        out.emplace_back(entry->list[0], entry->list[1]);
    }
    return out;
}

void destroyChildren(GameObject* holder) {
    if (!holder) {
        return;
    }
    // The loop ends only because DestroyImmediate takes the child away at once and childCount
    // drops; a destroy put off to the end of the frame would keep it running.
    while (holder->childCount() > 0) {
        engine::Object::DestroyImmediate(holder->child(holder->childCount() - 1));
    }
}

void place(GameObject* go, float x, float y) {
    if (go) {
        go->transform()->setLocalPosition({x, y, 0.0f});
    }
}

// The current server month's number, 1..12.
int32_t serverMonth() {
    return signCurrentMonth();
}

// Where a dialog's rewards stand: the holder's place, the first cell's place under it, the step
// between cells and their scale, and how many stand in a line before the next line goes on below,
// from the same first x.
struct RewardLines {
    float x = 0.0f;
    float y = 0.0f;
    float firstY = 0.0f;
    float step = 110.0f;
    float scale = 1.0f;
    // With this default all cells share one line, as i % perLine is then i and i / perLine is 0.
    size_t perLine = SIZE_MAX;
    float lineStep = 0.0f;
};

size_t linesOf(size_t count, size_t perLine) {
    // Rounds up: 5 cells at 4 to a line give (5 + 3) / 4 = 2 lines. perLine must be a small
    // number, since the sum would wrap with the SIZE_MAX default of RewardLines; the callers pass
    // their own constants.
    return count == 0 ? 0 : (count + perLine - 1) / perLine;
}

// The x of the first of `inLine` cells `step` apart, centred on the holder's line.
float centred(size_t inLine, float step) {
    // Four cells 110 apart start at -110 * 3 / 2 = -165 and end at 165. A single cell, or none,
    // gives 0.
    return inLine > 1 ? -step * static_cast<float>(inLine - 1) / 2.0f : 0.0f;
}

void layRewards(GameObject* itemCell, GameObject* holder, const Pairs& rewards, const RewardLines& l,
                bool showName) {
    place(holder, l.x, l.y);
    // Cell i goes to column i % perLine of line i / perLine. With four to a line the sixth reward,
    // i = 5, is second on the second line, one lineStep below the first.
    for (size_t i = 0; i < rewards.size(); ++i) {
        addSignRewardCell(itemCell, holder, rewards[i].first, rewards[i].second, l.scale,
                          l.step * static_cast<float>(i % l.perLine),
                          l.firstY - l.lineStep * static_cast<float>(i / l.perLine), showName);
    }
}

// The day dialog's rewards, with their names, on the row at `y`: one in the middle, two from -95,
// 185 apart. Three stand centred at that step; from four on they stand smaller, four to a line and
// in two lines round the row, so that every reward and its name stays inside the dialog, clear of
// its tip above and its buttons below.
RewardLines dayRewardLines(size_t count, float y) {
    constexpr float CELL_Y = 28.0f;
    constexpr float STEP = 185.0f;
    constexpr size_t PER_LINE = 4;
    constexpr float SMALL = 0.8f;
    constexpr float LINE_STEP = 100.0f;
    if (count <= 3) {
        // Two rewards keep their own start of -95, where centring would give -92.5. Three start at
        // -185, and one or none at 0.
        return {.x = count == 2 ? -95.0f : centred(count, STEP), .y = y, .firstY = CELL_Y, .step = STEP};
    }
    // The step shrinks with the cells, 185 * 0.8 = 148, so a full line of four runs from -222 to
    // 222.
    const float step = STEP * SMALL;
    const bool twoLines = linesOf(count, PER_LINE) > 1;
    // The start is centred for a full line at most, and a shorter last line begins at the same x.
    // With five rewards the first line stands at 28 + 46 = 74 and the second at 74 - 100 = -26
    // under the holder; four rewards stay on one line at 28.
    return {.x = centred(std::min(count, PER_LINE), step),
            .y = y,
            .firstY = CELL_Y + (twoLines ? LINE_STEP / 2.0f - 4.0f : 0.0f),
            .step = step,
            .scale = SMALL,
            .perLine = PER_LINE,
            .lineStep = LINE_STEP};
}

// The box dialog's rewards, without names: up to four by their own table, five and more centred,
// five to a line 110 apart; a second line raises the first, so that both stand between the title
// and the tip.
RewardLines boxRewardLines(size_t count) {
    constexpr float Y = 38.0f;
    constexpr float STEP = 110.0f;
    constexpr size_t PER_LINE = 5;
    constexpr float LINE_STEP = 104.0f;
    // Start and step belong together in each case: two boxes stand at -95 and 105, three at -140,
    // 0 and 140, four at -180, -60, 60 and 180. A count of 0 takes the default branch, where no
    // cell is laid out.
    switch (count) {
    case 1:
        return {.x = 0.0f, .y = Y, .step = STEP};
    case 2:
        return {.x = -95.0f, .y = Y, .step = 200.0f};
    case 3:
        return {.x = -140.0f, .y = Y, .step = 140.0f};
    case 4:
        return {.x = -180.0f, .y = Y, .step = 120.0f};
    default:
        break;
    }
    const bool twoLines = linesOf(count, PER_LINE) > 1;
    // Here the holder itself is raised, where the day dialog raises firstY. Six rewards start at x
    // -220 with the holder at 38 + 56 = 94, which puts the second line at 94 - 104 = -10.
    return {.x = centred(std::min(count, PER_LINE), STEP),
            .y = Y + (twoLines ? LINE_STEP / 2.0f + 4.0f : 0.0f),
            .step = STEP,
            .perLine = PER_LINE,
            .lineStep = LINE_STEP};
}

} // namespace

GameObject* addSignRewardCell(GameObject* itemCell, GameObject* parent, int32_t protoId, int32_t count, float scale,
                              float x, float y, bool showName) {
    // Without a template a bare object is made, and GetOrAddComponent below gives it the item
    // component, so a missing template still yields a cell.
    GameObject* go = itemCell ? engine::Instantiate(itemCell, parent) : GameObject::Create("itemCell", parent);
    // A copy of an inactive template would start out inactive.
    go->SetActive(true);
    go->transform()->setLocalScale({scale, scale, scale});
    go->transform()->setLocalPosition({x, y, 0.0f});
    auto* item = go->GetOrAddComponent<BaseItem>();
    item->is_needShowName = showName;
    auto vo = std::make_shared<ItemVo>();
    // An item that cannot be set up is logged, but its cell is kept and returned, so the other
    // rewards hold their places and callers always get an object.
    if (Status s = vo->initDataByProtoId(protoId, count, 0); !s) {
        LoggerHelper::ErrorF("sign-in: item {} cannot be shown: {}", protoId, s.error().message);
    }
    item->SetData(vo);
    return go;
}

// ---------------------------------------------------------------- calendar window

void SignWnd::onLoadFin() {
    // A second load leaves the window as it is; running on would build the day grid again.
    if (templateHasCome()) {
        return;
    }
    GameObject* go = gameObject();
    widget::setText(widget::labelAt(go, "top/tipsLb"), lan("SIGN_LANGUAGE_REPAIR_SIGN_TIP_STR"));
    setSignWeekLabels(go, "top/");
    widget::setText(widget::labelAt(go, "bottom/signstrLb"), lan("SIGN_LANGUAGE_SIGN_MONTH_ADD_STR"));
    widget::setText(widget::labelAt(go, "left/kuangsp/signrewardLb"), lan("SIGN_LANGUAGE_SIGN_TODAY_REWARD_STR"));

    // The column count is the same col that initWnd pages the month with; if the two differed, the
    // days would no longer stand under their weekdays.
    m_grid = addSignDayGrid(widget::childAt(go, "contentnode/contentview/content"), widget::childAt(go, "DataCell"),
                            {.direction = QVGridList::ScrollDirection::VERTICAL,
                             .cellW = 104,
                             .cellH = 50,
                             .colNum = col,
                             .rowNum = 1,
                             .startX = 70,
                             .startY = -33,
                             .riskDis = 2,
                             .canDrag = false});
    m_boxesCell = takeSignBoxes(go, "bottom/");
    templateCame();
}

void SignWnd::setItemCell(GameObject* itemcellgo) {
    // The close button is bound on the first call only; later calls just swap the item template.
    if (!m_closeRegistered) {
        m_closeRegistered = true;
        closeOnRelease(widget::childAt(gameObject(), "closebtn"), W::SIGN_WND_NAME, CloseSound::Back);
    }
    m_itemcellGo = itemcellgo;
    dataCame();
}

void SignWnd::initWnd(bool /*first*/) {
    // An update that comes too early can be dropped, because SignManager has stored it already and
    // the filling reads it from there.
    if (!isFilled()) {
        return;
    }
    // One reading of the date serves the title, the page and today's rewards, so they agree even
    // if midnight passes during the redraw.
    const DateTime now = signServerDate();
    widget::setText(widget::labelAt(gameObject(), "top/monthLb"), lan(StringUtils::MONTH_TEXTS.key(now.month)));
    if (m_grid) {
        m_grid->SetData(toGridData(signMonthPage(now.year, now.month, col, row)));
    }
    initBottom();
    initLeft(now.day);
}

void SignWnd::updateCount() {
    widget::setText(widget::labelAt(gameObject(), "bottom/signLb"),
                    lan("SIGN_LANGUAGE_DAY_STR", {std::to_string(Global::use<SignManager>().getAccSignNum())}));
}

void SignWnd::initBottom() {
    updateCount();
    fillSignBoxes(m_boxesCell, "the calendar");
}

void SignWnd::initLeft(int32_t today) {
    GameObject* go = gameObject();
    // Set before the early returns below, so the mark is right even when the day has no row in the
    // table.
    widget::show(widget::childAt(go, "left/kuangsp/hadgetsp"), Global::use<SignManager>().getIsSignByDay(today));
    GameObject* holder = widget::childAt(go, "left/kuangsp/itempos");
    if (!holder) {
        return;
    }
    destroyChildren(holder);
    const auto* row = Proto::findRow<Proto::sign_in_proto>(int64_t{today}, "today's rewards are not shown");
    if (!row) {
        return;
    }
    const Pairs rewards = rewardPairs(row->rewards, "sign_in_proto", today);
    // A single reward stands at the holder's middle. Otherwise the row starts at -53 and goes on
    // in steps of 107, so two stand at -53 and 54.
    place(holder, rewards.size() == 1 ? 0.0f : -53.0f, -10.0f);
    for (size_t i = 0; i < rewards.size(); ++i) {
        GameObject* cell = addSignRewardCell(m_itemcellGo.get(), holder, rewards[i].first, rewards[i].second, 0.8f,
                                             107.0f * static_cast<float>(i), 6.0f, true);
        if (auto* item = cell->GetComponent<BaseItem>()) {
            item->setNamePos(0, -73);
        }
    }
}

void SignWnd::redrawDay(int32_t day) {
    if (!m_grid) {
        return;
    }
    // Cells of the neighbouring months carry the id -1, so a day number finds only the cell of the
    // month shown. If no cell has the id, the cast gives null and nothing is drawn.
    if (auto* cell = dynamic_cast<SignCell*>(m_grid->GetCellById(GridDataId(int64_t{day})))) {
        cell->updateSignState();
    }
}

void SignWnd::onSignUpdate(int32_t day) {
    if (!isFilled()) {
        return;
    }
    redrawDay(day);
    updateCount();
    // One more signed day raises the count that every box is measured against, so all boxes are
    // redrawn and not just one.
    for (auto& box : m_boxesCell) {
        if (box) {
            box->onUpdateState(false);
        }
    }
    // A make-up of an earlier day must not mark today's reward as taken.
    if (day == signToday()) {
        widget::show(widget::childAt(gameObject(), "left/kuangsp/hadgetsp"), true);
    }
}

void SignWnd::onDayChange() {
    if (!isFilled()) {
        return;
    }
    const int32_t today = signToday();
    // These are the two cells whose look depends on which day is today: going from the 14th to the
    // 15th redraws both. On the 1st the first call asks for day 0, which no cell has.
    redrawDay(today - 1);
    redrawDay(today);
    initLeft(today);
}

void SignWnd::onSignAccUpdate(int32_t accId) {
    for (auto& box : m_boxesCell) {
        // The ready test matters for box 0: a box that has not been given its id yet also holds 0
        // and would match.
        if (box && box->getIsReady() && box->getData() == accId) {
            box->onUpdateState(false);
            return;
        }
    }
}

// ---------------------------------------------------------------- make-up dialog

void SignRepairWnd::onLoadFin() {
    if (templateHasCome()) {
        return;
    }
    GameObject* go = gameObject();
    widget::setText(widget::labelAt(go, "bode/repairBtn/btnLb"), lan("SIGN_LANGUAGE_REPAIRE_STR"));
    widget::setText(widget::labelAt(go, "bode/tipLb"), lan("SIGN_LANGUAGE_REPAIRE_TIP_STR"));
    widget::setText(widget::labelAt(go, "bode/cancelBtn/btnLb"), lan("Common_notice_text_0002"));
    templateCame();
}

void SignRepairWnd::setData(int32_t day, GameObject* itemcellgo) {
    GameObject* go = gameObject();
    // The buttons act on the data, so they are bound with the first of it.
    if (!dataHasCome()) {
        // The handler reads m_repairday at the click, so the one binding stays right when the
        // dialog is given another day.
        widget::onClick(widget::childAt(go, "bode/repairBtn"), this, [](SignRepairWnd& s) {
            // The player's means are the server's to check: a shortfall comes back as its error.
            Global::use<SignManager>().send_sign_in_remedy_c2s(s.m_repairday);
        });
        closeOnRelease(widget::childAt(go, "bode/cancelBtn"), W::SIGN_REPAIR_WND_NAME, CloseSound::None);
        closeOnRelease(widget::childAt(go, "bode/closeBtn"), W::SIGN_REPAIR_WND_NAME, CloseSound::Back);
    }
    m_repairday = day;
    m_itemcellGo = itemcellgo;
    dataCame();
}

// Draws one of three faces, chosen by the day and its sign state. With today the 15th, an unsigned
// 10th offers the make-up, a signed 10th or 15th is shown as signed, and an unsigned 15th or the
// 20th is a preview.
void SignRepairWnd::fill() {
    GameObject* go = gameObject();
    const int32_t d = m_repairday;
    const int32_t t = signToday();
    const bool isSigned = Global::use<SignManager>().getIsSignByDay(d);
    const auto* row = Proto::findRow<Proto::sign_in_proto>(int64_t{d}, "the day's dialog shows no rewards");
    float y = 10.0f;
    GameObject* repair = widget::childAt(go, "bode/repairBtn");
    GameObject* cancel = widget::childAt(go, "bode/cancelBtn");
    GameObject* preview = widget::childAt(go, "bode/previewLb");
    GameObject* tip = widget::childAt(go, "bode/tipLb");
    if (d < t && !isSigned) {
        widget::setText(widget::labelAt(go, "bode/titlesp/titleLb"),
                        lan("SIGN_LANGUAGE_REPAIRE_TITLE_STR", {StringUtils::getDayShortStr(d)}));
        // Without a table row the cost stays blank, but the dialog still opens with its buttons.
        widget::setText(widget::labelAt(go, "bode/repairBtn/costLb"), row ? std::to_string(row->remedy_cost) : "");
        widget::show(repair, true);
        widget::show(cancel, true);
        widget::show(preview, false);
        // The reward row stands 16 lower on this face than on the two without buttons.
        y = -6.0f;
    } else if (d <= t && isSigned) {
        widget::setText(widget::labelAt(go, "bode/titlesp/titleLb"),
                        lan("SIGN_LANGUAGE_HAD_SIGN_TITLE_STR", {StringUtils::getDayShortStr(d)}));
        widget::show(preview, true);
        widget::setText(widget::labelAt(go, "bode/previewLb"), lan("SIGN_LANGUAGE_HAD_SIGN_GET_BOTTOM_STR"));
        widget::show(repair, false);
        widget::show(cancel, false);
        widget::show(tip, false);
    } else {
        widget::show(tip, false);
        widget::setText(widget::labelAt(go, "bode/titlesp/titleLb"), lan("SIGN_LANGUAGE_PREVIEW_TITLE_STR"));
        widget::show(preview, true);
        // The dialog is given only a day number, so the month named here is the server's current
        // one.
        widget::setText(widget::labelAt(go, "bode/previewLb"),
                        lan("SIGN_LANGUAGE_PREVIEW_GET_DATE_STR",
                            {StringUtils::getMonthShortStr(serverMonth()), StringUtils::getDayShortStr(d)}));
        widget::show(repair, false);
        widget::show(cancel, false);
    }
    GameObject* holder = widget::childAt(go, "bode/ItemPos");
    if (!holder) {
        return;
    }
    // The old cells go before the row is tested, so a day without a row shows an empty holder and
    // not the rewards of the day drawn before.
    destroyChildren(holder);
    if (!row) {
        return;
    }
    const Pairs rewards = rewardPairs(row->rewards, "sign_in_proto", d);
    layRewards(m_itemcellGo.get(), holder, rewards, dayRewardLines(rewards.size(), y), true);
}

// ---------------------------------------------------------------- box dialog

void SignAccRewardWnd::onLoadFin() {
    if (templateHasCome()) {
        return;
    }
    widget::setText(widget::labelAt(gameObject(), "bode/getBtn/btnLb"), lan("Common_Receive_Str"));
    templateCame();
}

void SignAccRewardWnd::setData(int32_t accId, GameObject* itemcellgo) {
    GameObject* go = gameObject();
    // The buttons act on the data, so they are bound with the first of it.
    if (!dataHasCome()) {
        // As in the day dialog, the box id is read at the click, so a later setData needs no new
        // binding.
        widget::onClick(widget::childAt(go, "bode/getBtn"), this, [](SignAccRewardWnd& s) {
            Global::use<SignManager>().send_sign_in_receive_acc_c2s(s.m_accId);
        });
        closeOnRelease(widget::childAt(go, "bode/closeBtn"), W::SIGN_ACC_REWARD_WND_NAME, CloseSound::Back);
    }
    m_accId = accId;
    m_itemcellGo = itemcellgo;
    dataCame();
}

void SignAccRewardWnd::fill() {
    GameObject* go = gameObject();
    const auto* row = Proto::findRow<Proto::sign_in_acc_proto>(int64_t{m_accId}, "the box dialog shows no rewards");
    // A box without a row gets an empty title; its button and tip are still drawn, as they depend
    // on the sign-in state and not on the row.
    widget::setText(widget::labelAt(go, "bode/titlesp/titleLb"), row ? row->des.str() : std::string());
    GameObject* tip = widget::childAt(go, "bode/tipLb");
    GameObject* take = widget::childAt(go, "bode/getBtn");
    switch (Global::use<SignManager>().getAccReceiveRewardType(m_accId)) {
    case AccType::CANGET:
        widget::show(tip, false);
        widget::show(take, true);
        break;
    case AccType::CANNOTGET:
        widget::show(tip, true);
        // The tip names the total the box needs, not the days still to go: with 7 days signed, box
        // 10 says 10.
        widget::setText(
            widget::labelAt(go, "bode/tipLb"),
            lan("SIGN_LANGUAGE_ACC_REWARD_GET_STR", {std::to_string(SignManager::getAccNeedSignDay(m_accId))}));
        widget::show(take, false);
        break;
    case AccType::HADGET:
        widget::show(tip, true);
        // The style setters are called on the label itself, so a layout without this label has to
        // be caught here.
        if (auto* lb = widget::labelAt(go, "bode/tipLb")) {
            widget::setText(lb, lan("SIGN_LANGUAGE_ACC_REWARD_HAD_GET_STR"));
            lb->setFontSize(30);
            lb->setEffectStyle(engine::ui::UILabel::Effect::Outline8);
            lb->setEffectDistance({2.0f, 2.0f});
            lb->setEffectColor(engine::Color(0, 0, 0, 1));
        }
        widget::show(take, false);
        break;
    }
    GameObject* holder = widget::childAt(go, "bode/ItemPos");
    if (!holder) {
        return;
    }
    destroyChildren(holder);
    if (!row) {
        return;
    }
    const Pairs rewards = rewardPairs(row->rewards, "sign_in_acc_proto", m_accId);
    layRewards(m_itemcellGo.get(), holder, rewards, boxRewardLines(rewards.size()), false);
}

// ---------------------------------------------------------------- registration

void registerSignWindows() {
    using Layouts = std::vector<GameObject*>;
    using M = SignManager;
    // The item template is the second object of the layout list. With a shorter list it is null,
    // and addSignRewardCell then builds bare cells.
    auto itemCell = [](const Layouts& objs) { return objs.size() > 1 ? objs[1] : nullptr; };
    LayoutWindowCalls<SignWnd> main;
    main.opened = [itemCell](SignWnd& w, const Layouts& objs, const Args&) {
        w.setMyWndname(std::string(W::SIGN_WND_NAME));
        w.setItemCell(itemCell(objs));
    };
    // The member pointer names the manager's reference for this window, the one the message
    // handlers test before they redraw it.
    registerWindow<SignWnd>(W::SIGN_WND_NAME, WindowLayer::Wnd, &M::m_signwnd, std::move(main));

    LayoutWindowCalls<SignRepairWnd> repair;
    repair.opened = [itemCell](SignRepairWnd& w, const Layouts& objs, const Args& list) {
        w.setMyWndname(std::string(W::SIGN_REPAIR_WND_NAME));
        // The opener passes the day as the first argument; without one the day is 0.
        w.setData(argAt<int32_t>(list, 0, 0), itemCell(objs));
    };
    registerWindow<SignRepairWnd>(W::SIGN_REPAIR_WND_NAME, WindowLayer::Wnd, &M::m_signrepairwnd, std::move(repair));

    LayoutWindowCalls<SignAccRewardWnd> box;
    box.opened = [itemCell](SignAccRewardWnd& w, const Layouts& objs, const Args& list) {
        w.setMyWndname(std::string(W::SIGN_ACC_REWARD_WND_NAME));
        // The first argument is the box id here. Its fallback of 0 is itself a valid id, that of
        // the whole-month box.
        w.setData(argAt<int32_t>(list, 0, 0), itemCell(objs));
    };
    registerWindow<SignAccRewardWnd>(W::SIGN_ACC_REWARD_WND_NAME, WindowLayer::Wnd, &M::m_accrewardwnd, std::move(box));
}

} // namespace kt
