/*
 * Wraps POSIX calls and std::filesystem to read, write, list and stamp files, turning failures
 * into return values and, for most operations, a log line with the system's reason. Plain writes
 * and appends share one open-write-close path, while the durable write goes through a temporary
 * file and a rename. The data folder's path is shared state behind a mutex: SetDataFolder only
 * records it, and the next DataFolder call resolves and creates it.
 */
#include "engine/io/Files.h"

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <mutex>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

struct FolderState {
    std::mutex mutex;
    std::string folder;
    bool known = false;    // folder holds the configured or default path
    bool created = false;  // creation was attempted for that path
};
FolderState& Folder() {
    static FolderState s;
    return s;
}

// An unset variable and an empty one look the same to callers.
std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

// Prefers HOME and falls back to the user database; empty when neither names a folder.
std::string HomeFolder() {
    std::string home = Env("HOME");
    if (!home.empty()) return home;
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf answers -1 when the system sets no limit, hence the fallback size.
    std::string buffer(size > 0 ? static_cast<std::size_t>(size) : 16384, '\0');
    passwd entry{};
    passwd* found = nullptr;
    // getpwuid_r also returns 0 when the user has no entry, leaving `found` null. The folder's
    // text lives in `buffer`, so it is copied into the returned string before the buffer goes.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir)
        return found->pw_dir;
    return {};
}

// The first source that is set wins. LANERUNNER_DATA_DIR is used as it stands, whereas
// XDG_DATA_HOME=/data gives /data/lanerunner and HOME=/home/u gives
// /home/u/.local/share/lanerunner.
std::string DefaultDataFolder() {
    if (std::string dir = Env("LANERUNNER_DATA_DIR"); !dir.empty()) return dir;
    // The XDG base directory rules ignore a relative XDG_DATA_HOME.
    if (std::string xdg = Env("XDG_DATA_HOME"); !xdg.empty() && xdg.front() == '/') return xdg + "/lanerunner";
    if (std::string home = HomeFolder(); !home.empty()) return home + "/.local/share/lanerunner";
    Log::Warning("Files: no home folder; keeping data in ./lanerunner-data");
    return "lanerunner-data";
}

std::string ErrorText(int error) { return std::error_code(error, std::generic_category()).message(); }

// Takes the error as a value because the string work and logging here may overwrite errno.
void LogFailure(std::string_view what, const std::string& path, int error) {
    std::string message = "Files: cannot ";
    message += what;
    message += " '";
    message += path;
    message += "': ";
    message += ErrorText(error);
    Log::Error(message);
}

// write may take fewer bytes than asked: of 10 bytes it may take 4, and the loop then offers the
// other 6. Empty data succeeds without a call. After a false return errno holds the reason, so the
// caller must save it before making another call.
bool WriteFully(int fd, std::string_view data) {
    const char* p = data.data();
    std::size_t left = data.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

bool WriteWithFlags(const std::string& path, std::string_view data, int flags, std::string_view what) {
    int fd = ::open(path.c_str(), flags | O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) {
        LogFailure(what, path, errno);
        return false;
    }
    bool ok = WriteFully(fd, data);
    // Saved before close, which may change errno.
    int error = errno;
    // Some file systems report a failed write only at close, so its result counts too. An earlier
    // write error takes precedence.
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (!ok) LogFailure(what, path, error);
    return ok;
}

// Temporary files of WriteAllDurable: ".<name>.<pid>.<n>.tmp" beside the target.
std::string TempPrefix(const std::string& name) { return "." + name + "."; }

bool AllDigits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Removes temporary files of this target left by processes that no longer run (killed mid-save).
void RemoveStaleTemps(const std::string& folder, const std::string& name) {
    const std::string prefix = TempPrefix(name);
    for (const std::string& file : Files::ListByPrefix(folder, prefix)) {
        // For the target save.dat, the file .save.dat.4321.0.tmp leaves "4321.0.tmp" here, then
        // process 4321 and number 0.
        std::string_view rest = std::string_view(file).substr(prefix.size());
        constexpr std::string_view suffix = ".tmp";
        if (rest.size() <= suffix.size() || rest.substr(rest.size() - suffix.size()) != suffix) continue;
        rest.remove_suffix(suffix.size());
        std::size_t dot = rest.find('.');
        // The prefix of a target named save also matches the temporary files of save.dat. Their
        // remainder starts with "dat", not digits, so they are left alone.
        if (dot == std::string_view::npos || !AllDigits(rest.substr(0, dot)) || !AllDigits(rest.substr(dot + 1)))
            continue;
        pid_t pid = static_cast<pid_t>(std::strtol(std::string(rest.substr(0, dot)).c_str(), nullptr, 10));
        // This process's own files are skipped, as another thread may be writing one. For kill,
        // zero and negative numbers mean process groups, not a single process.
        if (pid <= 0 || pid == ::getpid()) continue;
        // Signal 0 delivers nothing and only tests whether the process exists. A process of
        // another user fails with EPERM instead of ESRCH, so its file stays.
        if (::kill(pid, 0) != 0 && errno == ESRCH) ::unlink((folder + "/" + file).c_str());
    }
}

// 0, or the errno of the failure.
int SyncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    int error = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    // Some file systems cannot sync a folder; the rename is then as durable as they make it.
    return error == EINVAL || error == ENOTSUP ? 0 : error;
}

}  // namespace

// An empty path goes back to the default, which is looked up on the next DataFolder call.
void Files::SetDataFolder(std::string path) {
    FolderState& s = Folder();
    std::lock_guard lock(s.mutex);
    s.known = !path.empty();
    s.folder = std::move(path);
    s.created = false;
}

const std::string& Files::DataFolder() {
    FolderState& s = Folder();
    std::lock_guard lock(s.mutex);
    if (!s.known) {
        s.folder = DefaultDataFolder();
        s.known = true;
    }
    if (!s.created) {
        // Set before the attempt, so a folder that cannot be created is logged once per configured
        // path and not on every call. The path is returned either way.
        s.created = true;
        std::error_code ec;
        fs::create_directories(s.folder, ec);
        // Tests the outcome instead of the creation's error code, so a folder that already existed
        // counts as success.
        if (!fs::is_directory(s.folder, ec)) Log::Error("Files: cannot create the data folder '" + s.folder + "'");
    }
    return s.folder;
}

// A missing file and an unreadable one both give none; only the second is logged.
std::optional<std::string> Files::ReadAll(const std::string& path) {
    std::string data;
    if (ReadAtMost(path, std::numeric_limits<std::uint64_t>::max(), data) != ReadStatus::Ok) return std::nullopt;
    return data;
}

// `out` is emptied at once and filled only on Ok, so no other status leaves partial data in it. A
// file of exactly `maxBytes` is accepted.
Files::ReadStatus Files::ReadAtMost(const std::string& path, std::uint64_t maxBytes, std::string& out) {
    out.clear();
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return ReadStatus::Missing;
        LogFailure("read", path, errno);
        return ReadStatus::Unreadable;
    }
    struct stat st {};
    // Opening a folder read-only succeeds, so it is caught here and reported as EISDIR.
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        LogFailure("read", path, EISDIR);
        return ReadStatus::Unreadable;
    }
    // Refuses by the reported size before reading anything; the check in the loop covers files
    // that report too little.
    if (st.st_size > 0 && static_cast<std::uint64_t>(st.st_size) > maxBytes) {
        ::close(fd);
        return ReadStatus::TooLarge;
    }
    std::string data;
    if (st.st_size > 0) data.reserve(static_cast<std::size_t>(st.st_size));
    // Read to the end rather than trusting st_size: files under /proc report 0, and a file may grow.
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            int error = errno;
            ::close(fd);
            LogFailure("read", path, error);
            return ReadStatus::Unreadable;
        }
        // `data` never exceeds `maxBytes`, so the subtraction cannot wrap, while adding to the
        // size could overflow near the maximum. With a limit of 100 and 90 bytes held, a read of
        // 20 exceeds the 10 left.
        if (static_cast<std::uint64_t>(n) > maxBytes - data.size()) {
            ::close(fd);
            return ReadStatus::TooLarge;
        }
        data.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    out = std::move(data);
    return ReadStatus::Ok;
}

bool Files::CanRead(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

// The old contents go as soon as the file is opened, so a failure part way leaves a shortened
// file. WriteAllDurable keeps them until the new data is complete.
bool Files::WriteAll(const std::string& path, std::string_view data) {
    return WriteWithFlags(path, data, O_TRUNC, "write");
}

bool Files::Append(const std::string& path, std::string_view data) {
    return WriteWithFlags(path, data, O_APPEND, "append to");
}

// Writes a temporary file in the target's own folder, flushes it, renames it over the target and
// flushes the folder. The rename replaces the target in one step, so a reader finds either the old
// contents or the new, never a mixture.
bool Files::WriteAllDurable(const std::string& path, std::string_view data) {
    const fs::path target(path);
    const std::string name = target.filename().string();
    // A path such as "saves/" has no file name to write to.
    if (name.empty() || name == "." || name == "..") {
        LogFailure("write", path, EISDIR);
        return false;
    }
    const std::string folder = target.has_parent_path() ? target.parent_path().string() : std::string(".");
    RemoveStaleTemps(folder, name);

    // The process number keeps processes apart and the atomic counter keeps threads apart.
    static std::atomic<unsigned> counter{0};
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = folder + "/" + TempPrefix(name) + std::to_string(::getpid()) + "." + std::to_string(counter++) +
               ".tmp";
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // O_EXCL refuses a name already taken, and the next number is tried, up to 100 times. Any
        // other error would only repeat, so it ends the loop.
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        LogFailure("create a temporary file for", path, errno);
        return false;
    }
    // The data must reach the disk before the rename does, or a power cut could leave the new name
    // on an incomplete file.
    bool ok = WriteFully(fd, data) && ::fsync(fd) == 0;
    int error = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        LogFailure("write", path, error);
        return false;
    }
    // The target already has its new contents here; false now means only that the rename may not
    // survive a power cut.
    if (int syncError = SyncFolder(folder); syncError != 0) {
        LogFailure("flush the folder of", path, syncError);
        return false;
    }
    return true;
}

bool Files::Exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

// A file that was not there gives false without a log line, since fs::remove does not treat that
// as an error.
bool Files::Delete(const std::string& path) {
    std::error_code ec;
    bool removed = fs::remove(path, ec);
    if (ec) LogFailure("delete", path, ec.value());
    return removed;
}

bool Files::Rename(const std::string& from, const std::string& to) {
    if (::rename(from.c_str(), to.c_str()) == 0) return true;
    // The joined text closes and reopens the quotes LogFailure puts around a path, giving: cannot
    // rename 'a' to 'b'.
    LogFailure("rename", from + "' to '" + to, errno);
    return false;
}

// A folder that cannot be opened gives an empty list, and an error part way ends the list with the
// names found so far.
std::vector<std::string> Files::ListByPrefix(const std::string& folder, std::string_view namePrefix) {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        // Kept apart from `ec`, so one entry whose type cannot be read is skipped without ending
        // the loop.
        std::error_code typeError;
        if (name.starts_with(namePrefix) && it->is_regular_file(typeError)) names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<Files::TimePoint> Files::GetLastWriteTime(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    auto sinceEpoch = std::chrono::seconds(st.st_mtim.tv_sec) + std::chrono::nanoseconds(st.st_mtim.tv_nsec);
    return TimePoint(std::chrono::duration_cast<TimePoint::duration>(sinceEpoch));
}

bool Files::SetLastWriteTime(const std::string& path, TimePoint time) {
    using namespace std::chrono;
    const nanoseconds sinceEpoch = duration_cast<nanoseconds>(time.time_since_epoch());
    // A time 250 ms before 1970 becomes -1 whole second plus 750,000,000 ns.
    const seconds whole = floor<seconds>(sinceEpoch);  // floor keeps tv_nsec in [0, 1e9) before 1970
    timespec times[2]{};
    times[0].tv_nsec = UTIME_OMIT;  // access time unchanged
    times[1].tv_sec = static_cast<time_t>(whole.count());
    times[1].tv_nsec = static_cast<long>((sinceEpoch - whole).count());
    if (::utimensat(AT_FDCWD, path.c_str(), times, 0) == 0) return true;
    LogFailure("set the write time of", path, errno);
    return false;
}

// None for folders and other entries that are not regular files, as well as for missing paths.
std::optional<std::uint64_t> Files::FileSize(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return static_cast<std::uint64_t>(st.st_size);
}

bool Files::CreateFolder(const std::string& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    if (fs::is_directory(path, ec)) return true;
    // is_directory has overwritten `ec` by now and reports no error when a plain file occupies the
    // path, so EEXIST stands in as the reason.
    LogFailure("create the folder", path, ec ? ec.value() : EEXIST);
    return false;
}

}  // namespace engine
