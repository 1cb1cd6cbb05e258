/*
 * Turns a marked-up string into a row of text and icon copies. setString and _Awake may come in
 * either order: each sets its own flag, and the one that comes second runs layout. layout cuts the
 * string at its markers and hands the parts to addText and addIcon. These share one pen, m_posX,
 * which place moves on by the width of the piece it sets down.
 */
#include "ui/fly/FlyWordLabel.h"

#include "core/log/LoggerHelper.h"
#include "defs/ResourceTypeDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

#include <charconv>
#include <vector>

namespace kt {
namespace {

// All pieces between separators, empty ones kept.
std::vector<std::string> split(const std::string& s, char sep) {
    // The loop runs one step past the last character, so the final piece is stored too. An empty
    // string gives one empty piece, so callers may read index 0.
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t i = 0; i <= s.size(); ++i) {
        if (i == s.size() || s[i] == sep) {
            out.push_back(s.substr(start, i - start));
            start = i + 1;
        }
    }
    return out;
}

// The whole string must be a number in range: "12" passes, while "", "12x" and " 12" fail.
bool parseInt32(const std::string& s, int32_t& out) {
    const char* b = s.data();
    const char* e = b + s.size();
    auto r = std::from_chars(b, e, out);
    return r.ec == std::errc() && r.ptr == e && !s.empty();
}

} // namespace

void FlyWordLabel::_Awake() {
    KetravoBehaviour::_Awake();
    engine::GameObject* go = gameObject();
    engine::GameObject* pos = go->findChild("pos");
    m_posform = pos ? pos->transform() : nullptr;
    m_labelgo = go->findChild("Label");
    m_resspgo = go->findChild("ressp");
    is_init = true;
    if (is_havedata) {
        layout();
    }
}

void FlyWordLabel::setString(const std::string& text, int32_t /*totalWidth*/) {
    m_content = text;
    is_havedata = true;
    if (is_init) {
        layout();
    }
}

void FlyWordLabel::layout() {
    if (!m_posform) {
        LoggerHelper::Error("tip row: the template has no \"pos\"");
        return;
    }
    m_posX = m_startposX;
    m_posY = m_startposY;
    // "Win<3>50" gives "Win" and "3>50", and the latter splits into "3" and "50": text, icon of
    // type 3, text.
    const std::vector<std::string> pieces = split(m_content, '<');
    for (size_t i = 0; i < pieces.size(); ++i) {
        const std::string& piece = pieces[i];
        if (i == 0 || piece.find('>') == std::string::npos) {
            addText(piece);
            continue;
        }
        const std::vector<std::string> parts = split(piece, '>');
        int32_t resType = 0;
        if (parseInt32(parts[0], resType)) {
            addIcon(resType);
        } else {
            LoggerHelper::WarningF("tip row: the marker \"{}\" names no resource type", parts[0]);
        }
        addText(parts.size() > 1 ? parts[1] : std::string());
    }
    // The parent moves left by half the row: pieces 40, 20 and 31 wide, from a start of 0, leave
    // the pen at 91, and integer division gives -45.
    engine::Vector3 p = m_posform->localPosition();
    m_posform->setLocalPosition({static_cast<float>(-m_posX / 2), p.y, p.z});
}

void FlyWordLabel::addText(const std::string& text) {
    engine::GameObject* tmpl = m_labelgo.get();
    if (!tmpl) {
        LoggerHelper::Error("tip row: the template has no \"Label\"");
        return;
    }
    engine::GameObject* go = engine::Instantiate(tmpl, m_posform->gameObject());
    go->SetActive(true);
    auto* label = go->findComponent<engine::ui::UILabel>();
    int32_t width = 0;
    if (label) {
        label->setText(text);
        label->setRawPivot(engine::ui::Pivot::Left);
        // The text is processed before its width is read, because that width moves the pen. With
        // the left pivot the piece begins at the pen.
        label->processText();
        width = label->printedWidth();
    }
    place(go, width);
}

void FlyWordLabel::addIcon(int32_t resType) {
    engine::GameObject* tmpl = m_resspgo.get();
    if (!tmpl) {
        LoggerHelper::Error("tip row: the template has no \"ressp\"");
        return;
    }
    // A resource type without a table row shows no icon (the look-up logged it).
    std::string icon = ResourceTypeDefine::getRespath(resType);
    // Leaving before a copy is made keeps the pen in place, so the next text follows without a
    // gap.
    if (icon.empty()) {
        return;
    }
    engine::GameObject* go = engine::Instantiate(tmpl, m_posform->gameObject());
    go->SetActive(true);
    auto* sprite = go->findComponent<engine::ui::UISprite>();
    int32_t width = 0;
    if (sprite) {
        sprite->setSpriteName(std::move(icon));
        sprite->setRawPivot(engine::ui::Pivot::Left);
        width = sprite->width();
    }
    place(go, width);
}

void FlyWordLabel::place(engine::GameObject* piece, int32_t width) {
    engine::Transform* tf = piece->transform();
    tf->setLocalScale(engine::Vector3::one());
    tf->setLocalPosition({static_cast<float>(m_posX), static_cast<float>(m_posY), 0.0f});
    m_posX += width;
}

} // namespace kt
