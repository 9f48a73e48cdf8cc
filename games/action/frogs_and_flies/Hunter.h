#pragma once
// A frog on its pad: a touch on its side's half shoots its tongue straight ahead; a dragonfly the
// tongue touches is caught. Against the computer red shoots on its own now and then.
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"

namespace engine {
class AudioSource;
class Collider2D;
class Transform;
}  // namespace engine

namespace MultiplayerGames::FrogsAndFlies {

class Lentil;

class Hunter : public engine::Component {
public:
    static constexpr float kTongueOut = 0.1f;
    static constexpr float kTongueIn = 0.25f;
    static constexpr float kBodyPuff = 1.2f;
    static constexpr float kSwallowTime = 0.25f;
    static constexpr float kMachineFirstMin = 2, kMachineFirstMax = 3;
    static constexpr float kMachineNextMin = 0.8f, kMachineNextMax = 3;

    bool isPlayer2 = false;
    engine::Ref<Lentil> lentil;
    engine::Ref<engine::Transform> tongue, body, tipOfTheTongue;
    engine::Ref<engine::AudioSource> cloakingSound;
    double lastShoot = -100000;

    bool IsMachineControlled() const;
    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void Shoot();
    void MachineMoves();

private:
    std::optional<std::string> tapKey_;
    engine::Coroutine machine_;
    engine::SequencePtr tongueSeq_, bodySeq_;
};

}  // namespace MultiplayerGames::FrogsAndFlies
