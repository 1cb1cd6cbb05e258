#pragma once
// The war reports: a window of reports on two tabs (the side's and the player's own), each report a
// row that folds open in place to its rounds. The guild war and the league war lay these out
// apart and fill them from their own records, so a user names its paths and texts and its rows;
// the folding, the tabs and the list behave alike.
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "ui/grid/GridData.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/widgets/QVIconTab.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kt {

namespace engine::ui {
class UILabel;
}
class QVGridList;

// A won (1) or lost result in the reports' colours.
void setReportResultLabel(engine::ui::UILabel* label, int32_t result);

// Where a round row of the reports shows its two sides, below the row.
struct WarRoundSides {
    const char* attackName;
    const char* defenseName;
    const char* attackMark; // the side's win or loss mark
    const char* defenseMark;
};

// A round row: its number as the title, both sides' names, and each side's win or loss by the
// attacker's result (1 a win).
void showWarRound(engine::GameObject* row, const WarRoundSides& sides, int32_t index, std::string_view attacker,
                  std::string_view defender, int32_t attackResult);
// The texts of a round row's check and detail buttons.
void labelWarRoundButtons(engine::GameObject* row);

// Rounds in the order of their index, the order kept among equal ones.
template <class Round> std::vector<Round>& sortByIndex(std::vector<Round>& rounds) {
    std::stable_sort(rounds.begin(), rounds.end(),
                     [](const Round& a, const Round& b) { return a.p_index < b.p_index; });
    return rounds;
}

// Duels in the order of their round, the order kept among equal ones; held by value or by pointer.
template <class Duel> std::vector<Duel>& sortByRound(std::vector<Duel>& duels) {
    auto roundOf = [](const Duel& d) {
        if constexpr (requires { d->p_round; }) {
            return d->p_round;
        } else {
            return d.p_round;
        }
    };
    std::stable_sort(duels.begin(), duels.end(), [&](const Duel& a, const Duel& b) { return roundOf(a) < roundOf(b); });
    return duels;
}

// A report as both wars keep it: the side (2 the defence), the outcome, the time, the unseen mark
// and the rounds. Each war adds where the report was fought and reads its own rounds.
template <class Round> struct FoldingReportVo {
    int32_t p_faction = 0;
    int32_t p_self_result = 0;
    int32_t p_timestamp = 0;
    int32_t p_is_new = 0;
    std::vector<Round> p_recorddatas;

    bool getIsNewReport() const { return p_is_new == 1; }
    // The rounds by index.
    std::vector<Round>& getOrderData() { return sortByIndex(p_recorddatas); }

protected:
    // The marks of a server report; the rounds are emptied for the war to read.
    template <class Msg> void readMarks(const Msg& msg) {
        p_faction = msg.faction;
        p_self_result = msg.self_result;
        p_timestamp = msg.timestamp;
        p_is_new = msg.is_new;
        p_recorddatas.clear();
    }
};

// The reports of the window's two tabs: the side's (tag 0) and the player's own.
template <class Vo> struct FoldingReportTabsData {
    std::vector<std::shared_ptr<Vo>> p_recordsidedatas;
    std::vector<std::shared_ptr<Vo>> p_recordselfdatas;

    // The player's own reports for a non-zero tag, else the side's.
    std::vector<std::shared_ptr<Vo>>& getReportDataByTag(int32_t tag) {
        return tag != 0 ? p_recordselfdatas : p_recordsidedatas;
    }
    bool getIsHaveNewReport(int32_t tag) {
        const auto& list = getReportDataByTag(tag);
        return std::any_of(list.begin(), list.end(), [](const auto& r) { return r->getIsNewReport(); });
    }

protected:
    // Both tabs anew from the server's lists, each report read by its `initData`.
    template <class Msg> void readTabs(const std::vector<Msg>& side, const std::vector<Msg>& self) {
        auto read = [](const std::vector<Msg>& msgs, std::vector<std::shared_ptr<Vo>>& vos) {
            vos.clear();
            for (const auto& r : msgs) {
                vos.emplace_back(std::make_shared<Vo>())->initData(r);
            }
        };
        read(side, p_recordsidedatas);
        read(self, p_recordselfdatas);
    }
};

// Where a report row keeps its parts, below the row.
struct FoldingReportPaths {
    const char* background; // the tap that folds
    const char* side;       // the attack or defence mark
    const char* defendLb;
    const char* attackLb;
    const char* defendKey;
    const char* attackKey;
    const char* newMark;
    const char* arrow;
    const char* result;
    const char* name; // placed after the result, whose width varies
    const char* time;
    const char* content; // what folds
    const char* form;    // the rounds' parent
};

// What a report's row shows before it opens.
struct FoldingReportHeader {
    bool defence = false;
    bool isNew = false;
    int32_t result = 0;
    std::string name;
    int32_t timestamp = 0;
};

// A report row: a tap folds its rounds open or shut, and the list around it makes room. The
// rounds are made on the first opening after each new report, from the owner's round template.
class FoldingReportCell : public QVBaseCell {
public:
    static constexpr int32_t BASE_HEIGHT = 60;
    static constexpr float FOLD_TIME = 0.1f;

    void SetContentGo(engine::GameObject* roundTemplate, QVGridList* grid);
    int GetContentHeight() override;
    void setExpanded(bool open);
    bool expanded() const { return m_isshow; }
    void onClickTitle();

protected:
    FoldingReportCell(const FoldingReportPaths& paths, int32_t roundHeight)
        : m_paths(paths), m_roundHeight(roundHeight) {}

    // Once: the side's texts and the tap.
    void setUpFold();
    // A new report starts shut; its rounds are made again when it next opens.
    void startReport();
    void showHeader(const FoldingReportHeader& header);
    // Makes or refreshes the rounds of the report; their number.
    virtual int32_t buildRounds() = 0;

    // `rounds` as rows one under the other on the form, reusing the rows in `cells` in order and
    // making the others from the round template; rows left over go. `missing` is logged when there
    // is no template to make a row from.
    template <class Cell, class Vo>
    void placeRounds(std::vector<engine::Ref<Cell>>& cells, const std::vector<Vo>& rounds, std::string_view missing) {
        std::vector<engine::Ref<Cell>> rows;
        for (size_t i = 0; i < rounds.size(); ++i) {
            Cell* cell = i < cells.size() ? cells[i].get() : nullptr;
            if (!cell) {
                engine::GameObject* go = makeRoundRow();
                cell = go ? go->AddComponent<Cell>() : nullptr;
            }
            if (!cell) {
                logMissing(missing);
                break;
            }
            cell->SetData(GridData(std::make_shared<Vo>(rounds[i])));
            placeRound(cell->gameObject(), i);
            rows.emplace_back(cell);
        }
        for (size_t i = rows.size(); i < cells.size(); ++i) {
            dropRound(cells[i].get());
        }
        cells = std::move(rows);
    }

    static void logMissing(std::string_view message);

private:
    engine::GameObject* makeRoundRow();
    void placeRound(engine::GameObject* row, size_t index) const;
    static void dropRound(QVBaseCell* cell);
    void onFoldEnd();

    // Copies, so that a row relies on no table of its maker living as long as it does.
    const FoldingReportPaths m_paths;
    const int32_t m_roundHeight;
    bool m_isinit = false;
    bool m_hasreport = false;
    bool m_isshow = false;
    bool m_iscreate = false;
    int32_t m_shownums = 0;
    engine::Ref<engine::GameObject> m_roundTemplate;
    engine::Ref<QVGridList> m_gridlist;
};

// What a report row logs when it cannot show a report.
struct FoldingReportMisses {
    std::string_view notReport;  // handed a row that is no report
    std::string_view noTemplate; // no round template to make the rounds from
};

// A report row over a war's report `Vo`, its rounds by index shown as `Round` rows. The war says
// what the header shows of a report.
template <class Vo, class Round> class FoldingReportRow : public FoldingReportCell {
public:
    void SetData(const GridData& data) override {
        auto vo = data.as<Vo>();
        if (!vo) {
            logMissing(m_misses.notReport);
            return;
        }
        // Every report starts folded; its rounds are made again on its first unfolding.
        startReport();
        m_data = std::move(vo);
        showHeader(header(*m_data));
    }
    GridData GetData() override { return GridData(m_data); }
    const std::vector<engine::Ref<Round>>& roundCells() const { return m_rounds; }
    // How often the rounds were made.
    int32_t builds() const { return m_builds; }

protected:
    FoldingReportRow(const FoldingReportPaths& paths, int32_t roundHeight, const FoldingReportMisses& misses)
        : FoldingReportCell(paths, roundHeight), m_misses(misses) {}

    const Vo* report() const { return m_data.get(); }
    virtual FoldingReportHeader header(const Vo& report) const = 0;

private:
    int32_t buildRounds() override {
        if (!m_data) {
            return 0;
        }
        ++m_builds;
        const auto& rounds = m_data->getOrderData();
        placeRounds(m_rounds, rounds, m_misses.noTemplate);
        return static_cast<int32_t>(rounds.size());
    }

    const FoldingReportMisses m_misses;
    std::shared_ptr<Vo> m_data;
    std::vector<engine::Ref<Round>> m_rounds;
    int32_t m_builds = 0;
};

// Where a report window keeps its parts and what it calls them.
struct FoldingReportWndLayout {
    std::string_view wndName; // what its close button closes
    const char* title;
    const char* titleKey;
    const char* close;
    const char* tabs[2];
    const char* tabKeys[2];
    const char* tips[2]; // a tab's mark for unseen reports
    const char* emptyKey;
    std::string_view noTab;  // logged for a tab the layout lacks
    std::string_view noList; // logged when the layout lacks the list or its row
};

// The reports window: tab 0 the side's reports, tab 1 the player's, newest first.
class FoldingReportWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    void onSelectTab(int32_t index);
    bool getIsReady() const { return readyToDraw() && hasReports(); }
    int32_t currentTab() const { return m_currentTab; }
    QVGridList* grid() const { return m_grid.get(); }

protected:
    explicit FoldingReportWnd(const FoldingReportWndLayout& layout) : m_layout(layout) {}

    // Sets the window up on its first reports, then shows the first tab.
    void showReports();
    virtual bool hasReports() const = 0;
    virtual bool hasNewReport(int32_t tab) = 0;
    // A tab's reports as list rows.
    virtual GridDataList tabRows(int32_t tab) = 0;
    // The row component on a list cell, added when the cell has none.
    virtual FoldingReportCell* rowOn(engine::GameObject* cellGo) = 0;

    // `reports` newest first, as list rows.
    template <class Vo> static GridDataList newestFirst(std::vector<std::shared_ptr<Vo>>& reports) {
        std::stable_sort(reports.begin(), reports.end(),
                         [](const auto& a, const auto& b) { return a->p_timestamp > b->p_timestamp; });
        return GridDataList(reports.begin(), reports.end());
    }

    // Logged for reports that never came.
    void logNoReports() const;

private:
    void setUp();
    void drawWhenReady() override;

    const FoldingReportWndLayout& m_layout;
    std::unique_ptr<QVIconTab> m_tabbar = std::make_unique<QVIconTab>();
    engine::Connections m_subs;
    engine::Ref<QVGridList> m_grid;
    int32_t m_currentTab = -1;
};

// A reports window over a war's two-tab reports (`Data`), each report a `Row`.
template <class Data, class Row> class FoldingReportTabsWnd : public FoldingReportWnd {
public:
    void setData(std::shared_ptr<Data> data) {
        if (!data) {
            logNoReports();
            return;
        }
        m_data = std::move(data);
        showReports();
    }

protected:
    using FoldingReportWnd::FoldingReportWnd;

private:
    bool hasReports() const override { return m_data != nullptr; }
    bool hasNewReport(int32_t tab) override { return m_data->getIsHaveNewReport(tab); }
    GridDataList tabRows(int32_t tab) override { return newestFirst(m_data->getReportDataByTag(tab)); }
    FoldingReportCell* rowOn(engine::GameObject* cellGo) override { return cellGo->GetOrAddComponent<Row>(); }

    std::shared_ptr<Data> m_data;
};

} // namespace kt
