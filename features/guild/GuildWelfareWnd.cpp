/*
 * Shows the guild welfare: the player's guild figures on the left, two rows of reward items and
 * three point counts on the right, and a button that asks for the reward. setData() has to come
 * first, as it stores the guild data, the message's values and the item cell to copy, builds the
 * window once and draws it. Later reward messages replace the stored values and go through the
 * same drawRewards(), while the button has its own update. Item cells are kept between draws and
 * filled again, so a row adds cells only when a list is longer than those before it.
 */
#include "features/guild/GuildWelfareWnd.h"

#include "core/Services.h"
#include "core/log/LoggerHelper.h"
#include "defs/GuildDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/UILabel.h"
#include "features/guild/GuildData.h"
#include "features/guild/GuildManager.h"
#include "features/items/BaseItem.h"
#include "features/items/ItemVo.h"
#include "tables/FixedRows.h"
#include "tables/RowLookup.h"
#include "tables/guild_boss_war.h"
#include "tables/guild_core.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/text/HtmlUtils.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"

namespace kt {

namespace {

using W = WndNameDefine;

using widget::keyText;

} // namespace

// The flag keeps a second opening from adding another grid to the content and binding the button
// again.
void GuildWelfareWnd::init() {
    if (m_isinit) {
        return;
    }
    m_isinit = true;
    engine::GameObject* go = gameObject();
    keyText(widget::labelAt(go, "titleLb"), "GUILD_LANGUAGE_WELFARE_TITLE_STR");
    keyText(widget::labelAt(go, "left/titleLb"), "GUILD_LANGUAGE_WELFARE_TITLE_STR");
    keyText(widget::labelAt(go, "left/levelstrLb"), "GUILD_LANGUAGE_WELFARE_LEVEL_STR");
    keyText(widget::labelAt(go, "left/posstrLb"), "GUILD_LANGUAGE_WELFARE_POS_STR");
    keyText(widget::labelAt(go, "left/contributestrLb"), "GUILD_LANGUAGE_WELFARE_DENOTE_STR");
    keyText(widget::labelAt(go, "right/scroll/content/tipLb"), "GUILD_LANGUAGE_WELFARE_TIP_STR");
    keyText(widget::labelAt(go, "right/scroll/content/pointstrLb"), "GUILD_LANGUAGE_WELFARE_GUILDBATTLE_REWARD_STR");
    keyText(widget::labelAt(go, "right/scroll/content/ownstrLb"), "GUILD_LANGUAGE_WELFARE_OWN_POINT_STR");
    keyText(widget::labelAt(go, "right/scroll/content/emptyLb"), "GUILD_LANGUAGE_WELFARE_GUILDBATTLE_REWARD_EMPTY_STR");
    keyText(widget::labelAt(go, "right/scroll/content/pointtipLb"), "GUILD_LANGUAGE_WELFARE_GUILDBATTLE_TIP_STR");
    keyText(widget::labelAt(go, "getbtn/btnLb"), "GUILD_LANGUAGE_WELFARE_GET_BTN_STR");
    keyText(widget::labelAt(go, "hadSp/Label"), "COMMON_HAD_CLAMINED_STR");
    // The right side scrolls as one: a grid with no rows of its own holds the content and its drag.
    if (engine::GameObject* content = widget::childAt(go, "right/scroll/content")) {
        auto* grid = content->AddComponent<QVGridList>();
        setUpGrid(*grid, {.direction = QVGridList::ScrollDirection::VERTICAL,
                          .colNum = 1,
                          .rowNum = 1,
                          .startX = 155,
                          .startY = -82,
                          .changePageDis = 100,
                          .irregularity = true});
        grid->init();
        // The grid is given no rows to take a size from, so the scrolled area is set from
        // constants; they have to change along with the layout of the content.
        grid->setContainerSize(CONTENT_W, CONTENT_H);
        m_scroll = grid;
    }
    closeOnRelease(widget::childAt(go, "btnClose"), W::GUILD_WELFARE_NAME, CloseSound::Back);
    // Only sends the request. The button stays as it is until updateSelfWelfareState() runs with a
    // changed p_welfare_stat.
    widget::onClick(widget::childAt(go, "getbtn"), this,
                    [](auto&) { Global::use<GuildManager>().send_guild_welfare_receive_c2s(); });
}

// The guild data is kept as a plain pointer and read again by later updates, so it must outlive
// its use here. The message's values are stored in the window, and the message itself is not kept.
void GuildWelfareWnd::setData(GuildData* data, std::shared_ptr<const qz_net::guild_welfare_info_s2c> msg,
                              engine::GameObject* itemCell) {
    if (!data || !msg) {
        LoggerHelper::Error("GuildWelfareWnd: opened without the guild or the welfare; nothing is shown");
        return;
    }
    m_data = data;
    m_itemCell = itemCell;
    m_base = msg->base_welfare;
    m_points = msg->w_occupy_welfare;
    m_small = msg->small_count;
    m_middle = msg->middle_count;
    m_big = msg->big_count;
    // Placed after the null check, so a refused call leaves the window unbuilt, and before the
    // first text is written.
    init();
    engine::GameObject* go = gameObject();
    widget::setText(widget::labelAt(go, "left/levelLb"), std::to_string(m_data->p_guild_level));
    // A position without a row clears the label, so no name from an earlier opening stays on it.
    const auto* pos = Proto::findRow<Proto::guild_pos_proto>(m_data->p_position, Proto::mayLack);
    widget::setText(widget::labelAt(go, "left/posLb"), pos ? std::string(pos->name) : std::string());
    widget::setText(widget::labelAt(go, "left/contributeLb"), std::to_string(m_data->p_contribute_today));
    updateSelfWelfareState();
    drawRewards();
}

void GuildWelfareWnd::updateSelfWelfareState() {
    if (!m_data) {
        return;
    }
    // Only CANGET shows the button. Every other state shows the hadSp mark instead, so the two are
    // never shown together.
    const bool canGet = m_data->p_welfare_stat == static_cast<int32_t>(GuildDefine::GuildWelfareState::CANGET);
    widget::show(widget::childAt(gameObject(), "getbtn"), canGet);
    widget::show(widget::childAt(gameObject(), "hadSp"), !canGet);
}

void GuildWelfareWnd::updateWelfareReward(const qz_net::guild_welfare_update_info_s2c& msg) {
    m_base = msg.base_welfare;
    m_points = msg.w_occupy_welfare;
    m_small = msg.small_count;
    m_middle = msg.middle_count;
    m_big = msg.big_count;
    // Before setData() has succeeded the window is not built and has no item cell to copy, so the
    // values are stored without drawing.
    if (m_data) {
        drawRewards();
    }
}

void GuildWelfareWnd::drawRewards() {
    drawRow(m_baseCells, m_base, "right/scroll/content/basenode");
    drawRow(m_pointCells, m_points, "right/scroll/content/pointnode");
    // The text for an empty list belongs to the point rewards alone; an empty base row simply
    // shows no items.
    widget::show(widget::childAt(gameObject(), "right/scroll/content/emptyLb"), m_points.empty());
    drawCounts();
}

// Fills the cells it has, hides those left over, then creates what is missing. With 3 cells and 5
// rewards, cells 0 to 2 are filled again and 3 and 4 are created; a later list of 2 fills 0 and 1
// and hides 2 to 4.
void GuildWelfareWnd::drawRow(std::vector<engine::Ref<BaseItem>>& cells, const std::vector<qz_net::rw>& rewards,
                              const char* holderPath) {
    auto itemOf = [](const qz_net::rw& r) {
        auto vo = std::make_shared<ItemVo>();
        // The item is returned even when its id is unknown, so the reward keeps its place in the
        // row and the ones after it do not shift.
        if (!vo->initDataByProtoId(r.protoid, r.count, 0)) {
            LoggerHelper::ErrorF("guild welfare: the reward {} is not an item the tables know; its cell stays blank",
                                 r.protoid);
        }
        return vo;
    };
    for (size_t i = 0; i < cells.size(); ++i) {
        if (!cells[i]) {
            continue;
        }
        const bool used = i < rewards.size();
        cells[i]->gameObject()->SetActive(used);
        if (used) {
            cells[i]->SetData(itemOf(rewards[i]));
        }
    }
    // Checked only after the existing cells are filled, so they follow the new list even when no
    // more can be made. The error is logged only if some rewards are left without a cell.
    engine::GameObject* holder = widget::childAt(gameObject(), holderPath);
    if (!holder || !m_itemCell) {
        if (rewards.size() > cells.size()) {
            LoggerHelper::Error("GuildWelfareWnd: no item cell or no place for the rewards; some are not shown");
        }
        return;
    }
    for (size_t i = cells.size(); i < rewards.size(); ++i) {
        engine::GameObject* go = engine::Instantiate(m_itemCell.get(), holder);
        go->SetActive(true);
        go->transform()->setLocalScale({1, 1, 1});
        // The place comes from the index in the whole row, not from the count of new cells: the
        // cell with index 3 stands at three times ITEM_STEP, whenever it was created.
        go->transform()->setLocalPosition({ITEM_STEP * static_cast<float>(i), 0, 0});
        auto* item = go->AddComponent<BaseItem>();
        item->SetData(itemOf(rewards[i]));
        cells.emplace_back(item);
    }
}

// Writes the three counts and lines the labels up from left to right, so the order of the array is
// the order on the screen.
void GuildWelfareWnd::drawCounts() {
    struct Kind {
        const char* label;
        const Proto::FixedRow<Proto::guild_war_point_type_proto>& row;
        int32_t count;
    };
    const Kind kinds[3] = {{"right/scroll/content/smallLb", Proto::fixed_rows::GUILD_WAR_POINTS_SMALL, m_small},
                           {"right/scroll/content/middleLb", Proto::fixed_rows::GUILD_WAR_POINTS_MIDDLE, m_middle},
                           {"right/scroll/content/bigLb", Proto::fixed_rows::GUILD_WAR_POINTS_BIG, m_big}};
    engine::ui::UILabel* before = nullptr;
    for (const Kind& k : kinds) {
        auto* lb = widget::labelAt(gameObject(), k.label);
        const auto* row = k.row.find("its points are not named");
        const std::string name = row ? std::string(row->des) : std::string();
        // The count has its own colour inside that of the whole text. A count of 2 reads as the
        // name followed by (2), or as (2) alone when the row is not found.
        widget::setText(
            lb, HtmlUtils::getWidgetColorText(
                    name + "(" + HtmlUtils::getWidgetColorText(std::to_string(k.count), "ffffff") + ")", "ffffc8"));
        // The text of the label before is already written, so its printed width is the current
        // one. With that label at x 20 and 90 wide, this one goes to 20 + 90 + 10 = 120. The first
        // label keeps its place from the layout.
        if (lb && before) {
            const engine::Vector3 prev = before->transform()->localPosition();
            const engine::Vector3 own = lb->transform()->localPosition();
            lb->transform()->setLocalPosition({prev.x + static_cast<float>(before->printedWidth()) + 10, own.y, 0});
        }
        // A label the layout lacks is skipped, and the next one lines up after the last that was
        // found.
        if (lb) {
            before = lb;
        }
    }
}

} // namespace kt
