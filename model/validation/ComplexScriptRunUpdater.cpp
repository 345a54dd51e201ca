#include "model/validation/ComplexScriptRunUpdater.h"

#include <array>
#include <vector>

#include "model/fonts/FontInfo.h"
#include "model/fonts/FontInfoCollection.h"
#include "model/formatting/Font.h"
#include "model/formatting/RunPr.h"
#include "model/nodes/CompositeNode.h"
#include "model/nodes/DocumentBase.h"
#include "model/nodes/Run.h"
#include "model/validation/ValidationFonts.h"
#include "text/fonts/sfnt/FontUnicodeRanges.h"

namespace Quiren::Tarnel {
namespace {

using CharacterInfo = ComplexScriptRunUpdater::CharacterInfo;

constexpr std::array<CharacterInfo, 7> kScripts = {{
    {0x0D80, 0x0DFF, 1115, u"Iskoola Pota", true},
    {0x0E00, 0x0E7F, 1054, u"Angsana New", true},
    {0x1800, 0x18FF, 2128, u"Mongolian Baiti", true},
    {0x1200, 0x137F, 0, u"Nyala", false},
    {0x16A0, 0x16FF, 0, u"Segoe UI Historic", false},
    {0x1780, 0x17FF, 0, u"DaunPenh", false},
    {0x2060, 0x2060, 0, u"Segoe UI Symbol", false},
}};
constexpr CharacterInfo kEmoji = {0x1F600, 0x1F64F, 0, u"Segoe UI Emoji", false};

constexpr bool IsHigh(char16_t ch) noexcept {
    return ch >= 0xD800 && ch <= 0xDBFF;
}
constexpr bool IsLow(char16_t ch) noexcept {
    return ch >= 0xDC00 && ch <= 0xDFFF;
}
constexpr int32_t ToCodePoint(char16_t high, char16_t low) noexcept {
    return 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
}

struct Piece {
    int32_t start;
    int32_t length;
    const CharacterInfo* entry;
};

// The value the run shows: its own, else what it inherits.
AttrValue Resolved(const Run& run, int32_t key) {
    AttrValue value = run.RunPr()->GetDirectAttr(key);
    return value.IsNull() ? run.FetchInheritedRunAttr(key) : value;
}

void UpdateComplexScriptFormatting(Run& run) {
    static constexpr std::array<std::pair<int32_t, int32_t>, 3> kPairs = {
        {{RunPr::kSizeBi, RunPr::kSize}, {RunPr::kBoldBi, RunPr::kBold}, {RunPr::kItalicBi, RunPr::kItalic}}};
    for (auto [complexKey, generalKey] : kPairs) {
        AttrValue general = Resolved(run, generalKey);
        if (!(Resolved(run, complexKey) == general))
            run.RunPr()->SetAttr(complexKey, general);
    }
}

bool IsLacking(const Run& run, const String& fontName, int32_t codePoint, const String& character) {
    DocumentBase* document = run.Document();
    if (!document)
        return true;
    if (Fonts::FontInfoCollection* fonts = document->FontInfos())
        if (Fonts::FontInfo* info = fonts->Item(fontName)) {
            Ref<Quiren::Fonts::FontUnicodeRanges> ranges = info->GetUnicodeRanges();
            if (ranges && (ranges->Range1() | ranges->Range2() | ranges->Range3() | ranges->Range4()) != 0)
                return !ranges->IsCharInFunctionalRange(codePoint);
        }
    IValidationFonts* fonts = GetValidationFonts();
    return !fonts || !fonts->HasGlyphs(*document, fontName, character);
}

void ForceRunAttributes(Run& run, const CharacterInfo& entry) {
    const bool wasComplexScript = run.Font()->ComplexScript();
    if (entry.SetComplexScript) {
        if (!wasComplexScript)
            UpdateComplexScriptFormatting(run);
        run.RunPr()->SetAttr(RunPr::kComplexScript, AttrValue::FromBoolEx(AttrBoolEx::FromBool(true)));
    }
    if (entry.Language != 0)
        run.RunPr()->SetAttr(RunPr::kLocaleIdBi, AttrValue::FromInt32(entry.Language));
    const String fontName(std::u16string_view(entry.FontName));
    Font& font = *run.Font();
    if (font.Name() == fontName)
        return;
    const String& text = run.Text();
    if (text.IsEmpty())
        return;
    // The first character, whole when it is a surrogate pair.
    int32_t length = 1;
    int32_t codePoint = text[0];
    if (text.Length() > 1 && IsHigh(text[0]) && IsLow(text[1])) {
        length = 2;
        codePoint = ToCodePoint(text[0], text[1]);
    }
    const String tested = wasComplexScript ? font.NameBi() : font.Name();
    if (IsLacking(run, tested, codePoint, text.Substring(0, length)))
        font.SetName(fontName);
}

}  // namespace

const CharacterInfo* ComplexScriptRunUpdater::FindScript(char16_t ch) noexcept {
    for (const CharacterInfo& entry : kScripts)
        if (ch >= entry.FromCharCode && ch <= entry.ToCharCode)
            return &entry;
    return nullptr;
}

const CharacterInfo* ComplexScriptRunUpdater::FindEmoji(int32_t codePoint) noexcept {
    return codePoint >= kEmoji.FromCharCode && codePoint <= kEmoji.ToCharCode ? &kEmoji : nullptr;
}

void ComplexScriptRunUpdater::DoProcess(Run& run) {
    const String text = run.Text();
    const int32_t length = text.Length();
    // One pass over the text collects the stretches; cutting the run again and again would copy
    // its rest each time.
    std::vector<Piece> pieces;
    for (int32_t i = 0; i < length;) {
        const CharacterInfo* entry = nullptr;
        int32_t width = 1;
        bool pairFound = false;
        if (i + 1 < length && IsHigh(text[i]) && IsLow(text[i + 1])) {
            entry = FindEmoji(ToCodePoint(text[i], text[i + 1]));
            pairFound = entry != nullptr;
        }
        if (pairFound)
            width = 2;
        else
            entry = FindScript(text[i]);
        if (pieces.empty() || pieces.back().entry != entry)
            pieces.push_back({i, 0, entry});
        pieces.back().length += width;
        i += width;
    }
    if (pieces.empty() || (pieces.size() == 1 && !pieces.front().entry))
        return;
    CompositeNode* parent = run.ParentNode();
    if (pieces.size() > 1) {
        if (!parent)
            return;  // nowhere to put the pieces
        for (size_t i = 0; i + 1 < pieces.size(); ++i) {
            auto piece = MakeRef<Run>(run.Document(), text.Substring(pieces[i].start, pieces[i].length),
                                      AttrCollection::Clone(*run.RunPr()));
            parent->InsertBefore(piece.Get(), &run);
            if (pieces[i].entry)
                ForceRunAttributes(*piece, *pieces[i].entry);
        }
        run.SetText(text.Substring(pieces.back().start, pieces.back().length));
    }
    if (pieces.back().entry)
        ForceRunAttributes(run, *pieces.back().entry);
}

}  // namespace Quiren::Tarnel
