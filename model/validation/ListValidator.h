// Brings a document's list tables into the shape every writer expects before a save: list ids
// 1..n in collection order (paragraphs, paragraph styles and the former formatting of paragraph
// format changes re-pointed), one definition per definition id, definitions sorted by id, bullet
// levels without level placeholders, no custom number style where the target cannot store one,
// list-style links that lead somewhere, durable ids used once. The changes stay after the save.
//
// The list collection and the save information are the caller's and outlive the validator.
#pragma once

#include "base/core/String.h"
#include "model/warnings/WarningSource.h"
#include "model/warnings/WarningType.h"

namespace Quiren::Tarnel {
class DocumentBase;
class IWarningCallback;
class Paragraph;
class ParaPr;
class SaveInfo;
}  // namespace Quiren::Tarnel

namespace Quiren::Tarnel::Lists {
class ListCollection;
}

namespace Quiren::Tarnel {

class ListValidator {
public:
    // `saveInfo` null: no target, so no format limits and no compliance marks.
    ListValidator(Lists::ListCollection& lists, SaveInfo* saveInfo, IWarningCallback* callback);
    ListValidator(const ListValidator&) = delete;
    ListValidator& operator=(const ListValidator&) = delete;

    [[nodiscard]] bool IsTranslationRequired() const noexcept { return translationRequired_; }

    // Re-points the list ids of the paragraph styles.
    void VisitDocumentStart(DocumentBase& document);
    // Re-points the paragraph's list id and that of its format change's former formatting.
    void VisitParagraphStart(Paragraph& paragraph);
    // Renumbers the lists and repairs the definitions; runs after the other validators' ends.
    void VisitDocumentEnd();

    // Whether the save's target stores custom number styles.
    [[nodiscard]] bool IsCustomNumberStyleSupported() const;

private:
    void TranslateListId(ParaPr& paraPr) const;
    void RemoveRepeatedDefinitions();
    void ValidateListDefs();
    void CheckDurableIds();
    void Warn(WarningType type, const String& text) const;

    Lists::ListCollection& lists_;
    SaveInfo* saveInfo_;
    IWarningCallback* callback_;
    bool translationRequired_ = false;
};

}  // namespace Quiren::Tarnel
