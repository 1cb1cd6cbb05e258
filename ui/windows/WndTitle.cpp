/*
 * Copies the window manager's shared title and resource bar templates under a window's own node
 * and sets the resource types they count. Both functions test the parent first and log what is
 * absent instead of failing. Without its template the title falls back to an empty object, while
 * the resource bar is left out, so its callers must expect null.
 */
#include "ui/windows/WndTitle.h"

#include "core/log/LoggerHelper.h"
#include "engine/Instantiate.h"
#include "engine/ui/UIButton.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"

namespace kt {

WndTitleParts attachWndTitle(engine::GameObject* parent, int32_t resOne, int32_t resTwo, int32_t resThree) {
    if (!parent) {
        LoggerHelper::Error("window title: the layout has no place for the title bar");
        return {};
    }
    PopWindowManager& pw = Global::use<PopWindowManager>();
    if (!pw.p_wndtitleGo) {
        LoggerHelper::Error("window title: no shared title template; the bar is blank");
    }
    engine::GameObject* title = pw.p_wndtitleGo ? engine::Instantiate(pw.p_wndtitleGo.get(), parent)
                                                : engine::GameObject::Create("title", parent);
    title->SetActive(true);
    WndTitleParts parts;
    parts.bar = title->GetOrAddComponent<BaseWndTitle>();
    parts.bar->setResType(resOne, resTwo, resThree);
    parts.title = parts.bar->p_titleLb.get();
    // The button is optional: without one `close` stays null, and a window has to test it before
    // using it.
    if (parts.bar->p_closeBtn) {
        parts.close = parts.bar->p_closeBtn->gameObject();
    }
    return parts;
}

engine::GameObject* attachResourceBar(engine::GameObject* parent, int32_t resOne, int32_t resTwo, int32_t resThree,
                                      std::string_view wnd) {
    if (!parent) {
        LoggerHelper::ErrorF("{}: the layout has no place for the resource bar; no balance is shown", wnd);
        return nullptr;
    }
    const auto pw = Global::get<PopWindowManager>();
    // Counts the non-zero types, wherever they stand: (5, 0, 7) gives 2 and takes the two-slot
    // bar.
    const bool three = (resOne != 0) + (resTwo != 0) + (resThree != 0) == 3;
    engine::GameObject* tmpl = !pw ? nullptr : three ? pw->p_buytitleThreeGo.get() : pw->p_buytitleTwoGo.get();
    if (!tmpl) {
        LoggerHelper::ErrorF("{}: no {}-slot resource bar template; no balance is shown", wnd, three ? "three" : "two");
        return nullptr;
    }
    engine::GameObject* bar = engine::Instantiate(tmpl, parent);
    bar->SetActive(true);
    // Without an installed factory the null fallback comes back, and the bar is still returned and
    // shown, with no counters set.
    if (auto* counters = Services<UIFactories>::callOr("resource bar", &UIFactories::topTitle,
                                                       static_cast<TopTitleBase*>(nullptr), *bar)) {
        counters->setResType(resOne, resTwo, resThree, false, 0);
    }
    return bar;
}

} // namespace kt
