/*
 * Keeps a list of pending jobs and has one overlay window present the newest. Each change to the
 * list ends in refresh, which also catches up with jobs added before the window was made.
 * Separately it loads, shows and removes a sliding curtain whose template arrives through a
 * callback. Two flags cover that wait: one says a request is running, the other that the curtain
 * was called off meanwhile.
 */
#include "features/login/loading/LoadingManager.h"

#include "core/Global.h"
#include "core/assets/PathManager.h"
#include "core/log/LoggerHelper.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "features/login/loading/LoadingTransferWnd.h"
#include "features/login/loading/LoadingWnd.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/root/UIManager.h"
#include "ui/windows/UIServices.h"

#include <algorithm>
#include <optional>

namespace kt {
namespace {

using engine::GameObject;

// The window name an OPEN_WND job carries as its first argument; none without one.
std::optional<std::string> wndNameOf(const Args& args) {
    if (args.empty()) {
        return std::nullopt;
    }
    if (const auto* s = std::any_cast<std::string>(&args[0])) {
        return *s;
    }
    // A name may be stored as a plain pointer; a null one counts as no name, since building a
    // std::string from null is undefined.
    if (const auto* s = std::any_cast<const char*>(&args[0])) {
        return *s ? std::optional<std::string>(*s) : std::nullopt;
    }
    return std::nullopt;
}

GameObject* msgLayer() {
    return Global::get<UIManager>() ? Global::use<UIManager>().msgLayer.get() : nullptr;
}

void destroyObject(GameObject* go) {
    if (go) {
        engine::Object::Destroy(go);
    }
}

} // namespace

LoadingManager::~LoadingManager() {
    // Both objects hang under the message layer, not under the manager, so they are destroyed
    // explicitly.
    if (m_wnd) {
        destroyObject(m_wnd->gameObject());
    }
    if (m_transferwnd) {
        destroyObject(m_transferwnd->gameObject());
    }
}

bool LoadingManager::matches(const LoadJob& job, LoadingType type, const Args& args) {
    if (job.p_type != type) {
        return false;
    }
    // Two OPEN_WND jobs without a readable name compare equal, nullopt to nullopt, and so count as
    // one.
    return type != LoadingType::OPEN_WND || wndNameOf(job.p_args) == wndNameOf(args);
}

void LoadingManager::ShowLoading(LoadingType type, const Args& args) {
    for (const LoadJob& job : m_loadingTypeList) {
        if (matches(job, type, args)) {
            // The pending job also keeps its place, so asking again does not make it the newest.
            return;
        }
    }
    m_loadingTypeList.push_back(LoadJob{type, args});
    refresh();
}

void LoadingManager::HideLoading(LoadingType type, const Args& args) {
    std::erase_if(m_loadingTypeList, [&](const LoadJob& job) { return matches(job, type, args); });
    refresh();
    // Runs even if no job matched, and after refresh, so the overlay is already up to date.
    if (type == LoadingType::CHANGE_SCENE && Global::get<FlyWordManager>()) {
        Global::use<FlyWordManager>().addOnChangeSceneFin();
    }
}

void LoadingManager::clearAllLoading() {
    m_loadingTypeList.clear();
    refresh();
}

bool LoadingManager::isInSceneLoading() const {
    return std::any_of(m_loadingTypeList.begin(), m_loadingTypeList.end(),
                       [](const LoadJob& job) { return job.p_type == LoadingType::CHANGE_SCENE; });
}

void LoadingManager::setPercent(int32_t percent) {
    if (m_wnd) {
        m_wnd->setPercent(percent);
    }
}

void LoadingManager::refresh() {
    LoadingWnd* wnd = m_wnd.get();
    if (!wnd) {
        return; // the jobs stay pending and show once the window exists
    }
    if (!m_loadingTypeList.empty()) {
        // setShow has to come before setType: it switches the busy sprite off and would undo what
        // setType had just switched on.
        if (!wnd->isShow()) {
            wnd->setShow(true);
        }
        // When the newest job is removed, the one before it is presented again.
        const LoadJob& newest = m_loadingTypeList.back();
        wnd->setType(newest.p_type, newest.p_args);
    } else if (wnd->isShow()) {
        wnd->setShow(false);
    }
}

void LoadingManager::createLoadingLayer(const GameObject* tmpl) {
    GameObject* layer = msgLayer();
    if (m_wnd && layer) {
        return;
    }
    if (!layer || !tmpl) {
        LoggerHelper::Error(!layer ? "loading overlay: there is no message layer; the overlay is not made"
                                   : "loading overlay: no template; the overlay is not made");
        return;
    }
    GameObject* go = engine::Instantiate(tmpl, layer);
    m_wnd = go->AddComponent<LoadingWnd>();
    // m_isShow starts as true, so without this call refresh would skip setShow(true) for waiting
    // jobs and leave the collider as the template has it.
    m_wnd->setShow(false);
    // Jobs asked for before the window existed show now.
    refresh();
}

void LoadingManager::ShowLoadTransfer() {
    // Asking again cancels a hide that came while the template was loading.
    m_isdestroytransferWnd = false;
    if (m_transferwnd) {
        m_transferwnd->gameObject()->SetActive(true);
        m_transferwnd->PlayMoveIn();
        return;
    }
    if (m_isLoadingtransferWnd) {
        return;
    }
    // Set before the request, because a callback that runs within the call clears it; set
    // afterwards, it would stay true and block later loads.
    m_isLoadingtransferWnd = true;
    const std::vector<std::string> paths = Global::use<PathManager>().getWndPrefabPath(TRANSFER_WND);
    if (paths.empty() || paths.front().empty()) {
        m_isLoadingtransferWnd = false;
        LoggerHelper::ErrorF("loading curtain: no template path for {}", TRANSFER_WND);
        return;
    }
    // The load can outlast the manager; the callback then finds the Ref empty and does nothing.
    engine::Ref<LoadingManager> self(this);
    Services<UIAssets>::call("interface assets", &UIAssets::getResource, paths.front(), [self](const AssetObject& obj) {
        if (LoadingManager* m = self.get()) {
            m->onTransferLoaded(dynamic_cast<const GameObject*>(obj.get()));
        }
    });
}

void LoadingManager::onTransferLoaded(const GameObject* tmpl) {
    m_isLoadingtransferWnd = false;
    GameObject* layer = msgLayer();
    if (!tmpl || !layer) {
        LoggerHelper::Error("loading curtain: its template or the message layer is missing; no curtain");
        return;
    }
    GameObject* go = engine::Instantiate(tmpl, layer);
    m_transferwnd = go->AddComponent<LoadingTransferWnd>();
    // Called off while loading: the curtain is kept, inactive and in UNSTART, for the next
    // ShowLoadTransfer.
    if (m_isdestroytransferWnd) {
        go->SetActive(false);
    } else {
        go->SetActive(true);
        m_transferwnd->PlayMoveIn();
    }
}

void LoadingManager::HideLoadingTransfer() {
    if (!m_transferwnd) {
        // There is no curtain to slide yet, so the wish is left for onTransferLoaded.
        if (m_isLoadingtransferWnd) {
            m_isdestroytransferWnd = true;
        }
        return;
    }
    using S = LoadingTransferWnd::LoadingTransferState;
    const S s = m_transferwnd->state();
    if (s == S::UNSTART || s == S::MOVINGIN || s == S::WAITING) {
        m_transferwnd->PlayMoveOut();
    }
}

void LoadingManager::removeLoadingTransfer() {
    if (!m_transferwnd) {
        m_isdestroytransferWnd = true;
        return;
    }
    GameObject* go = m_transferwnd->gameObject();
    // Deactivated first, so that it leaves the screen even if Destroy takes effect later.
    go->SetActive(false);
    destroyObject(go);
    m_transferwnd.reset();
    for (const std::string& path : Global::use<PathManager>().getWndPrefabPath(TRANSFER_WND)) {
        Services<UIAssets>::call("interface assets", &UIAssets::release, path);
    }
}

} // namespace kt
