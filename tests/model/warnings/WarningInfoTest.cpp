#include "model/warnings/WarningInfo.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"

namespace Quiren::Tarnel {
namespace {

TEST(WarningInfoTest, KeepsItsValues) {
    WarningInfo info(WarningType::MinorFormattingLoss, WarningSource::Rtf, u"lost");
    EXPECT_EQ(info.WarningType(), WarningType::MinorFormattingLoss);
    EXPECT_EQ(info.Source(), WarningSource::Rtf);
    EXPECT_EQ(info.Description(), u"lost");
}

TEST(WarningInfoTest, WarningSourceToStringGivesTheMemberName) {
    struct Case {
        WarningSource source;
        const char16_t* name;
    };
    const Case cases[] = {
        {WarningSource::Unknown, u"Unknown"},
        {WarningSource::Docx, u"Docx"},
        {WarningSource::WordML, u"WordML"},
        {WarningSource::Nrx, u"Nrx"},
        {WarningSource::DrawingML, u"DrawingML"},
        {WarningSource::MathML, u"MathML"},
        {WarningSource::Svm, u"Svm"},
        {WarningSource::Docling, u"Docling"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WarningInfo::WarningSourceToString(c.source), std::u16string_view(c.name));
}

TEST(WarningInfoTest, WarningSourceToStringRefusesAValueWithoutName) {
    for (int32_t value : {11, 19, 29, -1}) {
        try {
            (void)WarningInfo::WarningSourceToString(static_cast<WarningSource>(value));
            ADD_FAILURE() << value;
        } catch (const ArgumentOutOfRangeException& e) {
            EXPECT_EQ(e.ParamName(), u"source");
        }
    }
}

TEST(WarningInfoTest, EnumerationNumbers) {
    // Public constants: a changed number breaks callers.
    EXPECT_EQ(static_cast<int32_t>(WarningType::DataLossCategory), 0xFF);
    EXPECT_EQ(static_cast<int32_t>(WarningType::MajorFormattingLoss), 0x100);
    EXPECT_EQ(static_cast<int32_t>(WarningType::MinorFormattingLoss), 0x10000);
    EXPECT_EQ(static_cast<int32_t>(WarningType::UnexpectedContent), 0x1000000);
    EXPECT_EQ(static_cast<int32_t>(WarningType::Hint), 0x10000000);
    EXPECT_EQ(Enum::Members<WarningType>().size(), 8u);
    EXPECT_EQ(Enum::Members<WarningSource>().size(), 27u);
    EXPECT_EQ(static_cast<int32_t>(WarningSource::Font), 21);
    EXPECT_EQ(static_cast<int32_t>(WarningSource::Docling), 28);
}

}  // namespace
}  // namespace Quiren::Tarnel
