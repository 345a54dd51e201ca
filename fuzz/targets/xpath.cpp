// XPath expressions as callers pass them to node selection: compiled, then evaluated over a small
// document (sections, paragraphs, a table, bookmarks) as a node set and as a value.
#include "base/xml/XPathExpression.h"
#include "fuzz/FuzzTarget.h"
#include "model/document/Document.h"
#include "model/nodes/Body.h"
#include "model/nodes/BookmarkEnd.h"
#include "model/nodes/BookmarkStart.h"
#include "model/nodes/DocumentXPathNavigator.h"
#include "model/nodes/NodeList.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Run.h"
#include "model/nodes/Section.h"
#include "model/tables/Cell.h"
#include "model/tables/Row.h"
#include "model/tables/Table.h"

using namespace Quiren;
using namespace Quiren::Tarnel;

namespace {

Paragraph* AddParagraph(Document* doc, CompositeNode* parent, const char16_t* text) {
    auto* p = parent->AppendChildForLoad(MakeRef<Paragraph>(doc));
    p->AppendChildForLoad(MakeRef<Run>(doc, String(std::u16string_view(text))));
    return p;
}

Ref<Document> SmallDocument() {
    auto doc = MakeRef<Document>(false);
    auto* section = doc->AppendChildForLoad(MakeRef<Section>(doc.Get()));
    auto* body = section->AppendChildForLoad(MakeRef<Body>(doc.Get()));
    Paragraph* first = AddParagraph(doc.Get(), body, u"one 1");
    first->PrependChild(MakeRef<BookmarkStart>(doc.Get(), String(u"b")).Get());
    first->AppendChild(MakeRef<BookmarkEnd>(doc.Get(), String(u"b")).Get());
    auto* table = body->AppendChildForLoad(MakeRef<Tables::Table>(doc.Get()));
    for (int r = 0; r < 2; ++r) {
        auto* row = table->AppendChildForLoad(MakeRef<Tables::Row>(doc.Get()));
        for (int c = 0; c < 2; ++c)
            AddParagraph(doc.Get(), row->AppendChildForLoad(MakeRef<Tables::Cell>(doc.Get())), u"cell");
    }
    AddParagraph(doc.Get(), body, u"two 2.5");
    return doc;
}

}  // namespace

QUIREN_FUZZ_TARGET(xpath) {
    String expression = Fuzz::TextFromBytes(input);
    Ref<Xml::XPathExpression> compiled = Xml::XPathExpression::Compile(expression);
    Ref<Document> doc = SmallDocument();
    DocumentXPathNavigator navigator(doc->FirstSection()->Body()->FirstChild());
    (void)compiled->Evaluate(navigator);
    (void)doc->SelectNodes(expression)->Count();
}
