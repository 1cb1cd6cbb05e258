#pragma once
// The chat views on their shipped layouts: a layout of content/ read and made into a scene object,
// and a line's labels read back as the text a person sees.
#include "features/chat/RichTextView.h"
#include "features/chat/tests/ChatTestSupport.h"

#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Prefab.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIText.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/GridRegistration.h"
#include "ui/widgets/WidgetRegistration.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace kt::testing {

class ChatViewTest : public ChatTest {
protected:
    void SetUp() override {
        ChatTest::SetUp();
        registerWidgetComponents();
        registerGridComponents();
    }
    void TearDown() override {
        // Panels leave the chat manager with their layouts.
        for (auto& root : roots) {
            if (root) {
                engine::Object::DestroyImmediate(root.get());
            }
        }
        roots.clear();
        layouts.clear();
        ChatTest::TearDown();
    }
    // A copy of the shipped layout "Prefabs/UI/<path>.prefab".
    engine::GameObject* layout(const std::string& path) {
        const std::string name = "Prefabs/UI/" + path + ".prefab";
        std::ifstream in(kt::testing::contentDir() + "/" + name);
        std::stringstream ss;
        ss << in.rdbuf();
        auto parsed = engine::PrefabIO::parse(name, ss.str());
        EXPECT_TRUE(parsed) << name << ": " << (parsed ? "" : parsed.error().message);
        if (!parsed) {
            return nullptr;
        }
        layouts.push_back(*parsed);
        // On the interface's window layer, where a finger reaches it.
        engine::GameObject* root = engine::Instantiate(parsed->get(), wndLayer());
        roots.emplace_back(root);
        return root;
    }
    static std::vector<std::string> shownTexts(const RichTextView& view) {
        std::vector<std::string> out;
        for (const auto& l : view.placedLabels()) {
            out.push_back(engine::ui::text::stripMarkup(l->text()));
        }
        return out;
    }
    std::vector<std::string> tips() {
        auto& l = Global::use<FlyWordManager>().m_tipsList;
        std::vector<std::string> out(l.begin(), l.end());
        l.clear();
        return out;
    }

    std::vector<engine::AssetRef<engine::GameObject>> layouts;
    std::vector<engine::Ref<engine::GameObject>> roots;
};

} // namespace kt::testing
