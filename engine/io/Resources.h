#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Text assets (catalogues, localized strings) by path under the content folder: "Text/EnvData" is
/// `<ContentRoot()>/Text/EnvData`, else the same with ".json", else with ".txt" appended. Letter case in
/// the path does not matter. Used from the main thread only.
class Resources {
public:
    /// An empty path restores the default.
    static void SetContentRoot(std::string path);
    /// `$LANERUNNER_CONTENT_DIR`, else the source tree's content folder the build names, else "content".
    static const std::string& ContentRoot();

    /// The asset's text (a leading UTF-8 byte order mark removed). An asset added with `AddText` comes
    /// first. None for a missing asset (logged as a warning naming the path) and for a path with a ".."
    /// component (logged as an error).
    static std::optional<std::string> LoadText(std::string_view path);

    /// Provides an in-memory asset that hides any file of the same path (tests, tools).
    static void AddText(std::string path, std::string text);
    static void ClearOverrides();

    /// Nothing is cached, so there is nothing to release; kept for callers written against asset caches.
    static void UnloadUnusedAssets() {}
};

}  // namespace engine
