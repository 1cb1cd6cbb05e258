#pragma once
// Facts about the device the engine reports.
#include <cstdint>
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

    // The Android package the application runs as, and its version code.
    static std::string packageName();
    static void setPackageName(std::string name);
    static int32_t packageVersionCode();
    static void setPackageVersionCode(int32_t code);
    // The external storage: its state ("mounted" when usable; "unmounted" until set) and its folder.
    static std::string externalStorageState();
    static std::string externalStorageDirectory();
    static void setExternalStorage(std::string state, std::string directory);

    static void reset();
};

} // namespace kt::engine
