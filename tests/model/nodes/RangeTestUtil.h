// Builders shared by the range tests: paragraphs of runs in a small document, and a 2 x 3 table.
#pragma once

#include <initializer_list>

#include "model/nodes/NodeTestUtil.h"
#include "model/tables/Cell.h"
#include "model/tables/Row.h"
#include "model/tables/Table.h"

namespace Quiren::Tarnel::Testing {

struct RangeDocument : SmallDocument {
    // A new paragraph at the end of the body holding runs with these texts.
    Paragraph* AddParagraph(std::initializer_list<const char16_t*> texts) {
        auto* p = body->AppendChildForLoad(MakeRef<Paragraph>(doc.Get()));
        for (const char16_t* text : texts)
            p->AppendChildForLoad(MakeRef<Tarnel::Run>(doc.Get(), String(std::u16string_view(text))));
        return p;
    }
    // A table of `rows` x `columns` cells, each holding one paragraph with the run "r{row}c{col}".
    Tables::Table* AddTable(int rows, int columns) {
        auto* table = body->AppendChildForLoad(MakeRef<Tables::Table>(doc.Get()));
        for (int r = 0; r < rows; ++r) {
            auto* row = table->AppendChildForLoad(MakeRef<Tables::Row>(doc.Get()));
            for (int c = 0; c < columns; ++c) {
                auto* cell = row->AppendChildForLoad(MakeRef<Tables::Cell>(doc.Get()));
                auto* p = cell->AppendChildForLoad(MakeRef<Paragraph>(doc.Get()));
                std::u16string text = u"r" + std::u16string(1, char16_t(u'0' + r)) + u"c" +
                                      std::u16string(1, char16_t(u'0' + c));
                p->AppendChildForLoad(MakeRef<Tarnel::Run>(doc.Get(), String(std::u16string_view(text))));
            }
        }
        return table;
    }
};

}  // namespace Quiren::Tarnel::Testing
