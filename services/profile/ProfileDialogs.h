#pragma once
// The home screen's small profile dialogs: the player's name, the region (a list of flag options)
// and the feedback form.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"

namespace MultiplayerGames {

// Length of a text in UTF-16 units, as the name and feedback limits count; -1 for bad UTF-8.
int Utf16Length(const std::string& text);

class ChangePlayerName : public engine::Component {
public:
    engine::Ref<engine::Text> textInput;  // shows the current name
    engine::Ref<engine::InputField> inputField;
    engine::Ref<engine::Text> errorMessagee;
    engine::Ref<engine::Text> userId;

    static constexpr const char* kLengthError = "Name must be between 2 and 12 characters.";

    void OnEnable() override;
    void OnClickConfirm();
    void OnClickClose();
};

class FlagOptionHome : public engine::Component {
public:
    bool isTick = false;
    std::string nameRegion;  // the option object's name: its region code
    int id = 0;

    void OnEnable() override;
    // The picture the option shows; none without an image.
    engine::SpritePtr Flag() const;
    void SetTick(bool on);
};

class ChangeRegion : public engine::Component {
public:
    std::vector<engine::Ref<FlagOptionHome>> flagOptionHomes;
    std::string dataRegion;  // the region ticked last; empty while none was

    void OnClickFlag(int index);
    // Applies the ticked region; with none ticked the old region stays and nothing is sent.
    void OnClickClose();
};

class Feedback : public engine::Component {
public:
    engine::Ref<engine::InputField> inputField;
    static constexpr int kCooldownSeconds = 180;

    void OnClickReport();
};

}  // namespace MultiplayerGames
