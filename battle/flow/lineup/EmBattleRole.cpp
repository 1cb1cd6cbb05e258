/*
 * Shows the line-up twice, as a board of draggable icons and as models seen through a camera
 * layout loaded at run time. EmBattleRole attaches both parts to their nodes and passes each fill,
 * reset and move on to the two of them. Both read positions 1 up to the lord's from the manager
 * and take the lord, who holds the last one, from his own record. Icons are made at once, while
 * models appear together when the camera layout and every model load have answered. The flags
 * isinit and ishavedata tell whether a part is ready and whether it has been asked to show.
 */
#include "battle/flow/lineup/EmBattleRole.h"

#include "battle/flow/lineup/EmBattleManager.h"
#include "battle/flow/lineup/EmBattleWidgets.h"
#include "battle/flow/lineup/LineupServices.h"
#include "battle/flow/lineup/LineupUi.h"
#include "core/Global.h"
#include "core/assets/AssetManager.h"
#include "core/assets/PathManager.h"
#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "defs/RoleUtil.h"
#include "engine/Instantiate.h"
#include "engine/ui/UISprite.h"
#include "tables/RowLookup.h"
#include "tables/lord_level.h"
#include "tables/servant_hero.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "world/WorldServices.h"
#include "world/model/ModelCacheManager.h"

#include <charconv>

namespace kt {

namespace {

using A = AttrKeyDefine;
using engine::Vector3;

// ATTR_PROTOID is held as text: the table lookups take it as it is, and initAllModle parses it
// where a number is needed. A missing attribute gives an empty string.
std::string protoOf(const World::BaseData& data) {
    return data.getValueString(A::ATTR_PROTOID).value_or(std::string());
}

} // namespace

// One icon.

void EmBattleCell::_Awake() {
    KetravoBehaviour::_Awake();
    m_bgSp = gameObject()->GetComponent<engine::ui::UISprite>();
    m_iconSp = lineup_ui::spriteAt(gameObject(), "iconSp");
    // The drag sits on the cell's own object, so moving that object moves icon and drag together.
    auto* drag = gameObject()->GetOrAddComponent<EmBattleRoleDrag>();
    drag->p_parent = this;
    m_drag = drag;
    m_fieldData = qz_net::field{};
    // Comes last, because initUI uses the sprites and the drag found above.
    templateCame();
}

void EmBattleCell::setData(int32_t index) {
    // Set before dataCame, since initUI picks its record by m_index.
    m_index = index;
    dataCame();
}

void EmBattleCell::setControler(EmBattleIconContral* control) {
    m_contral = control;
}

void EmBattleCell::initUI() {
    // The lord's position is not read from the line-up data: its record is put together here from
    // the lord's own id, or 0 while there is no lord record.
    if (m_index == EmBattleData::LORD_FIELD_ID) {
        auto lord = LineupHooks::callOr("lord record", &LineupServices::lordData, nullptr);
        m_fieldData.index = static_cast<uint8_t>(EmBattleData::LORD_FIELD_ID);
        m_fieldData.heroid = lord ? lord->getValueInt64(A::ATTR_ID) : 0;
    } else {
        auto f = lineup_ui::manager() ? lineup_ui::manager()->data().getFieldDataByIndex(m_index) : std::nullopt;
        m_fieldData = f ? *f : qz_net::field{};
        // A position without a record still keeps its number, so the drag knows which place it
        // stands for even when no hero is there.
        if (!f) {
            m_fieldData.index = static_cast<uint8_t>(m_index);
        }
    }
    const int64_t hero = m_fieldData.heroid;
    bool shown = false;
    // The test for 0 comes first, so that an empty position cannot pass for the lord while lordId
    // is 0 too.
    if (hero != 0 && hero == EmBattleData::lordId()) {
        auto lord = LineupHooks::callOr("lord record", &LineupServices::lordData, nullptr);
        const std::string proto = lord ? protoOf(*lord) : std::string();
        // A missing table row leaves the sprite as it was, but the icon still counts as shown
        // because the hero exists. The same holds for the servant row below.
        if (const auto* row = Proto::findRow<Proto::lord_hero_proto>(std::string_view(proto))) {
            RoleUtil::setRoleIconSp(m_iconSp.get(), row->iconId);
        }
        shown = true;
    } else if (auto data = hero != 0 ? lineupHeroData(hero) : nullptr) {
        const std::string proto = protoOf(*data);
        if (const auto* row = Proto::findRow<Proto::servant_hero_proto>(std::string_view(proto))) {
            if (m_iconSp) {
                m_iconSp->setSpriteName(std::string(row->headicon));
            }
        }
        shown = true;
    }
    widget::show(m_iconSp.get(), shown);
    if (m_bgSp) {
        // The cell's own sprite sits on the object that carries the drag and the head: only the
        // sprite is switched, not the object.
        m_bgSp->setEnabled(shown);
    }
    if (m_drag) {
        m_drag->setData(m_fieldData);
    }
}

void EmBattleCell::updateData(int32_t index) {
    // The same hero moves to another position, so only the index changes, here and in the drag's
    // copy of the record; the picture needs no reload.
    m_index = index;
    m_fieldData.index = static_cast<uint8_t>(index);
    if (m_drag) {
        m_drag->setData(m_fieldData);
    }
}

// The icon board.

void EmBattleIconContral::_Awake() {
    KetravoBehaviour::_Awake();
    p_roleEquipsContainer.clear();
    engine::GameObject* root = gameObject();
    // Positions count from 1 and m_roleposes from 0, so position 1 is stored at index 0. Each
    // anchor gives its place and is then hidden; the last one, the lord's, also serves as the
    // template that all icons are copied from.
    for (int32_t p = 1; p <= EmBattleData::LORD_FIELD_ID; ++p) {
        const std::string n = std::to_string(p);
        if (engine::GameObject* drop = root->findChild("RoleDragCell" + n + "/containsp")) {
            auto* c = drop->GetOrAddComponent<EmBattleContainer>();
            c->setIndex(p);
            p_roleEquipsContainer.emplace_back(c);
        }
        engine::GameObject* anchor = root->findChild("RoleIconNode/iconSp" + n);
        if (anchor) {
            m_roleposes[static_cast<size_t>(p - 1)] = anchor->transform()->localPosition();
            anchor->SetActive(false);
        }
        if (p == EmBattleData::LORD_FIELD_ID) {
            m_rolego = anchor;
        }
    }
    isinit = true;
}

void EmBattleIconContral::_OnDestroy() {
    isdestroy = true;
    KetravoBehaviour::_OnDestroy();
}

void EmBattleIconContral::setData() {
    ishavedata = true;
    // InitUI needs the places and the template that _Awake collects, so it waits for isinit.
    if (isinit) {
        InitUI();
    }
}

void EmBattleIconContral::resetData() {
    ishavedata = true;
    clearIcon();
    if (isinit) {
        InitUI();
    }
}

void EmBattleIconContral::clearIcon() {
    for (auto& [id, cell] : p_roleEquips) {
        // A cell may already be gone with its object; its Ref is then empty and only the map entry
        // is left to drop.
        if (cell) {
            engine::Object::Destroy(cell->gameObject());
        }
    }
    p_roleEquips.clear();
}

void EmBattleIconContral::InitUI() {
    // Icons already shown are let go, so a second fill never leaves a stale icon behind.
    clearIcon();
    EmBattleManager* mgr = lineup_ui::manager();
    // The loop stops short of the lord's position, which is filled below from lordId. Empty
    // positions get no icon.
    for (int32_t p = 1; p < EmBattleData::LORD_FIELD_ID; ++p) {
        if (int64_t hero = mgr ? mgr->getHeroIdByfieldId(p) : 0; hero != 0) {
            initRoleIcon(hero, p);
        }
    }
    initRoleIcon(EmBattleData::lordId(), EmBattleData::LORD_FIELD_ID);
}

void EmBattleIconContral::initRoleIcon(int64_t heroid, int32_t fieldid) {
    engine::GameObject* tpl = m_rolego.get();
    // The range check also guards the m_roleposes access at the end, which uses fieldid - 1 as its
    // index.
    if (!tpl || fieldid < 1 || fieldid > EmBattleData::LORD_FIELD_ID) {
        LoggerHelper::ErrorF("line-up: no icon template for position {}", fieldid);
        return;
    }
    // The copies become siblings of the template, so the local positions read from the anchors
    // mean the same for them.
    engine::GameObject* parent = tpl->transform()->parent() ? tpl->transform()->parent()->gameObject() : nullptr;
    engine::GameObject* copy = engine::Instantiate(tpl, parent);
    copy->transform()->setLocalScale(Vector3::one());
    // The template was switched off in _Awake, and a copy starts out in that state.
    copy->SetActive(true);
    auto* cell = copy->AddComponent<EmBattleCell>();
    cell->setData(fieldid);
    cell->setControler(this);
    // Keyed by hero, not by position: a move changes the cell's index but never its key.
    p_roleEquips[heroid] = cell;
    copy->transform()->setLocalPosition(m_roleposes[static_cast<size_t>(fieldid - 1)]);
}

void EmBattleIconContral::moveIconRole(const std::vector<qz_net::field>& updatefield) {
    for (const auto& f : updatefield) {
        auto it = p_roleEquips.find(f.heroid);
        // A record with hero 0 describes an emptied position and has no icon to move. After a swap
        // the records (1, hero 9) and (2, hero 7) send icon 9 to the first place and icon 7 to the
        // second.
        if (f.heroid == 0 || it == p_roleEquips.end() || !it->second) {
            continue;
        }
        it->second->updateData(f.index);
        moveRole(f.heroid, f.index, MOVE_TIME);
    }
}

void EmBattleIconContral::moveRole(int64_t heroId, int32_t tofield, float duration) {
    auto it = p_roleEquips.find(heroId);
    if (it == p_roleEquips.end() || !it->second || tofield < 1 || tofield > EmBattleData::LORD_FIELD_ID) {
        return;
    }
    engine::GameObject* handle = it->second->m_drag ? it->second->m_drag->gameObject() : it->second->gameObject();
    // The slide starts from where the icon stands now, not from its old anchor, so an icon let go
    // in the middle of the board moves on from there.
    UIUtils::addpositionTween(handle, handle->transform()->localPosition(),
                              m_roleposes[static_cast<size_t>(tofield - 1)], 0, 0.0f, UIUtils::Method::Linear,
                              duration);
}

// The model view.

void EmBattleRoleModel::_Awake() {
    KetravoBehaviour::_Awake();
    m_rolemodels.clear();
    m_allTexture = gameObject()->findChild("roletexture");
    AssetManager* assets = World::assetManager();
    if (!assets) {
        LoggerHelper::Error("line-up: no asset manager; the model view shows nothing");
        return;
    }
    // The load may finish after this view is gone. The callback therefore holds a Ref, which it
    // tests, and not a bare this.
    engine::Ref<EmBattleRoleModel> self(this);
    assets->getResource(
        PathManager::getUIPrefabPath(CAMERA_LAYOUT),
        [self](const AssetObject& obj) {
            EmBattleRoleModel* view = self.get();
            if (!view || view->isdestroy) {
                // _OnDestroy gives the layout back only if a camera was made from it. When the
                // load ends after the view was closed, that has not happened, so the layout is
                // released here.
                if (AssetManager* m = World::assetManager(); m && obj) {
                    m->release(obj.get());
                }
                return;
            }
            engine::GameObject* cam = obj ? engine::Instantiate(obj.get()) : nullptr;
            if (!cam) {
                LoggerHelper::ErrorF("line-up: {} did not load; no models are shown", CAMERA_LAYOUT);
                return;
            }
            // Has to be set before initAllModle, which returns at once while there is no camera.
            view->m_embattlemodelCameras = cam;
            cam->AddComponent<EmbattleModelViewCamera>();
            view->initAllModle();
        },
        nullptr, false);
}

void EmBattleRoleModel::_OnDestroy() {
    // Set before the cleanup, so that a load callback arriving from here on sees a closed view and
    // shows nothing.
    isdestroy = true;
    clearModel();
    if (engine::GameObject* cam = m_embattlemodelCameras.get()) {
        engine::Object::Destroy(cam);
        if (AssetManager* assets = World::assetManager()) {
            assets->release(PathManager::getUIPrefabPath(CAMERA_LAYOUT));
        }
    }
    KetravoBehaviour::_OnDestroy();
}

EmbattleModelViewCamera* EmBattleRoleModel::camera() const {
    engine::GameObject* cam = m_embattlemodelCameras.get();
    return cam ? cam->GetComponent<EmbattleModelViewCamera>() : nullptr;
}

void EmBattleRoleModel::setData() {
    ishavedata = true;
    // Here isinit means that the current models have all answered. If they have not, the last
    // answer calls update, because ishavedata is now set.
    if (isinit) {
        update();
    }
}

void EmBattleRoleModel::resetData() {
    // With isinit off, setData and moveRole hold back until the new models have answered.
    // ishavedata goes on, so the end of that round displays them without another call.
    isinit = false;
    ishavedata = true;
    clearModel();
    initAllModle();
}

void EmBattleRoleModel::clearModel() {
    // Callbacks still under way carry the old round number and are ignored from here on. If three
    // loads of round 4 are pending when round 5 starts, their late answers do not count down the
    // new totalnum.
    ++m_loadRound;
    for (auto& [id, model] : m_rolemodels) {
        if (model) {
            Global::use<ModelCacheManager>().release(model);
        }
    }
    m_rolemodels.clear();
    totalnum = 0;
}

void EmBattleRoleModel::initAllModle() {
    if (!m_embattlemodelCameras) {
        // The camera layout is still loading; its completion loads the models.
        return;
    }
    clearModel();
    EmBattleManager* mgr = lineup_ui::manager();
    // The heroes are gathered first, so that totalnum is complete before any load starts. Counting
    // while loading could let an early answer reach 0 with heroes still to come.
    std::vector<std::pair<int64_t, World::BaseDataPtr>> heroes;
    for (int32_t p = 1; p < EmBattleData::LORD_FIELD_ID; ++p) {
        const int64_t hero = mgr ? mgr->getHeroIdByfieldId(p) : 0;
        if (auto data = hero != 0 ? lineupHeroData(hero) : nullptr) {
            heroes.emplace_back(hero, std::move(data));
        }
    }
    // The extra one is the lord: three heroes give 4.
    totalnum = static_cast<int32_t>(heroes.size()) + 1;
    for (const auto& [hero, data] : heroes) {
        const std::string proto = protoOf(*data);
        int32_t protoId = 0;
        // If the text is not a number, from_chars leaves protoId at 0.
        std::from_chars(proto.data(), proto.data() + proto.size(), protoId);
        initModle(hero, RoleUtil::getHeroOrRideModelId(protoId, data->getValueInt32(A::ATTR_UPGRADE_LEVEL)), nullptr);
    }
    auto lord = LineupHooks::callOr("lord record", &LineupServices::lordData, nullptr);
    const std::string proto = lord ? protoOf(*lord) : std::string();
    const auto* row = Proto::findRow<Proto::lord_hero_proto>(std::string_view(proto), "the lord's model is not shown");
    // The lord was counted above, so his load is started even without a record or a table row,
    // with 0 in their place.
    initModle(lord ? lord->getValueInt64(A::ATTR_ID) : 0, row ? row->res_id : 0, lord);
}

void EmBattleRoleModel::initModle(int64_t heroid, int32_t resid, const World::BaseDataPtr& roledata) {
    auto model = Global::use<ModelCacheManager>().loadFromCacheOrCreate(resid, World::BaseModel::NO_SCALE,
                                                                        World::BaseModel::ModelType::NORMAL, 0, 0);
    if (!model) {
        LoggerHelper::ErrorF("line-up: model {} of hero {} could not be made", resid, heroid);
        --totalnum;
        return;
    }
    if (roledata) {
        model->setData(roledata, true);
    }
    // Entered before the build starts, so that a callback which runs at once finds the entry it
    // may have to erase.
    m_rolemodels[heroid] = model;
    engine::Ref<EmBattleRoleModel> self(this);
    const uint64_t round = m_loadRound;
    // A weak pointer, so that a pending callback does not by itself keep a released model alive.
    std::weak_ptr<World::BaseModel> weak = model;
    model->asyncCreateModel([self, round, weak, heroid, resid](bool ok) {
        EmBattleRoleModel* view = self.get();
        auto built = weak.lock();
        if (!view || view->isdestroy || round != view->m_loadRound) {
            // A closed window or a reload does not show this model; the model goes back to the cache.
            if (built && (!view || view->isdestroy)) {
                Global::use<ModelCacheManager>().release(built);
            }
            return;
        }
        if (!ok) {
            // The view shows the others without it rather than waiting for it.
            LoggerHelper::ErrorF("line-up: model {} of hero {} could not be built; it is left out", resid, heroid);
            // Comparing the pointer keeps the entry if another model has since taken the same id.
            if (auto it = view->m_rolemodels.find(heroid); it != view->m_rolemodels.end() && it->second == built) {
                view->m_rolemodels.erase(it);
            }
            if (built) {
                Global::use<ModelCacheManager>().release(built);
            }
        }
        // Finished and failed builds both count down, in whatever order they answer: with three
        // pending, 2, 1, 0. The one that reaches 0 marks the view ready and shows all the models
        // together.
        if (--view->totalnum == 0) {
            view->isinit = true;
            if (view->ishavedata) {
                view->update();
            }
        }
    });
}

void EmBattleRoleModel::update() {
    if (EmbattleModelViewCamera* cam = camera()) {
        cam->setModelDisplay(m_rolemodels, m_allTexture.get());
    }
}

void EmBattleRoleModel::moveRole(const std::vector<qz_net::field>& updatefield) {
    // Before that point the camera has not been given the models, so the move is dropped.
    if (!isinit || !ishavedata) {
        return;
    }
    if (EmbattleModelViewCamera* cam = camera()) {
        cam->updateRole(updatefield);
    }
}

// The role area.

void EmBattleRole::initRole() {
    engine::GameObject* root = gameObject();
    // A missing node leaves its part empty, and the methods below skip it. Running this again
    // reuses the components already there.
    if (engine::GameObject* tex = root->findChild("roleTextureNode")) {
        m_rolemodel = tex->GetOrAddComponent<EmBattleRoleModel>();
    }
    if (engine::GameObject* board = root->findChild("leftnode/bgSp/RoleDrag")) {
        m_roleicon = board->GetOrAddComponent<EmBattleIconContral>();
    }
    // Both parts must be attached first, as setData only reaches those that exist.
    setData();
}

void EmBattleRole::setData() {
    if (m_roleicon) {
        m_roleicon->setData();
    }
    if (m_rolemodel) {
        m_rolemodel->setData();
    }
}

void EmBattleRole::resetData() {
    // Before the role is set up it has neither part: nothing to reset.
    if (m_roleicon) {
        m_roleicon->resetData();
    }
    if (m_rolemodel) {
        m_rolemodel->resetData();
    }
}

void EmBattleRole::updatePos(const std::vector<qz_net::field>& updatefield) {
    // Both parts get the same records, so icons and models end up in the same order.
    if (m_roleicon) {
        m_roleicon->moveIconRole(updatefield);
    }
    if (m_rolemodel) {
        m_rolemodel->moveRole(updatefield);
    }
}

} // namespace kt
