#pragma once
// For the duels where blue (player 1) holds the upper half: the scoreboard's two chips change
// places, so that each side's score sits on its own half.
namespace engine {
class Transform;
}

namespace MultiplayerGames::ScoreChips {

// `scoreboard` holds "player1Score" and "player2Score"; nothing happens without both.
void PutBlueOnTop(engine::Transform* scoreboard);

}  // namespace MultiplayerGames::ScoreChips
