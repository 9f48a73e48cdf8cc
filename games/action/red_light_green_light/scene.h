#pragma once

namespace MultiplayerGames::RedGreenScene {

// The templates and the scene "RedLightGreenLight".
void RegisterRedLightGreenLight();

}  // namespace MultiplayerGames::RedGreenScene
