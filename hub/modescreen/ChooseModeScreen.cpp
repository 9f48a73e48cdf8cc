/*
 * Runs the screen where a player picks how to play a chosen game, and the search for an online
 * opponent that starts from it. A mode button stores its mode in GameManager, then either loads
 * the game's scene or calls HandleOnlineMode here. The search waits for the socket, posts a reset,
 * then asks the server repeatedly for an opponent; a made-up opponent takes over when a timer runs
 * out first. Both endings set isConnected, so the first one wins, and both go through JoinRoom.
 * The same code keeps the favourites list in Prefs, hides modes the game's mask lacks, and fills
 * the preview and help dialog.
 */
#include "hub/modescreen/ChooseModeScreen.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/Prefs.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "framework/base/Contemplator.h"
#include "framework/scheduling/Commons.h"
#include "framework/scheduling/Watchers.h"
#include "framework/sceneflow/SceneManager.h"
#include "framework/sceneflow/UIManager.h"
#include "framework/utils/Supporter.h"
#include "framework/utils/TransformUtility.h"
#include "hub/catalogue/CatalogueCheck.h"
#include "hub/catalogue/GameInfo.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/Buttons.h"
#include "services/ads/AnalyticsLogger.h"
#include "services/ads/Placements.h"
#include "services/online/APICenter.h"
#include "services/online/ApiConnector.h"
#include "services/online/SocketManagerVexa.h"
#include "services/profile/GameHManager.h"

namespace MultiplayerGames {

namespace {

using Orvex::Contemplator;
using json = nlohmann::json;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// Index of the flag used when the player has none of their own or the opponent's reply gives no
// language. Users of it check the table's size first, so a table of 32 or fewer entries yields no
// flag.
constexpr size_t kFallbackFlag = 32;
// Has to be numeric, because it passes through ParseInt32 and std::stoll on the way to a room
// name.
constexpr const char* kPlaceholderUserId = "5783";

engine::SpritePtr OwnFlag(const GameHManager* profile) {
    if (!profile) return nullptr;
    if (profile->spriteBluePlayer) return profile->spriteBluePlayer;
    return profile->quocKySprite.size() > kFallbackFlag ? profile->quocKySprite[kFallbackFlag] : nullptr;
}

// A missing image is skipped, but a null sprite is still assigned, so it replaces whatever picture
// was there.
void ShowSprite(const engine::Ref<engine::Image>& image, const engine::SpritePtr& sprite) {
    if (image) image->sprite = sprite;
}

void ShowText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->text = text;
}

// Returns null for a missing parent or an index out of range; ProcessMode accepts null, so a
// layout with fewer children needs no special handling.
engine::GameObject* ChildObject(engine::GameObject* parent, int index) {
    if (!parent || index < 0 || index >= parent->transform()->childCount()) return nullptr;
    return parent->transform()->GetChild(index)->gameObject();
}

// Code points of a UTF-8 text (a bad byte counts as one character).
std::vector<char32_t> CodePoints(const std::string& s) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte's top bits give the sequence length: 110 means 2 bytes, 1110 means 3,
        // 11110 means 4. Anything else counts as a single byte.
        int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        // Strips the length bits from the lead byte. For C3 A9, n is 2 and the mask is 0x1F,
        // leaving 3; the next line shifts in 0x29 and gives 0xE9.
        char32_t cp = n == 1 ? c : c & (0x3F >> (n - 1));
        // The size check keeps a sequence cut off at the end of the string from reading past it.
        for (int k = 1; k < n && i + k < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(cp);
        i += static_cast<size_t>(n);
    }
    return out;
}

// Covers the no-break space (0xA0) and the ideographic space (0x3000) besides ASCII blanks, so the
// caption animation spends no time on characters with nothing to show.
bool IsVisible(char32_t c) { return !(c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == 0xA0 || c == 0x3000); }

// Accepts the text only if all of it is one number in range: "12a" stops short of the end,
// "2147483648" overflows, and both give nullopt, as does an empty string.
std::optional<int32_t> ParseInt32(const std::string& s) {
    int32_t v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size() || s.empty()) return std::nullopt;
    return v;
}

// A JSON string is returned without its quotes, while other values use their JSON spelling, so an
// id sent as 42 or as "42" gives the same text.
std::string TextOf(const json& j) { return j.is_string() ? j.get<std::string>() : j.dump(); }

}  // namespace

// ---- favourites ------------------------------------------------------------------------------

std::string ChooseModeScreen::NormalizeString(const std::string& text) {
    // Comparison form only: "Tic Tac Toe" and "tictactoe" both become "tictactoe". The cast to
    // unsigned char matters because std::tolower is undefined for negative char values.
    std::string out;
    for (char c : text)
        if (c != ' ') out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    return out;
}

std::vector<std::string> ChooseModeScreen::ReadFavourites() {
    std::vector<std::string> list;
    const std::string stored = engine::Prefs::GetString(kFavouritesKey, "");
    size_t start = 0;
    // Using <= lets the final piece be handled when start equals the size; start then moves past
    // the end and the loop stops. Empty pieces are dropped, so "A,,B" gives A and B, and an empty
    // value gives an empty list.
    while (start <= stored.size()) {
        size_t comma = stored.find(',', start);
        if (comma == std::string::npos) comma = stored.size();
        if (comma > start) list.push_back(stored.substr(start, comma - start));
        start = comma + 1;
    }
    return list;
}

std::string ChooseModeScreen::LabelText() const {
    engine::Text* label = gameName ? gameName->GetComponentInChildren<engine::Text>(true) : nullptr;
    return label ? label->text : std::string();
}

// Sets isSelected, which OnClickFavouriteGame relies on to choose between adding and removing, so
// this has to run after the name label holds its final text.
void ChooseModeScreen::ApplyFavouriteState() {
    const std::string mine = NormalizeString(LabelText());
    const auto list = ReadFavourites();
    isSelected = std::any_of(list.begin(), list.end(), [&](const std::string& e) { return NormalizeString(e) == mine; });
    ShowSprite(favouriteImg, isSelected ? spriteSelect : spriteUnselect);
}

void ChooseModeScreen::OnClickFavouriteGame() {
    PlayTapSound();
    engine::Prefs::Group change;  // one favourites write, however the list began
    if (!engine::Prefs::HasKey(kFavouritesKey)) engine::Prefs::SetString(kFavouritesKey, "");
    auto list = ReadFavourites();
    const std::string label = LabelText();
    if (isSelected) {
        ShowSprite(favouriteImg, spriteUnselect);
        // the star lit on the comparison form, so the entry that lit it goes by that form too
        const std::string mine = NormalizeString(label);
        // Removes every entry that matches, so "TicTacToe" and "tic tac toe" both go in one click;
        // leaving one behind would light the star again on the next visit.
        std::erase_if(list, [&](const std::string& e) { return NormalizeString(e) == mine; });
        if (bgFavourite) {
            // The growing tween has to be stopped before the scale is set to zero, or it would go
            // on writing its own scale over it.
            engine::DOKill(bgFavourite->transform());
            bgFavourite->transform()->SetLocalScale({0, 0, 0});
        }
    } else {
        ShowSprite(favouriteImg, spriteSelect);
        // The label is stored as displayed, not in its comparison form; the search keeps an
        // identical entry from being added twice.
        if (std::find(list.begin(), list.end(), label) == list.end()) list.push_back(label);
        if (bgFavourite) {
            engine::Transform* burst = bgFavourite->transform();
            engine::DOKill(burst);
            engine::DOScale(burst, 1.f, 0.1f)->SetEase(engine::Ease::OutBounce)->OnComplete([this, burst] {
                Orvex::Commons::SetTimeout(
                    this, [burst] { engine::DOScale(burst, 0.f, 0.1f)->SetEase(engine::Ease::OutBounce); }, 3);
            });
        }
    }
    std::string joined;
    // Writes the format ReadFavourites splits: A and B become "A,B", and an empty list becomes an
    // empty string, which reads back as no favourites.
    for (size_t i = 0; i < list.size(); ++i) joined += (i ? "," : "") + list[i];
    engine::Prefs::SetString(kFavouritesKey, joined);
    engine::Prefs::Save();
    // Flipped last, since the branch above depends on the state before the click.
    isSelected = !isSelected;
}

// ---- life cycle ------------------------------------------------------------------------------

void ChooseModeScreen::Awake() {
    Instances = this;
    // Both hooks look up Instances when they are called rather than capturing this screen, so they
    // can outlive it and simply find nothing.
    GoHomeButton::modeScreenOpen = [] { return static_cast<bool>(ChooseModeScreen::Instances); };
    GoHomeButton::modeScreenBackToHome = [] {
        if (ChooseModeScreen* screen = ChooseModeScreen::Instances.get()) screen->BackToHome();
    };
    // Sets the id that HandleSearchingPlayer uses, so it comes before the wait below can start a
    // search.
    GetIdGame();
    if (GameHManager::Instances) GameHManager::Instances->isSceneGame = false;
    // the rematch wait: an online game's rematch reopens this screen with the flag set
    Orvex::Commons::WaitUntil(
        this,
        [this] {
            ApiConnector::Instance()->HandleOutRoom();
            HandleOnlineMode();
        },
        [] {
            // The socket manager may not exist yet when this condition is polled; a null instance
            // just means keep waiting.
            SocketManagerVexa* s = SocketManagerVexa::_instance.get();
            return s && s->isClickRematch;
        });
    GameHManager* profile = GameHManager::Instances.get();
    ShowSprite(quocKyWorld, OwnFlag(profile));
    ShowSprite(quocKyBlue, OwnFlag(profile));
    if (profile) ShowText(nameBlue, profile->nameBluePlayer);
    // after LevelInformation has filled the name label
    Orvex::Commons::SetTimeout(
        this,
        [this] {
            HandleContainerTabletAndMobile();
            ApplyFavouriteState();
        },
        0.1f);
}

// Modes are tied to buttons by position: children 0 to 3 of content, and child 1 of content's
// parent for online play. Reordering those children in the layout would make the mask hide the
// wrong button.
void ChooseModeScreen::Start() {
    CheckModeMask();
    engine::GameObject* c = content.get();
    ProcessMode(LevelMode::VS_COMPUTER, ChildObject(c, 0));
    ProcessMode(LevelMode::TWO_PLAYER, ChildObject(c, 1));
    ProcessMode(LevelMode::THREE_PLAYER, ChildObject(c, 2));
    ProcessMode(LevelMode::FOUR_PLAYER, ChildObject(c, 3));
    engine::GameObject* parent = c && c->transform()->parent() ? c->transform()->parent()->gameObject() : nullptr;
    ProcessMode(LevelMode::ONLINE_PLAYER, ChildObject(parent, 1));
}

void ChooseModeScreen::OnDestroy() {
    if (MrecAdManager::Instances) MrecAdManager::Instances->HideMrecAd();
}

// Only these three names get an id, which is sent to the server as game_id. For other games gameId
// is left as it was, and the search treats 0 as having no server matching.
void ChooseModeScreen::GetIdGame() {
    const std::string& name = GameManager::levelName;
    if (name == "TicTacToe") gameId = 1;
    else if (name == "BattleShip") gameId = 2;
    else if (name == "Ludo") gameId = 3;
}

void ChooseModeScreen::CheckModeMask() {
    const std::string& name = GameManager::levelName;
    const int mask = GameInfo::GetModeMask(name);
    // Tested against the whole mask, so only this exact combination of modes gets the tighter
    // spacing; the negative value makes the group's children close up on each other.
    if (mask == 2082 && content && content->transform()->parent()) {
        if (auto* group = content->transform()->parent()->gameObject()->GetComponent<engine::VerticalLayoutGroup>())
            group->spacing = -240;
    }
    // Whole values are compared, not single bits: 34 is 32 + 2 and qualifies, while 36, which also
    // contains 32, does not. A game given a new mode combination has to be added here to get the
    // ad.
    if (mask == 32 || mask == 34 || mask == 1314 || mask == 2082) {
        if (MrecAdManager::Instances) MrecAdManager::Instances->OnClickShowTest();
        isShowedMrec = true;
    } else {
        Contemplator::Log("ModeMask for " + name + " is " + std::to_string(mask) + ", but it doesn't match 32 or 34.");
        isShowedMrec = false;
    }
}

// The numeric value of the LevelMode is the bit number looked up in the game's mask, so
// renumbering the enum changes which buttons appear. This only ever hides; a button that is
// allowed keeps the active state it had.
void ChooseModeScreen::ProcessMode(LevelMode mode, engine::GameObject* button) {
    if (!button) return;
    const std::string& name = GameManager::levelName;
    if (Orvex::Supporter::IsStrNull(name) || !Orvex::Supporter::GetBit(GameInfo::GetModeMask(name), static_cast<int>(mode)))
        button->SetActive(false);
}

// Moves the border between the two containers down by 75 on tablets: the top one's lower edge and
// the bottom one's upper edge shift together, so no gap opens. The shift is relative, so a second
// call would move them again.
void ChooseModeScreen::HandleContainerTabletAndMobile() {
    if (Orvex::DeviceTypeChecker::GetDeviceType() != Orvex::ENUM_Device_Type::Tablet) return;
    if (containerTop) containerTop->SetOffsetMin({containerTop->offsetMin().x, containerTop->offsetMin().y - 75});
    if (containerBottom) containerBottom->SetOffsetMax({containerBottom->offsetMax().x, containerBottom->offsetMax().y - 75});
}

// Ends the wait for the socket, so a connection made after the player goes back doesn't start a
// search.
void ChooseModeScreen::BackToHome() {
    StopCoroutine(waitingForConnect);
    waitingForConnect = {};
}

// ---- online search ---------------------------------------------------------------------------

void ChooseModeScreen::HandleOnlineMode() {
    if (bannerAdTrigger) bannerAdTrigger->ShowBanner();
    if (container) container->SetActive(false);
    if (containerOnline) containerOnline->SetActive(true);
    // This method can run again on the same screen, from the button and from the rematch wait; the
    // flag keeps a second endless caption loop from starting.
    if (!isCallAnimText) {
        HandleAnimationSearching();
        isCallAnimText = true;
    }
    // An earlier flag loop is stopped first, since two of them would both advance currentIndex and
    // write the same image.
    StopCoroutine(changeSpriteFlag);
    changeSpriteFlag = StartCoroutine(ChangeSpriteQuocKy());
    StopCoroutine(waitingForConnect);
    // real time, and not cancelled by a later start on this screen
    Orvex::Commons::SetTimeout(
        this,
        [this] {
            // Checked when the timer fires, not when it is set, so an opponent found in the
            // meantime is kept.
            if (!isConnected) HandleFakeOnline();
        },
        10);
    // Two different flags share a name: the socket's isConnected means the connection is up, while
    // this screen's isConnected means an opponent has been settled.
    waitingForConnect = Orvex::Commons::WaitUntil(
        this, [this] { HandleResetUserOnline(); },
        [] {
            SocketManagerVexa* s = SocketManagerVexa::_instance.get();
            return s && s->isConnected.load();
        });
}

// The search starts only once the server has answered the reset with 200. Any other answer is just
// logged, and the timer set in HandleOnlineMode is then what brings the player an opponent.
void ChooseModeScreen::HandleResetUserOnline() {
    ApiConnector* client = ApiConnector::Instance();
    RequestFormData data;
    data.uri = ApiConnector::BaseAddress() + "/api/v1/user-online/reset";
    data.method = "POST";
    data.AddHeader("Accept", "application/json");
    data.AddHeader("AuthorizationApi", client->accessTokenApi);
    data.callback = [this](const engine::HttpResponse& r) {
        if (r.status == 200) {
            Contemplator::Log("Response: " + r.body);
            HandleSearchingPlayer();
        } else {
            Contemplator::Log("Error: " + r.error, Orvex::LogTypes::ERROR);
        }
    };
    APICenter::Request(this, std::move(data));
}

void ChooseModeScreen::HandleSearchingPlayer() {
    // Without a server id there is nobody to ask for, so a made-up opponent appears after a random
    // delay between 2 and 7.
    if (gameId == 0) {
        Orvex::Commons::SetTimeout(this, [this] { HandleFakeOnline(); }, engine::Random::Range(2.f, 7.f));
        return;
    }
    RequestFormData data;
    data.uri = ApiConnector::BaseAddress() + "/api/v1/users/find-user-online?game_id=" + std::to_string(gameId);
    data.AddHeader("AuthorizationApi", ApiConnector::Instance()->accessTokenApi);
    data.callback = [this](const engine::HttpResponse& r) { OnSearchReply(r.status, r.body, r.error); };
    APICenter::Request(this, std::move(data));
}

// Sorts a reply four ways: a status other than 200 opens the disconnect popup, unreadable JSON
// leads to a made-up opponent, a reply without a usable opponent schedules another try, and a
// complete one shows the opponent and joins the room.
void ChooseModeScreen::OnSearchReply(long status, const std::string& body, const std::string& error) {
    if (status != 200) {
        Contemplator::Log("Error: " + error, Orvex::LogTypes::ERROR);
        // The queued call holds a Ref rather than the raw pointer and tests it when it runs,
        // because the screen may be gone by then.
        engine::Ref<ChooseModeScreen> self = this;
        GameHManager::ExecuteOnMainThread([self] {
            if (self) self->ShowDisconnectPopup();
        });
        return;
    }
    Contemplator::Log("Raw Response: " + body);
    json reply;
    try {
        reply = json::parse(body);
        // Valid JSON such as a bare number would pass the parser; throwing a json exception here
        // sends it down the same path as malformed text.
        if (!reply.is_object()) throw json::type_error::create(302, "the reply is not a JSON object", nullptr);
    } catch (const json::exception& e) {
        Contemplator::Log(std::string("JSON Parse Error: ") + e.what(), Orvex::LogTypes::ERROR);
        Contemplator::Log("Response was not valid JSON: " + body, Orvex::LogTypes::ERROR);
        Orvex::Commons::SetTimeout(this, [this] { HandleFakeOnline(); }, engine::Random::Range(0, 2) == 0 ? 1.f : 2.f);
        return;
    }
    auto it = reply.find("data");
    // A missing, null or empty data field, as {} or [], means nobody is waiting yet. A list with
    // entries gets past this test but is refused below, where an object is required.
    if (it == reply.end() || !it->is_structured() || it->empty()) {
        HandleCallReCall();
        return;
    }
    // A made-up opponent may have been chosen while this request was under way; a late reply must
    // not swap the name and flag already shown.
    if (isConnected) return;
    const json& data = *it;
    // The contains checks have to come first, since operator[] on a const json is undefined for a
    // missing key. The pointer refers into reply and is valid only within this function.
    const json* user = data.is_object() && data.contains("user") && data["user"].is_object() ? &data["user"] : nullptr;
    if (!user || !user->contains("name") || !data.contains("room_id") || data["room_id"].is_null()) {
        Contemplator::Log("Search reply names nobody usable (no user, name or room): " + body, Orvex::LogTypes::WARNING);
        HandleCallReCall();
        return;
    }
    // Set before the opponent's flag is shown: ChangeSpriteQuocKy tests it on waking and leaves,
    // where otherwise its next step would cover the flag.
    stopChanging = true;
    const std::string name = TextOf((*user)["name"]);
    ShowText(nameRed, name);
    GameHManager* profile = GameHManager::Instances.get();
    engine::SpritePtr flag;
    const std::string lang = user->contains("lang") && (*user)["lang"].is_string() ? (*user)["lang"].get<std::string>() : "";
    if (profile) {
        if (lang.empty()) flag = profile->quocKySprite.size() > kFallbackFlag ? profile->quocKySprite[kFallbackFlag] : nullptr;
        else flag = profile->GetFlagSprite(lang);
        profile->nameRedPlayer = name;
        profile->spriteRedPlayer = flag;
    }
    ShowSprite(quocKy, flag);
    // Set before the delayed join, not inside it, so neither the fallback timer nor another reply
    // can pick a second opponent during the wait.
    isConnected = true;
    // Turned into text and captured by value, because the parsed reply is gone by the time the
    // timer fires.
    const std::string room = TextOf(data["room_id"]);
    Orvex::Commons::SetTimeout(
        this,
        [this, room] {
            Contemplator::Log("JoinRoom");
            JoinRoom(room, false);
        },
        4);
}

// The room and the fake flag are set before the load so that they are in place when the next scene
// starts. The scene's name is built from the level name, so "Ludo" needs a scene called
// "LudoOnline".
void ChooseModeScreen::JoinRoom(const std::string& room, bool fake) {
    ApiConnector::Instance()->roomId = room;
    SocketManagerVexa::Instances()->isFakeOnline = fake;
    Orvex::SceneManager::LoadScene(GameManager::levelName + "Online", true, true, 0, kNaN, kNaN, 0.5f);
}

void ChooseModeScreen::ShowDisconnectPopup() {
    // Drops any pending retry, so the search doesn't carry on behind the popup.
    StopCoroutine(reCallConnect);
    reCallConnect = {};
    const std::string& popup = SocketManagerVexa::Instances()->disConnectPopup;
    if (!popup.empty()) engine::Instantiate(popup);
}

void ChooseModeScreen::HandleCallReCall() { reCallConnect = StartCoroutine(CallAgainAfterDelay(1)); }

// One step of the retry cycle. With a limit drawn from 25 to 29, steps 1 to 15 ask the server
// again, later ones only wait, and giving up becomes possible at step 25 and certain by step 29.
engine::Routine ChooseModeScreen::CallAgainAfterDelay(float delay) {
    co_await engine::WaitForSeconds{delay};
    // The limit is drawn anew on each step, so the chance of stopping builds up from step 25
    // instead of being settled at the start.
    maxSearchTime = static_cast<float>(engine::Random::Range(25, 30));
    // Counts steps rather than measured seconds; time spent waiting for server replies is not
    // included.
    totalElapsedTime += 1;
    Contemplator::Log("totalElapsedTime: " + std::to_string(static_cast<int>(totalElapsedTime)));
    if (totalElapsedTime >= maxSearchTime) {
        RequestFormData data;
        data.uri = ApiConnector::BaseAddress() + "/api/v1/user-online/reset";
        data.method = "POST";
        data.AddHeader("Accept", "application/json");
        data.AddHeader("AuthorizationApi", ApiConnector::Instance()->accessTokenApi);
        // Captures nothing and only logs, because the made-up opponent is brought in without
        // waiting for this reset.
        data.callback = [](const engine::HttpResponse& r) {
            if (r.status == 200) Contemplator::Log("Response: " + r.body);
            else Contemplator::Log("Error: " + r.error, Orvex::LogTypes::ERROR);
        };
        APICenter::Request(this, std::move(data));
        HandleFakeOnline();
    } else if (totalElapsedTime <= 15) {
        HandleSearchingPlayer();
    } else {
        HandleCallReCall();
    }
}

// Puts the smaller id first, so both orders of a pair name the same room: 5783 with 5784 gives
// "5783___5784", with 5782 "5782___5783". The comparison is numeric, since as text "1000" would
// sort before "999". userId must already be known to be a number, as std::stoll throws otherwise.
std::string ChooseModeScreen::FakeRoom(const std::string& userId, long long other) {
    const long long own = std::stoll(userId);
    return own < other ? userId + "___" + std::to_string(other) : std::to_string(other) + "___" + userId;
}

void ChooseModeScreen::HandleFakeOnline() {
    // Several timers and the retry cycle can all end up here; the first to get through sets
    // isConnected and the rest return.
    if (isConnected) return;
    ApiConnector* client = ApiConnector::Instance();
    if (!client->userId || client->userId->empty()) {
        // stands in for the room's name only; requests still see no id
        client->userId = kPlaceholderUserId;
        // Lets HandleUpdateStateMatching tell this id from a real one and skip its request.
        client->userIdIsPlaceholder = true;
    }
    const std::string userId = *client->userId;
    // Guards the std::stoll calls in the delayed join. An id that is not a 32-bit number ends
    // here, before stopChanging or isConnected is touched.
    if (!ParseInt32(userId)) {
        Contemplator::Log("User ID is not in a correct format: " + userId, Orvex::LogTypes::WARNING);
        return;
    }
    Contemplator::Log("JoinRoomFake");
    stopChanging = true;
    GameHManager* profile = GameHManager::Instances.get();
    engine::SpritePtr flag;
    // Range leaves out its upper bound for integers, so the index stays inside the table; an empty
    // table leaves the flag null.
    if (profile && !profile->quocKySprite.empty())
        flag = profile->quocKySprite[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(profile->quocKySprite.size())))];
    std::string name = fakeName.empty() ? std::string() : fakeName[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(fakeName.size())))];
    ShowSprite(quocKy, flag);
    ShowText(nameRed, name);
    if (profile) {
        profile->nameRedPlayer = name;
        profile->spriteRedPlayer = flag;
    }
    Contemplator::Log("JoinRoomFake1");
    isConnected = true;
    Orvex::Commons::SetTimeout(
        this,
        [this, userId] {
            const long long own = std::stoll(userId);
            // The other id is a direct neighbour of the player's own, so the two always differ.
            // The 32-bit check above means the step of one cannot overflow a long long.
            const long long other = engine::Random::Range(0, 2) == 0 ? own - 1 : own + 1;
            const std::string room = FakeRoom(userId, other);
            Contemplator::Log("JoinRoomFake2");
            JoinRoom(room, true);
        },
        2);
}

void ChooseModeScreen::HandleUpdateStateMatching() {
    ApiConnector* client = ApiConnector::Instance();
    // Without a real id there is no user record to address, so nothing is sent.
    if (!client->userId || client->userIdIsPlaceholder) return;
    RequestFormData data;
    data.uri = ApiConnector::BaseAddress() + "/api/v1/users/" + *client->userId + "?status=0&matching=1";
    data.method = "PUT";
    data.AddHeader("Accept", "application/json");
    data.AddHeader("AuthorizationApi", client->accessTokenApi);
    data.callback = [this](const engine::HttpResponse& r) {
        if (r.result == engine::HttpResult::ConnectionError || r.result == engine::HttpResult::ProtocolError) {
            Contemplator::Log("Error: " + r.error, Orvex::LogTypes::ERROR);
            engine::Ref<ChooseModeScreen> self = this;
            GameHManager::ExecuteOnMainThread([self] {
                if (self) self->ShowDisconnectPopup();
            });
        } else {
            Contemplator::Log("Response: " + r.body);
        }
    };
    APICenter::Request(this, std::move(data));
}

engine::Routine ChooseModeScreen::ChangeSpriteQuocKy() {
    while (true) {
        if (stopChanging) co_return;
        GameHManager* profile = GameHManager::Instances.get();
        if (!profile || profile->quocKySprite.empty()) co_return;
        // currentIndex carries over from an earlier run of this loop, so it is brought back into
        // range before use in case the table is now shorter.
        currentIndex %= static_cast<int>(profile->quocKySprite.size());
        ShowSprite(quocKy, profile->quocKySprite[static_cast<size_t>(currentIndex)]);
        currentIndex = (currentIndex + 1) % static_cast<int>(profile->quocKySprite.size());
        co_await engine::WaitForSeconds{0.15f};
    }
}

void ChooseModeScreen::HandleAnimationSearching() { animText = StartCoroutine(AnimateText()); }

// Sends a wave through the caption: each visible character starts its own small coroutine that
// lifts it by 25 and lowers it again, while this loop staggers the starts. The text is read again
// on each pass, so a changed caption is picked up.
engine::Routine ChooseModeScreen::AnimateText() {
    static constexpr float kRise = 25, kHalf = 0.25f;
    while (true) {
        engine::Ref<engine::Text> caption = searching;
        if (!caption) co_return;
        caption->ClearCharacterEffects();
        const auto chars = CodePoints(caption->text);
        // Counts code points, not bytes, so that an accented letter of two or three bytes takes
        // one index.
        const int n = static_cast<int>(chars.size());
        bool any = false;
        for (int i = 0; i < n; ++i) {
            if (!IsVisible(chars[static_cast<size_t>(i)])) continue;
            any = true;
            StartCoroutine([caption, i]() -> engine::Routine {
                for (int leg = 0; leg < 2; ++leg) {
                    for (float t = 0; t < kHalf;) {
                        // Clamping the last step makes k reach exactly 1, so each leg finishes at
                        // its full height or back at zero whatever the frame rate.
                        t = std::min(kHalf, t + engine::Time::deltaTime);
                        const float k = t / kHalf;
                        // Tested again on every frame, because the caption can be destroyed while
                        // this coroutine is suspended.
                        if (!caption) co_return;
                        caption->SetCharacterOffset(i, {0, kRise * (leg == 0 ? k : 1 - k)});
                        co_await engine::NextFrame{};
                    }
                }
                if (caption) caption->SetCharacterOffset(i, {0, 0});
            });
            // Spreads the starts over 1.5 seconds: 9 letters start about 0.17 apart, and as a
            // bounce lasts 0.5, about three move at once. Blanks count towards n but add no wait,
            // so a caption with spaces finishes its pass sooner.
            co_await engine::WaitForSeconds{1.5f / static_cast<float>(n)};
        }
        // a caption with nothing to move would otherwise start over within the frame
        if (!any) co_await engine::NextFrame{};
    }
}

// ---- mode button ------------------------------------------------------------------------------

std::string ChooseModeButton::PlayingModeName(LevelMode mode) {
    // These strings are the playing_mode values sent to analytics, so renaming one splits its
    // statistics. A mode not listed falls through the switch and is reported by its number.
    switch (mode) {
        case LevelMode::VS_COMPUTER: return "one_player";
        case LevelMode::TWO_PLAYER: return "two_player";
        case LevelMode::THREE_PLAYER: return "three_player";
        case LevelMode::FOUR_PLAYER: return "four_player";
        case LevelMode::ONLINE_PLAYER: return "online_player";
    }
    Contemplator::Log("playing_mode_null");
    return std::to_string(static_cast<int>(mode));
}

void ChooseModeButton::Start() {
    if (auto* button = gameObject()->GetComponent<engine::Button>()) button->onClick.AddListener([this] { OnClick(); });
}

void ChooseModeButton::OnClick() {
    PlayTapSound();
    // Comes first because the analytics event at the end reads the mode back from GameManager.
    GameManager::ChangeLevelMode(levelMode);
    Orvex::OrvexWatcher::backgroundStartTime = 0;
    Orvex::OrvexWatcher::backgroundTotalTime = 0;
    if (collapBanner) collapBanner->HideBanner();
    if (GameHManager::Instances) GameHManager::Instances->isShowedInter = false;
    const std::string name = GameManager::levelName;
    // Online play stays on this screen and turns it into the search view; other modes leave for
    // the scene that the catalogue names for this game and mode.
    if (levelMode == LevelMode::ONLINE_PLAYER) {
        if (chooseModeScreen) chooseModeScreen->HandleOnlineMode();
    } else {
        const std::string scene = hub::SceneOfEntry(name, levelMode);
        Orvex::SceneManager::LoadScene(scene, true, true, 0, kNaN, kNaN, 0.5f);
    }
    Orvex::AnalyticsLogger::FireBaseLogEvent(name, {{"playing_mode", PlayingModeName(GameManager::levelMode)}});
}

// ---- preview and help -------------------------------------------------------------------------

void LevelInformation::Start() {
    engine::Transform* t = transform();
    if (auto preview = GameInfo::GetPreview(GameManager::levelName)) {
        if (engine::Transform* p = Orvex::TransformUtility::FindFirstChildWithName(t, "Preview", true))
            if (auto* image = p->gameObject()->GetComponent<engine::Image>()) image->sprite = preview;
    }
    // Without a display name the label keeps the template's text. Whatever the label ends up
    // showing is also what the favourites list stores, so changing a game's display name beyond
    // case and spaces loses its saved star.
    if (!Orvex::Supporter::IsStrNull(GameManager::levelDisplayName)) {
        if (engine::Transform* g = Orvex::TransformUtility::FindFirstChildWithName(t, "GameName", true))
            if (auto* label = g->gameObject()->GetComponentInChildren<engine::Text>(true)) label->text = GameManager::levelDisplayName;
    }
}

void HowToPlay::Start() {
    if (auto* button = gameObject()->GetComponent<engine::Button>())
        button->onClick.AddListener([] {
            PlayTapSound();
            GuideDialog::ShowGuide();
        });
}

// Returns null when the template cannot be instantiated, so a caller that uses the result has to
// check it.
engine::GameObject* GuideDialog::ShowGuide() {
    engine::GameObject* dialog = engine::Instantiate(kTemplatePath);
    if (!dialog) {
        Contemplator::Log(std::string("No help dialog template at ") + kTemplatePath, Orvex::LogTypes::ERROR);
        return nullptr;
    }
    // Takes the next sorting order at opening time, so the dialog is not left at the fixed order
    // saved in its template.
    if (auto* canvas = dialog->GetComponent<engine::Canvas>()) canvas->sortingOrder = Orvex::UIManager::GetNextSortingOrder();
    return dialog;
}

void GuideDialog::Awake() {
    // The parts are found by child name, so renaming them in the template detaches them.
    // UpdateGuide tests each one and fills whichever is present.
    if (engine::Transform* i = Orvex::TransformUtility::FindFirstChildWithName(transform(), "Illustration", true))
        illustration = i->gameObject()->GetComponent<engine::Image>();
    if (engine::Transform* x = Orvex::TransformUtility::FindFirstChildWithName(transform(), "Text", true))
        text = x->gameObject()->GetComponent<engine::Text>();
    UpdateGuide();
}

void GuideDialog::UpdateGuide() {
    const std::string active = Orvex::SceneManager::GetActiveSceneName();
    const std::string& level = GameManager::levelName;
    const bool onModeScreen = active == ChooseModeScreen::kSceneName;
    // Inside a game the active scene's name is the lookup key; on the mode screen that name says
    // nothing about the game, so the chosen level is used.
    const std::string of = onModeScreen ? level : active;
    engine::SpritePtr icon = GameInfo::GetIcon(of);
    // Chess takes its picture from the level name in whichever scene it runs, while its help text
    // is still looked up by the scene's name.
    if (!onModeScreen && level == "Chess") icon = GameInfo::GetIcon("Chess");
    if (illustration) {
        illustration->sprite = icon;
        // no picture: nothing drawn rather than a blank plate
        illustration->SetEnabled(icon != nullptr);
    }
    if (!text) return;
    text->text = GameInfo::GetHelp(of).value_or("");
    // a long guide shrinks to its box rather than running past the card
    text->fontSize = kTextFont;
    // The loop below stops at the first size that fits, or once the size is no longer above
    // kMinTextFont; a very long guide can still be taller than its box then.
    const float room = kTextHeight;
    while (text->fontSize > kMinTextFont && text->preferredHeight() > room) text->fontSize -= 2;
}

}  // namespace MultiplayerGames
