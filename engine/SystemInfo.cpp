#include "engine/SystemInfo.h"

#include <fstream>
#include <mutex>
#include <optional>

namespace kt::engine {
namespace {
std::mutex g_mu;
std::optional<std::string> g_id;
constexpr int kDefaultMemoryMb = 4096;
int g_memoryMb = kDefaultMemoryMb;

std::string readMachineId() {
    for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        std::ifstream in(path);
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

void SystemInfo::reset() {
    std::lock_guard lock(g_mu);
    g_id.reset();
    g_memoryMb = kDefaultMemoryMb;
}

} // namespace kt::engine
