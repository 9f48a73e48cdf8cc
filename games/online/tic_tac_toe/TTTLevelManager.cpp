#include "games/online/tic_tac_toe/TTTLevelManager.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Tweening.h"
#include "framework/base/Contemplator.h"
#include "framework/scheduling/Watchers.h"
#include "framework/settings/AudioAgent.h"
#include "hub/game/GameManager.h"
#include "hub/shop/ItemShop.h"
#include "hub/widgets/Widgets.h"
#include "services/profile/GameHManager.h"

namespace MultiplayerGames::TicTacToe {

namespace {

engine::SpriteRenderer* FirstChildRenderer(engine::GameObject* go) {
    if (!go || go->transform()->childCount() == 0) return nullptr;
    return go->transform()->GetChild(0)->gameObject()->GetComponent<engine::SpriteRenderer>();
}

}  // namespace

bool TTTLevelManager::ComputerPlaysO() const { return GameManager::levelMode != LevelMode::TWO_PLAYER; }

void TTTLevelManager::Start() {
    if (auto* r = FirstChildRenderer(letterX.get())) defaultBlue = r->sprite;
    if (auto* r = FirstChildRenderer(letterO.get())) defaultRed = r->sprite;
    letterXTemp = letterX;
    letterOTemp = letterO;
    HandleSkinGame();
    engine::Ref<TTTLevelManager> self(this);
    UICountDown::StartCountdown([self] {
        if (!self) return;
        GameManager::StartGame(true);
        self->UpdateUI();
    });
    audioSource = gameObject()->GetComponent<engine::AudioSource>();
    if (engine::Transform* cells = colliders.get())
        for (int i = 0; i < 9 && i < cells->childCount(); ++i) positions[static_cast<size_t>(i)] = cells->GetChild(i)->position();
    if (line)
        if (auto* sr = line->GetComponent<engine::SpriteRenderer>(); sr && sr->sprite) lineLength = sr->sprite->bounds().extents.y * 2;
}

void TTTLevelManager::OnDestroy() {
    // the mark templates may be shared: a skin must not outlive the scene
    if (auto* r = FirstChildRenderer(letterX.get())) r->sprite = defaultBlue;
    if (auto* r = FirstChildRenderer(letterO.get())) r->sprite = defaultRed;
}

void TTTLevelManager::HandleSkinGame() {
    GameHManager* holder = GameHManager::Instances.get();
    ItemShop* shop = holder ? holder->itemShop.get() : nullptr;
    if (!shop) return;
    const auto items = shop->GetEquippedItemsByGameName(engine::SceneManager::GetActiveScene().name());
    if (items.empty()) {
        engine::Log::Info("Không có item nào đang được trang bị trong game này.");
        return;
    }
    for (const auto& e : items) {
        if (!e.sprite || e.sprite->name == "default") continue;
        engine::GameObject* templ = e.slot == 0 ? letterXTemp.get() : e.slot == 1 ? letterOTemp.get() : nullptr;
        if (auto* r = FirstChildRenderer(templ)) r->sprite = e.sprite;
    }
}

void TTTLevelManager::Update() { PlayHumansPart(); }

void TTTLevelManager::PlayHumansPart() {
    if (!GameManager::IsPlaying()) return;
    if (ComputerPlaysO() && !isPlayer1sTurn) return;
    // a press acts once: a finger held down (and moved) does not play the other side's mark
    if (engine::Input::touchCount() > 0) {
        const engine::Touch t = engine::Input::GetTouch(0);
        if (t.phase == engine::TouchPhase::Began) ClickOnScreen(t.position);
        return;
    }
    if (engine::Input::GetMouseButtonDown(0)) {
        const engine::Vector3 m = engine::Input::mousePosition();
        ClickOnScreen({m.x, m.y});
    }
}

void TTTLevelManager::ClickOnScreen(engine::Vector2 screen) {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    const engine::Vector3 w = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
    const engine::RaycastHit2D hit = engine::Physics2D::Raycast({w.x, w.y}, engine::Vector2{});
    if (!hit || !hit.collider->gameObject()->CompareTag(kCellTag)) return;
    const std::string& name = hit.collider->gameObject()->name();
    Orvex::Contemplator::Log("Hit " + name);
    if (name.size() != 1 || name[0] < '0' || name[0] > '8') return;
    const int k = name[0] - '0';
    Move(k / 3, k % 3);
}

void TTTLevelManager::Move(int row, int column) {
    if (row < 0 || row > 2 || column < 0 || column > 2) return;
    if (boardValues[static_cast<size_t>(row)][static_cast<size_t>(column)] != Trit::E) return;
    const bool moverWasX = isPlayer1sTurn;
    if (isPlayer1sTurn)
        PutXIn(row, column);
    else
        PutOIn(row, column);
    --remainingCount;
    CheckWinner();
    if (!GameManager::IsPlaying()) return;
    isPlayer1sTurn = !isPlayer1sTurn;
    if (ComputerPlaysO() && moverWasX) PlayMachinesPart();
    UpdateUI();
}

void TTTLevelManager::Put(engine::GameObject* templ, int row, int column) {
    if (!templ) return;
    engine::GameObject* copy = engine::Instantiate(templ, positions[static_cast<size_t>(3 * row + column)],
                                                   engine::Quaternion::identity(), assetContainer.get());
    if (!copy) return;
    copy->SetActive(true);
    engine::DOScale(copy->transform(), kMarkScale, kMarkGrowTime);
    Orvex::AudioAgent::PlaySoundIfAllowed(audioSource);
}

void TTTLevelManager::PutXIn(int row, int column) {
    boardValues[static_cast<size_t>(row)][static_cast<size_t>(column)] = Trit::X;
    Put(letterXTemp.get(), row, column);
}

void TTTLevelManager::PutOIn(int row, int column) {
    boardValues[static_cast<size_t>(row)][static_cast<size_t>(column)] = Trit::O;
    Put(letterOTemp.get(), row, column);
}

void TTTLevelManager::PlayMachinesPart() {
    engine::Ref<TTTLevelManager> self(this);
    Orvex::LWatcher::Schedule(
        [self] {
            if (!self || !GameManager::IsPlaying()) return;
            self->Move(TTTAIPlayer::Move(self->boardValues));
        },
        kComputerDelay);
}

void TTTLevelManager::UpdateUI() {
    if (UIPlayersTurn::instance) UIPlayersTurn::instance->Animate(isPlayer1sTurn ? Player::PLAYER_1 : Player::PLAYER_2, true);
}

void TTTLevelManager::CheckWinner() {
    const auto& b = boardValues;
    auto same = [&](int r0, int c0, int r1, int c1, int r2, int c2) {
        const Trit v = b[static_cast<size_t>(r0)][static_cast<size_t>(c0)];
        return v != Trit::E && v == b[static_cast<size_t>(r1)][static_cast<size_t>(c1)] &&
               v == b[static_cast<size_t>(r2)][static_cast<size_t>(c2)];
    };
    for (int i = 0; i < 3; ++i) {
        if (same(i, 0, i, 1, i, 2)) {
            DeclareWinner(b[static_cast<size_t>(i)][0]);
            SpawnLine(positions[static_cast<size_t>(3 * i)], positions[static_cast<size_t>(3 * i + 2)], 4);
        }
        if (same(0, i, 1, i, 2, i)) {
            DeclareWinner(b[0][static_cast<size_t>(i)]);
            SpawnLine(positions[static_cast<size_t>(i)], positions[static_cast<size_t>(i + 6)], 2);
        }
    }
    if (same(0, 0, 1, 1, 2, 2)) {
        DeclareWinner(b[0][0]);
        SpawnLine(positions[0], positions[8], 1);
    }
    if (same(0, 2, 1, 1, 2, 0)) {
        DeclareWinner(b[0][2]);
        SpawnLine(positions[2], positions[6], 3);
    }
    if (remainingCount == 0) DeclareWinner(Trit::E);
}

void TTTLevelManager::DeclareWinner(Trit value) {
    if (value == Trit::X)
        GameManager::DeclareGamesWinner(Player::PLAYER_1, 1, 0, 0, 0, kResultDelay, false);
    else if (value == Trit::O)
        GameManager::DeclareGamesWinner(Player::PLAYER_2, 0, 1, 0, 0, kResultDelay, false);
    else
        GameManager::DeclareGamesDraw(0, 0, 0, 0, kResultDelay, false);
    Orvex::AudioAgent::VibrateIfAllowed();
}

void TTTLevelManager::SpawnLine(engine::Vector3 p1, engine::Vector3 p2, int code) {
    const engine::Vector3 m = (p1 + p2) * 0.5f;
    const float d = (p2 - p1).magnitude();
    const float s = d * 0.45f / lineLength;
    Orvex::Contemplator::Log(std::to_string(d) + "/" + std::to_string(lineLength) + " -> " + std::to_string(s));
    float angle = 0;
    switch (code) {
        case 1: angle = 45; break;
        case 2: angle = 0; break;
        case 3: angle = -45; break;
        case 4: angle = -90; break;
        default: return;
    }
    if (!line) return;
    engine::GameObject* copy = engine::Instantiate(line.get(), m, engine::Quaternion::Euler(0, 0, angle));
    if (!copy) return;
    copy->SetActive(true);
    copy->transform()->SetLocalScale({0.5f, 0, 0.5f});
    engine::DOScale(copy->transform(), engine::Vector3{0.5f, s, 0.5f}, kLineGrowTime);
}

}  // namespace MultiplayerGames::TicTacToe
