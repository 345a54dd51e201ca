#include "drawing/shapes/PathRecords.h"

#include "base/core/Exceptions.h"
#include "base/platform/FormatterPal.h"

namespace Quiren::Tarnel::Drawing {

bool PathValue::Equals(const Object* other) const {
    const auto* value = dynamic_cast<const PathValue*>(other);
    return value != nullptr && value->value_ == value_ && value->isFormula_ == isFormula_;
}

String PathValue::ToString() const {
    String number = Common::FormatterPal::IntToStr(value_);
    return isFormula_ ? String(u"@") + number : number;
}

String PathPoint::ToString() const {
    return String::Concat({u"X:", x_->ToString().View(), u", Y:", y_->ToString().View()});
}

bool PathRectangle::Equals(const Object* other) const {
    if (other == this)
        return true;
    const auto* rect = dynamic_cast<const PathRectangle*>(other);
    return rect != nullptr && left_->Equals(rect->left_.Get()) && top_->Equals(rect->top_.Get()) &&
           right_->Equals(rect->right_.Get()) && bottom_->Equals(rect->bottom_.Get());
}

int32_t PathRectangle::GetHashCode() const {
    return left_->GetHashCode() ^ top_->GetHashCode() ^ right_->GetHashCode() ^ bottom_->GetHashCode();
}

Ref<PathRectangle> PathRectangle::Clone() const {
    auto clone = MakeRef<PathRectangle>();
    clone->left_ = left_->Clone();
    clone->top_ = top_->Clone();
    clone->right_ = right_->Clone();
    clone->bottom_ = bottom_->Clone();
    return clone;
}

const PathRectangle& PathRectangle::DefaultTextRectangle() {
    // Never released: readers clone it from any thread after the first use.
    static const PathRectangle* const instance = [] {
        auto* rect = new PathRectangle(3163, 3163, 18437, 18437);
        rect->MakeImmortal();
        return rect;
    }();
    return *instance;
}

int32_t PathInfo::GetPointsPerSegment() const {
    const auto type = static_cast<int32_t>(type_);
    switch (type_) {
        case Drawing::PathType::LineTo:
            return 1;
        case Drawing::PathType::CurveTo:
            return 3;
        case Drawing::PathType::MoveTo:
        case Drawing::PathType::Close:
        case Drawing::PathType::End:
            return 0;
        default:
            break;
    }
    if (type >= 161 && type <= 169)
        return 1;
    if (type >= 170 && type <= 180)
        return 0;
    if (type == 181 || type == 182)
        return 1;
    throw InvalidOperationException(u"Unrecognized command in geometry path.");
}

int64_t PathInfo::GetPointCount() const {
    return GetPointsAlways() + static_cast<int64_t>(GetPointsPerSegment()) * segmentCount_;
}

String PathInfo::ToString() const {
    String name = Enum::GetName(type_);
    if (name.IsNull())
        name = Common::FormatterPal::IntToStr(static_cast<int32_t>(type_));
    return String::Concat(
        {u"PathType: ", name.View(), u", Count: ", Common::FormatterPal::IntToStr(segmentCount_).View()});
}

}  // namespace Quiren::Tarnel::Drawing
