#pragma once
// The strength test's rules without a scene: a strike's points from where the needle stopped,
// whose strike it is, and a score read back from its label.
#include <optional>
#include <string>

namespace MultiplayerGames::StrengthTest::StrengthRules {

inline constexpr int kStrikes = 6;
inline constexpr int kMinScore = 20, kMaxScore = 100;

// An angle in degrees brought into (-180, 180].
float Normalize(float degrees);
// (1 - |a| / 90) x 100 cut towards zero, kept within 20 to 100: 100 upright, 20 from 72 degrees on.
int StrikeScore(float degrees);
// The seat that strikes after `turnCount` strikes: red (true) on even counts, blue on odd.
inline bool RedStrikes(int turnCount) { return turnCount % 2 == 0; }
// A label's whole number; none when the text is not one.
std::optional<int> ReadScore(const std::string& text);

}  // namespace MultiplayerGames::StrengthTest::StrengthRules
