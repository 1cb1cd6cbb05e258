#pragma once
// "VipEffectWnd": the privileges of two neighbouring VIP levels side by side, under a header with
// the player's own level and experience. The arrows page the pair; the header stays as drawn.
#include "engine/Ref.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace kt {

namespace engine {
class GameObject;
namespace ui {
class UILabel;
}
} // namespace engine
class QVGridList;
struct GridSetup;

// The player's VIP header under `root`: "currentLb", "nextLb", "expBar" and "expLb".
void drawVipHeader(engine::GameObject* root);

// A grid without data on `content` (the child of a clipping panel), so what `content` holds can be
// dragged; none without `content`.
QVGridList* vipDragArea(engine::GameObject* content, const GridSetup& setup);
// Makes the drag area as tall as the tallest of `labels`, so their whole text can be reached.
void fitDragArea(QVGridList* grid, int32_t width, std::initializer_list<engine::ui::UILabel*> labels);

class VIPEffectWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    std::string_view typeName() const override { return "VIPEffectWnd"; }

    // -1: the player's current level on the left.
    void setData(int32_t vipLevel);
    void initWnd();
    void onLeft();
    void onRight();
    int32_t currentLevel() const { return m_currentvipLevel; }
    QVGridList* dragArea() const { return m_grid.get(); }

private:
    void drawWhenReady() override { initWnd(); }
    void init();
    void initVIPEffect();

    int32_t m_currentvipLevel = 0;
    // The columns' drag area: a grid without data, so long privilege lists scroll.
    engine::Ref<QVGridList> m_grid;
};

} // namespace kt
