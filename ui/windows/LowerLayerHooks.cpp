#include "ui/windows/LowerLayerHooks.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "core/tables/TableLoadServices.h"
#include "net/NetHooks.h"
#include "ui/windows/DialogManager.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/RootHooks.h"

namespace kt {
namespace {

DialogCallback forward(std::function<void()> fn) {
    return [fn = std::move(fn)](MessageResult) {
        if (fn) {
            fn();
        }
    };
}

// The session's dialog service; none before the set-up made it.
DialogManager* sessionDialogs() {
    if (!Global::get<DialogManager>()) {
        LoggerHelper::Warning("a dialog was asked for before the dialog service exists; it is not shown", false);
    }
    return Global::get<DialogManager>().get();
}

} // namespace

void installLowerLayerHooks() {
    installRootHooks();
    Services<TableLoadServices>::get().showTopDialog = [](const RestartDialogRequest& r) {
        DialogManager* dialogs = sessionDialogs();
        if (!dialogs) {
            return false;
        }
        DialogArgs a;
        a.info = r.info;
        a.showBtnType = DialogShowBtnType::ONE;
        a.btnMidstr = r.buttonText;
        a.btnMidFunc = forward(r.onButton);
        return dialogs->ShowTopDialog(a);
    };

    NetHooks& net = Services<NetHooks>::get();
    net.showTopDialog = [](TopDialogRequest r) {
        DialogManager* dialogs = sessionDialogs();
        if (!dialogs) {
            return false;
        }
        DialogArgs a;
        a.info = std::move(r.text);
        a.btnLeftstr = std::move(r.leftText);
        a.btnLeftFunc = forward(std::move(r.onLeft));
        a.btnRightstr = std::move(r.rightText);
        a.btnRightFunc = forward(std::move(r.onRight));
        return dialogs->ShowTopDialog(a);
    };
    net.hideWindow = [](const std::string& windowName) {
        if (Global::get<PopWindowManager>()) {
            Global::get<PopWindowManager>()->hide(windowName, {});
        }
    };
}

} // namespace kt
