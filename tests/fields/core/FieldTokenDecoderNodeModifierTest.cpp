#include "fields/core/FieldTokenDecoderNodeModifier.h"

#include <gtest/gtest.h>

#include <vector>

#include "fields/core/FieldEnd.h"
#include "fields/core/FieldSeparator.h"
#include "fields/core/FieldStart.h"
#include "model/nodes/NodeRange.h"
#include "model/nodes/NodeTestUtil.h"
#include "model/tables/Cell.h"

namespace Quiren::Tarnel::Fields {
namespace {

// The copy of each node as the modifier leaves it: its text, or "<dropped>".
std::vector<std::u16string> Copy(FieldTokenDecoderNodeModifier& modifier, const std::vector<Node*>& nodes) {
    std::vector<std::u16string> texts;
    for (Node* node : nodes) {
        Ref<Node> copy = modifier.Modify(node, node->Clone(true, nullptr), true, nullptr);
        texts.push_back(copy ? copy->GetText().ToU16String() : u"<dropped>");
    }
    return texts;
}

TEST(FieldTokenDecoderNodeModifierTest, QuotesGoAtRunEdgesAndEscapesCarryOver) {
    Testing::SmallDocument d;
    std::vector<Node*> runs{d.AddRun(u"\"a"), d.AddRun(u"\""), d.AddRun(u"b\\\\c\\"), d.AddRun(u"\"d\"")};
    FieldTokenDecoderNodeModifier modifier(NodeRange{});
    EXPECT_EQ(Copy(modifier, runs), (std::vector<std::u16string>{u"a", u"<dropped>", u"b\\c", u"\"d"}));
}

TEST(FieldTokenDecoderNodeModifierTest, NestedFieldsAndCellsKeepTheirText) {
    Testing::SmallDocument d;
    auto start = MakeRef<FieldStart>(d.doc.Get(), FieldType::FieldRef);
    auto inner = MakeRef<Tarnel::Run>(d.doc.Get(), String(u"\"q\\\\\""));
    auto separator = MakeRef<FieldSeparator>(d.doc.Get(), FieldType::FieldRef);
    auto end = MakeRef<FieldEnd>(d.doc.Get(), FieldType::FieldRef, true);
    auto after = MakeRef<Tarnel::Run>(d.doc.Get(), String(u"\"z\""));
    FieldTokenDecoderNodeModifier modifier(NodeRange{});
    EXPECT_EQ(
        Copy(modifier, {start.Get(), inner.Get(), separator.Get(), inner.Get(), end.Get(), after.Get()}),
        (std::vector<std::u16string>{u"\x13", u"\"q\\\\\"", u"\x14", u"\"q\\\\\"", u"\x15", u"z"}));

    auto cell = MakeRef<Tables::Cell>(d.doc.Get());
    auto paragraph = MakeRef<Paragraph>(d.doc.Get());
    cell->AppendChild(paragraph);
    paragraph->AppendChild(MakeRef<Tarnel::Run>(d.doc.Get(), String(u"\"c\"")));
    FieldTokenDecoderNodeModifier cells(NodeRange{});
    Ref<Node> copy = cells.Modify(cell.Get(), cell->Clone(true, nullptr), true, nullptr);
    Node* run = static_cast<CompositeNode*>(copy.Get())->GetChild(NodeType::Run, 0, true);
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->GetText(), String(u"\"c\""));
}

TEST(FieldTokenDecoderNodeModifierTest, SymbolFontQuotesStayWhenAsked) {
    Testing::SmallDocument d;
    Tarnel::Run* symbol = d.AddRun(u"\"s\"");
    symbol->Font()->SetName(u"Symbol");
    FieldTokenDecoderNodeModifier keep(NodeRange{}, static_cast<FieldTokenDecoderOptions>(7));
    EXPECT_EQ(Copy(keep, {symbol}), (std::vector<std::u16string>{u"\"s\""}));
    FieldTokenDecoderNodeModifier trim(NodeRange{});
    EXPECT_EQ(Copy(trim, {symbol}), (std::vector<std::u16string>{u"s"}));
}

}  // namespace
}  // namespace Quiren::Tarnel::Fields
