#pragma once
// The field screen over the campaign map: the progress bar with up to six star boxes, the stars
// of the last win flying onto it, the claim tip over a box that can be claimed, two off-screen
// pointers (the recommended outpost, and the tower or a second field's door), the mini chat and
// three resource counters. And the field's touch area: camera limits, highlights, taps on
// outposts, boxes, mines and named scene objects, and pinch zoom.
#include "core/KetravoBehaviour.h"
#include "engine/Math.h"
#include "features/campaign/FiledManager.h"
#include "features/campaign/field/FieldBoxCellBase.h"
#include "features/mainui/MainUIPanels.h"
#include "world/camera/BaseMapDrag.h"

#include <memory>
#include <optional>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kt {

struct FieldBaseVo;

class FieldBoxCell : public FieldBoxCellBase {
public:
    std::string_view typeName() const override { return "FieldBoxCell"; }
    int32_t GetDataId() const { return m_boxId; }

protected:
    std::string thresholdText(int32_t process) const override { return std::to_string(process); }
    bool claimedShowsOpenPicture() const override { return false; }
};

class FieldUI : public FieldPanel {
public:
    static constexpr int32_t BOX_NUM = 6;
    // What the special pointer follows, as the field tells it.
    static constexpr int32_t FIELD_TARGET_TYPE_TOWER = FiledManager::POINTER_TOWER;
    static constexpr int32_t FIELD_TARGET_TYPE_SECONDFIELD = FiledManager::POINTER_FIELD_DOOR;
    std::string_view typeName() const override { return "FieldUI"; }

    void _Awake() override;
    // A screen made over a field already set up (the main screen came back to its field mode)
    // takes the field up at once; the field's own entry tells a screen made for it.
    void _Start() override;
    void Update() override;
    // The field screen shown now, none while the main screen is in another mode.
    static FieldUI* current();

    void onJoinField(int32_t fieldId, int32_t flyOutPostId);
    void updateFieldProgress(int32_t fieldId) override;
    void onUpdateFieldBoxState(int32_t boxId) override;
    void setTowerorFieldType(int32_t pointertype, int32_t pointerparams);
    void updatePointer(bool isInview, float viewPortx, float viewPorty, bool isoutpost);
    engine::GameObject* getGuideWidget(int32_t boxId) override;
    void setDisplayVisible(bool visible) override;
    void clearChatInfo(int32_t channel) override;
    void onClickSpecialPointer();

    // Where the bar stops for shown progress S over the boxes' thresholds in cell order: the
    // segment k (boxes reached) and the fraction within it.
    struct Segment {
        int32_t k = 0;
        float fraction = 0.0f;
    };
    static Segment segmentOf(int32_t shown, const std::vector<int32_t>& parts);
    // The bar's value for (k, f) with the bar at x, its foreground's width and the markers' x.
    static float barValue(Segment s, float barX, float width, const std::array<float, BOX_NUM>& markerX);
    // Stars a beaten outpost adds (0 without its rows), and where star j of n starts off centre.
    static int32_t flyStarCount(int32_t outpostId);
    static float starOffset(int32_t j, int32_t n, float width);
    // Where the stars start, in the coordinates of the fly sprite's parent: the point (screen width / 2,
    // screen height / 1.5) as the interface camera shows it.
    static engine::Vector3 flightStart(engine::GameObject* parent, engine::Vector3 fallback);
    // A pointer's place and angle for a viewport point (outpost: about +x, 0..360; special:
    // signed, about (−1, 1)).
    struct PointerPlace {
        engine::Vector3 pos;
        float angle = 0.0f;
    };
    static PointerPlace pointerPlace(float viewPortx, float viewPorty, bool isoutpost);

    int32_t m_fieldId = 0;
    bool is_init = false;
    bool is_data = false;
    std::vector<engine::Ref<FieldBoxCell>> m_cells;
    std::vector<int32_t> m_partStars;
    std::vector<engine::Ref<engine::GameObject>> m_partSprits;
    int32_t m_needFlyOutPostId = 0;
    int32_t m_needFlyStar = 0;
    int32_t m_leftFlyStar = 0;
    int32_t m_hasFlyStar = 0;
    int32_t m_durationtime = 5;
    int64_t m_lasttime = 0;
    int32_t m_specialpointertype = 0;
    int32_t m_specialpointerparams = 0;
    float p_barValue = 0.0f;
    int32_t p_activeCells = 0;
    int32_t p_tipCell = -1;
    std::vector<engine::Ref<engine::GameObject>> p_flying;

private:
    void init();
    void initBox();
    void setFieldProgress();
    void updateCurFlyTarget();
    void startFly();
    void onStarLanded(engine::GameObject* star);
    void CheckandDoTween();
    int32_t shownProgress() const;
    engine::Ref<engine::GameObject> m_flyTarget;
    engine::Ref<engine::Behaviour> m_chat;
};

class FieldTouch : public Module::BaseMapDrag {
public:
    std::string_view typeName() const override { return "FieldTouch"; }

    void onMultiZoom(float dis) override;
    void initDrag() override;
    void onClickCollider(engine::GameObject* go) override;
    void onMoveUpCollider(engine::GameObject* go) override;
    void onTouchCollider(engine::ui::BoxCollider* co) override;
    void onCameraMove() override;
    void onCameraStopMove() override;

    void onChooseLimitShop(engine::GameObject* go);
    void initCameraPosRestrictly(engine::Transform* cameraT, engine::Vector3 pos);
    // The id after a scene object's name prefix, when the name starts with it.
    static std::optional<int32_t> idAfter(std::string_view name, std::string_view prefix);

private:
    void setSelect(bool on, const std::shared_ptr<FieldBaseVo>& record);
    void shopAction(engine::GameObject* go);
};

} // namespace kt
