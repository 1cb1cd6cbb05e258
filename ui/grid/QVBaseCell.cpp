/*
 * Derives a cell's lookup id from its data, and sets a cell up when data arrives: registEvent at
 * the first SetCellData, then initCell at each one.
 */
#include "ui/grid/QVBaseCell.h"

#include "core/log/LoggerHelper.h"
#include "engine/ui/UILabel.h"
#include "ui/windows/UIServices.h"

#include <algorithm>

namespace kt {

GridDataId QVBaseCell::GetDataId() {
    GridData d = GetData();
    if (auto n = d.asNumber()) {
        return *n;
    }
    if (const std::string* t = d.asText()) {
        return *t;
    }
    // Data that is neither a number nor a text has no id, and GetCellById finds nothing by an
    // empty id.
    return {};
}

void NewQVBaseCell::init() {
    registEvent();
    is_init = true;
}

// The data isn't kept here, so a subclass that needs it in initCell has to store it before calling
// this.
void NewQVBaseCell::SetCellData(const GridData& /*data*/) {
    if (!is_init) {
        init();
    }
    is_havedata = true;
    initCell();
}

void NewQVBaseCell::initFixLb(const std::vector<engine::ui::UILabel*>& lbList,
                              const std::vector<std::string>& strList) {
    if (lbList.empty() || strList.empty()) {
        return;
    }
    if (lbList.size() != strList.size()) {
        LoggerHelper::WarningF("cell: {} fixed labels for {} keys", lbList.size(), strList.size());
    }
    const size_t n = std::min(lbList.size(), strList.size());
    for (size_t i = 0; i < n; ++i) {
        if (lbList[i]) {
            lbList[i]->setText(Services<UIServices>::call("language texts", &UIServices::getLanStr, strList[i], {})
                                   .value_or(std::string()));
        }
    }
}

} // namespace kt
