#pragma once
// The three panels every building window shows, built once as nodes a window copies from its
// templates and gives the building's record: the level-up bar (the level-up entry while the
// building is idle, the queue's progress and actions while it works), the info node (picture,
// level against the maximum, detail button) and the left node (picture, "Lv." level, detail
// button). They keep themselves current through the event bus and, for the bar, a refresh at
// most once a second while the building is busy.
#include "core/KetravoBehaviour.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "engine/ui/UIForward.h"
#include "features/city/BuildingData.h"
#include "features/city/windows/CityWndSupport.h"
#include "ui/utils/SecondTick.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <cstdint>
#include <string>

namespace kt {

class TwoLabelChangeTween;

// Whether the achievement guide points at a level-up of this building type.
bool buildingLevelUpGuideTargets(int32_t type);
// The share of the maximum level a level stands at; 0 for a type without a maximum.
float buildingLevelShare(int32_t level, int32_t maxLevel);
// Ends a running achievement guide.
void resetAchieveTaskGuide();
// Opens the detail window of a building.
void showBuildingDetail(const BaseBuildingVo& record);

// The node of that kind on `go` (added when it has none), bound to the record; the level-up bar
// shows in `levelUpType` (a BuildingDefine::BuildingLevelUpNodeEnum).
enum class BuildingNodeKind : int32_t { LEVEL_UP = 1, LEFT = 2, INFO = 3 };
void bindBuildingNode(BuildingNodeKind kind, engine::GameObject& go, const BaseBuildingVoPtr& record,
                      int32_t levelUpType);
// Copies of the three node layouts (the level-up bar and left node under `wndRoot`, the info
// node under `infoParent`), each bound to the record; a missing layout or place leaves its node out.
void attachBuildingNodes(engine::GameObject* wndRoot, engine::GameObject* infoParent, const BaseBuildingVoPtr& record,
                         engine::GameObject* levelUpLayout, engine::GameObject* leftLayout,
                         engine::GameObject* infoLayout, int32_t levelUpType);

class BuildingLevelUpNode : public KetravoBehaviour, public WndDrawsWhenReady {
public:
    std::string_view typeName() const override { return "BuildingLevelUpNode"; }

    void SetData(BaseBuildingVoPtr data, int32_t type);
    void UpdateUI();
    void onAchieveTaskGuide();

    void onLevelUp();
    void onSpeedUp();
    void onFreeTime();
    void onHelp();
    void onCancelLevelUp();

    void Update() override;
    void _OnDestroy() override;

    const BaseBuildingVoPtr& data() const { return m_data; }
    int32_t nodeType() const { return m_type; }

    engine::Ref<engine::ui::UIProgressBar> m_curlevelUpBar;
    engine::Ref<engine::ui::UISprite> m_progresstopSp;
    engine::Ref<engine::ui::UILabel> m_levelAndNameLb;
    engine::Ref<TwoLabelChangeTween> m_labeltween;
    engine::Ref<engine::GameObject> m_cancelBtn, m_speedUpBtn, m_freeTimeBtn, m_levelupBtn;
    engine::Ref<engine::ui::UILabel> m_leftTimeLb;
    engine::Ref<engine::GameObject> m_helpBtn;
    engine::Ref<engine::ui::UILabel> m_helpBtnLb;
    engine::Ref<engine::GameObject> m_guideArowGo;
    engine::Ref<engine::ui::UILabel> m_cancelBtnLb, m_speedUpBtnLb, m_freeTimeBtnLb, m_levelupBtnLb;
    engine::Ref<engine::ui::UILabel> m_maxLevelLb;

private:
    void init();
    void onNormalState();
    void updateProgress();
    void refreshAt(int32_t location);

    BaseBuildingVoPtr m_data;
    // Start level-up, construct finish, level-up finish, queue quit, guild help.
    engine::Connections m_events;
    int32_t m_type = 0;
    SecondTick m_tick;
    // The last refresh found a queue on the location.
    bool m_showsQueue = false;

    void drawWhenReady() override { UpdateUI(); }
};

// What the info and left nodes share: the building's picture, a detail button and the redraw
// when the building's level-up finishes.
class BuildingPictureNode : public KetravoBehaviour, public WndDrawsWhenReady {
public:
    void SetData(BaseBuildingVoPtr data);
    void UpdateUI(const BaseBuildingVo& data);
    void onClickDetail();
    void _OnDestroy() override;

    const BaseBuildingVoPtr& data() const { return m_data; }

    engine::Ref<engine::ui::UISprite> m_buildingSp;
    engine::Ref<engine::GameObject> m_detailBtn;

protected:
    // The node's own parts and labels, found once.
    virtual void initParts(engine::GameObject* go) = 0;
    virtual void drawLevel(const BaseBuildingVo& data) = 0;

private:
    void init();

    BaseBuildingVoPtr m_data;
    engine::Connections m_events;

    void drawWhenReady() override { UpdateUI(*m_data); }
};

// The picture, a bar of the level against the type's maximum, a detail button.
class BuildingInfoNode : public BuildingPictureNode {
public:
    std::string_view typeName() const override { return "BuildingInfoNode"; }

    engine::Ref<engine::ui::UIProgressBar> m_levelBar;
    engine::Ref<engine::ui::UILabel> m_levelbarLb;

protected:
    void initParts(engine::GameObject* go) override;
    void drawLevel(const BaseBuildingVo& data) override;
};

// The picture, a "Lv." level label, a detail button.
class BuildingLeftNode : public BuildingPictureNode {
public:
    std::string_view typeName() const override { return "BuildingLeftNode"; }

    engine::Ref<engine::ui::UILabel> m_detailBtnLb;
    engine::Ref<engine::ui::UILabel> m_levelLb;

protected:
    void initParts(engine::GameObject* go) override;
    void drawLevel(const BaseBuildingVo& data) override;
};

} // namespace kt
