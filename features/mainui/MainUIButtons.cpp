// The main screen's feature buttons (labels and actions) and its red dots by tip key: each dot
// and each button's presence is a question the owning feature answers in the TipSources
// registry; the main screen only asks again when told a key changed.
#include "core/PlayerIds.h"
#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "defs/ColorDefine.h"
#include "defs/ExplainDefine.h"
#include "defs/MainCityDefine.h"
#include "defs/MainUIDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UILabel.h"
#include "features/login/login/LoginManager.h"
#include "features/login/login/LoginRegistGiftManager.h"
#include "features/mainui/HudUtil.h"
#include "features/mainui/MainCityUI.h"
#include "features/mainui/MainUIItemServices.h"
#include "features/mainui/MainUIServices.h"
#include "features/mainui/MainUITipKeys.h"
#include "features/mainui/MainUIWnd.h"
#include "features/mainui/UICenterManager.h"
#include "features/player/MainCharManager.h"
#include "features/player/MainLordManager.h"
#include "features/player/PlayerServices.h"
#include "features/player/TipSources.h"
#include "platform/PlatformManager.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/windows/DialogManager.h"

#include <string_view>

namespace kt {

using engine::GameObject;
using engine::ui::UILabel;
using H = HudNode;
using K = MainUIDefine;

namespace {

using Click = void (*)(MainUIWnd&);

// One row ties a layout node to its caption and its action. The node name alone does not identify
// a button, since racBtn and backTownBtn each occur in two groups; group and node together do. The
// action is a plain function pointer, so a handler can capture nothing and gets the window as its
// argument.
struct ButtonDef {
    H group;
    const char* node;
    const char* label; // none: the template's own
    Click click;
};

// Asks whether the red dot of a key is on. The presence of the button itself is a separate
// question, asked by shown() under a key derived from the same one, so a button can be present
// without a dot.
bool tip(std::string_view key) {
    return TipSources::getTipVisible(key);
}
bool shown(std::string_view key) {
    return TipSources::getTipVisible(MainUITipKeys::button(key));
}
// Used by click handlers that find their feature closed: the button's presence is asked again
// through the coordinator instead of opening anything.
void refreshButton(std::string_view key) {
    Global::use<UICenterManager>().UpdateBtnVisible(std::string(key));
}
void backToMainCity() {
    PlayerHooks::call("main city", &PlayerServices::backToMainCity, true);
}

// Chooses between the game's own account managers and the platform's account binding. The gift
// button's click and registGift both branch on it, and they have to agree, or the button would be
// shown by one side's answer and opened by the other's.
bool needAccountSystem() {
    return PlatformManager::Instance().curPlatform().NeedAccountSystem;
}

// Event buttons, in layout order.
const ButtonDef TOP_BUTTONS[] = {
    {H::CityEvent, "crosslimitBtn", "MAINUI_CROSS_LIMIT_BTN_STR",
     [](MainUIWnd&) {
         // Presence is asked again at the moment of the click, because the button may still be on
         // the screen after its feature has closed. A no opens nothing and refreshes the button.
         // The feedback and speed-up buttons work the same way.
         if (shown(K::CROSSLIMITTIP)) {
             MainUIHooks::call("cross-server limit", &MainUIServices::crossLimitOpenWnd);
         } else {
             refreshButton(K::CROSSLIMITTIP);
         }
     }},
    {H::CityEvent, "feedbackBtn", "MAINUI_FEEDBACK_BTN_STR",
     [](MainUIWnd&) {
         if (shown(K::FEEDBACKTIP)) {
             hud::openWnd(WndNameDefine::ACTIVITY_ACC_COST_GOLD_NAME);
         } else {
             refreshButton(K::FEEDBACKTIP);
         }
     }},
    {H::CityEvent, "goldeggBtn", "MAINUI_GOLD_EGG_BTN_STR",
     [](MainUIWnd&) { MainUIHooks::call("gold egg", &MainUIServices::goldEggOpenWnd); }},
    {H::CityEvent, "limitpacketBtn", "MAINUI_LIMIT_PACKET_BTN_STR",
     [](MainUIWnd&) { hud::openWnd(WndNameDefine::LIMITPACKET_WND_NAME); }},
    {H::CityEvent, "herosellBtn", "MAINUI_SELL_BTN_STR",
     [](MainUIWnd&) { hud::openWnd(WndNameDefine::MONTHACTIVITY_WND_NAME); }},
    {H::EventColumn, "newgiftBtn", "NEW_MAINUI_NEWGIFT_BTN_STR",
     [](MainUIWnd&) { hud::openWnd(WndNameDefine::NEWGIFT_WND_NAME); }},
    {H::CityEvent, "registgiftBtn", "NEW_MAINUI_BING_BTN_STR",
     [](MainUIWnd&) {
         if (needAccountSystem()) {
             Global::use<LoginRegistGiftManager>().openGiftWnd();
         } else {
             MainUIHooks::call("account binding", &MainUIServices::accountBindOpenGiftWnd);
         }
     }},
    {H::FieldEvent, "downloadBtn", nullptr, [](MainUIWnd&) { hud::openWnd(WndNameDefine::DOWNLOAD_GIFT_WND_NAME); }},
    {H::FieldEvent, "zhuanpanBtn", nullptr, [](MainUIWnd&) { hud::openWnd(WndNameDefine::TURNTABLE_WND_NAME); }},
    {H::CityEvent, "speedUpBtn", "SPEEDUP_GIFT_TITLE",
     [](MainUIWnd&) {
         if (shown(K::SPEED_UP_GIFT_TIP)) {
             MainUIHooks::call("speed-up gift", &MainUIServices::send_speedup_gift_rank_c2s);
         } else {
             refreshButton(K::SPEED_UP_GIFT_TIP);
         }
     }},
    {H::CityEvent, "scoretableBtn", "MAINUI_SCORE_TABLE_BTN_STR",
     [](MainUIWnd&) { MainUIHooks::call("score table", &MainUIServices::scoreTableOpenWnd); }},
    {H::EventColumn, "racBtn", "NEW_MAINUI_RACE_BTN_STR",
     [](MainUIWnd&) {
         // The fallback is true, so without an answer from the racing service the race counts as
         // over: the player gets the notice, if the fly-word manager exists, and neither the query
         // nor the window follows.
         if (MainUIHooks::callOr("racing", &MainUIServices::racingIsOver, true)) {
             if (Global::get<FlyWordManager>()) {
                 Global::get<FlyWordManager>()->showSystemTips(hud::lan("RACING_LANGUAGE_IS_OVER_TIME"));
             }
             return;
         }
         // The query goes out before the window is opened.
         MainUIHooks::call("racing", &MainUIServices::send_racing_query_c2s);
         hud::openWnd(WndNameDefine::RACING_WND_NAME);
     }},
};

// The rows come from two groups, BottomRow and BottomCity, but their buttons are collected in one
// list. Row order is the order in that list, so moving a row here moves its button there too.
const ButtonDef BOTTOM_BUTTONS[] = {
    {H::BottomRow, "packBtn", "NEW_MAINUI_PACKET_BTN_STR",
     [](MainUIWnd&) { hud::openWnd(WndNameDefine::ITEM_WND_NAME); }},
    {H::BottomRow, "embattleBtn", "NEW_MAINUI_EMBATTLE_BTN_STR",
     [](MainUIWnd&) { hud::openWnd(WndNameDefine::EMBATTLE_WND_NAME); }},
    {H::BottomRow, "heroBtn", "NEW_MAINUI_HERO_BTN_STR",
     [](MainUIWnd&) { hud::openWnd(WndNameDefine::ROLE_WND_NAME); }},
    {H::BottomRow, "rideBtn", "NEW_MAINUI_RIDE_BTN_STR",
     [](MainUIWnd&) { hud::openWnd(WndNameDefine::RIDE_WND_NAME); }},
    {H::BottomCity, "treasureBtn", "TREASURE_TITLE_STR",
     [](MainUIWnd&) { hud::openWnd(WndNameDefine::GEM_FRAGMENT_NAME); }},
    {H::BottomCity, "emailBtn", "CITY_MAIN_BUILDING_youxiang",
     [](MainUIWnd&) { hud::openWnd(WndNameDefine::MAIL_WND_NAME); }},
};

// Buttons of the city, normal and camp groups share one list, again in row order. The racBtn of
// this table opens the common tasks; the one in TOP_BUTTONS belongs to the race.
const ButtonDef RIGHT_BUTTONS[] = {
    {H::RightCity, "friendBtn", "NEW_MAINUI_FRIEND_BTN_STR",
     [](MainUIWnd&) {
         hud::openWnd(WndNameDefine::FRIEND_WND_NAME, {0, 0});
     }},
    {H::Normal, "taskBtn", "NEW_MAINUI_TASK_BTN_STR",
     [](MainUIWnd&) { hud::openWnd(WndNameDefine::TASK_WND_NAME, {true}); }},
    {H::Normal, "helpBtn", "MAIN_UI_GUILD_HELP_BTN_STR",
     [](MainUIWnd&) { MainUIHooks::call("guild help", &MainUIServices::guildHelpOpenWnd); }},
    {H::Normal, "racBtn", "MAIN_UI_COMMON_TASK_BTN_STR",
     [](MainUIWnd&) { hud::openWnd(WndNameDefine::COMMONTASK_WND_NAME); }},
    {H::Normal, "achieveBtn", "NEW_MAINUI_ACHIEVEMENT_BTN_STR",
     [](MainUIWnd&) { hud::openWnd(WndNameDefine::ACHIEVEMENT_WND_NAME, {1}); }},
    {H::Camp, "leagueBtn", "MAIN_UI_LEAGUE_BTN_STR",
     [](MainUIWnd&) { MainUIHooks::call("league", &MainUIServices::leagueOnClick); }},
    {H::Camp, "mapBtn", "MAIN_UI_MAP_BTN_STR", [](MainUIWnd&) { hud::openWnd(WndNameDefine::CAMP_JOIN_WND); }},
    {H::Camp, "energyBtn", "MAIN_UI_ENERGY_BTN_STR", [](MainUIWnd&) { hud::openWnd(WndNameDefine::CAMP_DONATE_WND); }},
};

// These buttons get a caption and a click like the others but are not collected in a list. Their
// rows among the tip keys therefore use Relay::None when they show or hide a button.
const ButtonDef OTHER_BUTTONS[] = {
    {H::Camp, "camptask", nullptr, [](MainUIWnd&) { hud::openWnd(WndNameDefine::LEAGUEWARTASK_WND_NAME); }},
    {H::LordCard, "rechargeBtn", "NEW_MAINUI_RECHARGE_BTN_STR",
     [](MainUIWnd&) { hud::openWnd(WndNameDefine::ACTIVITY_CHARGE_WND_NAME); }},
    {H::LordCard, "iconBgSp", nullptr,
     [](MainUIWnd&) {
         // During a league war the lord's icon inspects the player's own role instead of opening
         // the role window. The fallback of false keeps the role window when the league war
         // service gives no answer.
         if (MainUIHooks::callOr("league war", &MainUIServices::isInLeagueWarScene, false)) {
             MainUIItemHooks::call("inspection", &MainUIItemServices::inspectRole, PlayerIds::role().value(), 0);
         } else {
             hud::openWnd(WndNameDefine::ROLE_INFO_WND_NAME);
         }
     }},
    {H::Toggle, "displayBtn", nullptr, [](MainUIWnd& w) { w.onClickDisPlay(nullptr); }},
    {H::LeftCity, "msgBtn", "Common_Strategy_Str", [](MainUIWnd&) { hud::openWnd(WndNameDefine::FOELETTER_WND_NAME); }},
    {H::LeftCity, "facebookBtn", nullptr, [](MainUIWnd&) { hud::openWnd(WndNameDefine::FACEBOOK_WND_NAME); }},
    {H::LeftCity, "googleBtn", nullptr,
     [](MainUIWnd& w) {
         // The window is told where the button stands. If the layout lacks the button, it gets a
         // default vector instead of a read through null.
         GameObject* b = w.button(H::LeftCity, "googleBtn");
         hud::openWnd(WndNameDefine::GOOGLE_TIP_WND, {b ? b->transform()->position() : engine::Vector3{}});
     }},
    {H::LeftCamp, "countryBtn", "MAIN_UI_COUNTRY_BTN_STR",
     [](MainUIWnd&) { MainUIHooks::call("camp map", &MainUIServices::send_force_query_position_list_c2s); }},
    {H::LeftCamp, "campbattleBtn", "MAIN_UI_CAMPBATTLE_BTN_STR",
     [](MainUIWnd&) { MainUIHooks::call("league war", &MainUIServices::send_league_war_query_self_gather_list_c2s); }},
    {H::LeftCamp, "reportBtn", "MAIN_UI_CAMPREPORT_BTN_STR",
     [](MainUIWnd&) { MainUIHooks::call("league war", &MainUIServices::send_league_war_query_self_report_c2s); }},
    {H::LeftCamp, "backTownBtn", "MAIN_UI_TEXT_SCHOOL", [](MainUIWnd&) { backToMainCity(); }},
    {H::LeftCamp, "campruleBtn", "ARENA_LANGUAGE_RULE_STR",
     [](MainUIWnd&) {
         hud::openWnd(WndNameDefine::EXPLAIN_WND, {static_cast<int32_t>(ExplainDefine::ExplainType::MAINLAND_EXPLAIN)});
     }},
    {H::Left, "backBtn", nullptr,
     [](MainUIWnd&) {
         // Going back has two steps out of a side field: with a field type of 2 the click leads to
         // the main field, and from there, with type 1, to the main city. Both fallbacks, false
         // and 1, choose the city, so a missing field service still leaves a way back.
         if (MainUIHooks::callOr("fields", &MainUIServices::isInField, false) &&
             MainUIHooks::callOr("fields", &MainUIServices::mainFieldType, 1) != 1) {
             MainUIHooks::call("fields", &MainUIServices::backToMainField);
         } else {
             backToMainCity();
         }
     }},
    {H::Left, "worldMapBtn", "WORLD_MAP_BTN_NAME",
     [](MainUIWnd&) { MainUIHooks::call("world map", &MainUIServices::openWorldscene); }},
    {H::Left, "backTownBtn", "MAIN_UI_TEXT_SCHOOL",
     [](MainUIWnd& w) {
         // This button disappears at once, before the return to the city is asked for. The button
         // of the same name in the LeftCamp group makes the same call but stays visible.
         widget::show(w.button(H::Left, "backTownBtn"), false);
         backToMainCity();
     }},
};

} // namespace

// The rows of the tip keys: what a red-dot refresh and a button refresh do for each key.
struct MainUIButtonRules {
    // Says which set of buttons must be laid out again after a row has changed a button's
    // presence: Event leads to reorderTopBtn, Right to reorderRightBottomRightBtn, None to
    // neither. Changes of a red dot never use it.
    enum class Relay { None, Event, Right };
    // The two functions answer two separate refreshes: UpdataTips runs the first, UpdateBtnVisible
    // the second. A null means that the key has nothing to do in that refresh, so a row with two
    // nulls, such as SIGN, is accepted and does nothing.
    struct Row {
        std::string_view key;
        void (*tips)(MainUIWnd&); // none: nothing
        void (*buttons)(MainUIWnd&);
        Relay relay;
    };

    // The sprite name defaults to the usual dot. The hero button is the one that passes another,
    // because it carries two kinds of dot.
    static void setTip(MainUIWnd& w, H g, std::string_view btn, bool on, std::string_view sprite = "tipsp") {
        widget::show(w.tipOf(g, btn, sprite), on);
    }
    static void showBtn(MainUIWnd& w, H g, std::string_view btn, bool on) { widget::show(w.button(g, btn), on); }
    // Without a city there is no plate, and the answer is dropped. Little is lost by that, because
    // MainCityUI::init asks for its own list of keys once its plates exist.
    static void cityTip(MainUIWnd& w, std::string_view building, bool on) {
        if (MainCityUI* c = w.getCityUI()) {
            c->setTipsVisible(building, on);
        }
    }
    // Unlike cityTip this also restarts the marker's bob on each refresh, even when the marker is
    // being hidden.
    static void cityMark(MainUIWnd& w, std::string_view building, bool on) {
        if (MainCityUI* c = w.getCityUI()) {
            c->setActitityVisible(building, on);
        }
    }
    // A discount mark of a purchase cell: shown by its answer, bobbing when shown (the stamina
    // mark bobs either way), each refresh from the mark's place at rest.
    static void saleMark(MainUIWnd& w, std::string_view cell, bool on, bool bobAlways) {
        // The cell name is the first part of the path, so "phynode" leads to "phynode/sale" under
        // the purchase group. When the mark goes off and bobAlways is false, its tween is left as
        // it is.
        GameObject* mark = hud::node(w.nodeOf(H::Purchase), std::string(cell) + "/sale");
        widget::show(mark, on);
        if (on || bobAlways) {
            hud::bobFromRest(mark);
        }
    }

    // Works out presence and dot together, since both depend on the account system in use. That is
    // why the GIFTCODE row has a button function and no tip function: a dot refresh for this key
    // changes nothing.
    static void registGift(MainUIWnd& w) {
        bool show = false;
        bool dot = false;
        if (needAccountSystem()) {
            show = Global::use<LoginRegistGiftManager>().isShowGift();
            dot = !Global::use<LoginManager>().curAccountIsVisit();
        } else {
            show = MainUIHooks::callOr("account binding", &MainUIServices::accountBindIsShowGift, false);
            const auto& info = PlatformManager::Instance().curPlatform().bindAccountInfo;
            // A platform without binding information gives no dot.
            dot = info && info->isBind();
        }
        showBtn(w, H::CityEvent, "registgiftBtn", show);
        // While hidden the dot keeps its state.
        if (show) {
            setTip(w, H::CityEvent, "registgiftBtn", dot);
        }
    }

    // Puts the wheel button into one of three states: hidden when all turns are finished, locked
    // with a level text and no dot when no turn is left, or ready with a green text and a dot.
    // Button, text and dot are set together here, so the key needs no tip function of its own.
    static void luckyWheel(MainUIWnd& w) {
        // The fallback of true hides the button when the wheel service gives no answer. Text and
        // dot keep their last state while it is hidden, and are set again when it returns.
        if (MainUIHooks::callOr("lucky wheel", &MainUIServices::turnTableIsAllFinish, true)) {
            showBtn(w, H::FieldEvent, "zhuanpanBtn", false);
            return;
        }
        showBtn(w, H::FieldEvent, "zhuanpanBtn", true);
        auto* label = hud::at<UILabel>(w.button(H::FieldEvent, "zhuanpanBtn"), "btnLb");
        if (MainUIHooks::callOr("lucky wheel", &MainUIServices::turnTableLeftTimes, 0) < 1) {
            int32_t level = 0;
            // A level that cannot be read is logged and stays 0, so the refresh goes on with the
            // remaining rows.
            try {
                level = Global::use<MainLordManager>().getAttrValueInt32(AttrKeyDefine::ATTR_LEVEL);
            } catch (const std::exception& e) {
                LoggerHelper::ErrorF("lucky wheel: lord level unreadable: {}", e.what());
            }
            if (label) {
                // The text sets the lord's level against the level that opens the next turns:
                // level 12 with the next opening at 15 reads "12/15", and an unreadable level
                // reads "0/15".
                label->setText(
                    std::to_string(level) + "/" +
                    std::to_string(MainUIHooks::callOr("lucky wheel", &MainUIServices::turnTableNextOpenLevel, 0)));
                label->setColor(ColorDefine::UnFinishConditionColor);
            }
            setTip(w, H::FieldEvent, "zhuanpanBtn", false);
        } else {
            if (label) {
                label->setText(hud::lan("ZHUANPAN_CAN_PLAY_BTN_STR"));
                label->setColor(ColorDefine::GREEN);
            }
            setTip(w, H::FieldEvent, "zhuanpanBtn", true);
        }
    }

    // The table is built on the first call and shared by later ones. It holds keys and function
    // pointers but no window, so the window to change is passed in with each call.
    static const std::vector<Row>& rows() {
        using W = MainUIWnd;
        // A row that shows or hides a button must name the matching relay: Event for a button of
        // TOP_BUTTONS, Right for one of RIGHT_BUTTONS, None for one of OTHER_BUTTONS. With the
        // wrong value the button changes but its row is not laid out again. HEROEXCHANGETIP is the
        // one row that switches its dot on without asking the registry.
        static const std::vector<Row> table = {
            {K::TASKTIP, [](W& w) { setTip(w, H::Normal, "taskBtn", tip(K::TASKTIP)); }, nullptr, Relay::None},
            {K::COMMONTASKTIP, [](W& w) { setTip(w, H::Normal, "racBtn", tip(K::COMMONTASKTIP)); }, nullptr,
             Relay::None},
            {K::FRIENDBTN, [](W& w) { setTip(w, H::RightCity, "friendBtn", tip(K::FRIENDBTN)); }, nullptr, Relay::None},
            {K::RACINGBTN, [](W& w) { setTip(w, H::EventColumn, "racBtn", tip(K::RACINGBTN)); },
             [](W& w) { showBtn(w, H::EventColumn, "racBtn", shown(K::RACINGBTN)); }, Relay::Event},
            {K::ROLEBTN,
             [](W& w) {
                 // The equipment dot takes precedence, and at most one of the two dots is on. If
                 // both answers are yes, "specialtipsp" shows and "tipsp" is off; if just ROLEBTN
                 // is yes, it is the other way round. Both sprites are set on each refresh, so a
                 // change of kind leaves no old dot behind.
                 const bool special = tip(MainUITipKeys::ROLE_EQUIP);
                 setTip(w, H::BottomRow, "heroBtn", special, "specialtipsp");
                 setTip(w, H::BottomRow, "heroBtn", !special && tip(K::ROLEBTN));
             },
             nullptr, Relay::None},
            {K::PACKETBTN, [](W& w) { setTip(w, H::BottomRow, "packBtn", tip(K::PACKETBTN)); }, nullptr, Relay::None},
            {K::EMAILTITLE, [](W& w) { setTip(w, H::BottomCity, "emailBtn", tip(K::EMAILTITLE)); }, nullptr,
             Relay::None},
            {K::NEWBARTITLE, [](W& w) { cityTip(w, MainCityDefine::BUILD_JIUGUAN, tip(K::NEWBARTITLE)); }, nullptr,
             Relay::None},
            {K::NEWBARACTIVITY, [](W& w) { cityMark(w, MainCityDefine::BUILD_JIUGUAN, tip(K::NEWBARACTIVITY)); },
             nullptr, Relay::None},
            {K::ARENATITLE, [](W& w) { cityTip(w, MainCityDefine::BUILD_JINGJICHANG, tip(K::ARENATITLE)); }, nullptr,
             Relay::None},
            {K::ACTIVITY,
             [](W& w) {
                 // One key drives two dots with separate answers: the recharge button follows
                 // ACTIVITY itself, the building's plate follows ACTIVITY_CITY. Telling the screen
                 // that ACTIVITY changed refreshes both.
                 setTip(w, H::LordCard, "rechargeBtn", tip(K::ACTIVITY));
                 cityTip(w, MainCityDefine::BUILD_HUODONG, tip(MainUITipKeys::ACTIVITY_CITY));
             },
             nullptr, Relay::None},
            {K::FIRSTCHARGE, nullptr, nullptr, Relay::None},
            {K::GIFTCODE, nullptr, [](W& w) { registGift(w); }, Relay::Event},
            {K::SIGN, nullptr, nullptr, Relay::None},
            {K::EMBATTLEBTN, [](W& w) { setTip(w, H::BottomRow, "embattleBtn", tip(K::EMBATTLEBTN)); }, nullptr,
             Relay::None},
            {K::ACHIEVEBTN, [](W& w) { setTip(w, H::Normal, "achieveBtn", tip(K::ACHIEVEBTN)); },
             [](W& w) { showBtn(w, H::Normal, "achieveBtn", shown(K::ACHIEVEBTN)); }, Relay::Right},
            {K::FIELDPROGRESSBTN, nullptr, nullptr, Relay::None},
            {K::GUILDTITLE, [](W& w) { cityTip(w, MainCityDefine::BUILD_XUESHENGHUI, tip(K::GUILDTITLE)); }, nullptr,
             Relay::None},
            {K::ROBMINE, [](W& w) { cityTip(w, MainCityDefine::BUILD_MIJING, tip(K::ROBMINE)); }, nullptr, Relay::None},
            {K::MSGBTN, nullptr,
             [](W& w) {
                 // The button plays the tween that the layout gave it; none is added if it has
                 // none. The tween starts from the beginning on each refresh that leaves the
                 // button shown, and is not touched when the button is hidden.
                 const bool on = shown(K::MSGBTN);
                 showBtn(w, H::LeftCity, "msgBtn", on);
                 GameObject* msg = w.button(H::LeftCity, "msgBtn");
                 if (on && msg) {
                     if (auto* t = msg->findComponent<engine::ui::TweenPosition>()) {
                         t->resetToBeginning();
                         t->playForward();
                     }
                 }
             },
             Relay::None},
            {K::NEWGIFTTIP, [](W& w) { setTip(w, H::EventColumn, "newgiftBtn", tip(K::NEWGIFTTIP)); },
             [](W& w) { showBtn(w, H::EventColumn, "newgiftBtn", shown(K::NEWGIFTTIP)); }, Relay::Event},
            {K::HEROSELLTTIP, [](W& w) { setTip(w, H::CityEvent, "herosellBtn", tip(K::HEROSELLTTIP)); },
             [](W& w) { showBtn(w, H::CityEvent, "herosellBtn", shown(K::HEROSELLTTIP)); }, Relay::Event},
            {K::FACEBOOKTIP, [](W& w) { setTip(w, H::LeftCity, "facebookBtn", tip(K::FACEBOOKTIP)); },
             [](W& w) { showBtn(w, H::LeftCity, "facebookBtn", shown(K::FACEBOOKTIP)); }, Relay::None},
            {K::BUYPHYTIP, [](W& w) { saleMark(w, "phynode", tip(K::BUYPHYTIP), true); }, nullptr, Relay::None},
            {K::BLACKACTIVITY, [](W& w) { cityMark(w, MainCityDefine::BUILD_HEISHI, tip(K::BLACKACTIVITY)); }, nullptr,
             Relay::None},
            {K::WIFIDOWN, nullptr, [](W& w) { showBtn(w, H::FieldEvent, "downloadBtn", shown(K::WIFIDOWN)); },
             Relay::Event},
            {K::MONEYCRITTIP, [](W& w) { saleMark(w, "moneynode", tip(K::MONEYCRITTIP), false); }, nullptr,
             Relay::None},
            {K::GOLDTIP, [](W& w) { saleMark(w, "glodnode", tip(K::GOLDTIP), false); }, nullptr, Relay::None},
            {K::ZHUANPANTIP, nullptr, [](W& w) { luckyWheel(w); }, Relay::Event},
            {K::GEMTITLETIP, [](W& w) { setTip(w, H::BottomCity, "treasureBtn", tip(K::GEMTITLETIP)); }, nullptr,
             Relay::None},
            {K::RANKTITLETIP, nullptr, nullptr, Relay::None},
            {K::FEEDBACKTIP, [](W& w) { setTip(w, H::CityEvent, "feedbackBtn", tip(K::FEEDBACKTIP)); },
             [](W& w) { showBtn(w, H::CityEvent, "feedbackBtn", shown(K::FEEDBACKTIP)); }, Relay::Event},
            {K::CROSSLIMITTIP, [](W& w) { setTip(w, H::CityEvent, "crosslimitBtn", tip(K::CROSSLIMITTIP)); },
             [](W& w) { showBtn(w, H::CityEvent, "crosslimitBtn", shown(K::CROSSLIMITTIP)); }, Relay::Event},
            {K::GOLDEGGTIP, [](W& w) { setTip(w, H::CityEvent, "goldeggBtn", tip(K::GOLDEGGTIP)); },
             [](W& w) { showBtn(w, H::CityEvent, "goldeggBtn", shown(K::GOLDEGGTIP)); }, Relay::Event},
            {K::GONGGAOTIP, [](W& w) { cityTip(w, MainCityDefine::BUILD_GONGGAO, tip(K::GONGGAOTIP)); }, nullptr,
             Relay::None},
            {K::LIMITPACKETTIP, [](W& w) { setTip(w, H::CityEvent, "limitpacketBtn", tip(K::LIMITPACKETTIP)); },
             [](W& w) { showBtn(w, H::CityEvent, "limitpacketBtn", shown(K::LIMITPACKETTIP)); }, Relay::Event},
            {K::DUNGEONTTIP, [](W& w) { cityTip(w, MainCityDefine::BUILD_DILAO, tip(K::DUNGEONTTIP)); }, nullptr,
             Relay::None},
            {K::HEROEXCHANGETIP, [](W& w) { cityTip(w, MainCityDefine::BUILD_HERO_EXCHANGE, true); }, nullptr,
             Relay::None},
            {K::SPEED_UP_GIFT_TIP, [](W& w) { setTip(w, H::CityEvent, "speedUpBtn", tip(K::SPEED_UP_GIFT_TIP)); },
             [](W& w) { showBtn(w, H::CityEvent, "speedUpBtn", shown(K::SPEED_UP_GIFT_TIP)); }, Relay::Event},
            {K::GUILD_HELP_TIP, [](W& w) { setTip(w, H::Normal, "helpBtn", tip(K::GUILD_HELP_TIP)); }, nullptr,
             Relay::None},
            {K::SCORE_TABLE_TIP, [](W& w) { setTip(w, H::CityEvent, "scoretableBtn", tip(K::SCORE_TABLE_TIP)); },
             [](W& w) { showBtn(w, H::CityEvent, "scoretableBtn", shown(K::SCORE_TABLE_TIP)); }, Relay::Event},
            {K::CAMP_REPORT, [](W& w) { setTip(w, H::LeftCamp, "reportBtn", tip(K::CAMP_REPORT)); }, nullptr,
             Relay::None},
            {K::LEAGUE_GATHER_TIP, [](W& w) { setTip(w, H::LeftCamp, "campbattleBtn", tip(K::LEAGUE_GATHER_TIP)); },
             nullptr, Relay::None},
            {K::LEAGUETIP, [](W& w) { setTip(w, H::Camp, "leagueBtn", tip(K::LEAGUETIP)); }, nullptr, Relay::None},
            {K::LEAGUETASKTIP, [](W& w) { setTip(w, H::Camp, "camptask", tip(K::LEAGUETASKTIP)); }, nullptr,
             Relay::None},
            {K::LEAGUELETTER,
             [](W& w) {
                 // Here the letter node itself appears and disappears, not a dot on a button. Its
                 // path must stay the same as the one bindButtons uses for the click.
                 widget::show(hud::node(w.nodeOf(H::BottomStrip), "camptip/campletter"), tip(K::LEAGUELETTER));
             },
             nullptr, Relay::None},
        };
        return table;
    }
};

// Connects the rows of the four tables to the layout and fills the lists of the top, bottom and
// right buttons. The lists are added to and not emptied first, so a second call would enter the
// buttons twice.
void MainUIWnd::bindButtons() {
    auto bind = [this](const ButtonDef& d, std::vector<engine::Ref<GameObject>>* list) {
        GameObject* go = button(d.group, d.node);
        // A button that the layout lacks is logged and passed over, and the rest are still bound.
        if (!go) {
            LoggerHelper::ErrorF("main screen: the layout has no {}/{}", pathOf(d.group), d.node);
            return;
        }
        // A place in the list is therefore not a row number: if the layout lacks crosslimitBtn,
        // feedbackBtn becomes the first entry of m_topbtns.
        if (list) {
            list->emplace_back(go);
        }
        const Click click = d.click;
        // The handler holds the window by plain pointer, so it must not run once the window is
        // gone.
        widget::onClick(go, this, [this, click](auto&) { click(*this); });
    };
    for (const auto& d : TOP_BUTTONS) {
        bind(d, &m_topbtns);
    }
    for (const auto& d : BOTTOM_BUTTONS) {
        bind(d, &m_bottomrightdisbottomBtns);
    }
    for (const auto& d : RIGHT_BUTTONS) {
        bind(d, &m_bottomrightdisrightBtns);
    }
    for (const auto& d : OTHER_BUTTONS) {
        bind(d, nullptr);
    }
    // The camp letter sits in the bottom strip, under "camptip".
    widget::onClick(hud::node(nodeOf(H::BottomStrip), "camptip/campletter"), this, [](auto&) {
        MainUIHooks::call("league war letters", &MainUIServices::send_force_letter_check_c2s);
    });
}

void MainUIWnd::onClickChat(GameObject*) {
    hud::openWnd(WndNameDefine::CHAT_WND);
}

// Leads to the same service as the worldMapBtn of the left group.
void MainUIWnd::onGoField(GameObject*) {
    MainUIHooks::call("world map", &MainUIServices::openWorldscene);
}

void MainUIWnd::onPromote(GameObject*) {
    hud::openWnd(WndNameDefine::PROMOTE_WND);
}

void MainUIWnd::onExChange(GameObject*) {
    hud::openWnd(WndNameDefine::EXCHANGE_WND_NAME);
}

void MainUIWnd::onClickActivity(GameObject*) {
    hud::openWnd(WndNameDefine::ACTIVITY_WANDERFUL_WND_NAME);
}

void MainUIWnd::onClickFirstCharge(GameObject*) {
    hud::openWnd(WndNameDefine::NEW_LIMIT_CHARGE_WND_NAME);
}

void MainUIWnd::onExitGame(GameObject*) {
    // The exit is called from the dialog's callback, so nothing ends before the dialog reports
    // back. The result handed to the callback is not read, and the second callback is left empty.
    Global::use<DialogManager>().showDialog(
        hud::lan("Common_notice_text_0005"),
        [](MessageResult) { MainUIHooks::call("exit", &MainUIServices::exitGame, true); }, nullptr);
}

// Writes the captions of the rows that have a language key. It looks the buttons up again by group
// and node and does not use the lists from bindButtons, so a button that belongs to no list gets
// its caption too.
void MainUIWnd::initFixLb() {
    auto label = [this](const ButtonDef& d) {
        if (d.label) {
            // The right column's captions stand on a plate of their own.
            GameObject* b = button(d.group, d.node);
            // The caption directly under the button is tried first, then the one on the plate. For
            // a missing button both look-ups answer none.
            UILabel* caption = hud::at<UILabel>(b, "btnLb");
            hud::setText(caption ? caption : hud::at<UILabel>(b, "lbBg/btnLb"), hud::lan(d.label));
        }
    };
    for (const auto& d : TOP_BUTTONS) {
        label(d);
    }
    for (const auto& d : BOTTOM_BUTTONS) {
        label(d);
    }
    for (const auto& d : RIGHT_BUTTONS) {
        label(d);
    }
    for (const auto& d : OTHER_BUTTONS) {
        label(d);
    }
    // The three cells are the ones saleMark switches, and their names must match the names used
    // there.
    for (const char* cell : {"phynode", "moneynode", "glodnode"}) {
        hud::setText(hud::at<UILabel>(nodeOf(H::Purchase), std::string(cell) + "/sale/activityLb"),
                     hud::lan("COMMON_DISCOUNT_SALE_STR"));
    }
}

// Runs the tip functions of the rows with this key, or of all rows when the flag is set, in which
// case the key is ignored. The scan does not stop at the first match, so several rows may share a
// key. An unknown key does nothing.
void MainUIWnd::UpdataTips(const std::string& key, bool all) {
    // A refresh that comes too early is dropped and not remembered, so the tips must be asked for
    // again after the set-up.
    if (!m_isInit) {
        return;
    }
    for (const auto& row : MainUIButtonRules::rows()) {
        if ((all || row.key == key) && row.tips) {
            row.tips(*this);
        }
    }
}

// Here an empty key stands for all rows, where UpdataTips has a flag for that. The dots are left
// alone, except where a button function sets its own, as registGift and luckyWheel do.
void MainUIWnd::UpdateBtnVisible(const std::string& key) {
    if (!m_isInit) {
        return;
    }
    // The wish for a new layout is collected during the scan and carried out once after it, when
    // the presence of all buttons is settled. With an empty key twelve rows ask for Event, yet
    // reorderTopBtn runs a single time.
    bool event = false;
    bool right = false;
    for (const auto& row : MainUIButtonRules::rows()) {
        if ((key.empty() || row.key == key) && row.buttons) {
            row.buttons(*this);
            // A relay counts just for a row whose button function has run.
            event = event || row.relay == MainUIButtonRules::Relay::Event;
            right = right || row.relay == MainUIButtonRules::Relay::Right;
        }
    }
    if (event) {
        reorderTopBtn();
    }
    if (right) {
        reorderRightBottomRightBtn();
    }
}

// Covers fewer keys than UpdataTips with its flag set: keys such as ARENATITLE and GUILDTITLE,
// whose dots sit on city plates, are left to MainCityUI::UpdataAllCityUITips. SIGN and FIRSTCHARGE
// are in the list, but their rows have no tip function. The presence of buttons is not asked here.
void MainUIWnd::UpdataAllUITips() {
    // The keys of the full refresh, in the order they are refreshed.
    static constexpr std::string_view FULL[] = {
        K::TASKTIP,           K::COMMONTASKTIP,  K::FRIENDBTN,         K::ROLEBTN,
        K::RACINGBTN,         K::PACKETBTN,      K::ACTIVITY,          K::SIGN,
        K::FIRSTCHARGE,       K::NEWGIFTTIP,     K::EMBATTLEBTN,       K::ACHIEVEBTN,
        K::HEROSELLTTIP,      K::FACEBOOKTIP,    K::BUYPHYTIP,         K::MONEYCRITTIP,
        K::GOLDTIP,           K::FEEDBACKTIP,    K::CROSSLIMITTIP,     K::GOLDEGGTIP,
        K::GONGGAOTIP,        K::LIMITPACKETTIP, K::SPEED_UP_GIFT_TIP, K::GUILD_HELP_TIP,
        K::EMAILTITLE,        K::GEMTITLETIP,    K::SCORE_TABLE_TIP,   K::CAMP_REPORT,
        K::LEAGUE_GATHER_TIP, K::LEAGUETIP,      K::LEAGUETASKTIP,     K::LEAGUELETTER,
    };
    // A new key needs a row in the table as well as a place in this list; without the row its turn
    // does nothing.
    for (std::string_view key : FULL) {
        UpdataTips(std::string(key), false);
    }
}

} // namespace kt
