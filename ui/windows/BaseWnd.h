#pragma once
// The base of every window: its registered name, a full-screen collider that catches taps
// outside the window, an optional own-size collider, the depth numbering of its panels, the
// tutorial calls made when it finishes opening, optional full-screen backgrounds and a standard
// tear-down. NewBaseWnd adds a fixed set-up order, a close button and a grid; BaseWndTitle is the
// shared title bar.
#include "core/Args.h"
#include "core/KetravoBehaviour.h"
#include "core/assets/AssetType.h"
#include "engine/GameObject.h"
#include "engine/ui/UIForward.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kt {

class QVGridList;
class TopTitleBase;

class BaseWnd : public KetravoBehaviour {
public:
    static constexpr int32_t UNSOER_DEPTH = -9999;
    // The engine layer named "UI".
    static constexpr int UI_LAYER = 5;

    engine::Ref<engine::GameObject> bg;
    engine::Ref<engine::GameObject> modeBg;
    engine::Ref<engine::GameObject> bgCollider;
    std::string m_wndname;
    std::string bgPath;
    std::string modeBgPath;
    bool needBg = false;
    bool needModeBg = false;
    bool canClose = true;
    bool isBgTrigger = true;
    bool isModebgTrigger = true;
    bool isFullBg = false;
    int32_t depth = UNSOER_DEPTH;
    bool isShowUIBg1 = true;
    int32_t m_depth = UNSOER_DEPTH;
    engine::Ref<engine::ui::UIPanel> m_bgCollider;
    engine::Ref<engine::ui::UIWidget> m_bgwCollider;

    const std::string& MyWndname() const { return m_wndname; }
    void setMyWndname(std::string name) { m_wndname = std::move(name); }
    bool IsDestory() const { return m_isDestory; }

    void _Awake() override;
    void _OnEnable() override { KetravoBehaviour::_OnEnable(); }
    void _OnDisable() override { KetravoBehaviour::_OnDisable(); }
    void _OnDestroy() override { KetravoBehaviour::_OnDestroy(); }

    // Called once when both backgrounds are in place.
    virtual void onLoadFin() {}
    // The window was opened again while showing (new arguments), or a covered first-level window
    // came back (an empty list).
    virtual void reOpenWnd(const Args& /*list*/) {}
    virtual void onSetWndVisible(bool /*visible*/) {}
    // Colliders and tutorial calls, right after the window manager named the window.
    virtual void completedOpen();
    virtual void onClickOutOfSelf();
    virtual void toDestory();
    // Gives the window's panels (inactive ones included) depth, depth + 1, ... in the order of
    // their current depths; afterwards getDepth() is the first depth above them.
    virtual void setDepth(int32_t depth);
    virtual int32_t getDepth() { return m_depth; }
    virtual std::string getWndName() { return {}; }

    bool IsFinTrigger() const { return isBgTrigger && isModebgTrigger; }
    int32_t getScreenW() const;
    int32_t getScreenH() const;
    // Depth-first search below `root` (root excluded) for the first object named `name`.
    static engine::GameObject* findChild(engine::GameObject* root, std::string_view name);
    void setBgCooliderEnbale(bool enable);
    void onClickBgCollider(engine::GameObject* go);
    bool getIsNeedCollider() const;
    bool getIsNeedClickClose() const;

protected:
    void addSelfSizeCollider();

private:
    void onBgLoaded(const AssetObject& obj, bool modeBackground);
    engine::GameObject* makeColliderObject(const std::string& name, int32_t widgetDepth, engine::Vector3 size);

    bool m_isDestory = false;
};

// Draws from its data through the shared ready step: its one-time set-up runs with the first data,
// and every data given draws it (initWnd, unless the window draws otherwise).
class NewBaseWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    // The close button (found by the subclass).
    engine::Ref<engine::ui::UIButton> m_closeBtn;
    engine::Ref<QVGridList> m_grid;

    // The one-time set-up: the grid, then the events.
    virtual void init();
    // The one-time set-up has run: the window has its widgets.
    bool hasSetUp() const { return templateHasCome(); }
    virtual void initGrid() {}
    virtual void setData(const Args& list);
    virtual void initWnd() {}
    virtual void registEvent();
    // Plays "back.mp3"; unless the name is empty, closes that window.
    virtual void CloseWnd(const std::string& wndName);
    // Each label gets the language text of the key at its index (an unknown key gives "").
    void initFixLb(const std::vector<engine::ui::UILabel*>& labels, const std::vector<std::string>& keys);

protected:
    // The window holds its data from now on: the first time, its one-time set-up `setUp` (a member
    // of the window) runs, then the window draws.
    template <class Wnd> void takeData(void (Wnd::*setUp)()) {
        dataCame([this, setUp] { (static_cast<Wnd*>(this)->*setUp)(); });
    }
    void drawWhenReady() override { initWnd(); }
};

class BaseWndTitle : public KetravoBehaviour {
public:
    engine::Ref<engine::ui::UILabel> p_titleLb;
    engine::Ref<engine::ui::UIButton> p_closeBtn;
    engine::Ref<TopTitleBase> p_restitle;
    bool m_init = false;

    // Sets itself up on first use, then shows up to three resource types (0 = none).
    void setResType(int32_t resonetype, int32_t restwotype, int32_t threetype);

private:
    void init();
};

} // namespace kt
