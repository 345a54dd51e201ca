#include "formats/docx/writer/ThemeWriter.h"

#include <cstdint>
#include <string_view>

#include "base/core/Format.h"
#include "base/core/MemoryStream.h"
#include "base/packaging/OpcContentTypesWriter.h"
#include "base/packaging/OpcPackageBase.h"
#include "base/packaging/OpcPackagePart.h"
#include "base/packaging/OpcRelsWriter.h"
#include "base/xml/AnyXmlReader.h"
#include "drawing/dml/DmlReaderBase.h"
#include "drawing/dml/format/DmlColor.h"
#include "drawing/dml/format/DmlRawMarkup.h"
#include "drawing/dml/styles/ThemeColorConverter.h"
#include "formats/docx/writer/DocxDocumentWriter.h"
#include "formats/docx/writer/DocxWriter.h"
#include "formats/wordml/DmlIsoStrictXmlUpdater.h"
#include "formats/wordml/DocxBuilder.h"
#include "formats/wordml/DocxNamespaces.h"
#include "model/document/Document.h"
#include "model/document/SaveInfo.h"
#include "model/saving/OoxmlCompliance.h"
#include "model/saving/OoxmlSaveOptions.h"
#include "model/themes/Theme.h"

namespace Quiren::Tarnel::Docx {
namespace {

using Drawing::Core::Dml::DmlColor;
using Drawing::Core::Dml::DmlFill;
using Drawing::Core::Dml::DmlGradientFill;
using Drawing::Core::Dml::DmlGradientShade;
using Drawing::Core::Dml::DmlHexRgbColor;
using Drawing::Core::Dml::DmlOuterShadowEffect;
using Drawing::Core::Dml::DmlOutline;
using Drawing::Core::Dml::DmlPenAlignment;
using Drawing::Core::Dml::DmlRawColor;
using Drawing::Core::Dml::DmlRawMarkup;
using Drawing::Core::Dml::DmlReaderBase;
using Drawing::Core::Dml::DmlScene3DProperties;
using Drawing::Core::Dml::DmlShape3DProperties;
using Drawing::Core::Dml::DmlShapeEffectsCollection;
using Drawing::Core::Dml::DmlSolidFill;
using Drawing::Core::Dml::DmlSystemColor;
using Drawing::Core::Dml::ThemeColorConverter;
using Themes::ThemeColor;

constexpr int32_t kSchemeColorCount = 12;

// Reads the children of a source part's root, keeping the ones the model does not hold.
class SourcePartReader final : public DmlReaderBase {
public:
    explicit SourcePartReader(Xml::AnyXmlReader& xml) : DmlReaderBase(xml, nullptr) {}
    using DmlReaderBase::ReadChild;
    using DmlReaderBase::ReadSourceMarkup;
};

// The pieces of one theme part; the DrawingML forms below stand in for the DrawingML writers.
class ThemePartWriter {
public:
    ThemePartWriter(WordML::DocxBuilder& builder, bool isStrict) : builder_(builder), isStrict_(isStrict) {}

    void Write(const Themes::Theme& theme, bool isThemeOverride) {
        builder_.StartDocument(true);
        builder_.StartElement(isThemeOverride ? String(u"a:themeOverride") : String(u"a:theme"));
        builder_.WriteAttributeString(u"xmlns:a", WordML::DocxNamespaces::GetNamespace(
                                                      WordML::DocxNamespace::DrawingMLMain, isStrict_));
        if (!isThemeOverride) {
            builder_.WriteAttributeString(u"name", theme.Name().IsNull() ? String::Empty() : theme.Name());
            builder_.StartElement(u"a:themeElements");
        }
        WriteColorScheme(theme.Colors());
        WriteFontScheme(theme);
        // A theme without a scheme writes an empty one.
        const Themes::FormatScheme empty;
        WriteFmtScheme(theme.FormatSchemeIfAny() ? theme.FormatSchemeIfAny() : &empty);
        if (!isThemeOverride) {
            builder_.EndElement();
            WriteObjectDefaults(theme.ObjectDefaults());
            WriteUnparsedElements(theme);
            if (theme.Extensions())
                WriteRaw(*theme.Extensions());
        }
        builder_.EndElement();
        builder_.EndDocument();
        builder_.Flush();
    }

private:
    // Kept markup in the vocabulary of the save.
    void WriteRaw(const DmlRawMarkup& markup) {
        const String& uri = markup.NamespaceUri();
        const String converted = isStrict_ ? WordML::DocxNamespaces::ToIsoStrict(uri)
                                           : WordML::DocxNamespaces::ToIsoTransitional(uri);
        if (converted == uri) {
            builder_.WriteRaw(markup.Markup());
            return;
        }
        builder_.WriteRaw(WordML::DmlIsoStrictXmlUpdater(isStrict_).Convert(markup.Markup()));
    }

    void WriteColorScheme(const Themes::ThemeColors* colors) {
        builder_.StartElement(u"a:clrScheme");
        // A scheme a theme never had reads as an empty one.
        builder_.WriteAttributeString(
            u"name", colors ? const_cast<Themes::ThemeColors*>(colors)->Name() : String::Empty());
        for (int32_t slot = 0; colors && slot < kSchemeColorCount; ++slot) {
            Ref<DmlColor> color = colors->GetColor(static_cast<ThemeColor>(slot));
            if (!color)
                continue;
            builder_.StartElement(
                Format(u"a:{0}", ThemeColorConverter::ToString(static_cast<ThemeColor>(slot))));
            WriteColor(*color);
            builder_.EndElement();
        }
        builder_.EndElement();
    }

    // Every kind is written: one the model cannot hold was kept as read. (Failing the save with
    // "Unexpected color type." would lose a theme that loaded fine.)
    void WriteColor(const DmlColor& color) {
        if (const auto* raw = dynamic_cast<const DmlRawColor*>(&color); raw && raw->Markup()) {
            WriteRaw(*raw->Markup());
        } else if (const auto* system = dynamic_cast<const DmlSystemColor*>(&color)) {
            builder_.StartElement(u"a:sysClr");
            builder_.WriteAttributeString(u"val", system->Value());
            builder_.WriteAttributeString(u"lastClr", system->LastColor());
            builder_.EndElement();
        } else if (const auto* hex = dynamic_cast<const DmlHexRgbColor*>(&color)) {
            WriteRgb(hex->Hex());
        } else {
            const Quiren::Drawing::DrColor rgb = color.CreateDrColor(nullptr);
            WriteRgb(Format(u"{0:X6}", rgb.ToArgb() & 0xFFFFFF));
        }
    }

    void WriteRgb(const String& hex) {
        builder_.StartElement(u"a:srgbClr");
        builder_.WriteAttributeString(u"val", hex);
        builder_.EndElement();
    }

    // A null colour is the placeholder a style reference fills in.
    void WriteColorOrPlaceholder(const DmlColor* color) {
        if (color) {
            WriteColor(*color);
            return;
        }
        builder_.StartElement(u"a:schemeClr");
        builder_.WriteAttributeString(u"val", u"phClr");
        builder_.EndElement();
    }

    void WriteFontScheme(const Themes::Theme& theme) {
        builder_.StartElement(u"a:fontScheme");
        builder_.WriteAttributeString(
            u"name", theme.FontSchemeName().IsNull() ? String::Empty() : theme.FontSchemeName());
        WriteThemeFonts(u"a:majorFont", theme.MajorFonts());
        WriteThemeFonts(u"a:minorFont", theme.MinorFonts());
        builder_.EndElement();
    }

    void WriteThemeFonts(const String& name, const Themes::ThemeFonts* fonts) {
        builder_.StartElement(name);
        WriteTypeface(u"a:latin", fonts ? fonts->Latin() : String::Empty());
        WriteTypeface(u"a:ea", fonts ? fonts->EastAsian() : String::Empty());
        WriteTypeface(u"a:cs", fonts ? fonts->ComplexScript() : String::Empty());
        if (fonts) {
            for (const Ref<Themes::ThemeSupplementalFont>& font : fonts->SupplementalFonts()) {
                builder_.StartElement(u"a:font");
                builder_.WriteAttributeString(u"script", font->Script());
                builder_.WriteAttributeString(u"typeface", font->Typeface());
                builder_.EndElement();
            }
        }
        builder_.EndElement();
    }

    void WriteTypeface(const String& name, const String& typeface) {
        builder_.StartElement(name);
        builder_.WriteAttributeString(u"typeface", typeface);
        builder_.EndElement();
    }

    void WriteFmtScheme(const Themes::FormatScheme* scheme) {
        if (scheme->SourceMarkup()) {
            WriteRaw(*scheme->SourceMarkup());
            return;
        }
        builder_.StartElement(u"a:fmtScheme");
        if (!String::IsNullOrEmpty(scheme->Name()))
            builder_.WriteAttributeString(u"name", scheme->Name());
        builder_.StartElement(u"a:fillStyleLst");
        for (int32_t i = 0; i < scheme->FillStyleCount(); ++i)
            WriteFill(*scheme->GetFillStyle(i));
        builder_.EndElement();
        builder_.StartElement(u"a:lnStyleLst");
        for (int32_t i = 0; i < scheme->LineStyleCount(); ++i)
            WriteOutline(*scheme->GetLineStyle(i));
        builder_.EndElement();
        builder_.StartElement(u"a:effectStyleLst");
        for (int32_t i = 0; i < scheme->EffectStyleCount(); ++i)
            WriteEffectStyle(*scheme->GetEffectStyle(i));
        builder_.EndElement();
        builder_.StartElement(u"a:bgFillStyleLst");
        for (int32_t i = 0; i < scheme->BackgroundFillStyleCount(); ++i)
            WriteFill(*scheme->GetBackgroundFillStyle(i));
        builder_.EndElement();
        builder_.EndElement();
    }

    void WriteFill(const DmlFill& fill) {
        if (const auto* solid = dynamic_cast<const DmlSolidFill*>(&fill)) {
            builder_.StartElement(u"a:solidFill");
            WriteColorOrPlaceholder(solid->Color());
            builder_.EndElement();
        } else if (const auto* gradient = dynamic_cast<const DmlGradientFill*>(&fill)) {
            WriteGradient(*gradient);
        } else {
            builder_.WriteEmptyElement(u"a:noFill");
        }
    }

    void WriteGradient(const DmlGradientFill& gradient) {
        builder_.StartElement(u"a:gradFill");
        builder_.WriteAttributeString(u"rotWithShape", u"1");
        builder_.StartElement(u"a:gsLst");
        for (const DmlGradientFill::Stop& stop : gradient.Stops()) {
            builder_.StartElement(u"a:gs");
            builder_.WriteAttributeString(u"pos", Format(u"{0}", stop.position));
            WriteColorOrPlaceholder(stop.color.Get());
            builder_.EndElement();
        }
        builder_.EndElement();
        if (gradient.Shade() == DmlGradientShade::Linear) {
            builder_.StartElement(u"a:lin");
            builder_.WriteAttributeString(u"ang", Format(u"{0}", gradient.Angle()));
            builder_.WriteAttributeString(u"scaled", u"0");
            builder_.EndElement();
        } else {
            builder_.StartElement(u"a:path");
            const DmlGradientShade shade = gradient.Shade();
            builder_.WriteAttributeString(u"path", shade == DmlGradientShade::Circle      ? String(u"circle")
                                                   : shade == DmlGradientShade::Rectangle ? String(u"rect")
                                                                                          : String(u"shape"));
            builder_.EndElement();
        }
        builder_.EndElement();
    }

    void WriteOutline(const DmlOutline& line) {
        static constexpr std::u16string_view kCaps[] = {u"flat", u"rnd", u"sq"};
        static constexpr std::u16string_view kCompounds[] = {u"sng", u"dbl", u"thickThin", u"thinThick",
                                                             u"tri"};
        builder_.StartElement(u"a:ln");
        if (line.Width() > 0)
            builder_.WriteAttributeString(u"w", Format(u"{0}", line.Width()));
        const auto cap = static_cast<int32_t>(line.Cap());
        if (cap >= 0 && cap < 3)
            builder_.WriteAttributeString(u"cap", String(kCaps[cap]));
        const auto compound = static_cast<int32_t>(line.Compound());
        if (compound >= 0 && compound < 5)
            builder_.WriteAttributeString(u"cmpd", String(kCompounds[compound]));
        builder_.WriteAttributeString(
            u"algn", line.Alignment() == DmlPenAlignment::Inset ? String(u"in") : String(u"ctr"));
        if (line.Fill())
            WriteFill(*line.Fill());
        builder_.EndElement();
    }

    void WriteEffects(const DmlShapeEffectsCollection* effects) {
        builder_.StartElement(u"a:effectLst");
        for (size_t i = 0; effects && i < effects->OuterShadows().size(); ++i) {
            const DmlOuterShadowEffect& shadow = effects->OuterShadows()[i];
            builder_.StartElement(u"a:outerShdw");
            builder_.WriteAttributeString(u"blurRad", Format(u"{0}", shadow.blurRadius));
            builder_.WriteAttributeString(u"dist", Format(u"{0}", shadow.distance));
            builder_.WriteAttributeString(u"dir", Format(u"{0}", shadow.direction));
            if (!shadow.rotateWithShape)
                builder_.WriteAttributeString(u"rotWithShape", u"0");
            WriteColorOrPlaceholder(shadow.color.Get());
            builder_.EndElement();
        }
        builder_.EndElement();
    }

    void WriteThreeD(const DmlScene3DProperties* scene, const DmlShape3DProperties* shape) {
        if (scene) {
            builder_.StartElement(u"a:scene3d");
            builder_.StartElement(u"a:camera");
            builder_.WriteAttributeString(u"prst", scene->cameraPreset);
            builder_.EndElement();
            builder_.StartElement(u"a:lightRig");
            builder_.WriteAttributeString(u"rig", scene->lightRig);
            builder_.WriteAttributeString(u"dir", scene->lightDirection);
            builder_.EndElement();
            builder_.EndElement();
        }
        if (shape) {
            builder_.StartElement(u"a:sp3d");
            if (shape->bevelTopWidth != 0 || shape->bevelTopHeight != 0) {
                builder_.StartElement(u"a:bevelT");
                builder_.WriteAttributeString(u"w", Format(u"{0}", shape->bevelTopWidth));
                builder_.WriteAttributeString(u"h", Format(u"{0}", shape->bevelTopHeight));
                builder_.EndElement();
            }
            builder_.EndElement();
        }
    }

    void WriteEffectStyle(const Themes::EffectStyle& style) {
        builder_.StartElement(u"a:effectStyle");
        WriteEffects(style.Effects());
        WriteThreeD(style.Scene3DProperties(), style.Shape3DProperties());
        builder_.EndElement();
    }

    void WriteObjectDefaults(const Themes::ThemeObjectDefaults* defaults) {
        if (defaults && defaults->SourceMarkup()) {
            WriteRaw(*defaults->SourceMarkup());
            return;
        }
        builder_.StartElement(u"a:objectDefaults");
        if (defaults) {
            WriteShapeDefaults(defaults->ShapeDefaults(), u"a:spDef");
            WriteShapeDefaults(defaults->LineDefaults(), u"a:lnDef");
            WriteShapeDefaults(defaults->TextDefaults(), u"a:txDef");
        }
        builder_.EndElement();
    }

    void WriteShapeDefaults(const Themes::DefaultShapeDefinition* definition, const String& name) {
        if (!definition)
            return;
        builder_.StartElement(name);
        builder_.StartElement(u"a:spPr");
        if (const Themes::DefaultShapeProperties* shapePr = definition->ShapePr()) {
            if (shapePr->Fill())
                WriteFill(*shapePr->Fill());
            if (shapePr->Outline())
                WriteOutline(*shapePr->Outline());
            if (shapePr->Effects())
                WriteEffects(shapePr->Effects());
            WriteThreeD(shapePr->Scene3DProperties(), shapePr->Shape3DProperties());
        }
        builder_.EndElement();
        builder_.WriteEmptyElement(u"a:bodyPr");
        builder_.WriteEmptyElement(u"a:lstStyle");
        builder_.EndElement();
    }

    // The root-level elements of the source part the model does not hold, in source order.
    void WriteUnparsedElements(const Themes::Theme& theme) {
        OpcPackaging::OpcPackagePart* part = theme.ThemePart();
        if (!part || !part->GetStream())
            return;
        Xml::AnyXmlReader xml(Ref<Stream>(part->GetAsMemoryStream()));
        SourcePartReader reader(xml);
        const int32_t depth = xml.ElementDepth();
        while (reader.ReadChild(depth)) {
            const String name = xml.LocalName();
            if (name == u"themeElements" || name == u"objectDefaults" || name == u"extLst") {
                xml.IgnoreElement();
                continue;
            }
            if (Ref<DmlRawMarkup> markup = reader.ReadSourceMarkup())
                WriteRaw(*markup);
        }
    }

    WordML::DocxBuilder& builder_;
    bool isStrict_ = false;
};

}  // namespace

void ThemeWriter::Write(DocxDocumentWriter& writer, const Themes::Theme& theme, bool isThemeOverride) {
    ThemePartWriter(writer.CurrentBuilder(),
                    writer.Compliance() == Saving::OoxmlCompliance::Iso29500_2008_Strict)
        .Write(theme, isThemeOverride);
}

ByteArray ThemeWriter::WritePackage(Document& document, Themes::Theme& theme) {
    auto options = MakeRef<Saving::OoxmlSaveOptions>(SaveFormat::Docx);
    SaveInfo saveInfo(document, nullptr, String::Empty(), *options);
    DocxWriter writer;
    writer.SetSaveInfo(saveInfo);
    DocxDocumentWriter(writer).WriteTheme(&theme, false);
    OpcPackaging::OpcRelsWriter::Write(writer.Package(), false);
    OpcPackaging::OpcContentTypesWriter::Write(writer.Package(), false);
    auto bytes = MemoryStream::Create();
    writer.Package().Save(*bytes);
    return bytes->ToArray();
}

}  // namespace Quiren::Tarnel::Docx
