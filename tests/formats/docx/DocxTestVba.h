// A small VBA project as a compound file and a macro-enabled package holding it, for the tests and
// fuzz seeds of the VBA parts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/core/MemoryStream.h"
#include "base/storage/FileSystem.h"
#include "base/storage/MemoryStorage.h"
#include "tests/formats/docx/DocxTestPackage.h"

namespace Quiren::Tarnel::Testing {

inline constexpr char kDocxTestVbaNamespace[] = "http://schemas.microsoft.com/office/word/2006/wordml";

inline Ref<MemoryStream> DocxTestVbaStream(std::vector<uint8_t> bytes) {
    auto stream = MemoryStream::Create();
    stream->Write(std::span<const uint8_t>(bytes));
    stream->SetPosition(0);
    return stream;
}

// The storages and streams of a project's compound file; the contents are not a real project,
// which nothing reads yet. A stream above the mini-stream cut-off (4096 bytes) is included so
// both kinds of sector chains are kept.
inline ByteArray DocxTestVbaProjectBytes() {
    auto root = MakeRef<Ss::MemoryStorage>();
    auto vba = MakeRef<Ss::MemoryStorage>();
    vba->Add(u"dir", DocxTestVbaStream({0x01, 0x19, 0xB0, 0x00, 0x42}));
    vba->Add(u"_VBA_PROJECT", DocxTestVbaStream({0xCC, 0x61, 0xFF, 0xFF, 0x00, 0x03, 0x00}));
    std::vector<uint8_t> module(5000);
    for (size_t i = 0; i < module.size(); ++i)
        module[i] = static_cast<uint8_t>(i * 7);
    vba->Add(u"ThisDocument", DocxTestVbaStream(std::move(module)));
    root->Add(u"VBA", vba);
    const std::string project =
        "ID=\"{00000000-0000-0000-0000-000000000000}\"\r\nDocument=ThisDocument/&H00000000\r\n";
    root->Add(u"PROJECT", DocxTestVbaStream(std::vector<uint8_t>(project.begin(), project.end())));
    auto stream = MemoryStream::Create();
    Ss::FileSystem(root).Save(stream.Get());
    return stream->ToArray();
}

// A package whose main part holds one paragraph and reaches "word/vbaProject.bin"; the signature
// (`signature` bytes) and "word/vbaData.xml" (root `wne:vbaSuppData` around `vbaData`) are added
// when given.
inline DocxTestPackage DocxTestVbaPackage(const std::string& vbaData = "",
                                          const std::vector<uint8_t>& signature = {}) {
    DocxTestPackage package(DocxTestDocument("<w:p/>"));
    const ByteArray project = DocxTestVbaProjectBytes();
    const std::string types = "http://schemas.microsoft.com/office/2006/relationships/";
    package.AddPart("word/vbaProject.bin", "application/vnd.ms-office.vbaProject", types + "vbaProject",
                    project.Span());
    if (!signature.empty())
        package.AddPart("word/vbaProjectSignature.bin", "application/vnd.ms-office.vbaProjectSignature",
                        types + "vbaProjectSignature", std::span<const uint8_t>(signature),
                        "word/vbaProject.bin");
    if (!vbaData.empty())
        package.AddPart("word/vbaData.xml", "application/vnd.ms-word.vbaData+xml", types + "wordVbaData",
                        "<wne:vbaSuppData xmlns:wne=\"" + std::string(kDocxTestVbaNamespace) + "\">" +
                            vbaData + "</wne:vbaSuppData>",
                        "word/vbaProject.bin");
    return package;
}

}  // namespace Quiren::Tarnel::Testing
