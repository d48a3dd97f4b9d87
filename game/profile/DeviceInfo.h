#pragma once
#include <string>
#include <string_view>

namespace game {

/// The device class, decided once from the machine's facts: performance level and screen density.
/// The track's glow effects read the performance level.
class DeviceInfo {
public:
    enum class PerformanceLevel { Low = 0, Medium = 1, High = 2 };
    enum class FormFactor { iPhone = 0, iPad = 1, small = 2, medium = 3, large = 4, iPhone5 = 5, iPhone6 = 6, iPhone6Plus = 7 };

    /// What the classification is made from.
    struct Facts {
        int processorCount = 1;
        std::string processorType;
        int systemMemoryMB = 0;
        int graphicsMemoryMB = 0;
        std::string deviceModel;
        float dpi = 0;
    };

    /// `High`, or `Low` when `IsLowPerformance` holds; `Medium` is never chosen.
    PerformanceLevel performanceLevel = PerformanceLevel::High;
    std::string deviceModel;
    /// Dots per inch; 300 when the machine reports 0 or less.
    float dpi = 300;
    FormFactor formFactor = FormFactor::small;
    bool isHighres = false;

    /// Classifies the machine the game runs on (`engine::Device`).
    DeviceInfo();
    explicit DeviceInfo(const Facts& facts);

    /// The record of this machine, built on first use (owned by `engine::Services`).
    static DeviceInfo& Instance();

    /// The low-performance rule: not low with more than 3 processors; not low either when the processor
    /// type holds "rev" followed by a decimal revision n (the text after the first "rev", trimmed, up to
    /// its first blank) with at least 2 processors, n > 5, at least 512 MB of memory and at least 250 MB of
    /// graphics memory; low in every other case.
    static bool IsLowPerformance(int processorCount, std::string_view processorType, int systemMemoryMB,
                                 int graphicsMemoryMB);
    /// The machine's facts as `engine::Device` reports them.
    static Facts MachineFacts();
};

}  // namespace game
