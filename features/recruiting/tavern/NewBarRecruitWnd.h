#pragma once
// The recruit window: two 3D cards on the tavern's table, the normal card (draw type 1) and the
// gold card (type 2). Each card has a tap area, a free one-draw countdown with a red dot, a
// first-draw banner and a bobbing discount ribbon; a tapped card turns over, lifts and carries a
// card panel with the one-draw and ten-draw buttons, their costs, the free one-draw and the free
// ten-draw counter. Every draw goes through the tavern manager.
//
// The window stays empty until the card table rests in its "idle_02" pose (the card's turn on the
// tavern window has played) and its layouts are handed over; a card table whose animations lack
// that pose altogether (content without it) counts as resting, so the window never stays empty.
#include "core/KetravoBehaviour.h"
#include "defs/NewBarDefine.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "engine/ui/UIForward.h"
#include "features/recruiting/NewBarWindows.h"

#include <array>
#include <cstdint>
#include <string>

namespace kt {

namespace engine {
class Camera;
}

class ActionController;
class QVSpriteAnimation;
class NewBarWnd;

// The card panel on a turned card.
class NewBarRecruitCard : public KetravoBehaviour {
public:
    void SetData(int32_t type);
    bool getIsReady() const { return is_init && is_havedata; }
    void updateActivityCost();
    void UpdateFreeUI();
    void UpdateFree10DrawLefttime();
    void UpdateFree10Draw();

    void _Awake() override;
    void Update() override;

    int32_t type() const { return m_type; }
    bool countdownRunning() const { return m_timecount; }

    engine::Ref<engine::ui::UILabel> m_titleLb, m_freeLb, m_oneCostLb, m_tenCostLb, m_tenFreeLb, m_leftfreeLb;
    engine::Ref<engine::GameObject> m_oneCost, m_tenCost, m_leftFree, m_oneBtn, m_tenBtn, m_bgcollider;
    engine::Ref<engine::ui::UISprite> m_oneCostSp, m_tenCostSp, m_shineSp;
    engine::Ref<QVSpriteAnimation> m_shine;

private:
    void init();
    void initUI();

    int32_t m_type = 0;
    bool is_init = false;
    bool is_havedata = false;
    bool m_timecount = false;
    int32_t m_lastTime = 0;
};

// The list-cell form of one draw type, with direct draw buttons (no card is offered).
class NewBarRecruitCell : public KetravoBehaviour {
public:
    void SetData(int32_t type);
    int32_t GetData() const { return m_type; }
    int32_t GetDataId() const { return m_type; }
    void Update() override;

    engine::Ref<engine::ui::UILabel> m_nameLb, m_tentipLb, m_recruitLb, m_freetimeLb, m_freeLb, m_oneCostLb,
        m_tenCostLb;
    engine::Ref<engine::GameObject> m_oneCost, m_tipsp;

private:
    void init();
    void updateFree();

    int32_t m_type = 0;
    bool is_init = false;
    bool is_havedata = false;
    bool m_timecount = false;
    int32_t m_lastTime = 0;
};

class NewBarRecruitWnd : public NewBarWindow, public RecruitWndCalls {
public:
    static constexpr int32_t NORMAL = static_cast<int32_t>(NewBarDefine::NewBarDrawType::NORMAL);
    static constexpr int32_t SPECIAL = static_cast<int32_t>(NewBarDefine::NewBarDrawType::SPECIAL);
    // Where a shown ribbon sits on its card group, and how far it bobs up.
    static constexpr float RIBBON_X = 99.0f;
    static constexpr float RIBBON_Y = -60.0f;
    static constexpr float RIBBON_RISE = 10.0f;
    // The room the first-draw banner gives its star between its text and the star's count.
    static constexpr int32_t STAR_GAP = 46;
    // The card touch area's depth in the window: under every control of the window.
    static constexpr int32_t CARD_TOUCH_DEPTH = -10;

    std::string_view typeName() const override { return "NewBarRecruitWnd"; }

    void _Awake() override;
    void _OnDestroy() override;
    void setData(const Args& list) override;
    void Update() override;

    void setCardPanel(engine::GameObject* titleBar, engine::GameObject* cardPanel, int32_t firstindex);
    void OnFreetimeUpdate(int32_t type) override;
    void UpdateFirstCostDraw(int32_t type, int32_t tag) override;
    void onActivityStateChange() override;
    void UpdateFree10Draw(int32_t type) override;
    engine::Vector3 getNeedGuidePos(int32_t type) const;
    // An object of the window at that position for the tutorial; none while no card is open.
    engine::GameObject* guidePoint(int32_t type);
    void onChooseGold() { openCard(SPECIAL); }
    void openCard(int32_t type);
    void onClose();

    bool isReady() const { return m_isReady; }
    NewBarRecruitCard* card(int32_t type) const;
    // The turned cards stand in the tavern's scene, out of the interface's hit test: once a card is
    // open, this touch area lies over the whole screen under the window's own controls (where the
    // outside-tap area was) and hands a tap to what the card table's camera shows under the
    // finger. None before.
    engine::GameObject* cardTouch() const { return m_cardTouch.get(); }
    // The camera that draws the card table; none without the tavern window.
    engine::Camera* cardCamera() const;

    // One card group per type (index 0 normal, 1 gold).
    struct Group {
        engine::Ref<engine::GameObject> root, banner, bannerParent, bannerStar, tapArea, ride, ribbon;
        engine::Ref<engine::ui::UILabel> bannerLb, bannerStarLb, heroLb, rideLb, leftTimeLb, ribbonLb;
        engine::Ref<engine::GameObject> tipsp;
    };
    std::array<Group, 2> m_groups;
    engine::Ref<engine::GameObject> m_left, m_talknode, m_right, m_topcenter, m_closeBtnGo, m_titleBar;
    engine::Ref<engine::ui::UILabel> m_talkLb;

private:
    void lookUp();
    void becomeReady();
    bool cardTableResting();
    void updateFreeTime(int32_t type);
    void initActivityTag();
    void placeGroup(Group& g, engine::GameObject* cardX, engine::GameObject* cardY);
    void startCardRotate(int32_t type);
    void makeCardTouch();
    void onCardTouch();
    NewBarWnd* barWnd() const;
    Group& group(int32_t type) { return m_groups[type == SPECIAL ? 1 : 0]; }

    engine::Ref<engine::GameObject> m_titleGo, m_cardTemplate, m_guidePoint;
    bool m_templatesSet = false;
    int32_t m_firstchooseIndex = -1;
    bool m_isReady = false;
    bool m_lookedUp = false;
    bool m_isNormalOpen = false, m_isGoldOpen = false;
    engine::Ref<engine::GameObject> m_cardNormal, m_cardGold, m_cardTouch;
    engine::Ref<NewBarRecruitCard> m_cardNormalPanel, m_cardGoldPanel;
    bool m_isCountNormal = false, m_isCountGold = false;
    float m_timeTag = 0.0f;
    bool m_noRestLogged = false;
    engine::Connection m_scoretabledrawtimeshandler;
};

} // namespace kt
