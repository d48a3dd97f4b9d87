/*
 * Reports facts about the machine. Processor and memory figures come from sysconf and
 * /proc/cpuinfo, while graphics memory and screen density are not measured: a value set in code
 * wins, then an environment variable, then a built-in default. The overrides live in one static
 * Settings shared by the setters and getters, without locking.
 */
#include "engine/core/Device.h"

#include <unistd.h>

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unordered_map>

#include "engine/core/Log.h"

namespace engine {
namespace {

// An empty field means no override, so the getter falls through to the environment.
struct Settings {
    std::optional<int> graphicsMemoryMB;
    std::optional<float> screenDpi;
};
Settings& State() {
    static Settings s;
    return s;
}

// Returns a view into the caller's text, valid only as long as that text is.
std::string_view Trim(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

// A positive number from the environment variable, or none (a malformed value is logged once).
template <class T>
std::optional<T> PositiveFromEnv(const char* name) {
    const char* raw = std::getenv(name);
    if (!raw || !*raw) return std::nullopt;
    std::string_view text = Trim(raw);
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be consumed: "96" passes, while "96dpi", "0" and "-5" do not.
    if (error == std::errc() && end == text.data() + text.size() && value > T{}) return value;
    static std::unordered_map<std::string, std::string> lastReported;  // by variable name
    // The last rejected text is kept per variable, so getters called often do not flood the log,
    // yet a different bad value is reported again.
    if (std::string& last = lastReported[name]; last != raw) {
        last = raw;
        Log::Warning(std::string("Device: ignoring ") + name + "='" + raw + "' (not a positive number)");
    }
    return std::nullopt;
}

}  // namespace

int Device::ProcessorCount() {
    long n = sysconf(_SC_NPROCESSORS_ONLN);
    return n > 0 ? static_cast<int>(n) : 1;
}

std::string Device::ProcessorType() {
    // The file is read on the first call only; later calls return the stored text.
    static const std::string type = [] {
        std::ifstream file("/proc/cpuinfo");
        std::stringstream text;
        text << file.rdbuf();
        return ProcessorTypeFromCpuInfo(text.str());
    }();
    return type;
}

std::string Device::ProcessorTypeFromCpuInfo(std::string_view cpuInfo) {
    while (!cpuInfo.empty()) {
        std::size_t end = cpuInfo.find('\n');
        std::string_view line = cpuInfo.substr(0, end);
        cpuInfo = end == std::string_view::npos ? std::string_view() : cpuInfo.substr(end + 1);
        std::size_t colon = line.find(':');
        // Keys are padded with tabs before the colon, hence the trim. Splitting at the first colon
        // keeps later ones in the value, and the first processor with a name decides.
        if (colon == std::string_view::npos || Trim(line.substr(0, colon)) != "model name") continue;
        std::string_view value = Trim(line.substr(colon + 1));
        if (!value.empty()) return std::string(value);
    }
    return "unknown";
}

int Device::SystemMemoryMB() {
    long pages = sysconf(_SC_PHYS_PAGES), pageSize = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0) return 0;
    // Widened before multiplying, so the byte count fits even where long is 32 bits. 4194304 pages
    // of 4096 bytes give 16384; 0 means the size is unknown.
    return static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
}

int Device::GraphicsMemoryMB() {
    if (State().graphicsMemoryMB) return *State().graphicsMemoryMB;
    // Read anew on each call, so a change to the environment takes effect without a restart.
    return PositiveFromEnv<int>("LANERUNNER_GPU_MEMORY_MB").value_or(kDefaultGraphicsMemoryMB);
}
// Passing none removes the override and brings back the environment value or the default. A number
// is stored as given, without the positive check applied to the environment.
void Device::SetGraphicsMemoryMB(std::optional<int> megabytes) { State().graphicsMemoryMB = megabytes; }

float Device::ScreenDpi() {
    if (State().screenDpi) return *State().screenDpi;
    return PositiveFromEnv<float>("LANERUNNER_DPI").value_or(kDefaultScreenDpi);
}
void Device::SetScreenDpi(std::optional<float> dpi) { State().screenDpi = dpi; }

std::string Device::DeviceModel() { return "Linux PC"; }

}  // namespace engine
