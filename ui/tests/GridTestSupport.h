#pragma once
// Shared set-up of the grid list tests: a window with a clipping panel ("list"), the grid's
// content object below it and an inactive cell template ("cell"), and a cell that records what
// the grid tells it.
#include "engine/Instantiate.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/grid/QVGridList.h"
#include "ui/tests/UiTestSupport.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace kt::testing {

struct Item {
    int id = 0;
    int height = 0;
};
using ItemPtr = std::shared_ptr<Item>;

inline GridDataList makeItems(int n, int firstId = 0) {
    GridDataList out;
    out.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        out.emplace_back(std::make_shared<Item>(Item{firstId + i, 0}));
    }
    return out;
}

inline int idOf(const GridData& d) {
    auto item = d.as<Item>();
    return item ? item->id : -1;
}

// Every SetData the recording cells received, as item ids, in order.
using ShowLog = std::shared_ptr<std::vector<int>>;

class RecCell : public QVBaseCell {
public:
    ShowLog log;
    GridData data;
    int clicks = 0;
    int posFinishes = 0;
    int sets = 0;

    void SetData(const GridData& d) override {
        data = d;
        ++sets;
        if (log) {
            log->push_back(idOf(d));
        }
    }
    GridData GetData() override { return data; }
    GridDataId GetDataId() override {
        return data.is<Item>() ? GridDataId(int64_t{idOf(data)}) : QVBaseCell::GetDataId();
    }
    int GetContentHeight() override {
        auto item = data.as<Item>();
        return item ? item->height : 0;
    }
    void OnCellClick() override { ++clicks; }
    void OnCellPosFinish() override { ++posFinishes; }
};

class GridTest : public WndTest {
protected:
    void SetUp() override {
        WndTest::SetUp();
        // As the app does: a failing subscriber of a grid event is logged at EXCEPT.
        engine().setExceptionHandler(
            [](const std::exception& e, const std::string& where) { LoggerHelper::Except(e, where); });
        log = std::make_shared<std::vector<int>>();
    }

    // A grid over a view of `w` x `h`; `configure` sets the settings before init.
    QVGridList* makeGrid(int w, int h, const std::function<void(QVGridList&)>& configure = nullptr,
                         bool withTemplate = true, bool doInit = true) {
        if (!wndTemplate) {
            wndTemplate = engine::PrefabIO::parse("GridWnd.prefab", readFixture("GridWnd.prefab")).value();
        }
        wnd = engine::Instantiate(wndTemplate.get(), wndLayer());
        list = wnd->findChild("list");
        list->findComponent<engine::ui::UIPanel>()->setBaseClipRegion(
            {0, 0, static_cast<float>(w), static_cast<float>(h)});
        content = list->findChild("content");
        QVGridList* g = content->AddComponent<QVGridList>();
        if (withTemplate) {
            g->cellPrefabObj = engine::Ref<engine::GameObject>(wnd->findChild("cell"));
        }
        g->OnCreateCell.add([this](engine::GameObject* go) {
            auto* c = go->AddComponent<RecCell>();
            c->log = log;
            ++created;
        });
        if (configure) {
            configure(*g);
        }
        grid = g;
        if (doInit) {
            g->init(nullptr, nullptr);
        }
        return g;
    }

    static QVGridList::ScrollDirection vertical() { return QVGridList::ScrollDirection::VERTICAL; }
    static QVGridList::ScrollDirection horizontal() { return QVGridList::ScrollDirection::HORIZONTAL; }

    // Cells whose objects are active, with the ids they show, in pool order.
    std::vector<int> shownIds() const {
        std::vector<int> out;
        for (auto& c : grid->getAllCells()) {
            if (c && c->activeSelf()) {
                out.push_back(idOf(c->findComponent<RecCell>()->data));
            }
        }
        return out;
    }
    int activeCells() const {
        int n = 0;
        for (auto& c : grid->getAllCells()) {
            n += (c && c->activeSelf()) ? 1 : 0;
        }
        return n;
    }
    RecCell* cell(size_t i) const { return grid->getAllCells().at(i)->findComponent<RecCell>(); }

    // Every item of a regular grid whose place overlaps the view has an active cell showing it
    // at its place, and no item shows twice. Item ids are their indices.
    void expectCellsCoverTheView() const {
        const QVGridList& g = *grid;
        const bool v = g.direction == vertical();
        const int per = v ? g.colNum : g.rowNum;
        const double pitch = v ? g.cellH : g.cellW;
        const double view = v ? g.m_height : g.m_width;
        const double at = v ? pos().y : -pos().x;
        const auto len = static_cast<int64_t>(g.getDatas() ? g.getDatas()->size() : 0);
        std::map<int64_t, std::vector<engine::Vector3>> shown;
        for (auto& c : g.getAllCells()) {
            if (c && c->activeSelf()) {
                shown[idOf(c->findComponent<RecCell>()->data)].push_back(c->transform()->localPosition());
            }
        }
        int64_t inView = 0;
        const auto firstLine = static_cast<int64_t>(std::floor(std::max(0.0, at) / pitch));
        for (int64_t j = std::max<int64_t>(0, firstLine - 2); j <= firstLine + static_cast<int64_t>(view / pitch) + 2;
             ++j) {
            // The line's slot along the axis, in view space (0 at the view's start); the start
            // position is a margin inside the slot.
            const double start = static_cast<double>(j) * pitch - at;
            if (start + pitch <= 0 || start >= view) {
                continue;
            }
            for (int k = 0; k < per; ++k) {
                const int64_t i = j * per + k;
                if (i >= len) {
                    continue;
                }
                ++inView;
                auto it = shown.find(i);
                if (it == shown.end()) {
                    ADD_FAILURE() << "item " << i << " is in view without a cell (content at " << at << ")";
                    continue;
                }
                EXPECT_EQ(it->second.size(), 1u) << "item " << i << " shows twice";
                const double x =
                    v ? g.m_startX + static_cast<double>(k) * g.cellW : g.m_startX + static_cast<double>(j) * g.cellW;
                const double y =
                    v ? g.m_startY - static_cast<double>(j) * g.cellH : g.m_startY - static_cast<double>(k) * g.cellH;
                EXPECT_FLOAT_EQ(it->second.front().x, static_cast<float>(x)) << "item " << i;
                EXPECT_FLOAT_EQ(it->second.front().y, static_cast<float>(y)) << "item " << i;
            }
        }
        EXPECT_GT(inView, 0);
    }
    engine::Vector3 pos() const { return content->transform()->localPosition(); }

    // Runs frames of `ms` until `done` holds or `limitMs` passed; returns the time taken.
    double runUntil(const std::function<bool()>& done, double limitMs, double ms = 10.0) {
        double t = 0;
        while (!done() && t < limitMs) {
            frame(ms);
            t += ms;
        }
        return t;
    }

    engine::AssetRef<engine::GameObject> wndTemplate;
    engine::GameObject* wnd = nullptr;
    engine::GameObject* list = nullptr;
    engine::GameObject* content = nullptr;
    QVGridList* grid = nullptr;
    ShowLog log;
    int created = 0;
};

} // namespace kt::testing
