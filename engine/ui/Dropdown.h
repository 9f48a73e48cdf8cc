#pragma once
// A drop-down list: a caption showing the chosen option; a click opens a simple list of the
// options under it (above everything else, with a screen-wide catcher that closes it), and a
// click on an option chooses it. `value` is clamped to the options.
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/UIEvent.h"
#include "engine/ui/Widgets.h"

namespace engine {

class Dropdown : public Selectable, public IPointerClickHandler {
public:
    struct OptionData {
        std::string text;
        SpritePtr image;
    };
    std::vector<OptionData> options;
    Ref<Text> captionText;
    Ref<Image> captionImage;
    UIEvent<int> onValueChanged;
    // The open list's look: rows as high as the drop-down unless set.
    float itemHeight = 0;
    Color listColor{0.97f, 0.97f, 0.98f, 1};
    Color itemTextColor{0.15f, 0.15f, 0.2f, 1};
    Color chosenColor{0.8f, 0.87f, 1, 1};

    int value() const { return value_; }
    void SetValue(int v) { Set(v, true); }
    void SetValueWithoutNotify(int v) { Set(v, false); }
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& opts);
    void ClearOptions();
    // Shows the chosen option in the caption.
    void RefreshShownValue();

    void Show();
    void Hide();
    bool IsExpanded() const { return static_cast<bool>(list_); }
    // The open list (null when closed).
    GameObject* list() const { return list_.get(); }

    void OnPointerClick(PointerEventData& d) override;
    void Start() override { RefreshShownValue(); }
    void OnDisable() override { Hide(); }

private:
    void Set(int v, bool notify);
    int value_ = 0;
    Ref<GameObject> list_, blocker_;
};

}  // namespace engine
