#pragma once
// The list of nodes with room left, the newest first: a pool's slabs with a
// free cell, or the chunks with a free slab. Doubly linked through the
// nodes' own next, prev and open members, so that a node leaves in O(1).
namespace Q5X::openlist {

template <class Node>
void pushFront(Node*& head, Node* node) noexcept
{
    node->prev = nullptr;
    node->next = head;
    if (head)
        head->prev = node;
    head = node;
    node->open = true;
}

template <class Node>
void unlink(Node*& head, Node* node) noexcept
{
    if (node->prev)
        node->prev->next = node->next;
    else
        head = node->next;
    if (node->next)
        node->next->prev = node->prev;
    node->next = node->prev = nullptr;
    node->open = false;
}

} // namespace Q5X::openlist
