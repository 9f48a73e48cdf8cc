#pragma once
// One snake: the head object and a chain of body nodes that follow the head's trail.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Object.h"
#include "games/action/snake/rules/SnakeRules.h"

namespace MultiplayerGames::Snake {

struct SnakeNode {
    engine::Ref<engine::Transform> transform;
    SnakeNode* before = nullptr;
    SnakeNode* after = nullptr;
};

class Snake {
public:
    Snake(engine::GameObject* headObject, engine::Prefab tailPrefab);
    ~Snake();
    Snake(const Snake&) = delete;
    Snake& operator=(const Snake&) = delete;

    void AddTailNode(int n);
    void RemoveTailNode(int n);
    void UpdateSnake();
    void DestroySnake(bool immediately);
    engine::Vector3 GetNewNodePosition() const;

    SnakeNode* head = nullptr;
    SnakeNode* tail = nullptr;
    int count = 0;
    bool isPlayer2 = false;
    int sortingOrder = 0;
    engine::Prefab tailPrefab;
    Trail queue{1024};
    // the spacing threshold of the body, one value for every snake
    static inline float distance = 1;

    // the body's node objects, head first
    std::vector<engine::Transform*> Nodes() const;

private:
    engine::GameObject* CreateTailNode();
    void DestroyNode(SnakeNode* node);
    std::vector<std::unique_ptr<SnakeNode>> owned_;
    engine::Ref<engine::GameObject> headObject_;
    std::vector<engine::Vector3> walk_;
};

}  // namespace MultiplayerGames::Snake
