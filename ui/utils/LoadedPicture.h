#pragma once
// Puts what an asynchronous picture load brought onto a texture widget. Windows that load a role
// picture, a map or a portrait by resource name all go through here, so a loaded material is never
// dropped and a widget's own texture never hides it.
#include "core/assets/AssetType.h"

namespace kt::engine::ui {
class UITexture;
}

namespace kt::widget {

// A material: the widget's own texture is cleared and the material set. A texture: it becomes the
// widget's texture and any material goes. Anything else (or nothing): both are cleared and the
// mismatch is logged, so the widget shows no stale picture. Returns whether a picture was set.
bool showLoadedPicture(engine::ui::UITexture* texture, const AssetObject& loaded);

} // namespace kt::widget
