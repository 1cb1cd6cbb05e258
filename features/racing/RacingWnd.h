#pragma once
// The racing window: one row per goal of the event table with the outpost's name and level, its
// rewards and one button by the goal's state (go and beat it, collect the reward, or the collected
// mark), and the event's countdown. The list opens at the first goal worth a look.
#include "engine/Ref.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kt {

namespace engine {
class AudioSource;
}
class QVGridList;
class RacingWnd;

class RacingCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "RacingCell"; }
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(int64_t{m_outpostId}); }
    GridDataId GetDataId() override { return GridDataId(int64_t{m_outpostId}); }
    void updateUI();
    void updateRight();
    void onGoField();

    int32_t outpostId() const { return m_outpostId; }
    engine::Ref<RacingWnd> p_parent;

private:
    void init();
    void setEffect(bool on);
    int32_t m_outpostId = 0;
    bool is_init = false;
    bool is_havedata = false;
};

class RacingWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    std::string_view typeName() const override { return "RacingWnd"; }
    // Sets the window up once; the list holds every goal of the event table.
    void setUp();
    void updateTime();
    void updateGetRewardTag(int32_t outpostId);
    // The tutorial's target: the button of the goal's row, when the row is shown.
    engine::GameObject* getGuideWidget(int32_t outpostId) const;
    // The 0-based index of the first collectable goal, else of the first unbeaten one, else 0.
    static int32_t getFirstcangetData(const std::vector<int32_t>& allData);
    // The countdown's text for a time left in seconds.
    static std::string countdownText(int32_t leftSeconds);

    QVGridList* grid() const { return m_grid.get(); }
    const std::vector<int32_t>& goals() const { return m_goals; }
    int32_t startIndex() const { return m_startIndex; }

    // Once the window has opened, its music starts; it stops when the window goes.
    void completedOpen() override;
    engine::AudioSource* music() const { return m_audio.get(); }

protected:
    void Update() override;
    void _OnDestroy() override;

private:
    void bind();
    void drawWhenReady() override;
    std::vector<int32_t> m_goals;
    engine::Ref<QVGridList> m_grid;
    engine::Ref<engine::AudioSource> m_audio;
    int32_t m_startIndex = 0;
    float m_time = 0.0f;
};

} // namespace kt
