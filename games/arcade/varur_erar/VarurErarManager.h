#pragma once
// The goal defence's level manager: lives per seat, the seat layout from the hub's mode, the
// seat-loss step and the result.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Widgets.h"
#include "games/arcade/varur_erar/rules/DefenceRules.h"

namespace BriskoGames::VarurErar {

class VarurErarManager : public engine::Component {
public:
    static inline engine::Ref<VarurErarManager> instance;
    engine::Ref<engine::Button> skipButton;
    int playerNumber = 0;
    std::array<engine::Ref<engine::Transform>, kSeats> players, bots;
    std::array<engine::Ref<engine::Text>, kSeats> scoreText;
    std::array<int, kSeats> scoreNumber{5, 5, 5, 5};
    int alivePeople = 4;

    void Awake() override;
    void Start() override;
    void Update() override;

    // The seat's lives minus one, shown; the new lives.
    int DamagePlayer(int seat);
    void PlayerDead();
    // The people gave up: the most lives wins, the lowest seat on ties.
    void Skip();

private:
    void Declare(int seat);
    // The camera from the screen's size.
    void FitScreen();
    int laidWidth_ = 0, laidHeight_ = 0;
    bool declared_ = false;
};

}  // namespace BriskoGames::VarurErar
