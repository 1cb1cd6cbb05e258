// Laying out a chat window's worth of messages: 20 message cells of the shipped layout, each line
// mixing text, faces and a clickable link, in English (left to right) and in shaped Arabic (right to
// left, colour markup not carried across wrapped lines).
//
// README: what each benchmark measures, and the target (RelWithDebInfo; a result more than twice
// the target is a regression to look at)
//   BM_ChatCellsLayout/0   20 lines laid out again (wrap, measure, place, pooled labels), English.
//   BM_ChatCellsLayout/1   the same in Arabic. Target <= 2 ms per pass of 20 lines for either.
#include "core/config/AppConfig.h"
#include "core/lang/ArabicSupport.h"
#include "core/lang/GameLanguageManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Prefab.h"
#include "engine/ui/UIRegistration.h"
#include "features/chat/ChatUtils.h"
#include "features/chat/RichTextView.h"
#include "ui/grid/GridRegistration.h"
#include "ui/widgets/WidgetRegistration.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace kt;

std::string readLayout() {
    std::ifstream in(std::string(KT_SOURCE_DIR) + "/content/Prefabs/UI/Chat/NewChatCell.prefab");
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

RichLine lineOf(int i, bool arabic) {
    const std::string words = arabic ? ArabicSupport::shape("مرحبا يا صديقي، هل أنت مستعد للمعركة القادمة في المدينة؟")
                                     : std::string("Hello friend, are you ready for the next battle in the city?");
    engine::JsonValue data = engine::JsonValue::object();
    data.set(std::string(ChatUtils::JSON_DATE_TYPE), 1);
    data.set(std::string(ChatUtils::ROLEID), 1000 + i);
    data.set(std::string(ChatUtils::ROLENAME), fmt::format("Player{}", i));
    RichLine line;
    line.addLineItem(
        LineItem::create(ChatInfoType::ICON, fmt::format("{{{}}} {} {{{}}}", i % 30, words, (i * 7) % 30), "EFC47F"));
    RichLine links;
    HtmlUtils::getRichlineContent(words + " " + PlayerText::link(data, fmt::format("Player{}", i), "ffffff") + " !",
                                  links, "EFC47F");
    for (const LineItem& item : links.lineItem()) {
        line.addLineItem(item);
    }
    if (i % 3 == 0) {
        line.addLineItem(LineItem::create(ChatInfoType::ICON, "voice_tag", "ffffff"));
    }
    return line;
}

void BM_ChatCellsLayout(benchmark::State& state) {
    const bool arabic = state.range(0) == 1;
    engine::Engine::instance().reset();
    engine::ui::registerComponents();
    registerWidgetComponents();
    registerGridComponents();
    GameLanguageManager::Instance().setLan(arabic ? ELanguage::AR : ELanguage::EN);
    auto layout = engine::PrefabIO::parse("Prefabs/UI/Chat/NewChatCell.prefab", readLayout());
    if (!layout) {
        state.SkipWithError("the message cell layout does not load");
        return;
    }
    std::vector<std::unique_ptr<RichTextView>> views;
    std::vector<RichLine> lines;
    for (int i = 0; i < 20; ++i) {
        engine::GameObject* cell = engine::Instantiate(layout->get());
        auto view = std::make_unique<RichTextView>(cell->findChild("bubble/content"), cell->findChild("textTmpl"),
                                                   cell->findChild("faceTmpl"));
        view->cellWidth(510);
        view->cellHeight(27);
        view->p_isreverse = arabic;
        views.push_back(std::move(view));
        lines.push_back(lineOf(i, arabic));
    }
    for (auto _ : state) {
        for (size_t i = 0; i < views.size(); ++i) {
            views[i]->setRichLine(lines[i]);
        }
        benchmark::DoNotOptimize(views.back()->p_trueWidth);
    }
    state.SetItemsProcessed(state.iterations() * 20);
    GameLanguageManager::Instance().setLan(ELanguage::EN);
}
BENCHMARK(BM_ChatCellsLayout)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
