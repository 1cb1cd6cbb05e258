#include "core/tables/TableLanguage.h"

#include "engine/Application.h"
#include "engine/PlayerPrefs.h"

#include <array>

namespace kt {

namespace {
int32_t g_current = TableLanguage::lan(ELanguage::EN);
TableLanguage::Provider g_provider;
} // namespace

int32_t TableLanguage::current() {
    return g_provider.current ? g_provider.current() : g_current;
}

void TableLanguage::setLan(int32_t lan) {
    if (g_provider.setLan) {
        g_provider.setLan(lan);
        return;
    }
    g_current = lan;
    engine::PlayerPrefs::SetInt(SETTING_KEY, lan);
    engine::PlayerPrefs::Save();
}

void TableLanguage::init() {
    if (g_provider.init) {
        g_provider.init();
    }
}

std::string TableLanguage::systemLanguage() {
    return g_provider.systemLanguage ? g_provider.systemLanguage() : engine::Application::systemLanguage();
}

std::string TableLanguage::getLanShort(int32_t lan, bool isData) {
    static constexpr std::array<const char*, 20> kCodes = {"en", "en", "ar", "ko", "ja", "fr", "ru", "de", "tr", "es",
                                                           "pt", "zh", "tw", "id", "vn", "th", "it", "du", "po", "ma"};
    if (lan < 1 || lan > TableLanguage::lan(ELanguage::MA)) {
        return "en";
    }
    if (lan == TableLanguage::lan(ELanguage::INA) && !isData) {
        return "in";
    }
    return kCodes[static_cast<size_t>(lan)];
}

void TableLanguage::setProvider(Provider p) {
    g_provider = std::move(p);
}

void TableLanguage::reset() {
    g_current = lan(ELanguage::EN);
    g_provider = {};
}

} // namespace kt
