// Writes a whole DOCX package entry into memory and hands it to xmllint, for the tests of the
// settings-level writers: the judge sees the entry with its root and namespace declarations.
#pragma once

#include <functional>
#include <string>

#include "JudgeProcess.h"
#include "base/core/MemoryStream.h"
#include "base/packaging/OpcPackagePart.h"
#include "formats/wordml/DocxBuilder.h"
#include "model/warnings/WarningInfoCollection.h"

namespace Quiren::Tarnel::Testing {

struct WrittenPart {
    Ref<OpcPackaging::OpcPackagePart> part;
    std::string xml;
};

// `write` gets a DOCX builder on a fresh entry and writes the whole entry, root included.
inline WrittenPart WritePart(
    const std::function<void(WordML::DocxBuilder&)>& write,
    Saving::OoxmlCompliance compliance = Saving::OoxmlCompliance::Iso29500_2008_Transitional) {
    WrittenPart result;
    result.part =
        OpcPackaging::OpcPackagePart::Create(String(u"/word/settings.xml"), String(u"application/xml"));
    result.part->SetStream(MemoryStream::Create());
    WordML::DocxBuilder builder(result.part, false, compliance, 0, MakeRef<WarningInfoCollection>());
    write(builder);
    builder.Flush();
    ByteArray content = static_cast<MemoryStream&>(*result.part->GetStream()).ToArray();
    result.xml.assign(reinterpret_cast<const char*>(content.Data()), static_cast<size_t>(content.Length()));
    return result;
}

// True when xmllint finds the text well-formed and namespace-correct.
inline bool XmllintAccepts(const std::string& xml) {
    Quiren::Testing::ScratchFolder folder;
    const std::string path = folder.File("part.xml");
    ByteArray bytes(static_cast<int32_t>(xml.size()));
    for (size_t i = 0; i < xml.size(); ++i)
        bytes[static_cast<int32_t>(i)] = static_cast<uint8_t>(xml[i]);
    Quiren::Testing::WriteFile(path, bytes);
    return Quiren::Testing::RunJudge({"xmllint", "--noout", path});
}

}  // namespace Quiren::Tarnel::Testing
