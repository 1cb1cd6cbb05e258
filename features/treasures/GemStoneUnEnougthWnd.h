#pragma once
// The window offered when a stone upgrade lacks stones of the level it consumes: how many of the
// missing stones the lower stones in the bag make at once, with the one request that composes
// them; or, when they make none, the ways to get stones (the campaign field and the shop).
#include "defs/WndNameDefine.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace kt {

class GemStoneUnEnougthWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    static constexpr std::string_view WND = WndNameDefine::GEMSTONE_UNENOUGTH_WND_NAME;

    std::string_view typeName() const override { return "GemStoneUnEnougthWnd"; }
    void setData(int32_t protoId, int32_t needcount);

    void onClickGoField();
    void onClickGoShop();
    void onClickSure();

    int32_t m_protoId = 0;
    int32_t m_needcount = 0;
    int32_t m_cancomposecount = 0;

private:
    void drawWhenReady() override { fill(); }
    void init();
    void fill();
};

} // namespace kt
