// The note properties element of one kind of note ("w:footnotePr" or "w:endnotePr") from a
// collection holding note options: a section's properties, or the document-level options, which
// also carry the document's separator notes. The dialects write the separators and name number
// formats; the element itself is shared. Nothing here fails on data: a value without a token is
// left out.
#pragma once

#include <array>
#include <cstdint>

#include "base/core/String.h"
#include "model/numbering/NumberStyle.h"

namespace Quiren::Tarnel {
class AttrCollection;
}
namespace Quiren::Tarnel::Notes {
class FootnoteSeparator;
}

namespace Quiren::Tarnel::WordML {

class INrxWriterContext;

class NrxFootnotesWriter {
public:
    static constexpr int32_t kFootnotes = 0;
    static constexpr int32_t kEndnotes = 1;

    // `noteKind` kFootnotes or kEndnotes; `hasFootnotes`: the document has notes of that kind
    // (separators are written only then). The context must outlive the writer.
    NrxFootnotesWriter(int32_t noteKind, bool hasFootnotes, INrxWriterContext& context) noexcept
        : noteKind_(noteKind), hasFootnotes_(hasFootnotes), context_(context) {}
    virtual ~NrxFootnotesWriter() = default;
    NrxFootnotesWriter(const NrxFootnotesWriter&) = delete;
    NrxFootnotesWriter& operator=(const NrxFootnotesWriter&) = delete;

    [[nodiscard]] bool IsEndnote() const noexcept { return noteKind_ == kEndnotes; }
    [[nodiscard]] bool HasFootnotes() const noexcept { return hasFootnotes_; }

    // Writes the element when an option differs from its default or a separator is to be written;
    // `writeSeparators` for the document-level element only.
    void WriteFootnotePr(const AttrCollection& pr, bool writeSeparators);
    void WriteFootnotePrElement(const AttrCollection& pr);
    [[nodiscard]] String GetPositionValueForXml(const AttrCollection& pr) const;
    [[nodiscard]] bool HasOptionsToWrite(const AttrCollection& pr) const;

protected:
    // One separator note in the dialect's form; nothing for null.
    virtual void WriteSeparator(Notes::FootnoteSeparator* separator) = 0;
    [[nodiscard]] virtual String NumberStyleToXml(NumberStyle value) = 0;
    [[nodiscard]] INrxWriterContext& Context() const noexcept { return context_; }

private:
    void PrepareOptionKeys() noexcept;
    void PrepareSeparators(bool writeSeparators);

    int32_t noteKind_;
    bool hasFootnotes_;
    INrxWriterContext& context_;
    int32_t positionKey_ = 0;
    int32_t restartRuleKey_ = 0;
    int32_t startNumberKey_ = 0;
    int32_t numberStyleKey_ = 0;
    // Borrowed from the document's separator collection for one write.
    std::array<Notes::FootnoteSeparator*, 3> separators_{};
};

}  // namespace Quiren::Tarnel::WordML
