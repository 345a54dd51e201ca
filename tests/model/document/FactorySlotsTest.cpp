#include "model/document/FactorySlots.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"
#include "model/document/Document.h"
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
    explicit FragmentWriter(bool withOptions = false) : withOptions_(withOptions) {}
    String Write(Node& node) override {
        return node.GetText() + (withOptions_ ? u" with options" : u" fragment");
    }

private:
    bool withOptions_;
};

TEST(FactorySlotsTest, FragmentWritersOnlyForRegisteredFormats) {
    try {
        (void)WriterFactory::CreateFragmentWriter(SaveFormat::Docx);
        ADD_FAILURE() << "no error";
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(e.Message(), u"Exporting fragments of a document in this format is not supported.");
    }
    auto previous = WriterFactory::RegisterFragmentWriter(SaveFormat::Text, [](Saving::SaveOptions* options) {
        return Ref<IDocumentFragmentWriter>(MakeRef<FragmentWriter>(options != nullptr));
    });
    auto options = Saving::SaveOptions::CreateSaveOptions(SaveFormat::Text);
    EXPECT_NE(WriterFactory::CreateFragmentWriter(options.Get()), nullptr);
    EXPECT_NE(WriterFactory::CreateFragmentWriter(SaveFormat::Text), nullptr);
    // A node exports itself through the registry, by format or by the options' format.
    auto doc = MakeRef<Document>();
    Node* paragraph = doc->GetChild(NodeType::Paragraph, 0, true);
    EXPECT_EQ(paragraph->ToString(SaveFormat::Text), u"\f fragment");
    EXPECT_EQ(paragraph->ToString(options.Get()), u"\f with options");
    EXPECT_THROW((void)paragraph->ToString(SaveFormat::Html), InvalidOperationException);
    EXPECT_THROW((void)paragraph->ToString(Saving::SaveOptions::CreateSaveOptions(SaveFormat::Docx).Get()),
                 InvalidOperationException);
    EXPECT_THROW((void)paragraph->ToString(static_cast<Saving::SaveOptions*>(nullptr)),
                 ArgumentNullException);
    EXPECT_THROW((void)WriterFactory::CreateFragmentWriter(static_cast<Saving::SaveOptions*>(nullptr)),
                 ArgumentNullException);
    WriterFactory::RegisterFragmentWriter(SaveFormat::Text, std::move(previous));
    EXPECT_THROW((void)WriterFactory::CreateFragmentWriter(SaveFormat::Text), InvalidOperationException);
}

}  // namespace
}  // namespace Quiren::Tarnel
