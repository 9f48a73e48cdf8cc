/*
 * Runs a seat's trunk: it tests chops, slides the branches down and rebuilds them from leafData.
 * Two chops make a level, and count tells which half is next. Cut decides between a hit and
 * MoveDown, which slides by half a level and, on the second half, calls ResetLeafPos and shifts
 * the list. The drawn branches therefore lag the list by one level: after a rebuild leafData[0] is
 * the branch drawn at index 1.
 */
#include "games/reflex/lumberjack/TreeLumberJack.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "framework/scheduling/Commons.h"
#include "games/reflex/lumberjack/LeafLumberJackController.h"
#include "games/reflex/lumberjack/LumberJackManager.h"
#include "games/reflex/lumberjack/PlayerLumberJackController.h"
#include "hub/game/GameManager.h"

namespace MultiplayerGames {

namespace {
// Gives -1, 0 or 1; like the index draw in GetRandomObject, it counts on the upper bound being
// left out.
int RandomSide() { return engine::Random::Range(-1, 2); }
}  // namespace

void TreeLumberJack::Start() {
    playerLumberJackController = GetComponent<PlayerLumberJackController>();
    // The three lowest levels start empty, so the opening chops meet no branch.
    leafData = {0, 0, 0, RandomSide(), RandomSide()};
    ResetLeafPos();
}

void TreeLumberJack::ResetLeafPos() {
    for (const auto& leaf : initedLeaf)
        if (leaf) engine::Destroy(leaf->gameObject());
    initedLeaf.clear();
    for (int i = 0; i < kLevels && i < static_cast<int>(leafData.size()); ++i) {
        const int a = leafData[static_cast<size_t>(i)];
        // Empty levels add nothing to initedLeaf, so its first entry is the lowest drawn branch,
        // whatever its level; leaf->index holds the level.
        if (a == 0 || !target) continue;
        engine::GameObject* go = engine::Instantiate(leafTemplate, target.get());
        if (!go) continue;
        auto* rt = dynamic_cast<engine::RectTransform*>(go->transform());
        if (!rt) continue;
        // For example, a right branch at level 2 stands at (52, 400) and a left one at (-52, 400).
        rt->SetAnchoredPosition({thanCayWidth * static_cast<float>(a), stepHeight * static_cast<float>(i)});
        // a right branch is the mirror image of a left one
        rt->SetLocalScale({static_cast<float>(-a), 1, 1});
        initedLeaf.emplace_back(rt);
        if (auto* leaf = go->GetComponent<LeafLumberJackController>()) {
            leaf->treeLumberJack = this;
            leaf->index = i;
        }
    }
    HandleLeaf();
}

void TreeLumberJack::HandleLeaf() {
    if (!tree) return;
    for (engine::Transform* child : tree->children()) {
        auto* leaf = child->gameObject()->GetComponent<LeafLumberJackController>();
        auto* rt = dynamic_cast<engine::RectTransform*>(child);
        if (!leaf || !rt || leaf->index != 0) continue;  // only branches, and only the lowest
        rt->SetAnchoredPosition({rt->anchoredPosition().x, 141});
        engine::DOAnchorPosX(rt, rt->anchoredPosition().x > 0 ? 130.f : -130.f, 0.5f);
        engine::DOAnchorPosY(rt, 0, 0.5f);
        if (auto* g = child->gameObject()->GetComponent<engine::Graphic>()) engine::DOFade(g, 0, 0.5f);
    }
}

void TreeLumberJack::Cut(int direction) {
    LumberJackManager* m = LumberJackManager::Instances.get();
    PlayerLumberJackController* player = playerLumberJackController.get();
    if ((m && m->isOver) || !player || player->isStun) return;
    // chops count only while the game is played: not during the count-down or a pause
    if (!GameManager::IsPlaying()) return;
    // Comes before the test so that the woodcutter is on the chopped side when the stunned pose
    // shows.
    player->ChangePosPlayer(direction == -1);
    // A non-zero leafData[0] was drawn at index 1, and index 0 was blanked before that rebuild, so
    // initedLeaf[0] is the very branch being tested.
    if (count == 0 && !leafData.empty() && direction == leafData[0] && !initedLeaf.empty()) {
        if (initedLeaf[0])
            if (auto* leaf = initedLeaf[0]->gameObject()->GetComponent<LeafLumberJackController>()) leaf->OnTriggerEnter2DD(player);
        // count stays 0, so the same branch is tested again after the stun; chopping from the
        // other side gets past it.
        return;
    }
    MoveDown();
}

engine::Prefab TreeLumberJack::GetRandomObject() const {
    PlayerLumberJackController* player = playerLumberJackController.get();
    if (!player || player->listObjEffect.empty()) return {};
    return player->listObjEffect[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(player->listObjEffect.size())))];
}

void TreeLumberJack::MoveDown() {
    PlayerLumberJackController* player = playerLumberJackController.get();
    if (player) {
        player->HandleCallAction(1);
        if (engine::Prefab fx = GetRandomObject(); fx && player->listEffect) engine::Instantiate(fx, player->listEffect.get());
        engine::Ref<PlayerLumberJackController> seat(player);
        // The stun check keeps this timer from replacing the stunned pose when a following chop
        // hits a branch within 0.2 s.
        Orvex::Commons::SetTimeout(this, [seat] { if (seat && !seat->isStun) seat->HandleCallAction(0); }, kIdleAfter);
    }
    if (!target) return;
    // A quick chop may come during the last slide; two tweens would otherwise both drive the
    // height.
    engine::DOKill(static_cast<engine::Transform*>(target.get()));
    const int c = count;
    count = c + 1;
    // Back to 0 for the rebuild below: a level 2 branch at 400 - 200 reappears as level 1 at 200 -
    // 0, so nothing seems to jump. It also clears any shortfall from a slide that was cut short.
    if (c == 1) target->SetAnchoredPosition({target->anchoredPosition().x, 0});
    engine::DOAnchorPosY(target.get(), target->anchoredPosition().y - stepHeight * 0.5f, kSlideSeconds);
    // The first half of a level got past this branch, so it is knocked off; higher branches have
    // an index above 1 and stay.
    if (count == 1 && !initedLeaf.empty() && initedLeaf[0]) {
        if (auto* leaf = initedLeaf[0]->gameObject()->GetComponent<LeafLumberJackController>(); leaf && leaf->index <= 1)
            KnockOff(initedLeaf[0].get());
    }
    if (count == 2) {
        count = 0;
        // The level now passing the foot must not be drawn again, and initedLeaf must start above
        // it for the next test.
        if (!leafData.empty()) leafData[0] = 0;
        ResetLeafPos();
        // Shifted only after the rebuild, so the drawing still has the old numbering while the
        // next test reads the new lowest level. The level added at the top is first drawn by the
        // next rebuild.
        if (!leafData.empty()) leafData.erase(leafData.begin());
        leafData.push_back(RandomSide());
    }
}

void TreeLumberJack::KnockOff(engine::RectTransform* leaf) {
    const bool right = leaf->anchoredPosition().x > 0;
    engine::DOLocalRotate(leaf, {0, 0, right ? -50.f : 50.f}, 0.25f);
    engine::DOAnchorPosX(leaf, right ? 330.f : -330.f, 2);
    if (auto* g = leaf->gameObject()->GetComponent<engine::Graphic>()) {
        engine::Ref<engine::GameObject> go(leaf->gameObject());
        // Only hidden here: initedLeaf still holds the branch, and the next ResetLeafPos destroys
        // it.
        engine::DOFade(g, 0, 0.25f)->OnComplete([go] {
            if (go) go->SetActive(false);
        });
    }
}

void TreeLumberJack::OnTreeCollisionEnter(int id) {
    // Ids count from 1, so id 1 clears leafData[0]; ids outside the list are ignored. A branch
    // already drawn stays until the next rebuild.
    if (id >= 1 && id <= static_cast<int>(leafData.size())) leafData[static_cast<size_t>(id - 1)] = 0;
}

}  // namespace MultiplayerGames
