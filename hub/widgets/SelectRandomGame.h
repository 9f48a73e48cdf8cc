#pragma once
// The panel with one other game's icon that jumps straight to that game. In play it slides in
// from the right edge now and then; on the game-over dialog it slides in when a win is shown.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "framework/containers/SerializedDictionary.h"
#include "hub/game/types/GameTypes.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace MultiplayerGames {

class SelectRandomGame : public engine::Component {
public:
    // Places of the panel, in canvas units from its right-edge anchor.
    static constexpr float kPlayOutX = 140, kPlayInX = -140, kPlayY = 200;
    static constexpr float kEndOutX = 137.5f, kEndInX = -137.5f, kEndY = -250;
    static constexpr float kSlideTime = 2;
    static constexpr float kFirstShowAfter = 10;  // real time
    static constexpr float kStayTime = 5;         // real time
    static constexpr float kRepeatEvery = 25;     // game time
    static constexpr float kEndSlideDelay = 0.1f;

    engine::Ref<engine::RectTransform> rectTransform;
    SerializedDictionary<std::string, engine::SpritePtr> iconList;
    engine::Ref<engine::Image> imgIcon;
    std::vector<std::string> listGameName;
    std::string nameGame;
    bool isShowEndGame = false;
    bool showInterstitalAd = false;
    bool previousIsShowResult = false;
    // where it rests in play, from the canvas's middle: each scene keeps it off its board
    float playY = kPlayY;
    float playInX = kPlayInX;

    void Start() override;
    void Update() override;

    void HandleWhenInGame();
    void HandleWhenEndGame();
    // Chooses the game to offer; with no candidate left the panel hides.
    void HandleRandomGame();
    void OnClickRandomGame();
    void HandleOutRoom();

    // The mode the jump starts `gameName` in: `current` when its mask offers it, else against
    // the computer, else two players (never online).
    static LevelMode ModeFor(const std::string& gameName, LevelMode current);
    // Every catalogue game with a registered scene, and an icon for each.
    static void FillCandidates(SelectRandomGame& panel);

private:
    bool OnDialog() const;
    void Slide(float x, std::function<void()> done);
    void Place(float x, float y);
    void StartRepeats();
    engine::Coroutine interval_;
};

}  // namespace MultiplayerGames
