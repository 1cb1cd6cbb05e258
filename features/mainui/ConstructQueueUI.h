#pragma once
// The construction queue bar at the side of the main screen: one row per running queue with its
// name, time left, progress and one action (free finish, guild help or speed-up), a first row
// that says when a building or research queue stands idle, and a collapse toggle. The action
// button also serves the building and technology cells of other windows (ConstructActionBtn).
#include "core/KetravoBehaviour.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "engine/ui/UIForward.h"
#include "features/mainui/ConstructQueueView.h"
#include "ui/anim/TwoLabelChangeTween.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <optional>
#include <string>
#include <vector>

namespace kt {

struct ConstructQueueCellData {
    bool p_isempty = false;
    ConstructQueueView p_queueData;
};

// What an action tap does for a queue, decided at the tap.
enum class ConstructAction { None, FreeFinish, GuildHelp, SpeedUp, TaskWindow };
ConstructAction decideConstructAction(const ConstructQueueView& q, int64_t now);
void runConstructAction(const ConstructQueueView& q, int64_t now);

class ConstructActionBtn : public KetravoBehaviour, public WndDrawsWhenReady {
public:
    // The owning cell's button, icon sprite and label.
    void InitAction(engine::GameObject* button, engine::ui::UISprite* icon, engine::ui::UILabel* label);
    void setData(const ConstructQueueView& q);
    // Button look of the current decision (also called by the owning row's refresh).
    void refresh();
    void Update() override;

protected:
    void drawWhenReady() override { refresh(); }

private:
    engine::Ref<engine::GameObject> m_actionBtn;
    engine::Ref<engine::ui::UISprite> m_actionTagSp;
    engine::Ref<engine::ui::UILabel> m_actionBtnLb;
    ConstructQueueView m_data;
    double m_gointtime = 0.0;
};

class ConstructQueueCell : public KetravoBehaviour {
public:
    void setData(const ConstructQueueCellData& data);
    void SynTween();
    void onUpdateTime();
    const ConstructQueueCellData& data() const { return m_data; }

    // What the row shows (tests and the tutorial).
    std::string nameText() const;
    std::string timeText() const;
    float progressValue() const;
    std::string progressSprite() const;

private:
    void bind();
    void fill();

    engine::Ref<engine::ui::UISprite> m_tagSp;
    engine::Ref<engine::ui::UISprite> m_progresstopSp;
    engine::Ref<engine::ui::UIProgressBar> m_progressBar;
    engine::Ref<engine::ui::UILabel> m_nameLb;
    engine::Ref<engine::ui::UILabel> m_timeLb;
    engine::Ref<engine::GameObject> m_actionBtn;
    engine::Ref<ConstructActionBtn> m_action;
    ConstructQueueCellData m_data;
    bool m_isinit = false;
    // The name label alternates between two texts.
    engine::Ref<TwoLabelChangeTween> m_labelTween;
    int m_nameorigionwidth = 0;
};

class ConstructQueueUI : public KetravoBehaviour {
public:
    void _Awake() override;
    void _OnDestroy() override;
    void Update() override;
    // Builds the rows again from the queue store.
    void buildList();
    void onToggle();

    bool isShown() const { return m_isshow; }
    ConstructQueueCell* idleRow() const { return m_freequeuecell.get(); }
    const std::vector<engine::Ref<ConstructQueueCell>>& rows() const { return m_queuecells; }

    static constexpr int ROW_PITCH = 48;

private:
    engine::Ref<engine::GameObject> m_chooseBtn;
    engine::Ref<engine::GameObject> m_lefttagSp;
    engine::Ref<engine::GameObject> m_righttagSp;
    engine::Ref<engine::GameObject> m_shouqiform;
    engine::Ref<engine::GameObject> m_tipform;
    engine::Ref<engine::ui::UILabel> m_tipLb;
    engine::Ref<engine::GameObject> m_queueform;
    engine::Ref<engine::GameObject> m_constructemptypos;
    engine::Ref<engine::GameObject> m_queuecellgo;
    engine::Ref<ConstructQueueCell> m_freequeuecell;
    std::vector<engine::Ref<ConstructQueueCell>> m_queuecells;
    std::vector<engine::Ref<ConstructQueueCell>> m_recycleCells;
    bool m_isinit = false;
    bool m_isshow = true;
    engine::Connections m_handlers;
    double m_gointtime = 0.0;
};

} // namespace kt
