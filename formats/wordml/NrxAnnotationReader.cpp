#include "formats/wordml/NrxAnnotationReader.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "base/core/StringBuilder.h"
#include "formats/wordml/NrxAnnotation.h"
#include "formats/wordml/NrxParaPrReaderBase.h"
#include "formats/wordml/NrxReaderBases.h"
#include "model/formatting/FormatRevision.h"
#include "model/formatting/ParaPr.h"
#include "model/formatting/RunPr.h"
#include "model/revisions/records/ParagraphNumberRevision.h"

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

// The values of the keys the properties hold, the very objects: records stay shared.
template <size_t N>
std::vector<std::pair<int32_t, AttrValue>> KeptValues(const AttrCollection& source,
                                                      const std::array<int32_t, N>& keys) {
    std::vector<std::pair<int32_t, AttrValue>> kept;
    for (int32_t key : keys)
        if (source.ContainsKey(key))
            kept.emplace_back(key, source.GetDirectAttr(key));
    return kept;
}

// Puts the kept values back into the target and takes them out of the changed properties.
void MoveBack(const std::vector<std::pair<int32_t, AttrValue>>& kept, AttrCollection& current,
              AttrCollection& target) {
    for (const auto& [key, value] : kept) {
        target.SetAttr(key, value);
        current.Remove(key);
    }
}

}  // namespace

void NrxAnnotationReader::ReadParaPr(NrxDocumentReaderBase& reader, ParaPr& target, RunPr& runPr,
                                     const NrxAnnotation& annotation) const {
    Ref<ParaPr> current = AttrCollection::Clone(target);
    const auto kept = KeptValues(target, kKeptParaKeys);
    target.Clear();
    (void)paraPrReader_.Read(reader, target, runPr);
    MoveBack(kept, *current, target);
    target.SetFormatRevision(MakeRef<FormatRevision>(current, annotation.Author(), annotation.Date()));
}

void NrxAnnotationReader::ReadRunPr(NrxDocumentReaderBase& reader, RunPr& target,
                                    const NrxAnnotation& annotation) const {
    Ref<RunPr> current = AttrCollection::Clone(target);
    const auto kept = KeptValues(target, kKeptRunKeys);
    target.Clear();
    runPrReader_.Read(reader, target);
    target.Remove(WordAttrCollection::kInsertRevisionKey);
    MoveBack(kept, *current, target);
    target.SetFormatRevision(MakeRef<FormatRevision>(current, annotation.Author(), annotation.Date()));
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
