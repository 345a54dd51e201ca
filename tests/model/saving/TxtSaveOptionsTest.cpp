#include "model/saving/TxtSaveOptions.h"

#include <gtest/gtest.h>

#include "model/saving/MarkdownSaveOptions.h"

namespace Quiren::Tarnel::Saving {
namespace {

TEST(TxtSaveOptionsTest, ListIndentationRepeatsTheCharacterPerLevel) {
    struct Row {
        int32_t count;
        char16_t character;
        int32_t level;
        const char16_t* indent;
    };
    const Row rows[] = {{1, u'\t', 2, u"\t\t"}, {3, u' ', 1, u"   "}, {2, u'-', 3, u"------"},
                        {0, u'\t', 2, u""},     {1, u'\0', 2, u""},   {1, u'\t', 0, u""},
                        {-1, u'\t', 2, u""},    {1, u'\t', -2, u""}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.count * 100 + row.level);
        TxtListIndentation indentation;
        indentation.SetCount(row.count);
        indentation.SetCharacter(row.character);
        EXPECT_EQ(indentation.GetIndent(row.level), String(std::u16string_view(row.indent)));
    }
    TxtListIndentation huge;
    huge.SetCount(INT32_MAX);
    huge.SetCharacter(u'x');
    EXPECT_EQ(huge.GetIndent(INT32_MAX).Length(), TxtListIndentation::kMaxIndentLength);
}

TEST(TxtSaveOptionsTest, TextDefaults) {
    auto text = MakeRef<TxtSaveOptions>();
    auto markdown = MakeRef<MarkdownSaveOptions>();
    for (TxtSaveOptionsBase* options :
         {static_cast<TxtSaveOptionsBase*>(text.Get()), static_cast<TxtSaveOptionsBase*>(markdown.Get())}) {
        EXPECT_EQ(options->Encoding().CodePage(), 65001);
        EXPECT_EQ(options->Encoding().GetPreamble().Length(), 3);
        EXPECT_EQ(options->ParagraphBreak(), u"\r\n");
        EXPECT_FALSE(options->ForcePageBreaks());
        EXPECT_EQ(options->ExportHeadersFootersMode(), TxtExportHeadersFootersMode::PrimaryOnly);
    }
    EXPECT_EQ(text->ListIndentation()->Count(), 0);
    EXPECT_EQ(text->ListIndentation()->Character(), u'\0');
    EXPECT_EQ(text->MaxCharactersPerLine(), 0);
    EXPECT_EQ(text->OfficeMathExportMode(), TxtOfficeMathExportMode::Text);
}

}  // namespace
}  // namespace Quiren::Tarnel::Saving
