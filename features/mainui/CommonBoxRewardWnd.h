#pragma once
// The two shared reward box previews. "CommonRewardBoxWnd" shows what a box holds (a beat-boss
// progress box, a score-table sequence box, or a dungeon box's random rewards) and, where the box
// can be taken, a button that asks for it; "CommonRewardBoxWithRandomWnd" shows a dungeon box's
// fixed rewards with a button to preview its random ones. Neither closes itself after asking:
// the box's owner hides it when its reward reply arrives.
//
// Open arguments: [kind (int), parameters (list)]; the item cell is the window's second template,
// made the common item cell through the item feature's hooks (MainUIItemServices.h).
//   CommonRewardBoxWnd 1: [accumulated number]; 2: [ScoreTableSeqnoBoxVo, current number,
//   ScoreTableSeqprotoVo]; 3: [dungeon box id]. CommonRewardBoxWithRandomWnd 2: [dungeon box id].
#include "core/Args.h"
#include "engine/Ref.h"
#include "ui/grid/GridData.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kt {

namespace engine::ui {
class UILabel;
}

class QVGridList;

// The x of the first of n items laid out in a row, and the step between them; a row of more items
// than `perLine` goes on in lines below, each from the same first x.
struct BoxRowLayout {
    int32_t first = 0;
    int32_t step = 100;
    size_t perLine = SIZE_MAX;
};

// What both previews share: their open data, the build-once-then-fill order, the title, the get
// button's label and the close button.
class BoxRewardWndBase : public BaseWnd, public WndDrawsWhenReady {
public:
    // Where the row of one, two or three rewards starts; both previews lay out those rows alike.
    static constexpr int32_t ONEPOSITION = 0;
    static constexpr int32_t TWOPOSITION = -82;
    static constexpr int32_t THREEPOSITION = -120;

    // Stores the data, builds the widgets on the first call, then fills the items and the bottom.
    void SetData(engine::GameObject* itemTemplate, int32_t type, const Args& typeparams);
    // The items shown, as the common item cell's data, in the order of the box's rewards.
    virtual GridDataList getShowItemdata() const = 0;
    virtual void onGetReward() = 0;
    virtual void onPressCloseWnd() = 0;

protected:
    virtual void init() = 0;
    virtual void initRewardCells() = 0;
    virtual void initBottom() = 0;
    // The fixed texts, the get button's click and the close button's release.
    void bindCommon(engine::GameObject* getBtn);
    void drawWhenReady() override;

    engine::Ref<engine::GameObject> m_itemcell;
    int32_t m_type = 0;
    Args m_typeparam;
};

class CommonBoxRewardWnd : public BoxRewardWndBase {
public:
    static constexpr int32_t FOURPOSITION = -150;
    static constexpr int32_t FIVEPOSITION = -200;
    static constexpr int32_t SIXPOSITION = -250;
    // More items than this scroll in a grid.
    static constexpr size_t ROW_MAX = 6;

    std::string_view typeName() const override { return "CommonBoxRewardWnd"; }

    GridDataList getShowItemdata() const override;
    static BoxRowLayout rowLayout(size_t count);
    void onGetReward() override;
    void onPressCloseWnd() override;

    engine::Ref<engine::GameObject> m_getBtn;
    engine::Ref<engine::ui::UILabel> m_conditionLb;
    engine::Ref<engine::GameObject> m_itemform;
    engine::Ref<engine::GameObject> m_gridGo;
    engine::Ref<QVGridList> m_grid;

protected:
    void init() override;
    void initRewardCells() override;
    void initBottom() override;
};

class CommonBoxRewardWithRandomWnd : public BoxRewardWndBase {
public:
    // The random button's slot when the box has no random rewards.
    static constexpr int32_t RANDOM_SLOT = 100;
    // Where a reward may stand in the body: its middle no farther left than the first, and no
    // farther right than the last beside the random button, or without it the last in the body.
    static constexpr int32_t FIRST_IN_BODY = -322;
    static constexpr int32_t LAST_BESIDE_RANDOM = 142;
    static constexpr int32_t LAST_IN_BODY = 322;
    // A further line of rewards stands this much lower, above the bottom's condition.
    static constexpr int32_t LINE_STEP = 105;

    std::string_view typeName() const override { return "CommonBoxRewardWithRandomWnd"; }

    GridDataList getShowItemdata() const override;
    bool getIsHaveRandomReward() const;
    static BoxRowLayout rowLayout(size_t count, bool hasRandom);
    void onGetReward() override;
    void onClickRandom();
    void onPressCloseWnd() override;

    engine::Ref<engine::GameObject> m_random;
    engine::Ref<engine::GameObject> m_getBtn;
    engine::Ref<engine::ui::UILabel> m_tipsLb;
    engine::Ref<engine::ui::UILabel> m_hadgetLb;
    engine::Ref<engine::GameObject> m_itemform;

protected:
    void init() override;
    void initRewardCells() override;
    void initBottom() override;
};

// The two windows' components for the dialog service, which registers their names.
void installBoxRewardWindows();

} // namespace kt
