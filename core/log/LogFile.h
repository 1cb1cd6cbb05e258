#pragma once
// The state of the log's current file, for the program that owns the log: a run that must leave
// nothing behind.
#include <cstdint>
#include <string>

namespace kt::logfile {

// The log's writer becomes one that writes nowhere and makes no folder.
void writeNowhere();
} // namespace kt::logfile
