#pragma once
// The shell's ready-made buttons and labels, placed on a button or image by a scene builder:
// replay, load a scene or the shop, open the pause or settings dialog, toggle music, sound or
// vibration, an audio setting's on/off picture and a wallet balance. The home button is in
// Buttons.h. Each binds itself to the button beside it when it starts, or logs and stays inert.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "framework/base/MessageQueue.h"
#include "hub/game/types/GameTypes.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace MultiplayerGames {

enum class AudioType { MUSIC = 0, SOUND = 1, VIBRATION = 2 };

class SceneReloadButton : public engine::Component {
public:
    bool showLoadingScreen = false;
    float delayBefore = 0;
    float delayAfter = 0;
    float estimatedTime = 1.5f;
    float minimumTime = 1.5f;
    bool destroyIndicatorAfterDone = true;
    bool showInterstitalAd = false;
    bool destroyLowestAncestor = true;

    void Start() override;
    void OnClick();

private:
    void Reload();
    void InterstitialPath();
};

class SceneLoadButton : public engine::Component {
public:
    bool showLoadingScreen = false;
    float delayBefore = 0;
    float delayAfter = 0;
    float estimatedTime = 1.5f;
    float minimumTime = 1.5f;
    bool destroyIndicatorAfterDone = true;
    std::string sceneName;

    void Start() override;
};

class OpenShopButton : public engine::Component {
public:
    bool showLoadingScreen = false;
    bool destroyIndicatorAfterDone = true;
    float delayBefore = 0;
    float delayAfter = 0;
    float estimatedTime = 1.5f;
    float minimumTime = 1.5f;

    void Start() override;
};

// Adds its action to those already bound, so a pause button also pauses the game.
class OpenPauseDialogButton : public engine::Component {
public:
    void Start() override;
};

class OpenSettingDialogButton : public engine::Component {
public:
    void Start() override;
};

class AudioToggleButton : public engine::Component {
public:
    AudioType audioType = AudioType::MUSIC;
    void Start() override;
};

// Shows `onSprite` or `offSprite` on the image beside it as the setting changes.
class AudioSettingUpdater : public engine::Component, public Orvex::IMessageReceiver {
public:
    engine::SpritePtr onSprite, offSprite;
    AudioType audioType = AudioType::MUSIC;
    engine::Ref<engine::Image> image;

    void Start() override;
    void MessageArrives(const std::string& channel, const std::string& message) override;
};

// The framework wallet's balance of `coinName` (not the profile's "Coin").
class CoinLabel : public engine::Component, public Orvex::IMessageReceiver {
public:
    std::string coinName = "gold";
    engine::Ref<engine::Text> coinLabel;

    void Start() override;
    void MessageArrives(const std::string& channel, const std::string& message) override;
};

// The pause dialog ("UI/PausePrefab"). While it is open it holds the game (engine::GameHold):
// scaled time, the games' real-time clock and the keys and touches game code reads stand still,
// and touches reach only the dialog. Resume returns the game to the state its pause found.
class PauseDialog : public engine::Component {
public:
    static inline engine::Ref<PauseDialog> Instance;
    LevelState foundState = LevelState::PLAYING;

    void Awake() override;
    void OnDestroy() override;
    void Resume();
    static bool IsOpen() { return static_cast<bool>(Instance); }

private:
    bool holding_ = false;
};

}  // namespace MultiplayerGames
