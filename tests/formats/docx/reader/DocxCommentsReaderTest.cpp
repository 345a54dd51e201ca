#include "formats/docx/reader/DocxCommentsReader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/core/MemoryStream.h"
#include "base/packaging/OpcPackage.h"
#include "base/packaging/OpcPackagePart.h"
#include "formats/docx/reader/DocxPeopleReader.h"
#include "formats/wordml/DocxRelationshipTypes.h"
#include "model/document/Document.h"
#include "model/loading/LoadOptions.h"
#include "model/nodes/Comment.h"
#include "model/nodes/CommentRangeEnd.h"
#include "model/nodes/CommentRangeStart.h"
#include "model/nodes/CommentReaction.h"
#include "model/nodes/NodeCollection.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/PersonCollectionInternal.h"
#include "model/saving/OoxmlComplianceInfo.h"
#include "model/saving/OoxmlSaveOptions.h"
#include "model/warnings/WarningInfo.h"
#include "model/warnings/WarningInfoCollection.h"
#include "tests/formats/docx/DocxTestPackage.h"

namespace Quiren::Tarnel::Docx {
namespace {

using Testing::DocxTestXml;

// An entry of the package and a relationship of the main part to one.
struct DocxTestEntry {
    std::string name;
    std::string contentType;
    std::string xml;
};
struct DocxTestRelationship {
    std::string id;
    std::string type;
    std::string target;
};

// A package whose main part holds `documentXml`, with further entries and main-part relationships.
Ref<MemoryStream> MakeDocxTestPackage(const std::string& documentXml,
                                      const std::vector<DocxTestRelationship>& relationships,
                                      const std::vector<DocxTestEntry>& entries) {
    Testing::DocxTestPackage package(documentXml);
    for (const DocxTestEntry& entry : entries)
        package.AddEntry(entry.name, entry.xml, entry.contentType);
    for (const DocxTestRelationship& relationship : relationships)
        package.Relate(Testing::kDocxTestMainPart, relationship.id, relationship.type, relationship.target);
    return package.Save();
}

// The extension entries in the order a load reads them; any may be left empty (no entry).
struct CommentEntries {
    std::string comments{};
    std::string commentsEx{};
    std::string commentsIds{};
    std::string commentsExtensible{};
    std::string people{};
};

struct CommentsLoad {
    Ref<Document> document;
    Ref<WarningInfoCollection> warnings = MakeRef<WarningInfoCollection>();

    [[nodiscard]] std::vector<Comment*> Comments() const {
        std::vector<Comment*> comments;
        Ref<NodeCollection> nodes = document->GetChildNodes(NodeType::Comment, true);
        for (int32_t i = 0; i < nodes->Count(); ++i)
            comments.push_back(static_cast<Comment*>(nodes->Item(i)));
        return comments;
    }
    [[nodiscard]] int32_t Count(NodeType type) const { return document->GetChildNodes(type, true)->Count(); }
    [[nodiscard]] Saving::OoxmlComplianceInfo& Record() const { return *document->ComplianceInfo(); }
};

// An entry root in its own namespace (the reader matches local names only).
std::string ExtensionXml(const std::string& root, const std::string& content) {
    const std::string prefix = root.substr(0, root.find(':'));
    return "<?xml version=\"1.0\"?><" + root + " xmlns:" + prefix + "=\"urn:" + prefix + "\">" + content +
           "</" + root + ">";
}

CommentsLoad LoadComments(const std::string& body, const CommentEntries& entries) {
    const WordML::DocxRelationshipTypes types(false);
    std::vector<DocxTestRelationship> relationships;
    std::vector<DocxTestEntry> parts;
    const auto add = [&](const std::string& xml, const String& type, const std::string& name) {
        if (xml.empty())
            return;
        relationships.push_back({"rId" + std::to_string(relationships.size() + 10), type.ToUtf8(), name});
        parts.push_back({"word/" + name, "", xml});
    };
    add(entries.comments.empty() ? "" : DocxTestXml("w:comments", entries.comments), types.Comments(),
        "comments.xml");
    add(entries.commentsEx.empty() ? "" : ExtensionXml("w15:commentsEx", entries.commentsEx),
        types.CommentsEx(), "commentsExtended.xml");
    add(entries.commentsIds.empty() ? "" : ExtensionXml("w16cid:commentsIds", entries.commentsIds),
        types.CommentsIds(), "commentsIds.xml");
    add(entries.commentsExtensible.empty()
            ? ""
            : ExtensionXml("w16cex:commentsExtensible", entries.commentsExtensible),
        types.CommentsExtensible(), "commentsExtensible.xml");
    add(entries.people, types.People(), "people.xml");
    CommentsLoad loaded;
    auto options = MakeRef<Loading::LoadOptions>();
    options->SetWarningCallback(loaded.warnings);
    auto package =
        MakeDocxTestPackage(DocxTestXml("w:document", "<w:body>" + body + "</w:body>"), relationships, parts);
    loaded.document = MakeRef<Document>(package.Get(), options.Get());
    return loaded;
}

// A paragraph of a comment holding `text`, with a paragraph id when one is given.
std::string CommentParagraph(const std::string& text, const std::string& paraId = "") {
    const std::string id = paraId.empty() ? "" : " w14:paraId=\"" + paraId + "\" xmlns:w14=\"urn:w14\"";
    return "<w:p" + id + "><w:r><w:t>" + text + "</w:t></w:r></w:p>";
}

// A body paragraph that places the comments of `ids` one after another.
std::string ReferencingBody(const std::vector<int>& ids) {
    std::string runs;
    for (int id : ids)
        runs += "<w:r><w:commentReference w:id=\"" + std::to_string(id) + "\"/></w:r>";
    return "<w:p><w:r><w:t>text</w:t></w:r>" + runs + "</w:p>";
}

TEST(DocxCommentsReaderTest, CommentsEntryAloneGivesPlainCommentsAndMarksNothing) {
    CommentsLoad loaded = LoadComments(
        "<w:p><w:commentRangeStart w:id=\"3\"/><w:r><w:t>text</w:t></w:r><w:commentRangeEnd w:id=\"3\" "
        "w:displacedByCustomXml=\"prev\"/><w:r><w:commentReference w:id=\"3\"/></w:r>"
        "<w:commentRangeStart/><w:commentRangeEnd w:id=\"7.9\"/></w:p>",
        {.comments =
             "<w:comment w:id=\"3\" w:author=\"Ann\" w:initials=\"A\" w:date=\"2024-05-06T10:15:00Z\">" +
             CommentParagraph("remark", "1A2B3C4D") + "</w:comment>"});
    const std::vector<Comment*> comments = loaded.Comments();
    ASSERT_EQ(comments.size(), 1u);
    Comment& comment = *comments[0];
    // Every load renumbers comments from 0 in the order met.
    EXPECT_EQ(comment.Id(), 0);
    EXPECT_EQ(comment.Author(), u"Ann");
    EXPECT_EQ(comment.Initial(), u"A");
    EXPECT_FALSE(comment.Done());
    EXPECT_EQ(comment.ParentId(), -1);
    EXPECT_EQ(comment.DurableId(), 0);
    EXPECT_FALSE(comment.IsDateTimeUtcDefined());
    EXPECT_FALSE(comment.HasReactions());
    // The zone designator is dropped: the clock time stays, as a local time.
    EXPECT_EQ(comment.LocalDateTime(), Quiren::DateTime(2024, 5, 6, 10, 15, 0));
    EXPECT_EQ(comment.LocalDateTime().Kind(), DateTimeKind::Local);
    EXPECT_EQ(comment.GetCommentText(), u"remark");
    EXPECT_EQ(comment.FirstParagraph()->ParaId(), 0x1A2B3C4D);
    EXPECT_EQ(loaded.Record().MsWordExtensionsVersion(), 0);
    EXPECT_FALSE(loaded.Record().IsDocxExtensions());

    // The range markers: a start without id makes nothing; the end "7.9" (read as 7) has no start,
    // so the load's repairs drop it, and the pair of 3 takes the comment's new id.
    Ref<NodeCollection> starts = loaded.document->GetChildNodes(NodeType::CommentRangeStart, true);
    Ref<NodeCollection> ends = loaded.document->GetChildNodes(NodeType::CommentRangeEnd, true);
    ASSERT_EQ(starts->Count(), 1);
    ASSERT_EQ(ends->Count(), 1);
    EXPECT_EQ(static_cast<CommentRangeStart*>(starts->Item(0))->Id(), 0);
    EXPECT_EQ(static_cast<CommentRangeEnd*>(ends->Item(0))->Id(), 0);
    EXPECT_EQ(static_cast<CommentRangeEnd*>(ends->Item(0))->DisplacedBy(), DisplacedByType::Previous);
}

TEST(DocxCommentsReaderTest, ExtensionEntriesGiveRepliesDoneDurableIdsUtcDatesAndReactions) {
    CommentsLoad loaded = LoadComments(
        ReferencingBody({0, 1}),
        {.comments = "<w:comment w:id=\"0\" w:author=\"A\">" + CommentParagraph("first", "00000010") +
                     CommentParagraph("question", "00000011") +
                     "</w:comment><w:comment w:id=\"1\" w:author=\"B\">" +
                     CommentParagraph("answer", "00000020") + "</w:comment>",
         .commentsEx =
             "<w15:commentEx w15:paraId=\"00000011\" w15:done=\"1\"/>"
             "<w15:commentEx w15:paraId=\"00000020\" w15:paraIdParent=\"00000011\" w15:done=\"0\"/>",
         .commentsIds = "<w16cid:commentId w16cid:paraId=\"00000011\" w16cid:durableId=\"0ABC0001\"/>"
                        "<w16cid:commentId w16cid:paraId=\"00000020\" w16cid:durableId=\"0ABC0002\"/>",
         .commentsExtensible =
             "<w16cex:commentExtensible w16cex:durableId=\"0ABC0002\" "
             "w16cex:dateUtc=\"2024-05-06T10:15:00Z\" "
             "w16cex:intelligentPlaceholder=\"t\"><w16cex:extLst><w16:ext xmlns:w16=\"urn:w16\" "
             "w16:uri=\"{CE6994B0-6A32-4C9F-8C6B-6E91EDA988CE}\"><cr:reactions "
             "xmlns:cr=\"urn:cr\"><cr:reaction "
             "reactionType=\"1\"><cr:reactionInfo dateUtc=\"2024-05-07T08:00:00Z\"><cr:user userId=\"u@x\" "
             "userName=\"U\" userProvider=\"AD\"/></cr:reactionInfo></cr:reaction></cr:reactions></w16:ext>"
             "</w16cex:extLst></w16cex:commentExtensible>"
             "<w16cex:commentExtensible w16cex:durableId=\"0ABC0001\" w16cex:intelligentPlaceholder=\"on\"/>"
             "<w16cex:commentExtensible w16cex:durableId=\"7FFFFFF0\" "
             "w16cex:dateUtc=\"2020-01-01T00:00:00Z\"/>"});
    const std::vector<Comment*> comments = loaded.Comments();
    ASSERT_EQ(comments.size(), 2u);
    Comment& question = *comments[0];
    Comment& answer = *comments[1];
    EXPECT_TRUE(question.Done());
    EXPECT_EQ(question.ParentId(), -1);
    EXPECT_EQ(question.DurableId(), 0x0ABC0001);
    EXPECT_FALSE(question.IsIntelligentPlaceholder());
    EXPECT_FALSE(question.IsDateTimeUtcDefined());
    EXPECT_FALSE(answer.Done());
    EXPECT_EQ(answer.ParentId(), 0);
    EXPECT_EQ(answer.DurableId(), 0x0ABC0002);
    EXPECT_TRUE(answer.IsIntelligentPlaceholder());
    EXPECT_EQ(answer.DateTimeUtc(), Quiren::DateTime(2024, 5, 6, 10, 15, 0));
    EXPECT_EQ(answer.DateTimeUtc().Kind(), DateTimeKind::Utc);
    ASSERT_TRUE(answer.HasReactions());
    CommentReaction& reaction = **answer.Reactions()->begin();
    EXPECT_EQ(reaction.ReactionType, 1);
    CommentReactionInfo& info = **reaction.ReactionInfos()->begin();
    EXPECT_EQ(info.UserId, u"u@x");
    EXPECT_EQ(info.UserName, u"U");
    EXPECT_EQ(info.UserProvider, u"AD");
    EXPECT_EQ(info.DateTimeUtc, Quiren::DateTime(2024, 5, 7, 8, 0, 0));
    EXPECT_EQ(loaded.Record().MsWordExtensionsVersion(), 17);
    EXPECT_NE(loaded.Record().Compliance(), Saving::OoxmlCompliance::Ecma376_2006);
}

TEST(DocxCommentsReaderTest, SecondCommentSharingAParagraphIdGetsNewIdsAndNoRecord) {
    CommentsLoad loaded = LoadComments(
        ReferencingBody({1, 2}), {.comments = "<w:comment w:id=\"1\">" + CommentParagraph("one", "00000042") +
                                              "</w:comment><w:comment w:id=\"2\">" +
                                              CommentParagraph("two", "00000042") + "</w:comment>",
                                  .commentsEx = "<w15:commentEx w15:paraId=\"00000042\" w15:done=\"1\"/>"});
    const std::vector<Comment*> comments = loaded.Comments();
    ASSERT_EQ(comments.size(), 2u);
    EXPECT_TRUE(comments[0]->Done());
    EXPECT_EQ(comments[0]->LastParagraph()->ParaId(), 0x42);
    EXPECT_EQ(comments[0]->DurableId(), 0);
    Comment& second = *comments[1];
    const int32_t paraId = second.LastParagraph()->ParaId();
    EXPECT_NE(paraId, 0x42);
    EXPECT_GT(paraId, 0);
    EXPECT_FALSE(second.Done());
    EXPECT_EQ(second.ParentId(), -1);
    // A new random durable id: positive, never 0.
    EXPECT_GT(second.DurableId(), 0);
}

TEST(DocxCommentsReaderTest, DoneIsAnOnOffValue) {
    const struct {
        const char* attribute;
        bool done;
    } kCases[] = {{"", false},
                  {" w15:done=\"0\"", false},
                  {" w15:done=\"false\"", false},
                  {" w15:done=\"f\"", false},
                  {" w15:done=\"off\"", false},
                  {" w15:done=\"00\"", false},
                  {" w15:done=\"1\"", true},
                  {" w15:done=\"true\"", true},
                  {" w15:done=\"on\"", true}};
    for (const auto& item : kCases) {
        SCOPED_TRACE(item.attribute);
        CommentsLoad loaded = LoadComments(
            ReferencingBody({0}),
            {.comments = "<w:comment w:id=\"0\">" + CommentParagraph("c", "00000005") + "</w:comment>",
             .commentsEx = std::string("<w15:commentEx w15:paraId=\"00000005\"") + item.attribute + "/>"});
        ASSERT_EQ(loaded.Comments().size(), 1u);
        EXPECT_EQ(loaded.Comments()[0]->Done(), item.done);
    }
}

TEST(DocxCommentsReaderTest, RepeatedIdsKeepTheFirstCommentAndRepeatedDurableIdsAreReplaced) {
    CommentsLoad loaded = LoadComments(
        ReferencingBody({0, 1}),
        {.comments = "<w:comment w:id=\"0\" w:author=\"first\">" + CommentParagraph("a", "00000001") +
                     "</w:comment><w:comment w:id=\"0\" w:author=\"later\">" + CommentParagraph("b") +
                     "</w:comment><w:comment w:id=\"1\">" + CommentParagraph("c", "00000002") +
                     "</w:comment>",
         .commentsIds = "<w16cid:commentId w16cid:paraId=\"00000001\" w16cid:durableId=\"00000077\"/>"
                        "<w16cid:commentId w16cid:paraId=\"00000002\" w16cid:durableId=\"00000077\"/>"});
    const std::vector<Comment*> comments = loaded.Comments();
    ASSERT_EQ(comments.size(), 2u);
    EXPECT_EQ(comments[0]->Author(), u"first");
    EXPECT_EQ(comments[0]->DurableId(), 0x77);
    EXPECT_NE(comments[1]->DurableId(), 0x77);
    EXPECT_GT(comments[1]->DurableId(), 0);
    EXPECT_EQ(loaded.Record().MsWordExtensionsVersion(), 16);
}

// The later comment of a repeated id is dropped during the load; the records naming its
// paragraph then reach nothing (the sanitizer build would report a dangling paragraph).
TEST(DocxCommentsReaderTest, DroppedCommentOfARepeatedIdLeavesNoDanglingParagraph) {
    CommentsLoad loaded = LoadComments(
        ReferencingBody({0}),
        {.comments = "<w:comment w:id=\"0\">" + CommentParagraph("kept", "00000001") +
                     "</w:comment><w:comment w:id=\"0\">" + CommentParagraph("dropped", "00000002") +
                     "</w:comment>",
         .commentsEx =
             "<w15:commentEx w15:paraId=\"00000002\" w15:paraIdParent=\"00000001\" w15:done=\"1\"/>",
         .commentsIds = "<w16cid:commentId w16cid:paraId=\"00000002\" w16cid:durableId=\"00000009\"/>"});
    const std::vector<Comment*> comments = loaded.Comments();
    ASSERT_EQ(comments.size(), 1u);
    EXPECT_EQ(comments[0]->GetCommentText(), u"kept");
    EXPECT_FALSE(comments[0]->Done());
    EXPECT_EQ(comments[0]->DurableId(), 0);
}

// A document saved as ISO transitional DOCX, opened again as a package.
struct SavedPackage {
    Ref<MemoryStream> stream = MemoryStream::Create();
    std::unique_ptr<OpcPackaging::OpcPackage> package;

    explicit SavedPackage(Document& document) {
        auto options = MakeRef<Saving::OoxmlSaveOptions>(SaveFormat::Docx);
        options->SetCompliance(Saving::OoxmlCompliance::Iso29500_2008_Transitional);
        document.Save(stream.Get(), options.Get());
        stream->SetPosition(0);
        package = std::make_unique<OpcPackaging::OpcPackage>(*stream);
    }
    [[nodiscard]] bool Has(const char16_t* name) const {
        return package->GetPartByName(String(std::u16string_view(name))) != nullptr;
    }
    [[nodiscard]] std::string Entry(const char16_t* name) const {
        OpcPackaging::OpcPackagePart* part = package->GetPartByName(String(std::u16string_view(name)));
        if (!part)
            return "";
        ByteArray bytes = part->GetAsMemoryStream()->ToArray();
        return std::string(reinterpret_cast<const char*>(bytes.Data()), static_cast<size_t>(bytes.Length()));
    }
};

// What the extension entries said comes back after our load and save: done, the reply's parent
// and the durable ids, and the people.
TEST(DocxCommentsReaderTest, ReadExtensionsAndPeopleAreWrittenBack) {
    const WordML::DocxRelationshipTypes types(false);
    const std::string w14 = " xmlns:w14=\"urn:w14\" w14:paraId=";
    auto package = MakeDocxTestPackage(
        DocxTestXml("w:document",
                    "<w:body><w:p><w:r><w:t>text</w:t></w:r><w:r><w:commentReference "
                    "w:id=\"0\"/></w:r><w:r><w:commentReference w:id=\"1\"/></w:r></w:p></w:body>"),
        {{"rId10", types.Comments().ToUtf8(), "comments.xml"},
         {"rId11", types.CommentsEx().ToUtf8(), "commentsExtended.xml"},
         {"rId12", types.CommentsIds().ToUtf8(), "commentsIds.xml"},
         {"rId13", types.People().ToUtf8(), "people.xml"}},
        {{"word/comments.xml", "",
          DocxTestXml("w:comments", "<w:comment w:id=\"0\" w:author=\"A\"><w:p" + w14 +
                                        "\"00000011\"><w:r><w:t>q</w:t></w:r></w:p></w:comment>"
                                        "<w:comment w:id=\"1\" w:author=\"B\"><w:p" +
                                        w14 +
                                        "\"00000022\"><w:r><w:t>a</w:t></w:r></w:p>"
                                        "</w:comment>")},
         {"word/commentsExtended.xml", "",
          "<w15:commentsEx xmlns:w15=\"urn:w15\"><w15:commentEx w15:paraId=\"00000011\" w15:done=\"1\"/>"
          "<w15:commentEx w15:paraId=\"00000022\" w15:paraIdParent=\"00000011\"/></w15:commentsEx>"},
         {"word/commentsIds.xml", "",
          "<w16cid:commentsIds xmlns:w16cid=\"urn:cid\"><w16cid:commentId w16cid:paraId=\"00000011\" "
          "w16cid:durableId=\"0ABC0001\"/><w16cid:commentId w16cid:paraId=\"00000022\" "
          "w16cid:durableId=\"0ABC0002\"/></w16cid:commentsIds>"},
         {"word/people.xml", "",
          "<w15:people xmlns:w15=\"urn:w15\"><w15:person w15:author=\"A\"/></w15:people>"}});
    auto document = MakeRef<Document>(package.Get());
    SavedPackage saved(*document);
    EXPECT_NE(saved.Entry(u"/word/commentsExtended.xml")
                  .find("<w15:commentEx w15:paraId=\"00000011\" w15:done=\"1\" /><w15:commentEx "
                        "w15:paraId=\"00000022\" w15:paraIdParent=\"00000011\" w15:done=\"0\" />"),
              std::string::npos)
        << saved.Entry(u"/word/commentsExtended.xml");
    const std::string ids = saved.Entry(u"/word/commentsIds.xml");
    EXPECT_NE(ids.find("w16cid:paraId=\"00000011\" w16cid:durableId=\"0ABC0001\""), std::string::npos) << ids;
    EXPECT_NE(ids.find("w16cid:paraId=\"00000022\" w16cid:durableId=\"0ABC0002\""), std::string::npos) << ids;
    EXPECT_FALSE(saved.Has(u"/word/commentsExtensible.xml"));
    EXPECT_NE(saved.Entry(u"/word/people.xml").find("<w15:person w15:author=\"A\">"), std::string::npos);
}

constexpr char kPeopleRoot[] = "<w15:people xmlns:w15=\"urn:w15\">";

TEST(DocxPeopleReaderTest, EmptyPeopleEntryStillMarksTheExtensions) {
    CommentsLoad loaded =
        LoadComments(ReferencingBody({}), {.people = std::string(kPeopleRoot) + "</w15:people>"});
    EXPECT_EQ(loaded.document->People()->Count(), 0);
    EXPECT_TRUE(loaded.Record().IsDocxExtensions());
    EXPECT_NE(loaded.Record().Compliance(), Saving::OoxmlCompliance::Ecma376_2006);
}

TEST(DocxPeopleReaderTest, PeopleKeepFileOrderProvidersAndUserIds) {
    CommentsLoad loaded = LoadComments(
        ReferencingBody({}),
        {.people =
             std::string(kPeopleRoot) +
             "<w15:person w15:author=\"Ann\"><w15:presenceInfo w15:providerId=\"AD\" w15:userId=\"S-1\"/>"
             "</w15:person><w15:person w15:author=\"Bo\" w15:odd=\"x\"><w15:presenceInfo "
             "w15:providerId=\"Windows Live\" w15:userId=\"b\"/></w15:person><w15:person "
             "w15:author=\"Cy\"><w15:presenceInfo w15:providerId=\"windows live\"/><w15:extra/></w15:person>"
             "<w15:person/></w15:people>"});
    std::vector<PersonInternal*> people;
    for (const Ref<PersonInternal>& person : *loaded.document->People())
        people.push_back(person.Get());
    ASSERT_EQ(people.size(), 4u);
    EXPECT_EQ(people[0]->Author, u"Ann");
    EXPECT_EQ(people[0]->IdentityProvider, 1);
    EXPECT_EQ(people[0]->UserId, u"S-1");
    EXPECT_EQ(people[1]->IdentityProvider, 2);
    EXPECT_EQ(people[2]->IdentityProvider, 0);
    EXPECT_TRUE(people[2]->UserId.IsNull());
    EXPECT_TRUE(people[3]->Author.IsNull());
    std::vector<std::u16string> texts;
    for (int32_t i = 0; i < loaded.warnings->Count(); ++i)
        texts.emplace_back(loaded.warnings->Item(i)->Description().View());
    EXPECT_EQ(texts, (std::vector<std::u16string>{u"Tag or attribute with name 'odd' is unexpected.",
                                                  u"Tag or attribute with name 'extra' is unexpected."}));
}

}  // namespace
}  // namespace Quiren::Tarnel::Docx
