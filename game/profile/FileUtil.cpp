/*
 * Saves a block of bytes as one or more checked copies and loads back the newest copy that passes
 * its check. A save packs the data with a digest over secret and data, finds the newest copy by
 * write time and, where slots are in use, writes to slots other than that one. A load goes through
 * the copies in order and takes the first whose digest matches. Write times therefore carry the
 * order: FindNewest corrects future ones and WriteCopies dates new copies after the latest.
 * Further helpers move files aside, store string dictionaries and look up enum names.
 */
#include "game/profile/FileUtil.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <stdexcept>

#include "engine/core/Log.h"
#include "game/profile/CheckEncoding.h"

namespace game {

namespace {

using Clock = std::chrono::system_clock;

struct PathParts {
    std::string folder;  // for listing
    std::string prefix;  // what goes before a file name to make a path like the caller's
    std::string name;
};

// "save/game.dat" gives "save", "save/" and "game.dat"; "/game.dat" gives "/", "/" and "game.dat";
// a bare "game.dat" is listed in "." but gets an empty prefix, so the paths built from it look
// like the caller's.
PathParts Split(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return {".", "", path};
    return {slash == 0 ? std::string("/") : path.substr(0, slash), path.substr(0, slash + 1), path.substr(slash + 1)};
}

// Changes ASCII letters only, so the comparison does not depend on the locale and other UTF-8
// bytes must match exactly.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return Lower(x) == Lower(y);
           });
}

// Reads the lowest byte first on any machine. The caller makes sure that four bytes are present at
// `pos`. The cast to unsigned char keeps bytes from 0x80 up from spreading their sign into the
// higher bits.
std::int32_t ReadInt32At(std::string_view bytes, std::size_t pos) {
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i)
        bits |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[pos + i])) << (8 * i);
    return static_cast<std::int32_t>(bits);
}

// Counterpart of ReadInt32At, with the same byte order. The shifts work on the unsigned form, so
// negative values keep their bit pattern.
void AppendInt32(std::string& out, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>((bits >> shift) & 0xFF);
}

// The digest covers the salt followed directly by the data. Without a salt the data is hashed
// where it lies, which saves a joined copy.
std::string Digest(std::string_view salt, std::string_view data) {
    if (salt.empty()) return CheckEncoding::ComputeSHA1(data);
    std::string input;
    input.reserve(salt.size() + data.size());
    input.append(salt).append(data);
    return CheckEncoding::ComputeSHA1(input);
}

// Slot -1 stands both for the bare file and for no copy at all; an empty `time` tells the second
// case from the first.
struct NewestCopy {
    int slot = -1;
    std::optional<Clock::time_point> time;
};

// The newest candidate of path; with fixTimestamps, copies dated in the future are first moved back so
// that the newest is one minute old, keeping their order (a clock that was set wrong must not keep an old
// copy newest against every later save). A copy whose time cannot be changed (another user's file) must
// not stop saving: every copy then keeps its time, so that the order stays as it was, and new copies are
// dated after the newest.
NewestCopy FindNewest(const std::string& path, bool fixTimestamps) {
    std::vector<FileUtil::FileEntry> files = FileUtil::GetFilesForPath(path, false);
    if (files.empty()) return {};
    const Clock::time_point now = Clock::now();
    if (fixTimestamps && files.front().lastWriteTime > now) {
        // With the newest copy 10 minutes ahead the shift is 11 minutes: that copy lands one
        // minute in the past, and one dated 3 minutes ahead lands 8 minutes in the past. One shift
        // for the whole list keeps the distances between copies.
        const Clock::duration shift = (files.front().lastWriteTime - now) + std::chrono::minutes(1);
        for (std::size_t i = 0; i < files.size(); ++i) {
            if (engine::Files::SetLastWriteTime(files[i].fullPath, files[i].lastWriteTime - shift)) continue;
            // Only the entries before i have been changed on disk, and the list still holds their
            // old times, so these are written back.
            for (std::size_t k = 0; k < i; ++k)
                engine::Files::SetLastWriteTime(files[k].fullPath, files[k].lastWriteTime);
            engine::Log::Warning("FileUtil: the write time of " + files[i].fullPath +
                                 " cannot be changed; the copies dated in the future keep their times");
            return {files.front().slot, files.front().lastWriteTime};
        }
        // Brings the list in step with the disk, since the time returned below is the one new
        // copies are dated after.
        for (FileUtil::FileEntry& file : files) file.lastWriteTime -= shift;
    }
    return {files.front().slot, files.front().lastWriteTime};
}

// The files a save may write, in the order it tries them: the slots after the newest copy, wrapping at
// `slots`, and never the newest copy's own; the first redundancy + 1 are the ones a save normally takes.
std::vector<std::string> TargetsFor(const std::string& path, int redundancy, int slots, const NewestCopy& newest) {
    std::vector<std::string> targets;
    // Without slots and redundancy there is one file, the path itself, and a save replaces it.
    if (redundancy <= 0 && slots <= 0) {
        targets.push_back(path);
        return targets;
    }
    // With more slots than copies wanted, the surplus targets serve as fallbacks when an earlier
    // one cannot be written.
    const long long count = std::max(slots, redundancy + 1);
    long long slot = newest.slot;
    for (long long i = 0; i < count; ++i) {
        // With 3 slots and the newest copy in slot 1, the walk gives 2, then 0, and stops on
        // reaching 1. With no numbered copy yet it starts from -1 and gives 0, 1, 2. A newest slot
        // beyond the range, say 7, wraps to 0.
        slot = slot + 1 < slots ? slot + 1 : 0;
        if (slot == newest.slot) break;
        const std::string target = path + "." + std::to_string(slot);
        // Ends the walk once it has come round. This happens when more copies are wanted than
        // there are slots, for example with redundancy but no slots, where the slot number stays
        // at 0.
        if (std::find(targets.begin(), targets.end(), target) != targets.end()) break;
        targets.push_back(target);
    }
    return targets;
}

// Writes `wanted` of the targets, in order, each in one step, and dates each written copy after every other
// copy of its path. The file system stamps writes from a coarse clock (several saves can share one time),
// and the newest copy is found by time. A target holding a copy that cannot be read is kept as it is: it
// may be the only trace of a player's progress.
int WriteCopies(const std::vector<std::string>& targets, std::size_t wanted, std::optional<Clock::time_point> latest,
                std::string_view container) {
    std::size_t written = 0;
    for (const std::string& target : targets) {
        // Counts successes, not attempts, so a skipped or failed target is made up for by the next
        // one while targets remain.
        if (written == wanted) break;
        if (engine::Files::Exists(target) && !engine::Files::CanRead(target)) {
            engine::Log::Warning("FileUtil: the copy " + target +
                                 " cannot be read; it is kept and the next slot is used");
            continue;
        }
        if (!engine::Files::WriteAllDurable(target, container)) {
            engine::Log::Warning("FileUtil: could not write the copy " + target + "; trying the next one");
            continue;
        }
        ++written;
        Clock::time_point stamp = Clock::now();
        // `latest` moves on with each copy written, so redundant copies of one save also get
        // rising times. If the clock has not passed the latest time, one microsecond more is
        // enough to keep the order.
        if (latest && stamp <= *latest) stamp = *latest + std::chrono::microseconds(1);
        engine::Files::SetLastWriteTime(target, stamp);
        latest = stamp;
    }
    return static_cast<int>(written);
}

// Uses the same test as TargetsFor for the single-file case. Redundancy counts the copies beyond
// the first, so 2 asks for three files, and a negative value counts as 0.
std::size_t CopiesWanted(int redundancy, int slots) {
    return redundancy <= 0 && slots <= 0 ? 1 : static_cast<std::size_t>(std::max(redundancy, 0)) + 1;
}

// Logs the two states in which a file is present but gives no data; Verified and Missing pass
// silently.
void LogPassedOver(const FileUtil::Copy& copy) {
    if (copy.state == FileUtil::CopyState::Damaged)
        engine::Log::Warning("FileUtil: the copy " + copy.path + " failed its check; trying the next one");
    if (copy.state == FileUtil::CopyState::Unreadable)
        engine::Log::Warning("FileUtil: the copy " + copy.path + " cannot be read; it is left where it is");
}

// Every file Load tries, in its order.
std::vector<std::string> LoadOrder(const std::string& path, const std::string& alternatePath,
                                   bool useLastModifiedPathIfNoSlots) {
    const bool hasAlternate = !alternatePath.empty();
    // The flag matters only together with an alternate path. Otherwise the bare file is listed
    // among the slots and takes its place by write time.
    const bool slotsOnly = useLastModifiedPathIfNoSlots && hasAlternate;
    std::vector<std::string> order;
    for (const FileUtil::FileEntry& file : FileUtil::GetFilesForPath(path, slotsOnly)) order.push_back(file.fullPath);
    if (hasAlternate) {
        for (const FileUtil::FileEntry& file : FileUtil::GetFilesForPath(alternatePath, slotsOnly))
            order.push_back(file.fullPath);
    }
    // The listings above left out the bare files of both paths, so adding them here does not try a
    // file twice. They come after the slot files even when they are newer.
    if (hasAlternate && useLastModifiedPathIfNoSlots) {
        std::vector<std::pair<Clock::time_point, std::string>> bare;
        for (const std::string& p : {path, alternatePath})
            if (std::optional<Clock::time_point> time = engine::Files::GetLastWriteTime(p)) bare.emplace_back(*time, p);
        // A stable sort keeps the main path ahead of the alternate one when both files have the
        // same time.
        std::stable_sort(bare.begin(), bare.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        for (auto& [time, p] : bare) order.push_back(std::move(p));
    }
    return order;
}

}  // namespace

void FileUtil::Save(const std::string& path, std::string_view data, std::string_view secret, int offset, int length,
                    int redundancy, int slots, const std::string& alternatePath, int alternateRedundancy,
                    int alternateSlots) {
    if (path.empty()) throw std::invalid_argument("path");
    if (offset < 0) throw std::out_of_range("offset");
    const long long size = static_cast<long long>(data.size());
    // A length of -1 means up to the end: 10 bytes from offset 4 give 6. Offset 12 would give -2,
    // which the next test refuses along with other negative lengths. The wide type keeps offset +
    // count from overflowing.
    const long long count = length == -1 ? size - offset : length;
    if (count < 0 || offset + count > size) throw std::out_of_range("length");
    // Digest length, a SHA-1 digest, data length, the data: a copy the loader would refuse is not written.
    if (static_cast<std::uint64_t>(count) + 28 > kMaxCopyBytes)
        throw IoError("A copy of " + std::to_string(count) + " bytes would be too large to load back");
    const std::string container =
        BuildContainer(data.substr(static_cast<std::size_t>(offset), static_cast<std::size_t>(count)), secret);

    // The container is complete and both target lists are made before the first write, so bad
    // arguments or an oversized block leave the existing copies as they were.
    const NewestCopy newest = FindNewest(path, true);
    const std::vector<std::string> targets = TargetsFor(path, redundancy, slots, newest);
    NewestCopy alternateNewest;
    std::vector<std::string> alternateTargets;
    if (!alternatePath.empty()) {
        alternateNewest = FindNewest(alternatePath, true);
        alternateTargets = TargetsFor(alternatePath, alternateRedundancy, alternateSlots, alternateNewest);
    }
    int written = WriteCopies(targets, CopiesWanted(redundancy, slots), newest.time, container);
    written += WriteCopies(alternateTargets, CopiesWanted(alternateRedundancy, alternateSlots), alternateNewest.time,
                           container);
    // Fewer copies than asked for is no error; one written copy on either path is enough for the
    // save to succeed.
    if (written == 0) throw IoError("All attempts to write failed");
}

std::string FileUtil::Load(const std::string& path, std::string_view secret, const std::string& alternatePath,
                           bool useLastModifiedPathIfNoSlots) {
    if (path.empty()) throw std::invalid_argument("path");
    bool tried = false;
    for (const std::string& file : LoadOrder(path, alternatePath, useLastModifiedPathIfNoSlots)) {
        Copy copy = ReadCopy(file, secret);
        // The first copy that passes wins, so an older one is returned when the newer ones are
        // damaged or unreadable.
        if (copy.state == CopyState::Verified) return std::move(copy.data);
        // Separates two failures: nothing there at all, including files that vanished after the
        // listing, and files that are there but give no verified data.
        tried = tried || copy.state != CopyState::Missing;
        LogPassedOver(copy);
    }
    if (!tried) throw FileNotFoundError("No copy of " + path + " exists");
    throw IoError("File is corrupt along with all redundant files");
}

std::vector<std::string> FileUtil::LoadAllVerified(const std::string& path, std::string_view secret,
                                                   const std::string& alternatePath,
                                                   bool useLastModifiedPathIfNoSlots) {
    std::vector<std::string> payloads;
    // Keeps the order of ReadCopies, so the first payload is the one Load would return. An empty
    // path or no verified copy gives an empty list.
    for (Copy& copy : ReadCopies(path, secret, alternatePath, useLastModifiedPathIfNoSlots))
        if (copy.state == CopyState::Verified) payloads.push_back(std::move(copy.data));
    return payloads;
}

std::vector<FileUtil::Copy> FileUtil::ReadCopies(const std::string& path, std::string_view secret,
                                                 const std::string& alternatePath,
                                                 bool useLastModifiedPathIfNoSlots) {
    std::vector<Copy> copies;
    if (path.empty()) return copies;
    try {
        for (const std::string& file : LoadOrder(path, alternatePath, useLastModifiedPathIfNoSlots)) {
            Copy copy = ReadCopy(file, secret);
            if (copy.state == CopyState::Missing) continue;  // gone since the listing
            LogPassedOver(copy);
            copies.push_back(std::move(copy));
        }
    } catch (const std::exception& e) {
        // A failure is logged and not passed on; the caller gets the copies read up to that point.
        engine::Log::Error(std::string("FileUtil: the copies of ") + path + " cannot be listed: " + e.what());
    }
    return copies;
}

int FileUtil::MoveSlotFilesAside(const std::string& path) {
    if (path.empty()) return 0;
    std::vector<std::string> files;
    // The listing includes the bare file as well as the slots, and it is finished before the first
    // rename changes the folder.
    for (const FileEntry& file : GetFilesForPath(path, false)) files.push_back(file.fullPath);
    return MoveFilesAside(files);
}

int FileUtil::MoveFilesAside(const std::vector<std::string>& files) {
    // Taken once, so that files moved in one call share the same number in their new names.
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(Clock::now().time_since_epoch()).count();
    int moved = 0;
    for (const std::string& file : files) {
        // The new ending is not a plain number, so GetSlotForPath answers -1 for it and later
        // listings no longer take the file for a copy.
        const std::string base = file + ".corrupt-" + std::to_string(seconds);
        std::string target = base;
        // A name already taken, as after a second move within the same second, gets "-2", then
        // "-3" and so on, so an earlier file is not replaced.
        for (int n = 2; engine::Files::Exists(target); ++n) target = base + "-" + std::to_string(n);
        if (engine::Files::Rename(file, target)) {
            ++moved;
            engine::Log::Warning("FileUtil: moved " + file + " aside as " + target);
        }
    }
    return moved;
}

FileUtil::Copy FileUtil::ReadCopy(const std::string& path, std::string_view secretBytes) {
    // Starts as Unreadable, so the case for an unreadable file can return it unchanged.
    Copy copy{path, CopyState::Unreadable, {}};
    try {
        std::string bytes;
        switch (engine::Files::ReadAtMost(path, kMaxCopyBytes, bytes)) {
            case engine::Files::ReadStatus::Missing: copy.state = CopyState::Missing; return copy;
            case engine::Files::ReadStatus::Unreadable: return copy;
            // Save refuses to write a container above this same bound, so a larger file counts as
            // damaged and is not loaded into memory.
            case engine::Files::ReadStatus::TooLarge: copy.state = CopyState::Damaged; return copy;
            case engine::Files::ReadStatus::Ok: break;
        }
        std::optional<std::string> data = ReadContainer(bytes, secretBytes);
        copy.state = data ? CopyState::Verified : CopyState::Damaged;
        if (data) copy.data = std::move(*data);
    } catch (const std::exception&) {
        // Memory ran out for a copy within the bound: nothing says it is damaged.
        copy.state = CopyState::Unreadable;
    }
    return copy;
}

std::optional<std::string> FileUtil::TryLoadFile(const std::string& path, std::string_view secretBytes) {
    Copy copy = ReadCopy(path, secretBytes);
    // Missing, damaged and unreadable all become none here; a caller that must tell them apart
    // needs ReadCopy.
    if (copy.state != CopyState::Verified) return std::nullopt;
    return std::move(copy.data);
}

std::optional<std::string> FileUtil::ReadContainer(std::string_view fileBytes, std::string_view secretBytes) {
    // A length that runs past the end takes the bytes present; the digest then decides.
    std::size_t pos = 0;
    if (fileBytes.size() < 4) return std::nullopt;
    const std::int32_t digestLength = ReadInt32At(fileBytes, pos);
    pos += 4;
    if (digestLength < 0) return std::nullopt;
    const std::string_view digest = fileBytes.substr(pos, static_cast<std::size_t>(digestLength));
    // Moves on by the bytes really taken, not by the stored length. `pos` therefore stays within
    // the file, and the subtraction in the next test cannot wrap around.
    pos += digest.size();
    if (fileBytes.size() - pos < 4) return std::nullopt;
    const std::int32_t dataLength = ReadInt32At(fileBytes, pos);
    pos += 4;
    if (dataLength < 0) return std::nullopt;
    const std::string_view data = fileBytes.substr(pos, static_cast<std::size_t>(dataLength));
    // Another secret fails here just as altered data does, so ReadCopy reports both as damaged.
    if (Digest(secretBytes, data) != digest) return std::nullopt;
    return std::string(data);
}

std::string FileUtil::BuildContainer(std::string_view data, std::string_view secret) {
    const std::string digest = Digest(secret, data);
    std::string out;
    // The 8 bytes are the two length fields, one before the digest and one before the data.
    // ReadContainer expects exactly this order.
    out.reserve(8 + digest.size() + data.size());
    AppendInt32(out, static_cast<std::int32_t>(digest.size()));
    out.append(digest);
    AppendInt32(out, static_cast<std::int32_t>(data.size()));
    out.append(data);
    return out;
}

std::vector<FileUtil::FileEntry> FileUtil::GetFilesForPath(const std::string& path, bool slotsOnly) {
    std::vector<FileEntry> files;
    const PathParts parts = Split(path);
    if (parts.name.empty()) return files;
    for (std::string& name : engine::Files::ListByPrefix(parts.folder, slotsOnly ? parts.name + "." : parts.name)) {
        // The bare name is tested before the slot number, so a path whose own name ends in a
        // number, such as "save.1", still counts as the bare file and gets slot -1.
        const bool bare = !slotsOnly && EqualsIgnoreCase(name, parts.name);
        const int slot = bare ? -1 : GetSlotForPath(name);
        // Drops neighbours that merely share the beginning of the name, such as "game.dat.bak",
        // whose ending is no number.
        if (!bare && slot < 0) continue;
        // Has to be built before `name` is moved into the entry further down.
        std::string fullPath = parts.prefix + name;
        const std::optional<TimePoint> time = engine::Files::GetLastWriteTime(fullPath);
        if (!time) continue;  // gone since the listing
        files.push_back({std::move(name), std::move(fullPath), *time, slot});
    }
    // Newest first, which FindNewest and LoadOrder rely on. At equal times the higher slot comes
    // first and the bare file, with -1, last.
    std::sort(files.begin(), files.end(), [](const FileEntry& a, const FileEntry& b) {
        if (a.lastWriteTime != b.lastWriteTime) return a.lastWriteTime > b.lastWriteTime;
        return a.slot > b.slot;
    });
    return files;
}

int FileUtil::GetMostRecentSlot(const std::string& path, bool fixTimestamps) {
    return FindNewest(path, fixTimestamps).slot;
}

int FileUtil::GetSlotForPath(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    // Reads the digits after the last dot of the file name: "save/game.dat.12" gives 12, while
    // "game.dat" and "game." give -1. Dots in folder names do not count, because the folder is cut
    // off first.
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot + 1 == name.size()) return -1;
    long long slot = 0;
    for (char c : name.substr(dot + 1)) {
        if (c < '0' || c > '9') return -1;
        slot = slot * 10 + (c - '0');
        // Tested after each digit, so a long row of digits is refused before the wider type could
        // overflow.
        if (slot > std::numeric_limits<int>::max()) return -1;
    }
    return static_cast<int>(slot);
}

void FileUtil::WriteStringStringDictionary(BinaryWriter& writer,
                                           const std::vector<std::pair<std::string, std::string>>& dictionary) {
    // The count comes first, then key and value in turn, in the order of the list;
    // ReadStringStringDictionary depends on this layout.
    writer.WriteInt32(static_cast<std::int32_t>(dictionary.size()));
    for (const auto& [key, value] : dictionary) {
        writer.WriteString(key);
        writer.WriteString(value);
    }
}

std::vector<std::pair<std::string, std::string>> FileUtil::ReadStringStringDictionary(BinaryReader& reader) {
    std::vector<std::pair<std::string, std::string>> dictionary;
    const std::int32_t count = ReadCount(reader);
    for (std::int32_t i = 0; i < count; ++i) {
        // Key and value are read in separate statements because the order in which function
        // arguments are evaluated is not fixed, and the key stands first in the stream.
        std::string key = reader.ReadString();
        std::string value = reader.ReadString();
        SetPair(dictionary, std::move(key), std::move(value));
    }
    return dictionary;
}

std::string FileUtil::ReadAllBytes(const std::string& filename) {
    if (std::optional<std::string> bytes = engine::Files::ReadAll(filename)) return std::move(*bytes);
    // Looks for the file only after the read has failed, to choose between the two errors.
    if (!engine::Files::Exists(filename)) throw FileNotFoundError("Could not find file " + filename);
    throw IoError("Could not read file " + filename);
}

void FileUtil::WriteAllBytes(const std::string& filename, std::string_view bytes) {
    if (!engine::Files::WriteAll(filename, bytes)) throw IoError("Could not write file " + filename);
}

FileUtil::TimePoint FileUtil::GetLastWriteTimeUtc(const FileEntry& file) {
    // Asks the file system again, so the answer can differ from the time stored in the entry when
    // it was listed.
    if (std::optional<TimePoint> time = engine::Files::GetLastWriteTime(file.fullPath)) return *time;
    throw FileNotFoundError("Could not find file " + file.fullPath);
}

void FileUtil::SetLastWriteTimeUtc(const FileEntry& file, TimePoint time) {
    if (!engine::Files::SetLastWriteTime(file.fullPath, time))
        throw IoError("Could not set the write time of " + file.fullPath);
}

std::string_view FileUtil::MemberName(long long value, EnumNames names) {
    // The range is tested before the value is used as an index. An empty name marks a number
    // without a member and is refused like one out of range.
    if (value < 0 || value >= static_cast<long long>(names.size()) || names[static_cast<std::size_t>(value)].empty())
        throw IoError("Key is not enum constant");
    return names[static_cast<std::size_t>(value)];
}

int FileUtil::FindMember(std::string_view name, EnumNames names, bool ignoreCase) {
    // Exact matches are sought through the whole list before case is ignored: with "red" and "Red"
    // in it, "Red" finds the second. Unnamed entries are skipped, so an empty text matches nothing
    // and gives -1.
    for (std::size_t i = 0; i < names.size(); ++i)
        if (!names[i].empty() && names[i] == name) return static_cast<int>(i);
    if (ignoreCase) {
        for (std::size_t i = 0; i < names.size(); ++i)
            if (!names[i].empty() && EqualsIgnoreCase(names[i], name)) return static_cast<int>(i);
    }
    return -1;
}

std::int32_t FileUtil::ReadCount(BinaryReader& reader) {
    const std::int32_t count = reader.ReadInt32();
    // Zero is a valid count and gives an empty dictionary; a negative one can only come from a
    // stream that is not a dictionary or is misread.
    if (count < 0) throw IoError("Negative dictionary count in the stream");
    return count;
}

}  // namespace game
