// Writes a run attribute collection as "w:rPr" for both DOCX and WordprocessingML 2003, with the
// tracked formatting change "w:rPrChange" and, for the runs of equations, the Office Math run
// properties "m:rPr". Keeps no state: all output goes to the context's builder. The dialects say
// when math run properties are written and how a math line break is.
#pragma once

#include <cstdint>
#include <optional>

#include "base/core/Object.h"
#include "base/core/String.h"

namespace Quiren::Tarnel {
class ComplexFontName;
class FarEastLayout;
class RunPr;
}  // namespace Quiren::Tarnel
namespace Quiren::Tarnel::Math {
class MathLineBreak;
}

namespace Quiren::Tarnel::Drawing::Core::Dml::Themes {
class IThemeProvider;
}

namespace Quiren::Tarnel::WordML {

class INrxWriterContext;
class NrxXmlBuilder;

class NrxRunPrWriterBase {
public:
    using IThemeProvider = Drawing::Core::Dml::Themes::IThemeProvider;

    virtual ~NrxRunPrWriterBase() = default;

    // Runs, other inline nodes and paragraph marks; `wrap` opens "w:pPr" around "w:rPr" (the
    // caller closes it). False when nothing was written.
    bool WriteForNodes(const RunPr* runPr, const Object* owner, bool wrap, INrxWriterContext& context) const;
    // Styles, document defaults and list levels: no "w:rStyle", and the change has identifier 0.
    bool WriteForStyles(const RunPr* runPr, const Object* owner, INrxWriterContext& context) const;
    // Opens "w:rPr" (after "w:pPr" when `wrap`) and writes its content; the caller closes them.
    bool WriteStart(const RunPr* runPr, const Object* owner, bool writeStyle, bool wrap, bool force,
                    INrxWriterContext& context, bool oldAttributes) const;

    // "m:rPr" with the math flags, script, style, line break and alignment point of the run
    // properties; nothing for an empty collection.
    void WriteMathPr(INrxWriterContext& context, const RunPr& runPr) const;
    // "w:eastAsianLayout" (DOCX) or "w:asianLayout" (2003) with all its attributes.
    static void WriteFarEastLayout(NrxXmlBuilder& builder, const FarEastLayout& layout, bool isDocx);

    [[nodiscard]] static String GetLang(int32_t localeId, bool isDocx);
    // The name of a named font; null for null or a theme font.
    [[nodiscard]] static String GetFontNameOrNull(const ComplexFontName* value);
    // The theme slot's token of a theme font; null for null or a named font.
    [[nodiscard]] static String GetThemeNameOrNull(const ComplexFontName* value);
    // 0 and 1 as they are; 128 nothing; 129 the inverse of what the owner inherits for the key, or
    // nothing without an owner. Others raise InvalidOperationException "Unknown BoolEx value.".
    [[nodiscard]] static std::optional<bool> BoolExToBool(int32_t value, const Object* owner, int32_t key);

protected:
    // Whether the run properties of math runs get "m:rPr" in this context.
    [[nodiscard]] virtual bool IsWriteMathPr(INrxWriterContext& context) const = 0;
    virtual void WriteMathLineBreak(const Math::MathLineBreak& lineBreak, NrxXmlBuilder& builder) const = 0;
    // The theme that resolves theme fonts for WordprocessingML 2003: the document's theme.
    [[nodiscard]] virtual const IThemeProvider* ThemeOf(INrxWriterContext& context) const;

private:
    bool WriteWithRevision(const RunPr& runPr, const Object* owner, bool writeStyle, bool wrap,
                           INrxWriterContext& context, bool isStyle) const;
};

}  // namespace Quiren::Tarnel::WordML
