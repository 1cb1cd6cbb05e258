#pragma once
// Set-up of the queue and resource windows: the four window names the construct queue manager
// serves ("ConstructSpeedUpWnd", "ResUnenougthWnd", "ResUseAddWnd", "ConstructMultiUseWnd"),
// registered with each start's window manager, and the answers this feature gives the city
// (resource output limits, and the tap on a resource building that collects).
#include "core/Args.h"
#include "features/city/queues/ConstructQueueVo.h"

namespace kt {

// The queue an opener handed over: the record itself, or the main screen's copy of it (looked up
// by its id); none for anything else.
ConstructQueueVoPtr queueOfArg(const Args& list, size_t i);

void registerCityQueueWindows();
void installCityQueueServices();

} // namespace kt
