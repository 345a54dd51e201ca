#include "model/document/ReaderFactory.h"

#include "model/document/FactorySlots.h"
#include "model/document/IDocumentReader.h"
#include "model/saving/FileFormatUtil.h"

namespace Quiren::Tarnel {

namespace {

FactorySlots<LoadFormat, ReaderFactory::Factory>& Readers() {
    static FactorySlots<LoadFormat, ReaderFactory::Factory> readers;
    return readers;
}

}  // namespace

ReaderFactory::Factory ReaderFactory::Register(LoadFormat loadFormat, Factory factory) {
    return Readers().Set(loadFormat, std::move(factory));
}

bool ReaderFactory::HasReader(LoadFormat loadFormat) {
    return loadFormat != LoadFormat::Pdf && static_cast<bool>(Readers().Get(loadFormat));
}

Ref<IDocumentReader> ReaderFactory::CreateReader(Stream& stream, Loading::LoadOptions& loadOptions,
                                                 LoadFormat loadFormat, FileFormatInfo* formatInfo,
                                                 Document& document) {
    // PDF is recognised only to be refused: the library does not read it.
    Factory factory = loadFormat == LoadFormat::Pdf ? Factory() : Readers().Get(loadFormat);
    Ref<IDocumentReader> reader = factory ? factory(stream, loadOptions, formatInfo, document) : nullptr;
    if (!reader)
        throw FileFormatUtil::UnsupportedFormatError(loadFormat);
    return reader;
}

}  // namespace Quiren::Tarnel
