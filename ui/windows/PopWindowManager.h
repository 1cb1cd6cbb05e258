#pragma once
// The one place where windows are opened and closed by name. Features register an open and a
// close handler per window name; any code then opens or closes a window by name with an argument
// list. Layouts load one window at a time behind the loading overlay; a close cancels a window
// still loading; showing windows are kept in opening order, which gives their depths; first-level
// windows stack with only the top one visible; the black and blurred backdrops sit under the
// topmost window that wants one; the world camera, the main-interface layer and the main HUD go
// off while windows that cover them show; listed windows scale in and out.
#include "core/Args.h"
#include "core/BaseManager.h"
#include "core/OrderedMap.h"
#include "core/ScheduledJob.h"
#include "core/assets/AssetType.h"
#include "engine/GameObject.h"
#include "ui/windows/LayoutQueue.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kt {

class BaseWnd;
class BlackWndBase;
class BlurWndBase;
class SchedulerManager;

// One pending open request.
struct WndStruct {
    std::string name;
    Args parames;
    bool isDispose = false; // closed before its layouts arrived
};

class PopWindowManager : public BaseManager<PopWindowManager>, public engine::Anchored {
public:
    // Builds the window from the loaded layouts (one per layout path, in path order; none where an
    // entry is not a scene object) and the open arguments, and returns it.
    using OpenWnd = std::function<BaseWnd*(const std::vector<engine::GameObject*>& objs, const Args& list)>;
    // Tears the window down (as a rule with BaseWnd::toDestory).
    using CloseWnd = std::function<void(const Args& list)>;

    PopWindowManager();
    ~PopWindowManager() override;

    // False (logged) for a missing handler or a name registered before; an empty name is ignored.
    bool registFunc(std::string_view wndName, OpenWnd openHandler, CloseWnd closeHandler);
    void open(std::string_view wndName, const Args& list);
    void hide(std::string_view wndName, const Args& list);
    void hideAll();
    void hideAllWithOutUIWnd();
    bool isOpen(std::string_view wndName) const;
    bool isHaveOpenWnd() const;
    BaseWnd* getWndByname(std::string_view wndName) const;
    void reorderDepth();
    static float getBlackValue(std::string_view wndName);
    float getMaxBlackValue() const;
    void createBlurLayer(engine::GameObject* blurTemplate);
    void createBlackLayer(engine::GameObject* blackTemplate);
    void createBaseWndGos(engine::GameObject* title, engine::GameObject* buyTitleThree,
                          engine::GameObject* buyTitleTwo);
    // Forgets every registration, window, request and order. A load still in flight is ignored
    // when it completes.
    void OnClean();
    void closeSameLayerWnd(BaseWnd* window, std::string_view name);

    // The queue tick (a scheduler job that runs once per frame, also while the game is paused).
    void update();

    // Title bar templates that windows copy.
    engine::Ref<engine::GameObject> p_wndtitleGo;
    engine::Ref<engine::GameObject> p_buytitleThreeGo;
    engine::Ref<engine::GameObject> p_buytitleTwoGo;
    bool isgosready = false;

    // State, for tests and tools.
    bool isLoadingWnd() const { return m_toShowWnds.isLoading(); }
    size_t queuedCount() const { return m_toShowWnds.size(); }
    const WndStruct* queued(std::string_view wndName) const;
    // The opening order of a name; 0 when it has none.
    int32_t orderOf(std::string_view wndName) const;
    const std::vector<std::string>& firstLevelStack() const { return m_openFirstWnds; }
    std::vector<std::string> showingNames() const;
    // Every name with an open handler, in registration order.
    std::vector<std::string> registeredNames() const;
    bool isRegistered(std::string_view name) const;
    engine::GameObject* blurBackdrop() const { return m_blurGo.get(); }
    engine::GameObject* blackBackdrop() const { return m_blackGo.get(); }
    int32_t schedulerJob() const { return m_job.handle(); }

private:
    WndStruct* findQueued(std::string_view wndName);
    bool isShowing(std::string_view wndName) const;
    // Closes, as a close would, every window whose object was destroyed by someone else.
    void dropGoneWnds();
    BaseWnd* showing(std::string_view wndName) const;
    bool isCurrent() const;
    void loadWndPrefab(const std::string& wndName);
    void loadWndPrefabCompleted(uint64_t load, const std::vector<AssetObject>& objects);
    void doCloseWnd(const std::string& wndName, const Args& list);
    void addOpenEffect(BaseWnd* wnd);
    void addCloseEffect(BaseWnd* wnd, const std::string& wndName, const Args& list);
    void resortShowDipth(const std::string& wndName);
    void onOpenWnd(const std::string& wndName);
    void onHideWnd(const std::string& wndName);
    void onSetWndVisible(const std::string& wndName, bool visible);
    void onDoHideOrShow();
    void cleanonClose(const std::string& wndName);
    void setBlurTexture(const std::string& wndName);
    void releaseWnd(const std::string& wndName);
    void releaseLayerWnd(BaseWnd* wnd);
    bool anyActiveShowingIn(bool (*listed)(std::string_view)) const;
    void createBackdrop(engine::GameObject* tmpl, bool blur);

    OrderedMap<std::string, OpenWnd> m_openFuncDict;
    OrderedMap<std::string, CloseWnd> m_closeFuncDict;
    LayoutQueue<WndStruct> m_toShowWnds;
    OrderedMap<std::string, engine::Ref<BaseWnd>> m_showingWnds;
    OrderedMap<std::string, int32_t> m_showingWndsorder;
    std::vector<std::string> m_openFirstWnds;
    // Layer object (by instance id) -> the window recorded for it.
    OrderedMap<int32_t, std::string> m_layerGoDict;
    engine::Ref<engine::GameObject> m_blurGo;
    engine::Ref<engine::GameObject> m_blackGo;
    engine::Ref<BlurWndBase> m_blurwnd;
    engine::Ref<BlackWndBase> m_blackwnd;

    ScheduledJob m_job;
};

} // namespace kt
