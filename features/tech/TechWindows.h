#pragma once
#include "defs/WndNameDefine.h"
// The technology windows' names and their registration with the window framework: each open
// handler hands the window its open argument (a technology record, or the technology building's
// record) and the layouts loaded after its own.
#include <string_view>

namespace kt {

void registerTechWindows();

} // namespace kt
