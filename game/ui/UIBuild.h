#pragma once
#include <functional>
#include <string>

#include "engine/render/TextRasterizer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UIAnchor.h"
#include "engine/ui/UISprite.h"
#include "game/ui/UIButtonOverlayOff.h"

namespace engine {
class GameObject;
class UIButton;
class UILabel;
class UIPanel;
class UIProgressBar;
}  // namespace engine

namespace game {

/// Helpers that author the screen and popup templates in code: objects placed in UI units, on their
/// parent's layer, with the menus' sprites.
namespace uibuild {

/// An opaque colour (or with alpha a) from 0..255 channels.
inline engine::Vec4 Rgb(int r, int g, int b, float a = 1) { return {r / 255.0f, g / 255.0f, b / 255.0f, a}; }
/// The ink of texts on the light cards and paper of the menus.
inline const engine::Vec4 ink = Rgb(44, 48, 72);
/// The cream of the menus' paper cards.
inline const engine::Vec4 paper = Rgb(250, 246, 232);

/// The root object of a screen or popup template: on the layer of its camera, with its panel and its
/// screen component.
template <class Screen>
engine::GameObject& ScreenRoot(engine::Transform* parent, const char* name, int layer, int depth, Screen*& screen);

/// A child object at a local position, on the parent's layer.
engine::GameObject& Node(engine::Transform& parent, std::string name, engine::Vec2 position = {});
/// A child kept at a side of the screen (`pixelOffset` in screen pixels from that side).
engine::GameObject& Anchored(engine::Transform& parent, std::string name, engine::UIAnchor::Side side,
                             engine::Vec2 pixelOffset = {});
engine::UIPanel& Panel(engine::GameObject& object, int depth);

struct SpriteSpec {
    const char* sprite = "white";
    engine::Vec2 position{0.0f};
    engine::Vec2 size{0.0f};  // 0: the sprite's own size
    int depth = 0;
    engine::Vec4 colour{1.0f};
    engine::UISpriteType type = engine::UISpriteType::Simple;
};
engine::UISprite& Sprite(engine::Transform& parent, std::string name, const SpriteSpec& spec);

struct LabelSpec {
    std::string text;
    engine::Vec2 position{0.0f};
    engine::Vec2 size{400, 60};
    int fontSize = 30;
    int depth = 0;
    engine::Vec4 colour{1.0f};
    engine::FontFace font = engine::FontFace::Bold;
    engine::TextAlign align = engine::TextAlign::Center;
    /// A drop shadow of this alpha (0: none).
    float shadow = 0;
    int maxLines = 1;
};
engine::UILabel& Label(engine::Transform& parent, std::string name, const LabelSpec& spec);

struct ButtonSpec {
    std::string text;
    engine::Vec2 position{0.0f};
    engine::Vec2 size{300, 96};
    int depth = 10;
    UIButtonOverlayOff::ButtonType type = UIButtonOverlayOff::ButtonType::Primary;
    /// A designed fill for `Custom` buttons.
    engine::Vec4 fill{1.0f};
    const char* icon = nullptr;
    int fontSize = 36;
    engine::Vec4 textColour{1.0f};
};
struct ButtonParts {
    engine::GameObject* object = nullptr;
    engine::UISprite* fill = nullptr;
    engine::UILabel* label = nullptr;
    engine::UIButton* button = nullptr;
    UIButtonOverlayOff* colours = nullptr;
};
/// A button with the menus' look: a shadow, the fill in its scheme's colour, a highlight, an optional
/// icon left of the text; it takes clicks over the fill and calls `onClick`.
ButtonParts Button(engine::Transform& parent, std::string name, const ButtonSpec& spec, std::function<void()> onClick);

/// A progress bar: a grey track with a green fill of `size` minus a border.
engine::UIProgressBar& ProgressBar(engine::Transform& parent, std::string name, engine::Vec2 position, engine::Vec2 size,
                                   int depth);

/// A popup's red close button with its back key: both close the popup on display.
void PopupCloseButton(engine::GameObject& popupRoot, engine::Vec2 position);

/// The sound switch: two icon buttons (sound on, sound off), one shown at a time by its `SoundButton`.
engine::GameObject& SoundSwitch(engine::Transform& parent, engine::Vec2 position, engine::Vec2 size, int depth);

/// A full-screen dimmer that takes every touch not taken by what lies above it.
engine::UISprite& Blocker(engine::Transform& parent, int depth, float alpha);

/// The card a popup shows its content on, with its shadow, over a blocker of alpha `dim` that dims and
/// stops everything behind; answers the card.
engine::Transform& PopupCard(engine::Transform& t, engine::Vec2 size, engine::Vec4 colour = engine::Vec4(1.0f),
                             float dim = 0.6f);


template <class Screen>
engine::GameObject& ScreenRoot(engine::Transform* parent, const char* name, int layer, int depth, Screen*& screen) {
    engine::GameObject& o = engine::Scene::Current().CreateObject(name, parent);
    o.SetLayer(layer);
    Panel(o, depth);
    screen = &o.AddComponent<Screen>();
    return o;
}

/// A plain child object named `name` on its parent's layer (a template's root without a panel).
engine::GameObject& Child(engine::Transform* parent, const char* name);

/// A red close button like the popups' one, doing `onClick` (the popups of the end of a run close by name).
ButtonParts CloseButton(engine::Transform& parent, engine::Vec2 position, std::function<void()> onClick,
                        std::string name = "CloseButton");

}  // namespace uibuild
}  // namespace game
