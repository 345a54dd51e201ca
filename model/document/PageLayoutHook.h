// The save pipeline's hook for page layout: the layout registers at start-up the function that
// lays a document out when it has no current page layout. Until one is registered, building does
// nothing and the fixed-page writers find no pages.
#pragma once

#include <functional>

namespace Quiren::Tarnel {

class Document;

class PageLayoutHook {
public:
    using Builder = std::function<void(Document&)>;

    PageLayoutHook() = delete;

    // Installs `builder` (an empty one removes it) and returns the one it replaces, so that a
    // caller (a test) can put it back.
    static Builder Set(Builder builder);
    // Runs the registered builder on the document, or does nothing.
    static void BuildPageLayout(Document& document);
};

}  // namespace Quiren::Tarnel
