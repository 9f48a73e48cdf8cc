#pragma once
// The Ludo scenes' own values: the camera, the board's size and colours, token and die art, the
// roll's length, timings the rules leave to the scene, sounds and draw order.
#include "engine/core/Math.h"

namespace MultiplayerGames::Ludo::SceneValues {

inline constexpr const char* kSceneName = "Ludo";
inline constexpr const char* kOnlineSceneName = "LudoOnline";

// Half the view's height: 16 units high is 9 wide in the 9:16 portrait window, so the fifteen
// cells of the cross fit the width and the dice sit above and below, clear of the banner strip.
inline constexpr float kCameraOrthographicSize = 8;
inline constexpr float kCellSize = 0.56f;
inline constexpr engine::Vector3 kBoardCentre{0, 0.35f, 0};
inline constexpr engine::Color kBackground{0.16f, 0.2f, 0.3f, 1};
inline constexpr engine::Color kBoardColor{0.98f, 0.97f, 0.94f, 1};
inline constexpr engine::Color kCellColor{1, 1, 1, 1};
inline constexpr engine::Color kLineColor{0.2f, 0.2f, 0.24f, 1};
// The cell art is a little smaller than the cell so the grid lines show between cells.
inline constexpr float kCellFill = 0.94f;
// Colours of the four seats (deeper than the hub's pastels so that white tokens' rims read).
inline constexpr engine::Color kRed{0.9f, 0.27f, 0.25f, 1};
inline constexpr engine::Color kGreen{0.24f, 0.7f, 0.35f, 1};
inline constexpr engine::Color kBlue{0.22f, 0.5f, 0.9f, 1};
inline constexpr engine::Color kYellow{0.98f, 0.8f, 0.18f, 1};

// Tokens: drawn two cells high so that the layout scale of one token (0.5) fills its cell;
// in base they stand at 0.8 on their slots.
inline constexpr float kTokenSize = 2 * kCellSize * 0.9f;
inline constexpr float kTokenBaseScale = 0.8f;
inline constexpr float kJumpPower = 0.45f;
inline constexpr float kTokenRadius = 0.48f * kTokenSize;
inline constexpr engine::Color kTokenRim{0.12f, 0.12f, 0.15f, 1};
// Where up to eight tokens sharing a cell stand, in cells from its centre.
inline constexpr engine::Vector2 kSlots[8] = {{-0.22f, 0.22f}, {0.22f, -0.22f}, {0.22f, 0.22f}, {-0.22f, -0.22f},
                                              {0, 0.3f},       {0, -0.3f},      {-0.3f, 0},     {0.3f, 0}};

// The dice beside the bases, outside the board; the pointer beside each die.
inline constexpr float kDieSize = 1.1f;
inline constexpr float kDieX = 2.3f;  // clear of the pause button at the right edge
inline constexpr float kDieY = 5.55f;
inline constexpr float kHandOffset = 1.05f;
inline constexpr float kHandSize = 0.6f;
inline constexpr engine::Color kOverlay{0.05f, 0.05f, 0.08f, 0.6f};
// The roll: 2.2 s of tumbling faces. The computer's move 2.5 s after its roll starts must come
// after the face shows (+0.1 s), and its pass guard (0.45 s) must cover the die's own pass
// (face + 0.35 s): both hold for a roll of 2.05 to 2.4 s.
inline constexpr float kRollLength = 2.2f;
inline constexpr float kRollFaceStep = 0.12f;

// Online: the turn timer between the bottom dice, "YOUR TURN" just under the board (pixels of
// the 1080 x 1920 reference screen).
inline constexpr engine::Vector2 kCountdownSize{170, 100};
inline constexpr float kCountdownInset = 336;
inline constexpr engine::Color kCountdownFill{0.08f, 0.09f, 0.13f, 0.85f};
inline constexpr int kCountdownFont = 60;
inline constexpr engine::Vector2 kYourTurnSize{600, 70};
inline constexpr float kYourTurnY = -502;
inline constexpr int kYourTurnFont = 56;

inline constexpr const char* kDiceRollSoundPath = "Sounds/Ludo/diceRoll";
inline constexpr const char* kDiceJumpSoundPath = "Sounds/Ludo/diceJump";
inline constexpr const char* kTingSoundPath = "Sounds/Ludo/ting";

// Draw order: board, cells, bases, tokens (a hopping token above the rest), dice, overlay, hand.
inline constexpr int kBoardOrder = 0;
inline constexpr int kCellOrder = 1;
inline constexpr int kMarkOrder = 2;
inline constexpr int kTokenOrder = 5;
inline constexpr int kHoppingTokenOrder = 6;
inline constexpr int kDieOrder = 7;
inline constexpr int kOverlayOrder = 8;
inline constexpr int kHandOrder = 9;

}  // namespace MultiplayerGames::Ludo::SceneValues
