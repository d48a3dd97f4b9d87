/*
 * Builds menu objects in layers: Node creates an object under a parent, Sprite and Label put a
 * widget on it, and Button, ProgressBar and PopupCard combine those into finished controls. The
 * scene holds the results, and callers go on with the returned references or pointers. Drawing
 * order rests on the depth numbers passed down, to which the composite helpers add fixed offsets,
 * so neighbouring content has to leave those depths free.
 */
#include "game/ui/UIBuild.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICollider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "game/ui/BackBtn.h"
#include "game/ui/ScreenHeightScaler.h"
#include "game/ui/SoundButton.h"
#include "game/ui/UIScreenController.h"
#include "game/ui/UISpriteArt.h"

namespace game::uibuild {

// The layer is copied once, at creation, so a parent needs its own layer before children are
// added, as ScreenRoot does.
engine::GameObject& Node(engine::Transform& parent, std::string name, engine::Vec2 position) {
    engine::GameObject& o = parent.gameObject().scene().CreateObject(std::move(name), &parent);
    o.SetLayer(parent.gameObject().layer());
    o.transform().SetLocalPosition({position, 0});
    return o;
}

engine::GameObject& Anchored(engine::Transform& parent, std::string name, engine::UIAnchor::Side side,
                             engine::Vec2 pixelOffset) {
    engine::GameObject& o = Node(parent, std::move(name));
    auto& anchor = o.AddComponent<engine::UIAnchor>();
    anchor.side = side;
    anchor.pixelOffset = pixelOffset;
    return o;
}

engine::UIPanel& Panel(engine::GameObject& object, int depth) {
    auto& p = object.AddComponent<engine::UIPanel>();
    p.SetDepth(depth);
    return p;
}

engine::UISprite& Sprite(engine::Transform& parent, std::string name, const SpriteSpec& spec) {
    engine::GameObject& o = Node(parent, std::move(name), spec.position);
    auto& s = o.AddComponent<engine::UISprite>();
    s.SetAtlas(UISpriteArt::Menu());
    s.SetSpriteName(spec.sprite);
    s.SetType(spec.type);
    s.SetDepth(spec.depth);
    s.SetColor(spec.colour);
    // Both sides must be above zero to count: {100, 0} takes the sprite's own size and drops the
    // 100. Fractions are cut, so the 49.92 icon of a 96 high button becomes 49.
    if (spec.size.x > 0 && spec.size.y > 0)
        s.SetDimensions(static_cast<int>(spec.size.x), static_cast<int>(spec.size.y));
    else
        s.MakePixelPerfect();
    return s;
}

engine::UILabel& Label(engine::Transform& parent, std::string name, const LabelSpec& spec) {
    engine::GameObject& o = Node(parent, std::move(name), spec.position);
    auto& l = o.AddComponent<engine::UILabel>();
    l.SetDimensions(static_cast<int>(spec.size.x), static_cast<int>(spec.size.y));
    l.SetFont(spec.font);
    l.SetFontSize(spec.fontSize);
    l.SetAlignment(spec.align);
    l.SetMaxLineCount(spec.maxLines);
    l.SetDepth(spec.depth);
    l.SetColor(spec.colour);
    if (spec.shadow > 0) {
        l.SetEffectStyle(engine::UILabelEffect::Shadow);
        l.SetEffectColor({0, 0, 0, spec.shadow});
        l.SetEffectDistance({1.5f, 1.5f});
    }
    l.SetText(spec.text);
    return l;
}

// One button spans the depths from spec.depth - 1 (shadow) to spec.depth + 3 (label), so the
// default 10 takes 9 to 13. The shadow is a child of parent, not of the returned object: hiding or
// moving parts.object alone leaves it where it is. parts.label stays null when there is no text.
ButtonParts Button(engine::Transform& parent, std::string name, const ButtonSpec& spec, std::function<void()> onClick) {
    ButtonParts parts;
    const engine::Vec2 size = spec.size;
    Sprite(parent, name + "Shadow", {"button_shadow", spec.position + engine::Vec2(0, -4), size + engine::Vec2(10, 10),
                                     spec.depth - 1, engine::Vec4(1.0f), engine::UISpriteType::Sliced});
    engine::UISprite& fill = Sprite(parent, name, {"button", spec.position, size, spec.depth, spec.fill, engine::UISpriteType::Sliced});
    engine::GameObject& o = fill.gameObject();
    o.AddComponent<engine::UICollider>();
    engine::UISprite& overlay =
        Sprite(o.transform(), "Highlight", {"button_overlay", {0, 0}, size - engine::Vec2(6, 6), spec.depth + 1,
                                            engine::Vec4(1.0f), engine::UISpriteType::Sliced});
    float textX = 0;
    if (spec.icon) {
        // Icon, gap and text are centred as one row. With a height of 100 and text 100 wide, the
        // icon is 52, the gap 12 and the row 164, so the icon's centre is at -82 + 26 = -56 and
        // the text's at -82 + 52 + 12 + 50 = 32.
        const float iconSize = size.y * 0.52f;
        const float textWidth = engine::TextRasterizer::Measure(spec.text, spec.fontSize, engine::FontFace::Bold).x;
        const float gap = spec.text.empty() ? 0 : 12;
        const float total = iconSize + gap + textWidth;
        Sprite(o.transform(), "Icon", {spec.icon, {-total / 2 + iconSize / 2, 0}, {iconSize, iconSize}, spec.depth + 2, spec.textColour});
        textX = -total / 2 + iconSize + gap + textWidth / 2;
    }
    if (!spec.text.empty())
        parts.label = &Label(o.transform(), "Label",
                             {spec.text, {textX, 2}, size - engine::Vec2(20, 10), spec.fontSize, spec.depth + 3,
                              spec.textColour, engine::FontFace::Bold, engine::TextAlign::Center, 0.35f, 1});
    // The fill sits on the button object itself, hence fillWithPrimeColor is o. A scheme with an
    // original colour repaints it, so spec.fill lasts only where the scheme has none.
    auto& colours = o.AddComponent<UIButtonOverlayOff>();
    colours.fillWithPrimeColor = &o;
    colours.overlay = &overlay;
    colours.buttonType = spec.type;
    auto& button = o.AddComponent<engine::UIButton>();
    if (onClick) button.onClick.AddForever(std::move(onClick));
    parts.object = &o;
    parts.fill = &fill;
    parts.button = &button;
    parts.colours = &colours;
    return parts;
}

engine::UIProgressBar& ProgressBar(engine::Transform& parent, std::string name, engine::Vec2 position, engine::Vec2 size,
                                   int depth) {
    engine::GameObject& bar = Node(parent, std::move(name), position);
    Sprite(bar.transform(), "Back", {"panel", {0, 0}, size, depth, Rgb(210, 210, 216), engine::UISpriteType::Sliced});
    // The border is a fifth of the height, capped at 6 from a height of 30 on. A 200 by 20 bar
    // gets a border of 4 and a fill of 190 by 12.
    const float border = std::min(size.y * 0.2f, 6.0f);
    engine::UISprite& fill = Sprite(bar.transform(), "Fill", {"white", {0, 0}, size - engine::Vec2(2 * border + 2, 2 * border),
                                                              depth + 1, Rgb(110, 200, 60)});
    fill.SetType(engine::UISpriteType::Filled);
    engine::UIProgressBar& progress = bar.AddComponent<engine::UIProgressBar>();
    progress.foregroundWidget = &fill;
    return progress;
}

void PopupCloseButton(engine::GameObject& popupRoot, engine::Vec2 position) {
    // The controller is looked up at each click, so a popup can be built before there is one; a
    // click without it does nothing.
    CloseButton(popupRoot.transform(), position, [] {
        if (UIScreenController* ui = UIScreenController::Instance()) ui->ClosePopup();
    });
    popupRoot.AddComponent<BackBtn>().screenChangeType = BackBtn::ScreenChangeType::ClosePopup;
}

engine::GameObject& SoundSwitch(engine::Transform& parent, engine::Vec2 position, engine::Vec2 size, int depth) {
    engine::GameObject& holder = Node(parent, "SoundButton", position);
    ButtonSpec spec;
    spec.size = size;
    spec.depth = depth;
    spec.type = UIButtonOverlayOff::ButtonType::Tertiary;
    spec.icon = "sound_on";
    // Each button gets a node of its own because its shadow is a sibling: switching On or Off
    // takes the shadow along.
    engine::GameObject& on = Node(holder.transform(), "On");
    Button(on.transform(), "SoundOnButton", spec, {});
    spec.icon = "sound_off";
    spec.type = UIButtonOverlayOff::ButtonType::Custom;
    spec.fill = {150 / 255.0f, 150 / 255.0f, 158 / 255.0f, 1};
    engine::GameObject& off = Node(holder.transform(), "Off");
    Button(off.transform(), "SoundOffButton", spec, {});
    SoundButton& button = holder.AddComponent<SoundButton>();
    button.on = &on;
    button.off = &off;
    return holder;
}

engine::UISprite& Blocker(engine::Transform& parent, int depth, float alpha) {
    // Far larger than any screen, so that no touch gets past it whatever the shape of the window.
    engine::UISprite& s = Sprite(parent, "Blocker", {"white", {0, 0}, {4000, 4000}, depth, engine::Vec4(0, 0, 0, alpha)});
    s.gameObject().AddComponent<engine::UICollider>();
    return s;
}

// Blocker, shadow and card take depths 0, 1 and 2, so content on the card needs 3 or more.
engine::Transform& PopupCard(engine::Transform& t, engine::Vec2 size, engine::Vec4 colour, float dim) {
    Blocker(t, 0, dim);
    // The close button stands on the card's corner, half past its edges.
    t.gameObject().AddComponent<FitToScreen>().size = size + engine::Vec2(40, 40);
    Sprite(t, "CardShadow", {"button_shadow", {0, -8}, size + engine::Vec2(30, 30), 1, engine::Vec4(1.0f), engine::UISpriteType::Sliced});
    return Sprite(t, "Card", {"panel", {0, 0}, size, 2, colour, engine::UISpriteType::Sliced}).transform();
}

// parent may be null: the object then has no parent and keeps the layer it was created with.
engine::GameObject& Child(engine::Transform* parent, const char* name) {
    engine::GameObject& o = engine::Scene::Current().CreateObject(name, parent);
    if (parent) o.SetLayer(parent->gameObject().layer());
    return o;
}

ButtonParts CloseButton(engine::Transform& parent, engine::Vec2 position, std::function<void()> onClick, std::string name) {
    ButtonSpec close;
    close.position = position;
    close.size = {72, 72};
    close.icon = "close";
    close.type = UIButtonOverlayOff::ButtonType::Custom;
    close.fill = Rgb(214, 64, 52);
    return Button(parent, std::move(name), close, std::move(onClick));
}

}  // namespace game::uibuild
