#pragma once
// The settings feature's manager: the device's on/off switches and the services that obey them
// (sound, the stamina notices, auto battle), the windows of the feature (settings, gift code,
// language choice, renaming and the rename card purchase), and the gift-code and renaming
// requests with their replies.
//
// The gift code goes out exactly as typed; the new name reaches the player's attributes through
// the server's attribute messages, never through the rename reply.
#include "core/BaseManager.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "features/settings/SettingData.h"
#include "net/ManagerPacket.h"

#include <cstdint>
#include <string>

namespace qz_net {
struct giftcard_errno_s2c;
struct giftcard_rewards_s2c;
struct pay_to_rename_success_s2c;
struct buy_rename_card_success_s2c;
} // namespace qz_net

namespace kt {

class SettingManager;
class SettingWnd;
class GiftCodeWnd;
class LanguageSettingWnd;
class ChangeNameWnd;
class ChangeNameTipsWnd;

// Builds the requests and binds the reply handlers.
class SettingPacket : public ManagerPacket<SettingManager> {
public:
    explicit SettingPacket(SettingManager* mgr);

    void send_giftcard_get_c2s(const std::string& code);
    void send_pay_to_rename_c2s(const std::string& name);
    void send_buy_rename_card_c2s();
};

class SettingManager : public BaseManager<SettingManager> {
public:
    SettingManager();

    // The switch queries of the services that obey them.
    bool getEffectSoundOpen() const;
    bool getBgSoundOpen() const;
    bool getPhyFullOpen() const;
    bool getPhyGetOpen() const;
    // Off while a tutorial guide runs, whatever is stored.
    bool getAutoBattleOpen() const;
    // The battle screen's auto button.
    void setAutoBattleTag(SettingOpenTag tag);
    SettingData& data() { return m_data; }

    void send_giftcard_get_c2s(const std::string& code);
    void send_pay_to_rename_c2s(const std::string& name);
    void send_buy_rename_card_c2s();

    void recv_giftcard_rewards_s2c(const qz_net::giftcard_rewards_s2c& msg);
    void recv_pay_to_rename_success_s2c(const qz_net::pay_to_rename_success_s2c& msg);
    void recv_buy_rename_card_success_s2c(const qz_net::buy_rename_card_success_s2c& msg);

    // The open windows (none when closed).
    engine::Ref<SettingWnd> m_settingwnd;
    engine::Ref<GiftCodeWnd> m_giftcodewnd;
    engine::Ref<LanguageSettingWnd> m_languagesettingwnd;
    engine::Ref<ChangeNameWnd> m_changenamewnd;
    engine::Ref<ChangeNameTipsWnd> m_changenametipwnd;

private:
    void registerWindows();

    SettingPacket m_packet;
    SettingData m_data;
};

} // namespace kt
