#pragma once
// A one-line text entry. A click focuses it; while focused it takes the text typed each frame
// (Input::inputString(), from SDL text input in the window), Backspace deletes the last
// character, Return ends the edit, Escape ends it with the text it had when focused. A press
// anywhere else also ends the edit. `characterLimit` (0: none) counts characters, not bytes;
// IntegerNumber takes digits and a leading minus. Set text is held to the same rules.
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/UIEvent.h"
#include "engine/ui/Widgets.h"

namespace engine {

class InputField : public Selectable, public IPointerClickHandler {
public:
    enum class ContentType { Standard, IntegerNumber };
    ContentType contentType = ContentType::Standard;
    int characterLimit = 0;
    bool readOnly = false;
    Ref<Text> textComponent;    // shows the text (rich text off)
    Ref<Graphic> placeholder;   // shown while the text is empty
    float caretBlinkRate = 0.85f;  // blinks a second
    UIEvent<std::string> onValueChanged;
    UIEvent<std::string> onEndEdit;

    const std::string& text() const { return text_; }
    void SetText(const std::string& t) { Set(t, true); }
    void SetTextWithoutNotify(const std::string& t) { Set(t, false); }
    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();
    void Select() { ActivateInputField(); }

    void OnPointerClick(PointerEventData& d) override;
    void Start() override { UpdateLabel(); }
    void Update() override;
    void OnDisable() override;

private:
    void Set(const std::string& t, bool notify);
    // The text as the rules allow it: valid characters, up to the limit.
    std::string Filter(const std::string& t) const;
    bool Accepts(const std::u32string& sofar, char32_t c) const;
    void Type(const std::string& typed);
    void Backspace();
    void EndEdit(bool cancelled);
    void UpdateLabel();
    bool PressedElsewhere() const;
    std::string text_, original_;
    bool focused_ = false;
    double focusTime_ = 0;
};

}  // namespace engine
