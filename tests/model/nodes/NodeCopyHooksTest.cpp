#include <gtest/gtest.h>

#include <vector>

#include "base/core/Exceptions.h"
#include "model/nodes/CompositeModifier.h"
#include "model/nodes/CompositeNodeCloningListener.h"
#include "model/nodes/DocumentVisitor.h"
#include "model/nodes/NodeModifierApplier.h"
#include "model/nodes/NodeReplacer.h"
#include "model/nodes/RangeTestUtil.h"
#include "model/nodes/SmartTag.h"

namespace Quiren::Tarnel {
namespace {

using Testing::RangeDocument;

// Marks each run it sees by appending a character; drops runs holding "drop".
class Marker : public INodeModifier {
public:
    explicit Marker(char16_t mark) : mark_(mark) {}
    Ref<Node> Modify(Node*, Ref<Node> extracted, bool, INodeCloningListener*) override {
        if (extracted->NodeType() != NodeType::Run)
            return extracted;
        auto* run = static_cast<Tarnel::Run*>(extracted.Get());
        if (run->Text() == u"drop")
            return nullptr;
        run->SetText(run->Text() + std::u16string_view(&mark_, 1));
        return extracted;
    }

private:
    char16_t mark_;
};

struct Counter : INodeCloningListener {
    void NotifyNodeCloned(const Node*, Node*) override { ++count; }
    int count = 0;
};

class TextVisitor : public DocumentVisitor {
public:
    VisitorAction VisitRun(Tarnel::Run* run) override {
        text += run->Text().View();
        return VisitorAction::Continue;
    }
    VisitorAction VisitParagraphEnd(Paragraph*) override {
        text += u"|";
        return VisitorAction::Continue;
    }
    std::u16string text;
};

TEST(NodeCopyHooksTest, CompositeModifierChainsAndStopsAtNull) {
    RangeDocument d;
    Marker first(u'1');
    Marker second(u'2');
    INodeModifier* modifiers[] = {&first, nullptr, &second};
    CompositeModifier chain(modifiers);
    auto run = MakeRef<Tarnel::Run>(d.doc.Get(), String(u"x"));
    EXPECT_EQ(chain.Modify(run.Get(), run, true, nullptr)->GetText(), u"x12");
    auto drop = MakeRef<Tarnel::Run>(d.doc.Get(), String(u"drop"));
    EXPECT_EQ(chain.Modify(drop.Get(), drop, true, nullptr), nullptr);

    Counter a;
    Counter b;
    INodeCloningListener* listeners[] = {&a, nullptr, &b};
    CompositeNodeCloningListener both = CompositeNodeCloningListener::Union(listeners);
    Ref<Node> copy = d.paragraph->Clone(true, &both);
    EXPECT_EQ(a.count, 1);
    EXPECT_EQ(b.count, 1);
}

TEST(NodeCopyHooksTest, ModifierApplierChangesTheRangeInPlace) {
    RangeDocument d;
    auto* p = d.AddParagraph({u"ab", u"cd", u"ef"});
    Marker marker(u'!');
    NodeModifierApplier applier(NodeRange(p->FirstChild()->NextSibling(), p->LastChild()), &marker);
    applier.ApplyModifier();
    EXPECT_EQ(p->GetChildrenText(), u"abcd!ef!");
}

TEST(NodeCopyHooksTest, VisitingARangeSendsCutCopiesOfItsLeaves) {
    RangeDocument d;
    auto* a = d.AddParagraph({u"head", u"tail"});
    auto* b = d.AddParagraph({u"next"});
    NodeRange range(DocumentPosition(a->LastChild(), 2), DocumentPosition(b->FirstChild(), 2));
    TextVisitor visitor;
    range.Accept(visitor, nullptr, 0);
    EXPECT_EQ(visitor.text, u"il|ne");
    EXPECT_EQ(a->GetChildrenText(), u"headtail");
    TextVisitor failing;
    try {
        range.Accept(failing, nullptr, 2);
        ADD_FAILURE();
    } catch (const ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), u"behavior");
    }
}

TEST(NodeCopyHooksTest, CompositeNodeReplacerUnwrapsCollectedClones) {
    RangeDocument d;
    auto* p = d.AddParagraph({u"x"});
    auto* tag = p->AppendChildForLoad(MakeRef<Markup::SmartTag>(d.doc.Get()));
    tag->AppendChildForLoad(MakeRef<Tarnel::Run>(d.doc.Get(), String(u"y")));
    tag->AppendChildForLoad(MakeRef<Tarnel::Run>(d.doc.Get(), String(u"z")));
    CompositeNodeReplacer replacer({NodeType::SmartTag});
    Ref<Node> copy = p->Clone(true, &replacer);
    ASSERT_TRUE(replacer.HasClones());
    replacer.NotifyNodeRangeCopied(NodeRange(), NodeRange());
    auto* copied = static_cast<CompositeNode*>(copy.Get());
    EXPECT_EQ(copied->Count(), 3);
    EXPECT_EQ(copied->GetChildrenText(), u"xyz");
    EXPECT_EQ(p->Count(), 2);
}

}  // namespace
}  // namespace Quiren::Tarnel
