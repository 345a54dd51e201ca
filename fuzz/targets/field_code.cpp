// A field code, parsed twice: as text with the HYPERLINK switch table (the code record's road), and
// as the runs of a field in a document, where U+0013, U+0014 and U+0015 become nested field starts,
// separators and ends (balanced or not), U+000D a new paragraph and U+0007 a run boundary. Every
// argument and switch is read and decoded; odd inputs also write a switch and an argument back
// into the code's runs.
#include "fields/core/Field.h"
#include "fields/core/FieldCode.h"
#include "fields/reference/FieldCodeHyperlink.h"
#include "fields/reference/FieldHyperlink.h"
#include "fuzz/FuzzTarget.h"
#include "model/document/Document.h"
#include "model/nodes/Body.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Run.h"
#include "model/nodes/Section.h"

using namespace Quiren;
using namespace Quiren::Tarnel;
using namespace Quiren::Tarnel::Fields;

namespace {

void ReadAll(FieldCode& code) {
    (void)code.FieldType();
    for (const auto& argument : code.Arguments()) {
        (void)argument->GetNormalizedText();
        (void)argument->GetNormalizedRichText()->ToChunks();
    }
    for (const auto& fieldSwitch : code.Switches())
        (void)fieldSwitch->GetArgumentNormalizedText();
}

// The outer field's start, with the code's characters laid out as runs, fields and paragraphs.
FieldStart* BuildField(Document& doc, const String& text) {
    auto* section = doc.AppendChildForLoad(MakeRef<Section>(&doc));
    auto* body = section->AppendChildForLoad(MakeRef<Body>(&doc));
    Paragraph* paragraph = body->AppendChildForLoad(MakeRef<Paragraph>(&doc));
    FieldStart* start = paragraph->AppendChildForLoad(MakeRef<FieldStart>(&doc, FieldType::FieldHyperlink));
    std::u16string run;
    const auto flush = [&] {
        if (!run.empty())
            paragraph->AppendChildForLoad(MakeRef<Run>(&doc, String(run)));
        run.clear();
    };
    for (char16_t c : text.View()) {
        switch (c) {
            case u'\x13':
                flush();
                paragraph->AppendChildForLoad(MakeRef<FieldStart>(&doc, FieldType::FieldRef));
                break;
            case u'\x14':
                flush();
                paragraph->AppendChildForLoad(MakeRef<FieldSeparator>(&doc, FieldType::FieldRef));
                break;
            case u'\x15':
                flush();
                paragraph->AppendChildForLoad(MakeRef<FieldEnd>(&doc, FieldType::FieldRef, true));
                break;
            case u'\r':
                flush();
                paragraph = body->AppendChildForLoad(MakeRef<Paragraph>(&doc));
                break;
            case u'\x07':
                flush();
                break;
            default:
                run.push_back(c);
        }
    }
    flush();
    paragraph->AppendChildForLoad(MakeRef<FieldSeparator>(&doc, FieldType::FieldHyperlink));
    paragraph->AppendChildForLoad(MakeRef<FieldEnd>(&doc, FieldType::FieldHyperlink, true));
    return start;
}

}  // namespace

QUIREN_FUZZ_TARGET(field_code) {
    const String text = Fuzz::TextFromBytes(input);
    const FieldHyperlink provider;
    Ref<FieldCode> parsed = FieldCode::Create(text, &provider);
    ReadAll(*parsed);
    (void)FieldCodeHyperlink::Parse(text).ToFieldCodeString();

    auto doc = MakeRef<Document>(false);
    FieldStart* start = BuildField(*doc, text);
    auto field = MakeRef<FieldHyperlink>(FieldBundle::GetFieldBundle(*start));
    FieldCode* code = field->FieldCodeCache();
    ReadAll(*code);
    if (input.empty() || (input.back() & 1) == 0)
        return;
    code->SetSwitch(u"\\o", u"tip \"x\"");
    code->SetArgument(1, u"a b");
    ReadAll(*code);
}
