#pragma once
// The table files of this process whose text or overlay was handed in but could not be read, each
// once, in the order they failed. A run reports them at its end as it reports a table file that
// could not be loaded: a table that answers no rows is a broken run even when nothing else stops it.
#include <string>
#include <vector>

namespace Proto {

std::vector<std::string> unreadableTableFiles();
void forgetUnreadableTableFiles();

} // namespace Proto
