#include "formats/docx/reader/DocxFfDataReader.h"

#include "fields/reference/FormFieldPr.h"
#include "formats/wordml/DocxEnum.h"
#include "formats/wordml/NrxXmlReader.h"

namespace Quiren::Tarnel::Docx {

using WordML::NrxXmlReader;

namespace {

// "helpText" and "statusText": the value and whether it is the field's own text (type "text") or
// the name of an AutoText entry (any other type). Meeting the element makes the text the field's
// own until a type says otherwise.
void ReadOwnText(NrxXmlReader& xml, bool& own, String& text) {
    own = true;
    xml.MoveToElement();
    while (xml.MoveToNextAttribute()) {
        const String name = xml.LocalName();
        if (name == u"type")
            own = xml.Value() == u"text";
        else if (name == u"val")
            text = xml.Value();
    }
    xml.MoveToElement();
}

// An absent value reads as the empty text: the record refuses null.
String ValOrEmpty(NrxXmlReader& xml) {
    String value = xml.ReadVal();
    return value.IsNull() ? String(u"") : value;
}

}  // namespace

void DocxFfDataReader::Read(NrxXmlReader& xml, Saving::OoxmlComplianceInfo* compliance) {
    Ref<Fields::FormFieldPr> formFieldPr = MakeRef<Fields::FormFieldPr>();
    const String elementName = xml.LocalName();
    while (xml.ReadChild(elementName)) {
        const String local = xml.LocalName();
        if (local == u"name") {
            formFieldPr->SetName(ValOrEmpty(xml));
        } else if (local == u"enabled") {
            formFieldPr->SetEnabled(xml.ReadBoolVal());
        } else if (local == u"calcOnExit") {
            formFieldPr->SetCalcOnExit(xml.ReadBoolVal());
        } else if (local == u"entryMacro") {
            formFieldPr->SetEntryMacro(ValOrEmpty(xml));
        } else if (local == u"exitMacro") {
            formFieldPr->SetExitMacro(ValOrEmpty(xml));
        } else if (local == u"helpText" || local == u"statusText") {
            const bool help = local == u"helpText";
            bool own = false;
            String text = help ? formFieldPr->HelpText() : formFieldPr->StatusText();
            ReadOwnText(xml, own, text);
            if (help) {
                formFieldPr->SetOwnHelpText(own);
                formFieldPr->SetHelpText(text.IsNull() ? String(u"") : text);
            } else {
                formFieldPr->SetOwnStatusText(own);
                formFieldPr->SetStatusText(text.IsNull() ? String(u"") : text);
            }
        } else if (local == u"textInput") {
            ReadTextInput(xml, *formFieldPr);
            continue;
        } else if (local == u"checkBox") {
            ReadCheckBox(xml, *formFieldPr, compliance);
            continue;
        } else if (local == u"ddList") {
            ReadDropDownList(xml, *formFieldPr);
            continue;
        } else {
            xml.IgnoreElement();
            continue;
        }
        xml.IgnoreElementNoWarn();
    }
    xml.PushFormFieldPr(formFieldPr);
}

void DocxFfDataReader::ReadTextInput(NrxXmlReader& xml, Fields::FormFieldPr& formFieldPr) {
    const String elementName = xml.LocalName();
    while (xml.ReadChild(elementName)) {
        const String local = xml.LocalName();
        if (local == u"type") {
            formFieldPr.SetTextInputType(static_cast<Fields::TextFormFieldType>(
                WordML::DocxEnum::DocxToTextFormFieldType(xml.ReadVal())));
        } else if (local == u"default") {
            formFieldPr.SetTextInputDefault(ValOrEmpty(xml));
        } else if (local == u"maxLength") {
            formFieldPr.SetTextInputMaxLength(xml.ReadIntVal());
        } else if (local == u"format") {
            formFieldPr.SetTextInputFormat(ValOrEmpty(xml));
        } else {
            xml.IgnoreElement();
            continue;
        }
        xml.IgnoreElementNoWarn();
    }
}

void DocxFfDataReader::ReadCheckBox(NrxXmlReader& xml, Fields::FormFieldPr& formFieldPr,
                                    Saving::OoxmlComplianceInfo* compliance) {
    const String elementName = xml.LocalName();
    while (xml.ReadChild(elementName)) {
        const String local = xml.LocalName();
        if (local == u"size") {
            formFieldPr.SetCheckBoxSizeAuto(false);
            formFieldPr.SetCheckBoxSizeHalfPoints(xml.ReadValAsHalfPoints(compliance));
        } else if (local == u"sizeAuto") {
            formFieldPr.SetCheckBoxSizeAuto(xml.ReadBoolVal());
        } else if (local == u"default") {
            formFieldPr.SetCheckBoxDefault(xml.ReadBoolVal());
        } else if (local == u"checked") {
            formFieldPr.SetCheckBoxChecked(xml.ReadBoolVal());
        } else {
            xml.IgnoreElement();
            continue;
        }
        xml.IgnoreElementNoWarn();
    }
}

void DocxFfDataReader::ReadDropDownList(NrxXmlReader& xml, Fields::FormFieldPr& formFieldPr) {
    const String elementName = xml.LocalName();
    while (xml.ReadChild(elementName)) {
        const String local = xml.LocalName();
        if (local == u"default") {
            formFieldPr.SetDropDownDefault(xml.ReadIntVal());
        } else if (local == u"result") {
            formFieldPr.SetDropDownResult(xml.ReadIntVal());
        } else if (local == u"listEntry") {
            const String value = xml.ReadVal();
            // Items past the drop-down's limit are dropped, like the editor drops them.
            if (formFieldPr.DropDownItems().Count() < Fields::DropDownItemCollection::kMaxItems)
                formFieldPr.DropDownItems().Add(value.IsNull() ? String(u"") : value);
        } else {
            xml.IgnoreElement();
            continue;
        }
        xml.IgnoreElementNoWarn();
    }
}

}  // namespace Quiren::Tarnel::Docx
