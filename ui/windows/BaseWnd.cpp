/*
 * Builds and tears down what windows have in common. _Awake requests the optional backgrounds,
 * whose loads end in onBgLoaded, and onLoadFin follows once isBgTrigger and isModebgTrigger both
 * hold. Once the window has its name, completedOpen adds the tap colliders and steers the tutorial
 * by that name; a tap outside then passes through onClickBgCollider and onClickOutOfSelf to the
 * window manager's hide. toDestory undoes this, and m_isDestory tells a background load still
 * under way to give its asset back. NewBaseWnd adds a one-time set-up on top, and BaseWndTitle
 * looks up its parts on first use.
 */
#include "ui/windows/BaseWnd.h"
#include "core/Global.h"
#include "core/Guarded.h"

#include "core/assets/PathManager.h"
#include "core/log/LoggerHelper.h"
#include "defs/WndNameDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UIWidget.h"
#include "ui/root/UIManager.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"

#include <algorithm>
#include <array>
#include <exception>

namespace kt {
namespace {

using engine::GameObject;
using engine::Vector3;

// The top-left corner of a widget in its parent's space (scale ignored).
Vector3 spriteTopLeftLoc(const engine::ui::UIWidget& w) {
    // The pivot offset is a fraction of the size, counted from the bottom-left corner. A 200 x 100
    // widget at (10, 20) with offset (0.5, 0.5) has its left edge at 10 - 100 = -90 and its top at
    // 20 - 50 + 100 = 70.
    Vector3 pos = w.transform()->localPosition();
    engine::Vector2 off = w.pivotOffset();
    float wd = static_cast<float>(w.width());
    float ht = static_cast<float>(w.height());
    return {pos.x - off.x * wd, pos.y - off.y * ht + ht, pos.z};
}

// Adds the local positions of the ancestors below the interface root (at most 30), giving
// interface-root coordinates with scales ignored.
Vector3 pointBaseOnUIRoot(const GameObject* go, Vector3 v) {
    // The walk starts at the parent because v is already in the parent's space and so includes the
    // object's own position. It stops before adding the position of the object that carries the
    // UIRoot.
    const GameObject* p = go ? go->parent() : nullptr;
    for (int i = 0; p && i < 30; ++i, p = p->parent()) {
        if (p->findComponent<engine::ui::UIRoot>()) {
            break;
        }
        v = v + p->transform()->localPosition();
    }
    return v;
}

} // namespace

void BaseWnd::_Awake() {
    KetravoBehaviour::_Awake();
    // The load callbacks hold this weak reference, since the window may be destroyed before its
    // backgrounds arrive.
    engine::Ref<BaseWnd> self(this);
    if (needBg) {
        // Lowered before the request, so that onLoadFin waits for this background; onBgLoaded
        // raises it again.
        isBgTrigger = false;
        auto paths = Global::use<PathManager>().getWndPrefabPath(WndNameDefine::UI_BG_NAME);
        bgPath = paths.empty() ? std::string() : paths.front();
        Services<UIAssets>::call("interface assets", &UIAssets::getResource, bgPath,
                                 [self, path = bgPath](const AssetObject& obj) {
                                     // The window went away during the load, so nobody else would
                                     // release the asset. The path is captured by value because
                                     // bgPath cannot be read once the window is gone.
                                     if (!self || self->m_isDestory) {
                                         Services<UIAssets>::call("interface assets", &UIAssets::release, path);
                                         return;
                                     }
                                     self->onBgLoaded(obj, false);
                                 });
    }
    if (needModeBg) {
        isModebgTrigger = false;
        auto paths = Global::use<PathManager>().getWndPrefabPath(WndNameDefine::UI_MODE_BG_NAME);
        modeBgPath = paths.empty() ? std::string() : paths.front();
        Services<UIAssets>::call("interface assets", &UIAssets::getResource, modeBgPath,
                                 [self, path = modeBgPath](const AssetObject& obj) {
                                     if (!self || self->m_isDestory) {
                                         Services<UIAssets>::call("interface assets", &UIAssets::release, path);
                                         return;
                                     }
                                     self->onBgLoaded(obj, true);
                                 });
    }
    m_isDestory = false;
    // A window that asks for no background still has both flags at their default of true, so it
    // finishes loading right here.
    if (isBgTrigger && isModebgTrigger) {
        onLoadFin();
    }
}

// Copies the loaded layout onto its layer, fits it to the screen and raises the matching flag.
// Whichever background arrives second finds the other flag already up and calls onLoadFin, so the
// order of arrival does not matter.
void BaseWnd::onBgLoaded(const AssetObject& obj, bool modeBackground) {
    engine::GameObject* tmpl = dynamic_cast<engine::GameObject*>(obj.get());
    // The background sits on a shared layer, not below the window, which is why toDestory has to
    // remove it separately.
    engine::GameObject* layer =
        modeBackground ? Global::use<UIManager>().popWndLayer.get() : Global::use<UIManager>().wndBgLayer.get();
    GameObject* made = tmpl ? engine::Instantiate(tmpl, layer) : nullptr;
    if (!made) {
        // A failed background is logged but still counts as arrived below; otherwise onLoadFin
        // would never run for this window.
        LoggerHelper::ErrorF("window {}: its background did not load", m_wndname);
    } else {
        // Only the width has a floor: a 960 x 640 screen gives a background of 1136 x 640.
        int32_t width = std::max<int32_t>(1136, getScreenW());
        int32_t height = getScreenH();
        if (auto* sp = made->GetComponent<engine::ui::UISprite>()) {
            sp->setDimensions(width, height);
        }
        // The collider is resized along with the sprite, so that the area taking taps matches the
        // area drawn.
        if (auto* box = made->GetComponent<engine::ui::BoxCollider>()) {
            box->setSize({static_cast<float>(width), static_cast<float>(height), 1.0f});
        }
        // The inner picture is hidden when isShowUIBg1 is off and stretched when isFullBg is on,
        // 75 units shorter than the background (565 for a height of 640). Otherwise it keeps the
        // size from its layout.
        if (!modeBackground) {
            GameObject* inner = made->findChildExact("UIbg1");
            if (!isShowUIBg1) {
                if (inner) {
                    inner->SetActive(false);
                }
            } else if (isFullBg && inner) {
                if (auto* sp = inner->GetComponent<engine::ui::UISprite>()) {
                    sp->setDimensions(width, height - 75);
                }
            }
        }
    }
    if (modeBackground) {
        modeBg = made;
        isModebgTrigger = true;
        if (isBgTrigger) {
            onLoadFin();
        }
    } else {
        bg = made;
        isBgTrigger = true;
        if (isModebgTrigger) {
            onLoadFin();
        }
    }
}

int32_t BaseWnd::getScreenW() const {
    return UIScreen::Instance().getScreenW();
}

int32_t BaseWnd::getScreenH() const {
    return UIScreen::Instance().getScreenH();
}

GameObject* BaseWnd::findChild(GameObject* root, std::string_view name) {
    if (!root || name.empty()) {
        return nullptr;
    }
    // Each child's whole subtree is searched before the next sibling is looked at, so a deep match
    // under the first child wins over a direct child that comes later. Names that occur twice are
    // therefore resolved by hierarchy order.
    for (size_t i = 0; i < root->childCount(); ++i) {
        GameObject* ch = root->child(i);
        if (ch->name() == name) {
            return ch;
        }
        if (GameObject* found = findChild(ch, name)) {
            return found;
        }
    }
    return nullptr;
}

void BaseWnd::setBgCooliderEnbale(bool enable) {
    if (bgCollider) {
        bgCollider->SetActive(enable);
    }
}

// Two conditions are checked in turn: the window's name must be listed in WNDS_CLOSE_COLLIDER, and
// then onClickOutOfSelf, which a window may override, applies its own.
void BaseWnd::onClickBgCollider(GameObject*) {
    if (getIsNeedClickClose()) {
        onClickOutOfSelf();
    }
}

bool BaseWnd::getIsNeedCollider() const {
    return WndNameDefine::WNDS_ADDAUTO_COLLIDER.contains(m_wndname);
}

bool BaseWnd::getIsNeedClickClose() const {
    return WndNameDefine::WNDS_CLOSE_COLLIDER.contains(m_wndname);
}

// Adds an invisible trigger box as a child of the window, so it is destroyed together with the
// window. m_bgwCollider refers to the widget of the box made last, which is the own-size one when
// both are made.
GameObject* BaseWnd::makeColliderObject(const std::string& name, int32_t widgetDepth, Vector3 size) {
    GameObject* go = GameObject::Create(name, gameObject());
    go->setLayer(UI_LAYER);
    go->transform()->setLocalPosition(Vector3::zero());
    go->transform()->setLocalScale(Vector3::one());
    auto* w = go->AddComponent<engine::ui::UIWidget>();
    w->setDepth(widgetDepth);
    auto* box = go->AddComponent<engine::ui::BoxCollider>();
    box->setIsTrigger(true);
    box->setSize(size);
    m_bgwCollider = w;
    return go;
}

void BaseWnd::completedOpen() {
    // The guide window gets no colliders and triggers no tutorial call of its own.
    if (m_wndname == WndNameDefine::GUIDE_WND_NAME) {
        return;
    }
    const float sw = static_cast<float>(engine::ui::Screen::width());
    const float sh = static_cast<float>(engine::ui::Screen::height());
    // Three times the screen in each direction, so the box still covers the screen when the window
    // stands off centre. On a 1136 x 640 screen it measures 3408 x 1920.
    GameObject* box = makeColliderObject(m_wndname + "box", -10, {3.0f * sw, 3.0f * sh, 0.0f});
    bgCollider = box;
    engine::Ref<BaseWnd> self(this);
    engine::ui::UIEventListener::get(box)->onClick = [self](GameObject* go) {
        if (!self) {
            return;
        }
        guardedCall("window outside tap", [&] { self->onClickBgCollider(go); });
    };
    if (getIsNeedCollider()) {
        addSelfSizeCollider();
    }

    const std::string& n = m_wndname;
    // The first list that holds the name decides: a window in both the stop and the hide list only
    // stops the tutorial. WNDS_GUIDE_NEXT_AND_HIDE is consulted only for names in none of the
    // first three lists, after the tutorial has moved on.
    if (WndNameDefine::WNDS_GUIDE_STOP.contains(n)) {
        Services<UIServices>::call("tutorial", &UIServices::stopGuide);
    } else if (WndNameDefine::WNDS_GUIDE_HIDE.contains(n)) {
        Services<UIServices>::call("tutorial", &UIServices::HideCurGuideShow);
    } else if (WndNameDefine::WNDS_GUIDE_KEEP.contains(n)) {
        // These windows leave the tutorial as it is.
    } else {
        Services<UIServices>::call("tutorial", &UIServices::execuitNextGuide);
        if (WndNameDefine::WNDS_GUIDE_NEXT_AND_HIDE.contains(n)) {
            Services<UIServices>::call("tutorial", &UIServices::HideCurGuideShow);
        }
        // On the behaviour that lives for the whole run, so that it happens even if this window
        // has closed by then.
        if (KetravoBehaviour* host = persistentBehaviour()) {
            host->DelayCall(0.01f, [] {
                guardedCall("tutorial adjust", [] { Services<UIServices>::call("tutorial", &UIServices::adjustPos); });
            });
        }
    }
}

void BaseWnd::addSelfSizeCollider() {
    // Each start value suits its comparison: left begins at the screen width and can only shrink,
    // the others begin at 0 and can only grow. As a result, top is never below 0.
    float left = static_cast<float>(engine::ui::Screen::width());
    float top = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    std::vector<engine::ui::UIWidget*> widgets;
    gameObject()->GetComponentsInChildren(widgets, false);
    for (auto* w : widgets) {
        // Disabled widgets do not count, and the false passed above leaves out inactive objects,
        // so the box follows what is showing at the time of opening.
        if (!w->enabled()) {
            continue;
        }
        Vector3 p = pointBaseOnUIRoot(w->gameObject(), spriteTopLeftLoc(*w));
        left = std::min(left, p.x);
        top = std::max(top, p.y);
        // Width and height are the largest found on a single widget, not the extent of all widgets
        // together.
        width = std::max(width, static_cast<float>(w->width()));
        height = std::max(height, static_cast<float>(w->height()));
    }
    // Depth -9 lies one above the outside collider's -10, so a tap within the window's own area
    // meets this box first, which has no click handler here.
    GameObject* box = makeColliderObject(m_wndname + "selfbox", -9, {width, height, 0.0f});
    // A box is placed by its centre, hence the half sizes. With left -300, top 200, width 600 and
    // height 400 the centre is (0, 0).
    box->transform()->setLocalPosition({left + width / 2.0f, top - height / 2.0f, 0.0f});
}

void BaseWnd::onClickOutOfSelf() {
    // canClose lets a window that is listed for outside taps refuse them for the time being.
    if (canClose && !Services<UIServices>::call("tutorial", &UIServices::getIsGuiding)) {
        Global::use<PopWindowManager>().hide(m_wndname, {});
    }
}

void BaseWnd::setDepth(int32_t d) {
    m_depth = d;
    std::vector<engine::ui::UIPanel*> panels;
    gameObject()->GetComponentsInChildren(panels, true);
    // Renumbering keeps the panels' relative order, and the stable sort keeps equal depths in the
    // order they were collected. For d = 100, panels at depths 3, 7 and 5 become 100, 102 and 101,
    // and m_depth ends at 103.
    std::stable_sort(panels.begin(), panels.end(), [](const engine::ui::UIPanel* a, const engine::ui::UIPanel* b) {
        return a->depth() < b->depth();
    });
    for (auto* p : panels) {
        p->setDepth(m_depth);
        ++m_depth;
    }
}

void BaseWnd::toDestory() {
    StopAllCoroutines();
    // Set before anything is destroyed, so that a background arriving from now on is released by
    // its callback instead of being put on a layer.
    m_isDestory = true;
    if (needBg && bg) {
        // The copy is taken off its layer and destroyed before its asset is released. Resetting
        // the reference keeps a second toDestory from releasing the same path again.
        bg->setParent(nullptr);
        engine::Object::Destroy(bg.get());
        Services<UIAssets>::call("interface assets", &UIAssets::release, bgPath);
        bg.reset();
    }
    if (needModeBg && modeBg) {
        modeBg->setParent(nullptr);
        engine::Object::Destroy(modeBg.get());
        Services<UIAssets>::call("interface assets", &UIAssets::release, modeBgPath);
        modeBg.reset();
    }
    engine::Object::Destroy(gameObject());
}

void NewBaseWnd::init() {
    // The grid comes first, so event handlers registered next can rely on m_grid if initGrid sets
    // it.
    initGrid();
    registEvent();
}

void NewBaseWnd::setData(const Args& /*list*/) {
    // The arguments are not read here; a window that needs them overrides this method. init is
    // virtual, so a call through this member pointer reaches the subclass's version.
    takeData(&NewBaseWnd::init);
}

void NewBaseWnd::registEvent() {
    if (!m_closeBtn) {
        return;
    }
    // The window's own close (CloseWnd, which a window may extend) plays the sound and hides it.
    engine::Ref<NewBaseWnd> self(this);
    // An empty name and CloseSound::None leave closeOnRelease nothing to do but run the callback,
    // so the sound plays once, from CloseWnd.
    closeOnRelease(m_closeBtn->gameObject(), "", CloseSound::None, [self] {
        if (self) {
            guardedCall("window close button", [&] { self->CloseWnd(""); });
        }
    });
}

void NewBaseWnd::CloseWnd(const std::string& wndName) {
    closeWindow(wndName);
}

void NewBaseWnd::initFixLb(const std::vector<engine::ui::UILabel*>& labels, const std::vector<std::string>& keys) {
    if (labels.size() != keys.size()) {
        LoggerHelper::ErrorF("window {}: {} fixed labels for {} keys", m_wndname, labels.size(), keys.size());
    }
    // A mismatch is logged, and the pairs that do exist are still filled: with three labels and
    // two keys, the third label keeps its text.
    size_t n = std::min(labels.size(), keys.size());
    for (size_t i = 0; i < n; ++i) {
        if (labels[i]) {
            labels[i]->setText(Services<UIServices>::call("language texts", &UIServices::getLanStr, keys[i], {})
                                   .value_or(std::string()));
        }
    }
}

void BaseWndTitle::setResType(int32_t resonetype, int32_t restwotype, int32_t threetype) {
    // The set-up waits for the first call, so p_restitle stays unset until then.
    if (!m_init) {
        init();
    }
    if (p_restitle) {
        p_restitle->setResType(resonetype, restwotype, threetype, false, 0);
    }
}

void BaseWndTitle::init() {
    GameObject* go = gameObject();
    if (GameObject* lb = go->findChild("titleLb")) {
        p_titleLb = lb->GetComponent<engine::ui::UILabel>();
    }
    if (GameObject* btn = go->findChild("closebgsp/btnClose")) {
        p_closeBtn = btn->GetComponent<engine::ui::UIButton>();
    }
    // The title bar's resource bar: three counters where the window shows three balances, else two.
    GameObject* res = go->findChildExact("buyform/BuyTitle");
    if (!res) {
        res = go->findChild("buyform/BuyTitleTwo");
    }
    if (res) {
        if (auto& make = Services<UIFactories>::get().topTitle) {
            p_restitle = make(*res);
        } else {
            LoggerHelper::Error("title bar: no resource bar component is installed");
        }
    }
    // Set even when some parts were not found: the search is not repeated, and the references left
    // empty have to be checked before use.
    m_init = true;
}

} // namespace kt
