#include "model/nodes/FootnoteOptions.h"

namespace Quiren::Tarnel::Notes {

int32_t NoteOptions::StartNumber() const {
    return Fetch(NoteKeys().startNumber).AsInt32();
}

void NoteOptions::SetStartNumber(int32_t value) {
    Set(NoteKeys().startNumber, AttrValue::FromInt32(value));
}

FootnoteNumberingRule NoteOptions::RestartRule() const {
    return Fetch(NoteKeys().restartRule).AsEnum<FootnoteNumberingRule>();
}

void NoteOptions::SetRestartRule(FootnoteNumberingRule value) {
    Set(NoteKeys().restartRule, AttrValue::FromEnum(value));
}

Tarnel::NumberStyle NoteOptions::NumberStyle() const {
    return Fetch(NoteKeys().numberStyle).AsEnum<Tarnel::NumberStyle>();
}

void NoteOptions::SetNumberStyle(Tarnel::NumberStyle value) {
    Set(NoteKeys().numberStyle, AttrValue::FromEnum(value));
}

FootnotePosition FootnoteOptions::Position() const {
    return Fetch(NoteKeys().position).AsEnum<FootnotePosition>();
}

void FootnoteOptions::SetPosition(FootnotePosition value) {
    Set(NoteKeys().position, AttrValue::FromEnum(value));
}

int32_t FootnoteOptions::Columns() const {
    return Fetch(SectPr::kFootnoteColumns).AsInt32();
}

void FootnoteOptions::SetColumns(int32_t value) {
    Set(SectPr::kFootnoteColumns, AttrValue::FromInt32(value));
}

EndnotePosition EndnoteOptions::Position() const {
    return Fetch(NoteKeys().position).AsEnum<EndnotePosition>();
}

void EndnoteOptions::SetPosition(EndnotePosition value) {
    Set(NoteKeys().position, AttrValue::FromEnum(value));
}

}  // namespace Quiren::Tarnel::Notes
