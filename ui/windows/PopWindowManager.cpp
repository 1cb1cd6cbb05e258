#include "ui/windows/PopWindowManager.h"

#include "core/Guarded.h"
#include "core/ServiceCatalog.h"

#include "core/SchedulerManager.h"
#include "core/assets/PathManager.h"
#include "core/log/LoggerHelper.h"
#include "defs/WndNameDefine.h"
#include "engine/Instantiate.h"
#include "engine/Prefab.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UIPanel.h"
#include "ui/root/UIManager.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/UIServices.h"

#include <algorithm>
#include <exception>

namespace kt {
namespace {

using engine::GameObject;

bool onHideMainUI(std::string_view n) {
    return WndNameDefine::WNDS_HIDE_MAIN_UI.contains(n);
}
bool onCameraClose(std::string_view n) {
    return WndNameDefine::WNDS_CAMERA_CLOSE.contains(n);
}
bool onMainUILayerClose(std::string_view n) {
    return WndNameDefine::WNDS_MAINUI_LAYER_CLOSE.contains(n);
}

Args nameArgs(const std::string& name) {
    return Args{name};
}

// The panel right on an object (never added, also on a blank node).
engine::ui::UIPanel* panelOn(const GameObject* go) {
    return go ? go->findComponent<engine::ui::UIPanel>() : nullptr;
}

} // namespace

PopWindowManager::PopWindowManager() {
    m_job.start([this](int32_t, int32_t) { update(); }, 0, true, "window queue");
}

PopWindowManager::~PopWindowManager() = default;

bool PopWindowManager::isCurrent() const {
    return Global::get<PopWindowManager>().get() == this;
}

bool PopWindowManager::registFunc(std::string_view wndName, OpenWnd openHandler, CloseWnd closeHandler) {
    if (wndName.empty()) {
        return false;
    }
    if (!openHandler || !closeHandler) {
        LoggerHelper::Error("openHandler or closeHandler cannot be null", true);
        return false;
    }
    std::string name(wndName);
    if (m_openFuncDict.contains(name) || m_closeFuncDict.contains(name)) {
        LoggerHelper::ErrorF("window handlers of {} are registered already; the first registration stays", name);
        return false;
    }
    m_openFuncDict.put(name, std::move(openHandler));
    m_closeFuncDict.put(name, std::move(closeHandler));
    return true;
}

WndStruct* PopWindowManager::findQueued(std::string_view wndName) {
    for (auto& ws : m_toShowWnds.requests()) {
        if (ws->name == wndName) {
            return ws.get();
        }
    }
    return nullptr;
}

const WndStruct* PopWindowManager::queued(std::string_view wndName) const {
    return const_cast<PopWindowManager*>(this)->findQueued(wndName);
}

bool PopWindowManager::isShowing(std::string_view wndName) const {
    // A window whose object is gone counts as closed, whoever destroyed it.
    const engine::Ref<BaseWnd>* w = m_showingWnds.find(std::string(wndName));
    return w && *w;
}

void PopWindowManager::dropGoneWnds() {
    std::vector<std::string> gone;
    m_showingWnds.forEach([&](const std::string& name, const engine::Ref<BaseWnd>& wnd) {
        if (!wnd) {
            gone.push_back(name);
        }
    });
    for (const std::string& name : gone) {
        LoggerHelper::WarningF("window {} was destroyed outside the window manager; it is closed", name);
        // Its layer record cannot be found through its object any more.
        std::vector<int32_t> layers;
        m_layerGoDict.forEach([&](int32_t key, const std::string& recorded) {
            if (recorded == name) {
                layers.push_back(key);
            }
        });
        for (int32_t key : layers) {
            m_layerGoDict.erase(key);
        }
        doCloseWnd(name, {});
    }
}

BaseWnd* PopWindowManager::showing(std::string_view wndName) const {
    const engine::Ref<BaseWnd>* w = m_showingWnds.find(std::string(wndName));
    return w ? w->get() : nullptr;
}

BaseWnd* PopWindowManager::getWndByname(std::string_view wndName) const {
    return showing(wndName);
}

bool PopWindowManager::isOpen(std::string_view wndName) const {
    return queued(wndName) != nullptr || isShowing(wndName);
}

bool PopWindowManager::isHaveOpenWnd() const {
    return !m_toShowWnds.empty() || !showingNames().empty();
}

int32_t PopWindowManager::orderOf(std::string_view wndName) const {
    const int32_t* o = m_showingWndsorder.find(std::string(wndName));
    return o ? *o : 0;
}

std::vector<std::string> PopWindowManager::showingNames() const {
    std::vector<std::string> names;
    m_showingWnds.forEach([&](const std::string& name, const engine::Ref<BaseWnd>& wnd) {
        if (wnd) {
            names.push_back(name);
        }
    });
    return names;
}

bool PopWindowManager::isRegistered(std::string_view name) const {
    return m_openFuncDict.contains(std::string(name));
}

std::vector<std::string> PopWindowManager::registeredNames() const {
    std::vector<std::string> names;
    m_openFuncDict.forEach([&](const std::string& name, const OpenWnd&) { names.push_back(name); });
    return names;
}

void PopWindowManager::open(std::string_view wndName, const Args& list) {
    if (!isgosready) {
        LoggerHelper::Error("Goes Is not Ready ", true);
        return;
    }
    std::string name(wndName);
    if (!m_openFuncDict.contains(name)) {
        LoggerHelper::Error("window handlers unregister  wndName=" + name, true);
        ServiceCatalog::reportUnanswered("window " + name);
        return;
    }
    dropGoneWnds();
    if (!Services<UIServices>::call("feature unlocks", &UIServices::checkWndCanopenandFly, name)) {
        return;
    }
    if (name != WndNameDefine::GUIDE_WND_NAME) {
        Services<UIServices>::call("floating texts", &UIServices::StopFlyObjectEffect);
    }
    if (isOpen(name)) {
        onOpenWnd(name);
        if (WndStruct* q = findQueued(name)) {
            q->isDispose = false;
        }
        if (BaseWnd* wnd = showing(name)) {
            guardedCall("window reopen", [&] { wnd->reOpenWnd(list); });
        }
        return;
    }
    auto ws = std::make_shared<WndStruct>();
    ws->name = name;
    ws->parames = list;
    resortShowDipth(name);
    Services<UIServices>::call("loading overlay", &UIServices::ShowLoading, LoadingKind::OPEN_WND, nameArgs(name));
    m_toShowWnds.push(std::move(ws));
    setBlurTexture(name);
}

void PopWindowManager::update() {
    dropGoneWnds();
    if (!m_toShowWnds.empty() && !m_toShowWnds.isLoading()) {
        loadWndPrefab(m_toShowWnds.head()->name);
    }
}

void PopWindowManager::loadWndPrefab(const std::string& wndName) {
    std::vector<std::string> paths = Global::use<PathManager>().getWndPrefabPath(wndName);
    const uint64_t load = m_toShowWnds.startHead();
    Services<UIAssets>::call("interface assets", &UIAssets::getResources, paths,
                             engine::whileAlive(this, [this, load](const std::vector<AssetObject>& objects) {
                                 guardedCall("window layouts loaded", [&] { loadWndPrefabCompleted(load, objects); });
                             }));
}

void PopWindowManager::loadWndPrefabCompleted(uint64_t load, const std::vector<AssetObject>& objects) {
    // A load started before a restart or a clean-up finds nothing of its own here any more.
    std::shared_ptr<WndStruct> ws = isCurrent() ? m_toShowWnds.finish(load) : nullptr;
    if (!ws) {
        LoggerHelper::Debug("window manager: a layout load of an earlier session completed; ignored", false);
        return;
    }
    std::vector<GameObject*> gos;
    gos.reserve(objects.size());
    for (const AssetObject& o : objects) {
        gos.push_back(dynamic_cast<GameObject*>(o.get()));
    }
    const std::string name = ws->name;
    Services<UIServices>::call("loading overlay", &UIServices::HideLoading, LoadingKind::OPEN_WND, nameArgs(name));

    auto releaseObjects = [&] {
        for (const AssetObject& o : objects) {
            if (o) {
                Services<UIAssets>::call("interface assets", &UIAssets::releaseObject, o.get());
            }
        }
    };
    if (ws->isDispose) {
        cleanonClose(name);
        releaseObjects();
        return;
    }
    BaseWnd* wnd = nullptr;
    if (const OpenWnd* handler = m_openFuncDict.find(name)) {
        OpenWnd fn = *handler;
        guardedCall("window open handler", [&] { wnd = fn(gos, ws->parames); });
    }
    if (!wnd) {
        LoggerHelper::ErrorF("window {}: its open handler gave no window; the open is dropped", name);
        cleanonClose(name);
        releaseObjects();
        return;
    }
    m_showingWnds.put(name, engine::Ref<BaseWnd>(wnd));
    wnd->setMyWndname(name);
    guardedCall("window completed open", [&] { wnd->completedOpen(); });
    onOpenWnd(name);
    if (WndNameDefine::WNDS_OPEN_EFFECTS.contains(name)) {
        if (BaseWnd* w = showing(name)) {
            addOpenEffect(w);
        }
    }
    if (anyActiveShowingIn(onHideMainUI)) {
        Services<UIServices>::call("main interface", &UIServices::setMainUIVisible, false);
    }
}

void PopWindowManager::addOpenEffect(BaseWnd* wnd) {
    GameObject* go = wnd->gameObject();
    auto* ts = go->findComponent<engine::ui::TweenScale>();
    if (!ts) {
        ts = go->AddComponent<engine::ui::TweenScale>();
    }
    // The effect grows the window to the scale it was made at (a login window's undoes the
    // screen's change scale), not to 1.
    const engine::Vector3 made = go->transform()->localScale();
    ts->onFinished.clear();
    ts->from = made * 0.2f;
    ts->to = made;
    ts->duration = 0.1f;
    ts->delay = 0.0f;
    ts->method = engine::ui::UITweener::Method::Linear;
    // Interface effects run on real time, so that windows open and close while the game is paused.
    ts->ignoreTimeScale = true;
    ts->resetToBeginning();
    // The first tween of its kind takes its start value at once.
    ts->sample(0.0f, false);
    ts->playForward();
}

void PopWindowManager::hide(std::string_view wndName, const Args& list) {
    std::string name(wndName);
    if (WndStruct* q = findQueued(name)) {
        q->isDispose = true;
        return;
    }
    dropGoneWnds();
    if (!isShowing(name)) {
        return;
    }
    if (!m_closeFuncDict.contains(name)) {
        LoggerHelper::Error("Window operate handlers unregister!!!  windowName= " + name, true);
        return;
    }
    BaseWnd* wnd = showing(name);
    if (wnd && WndNameDefine::WNDS_CLOSE_EFFECTS.contains(name)) {
        addCloseEffect(wnd, name, list);
    } else {
        doCloseWnd(name, list);
    }
}

void PopWindowManager::addCloseEffect(BaseWnd* wnd, const std::string& wndName, const Args& list) {
    GameObject* go = wnd->gameObject();
    std::vector<engine::ui::BoxCollider*> colliders;
    go->GetComponentsInChildren(colliders, true);
    for (auto* c : colliders) {
        c->setEnabled(false);
    }
    auto* ts = go->findComponent<engine::ui::TweenScale>();
    if (!ts) {
        ts = go->AddComponent<engine::ui::TweenScale>();
    }
    // From the scale the window stands at (its own, once an open effect is over), not from 1.
    const engine::Vector3 at = go->transform()->localScale();
    ts->from = at;
    ts->to = at * 0.4f;
    ts->duration = 0.1f;
    ts->delay = 0.0f;
    // On real time: a pause of the game must not hold a closing window (and the dialogs queued
    // behind it) open.
    ts->ignoreTimeScale = true;
    ts->setOnFinished(engine::whileAlive(
        this, [this, wndName, list] { guardedCall("window close effect", [&] { doCloseWnd(wndName, list); }); }));
    // From the start, so that the effect lasts its 0.1 s also after an open effect has ended.
    ts->resetToBeginning();
    ts->playForward();
}

void PopWindowManager::doCloseWnd(const std::string& wndName, const Args& list) {
    if (!m_showingWnds.contains(wndName)) {
        return;
    }
    CloseWnd closeFn;
    if (const CloseWnd* f = m_closeFuncDict.find(wndName)) {
        closeFn = *f;
    }
    engine::Ref<BaseWnd> wnd = *m_showingWnds.find(wndName);
    m_showingWnds.erase(wndName);
    cleanonClose(wndName);
    if (closeFn) {
        guardedCall("window close handler", [&] { closeFn(list); });
    }
    releaseLayerWnd(wnd.get());
    releaseWnd(wndName);
    reorderDepth();
    if (!anyActiveShowingIn(onHideMainUI)) {
        Services<UIServices>::call("main interface", &UIServices::setMainUIVisible, true);
    }
    Services<UIAssets>::call("interface assets", &UIAssets::unloadUnusedAssets);
}

void PopWindowManager::cleanonClose(const std::string& wndName) {
    m_showingWndsorder.erase(wndName);
    onHideWnd(wndName);
}

void PopWindowManager::releaseWnd(const std::string& wndName) {
    for (const std::string& path : Global::use<PathManager>().getWndPrefabPath(wndName)) {
        Services<UIAssets>::call("interface assets", &UIAssets::release, path);
    }
}

void PopWindowManager::releaseLayerWnd(BaseWnd* wnd) {
    if (!wnd || !panelOn(wnd->gameObject())) {
        return;
    }
    if (GameObject* parent = wnd->gameObject()->parent()) {
        m_layerGoDict.erase(parent->GetInstanceID());
    }
}

void PopWindowManager::hideAll() {
    dropGoneWnds();
    for (const std::string& name : m_showingWnds.keys()) {
        if (!isShowing(name)) {
            continue;
        }
        // Out of the table before its handler runs, as a close does, so that what the handler
        // opens is queued anew.
        m_showingWnds.erase(name);
        if (const CloseWnd* f = m_closeFuncDict.find(name)) {
            CloseWnd fn = *f;
            guardedCall("window close handler", [&] { fn({}); });
            releaseWnd(name);
        }
    }
    m_showingWnds.clear();
    m_showingWndsorder.clear();
    m_openFirstWnds.clear();
    for (auto& ws : m_toShowWnds.requests()) {
        ws->isDispose = true;
    }
    Services<UIServices>::call("main interface", &UIServices::setMainUIVisible, true);
    Services<UIServices>::call("main interface", &UIServices::setMainUILayerActive, true);
    Services<UIServices>::call("cameras", &UIServices::setWorldCameraShow, true);
    if (m_blurGo) {
        m_blurGo->SetActive(false);
    }
    if (m_blackGo) {
        m_blackGo->SetActive(false);
    }
}

void PopWindowManager::hideAllWithOutUIWnd() {
    for (const std::string& name : m_showingWnds.keys()) {
        if (WndNameDefine::WNDS_SCENE_UI_WND.contains(name) || name == WndNameDefine::GUIDE_WND_NAME) {
            continue;
        }
        hide(name, {});
    }
}

void PopWindowManager::onOpenWnd(const std::string& wndName) {
    if (WndNameDefine::WNDS_FIRST_LEVEL.contains(wndName)) {
        if (!m_openFirstWnds.empty() && isShowing(m_openFirstWnds.back())) {
            onSetWndVisible(m_openFirstWnds.back(), false);
        }
        auto it = std::find(m_openFirstWnds.begin(), m_openFirstWnds.end(), wndName);
        if (it != m_openFirstWnds.end()) {
            std::iter_swap(it, m_openFirstWnds.end() - 1);
        } else {
            m_openFirstWnds.push_back(wndName);
        }
        if (isShowing(m_openFirstWnds.back())) {
            onSetWndVisible(m_openFirstWnds.back(), true);
        }
    }
    resortShowDipth(wndName);
    reorderDepth();
    onDoHideOrShow();
}

void PopWindowManager::onSetWndVisible(const std::string& wndName, bool visible) {
    if (BaseWnd* wnd = showing(wndName)) {
        wnd->gameObject()->SetActive(visible);
        guardedCall("window visibility", [&] { wnd->onSetWndVisible(visible); });
    }
    onDoHideOrShow();
}

void PopWindowManager::onHideWnd(const std::string& wndName) {
    std::erase(m_openFirstWnds, wndName);
    if (!m_openFirstWnds.empty()) {
        const std::string top = m_openFirstWnds.back();
        engine::Ref<BaseWnd> wnd = showing(top);
        if (wnd && !wnd->gameObject()->activeInHierarchy()) {
            onSetWndVisible(top, true);
            if (wnd) {
                guardedCall("window reopen", [&] { wnd->reOpenWnd({}); });
            }
        }
    }
    onDoHideOrShow();
}

void PopWindowManager::resortShowDipth(const std::string& wndName) {
    m_showingWndsorder.erase(wndName);
    std::vector<std::pair<std::string, int32_t>> entries;
    entries.reserve(m_showingWndsorder.size());
    m_showingWndsorder.forEach([&](const std::string& k, int32_t v) { entries.emplace_back(k, v); });
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    m_showingWndsorder.clear();
    int32_t next = 1;
    for (auto& e : entries) {
        m_showingWndsorder.put(e.first, next++);
    }
    m_showingWndsorder.put(wndName, next);
}

void PopWindowManager::reorderDepth() {
    BaseWnd* topBlack = nullptr;
    int32_t blackDepth = 0;
    BaseWnd* topBlur = nullptr;
    int32_t blurDepth = 0;
    for (const std::string& name : m_showingWndsorder.keys()) {
        BaseWnd* wnd = showing(name);
        const int32_t* order = m_showingWndsorder.find(name);
        if (!wnd || !order) {
            continue;
        }
        GameObject* go = wnd->gameObject();
        const engine::ui::UIPanel* layerPanel = panelOn(go->parent());
        const int32_t d = (layerPanel ? layerPanel->depth() : 0) + *order * 20 + 1;
        if (go->activeSelf()) {
            if (WndNameDefine::WNDS_BLACK_SCRREN.contains(name) && (!topBlack || d > blackDepth)) {
                topBlack = wnd;
                blackDepth = d;
            }
            if (WndNameDefine::WNDS_BLUR_SCRREN.contains(name) && (!topBlur || d > blurDepth)) {
                topBlur = wnd;
                blurDepth = d;
            }
        }
        engine::Ref<BaseWnd> keep(wnd);
        guardedCall("window depth", [&] { keep->setDepth(d); });
    }
    if (m_blackGo) {
        if (topBlack) {
            if (engine::ui::UIPanel* p = panelOn(m_blackGo.get())) {
                p->setDepth(blackDepth - 1);
                m_blackGo->SetActive(true);
                if (m_blackwnd) {
                    m_blackwnd->setBlackValue(getMaxBlackValue());
                }
            }
        } else {
            m_blackGo->SetActive(false);
        }
    }
    if (m_blurGo) {
        if (topBlur) {
            if (engine::ui::UIPanel* p = panelOn(m_blurGo.get())) {
                p->setDepth(blurDepth - 2);
            }
            m_blurGo->SetActive(true);
        } else {
            m_blurGo->SetActive(false);
        }
    }
}

float PopWindowManager::getBlackValue(std::string_view wndName) {
    if (WndNameDefine::WNDS_BLACK_DARKEST.contains(wndName)) {
        return 230.0f / 255.0f;
    }
    if (WndNameDefine::WNDS_BLACK_DARKER.contains(wndName)) {
        return 220.0f / 255.0f;
    }
    return 210.0f / 255.0f;
}

float PopWindowManager::getMaxBlackValue() const {
    float best = 0.0f;
    m_showingWnds.forEach([&](const std::string& name, const engine::Ref<BaseWnd>& wnd) {
        if (wnd) {
            best = std::max(best, getBlackValue(name));
        }
    });
    return best;
}

void PopWindowManager::onDoHideOrShow() {
    Services<UIServices>::call("cameras", &UIServices::setWorldCameraShow, !anyActiveShowingIn(onCameraClose));
    Services<UIServices>::call("main interface", &UIServices::setMainUILayerActive,
                               !anyActiveShowingIn(onMainUILayerClose));
}

bool PopWindowManager::anyActiveShowingIn(bool (*listed)(std::string_view)) const {
    bool found = false;
    m_showingWnds.forEach([&](const std::string& name, const engine::Ref<BaseWnd>& wnd) {
        if (!found && listed(name) && wnd && wnd->gameObject()->activeSelf()) {
            found = true;
        }
    });
    return found;
}

void PopWindowManager::setBlurTexture(const std::string& wndName) {
    if (!WndNameDefine::WNDS_BLUR_SCRREN.contains(wndName)) {
        return;
    }
    auto capture = [](engine::Behaviour* camera, float blurSize, int32_t downSample, int32_t blurIterations) {
        return Services<UIServices>::call("screen capture", &UIServices::Capture, camera, blurSize, downSample,
                                          blurIterations);
    };
    engine::ui::TexturePtr tex;
    engine::Behaviour* world = Services<UIServices>::call("cameras", &UIServices::GetWorldCamera);
    if (!WndNameDefine::WNDS_MUST_MAIN_BLUR_SCRREN.contains(wndName)) {
        if (world && world->enabled()) {
            tex = capture(world, 2.0f, 0, 1);
        } else {
            tex = capture(Services<UIServices>::call("cameras", &UIServices::GetUIRootCamera), 4.0f, 3, 2);
        }
    } else {
        const bool wasOff = world && !world->enabled();
        if (wasOff) {
            world->setEnabled(true);
        }
        tex = capture(world, 2.0f, 0, 1);
        if (wasOff) {
            world->setEnabled(false);
        }
    }
    if (m_blurwnd) {
        m_blurwnd->setBlurTexture(tex);
    }
}

void PopWindowManager::createBackdrop(GameObject* tmpl, bool blur) {
    if (blur ? m_blurGo : m_blackGo) {
        return;
    }
    if (!tmpl) {
        LoggerHelper::ErrorF("window manager: no {} backdrop template", blur ? "blur" : "black");
        return;
    }
    GameObject* layer = Global::use<UIManager>().wndLayer.get();
    if (!layer) {
        LoggerHelper::Error("window manager: the backdrops need the window layer");
    }
    GameObject* go = engine::Instantiate(tmpl, layer);
    if (!go) {
        return;
    }
    UIFactories& f = Services<UIFactories>::get();
    if (blur) {
        m_blurGo = go;
        if (f.blurWnd) {
            m_blurwnd = f.blurWnd(*go);
        }
    } else {
        m_blackGo = go;
        if (f.blackWnd) {
            m_blackwnd = f.blackWnd(*go);
        }
    }
    go->SetActive(false);
}

void PopWindowManager::createBlurLayer(GameObject* blurTemplate) {
    createBackdrop(blurTemplate, true);
}

void PopWindowManager::createBlackLayer(GameObject* blackTemplate) {
    createBackdrop(blackTemplate, false);
}

void PopWindowManager::createBaseWndGos(GameObject* title, GameObject* buyTitleThree, GameObject* buyTitleTwo) {
    p_wndtitleGo = title;
    p_buytitleThreeGo = buyTitleThree;
    p_buytitleTwoGo = buyTitleTwo;
    isgosready = true;
}

void PopWindowManager::OnClean() {
    m_openFuncDict.clear();
    m_closeFuncDict.clear();
    m_showingWnds.clear();
    // The load in flight, if any, is now an earlier session's: it is ignored when it completes.
    m_toShowWnds.clear();
    m_showingWndsorder.clear();
    m_openFirstWnds.clear();
}

void PopWindowManager::closeSameLayerWnd(BaseWnd* window, std::string_view name) {
    if (!window || !panelOn(window->gameObject())) {
        LoggerHelper::Warning("wnd:" + std::string(name) +
                              "  set depth fail!!! get uipanel component is null check wnd Prefab");
        return;
    }
    GameObject* parent = window->gameObject()->parent();
    if (!panelOn(parent)) {
        return;
    }
    const int32_t key = parent->GetInstanceID();
    if (const std::string* recorded = m_layerGoDict.find(key)) {
        std::string previous = *recorded;
        hide(previous, {});
    }
    m_layerGoDict.put(key, std::string(name));
}

} // namespace kt
