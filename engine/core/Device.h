#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Facts about the machine the game runs on, read from the OS. The graphics memory and the screen density
/// cannot be read reliably on a PC, so they are settings: an explicit Set wins, then the environment
/// variables LANERUNNER_GPU_MEMORY_MB and LANERUNNER_DPI, then the defaults 1024 MB and 160 dpi.
class Device {
public:
    static constexpr int kDefaultGraphicsMemoryMB = 1024;
    static constexpr float kDefaultScreenDpi = 160.f;

    /// Processors online, at least 1.
    static int ProcessorCount();
    /// The first "model name" of /proc/cpuinfo; "unknown" when there is none.
    static std::string ProcessorType();
    /// The "model name" value in the text of a /proc/cpuinfo; "unknown" when there is none.
    static std::string ProcessorTypeFromCpuInfo(std::string_view cpuInfo);
    /// Physical memory in MB.
    static int SystemMemoryMB();

    static int GraphicsMemoryMB();
    /// None goes back to the environment variable or the default.
    static void SetGraphicsMemoryMB(std::optional<int> megabytes);
    static float ScreenDpi();
    /// None goes back to the environment variable or the default.
    static void SetScreenDpi(std::optional<float> dpi);

    static std::string DeviceModel();
};

}  // namespace engine
