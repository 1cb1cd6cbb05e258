#pragma once
// The red-dot tip answers and the tutorial's target finders as they stand now, to be put back
// later: the returned call registers again every saved key that has no answer by then, with the
// connection it had, and leaves alone the keys answered meanwhile.
#include <functional>

namespace kt {

std::function<void()> saveTipSourcesAndGuideTargets();

} // namespace kt
