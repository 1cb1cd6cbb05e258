#pragma once
// One version description: the application's big version, the resource small version, the store
// page, and the sizes of the full resource bundle. Versions compare as plain text, character by
// character ("2.0.0.10" orders before "2.0.0.9"), never as numbers.
#include <cstdint>
#include <string>
#include <string_view>

namespace kt {

class VerionInfo {
public:
    // "big_version=..;small_version=..;download_url=..;": the value of each part is the text after
    // its first "=", trimmed; only the position counts. Fewer than two parts fails (fields set
    // before the failure keep their new values).
    bool parseVersionContent(std::string_view content);
    // The trimmed text after the first "=" of `part`, "" without one.
    static std::string getValue(std::string_view part);
    // <0, 0, >0 as `a` orders before, with or after `b` (ordinal, byte by byte).
    static int compareVersion(std::string_view a, std::string_view b);

    const std::string& bigVersion() const { return m_bigVersion; }
    const std::string& smallVersion() const { return m_smallVersion; }
    const std::string& newPacketUrl() const { return m_newPacketUrl; }
    const std::string& bundleVersion() const { return m_bundleVersion; }
    int64_t bundleSize() const { return m_bundleSize; }
    int64_t bundleDownloadSize() const { return m_bundleDownloadSize; }
    void setBigVersion(std::string v) { m_bigVersion = std::move(v); }
    void setSmallVersion(std::string v) { m_smallVersion = std::move(v); }
    void setBundleVersion(std::string v) { m_bundleVersion = std::move(v); }
    void setBundleSize(int64_t v) { m_bundleSize = v; }
    void setBundleDownloadSize(int64_t v) { m_bundleDownloadSize = v; }

private:
    std::string m_bigVersion;
    std::string m_smallVersion;
    std::string m_newPacketUrl;
    std::string m_bundleVersion = "0";
    int64_t m_bundleSize = 0;
    int64_t m_bundleDownloadSize = 0;
};

} // namespace kt
