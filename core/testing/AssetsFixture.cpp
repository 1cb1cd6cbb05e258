/*
 * Builds zip archives in memory and gives asset tests fresh shared state. bundleBytes prefixes
 * resource paths and passes them to zipBytes. Set-up runs the base fixture first, then resets the
 * asset singletons before adding the transport and manager; tear-down resets them before the base
 * ends.
 */
#include "core/testing/AssetsFixture.h"

#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <zip.h>

namespace kt::testing {

std::vector<uint8_t> zipBytes(const std::vector<ZipEntry>& entries) {
    zip_error_t ze;
    zip_error_init(&ze);
    zip_source_t* mem = zip_source_buffer_create(nullptr, 0, 0, &ze);
    // zip_close gives up one reference to the buffer; this extra one lets the finished bytes be
    // read afterwards.
    zip_source_keep(mem);
    zip_t* z = zip_open_from_source(mem, ZIP_TRUNCATE, &ze);
    for (const ZipEntry& e : entries) {
        zip_int64_t idx;
        if (!e.name.empty() && e.name.back() == '/') {
            idx = zip_dir_add(z, e.name.c_str(), 0);
        } else {
            // libzip reads the data only at zip_close, so it gets its own copy, which the final 1
            // tells it to free. The extra byte avoids a zero-sized malloc for an empty entry.
            void* copy = std::malloc(e.data.size() + 1);
            std::memcpy(copy, e.data.data(), e.data.size());
            idx = zip_file_add(z, e.name.c_str(), zip_source_buffer(z, copy, e.data.size(), 1), ZIP_FL_OVERWRITE);
        }
        if (e.link) {
            // The Unix mode sits in the upper 16 bits of the attributes, hence the shift.
            zip_file_set_external_attributes(z, static_cast<zip_uint64_t>(idx), 0, ZIP_OPSYS_UNIX,
                                             (S_IFLNK | 0777u) << 16);
        }
    }
    zip_close(z);
    std::vector<uint8_t> out;
    zip_stat_t st;
    if (zip_source_stat(mem, &st) == 0 && zip_source_open(mem) == 0) {
        out.resize(st.size);
        zip_source_read(mem, out.data(), out.size());
        zip_source_close(mem);
    }
    zip_source_free(mem);
    zip_error_fini(&ze);
    return out;
}

std::vector<uint8_t> bundleBytes(const std::map<std::string, std::string>& assets) {
    std::vector<ZipEntry> entries;
    for (auto& [path, data] : assets) {
        entries.push_back({"Assets/QxResources/" + path, data});
    }
    return zipBytes(entries);
}

std::string asString(const std::vector<uint8_t>& b) {
    return std::string(b.begin(), b.end());
}

void AssetsTest::SetUp() {
    CoreTest::SetUp();
    FileUtils::reset();
    ResourceManager::resetInstance();
    AssetManager::clearRecords();
    ShaderManager::Instance().reset();
    FontManager::Instance().reset();
    fake = std::make_shared<engine::FakeWebTransport>();
    engine::WebRequests::setTransport(fake);
    engine::Console::setCapture(true);
    host = engine::GameObject::Create("GameStart");
    mgr = host->AddComponent<AssetManager>();
    // Set after the reset above, so they land on this test's instance.
    rm().setCdnUrl([] { return std::string("https://cdn.test/res"); });
    rm().setSmallVersion([] { return std::string("7"); });
}

void AssetsTest::TearDown() {
    AssetManager::clearRecords();
    ResourceManager::resetInstance();
    FileUtils::reset();
    CoreTest::TearDown();
}

} // namespace kt::testing
