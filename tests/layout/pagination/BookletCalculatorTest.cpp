#include "layout/pagination/BookletCalculator.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"
#include "model/document/Document.h"
#include "model/formatting/pagesetup/PageSetup.h"
#include "model/nodes/Section.h"

namespace Quiren::Tarnel::Layout {
namespace {

using Signatures = std::vector<BookletSignature>;

TEST(BookletCalculatorTest, PagesPerBooklet) {
    static_assert(BookletCalculator::kMaxPagesPerBooklet % 4 == 0);
    struct Row {
        int32_t setting, pageCount, expected;
    };
    const Row rows[] = {
        {0, 10, BookletCalculator::kMaxPagesPerBooklet},
        {BookletCalculator::kMaxPagesPerBooklet, 10, BookletCalculator::kMaxPagesPerBooklet},
        {BookletCalculator::kMaxPagesPerBooklet + 1, 10, BookletCalculator::kMaxPagesPerBooklet},
        {8, 10, 8},
        {9, 10, 12},
        {1, 10, 4},
        {-1, 50, 28},  // remainders 2, 22, 18, 14, 10: the fullest last booklet
        {-1, 6, 24},
        {-1, 72, 24},  // 24 divides, though 36 does too
        {-1, 64, 32},
        {-1, 59, 32},  // remainders 11, 3, 27, 23, 19
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.setting << " / " << row.pageCount);
        EXPECT_EQ(BookletCalculator::GetPagesPerBooklet(row.setting, row.pageCount), row.expected);
    }
}

TEST(BookletCalculatorTest, SignaturesSheetBySheetAndBookletByBooklet) {
    EXPECT_EQ(BookletCalculator::GetBookletSignatures(8, 8, MultiplePagesType::BookFoldPrinting),
              (Signatures{{7, 0}, {1, 6}, {5, 2}, {3, 4}}));
    // A second booklet of one sheet whose last two pages are blank.
    EXPECT_EQ(BookletCalculator::GetBookletSignatures(10, 8, MultiplePagesType::BookFoldPrinting),
              (Signatures{{7, 0}, {1, 6}, {5, 2}, {3, 4}, {11, 8}, {9, 10}}));
    EXPECT_EQ(BookletCalculator::GetBookletSignatures(4, 0, MultiplePagesType::BookFoldPrintingReverse),
              (Signatures{{0, 3}, {2, 1}}));
    EXPECT_EQ(BookletCalculator::GetBookletSignatures(1, 0, MultiplePagesType::BookFoldPrinting),
              (Signatures{{3, 0}, {1, 2}}));
    EXPECT_TRUE(BookletCalculator::GetBookletSignatures(0, 8, MultiplePagesType::BookFoldPrinting).empty());
}

TEST(BookletCalculatorTest, SignatureRefusesNegativePages) {
    for (auto [page0, page1, param] : {std::tuple{-1, 0, u"page0"}, std::tuple{0, -1, u"page1"}}) {
        try {
            BookletSignature signature(page0, page1);
            ADD_FAILURE() << "accepted";
        } catch (const ArgumentOutOfRangeException& e) {
            EXPECT_EQ(e.ParamName(), param);
            EXPECT_EQ(e.Message(), u"Page index is out of range.");
        }
    }
}

TEST(BookletCalculatorTest, SideSizeFromTheLargestPages) {
    auto document = MakeRef<Document>();
    PageSetup& first = *document->FirstSection()->PageSetup();
    first.SetPageWidth(600);
    first.SetPageHeight(800);
    EXPECT_EQ(BookletCalculator::GetBookletPageSize(*document), (Quiren::Drawing::SizeF{1200, 800}));
    first.SetPageWidth(900);
    EXPECT_EQ(BookletCalculator::GetBookletPageSize(*document), (Quiren::Drawing::SizeF{900, 1600}));
}

}  // namespace
}  // namespace Quiren::Tarnel::Layout
