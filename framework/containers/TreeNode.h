#pragma once
// A node of a tree of values; children are kept in insertion order and shared, so a node taken
// out of the tree keeps its own subtree while someone holds it.
#include <list>
#include <memory>
#include <utility>

template <typename T>
class TreeNode {
public:
    explicit TreeNode(T value) : value_(std::move(value)) {}

    const T& Value() const { return value_; }
    T& Value() { return value_; }
    void SetValue(T v) { value_ = std::move(v); }
    const std::list<std::shared_ptr<TreeNode<T>>>& Children() const { return children_; }

    std::shared_ptr<TreeNode<T>> AddChild(T child) {
        auto node = std::make_shared<TreeNode<T>>(std::move(child));
        children_.push_back(node);
        return node;
    }
    // Removes the first occurrence of that node (by identity).
    bool RemoveChild(const TreeNode<T>* child) {
        for (auto it = children_.begin(); it != children_.end(); ++it) {
            if (it->get() == child) {
                children_.erase(it);
                return true;
            }
        }
        return false;
    }
    bool RemoveChild(const std::shared_ptr<TreeNode<T>>& child) { return RemoveChild(child.get()); }

private:
    T value_;
    std::list<std::shared_ptr<TreeNode<T>>> children_;
};
