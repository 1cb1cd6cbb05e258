#pragma once
// One college of the exchange ladder on its own: the opponent, the college's goal, its resource
// rewards, today's challenges left and the stamina cost, a mark once beaten, and the challenge,
// buy and strategy actions.
#include "defs/OutPostDefine.h"
#include "features/campaign/common/CampaignWndBase.h"
#include "features/campaign/common/FieldResReward.h"

#include <cstdint>
#include <vector>

namespace kt {

class RotateModel;

class ExChangeRewardWnd : public CampaignWnd {
public:
    static constexpr size_t RESOURCE_SLOTS = 3;
    static constexpr const char* SLOT_TEXT_COLOR = "ffeec8";

    std::string_view typeName() const override { return "ExChangeRewardWnd"; }
    void _Awake() override;
    void setCollegeId(int32_t id);
    void updateRecord();
    void callbackBuyTimes(int32_t times);

    void onChallenge();
    void onBuyChallenge();
    void onCheckStrate();
    void onCloseWnd();

    int32_t m_collegeId = 0;
    int32_t m_levelId = 0;
    // The slots in the order experience, money, first; and the resource types they show.
    std::vector<engine::Ref<engine::GameObject>> m_toprewards;
    std::vector<int32_t> m_topRewardId;
    engine::Ref<RotateModel> m_model;

private:
    void initWnd() override;
    void initReward();
    void openBuyWnd(OutPostDefine::OutPostBuyLeftType mode);
    bool m_bound = false;
};

} // namespace kt
