/*
 * Shows a game's result and pays its coins. Present opens the dialog and passes it the scores; a
 * frame later the fitting board is kept and filled, and at that frame's end the ads are arranged
 * and the reward is set from the time played. From there the coins are claimed one of two ways,
 * the plain reward or a multiplied one after a video. Both read the amounts back from the labels,
 * credit the profile first and animate afterwards. Flags shared by the claim methods and
 * TakeWayOut keep a second payment or an exit during a video from happening.
 */
#include "hub/widgets/GameOverDialog.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Prefs.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Widgets.h"
#include "framework/base/Contemplator.h"
#include "framework/scheduling/Commons.h"
#include "framework/scheduling/Watchers.h"
#include "framework/sceneflow/UIManager.h"
#include "framework/settings/AudioAgent.h"
#include "framework/utils/TransformUtility.h"
#include "hub/widgets/Buttons.h"
#include "hub/widgets/SelectRandomGame.h"
#include "services/ads/Placements.h"
#include "services/ads/ServiceManager.h"
#include "services/profile/GameHManager.h"

namespace MultiplayerGames {
namespace {

using engine::Color;

// Counts `label` up from `from` to `to` evenly over `seconds` of real time, then runs `done`.
engine::Routine CountUp(engine::Ref<engine::Text> label, int from, int to, float seconds, std::function<void()> done) {
    double start = engine::Time::realtimeSinceStartup;
    for (;;) {
        // The share of elapsed time is capped at 1 and the text is written before the loop is
        // left, so the last value shown is exactly `to`. From 100 to 145, half way gives
        // lround(22.5) = 23 and shows 123. If the label disappears, the time still runs out and
        // `done` is still called.
        const double t = std::min(1.0, (engine::Time::realtimeSinceStartup - start) / seconds);
        if (engine::Text* l = label.get()) l->text = std::to_string(from + static_cast<int>(std::lround((to - from) * t)));
        if (t >= 1) break;
        co_await engine::NextFrame{};
    }
    if (done) done();
}

// An empty string counts as blank too, since nothing is found in it.
bool Blank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

// A whole number, an optional leading "+" allowed.
bool ReadsAsNumber(const std::string& text, int& out) {
    // "+45" gives 45, while "+", "4 5" and "-3" are refused and leave `out` untouched. The limit
    // of nine digits keeps stoi within a 32-bit int, so it cannot throw for range.
    std::string s = text;
    if (!s.empty() && s[0] == '+') s.erase(0, 1);
    if (s.empty() || s.size() > 9 || !std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); })) return false;
    out = std::stoi(s);
    return true;
}

template <typename T>
T* FindIn(engine::Transform* root, const std::string& name) {
    // A missing child and a child without a T both give null, so callers need a single test.
    engine::Transform* t = Orvex::TransformUtility::FindFirstChildWithName(root, name);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

engine::GameObject* FindObject(engine::Transform* root, const std::string& name) {
    engine::Transform* t = Orvex::TransformUtility::FindFirstChildWithName(root, name);
    return t ? t->gameObject() : nullptr;
}

}  // namespace

// --- CoinReward ---

void CoinReward::Start() {
    // Records the resting pose of the coins so that CountCoins can start from it each time. Slots
    // beyond the pile's children keep a zero position and no rotation.
    if (coinsAmount == 0) coinsAmount = kDefaultCoins;
    initialPos.assign(static_cast<size_t>(coinsAmount), {});
    initialRotation.assign(static_cast<size_t>(coinsAmount), engine::Quaternion::identity());
    engine::GameObject* pile = pileOfCoins.get();
    if (!pile) return;
    for (int i = 0; i < coinsAmount && i < pile->transform()->childCount(); ++i) {
        engine::Transform* c = pile->transform()->GetChild(i);
        initialPos[static_cast<size_t>(i)] = c->localPosition();
        initialRotation[static_cast<size_t>(i)] = c->localRotation();
    }
}

// Plays the flight of the pile and changes no balance. Coin i starts 0.1 * i seconds late, grows
// for 0.3 s, flies from 0.5 s to 1.3 s after its start, and shrinks away between 1.5 s and 1.8 s.
// The thirteenth coin, 1.2 s late, therefore lands at 2.5 s and is gone at 3 s.
void CoinReward::CountCoins() {
    if (!pileOfCoins || !iconCoin || !counter) {
        Orvex::Contemplator::W("Một hoặc nhiều đối tượng là null.");
        return;
    }
    engine::GameObject* pile = pileOfCoins.get();
    pile->SetActive(true);
    const int n = pile->transform()->childCount();
    if (n == 0) {
        Orvex::Contemplator::W("Không có đối tượng con nào trong pileOfCoins.");
        return;
    }
    // The target is read once in world space, because the coins and the icon have different
    // parents.
    const engine::Vector3 target = iconCoin->transform()->position();
    engine::Transform* counterParent = counter->transform()->parent();
    // The pulsing object is whatever comes first beside the counter; in the game-over layout that
    // is the coin icon.
    engine::Transform* pulse = counterParent && counterParent->childCount() > 0 ? counterParent->GetChild(0) : nullptr;
    engine::Ref<engine::Component> sound = audioCoin;
    for (int i = 0; i < n; ++i) {
        engine::Transform* coin = pile->transform()->GetChild(i);
        const float d = 0.1f * static_cast<float>(i);
        // The bound covers a pile with more coins than Start recorded. Such coins set off from
        // where they stand.
        if (i < static_cast<int>(initialPos.size())) {
            coin->SetLocalPosition(initialPos[static_cast<size_t>(i)]);
            coin->SetLocalRotation(initialRotation[static_cast<size_t>(i)]);
        }
        coin->SetLocalScale(engine::Vector3(0, 0, 0));
        engine::DOScale(coin, 1.f, 0.3f)->SetDelay(d)->SetEase(engine::Ease::OutBack);
        // The callback captures the sound reference and not this component, so it does not depend
        // on the component outliving the flight.
        engine::DOMove(coin, target, 0.8f)->SetDelay(d + 0.5f)->SetEase(engine::Ease::InBack)->OnComplete([sound] {
            Orvex::AudioAgent::PlaySoundIfAllowed(sound);
        });
        engine::DORotate(coin, engine::Vector3(0, 0, 0), 0.5f)->SetDelay(d + 0.5f)->SetEase(engine::Ease::Flash);
        engine::DOScale(coin, 0.f, 0.3f)->SetDelay(d + 1.5f)->SetEase(engine::Ease::OutBack);
        if (pulse) {
            engine::DOScale(pulse, 1.1f, 0.1f)->SetDelay(1.2f)->SetLoops(10, engine::LoopType::Yoyo)->SetEase(engine::Ease::InOutSine);
        } else {
            Orvex::Contemplator::W("Không tìm thấy đối tượng con để áp dụng hiệu ứng cho counter.");
        }
    }
}

engine::Routine CoinReward::CountDollars() {
    co_await engine::WaitForSecondsRealtime{0.5f};
    // The stored count grows by the pending prize plus a fixed 50: a count of 100 with a prize of
    // 20 becomes 170. Both values are read after the wait, and the total is stored even if the
    // label is gone.
    const int total = engine::Prefs::GetInt("CountDollar", 0) + engine::Prefs::GetInt("BPrize", 0) + 50;
    {
        engine::Prefs::Group both;  // the prize moves into the count: never counted twice
        engine::Prefs::SetInt("CountDollar", total);
        engine::Prefs::SetInt("BPrize", 0);
    }
    if (engine::Text* l = counter.get()) l->text = std::to_string(total);
}

// --- PublicScoreboard ---

void PublicScoreboard::Start() {
    // The side is found first and its label inside it, because both labels are named "Text" and a
    // search from the root could not tell them apart.
    if (auto* blue = FindIn<engine::Text>(Orvex::TransformUtility::FindFirstChildWithName(transform(), "Blues"), "Text"))
        blue->text = std::to_string(GlobalScoreSystem::GetBlueScore());
    if (auto* red = FindIn<engine::Text>(Orvex::TransformUtility::FindFirstChildWithName(transform(), "Reds"), "Text"))
        red->text = std::to_string(GlobalScoreSystem::GetRedScore());
}

// --- GameOverDialog ---

void GameOverDialog::Awake() {
    Instance = this;
    // the time played is taken as the result comes, not the frames the dialog takes to fill
    if (GameHManager* holder = GameHManager::Instances.get()) playTime_ = holder->timerPlayGame;
    engine::Ref<GameOverDialog> self(this);
    // The dialog may be closed before the frame ends, so the task holds a weak reference and tests
    // it.
    Orvex::LWatcher::ScheduleEndOfFrame([self] {
        if (!self) return;
        if (auto* canvas = self->GetComponent<engine::Canvas>()) canvas->sortingOrder = kSortingOrder;
    });
}

void GameOverDialog::Start() {
    if (unavailableAds) unavailableAds->SetActive(false);
    engine::Ref<engine::Text> coin = txtCoin;
    // The hook is shared through GameHManager and can be called when the dialog is closing, so it
    // captures a weak reference to the label. OnDestroy removes it.
    GameHManager::gameOverCoinLabel = [coin](const std::string& text) {
        if (engine::Text* l = coin.get()) l->text = text;
    };
}

// Puts back the state kept outside the dialog: the profile's reward flag, the rectangle ad, the
// result flag and the label hook. Left as they are, they would carry over into the next game.
void GameOverDialog::OnDestroy() {
    if (GameHManager* holder = GameHManager::Instances.get()) holder->isShowedReward = false;
    if (MrecAdManager* mrec = MrecAdManager::Instances.get()) mrec->HideMrecAd();
    GameManager::isShowResult = false;
    GameHManager::gameOverCoinLabel = nullptr;
}

// Opens the dialog and passes the result on. The Show methods put their work off to the next
// frame, so the board, title and crowns are not yet set when this returns.
void GameOverDialog::Present(const GameResult& r) {
    engine::GameObject* g = Orvex::UIManager::ShowGameOverDialog();
    GameOverDialog* d = g ? g->GetComponent<GameOverDialog>() : nullptr;
    if (!d) {
        engine::Log::Error("The game-over dialog could not be opened.");
        return;
    }
    const auto& s = r.scores;
    if (r.isDraw)
        d->ShowDraw(s[0], s[1], s[2], s[3], r.force4Player, r.levelMode);
    else
        d->ShowWinning(r.winner, s[0], s[1], s[2], s[3], r.force4Player, r.levelMode);
}

// The two-seat board needs both a fitting mode and empty third and fourth seats. TWO_PLAYER with
// 5, 3, 0, 0 gets it; the same mode with a third score of 1 gets four seats, so that no points are
// hidden.
bool GameOverDialog::UseTwoSeatBoard(int p3S, int p4S, bool force4Player, LevelMode levelMode) {
    return !force4Player && p3S == 0 && p4S == 0 &&
           (levelMode == LevelMode::VS_COMPUTER || levelMode == LevelMode::TWO_PLAYER);
}

// Has to run before the scores and title are written, because it fills the references they use. It
// also schedules the ads and the reward for the end of the frame.
void GameOverDialog::SetUpBoard(bool twoSeats) {
    twoSeats_ = twoSeats;
    if (engine::GameObject* other = FindObject(transform(), twoSeats ? "4pBoard" : "2pBoard")) {
        // Switching the board off first hides it at once, whenever the destruction itself takes
        // effect.
        other->SetActive(false);
        engine::Destroy(other);
    }
    engine::Transform* board = Orvex::TransformUtility::FindFirstChildWithName(transform(), twoSeats ? "2pBoard" : "4pBoard");
    engine::Ref<engine::GameObject>* crowns[] = {&p1Crown, &p2Crown, &p3Crown, &p4Crown};
    engine::Ref<engine::Text>* scores[] = {&p1Score, &p2Score, &p3Score, &p4Score};
    // On the two-seat board the third and fourth lookups find nothing and leave null. WriteScores
    // and the crown code rely on that and skip such seats.
    for (int i = 0; i < 4; ++i) {
        const std::string seat = "p" + std::to_string(i + 1);
        *crowns[i] = board ? FindObject(board, seat + "Crown") : nullptr;
        *scores[i] = board ? FindIn<engine::Text>(board, seat + "Score") : nullptr;
        if (*crowns[i]) (*crowns[i])->SetActive(false);
    }
    winnerTitle = FindIn<engine::Text>(transform(), "winnerTitle");
    engine::Ref<GameOverDialog> self(this);
    Orvex::LWatcher::ScheduleEndOfFrame([self] {
        if (!self) return;
        if (MrecAdManager* mrec = MrecAdManager::Instances.get()) mrec->OnClickShowTest();
        // the game's collapsible banner shares the bottom edge: it would lie over the rectangle
        if (CollapBanner* banner = CollapBanner::Instances.get()) banner->HideBanner();
        // Uses the time saved in Awake, so the frames spent on opening do not count towards the
        // reward.
        self->HandleTimeRange(self->playTime_);
    });
}

void GameOverDialog::WriteScores(int p1S, int p2S, int p3S, int p4S) {
    if (p1Score) p1Score->text = std::to_string(p1S);
    if (p2Score) p2Score->text = std::to_string(p2S);
    if (p3Score) p3Score->text = std::to_string(p3S);
    if (p4Score) p4Score->text = std::to_string(p4S);
}

// Fills the board a frame later, sets the title and grows the winner's crown after a delay. The
// parameters are captured by value, as the call has returned by then.
void GameOverDialog::ShowWinning(Player player, int p1S, int p2S, int p3S, int p4S, bool force4Player, LevelMode levelMode) {
    engine::Ref<GameOverDialog> self(this);
    Orvex::LWatcher::ScheduleNextFrame([self, player, p1S, p2S, p3S, p4S, force4Player, levelMode] {
        if (!self) return;
        if (SelectRandomGame* panel = self->selectRandomGame.get()) panel->HandleWhenEndGame();
        self->SetUpBoard(UseTwoSeatBoard(p3S, p4S, force4Player, levelMode));
        self->WriteScores(p1S, p2S, p3S, p4S);
        struct Row {
            const char* title;
            Color color;
        };
        static const Row rows[] = {{"BLUE WON", Color(0, 0.44f, 0.93f, 1)},   {"RED WON", Color(1, 0.22f, 0, 1)},
                                   {"YELLOW WON", Color(0.99f, 0.67f, 0.07f, 1)}, {"GREEN WON", Color(0.4f, 0.8f, 0.09f, 1)},
                                   {"TIE", Color(0.4f, 0.8f, 0.09f, 1)}};
        const int p = static_cast<int>(player);
        // Values 0 to 3 are seats and 4 is a tie, matching the order of the rows. Anything else
        // leaves the title as it was, with the scores already written.
        if (p < 0 || p > 4) return;
        if (engine::Text* title = self->winnerTitle.get()) {
            title->text = rows[p].title;
            title->color = rows[p].color;
        }
        // A tie has a title but no winner, so the crowns stay hidden as SetUpBoard left them.
        if (p == 4) return;
        engine::Ref<engine::GameObject> crown = p == 0 ? self->p1Crown : p == 1 ? self->p2Crown : p == 2 ? self->p3Crown : self->p4Crown;
        if (!crown) return;  // a third or fourth seat's win on the two-seat board
        Orvex::LWatcher::Schedule(
            [crown] {
                engine::GameObject* c = crown.get();
                if (!c) return;
                c->SetActive(true);
                // The scale is set to zero in the same step that shows the crown, so it does not
                // appear at full size before it grows.
                c->transform()->SetLocalScale(engine::Vector3(0, 0, 0));
                engine::DOScale(c->transform(), 1.f, kCrownGrowTime);
            },
            kCrownDelay);
    });
}

// Works like ShowWinning for the board and scores, but leaves the crowns hidden and uses its own
// title and colour.
void GameOverDialog::ShowDraw(int p1S, int p2S, int p3S, int p4S, bool force4Player, LevelMode levelMode) {
    engine::Ref<GameOverDialog> self(this);
    Orvex::LWatcher::ScheduleNextFrame([self, p1S, p2S, p3S, p4S, force4Player, levelMode] {
        if (!self) return;
        self->SetUpBoard(UseTwoSeatBoard(p3S, p4S, force4Player, levelMode));
        if (engine::Text* title = self->winnerTitle.get()) {
            title->text = "DRAW!";
            title->color = Color(1, 0.56f, 0.12f, 1);
        }
        self->WriteScores(p1S, p2S, p3S, p4S);
    });
}

// The first limit is exclusive and the others inclusive: 19.9 s pays 15, exactly 20 s pays 30, 30
// s still 30, 30.5 s pays 50, and 300 s pays 120. Beyond that the reward stays at 150.
int GameOverDialog::RewardFor(float time) {
    if (time < 20) return 15;
    if (time <= 30) return 30;
    if (time <= 50) return 50;
    if (time <= 120) return 70;
    if (time <= 300) return 120;
    return 150;
}

// Both labels written here are read back by the claims as the balance and the reward, so this has
// to run before a claim and the texts must remain plain numbers.
void GameOverDialog::HandleTimeRange(float time) {
    if (txtCoin) txtCoin->text = std::to_string(GameHManager::GetCoin());
    coinToAdd = RewardFor(time);
    for (auto& label : txtRewardCoin)
        if (label) label->text = "+" + std::to_string(coinToAdd);
}

// Gathers the digits and drops everything else, so "+1,250" reads as 1250 and a minus sign is
// lost. It is more lenient than ReadsAsNumber, which refuses such text; here a text without digits
// logs an error and gives 0.
int GameOverDialog::ExtractNumber(const std::string& input) {
    if (input.empty()) {
        Orvex::Contemplator::E("Chuỗi đầu vào rỗng hoặc null.");
        return 0;
    }
    std::string digits;
    for (char c : input)
        if (c >= '0' && c <= '9') digits += c;
    if (digits.empty()) {
        Orvex::Contemplator::E("Không tìm thấy số trong chuỗi: " + input);
        return 0;
    }
    // a longer run of digits than a balance can hold reads as the largest balance
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
    // Leading zeros are gone by now, so the length tells the size: "0000000042" has become "42",
    // while ten real digits are capped. Nine digits fit a 32-bit int, so stoi does not overflow.
    if (digits.size() > 9) return 999999999;
    return std::stoi(digits);
}

void GameOverDialog::SetButtonsInteractable(bool reload, bool home, bool video) {
    for (auto& b : reloadScence)
        if (b) b->SetInteractable(reload);
    for (auto& b : backHomeScence)
        if (b) b->SetInteractable(home);
    for (auto& b : viewReward)
        if (b) b->SetInteractable(video);
    // the next-game panel is a way out like replay and home: locked with them
    if (SelectRandomGame* panel = selectRandomGame.get(); panel && panel->transform()->childCount() > 0)
        if (auto* b = panel->transform()->GetChild(0)->gameObject()->GetComponent<engine::Button>()) b->SetInteractable(reload && home);
}

bool GameOverDialog::TakeWayOut() {
    // Succeeds once per dialog. A refusal during a video claim does not use up the way out, so it
    // can be taken when the claim has ended.
    if (wayOutTaken_ || videoClaimRunning_) return false;
    wayOutTaken_ = true;
    SetButtonsInteractable(false, false, false);
    return true;
}

// The label shows the balance before the reward, then counts up to what was credited.
void GameOverDialog::ShowCountUp(engine::Component* runner, int from, int paid, std::function<void()> done) {
    // `runner` decides how long the animation lives: the delay and the coroutine both belong to
    // it. `done` is called at the end of the count, so it does not run if the runner is destroyed
    // before then. No coins are credited here.
    engine::Ref<engine::Text> coin = txtCoin;
    if (engine::Text* l = coin.get()) l->text = std::to_string(from);
    engine::Ref<engine::Component> r(runner);
    Orvex::Commons::SetTimeout(
        runner,
        [r, coin, from, paid, done] {
            if (r) r->StartCoroutine(CountUp(coin, from, from + paid, kCountUpTime, done));
        },
        kClaimDelay);
}

// Pays the plain reward. The flag is set before the checks that can fail, so a second call does
// nothing even if the first one paid nothing. It also shuts out a later video reward, just as
// hasRewardBeenClaimed shuts out this one.
void GameOverDialog::HandleShowReward() {
    if (baseRewardClaimed_ || hasRewardBeenClaimed) return;
    baseRewardClaimed_ = true;
    // SetUpBoard has destroyed one of the two boards, so one reference is empty and a single pile
    // flies.
    if (coinReward4P) coinReward4P->CountCoins();
    if (coinReward2P) coinReward2P->CountCoins();
    GameHManager* holder = GameHManager::Instances.get();
    if (!holder) return;
    const std::string rewardText = txtRewardCoin.empty() || !txtRewardCoin[0] ? std::string() : txtRewardCoin[0]->text;
    const std::string coinText = txtCoin ? txtCoin->text : std::string();
    if (Blank(rewardText)) {
        Orvex::Contemplator::E("txtRewardCoin[0].text không thể chuyển đổi thành số. Giá trị hiện tại: '" + rewardText + "'");
        return;
    }
    if (Blank(coinText)) {
        Orvex::Contemplator::E("txtCoin.text không thể chuyển đổi thành số. Giá trị hiện tại: '" + coinText + "'");
        return;
    }
    // The old balance is read before the coins are credited. With "+30" and "120", AddCoin gets 30
    // and the label counts from 120 to 150; reading it afterwards could count the reward twice.
    const int reward = ExtractNumber(rewardText);
    const int balance = ExtractNumber(coinText);
    // credited at once, so that leaving (or quitting) before the count-up ends loses nothing;
    // the count-up runs on the profile, which outlives the dialog
    holder->AddCoin(reward);
    ShowCountUp(holder, balance, reward, nullptr);
}

void GameOverDialog::OnClickViewReward() {
    PlayTapSound();
    ServiceManager* ads = ServiceManager::Instance.get();
    if (!ads || wayOutTaken_ || videoClaimRunning_) return;
    // while the video and its reward run, no way out can be taken
    videoClaimRunning_ = true;
    // The lock is in place before the video is requested, so the callback finds it set however
    // soon it comes.
    SetButtonsInteractable(false, false, false);
    engine::Ref<GameOverDialog> self(this);
    ads->ShowReward([self](bool earned) {
        // The dialog may have been closed while the video ran; the callback then has nothing to
        // update and pays nothing.
        GameOverDialog* d = self.get();
        if (!d) return;
        if (!earned) {
            d->videoClaimRunning_ = false;
            // The notice appears if the reward is still open. After a claim there is nothing left
            // to offer.
            if (!d->hasRewardBeenClaimed && !d->baseRewardClaimed_) d->HandleWhenUnavailableAds();
            return;
        }
        // once per dialog, and never after the base claim: the player is paid one way only
        if (d->hasRewardBeenClaimed || d->baseRewardClaimed_) return;
        // Three times the reward shown: 70 becomes 210.
        d->Claim(3);
    });
}

// Pays the reward times `multiplier` and marks the buttons as taken. The claimed flag is set
// before the amounts are checked, so it stays set even when a label cannot be read or no profile
// exists.
void GameOverDialog::Claim(int multiplier) {
    if (coinReward4P) coinReward4P->CountCoins();
    if (coinReward2P) coinReward2P->CountCoins();
    hasRewardBeenClaimed = true;
    for (auto& b : listButtonReward) {
        if (!b) continue;
        b->SetInteractable(false);
        // The replacement pictures are optional; without one, the button or icon keeps its own.
        if (auto* image = b->GetComponent<engine::Image>(); image && spriteBorder) image->sprite = spriteBorder;
    }
    for (auto& i : ListSpriteRenderersIcon)
        if (i && spriteIcon) i->sprite = spriteIcon;
    for (auto& i : ListSpriteRenderersLogo)
        if (i && spriteLogo) i->sprite = spriteLogo;
    int reward = 0, balance = 0;
    // Both labels are read before either is rewritten below, and strictly: one that is not a plain
    // number ends the claim without payment, where ExtractNumber would have picked out digits.
    const bool ok = !txtRewardCoin.empty() && txtRewardCoin[0] && txtCoin && ReadsAsNumber(txtRewardCoin[0]->text, reward) &&
                    ReadsAsNumber(txtCoin->text, balance);
    GameHManager* holder = GameHManager::Instances.get();
    engine::Ref<GameOverDialog> self(this);
    // Gives the ways out back after the claim. The video button stays locked, because the reward
    // has been taken.
    auto reopen = [self] {
        if (!self) return;
        self->videoClaimRunning_ = false;
        self->SetButtonsInteractable(true, true, false);
    };
    if (!ok || !holder) {
        reopen();
        return;
    }
    // A reward of 50 with a multiplier of 3 pays 150. The reward label changes to "+150", and a
    // balance of 200 counts up to 350.
    const int paid = multiplier * reward;
    // paid the moment the video earns it: a way out taken during the count-up loses nothing
    holder->isShowedReward = true;
    holder->AddCoin(paid);
    for (auto& label : txtRewardCoin)
        if (label) label->text = "+" + std::to_string(paid);
    // The dialog itself is the runner, since `reopen` matters just as long as the dialog exists.
    // If it closes early, the animation is lost but the coins are already credited.
    ShowCountUp(this, balance, paid, reopen);
}

void GameOverDialog::HandleWhenUnavailableAds() {
    videoClaimRunning_ = false;  // no video, no claim: the ways out are open again
    // Stops the timer of an earlier notice, which would otherwise hide the new one too soon.
    if (showUnavailableAds) StopCoroutine(showUnavailableAds);
    // The video button is unlocked as well, so the player can try again.
    SetButtonsInteractable(true, true, true);
    if (!unavailableAds) return;
    unavailableAds->SetActive(true);
    engine::Ref<engine::GameObject> notice = unavailableAds;
    showUnavailableAds = Orvex::Commons::SetTimeout(
        this,
        [notice] {
            if (notice) notice->SetActive(false);
        },
        kUnavailableTime);
}

}  // namespace MultiplayerGames
