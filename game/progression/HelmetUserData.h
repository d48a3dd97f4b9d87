#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/progression/HelmetThemes.h"
#include "game/progression/Helmets.h"

namespace game {

/// The player's theme flags per hoverboard: which themes are owned, switched on and seen. Held by the
/// profile and stored as text; boards and themes keep the order in which they were first recorded.
class HelmetUserData {
public:
    /// The flags of one theme.
    struct UserData {
        bool ownsTheme = false;
        bool isThemeActive = false;
        bool themeHasBeenSeen = false;
        /// owns:active:seen, each "True" or "False".
        std::string ToString() const;
    };
    using ThemeFlags = std::vector<std::pair<HelmetThemes::ThemeIdentifier, UserData>>;
    /// Themes recorded per hoverboard at most (what the stored text can hold).
    static constexpr std::size_t kMaxThemesPerHelm = 2;
    using BoardFlags = std::vector<std::pair<Helmets::HelmType, ThemeFlags>>;

    /// From the stored customization text (empty: no data). Items that cannot be read are logged and
    /// skipped; the rest is kept. Not dirty.
    explicit HelmetUserData(std::string_view text = {});

    /// True after any change (a refused activation included); stays true for the object's life.
    bool IsDirty() const { return dirty_; }

    bool IsThemeOwned(Helmets::HelmType helm, HelmetThemes::ThemeIdentifier theme) const;
    /// False for `none`, a board without recorded themes and a theme not recorded.
    bool IsThemeActive(Helmets::HelmType helm, HelmetThemes::ThemeIdentifier theme) const;
    bool HasThemeBeenSeen(Helmets::HelmType helm, HelmetThemes::ThemeIdentifier theme) const;

    /// Marks the theme owned (a new entry is owned, not active, seen); `none` is refused with the error
    /// "Trying to acquire an invalid theme.", and so is a third theme for one hoverboard.
    void SetThemeOwned(Helmets::HelmType helm, HelmetThemes::ThemeIdentifier theme);
    /// Switches an owned theme on or off; anything else is refused with an error (still dirty).
    void SetThemeActive(Helmets::HelmType helm, HelmetThemes::ThemeIdentifier theme, bool active);
    /// Sets the seen flag (a new entry is not owned, not active; a third theme for one hoverboard is refused).
    void SetThemeSeen(Helmets::HelmType helm, HelmetThemes::ThemeIdentifier theme, bool seen);

    /// The stored customization text: board=theme#owns:active:seen,...;board=...
    std::string UserDataToString() const;

    const BoardFlags& boards() const { return userData_; }

private:
    const UserData* FindFlags(Helmets::HelmType helm, HelmetThemes::ThemeIdentifier theme) const;
    /// The theme's flags, added with initial when missing; none (logged) when the board is full.
    UserData* Entry(Helmets::HelmType helm, HelmetThemes::ThemeIdentifier theme, const UserData& initial);
    void ReadItem(std::string_view item);

    BoardFlags userData_;
    bool dirty_ = false;
};

}  // namespace game
