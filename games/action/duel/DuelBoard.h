#pragma once
// The duel's three interface pieces: the caller's board that slides each new word in, the
// false-shot lights, and the miss marks that pulse over a duelist.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

namespace engine {
class AudioSource;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace MultiplayerGames::Duel {

class CommandController : public engine::Component {
public:
    static constexpr float kOnScreen = 1900;
    static constexpr float kOffScreen = 2000;
    static constexpr float kSlideSeconds = 0.2f;

    std::vector<engine::Ref<engine::Text>> texts;
    std::vector<engine::Ref<engine::RectTransform>> rectTransforms;
    engine::Ref<engine::AudioSource> popSound;

    void Awake() override;
    void ChangeText(const std::string& text, bool playSound);
};

class PenaltyController : public engine::Component {
public:
    std::vector<engine::Ref<engine::Image>> srs;  // "0" to "3"
    engine::SpritePtr onSprite, offSprite;

    void Awake() override;
    void UpdatePenalty(int penalty);
};

class XController : public engine::Component {
public:
    static constexpr float kPulseScale = 1.5f;
    static constexpr float kPulseSeconds = 0.75f;

    engine::Ref<engine::Transform> btop, bbottom, xtop, xbottom;

    void Awake() override;
    void AnimateFail(bool isPlayer2);
    void HideAll();
};

}  // namespace MultiplayerGames::Duel
