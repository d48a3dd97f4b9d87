#pragma once
#include "engine/ui/UITweener.h"

namespace engine {

class UIPanel;
class UIWidget;

/// The colour of the widget on the object.
class TweenColor final : public UITweener {
public:
    Vec4 from{1.0f}, to{1.0f};
    Vec4 value() const;
    void SetValue(const Vec4& c);

protected:
    void OnUpdate(float f) override { SetValue(from + (to - from) * f); }
};

/// The alpha of the widget on the object, or of its panel when it has no widget.
class TweenAlpha final : public UITweener {
public:
    float from = 1, to = 1;
    float value() const;
    void SetValue(float a);

protected:
    void OnUpdate(float f) override { SetValue(from + (to - from) * f); }
};

/// The object's local scale.
class TweenScale final : public UITweener {
public:
    Vec3 from{1.0f}, to{1.0f};
    Vec3 value() const { return transform().localScale(); }
    void SetValue(const Vec3& s) { transform().SetLocalScale(s); }

protected:
    void OnUpdate(float f) override { SetValue(from + (to - from) * f); }
};

/// The object's local position.
class TweenPosition final : public UITweener {
public:
    Vec3 from{0.0f}, to{0.0f};
    Vec3 value() const { return transform().localPosition(); }
    void SetValue(const Vec3& p) { transform().SetLocalPosition(p); }

protected:
    void OnUpdate(float f) override { SetValue(from + (to - from) * f); }
};

}  // namespace engine
