#pragma once
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "game/profile/DateTime.h"

namespace game {

/// Process-wide helpers: the in-memory value mask, date reading, scene finders and names for log lines.
class Utils {
public:
    /// The in-memory mask: -1 until first used, then one draw from 1 to 9999 kept until the process ends.
    static int randomNumber;

    /// `value` XOR the in-memory mask; applying it twice gives `value` back. For values held in memory
    /// only: the mask changes from one process to the next.
    static int EncryptDecryptXORValue(int value);
    /// The in-memory mask, drawn from the shared generator on first use.
    static int GetXorRandomValueForThisSession();

    /// `defaultDate` for empty text; else the text read in the invariant forms, else in the device's
    /// regional forms (`DateTime::TryParseRegional`), else `defaultDate`.
    static DateTime StringToDateTime(std::string_view text, const DateTime& defaultDate);

    /// The current scene's active component of type T. With several, logs a warning and answers the first;
    /// with none, logs a warning and answers none.
    template <class T>
    static T* FindObject() {
        const std::vector<T*> found = engine::Scene::Current().FindObjectsOfType<T>();
        if (found.empty()) {
            engine::Log::Warning("Could not find object of type " + TypeName(typeid(T)) + ".");
            return nullptr;
        }
        if (found.size() > 1) engine::Log::Warning("More than one instance found of type " + TypeName(typeid(T)) + ".");
        return found.front();
    }
    /// The current scene's first active component of type T; with none, logs a warning naming the
    /// caller's object and answers none.
    template <class T>
    static T* FindObject(const engine::Component& caller) {
        T* found = engine::Scene::Current().FindObjectOfType<T>();
        if (!found)
            engine::Log::Warning("Game object '" + caller.gameObject().name + "' could not find object of type " +
                                     TypeName(typeid(T)) + ".",
                                 &caller.gameObject());
        return found;
    }
    /// The first component of type T on the transform's object, then on its parent, and so on up to the
    /// root; none when there is none (or no transform).
    template <class T>
    static T* FindComponentInThisOrParents(const engine::Transform* transform) {
        for (const engine::Transform* t = transform; t; t = t->parent())
            if (T* p = t->gameObject().template GetComponent<T>()) return p;
        return nullptr;
    }
    /// As `FindComponentInThisOrParents`, starting at the parent of the component's object.
    template <class T>
    static T* FindComponentInParents(const engine::Component& component) {
        return FindComponentInThisOrParents<T>(component.transform().parent());
    }

    /// "/" + the names from the root down to the object, joined by "/" (/A/B/C); empty for none.
    static std::string GetLongName(const engine::Transform* transform);
    /// The long names of the components' objects joined by ", ".
    template <class C>
    static std::string GetLongNameList(const std::vector<C*>& components) {
        std::string out;
        for (std::size_t i = 0; i < components.size(); ++i) {
            if (i > 0) out += ", ";
            if (components[i]) out += GetLongName(&components[i]->transform());
        }
        return out;
    }

    /// The 32 bits of n as "0" and "1", highest bit first.
    static std::string GetIntBinaryString(int n);
    /// Each word's first letter upper case and the rest lower case; a word with no lower-case letter
    /// (an acronym) keeps its letters as they are. Words are runs of letters, digits and apostrophes.
    /// Only ASCII letters change case; other characters are kept.
    static std::string toTitleCase(std::string_view text);
    /// A debug button labelled `text` along the bottom of the screen: x 10, y = screen height - 30 -
    /// 20 × offset, width (screen width - 20) × ratio, height 20.
    static void Bar(std::string_view text, float ratio, float offset, const engine::Vec4& colour);

    /// The type's name without namespaces ("Game" for game::Game), for log lines.
    static std::string TypeName(const std::type_info& type);
};

}  // namespace game
