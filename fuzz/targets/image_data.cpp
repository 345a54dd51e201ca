// Picture bytes as a shape stores them: normalised, an icon's images extracted, the size read from
// the header. The first byte picks the icon image; the rest are the picture's bytes.
#include "drawing/shapes/ImageDataCore.h"
#include "fuzz/FuzzTarget.h"
#include "render/images/ImageUtil.h"

using namespace Quiren;
using Tarnel::Drawing::ImageDataCore;

QUIREN_FUZZ_TARGET(image_data) {
    if (input.empty())
        return;
    const int32_t index = input[0] % 4;
    const ByteArray bytes(input.subspan(1));
    try {
        (void)ImageDataCore::GetImageBytes(bytes);
    } catch (const Exception&) {
    }
    try {
        (void)ImageDataCore::GetIcoImagesCount(bytes);
        (void)ImageDataCore::GetIcoImageBytes(bytes, index);
    } catch (const Exception&) {
    }
    (void)Rendering::ImageUtil::GetImageSize(bytes.Span());
    (void)Rendering::ImageUtil::GetMetafileSize(bytes.Span());
    (void)Rendering::ImageUtil::IsSvg(bytes.Span());
}
