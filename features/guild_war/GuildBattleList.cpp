/*
 * Completes the grid settings an owner passed in and attaches the finished list, and for pop-ups
 * also the title and close button, to nodes found below a layout root.
 */
#include "features/guild_war/GuildBattleList.h"

#include "ui/grid/QVGridList.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/windows/CloseButton.h"

namespace kt {

// Only unset fields are filled: a setup with colNum 3 and no rowNum leaves here with 3 and 1.
GridSetup guildBattleFixedRows(GridSetup setup) {
    setup.direction = setup.direction.value_or(QVGridList::ScrollDirection::VERTICAL);
    setup.colNum = setup.colNum.value_or(1);
    setup.rowNum = setup.rowNum.value_or(1);
    setup.changePageDis = setup.changePageDis.value_or(100);
    setup.totaladd = setup.totaladd.value_or(false);
    return setup;
}

bool addGuildBattleList(engine::Ref<QVGridList>& slot, engine::GameObject* root, std::string_view cellPath,
                        std::string_view contentPath, GridSetup setup,
                        std::function<void(engine::GameObject*)> onCreate, QVGridList* othergrid) {
    // Overwrites any dampen the caller had set, unlike the settings above, which keep the caller's
    // value.
    setup.dampen = GridSetup::Dampen{.speed = 15.0f, .maxMomentum = 70.0f, .amount = 50.0f};
    QVGridList* grid = addGrid(widget::childAt(root, contentPath), widget::childAt(root, cellPath), std::move(setup));
    if (!grid) {
        return false;
    }
    // Added before init, so rows made while the grid first lays out reach onCreate too.
    grid->OnCreateCell.add(std::move(onCreate));
    slot = grid;
    grid->init(othergrid);
    return true;
}

bool setUpGuildBattleListWnd(engine::Ref<QVGridList>& slot, engine::GameObject* root, const std::string& titleKey,
                             std::string_view wndName, std::string_view cellPath, GridSetup setup,
                             std::function<void(engine::GameObject*)> onCreate) {
    // Title and close button are set first, so the window can be closed even when the list's nodes
    // are missing.
    widget::keyText(widget::labelAt(root, "titleLb"), titleKey);
    closeOnRelease(widget::childAt(root, "closeBtn"), wndName, CloseSound::Back);
    return addGuildBattleList(slot, root, cellPath, "contentview/content", std::move(setup), std::move(onCreate));
}

} // namespace kt
