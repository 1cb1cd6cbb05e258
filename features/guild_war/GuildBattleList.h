#pragma once
// The lists of the guild war's windows and rows. All of them coast the same way after a drag, and
// all but the reports' hold a fixed set of rows in the same view, so those settings live here and
// an owner names only its cell, its start and its gap.
#include "engine/Ref.h"
#include "tables/FixedRows.h"
#include "ui/grid/GridSetup.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace kt {

// The sizes of a guild war point, small to big, in the order the apply windows show them.
inline constexpr std::array<const Proto::FixedRow<Proto::guild_war_point_type_proto>*, 3> GUILD_WAR_POINT_TYPES = {
    &Proto::fixed_rows::GUILD_WAR_POINTS_SMALL, &Proto::fixed_rows::GUILD_WAR_POINTS_MIDDLE,
    &Proto::fixed_rows::GUILD_WAR_POINTS_BIG};

// `setup` with the fixed-rows settings (vertical, one column, one row, a 920 by 340 view, no cell
// per item) wherever it leaves them unset.
GridSetup guildBattleFixedRows(GridSetup setup);

// The grid on `contentPath` below `root`, its rows made from the node `cellPath`, each new row
// handed to `onCreate`. The grid is in `slot` before it first lays out, since a row's set-up may
// reach its owner's grid. False, with `slot` untouched, when the layout lacks either node.
bool addGuildBattleList(engine::Ref<QVGridList>& slot, engine::GameObject* root, std::string_view cellPath,
                        std::string_view contentPath, GridSetup setup,
                        std::function<void(engine::GameObject*)> onCreate, QVGridList* othergrid = nullptr);

// The fixed parts of a pop-up window that is one list: its title, its close button, and the list
// on "contentview/content" with its rows made from `cellPath`. False when the list is missing.
bool setUpGuildBattleListWnd(engine::Ref<QVGridList>& slot, engine::GameObject* root, const std::string& titleKey,
                             std::string_view wndName, std::string_view cellPath, GridSetup setup,
                             std::function<void(engine::GameObject*)> onCreate);

} // namespace kt
