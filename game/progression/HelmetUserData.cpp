/*
 * Keeps the player's hoverboard theme flags in memory and converts them to and from one line of
 * text. The constructor cuts the text into boards and hands each to ReadItem; UserDataToString
 * writes the same shape back, so the two must change together. Queries go through FindFlags, which
 * adds nothing, while SetThemeOwned and SetThemeSeen go through Entry, which adds what is missing.
 * SetThemeActive works only on entries that exist and are owned. The setters mark the object
 * dirty; reading the text does not.
 */
#include "game/progression/HelmetUserData.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "game/progression/RecordText.h"

namespace game {

using ThemeIdentifier = HelmetThemes::ThemeIdentifier;
using HelmType = Helmets::HelmType;

std::string HelmetUserData::UserData::ToString() const {
    return std::string(RecordText::FormatBool(ownsTheme)) + ":" + std::string(RecordText::FormatBool(isThemeActive)) +
           ":" + std::string(RecordText::FormatBool(themeHasBeenSeen));
}

HelmetUserData::HelmetUserData(std::string_view text) {
    if (text.empty()) return;
    for (std::string_view item : RecordText::Split(text, ';')) {
        // The try sits inside the loop so that an exception costs one board only; the items after
        // it are still read.
        try {
            ReadItem(item);
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("HelmetCustomizationData parse failed for item ERROR = ") + e.what());
        }
    }
}

// Reads one board, such as "miami=miamiTheme1#True:False:True". The themes are gathered in a local
// list that joins userData_ in the last statement, so a throw part-way leaves no half-read board
// behind.
void HelmetUserData::ReadItem(std::string_view item) {
    const std::size_t eq = item.find('=');
    if (eq == std::string_view::npos) throw std::invalid_argument("no '=' in '" + std::string(item) + "'");
    const std::string_view boardName = item.substr(0, eq);
    const std::string_view themeList = item.substr(eq + 1);
    const std::optional<HelmType> board = EnumNames<HelmType>::ParseIgnoreCase(boardName);
    if (!board) throw std::invalid_argument("'" + std::string(boardName) + "' is no hoverboard type");
    // FindFlags stops at the first entry of a board, so the flags of a second entry could not be
    // found. The repeated item is refused and the earlier one kept.
    for (const auto& [type, themes] : userData_)
        if (type == *board) throw std::invalid_argument("the hoverboard " + std::string(boardName) + " is given twice");
    if (themeList.empty()) return;

    const std::vector<std::string_view> items = RecordText::Split(themeList, ',');
    if (items.empty() || items.size() > kMaxThemesPerHelm) {
        engine::Log::Error("Incorrect number of themes for a specific helm.");
        return;
    }
    ThemeFlags themes;
    for (std::string_view themeItem : items) {
        const std::size_t hash = themeItem.find('#');
        if (hash == std::string_view::npos) throw std::invalid_argument("no '#' in '" + std::string(themeItem) + "'");
        const std::vector<std::string_view> flags = RecordText::Split(themeItem.substr(hash + 1), ':');
        // A wrong number of flags costs only this theme: the loop goes on and the board is still
        // recorded. The throws in this loop give up the whole board instead.
        if (flags.size() != 3) {
            engine::Log::Error("Incorrect number of values for a specific theme.");
            continue;
        }
        const std::string_view idName = themeItem.substr(0, hash);
        const std::optional<ThemeIdentifier> id = EnumNames<ThemeIdentifier>::Parse(idName);
        if (!id) throw std::invalid_argument("'" + std::string(idName) + "' is no theme identifier");
        UserData data;
        // The pointers stand in the order in which ToString writes the flags. Changing one order
        // without the other would exchange the meaning of flags already stored.
        bool* fields[] = {&data.ownsTheme, &data.isThemeActive, &data.themeHasBeenSeen};
        for (std::size_t i = 0; i < 3; ++i) {
            const std::optional<bool> flag = RecordText::ParseBoolIgnoreCase(flags[i]);
            if (!flag) throw std::invalid_argument("'" + std::string(flags[i]) + "' is no flag");
            *fields[i] = *flag;
        }
        for (const auto& [known, ignored] : themes)
            if (known == *id) throw std::invalid_argument("the theme " + std::string(idName) + " is given twice");
        themes.emplace_back(*id, data);
    }
    userData_.emplace_back(*board, std::move(themes));
}

// Answers null for whatever is not recorded, which the three queries turn into false. The pointer
// leads into userData_ and may dangle once an entry is added.
const HelmetUserData::UserData* HelmetUserData::FindFlags(HelmType helm, ThemeIdentifier theme) const {
    if (theme == ThemeIdentifier::none) return nullptr;
    for (const auto& [type, themes] : userData_) {
        if (type != helm) continue;
        for (const auto& [id, data] : themes)
            if (id == theme) return &data;
        return nullptr;
    }
    return nullptr;
}

// Finds or creates the flags of a theme. The initial flags count only for a new entry; an existing
// one is returned unchanged. Callers refuse `none` beforehand and must handle null. Use the
// pointer at once, since a later addition can move the elements of the vectors.
HelmetUserData::UserData* HelmetUserData::Entry(HelmType helm, ThemeIdentifier theme, const UserData& initial) {
    ThemeFlags* themes = nullptr;
    for (auto& [type, list] : userData_)
        if (type == helm) themes = &list;
    if (!themes) themes = &userData_.emplace_back(helm, ThemeFlags{}).second;
    for (auto& [id, data] : *themes)
        if (id == theme) return &data;
    // The stored text holds one or two themes per board; a third would make the reader drop the board's
    // whole list, so it is never recorded.
    if (themes->size() >= kMaxThemesPerHelm) {
        engine::Log::Error("The hoverboard " + std::string(EnumName(helm)) + " holds " +
                           std::to_string(kMaxThemesPerHelm) + " themes already; " + std::string(EnumName(theme)) +
                           " is not recorded.");
        return nullptr;
    }
    return &themes->emplace_back(theme, initial).second;
}

bool HelmetUserData::IsThemeOwned(HelmType helm, ThemeIdentifier theme) const {
    const UserData* d = FindFlags(helm, theme);
    return d && d->ownsTheme;
}

bool HelmetUserData::IsThemeActive(HelmType helm, ThemeIdentifier theme) const {
    const UserData* d = FindFlags(helm, theme);
    return d && d->isThemeActive;
}

bool HelmetUserData::HasThemeBeenSeen(HelmType helm, ThemeIdentifier theme) const {
    const UserData* d = FindFlags(helm, theme);
    return d && d->themeHasBeenSeen;
}

void HelmetUserData::SetThemeOwned(HelmType helm, ThemeIdentifier theme) {
    if (theme == ThemeIdentifier::none) {
        engine::Log::Error("Trying to acquire an invalid theme.");
        return;
    }
    dirty_ = true;
    // For a theme already recorded only ownsTheme changes, so one marked unseen stays unseen; the
    // flags passed to Entry matter for a new theme alone.
    if (UserData* data = Entry(helm, theme, UserData{true, false, true})) data->ownsTheme = true;
}

void HelmetUserData::SetThemeActive(HelmType helm, ThemeIdentifier theme, bool active) {
    if (theme == ThemeIdentifier::none) {
        engine::Log::Error("Trying to activate an invalid theme.");
        return;
    }
    dirty_ = true;
    // Entry is not used here because activating must not create a record. A theme that is recorded
    // but not owned falls through to the error below. Other themes of the board keep their active
    // flag.
    for (auto& [type, themes] : userData_) {
        if (type != helm) continue;
        for (auto& [id, data] : themes)
            if (id == theme && data.ownsTheme) {
                data.isThemeActive = active;
                return;
            }
    }
    engine::Log::Error("Theme id " + std::string(EnumName(theme)) + " for helm " + std::string(EnumName(helm)) +
                       " is not owned or data is not available. Activation aborted.");
}

void HelmetUserData::SetThemeSeen(HelmType helm, ThemeIdentifier theme, bool seen) {
    if (theme == ThemeIdentifier::none) {
        engine::Log::Error("Trying to set an invalid theme as seen.");
        return;
    }
    dirty_ = true;
    if (UserData* data = Entry(helm, theme, UserData{false, false, seen})) data->themeHasBeenSeen = seen;
}

// One board with one theme gives text like "rome=romeTheme01#True:False:True". With no boards the
// result is empty, which the constructor reads back as no data.
std::string HelmetUserData::UserDataToString() const {
    std::string out;
    for (std::size_t b = 0; b < userData_.size(); ++b) {
        if (b > 0) out += ';';
        out += EnumName(userData_[b].first);
        out += '=';
        const ThemeFlags& themes = userData_[b].second;
        for (std::size_t t = 0; t < themes.size(); ++t) {
            if (t > 0) out += ',';
            out += EnumName(themes[t].first);
            out += '#';
            out += themes[t].second.ToString();
        }
    }
    return out;
}

}  // namespace game
