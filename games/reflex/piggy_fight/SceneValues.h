#pragma once
// The piggy fight scene's own values: the view, the banks, the coins and the arms. Rule values
// (the bank line, the coins' speed, the tear) live in the components.
#include "engine/core/Math.h"

namespace MultiplayerGames::PiggyFight::SceneValues {

// The catalogue name, which is the scene name.
inline constexpr const char* kSceneName = "PiggyFight";
inline constexpr const char* kArmPath = "PiggyFight/Arm";
inline constexpr const char* kGoldCoinPath = "PiggyFight/GoldCoin";
inline constexpr const char* kSilverCoinPath = "PiggyFight/SilverCoin";
inline constexpr const char* kBronzeCoinPath = "PiggyFight/BronzeCoin";
inline constexpr const char* kRustyCoinPath = "PiggyFight/RustyCoin";

// 10 units high: the bank lines at 1.5 leave each seat a band of 3.5 units to its bank.
inline constexpr float kCameraOrthographicSize = 5;
inline constexpr engine::Color kTableColor{0.98f, 0.86f, 0.78f, 1};
// The bank lines: a coin past one falls into that side's bank.
inline constexpr engine::Color kLineColor{0.85f, 0.55f, 0.55f, 0.6f};
inline constexpr float kLineThickness = 0.05f;
inline constexpr float kLineLength = 12;  // across the whole view

// Each bank sits in its seat's band, its slot facing the middle (red's bank turned round).
inline constexpr float kBankY = 3.3f;
inline constexpr float kBankHeight = 1.9f;
inline constexpr float kBankAspect = 1.45f;
inline constexpr engine::Color kBlueBankColor{0.55f, 0.7f, 1, 1};
inline constexpr engine::Color kRedBankColor{1, 0.62f, 0.66f, 1};
inline constexpr engine::Color kBankOutline{0.35f, 0.2f, 0.25f, 1};
// The slot on the bank's back, where the coins drop in.
inline constexpr engine::Vector3 kSlotOffset{0, 0.55f, 0};
inline constexpr engine::Vector2 kSlotSize{0.9f, 0.14f};
inline constexpr engine::Color kSlotColor{0.2f, 0.12f, 0.15f, 1};

// Coins: value on the face, each half worth its share.
inline constexpr float kCoinSize = 0.9f;
inline constexpr float kHalfGap = 0.03f;  // the crack between the halves
struct CoinKind {
    const char* name;
    engine::Color color;
    int reward;
    int halfReward;
};
inline constexpr CoinKind kCoinKinds[] = {{"GoldCoin", {1, 0.82f, 0.2f, 1}, 5, 2},
                                          {"SilverCoin", {0.8f, 0.82f, 0.86f, 1}, 3, 1},
                                          {"BronzeCoin", {0.85f, 0.55f, 0.3f, 1}, 2, 1},
                                          {"RustyCoin", {0.5f, 0.42f, 0.35f, 1}, -2, -1}};
inline constexpr engine::Color kCoinOutline{0.35f, 0.25f, 0.1f, 1};

// The arms: a long sleeve from the finger to a hand on the coin.
inline constexpr float kArmThickness = 0.32f;
inline constexpr float kHandSize = 0.55f;
inline constexpr float kFingerSize = 0.3f;
inline constexpr engine::Color kBlueArmColor{0.25f, 0.45f, 0.95f, 1};
inline constexpr engine::Color kRedArmColor{0.92f, 0.28f, 0.28f, 1};
inline constexpr engine::Color kSkinColor{1, 0.8f, 0.65f, 1};
inline constexpr engine::Color kArmOutline{0.1f, 0.1f, 0.15f, 1};
// A computer arm pulls to just inside the top bank's slot.
inline constexpr engine::Vector3 kMachineDelta{0.05f, 0.2f, 0};

// The seats' cursors each cover their own side and the middle, where coins appear (shares of the
// screen's height, from the bottom).
inline constexpr float kBlueCursorTop = 0.8f;
inline constexpr float kRedCursorBottom = 0.2f;

// Draw order: table, lines, banks, coins, arms.
inline constexpr int kLineOrder = 1;
inline constexpr int kBankOrder = 2;
inline constexpr int kSlotOrder = 3;
inline constexpr int kCoinOrder = 4;
inline constexpr int kArmOrder = 6;
inline constexpr int kHandOrder = 7;

// The sounds: files of these names under resources/ when added, else generated stand-ins.
inline constexpr const char* kRewardSoundPath = "Sounds/PiggyFight/reward";
inline constexpr const char* kTickSoundPath = "Sounds/PiggyFight/tick";
inline constexpr const char* kTearSoundPath = "Sounds/PiggyFight/tear";


// The shell's next-game panel stands on plain ground beside blue's bank, clear of the coins and the banks.
inline constexpr float kNextGameY = -480;

}  // namespace MultiplayerGames::PiggyFight::SceneValues
