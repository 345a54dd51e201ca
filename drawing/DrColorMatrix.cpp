#include "drawing/DrColorMatrix.h"

#include <cmath>
#include <numbers>

#include "base/core/Exceptions.h"
#include "base/util/MathUtil.h"
#include "drawing/DrPixels.h"

namespace Quiren::Drawing {

namespace {

size_t CheckedIndex(int32_t index) {
    if (index < 0)
        throw IndexOutOfRangeException();
    return static_cast<size_t>(index);
}

}  // namespace

Ref<DrColorMatrix> DrColorMatrix::Create(bool identity) {
    Ref<DrColorMatrix> m(new DrColorMatrix());
    if (identity) {
        for (size_t i = 0; i < 5; ++i)
            m->m_[i][i] = 1;
    }
    return m;
}

Ref<DrColorMatrix> DrColorMatrix::Create(const Rows& rows) {
    Ref<DrColorMatrix> m(new DrColorMatrix());
    m->m_ = rows;
    return m;
}

float DrColorMatrix::Item(int32_t row, int32_t column) const {
    const size_t r = CheckedIndex(row), c = CheckedIndex(column);
    if (r > 4 || c > 4)
        throw IndexOutOfRangeException();
    return m_[r][c];
}

void DrColorMatrix::SetItem(int32_t row, int32_t column, float value) {
    if (row > 4 || column > 4)
        throw ArgumentOutOfRangeException(String(), u"DrColorMatrix has size 5x5.");
    m_[CheckedIndex(row)][CheckedIndex(column)] = value;
}

bool DrColorMatrix::IsIdentityMatrix() const noexcept {
    for (size_t r = 0; r < 5; ++r) {
        for (size_t c = 0; c < 5; ++c) {
            if (m_[r][c] != (r == c ? 1.0f : 0.0f))
                return false;
        }
    }
    return true;
}

Ref<DrColorMatrix> DrColorMatrix::Multiply(const DrColorMatrix* left, const DrColorMatrix* right) {
    if (left == nullptr)
        throw ArgumentNullException(u"leftMatrix");
    if (right == nullptr)
        throw ArgumentNullException(u"rightMatrix");
    Ref<DrColorMatrix> result(new DrColorMatrix());
    for (size_t r = 0; r < 5; ++r) {
        for (size_t c = 0; c < 5; ++c) {
            float sum = 0;
            for (size_t i = 0; i < 5; ++i)
                sum += left->m_[r][i] * right->m_[i][c];
            result->m_[r][c] = sum;
        }
    }
    return result;
}

DrColor DrColorMatrix::TransformColor(DrColor color, const DrColorMatrix& matrix) noexcept {
    const auto& m = matrix.m_;
    const float in[5] = {static_cast<float>(color.R()), static_cast<float>(color.G()),
                         static_cast<float>(color.B()), static_cast<float>(color.A()), 255.0f};
    int32_t out[4];
    for (size_t j = 0; j < 4; ++j) {
        float sum = 0;
        for (size_t i = 0; i < 5; ++i)
            sum += in[i] * m[i][j];
        out[j] = MathUtil::FitToRange(MathUtil::Truncate(sum), 0, 255);
    }
    return DrColor(out[3], out[0], out[1], out[2]);
}

Ref<DrColorMatrix> DrEffectColorMatrices::GetContrastBrightnessMatrix(float contrast, float brightness) {
    // The largest contrast factor: beyond it every channel is already black or white.
    constexpr float kMaxContrastFactor = 500;
    float f;
    if (contrast < 0.5f) {
        f = 2 * contrast;
    } else if (contrast > 0.99f) {
        f = kMaxContrastFactor;
    } else {
        const float shift = contrast - 0.5f;
        f = std::min(static_cast<float>(std::tan(shift * std::numbers::pi)) * 1.1f + 1, kMaxContrastFactor);
    }
    const float o = (brightness - 1) * f + brightness;
    auto m = DrColorMatrix::Create();
    for (int32_t i = 0; i < 3; ++i) {
        m->SetItem(i, i, f);
        m->SetItem(4, i, o);
    }
    return m;
}

Ref<DrColorMatrix> DrEffectColorMatrices::GetGrayscaleMatrix() {
    // The tiny offsets keep greys exact: without them some would come out one level darker after
    // truncation.
    static DrColorMatrix* shared = [] {
        constexpr float kNudge = 0.0000001f;
        auto m = DrColorMatrix::Create(DrColorMatrix::Rows{{{0.2125f, 0.2125f, 0.2125f, 0, 0},
                                                            {0.7154f, 0.7154f, 0.7154f, 0, 0},
                                                            {0.0721f, 0.0721f, 0.0721f, 0, 0},
                                                            {0, 0, 0, 1, 0},
                                                            {kNudge, kNudge, kNudge, 0, 1}}});
        m->MakeImmortal();
        return m.Get();
    }();
    return Ref<DrColorMatrix>(shared);
}

Ref<DrColorMatrix> DrEffectColorMatrices::GetDuotoneMatrix(DrColor dark, DrColor light) {
    auto m = DrColorMatrix::Create();
    const int32_t darkC[3] = {dark.R(), dark.G(), dark.B()};
    const int32_t lightC[3] = {light.R(), light.G(), light.B()};
    for (int32_t i = 0; i < 3; ++i) {
        m->SetItem(i, i, NormalizeByteColorComponent(lightC[i] - darkC[i]));
        m->SetItem(4, i, NormalizeByteColorComponent(darkC[i]));
    }
    return m;
}

Ref<DrColorMatrix> DrEffectColorMatrices::GetTransparencyMatrix(int32_t alpha) {
    auto m = DrColorMatrix::Create();
    m->SetItem(3, 3, NormalizeByteColorComponent(alpha));
    return m;
}

Ref<DrColorMatrix> DrEffectColorMatrices::GetResetTransparencyMatrix() {
    auto m = DrColorMatrix::Create();
    m->SetItem(3, 3, 255);
    return m;
}

Ref<DrColorMatrix> DrEffectColorMatrices::GetRecolorMatrix(DrColor color) {
    auto m = DrColorMatrix::Create(false);
    m->SetItem(3, 3, 1);
    m->SetItem(4, 0, NormalizeByteColorComponent(color.R()));
    m->SetItem(4, 1, NormalizeByteColorComponent(color.G()));
    m->SetItem(4, 2, NormalizeByteColorComponent(color.B()));
    m->SetItem(4, 4, 1);
    auto transparency = GetTransparencyMatrix(color.A());
    return DrColorMatrix::Multiply(m.Get(), transparency.Get());
}

DrImageAttributes::~DrImageAttributes() = default;

const Array<DrColorMap>& DrImageAttributes::ColorMaps() {
    if (colorMaps_.IsNull())
        colorMaps_ = Array<DrColorMap>(0);
    return colorMaps_;
}

const Ref<DrColorMatrix>& DrImageAttributes::ColorMatrix() {
    if (!colorMatrix_)
        colorMatrix_ = DrColorMatrix::Create();
    return colorMatrix_;
}

void DrImageAttributes::SetChromaKeyRegion(Ref<ChromaKeyRegion> value) {
    chromaKey_ = std::move(value);
}

void DrImageAttributes::AppendColorMatrix(const DrColorMatrix* matrix) {
    if (matrix == nullptr)
        throw ArgumentNullException(u"colorMatrix");
    colorMatrix_ = DrColorMatrix::Multiply(ColorMatrix().Get(), matrix);
}

void DrImageAttributes::AppendColorMaps(const Array<DrColorMap>& maps) {
    if (maps.IsNull())
        throw ArgumentNullException(u"colorMaps");
    if (maps.Length() == 0)
        return;
    if (ColorMaps().Length() == 0) {
        colorMaps_ = maps;
        return;
    }
    Array<DrColorMap> joined(colorMaps_.Length() + maps.Length());
    std::copy(colorMaps_.begin(), colorMaps_.end(), joined.begin());
    std::copy(maps.begin(), maps.end(), joined.begin() + colorMaps_.Length());
    colorMaps_ = std::move(joined);
}

}  // namespace Quiren::Drawing
