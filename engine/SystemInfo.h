#pragma once
// Facts about the device the engine reports.
#include <string>

namespace kt::engine {

class SystemInfo {
public:
    // The engine's identifier of this device: the machine id where the system has one. Settable.
    static std::string deviceUniqueIdentifier();
    static void setDeviceUniqueIdentifier(std::string id);
    // The device's memory in megabytes (4096 until set).
    static int systemMemorySize();
    static void setSystemMemorySize(int megabytes);
    static void reset();
};

} // namespace kt::engine
