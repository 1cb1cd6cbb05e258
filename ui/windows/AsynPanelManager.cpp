#include "ui/windows/AsynPanelManager.h"

#include "core/Global.h"
#include "core/Guarded.h"

#include "core/SchedulerManager.h"
#include "core/assets/PathManager.h"
#include "core/log/LoggerHelper.h"
#include "ui/windows/UIServices.h"

#include <exception>

namespace kt {
AsynPanelManager::AsynPanelManager() {
    m_job.start([this](int32_t, int32_t) { update(); }, 0, true, "panel queue");
}

AsynPanelManager::~AsynPanelManager() = default;

bool AsynPanelManager::isCurrent() const {
    return Global::get<AsynPanelManager>().get() == this;
}

void AsynPanelManager::AddPanel(std::string_view panelname, std::string_view ownername, OpenPanel finaction,
                                const Args& list) {
    std::string name(panelname);
    std::string owner(ownername);
    // A second request of the same owner while its panel loads would get the same layouts. Another
    // owner's request, or one made after the loading request was cancelled (its owner destroyed
    // and reopened meanwhile), queues a load of its own, or that window never gets its panel.
    if (m_toShowPanels.isLoading() && !m_toShowPanels.empty()) {
        const std::shared_ptr<PanelStruct>& head = m_toShowPanels.head();
        if (head->name == name && head->ownername == owner && !head->isDispose) {
            return;
        }
    }
    auto req = std::make_shared<PanelStruct>();
    req->name = std::move(name);
    req->ownername = std::move(owner);
    req->parames = list;
    req->fincall = std::move(finaction);
    m_toShowPanels.push(std::move(req));
}

void AsynPanelManager::update() {
    while (!m_toShowPanels.empty() && !m_toShowPanels.isLoading()) {
        std::shared_ptr<PanelStruct> head = m_toShowPanels.head();
        // A panel the path table does not know would load nothing and never complete, holding
        // up every panel behind it: that request fails here and the queue goes on.
        if (!Global::use<PathManager>().getWndPanelPrefabPath(head->name)) {
            LoggerHelper::ErrorF("panel {} of {} is not a known panel; its request is dropped", head->name,
                                 head->ownername);
            m_toShowPanels.dropHead();
            continue;
        }
        loadWndPrefab(head);
    }
}

void AsynPanelManager::loadWndPrefab(const std::shared_ptr<PanelStruct>& request) {
    std::vector<std::string> paths =
        Global::use<PathManager>().getWndPanelPrefabPath(request->name).value_or(std::vector<std::string>{});
    const uint64_t load = m_toShowPanels.startHead();
    Services<UIAssets>::call("interface assets", &UIAssets::getResources, paths,
                             engine::whileAlive(this, [this, load](const std::vector<AssetObject>& objects) {
                                 guardedCall("panel layouts loaded", [&] { loadWndPrefabCompleted(load, objects); });
                             }));
    std::vector<std::string>* booked = m_addedpanelResPath.find(request->ownername);
    if (!booked) {
        booked = &m_addedpanelResPath.put(request->ownername, {});
    }
    booked->push_back(request->name);
}

void AsynPanelManager::loadWndPrefabCompleted(uint64_t load, const std::vector<AssetObject>& objects) {
    // A load started before a restart finds no request of its own here.
    std::shared_ptr<PanelStruct> req = isCurrent() ? m_toShowPanels.finish(load) : nullptr;
    if (!req) {
        LoggerHelper::Debug("panel manager: a panel load of an earlier session completed; ignored", false);
        return;
    }
    std::vector<engine::GameObject*> gos;
    gos.reserve(objects.size());
    for (const AssetObject& o : objects) {
        gos.push_back(dynamic_cast<engine::GameObject*>(o.get()));
    }
    if (req->isDispose) {
        for (const AssetObject& o : objects) {
            if (o) {
                Services<UIAssets>::call("interface assets", &UIAssets::releaseObject, o.get());
            }
        }
        return;
    }
    if (req->fincall) {
        guardedCall("panel loaded", [&] { req->fincall(gos, req->parames); });
    }
}

void AsynPanelManager::DestroyPanelByWnd(std::string_view ownername) {
    const std::string owner(ownername);
    auto copy = m_toShowPanels.requests();
    for (auto& req : copy) {
        if (req->ownername == owner) {
            destroyPanel(req->name, owner);
        }
    }
    if (const std::vector<std::string>* booked = m_addedpanelResPath.find(owner)) {
        std::vector<std::string> panels = *booked;
        for (const std::string& p : panels) {
            releasePanel(p);
        }
        m_addedpanelResPath.erase(owner);
    }
}

void AsynPanelManager::destroyPanel(const std::string& panelname, const std::string& ownername) {
    // Only this owner's request: another window's load of the same panel goes on. One cancelled
    // already (its owner destroyed before) is passed over, so a request of the same owner made
    // since is the one that goes.
    auto& requests = m_toShowPanels.requests();
    for (auto it = requests.begin(); it != requests.end(); ++it) {
        PanelStruct& req = **it;
        if (req.name != panelname || req.ownername != ownername || req.isDispose) {
            continue;
        }
        // Only the head is ever loading.
        if (it == requests.begin() && m_toShowPanels.isLoading()) {
            req.isDispose = true;
        } else {
            requests.erase(it);
        }
        return;
    }
}

void AsynPanelManager::releasePanel(const std::string& panelName) {
    if (auto paths = Global::use<PathManager>().getWndPanelPrefabPath(panelName)) {
        for (const std::string& path : *paths) {
            Services<UIAssets>::call("interface assets", &UIAssets::release, path);
        }
    }
}

const std::vector<std::string>* AsynPanelManager::bookedPanels(std::string_view ownername) const {
    return m_addedpanelResPath.find(std::string(ownername));
}

} // namespace kt
