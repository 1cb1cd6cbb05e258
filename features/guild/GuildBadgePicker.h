#pragma once
// The badge picker that the guild's creation and its badge change share: under a layout's
// "badgeview/content", the free badges in rows, then the paid ones in a section below them; one
// badge is selected at a time.
#include "core/KetravoBehaviour.h"
#include "engine/Ref.h"
#include "engine/Signal.h"

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace kt {

class GuildFalgCell;
class QVGridList;

// One badge: its picture (a tap chooses it), its selection mark and, for a paid badge, its price.
class GuildBadgeCell : public KetravoBehaviour {
public:
    void setData(int32_t badgeId);
    void setSelect(bool on);
    bool isSelected() const;
    int32_t badgeId() const { return m_badgeId; }

    engine::Signal<int32_t> OnChoosed;

protected:
    // Redraws the price node: hidden for a free badge (or one without a row), else `showPaid`.
    void updatePrice();
    // The shown price node of a paid badge.
    virtual void showPaid(int32_t costType, int32_t costCount) = 0;

private:
    void init();
    engine::Ref<GuildFalgCell> m_flagcell;
    bool is_init = false;
    int32_t m_badgeId = 0;
};

// What the two pickers differ in.
struct GuildBadgeLayout {
    int perRow = 5;
    // Height the list adds below the two sections.
    int tail = 0;
    // Who logs a missing template or section.
    std::string_view owner;
};

class GuildBadgePickerBase {
public:
    static constexpr int CELL_W = 160;
    static constexpr int FREE_ROW_H = 200;
    static constexpr int PAID_ROW_H = 260;

    // A section's height: whole rows, one row even when it is empty, so it keeps its place.
    static int sectionHeight(int count, int perRow, int rowHeight) { return rowHeight * ((count - 1) / perRow + 1); }

    // The section titles and the list's grid under `root`.
    void init(engine::GameObject* root);
    // Marks the badge's cell alone as selected.
    void select(int32_t badgeId);
    int32_t selected() const { return m_selected; }
    QVGridList* grid() const { return m_grid.get(); }

protected:
    using MakeCell = std::function<GuildBadgeCell*(engine::GameObject*)>;
    // Places a copy of `cellTemplate` per badge of the table and gives it a cell from `make`; a
    // tap on a cell selects it.
    void place(const engine::Anchored& owner, engine::GameObject* cellTemplate, const GuildBadgeLayout& layout,
               const MakeCell& make);

private:
    engine::Ref<engine::GameObject> m_root;
    engine::Ref<QVGridList> m_grid;
    std::vector<engine::Ref<GuildBadgeCell>> m_all;
    engine::Connections m_subs;
    int32_t m_selected = 0;
};

// The picker with the window's own kind of cell.
template <class Cell> class GuildBadgePicker : public GuildBadgePickerBase {
public:
    // The cells of every badge in the table.
    void build(const engine::Anchored& owner, engine::GameObject* cellTemplate, const GuildBadgeLayout& layout) {
        place(owner, cellTemplate, layout, [this](engine::GameObject* go) -> GuildBadgeCell* {
            auto* cell = go->AddComponent<Cell>();
            m_cells.emplace_back(cell);
            return cell;
        });
    }
    const std::vector<engine::Ref<Cell>>& cells() const { return m_cells; }

private:
    std::vector<engine::Ref<Cell>> m_cells;
};

} // namespace kt
