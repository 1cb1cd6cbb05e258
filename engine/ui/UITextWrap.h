#pragma once
// Line breaking for the toolkit's labels: breaks inserted so that every line fits a width under
// the metric model of UIText.h, and the text cut where it overflows a height or a line count.
// Markup codes take no room, and may be closed and reopened around each inserted break.
#include "engine/ui/UIText.h"

#include <string>
#include <string_view>

namespace kt::engine::ui::text {

struct WrapOptions {
    float width = 0;           // <= 0: no limit
    float height = 0;          // <= 0: no limit
    int maxLines = 0;          // <= 0: no limit
    bool wordWrap = true;      // break at the last space (or beside a wide character) that fits; else at the character
    bool reopenMarkup = false; // close open colour and style codes before each inserted break and reopen them after
};

// Inserts line breaks so that every line fits the width. A space at a break becomes the break.
// Lines beyond the height or the line count are cut. Returns false when text had to be cut.
bool wrap(const Settings& s, std::string_view text, const WrapOptions& opt, std::string& out);

} // namespace kt::engine::ui::text
