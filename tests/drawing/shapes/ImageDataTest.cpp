#include "drawing/shapes/ImageData.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "base/core/Exceptions.h"
#include "base/io/LittleEndian.h"
#include "base/io/StreamUtil.h"
#include "drawing/shapes/Shape.h"
#include "model/document/Document.h"
#include "model/formatting/Border.h"
#include "model/loading/IResourceLoadingCallback.h"
#include "model/loading/ResourceLoadingArgs.h"
#include "render/images/ImageUtil.h"
#include "tests/drawing/shapes/ShapeTestUtil.h"

namespace Quiren::Tarnel::Drawing {
namespace {

using Rendering::ImageUtil;

ByteArray ImageDataBytes(const std::vector<uint8_t>& bytes) {
    return ByteArray(std::span<const uint8_t>(bytes));
}

// An icon of one image: the directory entry's width and height bytes, then a 1-bit bitmap whose
// info header claims 16 by 32 (the icon's doubled height).
std::vector<uint8_t> OneBitmapIcon(uint8_t width, uint8_t height) {
    std::vector<uint8_t> dib;
    IO::LittleEndian::Put32(dib, 40);
    IO::LittleEndian::Put32(dib, 16);
    IO::LittleEndian::Put32(dib, 32);
    IO::LittleEndian::Put16(dib, 1);
    IO::LittleEndian::Put16(dib, 1);
    dib.resize(40 + 8 + 64, 0);  // the rest of the header, two colours, pixels and mask
    std::vector<uint8_t> icon;
    for (uint16_t word : {0, 1, 1})
        IO::LittleEndian::Put16(icon, word);
    icon.push_back(width);
    icon.push_back(height);
    icon.insert(icon.end(), {0, 0});
    IO::LittleEndian::Put16(icon, 1);
    IO::LittleEndian::Put16(icon, 1);
    IO::LittleEndian::Put32(icon, static_cast<uint32_t>(dib.size()));
    IO::LittleEndian::Put32(icon, 22);
    icon.insert(icon.end(), dib.begin(), dib.end());
    return icon;
}

TEST(ImageDataTest, NewPictureIsEmptyAndNeutral) {
    auto doc = MakeRef<Document>();
    auto shape = MakeRef<Shape>(doc.Get(), ShapeType::Image);
    ImageData* data = shape->ImageData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(shape->ImageData(), data);
    EXPECT_FALSE(data->HasImage());
    EXPECT_FALSE(shape->HasImage());
    EXPECT_EQ(data->ImageType(), ImageType::Unknown);
    Ref<ImageSize> size = data->ImageSize();
    EXPECT_EQ(size->WidthPixels(), 0);
    EXPECT_EQ(size->HeightPixels(), 0);
    EXPECT_EQ(size->HorizontalResolution(), 96);
    EXPECT_EQ(data->Brightness(), 0.5);
    EXPECT_EQ(data->Contrast(), 0.5);
    EXPECT_EQ(data->CropLeft(), 0);
    EXPECT_EQ(data->Title(), u"");
    EXPECT_EQ(data->SourceFullName(), u"");
    EXPECT_EQ(MakeRef<Shape>(doc.Get(), ShapeType::Group)->ImageData(), nullptr);
}

TEST(ImageDataTest, AHandleKeepsItsShapeAlive) {
    Ref<ImageData> data;
    {
        auto shape = MakeRef<Shape>(nullptr, ShapeType::Image);
        data = Ref<ImageData>(shape->ImageData());
    }
    data->SetTitle(u"kept");
    EXPECT_EQ(data->Title(), u"kept");
    Ref<BorderCollection> borders(data->Borders());
    data = nullptr;
    EXPECT_EQ(borders->Count(), 4);
}

TEST(ImageDataTest, BordersAreKeptOnTheShape) {
    auto shape = MakeRef<Shape>(nullptr, ShapeType::Image);
    BorderCollection* borders = shape->ImageData()->Borders();
    EXPECT_EQ(borders, shape->ImageData()->Borders());
    EXPECT_EQ(borders->Count(), 4);
    EXPECT_EQ(borders->Top()->LineStyle(), LineStyle::None);
    borders->Top()->SetLineStyle(LineStyle::Double);
    EXPECT_FALSE(shape->GetDirectShapeAttr(ShapePr::kImageBorderTop).IsNull());
    EXPECT_EQ(borders->Top()->LineStyle(), LineStyle::Double);
    EXPECT_EQ(borders->Left()->LineStyle(), LineStyle::None);
    // The shared default stays untouched.
    EXPECT_EQ(ShapePr::FetchDefaultAttr(ShapePr::kImageBorderTop).As<Border>()->LineStyle(), LineStyle::None);
}

TEST(ImageDataTest, ContrastAndBrightnessMapToStoredValues) {
    auto shape = MakeRef<Shape>(nullptr, ShapeType::Image);
    ImageData* data = shape->ImageData();
    data->SetContrast(0.75);
    EXPECT_EQ(shape->GetDirectShapeAttr(ShapePr::kContrast).AsInt32(), 2 * 65536);
    EXPECT_EQ(data->Contrast(), 0.75);
    // The largest double clamps to the largest fixed value.
    data->SetContrast(1);
    EXPECT_NEAR(data->Contrast(), 0.9999847, 1e-7);
    data->SetBrightness(0.25);
    EXPECT_EQ(shape->GetDirectShapeAttr(ShapePr::kBrightness).AsInt32(), -16384);
    EXPECT_EQ(data->Brightness(), 0.25);
    try {
        data->SetBrightness(1.5);
        FAIL();
    } catch (const ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), u"value");
    }
    EXPECT_EQ(data->Brightness(), 0.25);
    EXPECT_THROW(data->SetContrast(-0.1), ArgumentOutOfRangeException);
    EXPECT_THROW((void)ImageData::BrightnessToPercent(0.6), ArgumentOutOfRangeException);
    static_assert(ExifOrientationUtils::GetRotationAngle(7) == 270);
    static_assert(ExifOrientationUtils::GetFlipOrientation(7) == FlipOrientation::Vertical);
    static_assert(ExifOrientationUtils::GetRotationAngle(6) == 90 &&
                  ExifOrientationUtils::GetRotationAngle(9) == 0);
    static_assert(ExifOrientationUtils::GetFlipOrientation(2) == FlipOrientation::Horizontal);
    EXPECT_EQ(ImageDataUtil::CalcTextIds(0), 65536);
    EXPECT_EQ(ImageDataUtil::CalcTextIds(2), 196608);
}

TEST(ImageDataTest, IconImagesAreExtractedWithCheckedEntries) {
    const ByteArray icon = ImageDataBytes(OneBitmapIcon(0, 16));
    EXPECT_EQ(ImageDataCore::GetIcoImagesCount(icon), 1);
    const ByteArray bmp = ImageDataCore::GetIcoImageBytes(icon, 0);
    ASSERT_EQ(ImageUtil::GetImageType(bmp.Span()), FileFormat::Bmp);
    EXPECT_EQ(IO::LittleEndian::Get32(bmp.Data() + 18), 256u);
    EXPECT_EQ(IO::LittleEndian::Get32(bmp.Data() + 22), 16u);
    EXPECT_EQ(ShapeTesting::ErrorTextOf([&] { (void)ImageDataCore::GetIcoImageBytes(icon, 3); }),
              u"Couldn't extract image with index 3 from .ico file, because it contains only 1 image(s).");
    EXPECT_THROW((void)ImageDataCore::GetIcoImageBytes(icon, -1), ArgumentException);
    // Cut anywhere, the icon fails with the index error and never reads past its end.
    for (size_t length : {size_t{0}, size_t{5}, size_t{12}, size_t{21}, size_t{40}, icon.Span().size() - 1}) {
        SCOPED_TRACE(length);
        const ByteArray cut(icon.Span().first(length));
        EXPECT_THROW((void)ImageDataCore::GetIcoImageBytes(cut, 0), IndexOutOfRangeException);
    }
    // A PNG entry is returned as it is.
    std::vector<uint8_t> withPng = OneBitmapIcon(32, 32);
    const ByteArray noImage = ImageUtil::GetNoImageBytes();
    withPng.resize(22);
    withPng.insert(withPng.end(), noImage.begin(), noImage.end());
    uint8_t* size = withPng.data() + 14;
    size[0] = static_cast<uint8_t>(noImage.Length());
    size[1] = static_cast<uint8_t>(noImage.Length() >> 8);
    size[2] = size[3] = 0;
    EXPECT_TRUE(ImageDataCore::GetIcoImageBytes(ImageDataBytes(withPng), 0).ContentEquals(noImage));
}

TEST(ImageDataTest, AssignedBytesAreNormalised) {
    auto shape = MakeRef<Shape>(nullptr, ShapeType::Image);
    ImageData* data = shape->ImageData();
    data->SetImageBytes(ImageDataBytes(OneBitmapIcon(0, 16)));
    EXPECT_EQ(data->ImageType(), ImageType::Bmp);
    EXPECT_EQ(data->ImageSize()->WidthPixels(), 256);
    // A metafile without its placeable header gets one.
    std::vector<uint8_t> wmf;
    for (uint16_t word : {1, 9, 0x0300, 0, 0, 0, 0, 0, 0})
        IO::LittleEndian::Put16(wmf, word);
    data->SetImageBytes(ImageDataBytes(wmf));
    EXPECT_EQ(IO::LittleEndian::Get32(data->ImageBytes().Data()), ImageUtil::kWmfPlaceableKey);
    EXPECT_EQ(data->ImageBytes().Length(),
              static_cast<int32_t>(wmf.size() + ImageUtil::kWmfPlaceableHeaderSize));
    data->SetImageBytes(ByteArray(0));
    EXPECT_FALSE(data->HasImage());
    EXPECT_TRUE(shape->GetDirectShapeAttr(ShapePr::kImageBytes).IsNull());
    EXPECT_TRUE(data->SetImageSafe(ImageUtil::GetNoImageBytes()));
    EXPECT_EQ(data->ImageType(), ImageType::Png);
    EXPECT_EQ(data->ImageSize()->WidthPixels(), 32);
}

TEST(ImageDataTest, LinksThatCannotBeReadGiveThePlaceholder) {
    auto doc = MakeRef<Document>();
    auto shape = MakeRef<Shape>(doc.Get(), ShapeType::Image);
    ImageData* data = shape->ImageData();
    data->SetSourceFullName(u"missing-picture.png");
    EXPECT_TRUE(data->IsLink());
    EXPECT_TRUE(data->IsLinkOnly());
    EXPECT_EQ(data->ImageType(), ImageType::Png);
    EXPECT_EQ(data->ImageSize()->WidthPixels(), 0);
    EXPECT_TRUE(data->LoadImageBytes().IsNull());
    EXPECT_TRUE(data->ToByteArray().ContentEquals(ImageUtil::GetNoImageBytes()));
    // Only regular files are read.
    data->SetSourceFullName(u"/dev/zero");
    EXPECT_TRUE(data->LoadImageBytes().IsNull());
    EXPECT_THROW(data->SetSourceFullName(String()), ArgumentNullException);
    EXPECT_EQ(ShapeTesting::ErrorTextOf([&] { data->SetImage(String(u"")); }),
              u"The argument cannot be null or empty string.");
    EXPECT_THROW(data->SetImage(Ref<Stream>()), ArgumentNullException);
    // A readable file becomes the picture.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "ImageDataTest";
    std::filesystem::create_directories(folder);
    const std::string file = (folder / "picture.png").string();
    data->SetImageBytes(ImageUtil::GetNoImageBytes());
    data->Save(String::FromUtf8(file));
    auto other = MakeRef<Shape>(doc.Get(), ShapeType::Image);
    other->ImageData()->SetImage(String::FromUtf8(file));
    EXPECT_TRUE(other->ImageData()->ImageBytes().ContentEquals(ImageUtil::GetNoImageBytes()));
    std::filesystem::remove_all(folder);
}

// Answers every request with two bytes of its own.
class TwoBytesCallback : public Loading::IResourceLoadingCallback {
public:
    using Loading::IResourceLoadingCallback::ResourceLoading;
    Loading::ResourceLoadingAction ResourceLoading(Loading::ResourceLoadingArgs& args) override {
        args.SetData(ImageDataBytes({7, 9}));
        return Loading::ResourceLoadingAction::UserProvided;
    }
};

TEST(ImageDataTest, LinkedPictureStreams) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "ImageDataStreamTest";
    std::filesystem::create_directories(folder);
    const std::string file = (folder / "picture.bin").string();
    {
        std::ofstream out(file, std::ios::binary);
        out << "abc";
    }
    const String name = String::FromUtf8(file);
    // A regular file opens in both forms.
    for (Ref<Stream> stream :
         {ImageDataUtil::OpenStream(name, nullptr), ImageDataUtil::OpenStreamUnsafe(name, nullptr)}) {
        EXPECT_EQ(IO::StreamUtil::CopyStreamToByteArray(stream.Get()).Length(), 3);
        stream->Close();
    }
    // A name that gives nothing, and the unsafe form's own failures.
    const String missing = String::FromUtf8((folder / "missing.png").string());
    EXPECT_EQ(ShapeTesting::ErrorTextOf([&] { (void)ImageDataUtil::OpenStream(missing, nullptr); }),
              String(u"Unable to open image file: ") + missing);
    EXPECT_THROW((void)ImageDataUtil::OpenStreamUnsafe(missing, nullptr), IOException);
    for (const String& special : {String(u"/dev/zero"), String(u"/tmp")}) {
        SCOPED_TRACE(special.ToUtf8());
        EXPECT_EQ(ShapeTesting::ErrorTextOf([&] { (void)ImageDataUtil::OpenStreamUnsafe(special, nullptr); }),
                  String(u"The linked image is not a regular file of at most 512 MiB: ") + special);
        EXPECT_THROW((void)ImageDataUtil::OpenStream(special, nullptr), InvalidOperationException);
    }
    // The document's callback answers first.
    auto doc = MakeRef<Document>();
    doc->SetResourceLoadingCallback(MakeRef<TwoBytesCallback>());
    Ref<Stream> provided = ImageDataUtil::OpenStream(missing, doc.Get());
    EXPECT_EQ(IO::StreamUtil::CopyStreamToByteArray(provided.Get()).Length(), 2);
    std::filesystem::remove_all(folder);
}

TEST(ImageDataTest, PlaceholderPictureIsAFramedRedCrossAndShared) {
    const ByteArray bytes = ImageUtil::GetNoImageBytes();
    EXPECT_TRUE(bytes == ImageUtil::GetNoImageBytes());
    std::span<const uint8_t> png = bytes.Span();
    ASSERT_TRUE(ImageUtil::IsPng(png));
    // IHDR: 32 x 32, 8-bit palette.
    EXPECT_EQ(png[19], 32);
    EXPECT_EQ(png[23], 32);
    EXPECT_EQ(png[24], 8);
    EXPECT_EQ(png[25], 3);
    std::vector<uint8_t> palette;
    std::vector<uint8_t> compressed;
    for (size_t pos = 8; pos + 8 <= png.size();) {
        const uint32_t length = png[pos] << 24 | png[pos + 1] << 16 | png[pos + 2] << 8 | png[pos + 3];
        const std::string type(reinterpret_cast<const char*>(png.data() + pos + 4), 4);
        const auto body = png.subspan(pos + 8, length);
        if (type == "PLTE")
            palette.assign(body.begin(), body.end());
        if (type == "IDAT")
            compressed.insert(compressed.end(), body.begin(), body.end());
        pos += 12 + length;
    }
    std::vector<uint8_t> raw(32 * 33);
    uLongf rawLength = raw.size();
    ASSERT_EQ(uncompress(raw.data(), &rawLength, compressed.data(), compressed.size()), Z_OK);
    ASSERT_EQ(rawLength, raw.size());
    auto colour = [&](int x, int y) {
        const uint8_t index = raw[static_cast<size_t>(y) * 33 + 1 + static_cast<size_t>(x)];
        return std::vector<uint8_t>(palette.begin() + index * 3, palette.begin() + index * 3 + 3);
    };
    EXPECT_EQ(colour(9, 7), (std::vector<uint8_t>{128, 128, 128}));
    EXPECT_EQ(colour(22, 22), (std::vector<uint8_t>{128, 128, 128}));
    EXPECT_EQ(colour(0, 0), (std::vector<uint8_t>{255, 255, 255}));
    EXPECT_EQ(colour(10, 8), (std::vector<uint8_t>{255, 0, 0}));
    EXPECT_EQ(colour(21, 8), (std::vector<uint8_t>{255, 0, 0}));
    const Rendering::ImageSizeCore size = ImageUtil::GetImageSize(png);
    EXPECT_NEAR(size.HorizontalResolution, 96.012, 0.001);
}

}  // namespace
}  // namespace Quiren::Tarnel::Drawing
