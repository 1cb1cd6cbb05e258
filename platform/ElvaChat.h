#pragma once
// The customer-service chat: the SDK is started once from the configuration, told who the player
// is, and opens the conversation, the FAQ list and the privacy section behind the connecting
// overlay. Channels whose manager shows its own customer service never come here.
#include <string>

namespace kt {

class ElvaChatUtil {
public:
    ElvaChatUtil() = delete;
    static bool IsInit() { return isInit; }
    // Starts the SDK from CONFIG_OF_HS_KEY/DOMAIN/PLATFROM; an empty domain leaves it unstarted.
    static void init();
    static void login(const std::string& roleId, const std::string& roleName, const std::string& serverId);
    static void showCS(const std::string& account, const std::string& deviceId, const std::string& roleName,
                       const std::string& roleId, const std::string& serverId, const std::string& vipLevel,
                       const std::string& level);
    static void showCS(const std::string& deviceId);
    static void showFAQSection(const std::string& sectionId);
    static void showFAQ(const std::string& account, const std::string& deviceId, const std::string& roleName,
                        const std::string& roleId, const std::string& serverId, const std::string& vipLevel,
                        const std::string& level);
    static void showFAQ(const std::string& deviceId);
    // The web edition starts the hosting page's chat instead.
    static void initWebGL(const std::string& account);
    static void initWebGL(const std::string& account, const std::string& rolename, const std::string& hstag);

    static void resetForTests() { isInit = false; }

private:
    static inline bool isInit = false;
};

class ElvaChatManager {
public:
    ElvaChatManager() = delete;
    static constexpr float PAGE_DELAY_SECONDS = 0.5f;

    static void init();
    static void login();
    static void logout() { isLogin = false; }
    static void showWnd();
    static void showService();
    static void showPrivacy();
    static bool loggedIn() { return isLogin; }

    static void resetForTests() { isLogin = false; }

private:
    enum class Page { Conversation, Faq, Privacy };
    static void open(Page page);
    static inline bool isLogin = false;
};

} // namespace kt
