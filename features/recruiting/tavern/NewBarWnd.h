#pragma once
// The tavern's main window. It draws no room of its own: it turns the city camera onto the tavern
// building, floats the names of the building's two characters over their heads (the waiter, who
// recruits, and the recycler, who buys heroes back) and shows a row of buttons. Picking a
// character or the discount shop flies the camera to a point of the building and then opens the
// detail window; closing that window flies the camera back. It also carries the tavern's red
// dots, the activity marker over the waiter and the score-table tip, and it makes the draw-card
// model on the table that the recruit window turns.
//
// The window builds itself once, when three things have happened in any order: its open
// arguments are set, the camera has arrived at the tavern, and the window manager has finished
// opening it.
#include "core/KetravoBehaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "engine/ui/UIForward.h"
#include "features/recruiting/NewBarWindows.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <cstdint>
#include <functional>
#include <string>

namespace kt {

class ActionController;

// The score-table activity's tip on the tavern window: shown while the activity runs.
class NewBarWndScoreTableNode : public KetravoBehaviour, public WndDrawsWhenReady {
public:
    void _Awake() override;
    void Init();
    bool getIsReady() const { return readyToDraw(); }
    void updateShow();

    engine::Ref<engine::GameObject> m_nodeform, m_infoBtn;
    engine::Ref<engine::ui::UILabel> m_explainLb, m_infoBtnLb;

private:
    // Unregistered when the tip goes.
    engine::Connection m_scoretablehandler;
    void drawWhenReady() override { updateShow(); }
};

class NewBarWnd : public NewBarWindow, public TavernWndCalls {
public:
    enum class Statu : int32_t { NULL_ = 0, WAITER = 1, HUISHOU = 2, TEHUI = 3 };
    static constexpr float PULL_TIME = 1.0f;
    static constexpr float PULLBACK_TIME = 0.5f;
    static constexpr std::string_view WAITER_TITLE = "TitleWaiter";
    static constexpr std::string_view WAITER_HUISHOU = "TitleHuiShou";
    static constexpr int32_t PUB_CAMERA = 3;
    // Where a name title sits below its character's head point, and the waiter's head raise.
    static constexpr float WAITER_TITLE_DROP = 154.0f;
    static constexpr float HUISHOU_TITLE_DROP = 200.0f;
    static constexpr float WAITER_HEAD_RAISE = 0.4f;
    // How far a narrow screen moves the card table's camera to the left.
    static constexpr float NARROW_SHIFT = -50.0f;

    std::string_view typeName() const override { return "NewBarWnd"; }

    void setData(const Args& list) override;
    void onLoadFin() override;
    void completedOpen() override;
    void _OnDestroy() override;

    void onChooseIndex(int32_t index);
    void updateTipVisible(int32_t kind) override;
    void updateActivityStateChange() override;
    void onActivityStateChange() { updateActivityStateChange(); }
    void onFreeTenDrawActivityStateChange() { updateActivityStateChange(); }
    void onScoreTableDrawStateChange();
    void setTitleShow(bool show) override;
    void onCloseDetailWnd() override;

    // Controls.
    void onClickTitle(engine::GameObject* title);
    void onClickDiscount();
    void onClose();
    void onShow();
    void onRideShow();
    void onHeroReborn();

    Statu statu() const { return m_statu; }
    bool isBuilt() const { return m_built; }

    // The draw-card model and its parts; the recruit window reads these.
    engine::Ref<ActionController> p_cardControl;
    engine::Ref<engine::GameObject> p_card, p_camera3DUI, p_cardNormal, p_cardGold;

    engine::Ref<engine::GameObject> m_topcenter, m_titleWaiter, m_waiter, m_activitySp, m_freeTipSp, m_titleHuishou,
        m_huishou, m_rightTop, m_closeform, m_closeBtnGo, m_showBtn, m_heroRebornBtn, m_showTipsp, m_discountBtn,
        m_discountTipSp, m_rideshowBtn, m_rideshowTipsp, m_titleBar;
    engine::Ref<engine::ui::UILabel> m_witerLb, m_activityLb, m_HuishouLb, m_heroRebornBtnLb, m_showBtnLb,
        m_discountBtnLb, m_rideshowBtnLb;
    engine::Ref<ActionController> m_waiterController, m_huishouController;
    engine::Ref<engine::GameObject> p_cameraWantWaiter, p_cameraWantHuishou, m_cameraWantTeHui;
    engine::Ref<NewBarWndScoreTableNode> m_scoretablenode;
    engine::Vector3 p_cameraStartPos, p_cameraStartRot;

private:
    void lookUp();
    void onCameraArrived();
    void trigger();
    void build();
    void initHero();
    void placeTitle(engine::GameObject* title, engine::GameObject* character, float raise, float drop);
    void flyTo(engine::GameObject* point, float time, std::function<void()> arrived);
    void flyBack();
    void openDetail();
    engine::GameObject* building() const;

    bool m_iscomplete = false;
    bool m_dataInit = false;
    bool m_built = false;
    bool m_lookedUp = false;
    int32_t m_index = 0;
    int32_t m_nextindex = -1;
    bool m_needresumeguide = false;
    Statu m_statu = Statu::NULL_;
    engine::Coroutine m_flight;
    engine::Vector3 m_activityRest;
    bool m_activityRestSet = false;
};

} // namespace kt
