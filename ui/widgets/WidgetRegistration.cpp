/*
 * Pairs each widget behaviour with the name that prefabs use for it, after the engine's own
 * interface components are registered. The names are plain strings which the compiler does not
 * compare with the classes, so renaming a class does not change the name that layouts depend on. A
 * new behaviour that layouts should carry needs its own entry here.
 */
#include "ui/widgets/WidgetRegistration.h"

#include "engine/ComponentRegistry.h"
#include "engine/ui/UIRegistration.h"
#include "ui/anim/BlinkTween.h"
#include "ui/anim/ClockTween.h"
#include "ui/anim/CountDownTween.h"
#include "ui/anim/QVTweenColor.h"
#include "ui/anim/QVTweenScale.h"
#include "ui/anim/TwoLabelChangeTween.h"
#include "ui/text/QVSpriteAnimation.h"
#include "ui/text/QVWordSprite.h"
#include "ui/utils/ComponentByName.h"
#include "ui/widgets/QVBar.h"
#include "ui/widgets/QVButton.h"
#include "ui/widgets/QVTabbar.h"
#include "ui/widgets/TabSupport.h"

namespace kt {

namespace {

using ui_registration::detail::byName;

} // namespace

void registerWidgetComponents() {
    engine::ui::registerComponents();
    byName<QVButton>("QVButton");
    byName<QVButtonBigScale>("QVButtonBigScale");
    byName<QVButtonSmallScale>("QVButtonSmallScale");
    byName<QVButtonSound>("QVButtonSound");
    byName<QVLongPressButton>("QVLongPressButton");
    byName<QVTabbar>("QVTabbar");
    // This class has no data or logic, so its presence on an object is all that a copy has to
    // preserve.
    byName<TabButton>("TabButton");
    byName<QVBar>("QVBar");
    byName<QVSpriteAnimation>("QVSpriteAnimation");
    byName<QVWordSprite>("QVWordSprite");
    byName<BlinkTween>("BlinkTween");
    byName<ClockTween>("ClockTween");
    byName<RockTween>("RockTween");
    byName<CountDownTween>("CountDownTween");
    byName<TwoLabelChangeTween>("TwoLabelChangeTween");
    byName<QVTweenColor>("QVTweenColor");
    byName<QVTweenScale>("QVTweenScale");
}

} // namespace kt
