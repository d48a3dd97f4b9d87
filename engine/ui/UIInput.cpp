/*
 * Holds a text value and edits it from typed input while its object is the selected one. Update
 * edits a copy and hands it to SetValue, the one place that changes the value, applies the limit,
 * refreshes the label and raises onChange.
 */
#include "engine/ui/UIInput.h"

#include "engine/input/Input.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"

namespace engine {
namespace {
// UTF-8 continuation bytes have the form 10xxxxxx and are not counted, so a two-byte letter counts
// once.
std::size_t CharacterCount(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80 ? 1 : 0;
    return n;
}
void PopCharacter(std::string& s) {
    while (!s.empty()) {
        const auto c = static_cast<unsigned char>(s.back());
        s.pop_back();
        if ((c & 0xC0) != 0x80) return;
    }
}
}  // namespace

void UIInput::SetValue(std::string v) {
    if (characterLimit > 0)
        while (CharacterCount(v) > static_cast<std::size_t>(characterLimit)) PopCharacter(v);
    // An equal value raises no event, which lets Update call this every frame while selected.
    if (v == value_) return;
    value_ = std::move(v);
    UpdateLabel();
    onChange.Raise(value_);
}

void UIInput::OnSelect(bool selected) {
    selected_ = selected && enabled();
    UpdateLabel();
}

void UIInput::UpdateLabel() {
    if (!label) return;
    label->SetText(value_.empty() && !selected_ ? defaultText : value_);
}

void UIInput::Update() {
    if (!selected_) return;
    // The camera's selected object has the last word: the field lets go before it takes any of
    // this frame's typing.
    if (UICamera::selectedObject() != &gameObject()) {
        OnSelect(false);
        return;
    }
    std::string v = value_;
    v += Input::typedText();
    if (Input::GetKeyDown(Key::Backspace)) PopCharacter(v);
    SetValue(std::move(v));
    // Comes after SetValue, so text typed in the same frame is part of what is submitted.
    if (Input::GetKeyDown(Key::Return)) {
        onSubmit.Raise(value_);
        UICamera::SetSelectedObject(nullptr);
    }
}

}  // namespace engine
