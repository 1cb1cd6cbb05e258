#pragma once
// The interface over the treasure outpost scene: the outposts of one section of the chain in a
// list (a lock on those not open, a look for the chosen one), the switch between the normal and
// the difficult section, the reward preview, the line-up, the fragment window, and the touch area
// through which the floors of the scene are tapped.
#include "defs/WndNameDefine.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/windows/BaseWnd.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace kt {

class GemTouch;
class QVGridList;

class GemChallengeCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "GemChallengeCell"; }
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_outpostId); }
    GridDataId GetDataId() override;
    void OnCellClick() override;
    // Redraws the chosen look.
    void updateSelect();

    int32_t m_outpostId = 0;
    std::function<void(int32_t)> m_choose;
    std::function<bool(int32_t)> m_isSelected;

private:
    void build();
    bool m_built = false;
};

class GemChallengeUI : public BaseWnd {
public:
    static constexpr std::string_view WND = WndNameDefine::GEM_CHALLENGE_UI_NAME;

    std::string_view typeName() const override { return "GemChallengeUI"; }
    void setData(int32_t outpostId);

    // Shows the section of an outpost and chooses it.
    void showOutposts(int32_t outpostId);
    void onChoose(int32_t outpostId);
    void onClickChange();
    void onClickRewardPreview();
    void onClickEmbattle();
    void onClickTreasure();
    void onClickClose();

    int32_t m_firstOutpostId = 0;
    int32_t m_chooseId = -1;
    bool m_isinit = false;
    engine::Ref<QVGridList> m_grid;
    engine::Ref<GemTouch> m_touch;

private:
    void build();
    GemChallengeCell* cellOf(int32_t outpostId) const;
    engine::Connections m_subs;
};

} // namespace kt
