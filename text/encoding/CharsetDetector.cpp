#include "text/encoding/CharsetDetector.h"

#include <unicode/ucsdet.h>

#include <algorithm>
#include <memory>
#include <string_view>

#include "base/core/Exceptions.h"
#include "text/encoding/CharsetUTF7Recognizer.h"
#include "text/encoding/TextRange.h"

namespace Quiren {

namespace {
// The recognizers in the order they are consulted; a later one wins a tie. Each ICU name appears
// under the position of the recognizer that reports it.
struct RecognizerName {
    std::string_view name;
    int order;
    bool seesRawInput;  // the Unicode recognizers look for byte-order marks in the raw bytes
};
constexpr RecognizerName kRecognizers[] = {
    {"UTF-7", 1, false},         {"UTF-8", 2, false},         {"UTF-16BE", 3, true},
    {"UTF-16LE", 4, true},       {"UTF-32BE", 5, true},       {"UTF-32LE", 6, true},
    {"ISO-2022-JP", 7, false},   {"ISO-2022-CN", 8, false},   {"ISO-2022-KR", 9, false},
    {"GB18030", 10, false},      {"EUC-JP", 11, false},       {"EUC-KR", 12, false},
    {"Shift_JIS", 13, false},    {"Big5", 14, false},         {"ISO-8859-1", 15, false},
    {"windows-1252", 15, false}, {"ISO-8859-2", 16, false},   {"windows-1250", 16, false},
    {"ISO-8859-5", 17, false},   {"ISO-8859-6", 18, false},   {"ISO-8859-7", 19, false},
    {"windows-1253", 19, false}, {"ISO-8859-8-I", 20, false}, {"ISO-8859-8", 21, false},
    {"windows-1255", 21, false}, {"windows-1251", 22, false}, {"windows-1256", 23, false},
    {"KOI8-R", 24, false},       {"ISO-8859-9", 25, false},   {"windows-1254", 25, false},
};

// The single-byte recognizers name the Windows page when the sample has bytes at 0x80 or above.
// ICU only looks at 0x80-0x9F, so the broader rule is applied here.
constexpr std::pair<std::string_view, std::string_view> kWindowsNames[] = {
    {"ISO-8859-1", "windows-1252"}, {"ISO-8859-2", "windows-1250"},   {"ISO-8859-7", "windows-1253"},
    {"ISO-8859-8", "windows-1255"}, {"ISO-8859-8-I", "windows-1255"}, {"ISO-8859-9", "windows-1254"},
};

const RecognizerName* FindRecognizer(std::string_view name) noexcept {
    for (const auto& r : kRecognizers)
        if (r.name == name)
            return &r;
    return nullptr;
}

struct Candidate {
    int order;
    CharsetMatch match;
};

struct DetectorCloser {
    void operator()(UCharsetDetector* d) const noexcept { ucsdet_close(d); }
};

// Runs ICU's recognizers over `bytes` and keeps the matches of the recognizers that should see them.
void AddIcuMatches(std::span<const uint8_t> bytes, bool rawRun, bool c1Bytes, std::vector<Candidate>& out) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UCharsetDetector, DetectorCloser> detector(ucsdet_open(&status));
    if (U_FAILURE(status))
        return;
    // ICU reads through a pointer that may not be null even for no bytes.
    static const char kNothing = 0;
    const char* data = bytes.empty() ? &kNothing : reinterpret_cast<const char*>(bytes.data());
    ucsdet_setText(detector.get(), data, static_cast<int32_t>(bytes.size()), &status);
    int32_t count = 0;
    const UCharsetMatch** matches = ucsdet_detectAll(detector.get(), &count, &status);
    if (U_FAILURE(status))
        return;
    for (int32_t i = 0; i < count; ++i) {
        std::string_view name = ucsdet_getName(matches[i], &status);
        const RecognizerName* recognizer = FindRecognizer(name);
        if (U_FAILURE(status) || !recognizer || recognizer->seesRawInput != rawRun)
            continue;
        if (c1Bytes) {
            for (const auto& [iso, windows] : kWindowsNames)
                if (name == iso)
                    name = windows;
        }
        // ISO-2022 Chinese is known to our encodings by its code page name.
        if (name == "ISO-2022-CN")
            name = "x-cp50227";
        const char* language = ucsdet_getLanguage(matches[i], &status);
        CharsetMatch match{String::FromAscii(name),
                           language && *language ? String::FromAscii(language) : String(),
                           ucsdet_getConfidence(matches[i], &status)};
        out.push_back({recognizer->order, match});
    }
}

// Reads blocks until at least `blockSize` bytes are gathered or a read gives nothing.
std::vector<uint8_t> ReadBlock(Stream& stream, int32_t blockSize) {
    std::vector<uint8_t> result;
    std::vector<uint8_t> chunk(static_cast<size_t>(blockSize));
    while (result.size() < static_cast<size_t>(blockSize)) {
        int32_t read = stream.Read(std::span<uint8_t>(chunk));
        if (read <= 0)
            break;
        result.insert(result.end(), chunk.begin(), chunk.begin() + read);
    }
    return result;
}

// Puts the stream back where the caller had it, on every exit.
class PositionRestorer {
public:
    explicit PositionRestorer(Stream& stream) : stream_(stream), position_(stream.Position()) {}
    ~PositionRestorer() {
        try {
            stream_.SetPosition(position_);
        } catch (...) {
            // A stream that cannot seek back has already failed the detection with its own error.
        }
    }
    PositionRestorer(const PositionRestorer&) = delete;
    PositionRestorer& operator=(const PositionRestorer&) = delete;

private:
    Stream& stream_;
    int64_t position_;
};
}  // namespace

CharsetDetector::CharsetDetector(std::vector<uint8_t> raw, std::vector<uint8_t> input)
    : raw_(std::move(raw)), input_(std::move(input)) {
    c1Bytes_ = std::any_of(input_.begin(), input_.end(), [](uint8_t b) { return b >= 0x80; });
}

std::vector<uint8_t> CharsetDetector::ReadStreamFiltered(Stream& stream, int32_t blockSize) {
    std::vector<uint8_t> block = ReadBlock(stream, blockSize);
    if (block.empty())
        return {};
    std::vector<TextRange> ranges = TextRange::CreateIgnorableRanges();
    std::vector<uint8_t> output(block.size());
    size_t o = 0;
    size_t i = 0;
    uint64_t blockId = 1;
    int64_t bytesRead = static_cast<int64_t>(block.size());
    auto nextBlock = [&] {
        // An ignorable range that never ends would otherwise make detection read the whole stream.
        if (bytesRead >= kMaxFilteredReadAhead)
            return false;
        block = ReadBlock(stream, blockSize);
        bytesRead += static_cast<int64_t>(block.size());
        ++blockId;
        return !block.empty();
    };
    while (o < output.size()) {
        if (i >= block.size()) {
            if (!nextBlock())
                break;
            i = 0;
        }
        TextRange* earliest = nullptr;
        for (TextRange& range : ranges)
            if (range.Find(block, static_cast<int32_t>(i), blockId) && range.IsBefore(earliest))
                earliest = &range;
        size_t limit = earliest ? static_cast<size_t>(earliest->StartIndex()) : block.size();
        size_t wanted = limit - i;
        size_t count = std::min(wanted, output.size() - o);
        if (wanted > 0 && count == 0)
            break;
        std::copy_n(block.begin() + static_cast<std::ptrdiff_t>(i), count,
                    output.begin() + static_cast<std::ptrdiff_t>(o));
        i += count;
        o += count;
        if (!earliest)
            continue;
        // A range without its end in this block swallows whole blocks until the end marker comes.
        bool ended = true;
        while (earliest->EndIndex() < 0) {
            if (!nextBlock()) {
                ended = false;
                break;
            }
            earliest->FindEnd(block, 0);
        }
        if (!ended)
            break;
        i = static_cast<size_t>(earliest->NextIndex());
    }
    output.resize(o);
    return output;
}

bool CharsetDetector::DetectBest(CharsetMatch& best) const {
    std::vector<Candidate> candidates;
    if (auto utf7 = CharsetUTF7Recognizer::Match(*this))
        candidates.push_back({1, *utf7});
    AddIcuMatches(raw_, true, c1Bytes_, candidates);
    AddIcuMatches(input_, false, c1Bytes_, candidates);
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.order < b.order; });
    const Candidate* winner = nullptr;
    for (const Candidate& c : candidates)
        if (!winner || c.match.confidence >= winner->match.confidence)
            winner = &c;
    if (!winner)
        return false;
    best = winner->match;
    return true;
}

Ref<Encoding> CharsetDetector::GetEncoding(const CharsetMatch& match) {
    return Encoding::GetEncoding(match.name);
}

Ref<Encoding> CharsetDetector::Detect(Stream& stream) {
    PositionRestorer restorer(stream);
    stream.SetPosition(0);
    std::vector<uint8_t> raw = ReadBlock(stream, kBlockSize);
    stream.SetPosition(0);
    std::vector<uint8_t> filtered = ReadStreamFiltered(stream, kBlockSize);
    CharsetDetector detector(std::move(raw), std::move(filtered));
    CharsetMatch best;
    if (!detector.DetectBest(best))
        return Encoding::GetEncoding(65001);
    return GetEncoding(best);
}

}  // namespace Quiren
