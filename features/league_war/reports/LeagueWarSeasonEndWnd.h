#pragma once
// The notice that the war's season is over: its confirmation leaves the camp's scene.
#include "ui/windows/BaseWnd.h"

namespace kt {

class LeagueWarSeasonEndWnd : public BaseWnd {
public:
    std::string_view typeName() const override { return "LeagueWarSeasonEndWnd"; }
    void _Awake() override;

private:
    bool m_isinit = false;
};

} // namespace kt
