// The base of the field writers of both markup dialects. The document writers hand it every field
// character they visit, in document order; it tracks the fields open in the output, writes a
// HYPERLINK field as a hyperlink element where it can (around the result only, the code runs then
// being skipped by the document writers through SkipThisInline) and otherwise lets the dialect write
// the field character. It never writes a simple field.
//
// A separator or end that meets an empty field stack (a field whose start was never handed over) is
// written as it is and changes no stack.
#pragma once

#include <cstdint>
#include <vector>

#include "base/core/Object.h"
#include "base/core/String.h"

namespace Quiren::Tarnel {
class Node;
}
namespace Quiren::Tarnel::Drawing {
class ShapeBase;
}
namespace Quiren::Tarnel::Fields {
class Field;
class FieldChar;
}  // namespace Quiren::Tarnel::Fields

namespace Quiren::Tarnel::WordML {

class NrxFieldsWriter {
public:
    // How many nodes a HYPERLINK field may span, start to end, to be written as a hyperlink
    // element. A longer one is written as field characters, which keep everything. Each of its
    // characters asks for the field, so without a bound nested fields would make the write
    // quadratic in their nesting.
    static constexpr int32_t kMaxHyperlinkFieldNodes = 1024;

    NrxFieldsWriter() = default;
    virtual ~NrxFieldsWriter() = default;
    NrxFieldsWriter(const NrxFieldsWriter&) = delete;
    NrxFieldsWriter& operator=(const NrxFieldsWriter&) = delete;

    // The entry point. A node that is not a field character raises InvalidOperationException
    // "Field delimiter expected.".
    void WriteFldChar(Node& node);
    // Opens a hyperlink element for a shape's own hyperlink.
    void WriteHyperlinkStart(const Drawing::ShapeBase& shape);

    // One counter per output builder: the DOCX writer pushes one when it starts writing into
    // another builder and pops it when it comes back.
    void PushFieldStartCounter() { fieldStartCounters_.push_back(0); }
    // Does nothing when there is none.
    void PopFieldStartCounter();
    // The number of fields whose code is being written into the current builder; 0 without counter.
    [[nodiscard]] int32_t FieldStartCount() const noexcept;
    // Replaces the top counter, making the first one when there is none.
    void SetFieldStartCount(int32_t value);
    [[nodiscard]] bool IsInsideFieldCode() const noexcept { return FieldStartCount() != 0; }
    [[nodiscard]] bool IsInsideField() const noexcept { return !fieldChars_.empty(); }
    // Null when no field is open.
    [[nodiscard]] Fields::FieldChar* TopFieldChar() const noexcept;
    // True while the code of a HYPERLINK field written as a hyperlink element is being visited:
    // the document writers skip the runs they visit then.
    [[nodiscard]] bool SkipThisInline();

    [[nodiscard]] static bool IsHyperlink(const Fields::FieldChar& fieldChar) noexcept;
    // The node before the field end is a shape and the one before it the field's separator.
    [[nodiscard]] static bool IsSingleShapeResult(Fields::Field& field);
    // The field's code holds a field character (or another special character).
    [[nodiscard]] static bool HasNestedField(Fields::Field& field);
    // The field's code holds a node with a tracked insertion or deletion.
    [[nodiscard]] static bool HasFieldCodeRevision(Fields::Field& field);

protected:
    virtual void WriteHyperlinkStart(const String& address, const String& subAddress,
                                     const String& targetFrame, const String& screenTip,
                                     const String& docLocation, bool history) = 0;
    virtual void WriteHyperlinkEnd() = 0;
    // `token` is "begin", "separate" or "end".
    virtual void WriteField(Fields::FieldChar& fieldChar, const String& token) = 0;
    // The field has a separator in its start's parent, its end in the same parent, no revision on
    // the start, an address not beginning with "#", no nested field and no tracked change in its
    // code. False too when the field's structure is broken or it spans more than
    // kMaxHyperlinkFieldNodes nodes. Dialects may add conditions.
    virtual bool CanWriteAsHyperlink(Fields::FieldChar& fieldChar);

    // FieldStart: opens the hyperlink element from the parsed code; FieldEnd: closes it; any other
    // node raises InvalidOperationException "Unknown field char occurred.".
    void WriteHyperlink(Fields::FieldChar& fieldChar);

private:
    struct OpenChar {
        Ref<Fields::FieldChar> fieldChar;
        // CanWriteAsHyperlink of a HYPERLINK start, asked once: the runs of its code ask again.
        int8_t canWriteAsHyperlink = -1;
    };

    [[nodiscard]] bool TopCanWriteAsHyperlink();
    // The field the character belongs to; null when the structure around it is broken or the
    // field spans more nodes than a hyperlink element may (it is then written as characters).
    [[nodiscard]] static Ref<Fields::Field> FindField(Fields::FieldChar& fieldChar);

    std::vector<OpenChar> fieldChars_;
    std::vector<int32_t> fieldStartCounters_;
};

}  // namespace Quiren::Tarnel::WordML
