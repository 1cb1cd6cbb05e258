#pragma once
// The main heads-up display over the city, the world map, the campaign fields and the camp map:
// lord card, resource and purchase bars, construction queue bar, mini chat, clock, the rows of
// feature buttons with their red dots, the back buttons, the achievement strip and the touch
// area. One look per mode, switched without rebuilding; the city, world-map and field panels are
// loaded when their mode is entered and released when it is left. Created, switched and
// destroyed only by the coordinator (UICenterManager).
#include "core/Args.h"
#include "core/KetravoBehaviour.h"
#include "core/assets/AssetType.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "features/mainui/HudUtil.h"
#include "world/data/BaseData.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kt {

class FieldPanel;
class MainCityUI;
class MainUICampResUI;
class MainUIResUI;
class TopTitleCell;
class WorldMapPanel;
class ConstructQueueUI;

// The node groups of the layout, by their place in it.
enum class HudNode {
    TopRight,
    ResBar,
    CampResBar,
    EventColumn,
    CityEvent,
    FieldEvent,
    TopLeft,
    LordCard,
    Purchase,
    Construct,
    MiniChat,
    Clock,
    BottomRight,
    Toggle,
    BottomRow,
    BottomCity,
    RightColumn,
    Normal,
    RightCity,
    Camp,
    BottomLeft,
    Left,
    LeftCity,
    LeftCamp,
    TouchArea,
    BottomStrip,
    Count
};

class MainUIWnd : public KetravoBehaviour {
public:
    using Done = std::function<void()>;

    // The layout path of a group under the display's root.
    static std::string_view pathOf(HudNode n);

    // --- Start and modes.
    // Binds the layout once, adds the mini chat and starts the display (the template is unused).
    void initMiniChat(engine::GameObject* miniChatTemplate);
    void init();
    // Switches to the mode and runs `done` once the mode's panel is ready; the current mode only
    // runs `done`.
    void changeType(int32_t mode, Done done);
    void toDestory();

    // --- Red dots and buttons by tip key.
    void UpdataTips(const std::string& key, bool all);
    // The empty key refreshes every button.
    void UpdateBtnVisible(const std::string& key);
    void UpdataAllUITips();

    // --- Forwarded calls.
    void updateRankName();
    void ReupdateShow() {}
    engine::Behaviour* getBuildTouch() const { return touchOf(5); }
    engine::Behaviour* getCampTouch() const { return touchOf(6); }
    engine::Behaviour* getFieldTouch() const { return touchOf(3); }
    engine::Behaviour* getMainTouch() const { return touchOf(1); }
    FieldPanel* getFiledUI() const;
    WorldMapPanel* getWorldMapUI() const;
    MainCityUI* getCityUI() const;
    void onClickWorldMapName(const std::string& name);
    void onWorldMapTouchMove(engine::Vector2 delta);
    // The three channels whose builds show no clock.
    static bool isDastorChannel();
    void setVisible(bool visible);
    void clearChatInfo(int32_t channel);
    bool isChatPanelActive() const;
    void onVipLevelChange();
    void onSceneProgressChange(int32_t fieldId);
    void onUpdateFieldBoxState(int32_t boxId);
    engine::GameObject* getProgressBoxGuideArea(int32_t boxId) const;
    engine::GameObject* getItemFlyTransform(int32_t id) const;
    void flyResCallBack(int32_t id);
    void UpdateAchieveFeatureTask();
    void onSceneClear();
    void setMainWorldCameraByBuildingName(const std::string& buildingName);
    void openWnd(int32_t, const Args&) {}
    void onSceneMove() {}
    void onCameraPull(bool pulled);
    void cameraReturn();

    // --- Handlers a layout may bind to a button of its own (the tapped object is not read).
    void onClickChat(engine::GameObject* clicked);
    void onGoField(engine::GameObject* clicked);
    void onPromote(engine::GameObject* clicked);
    void onExChange(engine::GameObject* clicked);
    void onClickActivity(engine::GameObject* clicked);
    void onClickFirstCharge(engine::GameObject* clicked);
    // Asks first; the confirmation quits the application.
    void onExitGame(engine::GameObject* clicked);

    // --- Layout and collapse.
    void updateCommonDisplay();
    void changeMainUIVisible(int32_t mode);
    void changeMainUIPos(int32_t mode);
    void reorderTopBtn();
    void reorderRightBottomBottomBtn();
    void reorderRightBottomRightBtn();
    void onClickDisPlay(engine::GameObject* clicked);

    // --- What is bound (tests, the tutorial and the buttons' rules).
    engine::GameObject* nodeOf(HudNode n) const;
    // A button of a group by its node name, none when the layout lacks it.
    engine::GameObject* button(HudNode group, std::string_view name) const;
    // A button's red dot ("tipsp"), or a named sprite under it.
    engine::GameObject* tipOf(HudNode group, std::string_view name, std::string_view tip = "tipsp") const;
    TopTitleCell* purchaseCell(std::string_view slot) const;
    MainUIResUI* resBar() const;
    ConstructQueueUI* constructBar() const;
    engine::Behaviour* miniChat() const { return m_chatPanel.get(); }
    std::string clockText() const;
    bool isInit() const { return m_isInit; }
    const std::vector<engine::Ref<engine::GameObject>>& topBtns() const { return m_topbtns; }
    const std::vector<engine::Ref<engine::GameObject>>& bottomBtns() const { return m_bottomrightdisbottomBtns; }
    const std::vector<engine::Ref<engine::GameObject>>& rightBtns() const { return m_bottomrightdisrightBtns; }

    void Update() override;
    void _OnDestroy() override;

    // Layout settings.
    int32_t m_topstartX = 24;
    int32_t m_topstartY = 0;
    int32_t m_topinter = 86;
    int32_t m_topheightinter = 86;
    int32_t m_bottomrightbottominter = 104;
    int32_t m_bottomrightrightinter = 70;
    int32_t wrapNum = 6;

    bool p_isvisible = true;
    // Expanded (true) or collapsed; kept across mode changes.
    bool p_isDisplay = true;
    int32_t m_type = 0;

private:
    friend struct MainUIButtonRules;

    void initScript();
    void initFixLb();
    void bindButtons();
    void initCanChangeInfo();
    void setHeadIcon();
    void setLevelLabel(const std::string& text);
    void onFightForce(int32_t, const World::AttrValue&, const World::AttrValue&);
    void onIcon(int32_t, const World::AttrValue&, const World::AttrValue&);
    void onLordLevel(int32_t, const World::AttrValue&, const World::AttrValue&);

    void removeModeParts(int32_t keep);
    void showPanelUI(int32_t mode, Done done);
    void loadWndPrefabCompleted(int32_t mode, const AssetObject& prefab, Done done);
    // The panel's copy under the main interface layer; none (the template released) when it cannot be made.
    engine::GameObject* placePanel(const AssetObject& prefab);
    void createCity(const AssetObject& prefab);
    void createWorldMap(const AssetObject& prefab);
    void createField(const AssetObject& prefab);
    void addTouch(int32_t mode);
    void removeTouch(int32_t mode);
    engine::Behaviour* touchOf(int32_t mode) const;
    void setBackBtn(bool home);
    void setClockNode();

    std::array<engine::Ref<engine::GameObject>, static_cast<size_t>(HudNode::Count)> m_nodes;
    std::vector<engine::Ref<engine::GameObject>> m_topbtns;
    std::vector<engine::Ref<engine::GameObject>> m_bottomrightdisbottomBtns;
    std::vector<engine::Ref<engine::GameObject>> m_bottomrightdisrightBtns;
    engine::Ref<MainUIResUI> m_resUI;
    engine::Ref<MainUICampResUI> m_campResUI;
    engine::Ref<ConstructQueueUI> m_constructUI;
    engine::Ref<engine::Behaviour> m_chatPanel;
    AssetObject m_mapPrefab;
    AssetObject m_cityPrefab;
    AssetObject m_fieldPrefab;
    engine::Ref<WorldMapPanel> m_mapUI;
    engine::Ref<MainCityUI> m_cityUI;
    engine::Ref<FieldPanel> m_fieldUI;
    // The touch handler of each mode (index by mode), none while its mode is not shown.
    std::array<engine::Ref<engine::Behaviour>, 8> m_touches;
    double m_lastTime = 0.0;
    bool m_isshowmaohao = true;
    bool m_isInit = false;
    bool m_isDestroy = false;
    hud::AttrWatch<MainCharManager> m_fightWatch;
    hud::AttrWatch<MainCharManager> m_iconWatch;
    hud::AttrWatch<MainLordManager> m_levelWatch;
};

} // namespace kt
