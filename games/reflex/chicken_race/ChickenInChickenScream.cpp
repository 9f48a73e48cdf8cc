/*
 * Turns the loudness of the microphone into jumps. Recording goes into a looping clip, which is
 * played once samples arrive, and Update measures the level from that source's output. A level
 * above the threshold starts a jump from the ground and keeps it going, and silence ends it. The
 * chicken looks up its manager to learn whether the race is on and to show the level or the
 * missing microphone.
 */
#include "games/reflex/chicken_race/ChickenInChickenScream.h"

#include <cmath>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Microphone.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/ui/Graphic.h"

namespace MultiplayerGames::ChickenRace {

namespace {
constexpr float kStartSpeed = 0.4f;
constexpr float kHoldSpeedStep = 0.011f;
constexpr float kLateHoldSpeedStep = 0.0055f;
}  // namespace

void ChickenScreamManager::Start() {
    ChickenRaceManager::Start();
    const std::vector<std::string> devices = engine::Microphone::devices();
    if (deviceText) deviceText->SetText(devices.empty() ? std::string("No microphone") : "Listening: " + devices.front());
    if (devices.empty()) ShowNoMicrophone();
}

void ChickenScreamManager::ShowNoMicrophone() {
    if (noMicrophoneMessage) noMicrophoneMessage->SetActive(true);
}

void ChickenInChickenScream::Start() {
    Chicken::Start();
    // A source assigned beforehand is kept; otherwise the one on the same object is used. With
    // neither, GetAverageVolume returns 0 and the chicken stays silent.
    if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
    // with no device there is nothing to start: the wait below runs out and says so
    if (audioSource && !engine::Microphone::devices().empty()) {
        audioSource->SetClip(engine::Microphone::Start("", true, kRecordSeconds, kRecordRate));
        audioSource->loop = true;
    }
    StartCoroutine(StartMicrophone());
}

// Waits frame by frame until the recording position moves past 0, for at most 5 seconds. The
// position is tested again after the loop, because the loop ends both on success and on timeout.
engine::Routine ChickenInChickenScream::StartMicrophone() {
    const double until = engine::Time::gameRealtime + kStartTimeout;
    while (engine::Microphone::GetPosition("") <= 0 && engine::Time::gameRealtime < until) co_await engine::NextFrame{};
    if (engine::Microphone::GetPosition("") <= 0) {
        engine::Log::Error("Microphone failed to start within the timeout period.");
        if (auto* race = dynamic_cast<ChickenScreamManager*>(Race())) race->ShowNoMicrophone();
        co_return;
    }
    if (audioSource && audioSource->clip()) audioSource->Play();
}

float ChickenInChickenScream::GetAverageVolume() const {
    if (!audioSource) return 0;
    const std::vector<float> samples = audioSource->GetOutputData(kLevelSamples, 0);
    float sum = 0;
    // Samples swing around zero, so their sizes are summed: 0.2 and -0.2 average to 0.2, where a
    // plain sum would cancel out.
    for (float s : samples) sum += std::abs(s);
    return sum / kLevelSamples;
}

engine::AudioSource* ChickenInChickenScream::JumpSound() const {
    ChickenRaceManager* race = Race();
    return race ? race->jump.get() : nullptr;
}

void ChickenInChickenScream::OnEnviroment() {
    SetFlyingState(false);
    jumpHoldCount = 0;
    // The next jump overwrites both values. Until then a chicken that leaves the ground without
    // jumping glides at 0.3 * 0.1 = 0.03.
    speed = 0.1f;
    jumpForce = 1;
}

void ChickenInChickenScream::Update() {
    UpdateGrounded();
    const float level = GetAverageVolume();
    auto* race = dynamic_cast<ChickenScreamManager*>(Race());
    if (IsBottom() && race && race->testText) race->testText->SetText(engine::fmt::Number(level, ChickenScreamManager::kLevelFormat));
    // a voice during the count-down is not heard: the hub takes no result before it ends
    const bool loud = race && race->isRaceOn() && level > thresholdVolume;
    // Needs no fresh start of the voice: a sound held through a landing begins another jump. All
    // the hold counters start again here, so no climb carries over.
    if (loud && isGrounded) {
        SetFlyingState(true);
        isJumping = true;
        jumpTimeCounter = jumpTime;
        speed = kStartSpeed;
        jumpForce = kRise;
        if (rb) rb->SetVelocity({0, kRise});
        holdVoiceTime = 0;
        jumpHoldCount = 0;
        counter = 0;
        counter2 = 0;
    }
    if (loud && isJumping) {
        holdVoiceTime += engine::Time::deltaTime;
        if (holdVoiceTime > holdTime) {
            CountHoldStep(kHoldSpeedStep, kLateHoldSpeedStep, "Held jump 10 times with voice!");
            if (rb) rb->SetVelocity({0, holdJumpForce});
        }
        // The time is tested before it is reduced, so the frame that uses up the last of it still
        // counts as jumping and the next loud one ends the jump.
        if (jumpTimeCounter > 0)
            jumpTimeCounter -= engine::Time::deltaTime;
        else
            isJumping = false;
    }
    // Silence ends the jump at once, and FixedUpdate then changes to the slower glide and damps
    // the climb.
    if (!loud && isJumping) {
        isJumping = false;
        holdVoiceTime = 0;
        jumpHoldCount = 0;
        counter = 0;
        counter2 = 0;
    }
    if (isGrounded) SetFlyingState(false);
}

}  // namespace MultiplayerGames::ChickenRace
