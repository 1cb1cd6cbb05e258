// The main screen's node groups per mode and per collapsed state, the three button layouts that
// close the gaps hidden buttons leave, and the collapse toggle.
#include "defs/UIDefine.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UISprite.h"
#include "features/mainui/HudUtil.h"
#include "features/mainui/MainUIPanels.h"
#include "features/mainui/MainUIWnd.h"
#include "ui/utils/WidgetAccess.h"

#include <algorithm>
#include <cmath>

namespace kt {

using engine::GameObject;
using H = HudNode;

namespace {

// Keep makes apply() leave the node's switch as it stands, so a state set elsewhere survives the
// mode change.
enum class Set { Off, On, Keep };
constexpr Set O = Set::Off;
constexpr Set I = Set::On;
constexpr Set K = Set::Keep;

// One node of the visibility step: a group, or a named child of a group, and its switch in the
// modes 1, 5 and 7 / 3 / 6.
struct VisRow {
    // With child null the row switches the group itself; otherwise it switches the node of that
    // name found under the group.
    H group;
    const char* child;
    Set city;
    Set field;
    Set camp;
};

// Full state of the expanded screen. In mode 3, for instance, FieldEvent goes on, CityEvent and
// ResBar go off, and backTownBtn is left as it was.
const VisRow EXPANDED[] = {
    {H::TopRight, nullptr, I, I, I},      {H::TopLeft, nullptr, I, I, I},      {H::BottomLeft, nullptr, I, I, I},
    {H::EventColumn, nullptr, I, I, O},   {H::BottomStrip, nullptr, I, O, O},  {H::LordCard, nullptr, I, O, I},
    {H::CityEvent, nullptr, I, O, O},     {H::FieldEvent, nullptr, O, I, O},   {H::ResBar, nullptr, I, O, O},
    {H::CampResBar, nullptr, O, O, I},    {H::LeftCity, nullptr, I, O, O},     {H::LeftCamp, nullptr, O, O, I},
    {H::Left, "backBtn", O, I, O},        {H::Left, "worldMapBtn", I, O, O},   {H::Left, "backTownBtn", O, K, O},
    {H::MiniChat, nullptr, I, O, I},      {H::BottomCity, nullptr, I, O, I},   {H::Normal, nullptr, I, I, O},
    {H::RightCity, nullptr, I, O, K},     {H::Camp, nullptr, O, O, I},         {H::Construct, nullptr, I, I, O},
    {H::Purchase, "phynode", I, I, O},    {H::Purchase, "moneynode", I, I, O}, {H::Purchase, "actionnode", O, O, I},
    {H::Purchase, "energynode", O, O, I},
};

// Covers the groups outside the corners that the collapse loop hides. A group named in neither
// place, such as ResBar or MiniChat, keeps its last switch until the screen expands and EXPANDED
// is applied again.
const VisRow COLLAPSED[] = {
    {H::LordCard, nullptr, I, O, I},   {H::CityEvent, nullptr, I, O, O}, {H::FieldEvent, nullptr, O, I, O},
    {H::BottomCity, nullptr, I, O, I}, {H::Normal, nullptr, K, K, O},    {H::RightCity, nullptr, I, O, K},
    {H::Camp, nullptr, K, K, I},
};

// Any mode other than field and camp falls to the city column, so the world map has to be handled
// before a row gets here.
void apply(const MainUIWnd& w, const VisRow& row, int32_t mode) {
    const Set s = mode == UIDefine::UITYPE_WNDUI_FILED   ? row.field
                  : mode == UIDefine::UITYPE_MAINUI_CAMP ? row.camp
                                                         : row.city;
    if (s == Set::Keep) {
        return;
    }
    GameObject* go = row.child ? hud::node(w.nodeOf(row.group), row.child) : w.nodeOf(row.group);
    widget::show(go, s == Set::On);
}

// Reads the node's own switch and ignores its ancestors; a missing node counts as off.
bool ownOn(const GameObject* go) {
    return go && go->activeSelf();
}

// Local x and y of a layout origin, truncated toward zero.
std::pair<int, int> originOf(const GameObject* startpos) {
    // Without a start node the buttons are laid out from their parent's origin.
    if (!startpos) {
        return {0, 0};
    }
    const engine::Vector3 p = startpos->transform()->localPosition();
    return {static_cast<int>(std::trunc(p.x)), static_cast<int>(std::trunc(p.y))};
}

// Resets z to 0 and needs a non-null node; the layouts skip empty references first.
void place(GameObject* go, float x, float y) {
    go->transform()->setLocalPosition({x, y, 0.0f});
}

// Passes over hidden buttons and those without a UIButton, whose enabled state stays unchanged.
void setButtonsEnabled(const std::vector<engine::Ref<GameObject>>& buttons, bool on) {
    for (const auto& b : buttons) {
        if (b && b->activeSelf()) {
            if (auto* btn = b->findComponent<engine::ui::UIButton>()) {
                btn->setIsEnabled(on);
            }
        }
    }
}

} // namespace

// Visibility comes first because the three layouts read the group switches it sets; run earlier,
// they would leave gaps or skip buttons according to the previous mode.
void MainUIWnd::updateCommonDisplay() {
    changeMainUIVisible(m_type);
    changeMainUIPos(m_type);
    reorderTopBtn();
    reorderRightBottomBottomBtn();
    reorderRightBottomRightBtn();
}

void MainUIWnd::changeMainUIVisible(int32_t mode) {
    // The world map hides the corner groups whatever the collapsed state, and neither table is
    // applied.
    if (mode == UIDefine::UITYPE_MAINUI_WORLD_MAP) {
        for (H n : {H::TopRight, H::TopLeft, H::BottomLeft, H::EventColumn, H::BottomRight, H::BottomStrip}) {
            widget::show(nodeOf(n), false);
        }
        return;
    }
    // BottomRight is in neither table, so this is what brings it back after the world map.
    widget::show(nodeOf(H::BottomRight), true);
    if (p_isDisplay) {
        for (const auto& row : EXPANDED) {
            apply(*this, row, mode);
        }
        if (FieldPanel* f = getFiledUI()) {
            f->setDisplayVisible(true);
        }
        return;
    }
    for (H n : {H::TopRight, H::TopLeft, H::BottomLeft, H::EventColumn, H::BottomStrip}) {
        widget::show(nodeOf(n), false);
    }
    if (FieldPanel* f = getFiledUI()) {
        f->setDisplayVisible(false);
    }
    for (const auto& row : COLLAPSED) {
        apply(*this, row, mode);
    }
}

// In the field, or before the window is initialised, the clock keeps its present state.
void MainUIWnd::changeMainUIPos(int32_t mode) {
    if (mode == UIDefine::UITYPE_WNDUI_FILED || !m_isInit) {
        return;
    }
    setClockNode();
}

void MainUIWnd::setClockNode() {
    widget::show(nodeOf(H::Clock), !isDastorChannel());
}

// Fills rows leftward from the start point and wraps downward. n counts only placed buttons, so
// hidden ones leave no gap. If wrapNum were 4, the sixth visible button (n = 5) would land one
// step left in the second row. wrapNum must not be zero.
void MainUIWnd::reorderTopBtn() {
    const GameObject* city = nodeOf(H::CityEvent);
    const GameObject* field = nodeOf(H::FieldEvent);
    int n = 0;
    for (const auto& ref : m_topbtns) {
        GameObject* b = ref.get();
        if (!b) {
            continue;
        }
        // Own switches only: a collapsed screen still lays its buttons out.
        if ((b->parent() == city && !ownOn(city)) || (b->parent() == field && !ownOn(field)) || !b->activeSelf()) {
            continue;
        }
        place(b, static_cast<float>(m_topstartX - m_topinter * (n % wrapNum)),
              static_cast<float>(m_topstartY - (n / wrapNum) * m_topheightinter));
        ++n;
    }
}

// Lays the visible buttons out leftward from startpos, the first one exactly on it.
void MainUIWnd::reorderRightBottomBottomBtn() {
    GameObject* row = nodeOf(H::BottomRow);
    const GameObject* city = nodeOf(H::BottomCity);
    const auto [x, y] = originOf(hud::node(row, "startpos"));
    int n = 0;
    for (const auto& ref : m_bottomrightdisbottomBtns) {
        GameObject* b = ref.get();
        if (!b || (b->parent() == city && !ownOn(city)) || !b->activeSelf()) {
            continue;
        }
        place(b, static_cast<float>(x - m_bottomrightbottominter * n), static_cast<float>(y));
        ++n;
    }
    if (auto* bg = hud::at<engine::ui::UIWidget>(row, "bgsp")) {
        // The full list gets 770, less 98 for each entry not placed, empty references included: 7
        // entries with 5 placed give 770 - 2 * 98 = 574.
        bg->setWidth(770 - (static_cast<int>(m_bottomrightdisbottomBtns.size()) - n) * 98);
    }
}

// Stacks the visible buttons of three groups upward from startpos in list order, sharing one slot
// counter.
void MainUIWnd::reorderRightBottomRightBtn() {
    GameObject* column = nodeOf(H::RightColumn);
    const GameObject* normal = nodeOf(H::Normal);
    const GameObject* city = nodeOf(H::RightCity);
    const GameObject* camp = nodeOf(H::Camp);
    const auto [x, y] = originOf(hud::node(column, "startpos"));
    int n = 0;
    for (const auto& ref : m_bottomrightdisrightBtns) {
        GameObject* b = ref.get();
        if (!b) {
            continue;
        }
        const GameObject* parent = b->parent();
        // These buttons need both switches. In camp mode Normal is off, so they drop out even
        // though the tables leave RightCity as it was.
        if (parent == city && (!ownOn(normal) || !ownOn(city))) {
            continue;
        }
        if ((parent == camp && !ownOn(camp)) || (parent == normal && !ownOn(normal)) || !b->activeSelf()) {
            continue;
        }
        place(b, static_cast<float>(x), static_cast<float>(y + m_bottomrightrightinter * n));
        ++n;
    }
    if (auto* bg = hud::at<engine::ui::UIWidget>(column, "bgsp")) {
        // Grows by one step per button over a base of 60, up to 380. With a step of 80, three
        // buttons give 300 and five give 380 instead of 460; the buttons themselves are still
        // placed beyond the cap.
        bg->setHeight(std::min(380, m_bottomrightrightinter * n + 60));
    }
}

// Collapsing hides the groups at once while the row and column slide out; expanding waits for the
// row's slide before showing them. Either tween may be missing.
void MainUIWnd::onClickDisPlay(GameObject*) {
    GameObject* row = nodeOf(H::BottomRow);
    auto* rowTween = row ? row->findComponent<engine::ui::TweenPosition>() : nullptr;
    auto* columnTween =
        nodeOf(H::RightColumn) ? nodeOf(H::RightColumn)->findComponent<engine::ui::TweenPosition>() : nullptr;
    GameObject* icon = hud::node(nodeOf(H::Toggle), "displayBtn/iconsp");
    if (p_isDisplay) {
        // Cleared before changeMainUIVisible, which picks its branch from this flag.
        p_isDisplay = false;
        if (rowTween) {
            rowTween->playForward();
        }
        if (columnTween) {
            columnTween->playForward();
        }
        // The row's buttons take no presses from here until the screen has expanded again.
        setButtonsEnabled(m_bottomrightdisbottomBtns, false);
        if (icon) {
            icon->transform()->setLocalPosition({-3.0f, 2.0f, -45.0f});
            icon->transform()->setLocalEulerAngles({0.0f, 0.0f, 135.0f});
        }
        changeMainUIVisible(m_type);
        return;
    }
    // Set before the slide starts, since the finish handler tests it. An updateCommonDisplay
    // during the slide therefore already shows the expanded groups.
    p_isDisplay = true;
    if (columnTween) {
        columnTween->playReverse();
    }
    if (icon) {
        // Mirrors the collapsed offset and turns the icon by half a circle, from 135 to -45
        // degrees.
        icon->transform()->setLocalPosition({3.0f, -2.0f, -45.0f});
        icon->transform()->setLocalEulerAngles({0.0f, 0.0f, -45.0f});
    }
    auto slidIn = [this] {
        setButtonsEnabled(m_bottomrightdisbottomBtns, true);
        updateCommonDisplay();
    };
    // The corners come back once the bottom row has slid in; a layout without the slide shows
    // them at once rather than never.
    if (!rowTween) {
        slidIn();
        return;
    }
    // A later collapse plays the same tween forward: its finish must not expand the screen again.
    rowTween->setOnFinished([weak = engine::Ref<MainUIWnd>(this), slidIn] {
        // slidIn holds a plain this, so the window reference must be tested before it runs, in
        // case the window is destroyed during the slide.
        if (weak && weak->p_isDisplay) {
            slidIn();
        }
    });
    // Started after the handler is set, so the finish cannot come before it.
    rowTween->playReverse();
}

} // namespace kt
