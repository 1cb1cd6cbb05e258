/*
 * Keeps each root's local scale at 2 / activeHeight, and keeps the list of attached roots that the
 * static lookups read. Setters and loadProperties store a value and then call updateScale, which
 * works out the height from the scaling style and the screen, scales the object and refreshes
 * widget anchors. The list holds plain pointers in order of attachment, so a root enters it in
 * onAttached and leaves it in its destructor.
 */
#include "engine/ui/UIRoot.h"

#include "engine/Application.h"
#include "engine/Console.h"
#include "engine/ui/UIProps.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UIWidget.h"

#include <algorithm>
#include <cmath>

namespace kt::engine::ui {

namespace {
std::vector<UIRoot*>& roots() {
    static std::vector<UIRoot*> r;
    return r;
}
float g_clipRatio = 1.778f;
constexpr std::array<std::string_view, 3> SCALING_NAMES = {"Flexible", "Constrained", "ConstrainedOnMobiles"};
} // namespace

void UIRoot::onAttached() {
    Behaviour::onAttached();
    UISystem::ensure();
    roots().push_back(this);
}

UIRoot::~UIRoot() {
    std::erase(roots(), this);
}

const std::vector<UIRoot*>& UIRoot::list() {
    return roots();
}

UIRoot* UIRoot::first() {
    return roots().empty() ? nullptr : roots().front();
}

UIRoot* UIRoot::findFor(const GameObject* go) {
    for (const GameObject* g = go; g; g = g->parent()) {
        if (auto* r = g->findComponent<UIRoot>()) {
            return r;
        }
    }
    return first();
}

void UIRoot::updateAll() {
    for (UIRoot* r : roots()) {
        r->updateScale();
    }
}

float UIRoot::clipRatio() {
    return g_clipRatio;
}

void UIRoot::setClipRatio(float r) {
    UISystem::ensure();
    // An infinite or NaN ratio is stored as 0, the value that switches narrowing off.
    g_clipRatio = std::isfinite(r) ? r : 0.0f;
}

void UIRoot::setScalingStyle(Scaling s) {
    m_scaling = s;
    updateScale();
}

void UIRoot::setManualWidth(int w) {
    if (w < 1) {
        Console::error("UIRoot: a manual width below 1 is refused");
        return;
    }
    m_manualWidth = w;
    updateScale();
}

void UIRoot::setManualHeight(int h) {
    if (h < 1) {
        Console::error("UIRoot: a manual height below 1 is refused");
        return;
    }
    m_manualHeight = h;
    updateScale();
}

void UIRoot::setMinimumHeight(int h) {
    m_minimumHeight = std::max(1, h);
    updateScale();
}

void UIRoot::setMaximumHeight(int h) {
    m_maximumHeight = std::max(1, h);
    updateScale();
}

void UIRoot::setFit(bool width, bool height) {
    m_fitWidth = width;
    m_fitHeight = height;
    updateScale();
}

int UIRoot::activeHeight() const {
    Scaling s = m_scaling;
    if (s == Scaling::ConstrainedOnMobiles) {
        s = Application::isMobilePlatform() ? Scaling::Constrained : Scaling::Flexible;
    }
    int h;
    if (s == Scaling::Flexible) {
        // The lower bound is the smaller of the two limits because std::clamp needs low <= high;
        // if the minimum is set above the maximum, the maximum wins.
        h = std::clamp(Screen::height(), std::min(m_minimumHeight, m_maximumHeight), m_maximumHeight);
    } else {
        double screenAspect = static_cast<double>(Screen::width()) / Screen::height();
        double manualAspect = static_cast<double>(m_manualWidth) / m_manualHeight;
        // With both fits on, the width decides only on a screen narrower than the manual shape.
        // For 1136 x 640, a 1024 x 768 screen (1.333 against 1.775) gives 1136 / 1.333 = 852
        // units, so the full width still fits; a 1920 x 1080 screen keeps 640.
        bool byWidth = m_fitWidth && (!m_fitHeight || screenAspect < manualAspect);
        h = byWidth ? roundToIntSafe(m_manualWidth / screenAspect) : m_manualHeight;
    }
    return std::max(1, h);
}

int UIRoot::roundToIntSafe(double v) {
    // Clamped before the cast, since converting a double outside the int range is undefined
    // behaviour.
    return static_cast<int>(std::clamp(std::floor(v + 0.5), 1.0, 1e9));
}

float UIRoot::pixelSizeAdjustment() const {
    return static_cast<float>(activeHeight()) / Screen::height();
}

void UIRoot::updateScale() {
    // Setters may run before the root is attached; the value is kept and Awake applies it.
    if (!gameObject()) {
        return;
    }
    // At an active height of 640 the scale is 2 / 640 = 0.003125, so 640 units span two world
    // units.
    float s = 2.0f / static_cast<float>(activeHeight());
    transform()->setLocalScale({s, s, s});
    // Widgets pinned to the screen follow it at once.
    UIWidget::updateAllAnchors();
}

void UIRoot::loadProperties(const JsonValue& p) {
    m_scaling = props::getEnum(p, "scalingStyle", m_scaling, SCALING_NAMES);
    // Fields are written directly, with the same floor of 1 as the setters, so that the rescale
    // runs once, after they are all in place.
    m_manualWidth = std::max(1, props::getInt(p, "manualWidth", m_manualWidth));
    m_manualHeight = std::max(1, props::getInt(p, "manualHeight", m_manualHeight));
    m_minimumHeight = std::max(1, props::getInt(p, "minimumHeight", m_minimumHeight));
    m_maximumHeight = std::max(1, props::getInt(p, "maximumHeight", m_maximumHeight));
    m_fitWidth = props::getBool(p, "fitWidth", m_fitWidth);
    m_fitHeight = props::getBool(p, "fitHeight", m_fitHeight);
    updateScale();
}

void UIRoot::saveProperties(JsonValue& p) const {
    p.set("scalingStyle", std::string(props::enumName(m_scaling, SCALING_NAMES)));
    p.set("manualWidth", m_manualWidth);
    p.set("manualHeight", m_manualHeight);
    p.set("minimumHeight", m_minimumHeight);
    p.set("maximumHeight", m_maximumHeight);
    p.set("fitWidth", m_fitWidth);
    p.set("fitHeight", m_fitHeight);
}

} // namespace kt::engine::ui
