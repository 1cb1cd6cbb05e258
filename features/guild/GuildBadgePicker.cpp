/*
 * Lays out one cell per badge of the table and keeps one of them selected. init() must come first,
 * as it stores the root and adds the scrolling grid that place() relies on. place() splits the
 * table into free and paid badges, positions the copies itself and uses the grid only for the
 * height of its container. A tap runs from the cell's OnChoosed signal to select(), which updates
 * every cell's mark and the stored id.
 */
#include "features/guild/GuildBadgePicker.h"

#include "core/log/LoggerHelper.h"
#include "engine/Instantiate.h"
#include "features/guild/GuildFalgCell.h"
#include "tables/RowIds.h"
#include "tables/RowLookup.h"
#include "tables/guild_core.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"

#include <charconv>

namespace kt {

// Cell.

void GuildBadgeCell::init() {
    // setData() and setSelect() both come through here, so the tap is connected once, whichever of
    // them runs first.
    if (is_init) {
        return;
    }
    is_init = true;
    if (engine::GameObject* flag = widget::childAt(gameObject(), "flagSp")) {
        m_flagcell = flag->GetOrAddComponent<GuildFalgCell>();
        widget::onRowClick(flag, this, [](GuildBadgeCell& c) {
            // Sends the badge the cell holds at the moment of the tap.
            if (!c.OnChoosed.empty()) {
                c.OnChoosed.emit(c.m_badgeId);
            }
        });
    }
}

void GuildBadgeCell::setData(int32_t badgeId) {
    init();
    // Stored before updatePrice(), which finds the row by it; a showPaid() override may read
    // badgeId() as well.
    m_badgeId = badgeId;
    if (m_flagcell) {
        m_flagcell->setBadgeId(badgeId, true);
    }
    updatePrice();
}

void GuildBadgeCell::updatePrice() {
    const auto* row = Proto::findRow<Proto::guild_badge_proto>(m_badgeId, Proto::mayLack);
    engine::GameObject* buynode = widget::childAt(gameObject(), "buynode");
    // A cost type of 0 marks a free badge, the same test that place() uses to choose the section.
    if (!row || row->cost_type == 0) {
        widget::show(buynode, false);
        return;
    }
    widget::show(buynode, true);
    showPaid(row->cost_type, row->cost_count);
}

void GuildBadgeCell::setSelect(bool on) {
    init();
    widget::show(widget::childAt(gameObject(), "selectSp"), on);
}

// No flag is stored: the mark's active state is the answer, and a cell without a mark counts as
// not selected.
bool GuildBadgeCell::isSelected() const {
    engine::GameObject* mark = gameObject()->findChild("selectSp");
    return mark && mark->activeSelf();
}

// Picker.

void GuildBadgePickerBase::init(engine::GameObject* root) {
    m_root = root;
    widget::setText(widget::labelAt(root, "badgeview/content/normalnode/titleLb"),
                    UIUtils::lanStr("GUILD_LANGUAGE_NORMAL_FLAG_STR"));
    widget::setText(widget::labelAt(root, "badgeview/content/highnode/titleLb"),
                    UIUtils::lanStr("GUILD_LANGUAGE_HIGH_FLAG_STR"));
    if (engine::GameObject* content = widget::childAt(root, "badgeview/content")) {
        auto* grid = content->AddComponent<QVGridList>();
        setUpGrid(*grid, {.direction = QVGridList::ScrollDirection::VERTICAL,
                          .startX = 176,
                          .startY = -62,
                          .riskDis = -10,
                          .changePageDis = 100,
                          .irregularity = true});
        grid->init();
        m_grid = grid;
    }
}

// Call it once per picker, since cells are appended to m_all and a second call would add a second
// set. layout.perRow must not be 0, as it is a divisor. The tap handlers hold this picker's
// address, so it must stay where it is afterwards.
void GuildBadgePickerBase::place(const engine::Anchored& owner, engine::GameObject* cellTemplate,
                                 const GuildBadgeLayout& layout, const MakeCell& make) {
    std::vector<int32_t> free;
    std::vector<int32_t> paid;
    Proto::guild_badge_proto::Instance().ListItem([&](const Proto::guild_badge_protoItem& row) {
        const auto number = Proto::decimalRowId<Proto::guild_badge_proto>(row.id);
        // A row whose id does not read as a number is left out, because cells and selection work
        // with int32_t ids.
        if (!number) {
            return;
        }
        const int32_t id = *number;
        (row.cost_type == 0 ? free : paid).push_back(id);
    });
    engine::GameObject* root = m_root.get();
    engine::GameObject* freeNode = widget::childAt(root, "badgeview/content/normalnode");
    engine::GameObject* paidNode = widget::childAt(root, "badgeview/content/highnode");
    engine::GameObject* freeContent = widget::childAt(freeNode, "content");
    engine::GameObject* paidContent = widget::childAt(paidNode, "content");
    if (!cellTemplate || !freeContent || !paidContent) {
        LoggerHelper::ErrorF("{}: no badge cell template or no badge sections; no badge is offered", layout.owner);
        return;
    }
    const int perRow = layout.perRow;
    auto add = [&](engine::GameObject* parent, int32_t id, engine::Vector3 at) {
        engine::GameObject* cellGo = engine::Instantiate(cellTemplate, parent);
        cellGo->SetActive(true);
        cellGo->transform()->setLocalScale(engine::Vector3::one());
        cellGo->transform()->setLocalPosition(at);
        // The concrete cell type comes from the caller; setData() then reaches its showPaid() for
        // a paid badge.
        GuildBadgeCell* cell = make(cellGo);
        cell->setData(id);
        m_subs += cell->OnChoosed.connect(owner, [this](int32_t badge) { select(badge); });
        m_all.emplace_back(cell);
    };
    for (size_t i = 0; i < free.size(); ++i) {
        const int n = static_cast<int>(i);
        // With 5 per row, index 6 falls in column 1 of row 1 and is placed at x = 160, y = -200.
        add(freeContent, free[i],
            {static_cast<float>(CELL_W * (n % perRow)), static_cast<float>(-FREE_ROW_H * (n / perRow)), 0.0f});
    }
    // Seven free badges at 5 per row take two rows, so 400. With none, (0 - 1) / 5 truncates to 0
    // and one row of 200 remains.
    const int freeH = sectionHeight(static_cast<int>(free.size()), perRow, FREE_ROW_H);
    engine::Vector3 paidAt = paidNode->transform()->localPosition();
    // The paid section hangs below the free one: for a free height of 400 its y is 456 under the
    // free node's. Only y changes.
    paidAt.y = freeNode->transform()->localPosition().y - static_cast<float>(freeH + 56);
    paidNode->transform()->setLocalPosition(paidAt);
    for (size_t i = 0; i < paid.size(); ++i) {
        const int n = static_cast<int>(i);
        add(paidContent, paid[i],
            {static_cast<float>(CELL_W * (n % perRow)), static_cast<float>(-PAID_ROW_H * (n / perRow) - 10), 0.0f});
    }
    if (m_grid) {
        // With free height 400, three paid badges (one row, 260) and a tail of 86, the container
        // is 746 high.
        m_grid->setContainerSize(600, freeH + sectionHeight(static_cast<int>(paid.size()), perRow, PAID_ROW_H) +
                                          layout.tail);
    }
}

// Also clears the other marks. An id that no cell has leaves every cell unmarked, yet selected()
// still returns it.
void GuildBadgePickerBase::select(int32_t badgeId) {
    for (const auto& cell : m_all) {
        if (cell) {
            cell->setSelect(cell->badgeId() == badgeId);
        }
    }
    m_selected = badgeId;
}

} // namespace kt
