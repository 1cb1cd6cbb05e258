// The monthly sign-in set up by its own entry, on its shipped layouts: the 42-day pages of the UTC
// calendar, the box states and the red dot by the server clock, the day cells' looks and taps, the
// calendar's redraws on a sign, a box, a day change and a new month, the make-up and box dialogs,
// and the hub's sign-in window built from the same cells.
#include "features/sign_in/ActivitySignWnd.h"
#include "features/sign_in/Feature.h"
#include "features/sign_in/SignCells.h"
#include "features/sign_in/SignManager.h"
#include "features/sign_in/SignWnds.h"

#include "core/lang/StringUtils.h"
#include "defs/WndNameDefine.h"
#include "engine/ui/PlayerTap.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "features/activity/ActivityManager.h"
#include "features/activity/ActivityPanelCalls.h"
#include "features/activity/ActivityPanels.h"
#include "features/activity/ActivityServices.h"
#include "features/items/BaseItem.h"
#include "features/login/serverlist/ServerDataTimeManager.h"
#include "features/player/testing/AtOnceSetup.h"
#include "features/player/tests/PlayerTestSupport.h"
#include "protocol/role_entry.h"
#include "ui/grid/QVGridList.h"
#include "ui/tests/ShownParts.h"
#include "ui/utils/UIUtils.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace kt {
namespace {

using W = WndNameDefine;
using AccType = SignDefine::SignAccRewardType;

constexpr const char* SIGN_IN_TABLES = R"({
  "sign_in_proto": {"1": {"rewards": [[4, 10]], "remedy_cost": 5}, "2": {"rewards": [[4, 10], [5001, 1]], "remedy_cost": 6},
                    "3": {"rewards": [[4, 10]], "remedy_cost": 7}, "4": {"rewards": [[5001, 2]], "remedy_cost": 8},
                    "5": {"rewards": [[4, 10]], "remedy_cost": 9}, "10": {"rewards": [[4, 10]], "remedy_cost": 9},
                    "11": {"rewards": [[4, 10], [5001, 1]], "remedy_cost": 9}},
  "sign_in_acc_proto": {
    "7": {"rewards": [[4, 20], [5001, 1]], "order": 2, "des": "Seven", "unopenpath": "box_c", "openpath": "box_o"},
    "3": {"rewards": [[4, 20]], "order": 1, "des": "Three", "unopenpath": "box_c", "openpath": "box_o"},
    "0": {"rewards": [[4, 60], [5001, 1], [5001, 2]], "order": 3, "des": "Month", "unopenpath": "box_c",
          "openpath": "box_o"}},
  "activity_proto": {"21": {"name": "Monthly sign-in"}},
  "item_proto": {"5001": {"name": "Ruby", "type": 4}}
})";

int64_t utc(int32_t y, int32_t m, int32_t d, int32_t h = 12) {
    DateTime t;
    t.year = y;
    t.month = m;
    t.day = d;
    t.hour = h;
    return t.toEpochSeconds();
}

class SignInTest : public testing::PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        useShippedLayouts();
        tables.feed(SIGN_IN_TABLES);
        Global::install<ServerDataTimeManager>();
        // The hub passes the sign-in's changes on to its open sign-in window.
        Global::install<ActivityManager>();
        setDay(2023, 3, 10);
        testing::registerAtOnce(features::sign_in::registerFeature);
        registerWnd(std::string(W::BOX_REWARD_SUCCESS_WND));
        registerActivityPanels();
    }
    void TearDown() override {
        ActivityHooks::reset();
        ActivityPanelHooks::reset();
        Services<ServerTimeServices>::reset();
        PlayerTest::TearDown();
    }
    static void setDay(int32_t y, int32_t m, int32_t d) {
        Global::get<ServerDataTimeManager>()->setServerTime(static_cast<int32_t>(utc(y, m, d)));
    }
    SignManager& sign() { return *Global::get<SignManager>(); }
    void state(std::vector<int32_t> days, std::vector<int32_t> boxes = {}) {
        qz_net::sign_in_init_s2c m;
        m.signed_days = std::move(days);
        m.received_acc = std::move(boxes);
        receive(m);
    }
    SignWnd* openCalendar() {
        openWnd(W::SIGN_WND_NAME);
        return sign().m_signwnd.get();
    }
    static SignCell* cellOf(QVGridList* grid, int32_t day) {
        return grid ? dynamic_cast<SignCell*>(grid->GetCellById(GridDataId(int64_t{day}))) : nullptr;
    }
    static std::string bg(SignCell* cell) {
        auto* sp = cell ? cell->gameObject()->findChild("bgsp")->GetComponent<engine::ui::UISprite>() : nullptr;
        return sp ? sp->spriteName() : "<none>";
    }
    static bool shown(engine::GameObject* root, std::string_view path) {
        auto* go = root ? root->findChild(path) : nullptr;
        return go && go->activeSelf();
    }
    static std::string text(engine::GameObject* root, std::string_view path) {
        auto* go = root ? root->findChild(path) : nullptr;
        auto* lb = go ? go->GetComponent<engine::ui::UILabel>() : nullptr;
        return lb ? lb->text() : "<none>";
    }
    static std::string lan(const std::string& key, const std::vector<std::string>& params = {}) {
        return UIUtils::lanStr(key, params);
    }
    void watchLog() { m_logFrom = CoreTest::logText().size(); }
    bool sent(const std::string& request) {
        return CoreTest::logText().find(request + " is not sent", m_logFrom) != std::string::npos;
    }
    size_t m_logFrom = 0;
    static std::vector<float> cellXs(engine::GameObject* holder) {
        std::vector<float> xs;
        for (size_t i = 0; holder && i < holder->childCount(); ++i) {
            xs.push_back(holder->child(i)->transform()->localPosition().x);
        }
        return xs;
    }
};

TEST_F(SignInTest, AMonthIsAPageOfFortyTwoDaysFromTheSundayOnOrBeforeItsFirst) {
    struct Case {
        int32_t year, month;
        int32_t leading, days, trailing;
        int32_t firstLeading; // the first leading day, 0 when there is none
        int32_t prevMonth, nextMonth;
    };
    const Case cases[] = {
        {2023, 10, 0, 31, 11, 0, 9, 11},  // the 1st is a Sunday
        {2026, 2, 0, 28, 14, 0, 1, 3},    // a 28-day February from a Sunday: two whole weeks of March
        {2022, 10, 6, 31, 5, 25, 9, 11},  // a 31-day month from a Saturday
        {2024, 2, 4, 29, 9, 28, 1, 3},    // a leap February from a Thursday
        {2022, 1, 6, 31, 5, 26, 0, 2},    // January: December's last days, numbered month 0
        {2022, 12, 4, 31, 7, 27, 11, 13}, // December: January's first days, numbered month 13
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month));
        const auto page = signMonthPage(c.year, c.month);
        ASSERT_EQ(page.size(), 42u);
        for (int32_t i = 0; i < c.leading; ++i) {
            EXPECT_FALSE(page[i]->p_isinmonth);
            EXPECT_EQ(page[i]->p_day, c.firstLeading + i);
            EXPECT_EQ(page[i]->p_month, c.prevMonth);
        }
        for (int32_t d = 1; d <= c.days; ++d) {
            const auto& vo = page[static_cast<size_t>(c.leading + d - 1)];
            EXPECT_TRUE(vo->p_isinmonth);
            EXPECT_EQ(vo->p_day, d);
            EXPECT_EQ(vo->p_month, c.month);
        }
        for (int32_t i = 0; i < c.trailing; ++i) {
            const auto& vo = page[static_cast<size_t>(c.leading + c.days + i)];
            EXPECT_FALSE(vo->p_isinmonth);
            EXPECT_EQ(vo->p_day, i + 1);
            EXPECT_EQ(vo->p_month, c.nextMonth);
        }
    }
}

TEST_F(SignInTest, BoxStatesAndTheRedDotFollowTheSignedDaysAndTheServerMonth) {
    // Box 0 needs every day of the server month: 28 in a common February, 31 in January.
    setDay(2023, 2, 27);
    EXPECT_EQ(SignManager::getAccNeedSignDay(0), 28);
    EXPECT_EQ(SignManager::getAccNeedSignDay(7), 7);
    std::vector<int32_t> days;
    for (int32_t d = 1; d <= 28; ++d) {
        days.push_back(d);
    }
    state(days);
    EXPECT_EQ(sign().getAccReceiveRewardType(0), AccType::CANGET);
    setDay(2023, 1, 30);
    EXPECT_EQ(SignManager::getAccNeedSignDay(0), 31);
    EXPECT_EQ(sign().getAccReceiveRewardType(0), AccType::CANNOTGET);

    setDay(2023, 3, 10);
    struct Case {
        std::vector<int32_t> days, boxes;
        bool dot;
        AccType three;
    };
    const Case cases[] = {
        {{}, {}, true, AccType::CANNOTGET},        // today unsigned: the dot shows without a box
        {{10}, {}, false, AccType::CANNOTGET},     // today signed, nothing to take
        {{1, 2, 10}, {}, true, AccType::CANGET},   // today signed and box 3 can be taken
        {{1, 2, 10}, {3}, false, AccType::HADGET}, // taken
        {{10}, {3}, false, AccType::HADGET},       // the taken list wins over the count
        {{10, 10, 10}, {}, true, AccType::CANGET}, // a day sent thrice counts thrice
    };
    for (const auto& c : cases) {
        state(c.days, c.boxes);
        EXPECT_EQ(sign().getTipVisible(), c.dot) << ::testing::PrintToString(c.days);
        EXPECT_EQ(sign().getAccReceiveRewardType(3), c.three) << ::testing::PrintToString(c.days);
        EXPECT_EQ(ActivityHooks::get().signTipVisible(), c.dot) << "the hub asks the sign-in";
    }
}

TEST_F(SignInTest, DayCellsShowTheirStateAndATapSignsTodayOrOpensTheDayDialog) {
    state({1, 3});
    SignWnd* w = openCalendar();
    ASSERT_TRUE(w);
    for (int i = 0; i < 3; ++i) {
        frame();
    }
    QVGridList* grid = w->grid();
    ASSERT_TRUE(grid && grid->getDatas());
    EXPECT_EQ(grid->getDatas()->size(), 42u);
    EXPECT_EQ(text(w->gameObject(), "top/monthLb"), lan("SIGN_LANGUAGE_MONTH_STR_3"));
    struct Case {
        int32_t day;
        std::string_view bg;
        bool signedMark, repairMark, fx;
    };
    const Case cases[] = {
        {1, SignCell::HADSIGNPATH, true, false, false},  // past, signed
        {2, SignCell::UNSIGNPATH, false, true, false},   // past, missed
        {10, SignCell::CURRENTPATH, false, false, true}, // today, unsigned
        {11, SignCell::UNSIGNPATH, false, false, false}, // to come
    };
    for (const auto& c : cases) {
        SignCell* cell = cellOf(grid, c.day);
        ASSERT_TRUE(cell) << c.day;
        EXPECT_EQ(bg(cell), c.bg) << c.day;
        EXPECT_EQ(shown(cell->gameObject(), "signtagsp"), c.signedMark) << c.day;
        EXPECT_EQ(shown(cell->gameObject(), "repsirsp"), c.repairMark) << c.day;
        EXPECT_EQ(cell->fxKey() != 0, c.fx) << c.day;
        EXPECT_EQ(text(cell->gameObject(), "dataLb"), std::to_string(c.day));
    }
    // March 2023 starts on a Wednesday: the first three cells are February's, off and untappable.
    auto* lead = dynamic_cast<SignCell*>(grid->GetCellByIndex(0));
    ASSERT_TRUE(lead);
    EXPECT_EQ(std::get<int64_t>(lead->GetDataId()), -1);
    EXPECT_FALSE(shown(lead->gameObject(), "dataLb"));
    EXPECT_FALSE(lead->gameObject()->findChild("bgsp")->GetComponent<engine::ui::UIButton>()->isEnabled());
    // A finger there finds the window's background, not the day.
    const engine::ui::PlayerTap::Aim onLead = engine::ui::PlayerTap::aim(lead->gameObject()->findChild("bgsp"));
    EXPECT_FALSE(onLead.lands);
    EXPECT_EQ(onLead.hit, w->bgCollider.get()) << engine::ui::PlayerTap::pathOf(onLead.hit);
    EXPECT_FALSE(pw->isOpen(W::SIGN_REPAIR_WND_NAME));
    watchLog();

    // Today unsigned: the tap asks to sign it; the same state drawn again keeps one effect.
    SignCell* today = cellOf(grid, 10);
    const int32_t fx = today->fxKey();
    today->updateSignState();
    EXPECT_EQ(today->fxKey(), fx);
    tap(today->gameObject()->findChild("bgsp"));
    EXPECT_TRUE(sent("sign_in_sign_c2s"));
    EXPECT_FALSE(pw->isOpen(W::SIGN_REPAIR_WND_NAME));

    // The server's confirmation turns today signed, counts it and shows the received mark.
    EXPECT_FALSE(shown(w->gameObject(), "left/kuangsp/hadgetsp"));
    receive(qz_net::sign_in_signed_update_s2c(10));
    EXPECT_EQ(bg(today), SignCell::HADSIGNPATH);
    EXPECT_EQ(today->fxKey(), 0);
    EXPECT_TRUE(shown(w->gameObject(), "left/kuangsp/hadgetsp"));
    EXPECT_EQ(text(w->gameObject(), "bottom/signLb"), lan("SIGN_LANGUAGE_DAY_STR", {"3"}));
    // Box 3 (first by order) is now ready: open picture and effect.
    ASSERT_EQ(w->boxes().size(), 5u);
    EXPECT_EQ(w->boxes()[0]->getData(), 3);
    EXPECT_NE(w->boxes()[0]->m_glow.key(), 0);
    EXPECT_FALSE(w->boxes()[3]->getIsReady()) << "boxes beyond the table's rows keep no data";

    // Today again, now signed: the day dialog, not a second sign.
    tap(today->gameObject()->findChild("bgsp"));
    for (int i = 0; i < 5 && !sign().m_signrepairwnd; ++i) {
        frame();
    }
    ASSERT_TRUE(sign().m_signrepairwnd);
    EXPECT_EQ(sign().m_signrepairwnd->m_repairday, 10);
}

TEST_F(SignInTest, TheDayDialogOffersAMakeUpForAMissedDayAndClosesOnTheConfirmation) {
    state({1});
    struct Case {
        int32_t day;
        bool repair, preview, tip;
        std::string title;
        float y;
    };
    const Case cases[] = {
        {2, true, false, true, lan("SIGN_LANGUAGE_REPAIRE_TITLE_STR", {StringUtils::getDayShortStr(2)}), -6.0f},
        {1, false, true, false, lan("SIGN_LANGUAGE_HAD_SIGN_TITLE_STR", {StringUtils::getDayShortStr(1)}), 10.0f},
        {11, false, true, false, lan("SIGN_LANGUAGE_PREVIEW_TITLE_STR"), 10.0f},
        {10, false, true, false, lan("SIGN_LANGUAGE_PREVIEW_TITLE_STR"), 10.0f}, // today unsigned
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.day);
        openWnd(W::SIGN_REPAIR_WND_NAME, Args{c.day});
        SignRepairWnd* d = sign().m_signrepairwnd.get();
        ASSERT_TRUE(d);
        engine::GameObject* root = d->gameObject();
        EXPECT_EQ(shown(root, "bode/repairBtn"), c.repair);
        EXPECT_EQ(shown(root, "bode/cancelBtn"), c.repair);
        EXPECT_EQ(shown(root, "bode/previewLb"), c.preview);
        EXPECT_EQ(shown(root, "bode/tipLb"), c.tip);
        EXPECT_EQ(text(root, "bode/titlesp/titleLb"), c.title);
        EXPECT_EQ(root->findChild("bode/ItemPos")->transform()->localPosition().y, c.y);
        pw->hide(W::SIGN_REPAIR_WND_NAME, Args{});
        frame();
    }

    // Two rewards sit at -95 and 90 (the holder at -95, the cells 185 apart).
    openWnd(W::SIGN_REPAIR_WND_NAME, Args{2});
    SignRepairWnd* d = sign().m_signrepairwnd.get();
    ASSERT_TRUE(d);
    engine::GameObject* holder = d->gameObject()->findChild("bode/ItemPos");
    EXPECT_EQ(holder->transform()->localPosition().x, -95.0f);
    EXPECT_EQ(cellXs(holder), (std::vector<float>{0.0f, 185.0f}));
    EXPECT_EQ(text(d->gameObject(), "bode/repairBtn/costLb"), "6");
    watchLog();
    tap(d->gameObject()->findChild("bode/repairBtn"));
    EXPECT_TRUE(sent("sign_in_remedy_c2s"));
    EXPECT_TRUE(sign().m_signrepairwnd) << "the dialog waits for the server";
    // A reward message of another kind leaves it; the confirmation closes it.
    receive(qz_net::sign_in_rewards_s2c(1, {}));
    frame();
    EXPECT_TRUE(sign().m_signrepairwnd);
    receive(qz_net::sign_in_signed_update_s2c(2));
    frame();
    EXPECT_FALSE(sign().m_signrepairwnd);
    EXPECT_TRUE(sign().getIsSignByDay(2));
    // The make-up's own reward message then finds it closed and still shows the rewards.
    receive(qz_net::sign_in_rewards_s2c(2, {qz_net::rw(4, 10)}));
    frame();
    ASSERT_FALSE(openArgs[std::string(W::BOX_REWARD_SUCCESS_WND)].empty());
    EXPECT_EQ(std::any_cast<int32_t>(openArgs[std::string(W::BOX_REWARD_SUCCESS_WND)].back()[0]), 8);
}

TEST_F(SignInTest, TheBoxDialogShowsWhatTheBoxNeedsAndTakesItWhenReady) {
    state({1, 2, 3, 4, 5});
    struct Case {
        int32_t box;
        bool tip, take;
        std::string tipText;
        std::vector<float> xs;
        float holderX;
    };
    const Case cases[] = {
        {7, true, false, lan("SIGN_LANGUAGE_ACC_REWARD_GET_STR", {"7"}), {0.0f, 200.0f}, -95.0f},
        {0, true, false, lan("SIGN_LANGUAGE_ACC_REWARD_GET_STR", {"31"}), {0.0f, 140.0f, 280.0f}, -140.0f},
        {3, false, true, "", {0.0f}, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        openWnd(W::SIGN_ACC_REWARD_WND_NAME, Args{c.box});
        SignAccRewardWnd* d = sign().m_accrewardwnd.get();
        ASSERT_TRUE(d);
        engine::GameObject* root = d->gameObject();
        EXPECT_EQ(shown(root, "bode/tipLb"), c.tip);
        EXPECT_EQ(shown(root, "bode/getBtn"), c.take);
        if (c.tip) {
            EXPECT_EQ(text(root, "bode/tipLb"), c.tipText);
        }
        engine::GameObject* holder = root->findChild("bode/ItemPos");
        EXPECT_EQ(holder->transform()->localPosition().x, c.holderX);
        EXPECT_EQ(cellXs(holder), c.xs);
        if (c.take) {
            watchLog();
            tap(root->findChild("bode/getBtn"));
            EXPECT_TRUE(sent("sign_in_receive_acc_c2s"));
            receive(qz_net::sign_in_acc_update_s2c(3));
            frame();
            EXPECT_FALSE(sign().m_accrewardwnd) << "the confirmation closes the dialog";
            EXPECT_EQ(sign().getAccReceiveRewardType(3), AccType::HADGET);
        } else {
            pw->hide(W::SIGN_ACC_REWARD_WND_NAME, Args{});
            frame();
        }
    }
    // A taken box says so.
    openWnd(W::SIGN_ACC_REWARD_WND_NAME, Args{3});
    ASSERT_TRUE(sign().m_accrewardwnd);
    EXPECT_EQ(text(sign().m_accrewardwnd->gameObject(), "bode/tipLb"), lan("SIGN_LANGUAGE_ACC_REWARD_HAD_GET_STR"));
}

// However many rewards a day or a box gives, each of the dialog's rewards, with its name where the
// dialog shows one, stands inside the dialog, apart from the other rewards and clear of the title,
// the tip, the buttons and the bottom text, in each of the dialogs' views.
TEST_F(SignInTest, EveryRewardOfADialogStandsInsideItApartFromTheRestAtAnyCount) {
    struct View {
        std::string_view wnd;
        int32_t id;
        std::vector<int32_t> boxesTaken;
        const char* what;
    };
    const View views[] = {
        {W::SIGN_REPAIR_WND_NAME, 2, {}, "make-up"},
        {W::SIGN_REPAIR_WND_NAME, 1, {}, "signed"},
        {W::SIGN_REPAIR_WND_NAME, 11, {}, "preview"},
        {W::SIGN_ACC_REWARD_WND_NAME, 7, {}, "box to come"},
        {W::SIGN_ACC_REWARD_WND_NAME, 7, {7}, "box taken"},
        {W::SIGN_ACC_REWARD_WND_NAME, 3, {}, "box to take"},
    };
    for (size_t count = 1; count <= 8; ++count) {
        std::string rewards;
        for (size_t i = 0; i < count; ++i) {
            rewards += std::string(i ? ", " : "") + (i % 2 ? "[5001, 1]" : "[4, 10]");
        }
        tables.feed(R"({"sign_in_proto": {"1": {"rewards": [)" + rewards + R"(], "remedy_cost": 6},
                        "2": {"rewards": [)" + rewards + R"(], "remedy_cost": 6},
                        "11": {"rewards": [)" + rewards + R"(], "remedy_cost": 6}},
                        "sign_in_acc_proto": {
                          "3": {"rewards": [)" + rewards + R"(], "order": 1, "des": "Three"},
                          "7": {"rewards": [)" + rewards + R"(], "order": 2, "des": "Seven"}}})");
        for (const View& v : views) {
            SCOPED_TRACE(std::string(v.what) + " with " + std::to_string(count) + " rewards");
            state({1, 3, 4}, v.boxesTaken);
            openWnd(v.wnd, Args{v.id});
            const BaseWnd* w = pw->getWndByname(v.wnd);
            ASSERT_TRUE(w);
            const engine::GameObject* root = w->gameObject();
            const engine::GameObject* holder = root->findChild("bode/ItemPos");
            ASSERT_TRUE(holder);
            ASSERT_EQ(holder->childCount(), count);
            const auto* box = root->GetComponent<engine::ui::UIWidget>();
            ASSERT_TRUE(box);
            const float halfW = static_cast<float>(box->width()) / 2.0f;
            const float halfH = static_cast<float>(box->height()) / 2.0f;
            for (const std::string& past : testing::partsPast(holder, *root, {-halfW, -halfH, halfW, halfH})) {
                ADD_FAILURE() << past;
            }
            std::vector<testing::Box> cells;
            for (size_t i = 0; i < count; ++i) {
                const std::optional<testing::Box> cell = testing::drawnBox(holder->child(i), *root);
                ASSERT_TRUE(cell) << i;
                for (size_t j = 0; j < cells.size(); ++j) {
                    EXPECT_FALSE(cell->overlaps(cells[j])) << "reward " << i << " " << cell->text() << " on reward "
                                                           << j << " " << cells[j].text();
                }
                for (size_t k = 0; k < holder->parent()->childCount(); ++k) {
                    const engine::GameObject* other = holder->parent()->child(k);
                    const std::optional<testing::Box> o =
                        other == holder ? std::nullopt : testing::drawnBox(other, *root);
                    EXPECT_FALSE(o && cell->overlaps(*o))
                        << "reward " << i << " " << cell->text() << " on " << other->name() << " " << o->text();
                }
                cells.push_back(*cell);
            }
            pw->hide(v.wnd, Args{});
            frame();
        }
    }
}

TEST_F(SignInTest, TheCalendarFollowsTheDayChangeTheTakenBoxAndTheNewMonth) {
    // The 30th of April, the 1st missed and the 30th sent twice: 30 entries, as many as April's days.
    setDay(2023, 4, 30);
    std::vector<int32_t> days;
    for (int32_t d = 2; d <= 30; ++d) {
        days.push_back(d);
    }
    days.push_back(30);
    state(days);
    SignWnd* w = openCalendar();
    ASSERT_TRUE(w);
    frame();
    const auto& boxes = w->boxes();
    ASSERT_GE(boxes.size(), 3u);
    EXPECT_EQ(boxes[2]->getData(), 0);
    EXPECT_NE(boxes[2]->m_glow.key(), 0) << "as many entries as the month has days";
    receive(qz_net::sign_in_acc_update_s2c(0));
    EXPECT_EQ(boxes[2]->m_glow.key(), 0) << "a taken box loses its effect";
    auto* sp = boxes[2]->gameObject()->GetComponent<engine::ui::UISprite>();
    EXPECT_EQ(sp->color().r, 0.0f) << "and turns black";
    EXPECT_EQ(sp->spriteName(), "box_o");
    EXPECT_EQ(boxes[1]->gameObject()->GetComponent<engine::ui::UISprite>()->spriteName(), "box_o");
    EXPECT_TRUE(shown(w->gameObject(), "left/kuangsp/hadgetsp"));

    // Midnight: the server clock moves to May 1st; the calendar keeps April until the new
    // month's state arrives, and the unsigned today takes the received mark away.
    receive(qz_net::server_day_change_s2c(static_cast<int32_t>(utc(2023, 5, 1, 0))));
    EXPECT_FALSE(shown(w->gameObject(), "left/kuangsp/hadgetsp"));
    EXPECT_EQ(text(w->gameObject(), "top/monthLb"), lan("SIGN_LANGUAGE_MONTH_STR_4"));
    EXPECT_EQ(bg(cellOf(w->grid(), 1)), SignCell::CURRENTPATH) << "April 1st is the cell of id 1, today's day";

    qz_net::sign_in_update_s2c fresh;
    receive(fresh);
    frame();
    EXPECT_EQ(text(w->gameObject(), "top/monthLb"), lan("SIGN_LANGUAGE_MONTH_STR_5"));
    EXPECT_EQ(bg(cellOf(w->grid(), 1)), SignCell::CURRENTPATH);
    EXPECT_EQ(bg(cellOf(w->grid(), 2)), SignCell::UNSIGNPATH);
    EXPECT_EQ(text(w->gameObject(), "bottom/signLb"), lan("SIGN_LANGUAGE_DAY_STR", {"0"}));
    EXPECT_EQ(boxes[2]->gameObject()->GetComponent<engine::ui::UISprite>()->spriteName(), "box_c");
    EXPECT_EQ(sp->color().r, 1.0f) << "a box of the new month no longer looks taken";
}

TEST_F(SignInTest, TheHubsSignInWindowLaysOutTheMonthAndRedrawsOnTheSameChanges) {
    setDay(2026, 2, 14);
    state({1, 2, 13});
    openWnd(ActivitySignWnd::NAME);
    ActivitySignWnd* w = openActivitySignWnd();
    ASSERT_TRUE(w);
    frame();
    engine::GameObject* root = w->gameObject();
    EXPECT_EQ(text(root, "titleLb"), "Monthly sign-in");
    EXPECT_EQ(text(root, "monthLb"), lan("SIGN_LANGUAGE_MONTH_STR_2"));
    EXPECT_EQ(text(root, "week/sundayLb"), lan("SIGN_LANGUAGE_WEEK_STR_7"));
    QVGridList* grid = w->grid();
    ASSERT_TRUE(grid && grid->getDatas());
    EXPECT_EQ(grid->getDatas()->size(), 42u);
    // February 2026 starts on a Sunday: day 1 is the first cell, at (62, -28).
    auto* first = dynamic_cast<SignCell*>(grid->GetCellByIndex(0));
    ASSERT_TRUE(first);
    EXPECT_EQ(std::get<int64_t>(first->GetDataId()), 1);
    EXPECT_EQ(first->gameObject()->transform()->localPosition(), (engine::Vector3{62, -28, 0}));
    EXPECT_EQ(bg(cellOf(grid, 3)), SignCell::UNSIGNPATH);
    EXPECT_EQ(bg(cellOf(grid, 14)), SignCell::CURRENTPATH);
    EXPECT_EQ(text(root, "signLb"), lan("SIGN_LANGUAGE_DAY_STR", {"3"}));
    ASSERT_EQ(w->boxes().size(), 5u);
    EXPECT_EQ(w->boxes()[0]->getData(), 3);
    EXPECT_EQ(w->boxes()[1]->getData(), 7);
    EXPECT_EQ(w->boxes()[2]->getData(), 0);
    EXPECT_NE(w->boxes()[0]->m_glow.key(), 0);

    receive(qz_net::sign_in_signed_update_s2c(14));
    EXPECT_EQ(bg(cellOf(grid, 14)), SignCell::HADSIGNPATH);
    EXPECT_EQ(text(root, "signLb"), lan("SIGN_LANGUAGE_DAY_STR", {"4"}));
    receive(qz_net::sign_in_acc_update_s2c(3));
    EXPECT_EQ(w->boxes()[0]->m_glow.key(), 0);

    // The next day: yesterday stays signed, the new today glows.
    receive(qz_net::server_day_change_s2c(static_cast<int32_t>(utc(2026, 2, 15, 0))));
    EXPECT_EQ(bg(cellOf(grid, 14)), SignCell::HADSIGNPATH);
    EXPECT_EQ(bg(cellOf(grid, 15)), SignCell::CURRENTPATH);
    EXPECT_NE(cellOf(grid, 15)->fxKey(), 0);

    // A tap on a missed day opens the shared make-up dialog.
    tap(cellOf(grid, 3)->gameObject()->findChild("bgsp"));
    for (int i = 0; i < 5 && !sign().m_signrepairwnd; ++i) {
        frame();
    }
    ASSERT_TRUE(sign().m_signrepairwnd);
    EXPECT_EQ(sign().m_signrepairwnd->m_repairday, 3);
}

// A month of six weeks in the hub's window: every part of every day shows inside the calendar's
// view, the make-up marks of the sixth week's missed days too, and each day stands under its
// weekday's name.
TEST_F(SignInTest, TheHubsSignInWindowShowsEveryPartOfSixWeeksInsideItsView) {
    setDay(2026, 8, 31); // August 2026 starts on a Saturday: its 30th and 31st make a sixth week
    state({});
    openWnd(ActivitySignWnd::NAME);
    ActivitySignWnd* w = openActivitySignWnd();
    ASSERT_TRUE(w);
    frame();
    QVGridList* grid = w->grid();
    ASSERT_TRUE(grid);
    SignCell* missed = cellOf(grid, 30);
    ASSERT_TRUE(missed);
    ASSERT_TRUE(shown(missed->gameObject(), "repsirsp")) << "a missed day shows its make-up mark";
    auto* view = w->gameObject()->findChild("contentview")->GetComponent<engine::ui::UIPanel>();
    ASSERT_TRUE(view && view->hasClipping());
    const engine::ui::Corners clip = view->worldCorners();
    constexpr float EPS = 1e-4f; // world units: a 300-unit-high view is about 1 across
    int checked = 0;
    for (int i = 0; auto* cell = grid->GetCellByIndex(i); ++i) {
        std::vector<engine::ui::UIWidget*> parts;
        cell->gameObject()->GetComponentsInChildren(parts);
        for (engine::ui::UIWidget* part : parts) {
            if (!part->gameObject()->activeInHierarchy() || part->gameObject() == cell->gameObject()) {
                continue;
            }
            const engine::ui::Corners c = part->worldCorners();
            SCOPED_TRACE("cell " + std::to_string(i) + " " + part->gameObject()->name());
            EXPECT_GE(c[0].x, clip[0].x - EPS);
            EXPECT_LE(c[2].x, clip[2].x + EPS);
            EXPECT_GE(c[0].y, clip[0].y - EPS);
            EXPECT_LE(c[2].y, clip[2].y + EPS);
            ++checked;
        }
    }
    EXPECT_GT(checked, 42);
    // Each column under its weekday's name.
    const char* names[] = {"sundayLb", "mondayLb", "tuesdayLb", "wedLb", "forLb", "fiveLb", "sixLb"};
    for (int col = 0; col < 7; ++col) {
        auto* cell = grid->GetCellByIndex(35 + col);
        ASSERT_TRUE(cell);
        EXPECT_NEAR(cell->gameObject()->transform()->position().x,
                    w->gameObject()->findChild(std::string("week/") + names[col])->transform()->position().x, EPS)
            << names[col];
    }
}

} // namespace
} // namespace kt
