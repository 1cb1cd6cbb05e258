/*
 * Finds the pieces of an item's suit by first reading the item's type and then taking one of two
 * table paths. Souls are matched by a scan of the soul table, other items through the suit index
 * behind ItemUtil::getSuitPieces.
 */
#include "features/items/ItemSuitWnd.h"

#include "core/log/LoggerHelper.h"
#include "defs/ItemDefine.h"
#include "features/items/ItemTables.h"
#include "features/items/ItemUtil.h"
#include "tables/soul.h"

#include <string>

namespace kt {

std::vector<int32_t> suitWndPieces(int32_t protoId) {
    const auto* row = items_detail::itemRow(protoId);
    if (!row) {
        return {};
    }
    if (row->type == static_cast<int32_t>(ItemDefine::ItemType::SOUL)) {
        const auto& souls = Proto::soul_base_proto::Instance();
        const auto* own = souls.Find(int64_t{protoId});
        if (!own) {
            items_detail::missing("soul_base_proto", protoId);
            return {};
        }
        std::vector<int32_t> out;
        souls.ListItem([&](const Proto::soul_base_protoItem& r) {
            // Pieces belong together when their suitid equals the item's own, so the item itself
            // passes this test too.
            if (r.suitid != own->suitid) {
                return;
            }
            // Row ids are text, and std::stoi throws on text without a leading number or on a
            // value too large for int. Catching inside the loop loses that one row and keeps the
            // rest of the suit.
            try {
                out.push_back(std::stoi(std::string(r.id)));
            } catch (const std::exception&) {
                LoggerHelper::ErrorF("soul_base_proto: row id '{}' is no number", r.id);
            }
        });
        return out;
    }
    const auto* own = Proto::equip_suit_proto::Instance().Find(int64_t{protoId});
    if (!own) {
        items_detail::missing("equip_suit_proto", protoId);
        return {};
    }
    // getSuitPieces returns a reference to a shared list; returning by value gives the caller its
    // own copy.
    return ItemUtil::getSuitPieces(own->suitId);
}

} // namespace kt
