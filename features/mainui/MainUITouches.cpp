/*
 * Keeps one table from mode number to maker, filled through add and read by addTo when the main
 * screen needs a handler. The table lives inside a function, so it is built on first use, however
 * early a feature registers. Reports and log lines name the mode by its number.
 */
#include "features/mainui/MainUITouches.h"

#include "core/ServiceCatalog.h"
#include "core/log/LoggerHelper.h"
#include "defs/UIDefine.h"

#include <exception>
#include <map>
#include <string>

namespace kt {
namespace {

std::map<int32_t, MainUITouches::Maker>& entries() {
    static std::map<int32_t, MainUITouches::Maker> e;
    return e;
}

} // namespace

void MainUITouches::add(int32_t mode, Maker make, std::source_location where) {
    ServiceCatalog::noteKey("main screen touch mode " + std::to_string(mode), where);
    entries()[mode] = std::move(make);
}

void MainUITouches::remove(int32_t mode) {
    entries().erase(mode);
}

bool MainUITouches::has(int32_t mode) {
    const auto it = entries().find(mode);
    // An entry that holds an empty function counts as no answer, the same test addTo makes.
    return it != entries().end() && it->second;
}

engine::Behaviour* MainUITouches::addTo(int32_t mode, engine::GameObject& touchArea) {
    const auto it = entries().find(mode);
    if (it == entries().end() || !it->second) {
        ServiceCatalog::reportUnanswered("main screen touch mode " + std::to_string(mode));
        return nullptr;
    }
    // A copy: the maker may change the registrations.
    const Maker make = it->second;
    try {
        return make(touchArea);
    } catch (const std::exception& ex) {
        LoggerHelper::ErrorF("main screen: the touch handler of mode {} failed ({})", mode, ex.what());
    }
    return nullptr;
}

const std::vector<int32_t>& MainUITouches::modes() {
    static const std::vector<int32_t> all = {UIDefine::UITYPE_MAINUI_MAIN_CITY, UIDefine::UITYPE_MAINUI_WORLD_MAP,
                                             UIDefine::UITYPE_WNDUI_FILED, UIDefine::UITYPE_MAINUI_MAIN_BUILDING,
                                             UIDefine::UITYPE_MAINUI_CAMP};
    return all;
}

void MainUITouches::clear() {
    entries().clear();
}

std::function<void()> saveMainUITouches() {
    // The table is copied when this is called, so later add, remove or clear calls do not alter
    // what is restored.
    return [saved = entries()] { entries() = saved; };
}

} // namespace kt
