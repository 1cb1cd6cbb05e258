#pragma once
// Sub-panel layouts of tabbed windows, loaded when a tab is first shown: one load at a time on
// the scheduler, each booked under the window that owns it, whose destruction cancels its
// pending panels and lets go of every panel layout loaded for it.
#include "core/Args.h"
#include "core/BaseManager.h"
#include "core/OrderedMap.h"
#include "core/ScheduledJob.h"
#include "core/assets/AssetType.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "ui/windows/LayoutQueue.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kt {

class SchedulerManager;

class AsynPanelManager : public BaseManager<AsynPanelManager>, public engine::Anchored {
public:
    // The loaded layouts (one per layout path, in path order; none where an entry is not a scene
    // object) and the request's arguments.
    using OpenPanel = std::function<void(const std::vector<engine::GameObject*>& objs, const Args& list)>;

    struct PanelStruct {
        std::string name;
        std::string ownername;
        Args parames;
        bool isDispose = false;
        OpenPanel fincall;
    };

    AsynPanelManager();
    ~AsynPanelManager() override;

    // Ignored while that panel is loading for the same owner, still live; otherwise queued (a
    // panel queued but not yet loading, loading for another owner, or loading for an owner since
    // destroyed, can be queued again).
    void AddPanel(std::string_view panelname, std::string_view ownername, OpenPanel finaction, const Args& list);
    void DestroyPanelByWnd(std::string_view ownername);

    // The queue tick (a scheduler job that runs once per frame, also while the game is paused).
    void update();

    // State, for tests and tools.
    bool isLoadingPanel() const { return m_toShowPanels.isLoading(); }
    size_t queuedCount() const { return m_toShowPanels.size(); }
    const LayoutQueue<PanelStruct>::Requests& queue() const { return m_toShowPanels.requests(); }
    // The panels whose load was started for an owner, in start order; none when it has none.
    const std::vector<std::string>* bookedPanels(std::string_view ownername) const;

private:
    bool isCurrent() const;
    void loadWndPrefab(const std::shared_ptr<PanelStruct>& request);
    void loadWndPrefabCompleted(uint64_t load, const std::vector<AssetObject>& objects);
    void destroyPanel(const std::string& panelname, const std::string& ownername);
    void releasePanel(const std::string& panelName);

    LayoutQueue<PanelStruct> m_toShowPanels;
    OrderedMap<std::string, std::vector<std::string>> m_addedpanelResPath;

    ScheduledJob m_job;
};

} // namespace kt
