/*
 * Runs the scrolling world map with its four difficulty tabs, and the touch surface over it. A tab
 * and an area's place in AREAS together give a field id, which decides the row, lock state and
 * scene the area stands for. Switching tabs keeps the same area objects, redraws them for the new
 * ids and scrolls to the scene reached on that tab. A press is matched to the areas' colliders; a
 * release close by passes the area's name on as a click, and one further off drops the highlight.
 * The grid has to exist before the first tab is drawn.
 */
#include "features/campaign/field/WorldMapUI.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "core/sound/SoundManager.h"
#include "core/util/TimeUtils.h"
#include "defs/FunctionOpenDefine.h"
#include "defs/SoundDefine.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/campaign/CampaignLookups.h"
#include "features/campaign/OutPostManager.h"
#include "features/guide/GuideManager.h"
#include "features/login/serverlist/ServerDataTimeManager.h"
#include "features/mainui/MainUIWnd.h"
#include "features/mainui/UICenterManager.h"
#include "features/player/FunctionOpenManager.h"
#include "features/world_map/WorldManager.h"
#include "tables/RowLookup.h"
#include "tables/field_outpost.h"
#include "ui/effects/UIEffect.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVDragScrollView.h"
#include "ui/grid/QVGridList.h"
#include "ui/root/UIManager.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "world/camera/CameraManager.h"

#include <cmath>
#include <fmt/format.h>

namespace kt {

namespace {

using Tab = WorldMapUI::SINGLE_FIELD_DIFFICULTY_TYPE;

// Each tab has its own block of field ids, with the simple tab as the default case at 0. The
// blocks from 500 on lie 100 apart, so more than 100 areas would run one tab's ids into the next.
int32_t tabOffset(Tab tab) {
    switch (tab) {
    case Tab::DIFFICULTY:
        return 500;
    case Tab::NIGHTMARE:
        return 600;
    case Tab::REAL:
        return 700;
    default:
        return 0;
    }
}

// A null root gives null, so lookups can be nested and a missing node at any depth ends as null
// rather than a crash.
engine::GameObject* childOf(engine::GameObject* root, std::string_view path) {
    if (!root) {
        return nullptr;
    }
    engine::Transform* t = root->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

using campaign::detail::nextGuide;

// The order follows the tab enum: a button's index is the tab's value less 1, as changeModelType
// and the click handlers in _init rely on.
const char* TAB_BUTTONS[] = {"toppanel/leftbottom/simpleBtn", "toppanel/leftbottom/difficultyBtn",
                             "toppanel/leftbottom/nightmareBtn", "toppanel/leftbottom/realBtn"};

} // namespace

int32_t WorldMapUI::fieldIdOf(std::string_view mapname, Tab tab) {
    for (size_t i = 0; i < AREAS.size(); ++i) {
        if (AREAS[i] == mapname) {
            // The third area on the nightmare tab gives 600 + 2 + 1 = 603. changeModelType builds
            // its ids by the same sum, so a change to one must be made in both.
            return tabOffset(tab) + static_cast<int32_t>(i) + 1;
        }
    }
    return 0;
}

engine::GameObject* WorldMapUI::find(std::string_view path) const {
    return childOf(gameObject(), path);
}

int32_t WorldMapUI::viewWidth(float changeScale) {
    return static_cast<int32_t>(std::nearbyint(static_cast<double>(changeScale) * 1136.0));
}

std::string WorldMapUI::clockText(int hour, int minute, bool colon) {
    return colon ? fmt::format("{:02}:{:02}", hour, minute) : fmt::format("{:02} {:02}", hour, minute);
}

void WorldMapUI::setTouchGo(engine::GameObject* go) {
    // The touch object can arrive before the map is set up, and the drag component needs m_grid,
    // which _init creates.
    if (!m_isinit) {
        _init();
    }
    if (!go) {
        return;
    }
    auto* drag = go->GetComponent<QVDragScrollView>();
    if (!drag) {
        drag = go->AddComponent<QVDragScrollView>();
    }
    drag->scrollView = m_grid;
    m_dragscroll = drag;
}

void WorldMapUI::onWorldMapTouchMove(engine::Vector2 delta) {
    if (m_isinit && m_grid) {
        m_grid->Drag(delta);
    }
}

void WorldMapUI::_init() {
    const float scale = UIScreen::Instance().GetChangeScale();
    if (scale > 0.0f) {
        // The map undoes the screen's scale factor: a factor of 1.25 gives a local scale of 0.8.
        // The test above keeps a zero factor from being divided by.
        const float inv = 1.0f / scale;
        gameObject()->transform()->setLocalScale({inv, inv, inv});
    }
    if (MainUIWnd::isDastorChannel()) {
        widget::show(find("toppanel/leftbottom/utctime"), false);
    }
    engine::GameObject* content = find("movepanel/content");
    m_scenego.clear();
    for (std::string_view name : AREAS) {
        // A missing area is stored as an empty ref, so that index i stays tied to AREAS[i] and to
        // the field id built from it.
        m_scenego.emplace_back(childOf(content, name));
    }
    const char* labels[] = {"WORLD_MAP_SIMPLE_BTN_STR", "WORLD_MAP_DIFFICULT_BTN_STR", "WORLD_MAP_NIGHTMARE_BTN_STR",
                            "WORLD_MAP_REAL_BTN_STR"};
    for (int i = 0; i < 4; ++i) {
        if (auto* lb = childOf(find(TAB_BUTTONS[i]), "btnLb")) {
            if (auto* l = lb->GetComponent<engine::ui::UILabel>()) {
                l->setText(UIUtils::lanStr(labels[i]));
            }
        }
    }
    if (auto* back = find("toppanel/backBtn/btnLb")) {
        if (auto* l = back->GetComponent<engine::ui::UILabel>()) {
            l->setText(UIUtils::lanStr("NEW_MAINUI_BACKMAINCITY_BTN_STR"));
        }
    }
    initGrid();
    initTipVisible();
    // Passing true forces a full draw although the tab is the current one. The grid and m_scenego
    // must be ready by now, as the draw fills the areas and then scrolls.
    changeModelType(m_fielddifficultytype, true);
    widget::onClick(find("toppanel/backBtn"), this, [](auto&) {
        if (Global::get<WorldManager>()) {
            Global::get<WorldManager>()->backToMainCity(true);
        }
    });
    widget::onClick(find(TAB_BUTTONS[0]), this, [](WorldMapUI& w) { w.changeModelType(Tab::SIMPLE, false); });
    for (Tab t : {Tab::DIFFICULTY, Tab::NIGHTMARE}) {
        widget::onClick(find(TAB_BUTTONS[static_cast<int>(t) - 1]), this, [t](WorldMapUI& w) {
            w.changeModelType(t, false);
            nextGuide();
        });
    }
    widget::onClick(find(TAB_BUTTONS[3]), this, [](WorldMapUI& w) {
        // The real tab opens only when its function check passes; without a manager it counts as
        // closed, and nextGuide is not called either.
        if (!Global::get<FunctionOpenManager>() ||
            !Global::get<FunctionOpenManager>()->checkandFlyTip(FunctionOpenDefine::FUNCTION_OPEN_ID_REAL_OUTPOST)) {
            return;
        }
        w.changeModelType(Tab::REAL, false);
        nextGuide();
    });
    m_isinit = true;
}

void WorldMapUI::initGrid() {
    engine::GameObject* content = find("movepanel/content");
    if (!content) {
        LoggerHelper::Error("world map: the layout has no map content");
        return;
    }
    auto* grid = content->AddComponent<QVGridList>();
    setUpGrid(*grid, {.direction = QVGridList::ScrollDirection::HORIZONTAL,
                      .changePageDis = 0,
                      .dampen = GridSetup::Dampen{15.0f, 100.0f, 80.0f}});
    grid->init(nullptr, nullptr);
    m_grid = grid;
    m_viewW = viewWidth(UIScreen::Instance().GetChangeScale());
    engine::GameObject* size = childOf(content, "contentsize");
    auto* sizeWidget = size ? size->GetComponent<engine::ui::UIWidget>() : nullptr;
    m_viewH = sizeWidget ? sizeWidget->height() : 0;
    m_mapW = sizeWidget ? sizeWidget->width() : 0;
    grid->UpdateComponentSize(m_viewW + 12, m_viewH + 4);
    if (engine::GameObject* move = find("movepanel")) {
        engine::Vector3 p = move->transform()->localPosition();
        // The halves are whole numbers: a view 1136 wide gives x = -571 and a height of 640 gives
        // y = 322, which puts the panel half a view to the left of and above its parent's origin.
        p.x = static_cast<float>(-((m_viewW + 6) / 2));
        p.y = static_cast<float>((m_viewH + 4) / 2);
        move->transform()->setLocalPosition(p);
    }
    grid->setContainerSize(m_mapW - 4, m_viewH);
}

void WorldMapUI::initFirstPos() {
    if (!m_grid) {
        return;
    }
    const OutPostManager& o = Global::use<OutPostManager>();
    // The map scrolls as far as the simple campaign has reached, whatever the tab. The container
    // is sized before the scroll, which the container's borders bound.
    const int32_t simple = o.getCurrentSceneId();
    const auto* reached = simple != 0 ? Proto::findRow<Proto::out_scene_proto>(simple, Proto::mayLack) : nullptr;
    // max_pos of the reached scene is the right-hand limit of the scroll; with no such scene or
    // row the whole map is open.
    const int32_t width = reached ? std::min(reached->max_pos, m_mapW - 4) : m_mapW - 4;
    m_grid->setContainerSize(width, m_viewH);
    const int32_t current = m_fielddifficultytype == Tab::DIFFICULTY  ? o.getCurrentDifficultySceneId()
                            : m_fielddifficultytype == Tab::NIGHTMARE ? o.getCurrentNightmareSceneId()
                            : m_fielddifficultytype == Tab::REAL      ? o.getCurrentRealSceneId()
                                                                      : simple;
    if (const auto* row = current != 0 ? Proto::findRow<Proto::out_scene_proto>(current, Proto::mayLack) : nullptr) {
        // With first_pos 2000 and a view of 1136 the map moves by -864, which from the map's start
        // brings that point to the view's right edge. A scene already within the first view gives
        // 0.
        m_grid->MoveRelative(static_cast<float>(-std::max(0, row->first_pos - m_viewW)));
    }
}

void WorldMapUI::initTipVisible() {
    const OutPostManager& o = Global::use<OutPostManager>();
    const bool beaten[] = {o.getDiffcultyIsBeated(), o.getNightmareIsBeated(), o.getRealIsBeated()};
    for (int i = 0; i < 3; ++i) {
        // Entry i belongs to button i + 1, because the simple tab has no entry in the list.
        engine::GameObject* btn = find(TAB_BUTTONS[i + 1]);
        widget::show(childOf(btn, "tipSp"), !beaten[i]);
        if (auto* effect = btn ? btn->GetComponent<UIEffect>() : nullptr) {
            if (beaten[i]) {
                effect->playEnd();
            } else {
                effect->play();
            }
        }
    }
}

void WorldMapUI::changeModelType(Tab type, bool init) {
    if (type == m_fielddifficultytype && !init) {
        initFirstPos();
        return;
    }
    m_fielddifficultytype = type;
    for (int i = 0; i < 4; ++i) {
        widget::show(childOf(find(TAB_BUTTONS[i]), "icon"), i == static_cast<int>(type) - 1);
    }
    widget::show(find("difficulty"), type == Tab::DIFFICULTY);
    widget::show(find("nightmare"), type == Tab::NIGHTMARE);
    widget::show(find("real"), type == Tab::REAL);
    for (const auto& [panel, key] : {std::pair{"nightmare", "OUTPOST_NIGHTMARE_WORLD_MAP_TIP_STR"},
                                     std::pair{"real", "OUTPOST_REAL_WORLD_MAP_TIP_STR"}}) {
        if (auto* tip = childOf(find(panel), "specialtip/tipLb")) {
            if (auto* l = tip->GetComponent<engine::ui::UILabel>()) {
                l->setText(UIUtils::lanStr(key));
            }
        }
    }
    for (size_t i = 0; i < m_scenego.size(); ++i) {
        engine::GameObject* area = m_scenego[i].get();
        if (!area) {
            continue;
        }
        const int32_t field = tabOffset(type) + static_cast<int32_t>(i) + 1;
        if (init) {
            // setTapState plays the fight effect only when this sprite goes from hidden to shown,
            // so it is hidden first; left visible by the layout, it would not get its effect
            // started.
            widget::show(childOf(area, "Sprite"), false);
        }
        setTapState(area, field);
    }
    initFirstPos();
}

void WorldMapUI::setTapState(engine::GameObject* area, int32_t fieldId) {
    const auto* row = Proto::findRow<Proto::out_scene_proto>(fieldId, "its world map area is left as it is");
    if (!row) {
        return;
    }
    auto* lb = area->GetComponentInChildren<engine::ui::UILabel>(true);
    if (lb) {
        lb->setText(std::string(row->name));
        // The text is laid out at once, because the lock's position below uses the printed width
        // of the new name.
        lb->processText();
    }
    const OutPostManager& o = Global::use<OutPostManager>();
    engine::GameObject* lock = childOf(area, "suosp");
    engine::GameObject* flag = childOf(area, "flagsp");
    engine::GameObject* line = childOf(area, "xiansp");
    engine::GameObject* fight = childOf(area, "Sprite");
    UIEffect* effect = fight ? fight->GetComponent<UIEffect>() : nullptr;
    if (effect) {
        effect->yOffset = 50.0f;
    }
    // Acting only on a visible sprite keeps playEnd away from areas whose fight sprite was not
    // showing in the first place.
    auto stopFight = [fight, effect] {
        if (fight && fight->activeSelf()) {
            fight->SetActive(false);
            if (effect) {
                effect->playEnd();
            }
        }
    };
    const engine::Vector3 at = lb ? lb->gameObject()->transform()->localPosition() : engine::Vector3::zero();
    // An area is locked while its prerequisite level is not open, where prelevelid 0 means none is
    // needed; a rolelevel_restrict of -1 locks it whatever the progress.
    const bool locked = (row->prelevelid != 0 && !o.getLevelIsOpen(row->prelevelid)) || row->rolelevel_restrict == -1;
    if (locked) {
        widget::show(lock, true);
        widget::show(flag, false);
        widget::show(line, false);
        if (lock) {
            auto* lockW = lock->GetComponent<engine::ui::UIWidget>();
            const int32_t labelHalf = lb ? lb->printedWidth() / 2 : 0;
            const int32_t lockHalf = lockW ? lockW->width() / 2 : 0;
            // The lock sits just right of the name, both taken as centred on their positions:
            // label x 10, printed width 80 and lock width 30 give 10 + 40 + 15 = 65.
            lock->transform()->setLocalPosition(
                {static_cast<float>(static_cast<int32_t>(at.x) + labelHalf + lockHalf), at.y + 5.0f, 0.0f});
        }
        stopFight();
    } else if (o.getSceneIsAllPass(fieldId)) {
        stopFight();
        widget::show(flag, true);
        widget::show(lock, false);
        widget::show(line, true);
        if (flag) {
            flag->transform()->setLocalPosition({static_cast<float>(static_cast<int32_t>(at.x)), at.y + 70.0f, 0.0f});
        }
    } else {
        widget::show(lock, false);
        widget::show(flag, false);
        widget::show(line, false);
        // Open but unfinished areas show the fight sprite. Redrawing one already in this state
        // leaves its running effect alone.
        if (fight && !fight->activeSelf()) {
            fight->SetActive(true);
            if (effect) {
                effect->play();
            }
        }
    }
    // The three tags come from the table alone and show on locked areas too.
    widget::show(childOf(area, "towertagsp"), row->towertag == 1);
    widget::show(childOf(area, "shoptagsp"), row->shoptag == 1);
    widget::show(childOf(area, "librarysp"), row->librarytag == 1);
}

void WorldMapUI::onClickWorldMapName(const std::string& mapname) {
    const int32_t field = fieldIdOf(mapname, m_fielddifficultytype);
    if (field == 0) {
        return;
    }
    widget::playSound(SoundDefine::CLICKSOUND);
    if (Global::get<WorldManager>()) {
        Global::get<WorldManager>()->goToWorldScene(field);
    }
}

void WorldMapUI::Update() {
    if (m_isinit) {
        updateClock();
    }
}

void WorldMapUI::updateClock() {
    const double now = engine::Time::realtimeSinceStartup();
    // The text changes at most twice a second, and since the colon flips each time, one blink
    // takes about a second.
    if (now - m_lastTime < 0.5) {
        return;
    }
    m_lastTime = now;
    if (MainUIWnd::isDastorChannel() || !Global::get<ServerDataTimeManager>()) {
        return;
    }
    const DateTime t = TimeUtils::getDateTime(Global::get<ServerDataTimeManager>()->getCurrentTimeStamp());
    if (auto* lb = find("toppanel/leftbottom/utctime/utctimeLb")) {
        if (auto* l = lb->GetComponent<engine::ui::UILabel>()) {
            l->setText(clockText(t.hour, t.minute, m_isshowmaohao));
        }
    }
    m_isshowmaohao = !m_isshowmaohao;
}

void WorldMapUI::toDestory() {
    if (m_dragscroll) {
        // The drag component sits on the object given to setTouchGo, which may lie outside this
        // map, so destroying the map's own object would not be enough to remove it.
        engine::Object::Destroy(m_dragscroll.get());
        m_dragscroll = {};
    }
    engine::Object::Destroy(gameObject());
}

// The touch area.

engine::GameObject* WorldTouch::areaUnderTouch() {
    engine::Camera* cam = Global::use<CameraManager>().GetUIRootCamera();
    const auto* ui = cam ? cam->gameObject()->GetComponent<engine::ui::UICamera>() : nullptr;
    MainUIWnd* hud = Global::get<UICenterManager>() ? Global::get<UICenterManager>()->getMainWnd() : nullptr;
    const auto* map = hud ? dynamic_cast<const WorldMapUI*>(hud->getWorldMapUI()) : nullptr;
    if (!ui || !map) {
        return nullptr;
    }
    // The interface camera is orthographic: its ray through the touch point runs straight into the
    // screen, so it meets the area whose collider holds that point. This surface lies over the map
    // (it takes the map's touches and drags), so the areas are asked, not the nearest collider.
    const engine::Vector3 at = ui->screenToWorldPoint(m_touchScreenPos);
    // Where colliders overlap, the first in AREAS order wins. An area without a ClickSprite cannot
    // be pressed, since that is the highlight the touch handlers switch.
    for (const auto& area : map->m_scenego) {
        const auto* collider = area ? area->GetComponent<engine::ui::BoxCollider>() : nullptr;
        if (collider && collider->isActive() && collider->containsWorldPoint(at) &&
            childOf(area.get(), "ClickSprite")) {
            return area.get();
        }
    }
    return nullptr;
}

void WorldTouch::onTouchBegin() {
    m_clickGo = {};
    m_lastCallPos = m_startPos;
    if (engine::GameObject* area = areaUnderTouch()) {
        m_clickGo = area;
        onTouchCollider(area);
    }
}

void WorldTouch::onTouchMove() {
    m_lastCallPos = m_callPos;
}

void WorldTouch::onTouchEnd() {
    if (engine::GameObject* area = m_clickGo.get()) {
        const float dx = m_callPos.x - m_startPos.x;
        const float dy = m_callPos.y - m_startPos.y;
        // The straight-line distance from the press decides: a shift of 3 by 4 is 5, which is a
        // click when m_dragMax is above 5 and otherwise a drag. Both ways remove the highlight set
        // at the press.
        if (std::sqrt(dx * dx + dy * dy) < m_dragMax) {
            onClickCollider(area);
        } else {
            onMoveUpCollider(area);
        }
    }
    m_clickGo = {};
}

void WorldTouch::onTouchCollider(engine::GameObject* go) {
    widget::show(childOf(go, "ClickSprite"), true);
}

void WorldTouch::onMoveUpCollider(engine::GameObject* go) {
    widget::show(childOf(go, "ClickSprite"), false);
}

void WorldTouch::onClickCollider(engine::GameObject* go) {
    widget::show(childOf(go, "ClickSprite"), false);
    if (Global::get<UICenterManager>()) {
        // The name is one from AREAS, since _init found the object by it, so fieldIdOf can turn it
        // back into an index.
        Global::get<UICenterManager>()->onClickWorldMapName(go->name());
    }
}

} // namespace kt
