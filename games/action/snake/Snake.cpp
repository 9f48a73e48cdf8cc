/*
 * Runs a snake as a doubly linked chain of nodes from head to tail, whose body follows the trail
 * the head has left. UpdateSnake adds the head's position to that trail and places each body node
 * at its distance along it, so it belongs after the head's own move. AddTailNode and
 * RemoveTailNode work at the tail end only. DestroySnake clears the head pointer, which marks the
 * snake as dead for the other methods, and lets the body fade from the tail upward. The node
 * records stay in owned_ until the snake itself goes, so the links between them remain valid.
 */
#include "games/action/snake/Snake.h"

#include <span>
#include <string>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Tween.h"
#include "games/action/snake/SceneValues.h"
#include "hub/effects/Effects.h"

namespace MultiplayerGames::Snake {

namespace {

engine::SpriteRenderer* PictureOf(engine::Transform* t) { return t ? t->GetComponent<engine::SpriteRenderer>() : nullptr; }

}  // namespace

// Sets the tag side, the draw order and the spacing before AddTailNode, which copies the first two
// to each new node. A snake starts with count 1 for the head and ends up at 4 after kStartNodes.
Snake::Snake(engine::GameObject* headObject, engine::Prefab prefab) : tailPrefab(std::move(prefab)), queue(kTrailCapacity) {
    headObject_ = headObject;
    if (auto* r = PictureOf(headObject->transform())) {
        sortingOrder = r->sortingOrder;
        // Spacing is the head's full height times 1.25, so a head 0.55 tall puts the nodes 0.6875
        // apart.
        distance = 2 * r->bounds().extents.y * kSpacingPerHeadHeight;
    }
    // The tag decides the side, so without one of the two no chain is built and the snake has no
    // nodes.
    if (!headObject->CompareTag(kPlayer1Tag) && !headObject->CompareTag(kPlayer2Tag)) {
        engine::Log::Error("Wrong tag. Aborting the operation SNAKECREATION.");
        return;
    }
    owned_.push_back(std::make_unique<SnakeNode>());
    head = tail = owned_.back().get();
    head->transform = headObject->transform();
    isPlayer2 = headObject->CompareTag(kPlayer2Tag);
    count = 1;
    AddTailNode(kStartNodes);
}

Snake::~Snake() = default;

engine::GameObject* Snake::CreateTailNode() {
    engine::GameObject* go = engine::Instantiate(tailPrefab);
    if (!go) return nullptr;
    go->SetTag(isPlayer2 ? kPlayer2Tag : kPlayer1Tag);
    // Lowered before use: with the head at 100 the first nodes get 99, 98 and 97, each drawn under
    // the one before. RemoveTailNode does not raise it again, so nodes added later lie lower
    // still.
    --sortingOrder;
    if (auto* r = PictureOf(go->transform())) r->sortingOrder = sortingOrder;
    return go;
}

engine::Vector3 Snake::GetNewNodePosition() const {
    return tail && tail->transform ? tail->transform->position() : engine::Vector3{};
}

// Each new node starts exactly on the current tail and takes its own place at the next
// UpdateSnake. Stops early when the snake is dead or the prefab yields nothing, so fewer than n
// may be added.
void Snake::AddTailNode(int n) {
    for (int k = 0; k < n; ++k) {
        if (!tail || !head) return;
        engine::GameObject* go = CreateTailNode();
        if (!go) return;
        go->transform()->SetPosition(GetNewNodePosition());
        owned_.push_back(std::make_unique<SnakeNode>());
        SnakeNode* node = owned_.back().get();
        node->transform = go->transform();
        node->before = tail;
        tail->after = node;
        tail = node;
        ++count;
    }
}

// The head is kept: asked for 10 from a snake of 4, it drops 3. The object is destroyed at once,
// without a fade.
void Snake::RemoveTailNode(int n) {
    for (int k = 0; k < n && tail && tail != head; ++k) {
        SnakeNode* gone = tail;
        tail = gone->before;
        tail->after = nullptr;
        if (gone->transform) engine::Destroy(gone->transform->gameObject());
        --count;
    }
}

// Head first. Empty once DestroySnake has run, and an entry is null where a node's object is gone.
std::vector<engine::Transform*> Snake::Nodes() const {
    std::vector<engine::Transform*> out;
    for (SnakeNode* n = head; n; n = n->after) out.push_back(n->transform.get());
    return out;
}

void Snake::UpdateSnake() {
    if (!head || !head->transform) return;
    const engine::Vector3 at = head->transform->position();
    queue.Enqueue(at);
    // One spot for each node behind the head. The buffer is a member, so its memory is reused from
    // frame to frame.
    walk_.resize(static_cast<size_t>(count > 0 ? count - 1 : 0));
    WalkBody(queue, at, distance, std::span<engine::Vector3>(walk_));
    size_t k = 0;
    // Goes from head to tail, so the node ahead already stands in its new place when this one is
    // turned toward it.
    for (SnakeNode* n = head->after; n && k < walk_.size(); n = n->after, ++k) {
        if (!n->transform) continue;
        n->transform->SetPosition(walk_[k]);
        const engine::Vector3 ahead = n->before && n->before->transform ? n->before->transform->position() : at;
        n->transform->SetEulerAngles({0, 0, GameSupporter::ZRotate(ahead - walk_[k], 0)});
    }
}

// Fades the node and destroys its object when the fade ends; without a picture there is nothing to
// fade and it goes at once. The Ref lets the callback see that the object was destroyed in the
// meantime.
void Snake::DestroyNode(SnakeNode* node) {
    if (!node || !node->transform) return;
    engine::Ref<engine::GameObject> go(node->transform->gameObject());
    if (auto* r = PictureOf(node->transform.get())) {
        engine::DOColor(r, engine::Color(0, 0, 0, 0), kFadeNode)->OnComplete([go] {
            if (go) engine::Destroy(go.get());
        });
    } else {
        engine::Destroy(go.get());
    }
}

void Snake::DestroySnake(bool immediately) {
    if (!head) return;
    // Kept because head is cleared below while the loop still needs to know where to stop. The
    // head's object is only made invisible here, not destroyed.
    SnakeNode* headNode = head;
    if (auto* r = PictureOf(headNode->transform.get())) {
        if (immediately) {
            r->color = r->color.WithAlpha(0);
        } else {
            engine::DOFade(r, 0, kFadeNode)->SetDelay(kHeadFadeDelay);
        }
    }
    // From here on UpdateSnake, AddTailNode and Nodes find no head and do nothing, so the body
    // stays still while it fades, and a second call returns at the top.
    head = nullptr;
    const std::vector<float> waits = DissolveWaits(count);
    size_t k = 0;
    float last = 0;
    for (SnakeNode* n = tail; n && n != headNode; n = n->before, ++k) {
        // The waits are matched from the tail: index 0 belongs to the last node. A node beyond the
        // end of the list does not wait.
        const float wait = k < waits.size() ? waits[k] : 0;
        last = wait;
        if (immediately || wait <= 0) {
            DestroyNode(n);
        } else if (n->transform) {
            engine::Ref<engine::Transform> t = n->transform;
            // the fade waits its turn: the body goes from the tail toward the head
            if (auto* r = PictureOf(t.get())) {
                engine::Ref<engine::GameObject> go(t->gameObject());
                engine::DOColor(r, engine::Color(0, 0, 0, 0), kFadeNode)->SetDelay(wait)->OnComplete([go] {
                    if (go) engine::Destroy(go.get());
                });
            }
        }
    }
    engine::Log::Info("Max T: " + engine::fmt::Number(last));
}

}  // namespace MultiplayerGames::Snake
