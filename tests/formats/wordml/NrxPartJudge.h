// Writes a whole DOCX package entry into memory and hands it to xmllint, for the tests of the
// settings-level writers: the judge sees the entry with its root and namespace declarations.
#pragma once

#include <functional>
#include <string>

#include "JudgeProcess.h"
#include "base/core/MemoryStream.h"
#include "base/packaging/OpcPackagePart.h"
#include "formats/wordml/DocxBuilder.h"
#include "formats/wordml/NrxTestUtil.h"

namespace Quiren::Tarnel::Testing {

struct WrittenPart {
    Ref<OpcPackaging::OpcPackagePart> part;
    std::string xml;
};

// `write` gets a DOCX writer context on a fresh entry and writes the whole entry through the
// context's builder, root included.
inline WrittenPart WritePart(
    const std::function<void(WordML::DocxBuilder&, WordML::INrxWriterContext&)>& write) {
    WrittenPart result;
    result.part =
        OpcPackaging::OpcPackagePart::Create(String(u"/word/settings.xml"), String(u"application/xml"));
    result.part->SetStream(MemoryStream::Create());
    NrxMemoryWriterContext context(result.part);
    auto& builder = static_cast<WordML::DocxBuilder&>(context.Builder());
    write(builder, context);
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
