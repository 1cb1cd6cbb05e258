// The ways to the window framework's own windows: the dialogs come through the dialog service, as
// every feature's question to the player does.
#include "app/tests/walk/WalkWays.h"
#include "defs/WndNameDefine.h"
#include "ui/utils/UIUtils.h"
#include "ui/windows/DialogManager.h"

namespace kt::testing {
namespace {

// The question a player meets when leaving the game for the login, with the close button shown.
DialogArgs leaveGameQuestion() {
    DialogArgs args;
    args.info = UIUtils::lanStr("DIALOG_RETURN_LOGIN");
    args.IsShowcloseBtn = true;
    return args;
}

const WalkWays frameworkWays{
    {WndNameDefine::COMMON_DIALOG,
     {[](WalkContext&) { Global::use<DialogManager>().ShowCommonDialog(leaveGameQuestion()); }, {}}},
    {WndNameDefine::TOP_DIALOG,
     {[](WalkContext&) { Global::use<DialogManager>().ShowTopDialog(leaveGameQuestion()); }, {}}},
};

} // namespace
} // namespace kt::testing
