/*
 * Builds the two-tab bar for a camp window by pairing each label key with the layout button of the
 * same index and handing the button, label and icon to the bar.
 */
#include "features/camp/CampTabs.h"

#include "core/log/LoggerHelper.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/widgets/QVIconTab.h"

namespace kt {

void addCampTabs(QVIconTab& bar, engine::GameObject* tags, const std::array<const char*, 2>& labels,
                 std::string_view owner) {
    static constexpr const char* BUTTONS[2] = {"btn1", "btn2"};
    for (size_t i = 0; i < labels.size(); ++i) {
        engine::GameObject* btnGo = widget::childAt(tags, BUTTONS[i]);
        auto* btn = btnGo ? btnGo->GetComponent<engine::ui::UIButton>() : nullptr;
        auto* lb = widget::labelAt(btnGo, "btnLb");
        widget::setText(lb, UIUtils::lanStr(labels[i]));
        // A node that lacks its button component still gets its label text, but it is not added
        // and the loop goes on.
        if (!btn) {
            LoggerHelper::ErrorF("{}: the layout has no tab {}", owner, BUTTONS[i]);
            continue;
        }
        bar.addBtn(
            QVIconButton(btn, lb, widget::spriteAt(btnGo, "iconsp"), "2ji_yeqian_di", "jiugongge_touming_di", 2));
    }
    bar.isSetEnabled = false;
}

} // namespace kt
