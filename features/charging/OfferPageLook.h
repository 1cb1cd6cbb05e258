#pragma once
// What the paged offer windows share in their look: the gifts spread by their count, the row's
// colours on a page's titles and background, nodes moved to the side the row names, and the role
// picture turned, sized and placed by the row on the other side, then loaded from the row's texture
// and held.
#include "engine/Math.h"
#include "tables/TableCells.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace kt::engine {
class GameObject;
namespace ui {
class UITexture;
}
} // namespace kt::engine

namespace kt::offer_page {

// The x of gift `index` (from 1) among `total`; a single gift sits at the anchor's own x.
float giftX(int32_t index, int32_t total, float anchorX);

// A row's red, green and blue from 0 to 255; white when the row gives fewer than three.
engine::Color colorOf(const Proto::TableList<int32_t>& rgb);

// Colours the widget at `path`, if there is one.
void tint(engine::GameObject* root, std::string_view path, engine::Color c);

// Puts `target` where the anchor node `from` stands, whatever parent each has, and turns it as the
// anchor is turned when asked.
void takeFrom(engine::GameObject* root, std::string_view target, std::string_view from, bool rotation = false);

// Turns the role picture round when `isturn` is 1, and places and sizes it by the row's pairs: it
// stands as far from the page's middle as the row's place (or the layout's) says, on the side the
// content block leaves free, whichever side that place names.
void placeRole(engine::ui::UITexture* role, bool contentLeft, int32_t isturn,
               const Proto::TableList<int32_t>& texturepos, const Proto::TableList<int32_t>& rect);

// The material of a page's role picture, held until the page asks for another or lets it go.
// A page refilled with another offer gives the earlier material back, and a page destroyed gives
// back the one it holds.
class RolePicture {
public:
    RolePicture() = default;
    RolePicture(const RolePicture&) = delete;
    RolePicture& operator=(const RolePicture&) = delete;
    ~RolePicture() { release(); }

    // Asks for the material of `roletextpath` and shows it on what `findAgain` returns when it
    // arrives (null once the page is gone). Nothing is asked without the picture, the asset services
    // or the material's bundle; then the material held before stays held, as the picture still shows
    // it. With `hideUntilLoaded` the picture is hidden meanwhile. True when asked.
    bool request(engine::ui::UITexture* role, const std::string& roletextpath, bool hideUntilLoaded,
                 std::function<engine::ui::UITexture*()> findAgain);
    // Gives the held material back; nothing when none is held.
    void release();
    bool held() const { return m_held; }

private:
    std::string m_path;
    bool m_held = false;
};

} // namespace kt::offer_page
