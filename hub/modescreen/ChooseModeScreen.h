#pragma once
// The mode screen "ChooseModeScreen": the chosen game's preview, name, help and favourite star,
// one button per mode of its catalogue mask, and the online search, which runs on this screen.
// Every step reads the game from GameManager::levelName, set by the home tile before loading.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "hub/game/types/GameTypes.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Orvex {
class BannerAdTrigger;
}

namespace MultiplayerGames {

class CollapBanner;

class ChooseModeScreen : public engine::Component {
public:
    static constexpr const char* kSceneName = "ChooseModeScreen";
    static constexpr const char* kFavouritesKey = "gameNames";
    // The screen created last; tests as absent once its scene is left.
    static inline engine::Ref<ChooseModeScreen> Instances;

    engine::Ref<engine::GameObject> content;  // VS_COMPUTER, TWO_PLAYER, THREE_PLAYER, FOUR_PLAYER
    engine::Ref<engine::GameObject> container;
    engine::Ref<engine::GameObject> containerOnline;
    engine::Ref<engine::Text> searching;
    engine::Coroutine waitingForConnect;
    engine::Coroutine reCallConnect;
    engine::Coroutine changeSpriteFlag;
    engine::Coroutine animText;
    engine::SpritePtr spriteSelect, spriteUnselect;
    engine::Ref<engine::Image> favouriteImg;
    bool isSelected = false;
    std::vector<std::string> fakeName;
    engine::Ref<engine::Image> quocKy;
    engine::Ref<engine::Image> quocKyBlue, quocKyWorld;
    engine::Ref<engine::Text> nameRed;
    engine::Ref<engine::Text> nameBlue;
    bool stopChanging = false;
    bool isConnected = false;
    bool isCallAnimText = false;
    int currentIndex = 0;
    float totalElapsedTime = 0;
    float maxSearchTime = 0;
    engine::Ref<engine::GameObject> gameName;
    engine::Ref<engine::RectTransform> containerTop, containerBottom;
    engine::Ref<Orvex::BannerAdTrigger> bannerAdTrigger;
    engine::Ref<engine::GameObject> bgFavourite;
    int gameId = 0;
    bool isShowedMrec = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnClickFavouriteGame();
    // Stops the wait for the socket connection, if one runs.
    void BackToHome();
    static std::string NormalizeString(const std::string& text);
    // "gameNames" split at "," without empty entries; a missing key reads as none.
    static std::vector<std::string> ReadFavourites();

    void GetIdGame();
    void CheckModeMask();
    void ProcessMode(LevelMode mode, engine::GameObject* button);
    void HandleContainerTabletAndMobile();

    // The online search.
    void HandleOnlineMode();
    void HandleResetUserOnline();
    void HandleSearchingPlayer();
    void HandleCallReCall();
    engine::Routine CallAgainAfterDelay(float delay);
    void HandleFakeOnline();
    void HandleUpdateStateMatching();
    void HandleAnimationSearching();
    engine::Routine AnimateText();
    engine::Routine ChangeSpriteQuocKy();

    // The room of a substitute opponent for `userId` and the opponent id `other`: the smaller first.
    static std::string FakeRoom(const std::string& userId, long long other);

private:
    void ApplyFavouriteState();
    std::string LabelText() const;
    void OnSearchReply(long status, const std::string& body, const std::string& error);
    void ShowDisconnectPopup();
    void JoinRoom(const std::string& room, bool fake);
};

class ChooseModeButton : public engine::Component {
public:
    LevelMode levelMode = LevelMode::VS_COMPUTER;
    engine::Ref<CollapBanner> collapBanner;
    engine::Ref<ChooseModeScreen> chooseModeScreen;

    void Start() override;
    void OnClick();
    // The analytics value of a mode.
    static std::string PlayingModeName(LevelMode mode);
};

class LevelInformation : public engine::Component {
public:
    void Start() override;
};

class HowToPlay : public engine::Component {
public:
    void Start() override;
};

class GuideDialog : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "UI/PlayingScene/GuideDialog";
    // The guide's box, and the font it starts from and may shrink to so that a long guide fits.
    static constexpr float kTextHeight = 560;
    static constexpr int kTextFont = 40, kMinTextFont = 24;
    engine::Ref<engine::Image> illustration;
    engine::Ref<engine::Text> text;

    static engine::GameObject* ShowGuide();
    void Awake() override;
    void UpdateGuide();
};

}  // namespace MultiplayerGames
