/*
 * Start fills one object pool per obstacle and schedules the first Generate, which launches a pair
 * and then schedules itself again, so the chain runs until OnDestroy stops the pending call. The
 * keys keep the order of the obstacles, which lets a single draw pick matching kinds for both
 * sides. BlueHealthUI separately turns a ship's world height into canvas units to move its bar.
 */
#include "games/action/asteroids/AsteroidsGenerator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "framework/pooling/ObjectPooler.h"
#include "framework/scheduling/Watchers.h"
#include "framework/utils/RectTransformUtility.h"
#include "framework/utils/Supporter.h"
#include "framework/utils/TransformUtility.h"
#include "games/action/asteroids/ObstacleController.h"
#include "games/action/asteroids/SceneValues.h"

namespace MultiplayerGames::Asteroids {

void AsteroidsGenerator::Start() {
    if (obstacles.empty()) return;
    std::tie(cw, ch) = Orvex::Supporter::GetCameraOrthographicSize();
    engine::Transform* blue = Orvex::TransformUtility::FindFirstChildWithName(transform(), kBlueSide, true);
    engine::Transform* red = Orvex::TransformUtility::FindFirstChildWithName(transform(), kRedSide, true);
    // With six obstacles half is 3: keys 0 to 2 are pooled under blue and 3 to 5 under red.
    // Generate relies on this split, so a draw of 1 launches keys 1 and 4.
    const size_t half = obstacles.size() / 2;
    keys.clear();
    for (size_t i = 0; i < obstacles.size(); ++i)
        keys.push_back(Orvex::ObjectPooler::PoolUnderCustomTransform(Orvex::PoolTemplate(obstacles[i]), i < half ? blue : red, kCopies));
    engine::Ref<AsteroidsGenerator> self(this);
    next_ = Orvex::LWatcher::Schedule([self] {
        if (self) self->Generate();
    }, engine::Random::Range(kFirstLaunchMin, kFirstLaunchMax));
}

void AsteroidsGenerator::OnDestroy() {
    if (next_) Orvex::LWatcher::StopLocalCoroutine(next_);
}

void AsteroidsGenerator::Generate() {
    const int half = static_cast<int>(keys.size() / 2);
    if (half > 0) {
        const int a = engine::Random::Range(0, half);
        Launch(keys[static_cast<size_t>(a)]);
        Launch(keys[static_cast<size_t>(a + half)]);
        ++launches;
    }
    engine::Ref<AsteroidsGenerator> self(this);
    next_ = Orvex::LWatcher::Schedule([self] {
        if (self) self->Generate();
    }, engine::Random::Range(kLaunchMin, kLaunchMax));
}

void AsteroidsGenerator::Launch(const std::string& key) {
    engine::GameObject* copy = Orvex::ObjectPooler::GetNextGameObject(key);
    if (!copy) return;
    copy->SetActive(true);
    // The position must be set before Initialize, which aims from it. With a view 6 units wide, x
    // falls between 3.5 and 4.
    copy->transform()->SetLocalPosition({cw / 2 + engine::Random::Range(kBeyondMin, kBeyondMax), 0, 0});
    if (auto* asteroid = copy->GetComponent<ObstacleController>()) asteroid->Initialize();
}

void BlueHealthUI::Start() {
    std::tie(cw, ch) = Orvex::Supporter::GetCameraOrthographicSize();
    auto* rt = dynamic_cast<engine::RectTransform*>(transform());
    // The offset is fixed once, in canvas units. In a view 10 units high a ship at 2.4 maps to
    // 460.8; a bar at 300 gives a delta of 160.8, and a ship rising to 2.5 (480) takes the bar to
    // 319.2. The test of ch prevents a division by zero when there is no camera.
    if (spaceShip && rt && ch > 0) delta = WorldToCanvasY(spaceShip->position().y) - Orvex::RectTransformUtility::GetAnchoredY(rt);
}

void BlueHealthUI::Update() {
    auto* rt = dynamic_cast<engine::RectTransform*>(transform());
    if (spaceShip && rt && ch > 0) Orvex::RectTransformUtility::SetAnchoredY(rt, WorldToCanvasY(spaceShip->position().y) - delta);
}

float BlueHealthUI::WorldToCanvasY(float y) const { return y / ch * kCanvasHeight; }

}  // namespace MultiplayerGames::Asteroids
