#pragma once
// The one blocking layer the client raises while it waits: for a locking server request, a server
// connection, a scene change, a window whose layout is still loading, an animation that must not
// be interrupted or an advert still loading. Any code may ask for it. The manager keeps one
// pending job per reason (per window name for OPEN_WND); the overlay stays up while any job is
// pending and presents the newest. Jobs have no time-out: a request whose answer never comes is
// ended by the network layer's failure dialog (its way back to the login restarts the session,
// which takes the overlay down with the manager).
//
// It also drives the curtain that slides across the screen between two battles.
#include "core/Args.h"
#include "core/BaseManager.h"
#include "defs/LoadingDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Ref.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kt {

namespace engine {
class GameObject;
}

class LoadingWnd;
class LoadingTransferWnd;

using LoadingType = Module::LoadingDefine::LoadingType;

class LoadingManager : public BaseManager<LoadingManager>, public engine::Anchored {
public:
    static constexpr std::string_view TRANSFER_WND = WndNameDefine::LOADINGTRANSFER_WND;

    struct LoadJob {
        LoadingType p_type;
        Args p_args;
    };

    LoadingManager() = default;
    // The windows go with the manager: a new session starts without an overlay.
    ~LoadingManager() override;

    // Adds a job unless one of that type (for OPEN_WND: of that window name) is pending, whose
    // arguments then stay; refreshes the overlay.
    void ShowLoading(LoadingType type, const Args& args = {});
    // Removes every matching job (arguments other than OPEN_WND's window name are not compared);
    // after a scene change the floating texts held back during it are released.
    void HideLoading(LoadingType type, const Args& args = {});
    void clearAllLoading();
    bool isInSceneLoading() const;
    void setPercent(int32_t percent);
    LoadingWnd* getWnd() const { return m_wnd.get(); }
    const std::vector<LoadJob>& getLoading() const { return m_loadingTypeList; }

    // Once at start-up, with the loaded template of "LoadingWnd": the overlay under the message
    // layer, hidden until the first job. Nothing when a window exists already or there is no layer.
    void createLoadingLayer(const engine::GameObject* tmpl);

    void ShowLoadTransfer();
    void HideLoadingTransfer();
    void removeLoadingTransfer();
    LoadingTransferWnd* getTransferWnd() const { return m_transferwnd.get(); }

private:
    static bool matches(const LoadJob& job, LoadingType type, const Args& args);
    void refresh();
    void onTransferLoaded(const engine::GameObject* tmpl);

    std::vector<LoadJob> m_loadingTypeList;
    engine::Ref<LoadingWnd> m_wnd;
    engine::Ref<LoadingTransferWnd> m_transferwnd;
    bool m_isLoadingtransferWnd = false;
    bool m_isdestroytransferWnd = false;
};

} // namespace kt
