#pragma once
// What each tab of the city window is: the window (map/) makes its information and sign-up tabs
// and the last-report tab (reports/), and hands each its data when it is chosen.
#include "core/Args.h"
#include "core/KetravoBehaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

#include <string_view>

namespace kt {

class LeagueWarCityBasePanel : public KetravoBehaviour {
public:
    std::string_view typeName() const override { return "LeagueWarCityBasePanel"; }
    // datas[0] is the tab's data; every tab shows it its own way.
    virtual void initPanel(const Args& datas) = 0;
    engine::Ref<engine::GameObject> p_flagcellGo;
    engine::Ref<engine::GameObject> p_itemcellGo;
};

} // namespace kt
