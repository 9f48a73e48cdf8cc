#pragma once
// Engine matches through files (development builds only): two copies of the engine each run a
// match player that answers a manager's "Manager.json" in the folder "Communication" with its
// own "Player_<name>_<id>.player" file. The folder is outside input: a malformed or half-written
// file is logged and skipped, and a relayed move is played only when it is legal.
//
// The folder is polled once a frame for files created or written since the last look; only the
// newest change between two frames is handled.
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/mesh/Material.h"
#include "engine/ui/Graphic.h"
#include "games/chess/engine/AISettings.h"
#include "games/chess/engine/Board.h"
#include "games/chess/engine/Move.h"
#include "games/chess/engine/Search.h"
#include "games/chess/screen/GameManager.h"

namespace Chess::Testing {

struct VersusInfo {
    int whiteID = 0;
    int blackID = 0;
    bool gameInProgress = false;
    int gameNumber = 0;
    int numPly = 0;
    int lastMove = 0;
};

struct PlayerInfo {
    std::string playerName;
    int id = 0;
    int lastMovePly = 0;
    int lastMove = 0;
};

// Kept for the match manager's side, which is not part of this program.
struct VersusMatch {
    std::string whitePlayerName;
    std::string blackPlayerName;
};

class VersusManager : public engine::Component {};

// Settings of a bitboard overlay; it draws nothing.
class BitBoardDebugViewer : public engine::Component {
public:
    engine::Color colour;
    bool show = false;
    bool showCustomBitboard = false;
    unsigned long long customBitboard = 0;
    std::vector<engine::MaterialPtr> squareMaterials;
    engine::Ref<Game::GameManager> gameManager;
    unsigned long long lastBitboard = 0;
    bool settingsChanged = false;
};

class VersusCommunication : public engine::Component {
public:
    // The folder's parent; tests point it elsewhere before the component is made.
    static inline std::filesystem::path rootDirectory = ".";
    static constexpr const char* kFolderName = "Communication";

    std::function<void(const VersusInfo&)> onManagerUpdated;
    std::function<void(const PlayerInfo&)> onPlayerUpdated;

    void Awake() override;
    void Update() override;

    std::filesystem::path Folder() const { return folder_; }
    std::optional<VersusInfo> ReadManagerFile();
    void WriteManagerFile(const VersusInfo& info);
    void CreateManagerFile();
    bool ManagerFileExists() const;
    std::vector<std::filesystem::path> GetPlayerFiles() const;
    std::optional<PlayerInfo> GetPlayerInfo(const std::filesystem::path& path);
    void WritePlayerInfo(const PlayerInfo& info);
    void Write(const std::string& text, const std::filesystem::path& path);
    std::string Read(const std::filesystem::path& path);

    // The player file's name; the player's name loses anything that could leave the folder.
    static std::string PlayerFileName(const PlayerInfo& info);
    static std::optional<VersusInfo> ParseVersusInfo(const std::string& text);
    static std::optional<PlayerInfo> ParsePlayerInfo(const std::string& text);
    static std::string ToJson(const VersusInfo& info);
    static std::string ToJson(const PlayerInfo& info);

private:
    std::filesystem::path folder_;
    struct FileStamp {
        std::filesystem::file_time_type time{};
        size_t hash = 0;
        bool operator==(const FileStamp&) const = default;
    };
    static FileStamp Stamp(const std::filesystem::path& file);
    std::map<std::filesystem::path, FileStamp> seen_;
};

class VersusPlayer : public engine::Component {
public:
    static constexpr double kMinThinkSeconds = 1;

    std::string playerName = "Engine";
    AISettings aiSettings;
    engine::Ref<engine::Text> logUI;

    PlayerInfo playerInfo;
    bool playingAsWhite = false;
    bool thinking = false;
    std::unique_ptr<Search> search;
    Move moveToMake;
    double endThinkTime = 0;
    bool hasMove = false;
    int gameNumber = -1;
    int myNextMovePlyCount = 0;
    Board board;

    VersusPlayer() = default;
    VersusPlayer(const VersusPlayer&) = delete;
    VersusPlayer& operator=(const VersusPlayer&) = delete;

    void Awake() override;
    void Start() override;
    void Update() override;
    void ManagerUpdated(const VersusInfo& info);
    // A search that only a time limit would end: the player refuses to play with it.
    static bool IsUnbounded(const AISettings& settings);

private:
    void StartThinking();
    void Log(const std::string& text);
    engine::Ref<VersusCommunication> communication_;
    double startTime_ = 0;
    bool refused_ = false;
};

}  // namespace Chess::Testing
