#include "features/heroes/HeroSetup.h"

#include "defs/AttrKeyDefine.h"
#include "features/heroes/HeroAdvanceManager.h"
#include "features/heroes/HeroInfoManager.h"
#include "features/heroes/HeroOrder.h"
#include "features/items/ItemServices.h"

namespace kt {

void installHeroServices() {
    auto& items = ItemHooks::get();
    items.getRoleAttackType = [](int64_t roleId) { return heroInfoManager().getRoleAttackType(roleId); };
    items.getHeroDataById = [](int64_t heroId) -> std::optional<ItemHeroBrief> {
        const World::BaseDataPtr hero = heroInfoManager().getHeroDataById(heroId);
        if (!hero) {
            return std::nullopt;
        }
        ItemHeroBrief b;
        b.name = hero->getValueString(AttrKeyDefine::ATTR_NAME).value_or(std::string());
        b.protoId = static_cast<int32_t>(roleAttr(*hero, AttrKeyDefine::ATTR_PROTOID));
        return b;
    };
    installHeroAdvanceServices();
}

} // namespace kt
