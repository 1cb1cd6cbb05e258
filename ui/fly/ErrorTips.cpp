/*
 * Passes the code on unchanged; FlyWordManager decides what is shown.
 */
#include "ui/fly/ErrorTips.h"

#include "core/Global.h"
#include "ui/fly/FlyWordManager.h"

namespace kt {

void showErrorTip(int32_t code) {
    Global::use<FlyWordManager>().showSystemError(code);
}

} // namespace kt
