/*
 * Finds text assets by a path that is first split into clean components. The same components form
 * the lower-case key for in-memory assets and the steps of a walk through the folders below the
 * content root. Memory is searched first, then the disk, both with the same list of suffixes. The
 * root and the in-memory assets live in one static state.
 */
#include "engine/io/Resources.h"

#include <cstdlib>
#include <filesystem>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

struct ResourceState {
    std::string root;
    // Tells a root that was set or worked out from one still to be determined by `ContentRoot`.
    bool rootKnown = false;
    std::unordered_map<std::string, std::string> overrides;  // by lower-case normalized path
};
ResourceState& State() {
    static ResourceState s;
    return s;
}

std::string DefaultContentRoot() {
    // A variable that is set but empty counts as not set.
    if (const char* dir = std::getenv("LANERUNNER_CONTENT_DIR"); dir && *dir) return dir;
#ifdef LR_SOURCE_CONTENT_DIR
    return LR_SOURCE_CONTENT_DIR;
#else
    return "content";
#endif
}

// Changes A to Z only, whatever the locale; the bytes of other UTF-8 characters must match
// exactly.
char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    return true;
}

// The path's components without empty and "." ones; none when one of them is "..".
std::optional<std::vector<std::string>> Components(std::string_view path) {
    std::vector<std::string> parts;
    while (!path.empty()) {
        // Both slashes separate, and empty parts are dropped: "/Text//./EnvData" gives "Text" and
        // "EnvData", so a leading slash still means below the root.
        std::size_t end = path.find_first_of("/\\");
        std::string_view part = path.substr(0, end);
        path = end == std::string_view::npos ? std::string_view() : path.substr(end + 1);
        if (part == "..") return std::nullopt;
        if (!part.empty() && part != ".") parts.emplace_back(part);
    }
    return parts;
}

// "Text\EnvData" and "text/envdata" both become "text/envdata".
std::string OverrideKey(const std::vector<std::string>& parts) {
    std::string key;
    for (const std::string& part : parts) {
        if (!key.empty()) key += '/';
        for (char c : part) key += LowerAscii(c);
    }
    return key;
}

// The file that the components name under root: each component is taken as spelled when that exists,
// else the entry of the same name in another letter case (the first in name order, when several are).
std::optional<fs::path> Locate(const fs::path& root, const std::vector<std::string>& parts) {
    fs::path current = root;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // Only the last component may be a file; those before it must be folders.
        const bool wantFile = i + 1 == parts.size();
        const auto fits = [wantFile](const fs::path& p) {
            std::error_code typeError;
            return wantFile ? fs::is_regular_file(p, typeError) : fs::is_directory(p, typeError);
        };
        fs::path next = current / parts[i];
        if (!fits(next)) {
            std::optional<std::string> match;
            std::error_code ec;
            for (fs::directory_iterator it(current, ec), end; !ec && it != end; it.increment(ec)) {
                std::string name = it->path().filename().string();
                // Folders are listed in no fixed order, so the smallest name is kept to make the
                // choice repeatable: for "envdata.json", "ENVDATA.json" wins over "EnvData.json".
                if (EqualsIgnoringCase(name, parts[i]) && fits(it->path()) && (!match || name < *match))
                    match = std::move(name);
            }
            if (!match) return std::nullopt;
            next = current / *match;
        }
        current = std::move(next);
    }
    return current;
}

constexpr std::string_view kSuffixes[] = {"", ".json", ".txt"};

}  // namespace

void Resources::SetContentRoot(std::string path) {
    // Must read the path before the next line moves it away. With an empty path the next
    // `ContentRoot` call works out the default again.
    State().rootKnown = !path.empty();
    State().root = std::move(path);
}

const std::string& Resources::ContentRoot() {
    ResourceState& s = State();
    if (!s.rootKnown) {
        s.root = DefaultContentRoot();
        s.rootKnown = true;
    }
    return s.root;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    std::optional<std::vector<std::string>> parts = Components(path);
    if (!parts) {
        Log::Error("Resources: refusing the asset path '" + std::string(path) + "' (it leaves the content folder)");
        return std::nullopt;
    }
    // A path such as "" or "./" has no components; it skips the search, which needs a last one,
    // and ends in the warning.
    if (!parts->empty()) {
        const std::string key = OverrideKey(*parts);
        // All suffixes are tried in memory before any file, so an added "Text/EnvData.txt" hides a
        // file "Text/EnvData".
        for (std::string_view suffix : kSuffixes) {
            auto it = State().overrides.find(key + std::string(suffix));
            if (it != State().overrides.end()) return it->second;
        }
        // Kept apart because each round rewrites the last component: the second suffix must give
        // "EnvData.json" and the third "EnvData.txt", not "EnvData.json.txt".
        const std::string last = parts->back();
        for (std::string_view suffix : kSuffixes) {
            parts->back() = last + std::string(suffix);
            if (std::optional<fs::path> file = Locate(ContentRoot(), *parts)) {
                std::optional<std::string> text = Files::ReadAll(file->string());
                if (text && text->starts_with("\xEF\xBB\xBF")) text->erase(0, 3);
                // The first file found decides: when it cannot be read the answer is none, and
                // later suffixes are not tried.
                return text;
            }
        }
    }
    Log::Warning("Resources: text asset '" + std::string(path) + "' not found under '" + ContentRoot() + "'");
    return std::nullopt;
}

void Resources::AddText(std::string path, std::string text) {
    std::optional<std::vector<std::string>> parts = Components(path);
    if (!parts || parts->empty()) {
        Log::Error("Resources: cannot add an asset at '" + path + "'");
        return;
    }
    // The key keeps the extension, so text added as "Text/A.json" is found by
    // `LoadText("text/a")`. Adding the same path again replaces the text.
    State().overrides[OverrideKey(*parts)] = std::move(text);
}

void Resources::ClearOverrides() { State().overrides.clear(); }

}  // namespace engine
