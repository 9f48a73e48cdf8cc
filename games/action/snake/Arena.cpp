/*
 * Moves the nests in and out of view and lays the ground beneath the snakes. NestManager records
 * where its children stand, once, and both moves start from that record and not from the nests'
 * current places. WorldGenerator fills a grid of hexagon tiles, and EnvGenerator gives the
 * decorations random pictures; both do their work in Start alone.
 */
#include "games/action/snake/Arena.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "framework/scheduling/Commons.h"
#include "games/action/snake/SceneValues.h"
#include "games/action/snake/rules/SnakeRules.h"

namespace MultiplayerGames::Snake {

void NestManager::Start() {
    engine::Ref<NestManager> self(this);
    // Waits for the end of the frame, so that nests placed during the frame are recorded where
    // they finally stand. If ShowNests was called meanwhile, it has already recorded them and
    // there is nothing left to do.
    Orvex::Commons::WaitEndFrame(this, [self] {
        if (!self || self->recorded_) return;
        self->Record();
        self->ShowNests();
    });
}

// Fills two lists with matching indexes: entry i of one is the home of entry i of the other. The
// positions are world positions, as the moves expect.
void NestManager::Record() {
    recorded_ = true;
    transforms.clear();
    orgPositions.clear();
    for (int i = 0; i < transform()->childCount(); ++i) {
        transforms.emplace_back(transform()->GetChild(i));
        orgPositions.push_back(transform()->GetChild(i)->position());
    }
}

void NestManager::ShowNests() {
    if (!recorded_) Record();
    for (size_t i = 0; i < transforms.size(); ++i) {
        if (!transforms[i]) continue;
        // A move still running would pull the nest toward its old goal while the new one starts.
        engine::DOTween::Kill(transforms[i].get());
        engine::DOMove(transforms[i].get(), orgPositions[i], kNestMove);
    }
}

// Before anything is recorded the lists are empty and nothing moves.
void NestManager::HideNests() {
    for (size_t i = 0; i < transforms.size(); ++i) {
        if (!transforms[i]) continue;
        engine::DOTween::Kill(transforms[i].get());
        // Scaled from the world origin: a nest at (0, -3, 0) goes to (0, -3.9, 0), and calling
        // this twice takes it no further.
        engine::DOMove(transforms[i].get(), orgPositions[i] * kNestHiddenScale, kNestMove);
    }
}

void WorldGenerator::Start() {
    if (tiles.size() < 3 || !tiles[0]) {
        engine::Log::Error("Snake: the background needs three tile pictures");
        return;
    }
    const float w = 2 * tiles[0]->bounds().extents.x;
    // Hexagons of width w interlock when rows lie w times the root of 3 over 2 apart and every
    // other row is shifted by half a tile. For w = 0.9 the rows are about 0.78 apart.
    const float rowStep = w * std::sqrt(3.f) / 2;
    for (int c = 0; c < width; ++c)
        for (int r = 0; r < height; ++r) {
            engine::GameObject* tile = engine::GameObject::Create("Tile", transform());
            const float x = w * (static_cast<float>(width) / 2 - static_cast<float>(c) + (r % 2 == 0 ? 0.5f : 0.f));
            const float y = rowStep * (static_cast<float>(height) / 2 - static_cast<float>(r));
            // Placed in world coordinates around the origin, whatever the parent's position.
            tile->transform()->SetPosition({x, y, 1});
            auto* sr = tile->AddComponent<engine::SpriteRenderer>();
            sr->sprite = tiles[static_cast<size_t>(TileIndex(c, r))];
            sr->sortingOrder = kTileOrder;
        }
}

void EnvGenerator::Start() {
    if (sprites.empty()) return;
    for (int i = 0; i < transform()->childCount(); ++i)
        if (auto* sr = transform()->GetChild(i)->GetComponent<engine::SpriteRenderer>())
            sr->sprite = sprites[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(sprites.size())))];
}

}  // namespace MultiplayerGames::Snake
