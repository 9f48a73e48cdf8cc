#pragma once
// The scene's in-game canvas. Its side buttons call OnClick(true) for blue, OnClick(false) for
// red; games listen on the class-wide event and remove themselves when their scene ends:
//   int id = PlayingCanvas::onClick.AddListener([this](bool isBlue) { ... });
//   ... PlayingCanvas::onClick.RemoveListener(id);
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/UIEvent.h"

namespace MultiplayerGames {

class PlayingCanvas : public engine::Component {
public:
    // The last canvas created.
    static inline engine::Ref<PlayingCanvas> Instances;
    // Outlives scenes.
    static inline engine::UIEvent<bool> onClick;
    // The random-game panel shown in play.
    engine::Ref<engine::GameObject> selectRandomGame;

    void OnClick(bool isBlue);
    void Awake() override;
};

}  // namespace MultiplayerGames
