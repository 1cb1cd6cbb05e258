#pragma once
// The state of the log's current file, for the program that owns the log: a run that must leave
// nothing behind, and the count of entries the file refused.
#include <cstdint>
#include <string>

namespace kt::logfile {

// The log's writer becomes one that writes nowhere and makes no folder.
void writeNowhere();
// Entries the current writer's file refused (a full disk, say), and why the first of them was
// refused; flush the log first to count every entry handed off.
uint64_t lostEntries();
std::string lostReason();

} // namespace kt::logfile
