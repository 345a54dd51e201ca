// A property set and a complex value for the attribute collection tests, and a check of the
// formatting tests' error texts.
#pragma once

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"
#include "model/formatting/InternableComplexAttr.h"
#include "model/formatting/WordAttrCollection.h"

namespace Quiren::Tarnel::Testing {

// `action` raises E with the message.
template <typename E>
void ExpectFails(const std::function<void()>& action, const char16_t* message) {
    try {
        action();
        ADD_FAILURE() << "no exception";
    } catch (const E& e) {
        EXPECT_EQ(e.Message(), String(std::u16string_view(message)));
    }
}

// A mutable, internable value standing in for shading or borders.
class TestShade : public InternableComplexAttr {
public:
    explicit TestShade(int32_t color, bool inherited = false) : color_(color), inherited_(inherited) {}
    [[nodiscard]] int32_t Color() const noexcept { return color_; }
    void SetColor(int32_t color) {
        NotifyChanging();
        color_ = color;
    }
    bool IsInheritedComplexAttr() const override { return inherited_; }
    Ref<Object> DeepCloneComplexAttr() const override { return MakeRef<TestShade>(color_, inherited_); }
    bool Equals(const Object* other) const override {
        auto* shade = dynamic_cast<const TestShade*>(other);
        return shade && shade->color_ == color_ && shade->inherited_ == inherited_;
    }
    int32_t GetHashCode() const override { return color_; }

private:
    int32_t color_;
    bool inherited_;
};

// Keys with defaults: 3 (int 1), 5 (int 0), 50 (style, int 0), 60 and 70 (toggles, false),
// 100 (shade 0), 40000 (string "d").
class TestPr : public WordAttrCollection {
public:
    static constexpr int32_t kShade = 100;
    static Ref<TestPr> Create() { return Ref<TestPr>(new TestPr()); }
    const AttrCollection& GetDefaults() const override { return Defaults(); }
    static const TestPr& Defaults() {
        static TestPr* defaults = [] {
            auto* d = new TestPr();
            d->SetAttr(3, AttrValue::FromInt32(1));
            d->SetAttr(5, AttrValue::FromInt32(0));
            d->SetAttr(50, AttrValue::FromInt32(0));
            d->SetAttr(60, AttrValue::FromBoolEx(AttrBoolEx::FromBool(false)));
            d->SetAttr(70, AttrValue::FromBoolEx(AttrBoolEx::FromBool(false)));
            d->SetAttr(kShade, AttrValue::FromObject(MakeRef<TestShade>(0)));
            d->SetAttr(40000, AttrValue::FromString(u"d"));
            d->MakeImmortal();
            return d;
        }();
        return *defaults;
    }

protected:
    TestPr() = default;
    TestPr(const TestPr& other) : WordAttrCollection(other) {}
    SortedShortListIntegerFallbackT* MemberwiseClone() const override { return new TestPr(*this); }
};

inline AttrValue Int(int32_t v) {
    return AttrValue::FromInt32(v);
}
inline AttrValue Shade(int32_t color, bool inherited = false) {
    return AttrValue::FromObject(MakeRef<TestShade>(color, inherited));
}
inline int32_t ShadeOf(const AttrValue& v) {
    return v.As<TestShade>()->Color();
}

// "message|param" of the E that `action` raises; "no error" when it raises nothing.
template <typename E, typename F>
std::string ThrownBy(F&& action) {
    try {
        action();
    } catch (const E& e) {
        std::string text = e.Message().ToUtf8();
        if (!e.ParamName().IsNull())
            text += "|" + e.ParamName().ToUtf8();
        return text;
    }
    return "no error";
}

}  // namespace Quiren::Tarnel::Testing
