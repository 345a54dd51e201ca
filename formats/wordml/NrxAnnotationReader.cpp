#include "formats/wordml/NrxAnnotationReader.h"

#include <algorithm>
#include <array>

#include "base/core/StringBuilder.h"
#include "formats/wordml/NrxAnnotation.h"
#include "formats/wordml/NrxParaPrReaderBase.h"
#include "formats/wordml/NrxReaderBases.h"
#include "model/formatting/FormatRevision.h"
#include "model/formatting/ParaPr.h"
#include "model/formatting/RunPr.h"
#include "model/revisions/ParagraphNumberRevision.h"

namespace Quiren::Tarnel::WordML {
namespace {

// "%", level digit, ":", value digit, ":", style digit, ":".
constexpr int32_t kGroupLength = 7;

// What a run keeps of its own through a change record: its revision marks and save ids.
constexpr std::array<int32_t, 6> kKeptRunKeys = {WordAttrCollection::kInsertRevisionKey,
                                                 WordAttrCollection::kDeleteRevisionKey,
                                                 WordAttrCollection::kMoveFromRevisionKey,
                                                 WordAttrCollection::kMoveToRevisionKey,
                                                 RunPr::kRsidR,
                                                 RunPr::kRsidRPr};

// What a paragraph keeps of its own through a change record: its numbering change and save id.
constexpr std::array<int32_t, 2> kKeptParaKeys = {ParaPr::kNumberRevision, ParaPr::kRsidP};

// Moves each key the current properties hold back into the target.
template <size_t N>
void MoveBack(AttrCollection& current, AttrCollection& target, const std::array<int32_t, N>& keys) {
    for (int32_t key : keys) {
        if (!current.ContainsKey(key))
            continue;
        target.SetAttr(key, current.GetDirectAttr(key));
        current.Remove(key);
    }
}

}  // namespace

void NrxAnnotationReader::ReadParaPr(NrxDocumentReaderBase& reader, ParaPr& target, RunPr& runPr,
                                     const NrxAnnotation& annotation) const {
    Ref<ParaPr> current = AttrCollection::Clone(target);
    target.Clear();
    (void)paraPrReader_.Read(reader, target, runPr);
    MoveBack(*current, target, kKeptParaKeys);
    // FIXME: the change's date joins the record once format revisions carry one.
    target.SetFormatRevision(MakeRef<FormatRevision>(current, annotation.Author()));
}

void NrxAnnotationReader::ReadRunPr(NrxDocumentReaderBase& reader, RunPr& target,
                                    const NrxAnnotation& annotation) const {
    Ref<RunPr> current = AttrCollection::Clone(target);
    target.Clear();
    runPrReader_.Read(reader, target);
    target.Remove(WordAttrCollection::kInsertRevisionKey);
    MoveBack(*current, target, kKeptRunKeys);
    // FIXME: the change's date joins the record once format revisions carry one.
    target.SetFormatRevision(MakeRef<FormatRevision>(current, annotation.Author()));
}

String NrxAnnotationReader::ReadOriginal(Revisions::ParagraphNumberRevision& revision,
                                         const String& original) {
    Array<int32_t>& locations = revision.NumberLocations();
    Array<int32_t>& values = revision.NumberValues();
    Array<int32_t>& styles = revision.NumberStyles();
    const int32_t levels = std::min({locations.Length(), values.Length(), styles.Length()});
    const int32_t length = original.IsNull() ? 0 : original.Length();
    StringBuilder format;
    int32_t position = 0;
    for (int32_t group = 0; group < levels && length - position >= kGroupLength && original[position] == u'%';
         ++group) {
        // Level digit 1 is the placeholder of level 0 (character code 0).
        format.Append(static_cast<char16_t>(original[position + 1] - u'1'));
        locations[group] = format.Length();
        values[group] = original[position + 3] - u'0';
        styles[group] = original[position + 5] - u'0';
        position += kGroupLength;
        if (position < length && original[position] != u'%')
            format.Append(original[position++]);
    }
    String result = format.ToString();
    revision.SetNumberFormat(result);
    return result;
}

}  // namespace Quiren::Tarnel::WordML
