// Evaluations: the counts given and received and the evaluations left, the tip of an evaluation
// received, the like-ranking reward row of a place, and the thumb button: a tap sends the
// evaluation, and only the button tapped last hears the success, when it names its role and type.
#include "features/evaluate/EvaluateManager.h"
#include "features/player/tests/PlayerTestSupport.h"

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace kt {
namespace evaluate_manager_test {

class EvaluateManagerTest : public testing::PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        tables.feed(R"({
          "like_hate_common_proto": {"1": {"value": 5}},
          "like_hate_reward_proto": {"1": {"rankarea": [1, 1], "rewards": [[4, 10]]},
                                     "2": {"rankarea": [2, 10], "rewards": [[4, 5]]},
                                     "3": {"rankarea": [4, 20], "rewards": [[4, 1]]}},
          "funcopen_proto": {"31": {"level": 0}}
        })");
        Global::install<EvaluateManager>();
    }
    EvaluateManager& mgr() { return *Global::get<EvaluateManager>(); }
    // A thumb button as its layout has it: the button with its sprite, the count and the "+1".
    BaseEvaluateTip* thumb(int64_t role, int32_t type, int32_t num, bool shown) {
        engine::GameObject* go = engine::GameObject::Create("thumb", root());
        engine::GameObject* btn = engine::GameObject::Create("btn", go);
        btn->AddComponent<engine::ui::UISprite>();
        btn->AddComponent<engine::ui::UIButton>();
        engine::GameObject::Create("numLb", go)->AddComponent<engine::ui::UILabel>();
        engine::GameObject::Create("addLb", go)->AddComponent<engine::ui::UILabel>();
        auto* tip = go->AddComponent<BaseEvaluateTip>();
        tip->setEvaluateData(role, type, num, shown);
        return tip;
    }
    static engine::ui::UILabel* label(BaseEvaluateTip* tip, const char* name) {
        return tip->gameObject()->findChildExact(name)->GetComponent<engine::ui::UILabel>();
    }
    void succeed(int64_t role, int32_t type) {
        qz_net::like_hate_do_success_s2c ok;
        ok.roleid = role;
        ok.type = static_cast<uint8_t>(type);
        receive(ok);
    }
    engine::GameObject* root() { return wndLayer(); }
    bool evaluateTipShown(const std::string& text) const {
        const auto& q = Global::use<FlyWordManager>().m_tipsFlyList;
        return std::any_of(q.begin(), q.end(), [&](const TipsFly& t) { return t.p_tips == text; });
    }
};

TEST_F(EvaluateManagerTest, CountsComeFromTheServerAndTheLeftOnesNeverGoBelowZero) {
    qz_net::like_hate_init_s2c init;
    init.like_times = 7;
    init.hate_times = 3;
    init.be_like = 11;
    init.be_hate = 2;
    init.records.resize(2);
    receive(init);
    EXPECT_EQ(mgr().getLeftLikeOrHideTimes(EvaluateKind::LIKE), 0) << "seven given of five";
    EXPECT_EQ(mgr().getLeftLikeOrHideTimes(EvaluateKind::HATE), 2);
    EXPECT_EQ(mgr().getBeLikeOrHideTimes(EvaluateKind::LIKE), 11);
    EXPECT_EQ(mgr().data().p_records.size(), 2u);

    // Any type other than a like counts a dislike.
    for (uint8_t type : {uint8_t{0}, uint8_t{2}}) {
        qz_net::like_hate_add_times_s2c add;
        add.type = type;
        receive(add);
    }
    EXPECT_EQ(mgr().getLikeOrHideTimes(EvaluateKind::HATE), 5);
    EXPECT_EQ(mgr().getLikeOrHideTimes(EvaluateKind::LIKE), 7);

    // An update replaces the whole state.
    qz_net::like_hate_update_s2c update;
    update.like_times = 1;
    receive(update);
    EXPECT_EQ(mgr().getLeftLikeOrHideTimes(EvaluateKind::LIKE), 4);
    EXPECT_TRUE(mgr().data().p_records.empty());
}

TEST_F(EvaluateManagerTest, AnEvaluationReceivedSetsItsCountAndOnlyALikeOrADislikeShowsATip) {
    qz_net::like_hate_be_s2c be;
    be.rolename = "Ann";
    be.type = 1;
    be.new_be_times = 4;
    receive(be);
    EXPECT_EQ(mgr().data().p_be_like_times, 4);
    EXPECT_TRUE(evaluateTipShown("Ann liked you! Likes: 4"));
    be.type = 3;
    be.new_be_times = 9;
    receive(be);
    EXPECT_EQ(mgr().data().p_be_hate_times, 9) << "another type sets the dislikes";
    EXPECT_EQ(Global::use<FlyWordManager>().m_tipsFlyList.size(), 1u) << "and shows no tip";
}

TEST_F(EvaluateManagerTest, ThePlacesRewardRowIsTheLastWhoseRangeHoldsIt) {
    const std::pair<int32_t, int32_t> cases[] = {{1, 1}, {3, 2}, {4, 3}, {10, 3}, {20, 3}, {21, -1}, {0, -1}};
    for (const auto& [rank, row] : cases) {
        EXPECT_EQ(EvaluateManager::getMyDailyRewardId(rank), row) << "rank " << rank;
    }
}

TEST_F(EvaluateManagerTest, ASuccessReachesOnlyTheButtonTappedLastWhenItNamesItsRoleAndType) {
    BaseEvaluateTip* first = thumb(501, EvaluateKind::LIKE, 3, true);
    BaseEvaluateTip* second = thumb(502, EvaluateKind::HATE, 0, false);
    auto* sprite = second->gameObject()->findChildExact("btn")->GetComponent<engine::ui::UISprite>();
    EXPECT_EQ(sprite->spriteName(), EvaluateDefine::HATE_SP_NAME);
    EXPECT_EQ(label(first, "numLb")->text(), "3");
    EXPECT_FALSE(label(second, "numLb")->gameObject()->activeSelf());

    first->onClick();
    second->onClick();
    EXPECT_EQ(mgr().chosenTip(), second);
    succeed(501, EvaluateKind::LIKE); // the first button's, but it is no longer the one tapped
    EXPECT_EQ(first->num(), 3);
    EXPECT_EQ(first->flights(), 0);
    succeed(502, EvaluateKind::LIKE); // the wrong type
    EXPECT_EQ(second->flights(), 0);
    succeed(502, EvaluateKind::HATE);
    EXPECT_EQ(second->flights(), 1) << "the +1 flies with the count hidden";
    EXPECT_EQ(second->num(), 0);
    EXPECT_FALSE(label(second, "numLb")->gameObject()->activeSelf());
    EXPECT_EQ(mgr().chosenTip(), second) << "the button stays remembered after a success";

    first->onClick();
    succeed(501, EvaluateKind::LIKE);
    EXPECT_EQ(first->num(), 4);
    EXPECT_EQ(label(first, "numLb")->text(), "4");

    // A button that is gone is forgotten; a button that takes no taps sends nothing.
    engine::Object::DestroyImmediate(first->gameObject());
    frame();
    EXPECT_EQ(mgr().chosenTip(), nullptr);
    second->setCanClick(false);
    second->onClick();
    EXPECT_EQ(mgr().chosenTip(), nullptr);
}

} // namespace evaluate_manager_test
} // namespace kt
