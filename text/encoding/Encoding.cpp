#include "text/encoding/Encoding.h"

#include <iconv.h>
#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <map>
#include <mutex>
#include <vector>

#include "base/core/Exceptions.h"
#include "base/core/Format.h"
#include "text/encoding/CodePageTable.h"

namespace Quiren {

namespace Detail {

// How one code page converts; shared by every user of its Encoding, so const and thread-safe.
class EncodingBackend {
public:
    virtual ~EncodingBackend() = default;
    virtual bool IsSingleByte() const noexcept { return false; }
    // A null fallback writes the page's default substitute ('?', or U+FFFD for Unicode pages).
    virtual void Encode(std::u16string_view text, std::string& out, EncodingFallback* fallback) const = 0;
    virtual std::unique_ptr<Decoder> CreateDecoder() const = 0;
};

}  // namespace Detail

namespace {
using Detail::CodePageEntry;
using Detail::EncodingBackend;

constexpr char16_t kReplacement = 0xFFFD;
// Converters work in chunks of this many units so the output buffer grows in steps, not per byte.
constexpr size_t kChunk = 4096;

// ICU converters ------------------------------------------------------------------------------

struct ConverterCloser {
    void operator()(UConverter* c) const noexcept { ucnv_close(c); }
};
using ConverterPtr = std::unique_ptr<UConverter, ConverterCloser>;

// Every malformed or unmapped sequence becomes one U+FFFD (ICU's own substitute would give U+001A
// for some single-byte pages), or what the conversion's fallback (the context, may be null) says.
void ToUnicodeReplacement(const void* context, UConverterToUnicodeArgs* args, const char*, int32_t,
                          UConverterCallbackReason reason, UErrorCode* status) {
    if (reason > UCNV_IRREGULAR)
        return;  // reset, close and clone need nothing
    *status = U_ZERO_ERROR;
    auto* fallback = static_cast<EncodingFallback*>(const_cast<void*>(context));
    if (fallback == nullptr) {
        const UChar replacement = kReplacement;
        ucnv_cbToUWriteUChars(args, &replacement, 1, 0, status);
    } else if (fallback->Drops()) {
        fallback->MarkDropped();
    } else if (!fallback->Replacement().empty()) {
        const std::u16string& text = fallback->Replacement();
        ucnv_cbToUWriteUChars(args, text.data(), static_cast<int32_t>(text.size()), 0, status);
    }
}

// An encoding fallback and its replacement already in the target page's bytes.
struct FromUnicodeContext {
    EncodingFallback* fallback;
    std::string replacement;
};

void FromUnicodeReplacement(const void* context, UConverterFromUnicodeArgs* args, const UChar*, int32_t,
                            UChar32, UConverterCallbackReason reason, UErrorCode* status) {
    if (reason > UCNV_IRREGULAR)
        return;
    *status = U_ZERO_ERROR;
    const auto* target = static_cast<const FromUnicodeContext*>(context);
    if (target->fallback->Drops()) {
        target->fallback->MarkDropped();
        return;
    }
    if (!target->replacement.empty())
        ucnv_cbFromUWriteBytes(args, target->replacement.data(),
                               static_cast<int32_t>(target->replacement.size()), 0, status);
}

// The replacement of an encoding fallback in the page's bytes, written with the page's defaults.
std::string ReplacementBytes(const EncodingBackend& backend, const EncodingFallback& fallback) {
    std::string bytes;
    if (!fallback.Drops())
        backend.Encode(fallback.Replacement(), bytes, nullptr);
    return bytes;
}

ConverterPtr OpenConverter(const char* name) {
    UErrorCode status = U_ZERO_ERROR;
    ConverterPtr converter(ucnv_open(name, &status));
    if (U_FAILURE(status))
        return nullptr;
    ucnv_setToUCallBack(converter.get(), ToUnicodeReplacement, nullptr, nullptr, nullptr, &status);
    UConverterType type = ucnv_getType(converter.get());
    bool unicode = type == UCNV_UTF8 || type == UCNV_UTF16_LittleEndian || type == UCNV_UTF16_BigEndian ||
                   type == UCNV_UTF32_LittleEndian || type == UCNV_UTF32_BigEndian || type == UCNV_UTF7;
    if (!unicode) {
        status = U_ZERO_ERROR;
        ucnv_setSubstChars(converter.get(), "?", 1, &status);
    }
    return U_SUCCESS(status) ? std::move(converter) : nullptr;
}

// Runs one ICU conversion step after another into a stack buffer until ICU stops asking for room.
template <typename Unit, typename Step>
void ConvertInChunks(std::basic_string<Unit>& out, Step step) {
    Unit buffer[kChunk];
    for (;;) {
        Unit* target = buffer;
        UErrorCode status = U_ZERO_ERROR;
        step(&target, buffer + kChunk, &status);
        out.append(buffer, target);
        if (status != U_BUFFER_OVERFLOW_ERROR)
            break;
    }
}

ConverterPtr OpenConverterOrThrow(const char* name) {
    ConverterPtr converter = OpenConverter(name);
    if (!converter)
        throw InvalidOperationException(u"The converter of the encoding could not be opened.");
    return converter;
}

class IcuDecoder final : public Decoder {
public:
    explicit IcuDecoder(ConverterPtr converter) : converter_(std::move(converter)) {}
    void Decode(std::span<const uint8_t> bytes, bool flush, std::u16string& out) override {
        if (Fallback() != context_) {
            context_ = Fallback();
            UErrorCode status = U_ZERO_ERROR;
            ucnv_setToUCallBack(converter_.get(), ToUnicodeReplacement, context_, nullptr, nullptr, &status);
        }
        const char* source = reinterpret_cast<const char*>(bytes.data());
        const char* sourceLimit = source + bytes.size();
        ConvertInChunks(out, [&](char16_t** target, char16_t* limit, UErrorCode* status) {
            ucnv_toUnicode(converter_.get(), target, limit, &source, sourceLimit, nullptr, flush, status);
        });
        if (flush)
            ucnv_resetToUnicode(converter_.get());
    }
    void Reset() noexcept override { ucnv_resetToUnicode(converter_.get()); }

private:
    ConverterPtr converter_;
    // The fallback the converter's callback was last given.
    EncodingFallback* context_ = nullptr;
};

class IcuBackend final : public EncodingBackend {
public:
    explicit IcuBackend(const char* name) : name_(name) {}
    void Encode(std::u16string_view text, std::string& out, EncodingFallback* fallback) const override {
        ConverterPtr converter = OpenConverterOrThrow(name_);
        FromUnicodeContext context{fallback, fallback ? ReplacementBytes(*this, *fallback) : std::string()};
        if (fallback != nullptr) {
            UErrorCode status = U_ZERO_ERROR;
            ucnv_setFromUCallBack(converter.get(), FromUnicodeReplacement, &context, nullptr, nullptr,
                                  &status);
        }
        const UChar* source = text.data();
        const UChar* sourceLimit = source + text.size();
        ConvertInChunks(out, [&](char** target, char* limit, UErrorCode* status) {
            ucnv_fromUnicode(converter.get(), target, limit, &source, sourceLimit, nullptr, true, status);
        });
    }
    std::unique_ptr<Decoder> CreateDecoder() const override {
        return std::make_unique<IcuDecoder>(OpenConverterOrThrow(name_));
    }

private:
    const char* name_;
};

// Single-byte pages: a table built once from the ICU converter -------------------------------

class SingleByteDecoder final : public Decoder {
public:
    explicit SingleByteDecoder(const std::array<char16_t, 256>& table) : table_(table) {}
    void Decode(std::span<const uint8_t> bytes, bool, std::u16string& out) override {
        if (Fallback() == nullptr) {
            size_t start = out.size();
            out.resize(start + bytes.size());
            for (size_t i = 0; i < bytes.size(); ++i)
                out[start + i] = table_[bytes[i]];
            return;
        }
        for (uint8_t b : bytes) {
            if (table_[b] == kReplacement)
                Substitute(out);
            else
                out.push_back(table_[b]);
        }
    }
    void Reset() noexcept override {}

private:
    const std::array<char16_t, 256>& table_;
};

class SingleByteBackend final : public EncodingBackend {
public:
    // Null when the converter is not a plain single-byte one.
    static std::unique_ptr<SingleByteBackend> TryCreate(const CodePageEntry& entry) {
        ConverterPtr converter = OpenConverter(entry.converterName);
        if (!converter || ucnv_getMaxCharSize(converter.get()) != 1)
            return nullptr;
        auto backend = std::unique_ptr<SingleByteBackend>(new SingleByteBackend());
        for (int b = 0; b < 256; ++b) {
            char byte = static_cast<char>(b);
            UChar unit[2];
            UErrorCode status = U_ZERO_ERROR;
            ucnv_reset(converter.get());
            ucnv_setToUCallBack(converter.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
            int32_t length = ucnv_toUChars(converter.get(), unit, 2, &byte, 1, &status);
            char16_t c = U_SUCCESS(status) && length == 1 ? unit[0] : kReplacement;
            if (c == kReplacement && entry.c1Holes && b >= 0x80 && b <= 0x9F)
                c = static_cast<char16_t>(b);
            backend->decode_[static_cast<size_t>(b)] = c;
            if (c != kReplacement)
                backend->encode_.emplace_back(c, static_cast<uint8_t>(b));
        }
        // Where two bytes decode to one character, the lower byte is the one written back.
        std::stable_sort(backend->encode_.begin(), backend->encode_.end(),
                         [](const auto& x, const auto& y) { return x.first < y.first; });
        backend->latin_.fill(kUnmapped);
        for (auto it = backend->encode_.rbegin(); it != backend->encode_.rend(); ++it)
            if (it->first < backend->latin_.size())
                backend->latin_[it->first] = it->second;
        return backend;
    }
    bool IsSingleByte() const noexcept override { return true; }
    void Encode(std::u16string_view text, std::string& out, EncodingFallback* fallback) const override {
        out.reserve(out.size() + text.size());
        std::string replacement = fallback ? ReplacementBytes(*this, *fallback) : std::string("?");
        for (size_t i = 0; i < text.size(); ++i) {
            char16_t c = text[i];
            // A surrogate pair is one character and gets one replacement.
            if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
                text[i + 1] <= 0xDFFF)
                ++i;
            int32_t byte = Lookup(c);
            if (byte != kUnmapped)
                out.push_back(static_cast<char>(byte));
            else if (fallback != nullptr && fallback->Drops())
                fallback->MarkDropped();
            else
                out.append(replacement);
        }
    }
    std::unique_ptr<Decoder> CreateDecoder() const override {
        return std::make_unique<SingleByteDecoder>(decode_);
    }

private:
    SingleByteBackend() = default;
    static constexpr int16_t kUnmapped = -1;
    // The byte of the character, or kUnmapped.
    int32_t Lookup(char16_t c) const noexcept {
        if (c < latin_.size())
            return latin_[c];
        auto it = std::lower_bound(encode_.begin(), encode_.end(), c,
                                   [](const auto& entry, char16_t key) { return entry.first < key; });
        return it != encode_.end() && it->first == c ? it->second : kUnmapped;
    }

    std::array<char16_t, 256> decode_{};
    std::vector<std::pair<char16_t, uint8_t>> encode_;
    // The bytes of U+0000-U+00FF directly, as most text stays there.
    std::array<int16_t, 256> latin_{};
};

// glibc iconv, for the pages ICU lacks -------------------------------------------------------

class IconvHandle {
public:
    IconvHandle(const char* to, const char* from) : handle_(iconv_open(to, from)) {}
    ~IconvHandle() {
        if (valid())
            iconv_close(handle_);
    }
    IconvHandle(const IconvHandle&) = delete;
    IconvHandle& operator=(const IconvHandle&) = delete;
    bool valid() const noexcept { return handle_ != reinterpret_cast<iconv_t>(-1); }
    iconv_t get() const noexcept { return handle_; }

private:
    iconv_t handle_;
};

void AppendUtf16LE(const char* bytes, size_t count, std::u16string& out) {
    for (size_t i = 0; i + 1 < count; i += 2)
        out.push_back(
            static_cast<char16_t>(static_cast<uint8_t>(bytes[i]) | static_cast<uint8_t>(bytes[i + 1]) << 8));
}

class IconvDecoder final : public Decoder {
public:
    explicit IconvDecoder(const char* name) : handle_("UTF-16LE", name) {}
    bool valid() const noexcept { return handle_.valid(); }
    void Decode(std::span<const uint8_t> bytes, bool flush, std::u16string& out) override {
        pending_.append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        char* in = pending_.data();
        size_t inLeft = pending_.size();
        char buffer[kChunk];
        while (inLeft > 0) {
            char* target = buffer;
            size_t targetLeft = sizeof buffer;
            size_t result = iconv(handle_.get(), &in, &inLeft, &target, &targetLeft);
            AppendUtf16LE(buffer, static_cast<size_t>(target - buffer), out);
            if (result != static_cast<size_t>(-1))
                continue;
            if (errno == E2BIG)
                continue;
            if (errno == EINVAL && !flush)
                break;        // an incomplete character waits for more bytes
            Substitute(out);  // EILSEQ, or EINVAL at the end
            ++in;
            --inLeft;
        }
        pending_.erase(0, pending_.size() - inLeft);
        if (flush)
            Reset();
    }
    void Reset() noexcept override {
        pending_.clear();
        iconv(handle_.get(), nullptr, nullptr, nullptr, nullptr);
    }

private:
    IconvHandle handle_;
    std::string pending_;
};

class IconvBackend final : public EncodingBackend {
public:
    explicit IconvBackend(const char* name) : name_(name) {}
    bool Available() const { return IconvDecoder(name_).valid(); }
    void Encode(std::u16string_view text, std::string& out, EncodingFallback* fallback) const override {
        IconvHandle handle(name_, "UTF-16LE");
        std::string replacement = fallback ? ReplacementBytes(*this, *fallback) : std::string("?");
        if (!handle.valid())
            throw InvalidOperationException(u"The converter of the encoding could not be opened.");
        std::string units;
        units.reserve(text.size() * 2);
        for (char16_t c : text) {
            units.push_back(static_cast<char>(c & 0xFF));
            units.push_back(static_cast<char>(c >> 8));
        }
        char* in = units.data();
        size_t inLeft = units.size();
        char buffer[kChunk];
        while (inLeft > 0) {
            char* target = buffer;
            size_t targetLeft = sizeof buffer;
            size_t result = iconv(handle.get(), &in, &inLeft, &target, &targetLeft);
            out.append(buffer, static_cast<size_t>(target - buffer));
            if (result != static_cast<size_t>(-1) || errno == E2BIG)
                continue;
            // A character the page lacks, or a lone surrogate.
            if (fallback != nullptr && fallback->Drops())
                fallback->MarkDropped();
            else
                out.append(replacement);
            size_t skip = std::min<size_t>(inLeft, IsLeadSurrogateAt(in, inLeft) ? 4 : 2);
            in += skip;
            inLeft -= skip;
        }
        char* target = buffer;
        size_t targetLeft = sizeof buffer;
        iconv(handle.get(), nullptr, nullptr, &target, &targetLeft);  // the shift back to the initial state
        out.append(buffer, static_cast<size_t>(target - buffer));
    }
    std::unique_ptr<Decoder> CreateDecoder() const override { return std::make_unique<IconvDecoder>(name_); }

private:
    static bool IsLeadSurrogateAt(const char* in, size_t left) noexcept {
        if (left < 4)
            return false;
        char16_t c = static_cast<char16_t>(static_cast<uint8_t>(in[0]) | static_cast<uint8_t>(in[1]) << 8);
        char16_t d = static_cast<char16_t>(static_cast<uint8_t>(in[2]) | static_cast<uint8_t>(in[3]) << 8);
        return c >= 0xD800 && c <= 0xDBFF && d >= 0xDC00 && d <= 0xDFFF;
    }
    const char* name_;
};

std::unique_ptr<EncodingBackend> CreateBackend(const CodePageEntry& entry) {
    if (entry.kind == Detail::ConverterKind::Iconv) {
        auto backend = std::make_unique<IconvBackend>(entry.converterName);
        return backend->Available() ? std::move(backend) : nullptr;
    }
    if (auto singleByte = SingleByteBackend::TryCreate(entry))
        return singleByte;
    if (!OpenConverter(entry.converterName))
        return nullptr;
    return std::make_unique<IcuBackend>(entry.converterName);
}

[[noreturn]] void ThrowUnknownPage(int32_t codePage) {
    throw NotSupportedException(Format(u"No data is available for encoding {0}.", codePage));
}
}  // namespace

Encoding::Encoding(const CodePageEntry& entry, std::unique_ptr<EncodingBackend> backend, bool emitsPreamble)
    : entry_(entry), backend_(std::move(backend)), emitsPreamble_(emitsPreamble) {}

Encoding::~Encoding() = default;

Ref<Encoding> Encoding::Lookup(const CodePageEntry& entry) {
    // Built on first use and kept for the process; a page whose converter is missing is remembered
    // as null so it is not probed again.
    // Never destroyed, so the shared instances stay valid (and reachable) until the process ends.
    static auto* mutex = new std::mutex;
    static auto* cache = new std::map<int32_t, Encoding*>;
    std::lock_guard<std::mutex> lock(*mutex);
    auto it = cache->find(entry.codePage);
    if (it != cache->end())
        return Ref<Encoding>(it->second);
    Encoding* encoding = nullptr;
    if (auto backend = CreateBackend(entry)) {
        encoding = new Encoding(entry, std::move(backend));
        encoding->MakeImmortal();
    }
    cache->emplace(entry.codePage, encoding);
    return Ref<Encoding>(encoding);
}

Ref<Encoding> Encoding::TryGetEncoding(int32_t codePage) noexcept {
    const CodePageEntry* entry = Detail::FindCodePage(codePage);
    try {
        return entry ? Lookup(*entry) : nullptr;
    } catch (...) {
        return nullptr;
    }
}

Ref<Encoding> Encoding::TryGetEncoding(const String& name) noexcept {
    const CodePageEntry* entry = name.IsNull() ? nullptr : Detail::FindCodePageByName(name.View());
    try {
        return entry ? Lookup(*entry) : nullptr;
    } catch (...) {
        return nullptr;
    }
}

Ref<Encoding> Encoding::GetEncoding(int32_t codePage) {
    if (codePage < 0 || codePage > 65535)
        throw ArgumentOutOfRangeException(u"codepage", u"Valid values are between 0 and 65535, inclusive.");
    const CodePageEntry* entry = Detail::FindCodePage(codePage);
    Ref<Encoding> encoding = entry ? Lookup(*entry) : nullptr;
    if (!encoding)
        ThrowUnknownPage(codePage);
    return encoding;
}

Ref<Encoding> Encoding::GetEncoding(const String& name) {
    if (name.IsNull())
        throw ArgumentNullException(u"name");
    const CodePageEntry* entry = Detail::FindCodePageByName(name.View());
    if (!entry)
        throw ArgumentException(Format(u"'{0}' is not a supported encoding name.", name), u"name");
    Ref<Encoding> encoding = Lookup(*entry);
    if (!encoding)
        ThrowUnknownPage(entry->codePage);
    return encoding;
}

Encoding& Encoding::Utf8() {
    static Encoding& utf8 = *GetEncoding(65001).Get();
    return utf8;
}

Encoding& Encoding::Utf8NoBom() {
    // Immortal like the cached pages; it shares their table entry.
    static Encoding& utf8 = []() -> Encoding& {
        const CodePageEntry* entry = Detail::FindCodePage(65001);
        auto* encoding = new Encoding(*entry, CreateBackend(*entry), false);
        encoding->MakeImmortal();
        return *encoding;
    }();
    return utf8;
}

int32_t Encoding::CodePage() const noexcept {
    return entry_.codePage;
}

String Encoding::WebName() const {
    return String::FromAscii(entry_.webName);
}

bool Encoding::IsSingleByte() const noexcept {
    return backend_->IsSingleByte();
}

ByteArray Encoding::GetPreamble() const {
    if (!emitsPreamble_)
        return ByteArray::Empty();
    switch (entry_.codePage) {
        case 65001:
            return ByteArray{0xEF, 0xBB, 0xBF};
        case 1200:
            return ByteArray{0xFF, 0xFE};
        case 1201:
            return ByteArray{0xFE, 0xFF};
        case 12000:
            return ByteArray{0xFF, 0xFE, 0x00, 0x00};
        case 12001:
            return ByteArray{0x00, 0x00, 0xFE, 0xFF};
        default:
            return ByteArray::Empty();
    }
}

void Encoding::Encode(std::u16string_view text, std::string& out) const {
    backend_->Encode(text, out, nullptr);
}

ByteArray Encoding::GetBytes(std::u16string_view text, EncodingFallback& fallback) const {
    std::string bytes;
    backend_->Encode(text, bytes, &fallback);
    return ByteArray(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

String Encoding::GetString(std::span<const uint8_t> bytes, EncodingFallback& fallback) const {
    std::u16string text;
    std::unique_ptr<Decoder> decoder = CreateDecoder();
    decoder->SetFallback(&fallback);
    decoder->Decode(bytes, true, text);
    return String(text);
}

ByteArray Encoding::GetBytes(std::u16string_view text) const {
    std::string bytes;
    Encode(text, bytes);
    return ByteArray(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

String Encoding::GetString(std::span<const uint8_t> bytes) const {
    std::u16string text;
    CreateDecoder()->Decode(bytes, true, text);
    return String(text);
}

String Encoding::GetString(const ByteArray& bytes) const {
    if (bytes.IsNull())
        throw ArgumentNullException(u"bytes");
    return GetString(std::span<const uint8_t>(bytes.Span()));
}

String Encoding::GetString(const ByteArray& bytes, int32_t index, int32_t count) const {
    if (bytes.IsNull())
        throw ArgumentNullException(u"bytes");
    if (index < 0 || count < 0)
        throw ArgumentOutOfRangeException(index < 0 ? String(u"index") : String(u"count"),
                                          u"Non-negative number required.");
    if (count > bytes.Length() - index)
        throw ArgumentOutOfRangeException(u"bytes",
                                          u"Index and count must refer to a location within the buffer.");
    return GetString(std::span<const uint8_t>(bytes.Data() + index, static_cast<size_t>(count)));
}

std::unique_ptr<Decoder> Encoding::CreateDecoder() const {
    return backend_->CreateDecoder();
}

bool Encoding::Equals(const Object* other) const {
    auto* encoding = dynamic_cast<const Encoding*>(other);
    return encoding && encoding->CodePage() == CodePage();
}

}  // namespace Quiren
