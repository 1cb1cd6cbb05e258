/*
 * Drives the guild window, which lies over the guild hall of the main city and opens the member,
 * war, store, activity and function screens. Data enters through setData; init then finds the
 * widgets, hides the window's children and asks for the hall. Either the hall's callback or a
 * timer runs onBuildingReady, which shows the children, ties titles to the hall's characters and
 * hooks the buttons before initWnd fills everything in. Later changes come in through onAttrChange
 * and updateTipVisible, which do nothing until the template has come. Going to the store hides the
 * window's parts and flies the world camera, and onCloseDetailWnd undoes both.
 */
#include "features/guild/GuildWnd.h"

#include "core/Global.h"
#include "core/Services.h"
#include "core/lang/GameLanguageManager.h"
#include "core/lang/TextFamily.h"
#include "core/log/LoggerHelper.h"
#include "core/util/TimeUtils.h"
#include "core/util/UtilsGame.h"
#include "defs/ChatDefine.h"
#include "defs/GuildDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Animator.h"
#include "engine/Instantiate.h"
#include "engine/Layers.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "features/chat/ChatMiniPanel.h"
#include "features/guild/GuildData.h"
#include "features/guild/GuildFalgCell.h"
#include "features/guild/GuildManager.h"
#include "features/guild/GuildServices.h"
#include "features/login/serverlist/ServerDataTimeManager.h"
#include "features/mainui/UICenterManager.h"
#include "features/world_map/WorldManager.h"
#include "tables/FixedRows.h"
#include "tables/RowLookup.h"
#include "tables/guild_core.h"
#include "ui/text/PlayerText.h"
#include "ui/tween/TransformTween.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"
#include "world/action/ActionController.h"
#include "world/camera/CameraManager.h"

namespace kt {

namespace {

using D = GuildDefine;
using Tip = GuildDefine::GuildTipUpdateType;
using W = WndNameDefine;

// Null is a normal result here, so each caller tests it and goes on without the camera.
engine::Behaviour* worldCamera() {
    return Services<UIServices>::callOr("world camera", &UIServices::GetWorldCamera,
                                        static_cast<engine::Behaviour*>(nullptr));
}

// Null both when the city has no such building and when the building has no loaded object yet.
engine::GameObject* hallRoot() {
    WorldCityBuilding* hall = Global::use<WorldManager>().getBuilding(MainCityCameraType::Guild);
    return hall ? hall->CityThingGo.get() : nullptr;
}

// A world point on the interface root at depth 0; unmoved without the cameras.
void placeAtWorld(engine::GameObject* widgetGo, engine::Vector3 world) {
    if (!widgetGo) {
        return;
    }
    // The raw world point is the fallback: it is replaced only when a camera manager exists and
    // its projection gives a result.
    engine::Vector3 at = world;
    if (Global::get<CameraManager>()) {
        if (auto ui = Global::get<CameraManager>()->worldToUI(world)) {
            at = *ui;
        }
    }
    widgetGo->transform()->setPosition(at);
    // The local position is read back after the world position is set, so clearing z changes the
    // depth under the parent and leaves the x and y just computed.
    engine::Vector3 local = widgetGo->transform()->localPosition();
    local.z = 0.0f;
    widgetGo->transform()->setLocalPosition(local);
}

// Back to the main city and its normal camera; needs nothing of the window.
void returnToCity() {
    Global::use<WorldManager>().backToMainCity(false);
    if (Global::get<UICenterManager>()) {
        Global::get<UICenterManager>()->cameraReturn();
    }
}

// With no answer from the bounties the result is false, and the welfare state alone decides the
// dot that uses it.
bool bountyTips() {
    return GuildHooks::callOr("guild bounties", &GuildServices::bountyHaveTips, false);
}

} // namespace

engine::GameObject* GuildWnd::node(std::string_view path) const {
    return widget::childAt(gameObject(), path);
}

// The fields are stored before init because init copies the chat layout, and the drawing reads the
// guild and the first index. A repeated call on a built window replaces the guild and skips the
// building. A firstindex of -1 opens no entry.
void GuildWnd::setData(GuildData* data, engine::GameObject* chatLayout, int32_t firstindex) {
    if (!data) {
        LoggerHelper::Error("GuildWnd: opened without the guild; nothing is shown");
        return;
    }
    m_data = data;
    m_chatLayout = chatLayout;
    m_firstIndex = firstindex;
    init();
    dataCame();
}

void GuildWnd::init() {
    // Stops a second setData from building again, both while the hall is awaited and after the
    // window is ready. A second run would add another chat strip and append the characters to the
    // lists twice.
    if (m_building || templateHasCome()) {
        return;
    }
    m_building = true;
    engine::GameObject* go = gameObject();
    engine::GameObject* top = node("top");
    m_nameLb = widget::labelAt(top, "nameLb");
    m_numLb = widget::labelAt(top, "numLb");
    m_noticeLb = widget::labelAt(top, "noticeLb");
    m_distipGo = widget::childAt(top, "distip");
    m_distipLb = widget::labelAt(top, "distip/tipLb");
    m_battleTip = node("battlebtn/tipsp");
    m_memberTip = node("memberbtn/tipsp");
    if (engine::GameObject* flag = widget::childAt(top, "flagbgSp/flagSp")) {
        m_flagcell = flag->GetOrAddComponent<GuildFalgCell>();
    }
    if (engine::GameObject* strip = node("bottomleft"); strip && m_chatLayout) {
        engine::GameObject* chat = engine::Instantiate(m_chatLayout.get(), strip);
        chat->SetActive(true);
        chat->AddComponent<ChatMiniPanel>()->init(0.0f, 0.0f, ChatChannelType::GUILD, true);
    }
    // Only the direct children are switched off while the hall loads. onBuildingReady later
    // switches each of them on, so a child that must start hidden has to be hidden after that
    // point, as initDisTip does with its warning.
    for (size_t i = 0; i < go->childCount(); ++i) {
        go->child(i)->SetActive(false);
    }
    // The hall's callback and the timer may both fire, in either order, and possibly after the
    // window has gone. Each one therefore tests the reference and then templateHasCome, so the
    // later of the two does nothing.
    engine::Ref<GuildWnd> self(this);
    Global::use<WorldManager>().setShowBuilding(
        MainCityCameraType::Guild,
        [self] {
            if (self && !self->templateHasCome()) {
                self->onBuildingReady();
            }
        },
        false);
    // A hall that cannot be loaded never reports back; the window then shows without it rather
    // than staying hidden for good.
    DelayCall(HALL_WAIT_SEC, [self] {
        if (self && !self->templateHasCome()) {
            LoggerHelper::Warning("GuildWnd: the guild hall did not load in time; the window shows without it");
            self->onBuildingReady();
        }
    });
}

// Must run once per window: placeCharacters appends to its lists. The children are shown first,
// and templateCame is called last, when the titles, dots and buttons it may lead to drawing are in
// place.
void GuildWnd::onBuildingReady() {
    engine::GameObject* go = gameObject();
    for (size_t i = 0; i < go->childCount(); ++i) {
        go->child(i)->SetActive(true);
    }
    if (engine::GameObject* strip = node("bottomleft")) {
        auto* own = go->GetComponent<engine::ui::UIPanel>();
        // The chat strip's panel goes one depth above the window's own, for example 11 over 10, so
        // the window does not cover it.
        if (auto* panel = strip->GetComponentInChildren<engine::ui::UIPanel>(true); panel && own) {
            panel->setDepth(own->depth() + 1);
        }
    }
    // The resting pose is taken before any flight to the store can begin, since onCloseDetailWnd
    // flies back to exactly these values.
    if (engine::Behaviour* camera = worldCamera()) {
        p_cameraStartPos = camera->transform()->position();
        p_cameraStartRot = camera->transform()->localEulerAngles();
    }
    placeCharacters();
    widget::setText(widget::labelAt(go, "memberbtn/btnLb"), UIUtils::lanStr("GUILD_LANGUAGE_WND_MEMBER_BTN_STR"));
    widget::setText(widget::labelAt(go, "battlebtn/btnLb"), UIUtils::lanStr("GUILD_LANGUAGE_BATTLE_TITLE_STR"));
    hookControls();
    m_building = false;
    templateCame();
}

// The guild hall's characters, in hall order.
const TextFamily HALL_TITLES{"GUILD_LANGUAGE_TITLE_STR_",
                             std::vector<int64_t>(GuildWnd::m_order.begin(), GuildWnd::m_order.end())};

// The arrays are parallel by j, while the maps are keyed by the entry number. For j = 0 the entry
// is 1, its title is "Shoper", its camera point "shopercamerapos" and its character stands under
// "shoper". A new character needs a value at the same place in each array.
void GuildWnd::placeCharacters() {
    engine::GameObject* hall = hallRoot();
    if (!hall) {
        LoggerHelper::Warning("GuildWnd: the guild hall is not loaded; its characters have no titles");
    }
    // The member button has no character; it is put over the hall's "member" object and stays
    // where the layout has it when that is absent.
    if (engine::GameObject* member = hall ? hall->findChild("member") : nullptr) {
        placeAtWorld(node("memberbtn"), member->transform()->position());
    }
    const bool arabic = GameLanguageManager::Instance().isArabic();
    for (size_t j = 0; j < m_order.size(); ++j) {
        const int32_t entry = m_order[j];
        engine::GameObject* title = node(m_titlePath[j]);
        if (!title) {
            LoggerHelper::ErrorF("GuildWnd: the layout has no title {}", m_titlePath[j]);
            continue;
        }
        m_roleTitle.emplace_back(title);
        widget::setText(widget::labelAt(title, "Label"), UIUtils::lanStr(HALL_TITLES.key(entry)));
        // The entry is captured by value, as the loop variable is gone by the time of the click.
        // requestOpenDetail reads the same number as a GuildRoleIndex.
        widget::onClick(title, this, [entry](GuildWnd& w) { w.requestOpenDetail(entry); });
        m_titleTips[entry] = title->findChild("tipsp");
        // Without the hall a title still has its text, click and dot. Only the camera point and
        // the character are left out, and the store then opens without a flight.
        if (!hall) {
            continue;
        }
        // In Arabic the store keeper is seen from the mirrored side.
        const std::string target =
            (arabic && j == 0 ? std::string("ArabicCamera/") : std::string()) + m_camerawantPath[j];
        // For j = 0 in Arabic the path becomes "ArabicCamera/shopercamerapos". The stored object
        // may be null, which requestOpenDetail tests before flying.
        m_cameraWant[entry] = hall->findChild(target);
        engine::GameObject* holder = hall->findChild(m_rolegoPath[j]);
        engine::GameObject* role = holder && holder->childCount() > 0 ? holder->child(0) : nullptr;
        if (!role) {
            LoggerHelper::ErrorF("GuildWnd: the guild hall has no character under {}", m_rolegoPath[j]);
            continue;
        }
        // The animator may sit on the role itself or on its first child; whichever is taken is
        // also where the head point is looked up.
        engine::GameObject* body = role;
        if (!role->GetComponent<engine::Animator>() && role->childCount() > 0) {
            body = role->child(0);
        }
        UtilsGame::SetObjectLayer(engine::LayerMask::NameToLayer("Character"), role);
        auto* controller = role->GetComponent<ActionController>();
        // A character that already carries a controller keeps it as it is, so init runs only on
        // one added here.
        if (!controller) {
            controller = role->AddComponent<ActionController>();
            controller->init(body->GetComponent<engine::Animator>(), nullptr);
        }
        m_role.emplace_back(role);
        m_Controller.emplace_back(controller);
        if (engine::GameObject* head = body->findChild("HeadPos")) {
            engine::Vector3 p = head->transform()->position();
            // The lift is applied in the world, before the projection: a head at height 1.6 gives
            // a title placed for 2.0.
            p.y += 0.4f;
            placeAtWorld(title, p);
        }
    }
}

// The member button and the badge share one handler, which only sends the query and opens no
// window itself.
void GuildWnd::hookControls() {
    auto query = [](GuildWnd&) { Global::use<GuildManager>().send_guild_query_info_c2s(); };
    widget::onClick(node("memberbtn"), this, query);
    widget::onClick(node("top/flagbgSp"), this, query);
    widget::onClick(node("top/noticebtn"), this, [](GuildWnd& w) {
        // The notice is read at the moment of the click, so an edit made since the window was
        // drawn is passed on.
        if (w.m_data) {
            openGuildWindow(W::GUILD_CHANGE_NOTICE_NAME,
                            Args{w.m_data->p_notice, static_cast<int32_t>(D::GuildNoticeFromType::SELFGUILD)});
        }
    });
    widget::onClick(node("battlebtn"), this, [](GuildWnd&) {
        // The war map is requested only if the check passes; otherwise nothing is sent.
        if (Global::use<GuildManager>().checkandFlyTip(static_cast<int32_t>(D::GuildFuncOpenType::GUILDBATTLE))) {
            GuildHooks::call("guild war", &GuildServices::send_guild_war_query_map_c2s);
        }
    });
    closeOnRelease(node("btnClose"), W::GUILD_WND_NAME, CloseSound::Back, [] { returnToCity(); });
}

void GuildWnd::initWnd() {
    if (!m_data) {
        return;
    }
    if (m_flagcell) {
        m_flagcell->setBadgeId(m_data->p_badge, false);
    }
    updateGuildNameLb();
    widget::setPlayerText(m_noticeLb, m_data->p_notice);
    updateGuildNum();
    initDisTip();
    // The index is cleared before the entry is opened, so a later redraw does not open it again.
    if (m_firstIndex != -1) {
        const int32_t first = m_firstIndex;
        m_firstIndex = -1;
        requestOpenDetail(first);
    }
    // One or two kinds from each group in updateTipVisible are enough to bring all the dots up to
    // date, since a kind only picks which dot is worked out.
    for (Tip t :
         {Tip::WELFARE, Tip::APPLY, Tip::GUILD_DIS_CAN_REWARD, Tip::GUILDESCORT_INVATE, Tip::GUILD_CAN_APPLY_BATTLE}) {
        updateTipVisible(static_cast<int32_t>(t));
    }
}

void GuildWnd::updateGuildNameLb() {
    if (m_data) {
        widget::setText(m_nameLb,
                        PlayerText::literal(m_data->p_guildname) + " Lv." + std::to_string(m_data->p_guild_level));
    }
}

void GuildWnd::updateGuildNum() {
    if (!m_data) {
        return;
    }
    // With 12 members and a limit of 50 the label reads "12/50"; with no table row for the level
    // it reads "12/-".
    const auto* row =
        Proto::findRow<Proto::guild_level_proto>(int64_t{m_data->p_guild_level}, "the member limit is not shown");
    widget::setText(m_numLb, std::to_string(m_data->p_member_count) + "/" + (row ? std::to_string(row->maxnum) : "-"));
}

// Runs at the first draw and again on a level change, so a guild that grows past the limit loses
// the warning and its countdown stops.
void GuildWnd::initDisTip() {
    if (!m_data) {
        return;
    }
    const auto* row = Proto::fixed_rows::GUILD_COMMON_DATA_TIME.find("no dissolution warning is shown");
    if (!row) {
        widget::show(m_distipGo.get(), false);
        m_iscounttime = false;
        return;
    }
    // The limit itself still counts as in danger: with autodis_level 2, a guild of level 2 is
    // warned and one of level 3 is not.
    if (m_data->p_guild_level > row->autodis_level) {
        widget::show(m_distipGo.get(), false);
        m_iscounttime = false;
        return;
    }
    widget::show(m_distipGo.get(), true);
    m_iscounttime = true;
    m_lasttime = TimeUtils::GetTime();
    fillDisTip();
}

void GuildWnd::fillDisTip() {
    const auto* row = Proto::fixed_rows::GUILD_COMMON_DATA_TIME.find("the disbanding tip is left empty");
    if (!row || !m_data) {
        return;
    }
    // The text takes whole days, the first level that is out of danger, and the time left. An
    // autodis_time of 259200 seconds gives 3 days, and an autodis_level of 2 gives level 3. The
    // level is widened before 1 is added so that the sum cannot overflow.
    widget::setText(
        m_distipLb,
        UIUtils::lanStr("GUILD_LANGUAGE_WND_AUTODIS_TIP_STR",
                        {std::to_string(row->autodis_time / 86400), std::to_string(int64_t{row->autodis_level} + 1),
                         ServerDataTimeManager::getHaveDayInfoTime(m_data->getAutoDisLeftTime())}));
}

void GuildWnd::Update() {
    if (!m_iscounttime) {
        return;
    }
    const int32_t now = TimeUtils::GetTime();
    // The text is rebuilt only when the integer time has moved on, not on each frame. If the clock
    // steps back, the text stands until the time passes the last value again.
    if (now > m_lasttime) {
        m_lasttime = now;
        fillDisTip();
    }
}

// A change that comes before the window is ready needs no handling, because initWnd reads the
// guild's values when it draws.
void GuildWnd::onAttrChange(int32_t key) {
    if (!templateHasCome() || !m_data) {
        return;
    }
    switch (key) {
    case D::GUILD_ATTR_LEVEL:
        initDisTip();
        break;
    case D::GUILD_ATTR_BADGE:
        if (m_flagcell) {
            m_flagcell->setBadgeId(m_data->p_badge, false);
        }
        break;
    case D::GUILD_ATTR_MEMBERCOUNT:
        updateGuildNum();
        break;
    case D::GUILD_ATTR_NAME:
        updateGuildNameLb();
        break;
    case D::GUILD_ATTR_NOTICE:
        widget::setPlayerText(m_noticeLb, m_data->p_notice);
        break;
    default:
        break;
    }
}

// The kind only chooses the dot; its state is worked out afresh from all its sources. A kind that
// reports one source gone therefore cannot hide a dot which another source still needs.
void GuildWnd::updateTipVisible(int32_t type) {
    if (!templateHasCome()) {
        return;
    }
    const GuildManager& mgr = Global::use<GuildManager>();
    auto ask = [](const char* what, Hook<bool()> GuildServices::*hook) {
        return GuildHooks::callOr(what, hook, false);
    };
    auto showTip = [this](int32_t entry, bool on) {
        // A title missing from the layout has no entry in the map, and its dot is then passed
        // over.
        if (auto it = m_titleTips.find(entry); it != m_titleTips.end()) {
            widget::show(it->second.get(), on);
        }
    };
    switch (static_cast<Tip>(type)) {
    case Tip::WELFARE:
    case Tip::GUILD_DIS_CAN_REWARD:
    case Tip::GUILD_DIS_HAVE_PENDING:
    case Tip::GUILD_DIS_HAVE_GOING:
        showTip(static_cast<int32_t>(D::GuildRoleIndex::GUILD_FUNC), mgr.getIshaveCangetMelfare() || bountyTips());
        break;
    case Tip::APPLY:
        widget::show(m_memberTip.get(), mgr.getIshaveApply());
        break;
    case Tip::GUILDESCORT_RESULT:
    case Tip::GUILDESCORT_INVATE:
    case Tip::GUILDESCORT_HADGOODS:
    case Tip::GUILD_CAN_BEAT_BOSS:
        // The asking stops at the first source that says yes, so the later ones may not be called
        // at all.
        showTip(static_cast<int32_t>(D::GuildRoleIndex::GUILD_MANAGER),
                ask("cargo escort", &GuildServices::escortInvadeTip) ||
                    ask("cargo escort", &GuildServices::escortResultTip) ||
                    ask("cargo escort", &GuildServices::escortHaveCanEscortGoods) ||
                    ask("guild boss", &GuildServices::bossCanBeat));
        break;
    case Tip::GUILD_CAN_JOIN_BATTLE:
    case Tip::GUILD_CAN_APPLY_BATTLE:
    case Tip::GUILD_NEW_BATTLEREPORT:
        widget::show(m_battleTip.get(), ask("guild war", &GuildServices::warCanJoin) ||
                                            ask("guild war", &GuildServices::warCanApply) ||
                                            ask("guild war", &GuildServices::warNewReport));
        break;
    default:
        break;
    }
}

// Showing and hiding go through the same list, so a part added here is also brought back. The
// characters' titles are handled apart because they are held by reference.
void GuildWnd::setDetailHidden(bool hidden) {
    for (const char* path : {"closeBg", "btnClose", "bottomleft", "top", "battlebtn", "memberbtn"}) {
        widget::show(node(path), !hidden);
    }
    for (const auto& t : m_roleTitle) {
        widget::show(t.get(), !hidden);
    }
}

// Functions and activities open straight away over the window; only the store hides the parts and
// moves the camera. An index outside the three opens nothing.
void GuildWnd::requestOpenDetail(int32_t index) {
    m_chooseIndex = index;
    switch (static_cast<D::GuildRoleIndex>(index)) {
    case D::GuildRoleIndex::GUILD_FUNC:
        openGuildWindow(W::GUILD_FUNC_NAME, {});
        return;
    case D::GuildRoleIndex::GUILD_MANAGER:
        openGuildWindow(W::GUILD_ACTIVITY_WND_NAME, {});
        return;
    case D::GuildRoleIndex::GUILD_SHOP:
        // Without the store the flight would leave the window's parts hidden with nothing to close.
        if (!isGuildWindowBuilt(W::GUILD_SHOP_NAME)) {
            openGuildWindow(W::GUILD_SHOP_NAME, {});
            // 0 stands for no entry chosen, the same value onCloseDetailWnd leaves.
            m_chooseIndex = 0;
            return;
        }
        break;
    default:
        return;
    }
    setDetailHidden(true);
    // Captures nothing of the window, so it can run at the end of the flight whatever has become
    // of the window.
    auto openShop = [] { openGuildWindow(W::GUILD_SHOP_NAME, {}); };
    engine::Behaviour* camera = worldCamera();
    // The count is tested first because indexing the map with an absent key would insert an empty
    // entry.
    engine::GameObject* target = m_cameraWant.count(index) ? m_cameraWant[index].get() : nullptr;
    // The parts stay hidden here just as after a flight, and onCloseDetailWnd shows them again.
    if (!camera || !target) {
        LoggerHelper::Warning("GuildWnd: no world camera or no store keeper's camera point; the store opens at once");
        openShop();
        return;
    }
    m_flight = StartTween(std::make_shared<CameraTargetMoveTween>(camera, target->transform()->position(),
                                                                  target->transform()->localEulerAngles(), PULL_TIME,
                                                                  openShop, nullptr));
}

void GuildWnd::onCloseDetailWnd() {
    engine::Ref<GuildWnd> self(this);
    // The window may have gone by the time the flight ends, hence the test of the reference.
    auto back = [self] {
        if (self) {
            self->m_chooseIndex = 0;
            self->setDetailHidden(false);
        }
    };
    engine::Behaviour* camera = worldCamera();
    // With no camera to move, the parts are shown at once; waiting for a flight would leave them
    // hidden.
    if (!camera) {
        back();
        return;
    }
    m_flight = StartTween(std::make_shared<CameraTargetMoveTween>(camera, p_cameraStartPos, p_cameraStartRot,
                                                                  PULLBACK_TIME, back, nullptr));
}

// Takes the same way back to the city as the close button's handler.
void GuildWnd::doClean() {
    returnToCity();
}

} // namespace kt
