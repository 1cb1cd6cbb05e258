/*
 * Opens, places and closes the tips, holding the open one of a kind in a slot of the manager. A
 * direct open copies a template whose loading the constructor started, and gives up when the slot
 * is taken. Item, explanation and skill tips can also be opened by window name, which uses the
 * framework's layout and replaces what the slot holds. Both paths share the slot, so either close
 * removes a tip opened by the other. On both, the component is added, stored in the slot and
 * filled before the tip is placed.
 */
#include "features/settings/TipsManager.h"

#include "core/Global.h"
#include "core/KetravoBehaviour.h"
#include "core/assets/PathManager.h"
#include "core/log/LoggerHelper.h"
#include "defs/WndNameDefine.h"
#include "engine/Instantiate.h"
#include "features/settings/GameServicesWnd.h"
#include "features/settings/TipWindows.h"
#include "features/settings/TipsServices.h"
#include "ui/root/UIManager.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"
#include "ui/windows/WindowRegistration.h"

#include <limits>

namespace kt {
namespace {

using engine::GameObject;
using engine::Vector3;

// The id of an open by name: a 32-bit integer, or a number that converts to one.
int32_t idOf(const Args& list) {
    if (argIs<int32_t>(list, 0)) {
        return argAt<int32_t>(list, 0);
    }
    if (argIs<int64_t>(list, 0)) {
        // The range is tested on the 64-bit value before the cast: 3000000000 does not fit, so it
        // goes to the error below instead of wrapping to a negative id.
        const int64_t v = argAt<int64_t>(list, 0);
        if (v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max()) {
            return static_cast<int32_t>(v);
        }
    }
    // Reached when neither type matches or the number is out of range. The open is not stopped:
    // its tip is filled with id 0.
    LoggerHelper::Error("tip: open it with an id as its first argument");
    return 0;
}

// Destroys the window in the slot, if any, and empties it.
template <class T> void destroySlot(engine::Ref<T>& slot) {
    if (slot) {
        slot->toDestory();
    }
    slot.reset();
}

} // namespace

void closeTip(void (TipsManager::*close)()) {
    if (const auto tips = Global::get<TipsManager>()) {
        (tips.get()->*close)();
    }
}

TipsManager::TipsManager() {
    // The ride skill and library tips get no handler in this list; this class opens them through
    // their direct methods only.
    registerMemberHandlers(WndNameDefine::SCHOOL_SKILL_TIPS, this, &TipsManager::OpenSchoolSkillTip,
                           &TipsManager::CloseSchoolSkillTip);
    registerMemberHandlers(WndNameDefine::ITEM_TIPS, this, &TipsManager::OpenItemTip, &TipsManager::CloseItemTip);
    registerMemberHandlers(WndNameDefine::EXPLAIN_WND, this, &TipsManager::OpenExplainWnd,
                           &TipsManager::CloseExplainWnd);
    registerMemberHandlers(WndNameDefine::GOOGLE_TIP_WND, this, &TipsManager::OpenGoogleWnd,
                           &TipsManager::CloseGoogleWnd);
    registerMemberHandlers(WndNameDefine::EXPLAIN_TIPS, this, &TipsManager::OpenExplainTip,
                           &TipsManager::CloseExplainTip);

    // Four templates serve five direct opens, since the library tip borrows the skill template.
    // Until its load has answered, a direct open finds a null template and does nothing.
    loadTemplate(WndNameDefine::ITEM_TIPS, &TipsManager::m_itemTipsGo);
    loadTemplate(WndNameDefine::SCHOOL_SKILL_TIPS, &TipsManager::m_skillTipsGo);
    loadTemplate(WndNameDefine::RIDE_SKILL_TIPS, &TipsManager::m_rideskillTipsGo);
    loadTemplate(WndNameDefine::EXPLAIN_TIPS, &TipsManager::m_explainTipGo);
}

TipsManager::~TipsManager() = default;

void TipsManager::loadTemplate(std::string_view wndName, engine::Ref<GameObject> TipsManager::*slot) {
    const std::vector<std::string> paths = Global::use<PathManager>().getWndPrefabPath(wndName);
    if (paths.empty() || paths.front().empty()) {
        LoggerHelper::ErrorF("tips: no template path for {}", wndName);
        return;
    }
    // The answer may come after the manager is gone, so the callback tests this reference before
    // it writes through the member pointer.
    engine::Ref<TipsManager> self(this);
    Services<UIAssets>::call("interface assets", &UIAssets::getResources, std::vector<std::string>{paths.front()},
                             [self, slot](const std::vector<AssetObject>& objs) {
                                 if (!self || objs.empty()) {
                                     return;
                                 }
                                 // The template stays loaded for the whole run.
                                 auto* go = dynamic_cast<GameObject*>(objs.front().get());
                                 (self.get()->*slot) = go;
                             });
}

Vector3 TipsManager::targetInTipSpace(GameObject* tip, GameObject* target) {
    // Without a target the result is the zero vector, so a direct tip starts from its parent's
    // origin.
    if (!target) {
        return {};
    }
    engine::Transform* t = target->transform();
    const Vector3 local = t->localPosition();
    // A local position is expressed in the parent's space, so the parent carries it to world
    // space; a node without a parent is already there. The tip's parent then converts it back,
    // which makes the result fit setLocalPosition.
    const Vector3 world = t->parent() ? t->parent()->TransformPoint(local) : local;
    engine::Transform* tipParent = tip ? tip->transform()->parent() : nullptr;
    return tipParent ? tipParent->InverseTransformPoint(world) : world;
}

Vector3 TipsManager::limitInScreen(Vector3 p, int32_t w, int32_t h, float distance, float distancex, int32_t height) {
    // Halvings are integer divisions, truncated toward zero, before the comparison.
    const int32_t halfW = w / 2;
    const int32_t negHalfW = (-w) / 2;
    const int32_t negHalfH = (-h) / 2;
    // With h 720 and height 300, a target at y -200 would reach down to -500, below -360, so y
    // becomes 300 - 360 = -60. Height 0 switches the rule off.
    if (height != 0 && p.y - static_cast<float>(height) < static_cast<float>(negHalfH)) {
        p.y = static_cast<float>(height + negHalfH);
    }
    // With w 1280, x 500 gives 700, past 640, and becomes 390; x -500 becomes -390. An x of 440
    // stays, as 640 is not past the edge. The right side is tested first and wins on a screen too
    // narrow for both.
    if (p.x + SKILL_TIPS_WIDGH > static_cast<float>(halfW)) {
        p.x = static_cast<float>(halfW - 250);
    } else if (p.x - SKILL_TIPS_WIDGH < static_cast<float>(negHalfW)) {
        p.x = static_cast<float>(negHalfW + 250);
    }
    // The offsets come after the side rule and can undo part of it: x 390 with distancex 50 ends
    // at 440.
    return {p.x + distancex, p.y + distance, p.z};
}

Vector3 TipsManager::windowTipPlace(Vector3 p, int32_t w) {
    const int32_t halfW = w / 2;
    const int32_t negHalfW = (-w) / 2;
    // The threshold is that of limitInScreen, but the two sides differ: with w 1280, x 500 becomes
    // 410, while x -500 becomes -610, which is 30 from the left edge.
    if (p.x + SKILL_TIPS_WIDGH > static_cast<float>(halfW)) {
        p.x = static_cast<float>(halfW - 230);
    } else if (p.x - SKILL_TIPS_WIDGH < static_cast<float>(negHalfW)) {
        p.x = static_cast<float>(negHalfW + 30);
    }
    p.y += 120.0f;
    return p;
}

void TipsManager::doLimitInScreen(GameObject* tip, GameObject* target, float distance, float distancex,
                                  int32_t height) {
    if (!tip) {
        return;
    }
    const UIScreen& screen = UIScreen::Instance();
    // The tip must already hang under its layer: its parent's space is where the target is
    // measured and the local position is set.
    tip->transform()->setLocalPosition(limitInScreen(targetInTipSpace(tip, target), screen.getScreenW(),
                                                     screen.getScreenH(), distance, distancex, height));
}

GameObject* TipsManager::copyOnTips(GameObject* tmpl) {
    GameObject* layer = Global::use<UIManager>().tipsLayer.get();
    if (!tmpl || !layer) {
        return nullptr;
    }
    GameObject* go = engine::Instantiate(tmpl, layer);
    go->SetActive(true);
    return go;
}

// Returns a tip only when it made one. Null tells the caller to skip placement, whether the kind
// was already open or no copy could be made. The fill runs before the return, so a caller can
// measure a tip that has its data.
template <class T, class Fill> T* TipsManager::openTipDirect(engine::Ref<T>& slot, GameObject* tmpl, Fill&& fill) {
    if (slot) {
        return nullptr; // the open tip keeps its content and place
    }
    GameObject* go = copyOnTips(tmpl);
    if (!go) {
        return nullptr;
    }
    T* tip = go->AddComponent<T>();
    slot = tip;
    fill(*tip);
    return tip;
}

void TipsManager::DirectOpenItemTip(int32_t protoId, GameObject* target, int32_t posy) {
    // posy goes in as the vertical offset, 0.0f adds nothing to x, and the last 0 turns the bottom
    // rule off. A target at y 40 with posy 150 puts the tip at y 190.
    if (ItemTips* tip = openTipDirect(m_itemTips, m_itemTipsGo.get(), [&](ItemTips& t) { t.setData(protoId); })) {
        doLimitInScreen(tip->gameObject(), target, static_cast<float>(posy), 0.0f, 0);
    }
}

void TipsManager::DirectCloseItemTip() {
    destroySlot(m_itemTips);
}

void TipsManager::DirectOpenExplainTip(int32_t protoId, GameObject* target, int32_t posy) {
    if (ExplainTips* tip =
            openTipDirect(m_explainTips, m_explainTipGo.get(), [&](ExplainTips& t) { t.setData(protoId); })) {
        doLimitInScreen(tip->gameObject(), target, static_cast<float>(posy), 0.0f, 0);
    }
}

void TipsManager::DirectCloseExplainTip() {
    destroySlot(m_explainTips);
}

void TipsManager::DirectOpenSkillTip(int32_t skillID, GameObject* target, int32_t posy, bool isself) {
    // Capturing the parameters by reference is sound because openTipDirect runs the fill before it
    // returns.
    if (SchoolSkillInfoTips* tip = openTipDirect(m_skillTips, m_skillTipsGo.get(),
                                                 [&](SchoolSkillInfoTips& t) { t.setData(skillID, isself); })) {
        doLimitInScreen(tip->gameObject(), target, static_cast<float>(posy), 0.0f, 0);
    }
}

void TipsManager::DirectCloseSkillTip() {
    destroySlot(m_skillTips);
}

void TipsManager::DirectOpenLibraryTip(int32_t bookId, GameObject* target) {
    // The library tip shares the skill tip's layout.
    if (LibraryTips* tip =
            openTipDirect(m_libraryTips, m_skillTipsGo.get(), [&](LibraryTips& t) { t.setData(bookId); })) {
        doLimitInScreen(tip->gameObject(), target, 180.0f, 0.0f, 0);
    }
}

void TipsManager::DirectCloseLibraryTip() {
    destroySlot(m_libraryTips);
}

void TipsManager::DirectOpenRideSkillTip(int32_t skillID, int32_t skilllevel, GameObject* target, int32_t posx,
                                         int32_t posy) {
    // posy is passed before posx, the reverse of this method's own parameters, because
    // doLimitInScreen takes the vertical offset first. This is the one direct open that passes a
    // height, read after setData has run.
    if (RideInfoTips* tip = openTipDirect(m_rideSkillTip, m_rideskillTipsGo.get(),
                                          [&](RideInfoTips& t) { t.setData(skillID, skilllevel); })) {
        // A tall tip is lifted off the bottom edge.
        doLimitInScreen(tip->gameObject(), target, static_cast<float>(posy), static_cast<float>(posx),
                        tip->getHeight());
    }
}

void TipsManager::DirectCloseRideSkillTip() {
    destroySlot(m_rideSkillTip);
}

void TipsManager::UpdateGoogleLogState() {
    if (auto* tip = dynamic_cast<GoogleTip*>(m_googleTip.get())) {
        tip->updateWnd();
    }
}

std::pair<int32_t, GameObject*> TipsManager::idAndTarget(const Args& list) {
    GameObject* target = nullptr;
    if (list.size() > 1) {
        if (auto* b = argAt<KetravoBehaviour*>(list, 1, nullptr)) {
            target = b->gameObject();
        }
    }
    return {idOf(list), target};
}

void TipsManager::placeByWindowRule(GameObject* tip, GameObject* target) {
    // Unlike on the direct path, a missing target leaves the tip where its layout put it.
    if (!tip || !target) {
        return;
    }
    const int32_t w = UIScreen::Instance().getScreenW();
    const Vector3 p = targetInTipSpace(tip, target);
    LoggerHelper::DebugF("tip at x {} (half width {}, width {})", p.x, w / 2, w);
    tip->transform()->setLocalPosition(windowTipPlace(p, w));
}

template <class T, class Fill>
BaseWnd* TipsManager::openTipByName(const std::vector<GameObject*>& objs, const Args& list, engine::Ref<T>& slot,
                                    std::string_view wndName, bool show, Fill&& fill) {
    // A tip still open in the slot is replaced, so that no tip is left without an owner.
    destroySlot(slot);
    // The old tip is gone by now, so a layout that cannot be made leaves the kind closed, with an
    // empty slot and a null result.
    GameObject* go = instantiateWindowLayout(objs, WindowLayer::Tips, wndName);
    if (!go) {
        return nullptr;
    }
    if (show) {
        go->SetActive(true);
    }
    const auto [id, target] = idAndTarget(list);
    T* tip = go->AddComponent<T>();
    slot = tip;
    fill(*tip, id);
    placeByWindowRule(go, target);
    return tip;
}

BaseWnd* TipsManager::OpenItemTip(const std::vector<GameObject*>& objs, const Args& list) {
    return openTipByName(objs, list, m_itemTips, WndNameDefine::ITEM_TIPS, true,
                         [](ItemTips& t, int32_t id) { t.setData(id); });
}

void TipsManager::CloseItemTip(const Args& /*list*/) {
    destroySlot(m_itemTips);
}

BaseWnd* TipsManager::OpenExplainTip(const std::vector<GameObject*>& objs, const Args& list) {
    return openTipByName(objs, list, m_explainTips, WndNameDefine::EXPLAIN_TIPS, true,
                         [](ExplainTips& t, int32_t id) { t.setData(id); });
}

void TipsManager::CloseExplainTip(const Args& /*list*/) {
    destroySlot(m_explainTips);
}

// An open by name passes true for isself; the direct open lets its caller choose.
BaseWnd* TipsManager::OpenSchoolSkillTip(const std::vector<GameObject*>& objs, const Args& list) {
    // The skill tip keeps its layout's own visibility.
    return openTipByName(objs, list, m_skillTips, WndNameDefine::SCHOOL_SKILL_TIPS, false,
                         [](SchoolSkillInfoTips& t, int32_t id) { t.setData(id, true); });
}

void TipsManager::CloseSchoolSkillTip(const Args& /*list*/) {
    destroySlot(m_skillTips);
}

BaseWnd* TipsManager::OpenExplainWnd(const std::vector<GameObject*>& objs, const Args& list) {
    GameObject* go = instantiateWindowLayout(objs, WindowLayer::Wnd, WndNameDefine::EXPLAIN_WND);
    if (!go) {
        return nullptr;
    }
    m_explainWnd = go->AddComponent<ExplainWnd>();
    m_explainWnd->setData(idOf(list));
    return m_explainWnd.get();
}

void TipsManager::CloseExplainWnd(const Args& /*list*/) {
    destroySlot(m_explainWnd);
}

BaseWnd* TipsManager::OpenGoogleWnd(const std::vector<GameObject*>& objs, const Args& list) {
    GameObject* go = instantiateWindowLayout(objs, WindowLayer::Tips, WndNameDefine::GOOGLE_TIP_WND);
    if (!go) {
        return nullptr;
    }
    auto* tip = go->AddComponent<GoogleTip>();
    tip->setMyWndname(std::string(WndNameDefine::GOOGLE_TIP_WND));
    // The first argument is a position here, not an id, with the zero vector as its default.
    tip->InitWnd(argAt<Vector3>(list, 0, Vector3{}));
    m_googleTip = tip;
    return tip;
}

void TipsManager::CloseGoogleWnd(const Args& /*list*/) {
    destroySlot(m_googleTip);
}

} // namespace kt
