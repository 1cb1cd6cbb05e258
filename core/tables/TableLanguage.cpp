/*
 * Forwards each language query or change to the hooks in TableLanguageServices and keeps no state
 * here; only the short-code lookup is worked out locally, from a fixed array.
 */
#include "core/tables/TableLanguage.h"

#include "engine/Application.h"
#include "engine/PlayerPrefs.h"

#include <array>

namespace kt {

namespace {} // namespace

int32_t TableLanguage::current() {
    return Services<TableLanguageServices>::call("table language", &TableLanguageServices::current);
}

void TableLanguage::setLan(int32_t lan) {
    Services<TableLanguageServices>::call("table language", &TableLanguageServices::setLan, lan);
}

void TableLanguage::init() {
    Services<TableLanguageServices>::call("table language", &TableLanguageServices::init);
}

std::string TableLanguage::systemLanguage() {
    return Services<TableLanguageServices>::call("table language", &TableLanguageServices::systemLanguage);
}

std::string TableLanguage::getLanShort(int32_t lan, bool isData) {
    // Indexed by language number, so the order must match ELanguage; slot 0 is never read, and 2
    // gives "ar".
    static constexpr std::array<const char*, 20> kCodes = {"en", "en", "ar", "ko", "ja", "fr", "ru", "de", "tr", "es",
                                                           "pt", "zh", "tw", "id", "vn", "th", "it", "du", "po", "ma"};
    // Must precede the cast below, which would turn -1 into a huge index; a language added past MA
    // needs this bound and the array extended together.
    if (lan < 1 || lan > TableLanguage::lan(ELanguage::MA)) {
        return "en";
    }
    if (lan == TableLanguage::lan(ELanguage::INA) && !isData) {
        return "in";
    }
    return kCodes[static_cast<size_t>(lan)];
}

} // namespace kt
