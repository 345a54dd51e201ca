#include "fields/update/ExternalDocumentModifier.h"

#include <gtest/gtest.h>

#include <string>

#include "base/core/Exceptions.h"
#include "model/document/Document.h"
#include "model/nodes/Body.h"
#include "model/nodes/NodeCopier.h"
#include "model/nodes/NodeRange.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Run.h"
#include "model/nodes/Section.h"

namespace Quiren::Tarnel::Fields {
namespace {

// The paragraph's runs' text, without the paragraph's own break.
std::u16string RunText(const Paragraph* paragraph) {
    std::u16string text;
    for (Node* node = paragraph->FirstChild(); node; node = node->NextSibling())
        text += node->GetText().View();
    return text;
}

// A range of another document copied through the modifier lands as the destination's own nodes,
// partly covered runs cut; the source stays as it was.
TEST(ExternalDocumentModifierTest, RangeCopiesFromAnotherDocumentBecomeTheDestinations) {
    auto source = MakeRef<Document>();
    Paragraph* from = source->FirstSection()->Body()->FirstParagraph();
    from->AppendChild(MakeRef<Tarnel::Run>(source.Get(), String(u"abcdef")));
    auto target = MakeRef<Document>();
    Paragraph* to = target->FirstSection()->Body()->FirstParagraph();
    to->AppendChild(MakeRef<Tarnel::Run>(target.Get(), String(u"X")));

    ExternalDocumentModifier modifier(source.Get(), target.Get(), ImportFormatMode::UseDestinationStyles);
    NodeCopier::Copy(
        NodeRange(DocumentPosition(from->FirstChild(), 1), DocumentPosition(from->FirstChild(), 4)),
        to->FirstChild(), NodeCopier::kCloneNode, &modifier, nullptr);
    EXPECT_EQ(RunText(to), u"bcdX");
    for (Node* node = to->FirstChild(); node; node = node->NextSibling())
        EXPECT_EQ(node->Document(), target.Get());
    EXPECT_EQ(RunText(from), u"abcdef");
    EXPECT_EQ(modifier.Modify(nullptr, nullptr, true, nullptr), nullptr);
    EXPECT_THROW(ExternalDocumentModifier(nullptr, target.Get(), ImportFormatMode::KeepSourceFormatting),
                 ArgumentNullException);
}

}  // namespace
}  // namespace Quiren::Tarnel::Fields
