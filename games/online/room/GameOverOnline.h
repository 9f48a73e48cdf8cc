#pragma once
// The online games' own result panel and the small room widgets every online scene carries:
// the players' name and flag labels, and a settings popup that pauses nothing. The rematch and
// retry buttons are hub/modescreen's ReloadScenceOnline.
//
// A scene builds them with OnlineWidgets::Build* (on its playing canvas) and hands the panel to
// its OnlineRoom (room.gameOverOnline); OnlineRoom::HandleResultOnline then calls Show once.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace MultiplayerGames {

namespace Online {
struct RoomResult;
}

class GameOverOnline : public engine::Component {
public:
    static constexpr const char* kLoserGrey = "#828282";
    static constexpr const char* kRedTitle = "#FF2B37";
    static constexpr float kPopTime = 0.45f;
    static constexpr float kSmallLogo = 0.8f;
    static constexpr float kLargeLogo = 1.1f;

    engine::Ref<engine::Text> blueScore, redScore;
    engine::Ref<engine::GameObject> blueCrown, redCrown;
    engine::Ref<engine::Image> p1ScoreBg, p2ScoreBg;
    engine::Ref<engine::Image> blueLogo, redLogo;
    engine::Ref<engine::GameObject> blueFlag, redFlag;
    engine::Ref<engine::Text> winnerTitle, blueName, redName;
    // The sea battle shows the winner's badge plain white.
    bool whiteWinnerBadge = false;

    // Shows the panel object with the profile's names and flags, and pops its card (child 1)
    // filled with the result: the loser's side greyed, the winner's badge enlarged, the title red
    // for a red win; a result without a crown colours nothing. Main thread.
    void Show(const Online::RoomResult& result);

    // "#RRGGBB" as a colour with alpha 1; white for text that is not of that form.
    static engine::Color HexToColor(const std::string& hex);

private:
    void Fill(const Online::RoomResult& result);
};

// The two players' name and flag labels; filled when created (HandleOnlineInfoPlayer).
class PlayerOnlineName : public engine::Component {
public:
    static constexpr int kNoFlagIndex = 32;
    engine::Ref<engine::Image> imgBlueFlag, imgRedFlag;
    engine::Ref<engine::Text> txtBlueName, txtRedName;

    void Start() override;
    // Flags from the profile, else the catalogue's no-flag entry; names, else "BluePlayer" and
    // "RedPlayer".
    void HandleOnlineInfoPlayer();
};

// The settings popup of an online scene: the match, its timers and the opponent go on.
class PauseOnline : public engine::Component {
public:
    engine::Ref<engine::GameObject> popupSetting;
    void OnClickPause();
};

class ResumeOnlineButton : public engine::Component {
public:
    engine::Ref<engine::GameObject> popUpPause;
    void OnResume();
};

// Scene builders shared by the online scenes (objects named as the tests find them).
namespace OnlineWidgets {

// The result panel "GameOverOnline" (hidden) with its card "Card" as child 1, the rematch button
// "Rematch" (ReloadScenceOnline) and the home button "Home" (GoHomeButton).
GameOverOnline* BuildGameOverOnline(engine::Transform* canvas);
// Name and flag labels along the top (red) and bottom (blue) edges, clear of the banner strip.
PlayerOnlineName* BuildPlayerOnlineName(engine::Transform* canvas);
// The "connecting" overlay "ConnectSever" (shown), which the room hides once joined.
engine::GameObject* BuildConnectOverlay(engine::Transform* canvas);
// The pause button "PauseOnline" and its popup "PopupSetting" with "Resume" and "Home".
PauseOnline* BuildPauseOnline(engine::Transform* canvas);

}  // namespace OnlineWidgets

}  // namespace MultiplayerGames
