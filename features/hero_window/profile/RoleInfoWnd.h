#pragma once
// The player's own profile: portrait, name, the lord's level and experience, title, guild, VIP
// level and role id, the five resources with their press tips, and the buttons to the settings,
// portrait and name changes, language, gift codes, resource overview, customer service, privacy,
// service pages and the account. It changes nothing itself; every button opens another window or
// a channel service.
#include "defs/WndNameDefine.h"
#include "engine/Ref.h"
#include "engine/ui/UIForward.h"
#include "features/hero_window/RoleWindow.h"
#include "features/mainui/HudUtil.h"
#include "world/data/BaseData.h"

#include <cstdint>
#include <string_view>

namespace kt {

class RoleInfoWnd : public RoleWindow {
public:
    static constexpr std::string_view WND = WndNameDefine::ROLE_INFO_WND_NAME;
    // The badge sprite is this prefix followed by the title level.
    static constexpr std::string_view TITLE_BADGE = "1zjm_huizhang";

    std::string_view typeName() const override { return "RoleInfoWnd"; }
    void onLoadFin() override;
    void _OnDestroy() override;

    // Listeners of the player's portrait and name.
    void onIconChange(int32_t key, const World::AttrValue& oldValue, const World::AttrValue& newValue);
    void nameChange(int32_t key, const World::AttrValue& oldValue, const World::AttrValue& newValue);
    // Opens the frame choice; no button of this window is bound to it.
    void onClickChangeFrame();

    void onSetting();
    void onChangeIcon();
    void onChangeName();
    void onLanguage();
    void onGift();
    void onInfo();
    void onHelp();
    void onPrivacy();
    void onService();
    void onAccount();
    void onClose();

    engine::Ref<engine::ui::UISprite> m_roleIcon, m_titleSp;
    engine::Ref<engine::ui::UILabel> m_titleLb, m_nameLb, m_levelLb, m_roleTitleLb, m_expLb, m_guildStrLb, m_guildLb,
        m_vipLb, m_idLb, m_phyLb, m_phyTipLb, m_languageLb, m_accountLb, m_serviceLb;
    engine::Ref<engine::ui::UIProgressBar> m_expBar;
    engine::Ref<engine::GameObject> m_helpBtn, m_privacyBtn, m_serverBtn;

private:
    void fill();
    void setFixedTexts();
    void placeLabels();

    bool is_init = false;
    hud::AttrWatch<MainCharManager> m_iconWatch;
    hud::AttrWatch<MainCharManager> m_nameWatch;
};

} // namespace kt
