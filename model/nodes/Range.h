// The public view of the content a node covers: its text, its bookmarks, deletion and enumeration
// of its nodes. `Node::Range` makes a new one on every call; the collections it hands out are
// made on first use and kept for its life. Members served by subsystems that do not exist yet
// raise NotSupportedException "Range.<member> is not supported yet.".
#pragma once

#include <memory>

#include "base/core/Object.h"
#include "base/core/String.h"
#include "model/nodes/BookmarkCollection.h"
#include "model/nodes/RangeEnumerator.h"

namespace Quiren::Tarnel {

class Document;
namespace Fields {
class FieldCollection;
class FormFieldCollection;
}  // namespace Fields
namespace Markup {
class StructuredDocumentTagCollection;
}
namespace Replacing {
class FindReplaceOptions;
}
namespace Revisions {
class RevisionCollection;
}

class Range : public Object {
public:
    // ArgumentNullException ("node") for null.
    explicit Range(Tarnel::Node* node);

    [[nodiscard]] Tarnel::Node* Node() const noexcept { return node_.Get(); }
    // Always null: a range made by the library covers its node.
    [[nodiscard]] const Tarnel::NodeRange* NodeRange() const noexcept { return nullptr; }
    [[nodiscard]] String Text() const { return node_->GetText(); }
    // The same collection on every call.
    [[nodiscard]] BookmarkCollection* Bookmarks();
    // Removes the node's children, then the node from its parent.
    void Delete();

    // The revisions of the node's subtree, made on first use and kept. Defined with the revisions
    // engine, which sits above the node tree.
    [[nodiscard]] Revisions::RevisionCollection* Revisions();
    // The form fields and the fields below the node, live; the same collection on every call.
    // Defined with the collections, above this folder.
    [[nodiscard]] Fields::FormFieldCollection* FormFields();
    [[nodiscard]] Fields::FieldCollection* Fields();

    // FIXME: each of these belongs to the field update engine, content controls, revisions, find
    // and replace, or the document builder; until they exist they raise NotSupportedException.
    [[nodiscard]] Markup::StructuredDocumentTagCollection* StructuredDocumentTags();
    int32_t Replace(const String& pattern, const String& replacement);
    int32_t Replace(const String& pattern, const String& replacement, Replacing::FindReplaceOptions* options);
    void UpdateFields();
    void UnlinkFields();
    void NormalizeFieldTypes();
    [[nodiscard]] Ref<Document> ToDocument();

    // The node's content in document order, containers before their content: a section's body
    // and its content (never its headers and footers), a composite's descendants, a leaf itself.
    class Enumerator {
    public:
        explicit Enumerator(Tarnel::NodeRange range)
            : walk_(std::make_unique<RangeEnumerator>(std::move(range))) {}
        bool MoveNext();
        // Null before the first step and after the end.
        [[nodiscard]] Tarnel::Node* Current() const noexcept { return current_.Get(); }

    private:
        std::unique_ptr<RangeEnumerator> walk_;
        Ref<Tarnel::Node> current_;
    };
    [[nodiscard]] Enumerator GetEnumerator() const;

private:
    Ref<Tarnel::Node> node_;
    Ref<BookmarkCollection> bookmarks_;
    // The field and form-field collections, held as objects: this folder knows them by name only.
    Ref<Object> fields_;
    Ref<Object> formFields_;
    Ref<Object> revisions_;  // a RevisionCollection
};

}  // namespace Quiren::Tarnel
