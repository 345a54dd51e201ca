#include "model/document/WriterFactory.h"

#include "base/core/Exceptions.h"
#include "model/document/FactorySlots.h"
#include "model/document/IDocumentFragmentWriter.h"
#include "model/document/IDocumentWriter.h"
#include "model/nodes/Node.h"
#include "model/saving/SaveOptions.h"

namespace Quiren::Tarnel {

namespace {

FactorySlots<SaveFormat, WriterFactory::Factory>& Writers() {
    static FactorySlots<SaveFormat, WriterFactory::Factory> writers;
    return writers;
}

FactorySlots<SaveFormat, WriterFactory::FragmentFactory>& FragmentWriters() {
    static FactorySlots<SaveFormat, WriterFactory::FragmentFactory> writers;
    return writers;
}

Ref<IDocumentFragmentWriter> MakeFragmentWriter(SaveFormat saveFormat, Saving::SaveOptions* saveOptions) {
    WriterFactory::FragmentFactory factory = FragmentWriters().Get(saveFormat);
    Ref<IDocumentFragmentWriter> writer = factory ? factory(saveOptions) : nullptr;
    if (!writer)
        throw InvalidOperationException(
            u"Exporting fragments of a document in this format is not supported.");
    return writer;
}

}  // namespace

WriterFactory::Factory WriterFactory::Register(SaveFormat saveFormat, Factory factory) {
    return Writers().Set(saveFormat, std::move(factory));
}

WriterFactory::FragmentFactory WriterFactory::RegisterFragmentWriter(SaveFormat saveFormat,
                                                                     FragmentFactory factory) {
    return FragmentWriters().Set(saveFormat, std::move(factory));
}

Ref<IDocumentWriter> WriterFactory::CreateWriter(SaveFormat saveFormat) {
    Factory factory = Writers().Get(saveFormat);
    Ref<IDocumentWriter> writer = factory ? factory() : nullptr;
    if (!writer)
        throw ArgumentException(u"Invalid file format requested.");
    return writer;
}

Ref<IDocumentFragmentWriter> WriterFactory::CreateFragmentWriter(SaveFormat saveFormat) {
    return MakeFragmentWriter(saveFormat, nullptr);
}

Ref<IDocumentFragmentWriter> WriterFactory::CreateFragmentWriter(Saving::SaveOptions* saveOptions) {
    if (!saveOptions)
        throw ArgumentNullException(u"saveOptions");
    return MakeFragmentWriter(saveOptions->SaveFormat(), saveOptions);
}

// Declared with Node, which knows no writer.
String Node::ToString(SaveFormat saveFormat) {
    return WriterFactory::CreateFragmentWriter(saveFormat)->Write(*this);
}

String Node::ToString(Saving::SaveOptions* saveOptions) {
    return WriterFactory::CreateFragmentWriter(saveOptions)->Write(*this);
}

}  // namespace Quiren::Tarnel
