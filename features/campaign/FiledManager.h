#pragma once
// The field scenes of the campaign: one field shown at a time, its records built from the tables,
// its map loaded behind the scene-change overlay, its boxes made, and the models of the outposts
// near the screen centre loaded and released as the camera moves (the view range). It keeps the
// field last left and its camera position, so a battle started there returns to it.
#include "core/BaseManager.h"
#include "defs/FieldDefine.h"
#include "defs/OutPostDefine.h"
#include "engine/Asset.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "features/campaign/FieldData.h"
#include "features/world_map/HeadManager.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kt {

namespace engine {
class GameObject;
class Behaviour;
} // namespace engine

namespace Module {
class BaseMapDrag;
}

class FiledManager;

// Connects the field's news to the parts of the campaign built on it. Called by the manager when it
// is made; the campaign's set-up, which sees every folder, defines it.
void connectFieldParts(FiledManager& field);

// The tower's answer to the field (the tower's folder defines it): whether every floor of the
// scene's tower is passed.
bool towerIsAllPassed(int32_t sceneId);

class FiledManager : public BaseManager<FiledManager>, public engine::Anchored {
public:
    using FieldType = FieldDefine::FieldType;

    static constexpr const char* FIELD_TAG_STR = "Field_";
    static constexpr const char* SHOP_TAG_STR = "Shop_";
    static constexpr const char* TOWER_TAG_STR = "Tower_";
    static constexpr const char* LIBRARY_TAG_STR = "Library_";
    static constexpr const char* TRANSPORT_TAG_STR = "Transport_";
    static constexpr const char* CAMERA_TAG = "CameraTag";
    static constexpr float AOI_RANGE_RATE = 1.5f;
    static constexpr float AOI_UPDATE_DIS_RANGE_RATE = 0.3f;
    static constexpr double AOI_UPDATE_TIME = 0.3;
    static constexpr const char* HEAD_TEMPLATE = "Prefabs/UI/Field/FieldHead.prefab";
    static constexpr const char* TREASURE_HEAD_TEMPLATE = "Prefabs/UI/RobMine/TreasureHead.prefab";
    static constexpr const char* BOX_EFFECT = "baoxiang_FX_0";
    static constexpr const char* BOX_EFFECT_NAME = "baoxiang_FX";
    static constexpr const char* TRAIL_NAME = "Line";
    // Viewport x and y strictly between 0 and this count as on screen for the pointers.
    static constexpr float POINTER_SCREEN_EDGE = 0.8f;
    // What the special pointer follows.
    static constexpr int32_t POINTER_TOWER = 1;
    static constexpr int32_t POINTER_FIELD_DOOR = 2;

    FiledManager();
    ~FiledManager() override;

    // What the field tells the parts of the campaign built on it, which the set-up connects when
    // the manager is made: the field screen of the main screen (its pointers, its special
    // pointer's kind, the entry's star reward), the field's touch area (the limited shop) and the
    // mine seizing.
    //
    // A pointer toward the recommended outpost (isOutpost) or the tower or second-field door: on
    // screen (inView, no position), else at the viewport point where the direction leaves the
    // view range.
    mutable engine::Signal<bool, float, float, bool> OnUpdatePointer{"field pointer"};
    // What the special pointer leads to: 1 the tower of a scene, 2 the door of a second field.
    engine::Signal<int32_t, int32_t> OnTowerOrFieldType{"field special pointer"};
    // The field entry completed, with the outpost whose star reward flies in (0 for none).
    engine::Signal<int32_t, int32_t> OnJoinField{"field joined"};
    // The touch area pulls the camera to the limited shop.
    engine::Signal<engine::Behaviour*, engine::GameObject*> OnChooseLimitShop{"field limit shop"};
    // The mine seizing: its map was entered, or left for a scene other than a battle.
    engine::Signal<> OnMineJoinScene{"mine map joined"};
    engine::Signal<int32_t> OnMineSceneLeave{"mine map left"};

    bool IsInField() const { return m_fieldId != 0; }
    int32_t FieldId() const { return m_fieldId; }
    FieldType p_mainFieldType() const { return m_fieldType; }
    bool isLoading() const { return m_isLoading; }

    void showField(int32_t fieldId, int32_t levelId);
    void showLastField() { showField(m_lastFieldId, 0); }
    void backToMainField();
    int32_t getLastFieldSceneId() const { return m_lastFieldId; }
    void onSceneLeave(int32_t newMapType);
    // The main screen's field mode came back over the field shown (after an entry elsewhere was
    // refused): the field takes the new screen's touch area and tells the new field screen.
    void onFieldScreenBack();
    // Sets the shown field up on its loaded scene, with the field's touch area (none for none).
    void uiReadyLoadResouces(engine::Behaviour* touch);
    void setFieldFlyOutPostId(int32_t outPostId) { m_needFieldFlyOutPostId = outPostId; }
    void setBoxGotAward(int32_t id);
    void onChooseLimitShop();
    // The root whose children are the field's fixed objects (doors, shops, the tower, the trail):
    // the loaded map's template, unless one is given in its place (tools and tests).
    engine::GameObject* sceneTemplateRoot() const;
    void setSceneTemplateRoot(engine::GameObject* root) { m_sceneRootOverride = root; }
    // The templates a field of this type loads before it is set up: the plate template is the
    // first for a treasure field, else the second.
    static std::vector<std::string> fieldResources(FieldType type);
    FieldVoPtr getDataByModel(const engine::GameObject* go) const;
    FieldVoPtr getFieldBaseVOByLevelId(int32_t levelId) const;
    FieldVoPtr getMonsterDataByLevelID(int32_t levelId) const { return m_data.getMonsterDataByLevelID(levelId); }
    FieldVoPtr getTreasureDataByLevelID(int32_t levelId) const { return m_data.getTreasureDataByLevelId(levelId); }
    const std::vector<FieldVoPtr>& getAllTreasureData() const { return m_data.getAllTreasureData(); }
    void InitObjectPhysicalInfo(bool isCreature, engine::GameObject* go, FieldBaseVo& data,
                                const World::BaseModelPtr& model);
    // A model placed on the field, made pickable by a finger: a box from its feet to its head.
    static void giveTouchBox(const World::BaseModelPtr& model);
    static constexpr float TOUCH_BOX_WIDTH = 1.2f;
    // The box's height for a model without a head marker.
    static constexpr float TOUCH_BOX_HEIGHT = 2.0f;

    // View range and view ports.
    void onCameraMove(bool isStop);
    bool setViewPortTo(int32_t levelId, std::function<void()> finCall);
    // The way from a window to a level of a field: another field loads (showing `showLevelId`,
    // 0 for none); in the field shown the camera moves to the level behind the loading overlay,
    // and every window closes once it arrives.
    void goToLevel(int32_t fieldId, int32_t levelId, int32_t showLevelId);
    void clearTargetLevelId();
    engine::Vector3 setViewPoartToOutPostId(int32_t outpostId);
    engine::Vector3 setViewPoartToBox(int32_t boxId);
    engine::GameObject* setViewPoartToFieldDoor(int32_t fieldId);
    engine::GameObject* setViewPoartToShop(int32_t sceneId);
    engine::GameObject* setViewPoartToPata(int32_t sceneId);
    engine::GameObject* getViewPoartToFieldDoor(int32_t fieldId) const;
    engine::GameObject* getViewPartToPata(int32_t sceneId) const;
    void setTowerOrTwoFieldObjectPointer();
    void updateOutPostMonsterPointer();
    bool isInAOI(const FieldBaseVo& vo) const;

    // Read back (the HUD, tests).
    const FieldData& data() const { return m_data; }
    const std::vector<FieldVoPtr>& aoiList() const { return m_aoiList; }
    float aoiRange() const { return m_aoiRange; }
    float updateRange() const { return m_updateRange; }
    int32_t recommendLevelId() const { return m_recommendLevelId; }
    int32_t targetLevelId() const { return m_levelId; }
    engine::GameObject* cameraTag() const { return m_cameraTag.get(); }
    engine::Vector3 cameraPosBak() const { return m_cameraPosBak; }
    int32_t needFieldFlyOutPostId() const { return m_needFieldFlyOutPostId; }
    const std::vector<std::shared_ptr<BaseHead>>& headerCache() const { return m_HeaderCache; }
    NpcHead* field2head() const { return m_field2head.get(); }
    NpcHead* patahead() const { return m_patahead.get(); }
    engine::GameObject* towerOrFieldTarget() const { return m_towerorfieldtarget.get(); }
    engine::Behaviour* touch() const { return m_touch.get(); }

private:
    void onFieldSceneShown(uint32_t gen, bool fieldToField);
    void onFieldSceneRefused(bool fieldToField, FieldType typeBefore);
    void leaveField();
    void buildFieldData(int32_t fieldId);
    void initField(engine::Behaviour* touch);
    void initCameraTag();
    void initAOI();
    void updateAOI();
    void addToAOI(const FieldVoPtr& vo, std::function<void()> finCall);
    void removeFromAOI(const FieldVoPtr& vo);
    void createLevelModel(const FieldVoPtr& vo, std::function<void()> finCall);
    void removeLevelModel(FieldBaseVo& vo);
    void createBox(const std::shared_ptr<FieldBoxVo>& box);
    void onInitAOIModelCreated();
    void onInitSceneFin();
    bool procSetViewPort(int32_t levelId, std::function<void()> finCall);
    void setViewPortToPosition(engine::Vector3 p);
    void initCameraPosSafely(engine::Vector3 position);
    void stopTouchMove();
    void completeFinishScene();
    void AddMonsterHead(const World::BaseModelPtr& model, FieldBaseVo& vo);
    void AddTreasureHead(const World::BaseModelPtr& model, FieldBaseVo& vo);
    // The first hidden plate kept for reuse, shown again; none when the cache is empty.
    template <class H> std::shared_ptr<H> takeCachedHead();
    void addBoxEffect(const World::BaseModelPtr& model);
    void refreshTrail();
    // The anchor of a fixed object of the field ("HeadPos" under the tagged object), none when
    // the field has no such object.
    engine::GameObject* fixedAnchor(const char* tag, int32_t id) const;
    void pointerTo(engine::Vector3 p, bool isOutpost) const;
    void setNpcArrows(int32_t tower, int32_t door);
    engine::GameObject* viewPortToAnchor(engine::GameObject* anchor, int32_t tower, int32_t door);
    void initNpcHeads();
    const std::vector<FieldVoPtr>& rangeRecords() const;
    bool groundPoint(engine::Vector3 origin, engine::Vector3 dir, engine::Vector3& out) const;
    Module::BaseMapDrag* drag() const;

    FieldData m_data;
    FieldType m_fieldType = FieldType::MAIN_FIELD;
    int32_t m_fieldId = 0;
    bool m_isLoading = false;
    int32_t m_levelId = 0;
    int32_t m_recommendLevelId = 0;
    int32_t m_lastFieldId = 0;
    engine::Vector3 m_cameraPosBak;
    float m_planeY = 0.0f;
    engine::Ref<engine::Behaviour> m_touch;
    engine::Ref<engine::GameObject> m_cameraTag;
    engine::Vector3 m_cameraTagDir;
    engine::Vector3 m_lastTagPos;
    double m_lastUpdateTime = 0.0;
    float m_updateRange = 0.0f;
    float m_aoiRange = 0.0f;
    int32_t m_needFieldFlyOutPostId = 0;
    std::vector<FieldVoPtr> m_aoiList;
    std::vector<FieldVoPtr> m_aoiRemoveTmp;
    std::vector<FieldVoPtr> m_aoiAddTmp;
    std::vector<std::shared_ptr<BaseHead>> m_HeaderCache;
    engine::AssetRef<engine::Object> m_headTemplate;
    std::shared_ptr<NpcHead> m_field2head;
    std::shared_ptr<NpcHead> m_patahead;
    engine::Ref<engine::GameObject> m_towerorfieldtarget;
    engine::Ref<engine::GameObject> m_sceneRootOverride;
    // Bumped at every show and leave, so a late scene load or model build of an earlier field
    // finds itself stale.
    uint32_t m_generation = 0;
};

} // namespace kt
