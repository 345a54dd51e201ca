// The attributes of one annotation element (bookmark, comment, permission, revision or numbering
// change), read once from the element the reader stands on. Both spellings are accepted: the
// hyphenated column names and "createdate" of WordprocessingML 2003 beside the DOCX ones.
//
// Bad input: numbers that do not read give the conversion's fallback, unknown tokens the maps'
// defaults, unknown attributes are ignored. A negative "id" is taken as its absolute value with a
// warning; the smallest 32-bit integer has none and counts as no identifier.
#pragma once

#include <cstdint>

#include "base/core/DateTime.h"
#include "base/core/String.h"
#include "model/nodes/DisplaceableNode.h"
#include "model/nodes/EditorType.h"

namespace Quiren::Tarnel::WordML {

class NrxXmlReader;

class NrxAnnotation {
public:
    // Walks the attributes of the current element; the reader is back on the element afterwards.
    explicit NrxAnnotation(NrxXmlReader& reader);

    [[nodiscard]] int32_t Id() const noexcept { return id_; }
    [[nodiscard]] bool HasId() const noexcept { return id_ >= 0; }
    [[nodiscard]] const String& Name() const noexcept { return name_; }
    [[nodiscard]] const String& Author() const noexcept { return author_; }
    [[nodiscard]] const String& Initials() const noexcept { return initials_; }
    // The minimum date when absent; the time zone of the text is ignored.
    [[nodiscard]] Quiren::DateTime Date() const noexcept { return date_; }
    [[nodiscard]] const String& Original() const noexcept { return original_; }
    [[nodiscard]] const String& Type() const noexcept { return type_; }
    [[nodiscard]] const String& SingleUser() const noexcept { return singleUser_; }
    [[nodiscard]] EditorType EditorGroup() const noexcept { return editorGroup_; }
    // -1 when absent.
    [[nodiscard]] int32_t ColFirst() const noexcept { return colFirst_; }
    [[nodiscard]] int32_t ColLast() const noexcept { return colLast_; }
    [[nodiscard]] DisplacedByType DisplacedBy() const noexcept { return displacedBy_; }
    // A "Word.Comment" annotation with an identifier.
    [[nodiscard]] bool IsComment() const { return HasId() && type_ == u"Word.Comment"; }

private:
    void ReadId(NrxXmlReader& reader, const String& text);

    int32_t id_ = -1;
    String name_ = String(u"");
    String author_ = String(u"");
    String initials_ = String(u"");
    Quiren::DateTime date_;
    String original_ = String(u"");
    String type_ = String(u"");
    String singleUser_ = String(u"");
    EditorType editorGroup_ = EditorType::Unspecified;
    int32_t colFirst_ = -1;
    int32_t colLast_ = -1;
    DisplacedByType displacedBy_ = DisplacedByType::None;
};

}  // namespace Quiren::Tarnel::WordML
