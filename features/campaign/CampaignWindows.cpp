/*
 * Runs the reward box window and the two reward result windows, one with a flat list and one with
 * rewards grouped under titles. The box window is refilled from the box id and shows one of three
 * states: claimed, claimable or locked. The result windows take their data in setData and reveal
 * it over time in Update, which steps through a small state machine kept in m_step and m_time.
 * Their sure button stays hidden and canClose false until the cells have finished showing; then
 * the current guide step is shown. Destroying a result window reports its reward type to
 * RewardWndSources.
 */
#include "features/campaign/CampaignWindows.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "core/sound/SoundManager.h"
#include "defs/ColorDefine.h"
#include "defs/RewardGetDefine.h"
#include "defs/RoleUtil.h"
#include "defs/SoundDefine.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Time.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "features/campaign/OutPostManager.h"
#include "features/campaign/RewardWndSources.h"
#include "features/chat/ChatServices.h"
#include "features/guide/GuideManager.h"
#include "tables/RowLookup.h"
#include "tables/wild_map.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/text/HtmlUtils.h"
#include "ui/text/PlayerText.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/WindowRegistration.h"

#include <algorithm>

namespace kt {

// The first loaded object is left out, so layout(0) is objs[1]: objects A, B, C leave B as layout
// 0 and C as layout 1. Starting at 1 also makes an empty list harmless. The old entries are
// cleared first, so opening again does not shift the indices.
void CampaignWnd::keepLayouts(const std::vector<engine::GameObject*>& objs) {
    p_layouts.clear();
    for (size_t i = 1; i < objs.size(); ++i) {
        p_layouts.emplace_back(objs[i]);
    }
}

// May run again on a living window, for the same or another box. The texts that never change are
// set once, while the handlers, the reward row and the state below it are redone for the new id.
void BoxRewardWnd::setBoxId(int32_t boxId, engine::GameObject* itemCell) {
    m_boxId = boxId;
    m_itemcellgo = itemCell;
    engine::Transform* t = gameObject()->transform();
    auto label = [t](std::string_view path) -> engine::ui::UILabel* {
        engine::Transform* c = t->Find(path);
        return c ? c->gameObject()->GetComponent<engine::ui::UILabel>() : nullptr;
    };
    if (!templateHasCome()) {
        templateCame();
        if (auto* lb = label("bode/openBtn/btnLb")) {
            lb->setText(UIUtils::lanStr("FIELD_BOX_HAD_CANGET_STR"));
        }
        if (auto* lb = label("bode/hadgetLb")) {
            lb->setText(UIUtils::lanStr("FIELD_BOX_HAD_GET_STR"));
        }
    }
    if (engine::Transform* open = t->Find("bode/openBtn")) {
        // The handler carries this call's boxId by value. It therefore stands outside the
        // once-only block: bound once, it would keep claiming the first box after the window was
        // refilled for another.
        widget::onClick(open->gameObject(), this,
                        [boxId](auto&) { Global::use<OutPostManager>().send_outpost_open_box_c2s(boxId); });
    }
    if (engine::Transform* close = t->Find("bode/closeBtn")) {
        closeOnRelease(close->gameObject(), WndNameDefine::BOX_REWARD_WND, CloseSound::Back);
    }
    initRewardRow();
    initBottom();
}

void BoxRewardWnd::initRewardRow() {
    engine::GameObject* root = gameObject();
    for (auto& c : p_rewardCells) {
        if (c) {
            // Destroyed at once and not at the end of the frame, so the old cells no longer sit in
            // the row when the new ones are added and placed. A cell that is already gone reads as
            // null and is skipped.
            engine::Object::DestroyImmediate(c->gameObject());
        }
    }
    p_rewardCells.clear();
    engine::GameObject* row = widget::childAt(root, "bode/rewardGrid");
    for (BoxRewardCell* cell :
         addBoxRewardCells(row, widget::childAt(root, "rewardCell"), m_itemcellgo.get(), m_boxId, false)) {
        p_rewardCells.emplace_back(cell);
    }
    // One to three rewards stand centred.
    standRewardRow(row, p_rewardCells.size(), {ONEPOSITION, TWOPOSITION, THREEPOSITION});
}

void BoxRewardWnd::initBottom() {
    engine::Transform* t = gameObject()->transform();
    // The box row may be missing without an error. The title then keeps the layout's text and the
    // locked state shows a progress of 0.
    const auto* box = Proto::findRow<Proto::wild_box_proto>(m_boxId, Proto::mayLack);
    auto node = [t](std::string_view path) -> engine::GameObject* {
        engine::Transform* c = t->Find(path);
        return c ? c->gameObject() : nullptr;
    };
    auto show = [](engine::GameObject* go, bool on) {
        if (go) {
            go->SetActive(on);
        }
    };
    if (engine::GameObject* title = node("bode/titlesp/titleLb")) {
        if (auto* lb = title->GetComponent<engine::ui::UILabel>(); lb && box) {
            lb->setText(std::string(box->name));
        }
    }
    engine::GameObject* open = node("bode/openBtn");
    engine::GameObject* got = node("bode/hadgetLb");
    engine::GameObject* locked = node("bode/unopenLb");
    const OutPostManager& o = Global::use<OutPostManager>();
    // Claimed is asked before claimable, so a box already taken never offers its button, whatever
    // the second question would answer. Each branch sets all three nodes, because the window may
    // have shown another state before.
    if (o.getBoxIsHadGet(m_boxId)) {
        show(open, false);
        show(got, true);
        show(locked, false);
    } else if (o.getBoxIsCanGet(m_boxId)) {
        show(open, true);
        if (auto* btn = open ? open->GetComponent<engine::ui::UIButton>() : nullptr) {
            btn->setIsEnabled(true);
        }
        show(got, false);
        show(locked, false);
    } else {
        show(open, false);
        show(got, false);
        show(locked, true);
        if (auto* lb = locked ? locked->GetComponent<engine::ui::UILabel>() : nullptr) {
            lb->setText(UIUtils::lanStr("FIELD_BOX_HAD_UNOPEN_PROGRESS_STR", {std::to_string(box ? box->process : 0)}));
        }
    }
}

// Sizes the grid by reward count. Two rewards give 180 wide cells in 2 columns from x 410; seven
// give 140 wide cells in 5 columns from x 220, with the start height for several rows. Zero gives
// 0 columns and start 0.
BoxRewardGridLayout BoxRewardGridLayout::of(int32_t rewards) {
    BoxRewardGridLayout l;
    l.cellW = rewards >= 1 && rewards <= 3 ? 180 : 140;
    l.colNum = std::min(rewards, 5);
    // Indexed by count, with 5 standing for anything larger. The starts centre a row on x 500,
    // half the 1000 wide view: three cells of 180 stand at 320, 500 and 680, and four of 140 at
    // 290, 430, 570 and 710.
    static constexpr int32_t STARTS[] = {0, 500, 410, 320, 290, 220};
    l.startX = STARTS[std::clamp(rewards, 0, 5)];
    l.startY = rewards <= 0 ? 0 : rewards > 5 ? BoxSuccessWnd::MULLINEPOSY : BoxSuccessWnd::ONELINEPOSY;
    return l;
}

void BoxSuccessWnd::setData(engine::GameObject* itemCell, engine::GameObject* likeBtn, engine::GameObject* heroCell,
                            std::vector<BoxSucCellVo> rewards, int32_t type, Args typeparams) {
    m_itemcellgo = itemCell;
    m_roleCellGo = heroCell;
    m_rewards = std::move(rewards);
    m_type = type;
    m_typeparam = std::move(typeparams);
    // The count must be taken before the once-only block below, which derives the column number,
    // cell width and start position from it.
    m_rewardnum = static_cast<int32_t>(m_rewards.size());
    m_shownum = 0;
    if (!templateHasCome()) {
        templateCame();
        // Closing stays barred, and the sure button hidden, until Update has seen the last cell
        // finish. Both are released together in its step 2.
        canClose = false;
        engine::Transform* root = gameObject()->transform();
        auto label = [root](std::string_view path) -> engine::ui::UILabel* {
            engine::Transform* c = root->Find(path);
            return c ? c->gameObject()->GetComponent<engine::ui::UILabel>() : nullptr;
        };
        if (auto* lb = label("node/rewardstrLb")) {
            lb->setText(UIUtils::lanStr("Common_TITLE_Reward_Str"));
        }
        if (auto* lb = label("node/surebtn/btnLb")) {
            lb->setText(UIUtils::lanStr("Common_notice_text_0001"));
        }
        if (engine::Transform* btn = root->Find("node/surebtn")) {
            btn->gameObject()->SetActive(false);
            widget::onClick(btn->gameObject(), this, [](auto&) {
                // The window is hidden before the guide moves on, so the next guide step does not
                // start with this window still on top. Either manager may be absent.
                if (Global::get<PopWindowManager>()) {
                    Global::get<PopWindowManager>()->hide(WndNameDefine::BOX_REWARD_SUCCESS_WND, {});
                }
                if (Global::get<GuideManager>()) {
                    Global::get<GuideManager>()->execuitNextGuide();
                }
            });
        }
        m_layout = BoxRewardGridLayout::of(m_rewardnum);
        makeRewardGrid();
    }
    initTypeTip(likeBtn);
    m_step = 0;
    m_time = 0.0f;
}

// Just two reward types touch the tip line: a gift from another player names the giver and offers
// a like button, and VIP experience shows its amount. For other types the tip keeps its state from
// the layout.
void BoxSuccessWnd::initTypeTip(engine::GameObject* likeBtn) {
    using T = RewardGetDefine::RewardGetType;
    engine::Transform* root = gameObject()->transform();
    engine::Transform* tip = root->Find("node/toppanel/tipLb");
    engine::Transform* pos = root->Find("node/toppanel/evaluatepos");
    // The like button is copied from its layout once and then kept, so a second setData does not
    // stack another one on the same spot.
    if (!m_evaluateTip && likeBtn && pos) {
        m_evaluateTip = engine::Instantiate(likeBtn, pos->gameObject());
    }
    auto* tipLb = tip ? tip->gameObject()->GetComponent<engine::ui::UILabel>() : nullptr;
    if (m_type == static_cast<int32_t>(T::FROM_SERVER_GIFT)) {
        // The cast below throws on a wrong type. Without a giver the function returns before the
        // tip is switched on, so no half-filled line appears.
        if (!argIs<qz_net::display_role>(m_typeparam, 0)) {
            LoggerHelper::Error("reward window: a server gift without its giver");
            return;
        }
        const auto& role = std::any_cast<const qz_net::display_role&>(m_typeparam[0]);
        if (tip) {
            tip->gameObject()->SetActive(true);
        }
        if (pos) {
            pos->gameObject()->SetActive(true);
        }
        if (m_evaluateTip) {
            ChatHooks::call("like button", &ChatServices::setEvaluateData, m_evaluateTip.get(), role.roleid, 1, 0,
                            false, true);
        }
        if (tipLb) {
            tipLb->setColor(ColorDefine::WHITE);
            // The giver's name is another player's text: escaped before it goes into markup.
            tipLb->setText(
                UIUtils::lanStr("GOLD_EGG_ROB_GIFT_SUCCESS_STR",
                                {HtmlUtils::getWidgetColorText(PlayerText::literal(role.rolename),
                                                               RoleUtil::getRoleNameColorByTitle(role.role_title))}));
            if (m_evaluateTip) {
                // Must follow setText, because the width read is that of the new text. The button
                // goes half the text width plus 20 to the right of the tip: a tip at x 0 with a
                // 300 wide text puts it at x 170. Its height stays as it was.
                const engine::Vector3 at = tip->localPosition();
                engine::Vector3 p = m_evaluateTip->transform()->localPosition();
                p.x = at.x + static_cast<float>(tipLb->printedWidth() / 2) + 20.0f;
                p.z = 0.0f;
                m_evaluateTip->transform()->setLocalPosition(p);
            }
        }
    } else if (m_type == static_cast<int32_t>(T::FROM_VIP_EXP)) {
        if (tip) {
            tip->gameObject()->SetActive(true);
        }
        if (tipLb) {
            // A missing or wrongly typed amount is shown as 0.
            const int32_t exp = argIs<int32_t>(m_typeparam, 0) ? std::any_cast<int32_t>(m_typeparam[0]) : 0;
            tipLb->setText(UIUtils::lanStr("VIP_LANGUAGE_VIPEXP_ADD_STR", {std::to_string(exp)}));
        }
        if (m_evaluateTip) {
            m_evaluateTip->SetActive(false);
        }
    }
}

void BoxSuccessWnd::makeRewardGrid() {
    engine::Transform* root = gameObject()->transform();
    engine::Transform* content = root->Find("node/contentview/content");
    engine::Transform* cellTmpl = root->Find("rewardCell");
    if (!content || !cellTmpl) {
        LoggerHelper::Error("reward window: the layout lacks its reward list or cell template; no reward shows");
        return;
    }
    // The view is the list's clip (1000 x 300); rows past it scroll, the newest brought into view.
    QVGridList* grid = addGrid(content->gameObject(), cellTmpl->gameObject(),
                               {.direction = QVGridList::ScrollDirection::VERTICAL,
                                .cellW = m_layout.cellW,
                                .cellH = BoxRewardGridLayout::CELL_H,
                                .colNum = m_layout.colNum,
                                .rowNum = 1,
                                .startX = m_layout.startX,
                                .startY = m_layout.startY,
                                .riskDis = 0});
    // The handler lives in the grid's event and may be called after the window is gone, so it
    // holds a reference it can test and not a bare this.
    const engine::Ref<BoxSuccessWnd> self(this);
    grid->OnCreateCell.add([self](engine::GameObject* go) {
        if (!self) {
            return;
        }
        auto* cell = go->AddComponent<BoxSuccessCell>();
        // Cells borrow the window's item and hero templates, which must be set before a cell is
        // given data. Listing the cell lets step 2 of Update wait for its show to end.
        cell->p_itemcellGo = self->m_itemcellgo;
        cell->p_roleCellGo = self->m_roleCellGo;
        self->m_rewardsList.emplace_back(cell);
    });
    // Comes after the handler is added, so that cells the grid makes from here on get their
    // BoxSuccessCell.
    grid->init();
    m_grid = grid;
}

// The index must be below the reward count, which Update checks first. The grid gets its own copy
// of the reward. If no grid could be built nothing is added, yet Update goes on counting, so the
// window can still be closed.
void BoxSuccessWnd::addCell(int32_t index) {
    if (m_grid) {
        m_grid->AddData(GridData(std::make_shared<BoxSucCellVo>(m_rewards[static_cast<size_t>(index)])), true);
    }
}

// Step 0 waits a little over 0.1 s, step 1 adds one cell per 0.1 s, step 2 waits for the cells to
// finish, and step 3 does nothing, so the closing work runs once.
void BoxSuccessWnd::Update() {
    m_time += static_cast<float>(engine::Time::deltaTime());
    switch (m_step) {
    case 0:
        if (m_time > 0.1f) {
            // The first cell comes on the next frame.
            m_time = 1.0f;
            m_step = 1;
        }
        break;
    case 1:
        if (m_time > 0.1f) {
            if (m_shownum < m_rewardnum) {
                addCell(m_shownum);
            }
            // Counts one past the rewards before moving on. With three rewards, ticks at 0, 1 and
            // 2 add cells; the fourth adds none, raises the count to 4 and starts step 2, leaving
            // a short pause after the last cell. With no rewards the first tick already ends the
            // step.
            ++m_shownum;
            if (m_shownum > m_rewardnum) {
                m_step = 2;
            }
            m_time = 0.0f;
        }
        break;
    case 2: {
        // True for an empty list, so a window without rewards becomes closable too. A destroyed
        // cell counts as finished, otherwise it would hold the window open for good.
        const bool ended = std::all_of(m_rewardsList.begin(), m_rewardsList.end(),
                                       [](const engine::Ref<BoxSuccessCell>& c) { return !c || c->isShowEnd(); });
        if (ended) {
            m_step = 3;
            canClose = true;
            if (engine::Transform* btn = gameObject()->transform()->Find("node/surebtn")) {
                btn->gameObject()->SetActive(true);
            }
            if (Global::get<GuideManager>()) {
                Global::get<GuideManager>()->ShowCurGuideShow();
            }
        }
        break;
    }
    default:
        break;
    }
}

void BoxSuccessWnd::toDestory() {
    // Told by type before the base class does its part, while m_type can still be read.
    RewardWndSources::closed(m_type);
    CampaignWnd::toDestory();
}

void BoxSuccessWithTitleWnd::setData(engine::GameObject* itemCell, std::vector<BoxSuccessTitleData> datas, int32_t type,
                                     Args typeparams) {
    m_itemcellgo = itemCell;
    m_datas = std::move(datas);
    m_type = type;
    m_typeparam = std::move(typeparams);
    m_showtitlenum = 0;
    m_shownum = 0;
    // The height of the first title. From here m_height is the y of the current group's title, and
    // the rewards of that group are placed relative to it.
    m_height = TITLESTARTY;
    engine::Transform* root = gameObject()->transform();
    if (!templateHasCome()) {
        templateCame();
        canClose = false;
        auto label = [root](std::string_view path) -> engine::ui::UILabel* {
            engine::Transform* c = root->Find(path);
            return c ? c->gameObject()->GetComponent<engine::ui::UILabel>() : nullptr;
        };
        if (auto* lb = label("node/rewardstrLb")) {
            lb->setText(UIUtils::lanStr(
                type == static_cast<int32_t>(RewardGetDefine::RewardWithTitleGetType::FROME_TITLE_GOLDEGG)
                    ? "CHRISTMAS_REWARD_TITLE_STR"
                    : "Common_TITLE_Reward_Str"));
        }
        if (auto* lb = label("node/surebtn/btnLb")) {
            lb->setText(UIUtils::lanStr("Common_notice_text_0001"));
        }
        if (engine::Transform* btn = root->Find("node/surebtn")) {
            btn->gameObject()->SetActive(false);
            widget::onClick(btn->gameObject(), this, [](auto&) {
                if (Global::get<PopWindowManager>()) {
                    Global::get<PopWindowManager>()->hide(WndNameDefine::BOX_REWARD_SUCCESS_WITH_TITLE_WND, {});
                }
                if (Global::get<GuideManager>()) {
                    Global::get<GuideManager>()->execuitNextGuide();
                }
            });
        }
        if (engine::Transform* content = root->Find("node/contentview/content")) {
            // No template: the grid only scrolls the cells placed under it.
            auto* grid = content->gameObject()->AddComponent<QVGridList>();
            // With no template the grid cannot measure its own content, so addReward has to tell
            // it the container size after each cell.
            setUpGrid(*grid, {.direction = QVGridList::ScrollDirection::VERTICAL, .riskDis = 0, .changePageDis = 100});
            grid->init();
            m_scroll = grid;
        }
    }
    m_step = 0;
    m_time = 0.0f;
}

// Moves down one cell height per row of the previous group, rounding up: a group of exactly
// CELL_ROWNUMS takes one row, one more takes two. Integer division truncates towards zero, so with
// more than one cell to a row an empty group still takes one row and titles do not overlap.
int32_t BoxSuccessWithTitleWnd::nextTitleY(int32_t y, int32_t rewards) {
    return y - CELL_HTIHGT * ((rewards - 1) / CELL_ROWNUMS + 1);
}

// Rows are centred on x 500, where addTitle puts the title: two rewards stand at 410 and 590. The
// start depends on the whole group's count, so a last row that is not full lines up with the left
// column. Entry 0 of the table is never read.
engine::Vector2 BoxSuccessWithTitleWnd::cellPos(int32_t titleY, int32_t rewards, int32_t i) {
    static constexpr int32_t STARTS[] = {220, 500, 410, 320, 290};
    const int32_t start = rewards >= 1 && rewards <= 4 ? STARTS[rewards] : 220;
    const int32_t dis = rewards >= 1 && rewards <= 3 ? 180 : 140;
    return {static_cast<float>(start + dis * (i % CELL_ROWNUMS)),
            static_cast<float>(titleY - CELLDISTOTITLE - (i / CELL_ROWNUMS) * CELL_HTIHGT)};
}

std::string BoxSuccessWithTitleWnd::titleText(int32_t title) const {
    // Other reward types get an empty title, but their groups still keep the title's place.
    if (m_type != static_cast<int32_t>(RewardGetDefine::RewardWithTitleGetType::FROME_TITLE_GOLDEGG)) {
        return {};
    }
    return title == 1 ? HtmlUtils::getWidgetColorText(UIUtils::lanStr("GOLD_EGG_NORMAL_REWARD_STR"), "FFFFFF")
                      : HtmlUtils::getWidgetColorText(UIUtils::lanStr("GOLD_EGG_SUPER_REWARD_STR"),
                                                      ColorDefine::BROWNCOLOR_HTML);
}

// Relies on Update having checked that m_showtitlenum is a valid group. Without the template a
// bare object is created; it has no label, so the group appears untitled and the rewards still
// follow.
void BoxSuccessWithTitleWnd::addTitle() {
    engine::Transform* root = gameObject()->transform();
    engine::Transform* content = root->Find("node/contentview/content");
    engine::Transform* tmpl = root->Find("titlecell");
    engine::GameObject* parent = content ? content->gameObject() : gameObject();
    engine::GameObject* go =
        tmpl ? engine::Instantiate(tmpl->gameObject(), parent) : engine::GameObject::Create("titlecell", parent);
    go->SetActive(true);
    go->transform()->setLocalPosition({500.0f, static_cast<float>(m_height), 0.0f});
    if (engine::Transform* lbt = go->transform()->Find("titleLb")) {
        if (auto* lb = lbt->gameObject()->GetComponent<engine::ui::UILabel>()) {
            lb->setText(titleText(m_datas[static_cast<size_t>(m_showtitlenum)].p_title));
        }
    }
}

void BoxSuccessWithTitleWnd::addReward() {
    const BoxSuccessTitleData& group = m_datas[static_cast<size_t>(m_showtitlenum)];
    const int32_t count = static_cast<int32_t>(group.p_rewards.size());
    engine::Transform* root = gameObject()->transform();
    engine::Transform* content = root->Find("node/contentview/content");
    engine::Transform* tmpl = root->Find("rewardCell");
    engine::GameObject* parent = content ? content->gameObject() : gameObject();
    engine::GameObject* go =
        tmpl ? engine::Instantiate(tmpl->gameObject(), parent) : engine::GameObject::Create("rewardCell", parent);
    go->SetActive(true);
    const engine::Vector2 at = cellPos(m_height, count, m_shownum);
    go->transform()->setLocalPosition({at.x, at.y, 0.0f});
    auto* cell = go->AddComponent<BoxSuccessWithTitleCell>();
    // The item template has to be set before SetData, which fills the cell.
    cell->p_itemcellGo = m_itemcellgo;
    cell->SetData(group.p_rewards[static_cast<size_t>(m_shownum)]);
    m_rewardsList.emplace_back(cell);
    if (m_scroll) {
        // The y of the row just placed, the same sum as in cellPos, so a change there must be made
        // here too. A row at y -340 gives a container 400 high and a move of 400, which brings the
        // newest row into view.
        const int32_t c = m_height - (m_shownum / CELL_ROWNUMS) * CELL_HTIHGT - CELLDISTOTITLE;
        m_scroll->setContainerSize(1000, std::abs(c - 60));
        m_scroll->MoveRelative(static_cast<float>(60 - c));
    }
}

void BoxSuccessWithTitleWnd::becomeClosable() {
    // Update has no branch for step 4, so this runs once and the guide step is not shown again
    // each frame.
    m_step = 4;
    canClose = true;
    if (engine::Transform* btn = gameObject()->transform()->Find("node/surebtn")) {
        btn->gameObject()->SetActive(true);
    }
    if (Global::get<GuideManager>()) {
        Global::get<GuideManager>()->ShowCurGuideShow();
    }
}

// Step 1 places a title, step 2 its rewards one by one, then back to step 1 until the groups run
// out; step 3 waits for the cells. Groups of two and one thus run title, reward, reward, title,
// reward.
void BoxSuccessWithTitleWnd::Update() {
    m_time += static_cast<float>(engine::Time::deltaTime());
    if (m_step == 0) {
        if (m_time > 0.1f) {
            // Already past the 0.1 s limit, so the first title comes on the next frame and not
            // after a second wait.
            m_time = 1.0f;
            m_step = 1;
        }
        return;
    }
    if (m_step == 1) {
        // The one path that does not return: with no group left, or none at all, it goes on to the
        // step 3 check in the same frame.
        if (m_showtitlenum >= static_cast<int32_t>(m_datas.size())) {
            m_step = 3;
        } else if (m_time > 0.1f) {
            // m_showtitlenum already points to the new group here, so the height is lowered by the
            // rows of the one before it. The first title stays at the start height.
            if (m_showtitlenum > 0) {
                const auto& prev = m_datas[static_cast<size_t>(m_showtitlenum - 1)];
                m_height = nextTitleY(m_height, static_cast<int32_t>(prev.p_rewards.size()));
            }
            addTitle();
            m_shownum = 0;
            m_step = 2;
            m_time = 0.0f;
            return;
        } else {
            return;
        }
    }
    if (m_step == 2) {
        if (m_time > 0.05f) {
            const auto& group = m_datas[static_cast<size_t>(m_showtitlenum)];
            // The two tests are separate so that the last reward ends the group in the same tick.
            // An empty group fails the first, passes the second at once and leads on to the next
            // title.
            if (m_shownum < static_cast<int32_t>(group.p_rewards.size())) {
                addReward();
                ++m_shownum;
            }
            if (m_shownum >= static_cast<int32_t>(group.p_rewards.size())) {
                ++m_showtitlenum;
                m_step = 1;
            }
            m_time = 0.0f;
        }
        return;
    }
    if (m_step == 3) {
        const bool ended =
            std::all_of(m_rewardsList.begin(), m_rewardsList.end(),
                        [](const engine::Ref<BoxSuccessWithTitleCell>& c) { return !c || c->isShowEnd(); });
        if (ended) {
            becomeClosable();
        }
    }
}

void BoxSuccessWithTitleWnd::toDestory() {
    RewardWndSources::closed(m_type);
    CampaignWnd::toDestory();
}

} // namespace kt
