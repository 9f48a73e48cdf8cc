/*
 * Offers one other catalogue game on a panel and starts it on a tap. In play, Start sets off a
 * chain of timers and slides: the panel comes in, stays, leaves, and then StartRepeats does the
 * same on an interval. HandleWhenEndGame sets isShowEndGame, which the chain checks before it
 * moves the panel, so the end-of-game slide has the rect to itself. The list of names must be
 * filled, as FillCandidates does, before the first pick, or the panel hides. Callbacks hold an
 * engine::Ref because they can fire after the panel is destroyed.
 */
#include "hub/widgets/SelectRandomGame.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "engine/ui/Widgets.h"
#include "framework/base/Contemplator.h"
#include "framework/scheduling/Commons.h"
#include "framework/sceneflow/SceneManager.h"
#include "hub/catalogue/CatalogueCheck.h"
#include "hub/catalogue/GameInfo.h"
#include "hub/game/GameManager.h"
#include "hub/tournament/TournamentManager.h"
#include "hub/widgets/Buttons.h"
#include "hub/widgets/GameOverDialog.h"
#include "hub/widgets/PlayingCanvas.h"
#include "services/ads/AdsValtor.h"
#include "services/online/ApiConnector.h"
#include "services/online/SocketManagerVexa.h"

namespace MultiplayerGames {

// The search begins at the parent, so a panel without one is never on the dialog. It is worked out
// at each call and follows the panel if it is moved.
bool SelectRandomGame::OnDialog() const {
    engine::Transform* parent = transform()->parent();
    return parent && parent->gameObject()->GetComponentInParent<GameOverDialog>() != nullptr;
}

void SelectRandomGame::Start() {
    // On a plain transform the cast gives null, and Place and Slide then do nothing.
    if (!rectTransform) rectTransform = dynamic_cast<engine::RectTransform*>(transform());
    // a series game is left only through its result: no jump to another game meanwhile
    if (TournamentManager::inTournamentMode && !OnDialog()) {
        // Returns before HandleWhenInGame, so no timers are started for the hidden panel.
        gameObject()->SetActive(false);
        return;
    }
    if (OnDialog()) {
        // The dialog's panel takes over from the canvas's, so that only one of them offers a game.
        if (PlayingCanvas* canvas = PlayingCanvas::Instances.get(); canvas && canvas->selectRandomGame)
            canvas->selectRandomGame->SetActive(false);
    }
    HandleWhenInGame();
}

void SelectRandomGame::Update() {
    // the dialog's own panel stays pressable: "next" is one of the dialog's ways out
    if (OnDialog() || GameManager::isShowResult == previousIsShowResult) return;
    // Stored before the returns below, so a change is logged once and a panel without a child or
    // button is not tried again every frame.
    previousIsShowResult = GameManager::isShowResult;
    Orvex::Contemplator::I(std::string("GameManager.isShowResult has changed: ") + (previousIsShowResult ? "True" : "False"));
    if (transform()->childCount() == 0) return;
    if (auto* button = transform()->GetChild(0)->gameObject()->GetComponent<engine::Button>())
        button->SetInteractable(!previousIsShowResult);
}

// Sets both coordinates, while Slide moves x alone; calling it after a slide picks up a playY that
// has changed meanwhile.
void SelectRandomGame::Place(float x, float y) {
    if (engine::RectTransform* rt = rectTransform.get()) rt->SetAnchoredPosition({x, y});
}

void SelectRandomGame::Slide(float x, std::function<void()> done) {
    engine::RectTransform* rt = rectTransform.get();
    // Without a rect `done` is dropped, not called, so the chain ends here.
    if (!rt) return;
    engine::DOAnchorPosX(rt, x, kSlideTime)->OnComplete(std::move(done));
}

// The first pass. Unpaused, it starts at 10 seconds, is fully in at 12, leaves at 17 and is out at
// 19; then the repeats begin.
void SelectRandomGame::HandleWhenInGame() {
    engine::Ref<SelectRandomGame> self(this);
    Orvex::Commons::SetTimeout(
        this,
        [self] {
            if (!self || self->isShowEndGame) return;
            // Put off the edge before the pick, so the icon is not seen changing.
            self->Place(kPlayOutX, self->playY);
            self->HandleRandomGame();
            self->Slide(self->playInX, [self] {
                if (!self || self->isShowEndGame) return;
                self->Place(self->playInX, self->playY);
                Orvex::Commons::SetTimeout(
                    self.get(),
                    [self] {
                        if (!self || self->isShowEndGame) return;
                        self->Slide(kPlayOutX, [self] {
                            if (!self || self->isShowEndGame) return;
                            self->Place(kPlayOutX, self->playY);
                            // Started only when the first pass is out, so that two chains never
                            // pull at the panel together.
                            self->StartRepeats();
                        });
                    },
                    kStayTime);
            });
        },
        kFirstShowAfter);
}

// One pass takes 2 + 5 + 2 = 9 seconds against an interval of 25. Longer slides or stays must keep
// well below the interval, or a new pass would start while the last is still moving.
void SelectRandomGame::StartRepeats() {
    engine::Ref<SelectRandomGame> self(this);
    interval_ = Orvex::Commons::SetInterval(
        this,
        [self] {
            if (!self || self->isShowEndGame) return;
            self->Slide(self->playInX, [self] {
                if (!self || self->isShowEndGame) return;
                self->Place(self->playInX, self->playY);
                Orvex::Commons::SetTimeout(
                    self.get(),
                    [self] {
                        if (!self || self->isShowEndGame) return;
                        self->Slide(kPlayOutX, [self] {
                            if (!self) return;
                            // Picks for the next pass once the panel has left; the first repeat
                            // therefore shows the first pass's game again.
                            self->HandleRandomGame();
                            if (!self->isShowEndGame) self->Place(kPlayOutX, self->playY);
                        });
                    },
                    kStayTime);
            });
        },
        kRepeatEvery);
}

void SelectRandomGame::HandleWhenEndGame() {
    // Set before anything moves: in-play steps still waiting see it and stop instead of pulling
    // the panel back.
    isShowEndGame = true;
    Place(kEndOutX, kEndY);
    HandleRandomGame();
    engine::RectTransform* rt = rectTransform.get();
    if (!rt) return;
    engine::Ref<SelectRandomGame> self(this);
    engine::DOAnchorPosX(rt, kEndInX, kSlideTime)->SetDelay(kEndSlideDelay)->OnComplete([self] {
        if (self) self->Place(kEndInX, kEndY);
    });
}

// Names are erased from the list for good, so they are offered again only after a refill. Each
// pick ignores the last one, and the same game can come up twice running.
void SelectRandomGame::HandleRandomGame() {
    const std::string active = Orvex::SceneManager::GetActiveSceneName();
    // neither this scene nor the catalogue game it plays (chess against the computer is "Chess")
    listGameName.erase(std::remove_if(listGameName.begin(), listGameName.end(),
                                      [&active](const std::string& g) { return g == active || g == GameManager::levelName; }),
                       listGameName.end());
    if (listGameName.empty()) {
        // nothing else to offer: no panel rather than a jump into the same game
        nameGame.clear();
        gameObject()->SetActive(false);
        return;
    }
    nameGame = listGameName[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(listGameName.size())))];
    // A game without an icon entry leaves the previous sprite on the image.
    if (engine::Image* icon = imgIcon.get(); icon && iconList.ContainsKey(nameGame)) icon->sprite = iconList[nameGame];
}

void SelectRandomGame::HandleOutRoom() {
    SocketManagerVexa* socket = SocketManagerVexa::Instances();
    if (!socket || !socket->socket) return;
    if (ApiConnector* api = ApiConnector::Instance()) api->HandleOutRoom();
}

// An online `current` is never kept, even if the mask has it. For example, FOUR_PLAYER with a mask
// of VS_COMPUTER and TWO_PLAYER gives VS_COMPUTER; a mask with none of the four gives TWO_PLAYER.
LevelMode SelectRandomGame::ModeFor(const std::string& gameName, LevelMode current) {
    const int mask = GameInfo::GetModeMask(gameName);
    if (current != LevelMode::ONLINE_PLAYER && MaskHasMode(mask, current)) return current;
    for (LevelMode m : {LevelMode::VS_COMPUTER, LevelMode::TWO_PLAYER, LevelMode::THREE_PLAYER, LevelMode::FOUR_PLAYER})
        if (MaskHasMode(mask, m)) return m;
    return LevelMode::TWO_PLAYER;
}

void SelectRandomGame::OnClickRandomGame() {
    // Tested before TakeWayOut, so a tap with nothing to offer does not use up the dialog's one
    // way out.
    if (nameGame.empty() || (TournamentManager::inTournamentMode && !OnDialog())) return;
    // on the game-over dialog one way out wins: not after home or replay, nor during a video
    if (GameOverDialog* d = OnDialog() ? GameOverDialog::Instance.get() : nullptr; d && !d->TakeWayOut()) return;
    PlayTapSound();
    if (IsOnlineMode* online = IsOnlineMode::Instances(); online && online->isOnlineMode) HandleOutRoom();
    // The order counts from here: the mode is chosen from the old levelMode, and the scene name is
    // then looked up with the new one.
    GameManager::ChangeLevelName(nameGame);
    // the chosen game starts from its count-down in a mode it offers
    GameManager::ChangeLevelMode(ModeFor(nameGame, GameManager::levelMode));
    // chess against the computer is its own scene, as the mode screen and the tournament load it
    const std::string scene = hub::SceneOfEntry(nameGame, GameManager::levelMode);
    // Holds the scene name by value, so it does not need the panel when it runs after an ad.
    auto load = [scene] {
        Orvex::SceneManager::LoadScene(scene, true, true, 0, Orvex::SceneManager::kDefault, Orvex::SceneManager::kDefault, 0.5f);
    };
    if (!showInterstitalAd) {
        load();
        return;
    }
    Orvex::AdsValtor::ShowInterstitial(nullptr, load);
}

void SelectRandomGame::FillCandidates(SelectRandomGame& panel) {
    panel.listGameName.clear();
    for (const std::string& name : GameInfo::gameNames()) {
        if (!engine::SceneRegistry::Has(name)) continue;
        // A name the catalogue lists twice is taken once, which keeps the odds of the pick even.
        if (std::find(panel.listGameName.begin(), panel.listGameName.end(), name) != panel.listGameName.end()) continue;
        panel.listGameName.push_back(name);
        engine::SpritePtr icon = GameInfo::GetIcon(name);
        // A game without a picture gets a drawn tile with its display name, so each listed game
        // has an entry in iconList.
        if (!icon) {
            engine::ShapeSpec s;
            s.kind = engine::ShapeKind::RoundedRectangle;
            s.color = engine::Color(0.96f, 0.78f, 0.25f, 1);
            s.outline = engine::Color(0.09f, 0.1f, 0.14f, 1);
            s.label = GameInfo::GetGameDisplayName(name);
            s.pixels = 200;
            icon = engine::Sprites::Load("GamePreviews/" + name, s);
        }
        panel.iconList.Set(name, icon);
    }
}

}  // namespace MultiplayerGames
