/*
 * Supplies the calendar parts a sign-in window is put together from: weekday heads, a grid of day
 * cells and the reward boxes. A window takes its boxes once with takeSignBoxes and then hands the
 * same list to fillSignBoxes at each redraw.
 */
#include "features/sign_in/SignCalendar.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "engine/GameObject.h"
#include "features/login/serverlist/ServerDataTimeManager.h"
#include "features/sign_in/SignCells.h"
#include "ui/grid/QVGridList.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"

#include <string>
#include <utility>

namespace kt {

void setSignWeekLabels(engine::GameObject* root, std::string_view folder) {
    // Sunday pairs with text key 7 although it stands first. The node names have to match the
    // layout as they are.
    static constexpr std::pair<const char*, const char*> WEEK[] = {
        {"sundayLb", "SIGN_LANGUAGE_WEEK_STR_7"},  {"mondayLb", "SIGN_LANGUAGE_WEEK_STR_1"},
        {"tuesdayLb", "SIGN_LANGUAGE_WEEK_STR_2"}, {"wedLb", "SIGN_LANGUAGE_WEEK_STR_3"},
        {"forLb", "SIGN_LANGUAGE_WEEK_STR_4"},     {"fiveLb", "SIGN_LANGUAGE_WEEK_STR_5"},
        {"sixLb", "SIGN_LANGUAGE_WEEK_STR_6"}};
    for (const auto& [name, key] : WEEK) {
        widget::setText(widget::labelAt(root, std::string(folder) + name), UIUtils::lanStr(key));
    }
}

QVGridList* addSignDayGrid(engine::GameObject* content, engine::GameObject* dayCell, GridSetup setup) {
    QVGridList* grid = addGrid(content, dayCell, setup);
    if (grid) {
        // The handler is added before init(), so cells created during it get their SignCell too. A
        // template that already carries one is left alone.
        grid->OnCreateCell.add([](engine::GameObject* c) {
            if (c && !c->GetComponent<SignCell>()) {
                c->AddComponent<SignCell>();
            }
        });
        grid->init();
    }
    return grid;
}

std::vector<engine::Ref<SignAccCell>> takeSignBoxes(engine::GameObject* root, std::string_view folder) {
    std::vector<engine::Ref<SignAccCell>> boxes;
    for (const char* name : {"boxone", "boxtwo", "boxthree", "boxfore", "boxfive"}) {
        // A missing node is skipped and the later boxes move up: without "boxtwo", "boxthree"
        // lands at index 1 and shows the second reward.
        if (engine::GameObject* box = widget::childAt(root, std::string(folder) + name)) {
            boxes.emplace_back(box->GetOrAddComponent<SignAccCell>());
        }
    }
    return boxes;
}

void fillSignBoxes(const std::vector<engine::Ref<SignAccCell>>& boxes, std::string_view where) {
    const std::vector<int32_t> ids = signBoxOrder();
    if (ids.size() > boxes.size()) {
        LoggerHelper::WarningF("sign_in_acc_proto has {} boxes; {} shows the first {}", ids.size(), where,
                               boxes.size());
    }
    // Pairs ids and boxes by position up to the shorter list; boxes past the last id are not
    // touched.
    for (size_t i = 0; i < ids.size() && i < boxes.size(); ++i) {
        if (boxes[i]) {
            boxes[i]->setData(ids[i]);
        }
    }
}

DateTime signServerDate() {
    if (Global::get<ServerDataTimeManager>()) {
        return Global::get<ServerDataTimeManager>()->getCurrentDateTime();
    }
    return Global::use<ServerDataTimeManager>().getCurrentDateTime();
}

} // namespace kt
