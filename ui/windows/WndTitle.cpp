#include "ui/windows/WndTitle.h"

#include "core/log/LoggerHelper.h"
#include "engine/Instantiate.h"
#include "engine/ui/UIButton.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/PopWindowManager.h"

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
    if (parts.bar->p_closeBtn) {
        parts.close = parts.bar->p_closeBtn->gameObject();
    }
    return parts;
}

} // namespace kt
