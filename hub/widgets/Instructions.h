#pragma once
// Instruction pages shown one at a time, and the overlay shown only on a scene's first visit.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "framework/base/UBehavior.h"

namespace MultiplayerGames {

// The pages are its direct children, in order, recorded and hidden when it starts.
class Instructions : public Orvex::UBehavior<Instructions> {
public:
    std::vector<engine::Ref<engine::GameObject>> pages;
    void HideAll();
    // Only page `index` shows; an index that is no page does nothing.
    void ShowInstructionAt(int index);
    void Start() override;
};

// An overlay that shows on the first load of its scene ever and goes at the first tap anywhere;
// from the second load on it goes at once. Going: deactivated when `onlyDeactivate`, else
// destroyed.
class Instructor : public engine::Component {
public:
    bool onlyDeactivate = false;
    // Key of its tap handler; empty when none.
    std::string handler;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Hide();
};

}  // namespace MultiplayerGames
