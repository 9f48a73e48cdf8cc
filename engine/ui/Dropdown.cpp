/*
 * Keeps the chosen index and the caption in step, and builds the open list from scratch each time
 * it is shown. Show makes two objects, a see-through catcher under the root canvas and the list
 * under the drop-down itself, each with its own sorting canvas. Their button callbacks lead back
 * to Hide and SetValue. list_ doubles as the open flag: Show sets it near its end and Hide clears
 * it.
 */
#include "engine/ui/Dropdown.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
constexpr int kListOrder = 30000;  // above the game's canvases

// CreateWith<RectTransform> gives the object that transform type, which the static_cast relies on.
RectTransform* Child(const std::string& name, Transform* parent) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name, parent);
    return static_cast<RectTransform*>(go->transform());
}
}  // namespace

void Dropdown::Set(int v, bool notify) {
    int n = static_cast<int>(options.size());
    // With no options the upper bound would be -1, below the lower one, which std::clamp does not
    // allow, so 0 is used. With three options, 7 becomes 2 and -4 becomes 0.
    v = n == 0 ? 0 : std::clamp(v, 0, n - 1);
    if (v == value_) {
        // The index is the same, but the option's text or image may have been edited, so the
        // caption is redrawn without an event.
        RefreshShownValue();
        return;
    }
    value_ = v;
    RefreshShownValue();
    // Invoked last, so listeners already see the new value and caption.
    if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& t : texts) options.push_back({t, nullptr});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& opts) {
    options.insert(options.end(), opts.begin(), opts.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    // options is public and can shrink behind value_, in which case the caption goes blank instead
    // of reading past the end.
    bool has = value_ >= 0 && value_ < static_cast<int>(options.size());
    if (captionText) captionText->text = has ? options[static_cast<size_t>(value_)].text : "";
    if (captionImage) {
        captionImage->sprite = has ? options[static_cast<size_t>(value_)].image : nullptr;
        captionImage->SetEnabled(captionImage->sprite != nullptr);
    }
}

void Dropdown::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    if (IsExpanded()) Hide();
    else Show();
}

void Dropdown::Show() {
    auto* self = dynamic_cast<RectTransform*>(transform());
    Canvas* canvas = GetComponentInParent<Canvas>();
    if (IsExpanded() || !self || !canvas || options.empty() || !isActiveAndEnabled()) return;
    // The callbacks run on later clicks, when the drop-down may be gone, so they hold a Ref and
    // test it instead of using a bare this.
    Ref<Dropdown> me(this);
    Rect r = self->rect();
    float rowH = itemHeight > 0 ? itemHeight : r.height;
    int fontSize = captionText ? captionText->fontSize : 14;

    // a screen-wide catcher just under the list: a press outside the list closes it
    RectTransform* root = canvas->rootCanvas()->rectTransform();
    RectTransform* blocker = Child("Blocker", root);
    blocker->SetAnchors({0, 0}, {1, 1});
    blocker->SetSizeDelta({0, 0});
    blocker->SetAnchoredPosition({0, 0});
    auto* bc = blocker->gameObject()->AddComponent<Canvas>();
    bc->overrideSorting = true;
    // 29999 against the list's 30000: hit tests start from the top, so rows get the pointer first
    // and the catcher takes what misses them.
    bc->sortingOrder = kListOrder - 1;
    // Alpha 0 shows nothing, but hit tests walk the drawn graphics, so the catcher needs one to
    // receive the click.
    blocker->gameObject()->AddComponent<Image>()->color = Color(0, 0, 0, 0);
    auto* bb = blocker->gameObject()->AddComponent<Button>();
    bb->transition = Selectable::Transition::None;
    bb->onClick.AddListener([me] { if (me) me->Hide(); });
    blocker_ = blocker->gameObject();

    RectTransform* list = Child("Dropdown List", self);
    // Anchored along the bottom edge with the pivot at its own top, the list hangs down from the
    // drop-down at the same width.
    list->SetAnchors({0, 0}, {1, 0});
    list->SetPivot({0.5f, 1});
    list->SetSizeDelta({0, rowH * static_cast<float>(options.size())});
    list->SetAnchoredPosition({0, 0});
    auto* lc = list->gameObject()->AddComponent<Canvas>();
    lc->overrideSorting = true;
    lc->sortingOrder = kListOrder;
    list->gameObject()->AddComponent<Image>()->color = listColor;
    for (size_t i = 0; i < options.size(); ++i) {
        RectTransform* item = Child("Item " + std::to_string(i) + ": " + options[i].text, list);
        item->SetAnchors({0, 1}, {1, 1});
        item->SetPivot({0.5f, 1});
        item->SetSizeDelta({0, rowH});
        // Rows stack down from the list's top: at a height of 30, row 2 sits at -60.
        item->SetAnchoredPosition({0, -rowH * static_cast<float>(i)});
        auto* bg = item->gameObject()->AddComponent<Image>();
        bg->color = static_cast<int>(i) == value_ ? chosenColor : Color(1, 1, 1, 0);
        auto* b = item->gameObject()->AddComponent<Button>();
        int index = static_cast<int>(i);
        b->onClick.AddListener([me, index] {
            if (!me) return;
            // Hide comes first, so value listeners run with the list already closed. SetValue
            // clamps, so an index left over from a longer options vector still lands in range.
            me->Hide();
            me->SetValue(index);
        });
        RectTransform* label = Child("Item Label", item);
        label->SetAnchors({0, 0}, {1, 1});
        label->SetSizeDelta({-20, 0});
        label->SetAnchoredPosition({0, 0});
        auto* t = label->gameObject()->AddComponent<Text>();
        t->text = options[i].text;
        t->fontSize = fontSize;
        t->color = itemTextColor;
        t->alignment = TextAnchor::MiddleLeft;
        t->supportRichText = false;
        t->raycastTarget = false;
    }
    list_ = list->gameObject();
    // Places the new rects now, without waiting for the next layout pass.
    Canvas::ForceUpdateCanvases();
}

void Dropdown::Hide() {
    // gone from drawing and pointers at once; the objects go at the end of the frame
    for (Ref<GameObject>* r : {&list_, &blocker_}) {
        // Does nothing for an empty Ref, so Hide may be called when the list is already closed, as
        // OnDisable does.
        if (GameObject* g = r->get()) {
            g->SetActive(false);
            Destroy(g);
        }
        *r = nullptr;
    }
}

}  // namespace engine
