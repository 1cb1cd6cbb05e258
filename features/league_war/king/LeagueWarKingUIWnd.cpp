/*
 * Fills the king scene's window from one mainland_god_s2c message and stands the king's model on
 * the scene's KingPos node. setData stores the message and passes init to dataCame; drawing then
 * runs through initUI to the league block and the model. The model is built asynchronously, so its
 * callback may come after the window has gone or the king has changed, and m_kingmodel with
 * m_isDestroy decides whether the result still counts. Models go back to the cache through
 * releaseModel alone.
 */
#include "features/league_war/king/LeagueWarKingUIWnd.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "defs/ModelDefine.h"
#include "engine/ui/UILabel.h"
#include "features/items/inspection/CheckOtherManager.h"
#include "features/league/LeagueUtil.h"
#include "features/league_war/LeagueWarManager.h"
#include "features/league_war/king/MainLandManager.h"
#include "tables/RowLookup.h"
#include "tables/camp.h"
#include "tables/lord_level.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "world/WorldServices.h"
#include "world/data/BaseData.h"
#include "world/model/BaseModel.h"
#include "world/model/ModelCacheManager.h"
#include "world/scene/SceneManager.h"

namespace kt {

namespace {

// "caption:" of a language text.
std::string caption(const char* key) {
    return UIUtils::lanStr("COMMON_MAOHAO_STR", {UIUtils::lanStr(key)});
}

} // namespace

// Expects m_flagcellGo to be set already, because the flag cell is made from it at once.
void LeagueWarKingUIWnd::init() {
    engine::GameObject* go = gameObject();
    engine::GameObject* left = widget::childAt(go, "left");
    m_flagcell = makeLeagueFlagCell(m_flagcellGo.get(), widget::childAt(left, "flagnode"));
    // Without a scene manager or a KingPos node the window still works: the error is logged, the
    // model is later made at scale 1 and is left unplaced.
    engine::GameObject* sceneRoot = Global::get<SceneManager>() ? Global::use<SceneManager>().prefabRoot() : nullptr;
    m_kingpos = sceneRoot ? sceneRoot->findChildExact("KingPos") : nullptr;
    if (!m_kingpos) {
        LoggerHelper::Error("LeagueWarKingUIWnd: the king scene has no KingPos; the king stands nowhere");
    }
    // The handler holds a Ref and tests it, so a click that arrives after the window is gone does
    // nothing.
    closeOnRelease(widget::childAt(go, "closeBtn"), "", CloseSound::Back,
                   [self = engine::Ref<LeagueWarKingUIWnd>(this)] {
                       if (self) {
                           self->onClickClose();
                       }
                   });
    widget::onClick(widget::childAt(go, "kingstand"), this, [](LeagueWarKingUIWnd& w) { w.onClickKing(); });
    engine::GameObject* right = widget::childAt(go, "right");
    widget::onClick(widget::childAt(right, "historyBtn"), this, [](LeagueWarKingUIWnd& w) { w.onClickHistory(); });
    widget::setText(widget::labelAt(right, "historyBtn/btnLb"), UIUtils::lanStr("MAIN_LAND_HISTORY_STR"));
    auto* leagueCap = widget::labelAt(left, "leaguestrLb");
    auto* countryCap = widget::labelAt(left, "countrystrLb");
    // The captions get their text first, because the values below are placed by where that text
    // ends.
    widget::setText(leagueCap, caption("LEAGUE_LANGUAGE_STR"));
    widget::setText(countryCap, caption("MAINLAND_COUNTRY_STR"));
    // Each value sits just past its caption's text, on the caption's line.
    widget::placeAfter(leagueCap, widget::labelAt(left, "leagueLb"), 6.0f);
    widget::placeAfter(countryCap, widget::labelAt(left, "countryLb"), 6.0f);
}

void LeagueWarKingUIWnd::setData(std::shared_ptr<const qz_net::mainland_god_s2c> msg, engine::GameObject* flagcellgo) {
    // Returning before anything is stored matters: initLeague and initKingModel read m_data
    // without a null test and rely on drawing starting only after a real message.
    if (!msg) {
        LoggerHelper::Error("LeagueWarKingUIWnd: opened without the throne's holder; nothing is shown");
        return;
    }
    // Both fields are set before dataCame, since init reads the flag template and the drawing
    // reads the message.
    m_flagcellGo = flagcellgo;
    m_data = std::move(msg);
    dataCame([this] { init(); });
}

void LeagueWarKingUIWnd::initUI() {
    // initUI can be called from outside at any time, and the steps below need the widgets and the
    // message.
    if (!getIsReady()) {
        return;
    }
    initLeague();
    initKingModel();
}

void LeagueWarKingUIWnd::initLeague() {
    engine::GameObject* left = widget::childAt(gameObject(), "left");
    const qz_net::league_base_data& league = m_data->league;
    if (m_flagcell) {
        m_flagcell->setFlagData(LeagueFlagCellData(league.flag, league.force));
    }
    widget::setPlayerText(widget::labelAt(left, "leagueLb"), league.name);
    // A camp without a table row leaves the country label empty, so no earlier text stays in it.
    const auto* force = Proto::findRow<Proto::force_proto>(int64_t{league.force}, "the throne's camp has no name");
    widget::setText(widget::labelAt(left, "countryLb"), force ? UIUtils::lanStr(force->name_key.str()) : std::string());
}

// Clearing the pointer makes a second call harmless, so redraws, failed builds and destruction can
// all call it freely.
void LeagueWarKingUIWnd::releaseModel() {
    if (m_kingmodel) {
        Global::use<ModelCacheManager>().release(m_kingmodel);
        m_kingmodel.reset();
    }
}

void LeagueWarKingUIWnd::initKingModel() {
    auto* name = widget::labelAt(gameObject(), "kingnameLb");
    const qz_net::display_role& god = m_data->god;
    // Role id 0 means that nobody holds the throne: the label says so and a former king's model is
    // taken away.
    if (god.roleid == 0) {
        widget::setText(name, UIUtils::lanStr("MAIN_LAND_KING_EMPTY_STR"));
        releaseModel();
        return;
    }
    widget::setPlayerText(name, god.rolename);
    const auto* lord = Proto::findRow<Proto::lord_hero_proto>(int64_t{m_data->god_protoid}, "the king has no model");
    if (!lord) {
        releaseModel();
        return;
    }
    const int32_t modelId = lord->res_id;
    // A redraw with the same model id keeps the standing model and refreshes only the name, so the
    // king does not vanish and load again.
    if (m_kingmodel && m_kingmodel->p_modelId == modelId) {
        return;
    }
    releaseModel();
    // Only x is read, so KingPos is taken to be scaled evenly on all axes.
    const float scale = m_kingpos ? m_kingpos->transform()->localScale().x : 1.0f;
    m_kingmodel = Global::use<ModelCacheManager>().loadFromCacheOrCreate(modelId, scale,
                                                                         World::BaseModel::ModelType::NORMAL, 0, 0);
    if (!m_kingmodel) {
        return;
    }
    // The bag starts from the king's own role data, then clothes, arms and hat are set to the
    // king's look. This is done before setData hands the bag to the model.
    auto bag = std::make_shared<World::BaseData>(god);
    bag->init(AttrKeyDefine::ATTR_CLOTH_DISPLAYID, World::AttrValue(modelId));
    bag->init(AttrKeyDefine::ATTR_ARM_DISPLAYID,
              World::AttrValue(static_cast<int32_t>(ModelDefine::ModelFashionType::King_Arm)));
    bag->init(AttrKeyDefine::ATTR_HAT_DISPLAYID,
              World::AttrValue(static_cast<int32_t>(ModelDefine::ModelFashionType::King_Head)));
    m_kingmodel->setData(bag, false);
    // The callback keeps only a weak pointer; a shared one would hold the model alive after
    // releaseModel had given it up.
    std::weak_ptr<World::BaseModel> weak = m_kingmodel;
    m_kingmodel->asyncCreateModel([self = engine::Ref<LeagueWarKingUIWnd>(this), weak, modelId](bool built) {
        auto model = weak.lock();
        // A window gone, or a king replaced, meanwhile: the model is not placed.
        if (!model || !self || self->m_isDestroy || self->m_kingmodel != model) {
            return;
        }
        // Releasing a failed model also empties m_kingmodel, so the next draw with the same id
        // tries again and is not stopped by the same-model test.
        if (!built) {
            LoggerHelper::ErrorF("king window: the king's model {} could not be built; it is left out", modelId);
            self->releaseModel();
            return;
        }
        engine::GameObject* holder = model->p_ModelNode();
        if (holder && self->m_kingpos) {
            holder->transform()->setPosition(self->m_kingpos->transform()->position());
            holder->transform()->setLocalEulerAngles(self->m_kingpos->transform()->localEulerAngles());
        }
    });
}

void LeagueWarKingUIWnd::onClickClose() {
    // The window stays until the war map starts loading, which closes every window.
    Global::use<LeagueWarManager>().JoinLastCityCampScene(nullptr);
}

void LeagueWarKingUIWnd::onClickHistory() {
    Global::use<MainLandManager>().send_mainland_epic_c2s();
}

// An empty throne has nobody to inspect, so a click on it sends nothing.
void LeagueWarKingUIWnd::onClickKing() {
    if (m_data && m_data->god.roleid != 0 && Global::get<CheckOtherManager>()) {
        Global::get<CheckOtherManager>()->send_inspect_role(m_data->god.roleid, 0);
    }
}

void LeagueWarKingUIWnd::_OnDestroy() {
    // The model goes back first, then the flag is set, so a build that finishes late finds the
    // window marked as gone.
    releaseModel();
    m_isDestroy = true;
    // Taken away while the king scene still shows (not by a load of the war map or of any other
    // scene, nor by a restart's clean-up): back to the war map.
    if (Global::gameState == GameState::GAMING && Global::get<LeagueWarManager>() &&
        LeagueWarManager::getIsInKingScene()) {
        Global::use<LeagueWarManager>().JoinLastCityCampScene(nullptr);
    }
    BaseWnd::_OnDestroy();
}

} // namespace kt
