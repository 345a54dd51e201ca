#include "model/document/BuiltInStyles.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <span>
#include <string_view>

#include "base/core/Exceptions.h"
#include "model/buildingblocks/GlossaryDocument.h"
#include "model/document/Document.h"
#include "model/nodes/QuirenResource.h"
#include "model/nodes/ResourceUtil.h"
#include "model/settings/DocPr.h"
#include "model/styles/BuiltInStyleSetReader.h"
#include "model/styles/StyleCollection.h"

namespace Quiren::Tarnel {

namespace Detail {
// Generated from resources/StyleSets at build time.
std::span<const uint8_t> FindStyleSetResource(std::u16string_view key) noexcept;
}  // namespace Detail

namespace {

// One set: its resource, its lock and the sheet of its prototype document once read. The
// prototype and everything in it are immortal, since documents on any thread read them.
struct BuiltInSet {
    explicit constexpr BuiltInSet(const char16_t* name) noexcept : resource(name) {}
    const char16_t* resource;
    std::mutex lock;
    std::atomic<StyleCollection*> styles{nullptr};
};

BuiltInSet g2003{u"Quiren.Tarnel.Resources.AllStyles2003.docx"};
BuiltInSet g2007{u"Quiren.Tarnel.Resources.AllStyles2007.docx"};
BuiltInSet g2013{u"Quiren.Tarnel.Resources.AllStyles2013.docx"};
BuiltInSet gMsoHtml{u"Quiren.Tarnel.Resources.AllStylesMsoHtml.docx"};

void MakeImmortal(StyleCollection& styles) {
    styles.DefaultRunPr()->MakeImmortalDefaults();
    styles.DefaultParaPr()->MakeImmortalDefaults();
    styles.LatentStyles()->MakeImmortal();
    for (int32_t i = 0; i < styles.Count(); ++i) {
        Style* style = styles.StyleAt(i);
        style->RunPr()->MakeImmortalDefaults();
        style->ParaPr()->MakeImmortalDefaults();
        style->MakeImmortal();
    }
    styles.MakeImmortal();
}

StyleCollection* ReadSet(const String& resource) {
    Ref<MemoryStream> stream = ResourceUtil::FetchResourceStream(resource);
    auto prototype = MakeRef<Document>(false);
    StyleCollection& styles = *prototype->Styles();
    BuiltInStyleSetReader::Read(stream, styles);
    styles.RemoveLocaleIdsFromStyles();
    MakeImmortal(styles);
    // The prototype lives for the process: its reference is given up, never released.
    prototype->MakeImmortal();
    (void)prototype.Leak();
    return &styles;
}

StyleCollection* GetSet(BuiltInSet& set) {
    if (StyleCollection* styles = set.styles.load(std::memory_order_acquire))
        return styles;
    std::lock_guard<std::mutex> guard(set.lock);
    if (StyleCollection* styles = set.styles.load(std::memory_order_acquire))
        return styles;
    try {
        StyleCollection* styles = ReadSet(String(std::u16string_view(set.resource)));
        set.styles.store(styles, std::memory_order_release);
        return styles;
    } catch (const Exception& e) {
        throw InvalidOperationException(u"Cannot load built in styles from an embedded resource.", e.Clone());
    }
}

bool IsDocxFamily(LoadFormat format) noexcept {
    return format >= LoadFormat::Docx && format <= LoadFormat::FlatOpcTemplateMacroEnabled;
}

}  // namespace

void BuiltInStyles::RegisterResources() {
    for (std::u16string_view entry : {u"AllStyles2003_docx", u"AllStyles2007_docx", u"AllStyles2013_docx"})
        QuirenResource::Register(String(entry), Detail::FindStyleSetResource(entry));
}

// Declared with StyleCollection, which sits below the document.
StyleCollection* StyleCollection::BuiltInStyles2003() {
    return GetSet(g2003);
}

StyleCollection* StyleCollection::BuiltInStyles2007() {
    return GetSet(g2007);
}

StyleCollection* StyleCollection::BuiltInStyles2013() {
    return GetSet(g2013);
}

StyleCollection* StyleCollection::BuiltInStylesMsoHtml() {
    return GetSet(gMsoHtml);
}

bool StyleCollection::IsBuiltinStylesTemplate() const noexcept {
    for (const BuiltInSet* set : {&g2003, &g2007, &g2013})
        if (set->styles.load(std::memory_order_acquire) == this)
            return true;
    return false;
}

StyleCollection* StyleCollection::BuiltInStyles() const {
    const Tarnel::Document* main = nullptr;
    bool glossary = false;
    if (document_ && document_->NodeType() == NodeType::Document) {
        main = static_cast<const Tarnel::Document*>(document_);
    } else if (document_ && document_->NodeType() == NodeType::GlossaryDocument) {
        main = static_cast<const BuildingBlocks::GlossaryDocument*>(document_)->MainDocument();
        glossary = true;
    }
    const int32_t version = main ? main->DocPr()->CompatibilityOptions().MswVersion() : 0;
    if (version >= 8 && version <= 11)
        return BuiltInStyles2003();
    if (version == 12 || version == 14)
        return BuiltInStyles2007();
    if (version >= 15 && version <= 17)
        return BuiltInStyles2013();
    const bool docx = glossary || (main && IsDocxFamily(main->OriginalLoadFormat()));
    return docx ? BuiltInStyles2007() : BuiltInStyles2003();
}

}  // namespace Quiren::Tarnel
