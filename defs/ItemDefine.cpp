#include "defs/ItemDefine.h"

namespace kt {

std::string_view ItemDefine::getQualityKuang(int32_t quality) {
    switch (quality) {
    case 2:
        return ITEMQUALITYKUANG_2;
    case 3:
        return ITEMQUALITYKUANG_3;
    case 4:
        return ITEMQUALITYKUANG_4;
    case 5:
        return ITEMQUALITYKUANG_5;
    case 6:
        return ITEMQUALITYKUANG_6;
    case 7:
        return ITEMQUALITYKUANG_7;
    default:
        return ITEMQUALITYKUANG_1;
    }
}

} // namespace kt
