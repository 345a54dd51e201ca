// The members of the Font and ParagraphFormat facades that read their source's document: its
// revisions view, its style sheet, and the run a font formats. Declared with the facades, which
// sit below the node tree and the style sheet.
#include "base/core/Exceptions.h"
#include "model/formatting/Font.h"
#include "model/formatting/ParagraphFormat.h"
#include "model/formatting/resolution/InlineHelper.h"
#include "model/nodes/DocumentBase.h"
#include "model/nodes/Run.h"
#include "model/styles/Style.h"
#include "model/styles/StyleCollection.h"

namespace Quiren::Tarnel {

namespace {

constexpr char16_t kNotAttached[] = u"This facade is not attached to a document.";

// The checks of the facades' style setters after the null check, in their order.
void CheckStyleFor(const Style* value, const StyleCollection& styles, StyleType type,
                   const char16_t* wrongType) {
    if (value->Collection() != &styles)
        throw ArgumentException(u"This style belongs to a different document.");
    if (value->Type() != type)
        throw ArgumentException(String(std::u16string_view(wrongType)));
}

}  // namespace

AttrValue Font::FetchAttr(int32_t key) const {
    return InlineHelper::FetchAttr(source_, key, ReadView());
}

bool Font::GetBool(int32_t key) const {
    return InlineHelper::GetBool(source_, key);
}

RevisionsView Font::ReadView() const {
    const DocumentBase* document = Document();
    return document ? document->ReadRevisionsView() : RevisionsView::Original;
}

DocumentBase& Font::AttachedDocument() const {
    DocumentBase* document = Document();
    if (!document)
        throw InvalidOperationException(kNotAttached);
    return *document;
}

Style* Font::Style() const {
    const DocumentBase* document = Document();
    return document ? document->Styles()->FetchByIstd(Istd(), StyleCollection::kDefaultParagraphFontIstd)
                    : nullptr;
}

void Font::SetStyle(Tarnel::Style* value) {
    if (!value)
        throw ArgumentNullException(u"value");
    CheckStyleFor(value, *AttachedDocument().Styles(), StyleType::Character,
                  u"This style is not a character style.");
    SetIstd(value->Istd());
}

String Font::StyleName() const {
    (void)AttachedDocument();
    return Style()->Name();
}

void Font::SetStyleName(const String& value) {
    SetStyle(AttachedDocument().Styles()->FetchByName(value));
}

int32_t Font::StyleIdentifier() const {
    (void)AttachedDocument();
    return Style()->StyleIdentifier();
}

void Font::SetStyleIdentifier(int32_t value) {
    SetStyle(AttachedDocument().Styles()->FetchBySti(value));
}

double Font::LineSpacing() const {
    (void)AttachedDocument();
    // FIXME: the rendering font's line spacing (with printer metrics where the document asks for
    // them) once the document has a font provider.
    throw NotSupportedException(u"Measuring fonts is not supported yet.");
}

CharacterCategory Font::GetCharacterCategory() const {
    const auto* run = dynamic_cast<const Run*>(source_);
    if (!run)
        return CharacterCategory::Ascii;
    // The run's own hint, not the one it inherits.
    const AttrValue hint = run->RunPr()->GetDirectAttr(RunPr::kCharacterCategoryHint);
    return GetCharacterCategory(run->Text(),
                                hint.IsNull() ? 0 : static_cast<int32_t>(hint.AsEnum<CharacterCategory>()));
}

StyleCollection* ParagraphFormat::Styles() const {
    const DocumentBase* document = source_->FacadeDocument();
    return document ? document->Styles() : nullptr;
}

StyleCollection& ParagraphFormat::AttachedStyles() const {
    StyleCollection* styles = Styles();
    if (!styles)
        throw InvalidOperationException(kNotAttached);
    return *styles;
}

Style* ParagraphFormat::Style() const {
    StyleCollection* styles = Styles();
    if (!styles)
        return nullptr;
    const DocumentBase* document = styles->Document();
    const RevisionsView view = document && document->NodeType() == NodeType::Document
                                   ? document->ReadRevisionsView()
                                   : RevisionsView::Original;
    const AttrValue direct = source_->GetDirectParaAttr(ParaPr::kIstd, view);
    return styles->FetchByIstd(direct.IsNull() ? Istd() : direct.AsInt32(), StyleCollection::kNormalIstd);
}

void ParagraphFormat::SetStyle(Tarnel::Style* value) {
    if (!value)
        throw ArgumentNullException(u"value");
    CheckStyleFor(value, AttachedStyles(), StyleType::Paragraph, u"This style is not a paragraph style.");
    SetIstd(value->Istd());
}

String ParagraphFormat::StyleName() const {
    (void)AttachedStyles();
    return Style()->Name();
}

void ParagraphFormat::SetStyleName(const String& value) {
    SetStyle(AttachedStyles().FetchByName(value));
}

int32_t ParagraphFormat::StyleIdentifier() const {
    (void)AttachedStyles();
    return Style()->StyleIdentifier();
}

void ParagraphFormat::SetStyleIdentifier(int32_t value) {
    SetStyle(AttachedStyles().FetchBySti(value));
}

bool ParagraphFormat::IsHeading() const {
    const Tarnel::Style* style = Style();
    return style && style->IsHeading();
}

}  // namespace Quiren::Tarnel
