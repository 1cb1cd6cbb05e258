/*
 * Builds the world map once, then repaints its areas whenever the difficulty tab changes.
 * setTouchGo must come first: until it has run _init, the list of area objects is empty and no
 * click handler is attached. From then on a tab press goes through changeModelType, which stores
 * the tab and has setTapState paint the areas from their table rows and the outpost manager's
 * progress. A tap on an area turns the area name and the stored tab into a field id for the world
 * manager. Widgets are looked up by path, and a missing one is skipped.
 */
#include "features/campaign/WorldMapUI.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "core/sound/SoundManager.h"
#include "engine/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/campaign/OutPostManager.h"
#include "features/guide/GuideManager.h"
#include "features/player/FunctionOpenManager.h"
#include "features/world_map/WorldManager.h"
#include "tables/field_outpost.h"
#include "ui/utils/UIUtils.h"

namespace kt {

namespace {

using Tab = WorldMapUI::SINGLE_FIELD_DIFFICULTY_TYPE;

// The offsets lie 100 apart and there are 24 areas, so the id ranges of two tabs cannot overlap.
// SIMPLE takes the default branch and its field ids are the bare base ids 1 to 24.
int32_t tabOffset(Tab tab) {
    switch (tab) {
    case Tab::DIFFICULTY:
        return 500;
    case Tab::NIGHTMARE:
        return 600;
    case Tab::REAL:
        return 700;
    default:
        return 0;
    }
}

engine::GameObject* childOf(engine::GameObject* root, std::string_view path) {
    if (!root) {
        return nullptr;
    }
    engine::Transform* t = root->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

void setActive(engine::GameObject* go, bool active) {
    if (go) {
        go->SetActive(active);
    }
}

void nextGuide() {
    if (Global::guideMgr) {
        Global::guideMgr->execuitNextGuide();
    }
}

// Ordered like the tab enum, whose values start at 1, so a tab's button is at its value minus one:
// NIGHTMARE (3) is entry 2.
const char* TAB_BUTTONS[] = {"toppanel/leftbottom/simpleBtn", "toppanel/leftbottom/difficultyBtn",
                             "toppanel/leftbottom/nightmareBtn", "toppanel/leftbottom/realBtn"};

} // namespace

// "ShaMo" is entry 2 of AREAS, so it gives 0 + 2 + 1 = 3 under SIMPLE and 600 + 2 + 1 = 603 under
// NIGHTMARE. Real ids start at 1, which leaves 0 free to mean an unknown name.
int32_t WorldMapUI::fieldIdOf(std::string_view mapname, Tab tab) {
    for (size_t i = 0; i < AREAS.size(); ++i) {
        if (AREAS[i] == mapname) {
            return tabOffset(tab) + static_cast<int32_t>(i) + 1;
        }
    }
    return 0;
}

engine::GameObject* WorldMapUI::find(std::string_view path) const {
    return childOf(gameObject(), path);
}

void WorldMapUI::setTouchGo(engine::GameObject*) {
    if (!m_isinit) {
        _init();
    }
}

void WorldMapUI::_init() {
    engine::GameObject* content = find("movepanel/content");
    m_scenego.clear();
    for (std::string_view name : AREAS) {
        // A missing area is stored as null rather than left out, because changeModelType derives
        // the field id from the position in this list.
        m_scenego.emplace_back(childOf(content, name));
    }
    const char* labels[] = {"WORLD_MAP_SIMPLE_BTN_STR", "WORLD_MAP_DIFFICULT_BTN_STR", "WORLD_MAP_NIGHTMARE_BTN_STR",
                            "WORLD_MAP_REAL_BTN_STR"};
    for (int i = 0; i < 4; ++i) {
        if (auto* lb = childOf(find(TAB_BUTTONS[i]), "btnLb")) {
            if (auto* l = lb->GetComponent<engine::ui::UILabel>()) {
                l->setText(UIUtils::lanStr(labels[i]));
            }
        }
    }
    if (auto* back = find("toppanel/backBtn/btnLb")) {
        if (auto* l = back->GetComponent<engine::ui::UILabel>()) {
            l->setText(UIUtils::lanStr("NEW_MAINUI_BACKMAINCITY_BTN_STR"));
        }
    }
    initTipVisible();
    // Passing init as true gets past the early return for an unchanged tab; without it the first
    // paint would not happen.
    changeModelType(m_fielddifficultytype, true);
    // The handlers hold a weak reference and test it, since a click may arrive after the map is
    // gone.
    auto self = weakSelf(this);
    auto onClick = [](engine::GameObject* go, std::function<void()> fn) {
        if (go) {
            engine::ui::UIEventListener::get(go)->onClick = [fn = std::move(fn)](engine::GameObject*) { fn(); };
        }
    };
    onClick(find("toppanel/backBtn"), [] {
        if (Global::worldMgr) {
            Global::worldMgr->backToMainCity(true);
        }
    });
    onClick(find(TAB_BUTTONS[0]), [self] {
        if (self) {
            self->changeModelType(Tab::SIMPLE, false);
        }
    });
    for (Tab t : {Tab::DIFFICULTY, Tab::NIGHTMARE}) {
        onClick(find(TAB_BUTTONS[static_cast<int>(t) - 1]), [self, t] {
            if (self) {
                self->changeModelType(t, false);
                nextGuide();
            }
        });
    }
    // The real tab is the one with a gate: while its function is not open, the press changes
    // neither the tab nor the guide.
    onClick(find(TAB_BUTTONS[3]), [self] {
        if (!self || !Global::funcopenMgr || !Global::funcopenMgr->checkandFlyTip(FUNCTION_OPEN_ID_REAL_OUTPOST)) {
            return;
        }
        self->changeModelType(Tab::REAL, false);
        nextGuide();
    });
    m_isinit = true;
}

void WorldMapUI::initTipVisible() {
    const OutPostManager& o = outPostManager();
    const bool beaten[] = {o.getDiffcultyIsBeated(), o.getNightmareIsBeated(), o.getRealIsBeated()};
    // The simple tab has no tip, hence the shift by one: beaten[0] belongs to TAB_BUTTONS[1], the
    // difficulty button.
    for (int i = 0; i < 3; ++i) {
        setActive(childOf(find(TAB_BUTTONS[i + 1]), "tipSp"), !beaten[i]);
    }
}

// With init set, the repaint runs even when the tab is already the current one. The tab is stored
// before painting, and later area taps read it from there.
void WorldMapUI::changeModelType(Tab type, bool init) {
    if (type == m_fielddifficultytype && !init) {
        return;
    }
    m_fielddifficultytype = type;
    for (int i = 0; i < 4; ++i) {
        setActive(childOf(find(TAB_BUTTONS[i]), "icon"), i == static_cast<int>(type) - 1);
    }
    setActive(find("difficulty"), type == Tab::DIFFICULTY);
    setActive(find("nightmare"), type == Tab::NIGHTMARE);
    setActive(find("real"), type == Tab::REAL);
    for (const auto& [panel, key] : {std::pair{"nightmare", "OUTPOST_NIGHTMARE_WORLD_MAP_TIP_STR"},
                                     std::pair{"real", "OUTPOST_REAL_WORLD_MAP_TIP_STR"}}) {
        if (auto* tip = childOf(find(panel), "specialtip/tipLb")) {
            if (auto* l = tip->GetComponent<engine::ui::UILabel>()) {
                l->setText(UIUtils::lanStr(key));
            }
        }
    }
    for (size_t i = 0; i < m_scenego.size(); ++i) {
        engine::GameObject* area = m_scenego[i].get();
        if (!area) {
            continue;
        }
        // Must stay the same formula as in fieldIdOf, or an area would show the state of one field
        // and open another.
        const int32_t field = tabOffset(type) + static_cast<int32_t>(i) + 1;
        // setTapState returns early when the field has no table row, so hiding the fight mark here
        // keeps such an area from showing it after the first paint.
        if (init) {
            setActive(childOf(area, "Sprite"), false);
        }
        setTapState(area, field);
    }
}

void WorldMapUI::setTapState(engine::GameObject* area, int32_t fieldId) {
    const auto* row = Proto::out_scene_proto::Instance().Find(int64_t{fieldId});
    if (!row) {
        LoggerHelper::ErrorF("world map: no out_scene_proto row {}", fieldId);
        return;
    }
    if (auto* lb = area->GetComponentInChildren<engine::ui::UILabel>(true)) {
        lb->setText(std::string(row->name));
    }
    const OutPostManager& o = outPostManager();
    engine::GameObject* lock = childOf(area, "suosp");
    engine::GameObject* flag = childOf(area, "flagsp");
    engine::GameObject* line = childOf(area, "xiansp");
    engine::GameObject* fight = childOf(area, "Sprite");
    // A prelevelid of 0 means no level has to be open first. A rolelevel_restrict of -1 locks the
    // field whatever the progress, and the lock is tested before the cleared state, so a locked
    // field never shows its flag.
    const bool locked = (row->prelevelid != 0 && !o.getLevelIsOpen(row->prelevelid)) || row->rolelevel_restrict == -1;
    if (locked) {
        setActive(lock, true);
        setActive(flag, false);
        setActive(line, false);
        setActive(fight, false);
    } else if (o.getSceneIsAllPass(fieldId)) {
        setActive(fight, false);
        setActive(flag, true);
        setActive(lock, false);
        setActive(line, true);
    } else {
        setActive(lock, false);
        setActive(flag, false);
        setActive(line, false);
        setActive(fight, true);
    }
    setActive(childOf(area, "towertagsp"), row->towertag == 1);
    setActive(childOf(area, "shoptagsp"), row->shoptag == 1);
    setActive(childOf(area, "librarysp"), row->librarytag == 1);
}

void WorldMapUI::onClickWorldMapName(const std::string& mapname) {
    const int32_t field = fieldIdOf(mapname, m_fielddifficultytype);
    // Names outside AREAS end here, before the click sound and the scene change.
    if (field == 0) {
        return;
    }
    if (Global::soundMgr) {
        Global::soundMgr->playUIEffectSound("click.mp3", false, nullptr);
    }
    if (Global::worldMgr) {
        Global::worldMgr->goToWorldScene(field);
    }
}

void WorldMapUI::toDestory() {
    engine::Object::Destroy(gameObject());
}

} // namespace kt
