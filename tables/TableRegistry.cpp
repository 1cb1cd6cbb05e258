#include "tables/TableRegistry.h"

#include "core/tables/TablesConfig.h"
#include "tables/language.h"

#include "core/log/LoggerHelper.h"

#include <unordered_map>

namespace Proto {

namespace {

// A registered table whose class is not generated yet: it keeps its file text so the load goes
// through, answers no overlay, and is never read.
class UnbuiltTable final : public Iproto {
public:
    explicit UnbuiltTable(std::string name) : m_name(std::move(name)) {}
    bool LoadFromJson(std::string jsonObjects) override {
        m_text = std::move(jsonObjects);
        return true;
    }
    bool LoadLanDataFromJson(std::string) override { return true; }
    std::string getTxtName() const override { return m_name + ".txt"; }
    void lazy_load() override {}
    bool checkSupportLan(int32_t) const override { return false; }
    void resetInstance() override {}

private:
    std::string m_name;
    std::string m_text;
};

} // namespace

std::unique_ptr<Iproto> createTableByName(std::string_view name) {
    static const auto byName = [] {
        std::unordered_map<std::string_view, const TableEntry*> m;
        for (const auto& e : allTables()) {
            m.emplace(e.desc->name, &e);
        }
        return m;
    }();
    if (auto it = byName.find(name); it != byName.end()) {
        return it->second->create();
    }
    if (TablesConfig::isTableName(name)) {
        static bool warned = false;
        if (!warned) {
            warned = true;
            kt::LoggerHelper::WarningF("Some tables have no class yet (the first is {}); their files are kept unread",
                                       name);
        }
        return std::make_unique<UnbuiltTable>(std::string(name));
    }
    return nullptr;
}

void installTables() {
    TablesConfig::createTable = [](std::string_view name) { return createTableByName(name); };
    TablesConfig::languageOpenFlag = [](int32_t lan) -> std::optional<int32_t> {
        const auto* row = mutil_language_setting::Instance().Find(static_cast<int64_t>(lan));
        if (row == nullptr) {
            return std::nullopt;
        }
        return row->isopen;
    };
}

} // namespace Proto
