// DocxDocumentWriter: the theme part and the relationships it keeps from the loaded package.
#include "base/core/Format.h"
#include "base/core/Guid.h"
#include "base/core/MemoryStream.h"
#include "base/packaging/OpcPackageBase.h"
#include "base/packaging/OpcPackagePart.h"
#include "formats/docx/writer/DocxDocumentWriter.h"
#include "formats/docx/writer/DocxWriter.h"
#include "formats/docx/writer/ThemeWriter.h"
#include "formats/wordml/DocxBuilder.h"
#include "formats/wordml/DocxNamespaces.h"
#include "formats/wordml/DocxRelationshipTypes.h"
#include "model/themes/Theme.h"

namespace Quiren::Tarnel::Docx {
namespace {

constexpr char16_t kThemeContentType[] = u"application/vnd.openxmlformats-officedocument.theme+xml";
constexpr char16_t kThemeOverrideContentType[] =
    u"application/vnd.openxmlformats-officedocument.themeOverride+xml";

// An unchanged theme is saved as the bytes it was read from, when they are in the save's vocabulary.
bool CanCopySourceBytes(const Themes::Theme& theme, Saving::OoxmlCompliance compliance) {
    if (!theme.ThemePart() || !theme.ThemePart()->GetStream() || theme.IsModified())
        return false;
    const bool strict = compliance == Saving::OoxmlCompliance::Iso29500_2008_Strict;
    return theme.ThemeNamespace() ==
           WordML::DocxNamespaces::GetNamespace(WordML::DocxNamespace::DrawingMLMain, strict);
}

Ref<MemoryStream> CopyOf(OpcPackaging::OpcPackagePart& part) {
    return MemoryStream::Create(part.GetAsMemoryStream()->ToArray());
}

// "/word/media/image1.png" becomes "/word/media/image1.<guid>.png".
String WithGuidBeforeExtension(const String& name) {
    const int32_t slash = name.LastIndexOf(u'/');
    const int32_t dot = name.LastIndexOf(u'.');
    const String guid = Guid::NewGuid().ToString();
    if (dot <= slash)
        return Format(u"{0}.{1}", name, guid);
    return Format(u"{0}.{1}{2}", name.Substring(0, dot), guid, name.Substring(dot));
}

}  // namespace

void DocxDocumentWriter::WriteTheme(Themes::Theme* theme, bool isThemeOverride) {
    if (!theme)
        return;
    const String contentType =
        isThemeOverride ? String(kThemeOverrideContentType) : String(kThemeContentType);
    const String relationshipType = isThemeOverride ? RelTypes().ThemeOverride() : RelTypes().Theme();
    const int32_t number = writer_.GetNextEmbeddedPartNumber(relationshipType);
    const String name =
        Format(isThemeOverride ? u"../theme/themeOverride{0}.xml" : u"theme/theme{0}.xml", number);
    OpcPackaging::OpcPackagePart* parent = isThemeOverride ? CurrentBuilder().Part() : mainPart_;
    OpcPackaging::OpcPackagePart* part = CreateThemePart(name, contentType, relationshipType, parent);
    if (CanCopySourceBytes(*theme, Compliance())) {
        part->SetStream(CopyOf(*theme->ThemePart()));
    } else {
        std::unique_ptr<WordML::DocxBuilder> builder = writer_.MakeBuilder(*part, MsWordExtensionsVersion());
        PushBuilder(*builder);
        ThemeWriter::Write(*this, *theme, isThemeOverride);
        PopBuilder();
    }
    if (theme->ThemePart())
        WriteUnparsedRels(*theme->ThemePart(), *part, theme->RelatedParts());
}

OpcPackaging::OpcPackagePart* DocxDocumentWriter::CreateThemePart(const String& name,
                                                                  const String& contentType,
                                                                  const String& relationshipType,
                                                                  OpcPackaging::OpcPackagePart* parent) {
    if (parent)
        return CreateChildPart(name, contentType, relationshipType, parent);
    // A writer used for the theme alone has no main part: the theme hangs from the package.
    const String absolute = OpcPackaging::OpcPackageBase::MakeAbsolute(u"/", name);
    DocxWriter::CheckPartName(absolute);
    OpcPackaging::OpcPackagePart* part =
        writer_.Package().CreateChildPart(nullptr, absolute, contentType, relationshipType);
    part->SetStream(MemoryStream::Create());
    return part;
}

void DocxDocumentWriter::WriteUnparsedRels(
    OpcPackaging::OpcPackagePart& source, OpcPackaging::OpcPackagePart& target,
    const std::map<std::u16string, Ref<OpcPackaging::OpcPackagePart>>& relatedParts) {
    OpcPackaging::OpcPackageBase& package = writer_.Package();
    for (const auto& [id, relationship] : source.Rels()) {
        if (relationship->IsExternal()) {
            target.Rels().Add(id, relationship->Type(), relationship->Target(), true);
            continue;
        }
        auto related = relatedParts.find(id.ToU16String());
        if (related == relatedParts.end() || !related->second) {
            target.Rels().Add(id, relationship->Type(), u"NULL", false);
            continue;
        }
        String name = source.GetRelatedPartName(*relationship);
        if (package.GetPartByName(name))
            name = WithGuidBeforeExtension(name);
        DocxWriter::CheckPartName(name);
        Ref<OpcPackaging::OpcPackagePart> copy =
            OpcPackaging::OpcPackagePart::Create(name, related->second->ContentType());
        copy->SetStream(CopyOf(*related->second));
        package.Parts().Add(copy);
        target.Rels().Add(id, relationship->Type(),
                          OpcPackaging::OpcPackageBase::MakeRelative(target.Name(), name), false);
    }
}

}  // namespace Quiren::Tarnel::Docx
