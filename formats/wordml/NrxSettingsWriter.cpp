#include "formats/wordml/NrxSettingsWriter.h"

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "formats/wordml/NrxXmlBuilder.h"
#include "formats/wordml/NrxXmlUtil.h"
#include "model/formatting/Border.h"
#include "model/nodes/DocumentBase.h"
#include "model/nodes/HtmlBlock.h"
#include "model/settings/DocPr.h"
#include "model/settings/RsidTable.h"

namespace Quiren::Tarnel::WordML {

namespace {

using DivChildMap = std::unordered_map<int32_t, std::vector<HtmlBlock*>>;

void WriteDivHead(HtmlBlock& block, NrxXmlBuilder& builder) {
    builder.StartElement(u"w:div");
    builder.WriteAttribute(String(u"w:id"), block.Id());
    if (block.HtmlBlockType() == HtmlBlockType::BlockQuote)
        builder.WriteBoolValExplicit(u"w:blockQuote", true);
    else if (block.HtmlBlockType() == HtmlBlockType::BodyDiv)
        builder.WriteBoolValExplicit(u"w:bodyDiv", true);
    ParaPr* pr = block.HasParaPr() ? block.ParaPr() : nullptr;
    auto margin = [pr](int32_t key) {
        return pr && pr->ContainsKey(key) ? pr->GetDirectAttr(key).AsInt32() : 0;
    };
    builder.WriteVal(u"w:marLeft", margin(ParaPr::kHtmlMarginLeft));
    builder.WriteVal(u"w:marRight", margin(ParaPr::kHtmlMarginRight));
    builder.WriteVal(u"w:marTop", margin(ParaPr::kHtmlMarginTop));
    builder.WriteVal(u"w:marBottom", margin(ParaPr::kHtmlMarginBottom));
    builder.StartElement(u"w:divBdr");
    if (pr) {
        // Only the borders the division holds; the getters would answer defaults for the rest.
        builder.WriteBorder(u"w:top", pr->GetDirectAttr(ParaPr::kBorderTop).As<Border>());
        builder.WriteBorder(u"w:left", pr->GetDirectAttr(ParaPr::kBorderLeft).As<Border>());
        builder.WriteBorder(u"w:bottom", pr->GetDirectAttr(ParaPr::kBorderBottom).As<Border>());
        builder.WriteBorder(u"w:right", pr->GetDirectAttr(ParaPr::kBorderRight).As<Border>());
    }
    builder.EndElement();
}

// The divisions to write under each parent id, in ascending order of id; a division naming itself
// as its parent is nobody's child.
DivChildMap CollectDivChildren(const HtmlBlockCollection& blocks) {
    DivChildMap children;
    for (int32_t i = 0; i < blocks.Count(); ++i) {
        HtmlBlock* block = blocks.GetHtmlBlockByIndex(i);
        if (block->ParentId() != block->Id() || block->ParentId() == 0)
            children[block->ParentId()].push_back(block);
    }
    return children;
}

}  // namespace

void NrxSettingsWriter::WriteRsids(const Settings::DocPr& docPr, NrxXmlBuilder& builder, SaveFormat format) {
    // Only the 2003 XML dialect keeps the revision-save ids in its own namespace; every package
    // format (macro-enabled and templates too) writes them as "w:".
    const std::u16string_view prefix = format == SaveFormat::WordML ? u"wsp" : u"w";
    const String rsidName = String(prefix) + std::u16string_view(u":rsid");
    builder.StartElement(String(prefix) + std::u16string_view(u":rsids"));
    builder.WriteVal(rsidName + std::u16string_view(u"Root"), NrxXmlUtil::IntToHex(docPr.RsidRoot()));
    const Settings::RsidTable& table = *docPr.RsidTable();
    for (int32_t i = 0; i < table.Count(); ++i)
        builder.WriteVal(rsidName, NrxXmlUtil::IntToHex(table.Item(i)));
    builder.EndElement();
}

void NrxSettingsWriter::WriteDivs(DocumentBase& document, NrxXmlBuilder& builder) {
    const HtmlBlockCollection& blocks = *document.HtmlBlocks();
    if (blocks.Count() == 0)
        return;
    const DivChildMap children = CollectDivChildren(blocks);
    const auto top = children.find(0);
    std::unordered_set<const HtmlBlock*> written;
    builder.StartElement(u"w:divs");
    if (top != children.end()) {
        // Each frame is a sibling list being written and the position of the next one in it.
        struct Frame {
            const std::vector<HtmlBlock*>* siblings;
            size_t next;
        };
        std::vector<Frame> stack{{&top->second, 0}};
        while (!stack.empty()) {
            Frame& frame = stack.back();
            if (frame.next == frame.siblings->size()) {
                stack.pop_back();
                // Closes the "w:divsChild" and "w:div" of the parent, when there is one.
                if (!stack.empty()) {
                    builder.EndElement();
                    builder.EndElement();
                }
                continue;
            }
            HtmlBlock* block = (*frame.siblings)[frame.next++];
            if (!written.insert(block).second)
                continue;
            WriteDivHead(*block, builder);
            const auto own = block->Id() == 0 ? children.end() : children.find(block->Id());
            if (own == children.end()) {
                builder.EndElement();
                continue;
            }
            builder.StartElement(u"w:divsChild");
            stack.push_back({&own->second, 0});
        }
    }
    builder.EndElement();
}

}  // namespace Quiren::Tarnel::WordML
