#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class Animation;

/// A small state machine over the clip player (`Animation`) of its object, driven by boolean parameters:
/// each state is entered when its parameter takes its value, and cross-fades the state's clip in.
/// Parameters are named, or addressed by the hash of their name (`StringToHash`); an unknown parameter
/// reads false and is created by its first write.
class Animator final : public Component {
public:
    static int StringToHash(std::string_view name);

    /// The state entered when `parameter` becomes `value`: cross-fades `clip` over `fade` seconds.
    void AddBoolState(std::string_view parameter, bool value, std::string clip, float fade = 0.25f);

    void SetBool(int id, bool value);
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    bool GetBool(int id) const;
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }

    /// The clip of the state entered last (empty before any).
    const std::string& currentClip() const { return current_; }

private:
    struct State {
        int parameter;
        bool value;
        std::string clip;
        float fade;
    };
    struct Parameter {
        int id;
        bool value;
    };
    std::vector<State> states_;
    std::vector<Parameter> parameters_;
    std::string current_;
};

}  // namespace engine
