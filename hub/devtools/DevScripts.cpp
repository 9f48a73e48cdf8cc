/*
 * Holds small test components and registers the empty scene that TestAds loads, all inside one
 * #ifdef so that other builds compile only an empty RegisterDevScripts, which can still be called.
 * Two classes are named Test: the one in Orvex copies an object on a key press, the one in
 * MultiplayerGames draws the touches.
 */
#include "hub/devtools/DevScripts.h"

#ifdef GH_DEVELOPMENT_BUILD

#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "framework/sceneflow/SceneManager.h"
#include "services/ads/AdsValtor.h"

namespace Orvex {

void DevScripts::RegisterDevScripts() { engine::SceneRegistry::Register(kEmptySceneName, [](engine::Scene&) {}); }

void Test::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Space) || !testObject) return;
    const engine::Vector3 p(static_cast<float>(engine::Random::Range(-20, 20)), static_cast<float>(engine::Random::Range(-15, 15)),
                            static_cast<float>(engine::Random::Range(0, 30)));
    engine::InstantiateOptions o;
    o.hasPose = true;
    o.position = p;
    o.rotation = engine::Quaternion::identity();
    if (engine::GameObject* copy = engine::Instantiate(testObject.get(), o)) engine::Destroy(copy, 5);
}

void SerializedDictionarySample::OnAfterDeserialize() {
    std::map<int, std::string> map;
    // Pairs end with the shorter list, and a repeated key keeps its last value: keys 2, 1, 2 with
    // a, b, c give 1 with b and 2 with c, sorted by key through the map.
    for (size_t i = 0; i < keys.size() && i < values.size(); ++i) map[keys[i]] = values[i];
    entries_.assign(map.begin(), map.end());
}

void SerializedDictionarySample::Update() {
    engine::Text* label = overlay.get();
    if (!label) return;
    std::string text;
    for (const auto& [k, v] : entries_) text += "Key: " + std::to_string(k) + " value: " + v + "\n";
    label->text = text;
}

}  // namespace Orvex

namespace MultiplayerGames {

void TestAds::OnCLick() { Orvex::AdsValtor::ShowInterstitial([] {}, [] {}); }

// RegisterDevScripts has to run first, as it registers the scene under this name.
void TestAds::OnCLickEmptyScence() { Orvex::SceneManager::LoadScene(Orvex::DevScripts::kEmptySceneName, false); }

void Test::Update() {
    // Last frame's markers go before the early returns below, so none is left once the last finger
    // is lifted. Counting down keeps the indices valid whether or not a child leaves the list at
    // once.
    for (int i = transform()->childCount() - 1; i >= 0; --i) engine::Destroy(transform()->GetChild(i)->gameObject());
    engine::Camera* cam = engine::Camera::main();
    if (!cam || !marker) return;
    const auto& touches = engine::Input::touches();
    if (touches.empty()) return;
    engine::Vector3 sum;
    auto place = [&](engine::Vector3 at, const std::string& label) {
        engine::GameObject* copy = engine::Instantiate(marker.get(), transform());
        if (!copy) return;
        copy->transform()->SetPosition(at);
        if (auto* text = copy->GetComponentInChildren<engine::Text>()) text->text = label;
    };
    for (size_t i = 0; i < touches.size(); ++i) {
        const engine::Vector3 w = cam->ScreenToWorldPoint({touches[i].position.x, touches[i].position.y, 10});
        sum = sum + w;
        place(w, std::to_string(i));
    }
    // Touches at x 1 and 3 put G at 2; the empty case has returned above, so the division is never
    // by zero.
    place(sum * (1.f / static_cast<float>(touches.size())), "G");
}

}  // namespace MultiplayerGames

#else

namespace Orvex {
void DevScripts::RegisterDevScripts() {}
}  // namespace Orvex

#endif
