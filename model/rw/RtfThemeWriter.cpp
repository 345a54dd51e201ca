#include "model/rw/RtfThemeWriter.h"

#include <atomic>
#include <string>

#include "model/document/Document.h"

namespace Quiren::Tarnel {
namespace {

std::atomic<RtfThemeWriter::PackageWriter> gPackageWriter{nullptr};

constexpr char kLineBreak[] = "\r\n";

}  // namespace

RtfThemeWriter::PackageWriter RtfThemeWriter::SetPackageWriter(PackageWriter writer) noexcept {
    return gPackageWriter.exchange(writer);
}

void RtfThemeWriter::Write(Document& document, std::string& output, bool lineBreaks) {
    Themes::Theme* theme = document.ThemeIfAny();
    PackageWriter writer = gPackageWriter.load();
    if (!theme || !writer)
        return;
    const ByteArray package = writer(document, *theme);
    static constexpr char kDigits[] = "0123456789abcdef";
    // The space ends the control word: a digit right after it would read as its parameter.
    output += "{\\*\\themedata ";
    output.reserve(output.size() + static_cast<size_t>(package.Length()) * 2 + 64);
    for (int32_t i = 0; i < package.Length(); ++i) {
        output += kDigits[package[i] >> 4];
        output += kDigits[package[i] & 0x0F];
        if (lineBreaks && (i + 1) % kBytesPerLine == 0)
            output += kLineBreak;
    }
    output += '}';
    if (lineBreaks)
        output += kLineBreak;
}

}  // namespace Quiren::Tarnel
