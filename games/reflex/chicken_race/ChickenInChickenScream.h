#pragma once
// The voice race: the same chickens on the same courses, jumping whenever the microphone is loud
// enough and boosting when the voice lasts beyond `holdTime`. Both chickens hear the one
// microphone; there is no computer.
#include "engine/core/Routine.h"
#include "games/reflex/chicken_race/Chicken.h"
#include "games/reflex/chicken_race/ChickenRaceManager.h"

namespace MultiplayerGames::ChickenRace {

class ChickenScreamManager : public ChickenRaceManager {
public:
    static inline engine::Ref<ChickenScreamManager> Instance;
    static constexpr const char* kNoMicrophoneText = "This race is played by voice: no microphone found";
    // the level read-out: small, three decimals
    static constexpr const char* kLevelFormat = "F3";

    engine::Ref<engine::Text> testText;
    // which device listens, and the message shown when none gives a sound
    engine::Ref<engine::Text> deviceText;
    engine::Ref<engine::GameObject> noMicrophoneMessage;

    void Awake() override { Instance = this; }
    void Start() override;
    void ShowNoMicrophone();
};

class ChickenInChickenScream : public Chicken {
public:
    static constexpr float kStartTimeout = 5;
    static constexpr int kLevelSamples = 256;
    static constexpr int kRecordSeconds = 1;
    static constexpr int kRecordRate = 44100;

    engine::Ref<engine::AudioSource> audioSource;
    float thresholdVolume = 0.1f;
    float holdTime = 2;
    float holdVoiceTime = 0;

    void Start() override;
    void Update() override;
    float GetAverageVolume() const;
    bool IsBottom() const override { return true; }
    ChickenRaceManager* Race() const override { return ChickenScreamManager::Instance.get(); }

protected:
    engine::AudioSource* JumpSound() const override;
    void OnEnviroment() override;

private:
    engine::Routine StartMicrophone();
};

class ChickenInChickenScreamTop : public ChickenInChickenScream {
public:
    bool IsBottom() const override { return false; }
};

}  // namespace MultiplayerGames::ChickenRace
