#pragma once
// Leaving a guild activity's scene for the main city: once the city is back, the guild window
// opens over the loaded guild hall and the scene change's loading screen closes.
#include "core/Args.h"

#include <string_view>

namespace kt {

// `who` names the activity in the log line about a city without a guild hall (the window then
// opens without it); `guildWndArgs` go to the guild window's open.
void backToGuildHall(std::string_view who, Args guildWndArgs);

} // namespace kt
