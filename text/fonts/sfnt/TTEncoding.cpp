#include "text/fonts/sfnt/TTEncoding.h"

#include "text/encoding/Encoding.h"

namespace Quiren::Fonts {

namespace {

constexpr int32_t kUtf16BigEndian = 1201;

// The shared instances live as long as the process; every font uses them.
TTEncoding& Immortal(TTEncoding* encoding) {
    encoding->MakeImmortal();
    return *encoding;
}

}  // namespace

TTEncoding::TTEncoding(Ref<Encoding> encoding) : encoding_(std::move(encoding)) {}

TTEncoding& TTEncoding::GetBigEndianUnicode() {
    static TTEncoding& instance = Immortal(new TTEncodingRegular(Encoding::GetEncoding(kUtf16BigEndian)));
    return instance;
}

TTEncoding& TTEncoding::GetCp1252() {
    static TTEncoding& instance = Immortal(new TTEncodingRegular(Encoding::GetEncoding(1252)));
    return instance;
}

TTEncoding& TTEncoding::GetPrc() {
    static TTEncoding& instance =
        Immortal(new TTEncodingLegacyChinese(Encoding::GetEncoding(String(u"gb2312"))));
    return instance;
}

TTEncoding& TTEncoding::GetBig5() {
    static TTEncoding& instance = Immortal(new TTEncodingLegacyChinese(Encoding::GetEncoding(950)));
    return instance;
}

TTEncoding& TTEncoding::GetMacTradChinese() {
    static TTEncoding& instance = Immortal(new TTEncodingLegacyChinese(Encoding::GetEncoding(950)));
    return instance;
}

TTEncoding* TTEncoding::GetEncoding(int32_t platformId, int32_t encodingId) {
    switch (platformId) {
        case 0:
            return &GetBigEndianUnicode();
        case 1:
            if (encodingId == 0 || encodingId == 1 || encodingId == 3 || encodingId == 25)
                return &GetCp1252();
            return encodingId == 2 ? &GetMacTradChinese() : nullptr;
        case 3:
            switch (encodingId) {
                case 0:
                case 1:
                case 10:
                    return &GetBigEndianUnicode();
                case 3:
                    return &GetPrc();
                case 4:
                    return &GetBig5();
                default:
                    return nullptr;
            }
        default:
            return nullptr;
    }
}

String TTEncodingRegular::GetString(const ByteArray& bytes) const {
    return encoding_->GetString(bytes);
}

bool TTEncodingLegacyChinese::CheckExtraBytes(const ByteArray& bytes) {
    if (bytes.Length() % 2 != 0)
        return false;
    for (int32_t i = 0; i < bytes.Length(); i += 2)
        if (bytes[i] != 0)
            return false;
    return true;
}

ByteArray TTEncodingLegacyChinese::RemoveExtraBytes(const ByteArray& bytes) {
    ByteArray kept(bytes.Length() / 2);
    for (int32_t i = 0; i < kept.Length(); ++i)
        kept[i] = bytes[2 * i + 1];
    return kept;
}

String TTEncodingLegacyChinese::GetString(const ByteArray& bytes) const {
    ByteArray data = CheckExtraBytes(bytes) ? RemoveExtraBytes(bytes) : bytes;
    String text = encoding_->GetString(data);
    if (text.Length() == 0)
        return Encoding::GetEncoding(String(u"gb2312"))->GetString(data);
    return text;
}

}  // namespace Quiren::Fonts
