#include "formats/wordml/DocxNamespaces.h"

#include <array>
#include <string_view>

#include "base/core/Exceptions.h"

namespace Quiren::Tarnel::WordML {

namespace {

struct NamespaceRow {
    std::u16string_view transitional;
    std::u16string_view strict;
};

constexpr NamespaceRow kNamespaceRows[] = {
#include "formats/wordml/DocxNamespaceRows.inc"
};
static_assert(std::size(kNamespaceRows) == DocxNamespaces::kCount);

constexpr std::u16string_view kVml = u"urn:schemas-microsoft-com:vml";
constexpr std::u16string_view kOfficeVml = u"urn:schemas-microsoft-com:office:office";
constexpr std::u16string_view kWordVml = u"urn:schemas-microsoft-com:office:word";

constexpr std::u16string_view Transitional(DocxNamespace value) {
    return kNamespaceRows[static_cast<int32_t>(value)].transitional;
}

constexpr std::array kWord2010 = {
    Transitional(DocxNamespace::WordprocessingCanvas),
    Transitional(DocxNamespace::DrawingMLIso29500),
    Transitional(DocxNamespace::W14Markup),
    Transitional(DocxNamespace::WordprocessingGroup),
    Transitional(DocxNamespace::WordprocessingInk),
    Transitional(DocxNamespace::WordrocessingShape),
    Transitional(DocxNamespace::MarkupCompatibility),
};
constexpr std::array kWord2016 = {
    Transitional(DocxNamespace::DrawingMLChartEx),  Transitional(DocxNamespace::DrawingMLChartEx1),
    Transitional(DocxNamespace::DrawingMLChartEx2), Transitional(DocxNamespace::DrawingMLChartEx3),
    Transitional(DocxNamespace::DrawingMLChartEx4), Transitional(DocxNamespace::DrawingMLChartEx5),
};
constexpr std::array kWellKnown = {kVml, kOfficeVml, kWordVml, Transitional(DocxNamespace::Math)};

template <size_t N>
bool Contains(const std::array<std::u16string_view, N>& list, const String& uri) {
    if (uri.IsNull())
        return false;
    for (auto entry : list) {
        if (entry == uri.View())
            return true;
    }
    return false;
}

String Convert(const String& uri, bool toStrict) {
    if (uri.IsNull())
        return uri;
    for (const NamespaceRow& row : kNamespaceRows) {
        if ((toStrict ? row.transitional : row.strict) == uri.View())
            return String(toStrict ? row.strict : row.transitional);
    }
    return uri;
}

}  // namespace

String DocxNamespaces::GetNamespace(DocxNamespace value, bool isStrict) {
    auto index = static_cast<int32_t>(value);
    if (index < 0 || index >= kCount)
        throw IndexOutOfRangeException();
    return String(isStrict ? kNamespaceRows[index].strict : kNamespaceRows[index].transitional);
}

String DocxNamespaces::ToIsoStrict(const String& uri) {
    return Convert(uri, true);
}

String DocxNamespaces::ToIsoTransitional(const String& uri) {
    return Convert(uri, false);
}

bool DocxNamespaces::IsWord2010Namespace(const String& uri) {
    return Contains(kWord2010, uri);
}

bool DocxNamespaces::IsWord2016Namespace(const String& uri) {
    return Contains(kWord2016, uri);
}

bool DocxNamespaces::IsWellKnownNamespace(const String& uri) {
    return Contains(kWellKnown, uri);
}

String DocxNamespaces::Vml() {
    return String(kVml);
}
String DocxNamespaces::OfficeVml() {
    return String(kOfficeVml);
}
String DocxNamespaces::WordVml() {
    return String(kWordVml);
}

}  // namespace Quiren::Tarnel::WordML
