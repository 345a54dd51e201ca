#include "model/validation/RunPrValidator.h"

#include <array>

#include "model/document/Document.h"
#include "model/formatting/ComplexFontName.h"
#include "model/formatting/FormatRevision.h"
#include "model/formatting/RunPr.h"
#include "model/lists/ListCollection.h"
#include "model/lists/ListDef.h"
#include "model/lists/ListLevel.h"
#include "model/lists/ListLevelCollection.h"
#include "model/nodes/Inline.h"
#include "model/nodes/Paragraph.h"
#include "model/styles/Style.h"
#include "model/styles/StyleCollection.h"
#include "model/themes/Theme.h"
#include "model/themes/ThemeFonts.h"

namespace Quiren::Tarnel {

namespace {

constexpr std::array<int32_t, 4> kFontNameKeys = {RunPr::kNameAscii, RunPr::kNameBi, RunPr::kNameFarEast,
                                                  RunPr::kNameOther};

class FontNameCollector {
public:
    FontNameCollector(const Themes::Theme* theme, RunPrValidator::FontNameSet& names) noexcept
        : theme_(theme), names_(names) {}

    void Collect(const RunPr* runPr) {
        if (!runPr)
            return;
        CollectOwn(*runPr);
        if (const FormatRevision* revision = runPr->FormatRevision())
            if (const auto* revised = dynamic_cast<const RunPr*>(revision->RevPr()))
                CollectOwn(*revised);
    }

private:
    void CollectOwn(const RunPr& runPr) {
        for (int32_t key : kFontNameKeys) {
            if (!runPr.ContainsKey(key))
                continue;
            const auto* name = dynamic_cast<const ComplexFontName*>(runPr.GetDirectAttr(key).GetObject());
            String resolved = ComplexFontName::Resolve(name, theme_);
            if (!String::IsNullOrEmpty(resolved))
                names_.insert(resolved);
        }
    }

    const Themes::Theme* theme_;  // not owned: the document's, or null
    RunPrValidator::FontNameSet& names_;
};

// The theme's fonts, minor then major, each Latin, East Asian and complex script.
void AddThemeFonts(const Themes::Theme& theme, RunPrValidator::FontNameSet& names) {
    for (const Themes::ThemeFonts* fonts : {theme.MinorFonts(), theme.MajorFonts()}) {
        if (!fonts)
            continue;
        for (const String& name : {fonts->Latin(), fonts->EastAsian(), fonts->ComplexScript()})
            if (!String::IsNullOrEmpty(name))
                names.insert(name);
    }
}

}  // namespace

void RunPrValidator::Execute(Document& document, FontNameSet* usedFontNames) {
    if (!usedFontNames)
        return;
    FontNameCollector collector(document.ThemeIfAny(), *usedFontNames);
    for (Node* node = document.FirstChild(); node; node = node->NextPreOrder(&document)) {
        if (auto* inlineNode = dynamic_cast<Inline*>(node))
            collector.Collect(inlineNode->RunPr());
        else if (auto* paragraph = dynamic_cast<Paragraph*>(node))
            collector.Collect(paragraph->ParagraphBreakRunPr());
    }
    StyleCollection& styles = *document.Styles();
    collector.Collect(styles.DefaultRunPr());
    for (int32_t i = 0; i < styles.Count(); ++i)
        collector.Collect(styles.Item(i)->RunPr());
    for (const Ref<Lists::ListDef>& definition : document.Lists()->ListDefs()) {
        Lists::ListLevelCollection* levels = definition->Levels();
        for (int32_t i = 0; levels && i < levels->Count(); ++i)
            collector.Collect(levels->Item(i)->RunPr());
    }
    if (const Themes::Theme* theme = document.ThemeIfAny())
        AddThemeFonts(*theme, *usedFontNames);
    usedFontNames->insert(RunPr::DefaultNameAscii());
}

}  // namespace Quiren::Tarnel
