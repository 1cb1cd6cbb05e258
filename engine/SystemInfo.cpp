/*
 * Keeps the device facts as process-wide values behind one mutex, each with a default that a
 * setter replaces and reset restores. Getters return copies made under the lock, so no caller
 * holds a reference into state that another thread may change. Only the device identifier is
 * worked out on first request.
 */
#include "engine/SystemInfo.h"

#include <fstream>
#include <mutex>
#include <optional>

namespace kt::engine {
namespace {
std::mutex g_mu;
// No value means not read yet, which differs from an empty string: that is a remembered answer.
std::optional<std::string> g_id;
constexpr int kDefaultMemoryMb = 4096;
int g_memoryMb = kDefaultMemoryMb;
constexpr const char* kDefaultPackage = "com.ketravo.game";
constexpr int32_t kDefaultVersionCode = 1;
std::string g_package = kDefaultPackage;
int32_t g_versionCode = kDefaultVersionCode;
// reset spells this default out again, so the two must change together.
std::string g_storageState = "unmounted";
std::string g_storageDir;

std::string readMachineId() {
    for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        std::ifstream in(path);
        // The first file with a non-empty first line wins; if neither has one, the identifier is
        // empty.
        std::string line;
        if (in && std::getline(in, line) && !line.empty()) {
            return line;
        }
    }
    return {};
}
} // namespace

std::string SystemInfo::deviceUniqueIdentifier() {
    std::lock_guard lock(g_mu);
    // Files are read at most once until reset, and not at all if an identifier was set beforehand.
    if (!g_id) {
        g_id = readMachineId();
    }
    return *g_id;
}

void SystemInfo::setDeviceUniqueIdentifier(std::string id) {
    std::lock_guard lock(g_mu);
    g_id = std::move(id);
}

int SystemInfo::systemMemorySize() {
    std::lock_guard lock(g_mu);
    return g_memoryMb;
}

void SystemInfo::setSystemMemorySize(int megabytes) {
    std::lock_guard lock(g_mu);
    g_memoryMb = megabytes;
}

std::string SystemInfo::packageName() {
    std::lock_guard lock(g_mu);
    return g_package;
}

void SystemInfo::setPackageName(std::string name) {
    std::lock_guard lock(g_mu);
    g_package = std::move(name);
}

int32_t SystemInfo::packageVersionCode() {
    std::lock_guard lock(g_mu);
    return g_versionCode;
}

void SystemInfo::setPackageVersionCode(int32_t code) {
    std::lock_guard lock(g_mu);
    g_versionCode = code;
}

std::string SystemInfo::externalStorageState() {
    std::lock_guard lock(g_mu);
    return g_storageState;
}

std::string SystemInfo::externalStorageDirectory() {
    std::lock_guard lock(g_mu);
    return g_storageDir;
}

void SystemInfo::setExternalStorage(std::string state, std::string directory) {
    std::lock_guard lock(g_mu);
    g_storageState = std::move(state);
    g_storageDir = std::move(directory);
}

void SystemInfo::reset() {
    std::lock_guard lock(g_mu);
    // Forgets a set identifier too, so the next request reads the files again.
    g_id.reset();
    g_memoryMb = kDefaultMemoryMb;
    g_package = kDefaultPackage;
    g_versionCode = kDefaultVersionCode;
    g_storageState = "unmounted";
    g_storageDir.clear();
}

} // namespace kt::engine
