#pragma once
// The tooltip service, the translation service, the small city windows and (in debug builds) the
// developer test manager joined to the registry's set-up, and the item icons' tips pointed at the
// tooltip service.
namespace kt {

void wireTipsAndTranslation();

} // namespace kt
