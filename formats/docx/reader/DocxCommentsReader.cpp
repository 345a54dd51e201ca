#include "formats/docx/reader/DocxCommentsReader.h"

#include "base/platform/FormatterPal.h"
#include "formats/docx/reader/DocxDocumentReader.h"
#include "formats/wordml/DocxDopEnum.h"
#include "formats/wordml/NrxAnnotation.h"
#include "formats/wordml/NrxXmlUtil.h"
#include "model/document/Document.h"
#include "model/nodes/Comment.h"
#include "model/nodes/CommentRangeEnd.h"
#include "model/nodes/CommentRangeStart.h"
#include "model/nodes/CommentReaction.h"
#include "model/nodes/ParagraphToCommentMapper.h"
#include "model/saving/OoxmlComplianceInfo.h"

namespace Quiren::Tarnel::Docx {
namespace {

using WordML::NrxXmlReader;

// The reactions extension of an extensible comment item.
constexpr char16_t kReactionsExtension[] = u"{CE6994B0-6A32-4C9F-8C6B-6E91EDA988CE}";

int32_t HexAttribute(NrxXmlReader& xml, const char16_t* name, const char16_t* defaultValue) {
    return WordML::NrxXmlUtil::TryHexToInt(
        xml.ReadAttribute(String(std::u16string_view(name)), String(std::u16string_view(defaultValue))));
}

// "done" is an on/off value: the off tokens (and no attribute) leave the comment open; any other
// text marks it done.
bool IsDone(const String& text) {
    return !(text.IsNull() || text == u"0" || text == u"false" || text == u"f" || text == u"off" ||
             text == u"00");
}

void ReadReactionInfo(NrxXmlReader& xml, CommentReactionInfo& info) {
    info.DateTimeUtc = Common::FormatterPal::XmlToDateTime(xml.ReadAttribute(u"dateUtc", String()));
    const String name = xml.LocalName();
    while (xml.ReadChild(name)) {
        if (xml.LocalName() != u"user") {
            xml.IgnoreElementNoWarn();
            continue;
        }
        info.UserId = xml.ReadAttribute(u"userId", String());
        info.UserName = xml.ReadAttribute(u"userName", String());
        info.UserProvider = xml.ReadAttribute(u"userProvider", String());
        xml.IgnoreElementNoWarn();
    }
}

Ref<CommentReactionCollection> ReadReactions(NrxXmlReader& xml) {
    auto reactions = MakeRef<CommentReactionCollection>();
    while (xml.ReadChild(String(u"reactions"))) {
        if (xml.LocalName() != u"reaction") {
            xml.IgnoreElementNoWarn();
            continue;
        }
        auto reaction = MakeRef<CommentReaction>();
        reaction->ReactionType =
            Common::FormatterPal::XmlToInt(xml.ReadAttribute(u"reactionType", String(u"0")));
        while (xml.ReadChild(String(u"reaction"))) {
            if (xml.LocalName() != u"reactionInfo") {
                xml.IgnoreElementNoWarn();
                continue;
            }
            auto info = MakeRef<CommentReactionInfo>();
            ReadReactionInfo(xml, *info);
            reaction->ReactionInfos()->Add(info);
        }
        reactions->Add(reaction);
    }
    return reactions;
}

void ReadExtensionList(NrxXmlReader& xml, CommentExtensible& record) {
    while (xml.ReadChild(String(u"extLst"))) {
        if (xml.LocalName() != u"ext" || xml.ReadAttribute(u"uri", String()) != kReactionsExtension) {
            xml.IgnoreElementNoWarn();
            continue;
        }
        while (xml.ReadChild(String(u"ext"))) {
            if (xml.LocalName() == u"reactions")
                record.Reactions = ReadReactions(xml);
            else
                xml.IgnoreElementNoWarn();
        }
    }
}

void ReadCommentExtensible(DocxDocumentReader& reader) {
    NrxXmlReader& xml = reader.CurrentReader();
    CommentExtensible* record =
        reader.ParaToCommentMapper().FindCommentExtensible(HexAttribute(xml, u"durableId", u"0"));
    if (!record) {
        xml.IgnoreElementNoWarn();
        return;
    }
    record->UtcDateTime = Common::FormatterPal::XmlToDateTime(xml.ReadAttribute(u"dateUtc", String(u"")));
    record->IsIntelligentPlaceholder = xml.ReadBoolAttribute(u"intelligentPlaceholder", false);
    const String name = xml.LocalName();
    while (xml.ReadChild(name)) {
        if (xml.LocalName() == u"extLst")
            ReadExtensionList(xml, *record);
        else
            xml.IgnoreElementNoWarn();
    }
}

void ReadComment(DocxDocumentReader& reader) {
    NrxXmlReader& xml = reader.CurrentReader();
    const WordML::NrxAnnotation annotation(xml);
    if (!annotation.HasId()) {
        // No reference can name it.
        xml.IgnoreElementNoWarn();
        return;
    }
    auto comment = MakeRef<Comment>(reader.Document(), annotation.Id());
    comment->SetAuthor(annotation.Author());
    comment->SetInitial(annotation.Initials());
    if (annotation.Date() != Quiren::DateTime::MinValue())
        comment->SetLocalDateTime(Quiren::DateTime::SpecifyKind(annotation.Date(), DateTimeKind::Local));
    reader.ReadStory(*comment);
    reader.AddComment(comment);
}

// Reads each item of the entry the main part relates to by `relationshipType`, when there is one;
// its presence alone raises the document's extensions version to `version` (0: no mark).
template <typename ReadItem>
void ReadItems(DocxDocumentReader& reader, const String& relationshipType, const char16_t* itemName,
               int32_t version, ReadItem readItem) {
    DocxXmlReader* xml = reader.SwitchToPartReaderByRelType(relationshipType);
    if (!xml)
        return;
    if (version > 0)
        Saving::OoxmlComplianceInfo::MarkAsHasDocxExtensionsOf(reader.LoadedDocument(), version);
    const String root = xml->LocalName();
    while (xml->ReadChild(root)) {
        if (xml->LocalName() == itemName)
            readItem(*xml);
        else
            xml->IgnoreElementNoWarn();
    }
    reader.RestorePartReader();
}

template <typename Marker>
void ReadCommentRangeMarker(WordML::NrxDocumentReaderBase& reader) {
    NrxXmlReader& xml = reader.XmlReader();
    const String id = xml.ReadAttribute(u"id", String());
    const String displacedBy = xml.ReadAttribute(u"displacedByCustomXml", String(u""));
    xml.IgnoreElementNoWarn();
    if (String::IsNullOrEmpty(id))
        return;
    auto marker = MakeRef<Marker>(reader.Document(), Common::FormatterPal::XmlToInt(id));
    marker->SetDisplacedBy(
        static_cast<DisplacedByType>(WordML::DocxDopEnum::DocxToDisplacedByType(displacedBy)));
    reader.AddCrossStructureAnnotation(marker);
}

}  // namespace

void DocxCommentsExReader::Read(DocxDocumentReader& reader) {
    ReadItems(reader, reader.RelTypes().CommentsEx(), u"commentEx", 0, [&](NrxXmlReader& xml) {
        reader.ParaToCommentMapper().MapParaIdAndParentParaId(HexAttribute(xml, u"paraId", u"00000000"),
                                                              HexAttribute(xml, u"paraIdParent", u"00000000"),
                                                              IsDone(xml.ReadAttribute(u"done", String())));
        xml.IgnoreElementNoWarn();
    });
}

void DocxCommentsIdsReader::Read(DocxDocumentReader& reader) {
    ReadItems(reader, reader.RelTypes().CommentsIds(), u"commentId", 16, [&](NrxXmlReader& xml) {
        reader.ParaToCommentMapper().MapParaIdAndDurableId(HexAttribute(xml, u"paraId", u"0"),
                                                           HexAttribute(xml, u"durableId", u"0"));
        xml.IgnoreElementNoWarn();
    });
}

void DocxCommentsExtensibleReader::Read(DocxDocumentReader& reader) {
    ReadItems(reader, reader.RelTypes().CommentsExtensible(), u"commentExtensible", 17,
              [&](NrxXmlReader&) { ReadCommentExtensible(reader); });
}

void DocxCommentsReader::Read(DocxDocumentReader& reader) {
    ReadItems(reader, reader.RelTypes().Comments(), u"comment", 0,
              [&](NrxXmlReader&) { ReadComment(reader); });
}

void DocxCommentsReader::ReadCommentRangeStart(WordML::NrxDocumentReaderBase& reader) {
    ReadCommentRangeMarker<CommentRangeStart>(reader);
}

void DocxCommentsReader::ReadCommentRangeEnd(WordML::NrxDocumentReaderBase& reader) {
    ReadCommentRangeMarker<CommentRangeEnd>(reader);
}

}  // namespace Quiren::Tarnel::Docx
