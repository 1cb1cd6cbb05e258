/*
 * Connects the lord features to the hooks of login, item popups, settings, the role book and the
 * tutorial. installLordServices fills each hook with a small forwarding function that looks up its
 * manager when called, so set-up itself makes no manager. The two tutorial targets turn a text
 * parameter into a widget of an open window, and their connections are kept in statics.
 */
#include "features/lord/LordSetup.h"

#include "core/log/LoggerHelper.h"
#include "features/guide/GuideServices.h"
#include "features/hero_window/books/RoleBookCells.h"
#include "features/items/ItemPopupServices.h"
#include "features/login/LoginServices.h"
#include "features/lord/ChangeRoleFrameManager.h"
#include "features/lord/CollegeManager.h"
#include "features/lord/CreateRoleManager.h"
#include "features/lord/LibraryManager.h"
#include "features/lord/LibraryWnds.h"
#include "features/lord/LordServices.h"
#include "features/lord/SkillWnd.h"
#include "features/player/TipSources.h"
#include "features/settings/SettingServices.h"

#include <charconv>

namespace kt {

namespace {

// Reads the leading digits of a tutorial parameter: "17" and "17abc" both give 17. Empty text,
// text that starts with a letter or a space, and a number too large for 32 bits leave the starting
// value, 0.
int32_t parseId(const std::string& text) {
    int32_t v = 0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v;
}

// The connection sits in a function-level static because it has to outlive installLordServices; a
// local there would end with the call.
engine::Connection& skillTarget() {
    static engine::Connection c;
    return c;
}

engine::Connection& bookTarget() {
    static engine::Connection c;
    return c;
}

} // namespace

void installLordServices() {
    Services<LoginHooks>::get().showCreateRoleScene = [] { CreateRoleManager::showCreateRoleScene(); };
    auto& items = ItemPopupHooks::get();
    items.send_school_study_c2s = [](int32_t skillId, int32_t slot) {
        Global::use<CollegeManager>().send_school_study_c2s(skillId, slot);
    };
    items.send_library_read_c2s = [](int32_t bookId, int32_t slot) {
        Global::use<LibraryManager>().send_library_read_c2s(bookId, slot);
    };
    SettingHooks::get().changeRoleOnChangeCardNum = [] { Global::use<ChangeRoleFrameManager>().onChangeCardNum(); };
    auto& guide = GuideHooks::get();
    guide.isBookRead = [](int32_t bookId) { return Global::use<LibraryManager>().getBookIsRead(bookId); };
    RoleBookHooks::get().getBookIsRead = [](int32_t bookId) {
        return Global::use<LibraryManager>().getBookIsRead(bookId);
    };
    guide.isFirstChangeName = [] { return Global::use<ChangeRoleFrameManager>().getIsFirstchangename(); };
    using Area = GuideTargets::AreaType;
    // The skill window exists only while the college shows it, so the pointer is tested on each
    // query and a closed window answers no target.
    skillTarget() = GuideTargets::add(Area::SKILL_SELECT, [](const std::string& p) -> engine::GameObject* {
        auto& wnd = Global::use<CollegeManager>().m_skillWnd;
        return wnd ? wnd->getWidgetByIndex(parseId(p)) : nullptr;
    });
    bookTarget() = GuideTargets::add(Area::LIBRARY_BOOK, [](const std::string& p) -> engine::GameObject* {
        auto& wnd = Global::use<LibraryManager>().m_infownd;
        return wnd ? wnd->getGuideWidget(parseId(p)) : nullptr;
    });
}

} // namespace kt
