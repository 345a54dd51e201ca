#include "formats/docx/DocxBuildingBlockEnum.h"

#include <array>
#include <string_view>

namespace Quiren::Tarnel::Docx {
namespace {

using BuildingBlocks::BuildingBlockBehavior;
using BuildingBlocks::BuildingBlockGallery;
using BuildingBlocks::BuildingBlockType;

// Indexed by the enumeration's value.
constexpr std::array<std::u16string_view, 38> kGalleryTokens = {
    u"any",         u"autoTxt",        u"bib",
    u"coverPg",     u"custAutoTxt",    u"custBib",
    u"custCoverPg", u"custEq",         u"custFtrs",
    u"custHdrs",    u"custom1",        u"custom2",
    u"custom3",     u"custom4",        u"custom5",
    u"custPgNum",   u"custPgNumB",     u"custPgNumMargins",
    u"custPgNumT",  u"custQuickParts", u"custTblOfContents",
    u"custTbls",    u"custTxtBox",     u"custWatermarks",
    u"default",     u"docParts",       u"eq",
    u"ftrs",        u"hdrs",           u"pgNum",
    u"pgNumB",      u"pgNumMargins",   u"pgNumT",
    u"placeholder", u"tblOfContents",  u"tbls",
    u"txtBox",      u"watermarks"};
constexpr std::array<std::u16string_view, 7> kTypeTokens = {u"none",   u"autoExp", u"bbPlcHdr", u"formFld",
                                                            u"normal", u"speller", u"toolbar"};
constexpr std::array<std::u16string_view, 3> kBehaviorTokens = {u"content", u"p", u"pg"};

template <size_t N>
int32_t IndexOfToken(const std::array<std::u16string_view, N>& tokens, const String& token) {
    for (size_t i = 0; i < N; ++i) {
        if (tokens[i] == token.View())
            return static_cast<int32_t>(i);
    }
    return 0;
}

template <size_t N>
String TokenAt(const std::array<std::u16string_view, N>& tokens, int32_t value) {
    if (value < 0 || static_cast<size_t>(value) >= N)
        return String::Empty();
    return String(tokens[static_cast<size_t>(value)]);
}

}  // namespace

BuildingBlockGallery DocxBuildingBlockEnum::XmlToGallery(const String& token) {
    return static_cast<BuildingBlockGallery>(IndexOfToken(kGalleryTokens, token));
}

BuildingBlockType DocxBuildingBlockEnum::XmlToType(const String& token) {
    return static_cast<BuildingBlockType>(IndexOfToken(kTypeTokens, token));
}

BuildingBlockBehavior DocxBuildingBlockEnum::XmlToBehavior(const String& token) {
    return static_cast<BuildingBlockBehavior>(IndexOfToken(kBehaviorTokens, token));
}

String DocxBuildingBlockEnum::GalleryToXml(BuildingBlockGallery gallery) {
    return TokenAt(kGalleryTokens, static_cast<int32_t>(gallery));
}

String DocxBuildingBlockEnum::TypeToXml(BuildingBlockType type) {
    return TokenAt(kTypeTokens, static_cast<int32_t>(type));
}

String DocxBuildingBlockEnum::BehaviorToXml(BuildingBlockBehavior behavior) {
    return TokenAt(kBehaviorTokens, static_cast<int32_t>(behavior));
}

}  // namespace Quiren::Tarnel::Docx
