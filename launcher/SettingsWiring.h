#pragma once
// The settings feature's manager in the registry's set-up, and what the launcher and the bag
// answer it: the in-process restart, the quality level, and the count of rename cards.
namespace kt {

void wireSettings();

} // namespace kt
