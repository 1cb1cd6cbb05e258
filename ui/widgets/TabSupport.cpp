#include "ui/widgets/TabSupport.h"

#include <algorithm>

namespace kt {

namespace {

bool inRange(int32_t index, size_t tabCount) {
    return index >= 0 && static_cast<size_t>(index) < tabCount;
}

} // namespace

bool isTabOff(const std::vector<int32_t>& off, int32_t index) {
    return std::find(off.begin(), off.end(), index) != off.end();
}

bool switchTabOff(std::vector<int32_t>& off, int32_t index, size_t tabCount) {
    if (!inRange(index, tabCount) || isTabOff(off, index)) {
        return false;
    }
    off.push_back(index);
    return true;
}

void switchTabOn(std::vector<int32_t>& off, int32_t index, size_t tabCount) {
    if (!inRange(index, tabCount)) {
        return;
    }
    if (auto it = std::find(off.begin(), off.end(), index); it != off.end()) {
        off.erase(it);
    }
}

} // namespace kt
