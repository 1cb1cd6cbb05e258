/*
 * Turns marker text into icons in two phases. setText lays the text out, finds the markers and
 * makes an icon for the accepted ones; later the label's post-fill callback runs SymbolOffset,
 * which moves and scales those icons and hides the marker glyphs. The phases share m_realMatchs
 * and m_ressps, paired by index, and m_spaceMatchs, which helps turn text positions into glyph
 * positions. setLabelAndSprite has to come before setText, which needs the label for the layout
 * and the template for the icons.
 */
#include "ui/text/SymbolLabel.h"

#include "core/log/LoggerHelper.h"
#include "defs/ResourceTypeDefine.h"
#include "engine/Text.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIText.h"
#include "engine/ui/UITools.h"
#include "ui/text/ResourceTip.h"

#include <re2/re2.h>

#include <algorithm>

namespace kt {

using engine::ui::UILabel;
using engine::ui::UISprite;

namespace {

// A marker of one or two word characters (letters, marks, decimal digits, connectors).
const RE2& oneCharMarker() {
    // Compiled once, on first use, and shared by all labels.
    static const RE2 re(R"(<[\p{L}\p{Mn}\p{Nd}\p{Pc}]>)");
    return re;
}
const RE2& twoCharMarker() {
    static const RE2 re(R"(<[\p{L}\p{Mn}\p{Nd}\p{Pc}]{2}>)");
    return re;
}
// A line feed or any whitespace character: exactly the characters that get no glyph.
const RE2& whitespace() {
    static const RE2 re(R"(\n|[\f\n\r\t\v\x{85}\p{Z}])");
    return re;
}

// Every non-overlapping match, left to right, with positions in code points.
std::vector<SymbolMatch> findAll(const RE2& re, const std::string& text) {
    // Code points before each byte offset.
    std::vector<int32_t> cpAt(text.size() + 1, 0);
    int32_t count = 0;
    for (size_t i = 0; i < text.size();) {
        size_t start = i;
        engine::text::nextCodePoint(text, i);
        // All bytes of a multi-byte character get the same count. In "é<1>" the marker starts at
        // byte 2 but at code point 1, and its length is 4 - 1 = 3.
        for (size_t b = start; b < i && b < cpAt.size(); ++b) {
            cpAt[b] = count;
        }
        ++count;
    }
    // A match that ends with the text reads this extra entry.
    cpAt[text.size()] = count;

    std::vector<SymbolMatch> out;
    re2::StringPiece input(text);
    re2::StringPiece m;
    size_t pos = 0;
    while (pos <= text.size() && re.Match(input, pos, text.size(), RE2::UNANCHORED, &m, 1)) {
        auto b = static_cast<size_t>(m.data() - text.data());
        size_t e = b + m.size();
        out.push_back({cpAt[b], cpAt[e] - cpAt[b], std::string(m.data(), m.size())});
        // An empty match still advances by one byte, so the loop ends.
        pos = e > b ? e : b + 1;
    }
    return out;
}

} // namespace

SymbolLabel::SymbolLabel() {
    // setText compares whole strings with this list, so "<05>" and "<21>" stay plain text.
    for (int i = 1; i <= 20; ++i) {
        m_Symbols.push_back("<" + std::to_string(i) + ">");
    }
}

void SymbolLabel::setLabelAndSprite(UILabel* label, engine::GameObject* iconTemplate) {
    // The old matches index the former label's text; without them SymbolOffset leaves the new
    // label's vertices alone until the next setText.
    m_realMatchs.clear();
    m_TextLabel = label;
    if (label) {
        engine::GameObject* go = label->gameObject();
        go->SetActive(true);
        go->setParent(gameObject());
        engine::Transform* t = go->transform();
        t->setLocalPosition({});
        t->setLocalEulerAngles({});
        t->setLocalScale(engine::Vector3::one());
        // The label holds this callback and may outlive the component, so the callback goes
        // through a reference that is tested on each call.
        engine::Ref<SymbolLabel> self(this);
        label->onPostFill = [self](engine::ui::UIWidget*, std::vector<engine::Vector3>& verts,
                                   std::vector<engine::Vector2>&, std::vector<engine::Color>& cols) {
            if (SymbolLabel* s = self.get()) {
                s->SymbolOffset(verts, cols);
            }
        };
    }
    m_sprite = iconTemplate;
    if (iconTemplate) {
        // The template itself stays hidden; setText activates the copies.
        iconTemplate->SetActive(false);
    }
}

void SymbolLabel::setLabelbunding(engine::Color color) {
    // Without a label the colour is not remembered, so this has to follow setLabelAndSprite.
    if (UILabel* label = m_TextLabel.get()) {
        label->setEffectStyle(UILabel::Effect::Outline8);
        label->setEffectColor(color);
        label->setEffectDistance({1.7f, 1.7f});
    }
}

int SymbolLabel::height() const {
    UILabel* label = m_TextLabel.get();
    return label ? label->height() : 0;
}

void SymbolLabel::clearIcons() {
    for (auto& icon : m_ressps) {
        // Entries without a sprite are normal here: setText keeps a place for icons it could not
        // make.
        if (UISprite* s = icon.get()) {
            engine::Object::Destroy(s->gameObject());
        }
    }
    m_ressps.clear();
}

void SymbolLabel::setText(const std::string& value) {
    clearIcons();
    m_realMatchs.clear();
    UILabel* label = m_TextLabel.get();
    if (value.empty()) {
        m_Text.clear();
        if (label) {
            label->setText({});
        }
        return;
    }
    // Stored before the label is checked, so text() returns it even when nothing could be laid
    // out.
    m_Text = value;
    if (!label) {
        LoggerHelper::Error("SymbolLabel: a text was set before its label");
        return;
    }
    label->processText();
    std::string layout;
    if (label->overflowMethod() == UILabel::Overflow::ResizeHeight) {
        layout = value;
    } else {
        label->wrap(value, layout);
    }
    // Indexes have to count laid-out characters only, so the markup goes before the search; the
    // label itself still gets the unstripped value below.
    m_realText = engine::ui::text::stripMarkup(layout);
    m_matchs = findAll(oneCharMarker(), m_realText);
    // The choice is made before markers are checked against m_Symbols: "<a> <12>" yields only
    // "<a>", which is then rejected, and no icon appears.
    if (m_matchs.empty()) {
        m_matchs = findAll(twoCharMarker(), m_realText);
    }
    m_spaceMatchs = findAll(whitespace(), m_realText);

    for (const SymbolMatch& m : m_matchs) {
        // Besides choosing the icons, this check guarantees that the conversion below sees a
        // number from 1 to 20.
        if (std::find(m_Symbols.begin(), m_Symbols.end(), m.value) == m_Symbols.end()) {
            continue;
        }
        m_realMatchs.push_back(m);
        // Accepted markers are "<" digits ">".
        int32_t id = std::stoi(m.value.substr(1, m.value.size() - 2));
        UISprite* sprite = nullptr;
        if (engine::GameObject* tmpl = m_sprite.get()) {
            // A child of the label, so that SymbolOffset can use vertex coordinates directly as
            // local positions.
            engine::GameObject* copy = engine::ui::UITools::addChild(label->gameObject(), tmpl);
            if (copy) {
                copy->SetActive(true);
                copy->transform()->setLocalScale(engine::Vector3::one());
                sprite = copy->GetComponent<UISprite>();
                if (sprite) {
                    // SymbolOffset computes the marker's left edge, and the icon has to extend to
                    // the right from there.
                    sprite->setPivot(engine::ui::Pivot::Left);
                    sprite->setSpriteName(ResourceTypeDefine::getRespath(id));
                }
                if (BaseResTipsBase* tip = addResTips(*copy)) {
                    tip->setProtoId(id, ITEM_TIP_OFFSET_Y, true);
                }
            }
        } else {
            LoggerHelper::Error("SymbolLabel: no icon template for the marker " + m.value);
        }
        // Kept even when missing, so that the i-th marker still pairs with the i-th icon.
        m_ressps.emplace_back(sprite);
    }
    // Handed over last, so that the geometry build finds the markers and icons complete.
    label->setText(value);
    label->markChanged();
}

int32_t SymbolLabel::GetIndex(int32_t index) const {
    int32_t n = 0;
    for (const SymbolMatch& s : m_spaceMatchs) {
        // Strictly before: a whitespace character at the index itself does not count.
        if (s.index < index) {
            ++n;
        }
    }
    return n;
}

void SymbolLabel::SymbolOffset(std::vector<engine::Vector3>& verts, std::vector<engine::Color>& cols) {
    if (verts.empty()) {
        return;
    }
    const auto count = static_cast<int64_t>(verts.size());
    // Checked in signed 64-bit, so that negative and too large vertex numbers are both refused
    // before any indexing.
    auto has = [count](int64_t v) { return v >= 0 && v < count; };
    for (size_t i = 0; i < m_realMatchs.size() && i < m_ressps.size(); ++i) {
        const SymbolMatch& m = m_realMatchs[i];
        const int64_t n = m.length;
        // Each glyph has four vertices and whitespace has none. In "a <5>" the marker is at index
        // 2 with one space before it, so g = 4 * (2 - 1) = 4 and its three glyphs own vertices 4
        // to 15.
        const int64_t g = 4 * static_cast<int64_t>(m.index - GetIndex(m.index));
        // A label that cut or shrank its text may hold fewer glyphs than the marker needs.
        bool placed = false;
        engine::Vector3 pos;
        float w = 0;
        if (has(g) && has(g + 4)) {
            // The second glyph lies left of the first, as when a line break falls after "<". The
            // width then comes from the last two glyphs, and the start is counted back from the
            // last: with n = 3, x = 20 and w = 10 the icon starts at 0.
            if (verts[g + 4].x < verts[g].x) {
                const int64_t e = g + 4 * n - 4;
                if (has(e) && has(e - 4)) {
                    w = verts[e].x - verts[e - 4].x;
                    pos = {verts[e].x - w * static_cast<float>(n - 1), verts[e].y, 0};
                    placed = true;
                }
            } else {
                pos = {verts[g].x, verts[g].y, 0};
                w = verts[g + 4].x - verts[g].x;
                placed = true;
            }
        }
        if (placed) {
            if (UISprite* icon = m_ressps[i].get()) {
                icon->transform()->setLocalPosition(pos);
                int iw = icon->width();
                // A sprite without a width would make the scale a division by zero.
                if (iw > 0) {
                    // The icon is fitted to n glyph steps, with equal scales to keep its
                    // proportions: w = 10, n = 3 and a width of 60 give 0.5.
                    float s = w * static_cast<float>(n) / static_cast<float>(iw);
                    icon->transform()->setLocalScale({s, s, 1});
                }
            }
        }
        // Runs even when no icon was placed. Only alpha changes, so the marker keeps its room in
        // the line.
        for (int64_t k = std::max<int64_t>(g, 0); k < g + 4 * n && k < static_cast<int64_t>(cols.size()); ++k) {
            cols[static_cast<size_t>(k)].a = 0;
        }
    }
}

} // namespace kt
