/*
 * Sorts the machine into low or high performance once, from its processor, memory and graphics
 * memory. MachineFacts gathers the figures from the engine, the constructor taking Facts applies
 * IsLowPerformance to them, and Instance gives the shared record. Handing in Facts directly
 * classifies a machine other than the running one.
 */
#include "game/profile/DeviceInfo.h"

#include <charconv>

#include "engine/core/Device.h"
#include "engine/core/Services.h"
#include "game/profile/StringUtility.h"

namespace game {
namespace {

// Accepts the text only if the number uses all of it and fits an int. from_chars takes no leading
// plus, so one is removed first.
bool ParseInt(std::string_view text, int& out) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

}  // namespace

DeviceInfo::DeviceInfo() : DeviceInfo(MachineFacts()) {}

DeviceInfo::DeviceInfo(const Facts& facts)
    : performanceLevel(IsLowPerformance(facts.processorCount, facts.processorType, facts.systemMemoryMB,
                                        facts.graphicsMemoryMB)
                           ? PerformanceLevel::Low
                           : PerformanceLevel::High),
      deviceModel(facts.deviceModel),
      dpi(facts.dpi > 0 ? facts.dpi : 300.f) {}

DeviceInfo& DeviceInfo::Instance() { return engine::Services::Get<DeviceInfo>(); }

DeviceInfo::Facts DeviceInfo::MachineFacts() {
    Facts f;
    f.processorCount = engine::Device::ProcessorCount();
    f.processorType = engine::Device::ProcessorType();
    f.systemMemoryMB = engine::Device::SystemMemoryMB();
    f.graphicsMemoryMB = engine::Device::GraphicsMemoryMB();
    f.deviceModel = engine::Device::DeviceModel();
    f.dpi = engine::Device::ScreenDpi();
    return f;
}

bool DeviceInfo::IsLowPerformance(int processorCount, std::string_view processorType, int systemMemoryMB,
                                  int graphicsMemoryMB) {
    if (processorCount > 3) return false;
    const std::size_t rev = processorType.find("rev");
    if (rev == std::string_view::npos) return true;
    // "rev 10 (v7l)" leaves "10 (v7l)" after trimming and "10" after the cut at the blank, so n is
    // 10. Text that is no number counts as low performance.
    std::string_view revision = StringUtility::Trim(processorType.substr(rev + 3));
    const std::size_t blank = revision.find(' ');
    if (blank != std::string_view::npos) revision = StringUtility::Trim(revision.substr(0, blank));
    int n = 0;
    if (!ParseInt(revision, n)) return true;
    const bool capable = processorCount >= 2 && n > 5 && systemMemoryMB >= 512 && graphicsMemoryMB >= 250;
    return !capable;
}

}  // namespace game
