// The parts every concrete node class repeats, written once: its node type, its visits and its
// shallow copy. A class derives from LeafNodeOf or CompositeNodeOf naming itself, its base class,
// its node type and its visit operations, and keeps a protected copy constructor (which copies its
// payload) with the helper as a friend:
//
//     class BookmarkStart : public LeafNodeOf<BookmarkStart, Node, NodeType::BookmarkStart,
//                                             &DocumentVisitor::VisitBookmarkStart> {
//     public:
//         explicit BookmarkStart(DocumentBase* document) noexcept : LeafNodeOf(document) {}
//     protected:
//         BookmarkStart(const BookmarkStart&) noexcept = default;
//         friend LeafNodeOf;
//     };
#pragma once

#include "model/nodes/CompositeNode.h"
#include "model/nodes/DocumentVisitor.h"

namespace Quiren::Tarnel {

template <typename Self, typename Base, NodeType kNodeType, VisitorAction (DocumentVisitor::*kVisit)(Self*)>
class LeafNodeOf : public Base {
public:
    // Node:
    Tarnel::NodeType NodeType() const override { return kNodeType; }
    bool Accept(DocumentVisitor& visitor) override {
        return Node::VisitorActionToBool((visitor.*kVisit)(static_cast<Self*>(this)));
    }

protected:
    using Base::Base;
    LeafNodeOf(const LeafNodeOf&) noexcept = default;
    Ref<Node> ShallowClone() const override { return Ref<Node>(new Self(static_cast<const Self&>(*this))); }
};

template <typename Self, typename Base, NodeType kNodeType, VisitorAction (DocumentVisitor::*kStart)(Self*),
          VisitorAction (DocumentVisitor::*kEnd)(Self*)>
class CompositeNodeOf : public Base {
public:
    // Node:
    Tarnel::NodeType NodeType() const override { return kNodeType; }
    // CompositeNode:
    VisitorAction AcceptStart(DocumentVisitor& visitor) override {
        return (visitor.*kStart)(static_cast<Self*>(this));
    }
    VisitorAction AcceptEnd(DocumentVisitor& visitor) override {
        return (visitor.*kEnd)(static_cast<Self*>(this));
    }

protected:
    using Base::Base;
    CompositeNodeOf(const CompositeNodeOf&) noexcept = default;
    Ref<Node> ShallowClone() const override { return Ref<Node>(new Self(static_cast<const Self&>(*this))); }
};

}  // namespace Quiren::Tarnel
