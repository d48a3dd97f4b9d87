#pragma once
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// File operations for the game's persistent data (profile slots, achievements, settings).
/// Paths are used as given; callers build them from `DataFolder()` ("<DataFolder()>/playerdata").
/// Failures other than a missing file are logged; none of these functions throws.
class Files {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    /// Replaces the persistent data folder (the `--data-dir` option); an empty path restores the default.
    /// The folder is created on the next `DataFolder()` call.
    static void SetDataFolder(std::string path);
    /// The persistent data folder, created (with its parents) on first use: `$LANERUNNER_DATA_DIR`, else
    /// `$XDG_DATA_HOME/lanerunner`, else `$HOME/.local/share/lanerunner`. The reference stays valid until
    /// the next `SetDataFolder`.
    static const std::string& DataFolder();

    /// What a bounded read found.
    enum class ReadStatus { Ok, Missing, Unreadable, TooLarge };

    /// The whole content of a file, byte for byte; none when it is missing or unreadable.
    static std::optional<std::string> ReadAll(const std::string& path);
    /// As `ReadAll`, for files of outside origin whose size must not decide how much memory is taken: a file
    /// of more than maxBytes is not read (TooLarge, out left empty; nothing is reserved for it). Only Ok
    /// fills out. An unreadable file is logged, a missing or too large one is not.
    static ReadStatus ReadAtMost(const std::string& path, std::uint64_t maxBytes, std::string& out);
    /// True when the file exists and this process may open it for reading.
    static bool CanRead(const std::string& path);
    /// Creates or truncates the file and writes all of data. A crash midway can leave a partial file:
    /// use `WriteAllDurable` for anything that must survive one.
    static bool WriteAll(const std::string& path, std::string_view data);
    /// Replaces the file so that, even after a crash or power loss at any moment, it holds either the old
    /// content or the new one: writes a hidden temporary file in the same folder, flushes it to disk,
    /// renames it over the target and flushes the folder. Leftover temporary files of this target from
    /// processes that died midway are removed.
    static bool WriteAllDurable(const std::string& path, std::string_view data);
    /// Adds data at the end of the file, creating it when missing.
    static bool Append(const std::string& path, std::string_view data);

    /// True when a file or folder exists at path.
    static bool Exists(const std::string& path);
    /// Removes a file (or an empty folder); false when nothing was there or it could not be removed.
    static bool Delete(const std::string& path);
    /// Moves from to to, replacing an existing file at to in one step.
    static bool Rename(const std::string& from, const std::string& to);
    /// Names (not paths) of the regular files in folder whose names begin with namePrefix (case
    /// sensitive), sorted; empty when the folder is missing. The temporary files of `WriteAllDurable`
    /// start with ".", so a prefix that does not never lists them.
    static std::vector<std::string> ListByPrefix(const std::string& folder, std::string_view namePrefix);

    /// Last modification time with the file system's full (sub-second) precision.
    static std::optional<TimePoint> GetLastWriteTime(const std::string& path);
    static bool SetLastWriteTime(const std::string& path, TimePoint time);
    /// Size in bytes of a file; none when it is missing.
    static std::optional<std::uint64_t> FileSize(const std::string& path);
    /// Creates the folder and its parents; true when it exists as a folder afterwards.
    static bool CreateFolder(const std::string& path);
};

}  // namespace engine
