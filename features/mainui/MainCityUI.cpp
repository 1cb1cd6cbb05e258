/*
 * Builds one name plate per city building by cloning a template, then places each plate over its
 * building's anchor in the 3D city. The plates are kept in a list that the look-up by building
 * name searches, and the dot and marker setters go through that look-up. Initialisation fills the
 * list, positions the plates, marks itself done and then asks for the tips, in that order, so that
 * the answers find plates to act on. A missing scene or camera service leaves plates without an
 * anchor or a new position, not without a name.
 */
#include "features/mainui/MainCityUI.h"

#include "core/lang/TextFamily.h"
#include "core/log/LoggerHelper.h"
#include "defs/MainCityDefine.h"
#include "defs/MainUIDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/UILabel.h"
#include "features/mainui/HudUtil.h"
#include "features/mainui/MainUIServices.h"
#include "features/mainui/UICenterManager.h"
#include "ui/utils/WidgetAccess.h"

namespace kt {

using engine::GameObject;
using engine::ui::UILabel;

// The city's name plates, one per building.
const TextFamily PLATE_TEXTS{"CITY_MAIN_BUILDING_", std::vector<std::string>(MainCityDefine::BUILDINGS.begin(),
                                                                             MainCityDefine::BUILDINGS.end())};

void MainCityUI::init() {
    if (m_isInit) {
        return;
    }
    GameObject* go = gameObject();
    // Without the template nothing is built and m_isInit stays false, so a later call tries again.
    GameObject* tmpl = hud::node(go, "CityName");
    if (!tmpl) {
        LoggerHelper::Error("city plates: the layout has no CityName template");
        return;
    }
    widget::show(tmpl, false);
    GameObject* city = MainUIHooks::callOr("city scene", &MainUIServices::cityThingGo, nullptr);
    for (std::string_view name : MainCityDefine::BUILDINGS) {
        GameObject* plate = engine::Instantiate(tmpl, go);
        plate->setName(std::string(name));
        // The template was hidden before the cloning, so a clone has to be switched on by itself.
        widget::show(plate, true);
        auto* label = hud::at<UILabel>(plate, "nameLb");
        if (name == MainCityDefine::BUILD_PAIHANGBANG) {
            m_rankLb = engine::Ref<UILabel>(label);
        }
        hud::setText(label, hud::lan(PLATE_TEXTS.key(name)));
        GameObject* anchor = city ? city->findChildExact("Colliders/" + std::string(name) + "/UITag") : nullptr;
        m_plates.push_back({std::string(name), engine::Ref<GameObject>(plate), engine::Ref<GameObject>(anchor)});
    }
    updateUITags();
    m_isInit = true;
    UpdataAllCityUITips();
}

void MainCityUI::updateUITags() {
    for (auto& p : m_plates) {
        // A plate without an anchor, as when the city scene gave none, keeps its place and
        // visibility.
        if (!p.plate || !p.anchor) {
            continue;
        }
        // The anchor is the UITag node directly under the building's collider node, which is why
        // its parent is compared with the hit below. No hit at all also counts as a clear view.
        const engine::Vector3 at = p.anchor->transform()->position();
        GameObject* hit =
            MainUIHooks::callOr("world camera line test", &MainUIServices::lineTestFromWorldCamera, nullptr, at);
        // Covered when the line stops at some other collider than the building's own.
        widget::show(p.plate.get(), !hit || hit == p.anchor->parent());
        // Without a projected point the plate stays where it was.
        if (auto ui = MainUIHooks::callOr("camera projection", &MainUIServices::worldToUI,
                                          std::optional<engine::Vector3>{}, at)) {
            p.plate->transform()->setPosition(*ui);
        }
    }
}

GameObject* MainCityUI::plateOf(std::string_view buildingname) const {
    for (const auto& p : m_plates) {
        if (p.name == buildingname) {
            return p.plate.get();
        }
    }
    return nullptr;
}

// Sets all plates alike and so replaces what the line test last decided for them.
void MainCityUI::setBuildNameEnable(bool active) {
    for (auto& p : m_plates) {
        widget::show(p.plate.get(), active);
    }
}

void MainCityUI::setTipsVisible(std::string_view buildingname, bool visible) {
    widget::show(hud::node(plateOf(buildingname), "tipsp"), visible);
}

void MainCityUI::setActitityVisible(std::string_view buildingname, bool visible) {
    // A plate without a marker has nothing to show or bounce.
    GameObject* marker = hud::node(plateOf(buildingname), "activitySp");
    if (!marker) {
        return;
    }
    widget::show(marker, visible);
    // Each call restarts the bounce from the marker's place at rest: restarting from wherever the
    // last bounce had carried it would lift the marker a little higher with every refresh.
    hud::bobFromRest(marker);
}

// The keys mostly lead to plates, but EMAILTITLE changes a button of the bottom row, and ACTIVITY
// changes the recharge button as well as a plate. The rows in MainUIButtonRules decide this.
void MainCityUI::UpdataAllCityUITips() {
    static constexpr std::string_view KEYS[] = {
        MainUIDefine::EMAILTITLE,  MainUIDefine::ARENATITLE, MainUIDefine::NEWBARTITLE,   MainUIDefine::NEWBARACTIVITY,
        MainUIDefine::GUILDTITLE,  MainUIDefine::ROBMINE,    MainUIDefine::BLACKACTIVITY, MainUIDefine::GONGGAOTIP,
        MainUIDefine::DUNGEONTTIP, MainUIDefine::ACTIVITY,
    };
    for (std::string_view key : KEYS) {
        Global::use<UICenterManager>().UpdataTips(std::string(key), false);
    }
}

void MainCityUI::toDestory() {
    m_isDestroy = true;
    engine::Object::Destroy(gameObject());
}

} // namespace kt
