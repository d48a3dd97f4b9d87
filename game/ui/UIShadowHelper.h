#pragma once
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

namespace game {

/// A drop shadow: a second widget of the same kind kept one depth below the front widget (the one on
/// this object), `shadowOffset` away from it, named after this object + "Shadow", and shown and hidden
/// with it. Updated before the first frame, on `UpdateNow`, and every frame with `updateDynamically`.
template <class T>
class UIShadowHelper : public engine::Component {
public:
    T* shadow = nullptr;
    bool updateDynamically = false;
    engine::Vec3 shadowOffset{0.0f};

    void Awake() override {
        front_ = GetComponent<T>();
        if (!shadow) return;
        if (front_) shadow->SetDepth(front_->depth() - 1);
        shadow->gameObject().name = gameObject().name + "Shadow";
    }
    void OnEnable() override {
        if (shadow) shadow->gameObject().SetActive(true);
    }
    void OnDisable() override {
        if (shadow) shadow->gameObject().SetActive(false);
    }
    void Start() override { UpdateNow(); }
    void Update() override {
        if (shadow && front_ == shadow) {
            engine::Log::Error("front and shadow label are the same!", &gameObject());
            shadow = nullptr;
        }
        if (!updateDynamically) return;
        if (!front_) front_ = GetComponent<T>();
        UpdateNow();
    }
    /// One shadow update.
    void UpdateNow() {
        if (!shadow || !front_) return;
        withUpdate();
        if (front_->depth() != shadow->depth() + 1) shadow->SetDepth(front_->depth() - 1);
        const std::string shadowName = gameObject().name + "Shadow";
        if (shadow->gameObject().name != shadowName) shadow->gameObject().name = shadowName;
        shadow->transform().SetLocalPosition(transform().localPosition() + shadowOffset);
    }
    T* front() const { return front_; }

protected:
    /// The kind's own part of an update (colours, the shown picture or text).
    virtual void withUpdate() {}
    T* front_ = nullptr;
};

/// The shadow of a sprite: the same picture in `shadowColor`.
class UISpriteShadowHelper final : public UIShadowHelper<engine::UISprite> {
public:
    engine::Vec4 frontColor{1.0f};
    engine::Vec4 shadowColor{1, 0, 1, 1};

protected:
    void withUpdate() override {
        if (front_->color() != frontColor) front_->SetColor(frontColor);
        if (shadow->color() != shadowColor) shadow->SetColor(shadowColor);
        shadow->SetSpriteName(front_->spriteName());
    }
};

/// The shadow of a label: the same text in `shadowColor`, which is also the front label's effect colour.
class UITextShadowHelper final : public UIShadowHelper<engine::UILabel> {
public:
    engine::Vec4 frontColor{1.0f};
    engine::Vec4 shadowColor{1, 0, 1, 1};

protected:
    void withUpdate() override {
        if (front_->color() != frontColor) front_->SetColor(frontColor);
        if (front_->effectColor() != shadowColor) front_->SetEffectColor(shadowColor);
        if (shadow->textValue() != front_->textValue()) shadow->SetText(front_->textValue());
        if (shadow->color() != shadowColor) shadow->SetColor(shadowColor);
    }
};

}  // namespace game
