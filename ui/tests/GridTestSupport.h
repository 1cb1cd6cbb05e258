#pragma once
// Shared set-up of the grid list tests: a window with a clipping panel ("list"), the grid's
// content object below it and an inactive cell template ("cell"), and a cell that records what
// the grid tells it.
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/grid/QVGridList.h"
#include "ui/tests/UiTestSupport.h"

#include <exception>
#include <functional>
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
    GridDataId GetDataId() override { return data ? GridDataId(int64_t{idOf(data)}) : GridDataId(); }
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
