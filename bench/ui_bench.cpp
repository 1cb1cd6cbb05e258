// Per-frame costs of the widget toolkit: the fill pass over a large window, hit tests among many
// colliders, and running tweens.
#include "engine/Engine.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UISystem.h"

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

using namespace kt::engine;
using namespace kt::engine::ui;

namespace {

GameObject* freshInterface() {
    Engine::instance().reset();
    GameObject* root = GameObject::Create("UIRoot");
    root->AddComponent<UIRoot>();
    GameObject::Create("Camera", root)->AddComponent<UICamera>();
    GameObject* layer = GameObject::Create("WndLayer", root);
    layer->AddComponent<UIPanel>();
    return layer;
}

// A window of `count` widgets: rows of a sprite and a label, in groups of twenty under sub-panels
// (a list-like tree five levels deep).
std::vector<UILabel*> buildWindow(GameObject* layer, int count) {
    GameObject* wnd = GameObject::Create("Wnd", layer);
    wnd->AddComponent<UIPanel>()->setDepth(21);
    std::vector<UILabel*> labels;
    GameObject* group = nullptr;
    for (int i = 0; i < count; i += 2) {
        if (i % 40 == 0) {
            group = GameObject::Create("group", wnd);
            group->AddComponent<UIPanel>()->setDepth(22 + i / 40);
        }
        GameObject* cell = GameObject::Create("cell", group);
        auto* s = GameObject::Create("bg", cell)->AddComponent<UISprite>();
        s->setSpriteName("cell_bg");
        s->setDepth(1);
        auto* l = GameObject::Create("name", cell)->AddComponent<UILabel>();
        l->setText("Item " + std::to_string(i) + " [ffcc00]x12[-]");
        l->setFontSize(20);
        l->setDepth(2);
        labels.push_back(l);
    }
    UISystem::fill();
    return labels;
}

// Fill passes over a window of 2,000 widgets; `change` runs before each pass.
template <class Change> void fillPasses(benchmark::State& state, Change change) {
    GameObject* layer = freshInterface();
    std::vector<UILabel*> labels = buildWindow(layer, static_cast<int>(state.range(0)));
    std::vector<UIWidget*> widgets;
    layer->GetComponentsInChildren(widgets);
    int64_t n = 0;
    for (auto _ : state) {
        change(n++, labels, widgets);
        UISystem::fill();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    Engine::instance().reset();
}

// Nothing changed since the last pass: the pass has nothing to do (goal: at most a tenth of
// BM_FillPassAllChanged).
void BM_FillPassStatic(benchmark::State& state) {
    fillPasses(state, [](int64_t, auto&, auto&) {});
}
BENCHMARK(BM_FillPassStatic)->Arg(2000);

// A tenth of the labels given new text every frame (layout and geometry).
void BM_FillPassChanging(benchmark::State& state) {
    fillPasses(state, [](int64_t n, std::vector<UILabel*>& labels, auto&) {
        for (size_t i = static_cast<size_t>(n % 10); i < labels.size(); i += 10) {
            labels[i]->setText("Item " + std::to_string(n) + " [ffcc00]x" + std::to_string(i) + "[-]");
        }
    });
}
BENCHMARK(BM_FillPassChanging)->Arg(2000);

// Every widget changed since the last pass: 2,000 geometry rebuilds.
void BM_FillPassAllChanged(benchmark::State& state) {
    fillPasses(state, [](int64_t, auto&, std::vector<UIWidget*>& widgets) {
        for (UIWidget* w : widgets) {
            w->markChanged();
        }
    });
}
BENCHMARK(BM_FillPassAllChanged)->Arg(2000);

// A hit test among 2,000 colliders: twenty scrolled lists of 100 cells each (clipped to a view
// of six cells) and a screen-wide collider under them, tapped inside a list and between lists.
void BM_HitTest2000Colliders(benchmark::State& state) {
    GameObject* layer = freshInterface();
    GameObject* wnd = GameObject::Create("Wnd", layer);
    wnd->AddComponent<UIPanel>()->setDepth(21);
    auto touchable = [](GameObject* parent, const char* name, Vector3 pos, int depth, int w, int h) {
        GameObject* go = GameObject::Create(name, parent);
        go->transform()->setLocalPosition(pos);
        auto* widget = go->AddComponent<UIWidget>();
        widget->setDepth(depth);
        widget->setDimensions(w, h);
        BoxCollider::addWidgetCollider(go);
    };
    touchable(wnd, "outside", {0, 0, 0}, -10, 3408, 1920);
    int colliders = 1;
    for (int l = 0; l < 20; ++l) {
        GameObject* list = GameObject::Create("list", wnd);
        list->transform()->setLocalPosition(
            {-500.0f + 250.0f * static_cast<float>(l % 5), 240.0f - 160.0f * static_cast<float>(l / 5), 0});
        auto* panel = list->AddComponent<UIPanel>();
        panel->setDepth(22 + l);
        panel->setClipping(UIPanel::Clipping::SoftClip);
        panel->setBaseClipRegion({0, 0, 240, 150});
        GameObject* content = GameObject::Create("content", list);
        for (int c = 0; c < 100; ++c) {
            touchable(content, "cell",
                      {-80.0f + 80.0f * static_cast<float>(c % 3), 50.0f - 50.0f * static_cast<float>(c / 3), 0}, 1, 78,
                      48);
            ++colliders;
        }
    }
    UISystem::fill();
    const Vector2 points[] = {{568 - 500, 320 + 240}, {568 + 125, 320}, {568 + 250, 320 - 240}};
    size_t i = 0;
    int64_t hits = 0;
    for (auto _ : state) {
        hits += UICamera::raycast(points[i++ % 3]) != nullptr ? 1 : 0;
    }
    benchmark::DoNotOptimize(hits);
    state.counters["colliders"] = colliders;
    Engine::instance().reset();
}
BENCHMARK(BM_HitTest2000Colliders);

// A whole frame with 100 active tweens of the five kinds on widgets (the fill pass included).
void BM_FrameWith100Tweens(benchmark::State& state) {
    GameObject* layer = freshInterface();
    for (int i = 0; i < 100; ++i) {
        GameObject* go = GameObject::Create("tip", layer);
        go->AddComponent<UISprite>()->setSpriteName("tip");
        UITweener* t = nullptr;
        switch (i % 5) {
        case 0:
            t = go->AddComponent<TweenPosition>();
            break;
        case 1:
            t = go->AddComponent<TweenScale>();
            break;
        case 2:
            t = go->AddComponent<TweenAlpha>();
            break;
        case 3:
            t = go->AddComponent<TweenRotation>();
            break;
        default:
            t = go->AddComponent<TweenColor>();
            break;
        }
        t->style = UITweener::Style::PingPong;
        t->duration = 0.5f + 0.01f * static_cast<float>(i);
        t->method = UITweener::Method::EaseInOut;
    }
    Engine& eng = Engine::instance();
    eng.runFrame(16);
    for (auto _ : state) {
        eng.runFrame(16);
    }
    state.SetItemsProcessed(state.iterations() * 100);
    eng.reset();
}
BENCHMARK(BM_FrameWith100Tweens);

} // namespace
