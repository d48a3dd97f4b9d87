#include "game/ui/UIMessageHelper.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "game/ui/UISliderInController.h"

namespace game {

void UIMessageHelper::Awake() {
    label_ = GetComponent<engine::UILabel>();
    if (label_) label_->SetAlpha(0);
    // Subscribed here: the object is inactive until a message comes, so it never starts.
    if (UISliderInController* slider = UISliderInController::Instance())
        shown_ = slider->OnMessageShown.Add([this](const std::string& m) { ShowMessage(m, false); });
    gameObject().SetActive(false);
}

void UIMessageHelper::ShowMessage(const std::string& message, bool bigText) {
    wasPermanentlyHidden_ = false;
    gameObject().SetActive(true);
    if (!label_) return;
    label_->SetEnabled(true);
    label_->SetText(message);
    label_->SetColor(shownColor);
    label_->SetFontSize(bigText ? 60 : 40);
    // A message still on screen (perhaps half squashed) gives way: its time starts again for this one.
    StopRoutine("FadeOut");
    if (!shownScale_) shownScale_ = transform().localScale();
    transform().SetLocalScale(*shownScale_);
    StartRoutine(FadeOut(), "FadeOut");
}

void UIMessageHelper::DisableShowLabel() {
    if (!label_) return;
    wasPermanentlyHidden_ = !label_->textValue().empty();
    label_->SetEnabled(false);
}

void UIMessageHelper::SetTemporaryHidden(bool hidden) {
    if (label_) label_->SetEnabled(!hidden && !wasPermanentlyHidden_);
}

engine::Routine UIMessageHelper::FadeOut() {
    co_await engine::WaitSeconds{2.0f};
    const engine::Vec3 start = transform().localScale();
    const engine::Vec3 end(start.x, 0, start.z);
    float progress = 0;
    while (progress < 1) {
        progress += engine::Time::deltaTime() / 0.2f;
        transform().SetLocalScale(start + (end - start) * std::min(progress, 1.0f));
        co_yield 0;
    }
    co_await engine::WaitSeconds{0.5f};
    if (label_) label_->SetText("");
    transform().SetLocalScale(start);
    // Inactive first: the controller may show the next message at once, which activates it again.
    gameObject().SetActive(false);
    if (UISliderInController* slider = UISliderInController::Instance()) slider->ReadyForNextMessage();
}

}  // namespace game
