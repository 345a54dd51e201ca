// The start of an editable range (a permission range of a protected document): paired with its
// end by id, it names the single user or the editor group allowed to edit.
#pragma once

#include "base/core/Object.h"
#include "base/core/String.h"
#include "model/nodes/ColumnFlags.h"
#include "model/nodes/DisplaceableNode.h"
#include "model/nodes/EditorType.h"
#include "model/nodes/INodeWithAnnotationId.h"
#include "model/nodes/NodeClass.h"

namespace Quiren::Tarnel {

class EditableRange;

class EditableRangeStart
    : public LeafNodeOf<EditableRangeStart, DisplaceableNode, NodeType::EditableRangeStart,
                        &DocumentVisitor::VisitEditableRangeStart>,
      public AnnotationIdMarker {
public:
    // Takes the document's next annotation id.
    explicit EditableRangeStart(DocumentBase* document);
    EditableRangeStart(DocumentBase* document, int32_t id) noexcept
        : LeafNodeOf(document), AnnotationIdMarker(id) {}
    EditableRangeStart(DocumentBase* document, int32_t id, const String& singleUser,
                       Tarnel::EditorType editorGroup, int32_t flags = 0)
        : LeafNodeOf(document),
          AnnotationIdMarker(id),
          singleUser_(singleUser),
          editorGroup_(editorGroup),
          flags_(flags) {}

    // Plain field access; the facade clears the other permission when one is set.
    [[nodiscard]] const String& SingleUser() const noexcept { return singleUser_; }
    void SetSingleUser(const String& value) { singleUser_ = value; }
    [[nodiscard]] Tarnel::EditorType EditorGroup() const noexcept { return editorGroup_; }
    void SetEditorGroup(Tarnel::EditorType value) noexcept { editorGroup_ = value; }

    // Column information. Unlike a bookmark start's, the getters do not look at IsColumn.
    [[nodiscard]] int32_t Flags() const noexcept { return flags_; }
    [[nodiscard]] bool IsColumn() const noexcept { return ColumnFlags::IsColumn(flags_); }
    [[nodiscard]] int32_t FirstColumn() const noexcept { return ColumnFlags::FirstColumn(flags_); }
    [[nodiscard]] int32_t LastColumn() const noexcept { return ColumnFlags::LastColumn(flags_); }
    void SetFirstColumn(int32_t value) noexcept { flags_ = ColumnFlags::WithFirstColumn(flags_, value); }
    void SetLastColumn(int32_t value) noexcept { flags_ = ColumnFlags::WithLastColumn(flags_, value); }

    // A new facade over this start on every call.
    [[nodiscard]] Ref<Tarnel::EditableRange> EditableRange();

protected:
    EditableRangeStart(const EditableRangeStart& other) = default;
    friend LeafNodeOf;

private:
    String singleUser_ = String::Empty();
    Tarnel::EditorType editorGroup_ = Tarnel::EditorType::Unspecified;
    int32_t flags_ = 0;
};

}  // namespace Quiren::Tarnel
