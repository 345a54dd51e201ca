#include "model/document/FactorySlots.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"
#include "model/document/IDocumentFragmentWriter.h"
#include "model/document/WriterFactory.h"
#include "model/nodes/Node.h"
#include "model/saving/SaveOptions.h"

namespace Quiren::Tarnel {
namespace {

class IGreeter : public Object {
public:
    virtual String Greet() = 0;
};

class Greeter : public IGreeter {
public:
    explicit Greeter(String name) : name_(std::move(name)) {}
    String Greet() override { return name_; }

private:
    String name_;
};

TEST(FactorySlotsTest, HelperSlotsGiveNullUntilFilled) {
    HelperFactory<IGreeter, const String&> slot;
    EXPECT_EQ(slot.Create(u"x"), nullptr);
    EXPECT_FALSE(slot.Set([](const String& name) { return Ref<IGreeter>(MakeRef<Greeter>(name)); }));
    EXPECT_EQ(slot.Create(u"ann")->Greet(), u"ann");
    EXPECT_TRUE(slot.Set(nullptr));
    EXPECT_EQ(slot.Create(u"x"), nullptr);
}

class FragmentWriter : public IDocumentFragmentWriter {
public:
    String Write(Node&) override { return u"fragment"; }
};

TEST(FactorySlotsTest, FragmentWritersOnlyForRegisteredFormats) {
    try {
        (void)WriterFactory::CreateFragmentWriter(SaveFormat::Docx);
        ADD_FAILURE() << "no error";
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(e.Message(), u"Exporting fragments of a document in this format is not supported.");
    }
    auto previous = WriterFactory::RegisterFragmentWriter(
        SaveFormat::Text, [](Saving::SaveOptions*) { return Ref<IDocumentFragmentWriter>(MakeRef<FragmentWriter>()); });
    auto options = Saving::SaveOptions::CreateSaveOptions(SaveFormat::Text);
    EXPECT_NE(WriterFactory::CreateFragmentWriter(options.Get()), nullptr);
    EXPECT_NE(WriterFactory::CreateFragmentWriter(SaveFormat::Text), nullptr);
    EXPECT_THROW((void)WriterFactory::CreateFragmentWriter(static_cast<Saving::SaveOptions*>(nullptr)),
                 ArgumentNullException);
    WriterFactory::RegisterFragmentWriter(SaveFormat::Text, std::move(previous));
    EXPECT_THROW((void)WriterFactory::CreateFragmentWriter(SaveFormat::Text), InvalidOperationException);
}

}  // namespace
}  // namespace Quiren::Tarnel
