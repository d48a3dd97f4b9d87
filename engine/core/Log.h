#pragma once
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

    /// Appends every later line to this file (created if missing). An empty path closes it.
    static bool OpenFile(const std::string& path);
    /// Replaces the extra sink (none by default); returns the previous one.
    static Sink SetSink(Sink sink);
    /// Lines below this level are not written to stderr (files and sinks still see them).
    static void SetConsoleLevel(LogLevel level);
    static int ErrorCount();
    static int WarningCount();
    static void ResetCounts();
};

}  // namespace engine
