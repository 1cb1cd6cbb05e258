/*
 * Describes the ways to obtain an item and takes the player to the chosen one. describeTaskObtain
 * turns a source's kind and id into the texts and flags of a line, and TaskObtainCell draws that
 * line. A click on the row's go button runs goToTaskObtain, which switches on the same kind and
 * opens a window, moves the view or asks for a scene change. Work that needs another scene is
 * queued with waitForScene before the change is requested. TaskObtainWnd is the frame around this:
 * it passes its panel and goal to the source panel service.
 */
#include "features/items/sources/TaskObtainWnd.h"

#include "core/lang/TextFamily.h"
#include "core/log/LoggerHelper.h"
#include "defs/ColorDefine.h"
#include "defs/FunctionOpenDefine.h"
#include "defs/LoadingDefine.h"
#include "defs/OutPostDefine.h"
#include "defs/SceneDefine.h"
#include "defs/SoundDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "features/login/loading/LoadingManager.h"
#include "features/player/FunctionOpenManager.h"
#include "features/player/PlayerServices.h"
#include "tables/RowLookup.h"
#include "tables/field_outpost.h"
#include "tables/wild_map.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/RowTaps.h"
#include "ui/text/HtmlUtils.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"

namespace kt {

namespace {

// The fields whose scene holds a shop.
std::vector<std::string> fieldsWithAShop() {
    // Collects the ids of the scene rows whose shoptag is 1, as text, in table order.
    std::vector<std::string> fields;
    Proto::out_scene_proto::Instance().ListItem([&](const Proto::out_scene_protoItem& row) {
        if (row.shoptag == 1) {
            fields.push_back(row.id.str());
        }
    });
    return fields;
}

} // namespace

// Stands outside the unnamed namespaces because the header declares it extern for other code. The
// function is handed over uncalled, so this line does not itself fix the list of fields.
const TextFamily FIELD_SHOP_TEXTS{"FIELD_SHOP_NAME_", fieldsWithAShop};

namespace {

using From = ItemDefine::ItemFromType;

constexpr int32_t FIELD_GROUP = static_cast<int32_t>(OutPostDefine::OutPostLevelPlayerType::FIELD_GROUP);
constexpr int32_t TREASURE_PLAYER_TYPE = static_cast<int32_t>(OutPostDefine::OutPostLevelPlayerType::TREASURE);

// Null when the level has no row; levelLine and goToTaskObtain both check for it.
const Proto::wild_outpost_protoItem* outpostRow(int32_t levelId) {
    const auto* r = Proto::findRow<Proto::wild_outpost_proto>(int64_t{levelId});
    return r;
}

const Proto::out_scene_protoItem* sceneRow(int32_t sceneId) {
    const auto* r = Proto::findRow<Proto::out_scene_proto>(int64_t{sceneId});
    return r;
}

// The black market's shops a source names (its number less one): the college, general and stone
// shops.
const TextFamily BLACK_MARKET_SHOP_TEXTS{"BLACKMARKET_LANGUAGE_SHOP_TITLE_", 0, 2};

// Turns 0 to 255 channels into the 0 to 1 range of engine::Color, with full opacity: 90 becomes
// about 0.353.
constexpr engine::Color byte(int r, int g, int b) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f};
}

// Fills the outpost part for both level and treasure sources; withArea is true for levels. If the
// level has no row, the texts stay empty and the level counts as unopened, so the line shows the
// grey tag and no go button.
void levelLine(const TaskObtainVo& vo, bool withArea, TaskObtainLine& line) {
    line.part = "outpostform";
    line.showArea = withArea;
    bool open = false;
    if (const auto* row = outpostRow(vo.p_levelId)) {
        line.text = HtmlUtils::getWidgetColorText("Lv " + std::to_string(row->show_level) + " " + row->name,
                                                  ColorDefine::getFieldNameColor(row->color_type));
        line.fightText = std::to_string(row->battlelevel);
        // How "open" is decided depends on the source. A level asks whether it is unlocked. A
        // treasure source asks the same if its outpost is of a single field type or a group field,
        // and otherwise asks whether the treasure outpost is open.
        if (withArea) {
            const auto* scene = sceneRow(row->sceneId);
            line.areaText = scene ? scene->name : std::string();
            open = ItemSourceHooks::callOr("level unlock", &ItemSourceServices::getLevelIsUnlock, false, vo.p_levelId);
        } else if (ItemSourceHooks::callOr("field type", &ItemSourceServices::getIsSingleFieldType, false,
                                           row->player_type) ||
                   row->player_type == FIELD_GROUP) {
            open = ItemSourceHooks::callOr("level unlock", &ItemSourceServices::getLevelIsUnlock, false, vo.p_levelId);
        } else {
            open =
                ItemSourceHooks::callOr("treasure outpost", &ItemSourceServices::getOutPostIsOpen, false, vo.p_levelId);
        }
    }
    line.tagOpen = open;
    // The go button and the tag exclude each other. An open level with p_canshowgo false shows no
    // button but still carries the tag with the "open" text and the yellow to green gradient.
    line.goShown = open && vo.p_canshowgo;
    line.goText = line.goShown ? UIUtils::lanStr("ITEM_LANGUAGE_FORM_OUTPOST_STR") : std::string();
    line.tagShown = !line.goShown;
    line.tagText = UIUtils::lanStr(open ? "TASK_LANGUAGE_LEVEL_STATE_OPEN" : "TASK_LANGUAGE_LEVEL_STATE_UNOPEN");
    line.tagTop = open ? byte(255, 240, 0) : byte(255, 255, 255);
    line.tagBottom = open ? byte(90, 225, 0) : byte(199, 199, 199);
}

// Fills a line that has one text and no level tag. A null goKey means a source the player cannot
// be taken to, so the button is hidden. p_canshowgo plays no part in these lines.
void simpleLine(TaskObtainLine& line, const char* part, std::string text, const char* goKey) {
    line.part = part;
    line.text = std::move(text);
    line.goShown = goKey != nullptr;
    line.goText = goKey ? UIUtils::lanStr(goKey) : std::string();
}

// Builds an optional bracketed difficulty mark, the scene name and the field box suffix, in that
// order. The mark appears only for difficulty 1, and a scene without a row leaves just the suffix.
std::string fieldBoxText(int32_t sceneId) {
    std::string text;
    if (const auto* row = sceneRow(sceneId)) {
        if (row->difficulty == 1) {
            text = UIUtils::lanStr("Common_Brackets_Str", {UIUtils::lanStr("WORLD_MAP_DIFFICULT_BTN_STR")});
        }
        text += row->name;
    }
    return text + UIUtils::lanStr("BLACKMARKET_LANGUAGE_FROM_FIELDBOX_STR");
}

int32_t currentScene() {
    return ItemSourceHooks::callOr("current scene", &ItemSourceServices::currentSceneId, 0);
}

// The field on show is a separate value from currentScene: toFieldShop and toLevel compare against
// this one, while the city and treasure checks use the scene id.
int32_t shownField() {
    return ItemHooks::callOr("campaign field", &ItemServices::currentFieldId, 0);
}

// Callers register here before they ask for the change. In the other order, a change that happened
// at once would be missed.
void waitForScene(std::function<void()> fn) {
    PlayerHooks::call("scene change", &PlayerServices::addSceneChangedFunc, std::move(fn), SceneCallPriority::BACK_WND);
}

// The black market (or the box shop, tab 0) opens in the main city; elsewhere after going back.
void openInCity(int32_t shop) {
    // The shop is captured by value because this may run after openInCity has returned.
    auto open = [shop] { Global::use<PopWindowManager>().open(WndNameDefine::BLACKMARKET_UIWND_NAME, {shop}); };
    if (currentScene() == SceneDefine::SCENE_ID_MAINCITY) {
        // Other windows are hidden first; the other way round, hideAll would close the black
        // market just opened.
        Global::use<PopWindowManager>().hideAll();
        open();
        return;
    }
    waitForScene(open);
    PlayerHooks::call("main city", &PlayerServices::backToMainCity, true);
}

// Handles three cases: another field is on show, so it switches and goes to the shop afterwards;
// the field is on show, so it goes to the shop at once; or the limit shop window is already open
// there, so only the windows over it are closed.
void toFieldShop(int32_t sceneId) {
    // A field that is not open yet only gives a tip, and the sources window stays as it is.
    if (!ItemSourceHooks::callOr("world map", &ItemSourceServices::getWorldMapIsOpen, false, sceneId)) {
        Global::use<FlyWordManager>().showSystemTips(UIUtils::lanStr("FIELD_MAP_IS_NOT_OPEN"));
        return;
    }
    // Shared by the immediate and the delayed path. hideAll comes first so that it cannot close
    // anything the two later calls bring up.
    auto atShop = [sceneId] {
        Global::use<PopWindowManager>().hideAll();
        ItemSourceHooks::call("field shop", &ItemSourceServices::setViewPoartToShop, sceneId);
        ItemSourceHooks::call("limit shop", &ItemSourceServices::onChooseLimitShop);
    };
    if (shownField() != sceneId) {
        waitForScene([sceneId, atShop] {
            // The scene change that arrives need not be the one asked for, so the shop is opened
            // only if the wanted field is now on show.
            if (shownField() == sceneId) {
                atShop();
            }
        });
        ItemSourceHooks::call("field", &ItemSourceServices::showField, sceneId, 0);
    } else if (!Global::use<PopWindowManager>().isOpen(WndNameDefine::BLACKMARKET_LIMIT_WND)) {
        atShop();
    } else {
        // The limit shop is already open, so hideAll would close it too. Only the equipment and
        // sources windows go.
        Global::use<PopWindowManager>().hide(WndNameDefine::EQUIP_INFO_WND, {});
        Global::use<PopWindowManager>().hide(WndNameDefine::TASK_OBATIN_WND_NAME, {});
    }
}

// On another field, showField receives the level along with the scene, so nothing has to be
// queued. On the same field only the view moves.
void toLevel(int32_t levelId, int32_t sceneId) {
    if (shownField() != sceneId) {
        ItemSourceHooks::call("field", &ItemSourceServices::showField, sceneId, levelId);
        return;
    }
    const auto kind = LoadingType::LOAD_FIELD;
    Global::use<LoadingManager>().ShowLoading(kind);
    // The loading view stays up until this callback runs, and the windows are hidden before it
    // goes away. The lambda can use kind without capturing it because it is a constant.
    ItemSourceHooks::call("field view", &ItemSourceServices::setViewPortTo, levelId, [] {
        Global::use<PopWindowManager>().hideAll();
        Global::use<LoadingManager>().HideLoading(kind);
    });
}

void goToOutpost(int32_t levelId) {
    ItemSourceHooks::call("treasure outpost", &ItemSourceServices::onGoToOutpost, levelId);
}

} // namespace

// The part names set here must match entries of PARTS, since the cell shows a part by comparing
// the names. A new kind needs a case here, and one in goToTaskObtain if its line has a go button.
std::optional<TaskObtainLine> describeTaskObtain(const TaskObtainVo& vo) {
    TaskObtainLine line;
    switch (static_cast<From>(vo.p_fromtype)) {
    case From::FROMLEVEL:
        levelLine(vo, true, line);
        break;
    case From::FROMTREASURE:
        levelLine(vo, false, line);
        break;
    case From::FROMBLACKMARKET:
        // Source shop numbers start at 1 and the text keys at 0, so p_levelId 2 reads the title
        // with key 1. openInCity gets the same shifted number.
        simpleLine(line, "blackLb",
                   UIUtils::lanStr("BLACKMARKET_LANGUAGE_BLACK_MARKET_STR") +
                       UIUtils::lanStr(BLACK_MARKET_SHOP_TEXTS.key(vo.p_levelId - 1)),
                   "ITEM_LANGUAGE_FORM_BLACKMARKET_STR");
        break;
    case From::FROMVIPGIFT:
        simpleLine(line, "vipgiftLb", UIUtils::lanStr("ITEM_LANGUAGE_FORM_VIP_STR"),
                   "ITEM_LANGUAGE_FORM_VIP_GO_BTN_STR");
        break;
    case From::FROMBOX:
        simpleLine(line, "boxLb", UIUtils::lanStr("ITEM_LANGUAGE_FORM_BOX_STR"), "ITEM_LANGUAGE_FORM_VIP_GO_BTN_STR");
        break;
    case From::FROMSHOP:
        simpleLine(line, "fiedlshopLb", UIUtils::lanStr(FIELD_SHOP_TEXTS.key(vo.p_levelId)),
                   "ITEM_LANGUAGE_FORM_FIELDSHOP_GO_BTN_STR");
        break;
    case From::FORMACTIVITY:
        // Activity and treasure lines have no go key, and goToTaskObtain accordingly has no case
        // for these two kinds.
        simpleLine(line, "activityLb", UIUtils::lanStr("BLACKMARKET_LANGUAGE_FROM_ACTIVITY_STR"), nullptr);
        break;
    case From::FORMTREASURE:
        simpleLine(line, "treasureLb", UIUtils::lanStr("BLACKMARKET_LANGUAGE_FROM_TREASURE_STR"), nullptr);
        break;
    case From::FORMFIELDBOX:
        simpleLine(line, "fieldboxLb", fieldBoxText(vo.p_levelId), "SOUL_FORM_GO_TO_DUNGEON_BTN_STR");
        break;
    case From::FROMDUNGEON:
        simpleLine(line, "dungeonLb", UIUtils::lanStr("SOUL_FORM_GO_TO_DUNGEON_STR"),
                   "SOUL_FORM_GO_TO_DUNGEON_BTN_STR");
        break;
    case From::FROMVIPSHOP:
        simpleLine(line, "vipshopLb", UIUtils::lanStr("GEMSTONE_GOSHOP_GET_STR"), "SOUL_FORM_GO_TO_DUNGEON_BTN_STR");
        break;
    default:
        return std::nullopt;
    }
    return line;
}

// p_levelId means something different per kind: an outpost level, a shop number counted from 1, a
// scene id, or the first argument of the charge window. Kinds without a case do nothing.
void goToTaskObtain(const TaskObtainVo& vo) {
    switch (static_cast<From>(vo.p_fromtype)) {
    case From::FROMLEVEL:
    case From::FROMTREASURE: {
        const auto* row = outpostRow(vo.p_levelId);
        // The row supplies the scene and the player type, so a level missing from the table leads
        // nowhere.
        if (!row) {
            return;
        }
        const bool treasure = vo.p_fromtype == static_cast<int32_t>(From::FROMTREASURE);
        // A treasure source clicked inside the treasure scene goes straight to the outpost and
        // closes just these four windows. Elsewhere the outpost's player type decides: a treasure
        // outpost goes through goToOutpost, and others through toLevel like an ordinary level.
        if (treasure && currentScene() == SceneDefine::SCENE_ID_TREASURE) {
            goToOutpost(vo.p_levelId);
            for (std::string_view w : {WndNameDefine::EQUIP_INFO_WND, WndNameDefine::TASK_OBATIN_WND_NAME,
                                       WndNameDefine::UN_EQUIP_WND_NAME, WndNameDefine::FIELD_REWARD}) {
                Global::use<PopWindowManager>().hide(w, {});
            }
        } else if (treasure && row->player_type == TREASURE_PLAYER_TYPE) {
            goToOutpost(vo.p_levelId);
        } else {
            toLevel(vo.p_levelId, row->sceneId);
        }
        break;
    }
    case From::FROMBLACKMARKET:
        openInCity(vo.p_levelId - 1);
        break;
    case From::FROMBOX:
        // The box shop is tab 0 whatever p_levelId holds; shop 1 of a black market source also
        // arrives as 0.
        openInCity(0);
        break;
    case From::FROMVIPGIFT:
        ItemSourceHooks::call("charge window", &ItemSourceServices::onOpenChargeWnd, vo.p_levelId, 2, -1);
        break;
    case From::FROMSHOP:
    case From::FORMFIELDBOX:
        toFieldShop(vo.p_levelId);
        break;
    case From::FROMDUNGEON:
        // checkandFlyTip gates the trip: nothing happens here unless it returns true.
        if (Global::use<FunctionOpenManager>().checkandFlyTip(FunctionOpenDefine::FUNCTION_OPEN_ID_DUNGEON)) {
            ItemSourceHooks::call("dungeon", &ItemSourceServices::onGoToDunGeon);
        }
        break;
    case From::FROMVIPSHOP:
        ItemSourceHooks::call("gem-stone shop", &ItemSourceServices::onGoBuyGemStone, 0);
        break;
    default:
        break;
    }
}

// --- the line ---

namespace {
// Every part node the cell switches between.
constexpr const char* PARTS[] = {"outpostform", "blackLb",    "boxLb",      "vipgiftLb",  "fiedlshopLb",
                                 "dungeonLb",   "activityLb", "treasureLb", "fieldboxLb", "vipshopLb"};

} // namespace

void TaskObtainCell::_Awake() {
    QVBaseCell::_Awake();
    init();
}

// Binds the fixed captions and the go button once. Data may arrive before or after this: SetData
// draws only when is_init is set, and init draws at its end if data is already there, so either
// order ends with a drawn row.
void TaskObtainCell::init() {
    if (is_init) {
        return;
    }
    engine::GameObject* root = gameObject();
    auto* areaStr = widget::labelAt(root, "outpostform/areastrLb");
    auto* fightStr = widget::labelAt(root, "outpostform/fightstrLb");
    if (areaStr) {
        areaStr->setText(UIUtils::lanStr("TASK_LANGUAGE_ITEM_AREA_STR"));
        widget::placeAfter(areaStr, widget::labelAt(root, "outpostform/areaLb"), 20.0f);
    }
    if (fightStr) {
        fightStr->setText(UIUtils::lanStr("Common_Fight_Value_Str") + UIUtils::lanStr("Common_ChineseMaohao_STR"));
        widget::placeAfter(fightStr, widget::labelAt(root, "outpostform/fightLb"), 20.0f);
    }
    if (auto* dungeon = widget::labelAt(root, "dungeonLb")) {
        dungeon->setText(UIUtils::lanStr("SOUL_FORM_GO_TO_DUNGEON_STR"));
    }
    if (engine::GameObject* go = root->findChild("gobtn")) {
        // The handler reads the cell's current m_data when clicked, so it need not be bound again
        // when the row is given another source.
        widget::onRowClick(go, this,
                           [g = engine::Ref<engine::GameObject>(go)](TaskObtainCell& c) { c.onSelectCell(g.get()); });
    }
    is_init = true;
    if (m_data) {
        updateUI();
    }
}

// Data of another type or none leaves m_data null. The row is then not redrawn, and its go button
// does nothing.
void TaskObtainCell::SetData(const GridData& data) {
    m_data = data.as<TaskObtainVo>();
    if (is_init && m_data) {
        updateUI();
    }
}

// The id is p_levelId alone, without the kind, so a lookup by id goes by the level, shop or scene
// number.
GridDataId TaskObtainCell::GetDataId() {
    return m_data ? GridDataId(m_data->p_levelId) : GridDataId();
}

// Needs m_data to be set; both callers check it first.
void TaskObtainCell::updateUI() {
    const auto line = describeTaskObtain(*m_data);
    if (!line) {
        return;
    }
    engine::GameObject* root = gameObject();
    // Visits each part, not just the new one, because a row given a source of another kind must
    // also hide the part it showed before.
    for (const char* p : PARTS) {
        widget::show(root->findChild(p), line->part == p);
    }
    if (line->part == "outpostform") {
        if (auto* name = widget::labelAt(root, "outpostform/nameLb")) {
            name->setText(line->text);
        }
        if (auto* fight = widget::labelAt(root, "outpostform/fightLb")) {
            fight->setText(line->fightText);
        }
        // The area caption and value are switched on every update, since level and treasure
        // sources share the outpost part and only levels show an area.
        widget::show(root->findChild("outpostform/areastrLb"), line->showArea);
        widget::show(root->findChild("outpostform/areaLb"), line->showArea);
        if (auto* area = widget::labelAt(root, "outpostform/areaLb"); area && line->showArea) {
            area->setText(line->areaText);
        }
    } else if (auto* text = widget::labelAt(root, line->part)) {
        // Outside the outpost part, the part node is itself the label, so its name doubles as the
        // path to the text.
        text->setText(line->text);
    }
    if (auto* tag = widget::labelAt(root, "tagLb")) {
        tag->gameObject()->SetActive(line->tagShown);
        if (line->tagShown) {
            tag->setText(line->tagText);
            // The gradient must be switched on for the two tag colours to show: yellow to green
            // when open, white to grey when not.
            tag->setApplyGradient(true);
            tag->setGradientTop(line->tagTop);
            tag->setGradientBottom(line->tagBottom);
        }
    }
    widget::show(root->findChild("gobtn"), line->goShown);
    if (auto* go = widget::labelAt(root, "gobtn/goLb"); go && line->goShown) {
        go->setText(line->goText);
    }
}

void TaskObtainCell::onSelectCell(engine::GameObject*) {
    if (m_data) {
        goToTaskObtain(*m_data);
    }
}

// --- the window ---

void TaskObtainWnd::setData(engine::GameObject* sourcepanelgo, int32_t goalId, bool canshowgo, bool is_taskgole) {
    // initWnd reads these four fields, so they are stored before takeData is called.
    m_sourcepanelgo = sourcepanelgo;
    m_taskgoalId = goalId;
    m_canshowgo = canshowgo;
    m_istask = is_taskgole;
    takeData(&TaskObtainWnd::_init);
}

void TaskObtainWnd::_init() {
    engine::GameObject* root = gameObject();
    m_wndtitleLb = widget::labelAt(root, "titleLb");
    m_closeBtnGo = root->findChild("closeBtn");
    m_infoform = root->findChild("infoform");
    if (m_wndtitleLb) {
        m_wndtitleLb->setText(UIUtils::lanStr("TASK_LANGUAGE_FROM_STR"));
    }
    closeOnRelease(m_closeBtnGo.get(), WndNameDefine::TASK_OBATIN_WND_NAME, CloseSound::Back);
}

// Hands the info node, as the parent, and the panel object to the service, which fills in the
// list; the window builds no rows itself.
void TaskObtainWnd::initWnd() {
    ItemSourceHooks::call("source panel", &ItemSourceServices::showSourcePanel, m_infoform.get(), m_sourcepanelgo.get(),
                          m_taskgoalId, m_canshowgo, m_istask);
}

} // namespace kt
