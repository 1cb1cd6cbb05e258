/*
 * Binds the layout's nodes once, then moves the display between modes. changeType records the
 * mode, removes the parts of the other modes and has showPanelUI load a panel or add a touch
 * handler; a loaded template comes back through loadWndPrefabCompleted to one of the create
 * methods. Since a load may end late, m_type and m_isDestroy tell whether its result is still
 * wanted. Panels and handlers can be absent, so the forwarded calls test for them first. Watches
 * on the player and lord stores keep the lord card current.
 */
#include "features/mainui/MainUIWnd.h"

#include "core/Global.h"
#include "core/assets/PathManager.h"
#include "core/log/LoggerHelper.h"
#include "core/util/TimeUtils.h"
#include "defs/AttrKeyDefine.h"
#include "defs/ChatDefine.h"
#include "defs/MainUIDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/RoleUtil.h"
#include "defs/UIDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Instantiate.h"
#include "engine/Time.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/mainui/ConstructQueueUI.h"
#include "features/mainui/HudUtil.h"
#include "features/mainui/MainCityUI.h"
#include "features/mainui/MainUIItemServices.h"
#include "features/mainui/MainUIPanels.h"
#include "features/mainui/MainUIServices.h"
#include "features/mainui/MainUITouches.h"
#include "features/mainui/QuestTipServices.h"
#include "features/mainui/ResourceBars.h"
#include "features/player/MainCharManager.h"
#include "features/player/MainLordManager.h"
#include "platform/PlatformManager.h"
#include "ui/effects/UIParticleEffectManager.h"
#include "ui/root/UIManager.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/windows/UIServices.h"
#include "world/camera/BaseMapDrag.h"

#include <fmt/format.h>

namespace kt {

using engine::GameObject;
using engine::ui::UILabel;
using engine::ui::UISprite;
using R = ResourceTypeDefine;

namespace {

// Resources fly to their bar, items to the bag button; the item feature tells them apart.
bool isResProto(int32_t id) {
    return MainUIItemHooks::call("reward kinds", &MainUIItemServices::isResProto, id);
}

constexpr int32_t CITY = UIDefine::UITYPE_MAINUI_MAIN_CITY;
constexpr int32_t WORLD_MAP = UIDefine::UITYPE_MAINUI_WORLD_MAP;
constexpr int32_t FIELD = UIDefine::UITYPE_WNDUI_FILED;
constexpr int32_t MAIN_BUILDING = UIDefine::UITYPE_MAINUI_MAIN_BUILDING;
constexpr int32_t CAMP = UIDefine::UITYPE_MAINUI_CAMP;

// Indexed by HudNode, so the order must follow the enum: HudNode::ResBar is 1 and finds
// "TopRight/resnode". A parent group has its own entry beside its children's.
constexpr std::string_view NODE_PATHS[] = {
    "TopRight",
    "TopRight/resnode",
    "TopRight/campresnode",
    "TopRight/MiddleRight",
    "TopRight/MiddleRight/maincity",
    "TopRight/MiddleRight/filed",
    "TopLeft",
    "TopLeft/maincity",
    "TopLeft/maincity/BuyTitle",
    "TopLeft/Construct",
    "TopLeft/MiniChat",
    "TopLeft/utctime",
    "BottomRight",
    "BottomRight/toppanel",
    "BottomRight/bottom/disbottom",
    "BottomRight/bottom/disbottom/maincity",
    "BottomRight/right/disright",
    "BottomRight/right/disright/normal",
    "BottomRight/right/disright/normal/maincity",
    "BottomRight/right/disright/camp",
    "BottomLeft",
    "BottomLeft/leftform",
    "BottomLeft/leftform/maincity",
    "BottomLeft/leftform/camp",
    "touchArea",
    "Bottom",
};
// This catches a missing or extra row only. Two swapped rows still compile and bind the wrong
// nodes.
static_assert(std::size(NODE_PATHS) == static_cast<size_t>(HudNode::Count));

// An unreadable value is logged and shown as "0", so the exception does not escape into the store
// that is notifying its listener.
std::string decimal(const World::AttrValue& v) {
    try {
        return std::to_string(v.toInt64());
    } catch (const std::exception& e) {
        LoggerHelper::ErrorF("main screen: attribute value unreadable: {}", e.what());
        return "0";
    }
}

// Level 0 stands for an unreadable level, so the start of the display goes on without it.
int32_t lordLevel() {
    try {
        return Global::use<MainLordManager>().getAttrValueInt32(AttrKeyDefine::ATTR_LEVEL);
    } catch (const std::exception& e) {
        LoggerHelper::ErrorF("main screen: lord level unreadable: {}", e.what());
        return 0;
    }
}

} // namespace

// HudNode::Count is the size of the table, not a group, and must not be passed here or to nodeOf.
std::string_view MainUIWnd::pathOf(HudNode n) {
    return NODE_PATHS[static_cast<size_t>(n)];
}

GameObject* MainUIWnd::nodeOf(HudNode n) const {
    return m_nodes[static_cast<size_t>(n)].get();
}

GameObject* MainUIWnd::button(HudNode group, std::string_view name) const {
    return hud::node(nodeOf(group), name);
}

// Two lookups: the button inside its group, then the dot inside the button. The same dot name can
// therefore be used under many buttons.
GameObject* MainUIWnd::tipOf(HudNode group, std::string_view name, std::string_view tip) const {
    return hud::node(button(group, name), tip);
}

// The answer is null both when the slot is not in the layout and when it carries no counter.
TopTitleCell* MainUIWnd::purchaseCell(std::string_view slot) const {
    GameObject* go = hud::node(nodeOf(HudNode::Purchase), slot);
    return go ? go->findComponent<TopTitleCell>() : nullptr;
}

MainUIResUI* MainUIWnd::resBar() const {
    return m_resUI.get();
}
ConstructQueueUI* MainUIWnd::constructBar() const {
    return m_constructUI.get();
}
FieldPanel* MainUIWnd::getFiledUI() const {
    return m_fieldUI.get();
}
WorldMapPanel* MainUIWnd::getWorldMapUI() const {
    return m_mapUI.get();
}
MainCityUI* MainUIWnd::getCityUI() const {
    return m_cityUI.get();
}

bool MainUIWnd::isDastorChannel() {
    const auto t = PlatformManager::Instance().curPlatform().channelType;
    return t == PlatformChannelType::Android_Dastor || t == PlatformChannelType::IOS_Dastor ||
           t == PlatformChannelType::Android_Dastor_YYB;
}

// --- Binding and start -------------------------------------------------------------------------

void MainUIWnd::initScript() {
    GameObject* root = gameObject();
    for (size_t i = 0; i < m_nodes.size(); ++i) {
        GameObject* go = hud::node(root, NODE_PATHS[i]);
        // A group the layout lacks is logged and its slot stays empty; binding goes on, and the
        // steps below that add components test their node first.
        if (!go) {
            LoggerHelper::ErrorF("main screen: the layout has no {}", NODE_PATHS[i]);
        }
        m_nodes[i] = engine::Ref<GameObject>(go);
    }
    if (GameObject* res = nodeOf(HudNode::ResBar)) {
        m_resUI = engine::Ref<MainUIResUI>(res->AddComponent<MainUIResUI>());
    }
    if (GameObject* camp = nodeOf(HudNode::CampResBar)) {
        m_campResUI = engine::Ref<MainUICampResUI>(camp->AddComponent<MainUICampResUI>());
    }
    if (GameObject* c = nodeOf(HudNode::Construct)) {
        m_constructUI = engine::Ref<ConstructQueueUI>(c->AddComponent<ConstructQueueUI>());
    }
    if (GameObject* tip = hud::node(nodeOf(HudNode::TopLeft), "TaskMainUITip")) {
        // When no quest feature answers, the fallback is null and the tip node is hidden instead
        // of standing empty on the screen.
        if (!QuestTipHooks::callOr("quest tip", &QuestTipServices::attachQuestTip, nullptr, *tip)) {
            widget::show(tip, false);
        }
    }
    // The names must match the layout's nodes letter for letter, including "glodnode". A missing
    // slot is logged and skipped, and the other slots still get their counters.
    const std::pair<const char*, int32_t> cells[] = {
        {"phynode", R::PHYSICAL},  {"glodnode", R::GOLD},     {"moneynode", R::MONEY},
        {"actionnode", R::ACTION}, {"energynode", R::ENERGY},
    };
    for (const auto& [slot, type] : cells) {
        GameObject* go = hud::node(nodeOf(HudNode::Purchase), slot);
        if (!go) {
            LoggerHelper::ErrorF("main screen: the purchase cells lack {}", slot);
            continue;
        }
        // The camp's two cells start hidden: switched on while their counter is made.
        const bool campCell = type == R::ACTION || type == R::ENERGY;
        if (campCell) {
            widget::show(go, true);
        }
        go->AddComponent<TopTitleCell>()->setResType(type);
        if (campCell) {
            widget::show(go, false);
        }
    }
    if (isDastorChannel()) {
        widget::show(nodeOf(HudNode::Clock), false);
    }
    bindButtons();
    if (GameObject* strip = nodeOf(HudNode::BottomStrip)) {
        if (GameObject* collect = hud::node(strip, "OneKeyClooect")) {
            collect->AddComponent<MainUIOneKeyCollectNode>()->InitUI();
        }
    }
    // The watches start after the nodes and components are bound, because their callbacks write
    // straight to the lord card. They call back into this object, so _OnDestroy has to stop them.
    m_fightWatch.start(hud::playerStore(), AttrKeyDefine::ATTR_FIGHTFORCE,
                       World::AttrListener::of(this, &MainUIWnd::onFightForce));
    m_iconWatch.start(hud::playerStore(), AttrKeyDefine::ATTR_ICON, World::AttrListener::of(this, &MainUIWnd::onIcon));
    m_levelWatch.start(hud::lordStore(), AttrKeyDefine::ATTR_LEVEL,
                       World::AttrListener::of(this, &MainUIWnd::onLordLevel));
    // From here a second initMiniChat skips the binding, which would otherwise add the resource
    // bars, the queue bar and the counters to the same nodes again.
    m_isInit = true;
    initFixLb();
}

void MainUIWnd::initMiniChat(GameObject*) {
    if (!m_isInit) {
        initScript();
    }
    if (GameObject* node = nodeOf(HudNode::MiniChat)) {
        // Without an answer from the chat feature m_chatPanel stays empty; the code that uses it
        // tests for that.
        m_chatPanel = engine::Ref<engine::Behaviour>(
            MainUIHooks::callOr("mini chat", &MainUIServices::attachMiniChat, nullptr, *node));
    }
    init();
}

// Fills the display from the present values; afterwards the attribute watches and the update calls
// change single parts. The nodes must be bound first, which initMiniChat sees to.
void MainUIWnd::init() {
    initCanChangeInfo();
    UpdataAllUITips();
    UpdateBtnVisible("");
    setHeadIcon();
    widget::show(button(HudNode::LeftCity, "googleBtn"),
                 MainUIHooks::callOr("achievements", &MainUIServices::googleAchievementSupport, false));
    UpdateAchieveFeatureTask();
}

void MainUIWnd::initCanChangeInfo() {
    onVipLevelChange();
    setLevelLabel(std::to_string(lordLevel()));
    hud::setText(hud::at<UILabel>(nodeOf(HudNode::LordCard), "fightLb"),
                 std::to_string(hud::playerAmount(AttrKeyDefine::ATTR_FIGHTFORCE)));
}

void MainUIWnd::setLevelLabel(const std::string& text) {
    hud::setText(hud::at<UILabel>(nodeOf(HudNode::LordCard), "levelBgSp/levelLb"), text);
}

void MainUIWnd::setHeadIcon() {
    if (auto* icon = hud::at<UISprite>(nodeOf(HudNode::LordCard), "iconBgSp/icondisp/iconSp")) {
        RoleUtil::setRoleIconSp(icon, static_cast<int32_t>(hud::playerAmount(AttrKeyDefine::ATTR_ICON)));
    }
}

void MainUIWnd::onVipLevelChange() {
    // Level 3 reads "V3"; when no feature answers for VIP the fallback 0 gives "V0".
    hud::setText(hud::at<UILabel>(nodeOf(HudNode::LordCard), "iconBgSp/vip/vipLb"),
                 "V" + std::to_string(MainUIHooks::callOr("VIP", &MainUIServices::getVipLevel, 0)));
}

void MainUIWnd::onFightForce(int32_t, const World::AttrValue&, const World::AttrValue& v) {
    hud::setText(hud::at<UILabel>(nodeOf(HudNode::LordCard), "fightLb"), decimal(v));
}

// The values handed over are not used: setHeadIcon reads the icon from the player store, so the
// start and a later change take the same path.
void MainUIWnd::onIcon(int32_t, const World::AttrValue&, const World::AttrValue&) {
    setHeadIcon();
}

void MainUIWnd::onLordLevel(int32_t, const World::AttrValue&, const World::AttrValue& v) {
    setLevelLabel(hud::lan("Common_LevelSymbol_Str", {decimal(v)}));
    // Only the button under this one key is refreshed here, not the whole set as with the empty
    // key in init.
    UpdateBtnVisible(std::string(MainUIDefine::ZHUANPANTIP));
}

// --- Modes --------------------------------------------------------------------------------------

void MainUIWnd::changeType(int32_t mode, Done done) {
    if (mode == m_type) {
        if (done) {
            done();
        }
        return;
    }
    // The mode is recorded before anything is loaded, because loadWndPrefabCompleted compares its
    // own mode with m_type to find out whether the player has moved on meanwhile.
    m_type = mode;
    widget::show(nodeOf(HudNode::TouchArea), true);
    updateCommonDisplay();
    // The old mode's parts go before the new ones are made, so the touch area does not hold the
    // handlers of both.
    removeModeParts(mode);
    showPanelUI(mode, std::move(done));
}

// Drops the parts of every mode except `keep`; a value that matches no mode, such as the -1 from
// toDestory, drops them all. Parts that were never made are passed over. The back button is hidden
// by both the world-map and the field branch, so it ends up hidden whichever of the two is kept,
// and createField has to show it again.
void MainUIWnd::removeModeParts(int32_t keep) {
    if (keep != WORLD_MAP) {
        widget::show(button(HudNode::Left, "backBtn"), false);
        if (m_mapUI) {
            m_mapUI->toDestory();
        }
        m_mapUI = {};
        hud::releaseAsset(m_mapPrefab);
        removeTouch(WORLD_MAP);
    }
    if (keep != CITY) {
        removeTouch(CITY);
        hud::releaseAsset(m_cityPrefab);
        if (m_cityUI) {
            m_cityUI->toDestory();
        }
        m_cityUI = {};
    }
    if (keep != FIELD) {
        widget::show(button(HudNode::Left, "backBtn"), false);
        removeTouch(FIELD);
        hud::releaseAsset(m_fieldPrefab);
        if (m_fieldUI) {
            m_fieldUI->toDestory();
        }
        m_fieldUI = {};
    }
    if (keep != MAIN_BUILDING) {
        removeTouch(MAIN_BUILDING);
    }
    // The camp's handler doubles as the sign that the camp was shown. Only then does the chat
    // return to the world channel; leaving another mode does not touch it.
    if (keep != CAMP && touchOf(CAMP)) {
        removeTouch(CAMP);
        if (m_chatPanel) {
            MainUIHooks::call("mini chat", &MainUIServices::miniChatClearChatInfo, m_chatPanel.get(),
                              static_cast<int32_t>(ChatChannelType::WORLD));
        }
    }
}

void MainUIWnd::showPanelUI(int32_t mode, Done done) {
    // Only the city, the world map and the field have a panel to load. For other modes `panel` is
    // null and the work below is finished before this method returns.
    const char* panel = mode == CITY        ? "MainUI/MainPanel"
                        : mode == WORLD_MAP ? "MainUI/WorldPanel"
                        : mode == FIELD     ? "MainUI/FieldUI"
                                            : nullptr;
    const bool exists = (mode == CITY && m_cityUI) || (mode == WORLD_MAP && m_mapUI) || (mode == FIELD && m_fieldUI);
    if (panel && !exists) {
        engine::Ref<MainUIWnd> self(this);
        // The answer may come after the display is gone. The callback therefore checks both the
        // reference and m_isDestroy; if either fails, it gives the template back and still runs
        // `done`, so a caller waiting for the switch is not left hanging.
        Services<UIAssets>::call("assets", &UIAssets::getResource, PathManager::getUIPrefabPath(panel),
                                 [self, mode, done](const AssetObject& prefab) {
                                     if (self && !self->m_isDestroy) {
                                         self->loadWndPrefabCompleted(mode, prefab, done);
                                     } else {
                                         if (prefab) {
                                             Services<UIAssets>::call("assets", &UIAssets::releaseObject, prefab.get());
                                         }
                                         if (done) {
                                             done();
                                         }
                                     }
                                 });
        return;
    }
    if (mode == MAIN_BUILDING) {
        widget::show(button(HudNode::Left, "backTownBtn"), false);
        addTouch(MAIN_BUILDING);
    } else if (mode == CAMP) {
        // Read before addTouch, since afterwards the handler may exist either way. The chat moves
        // to the mainland channel only on a real entry into the camp.
        const bool had = touchOf(CAMP) != nullptr;
        addTouch(CAMP);
        if (!had && m_chatPanel) {
            MainUIHooks::call("mini chat", &MainUIServices::miniChatClearChatInfo, m_chatPanel.get(),
                              static_cast<int32_t>(ChatChannelType::MAINLAND));
        }
    }
    if (done) {
        done();
    }
}

void MainUIWnd::loadWndPrefabCompleted(int32_t mode, const AssetObject& prefab, Done done) {
    // If the city was asked for and the world map chosen before the city's template arrived,
    // m_type is now the world map: the template is released and no city panel is made. `done`
    // still runs below, as it does after a failed load.
    if (m_type != mode) {
        if (prefab) {
            Services<UIAssets>::call("assets", &UIAssets::releaseObject, prefab.get());
        }
        LoggerHelper::Error("loadWndPrefabCompleted but UIType Changed!!!");
    } else if (!prefab) {
        LoggerHelper::ErrorF("main screen: the panel of mode {} did not load", mode);
    } else if (mode == CITY) {
        createCity(prefab);
    } else if (mode == WORLD_MAP) {
        createWorldMap(prefab);
    } else if (mode == FIELD) {
        createField(prefab);
    }
    if (done) {
        done();
    }
}

GameObject* MainUIWnd::placePanel(const AssetObject& prefab) {
    GameObject* layer = hud::mainLayer();
    // The cast gives null when the asset is not a layout. On that path the template is released
    // here, so the create methods simply return on null; on success they keep it in their own
    // member until removeModeParts releases it.
    auto* tmpl = dynamic_cast<GameObject*>(prefab.get());
    if (!layer || !tmpl) {
        LoggerHelper::Error("main screen: a panel template is not a layout, or there is no main interface layer");
        Services<UIAssets>::call("assets", &UIAssets::releaseObject, prefab.get());
        return nullptr;
    }
    GameObject* go = engine::Instantiate(tmpl, layer);
    // The copy takes the template's name, so it can be found under the layer by that name.
    go->setName(tmpl->name());
    return go;
}

void MainUIWnd::createCity(const AssetObject& prefab) {
    GameObject* go = placePanel(prefab);
    if (!go) {
        return;
    }
    widget::show(button(HudNode::Left, "backTownBtn"), false);
    // The template is kept for as long as the panel made from it, and both are dropped together
    // when the city is left.
    m_cityPrefab = prefab;
    m_cityUI = engine::Ref<MainCityUI>(go->AddComponent<MainCityUI>());
    m_cityUI->init();
    addTouch(CITY);
}

void MainUIWnd::createWorldMap(const AssetObject& prefab) {
    GameObject* go = placePanel(prefab);
    if (!go) {
        return;
    }
    widget::show(button(HudNode::Left, "backBtn"), false);
    widget::show(button(HudNode::Left, "backTownBtn"), false);
    setBackBtn(true);
    m_mapPrefab = prefab;
    WorldMapPanel* panel = MainUIHooks::callOr("world map", &MainUIServices::attachWorldMapUI, nullptr, *go);
    // An empty panel takes the place of one no feature supplies, so m_mapUI is set whenever the
    // map is shown: showPanelUI sees it as existing and the call to setTouchGo below has a target.
    m_mapUI = engine::Ref<WorldMapPanel>(panel ? panel : go->AddComponent<NullWorldMapPanel>());
    addTouch(WORLD_MAP);
    m_mapUI->setTouchGo(nodeOf(HudNode::TouchArea));
}

void MainUIWnd::createField(const AssetObject& prefab) {
    GameObject* go = placePanel(prefab);
    if (!go) {
        return;
    }
    widget::show(button(HudNode::Left, "backBtn"), true);
    // Type 1, also the fallback, makes the back button lead home and hides the town button. With
    // type 2 the back button carries the field caption and the town button is shown beside it.
    const int32_t mainType = MainUIHooks::callOr("fields", &MainUIServices::mainFieldType, 1);
    setBackBtn(mainType == 1);
    widget::show(button(HudNode::Left, "backTownBtn"), mainType == 2);
    m_fieldPrefab = prefab;
    FieldPanel* panel = MainUIHooks::callOr("fields", &MainUIServices::attachFieldUI, nullptr, *go);
    m_fieldUI = engine::Ref<FieldPanel>(panel ? panel : go->AddComponent<NullFieldPanel>());
    addTouch(FIELD);
}

void MainUIWnd::addTouch(int32_t mode) {
    // A mode gets at most one handler. A maker that gave none leaves the slot empty, so the next
    // call asks again.
    if (touchOf(mode)) {
        return;
    }
    if (GameObject* area = nodeOf(HudNode::TouchArea)) {
        m_touches[static_cast<size_t>(mode)] = engine::Ref<engine::Behaviour>(MainUITouches::addTo(mode, *area));
    }
}

void MainUIWnd::removeTouch(int32_t mode) {
    auto& slot = m_touches[static_cast<size_t>(mode)];
    if (slot) {
        // Destroyed at once, because the next mode's handler may be added to the same touch area
        // within the same call.
        engine::Object::DestroyImmediate(slot.get());
    }
    slot = {};
}

engine::Behaviour* MainUIWnd::touchOf(int32_t mode) const {
    // Modes outside the table, below 0 or from 8 up, answer null instead of reading past its end.
    if (mode < 0 || static_cast<size_t>(mode) >= m_touches.size()) {
        return nullptr;
    }
    return m_touches[static_cast<size_t>(mode)].get();
}

void MainUIWnd::setBackBtn(bool home) {
    GameObject* back = button(HudNode::Left, "backBtn");
    hud::setText(hud::at<UILabel>(back, "btnLb"),
                 hud::lan(home ? "NEW_MAINUI_BACKMAINCITY_BTN_STR" : "NEW_MAINUI_BACKFIELD_BTN_STR"));
    if (auto* icon = hud::at<UISprite>(back, "iconsp")) {
        icon->setSpriteName(home ? "1zjm_home" : "1zjm_yewai");
        UIUtils::changeSpriteToFixNormal(icon, 1.0f);
        // The icon keeps its x from the layout, while y and z are set to 0 after each change of
        // sprite.
        engine::Vector3 p = icon->gameObject()->transform()->localPosition();
        icon->gameObject()->transform()->setLocalPosition({p.x, 0.0f, 0.0f});
    }
}

void MainUIWnd::toDestory() {
    // Set first, so that a template still loading is released when it arrives rather than built
    // into a display that is going away.
    m_isDestroy = true;
    removeModeParts(-1);
    if (Global::get<UIParticleEffectManager>()) {
        Global::get<UIParticleEffectManager>()->removeAllByWndName(std::string(WndNameDefine::MAIN_UI), "");
    }
    engine::Object::Destroy(gameObject());
}

void MainUIWnd::_OnDestroy() {
    m_fightWatch.stop();
    m_iconWatch.stop();
    m_levelWatch.stop();
}

// --- Forwarded calls ----------------------------------------------------------------------------

void MainUIWnd::updateRankName() {
    if (m_cityUI) {
        m_cityUI->updateRankName();
    }
}

void MainUIWnd::onClickWorldMapName(const std::string& name) {
    if (m_mapUI) {
        m_mapUI->onClickWorldMapName(name);
    }
}

void MainUIWnd::onWorldMapTouchMove(engine::Vector2 delta) {
    if (m_mapUI) {
        m_mapUI->onWorldMapTouchMove(delta);
    }
}

void MainUIWnd::setVisible(bool visible) {
    widget::show(gameObject(), visible);
    p_isvisible = visible;
}

// The mini chat and the field panel each hold chat of their own, so both are told; either may be
// absent.
void MainUIWnd::clearChatInfo(int32_t channel) {
    if (m_chatPanel) {
        MainUIHooks::call("mini chat", &MainUIServices::miniChatClearChatInfo, m_chatPanel.get(), channel);
    }
    if (m_fieldUI) {
        m_fieldUI->clearChatInfo(channel);
    }
}

// Three things must hold: the chat exists, its node and the nodes above it are active, and the
// component itself is enabled.
bool MainUIWnd::isChatPanelActive() const {
    const engine::Behaviour* chat = m_chatPanel.get();
    return chat && chat->gameObject()->activeInHierarchy() && chat->enabled();
}

void MainUIWnd::onSceneProgressChange(int32_t fieldId) {
    if (m_fieldUI) {
        m_fieldUI->updateFieldProgress(fieldId);
    }
}

void MainUIWnd::onUpdateFieldBoxState(int32_t boxId) {
    if (m_fieldUI) {
        m_fieldUI->onUpdateFieldBoxState(boxId);
    }
}

GameObject* MainUIWnd::getProgressBoxGuideArea(int32_t boxId) const {
    return m_fieldUI ? m_fieldUI->getGuideWidget(boxId) : nullptr;
}

// Picks where a reward flies to. Items go to the bag button, building resources to their bar, and
// physical, gold and money to their purchase cell. Any other resource goes to the lord's portrait.
GameObject* MainUIWnd::getItemFlyTransform(int32_t id) const {
    if (!isResProto(id)) {
        return button(HudNode::BottomRow, "packBtn");
    }
    if (R::IsBuildingRes(id)) {
        return m_resUI ? m_resUI->getResTransform(id) : nullptr;
    }
    const char* slot = id == R::PHYSICAL ? "phynode"
                       : id == R::GOLD   ? "glodnode"
                       : id == R::MONEY  ? "moneynode"
                                         : nullptr;
    if (slot) {
        TopTitleCell* cell = purchaseCell(slot);
        return cell ? cell->getResTransform() : nullptr;
    }
    return hud::node(nodeOf(HudNode::LordCard), "iconBgSp/icondisp/iconSp");
}

// Pulses the place where a reward has landed. It differs from getItemFlyTransform for medal, force
// medal, aurum and silver, whose cells in the camp bar are pulsed here. A resource outside these
// groups has no target and nothing moves.
void MainUIWnd::flyResCallBack(int32_t id) {
    GameObject* target = nullptr;
    if (!isResProto(id)) {
        target = button(HudNode::BottomRow, "packBtn");
    } else if (R::IsBuildingRes(id)) {
        target = m_resUI ? m_resUI->getResCellGo(id) : nullptr;
    } else if (id == R::MEDAL || id == R::FORCEMEDAL || id == R::AURUM || id == R::SILVER) {
        target = m_campResUI ? m_campResUI->getResCellGo(id) : nullptr;
    } else if (id == R::GOLD || id == R::PHYSICAL || id == R::MONEY) {
        // The condition lets only three kinds in, so whatever is neither gold nor physical here is
        // money.
        target = hud::node(nodeOf(HudNode::Purchase), id == R::GOLD       ? "glodnode"
                                                      : id == R::PHYSICAL ? "phynode"
                                                                          : "moneynode");
    }
    if (target) {
        UIUtils::addScaleTween(target, 0, 0.2f, 0.0f, 1.1f, 1.0f, UIUtils::Method::Linear);
    }
}

void MainUIWnd::UpdateAchieveFeatureTask() {
    GameObject* node = hud::node(nodeOf(HudNode::BottomStrip), "BuildingTaskNodeGo");
    if (!node) {
        return;
    }
    // The feature is given the node and answers whether there is something to show; without an
    // answer the strip is hidden.
    widget::show(node, MainUIHooks::callOr("achievement task", &MainUIServices::showFeatureAchieveTask, false, *node));
}

void MainUIWnd::onSceneClear() {
    for (int32_t mode : {FIELD, CITY}) {
        // The cast gives null for a mode without a handler and for a handler that is not a map
        // drag, so both are passed over.
        if (auto* drag = dynamic_cast<Module::BaseMapDrag*>(touchOf(mode))) {
            drag->onSceneClear();
        }
    }
}

void MainUIWnd::setMainWorldCameraByBuildingName(const std::string& buildingName) {
    if (engine::Behaviour* t = touchOf(CITY)) {
        MainUIHooks::call("city camera", &MainUIServices::setMainWorldCameraByBuildingName, t, buildingName);
    }
}

void MainUIWnd::onCameraPull(bool pulled) {
    // The mode is tested as well as the panel, so a late camera event after a switch does not
    // touch the city's names. They are off while the camera is pulled and on again afterwards.
    if (m_type == CITY && m_cityUI) {
        m_cityUI->setBuildNameEnable(!pulled);
    }
}

void MainUIWnd::cameraReturn() {
    if (m_type == CITY && m_cityUI) {
        if (auto* drag = dynamic_cast<Module::BaseMapDrag*>(touchOf(CITY))) {
            drag->returnPull();
        }
    }
}

// --- Clock ---------------------------------------------------------------------------------------

void MainUIWnd::Update() {
    const double now = engine::Time::realtimeSinceStartup();
    // Runs at most twice a second by real time. Each pass flips the colon, so 9:05 shows as
    // "09:05" and half a second later as "09 05".
    if (now - m_lastTime < 0.5) {
        return;
    }
    m_lastTime = now;
    if (isDastorChannel()) {
        return;
    }
    const DateTime t = TimeUtils::getDateTime(hud::serverNow());
    const std::string text =
        m_isshowmaohao ? fmt::format("{:02}:{:02}", t.hour, t.minute) : fmt::format("{:02} {:02}", t.hour, t.minute);
    hud::setText(hud::at<UILabel>(nodeOf(HudNode::Clock), "utctimeLb"), text);
    m_isshowmaohao = !m_isshowmaohao;
}

// Gives the label's text as it stands, with the colon or with the space in its place, and an empty
// string when the label is not there.
std::string MainUIWnd::clockText() const {
    const auto* lb = hud::at<UILabel>(nodeOf(HudNode::Clock), "utctimeLb");
    return lb ? lb->text() : std::string();
}

} // namespace kt
