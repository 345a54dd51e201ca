#include "formats/wordml/NrxRunReaderBase.h"

#include <unordered_set>

#include "base/core/Exceptions.h"
#include "base/core/Format.h"
#include "base/core/StringBuilder.h"
#include "drawing/shapes/ShapeBase.h"
#include "formats/wordml/DocxEnum.h"
#include "formats/wordml/INrxVmlReader.h"
#include "formats/wordml/NrxDocumentReaderBase.h"
#include "formats/wordml/NrxFldCharReaderBase.h"
#include "formats/wordml/NrxFldSimpleReader.h"
#include "formats/wordml/NrxReaderBases.h"
#include "formats/wordml/NrxRunEnum.h"
#include "formats/wordml/NrxXmlUtil.h"
#include "model/fonts/FontInfoCollection.h"
#include "model/formatting/AttrCollection.h"
#include "model/formatting/resolution/InlineHelper.h"
#include "model/nodes/AbsolutePositionTab.h"
#include "model/nodes/Comment.h"
#include "model/nodes/Footnote.h"
#include "model/nodes/Inline.h"
#include "model/nodes/InlineStory.h"
#include "model/nodes/Ruby.h"
#include "model/nodes/Run.h"
#include "model/nodes/SpecialChar.h"
#include "model/rw/FormatRevisionUtil.h"
#include "model/rw/MiscRwUtil.h"
#include "model/styles/Style.h"
#include "model/styles/StyleCollection.h"
#include "model/styles/StyleIdentifier.h"
#include "text/fontsources/data/FontUtil.h"

namespace Quiren::Tarnel::WordML {
namespace {

constexpr char16_t kEnSpace = u'\x2002';
constexpr char16_t kNoBreakSpace = u'\xA0';
// A custom note mark that symbols extend stops growing at this length.
constexpr int32_t kMaxCustomMarkLength = 10;

Ref<RunPr> Copy(const Ref<RunPr>& runPr) {
    return AttrCollection::Clone(*runPr);
}

template <typename T>
void Add(NrxDocumentReaderBase& reader, const Ref<T>& node) {
    reader.AddChild(Ref<Node>(node));
}

bool IsTrimChar(char16_t c) {
    return c == u' ' || c == u'\t';
}

// Line ends become spaces (a CR LF pair one space, leading LFs nothing); in trim mode spaces and
// tabs at both ends go and the tabs left become spaces.
String NormalizeText(const String& value, bool trim) {
    std::u16string text = value.ToU16String();
    std::u16string out;
    out.reserve(text.size());
    bool leading = true;
    for (size_t i = 0; i < text.size(); ++i) {
        char16_t c = text[i];
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            out += u' ';
            ++i;
            leading = false;
            continue;
        }
        if (c == u'\n' && leading)
            continue;
        leading = false;
        out += (c == u'\n' || c == u'\r') ? u' ' : c;
    }
    if (trim) {
        size_t begin = 0;
        size_t end = out.size();
        while (begin < end && IsTrimChar(out[begin]))
            ++begin;
        while (end > begin && IsTrimChar(out[end - 1]))
            --end;
        out = out.substr(begin, end - begin);
        for (char16_t& c : out) {
            if (c == u'\t')
                c = u' ';
        }
    }
    return String(std::u16string_view(out));
}

}  // namespace

void NrxRunReaderBase::Read(NrxDocumentReaderBase& reader, Ref<RunPr> runPr) {
    if (!runPr)
        runPr = RunPr::Create();
    NrxXmlReader& xml = reader.XmlReader();
    if (!reader.LoadOptions().SkipFormatting())
        ReadRsids(xml, *runPr);
    ReadRunChildren(reader, runPr, false);
    FlushRun(reader, runPr);
}

void NrxRunReaderBase::ReadRsids(NrxXmlReader& xml, RunPr& runPr) {
    const int32_t rsidR = NrxXmlUtil::TryHexToInt(xml.ReadAttribute(u"rsidR", String()));
    if (rsidR != INT32_MIN && rsidR != xml.RsidRDefault())
        runPr.SetAttr(RunPr::kRsidR, AttrValue::FromInt32(rsidR));
    const int32_t rsidRPr = NrxXmlUtil::TryHexToInt(xml.ReadAttribute(u"rsidRPr", String()));
    if (rsidRPr != INT32_MIN)
        runPr.SetAttr(RunPr::kRsidRPr, AttrValue::FromInt32(rsidRPr));
}

void NrxRunReaderBase::ReadRunChildren(NrxDocumentReaderBase& reader, const Ref<RunPr>& runPr, bool nested) {
    NrxDocumentReaderBase::NestingGuard guard(reader);
    NrxXmlReader& xml = reader.XmlReader();
    xml.MoveToElement();
    const String name = xml.LocalName();
    Ref<RunPr> current = runPr;
    bool textSeen = false;
    bool replaced = false;
    StringBuilder& text = xml.RunTextBuilder();
    while (xml.ReadChild(name)) {
        const String local = xml.LocalName();
        if (local == u"t" || local == u"delText" || local == u"instrText" || local == u"delInstrText") {
            ReadText(reader, current);
            textSeen = true;
        } else if (local == u"tab") {
            if (!nested) {
                text.Append(u'\t');
                textSeen = true;
            }
            xml.IgnoreElementNoWarn();
        } else if (local == u"cr") {
            text.Append(u'\r');
            xml.IgnoreElementNoWarn();
        } else if (local == u"softHyphen") {
            text.Append(u'\x1f');
            xml.IgnoreElementNoWarn();
        } else if (local == u"noBreakHyphen") {
            text.Append(u'\x1e');
            xml.IgnoreElementNoWarn();
        } else if (local == u"rPr") {
            if (textSeen) {
                FlushRun(reader, current);
                current = RunPr::Create();
                textSeen = false;
                replaced = true;
            }
            runPrReader_.Read(reader, *current);
        } else if (local == u"rFonts") {
            runPrReader_.ReadFonts(xml, *current);
            xml.MoveToElement();
            xml.IgnoreElementNoWarn();
        } else if (local == u"sym") {
            ReadSymbol(reader, current);
            current = Copy(current);
            replaced = true;
        } else if (local == u"ruby") {
            ReadRuby(reader, *current);
        } else if (local == u"pgNum") {
            ReadPageNumber(reader, current);
        } else if (local == u"ptab") {
            ReadAbsolutePositionTab(reader, current);
        } else if (local == u"separator") {
            ReadSpecialChar(reader, u'\x03', current);
        } else if (local == u"continuationSeparator") {
            ReadSpecialChar(reader, u'\x04', current);
        } else if (local == u"footnoteRef" || local == u"endnoteRef") {
            ReadSpecialChar(reader, u'\x02', current);
        } else if (local == u"annotationRef") {
            ReadSpecialChar(reader, u'\x05', current);
        } else if (local == u"footnote" || local == u"footnoteReference") {
            if (ReadNoteReference(reader, Notes::FootnoteType::Footnote, name, current))
                break;
        } else if (local == u"endnote" || local == u"endnoteReference") {
            if (ReadNoteReference(reader, Notes::FootnoteType::Endnote, name, current))
                break;
        } else if (local == u"commentReference" || local == u"annotation" || local == u"content") {
            if (reader.IsEquationXmlReader())
                xml.IgnoreElementNoWarn();
            else
                ReadCommentReference(reader, current);
        } else if (local == u"commentRangeStart") {
            FlushRun(reader, current);
            reader.ReadCommentRangeStart();
        } else if (local == u"commentRangeEnd") {
            FlushRun(reader, current);
            reader.ReadCommentRangeEnd();
        } else if (local == u"AlternateContent") {
            FlushRun(reader, current);
            ReadAlternateContent(reader, Copy(current));
        } else if (local == u"fldChar") {
            FlushRun(reader, current);
            Ref<RunPr> fieldPr = Copy(current);
            fldCharReader_.Read(reader, fieldPr);
            current = Copy(fieldPr);
        } else if (!ReadTextLevelElement(reader, current)) {
            ReadRunChildren(reader, current, true);
        }
    }
    if (replaced)
        FlushRun(reader, current);
}

void NrxRunReaderBase::ReadText(NrxDocumentReaderBase& reader, const Ref<RunPr>& runPr) {
    NrxXmlReader& xml = reader.XmlReader();
    xml.MoveToElement();
    const String name = xml.LocalName();
    const bool trim =
        !reader.PreserveSpace() && name == u"t" && xml.ReadAttribute(u"space", String()) != u"preserve";
    const auto readContent = [&](const auto& self, const String& elementName) -> void {
        NrxDocumentReaderBase::NestingGuard guard(reader);
        while (xml.ReadChildWithTextValues(
            elementName, Xml::ChildNodeKinds::Text | Xml::ChildNodeKinds::SignificantWhitespace)) {
            if (xml.NodeType() != Xml::XmlNodeType::Element) {
                AppendText(reader, xml.Value(), trim, runPr);
                continue;
            }
            const String local = xml.LocalName();
            if (local == u"noBreakHyphen") {
                xml.RunTextBuilder().Append(u'\x1e');
                xml.IgnoreElementNoWarn();
            } else if (local == u"p") {
                ResilientParaRead(reader, runPr);
            } else if (local == u"tbl") {
                ReadTableInRun(reader);
            } else if (!ReadTextLevelElement(reader, runPr)) {
                // An unknown element inside text is transparent.
                self(self, local);
            }
        }
    };
    readContent(readContent, name);
}

void NrxRunReaderBase::AppendText(NrxDocumentReaderBase& reader, String text, bool trim,
                                  const Ref<RunPr>& runPr) {
    text = NormalizeText(text, trim);
    if (text.Length() == 1 && text[0] == kEnSpace) {
        ReadSpecialChar(reader, kEnSpace, runPr);
        return;
    }
    reader.XmlReader().RunTextBuilder().Append(text);
}

bool NrxRunReaderBase::ReadTextLevelElement(NrxDocumentReaderBase& reader, const Ref<RunPr>& runPr) {
    NrxXmlReader& xml = reader.XmlReader();
    const String local = xml.LocalName();
    if (local == u"r") {
        Read(reader, Copy(runPr));
    } else if (local == u"t") {
        ReadText(reader, runPr);
        FlushRun(reader, runPr);
    } else if (local == u"br") {
        xml.RunTextBuilder().Append(ReadBreak(reader, *runPr));
    } else if (local == u"rPr") {
        runPrReader_.Read(reader, *runPr);
    } else if (local == u"fldChar") {
        FlushRun(reader, runPr);
        fldCharReader_.Read(reader, runPr);
    } else if (local == u"fldSimple") {
        fldSimpleReader_.Read(reader, runPr.Get());
    } else if (local == u"hyperlink" || local == u"hlink") {
        FlushRun(reader, runPr);
        hyperlinkReader_.Read(reader);
    } else if (local == u"pict" || local == u"object" || local == u"pic") {
        return ReadVmlObject(reader, runPr);
    } else if (local == u"drawing") {
        ReadDrawing(reader, runPr);
    } else if (local == u"bookmarkStart") {
        FlushRun(reader, runPr);
        reader.ReadBookmarkStart();
    } else if (local == u"bookmarkEnd") {
        FlushRun(reader, runPr);
        reader.ReadBookmarkEnd();
    } else if (local == u"oMath") {
        // The run's text so far stays before the equation, not in its first math run.
        FlushRun(reader, runPr);
        reader.ReadOMath();
    } else if (local == u"sectPr") {
        reader.ReadGlobalSectPr(false);
    } else if (local == u"sect") {
        ReadRunChildren(reader, runPr, false);
    } else if (local == u"AlternateContent") {
        FlushRun(reader, runPr);
        ReadAlternateContent(reader, Copy(runPr));
    } else if (local == u"p") {
        return ReadParagraphInRun(reader, runPr);
    } else if (local == u"tbl") {
        ReadTableInRun(reader);
    } else if (local == u"body") {
        // The text before the body stays before it.
        FlushRun(reader, runPr);
        return ReadBodyInRun(reader);
    } else {
        return ReadFormatSpecific(local, reader, runPr);
    }
    return true;
}

void NrxRunReaderBase::FlushRun(NrxDocumentReaderBase& reader, const Ref<RunPr>& runPr) {
    StringBuilder& text = reader.XmlReader().RunTextBuilder();
    // A ruby run is made even without text.
    if (text.Length() == 0 && !runPr->ContainsKey(RunPr::kRuby))
        return;
    auto run = MakeRef<Run>(reader.Document(), text.ToString(), runPr);
    text.Clear();
    Add(reader, run);
    if (auto* ruby = runPr->GetDirectAttr(RunPr::kRuby).As<Ruby>()) {
        ruby->SetBaseFontSize(InlineHelper::FetchAttr(run.Get(), RunPr::kSize).AsInt32());
        ruby->Validate(*run);
    }
    FormatRevisionUtil::ConvertToPositiveDifference(*run);
    reader.DetectToggleIssue(*run);
}

char16_t NrxRunReaderBase::ReadBreak(NrxDocumentReaderBase& reader, RunPr& runPr) {
    NrxXmlReader& xml = reader.XmlReader();
    char16_t character = u'\x0b';
    while (xml.MoveToNextAttribute()) {
        const String local = xml.LocalName();
        if (local == u"type")
            character = NrxRunEnum::XmlToBreak(xml.Value());
        else if (local == u"clear")
            runPr.SetLineBreakClear(NrxRunEnum::XmlToLineBreakClear(xml.Value()));
    }
    xml.MoveToElement();
    xml.IgnoreElementNoWarn();
    return character;
}

void NrxRunReaderBase::ReadSpecialChar(NrxDocumentReaderBase& reader, char16_t character,
                                       const Ref<RunPr>& runPr) {
    FlushRun(reader, runPr);
    Add(reader, MakeRef<SpecialChar>(reader.Document(), character, runPr));
    NrxXmlReader& xml = reader.XmlReader();
    if (xml.NodeType() == Xml::XmlNodeType::Element)
        xml.IgnoreElementNoWarn();
}

void NrxRunReaderBase::ReadAbsolutePositionTab(NrxDocumentReaderBase& reader, const Ref<RunPr>& runPr) {
    FlushRun(reader, runPr);
    auto tab = MakeRef<AbsolutePositionTab>(reader.Document(), runPr);
    NrxXmlReader& xml = reader.XmlReader();
    while (xml.MoveToNextAttribute()) {
        const String local = xml.LocalName();
        if (local == u"alignment")
            tab->SetAlignment(static_cast<AbsolutePositionTabAlignment>(
                DocxEnum::DocxToAbsolutePositionTabAlignment(xml.Value())));
        else if (local == u"leader")
            tab->SetLeaderChar(static_cast<AbsolutePositionTabLeaderChar>(
                DocxEnum::DocxToAbsolutePositionTabLeaderChar(xml.Value())));
        else if (local == u"relativeTo")
            tab->SetPositioningBase(static_cast<AbsolutePositionTabPositioningBase>(
                DocxEnum::DocxToAbsolutePositionTabPositioningBase(xml.Value())));
    }
    xml.MoveToElement();
    xml.IgnoreElementNoWarn();
    Add(reader, tab);
}

bool NrxRunReaderBase::ReadNoteReference(NrxDocumentReaderBase& reader, Notes::FootnoteType type,
                                         const String& runName, const Ref<RunPr>& runPr) {
    FlushRun(reader, runPr);
    NrxXmlReader& xml = reader.XmlReader();
    bool customMark = false;
    while (xml.MoveToNextAttribute()) {
        const String local = xml.LocalName();
        if (local == u"customMarkFollows" || local == u"suppressRef")
            customMark = xml.ValueAsBool();
    }
    xml.MoveToElement();
    const int32_t id = xml.ReadIntAttribute(u"id", -1);
    Ref<Notes::Footnote> note = GetFootnote(reader, id, type, runPr);
    xml.MoveToElement();
    if (xml.NodeType() == Xml::XmlNodeType::Element)
        xml.IgnoreElementNoWarn();
    if (!note)
        return false;
    note->SetIsAuto(!customMark);
    note->SetRunPrInternal(runPr);
    const bool ended = customMark && ReadCustomMark(reader, *note, id, runName, runPr);
    Add(reader, note);
    return ended;
}

bool NrxRunReaderBase::ReadCustomMark(NrxDocumentReaderBase& reader, Notes::Footnote& note, int32_t id,
                                      const String& runName, const Ref<RunPr>& runPr) {
    NrxXmlReader& xml = reader.XmlReader();
    if (!xml.ReadChild(runName)) {
        reader.Warn(WarningType::DataLoss, WarningSource::Docx,
                    Format(u"Custom footnote mark '{0}' without reference mark, ignored.", id));
        return true;
    }
    const String local = xml.LocalName();
    if (local == u"t" || local == u"delText" || local == u"instrText") {
        bool found = false;
        while (xml.ReadChildWithTextValues(local, Xml::ChildNodeKinds::Text |
                                                      Xml::ChildNodeKinds::SignificantWhitespace |
                                                      Xml::ChildNodeKinds::Whitespace)) {
            if (xml.NodeType() == Xml::XmlNodeType::Element) {
                xml.IgnoreElementNoWarn();
            } else if (!found) {
                note.SetReferenceMark(xml.Value());
                found = true;
            }
        }
        if (!found)
            reader.Warn(WarningType::DataLoss, WarningSource::Docx,
                        Format(u"Custom footnote mark '{0}' with empty reference mark, ignored.", id));
    } else if (local == u"br") {
        note.SetReferenceMark(String(std::u16string(1, ReadBreak(reader, *runPr))));
    } else if (local == u"sym") {
        note.SetReferenceMark(String(std::u16string(1, static_cast<char16_t>(xml.ReadSymbol(*runPr)))));
        xml.IgnoreElementNoWarn();
    } else if (local == u"tab") {
        note.SetReferenceMark(String(u"\t"));
        xml.IgnoreElementNoWarn();
    } else {
        throw InvalidOperationException(String(u"Unsupported footnote reference mark."));
    }
    return false;
}

void NrxRunReaderBase::ReadCommentReference(NrxDocumentReaderBase& reader, const Ref<RunPr>& runPr) {
    FlushRun(reader, runPr);
    NrxXmlReader& xml = reader.XmlReader();
    Ref<Comment> comment = GetComment(reader, runPr);
    xml.MoveToElement();
    if (xml.NodeType() == Xml::XmlNodeType::Element)
        xml.IgnoreElementNoWarn();
    if (!comment)
        return;
    if (comment->ParentNode()) {
        reader.Warn(WarningType::DataLoss, WarningSource::Docx,
                    Format(u"Custom comment with id={0} was already added", comment->Id()));
        return;
    }
    comment->SetRunPrInternal(runPr);
    Add(reader, comment);
}

void NrxRunReaderBase::ReadSymbol(NrxDocumentReaderBase& reader, const Ref<RunPr>& runPr) {
    FlushRun(reader, runPr);
    Ref<RunPr> symbolPr = Copy(runPr);
    symbolPr->Remove(RunPr::kCharacterCategoryHint);
    NrxXmlReader& xml = reader.XmlReader();
    auto character = static_cast<char16_t>(xml.ReadSymbol(*symbolPr));
    xml.MoveToElement();
    xml.IgnoreElementNoWarn();
    symbolPr->SetAttr(RunPr::kIsSymbol, AttrValue::FromBool(true));
    DocumentBase* document = reader.Document();
    if (character != kNoBreakSpace) {
        const Fonts::FontInfo* font = document->FontInfos()->Item(symbolPr->NameAscii());
        if (font && font->Charset() == Fonts::FontInfo::kSymbolCharset)
            character = FontUtil::SymbolToUnicode(character);
    }
    if (Notes::Footnote* note = CustomMarkToContinue(reader, *symbolPr)) {
        note->SetReferenceMark(note->ReferenceMark() + String(std::u16string(1, character)));
        return;
    }
    Add(reader, MakeRef<Run>(document, String(std::u16string(1, character)), symbolPr));
}

Notes::Footnote* NrxRunReaderBase::CustomMarkToContinue(NrxDocumentReaderBase& reader,
                                                        const RunPr& symbolPr) {
    Node* last = reader.CurContainer()->LastNonAnnotationChild();
    if (!last || last->NodeType() != NodeType::Footnote)
        return nullptr;
    auto* note = static_cast<Notes::Footnote*>(last);
    if (note->IsAuto() || note->ReferenceMark().Length() >= kMaxCustomMarkLength)
        return nullptr;
    const Style* style = static_cast<const StyleCollection*>(reader.Document()->Styles())
                             ->GetBySti(static_cast<int32_t>(StyleIdentifier::FootnoteReference));
    if (!style || !symbolPr.ContainsKey(RunPr::kIstd) || symbolPr.Istd() != style->Istd())
        return nullptr;
    if (!AttrCollection::Equals(*note->RunPr(), symbolPr, RunPr::kBookkeepingKeys))
        return nullptr;
    return note;
}

void NrxRunReaderBase::ReadPageNumber(NrxDocumentReaderBase& reader, const Ref<RunPr>& runPr) {
    FlushRun(reader, runPr);
    for (const Ref<Inline>& node : MiscRwUtil::CreatePageField(reader.Document(), runPr.Get()))
        Add(reader, node);
    reader.XmlReader().IgnoreElementNoWarn();
}

bool NrxRunReaderBase::ReadVmlObject(NrxDocumentReaderBase& reader, Ref<RunPr> runPr) {
    // Inside alternate content the shapes share the run properties that receive the record of
    // the Fallback, so that they find it there.
    if (!reader.IsInAlternateContent())
        runPr = Copy(runPr);
    FlushRun(reader, runPr);
    if (!vmlReader_)
        return false;
    for (const Ref<Drawing::ShapeBase>& shape : vmlReader_->Read(reader)) {
        if (!shape)
            continue;
        shape->SetRunPr(runPr);
        // FIXME: an image shape with zero size gets its default size (FixZeroSize) once shapes
        // carry images.
        Add(reader, shape);
    }
    return true;
}

void NrxRunReaderBase::ReadDrawing(NrxDocumentReaderBase& reader, const Ref<RunPr>& runPr) {
    FlushRun(reader, runPr);
    Ref<Drawing::ShapeBase> shape = reader.ReadDrawing(runPr);
    if (!shape)
        return;
    reader.StoryRevisions().Apply(*runPr, *shape);
    shape->SetRunPr(runPr);
    // FIXME: the shape joins the text-box maps (AddToDmlTextboxesMap) once shape identity repair
    // exists.
}

void NrxRunReaderBase::UnshareRunPrs(CompositeNode& root) {
    std::unordered_set<const RunPr*> seen;
    for (Node* node = root.NextPreOrder(&root); node; node = node->NextPreOrder(&root)) {
        if (auto* item = dynamic_cast<Inline*>(node)) {
            if (!seen.insert(item->RunPr()).second)
                item->SetRunPr(AttrCollection::Clone(*item->RunPr()));
        } else if (auto* story = dynamic_cast<InlineStory*>(node)) {
            if (!seen.insert(story->RunPr()).second)
                story->SetRunPrInternal(AttrCollection::Clone(*story->RunPr()));
        } else if (auto* shape = dynamic_cast<Drawing::ShapeBase*>(node)) {
            if (shape->RunPr() && !seen.insert(shape->RunPr()).second)
                shape->SetRunPr(AttrCollection::Clone(*shape->RunPr()));
        }
    }
}

}  // namespace Quiren::Tarnel::WordML
