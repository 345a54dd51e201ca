#include "formats/wordml/NrxFramesetWriter.h"

#include <vector>

#include "base/core/Exceptions.h"
#include "base/platform/FormatterPal.h"
#include "formats/wordml/DocxBuilder.h"
#include "formats/wordml/NrxSettingsInternal.h"
#include "model/framesets/Frameset.h"
#include "model/nodes/DocumentBase.h"
#include "model/settings/DocPr.h"

namespace Quiren::Tarnel::WordML {

namespace {

using Framesets::Frameset;

class FramesetWriter {
public:
    FramesetWriter(NrxXmlBuilder& builder, bool isDocx, const String& relationshipType)
        : builder_(builder), isDocx_(isDocx), relationshipType_(relationshipType) {}

    // Opens the node's element and writes everything before its children.
    void WriteHead(const Frameset& node, bool isRoot) {
        builder_.StartElement(node.HasChild() ? String(u"w:frameset") : String(u"w:frame"));
        if (isRoot)
            WriteSplitbar(node);
        else
            WriteSize(node);
        if (node.HasChild())
            WriteLayout(node);
        else
            WriteFrameProperties(node);
        builder_.WriteValIfTrue(u"w:noResizeAllowed", node.NoResize());
        builder_.WriteValIfTrue(u"w:linkedToFile", node.IsFrameLinkToFile());
        builder_.WriteVal(u"w:title", node.Title());
    }

private:
    void WriteSplitbar(const Frameset& root) {
        builder_.StartElement(u"w:framesetSplitbar");
        builder_.WriteValIfNotDefault(u"w:w", root.FramesetBorderWidth(), 0);
        builder_.WriteVal(u"w:color", Quiren::Drawing::DrColor(root.FramesetBorderColor()));
        if (root.FramesetBorderType() == 1)
            builder_.WriteBoolValExplicit(u"w:flatBorders", true);
        else if (root.FramesetBorderType() == 0)
            builder_.WriteBoolValExplicit(u"w:noBorder", true);
        builder_.EndElement();
    }

    void WriteSize(const Frameset& node) {
        const int32_t type = node.DividerPositionType();
        const String suffix = type == FramesetSize::kPercent    ? String(u"%")
                              : type == FramesetSize::kRelative ? String(u"*")
                                                                : String(u"");
        const String size = Common::FormatterPal::IntToStr(node.DividerPositionValue()) + suffix.View();
        if (size != u"1*")
            builder_.WriteVal(u"w:sz", size);
    }

    void WriteLayout(const Frameset& node) {
        if (node.LayoutType() == 0)
            builder_.WriteVal(u"w:frameLayout", u"rows");
        else if (node.LayoutType() == 1)
            builder_.WriteVal(u"w:frameLayout", u"cols");
    }

    void WriteFrameProperties(const Frameset& frame) {
        builder_.WriteValIfPositive(u"w:marH", frame.MarginX());
        builder_.WriteValIfPositive(u"w:marV", frame.MarginY());
        builder_.WriteVal(u"w:name", frame.Name());
        WriteSourceFileName(frame.FrameDefaultUrl());
        if (frame.ScrollType() == 1)
            builder_.WriteVal(u"w:scrollbar", u"on");
        else if (frame.ScrollType() == 2)
            builder_.WriteVal(u"w:scrollbar", u"off");
    }

    void WriteSourceFileName(const String& fileName) {
        if (String::IsNullOrEmpty(fileName))
            return;
        if (!isDocx_) {
            builder_.WriteVal(u"w:sourceFileName", fileName);
            return;
        }
        auto* docx = dynamic_cast<DocxBuilder*>(&builder_);
        if (!docx || !docx->Part())
            throw InvalidOperationException(
                String(u"A frame of a DOCX frameset needs the builder of a package part."));
        docx->WriteRelationshipId(u"w:sourceFileName",
                                  docx->Part()->Rels().Add(relationshipType_, fileName, true));
    }

    NrxXmlBuilder& builder_;
    bool isDocx_;
    const String& relationshipType_;
};

}  // namespace

void NrxFramesetWriter::Write(DocumentBase& document, NrxXmlBuilder& builder, bool isDocx,
                              const String& relationshipType) {
    Frameset* root = document.DocPr()->Frameset();
    if (!root || !root->HasChild())
        return;
    FramesetWriter writer(builder, isDocx, relationshipType);
    writer.WriteHead(*root, true);
    // Each frame of the walk is a node whose children are being written and the next child.
    struct Level {
        const Frameset* node;
        int32_t next;
    };
    std::vector<Level> stack{{root, 0}};
    while (!stack.empty()) {
        Level& level = stack.back();
        if (level.next == level.node->ChildFramesets()->Count()) {
            builder.EndElement();
            stack.pop_back();
            continue;
        }
        Ref<Frameset> child = level.node->ChildFramesets()->Item(level.next++);
        writer.WriteHead(*child, false);
        if (child->HasChild())
            stack.push_back({child.Get(), 0});
        else
            builder.EndElement();
    }
}

}  // namespace Quiren::Tarnel::WordML
