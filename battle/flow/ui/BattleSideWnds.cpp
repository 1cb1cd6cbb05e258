/*
 * Runs the panels beside a battle: pausing, attribute boosts, team health, the arc camera, duel
 * names and boss damage. They read the battle through battleScreen(), find their widgets by child
 * path and reach other features through hooks. The boost tip and the names panel report their
 * layout and their data separately, through templateCame and dataCame, and fill their widgets in a
 * step of its own. Team health is driven by attribute listeners that only mark a team as changed;
 * Update then redraws the marked teams, and _OnDestroy takes the listeners off.
 */
#include "battle/flow/ui/BattleSideWnds.h"

#include "battle/flow/BattleFlowServices.h"
#include "battle/flow/BattleManager.h"
#include "battle/flow/scenario/ScenarioHost.h"
#include "battle/flow/ui/BattleScreenView.h"
#include "core/Global.h"
#include "core/SchedulerManager.h"
#include "core/log/LoggerHelper.h"
#include "core/util/UtilsGame.h"
#include "defs/AttrKeyDefine.h"
#include "defs/RoleUtil.h"
#include "defs/WndNameDefine.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/PopWindowManager.h"
#include "world/camera/CameraManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace kt {

namespace {

using engine::GameObject;
using engine::Vector3;
using engine::ui::UILabel;
using engine::ui::UIProgressBar;
using engine::ui::UISprite;

// The spherical interpolation of two directions from a common centre: the angle between them
// and their lengths both move evenly with t.
Vector3 slerp(Vector3 a, Vector3 b, float t) {
    const float la = a.magnitude();
    const float lb = b.magnitude();
    // A zero vector has no direction, and normalising it would divide by zero, so the straight
    // line is used.
    if (la <= 0.0f || lb <= 0.0f) {
        return Vector3::Lerp(a, b, t);
    }
    const Vector3 na = a * (1.0f / la);
    const Vector3 nb = b * (1.0f / lb);
    // Rounding can push the dot product of two unit vectors just past 1, for which acos gives NaN.
    const float d = std::clamp(Vector3::Dot(na, nb), -1.0f, 1.0f);
    const float theta = std::acos(d);
    const float s = std::sin(theta);
    // The sine is near zero for equal and for opposite directions alike, and the weights below
    // divide by it.
    if (s < 1e-6f) {
        return Vector3::Lerp(a, b, t);
    }
    // For lengths 2 and 4 at a right angle and t = 0.5, both weights are about 0.707, which gives
    // a unit direction at 45 degrees; the length is then 2 + 2 * 0.5 = 3.
    const Vector3 dir = na * (std::sin((1.0f - t) * theta) / s) + nb * (std::sin(t * theta) / s);
    return dir * (la + (lb - la) * t);
}

} // namespace

// ---- the pause window

void BattlePauseWnd::_Awake() {
    GameObject* root = gameObject();
    m_transfrom = engine::Ref<GameObject>(root);
    m_againBtn = engine::Ref<GameObject>(root->findChild("againbtn"));
    m_againBtnLb = UIUtils::componentAt<UILabel>(root, "againbtn/btnLb");
    m_quitBtn = engine::Ref<GameObject>(root->findChild("quitbtn"));
    m_quitBtnLb = UIUtils::componentAt<UILabel>(root, "quitbtn/btnLb");
    m_tipLb = UIUtils::componentAt<UILabel>(root, "tipLb");
    widget::setText(m_tipLb, UIUtils::lanStr("BATTLE_PAUSE_TIP_STR"));
    widget::setText(m_againBtnLb, UIUtils::lanStr("BATTLE_PAUSE_AGAIN_BTN_STR"));
    widget::setText(m_quitBtnLb, UIUtils::lanStr("BATTLE_PAUSE_EXIT_BTN_STR"));
    widget::onClick(m_againBtn.get(), this, [](auto& w) { w.onAgain(); });
    widget::onClick(m_quitBtn.get(), this, [](auto& w) { w.onQuit(); });
}

namespace {

// Both buttons leave through here, so the window is not closed with the game still paused. The
// scheduler and the window manager are tested separately: if one is absent, the other still does
// its part.
void resumeAndClose() {
    if (SchedulerManager* s = Global::get<SchedulerManager>()) {
        s->resumeGame();
    }
    if (Global::get<PopWindowManager>()) {
        Global::get<PopWindowManager>()->hide(WndNameDefine::BATTLE_PAUSE_WND, {});
    }
}

} // namespace

void BattlePauseWnd::onAgain() {
    resumeAndClose();
}

void BattlePauseWnd::onQuit() {
    // The game runs again first, so that leaving is not itself paused.
    resumeAndClose();
    if (Global::get<BattleManager>()) {
        Global::get<BattleManager>()->onLeaveBattle(BattleFlowDefine::BattleIsFinish::UNFINISH,
                                                    BattleFlowDefine::BattleLevelType::NORMAL);
    }
}

// ---- the attribute-boost tip

void BattleAttrAddTip::findParts() {
    // The lambda fills the five references of one corner. When the corner has no attradd node, its
    // form stays null and fillSide later skips that side.
    GameObject* root = gameObject();
    auto side = [root](const char* corner, engine::Ref<GameObject>& form, engine::Ref<GameObject>& btn,
                       engine::Ref<UILabel>& lb, engine::Ref<GameObject>& info, engine::Ref<GameObject>& pos) {
        GameObject* f = root->findChild(std::string(corner) + "/attradd");
        form = engine::Ref<GameObject>(f);
        if (!f) {
            return;
        }
        btn = engine::Ref<GameObject>(f->findChild("attrBtn"));
        lb = UIUtils::componentAt<UILabel>(f, "attrBtn/btnLb");
        info = engine::Ref<GameObject>(f->findChild("bginfo"));
        pos = engine::Ref<GameObject>(f->findChild("bginfo/itempos"));
    };
    side("TopLeft", m_leftattrform, m_leftattrBtn, m_leftattrLb, m_leftinfo, m_leftitempos);
    side("TopRight", m_rightattrform, m_rightattrBtn, m_rightattrLb, m_rightinfo, m_rightitempos);
    widget::onClick(m_leftattrBtn.get(), this, [](auto& w) { w.onClickSide(true); });
    widget::onClick(m_rightattrBtn.get(), this, [](auto& w) { w.onClickSide(false); });
}

// The template and the parts are stored before templateCame, since the filling that may follow
// reads them. The guard keeps a repeated call from looking up the parts and attaching the click
// handlers again.
void BattleAttrAddTip::setItemGo(GameObject* itemTemplate) {
    m_itemcellGo = engine::Ref<GameObject>(itemTemplate);
    if (!templateHasCome()) {
        findParts();
    }
    templateCame();
}

void BattleAttrAddTip::setHaveData() {
    dataCame();
}

// fillSide leaves the panel hidden, so the first click opens it and the next one closes it.
void BattleAttrAddTip::onClickSide(bool left) {
    if (GameObject* panel = info(left)) {
        panel->SetActive(!panel->activeSelf());
    }
}

void BattleAttrAddTip::initUI() {
    // A second run would add the cells again and grow the panel once more, since fillSide removes
    // nothing.
    if (m_filled) {
        return;
    }
    m_filled = true;
    const BattleScreenView& view = battleScreen();
    const BattleType type = view.battleType();
    // These two battle types show no boosts: both sides are hidden, and since the flag is already
    // set they are not filled later.
    if (type == BattleType::ONLINE3V1 || type == BattleType::SCENARIO) {
        for (bool left : {true, false}) {
            if (GameObject* f = form(left)) {
                f->SetActive(false);
            }
        }
        return;
    }
    fillSide(true, view.attackAddEffectIds());
    fillSide(false, view.defenceAddEffectIds());
}

// A side without boosts is hidden whole. Otherwise the count is written first and the cells are
// made after it, so the number shows even when the template or the item place is missing.
void BattleAttrAddTip::fillSide(bool left, const std::vector<int32_t>& ids) {
    GameObject* f = form(left);
    if (!f) {
        return;
    }
    if (ids.empty()) {
        f->SetActive(false);
        return;
    }
    f->SetActive(true);
    if (GameObject* panel = info(left)) {
        panel->SetActive(false);
    }
    if (UILabel* lb = countLb(left)) {
        lb->setText(std::to_string(ids.size()));
    }
    GameObject* parent = itemPos(left);
    GameObject* tmpl = m_itemcellGo.get();
    if (!parent || !tmpl) {
        LoggerHelper::ErrorF("BattleAttrAddTip: no item cell template or item place; the boosts are only counted");
        return;
    }
    // The panel, hung from its top edge, holds two lines of boosts as laid out: it grows down a
    // line for each line past them, so that every boost shows on it. (A side is filled once.)
    if (auto* bg = info(left) ? info(left)->GetComponent<UISprite>() : nullptr) {
        // Division rounded up. If a row held 4 cells, 9 boosts would give (9 + 3) / 4 = 3 lines,
        // one more than the two laid out, so the panel would grow by one cell height. With two
        // lines or fewer, max keeps it from shrinking.
        const auto lines = static_cast<int32_t>((ids.size() + ROW_CELLS - 1) / ROW_CELLS);
        const int32_t more = std::max(0, lines - PANEL_LINES);
        bg->setDimensions(bg->width(), bg->height() + static_cast<int>(static_cast<float>(more) * CELL_H));
    }
    // Cells run to the right from the item place on the left side and to the left on the right
    // side; rows go down on both. With 4 cells a row, index 5 would land in column 1 of row 1.
    const float sign = left ? 1.0f : -1.0f;
    for (size_t j = 0; j < ids.size(); ++j) {
        const auto col = static_cast<float>(j % ROW_CELLS);
        const auto row = static_cast<float>(j / ROW_CELLS);
        GameObject* cell = engine::Instantiate(tmpl, parent);
        cell->SetActive(true);
        cell->transform()->setLocalPosition({sign * col * CELL_W, -row * CELL_H, 0.0f});
        cell->transform()->setLocalScale({CELL_SCALE, CELL_SCALE, CELL_SCALE});
        // Without an answer the id is 0, and the cell is still made with it, so the number of
        // cells matches the count shown.
        const int32_t itemId = BattleScreenHooks::callOr("boost table", &BattleScreenServices::boostItemId, 0, ids[j]);
        BattleScreenHooks::call("item cell", &BattleScreenServices::makeItemCell, *cell, itemId);
    }
}

// ---- the team HP panel of three-against-one battles

void MultiBattleWnd::_Awake() {
    m_leaderInfos = battleScreen().attackLeaders();
    GameObject* root = gameObject();
    // Slot numbers without a leader, in ascending order; each is given away at most once. With
    // leaders for teams 1 and 3 only, slot 2 is hidden and queued, then Icon3 moves to the place
    // of Icon2.
    std::vector<int32_t> waiting;
    for (int32_t i = 1; i <= TEAM_NUM; ++i) {
        GameObject* node = root->findChild("Icon" + std::to_string(i));
        auto leader = std::find_if(m_leaderInfos.begin(), m_leaderInfos.end(),
                                   [i](const BattleFlowData::LoaderInfo& l) { return l.teamIndex == i; });
        if (leader == m_leaderInfos.end()) {
            if (node) {
                node->SetActive(false);
            }
            waiting.push_back(i);
            continue;
        }
        if (!node) {
            continue;
        }
        // A present leader takes the place of the earliest free slot before it.
        if (!waiting.empty()) {
            if (GameObject* free = root->findChild("Icon" + std::to_string(waiting.front()))) {
                node->transform()->setLocalPosition(free->transform()->localPosition());
            }
            waiting.erase(waiting.begin());
        }
        initPartByLeader(node, *leader);
    }
}

// Draws the leader's fixed details once, then listens for health changes on the units the team has
// at this moment. The bar and label are stored under the team index, where refreshTeam finds them.
void MultiBattleWnd::initPartByLeader(GameObject* node, const BattleFlowData::LoaderInfo& leader) {
    RoleUtil::setRoleIconSp(node->GetComponent<UISprite>(), leader.iconid);
    RoleUtil::setRoleIconFrameSp(UIUtils::componentAt<UISprite>(node, "iconBg"), leader.frameid);
    if (UILabel* lv = UIUtils::componentAt<UILabel>(node, "LevelLabel")) {
        lv->setText(std::to_string(leader.level));
    }
    if (UILabel* name = UIUtils::componentAt<UILabel>(node, "NameLabel")) {
        name->setPlayerText(leader.name);
        RoleUtil::setRoleNameByTitle(name, leader.title);
    }
    TeamShow show;
    show.bar = engine::Ref<UIProgressBar>(UIUtils::componentAt<UIProgressBar>(node, "par/parSp"));
    show.label = engine::Ref<UILabel>(UIUtils::componentAt<UILabel>(node, "par/parTf"));
    // The display starts at full without asking the units, and is first computed after a health
    // change.
    if (UIProgressBar* bar = show.bar.get()) {
        bar->setValue(1.0f);
    }
    if (UILabel* lb = show.label.get()) {
        lb->setText("100%");
    }
    m_teamHpPars.put(leader.teamIndex, show);
    // The listener captures this number by value, so it does not depend on the leader reference.
    // It also captures the panel itself, which is why _OnDestroy has to remove it.
    const int32_t team = leader.teamIndex;
    for (const auto& unit : battleScreen().teamUnits(team)) {
        if (!unit.data) {
            continue;
        }
        unit.data->addUpdateListener(
            AttrKeyDefine::ATTR_HP,
            World::AttrListener(
                this, [this, team](int32_t, const World::AttrValue&, const World::AttrValue&) { onUnitHp(team); }));
        // Held weakly, so the panel does not keep a unit's attributes alive; _OnDestroy locks each
        // one before use.
        m_watched.push_back(unit.data);
    }
}

// Several units of one team can lose health between two updates; the team is noted once, so it is
// summed and redrawn once.
void MultiBattleWnd::onUnitHp(int32_t teamIndex) {
    if (std::find(m_changedIndex.begin(), m_changedIndex.end(), teamIndex) == m_changedIndex.end()) {
        m_changedIndex.push_back(teamIndex);
    }
}

void MultiBattleWnd::Update() {
    // Without a core the marks stay in the list and are drawn once there is one; refreshing now
    // would find no units to sum.
    if (m_changedIndex.empty() || !battleScreen().hasCore()) {
        return;
    }
    for (int32_t team : m_changedIndex) {
        refreshTeam(team);
    }
    m_changedIndex.clear();
}

// The pointers must not be null, which refreshTeam sees to. The percentage is rounded up while the
// fraction is not: 1 health of 300 gives 100 / 300 = 0 with remainder 100, so the label says 1%
// and the bar gets about 0.0033. A team with a little health left thus does not read 0%.
MultiBattleWnd::TeamHpShare MultiBattleWnd::teamShare(const std::vector<World::BaseDataPtr>& units) {
    // Sums of 64-bit attributes, kept whole in 128 bits.
    __int128 hp = 0;
    __int128 hpMax = 0;
    for (const auto& u : units) {
        hp += u->getValueInt64(AttrKeyDefine::ATTR_HP);
        hpMax += u->getValueInt64(AttrKeyDefine::ATTR_HPMAX);
    }
    // Reached with no units as well as with maxima that add up to zero; the default share is
    // returned instead of dividing by zero.
    if (hpMax == 0) {
        return {};
    }
    // Turning both signs keeps the ratio and makes the divisor positive, so the sign of the
    // remainder below depends on the health alone.
    if (hpMax < 0) {
        hp = -hp;
        hpMax = -hpMax;
    }
    // hp * 100 / hpMax rounded up: the quotient, one more for a positive remainder.
    const __int128 scaled = hp * 100;
    // Integer division cuts towards zero, so a negative value is already rounded up: -250 / 100
    // gives -2. Only a positive remainder needs the extra one.
    __int128 percent = scaled / hpMax;
    if (scaled % hpMax > 0) {
        ++percent;
    }
    // With a tiny maximum the percentage can pass the 64-bit range, for example the largest 64-bit
    // health over a maximum of 1, so it is limited before the cast.
    constexpr __int128 most = std::numeric_limits<int64_t>::max();
    constexpr __int128 least = std::numeric_limits<int64_t>::min();
    return {static_cast<float>(static_cast<double>(hp) / static_cast<double>(hpMax)),
            static_cast<int64_t>(std::clamp(percent, least, most))};
}

void MultiBattleWnd::refreshTeam(int32_t teamIndex) {
    const TeamShow* show = m_teamHpPars.find(teamIndex);
    if (!show) {
        return;
    }
    // The units are asked for anew on each refresh, so the sum covers the team as it is now and
    // not just the units being listened to.
    std::vector<World::BaseDataPtr> units;
    for (const auto& u : battleScreen().teamUnits(teamIndex)) {
        // The summoned positions do not count towards a team's health.
        if (u.data && u.position != 6 && u.position != 7) {
            units.push_back(u.data);
        }
    }
    const TeamHpShare share = teamShare(units);
    if (UIProgressBar* bar = show->bar.get()) {
        bar->setValue(share.fraction);
    }
    if (UILabel* lb = show->label.get()) {
        lb->setText(fmt::format("{}%", share.percent));
    }
}

void MultiBattleWnd::_OnDestroy() {
    // Carries the owner without a callback; it only serves to name this panel's listener for
    // removal.
    const World::AttrListener mine(this, nullptr);
    for (const auto& w : m_watched) {
        // The lock fails for a unit whose attributes are already gone, and then there is nothing
        // to take off.
        if (auto data = w.lock()) {
            data->removeUpdateListener(AttrKeyDefine::ATTR_HP, mine);
        }
    }
    m_watched.clear();
}

// ---- the arc camera of three-against-one battles

void MultiInstanceUITouch::initDrag() {
    BaseMapDrag::initDrag();
    // The camera manager leaves the world camera to this touch area.
    Global::use<CameraManager>().ContralByOther = true;
}

bool MultiInstanceUITouch::initPoses(GameObject* battleRoot) {
    // Cleared first, so that a failure halfway through leaves dragging on the base class's
    // behaviour and not on a mix of old and new points.
    m_hasPoses = false;
    if (!battleRoot) {
        LoggerHelper::Error("MultiInstanceUITouch: no battle root for the camera points");
        return false;
    }
    for (int32_t i = 0; i < POINT_NUM; ++i) {
        const std::string path = fmt::format("MapPoints/CameraP{:d}", i + 1);
        GameObject* p = battleRoot->findChild(path);
        if (!p) {
            LoggerHelper::ErrorF("MultiInstanceUITouch: the battle scene lacks {}", path);
            return false;
        }
        m_positions[static_cast<size_t>(i)] = p->transform()->position();
        m_eulers[static_cast<size_t>(i)] = p->transform()->localEulerAngles();
    }
    // Running distances along the path through the three points. If the first two are 10 apart and
    // the last two 5, the marks are 0, 10 and 15, and a drag ranges from 0 to 15.
    m_distances[0] = 0.0f;
    m_distances[1] = Vector3::Distance(m_positions[0], m_positions[1]);
    m_distances[2] = m_distances[1] + Vector3::Distance(m_positions[1], m_positions[2]);
    m_maxDistance = m_distances[2];
    m_center = UtilsGame::GetCenter(m_positions[0], m_positions[1], m_positions[2]);
    m_hasPoses = true;
    return true;
}

// The points are read again on each call, before the team is checked, so a bad team number leaves
// the camera where it is but dragging can still use the points. Teams count from 1, the arrays
// from 0.
void MultiInstanceUITouch::setCameraPos(int32_t team) {
    GameObject* root = ScenarioHooks::callOr("battle root", &ScenarioHost::battleRoot, nullptr);
    if (!initPoses(root)) {
        return;
    }
    if (team < 1 || team > POINT_NUM) {
        LoggerHelper::ErrorF("MultiInstanceUITouch: no camera point for team {}", team);
        return;
    }
    const auto i = static_cast<size_t>(team - 1);
    // Looked up once and kept; while the reference is empty, each call tries again.
    if (!m_worldCamera) {
        m_worldCamera = engine::Ref<engine::Camera>(Global::use<CameraManager>().GetWorldCamera());
    }
    if (engine::Camera* cam = m_worldCamera.get()) {
        cam->transform()->setPosition(m_positions[i]);
        cam->transform()->setLocalEulerAngles(m_eulers[i]);
    }
    // The next drag starts from this team's mark; without this it would jump back to the previous
    // distance.
    m_curDistance = m_distances[i];
    // The name plates follow the camera.
    BattleFlowHooks::call("battle heads", &BattleFlowServices::updateHeads);
}

void MultiInstanceUITouch::onTouchBegin() {
    BaseMapDrag::onTouchBegin();
    // caclCameraDragPos adds the drag to this fixed start and overwrites m_curDistance, so
    // repeated calls within one touch do not pile up.
    m_startDistance = m_curDistance;
}

// Turns a distance along the path into a camera pose. With marks 0, 10 and 15, a distance of 12
// falls in the second stretch: t = (12 - 10) / 5 = 0.4. A distance of exactly 10 belongs to the
// first stretch with t = 1, which is the same middle point.
void MultiInstanceUITouch::placeForDistance(float distance, Vector3& pos, Vector3& euler) const {
    // The distance never passes the last mark, so the second stretch is the last one used.
    size_t index = m_distances[1] >= distance ? 1 : 2;
    const float from = m_distances[index - 1];
    const float span = m_distances[index] - from;
    // Two camera points at the same place give a stretch of length zero; t is then 0 instead of a
    // division by zero.
    const float t = span > 0.0f ? std::clamp((distance - from) / span, 0.0f, 1.0f) : 0.0f;
    // slerp works on offsets from the centre, so the centre is taken off first and added back
    // after; the camera swings round it instead of cutting straight across.
    pos = m_center + slerp(m_positions[index - 1] - m_center, m_positions[index] - m_center, t);
    euler = Vector3::Lerp(m_eulers[index - 1], m_eulers[index], t);
    LoggerHelper::DebugF("distance {} i:{}rate{}", distance, index, t);
}

void MultiInstanceUITouch::caclCameraDragPos(Vector3& cameraPos, Vector3& cameraAngle) {
    // Until initPoses has succeeded there is no arc to follow, so the ordinary map drag applies.
    if (!m_hasPoses) {
        BaseMapDrag::caclCameraDragPos(cameraPos, cameraAngle);
        return;
    }
    // Limited to the ends of the path, which placeForDistance relies on when it picks a stretch.
    const float distance = std::clamp(m_startDistance + m_dragMove.x * DRAG_FLY_RATE, 0.0f, m_maxDistance);
    m_curDistance = distance;
    placeForDistance(distance, cameraPos, cameraAngle);
}

// ---- the duel names panel

void GuildBattleSingleWnd::_Awake() {
    m_attackerLb = UIUtils::componentAt<UILabel>(gameObject(), "Bg/attackerLb");
    m_defencerLb = UIUtils::componentAt<UILabel>(gameObject(), "Bg/defenceLb");
    // Comes last, because the drawing that may follow writes to the labels found above.
    templateCame();
}

// The names are stored before dataCame for the same reason: drawWhenReady reads them from the
// fields.
void GuildBattleSingleWnd::setName(const std::string& attacker, const std::string& defencer) {
    m_attacker = attacker;
    m_defencer = defencer;
    dataCame();
}

void GuildBattleSingleWnd::drawWhenReady() {
    widget::setPlayerText(m_attackerLb, m_attacker);
    widget::setPlayerText(m_defencerLb, m_defencer);
}

// ---- the guild boss's damage counter

void GuildBossBattleWnd::_Awake() {
    m_damagestrLb = UIUtils::componentAt<UILabel>(gameObject(), "lefttop/damagestrLb");
    m_damateLb = UIUtils::componentAt<UILabel>(gameObject(), "lefttop/mydamageLb");
    widget::setText(m_damagestrLb, UIUtils::lanStr("GUILDBOSS_LANGUAGE_DAMAGE_INBATTLE_STR"));
    // Shows the running total and not a fixed zero, so damage already in the field appears when
    // the label is found.
    widget::setText(m_damateLb, std::to_string(m_damage));
}

// Takes the amount of one hit, not a new total; the label is rewritten from the sum.
void GuildBossBattleWnd::AddDamage(int64_t damage) {
    m_damage += damage;
    widget::setText(m_damateLb, std::to_string(m_damage));
}

} // namespace kt
