/*
 * Keeps the text of a one-line field and the edit going on in it. Typed and assigned text pass the
 * same character test before being stored; the label is then redrawn and listeners are told. Focus
 * starts an edit and remembers the text to return to, and every way of ending it runs through
 * EndEdit. The caret exists in the label alone, never in the stored text.
 */
#include "engine/ui/InputField.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace engine {

// `sofar` is the text before `c`, so the limit and the place of a minus are judged at the point of
// entry.
bool InputField::Accepts(const std::u32string& sofar, char32_t c) const {
    if (c < 0x20 || c == 0x7f) return false;  // control characters never enter a one-line field
    if (characterLimit > 0 && static_cast<int>(sofar.size()) >= characterLimit) return false;
    if (contentType == ContentType::IntegerNumber) return (c >= '0' && c <= '9') || (c == '-' && sofar.empty());
    return true;
}

// Tests against what was kept, so dropped characters use up no room: with IntegerNumber and a
// limit of 3, "a-12b34" becomes "-12".
std::string InputField::Filter(const std::string& t) const {
    std::u32string out;
    for (char32_t c : DecodeUtf8(t))
        if (Accepts(out, c)) out.push_back(c);
    return EncodeUtf8(out);
}

void InputField::Set(const std::string& t, bool notify) {
    std::string v = Filter(t);
    // Compared after filtering: text that filters to the present value raises no event, but the
    // label is still refreshed.
    if (v == text_) {
        UpdateLabel();
        return;
    }
    text_ = v;
    UpdateLabel();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::Type(const std::string& typed) {
    // Edited as code points so that a backspace removes a whole character and not one byte of it.
    std::u32string cur = DecodeUtf8(text_);
    bool changed = false;
    for (char32_t c : DecodeUtf8(typed)) {
        if (c == '\b') {
            if (!cur.empty()) {
                cur.pop_back();
                changed = true;
            }
        } else if (c == '\n' || c == '\r') {
            break;  // Return is read as a key
        } else if (Accepts(cur, c)) {
            cur.push_back(c);
            changed = true;
        }
    }
    if (!changed) return;
    text_ = EncodeUtf8(cur);
    UpdateLabel();
    // Raised once for the whole batch, after text and label agree.
    onValueChanged.Invoke(text_);
}

void InputField::Backspace() { Type("\b"); }

void InputField::ActivateInputField() {
    // Being focused already is a reason to stop: a second click would otherwise overwrite the text
    // Escape restores.
    if (!isActiveAndEnabled() || !IsInteractable() || focused_) return;
    focused_ = true;
    original_ = text_;
    focusTime_ = Time::unscaledTime;
    UpdateLabel();
}

void InputField::DeactivateInputField() { EndEdit(false); }

void InputField::EndEdit(bool cancelled) {
    if (!focused_) return;
    // Cleared before the events, so a listener that disables the field comes back here and returns
    // at once.
    focused_ = false;
    if (cancelled && text_ != original_) {
        text_ = original_;
        onValueChanged.Invoke(text_);
    }
    UpdateLabel();
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::OnDisable() {
    EndEdit(false);
    Selectable::OnDisable();
}

bool InputField::PressedElsewhere() const {
    // Walks up from the hit object, so a press on a child such as the label counts as inside.
    // Hitting nothing counts as elsewhere.
    auto hitsOther = [this](Vector2 p) {
        GameObject* hit = EventSystem::RaycastUI(p).gameObject.get();
        for (Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent())
            if (t == transform()) return false;
        return true;
    };
    for (const Touch& t : Input::touches())
        if (t.phase == TouchPhase::Began && hitsOther(t.position)) return true;
    // The mouse is read only while there are no touches.
    return Input::touches().empty() && Input::GetMouseButtonDown(0) && hitsOther(Vector2(Input::mousePosition()));
}

void InputField::Update() {
    Selectable::Update();
    if (!focused_) return;
    if (PressedElsewhere()) {
        EndEdit(false);
        return;
    }
    if (!readOnly) {
        // Backspace goes in front of the frame's text: "ab" with "c" typed becomes "ac".
        std::string typed = Input::inputString();
        // the window reports Backspace as a key; scripted text may carry it as '\b'
        if (Input::GetKeyDown(KeyCode::Backspace) && typed.find('\b') == std::string::npos) typed.insert(typed.begin(), '\b');
        if (!typed.empty()) Type(typed);
    }
    // Checked after typing, so characters from the same frame as Return are part of the final
    // text.
    if (Input::GetKeyDown(KeyCode::Escape)) EndEdit(true);
    else if (Input::GetKeyDown(KeyCode::Return) || Input::inputString().find_first_of("\r\n") != std::string::npos) EndEdit(false);
    else UpdateLabel();
}

void InputField::UpdateLabel() {
    if (placeholder) placeholder->SetEnabled(text_.empty());
    if (!textComponent) return;
    textComponent->supportRichText = false;
    std::string shown = text_;
    if (focused_ && caretBlinkRate > 0) {
        // At 0.85 blinks a second the period is about 1.18 s, and the caret shows for the first
        // half. A rate of 0 or less keeps it steady.
        double period = 1.0 / caretBlinkRate;
        if (std::fmod(Time::unscaledTime - focusTime_, period) < period / 2) shown += "|";
    } else if (focused_) {
        shown += "|";
    }
    textComponent->text = shown;
}

}  // namespace engine
