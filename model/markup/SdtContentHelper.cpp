#include "model/markup/SdtContentHelper.h"

#include "base/core/Exceptions.h"
#include "base/core/StringBuilder.h"
#include "model/buildingblocks/BuildingBlock.h"
#include "model/formatting/ParaPr.h"
#include "model/formatting/RunPr.h"
#include "model/markup/SdtControlProperties.h"
#include "model/markup/StructuredDocumentTag.h"
#include "model/nodes/Body.h"
#include "model/nodes/DocumentBase.h"
#include "model/nodes/NodeUtil.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Run.h"
#include "model/nodes/Section.h"
#include "text/bidi/BidiAlgorithm.h"
#include "text/unicode/CharacterClassifier.h"

namespace Quiren::Tarnel::Markup {

namespace {

// Every descendant of `root` of the given type, in document order.
std::vector<Ref<Node>> SdtDescendantsOfType(CompositeNode& root, NodeType type) {
    std::vector<Ref<Node>> found;
    for (Node* node = root.NextPreOrder(&root); node; node = node->NextPreOrder(&root)) {
        if (node->NodeType() == type)
            found.emplace_back(node);
    }
    return found;
}

void SdtRemoveAllChildren(CompositeNode& composite) {
    while (Node* child = composite.LastChild())
        composite.RemoveChild(child);
}

// The body of the placeholder block's first section, or null.
Body* SdtPlaceholderBody(const BuildingBlocks::BuildingBlock& block) {
    auto* section = static_cast<Section*>(block.GetChild(NodeType::Section, 0, false));
    return section ? static_cast<Body*>(section->GetChild(NodeType::Body, 0, false)) : nullptr;
}

}  // namespace

Node* SdtContentHelper::InsertContent(StructuredDocumentTag& sdt, Node* node, bool replaceSameType) {
    if (!node)
        throw ArgumentNullException(u"node");
    // FIXME: a whole document is inserted by the later content-control features.
    if (node->NodeType() == NodeType::Document)
        throw NotSupportedException(u"Inserting a document into a content control is not supported yet.");
    if (node->NodeType() == NodeType::Run && sdt.GetSdtType() != SdtType::Checkbox)
        static_cast<Run*>(node)->SetRunPr(AttrCollection::Clone(*sdt.ContentsRunPr()));
    Node* reference = nullptr;
    if (replaceSameType) {
        std::vector<Ref<Node>> same = SdtDescendantsOfType(sdt, node->NodeType());
        if (!same.empty()) {
            // The next sibling survives the removal below unless it is of the same type too.
            Ref<Node> next(same.back()->NextSibling());
            for (const Ref<Node>& each : same)
                each->Remove();
            reference = next.Get();
            if (reference && !reference->ParentNode())
                reference = nullptr;
        }
    }
    Ref<Node> inserted;
    switch (sdt.Level()) {
        case MarkupLevel::Inline:
            inserted = Ref<Node>(InsertInlineContent(sdt, node, reference));
            break;
        case MarkupLevel::Block: {
            Ref<Node> imported = sdt.Document()->ImportNode(node, true);
            inserted = Ref<Node>(InsertBlockContent(sdt, imported.Get(), reference));
            break;
        }
        case MarkupLevel::Row:
        case MarkupLevel::Cell: {
            Ref<Node> imported = sdt.Document()->ImportNode(node, true);
            inserted = Ref<Node>(InsertCellRowContent(sdt, imported.Get()));
            break;
        }
        default:
            throw InvalidOperationException(u"Unknown markup level.");
    }
    if (sdt.IsShowingPlaceholderText() && !sdt.Placeholder())
        sdt.SetIsShowingPlaceholderText(false);
    return inserted.Get();
}

Node* SdtContentHelper::InsertInlineContent(StructuredDocumentTag& sdt, Node* node, Node* reference) {
    if (NodeUtil::IsBlockLevelNode(node) && node->IsComposite()) {
        Node* first = static_cast<CompositeNode*>(node)->FirstChild();
        if (!first)
            return nullptr;
        Ref<Node> imported = sdt.Document()->ImportNode(first, false);
        sdt.AppendChild(imported.Get());
        return imported.Get();
    }
    if (!NodeUtil::IsInlineLevelNode(node))
        throw InvalidOperationException(u"Cannot insert such node at Inline level.");
    Ref<Node> imported = sdt.Document()->ImportNode(node, false);
    sdt.InsertBefore(imported.Get(), reference);
    return imported.Get();
}

Node* SdtContentHelper::InsertBlockContent(StructuredDocumentTag& sdt, Node* node, Node* reference) {
    if (NodeUtil::IsBlockLevelNode(node)) {
        sdt.AppendChild(node);
        return node;
    }
    if (NodeUtil::IsInlineLevelNode(node))
        return InsertInlineNode(node, sdt, reference);
    throw InvalidOperationException(u"Cannot insert such node at Block level.");
}

Node* SdtContentHelper::InsertInlineNode(Node* node, StructuredDocumentTag& sdt, Node* reference) {
    if (NodeUtil::IsBlockLevelNode(node) && !NodeUtil::IsInlineLevelNode(node))
        throw ArgumentException(u"Only inline content nodes is expected.");
    auto* paragraph = static_cast<Paragraph*>(sdt.GetChild(NodeType::Paragraph, 0, true));
    if (!paragraph)
        paragraph = sdt.AppendChild(MakeRef<Paragraph>(sdt.Document()));
    if (node->NodeType() == NodeType::Run &&
        AppendRunBiDiAware(*paragraph, static_cast<Run*>(node), reference))
        return node;
    paragraph->InsertBefore(node, reference);
    return node;
}

bool SdtContentHelper::AppendRunBiDiAware(Paragraph& paragraph, Run* run, Node* reference) {
    if (!run)
        return false;
    const std::vector<BidiRun> directional = BidiAlgorithm::Apply(run->Text(), paragraph.ParaPr()->Bidi());
    std::vector<DirectionalText> pieces;
    for (const BidiRun& each : directional) {
        if (directional.size() > 1 && each.Rtl()) {
            for (DirectionalText& piece : SplitByRtlScript(each.Text()))
                pieces.push_back(std::move(piece));
        } else {
            pieces.push_back({each.Text(), each.Rtl()});
        }
    }
    for (const DirectionalText& piece : pieces) {
        Ref<RunPr> runPr = AttrCollection::Clone(*run->RunPr());
        const AttrBoolEx bidi = runPr->Bidi();
        const bool isBidi = bidi == AttrBoolEx::FromBool(true);
        if (isBidi != piece.rightToLeft)
            runPr->SetBidi(AttrBoolEx::FromBool(piece.rightToLeft));
        auto made = MakeRef<Run>(run->Document(), piece.text, runPr);
        paragraph.InsertBefore(made.Get(), reference);
    }
    return true;
}

std::vector<SdtContentHelper::DirectionalText> SdtContentHelper::SplitByRtlScript(const String& text) {
    std::vector<DirectionalText> pieces;
    int32_t start = 0;
    for (int32_t i = 1; i <= text.Length(); ++i) {
        const bool rtl = CharacterClassifier::IsRtlScript(text[start]);
        if (i < text.Length() && CharacterClassifier::IsRtlScript(text[i]) == rtl)
            continue;
        pieces.push_back({text.Substring(start, i - start), rtl});
        start = i;
    }
    return pieces;
}

void SdtContentHelper::InsertDefaultContent(StructuredDocumentTag& sdt, bool tolerant) {
    if (sdt.Placeholder()) {
        InsertPlaceholderContent(sdt);
    } else {
        switch (sdt.GetSdtType()) {
            case SdtType::Citation:
            case SdtType::RepeatingSection:
            case SdtType::RepeatingSectionItem:
                break;
            case SdtType::Picture:
                // FIXME: the default picture (an embedded picture document) comes with the later
                // content-control features; until then a picture control starts empty.
                break;
            case SdtType::PlainText: {
                auto run = MakeRef<Run>(sdt.Document(), String(kFillerText));
                InsertContent(sdt, run.Get(), true);
                break;
            }
            case SdtType::Checkbox:
                UpdateCheckboxContent(sdt);
                break;
            default:
                if (!tolerant)
                    throw InvalidOperationException(u"Unknown sdt type. Please report exception.");
                break;
        }
    }
    if (!sdt.IsShowingPlaceholderText() && sdt.Placeholder())
        sdt.SetIsShowingPlaceholderText(true);
}

void SdtContentHelper::InsertPlaceholderContent(StructuredDocumentTag& sdt) {
    BuildingBlocks::BuildingBlock* block = sdt.Placeholder();
    Body* body = block ? SdtPlaceholderBody(*block) : nullptr;
    const bool isRow = sdt.Level() == MarkupLevel::Row;
    Ref<Node> reference(isRow ? nullptr : CreateReferenceNode(sdt));
    if (body) {
        bool first = true;
        for (Node* child = body->FirstChild(); child; child = child->NextSibling()) {
            if (child->NodeType() != NodeType::Paragraph)
                continue;
            auto* paragraph = static_cast<Paragraph*>(child);
            const bool replaceSameType = isRow && first;
            first = false;
            if (paragraph->NextSibling()) {
                InsertContent(sdt, paragraph, replaceSameType);
                continue;
            }
            // The last paragraph takes the formatting of the paragraph it replaces.
            Ref<Node> clone = paragraph->Clone(true);
            auto* copy = static_cast<Paragraph*>(clone.Get());
            copy->ParaPr()->Clear();
            Node* inserted = InsertContent(sdt, copy, replaceSameType);
            if (IsCellOrBlockLevel(sdt.Level()) && reference && inserted &&
                inserted->NodeType() == NodeType::Paragraph && reference->NodeType() == NodeType::Paragraph) {
                CopyProperties(static_cast<Paragraph&>(*reference), static_cast<Paragraph&>(*inserted));
                CopyIdentifiers(static_cast<Paragraph&>(*reference), static_cast<Paragraph&>(*inserted));
            }
        }
    }
    if (reference && reference->ParentNode())
        reference->Remove();
}

void SdtContentHelper::ReplaceContentWithPlaceholder(StructuredDocumentTag& sdt) {
    BuildingBlocks::BuildingBlock* block = sdt.Placeholder();
    if (sdt.Level() != MarkupLevel::Inline || !block || sdt.IsShowingPlaceholderText())
        return;
    SdtRemoveAllChildren(sdt);
    auto* body = static_cast<Body*>(block->GetChild(NodeType::Body, 0, true));
    if (body) {
        for (Node* child = body->FirstChild(); child; child = child->NextSibling())
            InsertContent(sdt, child, true);
    }
    sdt.SetIsShowingPlaceholderText(true);
}

void SdtContentHelper::InsertContentForEmptySdt(CompositeNode& container, const RunPr& runPr,
                                                bool addParagraph, const RunPr& markPr) {
    CompositeNode* target = &container;
    if (addParagraph) {
        auto paragraph = MakeRef<Paragraph>(container.Document());
        paragraph->SetParagraphBreakRunPr(AttrCollection::Clone(markPr));
        container.AppendChild(paragraph);
        target = paragraph.Get();
    }
    target->AppendChild(
        MakeRef<Run>(container.Document(), String(kFillerText), AttrCollection::Clone(runPr)));
}

Node* SdtContentHelper::CreateReferenceNode(StructuredDocumentTag& sdt) {
    switch (sdt.Level()) {
        case MarkupLevel::Inline: {
            SdtRemoveAllChildren(sdt);
            return sdt.AppendChild(MakeRef<Run>(sdt.Document()));
        }
        case MarkupLevel::Block:
            return ReplaceChildrenWithParagraph(&sdt);
        case MarkupLevel::Cell:
            return ReplaceChildrenWithParagraph(
                static_cast<CompositeNode*>(sdt.GetChild(NodeType::Cell, 0, false)));
        default:
            throw InvalidOperationException(u"Unknown markup level.");
    }
}

Paragraph* SdtContentHelper::ReplaceChildrenWithParagraph(CompositeNode* container) {
    if (!container)
        return nullptr;
    Node* last = container->LastNonAnnotationChild();
    Ref<Paragraph> paragraph;
    if (last && last->NodeType() == NodeType::Paragraph) {
        paragraph = Ref<Paragraph>(static_cast<Paragraph*>(last));
        SdtRemoveAllChildren(*paragraph);
    } else {
        paragraph = MakeRef<Paragraph>(container->Document());
    }
    SdtRemoveAllChildren(*container);
    container->AppendChild(paragraph);
    return paragraph.Get();
}

Node* SdtContentHelper::SetDisplayText(StructuredDocumentTag& sdt, const String& text) {
    auto run = MakeRef<Run>(sdt.Document(), ResolveLineBreaks(text));
    return InsertContent(sdt, run.Get(), true);
}

void SdtContentHelper::UpdateCheckboxContent(StructuredDocumentTag& sdt) {
    auto* checkBox = dynamic_cast<SdtCheckBox*>(sdt.ControlProperties());
    if (!checkBox)
        return;
    const SdtCheckBoxStateInfo* state =
        checkBox->Checked() ? checkBox->CheckedStateInfo() : checkBox->UncheckedStateInfo();
    String fontName = state->FontName();
    int32_t characterCode = state->CharacterCode();
    if (fontName.IsEmpty()) {
        fontName = SdtCheckBoxStateInfo::DefaultFontName();
        characterCode = checkBox->Checked() ? SdtCheckBoxStateInfo::kDefaultCheckedCharacter
                                            : SdtCheckBoxStateInfo::kDefaultUncheckedCharacter;
    }
    const String symbol(std::u16string(1, static_cast<char16_t>(characterCode)));
    if (auto* run = static_cast<Run*>(sdt.GetChild(NodeType::Run, 0, true))) {
        run->SetText(symbol);
        run->RunPr()->SetName(fontName);
        return;
    }
    auto run = MakeRef<Run>(sdt.Document(), symbol);
    run->RunPr()->SetName(fontName);
    InsertContent(sdt, run.Get(), true);
}

String SdtContentHelper::ResolveLineBreaks(const String& text) {
    if (text.IsNull())
        return text;
    StringBuilder builder;
    for (int32_t i = 0; i < text.Length(); ++i) {
        const char16_t c = text[i];
        if (c == u'\r') {
            if (i + 1 < text.Length() && text[i + 1] == u'\n')
                ++i;
            builder.Append(u'\v');
        } else if (c == u'\n') {
            builder.Append(u'\v');
        } else {
            builder.Append(c);
        }
    }
    return builder.ToString();
}

void SdtContentHelper::CopyProperties(const Paragraph& source, Paragraph& target) {
    target.SetParaPr(AttrCollection::Clone(*source.ParaPr()));
}

void SdtContentHelper::CopyIdentifiers(const Paragraph& source, Paragraph& target) {
    target.SetParaId(source.ParaId());
    target.SetTextId(source.TextId());
}

}  // namespace Quiren::Tarnel::Markup
