/*
 * Drives a QVBar through simulated frames and checks the progress bar, the label and the callbacks
 * it works on. The fixture puts the UIProgressBar and the QVBar on one object and the label on a
 * child of it. A test calls setTargetBar() before play(), and frames of 40 ms then bring one tick
 * each. The counters live in the fixture and are raised by the lambdas a test hands to play().
 */
#include "ui/widgets/QVBar.h"

#include "engine/ui/UIProgressBar.h"
#include "ui/tests/WidgetTestSupport.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

using engine::ui::UILabel;
using engine::ui::UIProgressBar;

class QVBarTest : public testing::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        engine::GameObject* go = child(layer, "Bar");
        bar = go->AddComponent<UIProgressBar>();
        qv = go->AddComponent<QVBar>();
        label = child(go, "Exp")->AddComponent<UILabel>();
    }
    // Runs ticks (one per 40 ms frame) until the bar finishes or a limit.
    void runUntilFinished(int limit = 200) {
        // Only a finish callback that raises finished ends this early; the limit turns a bar that
        // never finishes into a failed expectation instead of an endless loop.
        for (int i = 0; i < limit && finished == 0; ++i) {
            frame(40);
        }
    }

    UIProgressBar* bar = nullptr;
    QVBar* qv = nullptr;
    UILabel* label = nullptr;
    int finished = 0;
    int once = 0;
    std::vector<float> updates;
};

TEST_F(QVBarTest, TwoFullFillsThenTheFinalValueWithTheLabelCountingUp) {
    qv->setTargetBar(bar, label, 0, 100);
    std::vector<float> atOnce;
    std::vector<std::string> labels;
    qv->play(
        2, 0.5f, 0.3f, [&] { ++finished; },
        [&] {
            ++once;
            // Read inside the callback, the bar is already back at 0 when a full fill is reported.
            atOnce.push_back(bar->value());
        },
        [&](float v) {
            updates.push_back(v);
            labels.push_back(label->text());
        });
    EXPECT_FLOAT_EQ(bar->value(), 0.5f);
    EXPECT_TRUE(updates.empty()) << "the start value is set without an update";
    // Length 0.3 + (1 - 0.5) over steps of 0.06.
    EXPECT_NEAR(qv->m_count, 0.8f / 0.06f, 1e-4);
    runUntilFinished();
    EXPECT_EQ(once, 2);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(atOnce, (std::vector<float>{0.0f, 0.0f}));
    EXPECT_FLOAT_EQ(bar->value(), 0.3f);
    EXPECT_EQ(updates.back(), 0.3f);
    EXPECT_EQ(label->text(), "EXP+100");
    // The label counts in steps of 100 / 13.33 = 7.5 (in single precision, so 7.4999995).
    ASSERT_GE(labels.size(), 3u);
    // The text drops the fraction of the running sum: 7.4999995 gives 7, twice that is just under
    // 15 and gives 14, three times is just under 22.5 and gives 22.
    EXPECT_EQ(labels[0], "EXP+7");
    EXPECT_EQ(labels[1], "EXP+14");
    EXPECT_EQ(labels[2], "EXP+22");
    EXPECT_EQ(qv->m_step, 1);
    // Finished: no more ticks.
    size_t n = updates.size();
    frames(10, 40);
    EXPECT_EQ(updates.size(), n);
}

TEST_F(QVBarTest, AFinalValueBelowTheStartFinishesAtTheFirstTick) {
    qv->setTargetBar(bar);
    qv->play(
        0, 0.8f, 0.4f, [&] { ++finished; }, nullptr, nullptr);
    frame(20); // 0.02 s: no tick yet
    EXPECT_EQ(finished, 0);
    frame(20);
    EXPECT_EQ(finished, 1);
    EXPECT_FLOAT_EQ(bar->value(), 0.4f);
}

TEST_F(QVBarTest, CountsAndStepsThatWouldDivideByZeroKeepTheMinimum) {
    qv->setTargetBar(bar);
    // Start and end are equal, so the length is 0; the count stays at 1 because the label's step
    // is a division by it.
    qv->play(0, 0.2f, 0.2f, nullptr, nullptr, nullptr);
    EXPECT_EQ(qv->m_count, 1.0f);
    qv->setOnceAdd(0.0f);
    // Here the length is above 0, but dividing it by a step of 0 would give no finite count.
    qv->play(1, 0.2f, 0.5f, nullptr, nullptr, nullptr);
    EXPECT_EQ(qv->m_count, 1.0f);
}

TEST_F(QVBarTest, ResetStopsAndPlayRestarts) {
    qv->setTargetBar(bar);
    // 0.9 is 15 steps of 0.06 away, so the three ticks before reset() leave the bar in mid-fill.
    qv->play(
        0, 0.0f, 0.9f, [&] { ++finished; }, nullptr, [&](float v) { updates.push_back(v); });
    frames(3, 40);
    qv->reset();
    size_t n = updates.size();
    frames(10, 40);
    EXPECT_EQ(updates.size(), n);
    EXPECT_EQ(finished, 0);
    // The new callbacks replace the old ones.
    int second = 0;
    qv->play(
        0, 0.0f, 0.1f, [&] { ++second; }, nullptr, nullptr);
    frames(10, 40);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(finished, 0);
}

TEST_F(QVBarTest, ANegativeCountOfFillsEndsLikeNone) {
    qv->setTargetBar(bar);
    qv->play(
        -1, 0.1f, 0.3f, [&] { ++finished; }, nullptr, nullptr);
    runUntilFinished();
    EXPECT_EQ(finished, 1);
    EXPECT_FLOAT_EQ(bar->value(), 0.3f);
}

} // namespace
} // namespace kt
