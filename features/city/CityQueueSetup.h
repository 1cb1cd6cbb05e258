#pragma once
// Set-up of the construct queues' and the resource buildings' windows: the four window names the
// construct queue manager serves ("ConstructSpeedUpWnd", "ResUnenougthWnd", "ResUseAddWnd",
// "ConstructMultiUseWnd"), registered with each start's window manager, the tap on a resource
// building that collects, and what the resource buildings answer the tutorial, the resource bars
// and the lord's information window.
namespace kt {

void registerCityQueueWindows();
void installCityQueueServices();
void installResourceHooks();
void installQueueGuideTargets();

} // namespace kt
