// The grid list is virtualised: a frame of scrolling a pooled list costs the same for 100 data
// objects as for 100,000 (only the lines entering the view are given new data).
#include "engine/Engine.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UISystem.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/grid/QVGridList.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

using namespace kt;
using namespace kt::engine;
using namespace kt::engine::ui;

namespace {

struct Row {
    int id;
    std::string name;
};

// A typical cell: it shows its item's name.
class NameCell : public QVBaseCell {
public:
    void SetData(const GridData& d) override {
        m_data = d;
        if (auto row = d.as<Row>(); row && m_label) {
            m_label->setText(row->name);
        }
    }
    GridData GetData() override { return m_data; }
    void _Awake() override { m_label = Ref<UILabel>(gameObject()->findChildExact("name")->findComponent<UILabel>()); }

private:
    GridData m_data;
    Ref<UILabel> m_label;
};

QVGridList* buildList(int items) {
    Engine::instance().reset();
    GameObject* root = GameObject::Create("UIRoot");
    root->AddComponent<UIRoot>();
    GameObject::Create("Camera", root)->AddComponent<UICamera>();
    GameObject* layer = GameObject::Create("WndLayer", root);
    layer->AddComponent<UIPanel>();
    GameObject* holder = GameObject::Create("list", layer);
    auto* panel = holder->AddComponent<UIPanel>();
    panel->setClipping(UIPanel::Clipping::SoftClip);
    panel->setBaseClipRegion({0, 0, 600, 443});
    GameObject* content = GameObject::Create("content", holder);
    content->AddComponent<UIWidget>();

    GameObject* tpl = GameObject::Create("cell", layer);
    tpl->AddComponent<UISprite>()->setDimensions(580, 90);
    auto* lb = GameObject::Create("name", tpl)->AddComponent<UILabel>();
    lb->setFontSize(20);
    tpl->SetActive(false);

    auto* grid = content->AddComponent<QVGridList>();
    grid->direction = QVGridList::ScrollDirection::VERTICAL;
    grid->totaladd = false;
    grid->cellW = 600;
    grid->cellH = 100;
    grid->cellPrefabObj = Ref<GameObject>(tpl);
    grid->OnCreateCell.add([](GameObject* go) { go->AddComponent<NameCell>(); });
    grid->init();
    GridDataList data;
    data.reserve(static_cast<size_t>(items));
    for (int i = 0; i < items; ++i) {
        data.emplace_back(std::make_shared<Row>(Row{i, "Member " + std::to_string(i)}));
    }
    grid->SetData(std::move(data));
    Engine::instance().runFrame(16);
    return grid;
}

// One frame of a finger dragging the list 37 units (about one new line every third frame), back
// and forth over 90 lines at the start of the list and 90 lines at its end, in turn: a long list
// costs the same near its last items as near its first.
void BM_GridScrollFrame(benchmark::State& state) {
    const int items = static_cast<int>(state.range(0));
    QVGridList* grid = buildList(items);
    const float end = std::max(0.0f, 100.0f * static_cast<float>(items) - 443.0f);
    const float bandStart[2] = {0.0f, std::max(0.0f, end - 9100.0f)};
    int band = 0;
    float step = 37.0f;
    int64_t nearEnd = 0;
    grid->Press(true, 0);
    for (auto _ : state) {
        const float y = grid->getContainerPos().y;
        if (y > bandStart[band] + 9000.0f) {
            step = -37.0f;
        } else if (y < bandStart[band] + 100.0f && step < 0) {
            state.PauseTiming();
            band = 1 - band;
            grid->MoveRelative(bandStart[band] + 100.0f);
            state.ResumeTiming();
            step = 37.0f;
        }
        nearEnd += band;
        grid->Drag({0, step});
        Engine::instance().runFrame(16);
    }
    benchmark::DoNotOptimize(grid->getCellsNum());
    state.counters["cells"] = grid->getCellsNum();
    state.counters["near_end"] =
        static_cast<double>(nearEnd) / static_cast<double>(std::max<int64_t>(1, state.iterations()));
    Engine::instance().reset();
}
BENCHMARK(BM_GridScrollFrame)->Arg(100)->Arg(10000)->Arg(100000);

// One frame of a coast after a flick (the per-frame step refreshes the lines entering the view).
void BM_GridCoastFrame(benchmark::State& state) {
    QVGridList* grid = buildList(static_cast<int>(state.range(0)));
    grid->setDampenMove(15, 70, 50);
    for (auto _ : state) {
        if (!grid->isCoasting()) {
            state.PauseTiming();
            grid->MoveRelative(0);
            grid->Press(true, 0);
            grid->setMomentum({0, 70, 0});
            grid->Press(false, 0);
            state.ResumeTiming();
        }
        Engine::instance().runFrame(16);
    }
    Engine::instance().reset();
}
BENCHMARK(BM_GridCoastFrame)->Arg(100)->Arg(100000);

} // namespace
