// A document reader over a markup fragment and a writer context over memory, shared by the tests
// of the markup readers and writers.
#pragma once

#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/core/MemoryStream.h"
#include "base/packaging/OpcContentTypesWriter.h"
#include "base/packaging/OpcPackage.h"
#include "base/packaging/OpcPackagePart.h"
#include "base/packaging/OpcRelsWriter.h"
#include "drawing/ole/IEmbeddedObject.h"
#include "formats/wordml/DocxBuilder.h"
#include "formats/wordml/DocxRelationshipTypes.h"
#include "formats/wordml/INrxWriterContext.h"
#include "formats/wordml/NrxDocumentReaderBase.h"
#include "formats/wordml/NrxFldCharReaderBase.h"
#include "formats/wordml/NrxParaPrReaderBase.h"
#include "formats/wordml/NrxReaderBases.h"
#include "formats/wordml/NrxSectPrReaderBase.h"
#include "model/formatting/AttrBoolEx.h"
#include "model/formatting/RunPr.h"
#include "model/loading/LoadOptions.h"
#include "model/nodes/Comment.h"
#include "model/nodes/Footnote.h"
#include "model/warnings/WarningInfoCollection.h"

namespace Quiren::Tarnel::Testing {

// The child at `index`, or null past the last.
inline Node* NthChild(const CompositeNode* parent, int32_t index) {
    Node* node = parent->FirstChild();
    for (int32_t i = 0; i < index && node; ++i)
        node = node->NextSibling();
    return node;
}

// "<13>" for U+0013: how node dumps of the markup reader tests show a special character.
inline std::u16string CharMark(char16_t character) {
    std::u16string out = u"<";
    constexpr char16_t kDigits[] = u"0123456789abcdef";
    bool started = false;
    for (int shift = 12; shift >= 0; shift -= 4) {
        const int digit = (character >> shift) & 0xF;
        started = started || digit != 0 || shift == 0;
        if (started)
            out += kDigits[digit];
    }
    return out + u">";
}

// Reads `xml` (namespaces as declared in it, or `prefixes` when given) into `document`; warnings of the
// document reader and of its XML reader go to `callback` when given, stories to `storyReader` when given. The
// reader stands on the fragment's root element.
class NrxFragmentReader : public WordML::NrxDocumentReaderBase {
public:
    NrxFragmentReader(DocumentBase* document, const std::u16string& xml,
                      Ref<IWarningCallback> callback = nullptr, bool isDocx = true,
                      Ref<Loading::LoadOptions> loadOptions = nullptr,
                      Ref<Saving::OoxmlComplianceInfo> complianceInfo = nullptr,
                      WordML::NrxStoryReaderBase* storyReader = nullptr,
                      const std::map<String, String>* prefixes = nullptr)
        : NrxDocumentReaderBase(document, WithCallback(std::move(loadOptions), std::move(callback)),
                                isDocx ? WarningSource::Docx : WarningSource::WordML,
                                std::move(complianceInfo), storyReader),
          xml_(String(std::u16string_view(xml)), prefixes, LoadOptions().WarningCallback(),
               isDocx ? WarningSource::Docx : WarningSource::WordML),
          isDocx_(isDocx) {}
    WordML::NrxXmlReader& XmlReader() override { return xml_; }
    bool IsDocx() const override { return isDocx_; }
    // No package behind the fragment: references name nothing, text boxes are stories, comments
    // are kept by identifier (the first of one identifier wins).
    Ref<Drawing::IEmbeddedObject> GetEmbeddedObject(const String&) override { return nullptr; }
    Array<uint8_t> GetBinData(const String&) override { return Array<uint8_t>(); }
    String GetRelationshipTarget(const String& reference) override { return reference; }
    bool IsExternalImage(const String&) override { return false; }
    void ReadBinData() override { xml_.IgnoreElementNoWarn(); }
    void ReadTextboxContent(CompositeNode& container) override { ReadStory(container); }
    bool IsSmartTag() override { return false; }
    bool IsCustomXmlTag() override { return false; }
    Ref<Notes::Footnote> GetFootnoteById(Notes::FootnoteType, int32_t) override { return nullptr; }
    void AddComment(const Ref<Comment>& comment) override { comments_.emplace(comment->Id(), comment); }
    Ref<Comment> GetCommentById(int32_t id) override {
        const auto it = comments_.find(id);
        return it == comments_.end() ? nullptr : it->second;
    }

private:
    static Ref<Loading::LoadOptions> WithCallback(Ref<Loading::LoadOptions> options,
                                                  Ref<IWarningCallback> callback) {
        if (!options)
            options = MakeRef<Loading::LoadOptions>();
        if (callback)
            options->SetWarningCallback(std::move(callback));
        return options;
    }

    WordML::NrxXmlReader xml_;
    bool isDocx_;
    std::map<int32_t, Ref<Comment>> comments_;
};

// A run properties reader that knows only "b"; the elements handed to ReadChild are noted by
// name ("(text)" marks a call not made for paragraph properties) and skipped.
class NrxBoldRunPrReader : public WordML::NrxRunPrReaderBase {
public:
    void Read(WordML::NrxDocumentReaderBase& reader, RunPr& runPr) override {
        WordML::NrxXmlReader& xml = reader.XmlReader();
        while (xml.ReadChild(String(u"rPr"))) {
            if (xml.LocalName() == u"b")
                runPr.SetBold(AttrBoolEx::FromBool(true));
            xml.IgnoreElementNoWarn();
        }
    }
    void ReadFonts(WordML::NrxXmlReader&, RunPr&) override {}
    void ReadChild(WordML::NrxDocumentReaderBase& reader, RunPr&, bool isFromParaPr) override {
        handed.push_back(reader.XmlReader().LocalName().ToUtf8() + (isFromParaPr ? "" : "(text)"));
        reader.XmlReader().IgnoreElementNoWarn();
    }
    std::vector<std::string> handed;
};

// The field character reading every dialect shares; the dialect reads nothing of its own.
class NrxPlainFldCharReader final : public WordML::NrxFldCharReaderBase {
protected:
    bool ReadFormatSpecificAttribute(const String&, WordML::NrxDocumentReaderBase&,
                                     const Ref<RunPr>&) override {
        return false;
    }
};

// A section properties reader that skips every child.
class NrxSkippingSectPrReader : public WordML::NrxSectPrReaderBase {
protected:
    void ReadFormatSpecific(const String&, WordML::NrxDocumentReaderBase& reader, SectPr&, bool,
                            bool) override {
        reader.XmlReader().IgnoreElementNoWarn();
    }
};

// A paragraph properties reader whose dialect takes nothing.
class NrxPlainParaPrReader : public WordML::NrxParaPrReaderBase {
public:
    using NrxParaPrReaderBase::NrxParaPrReaderBase;

protected:
    bool ReadFormatSpecific(const String&, WordML::NrxDocumentReaderBase&, ParaPr&, RunPr&) override {
        return false;
    }
    bool ReadFormatSpecificNumPr(const String&, WordML::NrxXmlReader&, ParaPr&) override { return false; }
};

// A fragment reader whose relationship targets are `targetPrefix` followed by the reference.
class NrxRelationshipFragmentReader final : public NrxFragmentReader {
public:
    NrxRelationshipFragmentReader(DocumentBase* document, const std::u16string& xml, bool isDocx,
                                  String targetPrefix)
        : NrxFragmentReader(document, xml, nullptr, isDocx), targetPrefix_(std::move(targetPrefix)) {}
    String GetRelationshipTarget(const String& reference) override {
        return targetPrefix_ + reference.View();
    }

private:
    String targetPrefix_;
};

// A DOCX or WordprocessingML 2003 context writing into memory; the 2003 one uses the base
// builder, whose booleans are "on"/"off". The root is "r"; Inside() gives what was written in it.
class NrxMemoryWriterContext final : public WordML::INrxWriterContext {
public:
    explicit NrxMemoryWriterContext(
        bool isDocx, Saving::OoxmlCompliance compliance = Saving::OoxmlCompliance::Iso29500_2008_Transitional)
        : isDocx_(isDocx), compliance_(compliance) {
        if (isDocx) {
            part_ = OpcPackaging::OpcPackagePart::Create(String(u"/word/document.xml"),
                                                         String(u"application/xml"));
            part_->SetStream(MemoryStream::Create());
            builder_ = std::make_unique<WordML::DocxBuilder>(part_, false, compliance, 0,
                                                             MakeRef<WarningInfoCollection>());
        } else {
            stream_ = MemoryStream::Create();
            builder_ = std::make_unique<WordML::NrxXmlBuilder>(*stream_, false, true);
        }
        builder_->StartDocument(u"r");
        builder_->WriteAttributeString(u"x", u"1");
    }
    // DOCX into an entry of a package; the caller writes the root.
    explicit NrxMemoryWriterContext(Ref<OpcPackaging::OpcPackagePart> part)
        : isDocx_(true),
          compliance_(Saving::OoxmlCompliance::Iso29500_2008_Transitional),
          part_(std::move(part)) {
        builder_ = std::make_unique<WordML::DocxBuilder>(part_, false, compliance_, 0,
                                                         MakeRef<WarningInfoCollection>());
    }
    DocumentBase* Document() const override { return document; }
    String GetStyleId(int32_t istd) override { return String::FromAscii("S" + std::to_string(istd)); }
    WordML::NrxXmlBuilder& Builder() override { return *builder_; }
    bool IsDocx() const override { return isDocx_; }
    Saving::OoxmlCompliance Compliance() const override { return compliance_; }
    void Warn(WarningType, const String& text) override { warnings.push_back(text); }
    int32_t GetNextAnnotationId() override { return ++lastId_; }
    void WriteHeaderFooter(HeaderFooter& headerFooter) override {
        if (OnWriteHeaderFooter)
            OnWriteHeaderFooter(headerFooter);
    }
    void WriteFootnotePr(const SectPr& sectPr, bool writeSeparators) override {
        if (OnWriteFootnotePr)
            OnWriteFootnotePr(sectPr, writeSeparators);
    }
    void WriteW14Attributes(const WordAttrCollection&) override {}
    String CurrentParagraphListLabelString() const override { return listLabel; }
    String CurrentParagraphListLabelFontName() const override { return listLabelFont; }

    // What the writers see of the save: the document (none by default), the list label of the
    // paragraph being written, and the warnings sent.
    DocumentBase* document = nullptr;
    String listLabel;
    String listLabelFont;
    std::vector<String> warnings;

    // What was written inside the root.
    std::string Inside() {
        builder_->EndDocument();
        builder_->Flush();
        MemoryStream& stream = isDocx_ ? static_cast<MemoryStream&>(*part_->GetStream()) : *stream_;
        ByteArray content = stream.ToArray();
        std::string text(reinterpret_cast<const char*>(content.Data()),
                         static_cast<size_t>(content.Length()));
        const size_t start = text.find("x=\"1\"") + 5;
        const size_t end = text.rfind("</r>");
        return end == std::string::npos ? "" : text.substr(start + 1, end - start - 1);
    }

    // What the document writer would do for a section's notes and headers; nothing when unset.
    std::function<void(const SectPr&, bool)> OnWriteFootnotePr;
    std::function<void(HeaderFooter&)> OnWriteHeaderFooter;

private:
    bool isDocx_;
    Saving::OoxmlCompliance compliance_;
    int32_t lastId_ = 41;
    Ref<OpcPackaging::OpcPackagePart> part_;
    Ref<MemoryStream> stream_;
    std::unique_ptr<WordML::NrxXmlBuilder> builder_;
};

// A DOCX package with only its main document part, for judging written markup with programs of
// our own choosing: write through Context() (the caller writes the root element), then Save.
class NrxJudgePackage {
public:
    NrxJudgePackage()
        : part_(package_.CreateChildPart(
              nullptr, u"/word/document.xml",
              u"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml",
              WordML::DocxRelationshipTypes(false).OfficeDocument())) {
        part_->SetStream(MemoryStream::Create());
        context_ = std::make_unique<NrxMemoryWriterContext>(Ref<OpcPackaging::OpcPackagePart>(part_));
    }
    NrxMemoryWriterContext& Context() { return *context_; }
    WordML::DocxBuilder& Builder() { return static_cast<WordML::DocxBuilder&>(context_->Builder()); }

    // Ends the document, writes the package to `docxPath` and the entry alone to `partPath`.
    void Save(const std::string& docxPath, const std::string& partPath) {
        Builder().EndDocument();
        Builder().Flush();
        WriteFile(partPath, static_cast<MemoryStream&>(*part_->GetStream()).ToArray());
        OpcPackaging::OpcRelsWriter::Write(package_, false);
        OpcPackaging::OpcContentTypesWriter::Write(package_, false);
        Ref<MemoryStream> zip = MemoryStream::Create();
        package_.Save(*zip);
        WriteFile(docxPath, zip->ToArray());
    }

    // The first line a command printed, and whether it succeeded.
    static std::pair<bool, std::string> Run(const std::string& command) {
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe)
            return {false, ""};
        char buffer[4096] = {};
        std::string line = std::fgets(buffer, sizeof buffer, pipe) ? buffer : "";
        while (std::fgets(buffer, sizeof buffer, pipe)) {
        }
        if (!line.empty() && line.back() == '\n')
            line.pop_back();
        return {pclose(pipe) == 0, line};
    }

private:
    static void WriteFile(const std::string& path, const ByteArray& bytes) {
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.Data()), static_cast<std::streamsize>(bytes.Length()));
    }

    OpcPackaging::OpcPackage package_;
    OpcPackaging::OpcPackagePart* part_;
    std::unique_ptr<NrxMemoryWriterContext> context_;
};

}  // namespace Quiren::Tarnel::Testing
