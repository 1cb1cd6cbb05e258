/*
 * Supplies the names used to find configuration files, sections and records, plus two settings
 * that can change at run time. The constants hold names, not configured values: a caller passes a
 * section and a key to ConfigFileParser::getValue and gets the file's text back, or an empty
 * string when there is no such record. The parser itself reads SECTION_MESSAGE and Language from
 * here to decide on Arabic shaping, so Language has to be set before messages are fetched.
 */
#pragma once
// The application configuration's file and section names, and the language in use.
#include <cstdint>

namespace kt {

// The game languages; the numbers are stored on the device and sent to services.
enum class ELanguage : int32_t {
    // Each number is written out so that adding or moving a line can't shift the others. Numbering
    // starts at 1, so a zero-initialized ELanguage matches no enumerator.
    EN = 1,
    // The one language ConfigFileParser::getValue treats apart: while it is in use, non-empty
    // MESSAGE texts go through the shaping service.
    AR = 2,
    KO = 3,
    JA = 4,
    FR = 5,
    RU = 6,
    DE = 7,
    TR = 8,
    ES = 9,
    PT = 10,
    ZH_CN = 11,
    ZH_TW = 12,
    INA = 13,
    VN = 14,
    TH = 15,
    IT = 16,
    DU = 17,
    PO = 18,
    // The highest number taken; the next language gets 20. A cast from a stored integer is not
    // checked by the language, so 0 or 20 would give an ELanguage that matches none of these
    // names.
    MA = 19,
};

class AppConfig {
public:
    // A bare file name: parseWithFilePath opens its argument as given, so the caller puts the
    // folder in front.
    static constexpr const char* CONFIG_FILE = "config.ini";
    static constexpr const char* DEBUG_CONFIG_FILE = "debug_config.ini";
    // A pattern, not a file name, until {0} is filled in; the argument 11 gives
    // config_extend_11.ini.
    static constexpr const char* CONFIG_EXTEND_FILE = "config_extend_{0}.ini";
    // Section names are written without brackets because the parser strips them: the line
    // [SETTING] is stored under SETTING.
    static constexpr const char* SECTION_SETTING = "SETTING";
    // getValue compares the requested section with this name, so texts kept under another section
    // are returned unshaped.
    static constexpr const char* SECTION_MESSAGE = "MESSAGE";
    static constexpr const char* SECTION_HOST = "HOST";
    static constexpr const char* ASSET_FILE_HEAD = "file:///";
    // Ends in a slash so a relative path can be appended as it is: QxResources/ plus files.xml is
    // QxResources/files.xml.
    static constexpr const char* RESOURCE_FOLDER = "QxResources/";

    // Keys of section SETTING.
    static constexpr const char* CONFIG_OF_PLATFORM_NAME = "CONFIG_OF_PLATFORM_NAME";
    // The key strings repeat their constants' names, so one search finds both the code and the
    // file's record. Renaming a string here without changing the files makes lookups come back
    // empty.
    static constexpr const char* CONFIG_OF_CHANNEL_NAME = "CONFIG_OF_CHANNEL_NAME";
    // The parser returns text and does not convert it to a bool, so a switch like this has to be
    // interpreted by its reader. A missing record and IS_DEBUG=; both read as an empty string.
    static constexpr const char* IS_DEBUG = "IS_DEBUG";
    static constexpr const char* IS_CHARGE_DEBUG = "IS_CHARGE_DEBUG";
    // Address values may contain equals signs, semicolons and number signs: a record is split at
    // its first equals sign, ends at its last semicolon, and is a comment only when the line
    // starts with #. The record K=a?x=1; gives a?x=1.
    static constexpr const char* CONFIG_OF_DEFAULT_CDN_URL = "CONFIG_OF_DEFAULT_CDN_URL";
    // A record that is present in the file can still read as empty: parsing stops at the first
    // malformed line, and records after it are not loaded.
    static constexpr const char* CONFIG_OF_GET_CDN_URL = "CONFIG_OF_GET_CDN_URL";
    static constexpr const char* CONFIG_OF_CHECK_SERVER_GATE = "CONFIG_OF_CHECK_SERVER_GATE";
    static constexpr const char* CONFIG_OF_REVIEW_FLAG_URL = "CONFIG_OF_REVIEW_FLAG_URL";
    static constexpr const char* CONFIG_OF_REVIEW_SERVER_LIST_ADDR = "CONFIG_OF_REVIEW_SERVER_LIST_ADDR";
    static constexpr const char* CONFIG_OF_SERVER_LIST_DOWNLOAD_ADDR = "CONFIG_OF_SERVER_LIST_DOWNLOAD_ADDR";
    static constexpr const char* CONFIG_OF_GET_SERVER_LIST_WITH_ROLE_URL = "CONFIG_OF_GET_SERVER_LIST_WITH_ROLE_URL";
    static constexpr const char* CONFIG_OF_GET_LAST_SERVER_URL = "CONFIG_OF_GET_LAST_SERVER_URL";
    static constexpr const char* CONFIG_OF_SEND_ACCOUNT_SELECT_SERVER_URL = "CONFIG_OF_SEND_ACCOUNT_SELECT_SERVER_URL";
    static constexpr const char* CONFIG_OF_ACCOUNT_SERVER = "CONFIG_OF_ACCOUNT_SERVER";
    static constexpr const char* CONFIG_OF_CHARGE_SERVER = "CONFIG_OF_CHARGE_SERVER";
    static constexpr const char* CONFIG_OF_CHARGE_SUFFIX = "CONFIG_OF_CHARGE_SUFFIX";
    static constexpr const char* CONFIG_OF_SUPPORT_MYCARD = "CONFIG_OF_SUPPORT_MYCARD";
    static constexpr const char* CONFIG_OF_MYCARD_HOST = "CONFIG_OF_MYCARD_HOST";
    static constexpr const char* CONFIG_OF_SUPPORT_BLUEPAY = "CONFIG_OF_SUPPORT_BLUEPAY";
    static constexpr const char* CONFIG_OF_BLUEPAY_HOST = "CONFIG_OF_BLUEPAY_HOST";
    static constexpr const char* CONFIG_OF_SUPPORT_ONESTORE = "CONFIG_OF_SUPPORT_ONESTORE";
    static constexpr const char* CONFIG_OF_SUPPORT_DEFAULT_RMB = "CONFIG_OF_SUPPORT_DEFAULT_RMB";
    static constexpr const char* CONFIG_OF_ANNOUNCEMENT_REQUEST_URL = "CONFIG_OF_ANNOUNCEMENT_REQUEST_URL";
    static constexpr const char* CONFIG_OF_CHECK_INV_CODE_URL = "CONFIG_OF_CHECK_INV_CODE_URL";
    static constexpr const char* CONFIG_OF_GM_MAIL_SERVER = "CONFIG_OF_GM_MAIL_SERVER";
    static constexpr const char* CONFIG_OF_CHAT_VOICE_URL = "CONFIG_OF_CHAT_VOICE_URL";
    static constexpr const char* CONFIG_OF_TRANSLATE_SERVER_URL = "CONFIG_OF_TRANSLATE_SERVER_URL";
    static constexpr const char* CONFIG_OF_CHECK_ACCOUNT_SWITCH = "CONFIG_OF_CHECK_ACCOUNT_SWITCH";
    static constexpr const char* CONFIG_OF_LOG_FILE_UPLOAD_URL = "CONFIG_OF_LOG_FILE_UPLOAD_URL";
    static constexpr const char* CONFIG_OF_UPLOAD_DEVICE_URL = "CONFIG_OF_UPLOAD_DEVICE_URL";
    static constexpr const char* CONFIG_OF_PUSH_SERVER_URL = "CONFIG_OF_PUSH_SERVER_URL";
    static constexpr const char* CONFIG_OF_CHECK_LAN_URL = "CONFIG_OF_CHECK_LAN_URL";
    static constexpr const char* CONFIG_OF_MUTIL_LANGUAGE_OFF = "CONFIG_OF_MUTIL_LANGUAGE_OFF";
    // Reading this record does not change Language; the caller has to convert the text and assign
    // it, and until something does, Language stays EN.
    static constexpr const char* CONFIG_OF_DEFAULT_LANGUAGE = "CONFIG_OF_DEFAULT_LANGUAGE";
    static constexpr const char* CONFIG_OF_SKIP_DOWNLOAD_BUNDLE = "CONFIG_OF_SKIP_DOWNLOAD_BUNDLE";
    static constexpr const char* CONFIG_OF_FULL_RESOURCE = "CONFIG_OF_FULL_RESOURCE";
    // Comes back as text; test for an empty result before converting, since std::stoi throws on an
    // empty string.
    static constexpr const char* CONFIG_OF_RETRY_DOWNLOAD_VERSION_FILE_SECOND =
        "CONFIG_OF_RETRY_DOWNLOAD_VERSION_FILE_SECOND";
    static constexpr const char* CONFIG_OF_HS_DOMAIN = "CONFIG_OF_HS_DOMAIN";
    static constexpr const char* CONFIG_OF_HS_KEY = "CONFIG_OF_HS_KEY";
    static constexpr const char* CONFIG_OF_HS_PLATFROM = "CONFIG_OF_HS_PLATFROM";
    static constexpr const char* CONFIG_OF_ELVA_FAQ_ID = "CONFIG_OF_ELVA_FAQ_ID";
    static constexpr const char* CONFIG_OF_FACEBOOK_APP_ID = "CONFIG_OF_FACEBOOK_APP_ID";
    static constexpr const char* CONFIG_OF_FACEBOOK_CLOSE = "CONFIG_OF_FACEBOOK_CLOSE";
    static constexpr const char* CONFIG_OF_FACEBOOK_LINK_URL = "CONFIG_OF_FACEBOOK_LINK_URL";
    static constexpr const char* CONFIG_OF_FACEBOOK_LINK_ID = "CONFIG_OF_FACEBOOK_LINK_ID";
    static constexpr const char* CONFIG_OF_MARKET_URL = "CONFIG_OF_MARKET_URL";
    static constexpr const char* CONFIG_OF_IOS_REVIEW_URL = "CONFIG_OF_IOS_REVIEW_URL";
    static constexpr const char* CONFIG_OF_LOGO_RES_NAME = "CONFIG_OF_LOGO_RES_NAME";
    static constexpr const char* CONFIG_OF_LOGO_PATH = "CONFIG_OF_LOGO_PATH";
    static constexpr const char* CONFIG_OF_LOGIN_BG_NAME = "CONFIG_OF_LOGIN_BG_NAME";
    static constexpr const char* CONFIG_OF_PLATFORM_SYPELMAR_APP_ID = "CONFIG_OF_PLATFORM_SYPELMAR_APP_ID";
    static constexpr const char* CONFIG_OF_PLATFORM_SYPELMAR_APP_KEY = "CONFIG_OF_PLATFORM_SYPELMAR_APP_KEY";
    // The host of the developer-switch check ("/ip/show"), with its port when it has one.
    static constexpr const char* CONFIG_OF_DEBUG_CHECK_HOST = "CONFIG_OF_DEBUG_CHECK_HOST";

    // Keys of section MESSAGE: texts shown before the language tables are loaded.
    static constexpr const char* CONFIG_OF_EXIT_GAME_DIALOG_MESSAGE = "CONFIG_OF_EXIT_GAME_DIALOG_MESSAGE";
    // MESSAGE keys also use the CONFIG_OF_ prefix, so the prefix does not tell the section. Asking
    // for this key under SETTING finds nothing unless a record was put there too.
    static constexpr const char* CONFIG_OF_EXIT_GAME_DIALOG_BUTTON_OK = "CONFIG_OF_EXIT_GAME_DIALOG_BUTTON_OK";
    static constexpr const char* CONFIG_OF_EXIT_GAME_DIALOG_BUTTON_CANCEL = "CONFIG_OF_EXIT_GAME_DIALOG_BUTTON_CANCEL";
    static constexpr const char* CONFIG_OF_CN_TIPS_MSG = "CONFIG_OF_CN_TIPS_MSG";
    static constexpr const char* VERSIONUP_MSG_DOWN_VERSION_FILE = "VERSIONUP_MSG_DOWN_VERSION_FILE";
    static constexpr const char* VERSIONUP_MSG_VERSIONUP_FINISH = "VERSIONUP_MSG_VERSIONUP_FINISH";
    static constexpr const char* CONFIG_OF_LOADING_GAME_MSG = "CONFIG_OF_LOADING_GAME_MSG";
    static constexpr const char* CONFIG_OF_INIT_DATA_MSG = "CONFIG_OF_INIT_DATA_MSG";
    static constexpr const char* CONFIG_OF_EXIT_GAME_RESTART_GAME_DIALOG_MESSAGE =
        "CONFIG_OF_EXIT_GAME_RESTART_GAME_DIALOG_MESSAGE";
    static constexpr const char* VERSIONUP_MSG_DOWN_VER_FILE_FINISH = "VERSIONUP_MSG_DOWN_VER_FILE_FINISH";
    static constexpr const char* VERSIONUP_MSG_DOWN_VER_FILE_ERROR = "VERSIONUP_MSG_DOWN_VER_FILE_ERROR";
    // A text has to fit on one line, because a line feed ends the record. A backslash followed by
    // n is not decoded by the parser and stays two characters.
    static constexpr const char* VERSION_MSG_VERSION_LOADING = "VERSION_MSG_VERSION_LOADING";
    static constexpr const char* VERSION_MSG_VERSION_XML_START = "VERSION_MSG_VERSION_XML_START";
    static constexpr const char* VERSION_MSG_VERSION_LOADING_RETRY = "VERSION_MSG_VERSION_LOADING_RETRY";
    static constexpr const char* VERSION_MSG_ENTER_GAME_STORE_UPDATE_GAME = "VERSION_MSG_ENTER_GAME_STORE_UPDATE_GAME";
    static constexpr const char* VERSION_MSG_GAME_SERVER_UPDATING = "VERSION_MSG_GAME_SERVER_UPDATING";
    static constexpr const char* VERSION_MSG_VERSION_FILE_NO_SAVE = "VERSION_MSG_VERSION_FILE_NO_SAVE";
    static constexpr const char* VERSION_MSG_VERSION_FILE_NO_UNZIP = "VERSION_MSG_VERSION_FILE_NO_UNZIP";
    static constexpr const char* VERSION_MSG_UNZIP_BUNDLE_TIPS = "VERSION_MSG_UNZIP_BUNDLE_TIPS";
    static constexpr const char* CONFIG_OF_EXIT_GAME_DELETE_OLD_VERSION_DIALOG_MESSAGE =
        "CONFIG_OF_EXIT_GAME_DELETE_OLD_VERSION_DIALOG_MESSAGE";
    static constexpr const char* VERSION_MSG_UPDATE_GAME_DIALOG_TITLE = "VERSION_MSG_UPDATE_GAME_DIALOG_TITLE";
    static constexpr const char* VERSION_MSG_UPDATE_GAME_DIALOG_MESSAGE = "VERSION_MSG_UPDATE_GAME_DIALOG_MESSAGE";
    static constexpr const char* VERSION_MSG_UPDATE_GAME_DIALOG_BUTTON_OK = "VERSION_MSG_UPDATE_GAME_DIALOG_BUTTON_OK";
    static constexpr const char* VERSION_MSG_UPDATE_GAME_DIALOG_BUTTON_CANCEL =
        "VERSION_MSG_UPDATE_GAME_DIALOG_BUTTON_CANCEL";
    static constexpr const char* VERSION_MSG_UPDATE_VERSION_DIALOG_TITLE = "VERSION_MSG_UPDATE_VERSION_DIALOG_TITLE";
    // This text and its _END partner are separate records: each is trimmed and, for Arabic, shaped
    // on its own, so a blank at the seam is lost and joining them is left to the caller.
    static constexpr const char* VERSION_MSG_UPDATE_VERSION_DIALOG_MESSAGE_BEGIN =
        "VERSION_MSG_UPDATE_VERSION_DIALOG_MESSAGE_BEGIN";
    static constexpr const char* VERSION_MSG_UPDATE_VERSION_DIALOG_MESSAGE_END =
        "VERSION_MSG_UPDATE_VERSION_DIALOG_MESSAGE_END";
    static constexpr const char* VERSION_MSG_UPDATE_VERSION_DIALOG_BUTTON_OK =
        "VERSION_MSG_UPDATE_VERSION_DIALOG_BUTTON_OK";
    static constexpr const char* VERSION_MSG_UPDATE_VERSION_DIALOG_BUTTON_CANCEL =
        "VERSION_MSG_UPDATE_VERSION_DIALOG_BUTTON_CANCEL";
    static constexpr const char* VERSION_MSG_RESTART_GAME = "VERSION_MSG_RESTART_GAME";
    static constexpr const char* VERSION_MSG_QUIT_BUTTON = "VERSION_MSG_QUIT_BUTTON";
    static constexpr const char* VERSION_MSG_START_DOWNLOAD = "VERSION_MSG_START_DOWNLOAD";
    static constexpr const char* VERSION_MSG_DOWNLOADING = "VERSION_MSG_DOWNLOADING";
    static constexpr const char* VERSION_MSG_DOWNLOAD_FAILD = "VERSION_MSG_DOWNLOAD_FAILD";
    static constexpr const char* VERSION_MSG_DOWNLOAD_PAUSE = "VERSION_MSG_DOWNLOAD_PAUSE";
    static constexpr const char* VERSION_MSG_DOWNLOAD_WAITING = "VERSION_MSG_DOWNLOAD_WAITING";
    static constexpr const char* VERSION_MSG_DOWNLOAD_SUCCESS = "VERSION_MSG_DOWNLOAD_SUCCESS";
    static constexpr const char* VERSION_MSG_FAILD_TIPS = "VERSION_MSG_FAILD_TIPS";
    static constexpr const char* VERSION_MSG_UNZIP_FAILD_TIPS = "VERSION_MSG_UNZIP_FAILD_TIPS";
    static constexpr const char* VERSION_MSG_DOWNLOAD_MANAGER_ERROR = "VERSION_MSG_DOWNLOAD_MANAGER_ERROR";
    static constexpr const char* VERSION_MSG_EXIT_TIPS = "VERSION_MSG_EXIT_TIPS";
    static constexpr const char* VERSION_MSG_OK_BUTTON = "VERSION_MSG_OK_BUTTON";
    static constexpr const char* VERSION_MSG_CANCEL_BUTTON = "VERSION_MSG_CANCEL_BUTTON";
    static constexpr const char* CONFIG_OF_YYB_RELOGIN = "CONFIG_OF_YYB_RELOGIN";
    static constexpr const char* CONFIG_OF_YYB_PROCESS_MSG = "CONFIG_OF_YYB_PROCESS_MSG";
    static constexpr const char* CONFIG_OF_YYB_GEN_ORDER_FIALD_MSG = "CONFIG_OF_YYB_GEN_ORDER_FIALD_MSG";
    static constexpr const char* CONFIG_OF_YYB_CHARGE_MSG = "CONFIG_OF_YYB_CHARGE_MSG";
    static constexpr const char* CONFIG_OF_YYB_USE_BALANCE_MSG = "CONFIG_OF_YYB_USE_BALANCE_MSG";
    static constexpr const char* CONFIG_OF_YYB_RESULT_PENDING_MSG = "CONFIG_OF_YYB_RESULT_PENDING_MSG";

    // The language in use; decides whether MESSAGE values are shaped for right-to-left display.
    static inline ELanguage Language = ELanguage::EN;
    // Starts true in every process. As an inline static it is one variable shared by all
    // translation units, and a change lasts until another assignment or the end of the process.
    static inline bool IS_NEED_UPDATE = true;
};

} // namespace kt
