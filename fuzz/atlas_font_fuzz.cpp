// Atlas and bitmap-font documents from outside: read, registered, looked up and measured with.
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UIFont.h"
#include "engine/ui/UIText.h"
#include "fuzz/FuzzSupport.h"

// Tries the same text as an atlas and then as a font, so a refusal by the first reader still
// leaves the second to run.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kt::fuzz::quiet();
    using namespace kt::engine::ui;
    const std::string_view text = kt::fuzz::asText(data, size);
    if (auto atlas = UIAtlas::fromJson(text, "fuzz.atlas")) {
        for (const SpriteData& s : atlas->spriteList()) {
            // Asks only for some sprite under that name, so a list with duplicate names passes
            // too.
            kt::fuzz::check(atlas->getSprite(s.name) != nullptr);
        }
        (void)atlas->getListOfSprites("a");
        UIAtlas::registerAtlas(atlas);
        (void)UIAtlas::find(atlas->name());
        UIAtlas::unregisterAll();
    }
    if (auto font = UIFont::fromJson(text, "fuzz.font")) {
        text::Settings s;
        s.font = font.get();
        // Keeps the size within 1 to 64, never zero: 64 bytes give 1, 130 give 3.
        s.fontSize = 1 + static_cast<int>(size % 64);
        (void)text::printedSize(s, "0123 Ng [ff0000]x[-] \xe4\xb8\xad");
        UIFont::registerFont(font);
        (void)UIFont::find(font->name());
        UIFont::unregisterAll();
    }
    return 0;
}
