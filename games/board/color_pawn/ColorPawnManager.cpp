/*
 * Runs a two-sided match in which a die is rolled and a pawn of the rolled colour must then be
 * picked. After the count-down, pawns get pictures and a side is drawn; then control cycles from
 * the die's roll through OnRolled and Pick to either HandleScorePlayer or HandleChangeTurn. A
 * right pick scores and keeps the turn, while a wrong one passes it. isCanClickPawn admits one
 * pick per roll, and isShowedResult stops play once no pickable pawn is left. Delayed steps go
 * through After, which ties them to play state.
 */
#include "games/board/color_pawn/ColorPawnManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/CameraTweens.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "engine/ui/Widgets.h"
#include "framework/scheduling/Commons.h"
#include "framework/settings/AudioAgent.h"
#include "games/board/color_pawn/DiceColorPawn.h"
#include "games/board/color_pawn/PawnColorPawn.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/SceneKit.h"
#include "hub/widgets/Widgets.h"

namespace MultiplayerGames {

namespace {

// Anchors of a pawn in its slot, at rest or lifted.
void TweenAnchors(engine::RectTransform* rt, engine::Vector2 mn, engine::Vector2 mx, float duration) {
    // Both corners move over the same time, so a shift of equal size on each slides the pawn
    // without resizing it.
    engine::tween::Property(rt, [rt] { return rt->anchorMin(); }, [rt](engine::Vector2 v) { rt->SetAnchorMin(v); }, mn, duration);
    engine::tween::Property(rt, [rt] { return rt->anchorMax(); }, [rt](engine::Vector2 v) { rt->SetAnchorMax(v); }, mx, duration);
}

// Null for an empty slot or an image with no Button, so callers pass over those pawns.
engine::Button* ButtonOf(const engine::Image* image) { return image ? image->gameObject()->GetComponent<engine::Button>() : nullptr; }

// The step may run now or much later, so it has to recheck whatever could have changed in between.
void WhenPlaying(engine::Component* owner, std::function<void()> step) {
    // a step that falls due during a pause runs when play resumes
    if (GameManager::IsPlaying())
        step();
    else
        Orvex::Commons::WaitUntil(owner, std::move(step), [] { return GameManager::IsPlaying(); });
}

}  // namespace

engine::Color ColorPawnManager::HexToColor(const std::string& hex) { return SceneKit::HexColor(hex, engine::Color::white(), "ColorPawn"); }

void ColorPawnManager::Awake() { Instances = this; }

void ColorPawnManager::OnDestroy() {
    // Clears the shared reference only while it still points here, so a manager that has since
    // taken its place is kept.
    if (Instances.get() == this) Instances = nullptr;
}

void ColorPawnManager::Start() {
    engine::Ref<ColorPawnManager> self(this);
    UICountDown::StartCountdown([self] {
        if (self) self->OnCountdownEnded();
    });
}

DiceColorPawn* ColorPawnManager::DieOf(bool blue) const {
    const engine::GameObject* holder = blue ? diceBlue.get() : diceRed.get();
    // The die component sits on the holder's first child, not on the holder itself.
    if (!holder || holder->transform()->childCount() == 0) return nullptr;
    return holder->transform()->children().front()->gameObject()->GetComponent<DiceColorPawn>();
}

void ColorPawnManager::OnCountdownEnded() {
    GameManager::StartGame(true);
    isCanClickPawn = false;
    playWithBot = GameManager::levelMode == LevelMode::VS_COMPUTER;
    // Has to come before the parity test below, because it draws the starting side into turnCount.
    Init();
    if (turnCount % 2 == 1) {
        ShowDie(true);
        isS1Turn = true;
        if (playWithBot && mask) mask->SetActive(false);
        TintCamera(kBlueColorHex);
    } else {
        ShowDie(false);
        isS1Turn = false;
        if (playWithBot && mask) mask->SetActive(true);
        TintCamera(kRedColorHex);
        if (playWithBot) {
            engine::Ref<ColorPawnManager> self(this);
            After(kComputerFirstDelay, [self] { self->AIMove(); });
        }
    }
}

void ColorPawnManager::Init() {
    const std::vector<int> deal = ColorPawn::DealPictures(static_cast<int>(listImgChess.size()), static_cast<int>(listSprChess.size()));
    if (deal.size() != listImgChess.size()) return;  // logged; the pictures stay and red starts
    // The deal holds indices into this list, so shuffling the list changes which picture each
    // index stands for. A deal value of 2 gives that pawn the third picture after the shuffle.
    ColorPawn::ShuffleList(listSprChess);
    for (size_t i = 0; i < listImgChess.size(); ++i)
        if (listImgChess[i]) listImgChess[i]->sprite = listSprChess[static_cast<size_t>(deal[i])];
    // The upper end is exclusive, so this gives 0 (red starts) or 1 (blue starts).
    turnCount = engine::Random::Range(0, 2);
}

void ColorPawnManager::ShowDie(bool blue) {
    // the other die first, so the one shown is the last enabled
    if (blue ? diceRed : diceBlue) (blue ? diceRed : diceBlue)->SetActive(false);
    // Showing a die also readies it: its OnEnable takes DiceColorPawn::Instances, clears isRolled
    // and blanks the face.
    if (blue ? diceBlue : diceRed) (blue ? diceBlue : diceRed)->SetActive(true);
}

void ColorPawnManager::TintCamera(const char* hex) {
    if (camera) engine::DOColor(camera.get(), HexToColor(hex), kTintTime);
}

void ColorPawnManager::OnPersonRoll(bool blueDie) {
    // The last test drops a press on the idle side's die, such as red's (false) while isS1Turn is
    // true.
    if (!GameManager::IsPlaying() || isShowedResult || IsComputerTurn() || blueDie != isS1Turn) return;
    if (DiceColorPawn* die = DieOf(blueDie)) die->OnRandomDice();
}

void ColorPawnManager::OnRolled(const std::string& colour) {
    colorDice = colour;
    // Opens a single pick; Pick closes it again, so another roll is needed before the next one.
    isCanClickPawn = true;
}

void ColorPawnManager::OnPersonPick(PawnColorPawn* pawn) {
    if (!GameManager::IsPlaying() || IsComputerTurn()) return;
    Pick(pawn);
}

void ColorPawnManager::Pick(PawnColorPawn* pawn) {
    if (isShowedResult || !isCanClickPawn || !pawn) return;
    engine::Image* image = pawn->GetComponent<engine::Image>();
    engine::Button* button = pawn->GetComponent<engine::Button>();
    // A pawn already won has its button switched off and can't be picked again.
    if (!image || (button && !button->interactable())) return;
    Orvex::AudioAgent::PlaySoundIfAllowed(pop);
    auto* rt = static_cast<engine::RectTransform*>(pawn->transform());
    TweenAnchors(rt, {0, kLift}, {1, 1 + kLift}, kLiftTime);
    // Closed at once, not after the judge delay, so a second press during that second is ignored.
    isCanClickPawn = false;
    // The die's face name went through the same SubString, so the two sprite names must yield the
    // same colour word. A pawn without a sprite counts as a wrong pick.
    const bool match = image->sprite && colorDice == ColorPawn::SubString(image->sprite->name);
    engine::Ref<ColorPawnManager> self(this);
    engine::Ref<engine::Image> picked(image);
    engine::Ref<engine::Button> pickedButton(button);
    engine::Ref<engine::RectTransform> lifted(rt);
    if (match) {
        After(kJudgeDelay, [self, picked, pickedButton] {
            if (!picked) return;
            auto* group = picked->GetComponent<engine::CanvasGroup>();
            if (group) engine::DOFade(group, 0, kFadeTime);
            // Scoring hangs on the image's own fade, so it also happens for a pawn with no
            // CanvasGroup. It comes at the earliest 1.25 s after the pick: 1 s to judge, 0.25 s to
            // fade.
            engine::DOFade(picked.get(), 0, kFadeTime)->OnComplete([self, pickedButton] {
                // Must precede the scoring, since OnHandleResult counts the buttons still
                // interactable to decide whether the game is over.
                if (pickedButton) pickedButton->SetInteractable(false);
                if (!self) return;
                // After checked for a pause only before the fade began; the game may have been
                // paused since.
                WhenPlaying(self.get(), [self] {
                    if (!self || self->isShowedResult) return;
                    self->HandleScorePlayer();
                    // The turn stays, so the same die remains enabled and OnEnable won't clear
                    // this flag. Left set, it would refuse the next roll, including the one AIMove
                    // starts below.
                    if (DiceColorPawn::Instances) DiceColorPawn::Instances->isRolled = false;
                    if (!self->isShowedResult && self->IsComputerTurn()) self->AIMove();
                });
            });
        });
    } else {
        After(kJudgeDelay, [self, lifted] {
            if (lifted) TweenAnchors(lifted.get(), {0, 0}, {1, 1}, kLiftTime);
            self->HandleChangeTurn();
        });
    }
}

void ColorPawnManager::HandleScorePlayer() {
    if (isS1Turn) {
        ++p1Score;
        if (UIScoreboard::instance) UIScoreboard::instance->UpdateScore(Player::PLAYER_1, p1Score);
    } else {
        ++p2Score;
        if (UIScoreboard::instance) UIScoreboard::instance->UpdateScore(Player::PLAYER_2, p2Score);
    }
    OnHandleResult();
}

void ColorPawnManager::OnHandleResult() {
    // One interactable pawn keeps the game going.
    for (const auto& image : listImgChess) {
        const engine::Button* button = ButtonOf(image.get());
        if (button && button->interactable()) return;
    }
    isShowedResult = true;
    if (p1Score == p2Score)
        GameManager::DeclareGamesDraw(p1Score, p2Score, 0, 0, kResultDelay, false);
    else
        GameManager::DeclareGamesWinner(p1Score > p2Score ? Player::PLAYER_1 : Player::PLAYER_2, p1Score, p2Score, 0, 0,
                                        kResultDelay, false);
}

void ColorPawnManager::HandleChangeTurn() {
    // turnCount is odd while blue moves. From 0 with red moving, s is 0, blue is shown and the
    // count becomes 1; the next change has s at 1 and returns to red with 2.
    const int s = turnCount % 2;  // 0: blue moves next, 1: red
    if (UIPlayersTurn::instance) UIPlayersTurn::instance->Animate(s == 0 ? Player::PLAYER_1 : Player::PLAYER_2, true);
    ShowDie(s == 0);
    if (playWithBot && mask) mask->SetActive(s == 1);
    ++turnCount;
    // Flipped together with turnCount to keep the two in step, and before IsComputerTurn is asked
    // below.
    isS1Turn = !isS1Turn;
    isCanClickPawn = false;
    Orvex::Commons::WaitEndFrame(this, [] {
        if (DiceColorPawn::Instances) DiceColorPawn::Instances->ResetSprite();
    });
    if (IsComputerTurn()) AIMove();
}

engine::Image* ColorPawnManager::GetRandomInteractableImage() const {
    std::vector<engine::Image*> pool;
    for (const auto& image : listImgChess) {
        const engine::Button* button = ButtonOf(image.get());
        if (button && button->interactable()) pool.push_back(image.get());
    }
    // An empty pool would leave no valid index to draw.
    if (pool.empty()) return nullptr;
    return pool[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(pool.size())))];
}

void ColorPawnManager::AIMove() {
    if (isShowedResult) return;
    if (DiceColorPawn* die = DieOf(false)) die->OnRandomDice();
    engine::Ref<ColorPawnManager> self(this);
    // The shortest wait, 2.5 s, exceeds the die's 2 s roll, so the colour is normally in before
    // the pick; Pick would ignore an earlier one. The choice is random and takes no account of the
    // rolled colour.
    After(engine::Random::Range(kComputerPickMin, kComputerPickMax), [self] {
        engine::Image* image = self->GetRandomInteractableImage();
        if (!image) {
            engine::Log::Info("No interactable image found.");
            return;
        }
        self->Pick(image->GetComponent<PawnColorPawn>());
    });
}

// Runs the step after the delay, provided this manager still exists. The result is tested last,
// after any wait for a pause to end, so a step overtaken by the result is dropped. Steps passed in
// may therefore use their captured manager without testing it.
void ColorPawnManager::After(float delay, std::function<void()> step) {
    engine::Ref<ColorPawnManager> self(this);
    Orvex::Commons::SetTimeout(
        this,
        [self, step] {
            if (!self) return;
            WhenPlaying(self.get(), [self, step] {
                if (self && !self->isShowedResult) step();
            });
        },
        delay);
}

}  // namespace MultiplayerGames
