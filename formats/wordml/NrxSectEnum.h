// Section-level model values to the tokens of WordprocessingML and back, for DOCX and
// WordprocessingML 2003: readers accept both spellings, writers take an is-DOCX flag where the two
// differ. Nothing fails but HeaderFooterTypeToXml: unknown or null tokens read as the map's
// default, values without a token write "" (which the writers leave out).
#pragma once

#include "base/core/String.h"
#include "model/formatting/NoteEnums.h"
#include "model/formatting/SectionEnums.h"
#include "model/nodes/StoryType.h"

namespace Quiren::Tarnel::WordML {

class NrxSectEnum {
public:
    NrxSectEnum() = delete;

    // Default NewPage.
    [[nodiscard]] static SectionStart XmlToSectionStart(const String& token);
    [[nodiscard]] static String SectionStartToXml(SectionStart value, bool isDocx);
    // Default Top.
    [[nodiscard]] static PageVerticalAlignment XmlToPageVerticalAlignment(const String& token);
    [[nodiscard]] static String PageVerticalAlignmentToXml(PageVerticalAlignment value);
    // Default Portrait.
    [[nodiscard]] static Tarnel::Orientation XmlToOrientation(const String& token);
    [[nodiscard]] static String OrientationToXml(Tarnel::Orientation value);
    // Default Default, which writes "".
    [[nodiscard]] static SectionLayoutMode XmlToDocGridType(const String& token);
    [[nodiscard]] static String DocGridTypeToXml(SectionLayoutMode value, bool isDocx);
    // Default RestartPage.
    [[nodiscard]] static LineNumberRestartMode XmlToLineNumberRestartMode(const String& token);
    [[nodiscard]] static String LineNumberRestartModeToXml(LineNumberRestartMode value, bool isDocx);
    // Default Hyphen.
    [[nodiscard]] static ChapterPageSeparator XmlToChapterPageSeparator(const String& token);
    [[nodiscard]] static String ChapterPageSeparatorToXml(ChapterPageSeparator value, bool isDocx);
    // Default AllPages.
    [[nodiscard]] static PageBorderAppliesTo XmlToPageBorderAppliesTo(const String& token);
    [[nodiscard]] static String PageBorderAppliesToToXml(PageBorderAppliesTo value, bool isDocx);
    // Default PageEdge.
    [[nodiscard]] static PageBorderDistanceFrom XmlToPageBorderDistanceFrom(const String& token);
    [[nodiscard]] static String PageBorderDistanceFromToXml(PageBorderDistanceFrom value);
    // Default BottomOfPage.
    [[nodiscard]] static Notes::FootnotePosition XmlToFootnotePosition(const String& token);
    [[nodiscard]] static String FootnotePositionToXml(Notes::FootnotePosition value, bool isDocx);
    // Default EndOfDocument.
    [[nodiscard]] static Notes::EndnotePosition XmlToEndnotePosition(const String& token);
    [[nodiscard]] static String EndnotePositionToXml(Notes::EndnotePosition value, bool isDocx);
    // Default Continuous, which (being the default) writes "".
    [[nodiscard]] static Notes::FootnoteNumberingRule XmlToNoteNumberingRule(const String& token);
    [[nodiscard]] static String NoteNumberingRuleToXml(Notes::FootnoteNumberingRule value, bool isDocx);
    // "even" and "first" by kind; anything else (also null) the primary header or footer.
    [[nodiscard]] static HeaderFooterType XmlToHeaderFooterType(const String& token, bool isHeader);
    // The primary ones write "default" (DOCX) or "odd" (2003); a value outside the six raises
    // InvalidOperationException "Unknown header footer type.".
    [[nodiscard]] static String HeaderFooterTypeToXml(HeaderFooterType value, bool isDocx);
};

}  // namespace Quiren::Tarnel::WordML
