/*
 * Lays one tutorial step over the screen: it finds the target, places finger, circle and words,
 * and covers the rest with colliders that catch touches. The row set by setData drives everything;
 * initWnd turns its target into an open area in the window's own units, from which the hit test
 * and the blocker work. Showing, hiding and laying out each rebuild the blocker cells by putting
 * the same hit test to the centre of each cell. A tap on a cell or on the event collider then
 * advances the guide, starts a camera move, presses a button elsewhere or stops the guide.
 */
#include "features/guide/GuideWnd.h"

#include "core/log/LoggerHelper.h"
#include "defs/GuideDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "features/guide/GuideArgs.h"
#include "features/guide/GuideManager.h"
#include "features/guide/GuideServices.h"
#include "features/player/TipSources.h"
#include "tables/tutorial.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/PopWindowManager.h"

#include <algorithm>
#include <cmath>

namespace kt {
namespace {

using GD = Module::GuideDefine;
using Area = GD::GuideAreaType;
using engine::GameObject;
using engine::Vector3;
using engine::ui::UILabel;
using engine::ui::UIWidget;

// How far a blocker cell reaches over the edge of an open area (window units).
constexpr float EDGE = 0.01f;

constexpr int32_t pos(Area a) {
    return static_cast<int32_t>(a);
}

// Short lists read as 0, so a posoffset of just {5} means 5 across and 0 up.
int32_t listAt(const Proto::TableList<int32_t>& l, size_t i) {
    return i < l.size() ? l[i] : 0;
}

// Kinds whose target stands in the 3D scene and so needs the way through both cameras.
// BUILDING_POS_AREA takes that way too but is handled apart, because its area is larger.
bool isScenePoint(int32_t p) {
    switch (static_cast<Area>(p)) {
    case Area::FIELD_MONSTER:
    case Area::FIELD_MONSTER_ROW:
    case Area::FIELD_ENTRY:
    case Area::FIELDBOX:
    case Area::PATA_ENTRY:
    case Area::PATA_LEVEL_CHOOSE:
    case Area::BUILDING_AREA_CHOOSE:
        return true;
    default:
        return false;
    }
}

// An exact name wins even when a "(Clone)" child comes earlier: among "Item(Clone)" and "Item" the
// second is returned for "Item". Without an exact match the first clone is taken.
GameObject* childNamed(GameObject* parent, std::string_view name) {
    const std::string clone = std::string(name) + "(Clone)";
    GameObject* fallback = nullptr;
    for (size_t i = 0; i < parent->childCount(); ++i) {
        GameObject* c = parent->child(i);
        if (c->name() == name) {
            return c;
        }
        if (!fallback && c->name() == clone) {
            fallback = c;
        }
    }
    return fallback;
}

GameObject* rootOf(GameObject* go) {
    while (go && go->parent()) {
        go = go->parent();
    }
    return go;
}

} // namespace

// ---- positions

Vector3 GuideUtils::GetSpriteTopLeftLoc(const UIWidget* widget) {
    if (!widget) {
        return {};
    }
    const Vector3 p = widget->transform()->localPosition();
    const float w = static_cast<float>(widget->width());
    const float h = static_cast<float>(widget->height());
    using engine::ui::Pivot;
    // Steps from the pivot to the corner with y pointing up. A widget of 100 by 40 at (10, 20)
    // with a Center pivot gives (10 - 50, 20 + 20) = (-40, 40).
    switch (widget->pivot()) {
    case Pivot::TopLeft:
        return {p.x, p.y, 0};
    case Pivot::Top:
        return {p.x - w / 2, p.y, 0};
    case Pivot::TopRight:
        return {p.x - w, p.y, 0};
    case Pivot::Left:
        return {p.x, p.y + h / 2, 0};
    case Pivot::Center:
        return {p.x - w / 2, p.y + h / 2, 0};
    case Pivot::Right:
        return {p.x - w, p.y + h / 2, 0};
    case Pivot::BottomLeft:
        return {p.x, p.y + h, 0};
    case Pivot::Bottom:
        return {p.x - w / 2, p.y + h, 0};
    case Pivot::BottomRight:
        return {p.x - w, p.y + h, 0};
    }
    return {p.x, p.y, 0};
}

// Goes by way of the top left corner so that the pivot no longer matters: 100 by 40 at (10, 20)
// with a TopLeft pivot has its centre at (60, 0).
Vector3 GuideUtils::GetSpriteCenterLoc(const UIWidget* widget) {
    if (!widget) {
        return {};
    }
    const Vector3 c = GetSpriteTopLeftLoc(widget);
    return {c.x + static_cast<float>(widget->width()) / 2, c.y - static_cast<float>(widget->height()) / 2, 0};
}

// Sums the local positions of the ancestors and leaves out the topmost one, whose space the result
// is in. A point (5, 0) under parents at (20, 0) and (100, 10) becomes (125, 10). Only positions
// are added, so the result holds for ancestors that are neither scaled nor turned. The climb ends
// after 30 levels.
Vector3 GuideUtils::GetPointBaseOnUIRoot(const engine::Transform* transform, Vector3 v) {
    if (!transform || !transform->parent()) {
        return v;
    }
    int steps = 0;
    for (const engine::Transform* t = transform->parent(); t && t->parent() && steps < 30; t = t->parent(), ++steps) {
        v = v + t->localPosition();
    }
    return v;
}

// ---- set-up

void GuideWnd::_Awake() {
    BaseWnd::_Awake();
    findParts();
}

// Called from both _Awake and setData, whichever comes first. A search that fails leaves m_isinit
// false, so the next call tries again.
bool GuideWnd::findParts() {
    if (m_isinit) {
        return true;
    }
    GameObject* root = gameObject();
    auto node = [root](std::string_view path) { return root->findChild(path); };
    auto widget = [root](std::string_view path) { return UIUtils::componentAt<UIWidget>(root, path); };
    auto label = [root](std::string_view path) { return UIUtils::componentAt<UILabel>(root, path); };
    m_container = node("wordnode/Container");
    m_leftnode = node("wordnode/Container/leftnode");
    m_rightnode = node("wordnode/Container/rightnode");
    m_middlenode = node("wordnode/Container/middlenode");
    m_tipnode = node("wordnode/Container/tipnode");
    m_infobgsp = widget("wordnode/Container/leftnode/infobgsp");
    m_leftrole = node("wordnode/Container/leftnode/leftroletexture");
    m_leftmodel = node("wordnode/Container/leftnode/leftmodeltexture");
    m_rightrole = node("wordnode/Container/rightnode/rightroletexture");
    m_rightmodel = node("wordnode/Container/rightnode/rightmodeltexture");
    m_topxiansp = widget("wordnode/Container/middlenode/topxiansp");
    m_bottomxiansp = widget("wordnode/Container/middlenode/bnottomxiansp");
    m_infoLb = label("wordnode/Container/middlenode/infoLb");
    m_tipLb = label("wordnode/Container/tipnode/tipLb");
    m_fingernode = node("fingernode");
    m_fingersp = node("fingernode/fingersp");
    m_circlesp = node("fingernode/circlesp");
    m_onlywordnode = node("fingernode/onlywordnode");
    m_onlywodbg = widget("fingernode/onlywordnode/onlywodbg");
    m_onlywordLb = label("fingernode/onlywordnode/onlywoldLb");
    m_guidecollider = node("guidecollider");
    m_guideeventcollider = node("guideeventcollider");
    // Without these parts no step is laid out: initWnd and ShowCurGuideShow return while m_isinit
    // is false.
    if (!m_container || !m_fingernode || !m_guidecollider || !m_guideeventcollider || !m_infoLb || !m_onlywordLb) {
        LoggerHelper::ErrorF("GuideWnd: the layout lacks its parts");
        return false;
    }
    if (m_tipLb) {
        m_tipLb->setText(UIUtils::lanStr("GUIDE_LANGUAGE_TOUCH_TIP_STR"));
    }
    widget::onClick(m_guideeventcollider.get(), this, [](GuideWnd& s) { s.onClickPreventTrigger(); });
    // The blocker's own box stands in for its cells while none are made.
    if (auto* box = m_guidecollider->GetComponent<engine::ui::BoxCollider>()) {
        box->setEnabled(false);
    }
    m_isinit = true;
    return true;
}

void GuideWnd::setData(const Step* row) {
    if (!row) {
        LoggerHelper::ErrorF("GuideWnd: opened without a step");
    }
    // The pointer is kept, not a copy, so the row must outlive its use here. A null replaces the
    // old row as well, and the touch handlers then do nothing.
    m_data = row;
    findParts();
    if (row) {
        dataCame();
    }
}

void GuideWnd::reOpenWnd(const Args& list) {
    setData(argIs<const Step*>(list, 0) ? std::any_cast<const Step*>(list[0]) : nullptr);
}

void GuideWnd::completedOpen() {
    BaseWnd::completedOpen();
    templateCame();
}

// A FIELD_MONSTER_ROW step still points its finger at a target but leaves no opening there, so a
// touch on the target is caught like one beside it.
bool GuideWnd::hasTouchArea() const {
    return m_data && m_data->pos_type != pos(Area::UNAREA) && m_data->pos_type != pos(Area::FIELD_MONSTER_ROW);
}

// The widgit_path column holds a path for some kinds of step and a number for others; this reads
// the number and gives 0 when there is none.
int32_t GuideWnd::idParam() const {
    const std::string_view s = m_data ? std::string_view(m_data->widgit_path) : std::string_view();
    if (auto v = parseInt32(s)) {
        return *v;
    }
    LoggerHelper::ErrorF("GuideWnd: step {} names \"{}\" where an id belongs", m_data ? m_data->id.str() : "", s);
    return 0;
}

// ---- laying a step out

void GuideWnd::initWnd() {
    // Either the row or the layout's parts may still be lacking; the window is then left as it is.
    if (!m_data || !m_isinit) {
        return;
    }
    gameObject()->SetActive(true);
    // Shown before anything is placed, because this sets the text whose printed width positions
    // the word box further down.
    Global::use<GuideManager>().ShowCurGuideShow();
    // An unforced step leaves the rest of the screen free to touch.
    m_guidecollider->SetActive(m_data->isforce != 0);
    m_guideeventcollider->SetActive(m_data->trigger_event != 0);
    if (!hasTouchArea()) {
        // Clears what an earlier step left, which the hit test would otherwise still treat as
        // open.
        m_toucharea = {};
        m_movetargetarea = {};
    }
    if (m_data->pos_type == pos(Area::UNAREA)) {
        // Nothing is cut out for this kind, so a forced step gets a single cell over the whole
        // screen.
        shapeBlocker();
        return;
    }
    GuideArea found;
    ClickAreaSpriteNotFind = !CalcClickLocAndSize(found);
    m_toucharea = found;
    // Taken from the area as found, before changetouchareaType shifts m_toucharea by the same
    // offset. A target at (100, 50) with posoffset (10, -5) puts the finger at (110, 45).
    m_touchpos = {found.x + static_cast<float>(listAt(m_data->posoffset, 0)),
                  found.y + static_cast<float>(listAt(m_data->posoffset, 1))};
    changetouchareaType();
    if (ClickAreaSpriteNotFind) {
        LoggerHelper::WarningF("tutorial step {}: its target is not found", m_data->id.str());
        // Stopping also runs a stored finish action, so whatever waits for the guide is released.
        Global::use<GuideManager>().stopGuide();
        return;
    }
    m_fingernode->SetActive(true);
    // Must come before changefingerType, which takes the finger's current position as the start of
    // its movement.
    m_fingersp->transform()->setLocalPosition({m_touchpos.x, m_touchpos.y, 0});
    const int32_t arrow = m_data->arrow_type;
    if (arrow == static_cast<int32_t>(GD::GuideWordFingerType::FINGERANDCIRCLE)) {
        m_circlesp->transform()->setLocalPosition({m_touchpos.x, m_touchpos.y, 0});
        m_circlesp->SetActive(true);
    } else {
        m_circlesp->SetActive(false);
    }
    if (arrow == static_cast<int32_t>(GD::GuideWordFingerType::ONLYCIRCLE)) {
        m_fingersp->SetActive(false);
    } else {
        m_fingersp->SetActive(true);
        changefingerType(arrow);
    }
    if (m_data->is_hasword == static_cast<int32_t>(GD::GuideWordType::ONLYWORD) && m_onlywordnode) {
        const float lw = static_cast<float>(m_onlywordLb->printedWidth());
        // On the left the box needs its own width as well: for a point at x = 100 and a text 200
        // wide, the right side gives 290 and the left -290.
        const float x = m_data->word_direction != 0 ? m_touchpos.x + 190 : m_touchpos.x - (lw + 190);
        m_onlywordnode->transform()->setLocalPosition({x, m_touchpos.y, 0});
    }
    if (m_data->pos_type == pos(Area::BATTLE_UI) &&
        !GuideHooks::call("battle type", &GuideServices::isScenarioBattle)) {
        Global::use<GuideManager>().HideCurGuideShow(); // the battle keyboard shows it again when the skill is ready
    }
    // A hide asked for before the layout is carried out only now, as the show at the top would
    // have undone it.
    if (m_isbeforehide) {
        m_isbeforehide = false;
        hideCurGuideShow();
    }
    // Comes last, when the open areas and the hidden state are settled.
    shapeBlocker();
}

bool GuideWnd::sceneTarget(GameObject* go, float side, GuideArea& area) const {
    if (!go) {
        return false;
    }
    // The scene point is first brought to the interface's world and then into this window's space.
    // A point has no extent, so the caller gives the side of a square around it.
    const std::optional<Vector3> ui =
        GuideHooks::call("scene points", &GuideServices::sceneToUIWorld, go->transform()->position());
    if (!ui) {
        return false;
    }
    const Vector3 local = transform()->InverseTransformPoint(*ui);
    area = {local.x, local.y, side, side};
    return true;
}

// The kinds CalcClickLocAndSize looks up through GuideTargets. They are collected as a number
// range, so a kind numbered past its end must be added by hand, as BUILDING_POS_AREA is, and one
// that needs no lookup must be erased.
const std::vector<Area>& GuideWnd::targetedAreaTypes() {
    static const std::vector<Area> types = [] {
        std::vector<Area> out;
        for (int32_t t = pos(Area::FROMWIGIT); t <= pos(Area::CONSTRUCT_SEPPD_UP_CHOOSE); ++t) {
            out.push_back(static_cast<Area>(t));
        }
        out.push_back(Area::BUILDING_POS_AREA);
        std::erase_if(out, [](Area a) {
            return a == Area::FROMWIGIT || a == Area::FROMDATA || a == Area::UNAREA || a == Area::BAR_HERO_AREA ||
                   a == Area::BATTLE_UI_AREA;
        });
        return out;
    }();
    return types;
}

bool GuideWnd::CalcClickLocAndSize(GuideArea& area) {
    const int32_t p = m_data->pos_type;
    area = {};
    if (p == pos(Area::FROMDATA)) {
        area = {static_cast<float>(listAt(m_data->areapos, 0)), static_cast<float>(listAt(m_data->areapos, 1)),
                static_cast<float>(listAt(m_data->areawh, 0)), static_cast<float>(listAt(m_data->areawh, 1))};
        return true;
    }
    if (p == pos(Area::UNAREA) || p == pos(Area::BAR_HERO_AREA) || p == pos(Area::BATTLE_UI_AREA)) {
        // An empty area still counts as found, so the step is not stopped for want of a target.
        return true;
    }
    const std::string param = m_data->widgit_path.str();
    if (p == pos(Area::FROMWIGIT)) {
        UIWidget* w = GetSpriteByPath(param);
        if (!w) {
            return false;
        }
        const Vector3 c = GuideUtils::GetPointBaseOnUIRoot(w->transform(), GuideUtils::GetSpriteCenterLoc(w));
        // Truncation goes toward zero: 12.7 becomes 12 and -12.7 becomes -12.
        area = {std::trunc(c.x), std::trunc(c.y), static_cast<float>(w->width()), static_cast<float>(w->height())};
        return true;
    }
    GameObject* go = GuideTargets::find(static_cast<Area>(p), param);
    if (isScenePoint(p)) {
        return sceneTarget(go, DEFAULTWIDTH, area);
    }
    if (p == pos(Area::BUILDING_POS_AREA)) {
        return sceneTarget(go, 3 * DEFAULTWIDTH, area);
    }
    if (p == pos(Area::BAR_3D_FROMWIGIT)) {
        if (!go) {
            return false;
        }
        // This target already lies in the interface's world, so no camera is involved.
        const Vector3 local = transform()->InverseTransformPoint(go->transform()->position());
        area = {local.x, local.y, DEFAULTWIDTH, DEFAULTWIDTH};
        return true;
    }
    // Every other kind is a widget of the window that owns it.
    UIWidget* w = go ? go->GetComponent<UIWidget>() : nullptr;
    if (!w) {
        return false;
    }
    const Vector3 c = GuideUtils::GetPointBaseOnUIRoot(w->transform(), GuideUtils::GetSpriteCenterLoc(w));
    area = {std::trunc(c.x), std::trunc(c.y), static_cast<float>(w->width()), static_cast<float>(w->height())};
    return true;
}

UIWidget* GuideWnd::GetSpriteByPath(std::string_view path) const {
    // Paths start below the topmost object of the hierarchy, not below this window, so they can
    // reach widgets of other windows. "A/B" looks for A among the root's children and then B among
    // those of A; a part that is not found ends the search with null.
    GameObject* go = rootOf(gameObject());
    if (!go || path.empty()) {
        return nullptr;
    }
    size_t start = 0;
    while (go && start <= path.size()) {
        const size_t slash = path.find('/', start);
        const std::string_view name = path.substr(start, slash == std::string_view::npos ? slash : slash - start);
        go = childNamed(go, name);
        if (slash == std::string_view::npos) {
            break;
        }
        start = slash + 1;
    }
    return go ? go->GetComponent<UIWidget>() : nullptr;
}

void GuideWnd::changetouchareaType() {
    if (hasTouchArea()) {
        // A slip has a second open area where the drag ends; the first keeps the size that was
        // found.
        if (m_data->arrow_type == static_cast<int32_t>(GD::GuideWordFingerType::FINGERSLIP)) {
            if (UIWidget* w = GetSpriteByPath(m_data->move_target.str())) {
                const Vector3 c = GuideUtils::GetPointBaseOnUIRoot(w->transform(), GuideUtils::GetSpriteCenterLoc(w));
                m_movetargetarea = {std::trunc(c.x), std::trunc(c.y), static_cast<float>(w->width()),
                                    static_cast<float>(w->height())};
            }
        } else if (m_data->area_type == static_cast<int32_t>(GD::GuideShowAreaType::FIXAREA) &&
                   m_data->trigger_event != static_cast<int32_t>(GD::GuideTriggerEvent::CLICK_BUILDING)) {
            // A fixed square replaces the found size, except for CLICK_BUILDING steps, which keep
            // theirs.
            m_toucharea.w = DEFAULTWIDTH;
            m_toucharea.h = DEFAULTWIDTH;
        } else if (m_data->area_type == static_cast<int32_t>(GD::GuideShowAreaType::TABLEAREA)) {
            m_toucharea.w = static_cast<float>(listAt(m_data->areawh, 0));
            m_toucharea.h = static_cast<float>(listAt(m_data->areawh, 1));
        }
    } else {
        // With no extent the area contains no point, so nothing is left open.
        m_toucharea.w = 0;
        m_toucharea.h = 0;
    }
    // With WIDGITAREA the opening stays on the widget itself and only the finger is shifted by
    // posoffset; otherwise both move together.
    if (m_data->area_type != static_cast<int32_t>(GD::GuideShowAreaType::WIDGITAREA)) {
        m_toucharea.x += static_cast<float>(listAt(m_data->posoffset, 0));
        m_toucharea.y += static_cast<float>(listAt(m_data->posoffset, 1));
    }
}

void GuideWnd::changefingerType(int32_t kind) {
    GameObject* finger = m_fingersp.get();
    const bool turn = m_data->arrow_turn != 0;
    const float dir = static_cast<float>(m_data->arrow_dir);
    // Turning mirrors the finger about y and takes the supplement of the angle: an arrow_dir of 30
    // gives z = 150 with y = 180.
    finger->transform()->setLocalEulerAngles({0, turn ? 180.0f : 0.0f, turn ? 180.0f - dir : dir});
    auto* tw = finger->GetOrAddComponent<engine::ui::TweenPosition>();
    const Vector3 from = finger->transform()->localPosition();
    tw->from = from;
    if (kind == static_cast<int32_t>(GD::GuideWordFingerType::FINGERSLIP)) {
        UIWidget* end = GetSpriteByPath(m_data->move_target.str());
        GameObject* parent = finger->parent();
        if (end && parent) {
            // The tween moves the local position, so the end point is converted into the space of
            // the finger's parent.
            tw->to = parent->transform()->InverseTransformPoint(end->transform()->position());
        } else {
            // Without a target widget the finger slips sideways by the row's distance.
            tw->to = {from.x + static_cast<float>(m_data->arrow_slipdis), from.y, from.z};
        }
        tw->style = engine::ui::UITweener::Style::Loop;
        tw->method = engine::ui::UITweener::Method::Linear;
        tw->duration = 1.0f;
    } else {
        const float rad = dir * engine::Mathf::Deg2Rad;
        // The finger backs away against its direction and returns: at 0 degrees it moves left by
        // FINGERNORMALDIS, at 90 degrees down.
        tw->to = {from.x - FINGERNORMALDIS * std::cos(rad), from.y - FINGERNORMALDIS * std::sin(rad), from.z};
        tw->style = engine::ui::UITweener::Style::PingPong;
        tw->method = engine::ui::UITweener::Method::EaseOut;
        tw->duration = 0.5f;
    }
    // The component is reused from step to step, so it may stand partway through the last
    // movement.
    tw->resetToBeginning();
    tw->playForward();
}

// ---- display

void GuideWnd::hideCurGuideShow() {
    // A hide can come before the parts are found, hence the tests.
    if (m_container) {
        m_container->SetActive(false);
    }
    if (m_fingernode) {
        m_fingernode->SetActive(false);
    }
    // Set before the blocker is shaped: a hidden forced step has no openings and catches touches
    // on the whole screen, while onClickPrevent ignores them.
    m_ishide = true;
    shapeBlocker();
}

void GuideWnd::ShowCurGuideShow() {
    if (!m_data || !m_isinit) {
        return;
    }
    const int32_t word = m_data->is_hasword;
    if (word == static_cast<int32_t>(GD::GuideWordType::HADWORD)) {
        m_container->SetActive(true);
        if (m_middlenode) {
            m_middlenode->SetActive(true);
        }
        const bool scenario = GuideHooks::call("battle type", &GuideServices::isScenarioBattle);
        Vector3 p = m_container->transform()->localPosition();
        // In a scripted battle that is not fighting, neither branch applies and the words keep
        // their present height.
        if (scenario && GuideHooks::call("battle state", &GuideServices::isInbattle)) {
            p.y = SCENARIO_WORD_HEIGHT;
        } else if (!scenario) {
            p.y = 0;
        }
        m_container->transform()->setLocalPosition(p);
        const bool right = m_data->word_direction != 0;
        // The first 100 units of edge_distance do not narrow the text. On the left, a distance of
        // 250 gives a cut of 150: text 446, rules 550, background 886. A distance of 80 cuts
        // nothing from text and rules.
        const int32_t cut = std::max(0, m_data->edge_distance - 100);
        if (m_infobgsp) {
            m_infobgsp->setWidth(right ? 1136 : 1136 - m_data->edge_distance);
        }
        m_infoLb->setWidth(right ? 596 : 596 - cut);
        for (UIWidget* rule : {m_topxiansp.get(), m_bottomxiansp.get()}) {
            if (rule) {
                rule->setWidth(right ? 700 : 700 - cut);
            }
        }
        if (m_leftnode) {
            m_leftnode->SetActive(!right);
        }
        if (m_rightnode) {
            m_rightnode->SetActive(right);
        }
        if (m_middlenode) {
            Vector3 mp = m_middlenode->transform()->localPosition();
            mp.x = right ? -176.0f : 0.0f;
            m_middlenode->transform()->setLocalPosition(mp);
        }
        GameObject* picture = (right ? m_rightrole : m_leftrole).get();
        GameObject* model = (right ? m_rightmodel : m_leftmodel).get();
        // 0 shows the fixed picture, -1 shows neither picture nor model, and other values show
        // that model.
        const int32_t modelId = m_data->show_modelId;
        if (picture) {
            picture->SetActive(modelId == 0);
        }
        if (model) {
            model->SetActive(modelId != 0 && modelId != -1);
            if (modelId != 0 && modelId != -1) {
                GuideHooks::call("portrait models", &GuideServices::showPortraitModel, model, modelId);
            }
        }
        m_infoLb->setText(m_data->word.str());
        if (m_onlywordnode) {
            m_onlywordnode->SetActive(false);
        }
    } else if (word == static_cast<int32_t>(GD::GuideWordType::ONLYWORD)) {
        m_container->SetActive(false);
        if (m_onlywordnode) {
            m_onlywordnode->SetActive(true);
        }
        UILabel* lb = m_onlywordLb.get();
        // Laid out on one line first to learn its natural width. Only a text that reaches
        // MAXSINGLEWIDTH gets that fixed width and grows in height instead.
        lb->setOverflowMethod(UILabel::Overflow::ResizeFreely);
        lb->setText(m_data->word.str());
        lb->processText();
        if (lb->width() >= MAXSINGLEWIDTH) {
            lb->setOverflowMethod(UILabel::Overflow::ResizeHeight);
            lb->setWidth(MAXSINGLEWIDTH);
            // The label has to be laid out again before its size is read for the background.
            lb->processText();
        }
        if (m_onlywodbg) {
            // The background follows the text with a margin: a label of 200 by 24 gets one of 242
            // by 54.
            m_onlywodbg->setDimensions(lb->width() + 42, lb->height() + 30);
        }
    } else {
        m_container->SetActive(false);
        if (m_onlywordnode) {
            m_onlywordnode->SetActive(false);
        }
    }
    if (m_tipnode) {
        // The tip appears for the steps without an open area.
        m_tipnode->SetActive(!hasTouchArea());
    }
    m_fingernode->SetActive(m_data->pos_type != pos(Area::UNAREA));
    m_ishide = false;
    // The openings closed by a hide are cut again, now that m_ishide is false.
    shapeBlocker();
}

void GuideWnd::adjustPos() {
    // Noted first, because initWnd shows the step again and would lose the hidden state.
    const bool wasHidden = m_ishide;
    initWnd();
    if (wasHidden) {
        Global::use<GuideManager>().HideCurGuideShow();
    }
}

// ---- touches

bool GuideWnd::onGuideCheck(Vector3 world) const {
    // True means the touch is caught. While the step is hidden this holds everywhere.
    if (m_ishide) {
        return true;
    }
    const Vector3 l = transform()->InverseTransformPoint(world);
    auto inside = [&l](const GuideArea& a) {
        // The comparisons are strict, so an edge counts as caught and an area without extent
        // contains nothing. For a width of 100 around 0, x = 49 passes and x = 50 is caught.
        return l.x > a.x - a.w / 2 && l.x < a.x + a.w / 2 && l.y > a.y - a.h / 2 && l.y < a.y + a.h / 2;
    };
    if (inside(m_toucharea)) {
        return false;
    }
    if (m_data && m_data->arrow_type == static_cast<int32_t>(GD::GuideWordFingerType::FINGERSLIP) &&
        inside(m_movetargetarea)) {
        return false;
    }
    return true;
}

// The blocker as cells of a grid cut at the edges of the open areas: each cell whose centre
// onGuideCheck catches gets a collider. Edges belong to the caught cells next to them.
void GuideWnd::shapeBlocker() {
    // The old cells go first, also when the new step is unforced and gets none.
    for (auto& c : m_cells) {
        if (c) {
            engine::Object::DestroyImmediate(c.get());
        }
    }
    m_cells.clear();
    if (!m_guidecollider || !m_data || m_data->isforce == 0) {
        return;
    }
    // The grid covers the screen and no more: what lies past its edges takes no touch anyway.
    const float halfW = static_cast<float>(std::max(getScreenW(), 1)) * 0.5f;
    const float halfH = static_cast<float>(std::max(getScreenH(), 1)) * 0.5f;
    std::vector<float> xs{-halfW, halfW}, ys{-halfH, halfH};
    auto cut = [&](const GuideArea& a) {
        // An empty area would add lines that split cells without opening anything.
        if (a.w <= 0 || a.h <= 0) {
            return;
        }
        // Clamping keeps an area that reaches past the screen from widening the grid.
        xs.push_back(std::clamp(a.x - a.w / 2, -halfW, halfW));
        xs.push_back(std::clamp(a.x + a.w / 2, -halfW, halfW));
        ys.push_back(std::clamp(a.y - a.h / 2, -halfH, halfH));
        ys.push_back(std::clamp(a.y + a.h / 2, -halfH, halfH));
    };
    if (!m_ishide) {
        cut(m_toucharea);
        if (m_data->arrow_type == static_cast<int32_t>(GD::GuideWordFingerType::FINGERSLIP)) {
            cut(m_movetargetarea);
        }
    }
    // Each pair of neighbouring values bounds a cell, so they must be sorted, and doubles, such as
    // a clamped edge on the screen's edge, would make cells without width.
    for (auto* v : {&xs, &ys}) {
        std::sort(v->begin(), v->end());
        v->erase(std::unique(v->begin(), v->end()), v->end());
    }
    GameObject* blocker = m_guidecollider.get();
    for (size_t i = 0; i + 1 < xs.size(); ++i) {
        for (size_t j = 0; j + 1 < ys.size(); ++j) {
            const Vector3 centre{(xs[i] + xs[i + 1]) / 2, (ys[j] + ys[j + 1]) / 2, 0};
            // On a screen of 1000 by 600 with a 200 by 100 area at (100, 0), the cuts are x -500,
            // 0, 200, 500 and y -300, -50, 50, 300. Of the nine cells the one centred on (100, 0)
            // stays open and eight get colliders.
            if (!onGuideCheck(transform()->TransformPoint(centre))) {
                continue;
            }
            GameObject* cell = GameObject::Create("cell", blocker);
            cell->setLayer(blocker->layer());
            // Placed by world position, so the blocker node may itself be offset from the window.
            cell->transform()->setPosition(transform()->TransformPoint(centre));
            auto* box = cell->AddComponent<engine::ui::BoxCollider>();
            // A little over the cut, so that a touch on an area's edge is caught whatever the rounding.
            box->setSize({xs[i + 1] - xs[i] + 2 * EDGE, ys[j + 1] - ys[j] + 2 * EDGE, 0});
            widget::onClick(cell, this, [](GuideWnd& s) { s.onClickPrevent(); });
            m_cells.emplace_back(cell);
        }
    }
}

void GuideWnd::onClickPrevent() {
    if (m_ishide || !m_data) {
        return;
    }
    const int32_t ev = m_data->trigger_event;
    if (ev == static_cast<int32_t>(GD::GuideTriggerEvent::CLICK_MOVE_TO_AREA) ||
        ev == static_cast<int32_t>(GD::GuideTriggerEvent::CLICK_MOVE_TO_BUILDING)) {
        // One camera move at a time: further taps are dropped until TriggerEnd clears the flag.
        if (m_ismoveing || !GuideHooks::call("city map", &GuideServices::getIsInMapBuildingScene)) {
            return;
        }
        m_ismoveing = true;
        hideCurGuideShow();
        // The move may end after the window is gone; the reference then tests false and the end
        // call does nothing.
        engine::Ref<GuideWnd> self(this);
        auto end = [self](bool normal) {
            if (self) {
                self->TriggerEnd(normal);
            }
        };
        if (ev == static_cast<int32_t>(GD::GuideTriggerEvent::CLICK_MOVE_TO_AREA)) {
            GuideHooks::call("city map", &GuideServices::MoveToMapBeforeArea, idParam(), end);
        } else {
            GuideHooks::call("city map", &GuideServices::MoveToMapLocation, idParam(), end);
        }
        return;
    }
    // A tap beside the target takes the words away even if the step does not advance.
    if (m_container) {
        m_container->SetActive(false);
    }
    // Only a step with neither an open area nor an event advances on a tap anywhere; the others
    // wait for their own action.
    if (!hasTouchArea() && ev == static_cast<int32_t>(GD::GuideTriggerEvent::NONE)) {
        Global::use<GuideManager>().execuitNextGuide();
    }
}

void GuideWnd::onClickPreventTrigger() {
    if (!m_data) {
        return;
    }
    const int32_t ev = m_data->trigger_event;
    // Outside the city's building map a CLICK_BUILDING step goes to the next branch instead.
    if (ev == static_cast<int32_t>(GD::GuideTriggerEvent::CLICK_BUILDING) &&
        GuideHooks::call("city map", &GuideServices::getIsInMapBuildingScene)) {
        GuideHooks::call("city map", &GuideServices::onChooseBuildAtPos, idParam());
    } else if (ev != static_cast<int32_t>(GD::GuideTriggerEvent::CLICK_ROLE_GO_EMBATTLE)) {
        // With the collider off, later touches reach what lies beneath it.
        m_guideeventcollider->SetActive(false);
    } else if (Global::use<PopWindowManager>().isOpen(WndNameDefine::ROLE_WND_NAME)) {
        GuideHooks::call("hero window", &GuideServices::onChooseHeroGoBtn, idParam());
    } else {
        // The button to press belongs to the hero window, so without that window the step cannot
        // go on.
        Global::use<GuideManager>().stopGuide();
    }
}

void GuideWnd::TriggerEnd(bool normal) {
    // Cleared first, so that a move that was broken off can be started again by another tap on the
    // step shown below.
    m_ismoveing = false;
    // The step was hidden for the move and is shown again in either case; only a normal end goes
    // on to the successor.
    Global::use<GuideManager>().ShowCurGuideShow();
    if (normal) {
        Global::use<GuideManager>().execuitNextGuide();
    }
}

} // namespace kt
