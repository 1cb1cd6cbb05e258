#pragma once
// A fresh engine, log and language per test, and a small holder standing in for the table
// loader: tables fed here are what the tables' Instance() finds.
#include "core/log/LoggerHelper.h"
#include "core/tables/TableLanguage.h"
#include "core/tables/TablesConfig.h"
#include "engine/Application.h"
#include "engine/PlayerPrefs.h"
#include "engine/testing/EngineFixture.h"
#include "tables/TableRegistry.h"

#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

namespace Proto::testing {

class TableTest : public kt::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        kt::LoggerHelper::resetForTests();
        // The language service as a plain value, English at start, its choice saved on the device.
        kt::TableLanguageServices lan;
        lan.current = [this] { return m_language; };
        lan.setLan = [this](int32_t l) {
            m_language = l;
            kt::engine::PlayerPrefs::SetInt(kt::TableLanguage::SETTING_KEY, l);
        };
        lan.init = [] {};
        lan.systemLanguage = [] { return kt::engine::Application::systemLanguage(); };
        kt::Services<kt::TableLanguageServices>::install(std::move(lan));
        kt::Services<TableServices>::get().getTable = [this](const std::string& name) -> Iproto* {
            auto it = m_held.find(name);
            return it == m_held.end() ? nullptr : it->second.get();
        };
    }
    void TearDown() override {
        kt::Services<TableServices>::get().getTable = nullptr;
        m_held.clear();
        kt::Services<kt::TableLanguageServices>::reset();
        kt::LoggerHelper::Flush();
        EngineTest::TearDown();
    }

    // Makes (or reuses) the named table, hands it `json` and, when given, `overlay`.
    Iproto& feed(const std::string& name, std::string json, std::string overlay = {}) {
        auto& held = m_held[name];
        if (!held) {
            held = createTableByName(name);
        }
        held->LoadFromJson(std::move(json));
        if (!overlay.empty()) {
            held->LoadLanDataFromJson(std::move(overlay));
        }
        return *held;
    }
    void hold(const std::string& name, std::unique_ptr<Iproto> t) { m_held[name] = std::move(t); }
    int32_t m_language = kt::TableLanguage::lan(kt::ELanguage::EN);
    void drop(const std::string& name) { m_held.erase(name); }

    static std::string logText() {
        kt::LoggerHelper::Flush();
        std::ifstream in(kt::LoggerHelper::currentLogFilePath());
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    static size_t count(const std::string& text, const std::string& what) {
        size_t n = 0;
        for (size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) {
            ++n;
        }
        return n;
    }

private:
    std::map<std::string, std::unique_ptr<Iproto>> m_held;
};

} // namespace Proto::testing
