/*
 * Lets chess players in separate programs meet through JSON files in a shared folder.
 * VersusCommunication polls the folder and turns a changed manager or player file into a callback.
 * VersusPlayer announces itself with its own file, then waits for manager updates: it plays the
 * relayed move on its board, searches, and after a minimum delay writes its answer back. The ply
 * number ties the two sides together, since a player acts just when the manager's count reaches
 * its own next ply.
 */
#include "games/chess/tools/Versus.h"

#include <chrono>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "games/chess/engine/MoveGenerator.h"

namespace Chess::Testing {

namespace fs = std::filesystem;

// ---- files ----

void VersusCommunication::Awake() {
    // Made absolute once, so a later change of the working directory doesn't move the exchange.
    folder_ = fs::absolute(rootDirectory / kFolderName);
    std::error_code ec;
    // An existing folder is no error here. The error_code form reports failure without throwing.
    fs::create_directories(folder_, ec);
    if (ec) engine::Log::Error("Chess match: cannot create the folder " + folder_.string() + ": " + ec.message());
    // files already there are not news
    for (const auto& entry : fs::directory_iterator(folder_, ec)) seen_[entry.path()] = Stamp(entry.path());
}

// A file's write time and the hash of its text: two writes inside one tick of the file system's
// clock share a write time, so the text tells them apart.
VersusCommunication::FileStamp VersusCommunication::Stamp(const fs::path& file) {
    std::error_code ec;
    FileStamp s;
    // A failure isn't thrown: the time falls back to the smallest value, and a file that can't be
    // opened hashes as empty text. When it becomes readable its stamp differs, so it counts as
    // changed.
    s.time = fs::last_write_time(file, ec);
    std::ifstream in(file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    s.hash = std::hash<std::string>{}(text);
    return s;
}

// Makes at most one callback per call, for the changed file with the latest write time.
void VersusCommunication::Update() {
    std::error_code ec;
    std::optional<fs::path> newest;
    fs::file_time_type newestTime{};
    for (const auto& entry : fs::directory_iterator(folder_, ec)) {
        if (!entry.is_regular_file(ec)) continue;
        const FileStamp stamp = Stamp(entry.path());
        const auto time = stamp.time;
        auto found = seen_.find(entry.path());
        // Both time and hash must match for a file to count as unchanged.
        if (found != seen_.end() && found->second == stamp) continue;
        seen_[entry.path()] = stamp;
        // On equal times the file visited later wins; the order of a directory listing is
        // unspecified.
        if (!newest || time >= newestTime) {
            newest = entry.path();
            newestTime = time;
        }
    }
    if (!newest) return;
    if (newest->stem() == "Manager") {
        if (onManagerUpdated) {
            // An unusable file brings no callback. Its stamp is already stored, so it is read
            // again once its content or time changes, as it does when a half-finished write is
            // completed.
            if (auto info = ReadManagerFile()) onManagerUpdated(*info);
        }
    } else if (newest->extension() == ".player") {
        if (onPlayerUpdated) {
            if (auto info = GetPlayerInfo(*newest)) onPlayerUpdated(*info);
        }
    }
}

std::string VersusCommunication::ToJson(const VersusInfo& i) {
    // ordered_json keeps the keys in the order written here; the plain json type would sort them
    // by name.
    nlohmann::ordered_json j;
    j["whiteID"] = i.whiteID;
    j["blackID"] = i.blackID;
    j["gameInProgress"] = i.gameInProgress;
    j["gameNumber"] = i.gameNumber;
    j["numPly"] = i.numPly;
    j["lastMove"] = i.lastMove;
    return j.dump();
}

std::string VersusCommunication::ToJson(const PlayerInfo& i) {
    nlohmann::ordered_json j;
    j["playerName"] = i.playerName;
    j["id"] = i.id;
    j["lastMovePly"] = i.lastMovePly;
    j["lastMove"] = i.lastMove;
    return j.dump();
}

std::optional<VersusInfo> VersusCommunication::ParseVersusInfo(const std::string& text) {
    try {
        const auto j = nlohmann::json::parse(text);
        VersusInfo i;
        // at() throws on a missing key and get() on text where a number belongs, so each field is
        // required. Both end in the catch below, as does malformed JSON, and the caller gets no
        // value instead of a half-filled one.
        i.whiteID = j.at("whiteID").get<int>();
        i.blackID = j.at("blackID").get<int>();
        i.gameInProgress = j.at("gameInProgress").get<bool>();
        i.gameNumber = j.at("gameNumber").get<int>();
        i.numPly = j.at("numPly").get<int>();
        i.lastMove = j.at("lastMove").get<int>();
        return i;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Chess match: the manager file is not usable: ") + e.what());
        return std::nullopt;
    }
}

std::optional<PlayerInfo> VersusCommunication::ParsePlayerInfo(const std::string& text) {
    try {
        const auto j = nlohmann::json::parse(text);
        PlayerInfo i;
        i.playerName = j.at("playerName").get<std::string>();
        i.id = j.at("id").get<int>();
        i.lastMovePly = j.at("lastMovePly").get<int>();
        i.lastMove = j.at("lastMove").get<int>();
        return i;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Chess match: a player file is not usable: ") + e.what());
        return std::nullopt;
    }
}

std::optional<VersusInfo> VersusCommunication::ReadManagerFile() {
    return ParseVersusInfo(Read(folder_ / "Manager.json"));
}

void VersusCommunication::WriteManagerFile(const VersusInfo& info) {
    Write(ToJson(info), folder_ / "Manager.json");
}

void VersusCommunication::CreateManagerFile() {
    // Writes the default values over any file already there; ManagerFileExists lets a caller check
    // first.
    WriteManagerFile(VersusInfo{});
}

bool VersusCommunication::ManagerFileExists() const {
    std::error_code ec;
    return fs::exists(folder_ / "Manager.json", ec);
}

// The order is whatever the directory listing gives, so callers must not rely on it.
std::vector<fs::path> VersusCommunication::GetPlayerFiles() const {
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder_, ec)) {
        if (entry.path().extension() == ".player") files.push_back(entry.path());
    }
    return files;
}

std::optional<PlayerInfo> VersusCommunication::GetPlayerInfo(const fs::path& path) {
    std::string text = Read(path);
    // a file caught while being written may still be empty
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) text = Read(path);
    // Text that is still blank after the second read fails to parse, which logs an error and
    // returns no value.
    return ParsePlayerInfo(text);
}

// Drops path separators, colons, zero characters and double dots from the name, so that it stays
// one file name within the folder. The loop repeats because dropping one pair can leave another:
// "...." becomes ".." and then nothing. The id keeps players of the same name apart: "a/b" with id
// 7 gives "Player_ab_7.player".
std::string VersusCommunication::PlayerFileName(const PlayerInfo& info) {
    std::string name;
    for (const char c : info.playerName) {
        if (c == '/' || c == '\\' || c == ':' || c == '\0') continue;
        name += c;
    }
    while (name.find("..") != std::string::npos) name.erase(name.find(".."), 2);
    return "Player_" + name + "_" + std::to_string(info.id) + ".player";
}

void VersusCommunication::WritePlayerInfo(const PlayerInfo& info) {
    Write(ToJson(info), folder_ / PlayerFileName(info));
}

void VersusCommunication::Write(const std::string& text, const fs::path& path) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // Also catches a failed open, because writing to such a stream leaves it in the failed state.
    if (!out) engine::Log::Error("Chess match: cannot write " + path.string());
}

std::string VersusCommunication::Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A missing file reads as empty text, which the parsers then reject with a logged error.
    if (!in) return "";
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// ---- the match player ----

bool VersusPlayer::IsUnbounded(const AISettings& s) {
    // Deepening goes on from depth to depth, so without a fixed depth nothing in the settings
    // tested here ends it. On the main loop that would hold up every frame.
    return s.useIterativeDeepening && !s.useFixedDepthSearch;
}

void VersusPlayer::Awake() {
    board = Board();
    if (logUI) logUI->text.clear();
    // the search runs to its end on the main loop: only a bounded one may
    aiSettings.useThreading = false;
    search = std::make_unique<Search>(board, aiSettings);
    if (IsUnbounded(aiSettings)) {
        // Remembered because Start and ManagerUpdated check it: a refused player writes no file
        // and ignores the manager.
        refused_ = true;
        engine::Log::Error("Chess match: the player's search has no depth bound (set a fixed depth); it will not play");
        return;
    }
    communication_ = engine::FindObjectOfType<VersusCommunication>();
    if (!communication_) {
        engine::Log::Error("Chess match: no file exchange in the scene");
        return;
    }
    engine::Ref<VersusPlayer> self(this);
    // The assignment replaces any earlier handler, so one VersusCommunication serves one player.
    // The Ref is tested because the exchange may outlive the player.
    communication_->onManagerUpdated = [self](const VersusInfo& info) {
        if (self) self->ManagerUpdated(info);
    };
}

void VersusPlayer::Start() {
    startTime_ = engine::Time::unscaledTime;
    if (refused_) return;
    const auto ticks = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
    playerInfo.playerName = playerName;
    // Keeps the low 31 bits of the millisecond count, so the id fits an int and is never negative:
    // 2147483650 becomes 2. Players started in different milliseconds normally get different ids.
    playerInfo.id = static_cast<int>(ticks.count() & 0x7fffffff);
    if (communication_) communication_->WritePlayerInfo(playerInfo);
}

void VersusPlayer::Log(const std::string& text) {
    engine::Log::Info(text);
    if (logUI) logUI->text += text + "\n";
}

void VersusPlayer::ManagerUpdated(const VersusInfo& info) {
    if (refused_) return;
    Log(engine::fmt::Number(engine::Time::unscaledTime - startTime_, "F2") + " Manager updated");
    playingAsWhite = info.whiteID == playerInfo.id;
    if (!info.gameInProgress) return;
    // A new game number resets the board and the turn count: White moves at plies 0, 2, 4 and
    // Black at 1, 3, 5.
    if (info.gameNumber != gameNumber) {
        gameNumber = info.gameNumber;
        myNextMovePlyCount = playingAsWhite ? 0 : 1;
        board.LoadStartPosition();
        Log(engine::fmt::Format("Game {0} started. Playing as {1}", gameNumber, playingAsWhite ? "White" : "Black"));
    }
    // Ignores updates for the other side's turn, and repeated ones while an answer is being
    // prepared. Black, waiting for ply 1, passes over the update with numPly 0.
    if (info.numPly != myNextMovePlyCount || thinking) return;
    // Zero stands for no move to relay, as when White opens the game.
    if (info.lastMove != 0) {
        Move played = Move::InvalidMove();
        MoveGenerator generator;
        // Checked before the cast to 16 bits, which would otherwise turn 65537 into 1 and might
        // match another move.
        if (info.lastMove > 0 && info.lastMove <= 0xFFFF) {
            for (const Move m : generator.GenerateMoves(board)) {
                // The move comes from the generator's list for this position, so a number that
                // matches none of its moves never reaches the board.
                if (m.Value() == static_cast<uint16_t>(info.lastMove)) played = m;
            }
        }
        if (played.IsInvalid()) {
            engine::Log::Warning("Chess match: the relayed move " + std::to_string(info.lastMove) +
                                 " is not legal here; ignored");
            // The board and the expected ply are unchanged, so a later update for the same ply can
            // still be accepted.
            return;
        }
        // The opponent's move must be on the board before the search starts, or the player would
        // think about the wrong position.
        board.MakeMove(played);
    }
    StartThinking();
}

void VersusPlayer::StartThinking() {
    Log("Started thinking... ply = " + std::to_string(myNextMovePlyCount));
    // Taken before the search, so its time counts towards the minimum; a slow search adds no
    // further wait.
    endThinkTime = engine::Time::unscaledTime + kMinThinkSeconds;
    thinking = true;
    search->StartSearch();
    // With threading off the search has finished when StartSearch returns, so its result can be
    // read at once.
    moveToMake = search->GetSearchResult().first;
    hasMove = !moveToMake.IsInvalid();
    if (!hasMove) engine::Log::Error("Chess match: the search found no move");
}

void VersusPlayer::Update() {
    // Holds a found move back until the minimum time has passed, then submits it once.
    if (!thinking || !hasMove || engine::Time::unscaledTime < endThinkTime) return;
    board.MakeMove(moveToMake);
    playerInfo.lastMove = moveToMake.Value();
    // Written twice on purpose of order: first the new move with the old ply, then the new ply. A
    // reader that waits for lastMovePly to change therefore finds the matching move already there.
    if (communication_) communication_->WritePlayerInfo(playerInfo);
    playerInfo.lastMovePly = myNextMovePlyCount;
    if (communication_) communication_->WritePlayerInfo(playerInfo);
    thinking = false;
    hasMove = false;
    // Skips the opponent's ply. The board now waits for the reply, which ManagerUpdated plays when
    // the manager's count gets here.
    myNextMovePlyCount += 2;
    Log("Submitted Move (move = " + std::to_string(moveToMake.Value()) + ")");
}

}  // namespace Chess::Testing
