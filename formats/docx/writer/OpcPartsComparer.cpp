#include "formats/docx/writer/OpcPartsComparer.h"

namespace Quiren::Tarnel::Docx {
namespace {

int32_t Rank(const String& name) noexcept {
    if (name == String(u"/[Content_Types].xml"))
        return 0;
    if (name == String(u"/_rels/.rels"))
        return 1;
    if (name == String(u"/word/document.xml"))
        return 2;
    return 3;
}

}  // namespace

int32_t OpcPartsComparer::Compare(const String& x, const String& y) noexcept {
    if (x.IsNull() || y.IsNull())
        return String::CompareOrdinal(x, y);
    const int32_t rankX = Rank(x);
    const int32_t rankY = Rank(y);
    if (rankX != rankY)
        return rankX < rankY ? -1 : 1;
    return String::CompareOrdinal(x, y);
}

}  // namespace Quiren::Tarnel::Docx
