#include "defs/TeamDefine.h"

namespace kt::Module {

int32_t TeamDefine::getTypeBySpName(std::string_view name) {
    // Index 0 holds the empty text and stands for no bonus, so the walk starts at 1.
    for (size_t i = 1; i < AddSpArr.size(); ++i) {
        if (AddSpArr[i] == name) {
            return static_cast<int32_t>(i);
        }
    }
    return 0;
}

} // namespace kt::Module
