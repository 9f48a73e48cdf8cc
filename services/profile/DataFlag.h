#pragma once
// The list of country flags, looked up by region code by the player profile. Filled by the
// code that builds the app's data (there are no editor assets).
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}

namespace MultiplayerGames {

class DataFlag {
public:
    struct CountryInfo {
        std::string regionCode;
        std::shared_ptr<engine::Sprite> flagSprite;
    };
    std::vector<CountryInfo> countries;
};

}  // namespace MultiplayerGames
