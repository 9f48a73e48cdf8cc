#pragma once
// The catalogue of the games, read once from the text resource "GameInfo":
//   {"gameList": [{"name": "ConnectFour", "guide": "...", "modes": 34, "label": "NEW"}, ...],
//    "gameListTournament": [...]}          (declared by the format, never read)
// A game's catalogue name is also its scene name. "modes" is a mask: bit n is set when the game
// offers the LevelMode whose value is n (2 VS_COMPUTER, 32 TWO_PLAYER, 256 THREE_PLAYER,
// 1024 FOUR_PLAYER, 2048 ONLINE_PLAYER). Entries whose mask is exactly 34 (VS_COMPUTER and
// TWO_PLAYER only) are the games a tournament may draw from.
//
// A missing or malformed resource is logged as an error and leaves the catalogue empty; a
// missing or mistyped field is logged and keeps its default (no guide, mask 0).
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Sprite;
}

namespace MultiplayerGames {

class GameInfo {
public:
    GameInfo() = delete;

    struct GameList {
        struct GameInfoItem {
            std::string name;
            std::optional<std::string> guide;  // absent: no help text
            int modes = 0;
            std::string label;  // "NEW" or "HOT": the home tile's badge; empty: none
        };
        std::vector<GameInfoItem> gameList;
        std::vector<GameInfoItem> gameListTournament;
    };

    static int GetGameCount();
    // `index` in 0..count-1; outside it gives "" (and a logged error) rather than undefined behaviour.
    static std::string GetGameName(int index);
    static int GetGameCountTournament();
    static std::string GetGameNameTournament(int index);
    // The guide text; no value when the name is not in the catalogue (or its entry has none).
    static std::optional<std::string> GetHelp(const std::string& name);
    // 0 (no mode offered) when the name is not in the catalogue.
    static int GetModeMask(const std::string& name);
    // "TicTacToe" -> "Tic Tac Toe": a space before every capital that is not first and does not
    // follow a space.
    static std::string GetGameDisplayName(const std::string& name);

    // The entry's badge mark ("NEW", "HOT"); empty when it has none or is not in the catalogue.
    static std::string GetLabel(const std::string& name);
    // The picture "GamePreviews/<name>" when one is shipped, read on each call; null otherwise.
    static std::shared_ptr<engine::Sprite> GetPreview(const std::string& name);

    // Icons that the home tiles store for their games; null when none was stored.
    static void SetSprite(const std::string& levelName, std::shared_ptr<engine::Sprite> sprite);
    static std::shared_ptr<engine::Sprite> GetIcon(const std::string& levelName);

    // All names in file order (a name given twice appears twice).
    static const std::vector<std::string>& gameNames();
    static const std::vector<std::string>& gameNamesTournament();

    // Parses a catalogue text; nullopt (with a logged error naming the problem) when it is not a
    // usable catalogue. `source` names the text in messages.
    static std::optional<GameList> Parse(const std::string& text, const std::string& source = "GameInfo");
    // Replaces the catalogue with `text` (tests, and a build that assembles the catalogue itself).
    static void LoadFromText(const std::string& text);
    // Forgets the catalogue so that the next use reads the resource again (tests).
    static void Reset();

private:
    static void EnsureLoaded();
    static void Build(const std::optional<GameList>& list);
};

}  // namespace MultiplayerGames
