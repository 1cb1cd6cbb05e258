#pragma once
// The player's heroes, the lord left out, in two columns: portrait, stars, level, attack,
// fighting power and the line-up marker. The chat window opens it; choosing a hero does nothing
// yet, since nothing settles what the chat window would do with one.
#include "engine/Ref.h"
#include "features/hero_window/RoleWindow.h"

#include <string_view>

namespace kt {

class QVGridList;

class RoleSelectWnd : public RoleWindow {
public:
    std::string_view typeName() const override { return "RoleSelectWnd"; }
    void onLoadFin() override;
    void updateWnd();
    void onCloseWnd();

    engine::Ref<QVGridList> m_rolegrid;

private:
    bool m_isInit = false;
};

} // namespace kt
