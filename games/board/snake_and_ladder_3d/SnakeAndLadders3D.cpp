/*
 * Plays one turn as a ring of events. Dice::Update starts a throw, ReadResult waits for the die to
 * settle and raises the result event of the player on turn, the pawn listening to that event walks
 * the board, and playerMove::OnCompleteMoving brings control back to Dice::OnNextTurn, which
 * passes the turn. isRolling stays set from the throw until that last step, so no second throw can
 * start in between. The events, the pawn list and the win flag are static, so MapManager::Awake
 * has to clear them before the pawns and the die register. Camera, screens and sounds hang off
 * single instances that callers test for null before use.
 */
#include "games/board/snake_and_ladder_3d/SnakeAndLadders3D.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/render/Camera.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Graphic.h"
#include "framework/scheduling/Commons.h"
#include "framework/settings/AudioAgent.h"
#include "framework/settings/AudioSetting.h"

namespace SnakeAndLadders {

using engine::Ease;
using engine::Vector3;

// --- board -----------------------------------------------------------------------------------

void MapManager::Awake() {
    // a new game: the pawns' shared list and flags start over before anyone registers
    playerMove::ResetShared();
    // The order of the holder's children is the order of the squares: child 0 is square 1.
    nodesPos.clear();
    if (engine::Transform* holder = nodesHolder.get())
        for (int i = 0; i < holder->childCount(); ++i) nodesPos.push_back(holder->GetChild(i)->position());
    std::vector<int> available;
    for (int i = 0; i < static_cast<int>(maps.size()) && i < kMaps; ++i)
        if (!mapMileStones[static_cast<size_t>(i)].empty()) available.push_back(i);
    // With no table to choose from, the game still runs on a plain board: a hundred nodes give 101
    // zero entries, and zero means that nothing moves the pawn on. chosenMap stays -1 and the art
    // is left as it was.
    if (available.empty()) {
        engine::Log::Error("SnakeAndLadders: no board has a milestone table");
        mileStones.assign(static_cast<size_t>(SquareCount() + 1), 0);
        return;
    }
    chosenMap = available[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(available.size())))];
    mileStones = mapMileStones[static_cast<size_t>(chosenMap)];
    // The chosen table was copied into mileStones just above, so all five can be emptied here;
    // clearing before that copy would lose it.
    for (auto& table : mapMileStones) table.clear();
    for (int i = 0; i < static_cast<int>(maps.size()); ++i)
        if (maps[static_cast<size_t>(i)]) maps[static_cast<size_t>(i)]->SetActive(i == chosenMap);
    const auto count = std::count_if(mileStones.begin(), mileStones.end(), [](int v) { return v != 0; });
    engine::Log::Info("k" + std::to_string(count));
}

// Square 0 is the start beside the board, so a first roll of 3 gives squares 1, 2 and 3. Near the
// end the path is cut: with 100 squares, current 97 and steps 5, left is 3 and the path holds 98,
// 99 and 100. The square stood on is not part of the path.
std::vector<Vector3> MapManager::GetPath(int current, int steps) const {
    const int left = std::max(0, SquareCount() - current);
    steps = std::clamp(steps, 0, left);
    std::vector<Vector3> path;
    for (int i = 1; i <= steps; ++i) path.push_back(GetPosition(current + i));
    return path;
}

// Squares count from 1 and nodes from 0, hence the minus one; anything below 1 reads the first
// node and anything past the end the last. The empty case must return first, because std::clamp
// needs its upper bound to be no lower than its lower one.
Vector3 MapManager::GetPosition(int square) const {
    if (nodesPos.empty()) return {};
    return nodesPos[static_cast<size_t>(std::clamp(square - 1, 0, SquareCount() - 1))];
}

// Unlike nodesPos, this table is indexed by the square itself, with entry 0 as padding.
int MapManager::CheckMilestones(int square) const {
    if (mileStones.empty()) return 0;
    return mileStones[static_cast<size_t>(std::clamp(square, 1, static_cast<int>(mileStones.size()) - 1))];
}

// --- pawns -----------------------------------------------------------------------------------

void playerMove::ResetShared() {
    // Calling this after a pawn or the die has registered would cut it off from its event, and the
    // turn would stop there. It belongs at the very start of a game.
    totalPlayerMove.clear();
    isWinning = false;
    OnCompleteMoving.RemoveAllListeners();
    Dice::OnResultRollingPlayer1.RemoveAllListeners();
    Dice::OnResultRollingPlayer2.RemoveAllListeners();
}

// The first child is the drawn figure. Sharing a square shrinks and shifts only this child, so the
// pawn's own transform keeps marking the true position for hops and glides.
engine::Transform* playerMove::Model() const {
    return transform()->childCount() > 0 ? transform()->GetChild(0) : nullptr;
}

void playerMove::Awake() {
    // The order of this list decides which place a pawn takes when several share a square.
    totalPlayerMove.push_back(this);
    if (mapManager) totalSteps = mapManager->SquareCount();
    // The static event may call back after the pawn is gone, so the lambda holds a Ref and tests
    // it instead of capturing this.
    engine::Ref<playerMove> self(this);
    auto listen = [self](int result) {
        if (self) self->MoveByDice(result);
    };
    if (playerIndex == 1)
        listener_ = Dice::OnResultRollingPlayer1.AddListener(listen);
    else if (playerIndex == 2)
        listener_ = Dice::OnResultRollingPlayer2.AddListener(listen);
    else
        engine::Log::Error("number of player is greater than 2 or smaller than 1 !! ");
    // originalLocalScale is static: each pawn writes it and the last one wins, so all pawn models
    // need the same starting scale.
    if (engine::Transform* model = Model()) originalLocalScale = model->localScale();
}

void playerMove::OnDestroy() {
    // A pawn whose index is neither 1 nor 2 never subscribed and keeps -1; without this return it
    // would go on to the second player's event.
    if (listener_ < 0) return;
    (playerIndex == 1 ? Dice::OnResultRollingPlayer1 : Dice::OnResultRollingPlayer2).RemoveListener(listener_);
}

// The last square must be hit exactly. On 97 of 100 a roll of 3 walks home, while a roll of 5
// would reach 102, so the pawn stays put. The completion event is raised even then, since it alone
// hands the die to the next player.
void playerMove::MoveByDice(int result) {
    if (!mapManager) return;
    // Covers a pawn that woke before the map had read its nodes and so stored a count of zero.
    if (totalSteps == 0) totalSteps = mapManager->SquareCount();
    if (currenPos + result > totalSteps) {
        OnCompleteMoving.Invoke();
        return;
    }
    StartCoroutine(Walk(result));
}

// Runs the whole move as a coroutine: frame the path, hop along it, then either glide along a
// ladder or snake or settle on the square. Both endings raise OnCompleteMoving once, and currenPos
// changes only after the last hop.
engine::Routine playerMove::Walk(int result) {
    walking_ = true;
    numberSteps = result;
    const std::vector<Vector3> path = mapManager->GetPath(currenPos, result);
    engine::Transform* t = transform();
    if (CameraManager* cam = CameraManager::instance.get(); cam && !path.empty())
        cam->LookAtTwoPosition(t->position(), path.back(), result, kFrameMoveTime);
    // The wait outlasts the camera's 1.2 second move by 0.3 seconds, so the first hop is seen from
    // a still view.
    co_await engine::WaitForSeconds{kFrameMoveWait};
    // The model may still be small and off centre from sharing a square. Its tweens are killed
    // first, or one still running would overwrite the restored pose.
    if (engine::Transform* model = Model()) {
        engine::DOKill(model);
        model->SetLocalPosition({});
        model->SetLocalScale(originalLocalScale);
    }
    for (const Vector3& node : path) {
        // Only x and z come from the node; the pawn keeps its own height.
        const Vector3 to{node.x, t->position().y, node.z};
        engine::DOLookAt(t, to, moveTime);
        engine::DOJump(t, to, kJumpPower, 1, moveTime)->SetEase(Ease::InOutSine);
        if (SoundManager* s = SoundManager::Instance.get()) s->Play(s->Jump);
        // The extra tenth of a second lets one hop finish before the next tween takes hold of the
        // same transform. At the default 0.35 a hop takes 0.45 seconds, so a six takes 2.7.
        co_await engine::WaitForSeconds{moveTime + 0.1f};
    }
    currenPos = std::min(currenPos + result, totalSteps);
    numberSteps = 0;
    const int target = mapManager->CheckMilestones(currenPos);
    UIManager* ui = UIManager::instance.get();
    // A milestone is followed once and its target is not looked up again. On the third board 78
    // leads to 98, which is itself a snake's head, and the pawn rests on 98 until its next turn.
    if (target != 0) {
        const Vector3 node = mapManager->GetPosition(target);
        const Vector3 to{node.x, t->position().y, node.z};
        if (CameraManager* cam = CameraManager::instance.get()) cam->LookAtTwoPosition(t->position(), to, 0, kFrameMilestoneTime);
        co_await engine::WaitForSeconds{kMilestoneWait};
        if (SoundManager* s = SoundManager::Instance.get()) s->Play(s->KeepMove);
        engine::DOLookAt(t, to, moveTime);
        if (ui) ui->UpdatePlayerPosUI(playerIndex, target);
        // teleportTime is seconds per unit of distance, so long glides take longer at the same
        // average speed: 25 units at 0.04 take one second.
        const float glide = teleportTime * (to - t->position()).magnitude();
        engine::Ref<playerMove> self(this);
        // The flag is shared between the callback and this coroutine, so it stays valid whichever
        // of them goes first. The callback sets it before testing self, which lets the wait loop
        // below end in either case.
        auto done = std::make_shared<bool>(false);
        engine::DOMove(t, to, glide)->SetEase(Ease::OutQuad)->OnComplete([self, target, done] {
            *done = true;
            if (!self) return;
            // The position must be stored before the next call, which finds the pawns on a square
            // by comparing currenPos.
            self->currenPos = target;
            Dice::SoftPlayersStandingOnSamePosition(totalPlayerMove, target);
            OnCompleteMoving.Invoke();
            if (CameraManager* cam = CameraManager::instance.get()) cam->ResetCameraPos();
        });
        while (!*done) co_await engine::NextFrame{};
    } else {
        if (CameraManager* cam = CameraManager::instance.get()) cam->ResetCameraPos();
        Dice::SoftPlayersStandingOnSamePosition(totalPlayerMove, currenPos);
        // The turn passes before the win is recorded, so the die is already back in place and the
        // next board is growing. isWinning then keeps Update from throwing again, and ShowGameOver
        // undoes the boards' scaling.
        OnCompleteMoving.Invoke();
        if (currenPos == totalSteps) {
            isWinning = true;
            if (ui) ui->ShowGameOver(playerIndex);
            engine::Ref<engine::GameObject> f = flag;
            Orvex::Commons::SetTimeout(
                this,
                [f] {
                    if (SoundManager* s = SoundManager::Instance.get()) s->Play(s->Win);
                    if (f) engine::DOScale(f->transform(), 0, 0.5f)->SetEase(Ease::InCirc);
                },
                0.5f);
        }
        if (ui) ui->UpdatePlayerPosUI(playerIndex, currenPos);
    }
    walking_ = false;
}

// --- die -------------------------------------------------------------------------------------

void Dice::Start() {
    rb = gameObject()->GetComponent<engine::Rigidbody>();
    // Taken before any throw, since OnNextTurn returns the die to exactly this pose.
    originalDicePos = transform()->position();
    originalDiceRot = transform()->rotation();
    // the pawns registered in their Awake, before any Start
    playerNumber = (OnResultRollingPlayer1.GetListenerCount() > 0 ? 1 : 0) + (OnResultRollingPlayer2.GetListenerCount() > 0 ? 1 : 0);
    engine::Ref<Dice> self(this);
    listener_ = playerMove::OnCompleteMoving.AddListener([self] {
        if (self) self->OnNextTurn();
    });
    // The die hangs at its start pose until Throw gives gravity back.
    if (rb) rb->SetUseGravity(false);
    ApplyMaterial();
    if (tutorialArrow) tutorialArrow->SetActive(vsPlayer == 0);
}

void Dice::OnDestroy() {
    // The event is static and outlives the die. A value of -1 means that Start never subscribed.
    if (listener_ >= 0) playerMove::OnCompleteMoving.RemoveListener(listener_);
}

void Dice::ApplyMaterial() {
    auto* mr = gameObject()->GetComponent<engine::MeshRenderer>();
    const auto& m = currenPlayer == 1 ? blueDiceMaterial : redDiceMaterial;
    if (mr && m) mr->sharedMaterial = m;
}

void Dice::Update() {
    if (isRolling || playerMove::isWinning) return;
    if (ComputerOnTurn()) {
        // Set before the coroutine starts, because the computer waits 1.5 seconds before throwing
        // and Update would otherwise start another throw on each frame of that wait.
        isRolling = true;
        StartCoroutine(ComputerThrow());
        return;
    }
    engine::Vector2 screen;
    bool down = false, up = false;
    if (engine::Input::touchCount() > 0) {
        const engine::Touch touch = engine::Input::GetTouch(0);
        screen = touch.position;
        down = touch.phase == engine::TouchPhase::Began;
        up = touch.phase == engine::TouchPhase::Ended;
    } else {
        const Vector3 m = engine::Input::mousePosition();
        screen = {m.x, m.y};
        down = engine::Input::GetMouseButtonDown(0);
        up = engine::Input::GetMouseButtonUp(0);
    }
    if (down) {
        firstTouch = {screen.x, screen.y, 0};
        pressed_ = true;
    }
    // A release counts only if its press was seen while the die was free, so a finger put down
    // during a roll cannot throw the next one. The length of the drag matters but not its
    // direction: from (100, 100) to (160, 180) is 100, above the default threshold of 80.
    if (up && pressed_) {
        pressed_ = false;
        lastTouch = {screen.x, screen.y, 0};
        if ((lastTouch - firstTouch).magnitude() > minDragToRoll) {
            isRolling = true;
            Throw();
            StartCoroutine(ReadResult());
        }
    }
}

engine::Routine Dice::ComputerThrow() {
    co_await engine::WaitForSeconds{kComputerDelay};
    Throw();
    co_await ReadResult();
}

void Dice::Throw() {
    if (tutorialArrow) tutorialArrow->SetActive(false);
    if (SoundManager* s = SoundManager::Instance.get()) s->Play(s->Throw);
    // Rearms the landing sound, which OnCollisionEnter plays for the first contact of a throw and
    // not for later bounces.
    diceSound = false;
    if (!rb) return;
    rb->SetUseGravity(true);
    static const Vector3 kStarts[5] = {{0, 0, -90}, {0, 0, 90}, {0, 0, 180}, {90, 0, 0}, {-90, 0, 0}};
    // A 1 keeps the die's present rotation and 2 to 6 pick from the five poses: a 4 reads
    // kStarts[2], half a turn about z.
    const int start = engine::Random::RangeInclusive(1, 6);
    if (start >= 2) rb->SetRotation(engine::Quaternion::Euler(kStarts[start - 2]));
    const float forward = engine::Random::Range(minMaxForceForward.x, minMaxForceForward.y);
    const float upward = engine::Random::Range(minMaxForceUp.x, minMaxForceUp.y);
    // Despite their names the force ranges are used as velocities, so the die's mass plays no part
    // in how it leaves the hand.
    rb->SetVelocity({0, upward, forward});
    rb->SetAngularVelocity({engine::Random::Range(0.0f, minMaxToqueForce.x), engine::Random::Range(0.0f, minMaxToqueForce.y),
                            engine::Random::Range(0.0f, minMaxToqueForce.z)});
}

void Dice::OnCollisionEnter(const engine::Collision&) {
    if (diceSound) return;
    diceSound = true;
    if (SoundManager* s = SoundManager::Instance.get()) s->Play(s->Dice);
}

int Dice::ReadTopFace() const {
    engine::Transform* t = transform();
    int best = 0;
    float height = -1e30f;
    // The six face markers must be the die's first children, in face order; the pips that follow
    // them are not looked at. Without children the answer is 1.
    for (int i = 0; i < t->childCount() && i < 6; ++i) {
        const float y = t->GetChild(i)->position().y;
        if (y > height) {
            height = y;
            best = i;
        }
    }
    return best + 1;
}

// Compares the direction from the die's centre to its top marker with straight up; for unit
// vectors the dot product is the cosine of the tilt. A tilt of 2 degrees gives about 0.9994 and
// passes, 3 degrees gives about 0.9986 and fails. Without a body the answer is false, and
// ReadResult runs to its time limit.
bool Dice::RestsFlat() const {
    if (!rb || rb->velocity().sqrMagnitude() >= kRestSpeedSquared) return false;
    engine::Transform* t = transform();
    const int top = ReadTopFace() - 1;
    if (top >= t->childCount()) return false;
    const Vector3 up = (t->GetChild(top)->position() - t->position()).normalized();
    return Vector3::Dot(up, Vector3::up()) >= kFlatCosine;
}

void Dice::SetDown() {
    // the face now highest turns straight up and the die lies still on the floor where it is
    engine::Transform* t = transform();
    const int top = ReadTopFace() - 1;
    if (top >= t->childCount()) return;
    const Vector3 up = (t->GetChild(top)->position() - t->position()).normalized();
    // The correcting turn stands on the left, so it is applied in world space after the present
    // rotation. It is the shortest turn that levels the face, which keeps the die from visibly
    // spinning round.
    const engine::Quaternion q = engine::Quaternion::FromToRotation(up, Vector3::up()) * t->rotation();
    const Vector3 p{t->position().x, restHeight, t->position().z};
    t->SetPosition(p);
    t->SetRotation(q);
    if (!rb) return;
    // The body gets the same pose as the transform and loses all motion, so the physics has
    // nothing left to carry on with.
    rb->SetPosition(p);
    rb->SetRotation(q);
    rb->SetVelocity({});
    rb->SetAngularVelocity({});
    rb->Sleep();
}

// The first reading comes 2.475 seconds after the throw and the next ones 0.475 apart. The limit
// is tested only at these polls, so a die that never settles is set down after about 10.1 seconds.
engine::Routine Dice::ReadResult() {
    const double thrown = engine::Time::time;
    co_await engine::WaitForSeconds{kFirstWait};
    co_await engine::WaitForSeconds{kPollWait};
    // a die at rest on an edge or against a wall is not read as it leans
    while (!RestsFlat()) {
        if (engine::Time::time - thrown >= kGiveUpAfter) {
            engine::Log::Warning("SnakeAndLadders: the die did not come to rest flat; set down on its top face");
            SetDown();
            break;
        }
        co_await engine::WaitForSeconds{kPollWait};
    }
    point = ReadTopFace();
    if (UIManager* ui = UIManager::instance.get()) ui->ShowDiceResult(point);
    co_await engine::WaitForSeconds{kShowFaceAfter};
    if (UIManager* ui = UIManager::instance.get()) ui->SetDiceFaceUI(currenPlayer, point);
    co_await engine::WaitForSeconds{kRaiseResultAfter};
    // Raising the event comes last, because a roll that overshoots the board can pass the turn
    // from inside the listener and change currenPlayer.
    if (currenPlayer == 1)
        OnResultRollingPlayer1.Invoke(point);
    else
        OnResultRollingPlayer2.Invoke(point);
}

void Dice::OnNextTurn() {
    if (playerMove::isWinning) return;
    ++currenPlayer;
    // With two players the turn goes 1, 2, 1; with a single listening pawn it falls back to 1 each
    // time.
    if (currenPlayer > playerNumber) currenPlayer = 1;
    ApplyMaterial();
    if (tutorialArrow) tutorialArrow->SetActive(currenPlayer == 1 && vsPlayer == 0);
    if (rb) {
        rb->SetUseGravity(false);
        rb->SetVelocity({});
        rb->SetAngularVelocity({});
        rb->SetPosition(originalDicePos);
        rb->SetRotation(originalDiceRot);
    }
    transform()->SetPosition(originalDicePos);
    transform()->SetRotation(originalDiceRot);
    if (UIManager* ui = UIManager::instance.get()) ui->MakeBigerToPlayerBoard(currenPlayer);
    // Cleared only once the die is back and the player has changed, since this is what lets Update
    // accept the next throw.
    isRolling = false;
}

// Spreads pawns that share a square by scaling and moving their models, in the order in which they
// registered. A lone pawn is left alone. Two pawns shrink to 0.3 and stand 0.4 to either side of
// the pawn's centre.
void Dice::SoftPlayersStandingOnSamePosition(const std::vector<engine::Ref<playerMove>>& all, int square) {
    std::vector<playerMove*> on;
    for (auto& p : all)
        if (p && p->currenPos == square) on.push_back(p.get());
    if (on.size() < 2) return;
    struct Layout {
        float scale;
        std::vector<Vector3> places;
    };
    static const Layout kTwo{0.3f, {{-0.4f, 0, 0}, {0.4f, 0, 0}}};
    static const Layout kThree{0.25f, {{-0.6f, -0.28f, -0.35f}, {0, 0.1f, 0.1f}, {0.6f, -0.28f, -0.35f}}};
    static const Layout kFour{0.2f, {{0.4f, 0, 0}, {0.1f, 0, 0}, {-0.15f, -0.3f, -0.4f}, {0.4f, -0.3f, -0.4f}}};
    // Four or more use the last layout; the loop stops at its four places, so further pawns keep
    // their look.
    const Layout& l = on.size() == 2 ? kTwo : on.size() == 3 ? kThree : kFour;
    for (size_t i = 0; i < on.size() && i < l.places.size(); ++i) {
        engine::Transform* model = on[i]->Model();
        if (!model) continue;
        engine::DOScale(model, l.scale, 0.3f)->SetEase(Ease::InOutSine);
        engine::DOLocalMove(model, l.places[i], 0.3f)->SetEase(Ease::InOutSine);
    }
}

// --- screens, camera, sound --------------------------------------------------------------

void UIManager::Awake() { instance = this; }

void UIManager::Start() {
    if (!playerStateBoard.empty() && playerStateBoard[0])
        engine::DOScale(playerStateBoard[0].get(), 1.2f, 0.4f)->SetEase(Ease::OutQuint)->SetDelay(1);
}

void UIManager::ShowDiceResult(int result) {
    engine::Text* t = bigScore.get();
    if (!t) return;
    t->text = std::to_string(result);
    engine::Transform* tt = t->transform();
    engine::DOKill(tt);
    tt->SetLocalScale(Vector3::zero());
    engine::Ref<engine::Transform> ref(tt);
    // The number grows for one second, holds for one and shrinks in 0.2. The Ref is tested because
    // the text may be gone by then.
    engine::DOScale(tt, 1.8f, 1)->SetEase(Ease::OutBounce)->OnComplete([ref] {
        if (ref) engine::DOScale(ref.get(), 0, 0.2f)->SetEase(Ease::InCubic)->SetDelay(1);
    });
    if (SoundManager* s = SoundManager::Instance.get()) s->PlayDelay(s->PointShow, 0.33f);
}

// Face 1 is sprite 0. A result outside the sprite list leaves the old picture standing.
void UIManager::SetDiceFaceUI(int player, int result) {
    engine::Image* image = (player == 1 ? player1DiceFace : player2DiceFace).get();
    if (image && result >= 1 && result <= static_cast<int>(diceFaces.size()))
        image->sprite = diceFaces[static_cast<size_t>(result - 1)];
}

void UIManager::UpdatePlayerPosUI(int player, int square) {
    const int i = player - 1;
    if (i >= 0 && i < static_cast<int>(playerCurrentPosText.size()))
        if (engine::Text* t = playerCurrentPosText[static_cast<size_t>(i)].get()) t->text = std::to_string(square);
}

void UIManager::MakeBigerToPlayerBoard(int player) {
    if (playerMove::isWinning) return;
    for (size_t i = 0; i < playerStateBoard.size(); ++i) {
        engine::Transform* b = playerStateBoard[i].get();
        if (!b) continue;
        engine::DOKill(b);
        if (static_cast<int>(i) == player - 1)
            engine::DOScale(b, 1.2f, 0.4f)->SetEase(Ease::OutQuint);
        else
            engine::DOScale(b, 0.9f, 0.4f)->SetEase(Ease::InOutSine);
    }
}

void UIManager::ResetPlayerBoard() {
    for (auto& b : playerStateBoard) {
        if (!b) continue;
        engine::DOKill(b.get());
        b->SetLocalScale(Vector3::one());
    }
}

void UIManager::ShowGameOver(int player) {
    engine::Text* t = bigScore.get();
    if (!t) return;
    t->text = "P" + std::to_string(player) + " Win";
    // Also kills the scaling that the turn change started a moment earlier, or a board would go on
    // growing after the reset.
    ResetPlayerBoard();
    engine::Transform* tt = t->transform();
    // The dice result uses the same text, so its pop-up may still be running and would fight with
    // this one.
    engine::DOKill(tt);
    tt->SetLocalScale(Vector3::zero());
    engine::Ref<engine::Transform> ref(tt);
    engine::DOScale(tt, 1.8f, 1)->SetEase(Ease::OutBounce)->OnComplete([ref] {
        if (ref) engine::DOScale(ref.get(), 0, 0.2f)->SetEase(Ease::InCubic)->SetDelay(2);
    });
}

void CameraManager::Awake() { instance = this; }
void CameraManager::Start() { originalPos = transform()->position(); }

void CameraManager::LookAtTwoPosition(Vector3 a, Vector3 b, int steps, float seconds) {
    // The camera goes above the midpoint, 6 units higher per step but at least three steps' worth:
    // a roll of 2 gives 18 and a roll of 6 gives 36. A glide passes 0 and so gets 18 as well.
    const Vector3 to = (a + b) * 0.5f + zoomOffset + Vector3{0, 6.0f * static_cast<float>(std::max(steps, 3)), 0};
    engine::Transform* t = transform();
    engine::DOKill(t);
    engine::DOMove(t, to, seconds)->SetEase(Ease::OutCubic);
    engine::DORotate(t, {75, 0, 0}, seconds)->SetEase(Ease::OutCubic);
}

void CameraManager::ResetCameraPos() {
    engine::Transform* t = transform();
    engine::DOKill(t);
    engine::DOMove(t, originalPos, 0.5f)->SetEase(Ease::OutQuad);
    // The position returns to what Start recorded, but this pitch is a fixed number, so it must be
    // kept in step with the pitch the camera is built with.
    engine::DORotate(t, {61.6f, 0, 0}, 0.5f)->SetEase(Ease::OutQuad);
}

void SoundManager::Awake() {
    // The first manager stays and a later one removes its own object, whereas the screens and the
    // camera let the newest instance take over.
    if (Instance && Instance.get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    Instance = this;
}

void SoundManager::Start() {
    if (MusicSource && MusicSource->clip()) Orvex::AudioAgent::PlayMusicIfAllowed(MusicSource);
}

void SoundManager::Play(const std::shared_ptr<engine::AudioClip>& clip) {
    if (engine::AudioSource* s = EffectsSource.get(); s && clip && Orvex::AudioSetting::IsSoundOn()) s->PlayOneShot(clip);
}

void SoundManager::PlayDelay(const std::shared_ptr<engine::AudioClip>& clip, float seconds) {
    engine::AudioSource* s = EffectsSource.get();
    if (!s || !clip) return;
    // The clip is put on the source now and played when the timer ends, so a second call within
    // the delay would replace it.
    s->SetClip(clip);
    engine::Ref<engine::AudioSource> ref(s);
    Orvex::Commons::SetTimeout(this, [ref] { Orvex::AudioAgent::PlaySoundIfAllowed(ref); }, seconds);
}

void UILookAtCamera::LateUpdate() {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    engine::Transform* c = cam->transform();
    // Aims at a point one step along the camera's view direction from its own position, not at the
    // camera, so the object stays parallel to the screen wherever it stands. Running in LateUpdate
    // lets it follow camera moves made in Update.
    transform()->LookAt(transform()->position() + c->forward(), c->up());
}

}  // namespace SnakeAndLadders
