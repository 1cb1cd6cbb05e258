/*
 * Fills the player's profile window and answers its buttons. The first load looks up the widgets,
 * binds the buttons, starts watches on the icon and name attributes, and then writes the texts
 * before placing labels against each other. Numbers come from two stores, the character's and the
 * lord's, through helpers that turn an unreadable value into 0. After that the two watches keep
 * the icon and name current. The account, language and service buttons choose their action from
 * the platform and language settings, and the account and language captions are chosen by matching
 * tests, so the two sides must change together.
 */
#include "features/hero_window/profile/RoleInfoWnd.h"

#include "core/PlayerIds.h"
#include "core/lang/GameLanguageManager.h"
#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "defs/RoleUtil.h"
#include "defs/WndNameDefine.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "features/hero_window/points/RolePointResetWnd.h"
#include "features/items/ItemPopupSupport.h"
#include "features/login/LoginServices.h"
#include "features/login/login/LoginData.h"
#include "features/login/login/LoginManager.h"
#include "features/player/MainCharManager.h"
#include "features/player/MainLordManager.h"
#include "platform/ElvaChat.h"
#include "platform/PlatformBaseManager.h"
#include "platform/PlatformManager.h"
#include "platform/PlatformServices.h"
#include "tables/RowLookup.h"
#include "tables/pack_price_title.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/DialogManager.h"
#include "ui/windows/PopWindowManager.h"

namespace kt {

using A = AttrKeyDefine;
using engine::GameObject;
using engine::ui::UILabel;

namespace {

// A value that does not convert is logged and read as 0, so one bad attribute does not stop the
// window from loading or throw out of the icon listener. Exceptions of other types still pass
// through.
int64_t charAttr(int32_t key) {
    try {
        return Global::use<MainCharManager>().getAttrValueInt64(key);
    } catch (const World::ConvertError& e) {
        LoggerHelper::ErrorF("RoleInfoWnd: player attribute {} is not a number: {}", key, e.what());
        return 0;
    }
}

// Level and experience are read from the lord's data, which may not exist yet. They then read as
// 0, so the window shows "Lv.0" and "0/0" with a full bar.
int64_t lordAttr(int32_t key) {
    const World::BaseDataPtr& lord = Global::use<MainLordManager>().getMainLordData();
    if (!lord) {
        return 0;
    }
    try {
        return lord->getValueInt64(key);
    } catch (const World::ConvertError& e) {
        LoggerHelper::ErrorF("RoleInfoWnd: lord attribute {} is not a number: {}", key, e.what());
        return 0;
    }
}

// Both a missing character and a missing name attribute give an empty string, so the caller needs
// no check.
std::string playerName() {
    const World::BaseDataPtr& me = Global::use<MainCharManager>().getMainCharData();
    return me ? me->getValueString(A::ATTR_NAME).value_or(std::string()) : std::string();
}

bool onChannel(std::initializer_list<PlatformChannelType> channels) {
    const PlatformChannelType now = PlatformManager::Instance().curPlatform().channelType;
    for (PlatformChannelType c : channels) {
        if (c == now) {
            return true;
        }
    }
    return false;
}

// The channel's own customer service when it has one; nothing when the channel offers none; the
// common pages otherwise, also without a publisher channel.
void customerService(void (*commonPage)()) {
    if (auto* pfm = PlatformBaseManager::Instance().PF()) {
        // Asked before supportCS(), so a channel with a page of its own shows it whatever
        // supportCS() answers.
        if (pfm->supportCustomCS()) {
            pfm->showCS();
            return;
        }
        if (!pfm->supportCS()) {
            return;
        }
    }
    // Reached without a publisher channel, or with one that supports customer service but has no
    // page of its own.
    commonPage();
}

// Shared by the language button when there is no choice of languages and by the account button
// when the channel's supportUC() is false.
void restartQuestion() {
    Services<LoginHooks>::call("restart question", &LoginHooks::showRestartGameTips);
}

} // namespace

void RoleInfoWnd::onLoadFin() {
    RoleWindow::onLoadFin();
    // The base class handles each call, but the lookups, bindings and watches below are made once;
    // a repeat would bind the buttons again and refill the window.
    if (is_init) {
        return;
    }
    GameObject* root = gameObject();
    m_titleLb = UIUtils::componentAt<UILabel>(root, "titleLb");
    m_roleIcon = UIUtils::componentAt<engine::ui::UISprite>(root, "rolebgsp/roleiconbg/roleicon");
    m_nameLb = UIUtils::componentAt<UILabel>(root, "rolebgsp/rolenameLb");
    m_levelLb = UIUtils::componentAt<UILabel>(root, "rolebgsp/levelLb");
    m_roleTitleLb = UIUtils::componentAt<UILabel>(root, "rolebgsp/roletitleLb");
    m_titleSp = UIUtils::componentAt<engine::ui::UISprite>(root, "rolebgsp/titleSp");
    m_expLb = UIUtils::componentAt<UILabel>(root, "rolebgsp/expParBg/expLb");
    m_expBar = UIUtils::componentAt<engine::ui::UIProgressBar>(root, "rolebgsp/expParBg/expParFore");
    m_guildStrLb = UIUtils::componentAt<UILabel>(root, "rolebgsp/guildstrLb");
    m_guildLb = UIUtils::componentAt<UILabel>(root, "rolebgsp/guildLb");
    m_vipLb = UIUtils::componentAt<UILabel>(root, "rolebgsp/vipLevelLb");
    m_idLb = UIUtils::componentAt<UILabel>(root, "rolebgsp/idLb");
    m_phyLb = UIUtils::componentAt<UILabel>(root, "middle/phyLb");
    m_phyTipLb = UIUtils::componentAt<UILabel>(root, "middle/phytipLb");
    m_languageLb = UIUtils::componentAt<UILabel>(root, "bottom/guoqiBtn/btnLb");
    m_accountLb = UIUtils::componentAt<UILabel>(root, "bottom/accountBtn/btnLb");
    m_serviceLb = UIUtils::componentAt<UILabel>(root, "bottom/serverbtn/btnLb");
    // These three are kept as objects rather than labels because fill() switches them on and off
    // as a whole.
    m_helpBtn = root->findChild("bottom/helpbtn");
    m_privacyBtn = root->findChild("bottom/privacybtn");
    m_serverBtn = root->findChild("bottom/serverbtn");

    widget::onRelease(root->findChild("closebtn"), this, [](RoleInfoWnd& w) { w.onClose(); });
    struct Binding {
        const char* path;
        void (RoleInfoWnd::*fn)();
    };
    // Pairs a path in the layout with the member function its click runs. A further button needs a
    // row here and a handler without parameters.
    static constexpr Binding BUTTONS[] = {
        {"rolebgsp/changeiconBtn", &RoleInfoWnd::onChangeIcon},
        {"rolebgsp/changenameBtn", &RoleInfoWnd::onChangeName},
        {"bottom/settingbtn", &RoleInfoWnd::onSetting},
        {"bottom/accountBtn", &RoleInfoWnd::onAccount},
        {"bottom/infoBtn", &RoleInfoWnd::onInfo},
        {"bottom/giftbtn", &RoleInfoWnd::onGift},
        {"bottom/helpbtn", &RoleInfoWnd::onHelp},
        {"bottom/privacybtn", &RoleInfoWnd::onPrivacy},
        {"bottom/serverbtn", &RoleInfoWnd::onService},
        {"bottom/guoqiBtn", &RoleInfoWnd::onLanguage},
    };
    for (const Binding& b : BUTTONS) {
        // The member pointer is copied into the handler, which outlives this loop and so must not
        // refer to the loop variable.
        widget::onClick(root->findChild(b.path), this, [fn = b.fn](RoleInfoWnd& w) { (w.*fn)(); });
    }
    const std::shared_ptr<MainCharManager> mc = hud::playerStore();
    // Both listeners point at this window, so _OnDestroy() has to stop them.
    m_iconWatch.start(mc, A::ATTR_ICON, World::AttrListener::of(this, &RoleInfoWnd::onIconChange));
    m_nameWatch.start(mc, A::ATTR_NAME, World::AttrListener::of(this, &RoleInfoWnd::nameChange));
    is_init = true;

    // The order matters: placeLabels() works on labels whose texts come partly from fill() and
    // partly from setFixedTexts().
    fill();
    setFixedTexts();
    placeLabels();
}

// The watches stop before the base class tears the window down, so no attribute change reaches a
// window that is going away.
void RoleInfoWnd::_OnDestroy() {
    m_iconWatch.stop();
    m_nameWatch.stop();
    RoleWindow::_OnDestroy();
}

void RoleInfoWnd::fill() {
    GameObject* root = gameObject();
    RoleUtil::setRoleIconSp(m_roleIcon.get(), static_cast<int32_t>(charAttr(A::ATTR_ICON)));
    // The title number is used three times below: for the look of the name, for the row that holds
    // the title's name, and as the ending of the badge sprite's name.
    const auto title = static_cast<int32_t>(charAttr(A::ATTR_SELF_TITLE));
    widget::setPlayerText(m_nameLb.get(), playerName());
    RoleUtil::setRoleNameByTitle(m_nameLb.get(), title);
    widget::setText(m_levelLb.get(), "Lv." + std::to_string(lordAttr(A::ATTR_LEVEL)));

    const auto* row = Proto::findRow<Proto::title_contrast_proto>(int64_t{title}, "the profile shows no title name");
    // A title without a row leaves the label empty, while the badge below is still chosen by the
    // number alone.
    widget::setText(m_roleTitleLb.get(), row ? row->name : std::string());
    if (m_titleSp) {
        m_titleSp->setSpriteName(std::string(TITLE_BADGE) + std::to_string(title));
    }

    const int64_t exp = lordAttr(A::ATTR_SELF_EXP);
    const int64_t need = lordAttr(A::ATTR_SELF_UPEXP);
    widget::setText(m_expLb.get(), std::to_string(exp) + "/" + std::to_string(need));
    // With 50 of 200 the bar stands at 0.25. Both counts are integers, so without the casts the
    // division would give 0 until the level is full.
    if (m_expBar) {
        // At the top level nothing more is needed: the bar stands full rather than dividing by 0.
        m_expBar->setValue(need > 0 ? static_cast<float>(static_cast<double>(exp) / static_cast<double>(need)) : 1.0f);
    }

    // An empty optional is also the fallback given to callOr, so having no guild and having no
    // answer from the platform both show the "no guild" text. A real guild name goes through
    // setPlayerText, like the player's name.
    const std::optional<std::string> guild =
        PlatformHooks::callOr("guild", &PlatformServices::guildName, std::optional<std::string>{});
    if (guild) {
        widget::setPlayerText(m_guildLb.get(), *guild);
    } else {
        widget::setText(m_guildLb.get(), lan("FRIEND_LANGUAGE_GUILD_EMPTY"));
    }

    fillRoleResources(root, false);
    widget::setText(m_phyTipLb.get(), lan("ROLE_LANGUAGE_INFO_PHY_RECOVER_STR"));
    // Comes after both texts are set. In Arabic the tip is not moved and keeps the place the
    // layout gives it.
    if (!GameLanguageManager::Instance().isArabic()) {
        UIUtils::SetNameLevelPos(m_phyLb.get(), m_phyTipLb.get(), 50);
    }

    // Uses the same test as onLanguage(), so the caption agrees with the click: a language choice
    // where several are supported, otherwise the return to login.
    widget::setText(m_languageLb.get(),
                    lan(GameLanguageManager::SupportMutilLan() ? "Common_Lanugage_Value_Str" : "DIALOG_RETURN_LOGIN"));
    // Must come before the channel check, which may hide the button again; the other way round,
    // help would reappear on that channel.
    if (m_helpBtn) {
        m_helpBtn->SetActive(true);
    }
    if (onChannel({PlatformChannelType::Android_Zenra})) {
        for (GameObject* go : {m_helpBtn.get(), m_privacyBtn.get(), m_serverBtn.get()}) {
            if (go) {
                go->SetActive(false);
            }
        }
    }
}

void RoleInfoWnd::setFixedTexts() {
    GameObject* root = gameObject();
    widget::setText(m_titleLb.get(), lan("ROLEINFO_LANGUAGE_TITLE_STR"));
    widget::setText(widget::labelAt(root, "bottom/infoBtn/btnLb"), lan("ROLEINFO_LANGUAGE_TITLE_STR"));
    widget::setText(widget::labelAt(root, "bottom/settingbtn/btnLb"), lan("ROLEINFO_LANGUAGE_SETTING_STR"));
    widget::setText(widget::labelAt(root, "bottom/helpbtn/btnLb"), lan("ROLEINFO_LANGUAGE_HELP_STR"));
    // The caption follows the branches of onAccount(). It reads "return to login" when the
    // platform needs the account system, or when a publisher channel is present whose supportUC()
    // is false. With neither, as when there is no publisher channel, the account caption stays.
    std::string account =
        lan(PlatformManager::Instance().curPlatform().NeedAccountSystem ? "DIALOG_RETURN_LOGIN"
                                                                        : "ROLEINFO_LANGUAGE_ACCOUNT_STR");
    if (auto* pfm = PlatformBaseManager::Instance().PF(); pfm && !pfm->supportUC()) {
        account = lan("DIALOG_RETURN_LOGIN");
    }
    widget::setText(m_accountLb.get(), account);
    widget::setText(widget::labelAt(root, "bottom/giftbtn/btnLb"), lan("ROLEINFO_LANGUAGE_GIFT_STR"));
    widget::setText(widget::labelAt(root, "bottom/privacybtn/btnLb"), lan("ROLE_INFO_PRIVICYBTN_STR"));
    // The fallback is a literal that does not go through the language table, so it reads "FAQ" in
    // each language.
    widget::setText(m_serviceLb.get(), onChannel({PlatformChannelType::Android_Dastor, PlatformChannelType::IOS_Dastor})
                                           ? lan("ROLE_INFO_SERVERBTN_STR")
                                           : std::string("FAQ"));
    // The colon is a language text of its own, so the guild caption ends with the mark the current
    // language uses.
    const std::string colon = lan("Common_ChineseMaohao_STR");
    widget::setText(m_guildStrLb.get(), lan("ROLEINFO_LANGUAGE_GUILD_STR") + colon);
    // Without an answer from the platform the level falls back to 0 and the label reads "VIP0".
    const int32_t vip = PlatformHooks::callOr("VIP level", &PlatformServices::vipLevel, 0);
    widget::setText(m_vipLb.get(), "VIP" + std::to_string(vip));
    widget::setText(m_idLb.get(), "ID:" + PlayerIds::role().text());
}

// Needs the texts of all four labels in place: the guild and title names come from fill(), the
// guild caption and VIP level from setFixedTexts().
void RoleInfoWnd::placeLabels() {
    UIUtils::SetNameLevelPos(m_guildStrLb.get(), m_guildLb.get(), 10);
    UIUtils::SetNameLevelPos(m_roleTitleLb.get(), m_vipLb.get(), 70);
}

// Reads the icon back from the store instead of using the value passed in, so a value that is not
// a number is handled by charAttr() as on the first fill.
void RoleInfoWnd::onIconChange(int32_t, const World::AttrValue&, const World::AttrValue&) {
    RoleUtil::setRoleIconSp(m_roleIcon.get(), static_cast<int32_t>(charAttr(A::ATTR_ICON)));
}

void RoleInfoWnd::nameChange(int32_t, const World::AttrValue&, const World::AttrValue& newValue) {
    // The new name only: its title colour stays as it was set.
    widget::setPlayerText(m_nameLb.get(), newValue.toString());
}

void RoleInfoWnd::onClickChangeFrame() {
    Global::use<PopWindowManager>().open(WndNameDefine::CHANGEROLEFRAME_WND_NAME, {});
}

void RoleInfoWnd::onSetting() {
    Global::use<PopWindowManager>().open(WndNameDefine::SETTING_WND_NAME, {});
}

void RoleInfoWnd::onChangeIcon() {
    Global::use<PopWindowManager>().open(WndNameDefine::CHANGEROLEICONANDFRAME_WND_NAME, {});
}

void RoleInfoWnd::onChangeName() {
    Global::use<PopWindowManager>().open(WndNameDefine::CHANGEROLEGENDER_WND_NAME, {int32_t{0}});
}

void RoleInfoWnd::onLanguage() {
    if (GameLanguageManager::SupportMutilLan()) {
        Global::use<PopWindowManager>().open(WndNameDefine::LANGUAGE_SETTING_WND_NAME, {});
    } else {
        restartQuestion();
    }
}

void RoleInfoWnd::onGift() {
    Global::use<PopWindowManager>().open(WndNameDefine::GIFT_CODE_WND_NAME, {});
}

void RoleInfoWnd::onInfo() {
    Global::use<PopWindowManager>().open(WndNameDefine::ROLE_RESINFO_WND_NAME, {});
}

// Help, privacy and service differ only in the common page they pass on. On a channel with its own
// customer service all three lead to that, and on a channel that offers none all three do nothing.
void RoleInfoWnd::onHelp() {
    customerService(&ElvaChatManager::showWnd);
}

void RoleInfoWnd::onPrivacy() {
    customerService(&ElvaChatManager::showPrivacy);
}

void RoleInfoWnd::onService() {
    customerService(&ElvaChatManager::showService);
}

// Tries three ways in order: a dialog when the platform needs the account system, then the
// publisher channel's own handling, then the account window when there is no such channel.
void RoleInfoWnd::onAccount() {
    if (PlatformManager::Instance().curPlatform().NeedAccountSystem) {
        DialogArgs d;
        auto restart = [](MessageResult) { Services<LoginHooks>::call("game start", &LoginHooks::restartGame, false); };
        // The left button restarts the game in both dialogs; the branches below set the texts and
        // what the other buttons do.
        d.btnLeftFunc = restart;
        // For a visitor, the right button and the close button both open the registration gift
        // window, so the left button alone leaves the game. For other accounts no function is set
        // for the right button.
        if (Global::use<LoginManager>().curAccountIsVisit()) {
            d.info = lan("Common_exit_visit_game");
            d.btnLeftstr = lan("Common_exit_game_yes");
            d.btnRightstr = lan("Common_exitvisit_game_no");
            d.IsShowcloseBtn = true;
            auto registGift = [](MessageResult) {
                Global::use<PopWindowManager>().open(WndNameDefine::LOGIN_REGIST_GIFT, {});
            };
            d.btnRightFunc = registGift;
            d.closeFunc = registGift;
        } else {
            d.info = lan("Common_exit_game_account");
            d.btnLeftstr = lan("Common_notice_text_0001");
            d.btnRightstr = lan("Common_notice_text_0002");
        }
        Global::use<DialogManager>().ShowTopDialog(d);
        return;
    }
    if (auto* pfm = PlatformBaseManager::Instance().PF()) {
        // A channel without this support gets the restart question, which matches the "return to
        // login" caption set in setFixedTexts().
        if (pfm->supportUC()) {
            pfm->showUC();
        } else {
            restartQuestion();
        }
        return;
    }
    Global::use<PopWindowManager>().open(WndNameDefine::ACCOUNT_INFO_WND, {});
}

void RoleInfoWnd::onClose() {
    closeWindow(WND);
}

} // namespace kt
