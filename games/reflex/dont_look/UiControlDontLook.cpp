/*
 * Turns a press, by hand or from RandomAction, into a stored direction and time that the
 * controller collects when it scores. HandleStateIdle clears the pick and locks the buttons,
 * EnableButton opens them, and Pick stores the choice and locks them again. A round needs the
 * calls in that order.
 */
#include "games/reflex/dont_look/UiControlDontLook.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Widgets.h"
#include "framework/base/Contemplator.h"
#include "games/reflex/dont_look/DontLookController.h"

namespace MultiplayerGames {

namespace {
engine::Image* FaceOf(engine::Button* b) { return b ? b->gameObject()->GetComponent<engine::Image>() : nullptr; }
}  // namespace

void UiControlDontLook::Start() {
    engine::Ref<UiControlDontLook> self(this);
    using Handler = void (UiControlDontLook::*)();
    // Same order as ButtonIndex and stateButtonControl; a handler out of place would record the
    // wrong direction.
    const Handler handlers[] = {&UiControlDontLook::OnClickLeft, &UiControlDontLook::OnClickRight, &UiControlDontLook::OnClickUp,
                                &UiControlDontLook::OnClickDown};
    for (size_t i = 0; i < stateButtonControl.size() && i < 4; ++i)
        if (engine::Button* b = stateButtonControl[i].get()) {
            // Copied out because the array is gone by the time the button is clicked.
            const Handler h = handlers[i];
            b->onClick.AddListener([self, h] {
                if (self) (self.get()->*h)();
            });
        }
}

// `pose` and `index` number the directions differently: Up is pose 0 but button 2. `dir` must
// match an arrow's name exactly, as the scoring compares the strings.
void UiControlDontLook::Pick(const char* logLine, int pose, const char* dir, int index) {
    Orvex::Contemplator::Log(std::string(logLine) + (playerTarget ? playerTarget->gameObject()->name() : std::string()));
    SetPose(pose);
    dirChoosing = dir;
    HandleChooseButton(index);
}

void UiControlDontLook::OnClickLeft() { Pick("Đã nhấn nút Trái", kPoseLeft, "Left", kLeft); }
void UiControlDontLook::OnClickRight() { Pick("Đã nhấn nút Phải", kPoseRight, "Right", kRight); }
void UiControlDontLook::OnClickUp() { Pick("Đã nhấn nút Lên", kPoseUp, "Up", kUp); }
void UiControlDontLook::OnClickDown() { Pick("Đã nhấn nút Xuống", kPoseDown, "Down", kDown); }

// Locking all the buttons, the chosen one too, is what limits a seat to one press per round.
void UiControlDontLook::HandleChooseButton(int index) {
    for (size_t i = 0; i < stateButtonControl.size(); ++i) {
        engine::Button* b = stateButtonControl[i].get();
        if (!b) continue;
        if (engine::Image* face = FaceOf(b)) face->sprite = static_cast<int>(i) == index ? chooseSprite : disableSprite;
        b->SetInteractable(false);
    }
    DontLookController* c = DontLookController::Instance.get();
    // Counted from the "0"; without a controller it falls back to 0.
    timeClick = c ? c->elapsedTime : 0;
    picked = true;
}

void UiControlDontLook::HandleStateIdle() {
    // No arrow bears this name, so an idle seat cannot match one.
    dirChoosing = kStand;
    for (auto& ref : stateButtonControl) {
        engine::Button* b = ref.get();
        if (!b) continue;
        if (engine::Image* face = FaceOf(b)) face->sprite = defaultSprite;
        b->SetInteractable(false);
    }
    SetPose(kPoseStand);
    timeClick = 0;
    picked = false;
}

void UiControlDontLook::EnableButton() {
    for (auto& ref : stateButtonControl)
        if (engine::Button* b = ref.get()) b->SetInteractable(true);
}

// Calls the handlers directly, so neither a locked button nor a hidden panel stops it. The shown
// arrows play no part in the choice.
void UiControlDontLook::RandomAction() {
    switch (engine::Random::Range(0, 4)) {
        case 0: OnClickLeft(); break;
        case 1: OnClickRight(); break;
        case 2: OnClickUp(); break;
        default: OnClickDown(); break;
    }
}

// An index without a picture leaves the current pose in place.
void UiControlDontLook::SetPose(int pose) {
    if (playerTarget && pose >= 0 && static_cast<size_t>(pose) < statePlayer.size()) playerTarget->sprite = statePlayer[static_cast<size_t>(pose)];
}

}  // namespace MultiplayerGames
