/*
 * Fills one album entry from a prototype id, leaving what differs between albums to virtual
 * methods. SetData checks the id, finds the widgets through init on the first valid fill, then
 * sets the label, hero cell and markers from the table row.
 */
#include "features/recruiting/album/AlbumWindow.h"

#include "core/log/LoggerHelper.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/recruiting/NewBarRoleCell.h"
#include "tables/RowLookup.h"
#include "tables/servant_hero.h"

#include <climits>

namespace kt {

GridDataId AlbumCell::GetDataId() {
    // Before the first valid fill the id is an empty one, so the cell does not pass for prototype
    // 0.
    return is_havedata ? GridDataId(int64_t{m_protoId}) : GridDataId();
}

void AlbumCell::init() {
    if (is_init) {
        return;
    }
    engine::Ref<AlbumCell> self(this);
    hero_collection::AlbumEntryWidgets w = hero_collection::findAlbumEntry(
        gameObject(), heroTemplate(), parentGrid(),
        [self] {
            if (self) {
                self->onTap();
            }
        },
        typeName());
    m_attrLb = w.attrLb;
    m_newSp = w.newSp;
    m_vipSp = w.vipSp;
    m_bgSp = w.bg;
    m_newSpPos = w.newRest;
    m_herocell = w.hero;
    // Runs after the widgets are stored and before SetData first recolours the label, so an
    // override can still read the layout's own colours.
    onFound();
    is_init = true;
}

std::string AlbumCell::bonusText(int32_t type, int32_t value) const {
    return hero_collection::bonusText(type, value, false);
}

void AlbumCell::SetData(const GridData& data) {
    const std::optional<int64_t> proto = data.asNumber();
    // Checked before anything is touched: 2147483648 is refused, not cut down to another id.
    if (!proto || *proto < INT32_MIN || *proto > INT32_MAX) {
        LoggerHelper::ErrorF("{}: an entry is a prototype id; nothing changed", typeName());
        return;
    }
    init();
    m_protoId = static_cast<int32_t>(*proto);
    is_havedata = true;
    const auto* row = Proto::findRow<Proto::servant_hero_proto>(int64_t{m_protoId});
    if (m_attrLb) {
        m_attrLb->setText(row ? bonusText(row->attr_type, row->attr_value) : std::string());
    }
    if (m_herocell) {
        hero_collection::showAlbumEntry(*m_herocell, m_protoId, row, albumType());
    }
    hero_collection::showNewMarker(m_newSp.get(), m_newSpPos, isNewProto(m_protoId));
    const bool collected = isCollected(m_protoId);
    if (m_attrLb) {
        showCollected(*m_attrLb, collected);
    }
    if (m_herocell) {
        // Both looks are set explicitly, since a refilled cell may still carry the previous
        // entry's.
        if (collected) {
            m_herocell->SetNormal();
        } else {
            m_herocell->SetGray();
        }
    }
    hero_collection::showSourceMarker(m_vipSp.get(), row ? row->fromtype : 0);
}

void AlbumCell::onTap() {
    if (is_havedata) {
        openEntry();
    }
}

} // namespace kt
