// The sushi games' store: one frame after it starts, every piece in it (its own renderer, or its
// first child's) shows a picture drawn from the store's set; a piece without one is skipped.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "games/reflex/common/SashimiStore.h"
#include "tests/support/Driver.h"

namespace {

TEST(SashimiStoreTest, EveryPieceGetsAPictureOfTheSetAFrameAfterTheStart) {
    testsupport::Driver driver;
    engine::GameObject* storeGo = engine::GameObject::Create("Store");
    auto* store = storeGo->AddComponent<MultiplayerGames::SashimiStore>();
    store->sprites = {engine::Sprites::Shape(engine::ShapeKind::Circle, engine::Color::red(), "a"),
                      engine::Sprites::Shape(engine::ShapeKind::Rectangle, engine::Color(0, 0, 1, 1), "b")};
    const engine::SpritePtr before = engine::Sprites::White();
    auto piece = [&](const char* name, bool onChild) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetParent(storeGo->transform(), false);
        engine::GameObject* holder = go;
        if (onChild) {
            holder = engine::GameObject::Create("Picture");
            holder->transform()->SetParent(go->transform(), false);
        }
        auto* sr = holder->AddComponent<engine::SpriteRenderer>();
        sr->sprite = before;
        return sr;
    };
    engine::SpriteRenderer* own = piece("Piece0", false);
    engine::SpriteRenderer* child = piece("Piece1", true);
    engine::GameObject::Create("NoPicture")->transform()->SetParent(storeGo->transform(), false);

    driver.Step(1);  // started: the pictures come a frame later
    driver.Step(2);
    for (engine::SpriteRenderer* sr : {own, child}) {
        EXPECT_NE(sr->sprite, before);
        EXPECT_NE(std::find(store->sprites.begin(), store->sprites.end(), sr->sprite), store->sprites.end());
    }
    // an empty set leaves the pictures as they are
    store->sprites.clear();
    own->sprite = before;
    store->DrawPictures();
    EXPECT_EQ(own->sprite, before);
}

}  // namespace
