#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class GameObject;

enum class LogLevel { Log, Warning, Error };

/// The three-level platform log. Messages go to stderr and, once a file is opened, to a log file;
/// tests install a sink to watch what is written.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view message)>;

    static void Info(std::string_view message, const GameObject* context = nullptr);
    static void Warning(std::string_view message, const GameObject* context = nullptr);
    static void Error(std::string_view message, const GameObject* context = nullptr);
    static void Write(LogLevel level, std::string_view message, const GameObject* context = nullptr);

    /// A log file reaching this size is rotated.
    static constexpr std::uint64_t kDefaultMaxFileBytes = std::uint64_t{4} << 20;

    /// Appends every later line to this file (created if missing). An empty path closes it. The file is
    /// bounded: once it holds maxBytes (also when it is opened), it is renamed to path + ".1", replacing
    /// the one before, and a new file is started, so the log takes at most twice maxBytes. A file started
    /// while lines are written begins with `header` (what the caller logs first, such as the folders in use).
    static bool OpenFile(const std::string& path, std::uint64_t maxBytes = kDefaultMaxFileBytes, std::string header = {});
    /// Replaces the extra sink (none by default); returns the previous one.
    static Sink SetSink(Sink sink);
    /// Lines below this level are not written to stderr (files and sinks still see them).
    static void SetConsoleLevel(LogLevel level);
    static int ErrorCount();
    static int WarningCount();
    static void ResetCounts();
};

}  // namespace engine
