#include "fields/update/FieldTextHelper.h"

#include "base/core/Exceptions.h"
#include "fields/core/FieldOptions.h"
#include "fields/core/RichString.h"
#include "model/builder/DocumentBuilder.h"
#include "model/document/Document.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Run.h"

namespace Quiren::Tarnel::Fields {

FieldTextHelper& FieldTextHelper::Shared() {
    // Stateless: one instance serves every thread.
    static FieldTextHelper* helper = new FieldTextHelper();
    return *helper;
}

bool FieldTextHelper::IsBidiTextSupportedOnUpdate(const DocumentBase* document) {
    // The field options belong to the main document; other documents (a glossary) keep the default.
    auto* main = dynamic_cast<const Document*>(document);
    return main && const_cast<Document*>(main)->FieldOptions()->IsBidiTextSupportedOnUpdate();
}

void FieldTextHelper::Modify(const BidiParagraph& paragraph, std::span<BidiCharData> chars) {
    int32_t level = paragraph.EmbeddingLevel();
    for (BidiCharData& c : chars) {
        if (c.CharType == BidiCharacterType::EN || c.CharType == BidiCharacterType::AN)
            c.EmbLevel = level;
        else
            level = c.EmbLevel;
    }
}

void FieldTextHelper::AppendRuns(BidiParagraph& paragraph, DocumentBase& document,
                                 IFieldRunPrProvider& provider, IRunAppender& appender) {
    for (const BidiRun& bidiRun : paragraph.BidiRuns()) {
        if (bidiRun.Text().IsEmpty())
            continue;
        Ref<RunPr> runPr = provider.GetRunPr();
        if (bidiRun.Rtl())
            runPr->SetAttr(RunPr::kBidi, AttrValue::FromBoolEx(AttrBoolEx(AttrBoolEx::kTrue)));
        else
            runPr->Remove(RunPr::kBidi);
        auto run = MakeRef<Run>(&document, bidiRun.Text(), std::move(runPr));
        appender.Append(*run);
    }
}

void FieldTextHelper::WriteText(DocumentBuilder& builder, const String& text,
                                const IBidiParagraphLevelOverride& level) {
    if (!IsBidiTextSupportedOnUpdate(builder.Document())) {
        builder.Write(text);
        return;
    }
    DocumentBuilderAdapter adapter(builder);
    for (BidiParagraph& paragraph : BidiParagraph::SplitStringToParagraphs(text, &level, &Shared())) {
        AppendRuns(paragraph, *builder.Document(), adapter, adapter);
        if (!paragraph.ParagraphSeparator().IsEmpty())
            builder.InsertParagraph();
    }
}

void FieldTextHelper::WriteTextBidiAware(Field*, DocumentBuilder& builder, const String& text) {
    WriteText(builder, text, ConstantBidiParagraphLevelOverride::GetInstance(false));
}

void FieldTextHelper::WriteTextBidiAware(DocumentBuilder& builder, const String& text, bool rightToLeft) {
    WriteText(builder, text, ConstantBidiParagraphLevelOverride::GetInstance(rightToLeft));
}

void FieldTextHelper::AppendSingleLine(const String& text, DocumentBase& document,
                                       IFieldRunPrProvider& provider, bool rightToLeft,
                                       IRunAppender& appender) {
    if (BidiParagraph::IsMultiParagraphString(text))
        throw ArgumentException(u"A single-line text was expected.", u"text");
    if (IsBidiTextSupportedOnUpdate(&document)) {
        BidiParagraph paragraph(text, rightToLeft ? 1 : 0, &Shared());
        AppendRuns(paragraph, document, provider, appender);
        return;
    }
    auto run = MakeRef<Run>(&document, text, provider.GetRunPr());
    appender.Append(*run);
}

std::vector<Ref<Run>> FieldTextHelper::GetSingleLineTextRunListBidiAware(const String& text,
                                                                         DocumentBase& document,
                                                                         IFieldRunPrProvider& provider,
                                                                         bool rightToLeft) {
    RunListBuilder list;
    AppendSingleLine(text, document, provider, rightToLeft, list);
    return list.GetList();
}

NodeRange FieldTextHelper::GetSingleLineTextRunRangeBidiAware(const String& text, DocumentBase& document,
                                                              IFieldRunPrProvider& provider,
                                                              bool rightToLeft) {
    if (text.IsEmpty())
        return NodeRange();
    RunRangeBuilder range;
    AppendSingleLine(text, document, provider, rightToLeft, range);
    return range.GetNodeRange();
}

void FieldTextHelper::RunRangeBuilder::Append(Run& run) {
    if (!first_) {
        first_ = Ref<Run>(&run);
        last_ = first_;
        return;
    }
    if (!last_->ParentNode()) {
        auto paragraph = MakeRef<Paragraph>(last_->Document());
        paragraph->AppendChild(last_.Get());
    }
    last_->ParentNode()->InsertAfter(Ref<Node>(&run), last_.Get());
    last_ = Ref<Run>(&run);
}

NodeRange FieldTextHelper::RunRangeBuilder::GetNodeRange() const {
    if (!first_)
        return NodeRange();
    return NodeRange(first_.Get(), last_.Get());
}

void FieldTextHelper::DocumentBuilderAdapter::Append(Run& run) {
    builder_.InsertNode(&run);
}

Ref<RunPr> FieldTextHelper::DocumentBuilderAdapter::GetRunPr() {
    return builder_.GetRunPrCopy();
}

void FieldTextHelper::WriteRichString(DocumentBuilder& builder, const RichString& text) {
    const int32_t mode = builder.ParagraphBreakCharReplacement();
    if (mode != 0 && mode != 1)
        throw ArgumentOutOfRangeException(u"ParagraphBreakCharReplacement");
    // CR LF and a lone LF are one break each.
    std::vector<Ref<RichChar>> chars;
    chars.reserve(text.Chars().size());
    for (size_t i = 0; i < text.Chars().size(); ++i) {
        const Ref<RichChar>& c = text.Chars()[i];
        if (c->Character() == u'\n') {
            if (i > 0 && text.Chars()[i - 1]->Character() == u'\r')
                continue;
            chars.push_back(MakeRef<RichChar>(u'\r', c->RunPrRef()));
            continue;
        }
        chars.push_back(c);
    }
    size_t start = 0;
    for (size_t i = 0; i <= chars.size(); ++i) {
        if (i < chars.size() && chars[i]->Character() != u'\r')
            continue;
        if (i > start)
            InsertRun(builder,
                      RichString(std::vector<Ref<RichChar>>(chars.begin() + start, chars.begin() + i)));
        start = i + 1;
        if (i == chars.size())
            break;
        const RichChar& breakChar = *chars[i];
        if (mode == 1) {
            InsertRun(builder, u"\r", *breakChar.RunPr());
            continue;
        }
        Paragraph* ended = builder.CurrentParagraph();
        Ref<RunPr> markRunPr =
            ended && ended->ParagraphBreakRunPr() ? Ref<RunPr>(ended->ParagraphBreakRunPr()) : nullptr;
        builder.InsertParagraph();
        Paragraph* next = builder.CurrentParagraph();
        if (next && markRunPr)
            next->SetParagraphBreakRunPr(AttrCollection::Clone(*markRunPr));
        if (ended)
            ended->SetParagraphBreakRunPr(AttrCollection::Clone(*breakChar.RunPr()));
    }
}

void FieldTextHelper::InsertRun(DocumentBuilder& builder, const RichString& text) {
    for (const RichStringChunk& chunk : text.ToChunks()) {
        if (chunk.Value.IsEmpty())
            continue;
        InsertRun(builder, chunk.Value, *chunk.RunPr);
    }
}

void FieldTextHelper::InsertRun(DocumentBuilder& builder, const String& text, const RunPr& runPr) {
    Ref<RunPr> copy = AttrCollection::Clone(runPr);
    const RunPr& current = *builder.CurrentRunPr();
    for (int32_t key : {RunPr::kRsidR, RunPr::kRsidRPr}) {
        AttrValue value = current.GetDirectAttr(key);
        if (value.IsNull())
            copy->Remove(key);
        else
            copy->SetAttr(key, value);
    }
    auto run = MakeRef<Run>(builder.Document(), text, std::move(copy));
    builder.InsertNode(run.Get());
}

}  // namespace Quiren::Tarnel::Fields
