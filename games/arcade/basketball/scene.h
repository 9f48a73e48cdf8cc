#pragma once

namespace BriskoGames::BasketBall {

// Registers the "BasketBall" scene.
void RegisterBasketBall();

}  // namespace BriskoGames::BasketBall
