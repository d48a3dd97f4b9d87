#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/io/Files.h"
#include "game/profile/BinaryReader.h"
#include "game/profile/BinaryWriter.h"
#include "game/profile/IoError.h"

namespace game {

/// The slot file store: keeps one byte payload as several verified copies in numbered slot files beside a
/// base path ("<path>.0", "<path>.1", ...), each checked on loading by a SHA-1 digest over a salt followed
/// by the payload. A save writes the slots after the newest copy and never touches the newest copy itself;
/// each slot file is replaced in one step (temporary file, flush, rename), so a crash leaves every file
/// either old or new. Loading takes the newest copy that verifies.
///
/// Slot file layout (32-bit little-endian integers): digest length, digest (SHA-1 of the salt's UTF-8 bytes
/// followed by the data), data length, data. Bytes after the data are ignored on loading.
///
/// Candidates of a base path: the files of its folder whose names begin with the base file name and either
/// equal it (the bare base file, except in slots-only mode) or end in "." and a decimal number (the slot),
/// newest write time first. "playerdata_old.3" so counts as slot 3 of "playerdata".
///
/// A copy is damaged when it was read and fails its check, or is larger than `kMaxCopyBytes` (then it is
/// not read at all); it is unreadable when it exists but cannot be read (no permission, an I/O error).
/// Unreadable copies are never written over: a save passes over them to the next slot.
///
/// Also carries the byte-stream codec of the profile's enum-keyed dictionaries and a few plain file
/// operations. Errors are thrown as documented per operation (`IoError` and its kinds; argument errors as
/// std::invalid_argument and std::out_of_range naming the argument).
class FileUtil {
public:
    using TimePoint = engine::Files::TimePoint;

    /// No payload comes near this; a larger slot file (sparse, or grown by a fault) is damaged.
    static constexpr std::uint64_t kMaxCopyBytes = std::uint64_t{64} << 20;

    /// One candidate file.
    struct FileEntry {
        std::string name;
        std::string fullPath;
        TimePoint lastWriteTime;
        /// -1 for the bare base file.
        int slot = -1;
    };

    /// What reading one copy found (see the class comment).
    enum class CopyState { Verified, Damaged, Unreadable, Missing };
    struct Copy {
        std::string path;
        CopyState state = CopyState::Missing;
        /// The payload of a verified copy.
        std::string data;
    };

    /// Writes data[offset, offset + length) (length -1: to the end) as verified copies. With redundancy or
    /// slots above 0 it writes redundancy + 1 slots, counting on from the newest copy's slot and wrapping at
    /// `slots` (no copy yet, the bare file or a slot beyond the count: 0, 1, ...); otherwise the bare path.
    /// A slot that cannot take the copy (an unreadable copy, which is kept, or a failed write) is logged and
    /// the next one is used, up to every slot but the newest copy's. The same for alternatePath when given.
    /// Copies dated in the future (a wrong clock) are first moved back so that the newest is one minute
    /// old; when one of them cannot be moved, all keep their times (logged) and the save goes on. Each
    /// written copy is dated after every other copy, as the file system's own write times are too coarse to
    /// order saves made in quick succession.
    /// Throws std::invalid_argument("path") for an empty path, std::out_of_range("offset" / "length") for a
    /// bad range, IoError when the copy would be larger than `kMaxCopyBytes` (it could not be loaded back)
    /// and IoError "All attempts to write failed" when no copy was written.
    static void Save(const std::string& path, std::string_view data, std::string_view secret, int offset = 0,
                     int length = -1, int redundancy = 0, int slots = 0, const std::string& alternatePath = {},
                     int alternateRedundancy = 0, int alternateSlots = 0);

    /// The payload of the newest copy that verifies: the candidates of path, then those of alternatePath;
    /// with an alternate path and useLastModifiedPathIfNoSlots, only slot files count as candidates there
    /// and the two bare files (newest first) are tried last. Throws std::invalid_argument("path") for an empty
    /// path, FileNotFoundError when there is no candidate, and IoError "File is corrupt along with all
    /// redundant files" when none verifies. Every copy that fails is logged.
    static std::string Load(const std::string& path, std::string_view secret, const std::string& alternatePath = {},
                            bool useLastModifiedPathIfNoSlots = false);
    /// Every copy that verifies, in the order `Load` tries them (newest first), one entry per file (the two
    /// copies of one save are normally equal). Lets a caller whose newest payload turns out unusable fall
    /// back to older ones. Empty when there is none; never throws.
    static std::vector<std::string> LoadAllVerified(const std::string& path, std::string_view secret,
                                                    const std::string& alternatePath = {},
                                                    bool useLastModifiedPathIfNoSlots = false);
    /// Every candidate, read, in the order `Load` tries them; each copy that does not verify is logged.
    /// Never throws.
    static std::vector<Copy> ReadCopies(const std::string& path, std::string_view secret,
                                        const std::string& alternatePath = {},
                                        bool useLastModifiedPathIfNoSlots = false);
    /// Renames every candidate of path (slots and bare file) to its name + ".corrupt-<unix seconds>" (with
    /// "-2", "-3" ... added if that name is taken), so that no later save can overwrite it and no load
    /// takes it. Never deletes. Answers how many files were moved; failures are logged.
    static int MoveSlotFilesAside(const std::string& path);
    /// The same for the given files only.
    static int MoveFilesAside(const std::vector<std::string>& files);

    /// Reads one slot file and checks it. Never throws.
    static Copy ReadCopy(const std::string& path, std::string_view secretBytes);
    /// The data of one slot file when its digest matches (salt bytes, then data); none otherwise (missing,
    /// unreadable or too large file, bad lengths, wrong digest). Never throws.
    static std::optional<std::string> TryLoadFile(const std::string& path, std::string_view secretBytes);
    /// The same check on the bytes of a slot file.
    static std::optional<std::string> ReadContainer(std::string_view fileBytes, std::string_view secretBytes);
    /// The bytes of a slot file holding data.
    static std::string BuildContainer(std::string_view data, std::string_view secret);

    /// The candidates of a base path, newest first (see the class comment); empty when the folder is
    /// missing. Copies with equal write times come larger slot first, the bare file last.
    static std::vector<FileEntry> GetFilesForPath(const std::string& path, bool slotsOnly);
    /// The slot of the newest candidate; -1 when there is none or it is the bare base file. With
    /// fixTimestamps, copies dated in the future are first moved back (see `Save`; throws IoError when a
    /// write time cannot be changed).
    static int GetMostRecentSlot(const std::string& path, bool fixTimestamps);
    /// The non-negative decimal number after the last "." of the file name; -1 when there is none.
    static int GetSlotForPath(std::string_view path);

    /// True when both are null; false when only one is; else equal lengths and elements.
    template <typename T>
    static bool ArraysAreEqual(const std::vector<T>* a, const std::vector<T>* b) {
        if (a == nullptr || b == nullptr) return a == b;
        return *a == *b;
    }

    /// A dictionary keyed by an enumeration whose members are numbered 0, 1, 2 ..., in its own order
    /// (insertion order; a key set again keeps its place).
    template <typename E, typename V>
    using EnumDictionary = std::vector<std::pair<E, V>>;
    /// Member names by number; an empty name marks a number that is no member.
    using EnumNames = std::span<const std::string_view>;

    /// int32 count, then (member name, text) pairs in dictionary order. Throws IoError "Key is not enum
    /// constant" for a key with no name.
    template <typename E>
    static void WriteEnumStringDictionary(BinaryWriter& writer, const EnumDictionary<E, std::string>& dictionary,
                                          EnumNames names) {
        writer.WriteInt32(static_cast<std::int32_t>(dictionary.size()));
        for (const auto& [key, value] : dictionary) {
            writer.WriteString(MemberName(static_cast<long long>(key), names));
            writer.WriteString(value);
        }
    }
    /// Pairs whose name is no member (exact case) are dropped; a later pair replaces an earlier one of the
    /// same key. Throws EndOfStreamError / IoError for a short or malformed stream.
    template <typename E>
    static EnumDictionary<E, std::string> ReadEnumStringDictionary(BinaryReader& reader, EnumNames names) {
        EnumDictionary<E, std::string> dictionary;
        const std::int32_t count = ReadCount(reader);
        for (std::int32_t i = 0; i < count; ++i) {
            std::string name = reader.ReadString();
            std::string value = reader.ReadString();
            if (const int member = FindMember(name, names, false); member >= 0)
                SetPair(dictionary, static_cast<E>(member), std::move(value));
        }
        return dictionary;
    }
    /// int32 count, then (member name, int32) pairs in dictionary order. Throws as the text variant.
    template <typename E>
    static void WriteEnumIntDictionary(BinaryWriter& writer, const EnumDictionary<E, std::int32_t>& dictionary,
                                       EnumNames names) {
        writer.WriteInt32(static_cast<std::int32_t>(dictionary.size()));
        for (const auto& [key, value] : dictionary) {
            writer.WriteString(MemberName(static_cast<long long>(key), names));
            writer.WriteInt32(value);
        }
    }
    /// Names are matched ignoring case; a name that is no member throws IoError, failing the whole read.
    template <typename E>
    static EnumDictionary<E, std::int32_t> ReadEnumIntDictionary(BinaryReader& reader, EnumNames names) {
        EnumDictionary<E, std::int32_t> dictionary;
        const std::int32_t count = ReadCount(reader);
        for (std::int32_t i = 0; i < count; ++i) {
            std::string name = reader.ReadString();
            const std::int32_t value = reader.ReadInt32();
            const int member = FindMember(name, names, true);
            if (member < 0) throw IoError("Requested value '" + name + "' was not found");
            SetPair(dictionary, static_cast<E>(member), value);
        }
        return dictionary;
    }
    /// int32 count, then (key, value) text pairs.
    static void WriteStringStringDictionary(BinaryWriter& writer,
                                            const std::vector<std::pair<std::string, std::string>>& dictionary);
    static std::vector<std::pair<std::string, std::string>> ReadStringStringDictionary(BinaryReader& reader);

    /// The whole file; throws FileNotFoundError when it is missing and IoError when it cannot be read.
    static std::string ReadAllBytes(const std::string& filename);
    /// Creates or truncates the file and writes all bytes; throws IoError on failure.
    static void WriteAllBytes(const std::string& filename, std::string_view bytes);
    /// Throws FileNotFoundError when the file is gone.
    static TimePoint GetLastWriteTimeUtc(const FileEntry& file);
    /// Throws IoError when the time cannot be set.
    static void SetLastWriteTimeUtc(const FileEntry& file, TimePoint time);

private:
    static std::string_view MemberName(long long value, EnumNames names);
    /// The member number of name, -1 when it is none.
    static int FindMember(std::string_view name, EnumNames names, bool ignoreCase);
    static std::int32_t ReadCount(BinaryReader& reader);

    template <typename E, typename V>
    static void SetPair(EnumDictionary<E, V>& dictionary, E key, V value) {
        for (auto& pair : dictionary) {
            if (pair.first == key) {
                pair.second = std::move(value);
                return;
            }
        }
        dictionary.emplace_back(key, std::move(value));
    }
};

}  // namespace game
