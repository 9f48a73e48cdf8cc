#pragma once
// The math quiz scene, registered under its catalogue name "MathQuiz".
namespace MultiplayerGames::MathQuiz {

// Registers the scene (safe to call more than once).
void RegisterMathQuiz();

}  // namespace MultiplayerGames::MathQuiz
