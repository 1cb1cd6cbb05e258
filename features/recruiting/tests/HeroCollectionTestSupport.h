#pragma once
// The tavern's album, information and recycling windows on their own layouts: opening one by
// name with its layouts served (the window's own, then the hero cell or the stage, then the title
// bar), the roster from a hero initialisation, and the package's texts.
#include "features/heroes/HeroInfoManager.h"
#include "features/recruiting/tests/RecruitingTestSupport.h"

#include "engine/Prefab.h"
#include "protocol/hero_roster.h"
#include "ui/fly/FlyWordManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kt::testing {

inline qz_net::ho heroOf(int64_t id, int32_t proto, int32_t level = 1, int32_t advance = 0, int32_t kind = 2) {
    qz_net::ho h;
    h.objectid = id;
    h.attrs = {qz_net::kvobject(AttrKeyDefine::ATTR_HERO_TYPE, qz_net::KvValue(static_cast<uint8_t>(kind))),
               qz_net::kvobject(AttrKeyDefine::ATTR_PROTOID, qz_net::KvValue(proto)),
               qz_net::kvobject(AttrKeyDefine::ATTR_LEVEL, qz_net::KvValue(static_cast<int16_t>(level))),
               qz_net::kvobject(AttrKeyDefine::ATTR_UPGRADE_LEVEL, qz_net::KvValue(static_cast<int16_t>(advance)))};
    return h;
}

class HeroCollectionTest : public RecruitingTest {
protected:
    void SetUp() override {
        RecruitingTest::SetUp();
        Global::install<HeroInfoManager>();
    }
    // The lord (id 1) first, then the heroes.
    void roster(std::vector<qz_net::ho> heroes) {
        qz_net::hero_init_s2c init;
        init.heros.push_back(heroOf(1, 9001, 30, 0, 1));
        init.heros.insert(init.heros.end(), heroes.begin(), heroes.end());
        receive(init);
    }
    // Opens the window by name, its layouts served in order from `layouts` (files under
    // content/Prefabs/UI/Bar/; an empty name loads blank), until it holds its data.
    template <class W>
    W* openWith(std::string_view name, const Args& args, const std::vector<std::string>& layouts,
                engine::Ref<NewBarWindow> NewBarManager::*slot) {
        pw->open(name, args);
        for (int i = 0; i < 10 && !(bar().*slot && (bar().*slot)->m_openValid); ++i) {
            for (const auto& names : assets->requests) {
                for (size_t k = 0; k < names.size() && k < layouts.size(); ++k) {
                    if (assets->templates.count(names[k])) {
                        continue;
                    }
                    if (layouts[k].empty()) {
                        assets->templates[names[k]] = engine::PrefabIO::blank(names[k]);
                        continue;
                    }
                    auto parsed = barLayout(layouts[k]);
                    EXPECT_TRUE(parsed) << parsed.error().message;
                    if (parsed) {
                        assets->templates[names[k]] = *parsed;
                    }
                }
            }
            frame();
        }
        return dynamic_cast<W*>((bar().*slot).get());
    }
    static bool shown(engine::GameObject* go) { return go && go->activeInHierarchy(); }
    std::vector<std::string> tips() const {
        const auto& l = Global::use<FlyWordManager>().m_tipsList;
        return {l.begin(), l.end()};
    }
};

} // namespace kt::testing
