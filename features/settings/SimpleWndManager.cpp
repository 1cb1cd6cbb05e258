/*
 * Creates the tower, lord and building detail windows when they are opened by name, and destroys
 * them on close. A detail request starts in onShowBuildingDetail, which turns a brief into a full
 * record and sends it through PopWindowManager as the only argument; the open handler unpacks it
 * for the city's window hook. Facts about buildings, resources, guild and VIP level come through
 * SimpleWndHooks, which other features fill. The tower builds itself on its first data. The lord
 * window needs both its loaded layout and the data signal before its grid is filled, and
 * afterwards follows icon and name changes.
 */
#include "features/settings/SimpleWndManager.h"
#include "features/settings/TipsManager.h"
#include "ui/utils/WidgetEvents.h"

#include "core/Global.h"
#include "core/lang/TextFamily.h"
#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "defs/BuildingDefine.h"
#include "defs/BuildingEffectRows.h"
#include "defs/ColorDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/RoleUtil.h"
#include "defs/WndNameDefine.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/player/MainCharManager.h"
#include "features/player/MainLordManager.h"
#include "net/NetWorkManager.h"
#include "net/SendRequest.h"
#include "protocol/item_use_training.h"
#include "tables/FixedRows.h"
#include "tables/RowLookup.h"
#include "tables/building_cost.h"
#include "tables/pack_price_title.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/text/HtmlUtils.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"
#include "ui/windows/WindowRegistration.h"
#include "ui/windows/WndTitle.h"

#include <algorithm>

namespace kt {
namespace {

using engine::GameObject;
using engine::ui::UILabel;
using engine::ui::UISprite;
using BT = BuildingDefine::BuildingType;
using Effect = BuildingDefine::BUILDING_EFFECT_ID;

// The number of a building type or a building effect, as records and tables carry it.
template <class E> constexpr int32_t num(E e) {
    return static_cast<int32_t>(e);
}

using EffectRow = Proto::FixedRow<Proto::building_effect_show_proto>;

// Turns an effect row into a column title. The wording belongs to the city's hook, so titles here
// follow the same rules as effect texts elsewhere.
std::string effectTitle(const EffectRow& effect) {
    return SimpleWndHooks::call("building effects", &SimpleWndServices::getSlgEffectStr, effect);
}

// Colours the whole finished line in the hint blue. Parameters that went through number() already
// carry their own colour markup, so the two colours nest: 1200 is wrapped first, put into the
// language text, and then the full sentence is wrapped again.
std::string numberLine(const std::string& key, const std::vector<std::string>& params) {
    return HtmlUtils::getWidgetColorText(UIUtils::lanStr(key, params), ColorDefine::HINT_BLUE_TEXT_COLOR_STR);
}

std::string number(int64_t v) {
    return HtmlUtils::getWidgetColorText(std::to_string(v), ColorDefine::NORMALNUMCOLOR_HTML);
}

} // namespace

void SimpleWndPacket::send_update_loading_c2s(uint8_t percent) {
    sendRequest(qz_net::update_loading_c2s(percent));
}

// Pairs each window name with its open and close method. The names have to be the same constants
// that callers pass to PopWindowManager, and a new window here needs its own pair.
SimpleWndManager::SimpleWndManager() : m_packet(this) {
    registerMemberHandlers(WndNameDefine::MAINTOWERWND_WND_NAME, this, &SimpleWndManager::OpenMainTowerWnd,
                           &SimpleWndManager::CloseMainTowerWnd);
    registerMemberHandlers(WndNameDefine::LORDINFOWND_WND_NAME, this, &SimpleWndManager::OpenLordInfoWnd,
                           &SimpleWndManager::CloseLordInfoWnd);
    registerMemberHandlers(WndNameDefine::BUILDING_DETAIL_WND, this, &SimpleWndManager::OpenBuidlingDetailWnd,
                           &SimpleWndManager::CloseBuidlingDetailWnd);
}

SimpleWndManager::~SimpleWndManager() = default;

// The resource buildings' detail tips.
const TextFamily RES_BUILDING_TIPS{
    "BUILDING_RES_DETAIL_TIPS_",
    std::vector<int64_t>(BuildingDefine::RES_BUILD_TYPE_ARR.begin(), BuildingDefine::RES_BUILD_TYPE_ARR.end())};

// Fills the record in two stages. Location, type and name are set for every building; tips, titles
// and rows are set together at the end, and only for a type one of the branches knows. A reader
// must therefore expect the three optionals to be empty.
std::shared_ptr<BuildingDetailVo> SimpleWndManager::buildDetail(const BuildingBriefVo& building) {
    auto vo = std::make_shared<BuildingDetailVo>();
    vo->p_locationID = building.p_locationID;
    vo->p_type = building.p_type;
    vo->p_name = SimpleWndHooks::call("building names", &SimpleWndServices::getBuildingName, building.p_type);

    // The level heads every title list because each detail row starts with the level text. The
    // remaining titles must stand in the same order as the column ids chosen beside them.
    const std::string level = UIUtils::lanStr("Common_Level_Str");
    std::string tipsKey;
    std::vector<std::string> titles;
    std::vector<int32_t> columns;
    const int32_t type = building.p_type;
    const auto& resBuildings = BuildingDefine::RES_BUILD_TYPE_ARR;
    // Each branch picks three things that belong together: the tips key, the titles and the effect
    // ids. Here the level is followed by three titles, matched by three ids in the same order.
    if (type == num(BT::LIANJINSHI)) {
        tipsKey = "BUILDING_ALCHEMY_DETAIL_TIPS_NAME";
        titles = {level, effectTitle(Proto::fixed_rows::EFFECT_DRUG_TIME),
                  effectTitle(Proto::fixed_rows::EFFECT_DRUG_TIME_PERCENT),
                  UIUtils::lanStr("BUILDING_LEVELUP_EFFEXT_TITLE_STR")};
        columns = {num(Effect::PRODUCT_DRUGS_TIME), num(Effect::PRODUCT_PERCENT_DRUGS_TIME), num(Effect::EFFECT_DES)};
    } else if (type == num(BT::YINGXIONGJITAN)) {
        tipsKey = "BUILDING_HEROEXCHANGE_DETAIL_TIPS_NAME";
        titles = {level, effectTitle(Proto::fixed_rows::EFFECT_HERO_TRANSFER_CD)};
        columns = {num(Effect::HERO_TRANSFER_CD)};
    } else if (type == num(BT::MOFATA)) {
        tipsKey = "BUILDING_DETAIL_TIPS_NAME";
        titles = {level, UIUtils::lanStr("BUILDING_SPEED_UP_CAN_HELP_COUNT"),
                  UIUtils::lanStr("BUILDING_LEVELUP_EFFEXT_TITLE_STR")};
        columns = {num(Effect::CAN_BE_HELP_TIMES), num(Effect::EFFECT_DES)};
    } else if (type == num(BT::CANGKU)) {
        tipsKey = "BUILDING_WARE_HOUSE_DETAIL_TIPS_NAME";
        // The one branch where titles and ids do not pair up: five storage titles follow the
        // level, but a single id, RES_AMOUNT_LIMIT, is passed on. In the other branches the number
        // of ids is the number of titles less one.
        titles = {level,
                  effectTitle(Proto::fixed_rows::EFFECT_STORAGE_GRAIN),
                  effectTitle(Proto::fixed_rows::EFFECT_STORAGE_WOOD),
                  effectTitle(Proto::fixed_rows::EFFECT_STORAGE_ROCK),
                  effectTitle(Proto::fixed_rows::EFFECT_STORAGE_IRON),
                  effectTitle(Proto::fixed_rows::EFFECT_STORAGE_CRYSTAL)};
        columns = {num(Effect::RES_AMOUNT_LIMIT)};
    } else if (type == num(BT::KEJITA)) {
        tipsKey = "BUILDING_TECH_DETAIL_TIPS_NAME";
        titles = {level, effectTitle(Proto::fixed_rows::EFFECT_STUDY_SPEED)};
        columns = {num(Effect::STUDY_ADD_PERCENT)};
    } else if (type == num(BT::FUSHIJUREN)) {
        // Tested before the list of resource buildings, so this type gets its output column alone,
        // without a storage column, even if the list holds it too.
        tipsKey = "BUILDING_RES_DETAIL_TIPS_35";
        titles = {level, effectTitle(*Proto::resourceEffectRows(type).output)};
        columns = {num(Effect::RES_PRODCTION_PER_HOUR)};
    } else if (std::find(resBuildings.begin(), resBuildings.end(), type) != resBuildings.end()) {
        // Covers every type in the resource list with one branch. The tips text differs by type,
        // while the titles come from the type's own output and storage rows.
        tipsKey = RES_BUILDING_TIPS.key(type);
        const Proto::ResourceEffectRows effects = Proto::resourceEffectRows(type);
        // Both rows are dereferenced for the titles below, so a type lacking either one is logged
        // and leaves with name and location only. The tips key chosen above is dropped in that
        // case.
        if (effects.output == nullptr || effects.storage == nullptr) {
            LoggerHelper::ErrorF("building detail: resource building type {} has no output effects", type);
            return vo;
        }
        titles = {level, effectTitle(*effects.output), effectTitle(*effects.storage)};
        columns = {num(Effect::RES_PRODCTION_PER_HOUR), num(Effect::RES_AMOUNT_LIMIT)};
    } else {
        return vo; // name and location only
    }
    // Reached only by a recognised type with its titles and columns ready, so the three optional
    // fields are filled together or not at all.
    vo->p_tips = UIUtils::lanStr(tipsKey);
    vo->p_titleStrArr = std::move(titles);
    // The highest level bounds the rows asked for, so the table covers the levels the building can
    // still reach and not just its current one.
    const int32_t maxLevel = SimpleWndHooks::call("building levels", &SimpleWndServices::getBuildingMaxLevel, type);
    vo->p_contentVoList = SimpleWndHooks::call("building details", &SimpleWndServices::getBuildingDetailInfo,
                                               building.p_locationID, type, maxLevel, columns);
    return vo;
}

// Without a record nothing is opened and the call is only logged. The detail is built before the
// window is asked for, so the window receives finished texts and does no lookups for them here.
void SimpleWndManager::onShowBuildingDetail(const std::shared_ptr<BuildingBriefVo>& building) {
    if (!building) {
        LoggerHelper::Error("building detail: no building record");
        return;
    }
    // The argument travels as a shared pointer to BuildingDetailVo. OpenBuidlingDetailWnd tests
    // for exactly that type, so changing the type here means changing it there too.
    Global::use<PopWindowManager>().open(WndNameDefine::BUILDING_DETAIL_WND, {buildDetail(*building)});
}

// Places 1 to 3 of objs are the templates for the level-up, left and info widgets, in that order.
// If the layout cannot be created, the method returns null before m_maintowerwnd is touched.
BaseWnd* SimpleWndManager::OpenMainTowerWnd(const std::vector<GameObject*>& objs, const Args& list) {
    GameObject* go = instantiateWindowLayout(objs, WindowLayer::Wnd, WndNameDefine::MAINTOWERWND_WND_NAME);
    if (!go) {
        return nullptr;
    }
    auto* wnd = go->AddComponent<MainTowerWnd>();
    m_maintowerwnd = wnd;
    // Gives null for a place beyond the end of the list. With two objects, for example, place 1 is
    // passed on while 2 and 3 become null, and build() then leaves out the left and info widgets.
    auto templ = [&](size_t i) { return i < objs.size() ? objs[i] : nullptr; };
    // A brief as it is, the city's own record through its brief; anything else reaches the window
    // as none.
    std::shared_ptr<BuildingBriefVo> building;
    if (argIs<std::shared_ptr<BuildingBriefVo>>(list, 0)) {
        building = argAt<std::shared_ptr<BuildingBriefVo>>(list, 0);
    } else if (!list.empty()) {
        building = SimpleWndHooks::callOr("building records", &SimpleWndServices::buildingBriefOf,
                                          std::shared_ptr<BuildingBriefVo>(), list[0]);
    }
    // The component is already attached, so this call builds the window at once from the record
    // and templates. The record may be null here.
    wnd->setData(std::move(building), templ(1), templ(2), templ(3));
    return wnd;
}

// Works on the stored reference, not on the arguments. Since the reference is cleared afterwards,
// a second close without an open in between does nothing.
void SimpleWndManager::CloseMainTowerWnd(const Args& /*list*/) {
    if (m_maintowerwnd) {
        m_maintowerwnd->toDestory();
    }
    m_maintowerwnd.reset();
}

BaseWnd* SimpleWndManager::OpenLordInfoWnd(const std::vector<GameObject*>& objs, const Args& /*list*/) {
    GameObject* go = instantiateWindowLayout(objs, WindowLayer::Wnd, WndNameDefine::LORDINFOWND_WND_NAME);
    if (!go) {
        return nullptr;
    }
    auto* wnd = go->AddComponent<LordInfoWnd>();
    m_lordinfownd = wnd;
    // Carries no data of its own; it only reports that data has come. The grid is filled once
    // onLoadFin has reported its side as well.
    wnd->SetData();
    return wnd;
}

void SimpleWndManager::CloseLordInfoWnd(const Args& /*list*/) {
    if (m_lordinfownd) {
        m_lordinfownd->toDestory();
    }
    m_lordinfownd.reset();
}

BaseWnd* SimpleWndManager::OpenBuidlingDetailWnd(const std::vector<GameObject*>& objs, const Args& list) {
    GameObject* go = instantiateWindowLayout(objs, WindowLayer::Wnd, WndNameDefine::BUILDING_DETAIL_WND);
    if (!go) {
        return nullptr;
    }
    // A missing argument or one of another type becomes a null detail. The window hook is still
    // called with it, so it has to cope with null.
    std::shared_ptr<BuildingDetailVo> detail =
        argIs<std::shared_ptr<BuildingDetailVo>>(list, 0) ? argAt<std::shared_ptr<BuildingDetailVo>>(list, 0) : nullptr;
    BaseWnd* wnd = SimpleWndHooks::call("building detail window", &SimpleWndServices::makeBuildingDetailWnd, *go,
                                        std::move(detail));
    // The layout copy was made before the hook ran. When no window comes back, nothing would own
    // that copy, so it is destroyed here and would otherwise stay on screen.
    if (!wnd) {
        engine::Object::Destroy(go);
        return nullptr;
    }
    // Kept as a plain BaseWnd because the concrete window class belongs to the city. Closing needs
    // no more than toDestory.
    m_buildingDetailWnd = wnd;
    return wnd;
}

void SimpleWndManager::CloseBuidlingDetailWnd(const Args& /*list*/) {
    if (m_buildingDetailWnd) {
        m_buildingDetailWnd->toDestory();
    }
    m_buildingDetailWnd.reset();
}

// ---- main tower window

void MainTowerWnd::setData(std::shared_ptr<BuildingBriefVo> data, GameObject* levelUpNodeGo, GameObject* leftNodeGo,
                           GameObject* infoNodeGo) {
    // The fields are stored before firstDataCame because build() reads them. A later call replaces
    // the fields but does not run build() again, so widgets already made keep the record they were
    // given.
    m_data = std::move(data);
    m_levelUpNodeGo = levelUpNodeGo;
    m_leftNodeGo = leftNodeGo;
    m_infoNodeGo = infoNodeGo;
    firstDataCame([this] { build(); });
}

void MainTowerWnd::build() {
    GameObject* root = gameObject();
    m_topTitleGo = root->findChild("topTitleGo");
    // The title bar is optional. Without topTitleGo the title label and the close button
    // references stay empty for the rest of the build.
    if (m_topTitleGo) {
        const WndTitleParts parts = attachWndTitle(m_topTitleGo.get(), 4, 0, 0);
        m_wndtitleform = parts.bar->gameObject();
        m_basewndtitle = parts.bar;
        m_titleLb = parts.title;
        m_closeBtn = parts.close;
    }
    // Makes one embedded widget: copies the template under its parent, switches the copy on and
    // lets the city's hook bind it to the record. Without a template or a parent there is no
    // widget and the result is null, so the member that stores it stays empty.
    const auto widget = [this](GameObject* tmpl, GameObject* parent, BuildingWidgetKind kind) -> GameObject* {
        if (!tmpl || !parent) {
            return nullptr;
        }
        GameObject* go = engine::Instantiate(tmpl, parent);
        go->SetActive(true);
        SimpleWndHooks::call("building widgets", &SimpleWndServices::showBuildingWidget, kind, *go, m_data);
        return go;
    };
    // The shared level-up bar and building card stand where the layout places them.
    const auto place = [root](std::string_view name) {
        // Falls back to the window root when the layout lacks the named position, so these two
        // widgets still appear, though not at a chosen place.
        GameObject* at = root->findChild(name);
        return at ? at : root;
    };
    m_levelUpNode = widget(m_levelUpNodeGo.get(), place("levelUpNodePos"), BuildingWidgetKind::LEVEL_UP);
    m_leftNode = widget(m_leftNodeGo.get(), place("leftNodePos"), BuildingWidgetKind::LEFT);
    // The info widget has no such fallback: if infoNodePosGo is missing, its parent is null and
    // the widget is not created.
    m_infoNodePosGo = root->findChild("infoNodePosGo");
    m_infoNode = widget(m_infoNodeGo.get(), m_infoNodePosGo.get(), BuildingWidgetKind::INFO);

    m_tipsLb = UIUtils::componentAt<UILabel>(root, "tipsLb");
    m_lordInfoBtn = root->findChild("lordInfoBtn");
    m_lordInfoBtnbtnLb = UIUtils::componentAt<UILabel>(root, "lordInfoBtn/btnLb");
    m_magicHouseBtn = root->findChild("magicHouseBtn");
    m_magicHoseBtnLb = UIUtils::componentAt<UILabel>(root, "magicHouseBtn/magicHoseBtnLb");
    m_libraryBtn = root->findChild("libraryBtn");
    m_libraryBtnLb = UIUtils::componentAt<UILabel>(root, "libraryBtn/libraryBtnLb");

    // The close callback holds this reference and tests it before use, so a release that arrives
    // after the window is destroyed does not reach a dead object.
    const engine::Ref<MainTowerWnd> self(this);
    // The window name is left empty because onClose hides the window itself and then moves the
    // tutorial on. LordInfoWnd passes its name instead, having nothing more to do on close.
    closeOnRelease(m_closeBtn.get(), {}, CloseSound::Back, [self] {
        if (self) {
            self->onClose(false);
        }
    });
    widget::onClick(m_libraryBtn.get(), this, [](MainTowerWnd& s) { s.onLibrary(); });
    widget::onClick(m_magicHouseBtn.get(), this, [](MainTowerWnd& s) { s.onMagicHouse(); });
    widget::onClick(m_lordInfoBtn.get(), this, [](MainTowerWnd& s) { s.onLordInfo(); });

    widget::setText(m_titleLb.get(), UIUtils::lanStr("BUILDING_NAME_MAGIC_TOWER"));
    widget::setText(m_lordInfoBtnbtnLb.get(), UIUtils::lanStr("BUILDING_LORD_INFO_NAME"));
    widget::setText(m_magicHoseBtnLb.get(), UIUtils::lanStr("CITY_MAIN_BUILDING_mofaxueyuan"));
    widget::setText(m_libraryBtnLb.get(), UIUtils::lanStr("CITY_MAIN_BUILDING_tushuguan"));
    widget::setText(m_tipsLb.get(), UIUtils::lanStr("BUILDING_TOWER_WND_NOTICE"));
}

void MainTowerWnd::onLibrary() {
    // The library window hides the tower itself when it draws.
    Global::use<PopWindowManager>().open(WndNameDefine::LIBRARY_WND_NAME, {});
}

// Hides the tower before opening the college window, whereas onLibrary leaves the hiding to the
// window it opens.
void MainTowerWnd::onMagicHouse() {
    Global::use<PopWindowManager>().hide(WndNameDefine::MAINTOWERWND_WND_NAME, {});
    Global::use<PopWindowManager>().open(WndNameDefine::COLLEGE_WND, {});
}

// The tower stays open beneath the lord window, so closing that one leads back to it.
void MainTowerWnd::onLordInfo() {
    Global::use<PopWindowManager>().open(WndNameDefine::LORDINFOWND_WND_NAME, {});
}

// The tutorial steps on only after the tower has been asked to hide. The pressed flag has no
// influence.
void MainTowerWnd::onClose(bool /*pressed*/) {
    Global::use<PopWindowManager>().hide(WndNameDefine::MAINTOWERWND_WND_NAME, {});
    Services<UIServices>::call("tutorial", &UIServices::execuitNextGuide);
}

void MainTowerWnd::onHeroUnpack() {
    Global::use<PopWindowManager>().open(WndNameDefine::HERO_UNPACK_WND, {});
}

void MainTowerWnd::onHeroTransfer() {
    Global::use<PopWindowManager>().open(WndNameDefine::HERO_TRANSFER_WND, {});
}

// ---- lord information window

void LordInfoWnd::onLoadFin() {
    // Widgets are found by their path in the layout, so renaming or moving a node there means
    // changing the path here. Several are checked before use below because a layout may lack them.
    GameObject* root = gameObject();
    m_closeBtn = root->findChild("closebtn");
    m_wndtitleLb = UIUtils::componentAt<UILabel>(root, "titleLb");
    m_guildstrLb = UIUtils::componentAt<UILabel>(root, "rolebgsp/guildstrLb");
    m_changeiconBtn = root->findChild("rolebgsp/changeiconBtn");
    m_iconSp = UIUtils::componentAt<UISprite>(root, "rolebgsp/roleiconbg/roleicon");
    m_nameLb = UIUtils::componentAt<UILabel>(root, "rolebgsp/rolenameLb");
    m_changenameBtn = root->findChild("rolebgsp/changenameBtn");
    m_levelLb = UIUtils::componentAt<UILabel>(root, "rolebgsp/roleiconbg/levelLb");
    m_levelLbBgSp = UIUtils::componentAt<UISprite>(root, "rolebgsp/roleiconbg/levelLbBgSp");
    m_titleLb = UIUtils::componentAt<UILabel>(root, "rolebgsp/roletitleLb");
    m_titleSp = UIUtils::componentAt<UISprite>(root, "rolebgsp/titleSp");
    m_guildLb = UIUtils::componentAt<UILabel>(root, "rolebgsp/guildLb");
    m_vipLevelLb = UIUtils::componentAt<UILabel>(root, "rolebgsp/vipLevelLb");
    m_lordInfoCell = root->findChild("LordInfoCell");
    // This node is the pattern the grid copies its cells from. It sits in the visible layout, so
    // it is hidden to keep an empty sample cell from showing.
    if (m_lordInfoCell) {
        m_lordInfoCell->SetActive(false);
    }

    widget::onClick(m_changeiconBtn.get(), this, [](auto&) {
        Global::use<PopWindowManager>().open(WndNameDefine::CHANGEROLEICONANDFRAME_WND_NAME, {});
    });
    widget::onClick(m_changenameBtn.get(), this, [](auto&) {
        Global::use<PopWindowManager>().open(WndNameDefine::CHANGEROLEGENDER_WND_NAME, {int32_t{0}});
    });
    closeOnRelease(m_closeBtn.get(), WndNameDefine::LORDINFOWND_WND_NAME, CloseSound::Back);
    const std::shared_ptr<MainCharManager> mc = Global::hold<MainCharManager>();
    // Only the icon and the name are followed while the window is open. Level, title, guild and
    // VIP level are read once in this method.
    mc->registerPropertyFunc(AttrKeyDefine::ATTR_ICON, World::AttrListener::of(this, &LordInfoWnd::onIconChange));
    mc->registerPropertyFunc(AttrKeyDefine::ATTR_NAME, World::AttrListener::of(this, &LordInfoWnd::onNameChange));
    // Remembers which store took the listeners, so that _OnDestroy can remove them from the same
    // one. The reference is weak, so an open window does not keep the store alive.
    m_listenedStore = mc;

    if (GameObject* content = root->findChild("contentview/content")) {
        auto* g = content->GetOrAddComponent<QVGridList>();
        setUpGrid(*g, {.direction = QVGridList::ScrollDirection::VERTICAL,
                       .cellW = 153,
                       .cellH = 91,
                       .colNum = 1,
                       .rowNum = 1,
                       .startX = 354,
                       .startY = -49,
                       .changePageDis = 50,
                       .canDrag = true,
                       .cellPrefabObj = m_lordInfoCell});
        // Connected before init() so that cells the grid creates from then on get their
        // LordInfoCell. The check keeps a cell that already has the component from getting a
        // second one.
        m_subs += g->OnCreateCell.connect(*this, [](GameObject* cell) {
            if (cell && !cell->GetComponent<LordInfoCell>()) {
                cell->AddComponent<LordInfoCell>();
            }
        });
        g->init();
        // Stays empty if the layout has no content node, and drawWhenReady then fills nothing.
        m_grid = g;
    }

    // The listeners report later changes only, so the current icon and name are drawn once by
    // hand.
    drawIcon();
    drawName();
    // The level comes from the lord's store, while icon, name and title come from the character's
    // store. The two are not interchangeable sources here.
    MainLordManager& lord = Global::use<MainLordManager>();
    const int32_t level = lord.getAttrValueInt32(AttrKeyDefine::ATTR_LEVEL);
    widget::setText(m_levelLb.get(), std::to_string(level));
    UIUtils::adjustLevelAndBg(m_levelLbBgSp.get(), level);
    const int32_t title = mc->getAttrValueInt32(AttrKeyDefine::ATTR_SELF_TITLE);
    // A title number without a table row leaves the label with the text it has in the layout.
    if (const auto* row = Proto::findRow<Proto::title_contrast_proto>(int64_t{title}, "(lord information)")) {
        widget::setText(m_titleLb.get(), row->name);
    }
    if (m_titleSp) {
        // The sprite name is the fixed prefix plus the title number, so title 3 asks for
        // "1zjm_huizhang3". Each title number in use needs a sprite named this way.
        m_titleSp->setSpriteName("1zjm_huizhang" + std::to_string(title));
    }
    const bool inGuild = SimpleWndHooks::call("guild", &SimpleWndServices::GetIsHaveGuild);
    if (inGuild) {
        // A guild name is written by players and goes through setPlayerText, as the lord's name
        // does in drawName. The language text for having no guild uses plain setText.
        widget::setPlayerText(m_guildLb.get(), SimpleWndHooks::call("guild", &SimpleWndServices::GetMyGuildName));
    } else {
        widget::setText(m_guildLb.get(), UIUtils::lanStr("FRIEND_LANGUAGE_GUILD_EMPTY"));
    }
    widget::setText(m_vipLevelLb.get(),
                    "VIP" + std::to_string(SimpleWndHooks::call("VIP level", &SimpleWndServices::getVipLevel)));
    UIUtils::SetNameLevelPos(m_titleLb.get(), m_vipLevelLb.get(), 70);

    widget::setText(m_wndtitleLb.get(), UIUtils::lanStr("BUILDING_LORD_INFO_NAME"));
    if (m_guildstrLb) {
        m_guildstrLb->setText(UIUtils::lanStr("ROLEINFO_LANGUAGE_GUILD_STR") +
                              UIUtils::lanStr("Common_ChineseMaohao_STR"));
        // The printed width is read just below, so the new caption has to be laid out first.
        // Otherwise the width could still be that of the old text.
        m_guildstrLb->processText();
        if (m_guildLb) {
            engine::Transform* t = m_guildLb->transform();
            const engine::Vector3 cap = m_guildstrLb->transform()->localPosition();
            // Puts the guild name right behind its caption, whatever the caption's length in the
            // current language. With the caption at x -120 and 64 wide, the name goes to -120 + 64
            // + 10 = -46. Both labels sit under rolebgsp, so their local positions can be
            // compared; y and z are kept.
            t->setLocalPosition({cap.x + static_cast<float>(m_guildstrLb->printedWidth()) + 10.0f, t->localPosition().y,
                                 t->localPosition().z});
        }
    }
    // Comes last because it may start the drawing, which needs m_grid. Reported earlier, the grid
    // would still be missing and the fill would be skipped.
    templateCame();
}

void LordInfoWnd::_OnDestroy() {
    // The store the listeners went to, while it lives: after a restart's clean-up the registry may
    // hold none or another one, and asking for the player's store would make one again.
    if (const std::shared_ptr<MainCharManager> mc = m_listenedStore.lock()) {
        // Removal names the same object and method that onLoadFin registered. A listener added
        // there needs its counterpart here, or the store would go on holding a destroyed window.
        mc->unregisterPropertyFunc(AttrKeyDefine::ATTR_ICON, World::AttrListener::of(this, &LordInfoWnd::onIconChange));
        mc->unregisterPropertyFunc(AttrKeyDefine::ATTR_NAME, World::AttrListener::of(this, &LordInfoWnd::onNameChange));
    }
    m_listenedStore.reset();
    BaseWnd::_OnDestroy();
}

void LordInfoWnd::SetData() {
    dataCame();
}

// Makes one cell for each building resource, in the order of the array. Each entry is a bare type
// number, which LordInfoCell::SetData reads back with asNumber.
void LordInfoWnd::drawWhenReady() {
    if (!m_grid) {
        return;
    }
    GridDataList list;
    for (int32_t type : ResourceTypeDefine::BUILD_RES_TYPE_ARR) {
        list.emplace_back(type);
    }
    m_grid->SetData(std::move(list));
}

void LordInfoWnd::onClickChangeFrame() {
    Global::use<PopWindowManager>().open(WndNameDefine::CHANGEROLEFRAME_WND_NAME, {});
}

void LordInfoWnd::drawIcon() {
    RoleUtil::setRoleIconSp(m_iconSp.get(), Global::use<MainCharManager>().getAttrValueInt32(AttrKeyDefine::ATTR_ICON));
}

void LordInfoWnd::drawName() {
    if (!m_nameLb) {
        return;
    }
    MainCharManager& mc = Global::use<MainCharManager>();
    m_nameLb->setPlayerText(mc.getAttrValue(AttrKeyDefine::ATTR_NAME).toString());
    RoleUtil::setRoleNameByTitle(m_nameLb.get(), mc.getAttrValueInt32(AttrKeyDefine::ATTR_SELF_TITLE));
}

// Ignores the values handed over and reads the store again, as onNameChange does. This relies on
// the store already holding the new value when it calls its listeners.
void LordInfoWnd::onIconChange(int32_t, const World::AttrValue&, const World::AttrValue&) {
    drawIcon();
}

void LordInfoWnd::onNameChange(int32_t, const World::AttrValue&, const World::AttrValue&) {
    drawName();
}

// ---- resource cell

void LordInfoCell::_Awake() {
    QVBaseCell::_Awake();
    GameObject* root = gameObject();
    m_infoSp = UIUtils::componentAt<UISprite>(root, "infoSp");
    m_curHaveHintLb = UIUtils::componentAt<UILabel>(root, "curHaveHintLb");
    m_curHaveLb = UIUtils::componentAt<UILabel>(root, "curHaveLb");
    m_totalLb = UIUtils::componentAt<UILabel>(root, "totalLb");
    m_totalHintLb = UIUtils::componentAt<UILabel>(root, "totalHintLb");
    m_perHourEarnHintLb = UIUtils::componentAt<UILabel>(root, "perHourEarnHintLb");
    m_perHourEarnLb = UIUtils::componentAt<UILabel>(root, "perHourEarnLb");
}

// Data that is not a number is logged and refused before any field changes, so the cell keeps its
// former content and GetData still returns the last accepted entry.
void LordInfoCell::SetData(const GridData& data) {
    const std::optional<int64_t> type = data.asNumber();
    if (!type) {
        LoggerHelper::Error("LordInfoCell: its data is a resource type");
        return;
    }
    m_cellData = data;
    m_resType = static_cast<int32_t>(*type);
    if (m_infoSp) {
        m_infoSp->setSpriteName(SimpleWndHooks::call("resource icons", &SimpleWndServices::getIconPath, m_resType));
    }
    // The owned amount is a character attribute; getTabType gives the attribute key for the
    // resource type, so the two numbers must not be mixed up.
    const int64_t owned = Global::use<MainCharManager>().getAttrValueInt64(ResourceTypeDefine::getTabType(m_resType));
    // A resource without an output record counts as 0 an hour, so the line is shown with a zero
    // and not left out.
    const int64_t hourly =
        SimpleWndHooks::call("resource output", &SimpleWndServices::getResHourOutput, m_resType).value_or(0);
    const int64_t capacity =
        SimpleWndHooks::call("resource capacity", &SimpleWndServices::getResTotalCapacityByResType, m_resType);
    widget::setText(m_curHaveHintLb.get(), numberLine("BUILDING_RES_CUR_HAVE", {number(owned)}));
    widget::setText(m_perHourEarnHintLb.get(),
                    numberLine("COMMON_HINT_STRING", {UIUtils::lanStr("BUILDING_RES_PER_HOUR_EARN"), number(hourly)}));
    if (m_totalHintLb) {
        // Set in both directions on every call, because the same cell may be given another
        // resource later. A capacity of 5000 shows the line; 0 hides it, and its old text is left
        // unseen.
        m_totalHintLb->gameObject()->SetActive(capacity != 0);
        if (capacity != 0) {
            m_totalHintLb->setText(numberLine("BUILDING_RES_TOTAL_HAVE", {number(capacity)}));
        }
    }
}

} // namespace kt
