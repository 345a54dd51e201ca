// Folders of font files made for one test, warning recorders and the font tools as judges.
#pragma once

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "base/core/Format.h"
#include "base/core/MemoryStream.h"
#include "base/util/IWarningCallbackCore.h"
#include "tests/text/fonts/FontTestFiles.h"
#include "text/fontsources/FontSourceCore.h"

namespace Quiren::Testing {

inline const std::string kLiberationSansBold = kLiberationDir + "LiberationSans-Bold.ttf";

struct RecordedWarning {
    int32_t kind = 0;
    int32_t source = 0;
    std::string text;
};

class RecordingWarnings final : public Warnings::IWarningCallbackCore {
public:
    void Warn(int32_t kind, int32_t source, const String& description) override {
        warnings.push_back({kind, source, description.ToUtf8()});
    }
    void Warn(int32_t kind, int32_t source, const String& format, const FormatArg& argument) override {
        Warn(kind, source, FormatString(format.View(), {argument}));
    }
    std::vector<RecordedWarning> warnings;
};

inline Ref<MemoryStream> XmlStream(const std::string& xml) {
    auto stream = MemoryStream::Create();
    ByteArray bytes(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(xml.data()), xml.size()));
    stream->Write(bytes, 0, bytes.Length());
    stream->SetPosition(0);
    return stream;
}

inline std::string StreamText(const MemoryStream& stream) {
    ByteArray bytes = stream.ToArray();
    return std::string(reinterpret_cast<const char*>(bytes.Data()), static_cast<size_t>(bytes.Length()));
}

// Copies font files into the folder under the given names.
inline void CopyFonts(const ScratchFolder& folder,
                      const std::vector<std::pair<std::string, std::string>>& files) {
    for (const auto& [from, to] : files)
        std::filesystem::copy_file(from, folder.File(to), std::filesystem::copy_options::overwrite_existing);
}

// A folder with Liberation Sans regular and bold, DejaVu Sans and Fanwood.
inline void CopySampleFonts(const ScratchFolder& folder) {
    CopyFonts(folder, {{kLiberationSans, "LiberationSans-Regular.ttf"},
                       {kLiberationSansBold, "LiberationSans-Bold.ttf"},
                       {kDejaVuSans, "DejaVuSans.ttf"},
                       {kFanwood, "Fanwood.otf"}});
}

// A source over a fixed list of font data.
class ListFontSource final : public IFontSource {
public:
    explicit ListFontSource(std::vector<Ref<IFontData>> data, int32_t priority = 0)
        : data_(std::move(data)), priority_(priority) {}
    [[nodiscard]] int32_t PriorityInternal() const override { return priority_; }
    [[nodiscard]] std::vector<Ref<IFontData>> GetFontDataInternal() override { return data_; }

private:
    std::vector<Ref<IFontData>> data_;
    int32_t priority_;
};

class FolderSource final : public IFontSource {
public:
    explicit FolderSource(std::string path, int32_t priority = 0)
        : path_(std::move(path)), priority_(priority) {}
    [[nodiscard]] int32_t PriorityInternal() const override { return priority_; }
    [[nodiscard]] std::vector<Ref<IFontData>> GetFontDataInternal() override {
        return FolderFontSourceCore::GetFolderFontData(String::FromUtf8(path_), false, nullptr);
    }

private:
    std::string path_;
    int32_t priority_;
};

// What the font tools say of a face: the Windows family name and the four Unicode-range fields
// as 32 upper-case hexadecimal digits. Empty when the tools are missing or fail.
struct TtxFace {
    std::string family;
    std::string unicodeRanges;
};

inline TtxFace RunTtx(const ScratchFolder& folder, const std::string& font) {
    TtxFace face;
    std::string out = folder.File("judge.ttx");
    if (!RunJudge({"/usr/bin/ttx", "-q", "-o", out, "-t", "name", "-t", "OS/2", font}))
        return face;
    std::string text = ReadText(out);
    std::smatch match;
    std::regex family(R"re(<namerecord nameID="1" platformID="3"[^>]*>\s*([^<]*?)\s*</namerecord>)re");
    if (std::regex_search(text, match, family))
        face.family = match[1];
    char hex[9];
    for (int i = 1; i <= 4; ++i) {
        std::regex range("<ulUnicodeRange" + std::to_string(i) + R"re( value="([01 ]+)"/>)re");
        if (!std::regex_search(text, match, range))
            return {};
        std::string bits = match[1];
        uint32_t value = 0;
        for (char c : bits)
            if (c == '0' || c == '1')
                value = (value << 1) | static_cast<uint32_t>(c - '0');
        std::snprintf(hex, sizeof hex, "%08X", value);
        face.unicodeRanges += hex;
    }
    return face;
}

}  // namespace Quiren::Testing
