/*
 * Runs the campaign's shown field from entry to leaving. showField builds the records and loads
 * the scene; then the plates' template is loaded, initField places camera, boxes and plates, and
 * initAOI builds the models near the view, after which completeFinishScene closes the entry. From
 * then on camera moves add and remove models by distance to a tag on the ground at the screen's
 * centre. Asynchronous steps carry m_generation, which changes on each entry, leave and refusal,
 * so a callback of an earlier field finds another number and does nothing to the present one.
 */
#include "features/campaign/FiledManager.h"
#include "features/campaign/CampaignLookups.h"

#include "core/Global.h"
#include "core/assets/AssetManager.h"
#include "core/assets/PathManager.h"
#include "core/log/LoggerHelper.h"
#include "core/road/RoadReport.h"
#include "defs/GuideDefine.h"
#include "defs/SceneDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Time.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Physics.h"
#include "engine/ui/UISystem.h"
#include "features/campaign/CampaignServices.h"
#include "features/campaign/OutPostManager.h"
#include "features/guide/GuideManager.h"
#include "features/items/sources/TaskObtainWnd.h"
#include "features/login/loading/LoadingManager.h"
#include "features/mainui/MainUIWnd.h"
#include "features/mainui/SceneEntry.h"
#include "features/mainui/UICenterManager.h"
#include "features/world_map/SceneHeads.h"
#include "features/world_map/WorldManager.h"
#include "tables/RowIds.h"
#include "tables/RowLookup.h"
#include "tables/field_outpost.h"
#include "tables/map_scene.h"
#include "tables/wild_map.h"
#include "ui/utils/UIUtils.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"
#include "world/camera/BaseMapDrag.h"
#include "world/camera/CameraManager.h"
#include "world/effect/BaseEffect.h"
#include "world/effect/TrailLine.h"
#include "world/model/ModelCacheManager.h"
#include "world/scene/SceneManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include <fmt/format.h>

namespace kt {

namespace {

using ModelType = World::BaseModel::ModelType;
using MapType = SceneDefine::SceneMapType;
using LoadType = Module::LoadingDefine::LoadingType;

// Drops the height, so camera shifts made with it slide over the ground and leave the camera's own
// height alone.
engine::Vector3 flat(engine::Vector3 v) {
    return {v.x, 0.0f, v.z};
}

using campaign::detail::worldCamera;

void setLoadingPercent(int32_t p) {
    Global::use<LoadingManager>().setPercent(p);
}

bool contains(const std::vector<FieldVoPtr>& list, const FieldVoPtr& vo) {
    return std::find(list.begin(), list.end(), vo) != list.end();
}

// Compares shared pointers, so it removes this very record and not another with equal values.
void eraseFrom(std::vector<FieldVoPtr>& list, const FieldVoPtr& vo) {
    list.erase(std::remove(list.begin(), list.end(), vo), list.end());
}

void releaseModel(const World::BaseModelPtr& model) {
    if (model) {
        Global::use<ModelCacheManager>().release(model);
    }
}

} // namespace

FiledManager::FiledManager() {
    connectFieldParts(*this);
}
FiledManager::~FiledManager() = default;

// Showing and leaving.

void FiledManager::showField(int32_t fieldId, int32_t levelId) {
    // Checked before the field shown now is taken down: a change refused here leaves it as it was.
    const auto* row = Proto::findRow<Proto::out_scene_proto>(fieldId, "the field is not shown");
    if (!row) {
        return;
    }
    if (row->fieldtype == static_cast<int32_t>(FieldType::TOWER)) {
        // Tower scenes are entered through the tower, which has its own scene and resources.
        LoggerHelper::ErrorF("campaign: field {} is a tower row; the tower shows it", fieldId);
        return;
    }
    // Must be read before leaveField, which sets m_fieldId to 0.
    const bool fieldToField = m_fieldId != 0;
    if (fieldToField) {
        leaveField();
    }
    // leaveField does not touch m_fieldType, so this is still the type of the field just left. A
    // refused entry puts it back.
    const FieldType typeBefore = m_fieldType;
    m_levelId = levelId;
    m_fieldId = fieldId;
    m_isLoading = true;
    // Set before buildFieldData, which picks its tables by this type.
    m_fieldType = static_cast<FieldType>(row->fieldtype);
    buildFieldData(fieldId);
    // Leaving a field also raises the number. Going from a field at generation 7 to another gives
    // 8 in leaveField and 9 here, so callbacks holding 7 are stale.
    const uint32_t gen = ++m_generation;
    auto self = weakSelf(this);
    SceneEntry entry;
    entry.what = "campaign";
    entry.sceneId = row->mapid;
    // The field's display is a mode of the main screen, switched once the map is shown.
    entry.closeMainScreen = false;
    entry.progressScale = 0.7;
    // The world window's scene buttons lead here.
    entry.backWindows = {std::string(WndNameDefine::OUTPOST_WND_NAME)};
    entry.loaded = [self, gen, fieldToField] {
        if (self && self->m_generation == gen) {
            self->onFieldSceneShown(gen, fieldToField);
        }
    };
    entry.refused = [self, gen, fieldToField, typeBefore] {
        if (self && self->m_generation == gen) {
            self->onFieldSceneRefused(fieldToField, typeBefore);
        }
    };
    enterScene(std::move(entry));
}

void FiledManager::onFieldSceneShown(uint32_t gen, bool fieldToField) {
    // A treasure field swaps the main screen for its own window, and this method does not go on to
    // the resource load for it.
    if (m_fieldType == FieldType::TREASURE_FIELD) {
        if (Global::get<UICenterManager>()) {
            Global::get<UICenterManager>()->closeMainWnd();
        }
        if (Global::get<PopWindowManager>()) {
            Global::get<PopWindowManager>()->open(WndNameDefine::ROBMINE_UI_WND_NAME, {});
        }
        return;
    }
    // Without a main screen the field is still set up, only with no touch area. Drag rate and
    // camera limits are then skipped, since drag() gives null.
    if (!Global::get<UICenterManager>()) {
        uiReadyLoadResouces(nullptr);
        return;
    }
    if (fieldToField) {
        Global::get<UICenterManager>()->closeMainWnd();
    }
    auto self = weakSelf(this);
    // The mode switch answers through a callback, so the generation is compared again before the
    // touch area is taken from the main window.
    Global::get<UICenterManager>()->changeMainUI(3, [self, gen] {
        if (!self || self->m_generation != gen) {
            return;
        }
        MainUIWnd* hud = Global::get<UICenterManager>() ? Global::get<UICenterManager>()->getMainWnd() : nullptr;
        self->uiReadyLoadResouces(hud ? hud->getFieldTouch() : nullptr);
    });
}

// Undoes what showField set. Coming back to the earlier field cannot loop: the refused field is
// never retried, and since m_fieldId is already 0 here, the new showField sees no field to leave,
// so a second refusal ends without another try.
void FiledManager::onFieldSceneRefused(bool fieldToField, FieldType typeBefore) {
    const int32_t refused = m_fieldId;
    m_data.clear();
    m_fieldId = 0;
    m_levelId = 0;
    m_isLoading = false;
    m_fieldType = typeBefore;
    ++m_generation;
    if (fieldToField && m_lastFieldId != 0 && m_lastFieldId != refused) {
        // The field left for this one was taken down before the load; it is shown again.
        LoggerHelper::InfoF("campaign: field {} is not shown; back to field {}", refused, m_lastFieldId);
        showField(m_lastFieldId, 0);
    }
}

void FiledManager::onFieldScreenBack() {
    // Only a field already set up: an entry under way reaches the new screen by its own way.
    if (m_fieldId == 0 || m_isLoading || m_fieldType == FieldType::TREASURE_FIELD) {
        return;
    }
    MainUIWnd* hud = Global::get<UICenterManager>() ? Global::get<UICenterManager>()->getMainWnd() : nullptr;
    // The new screen has its own touch area, so the old pointer is replaced before the join signal
    // and the pointers go out. The 0 says that no star reward flies in this time.
    m_touch = hud ? hud->getFieldTouch() : nullptr;
    OnJoinField.emit(m_fieldId, 0);
    setTowerOrTwoFieldObjectPointer();
    updateOutPostMonsterPointer();
}

void FiledManager::backToMainField() {
    if (m_fieldType != FieldType::SENCOND_FIELD) {
        return;
    }
    // A second field's scene row names its main field in fieldid. If the row is missing, the
    // player stays where he is.
    const auto* row = Proto::findRow<Proto::out_scene_proto>(m_fieldId, Proto::mayLack);
    if (row) {
        showField(row->fieldid, 0);
    }
}

// Rebuilds the records for the type already set in m_fieldType. A treasure field takes the mines
// that have a placement row; other fields take their outposts and, for each placed outpost, the
// boxes that belong to its level.
void FiledManager::buildFieldData(int32_t fieldId) {
    m_data.clear();
    m_recommendLevelId = 0;
    if (m_fieldType == FieldType::TREASURE_FIELD) {
        Proto::wild_treasure_entity::Instance().ListItem([&](const Proto::wild_treasure_entityItem& e) {
            if (e.fieldid != fieldId) {
                return;
            }
            if (const auto* place = Proto::findRow<Proto::map_cloud_proto>(e.id, Proto::mayLack)) {
                m_data.addTreasureData(*place, e.t_type);
            }
        });
        return;
    }
    const OutPostManager& outposts = Global::use<OutPostManager>();
    Proto::wild_outpost_proto::Instance().ListItem([&](const Proto::wild_outpost_protoItem& row) {
        if (row.sceneId != fieldId) {
            return;
        }
        const auto levelId = Proto::decimalRowId<Proto::wild_outpost_proto>(row.id);
        if (!levelId) {
            return;
        }
        const int32_t level = *levelId;
        // Keeps the lowest outpost of a main field that counts and is not yet open. With rows 103
        // and 102 not open and 101 open, the value goes from 0 to 103, skips 101 and ends at 102.
        // This runs before the placement is looked up, so the recommended level may have no
        // record; users of it check for null.
        if (m_fieldType == FieldType::MAIN_FIELD && row.is_effect == 1 && !outposts.getLevelIsOpen(level) &&
            (m_recommendLevelId == 0 || level < m_recommendLevelId)) {
            m_recommendLevelId = level;
        }
        const auto* place = Proto::findRow<Proto::map_monsterproto>(row.id, Proto::mayLack);
        if (!place) {
            return;
        }
        m_data.addMonsterData(*place, outposts.getLevelIsCanShow(level));
        // Walks the whole box table once per placed outpost, matching boxes by level id.
        Proto::wild_box_proto::Instance().ListItem([&](const Proto::wild_box_protoItem& box) {
            if (box.levelid != place->level) {
                return;
            }
            if (const auto* boxPlace = Proto::findRow<Proto::map_box_proto>(box.id, Proto::mayLack)) {
                m_data.addBoxData(*boxPlace);
            }
        });
    });
}

void FiledManager::uiReadyLoadResouces(engine::Behaviour* touch) {
    if (m_fieldId == 0) {
        return;
    }
    AssetManager* assets = AssetManager::Instance();
    if (!assets) {
        LoggerHelper::Error("campaign: no asset manager; the field's plates have no template");
        initField(touch);
        return;
    }
    engine::Ref<engine::Behaviour> held(touch);
    auto self = weakSelf(this);
    const uint32_t gen = m_generation;
    // The index must agree with fieldResources: a treasure field asks for the plate template
    // alone, the others for a window layout first and the plate second.
    const size_t headAt = m_fieldType == FieldType::TREASURE_FIELD ? 0 : 1;
    assets->getResources(
        fieldResources(m_fieldType),
        [self, gen, held, headAt](const std::vector<AssetObject>& loaded) {
            if (!self || self->m_generation != gen || self->m_fieldId == 0) {
                return;
            }
            // A short result or an empty slot gives a null template. That is logged, and the field
            // is still set up so that the entry can finish.
            self->m_headTemplate = headAt < loaded.size() ? loaded[headAt] : AssetObject{};
            if (!self->m_headTemplate) {
                LoggerHelper::ErrorF("campaign: field {} has no plate template", self->m_fieldId);
            }
            self->initField(held.get());
        },
        {}, true);
}

// The order of the paths is a contract with uiReadyLoadResouces. A window with no layout path
// yields an empty string instead of being left out, which keeps the plate template at index 1.
std::vector<std::string> FiledManager::fieldResources(FieldType type) {
    auto firstLayout = [](std::string_view wnd) {
        std::vector<std::string> paths = Global::use<PathManager>().getWndPrefabPath(std::string(wnd));
        return paths.empty() ? std::string() : paths.front();
    };
    switch (type) {
    case FieldType::TREASURE_FIELD:
        return {TREASURE_HEAD_TEMPLATE};
    case FieldType::SENCOND_FIELD:
        return {firstLayout(WndNameDefine::MUTILPLAYER_INSTANCE_WND_NAME), HEAD_TEMPLATE};
    default:
        return {firstLayout(WndNameDefine::FIELD_REWARD), HEAD_TEMPLATE};
    }
}

void FiledManager::initField(engine::Behaviour* touch) {
    // The order of the steps matters: the touch area is stored first because initCameraTag sets
    // its drag rate, the tag must exist before the camera can be aimed by it, and the camera must
    // stand in place before initAOI measures what is near.
    m_touch = touch;
    initCameraTag();
    // A level the caller asked for goes before the recommended one; 0 means that neither exists.
    const int32_t level = m_levelId != 0 ? m_levelId : m_recommendLevelId;
    FieldVoPtr target = level != 0 ? getFieldBaseVOByLevelId(level) : nullptr;
    engine::Camera* cam = worldCamera();
    if (target && m_cameraTag && cam) {
        // Moves the camera by the ground distance between tag and target. With the camera at x 10,
        // the tag at 12 and the target at 20, the camera goes to 18 and the tag, its child, lands
        // on 20.
        initCameraPosSafely(cam->transform()->position() +
                            flat(target->position() - m_cameraTag->transform()->position()));
    } else if (m_fieldId == m_lastFieldId && cam) {
        initCameraPosSafely(m_cameraPosBak);
    }
    for (const auto& box : m_data.m_boxData) {
        createBox(box);
    }
    initNpcHeads();
    initAOI();
    if (m_fieldType == FieldType::TREASURE_FIELD) {
        return;
    }
    setTowerOrTwoFieldObjectPointer();
    updateOutPostMonsterPointer();
    refreshTrail();
}

void FiledManager::refreshTrail() {
    engine::GameObject* root = sceneTemplateRoot();
    engine::Transform* line = root ? root->transform()->Find(TRAIL_NAME) : nullptr;
    auto* trail = line ? line->gameObject()->GetComponent<BrenvoLine::FixedTrail>() : nullptr;
    if (!trail) {
        return;
    }
    // Fields other than the main one show the whole path: MaxIndex + 1 less the 1 taken below is
    // MaxIndex. On a main field four visible outposts give index 3, and none gives 0 rather than
    // -1.
    int32_t count = trail->MaxIndex + 1;
    if (m_fieldType == FieldType::MAIN_FIELD) {
        count = static_cast<int32_t>(std::count_if(m_data.m_monsterData.begin(), m_data.m_monsterData.end(),
                                                   [](const FieldVoPtr& vo) { return vo->p_isCanSee; }));
    }
    LoggerHelper::Debug(fmt::format("------ShowIndex----- {}  {}", count, static_cast<int32_t>(m_fieldType)), false);
    // The path runs up to the last outpost shown.
    trail->ShowIndex = std::max(0, count - 1);
    trail->refreshPoint();
}

void FiledManager::leaveField() {
    // Boxes are destroyed because createBox made their models directly, while monsters and mines
    // go back to the model cache they were taken from. Dropping p_loading makes a build still
    // under way stale.
    for (const auto& box : m_data.m_boxData) {
        if (box->p_model) {
            box->p_model->onDestroy();
            box->p_model.reset();
        }
        box->p_loading.reset();
    }
    for (const auto* list : {&m_data.m_monsterData, &m_data.m_treasureData}) {
        for (const auto& vo : *list) {
            releaseModel(vo->p_model);
            vo->p_model.reset();
            vo->p_loading.reset();
            vo->p_isInAOI = false;
        }
    }
    // Kept before the id is cleared. initField uses it to restore the camera, and
    // onFieldSceneRefused to return here.
    m_lastFieldId = m_fieldId;
    if (engine::Camera* cam = worldCamera()) {
        m_cameraPosBak = cam->transform()->position();
    }
    m_fieldId = 0;
    m_levelId = 0;
    m_isLoading = false;
    m_touch = {};
    m_field2head.reset();
    m_patahead.reset();
    m_towerorfieldtarget = {};
    Global::use<HeadManager>().disposeAll();
    // The parked plates go together with the ones the head manager disposes of, so the next field
    // cannot pick up a plate from this one.
    m_HeaderCache.clear();
    m_headTemplate.reset();
    m_aoiList.clear();
    m_aoiAddTmp.clear();
    m_aoiRemoveTmp.clear();
    m_data.clear();
    // The tag hangs under the world camera, not under the scene, so it is removed by hand; the
    // next initCameraTag makes its own.
    if (m_cameraTag) {
        engine::Object::DestroyImmediate(m_cameraTag.get());
    }
    m_cameraTag = {};
    ++m_generation;
}

// The argument is the type of the map being entered. A move to a main or second field is skipped,
// because showField takes the old field down itself.
void FiledManager::onSceneLeave(int32_t newMapType) {
    const auto t = static_cast<MapType>(newMapType);
    if (t != MapType::MAIN_FIELD && t != MapType::SECOND_FIELD && m_fieldId != 0) {
        leaveField();
    }
    // Still works after the leaveField above, which keeps m_fieldType. A battle does not count as
    // leaving the mines.
    if (t != MapType::BATTLE && m_fieldType == FieldType::TREASURE_FIELD) {
        OnMineSceneLeave.emit(newMapType);
    }
}

void FiledManager::completeFinishScene() {
    // Cleared first: onInitAOIModelCreated and the framing callback both test this flag, so an
    // entry is completed only once even if more models arrive later.
    m_isLoading = false;
    const auto* row = Proto::findRow<Proto::out_scene_proto>(m_fieldId, Proto::mayLack);
    if (m_fieldType == FieldType::TREASURE_FIELD) {
        OnMineJoinScene.emit();
    } else {
        int32_t flyOutpost = 0;
        // The star reward of a pending outpost flies in only on the main field that holds it;
        // otherwise it waits for a later entry.
        if (m_fieldType == FieldType::MAIN_FIELD && m_needFieldFlyOutPostId != 0 &&
            m_data.getMonsterDataByLevelID(m_needFieldFlyOutPostId)) {
            flyOutpost = m_needFieldFlyOutPostId;
            m_needFieldFlyOutPostId = 0;
        }
        OnJoinField.emit(m_fieldId, flyOutpost);
        Global::use<OutPostManager>().onJoinField();
    }
    if (Global::get<GuideManager>() && row) {
        Global::get<GuideManager>()->TriggerEvent(Module::GuideDefine::GuideTriggerType::JoinScene, Args{row->mapid});
    }
    if (Global::get<WorldManager>()) {
        Global::get<WorldManager>()->callSceneChangedFunc();
    }
    Global::use<LoadingManager>().HideLoading(LoadType::CHANGE_SCENE);
    LoggerHelper::InfoF("campaign: in field {}", m_fieldId);
    RoadReport::reached(fmt::format("in field {}", m_fieldId), true);
}

// Records.

FieldVoPtr FiledManager::getFieldBaseVOByLevelId(int32_t levelId) const {
    // On a treasure field the id is that of a mine's placement row, elsewhere an outpost's level.
    // The two lists are never searched together.
    return m_fieldType == FieldType::TREASURE_FIELD ? m_data.getTreasureDataByLevelId(levelId)
                                                    : m_data.getMonsterDataByLevelID(levelId);
}

FieldVoPtr FiledManager::getDataByModel(const engine::GameObject* go) const {
    if (!go) {
        return nullptr;
    }
    // Only records in range can have a model, so the range list is enough for monsters and mines.
    // Boxes are built for the whole field and are searched separately. The node is matched by
    // identity, so a child of a model's node finds nothing.
    for (const auto& vo : m_aoiList) {
        if (vo->p_model && vo->p_model->p_Node() == go) {
            return vo;
        }
    }
    for (const auto& box : m_data.m_boxData) {
        if (box->p_model && box->p_model->p_Node() == go) {
            return box;
        }
    }
    return nullptr;
}

void FiledManager::InitObjectPhysicalInfo(bool, engine::GameObject* go, FieldBaseVo& data,
                                          const World::BaseModelPtr& model) {
    // Stored before the node is checked, so a model without a node still belongs to its record and
    // is released with it.
    data.p_model = model;
    if (!go) {
        return;
    }
    go->transform()->setPosition(data.position());
    go->transform()->setEulerAngles({data.m_rotx, data.m_roty, data.m_rotz});
    giveTouchBox(model);
}

void FiledManager::giveTouchBox(const World::BaseModelPtr& model) {
    // The field's touch area picks what a ray from its camera meets first, and the shipped creature
    // and box models carry no collider of their own: without one a finger could never pick them.
    engine::GameObject* node = model ? model->p_Node() : nullptr;
    // Models come back from the cache for reuse, so a node may already carry a box; a second one
    // is not added.
    if (!node || node->GetComponent<engine::ui::BoxCollider>()) {
        return;
    }
    const engine::GameObject* head = model->p_HeadTop.get();
    // The height is taken from the model's head point when that lies above the origin, else from
    // the constant. A head at y 2 gives a box 2 high with its centre at 1, so it reaches from the
    // feet to the head.
    const float height =
        head && head->transform()->localPosition().y > 0.0f ? head->transform()->localPosition().y : TOUCH_BOX_HEIGHT;
    auto* box = node->AddComponent<engine::ui::BoxCollider>();
    box->setSize({TOUCH_BOX_WIDTH, height, TOUCH_BOX_WIDTH});
    box->setCenter({0.0f, height * 0.5f, 0.0f});
}

// Boxes.

void FiledManager::createBox(const std::shared_ptr<FieldBoxVo>& box) {
    const auto* row = Proto::findRow<Proto::wild_box_proto>(box->m_id, "the box is not placed");
    if (!row) {
        return;
    }
    auto model = World::BaseModel::create(row->modelId, 0, ModelType::NORMAL, box->m_scax, 0, 0);
    // The model is stored in both members at once, so p_model alone does not mean that the box is
    // ready. p_loading stays set until the build ends.
    box->p_model = model;
    box->p_loading = model;
    const int32_t type = row->type;
    const int32_t levelid = row->levelid;
    auto self = weakSelf(this);
    const uint32_t gen = m_generation;
    // The callback is handed to the model itself, so it holds model and box weakly; a strong
    // pointer to the model could keep the model alive through its own callback.
    std::weak_ptr<World::BaseModel> weakModel = model;
    std::weak_ptr<FieldBoxVo> weakBox = box;
    model->asyncCreateModel([self, gen, weakBox, weakModel, type, levelid](bool built) {
        auto model = weakModel.lock();
        auto box = weakBox.lock();
        if (!model) {
            return;
        }
        // A build that finishes after the field was left, or after another build took its place,
        // destroys its own model, as box models do not go back to the cache.
        if (!self || !box || self->m_generation != gen || self->m_fieldId == 0 || box->p_loading != model) {
            model->onDestroy();
            return;
        }
        box->p_loading.reset();
        if (!built) {
            // The box is not shown (nor can it be tapped); it no longer counts as loading.
            LoggerHelper::ErrorF("campaign: the model of box {} could not be built; the box is not shown", box->m_id);
            box->p_model.reset();
            return;
        }
        self->InitObjectPhysicalInfo(false, model->p_ModelNode(), *box, model);
        const OutPostManager& outposts = Global::use<OutPostManager>();
        bool claimable = false;
        if (type == static_cast<int32_t>(OutPostDefine::OutPostBoxType::SINGLE_BOX)) {
            // A claimed single box shows its opened state and returns here, so it gets neither the
            // claimable animation nor the glow.
            if (outposts.getBoxIsHadGet(box->m_id)) {
                model->simplePlayAction("played", false, 1.0f);
                return;
            }
            claimable = outposts.getBoxIsCanGet(box->m_id);
        } else if (type == static_cast<int32_t>(OutPostDefine::OutPostBoxType::MUL_BOX)) {
            // Team boxes ask the installed team hook whether the level is passed; without it, the
            // outposts' open state of the same level decides.
            claimable = CampaignHooks::get().getLevelIsPass ? CampaignHooks::get().getLevelIsPass(levelid)
                                                            : outposts.getLevelIsOpen(levelid);
        }
        if (claimable) {
            model->simplePlayAction("play", false, 1.0f);
            self->addBoxEffect(model);
        }
    });
}

void FiledManager::addBoxEffect(const World::BaseModelPtr& model) {
    AssetManager* assets = AssetManager::Instance();
    if (!assets) {
        return;
    }
    // The glow loads later than the box, so the model is held weakly and its node looked up again
    // on arrival.
    std::weak_ptr<World::BaseModel> weakModel = model;
    assets->getResource(
        PathManager::getSceneEffectPath(BOX_EFFECT),
        [weakModel](const AssetObject& loaded) {
            auto model = weakModel.lock();
            engine::GameObject* ch = model ? model->p_Node() : nullptr;
            if (!ch) {
                // The box went while its glow loaded.
                if (loaded && AssetManager::Instance()) {
                    AssetManager::Instance()->release(loaded.get());
                }
                return;
            }
            if (!loaded) {
                return;
            }
            engine::GameObject* fx = engine::Instantiate(loaded.get(), ch);
            if (!fx) {
                return;
            }
            fx->transform()->setLocalPosition(engine::Vector3::zero());
            fx->setName(BOX_EFFECT_NAME);
            BaseEffect::SetParticleScale(fx, ch->transform()->lossyScale().x, true);
        },
        {}, true);
}

void FiledManager::setBoxGotAward(int32_t id) {
    if (m_fieldId == 0) {
        return;
    }
    auto box = m_data.getBoxDataById(id);
    // A box still being built is skipped. For a single box nothing is lost, because its build
    // callback asks for the claim state itself.
    if (!box || !box->p_model || box->p_loading) {
        return;
    }
    box->p_model->simplePlayAction("played", false, 1.0f);
    if (engine::GameObject* ch = box->p_model->p_Node()) {
        if (engine::Transform* fx = ch->transform()->Find("baoxiang_FX")) {
            engine::Object::Destroy(fx->gameObject());
        }
    }
}

// Camera tag and view range.

Module::BaseMapDrag* FiledManager::drag() const {
    // Null when there is no touch area or when it is not a map drag, so callers test the result.
    return dynamic_cast<Module::BaseMapDrag*>(m_touch.get());
}

// Solves origin.y + t * dir.y = m_planeY. From height 10 with dir.y -0.5 and the plane at 0, t is
// 20. The direction need not have length 1, and a negative t is accepted, so points below the
// plane are carried back up to it. A direction almost level with the ground gives false and leaves
// out as it was.
bool FiledManager::groundPoint(engine::Vector3 origin, engine::Vector3 dir, engine::Vector3& out) const {
    if (std::fabs(dir.y) < 1e-6f) {
        return false;
    }
    const float t = (m_planeY - origin.y) / dir.y;
    if (!std::isfinite(t)) {
        return false;
    }
    out = origin + dir * t;
    return true;
}

void FiledManager::initCameraTag() {
    // Zeroed first, so an early return below does not leave the last field's ranges behind.
    m_aoiRange = 0.0f;
    m_updateRange = 0.0f;
    engine::Camera* cam = worldCamera();
    engine::GameObject* root = sceneTemplateRoot() ? sceneTemplateRoot() : Global::use<SceneManager>().root();
    m_planeY = root ? root->transform()->position().y : 0.0f;
    if (!cam) {
        LoggerHelper::Error("campaign: no world camera; the field has no view range");
        return;
    }
    const float w = static_cast<float>(engine::ui::Screen::width());
    const float h = static_cast<float>(engine::ui::Screen::height());
    // Two screen points are cast to the ground: the centre gives the tag, the corner shows how far
    // the view reaches from it.
    const engine::Ray centre = engine::ScreenPointToRay(*cam, {w * 0.5f, h * 0.5f});
    const engine::Ray corner = engine::ScreenPointToRay(*cam, {w, h});
    engine::Vector3 tag;
    engine::Vector3 edge;
    if (!groundPoint(centre.origin, centre.direction, tag) || !groundPoint(corner.origin, corner.direction, edge)) {
        LoggerHelper::Error("campaign: the world camera does not look at the ground; the field has no view range");
        return;
    }
    engine::GameObject* go = engine::GameObject::Create(CAMERA_TAG, cam->gameObject());
    go->transform()->setPosition(tag);
    m_cameraTag = go;
    // The line from camera to ground centre is kept, because setViewPortToPosition projects its
    // targets along it.
    m_cameraTagDir = tag - cam->transform()->position();
    m_lastTagPos = tag;
    const float d = engine::Vector3::Distance(edge, tag);
    // In a second field the factor 100 enters the view range once and the update distance twice.
    // Outposts far off screen therefore count as in range, and a moving camera rarely reaches the
    // update distance, which leaves the refresh to its stop.
    const float second = m_fieldType == FieldType::SENCOND_FIELD ? 100.0f : 1.0f;
    m_aoiRange = d * AOI_RANGE_RATE * second;
    m_updateRange = m_aoiRange * AOI_UPDATE_DIS_RANGE_RATE * second;
    if (Module::BaseMapDrag* t = drag()) {
        // Scales dragging with the visible ground: a reach of 32 gives 0.05, a reach of 64 gives
        // 0.1.
        t->setDragRate(d / 640.0f);
    }
}

// Measures on the ground only; height is ignored and the border counts as inside. Offsets of 3 and
// 4 make a distance of 5. Without a tag nothing is in range.
bool FiledManager::isInAOI(const FieldBaseVo& vo) const {
    if (!m_cameraTag) {
        return false;
    }
    const engine::Vector3 tag = m_cameraTag->transform()->position();
    const float dx = vo.m_posx - tag.x;
    const float dz = vo.m_posz - tag.z;
    return std::sqrt(dx * dx + dz * dz) <= m_aoiRange;
}

const std::vector<FieldVoPtr>& FiledManager::rangeRecords() const {
    // Boxes are left out on purpose: they are built once in initField and stay until the field is
    // left.
    return m_fieldType == FieldType::TREASURE_FIELD ? m_data.m_treasureData : m_data.m_monsterData;
}

void FiledManager::initAOI() {
    m_aoiList.clear();
    std::vector<int32_t> preload;
    const bool treasure = m_fieldType == FieldType::TREASURE_FIELD;
    for (const auto& vo : rangeRecords()) {
        if (!treasure && vo->p_isCanSee) {
            const auto* row = Proto::findRow<Proto::wild_outpost_proto>(vo->p_levelId, Proto::mayLack);
            // Several outposts may share a model, so each id is listed once. All visible outposts
            // are listed, not just those in range, so later additions can use preloaded models.
            // Mines are not preloaded.
            if (row && std::find(preload.begin(), preload.end(), row->model_id) == preload.end()) {
                preload.push_back(row->model_id);
            }
        }
        if (vo->p_isCanSee && isInAOI(*vo)) {
            vo->p_isInAOI = true;
            m_aoiList.push_back(vo);
        }
    }
    auto self = weakSelf(this);
    const uint32_t gen = m_generation;
    // Preloading fills the loading bar from 70 upwards: 50 percent of the models gives 50 * 0.29 +
    // 70, cut to 84.
    Global::use<ModelCacheManager>().preLoadModels(
        preload,
        [self, gen] {
            if (!self || self->m_generation != gen) {
                return;
            }
            // With nothing in range no model callback would ever come, so the entry is moved on
            // from here.
            if (self->m_aoiList.empty()) {
                self->onInitAOIModelCreated();
                return;
            }
            // Iterates over a copy, because a build that ends at once can lead on to framing a
            // level, which appends to m_aoiList and would invalidate the loop.
            const auto list = self->m_aoiList;
            for (const auto& vo : list) {
                self->createLevelModel(vo, [self, gen] {
                    if (self && self->m_generation == gen) {
                        self->onInitAOIModelCreated();
                    }
                });
            }
        },
        [](int32_t p) { setLoadingPercent(static_cast<int32_t>(p * 0.29f + 70.0f)); }, ModelType::NORMAL);
}

// Runs after each model and goes on only when no record in range is still being built. A record
// whose build failed has neither model nor p_loading, so it does not hold up the entry; with one
// built, one failed and one loading, only the last is waited for.
void FiledManager::onInitAOIModelCreated() {
    if (!m_isLoading) {
        return;
    }
    for (const auto& vo : m_aoiList) {
        if (!vo->p_model && vo->p_loading) {
            return;
        }
    }
    onInitSceneFin();
}

void FiledManager::onInitSceneFin() {
    const int32_t level = m_levelId != 0 ? m_levelId : m_recommendLevelId;
    if (level == 0) {
        completeFinishScene();
        return;
    }
    auto self = weakSelf(this);
    const uint32_t gen = m_generation;
    auto done = [self, gen] {
        // Framing may have to build a model first. By the time it answers, the field may have
        // changed or the entry may already be closed.
        if (self && self->m_generation == gen && self->m_isLoading) {
            self->completeFinishScene();
        }
    };
    // A level that cannot be framed must not keep the entry open.
    if (!procSetViewPort(level, done)) {
        completeFinishScene();
    }
}

void FiledManager::onCameraMove(bool isStop) {
    if (m_fieldId == 0 || !m_cameraTag) {
        return;
    }
    // Pointers follow each move, while the range check below is limited by distance and by time. A
    // stopped camera passes both limits, so the models always match the place where it comes to
    // rest.
    updateOutPostMonsterPointer();
    const engine::Vector3 tag = m_cameraTag->transform()->position();
    if (!(engine::Vector3::Distance(tag, m_lastTagPos) > m_updateRange || isStop)) {
        return;
    }
    const double now = engine::Time::realtimeSinceStartup();
    if (!(now - m_lastUpdateTime > AOI_UPDATE_TIME || isStop)) {
        return;
    }
    // Both marks move only when a refresh really runs, so many small steps add up until they pass
    // the limit.
    m_lastUpdateTime = now;
    m_lastTagPos = tag;
    updateAOI();
}

// Compares the wanted range with the current list in a first pass and changes it afterwards, as
// adding and removing edit m_aoiList, which the first pass searches. Records that stay in range
// keep their model untouched.
void FiledManager::updateAOI() {
    for (const auto& vo : rangeRecords()) {
        const bool in = vo->p_isCanSee && isInAOI(*vo);
        const bool listed = contains(m_aoiList, vo);
        if (in && !listed) {
            m_aoiAddTmp.push_back(vo);
        } else if (!in && listed) {
            m_aoiRemoveTmp.push_back(vo);
        }
    }
    // Removals first, so the models they release are reused by the additions.
    for (const auto& vo : m_aoiRemoveTmp) {
        removeFromAOI(vo);
    }
    for (const auto& vo : m_aoiAddTmp) {
        addToAOI(vo, {});
    }
    m_aoiAddTmp.clear();
    m_aoiRemoveTmp.clear();
    updateOutPostMonsterPointer();
}

void FiledManager::addToAOI(const FieldVoPtr& vo, std::function<void()> finCall) {
    // Must be set before the build starts, because the build's callback treats a record without
    // this flag as having left the range and returns its model.
    vo->p_isInAOI = true;
    if (!contains(m_aoiList, vo)) {
        m_aoiList.push_back(vo);
    }
    // finCall is handed on and runs once the build has ended, not when the record is listed.
    createLevelModel(vo, std::move(finCall));
}

void FiledManager::removeFromAOI(const FieldVoPtr& vo) {
    vo->p_isInAOI = false;
    removeLevelModel(*vo);
    eraseFrom(m_aoiList, vo);
}

void FiledManager::createLevelModel(const FieldVoPtr& vo, std::function<void()> finCall) {
    int32_t modelId = 0;
    ModelType type = ModelType::NORMAL;
    if (vo->m_type == FieldDefine::FieldObjectType::TREASURE) {
        // The cast holds because records of this kind are made only by addTreasureData, as
        // FieldTreasureVo.
        const auto* t = Proto::findRowF<Proto::wild_treasure_proto>(static_cast<const FieldTreasureVo&>(*vo).p_protoId,
                                                                    "mine {} is not placed", vo->p_levelId);
        if (!t) {
            return;
        }
        modelId = t->modelid;
        type = ModelType::NAKED_NOACTION;
    } else {
        const auto* row = Proto::findRow<Proto::wild_outpost_proto>(vo->p_levelId, "the outpost is not placed");
        if (!row) {
            return;
        }
        modelId = row->model_id;
    }
    auto model = Global::use<ModelCacheManager>().loadFromCacheOrCreate(modelId, vo->m_scax, type, 0, 0);
    if (!model) {
        return;
    }
    // Marks this build as the valid one. A later build for the same record overwrites the mark,
    // and the earlier callback then sees a different model here and withdraws.
    vo->p_loading = model;
    auto self = weakSelf(this);
    const uint32_t gen = m_generation;
    // The model keeps its callback: it holds the model and the record weakly. A model that cannot
    // be built still ends its wait, without a model.
    std::weak_ptr<World::BaseModel> weakModel = model;
    std::weak_ptr<FieldBaseVo> weakVo = vo;
    model->asyncCreateModel([self, gen, weakVo, weakModel, finCall = std::move(finCall)](bool built) {
        auto model = weakModel.lock();
        auto vo = weakVo.lock();
        if (!model) {
            return;
        }
        // A model whose record left the range (or whose field was left) while it was built, or
        // that a newer build replaced, goes back to the cache.
        if (!self || !vo || self->m_generation != gen || self->m_fieldId == 0 || !vo->p_isInAOI ||
            vo->p_loading != model) {
            Global::use<ModelCacheManager>().release(model);
            return;
        }
        // Cleared before finCall runs, because onInitAOIModelCreated reads p_loading to decide
        // whether the wait is over.
        vo->p_loading.reset();
        if (built) {
            // The model must be placed and stored before its plate is made.
            self->InitObjectPhysicalInfo(true, model->p_ModelNode(), *vo, model);
            self->AddMonsterHead(model, *vo);
        } else {
            LoggerHelper::ErrorF("campaign: the model of level {} could not be built; it is not shown", vo->p_levelId);
            Global::use<ModelCacheManager>().release(model);
        }
        if (finCall) {
            finCall();
        }
    });
}

void FiledManager::removeLevelModel(FieldBaseVo& vo) {
    // Dropping the mark is enough to cancel a build under way: its callback no longer finds its
    // own model here and releases it.
    vo.p_loading.reset();
    if (vo.p_model) {
        releaseModel(vo.p_model);
        vo.p_model.reset();
    }
    if (vo.p_head) {
        vo.p_head->setVisible(false);
        // The plate is hidden and kept for the next record that comes into range, which saves
        // creating a new one while the camera moves.
        m_HeaderCache.push_back(std::move(vo.p_head));
        vo.p_head.reset();
    }
}

// Takes the oldest parked plate. One of another kind is removed from the cache as well but
// returned as null, and the caller then creates a fresh plate. Within one field the parked plates
// are of one kind, since leaving clears the cache.
template <class H> std::shared_ptr<H> FiledManager::takeCachedHead() {
    if (m_HeaderCache.empty()) {
        return nullptr;
    }
    auto head = std::dynamic_pointer_cast<H>(m_HeaderCache.front());
    m_HeaderCache.erase(m_HeaderCache.begin());
    if (head) {
        head->setVisible(true);
    }
    return head;
}

void FiledManager::AddTreasureHead(const World::BaseModelPtr& model, FieldBaseVo& vo) {
    auto head = takeCachedHead<FieldTreasureHead>();
    if (!head) {
        head = Global::use<HeadManager>().createFieldTreasureHead(
            dynamic_cast<const engine::GameObject*>(m_headTemplate.get()));
    }
    vo.p_head = head;
    // A reused plate still carries its former mine, so the info is set on new and reused plates
    // alike.
    head->setInfo(model, vo.p_levelId, static_cast<const FieldTreasureVo&>(vo).p_protoId);
}

void FiledManager::AddMonsterHead(const World::BaseModelPtr& model, FieldBaseVo& vo) {
    if (vo.m_type == FieldDefine::FieldObjectType::TREASURE) {
        AddTreasureHead(model, vo);
        return;
    }
    const auto* row = Proto::findRow<Proto::wild_outpost_proto>(vo.p_levelId, Proto::mayLack);
    if (!row) {
        return;
    }
    auto head = takeCachedHead<FieldMonsterHead>();
    if (!head) {
        auto* tmpl = dynamic_cast<const engine::GameObject*>(m_headTemplate.get());
        head = Global::use<HeadManager>().createFieldMonsterHead(tmpl);
    }
    vo.p_head = head;
    using Icon = FieldMonsterHead::HeadBattleIconType;
    Icon icon = Icon::NULL_ICON;
    if (m_fieldType == FieldType::MAIN_FIELD) {
        // On a main field the battle icon marks outposts not yet open. On a second field the team
        // hook decides and the lock marks levels that cannot be challenged; false is passed as the
        // fallback answer, which shows the lock.
        icon = Global::use<OutPostManager>().getLevelIsOpen(vo.p_levelId) ? Icon::NULL_ICON : Icon::BATTLE;
    } else if (m_fieldType == FieldType::SENCOND_FIELD) {
        const bool can = CampaignHooks::callOr("team level challenge", &CampaignServices::getLevelCanChanllenge, false,
                                               vo.p_levelId, false);
        icon = can ? Icon::NULL_ICON : Icon::LOCK;
    }
    using Target = FieldDefine::HeadTargetType;
    // The requested level is tested first, so a level that is both requested and recommended shows
    // the pointer mark. clearTargetLevelId later gives it back the recommended one.
    Target target = Target::NULL_;
    if (vo.p_levelId == m_levelId) {
        target = Target::POINTER_TARGET;
    } else if (vo.p_levelId == m_recommendLevelId) {
        target = Target::RECOMMENT_TARGET;
    }
    // Stars belong to main fields. They come from the process row for the outpost's type, and a
    // missing row counts as 0.
    int32_t stars = 0;
    if (m_fieldType == FieldType::MAIN_FIELD) {
        const auto* process = Proto::findRow<Proto::outpost_process_proto>(row->type, Proto::mayLack);
        stars = process ? process->star : 0;
    }
    head->setInfo(model, std::string(row->name), "lv" + std::to_string(row->show_level), row->color_type, icon,
                  row->is_show_sp, row->reward_show, static_cast<int32_t>(target), stars);
}

// Finds the field's fixed places among the direct children of the scene root by a tag in the
// object's name. The tests form a chain, so an object whose name holds two tags gets the plate of
// the first one tested.
void FiledManager::initNpcHeads() {
    engine::GameObject* root = sceneTemplateRoot();
    if (!root) {
        return;
    }
    // Reads the digits right after the tag and stops at the first other character, so a tag
    // followed by 12_a gives 12. No digits give 0. The name must contain the tag, which each
    // caller has just tested.
    auto numberAfter = [](const std::string& name, const char* tag) {
        const size_t at = name.find(tag);
        int32_t v = 0;
        const char* first = name.data() + at + std::strlen(tag);
        const auto r = std::from_chars(first, name.data() + name.size(), v);
        return r.ec == std::errc() ? v : 0;
    };
    auto sceneName = [](int32_t id) {
        const auto* row = Proto::findRow<Proto::out_scene_proto>(id, Proto::mayLack);
        return row ? std::string(row->name) : std::string();
    };
    for (size_t i = 0; i < root->transform()->childCount(); ++i) {
        engine::GameObject* go = root->transform()->GetChild(i)->gameObject();
        const std::string& name = go->name();
        engine::Transform* pos = go->transform()->Find("HeadPos");
        // The plate sits on the HeadPos child if there is one, else on the object itself.
        engine::GameObject* anchor = pos ? pos->gameObject() : go;
        if (name.find(FIELD_TAG_STR) != std::string::npos) {
            // This plate and the tower's are kept in members because setNpcArrows switches their
            // arrows later; the other plates are never addressed again here.
            m_field2head =
                Global::use<HeadManager>().createNpcHead(anchor, sceneName(numberAfter(name, FIELD_TAG_STR)), false);
        } else if (name.find(SHOP_TAG_STR) != std::string::npos) {
            Global::use<HeadManager>().createNpcHead(
                anchor, UIUtils::lanStr(FIELD_SHOP_TEXTS.key(numberAfter(name, SHOP_TAG_STR))), true);
        } else if (name.find(TOWER_TAG_STR) != std::string::npos) {
            m_patahead =
                Global::use<HeadManager>().createNpcHead(anchor, UIUtils::lanStr("PATA_LANGUAGE_FIELD_NAME"), true);
        } else if (name.find(LIBRARY_TAG_STR) != std::string::npos) {
            Global::use<HeadManager>().createNpcHead(anchor, UIUtils::lanStr("FIELD_SPECIAL_LIBRARY_TITLE_STR"), true);
        } else if (name.find(TRANSPORT_TAG_STR) != std::string::npos) {
            Global::use<HeadManager>().createNpcHead(anchor, sceneName(numberAfter(name, TRANSPORT_TAG_STR)), false);
        }
    }
}

// View ports.

void FiledManager::stopTouchMove() {
    if (Module::BaseMapDrag* t = drag()) {
        t->stopMove();
    }
}

void FiledManager::initCameraPosSafely(engine::Vector3 position) {
    engine::Camera* cam = worldCamera();
    if (!cam) {
        return;
    }
    // The touch area knows the limits of the map and corrects the position. Without a drag
    // component the position is used as given.
    if (Module::BaseMapDrag* t = drag()) {
        position = t->restrictCameraPos(position);
    }
    cam->transform()->setPosition(position);
}

// Brings a point to the screen's centre. The point may lie above the ground, as a plate anchor
// does, so it is first carried along the view line to the ground plane. With the plane at 0, a
// point (5, 2, 5) and a view line (0, -10, 10), t is 0.2 and the tag must go to (5, 0, 7).
void FiledManager::setViewPortToPosition(engine::Vector3 p) {
    stopTouchMove();
    engine::Camera* cam = worldCamera();
    if (!cam || !m_cameraTag) {
        return;
    }
    engine::Vector3 g;
    if (!groundPoint(p, m_cameraTagDir, g)) {
        // If the view line never meets the ground, the point itself is used.
        g = p;
    }
    initCameraPosSafely(cam->transform()->position() + flat(g - m_cameraTag->transform()->position()));
    // The jump refreshes range and plates at once instead of waiting for the next camera event.
    updateAOI();
    Global::use<HeadManager>().update();
}

void FiledManager::goToLevel(int32_t fieldId, int32_t levelId, int32_t showLevelId) {
    // Another field means a full entry, which frames showLevelId. In the field already shown only
    // the camera moves, and levelId is the one used.
    if (fieldId != FieldId()) {
        showField(fieldId, showLevelId);
        return;
    }
    auto hideLoading = [] {
        if (Global::get<LoadingManager>()) {
            Global::use<LoadingManager>().HideLoading(LoadType::LOAD_FIELD);
        }
    };
    if (Global::get<LoadingManager>()) {
        // Shown before the move because a level already in range is framed inside the call, and
        // its callback hides the loading again. In the other order the loading would stay up.
        Global::use<LoadingManager>().ShowLoading(LoadType::LOAD_FIELD);
    }
    const bool moving = setViewPortTo(levelId, [hideLoading] {
        if (Global::get<PopWindowManager>()) {
            Global::use<PopWindowManager>().hideAll();
        }
        hideLoading();
    });
    // No camera move, so no arrival: the wait would never be lifted.
    if (!moving) {
        hideLoading();
    }
}

bool FiledManager::setViewPortTo(int32_t levelId, std::function<void()> finCall) {
    if (m_levelId != 0 && m_levelId != levelId) {
        clearTargetLevelId();
    }
    // Set before the plate is looked at: a plate that does not exist yet gets its pointer mark
    // from AddMonsterHead, which reads this member.
    m_levelId = levelId;
    FieldVoPtr vo = getFieldBaseVOByLevelId(levelId);
    if (vo && vo->p_isInAOI && vo->p_model && m_fieldType != FieldType::TREASURE_FIELD) {
        if (auto* head = dynamic_cast<FieldMonsterHead*>(vo->p_head.get())) {
            head->setTargetSp(static_cast<int32_t>(FieldDefine::HeadTargetType::POINTER_TARGET));
        }
    }
    return procSetViewPort(levelId, std::move(finCall));
}

// Returns true when the level was framed or its model requested, and false when it has no record
// or its model is not there yet although it is listed. On false finCall is not run, so callers
// must finish by themselves.
bool FiledManager::procSetViewPort(int32_t levelId, std::function<void()> finCall) {
    stopTouchMove();
    FieldVoPtr vo = getFieldBaseVOByLevelId(levelId);
    if (!vo) {
        return false;
    }
    if (isInAOI(*vo) && contains(m_aoiList, vo)) {
        if (!vo->p_model) {
            return false;
        }
        setViewPortToPosition(vo->position());
        if (finCall) {
            finCall();
        }
        return true;
    }
    auto self = weakSelf(this);
    // A level out of range is added first and framed once its build ends. No generation is
    // captured, because createLevelModel checks it before it runs this callback.
    addToAOI(vo, [self, vo, finCall = std::move(finCall)] {
        if (!self) {
            return;
        }
        self->setViewPortToPosition(vo->position());
        if (finCall) {
            finCall();
        }
    });
    return true;
}

void FiledManager::clearTargetLevelId() {
    if (m_levelId != 0) {
        // The lookup needs the old id, so m_levelId is cleared only at the end.
        FieldVoPtr vo = getFieldBaseVOByLevelId(m_levelId);
        if (auto* head = vo ? dynamic_cast<FieldMonsterHead*>(vo->p_head.get()) : nullptr) {
            using Target = FieldDefine::HeadTargetType;
            head->setTargetSp(
                static_cast<int32_t>(m_levelId == m_recommendLevelId ? Target::RECOMMENT_TARGET : Target::NULL_));
        }
    }
    m_levelId = 0;
}

engine::Vector3 FiledManager::setViewPoartToOutPostId(int32_t outpostId) {
    using Target = FieldDefine::HeadTargetType;
    // The arrows of tower and door go out first, even if the outpost turns out to be missing. The
    // zero point is the answer in that case.
    setNpcArrows(static_cast<int32_t>(Target::NULL_), static_cast<int32_t>(Target::NULL_));
    FieldVoPtr vo = m_data.getMonsterDataByLevelID(outpostId);
    if (!vo) {
        return engine::Vector3::zero();
    }
    setViewPortToPosition(vo->position());
    return vo->position();
}

engine::Vector3 FiledManager::setViewPoartToBox(int32_t boxId) {
    auto box = m_data.getBoxDataById(boxId);
    if (!box) {
        return engine::Vector3::zero();
    }
    // The arrows of tower and door are left as they are, unlike in the outpost's case.
    setViewPortToPosition(box->position());
    return box->position();
}

engine::GameObject* FiledManager::sceneTemplateRoot() const {
    // An override, if set, replaces the scene's own prefab root for each search of fixed places.
    return m_sceneRootOverride ? m_sceneRootOverride.get() : Global::use<SceneManager>().prefabRoot();
}

// A negative value leaves that plate's arrow unchanged, and a plate the field lacks is skipped.
void FiledManager::setNpcArrows(int32_t tower, int32_t door) {
    if (m_patahead && tower >= 0) {
        m_patahead->setTargetSp(tower);
    }
    if (m_field2head && door >= 0) {
        m_field2head->setTargetSp(door);
    }
}

engine::GameObject* FiledManager::fixedAnchor(const char* tag, int32_t id) const {
    engine::GameObject* root = sceneTemplateRoot();
    if (!root) {
        return nullptr;
    }
    // Looks for an exact path: the tag, the number and then the HeadPos child, so id 12 needs an
    // object named tag plus 12. Unlike in initNpcHeads, an object without HeadPos is not found.
    engine::Transform* t = root->transform()->Find(fmt::format("{}{}/HeadPos", tag, id));
    return t ? t->gameObject() : nullptr;
}

engine::GameObject* FiledManager::getViewPoartToFieldDoor(int32_t fieldId) const {
    return fixedAnchor(FIELD_TAG_STR, fieldId);
}

engine::GameObject* FiledManager::getViewPartToPata(int32_t sceneId) const {
    return fixedAnchor(TOWER_TAG_STR, sceneId);
}

namespace {
constexpr int32_t kNoArrow = static_cast<int32_t>(FieldDefine::HeadTargetType::NULL_);
constexpr int32_t kArrow = static_cast<int32_t>(FieldDefine::HeadTargetType::POINTER_TARGET);
} // namespace

engine::GameObject* FiledManager::viewPortToAnchor(engine::GameObject* anchor, int32_t tower, int32_t door) {
    // An anchor the field does not have moves nothing and leaves the arrows.
    if (anchor) {
        setViewPortToPosition(anchor->transform()->position());
        setNpcArrows(tower, door);
    }
    return anchor;
}

engine::GameObject* FiledManager::setViewPoartToFieldDoor(int32_t fieldId) {
    // Lights the door's arrow and clears the tower's. The tower's variant does the reverse and the
    // shop's clears both, so a successful jump leaves at most one arrow lit.
    return viewPortToAnchor(getViewPoartToFieldDoor(fieldId), kNoArrow, kArrow);
}

engine::GameObject* FiledManager::setViewPoartToShop(int32_t sceneId) {
    return viewPortToAnchor(fixedAnchor(SHOP_TAG_STR, sceneId), kNoArrow, kNoArrow);
}

engine::GameObject* FiledManager::setViewPoartToPata(int32_t sceneId) {
    return viewPortToAnchor(getViewPartToPata(sceneId), kArrow, kNoArrow);
}

void FiledManager::setTowerOrTwoFieldObjectPointer() {
    // Emptied first, so a field that offers neither tower nor second field shows no second
    // pointer.
    m_towerorfieldtarget = {};
    const auto* row = Proto::findRow<Proto::out_scene_proto>(m_fieldId, Proto::mayLack);
    if (!row) {
        return;
    }
    // The tower has precedence: the door is considered only when the scene has no tower to offer
    // or all of it is passed. The kind is announced even if the scene has no such anchor;
    // updateOutPostMonsterPointer then simply finds no target.
    if (row->towertag == 1 && row->tower_ownscene != 0 && !towerIsAllPassed(row->tower_ownscene)) {
        m_towerorfieldtarget = getViewPartToPata(row->tower_ownscene);
        OnTowerOrFieldType.emit(POINTER_TOWER, row->tower_ownscene);
    } else if (row->difficulty == 0 && row->secondfield_ownscene != 0) {
        m_towerorfieldtarget = getViewPoartToFieldDoor(row->secondfield_ownscene);
        OnTowerOrFieldType.emit(POINTER_FIELD_DOOR, row->secondfield_ownscene);
    }
}

void FiledManager::pointerTo(engine::Vector3 p, bool isOutpost) const {
    engine::Vector3 v;
    // Both coordinates must lie strictly between 0 and the edge constant; a target exactly on the
    // border counts as off screen.
    if (worldToViewport(p, v) && v.x > 0.0f && v.x < POINTER_SCREEN_EDGE && v.y > 0.0f && v.y < POINTER_SCREEN_EDGE) {
        OnUpdatePointer.emit(true, 0.0f, 0.0f, isOutpost);
        return;
    }
    // Off screen: the pointer sits where the direction to the target leaves the view range.
    const engine::Vector3 tag = m_cameraTag->transform()->position();
    const engine::Vector3 d = p - tag;
    const float len = d.magnitude();
    // Scales the direction to the length of the view range. A target 50 away with a range of 20
    // gets the factor 0.4, so the point lies 20 from the tag. A target exactly at the tag would
    // divide by zero and uses the tag instead.
    const engine::Vector3 q = len > 0.0f ? tag + d * (m_aoiRange / len) : tag;
    engine::Vector3 w;
    if (!worldToViewport(q, w)) {
        w = {};
    }
    OnUpdatePointer.emit(false, w.x, w.y, isOutpost);
}

void FiledManager::updateOutPostMonsterPointer() {
    // pointerTo uses the camera tag without a check, so this test guards it as well.
    if (m_fieldType == FieldType::TREASURE_FIELD || !m_cameraTag) {
        return;
    }
    // The outpost's pointer and the one for tower or door are independent; both can be sent in the
    // same update.
    if (m_recommendLevelId != 0) {
        if (FieldVoPtr vo = m_data.getMonsterDataByLevelID(m_recommendLevelId)) {
            pointerTo(vo->position(), true);
        }
    }
    if (engine::GameObject* target = m_towerorfieldtarget.get()) {
        pointerTo(target->transform()->position(), false);
    }
}

void FiledManager::onChooseLimitShop() {
    engine::GameObject* root = sceneTemplateRoot();
    if (!m_touch || !root) {
        return;
    }
    // Stops at the first shop among the root's children, so further shops in the scene are not
    // considered.
    for (size_t i = 0; i < root->transform()->childCount(); ++i) {
        engine::GameObject* go = root->transform()->GetChild(i)->gameObject();
        if (go->name().find(SHOP_TAG_STR) != std::string::npos) {
            OnChooseLimitShop.emit(m_touch.get(), go);
            return;
        }
    }
}

} // namespace kt
