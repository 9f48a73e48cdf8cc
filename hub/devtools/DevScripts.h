#pragma once
// Developer test scripts. They exist only in development builds (GH_DEVELOPMENT): a shipped
// build holds none of them and no scene places them.
//
//   RegisterDevScripts();  // development builds: the empty scene the ad test loads
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Orvex::DevScripts {
// Whether this build holds the developer scripts.
constexpr bool kBuiltIn =
#ifdef GH_DEVELOPMENT_BUILD
    true;
#else
    false;
#endif
// The empty scene that the ad test loads.
inline constexpr const char* kEmptySceneName = "DevEmptyScene";
void RegisterDevScripts();
}  // namespace Orvex::DevScripts

#ifdef GH_DEVELOPMENT_BUILD

namespace Orvex {

// On the space key: a copy of `testObject` at a random whole-number position, gone 5 s later.
class Test : public engine::Component {
public:
    engine::Ref<engine::GameObject> testObject;
    void Update() override;
};

// A dictionary of numbers to texts kept as two lists; lists its entries on a screen label.
class SerializedDictionarySample : public engine::Component {
public:
    std::vector<int> keys;
    std::vector<std::string> values;
    engine::Ref<engine::Text> overlay;
    // Rebuilds the dictionary from the two lists (after loading).
    void OnAfterDeserialize();
    void Update() override;
    const std::vector<std::pair<int, std::string>>& entries() const { return entries_; }

private:
    std::vector<std::pair<int, std::string>> entries_;
};

}  // namespace Orvex

namespace MultiplayerGames {

class TestAds : public engine::Component {
public:
    void OnCLick();
    void OnCLickEmptyScence();
};

// Markers at each touch's world point (depth 10 on the main camera) and "G" at their mean.
class Test : public engine::Component {
public:
    engine::Ref<engine::GameObject> marker;
    void Update() override;
};

}  // namespace MultiplayerGames

#endif
