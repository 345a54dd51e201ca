// Probe classes for the generated registrations (declared in tests/js/decl/*.api): a base class
// and a derived one (inherited, hidden and overridden members), member names that test the
// JavaScript name rule, and a class whose overloads report which one a call reached.
#pragma once

#include <span>
#include <string>

#include "base/collections/Delegates.h"
#include "base/core/Enum.h"
#include "base/core/Exceptions.h"
#include "base/core/Format.h"
#include "base/core/MemoryStream.h"
#include "base/core/Object.h"
#include "base/core/Stream.h"
#include "base/core/String.h"
#include "base/core/StringBuilder.h"
#include "base/drawing/Color.h"
#include "base/storage/FileSystem.h"
#include "base/storage/MemoryStorage.h"
#include "binding/marshal/JSImage.h"
#include "binding/marshal/JSSize.h"

namespace Quiren::Probe::Shapes {

#define QUIREN_PROBE_KIND(X) X(Alpha, 1) X(Beta, 2)
QUIREN_ENUM(ProbeKind, QUIREN_PROBE_KIND)

class Shape : public Object {
public:
    Shape() = default;
    explicit Shape(int32_t sides) : sides_(sides) {}
    [[nodiscard]] ProbeKind Kind() const { return ProbeKind::Alpha; }
    [[nodiscard]] int32_t Sides() const { return sides_; }
    void SetSides(int32_t value) {
        if (value < 0)
            throw ArgumentOutOfRangeException(u"value", u"A shape has no negative sides.");
        sides_ = value;
    }
    [[nodiscard]] String Name() const { return name_; }
    void SetName(const String& value) { name_ = value; }
    [[nodiscard]] String Describe(int32_t detail) const {
        return Format(u"{0} sides, detail {1}", sides_, detail);
    }
    [[nodiscard]] String Clone(bool deep) const {
        if (deep)
            return u"Shape.Clone deep";
        return u"Shape.Clone";
    }
    [[nodiscard]] Ref<Shape> Self() { return Ref<Shape>(this); }
    [[nodiscard]] static String Version() { return u"1.0"; }
    [[nodiscard]] static int32_t Made() { return 3; }

private:
    int32_t sides_ = 0;
    String name_;
};

class Square : public Shape {
public:
    Square() : Shape(4) {}
    [[nodiscard]] int32_t Area() const { return 16; }
    [[nodiscard]] String Clone() const { return u"Square.Clone"; }
};

class Names : public Object {
public:
    [[nodiscard]] int32_t NodeType() const { return 1; }
    [[nodiscard]] int32_t XPath() const { return 2; }
    [[nodiscard]] int32_t HRef() const { return 3; }
    [[nodiscard]] int32_t UICompat97To2003() const { return 4; }
    [[nodiscard]] int32_t MWSmallCaps() const { return 5; }
    [[nodiscard]] int32_t X() const { return x_; }
    void SetX(int32_t value) { x_ = value; }

private:
    int32_t x_ = 6;
};

// Each overload answers its own parameter list.
class Chooser : public Object {
public:
    [[nodiscard]] String PickKind(ProbeKind) const { return u"enum"; }
    [[nodiscard]] String PickShape(Shape*) const { return u"object"; }
    [[nodiscard]] String PickBool(bool) const { return u"bool"; }
    [[nodiscard]] String PickInt(int32_t) const { return u"int32"; }
    [[nodiscard]] String PickString(const String&) const { return u"string"; }
    [[nodiscard]] String PickColor(Drawing::Color) const { return u"color"; }
    [[nodiscard]] String PickDouble(double) const { return u"double"; }
    [[nodiscard]] String PickIntInt(int32_t, int32_t) const { return u"int32,int32"; }
    [[nodiscard]] String PickIntString(int32_t, const String&) const { return u"int32,string"; }
    [[nodiscard]] String PickStringInt(const String&, int32_t) const { return u"string,int32"; }
    [[nodiscard]] String PickShapes(const Array<Ref<Shape>>& shapes) const {
        return Format(u"shapes {0}", shapes.Length());
    }
    [[nodiscard]] String PickStrings(const Array<String>& texts) const {
        StringBuilder joined;
        joined.Append(u"strings");
        for (int32_t i = 0; i < texts.Length(); ++i)
            joined.Append(u' ').Append(texts[i].IsNull() ? String(u"null") : texts[i]);
        return joined.ToString();
    }
    // `count` shapes with 3, 4, ... sides, then a null slot.
    [[nodiscard]] static Array<Ref<Shape>> Shapes(int32_t count) {
        if (count < 0 || count > 1000)
            throw ArgumentOutOfRangeException(u"count");
        Array<Ref<Shape>> shapes(count + 1);
        for (int32_t i = 0; i < count; ++i)
            shapes[i] = MakeRef<Shape>(3 + i);
        return shapes;
    }
    [[nodiscard]] static Array<String> Words() { return Array<String>({u"a", String(), u"c"}); }
};

// Compound files made by the library's own writer, for tests that wrap one in a package.
class CompoundFiles : public Object {
public:
    // A root storage holding a "VBA" storage with "dir" and "ThisDocument" streams and a "PROJECT"
    // stream whose text is `project`.
    [[nodiscard]] static ByteArray VbaProject(const String& project) {
        auto root = MakeRef<Ss::MemoryStorage>();
        auto vba = MakeRef<Ss::MemoryStorage>();
        vba->Add(u"dir", StreamOf(u"dir"));
        vba->Add(u"ThisDocument", StreamOf(u"Attribute VB_Name = \"ThisDocument\""));
        root->Add(u"VBA", vba);
        root->Add(u"PROJECT", StreamOf(project));
        auto stream = MemoryStream::Create();
        Ss::FileSystem(root).Save(stream.Get());
        return stream->ToArray();
    }

private:
    static Ref<Stream> StreamOf(const String& text) {
        const std::string utf8 = text.ToUtf8();
        auto stream = MemoryStream::Create();
        stream->Write(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(utf8.data()), utf8.size()));
        return stream;
    }
};

// Hands out a library comparison and takes comparisons back.
class Sorter : public Object {
public:
    static Ref<Collections::Comparison<int32_t>> Descending() {
        static const Ref<Collections::Comparison<int32_t>> descending =
            Collections::Comparison<int32_t>::Create(
                [](int32_t a, int32_t b) { return b < a ? -1 : (a < b ? 1 : 0); });
        return descending;
    }
    static bool IsDescending(Collections::Comparison<int32_t>* comparison) {
        return comparison == Descending().Get();
    }
    static int32_t Apply(Collections::Comparison<int32_t>* comparison, int32_t a, int32_t b) {
        return comparison->Invoke(a, b);
    }
};

// An immutable value with a shared instance and a text form.
class Gauge : public Object {
public:
    explicit Gauge(int32_t level) : level_(level) {}
    static Gauge* Empty() {
        static const Ref<Gauge> empty = MakeRef<Gauge>(0);
        return empty.Get();
    }
    static Ref<Gauge> Of(int32_t level) { return MakeRef<Gauge>(level); }
    [[nodiscard]] int32_t Level() const noexcept { return level_; }
    [[nodiscard]] bool Same(const Gauge* other) const noexcept { return other && other->level_ == level_; }
    String ToString() const override { return Format(u"level {0}", level_); }

private:
    int32_t level_;
};

// Takes a stream, bytes or an image and says which it got.
class Loader : public Object {
public:
    [[nodiscard]] String TakeImage(const Tarnel::JSImage* image) const {
        return Format(u"image {0}", image ? image->Bytes().Length() : -1);
    }
    [[nodiscard]] String TakeBytes(const Array<uint8_t>& data) const {
        return Format(u"bytes {0}", data.Length());
    }
    [[nodiscard]] String TakeStream(const Ref<Stream>& data) const {
        if (!data)
            return u"null stream";
        return u"stream";
    }
    // The frame the binding-side adapters below turn into and out of a size.
    int32_t frameWidth = 0;
    int32_t frameHeight = 0;
};

// Adapters of the binding side, taking the object first.
inline Ref<Tarnel::JSSize> LoaderFrame2(Loader& loader) {
    return MakeRef<Tarnel::JSSize>(loader.frameWidth, loader.frameHeight);
}
inline void LoaderFrame2(Loader& loader, const Tarnel::JSSize* size) {
    loader.frameWidth = size ? size->Width() : 0;
    loader.frameHeight = size ? size->Height() : 0;
}
inline Ref<Tarnel::JSSize> LoaderScaled2(Loader& loader, int32_t factor) {
    return MakeRef<Tarnel::JSSize>(loader.frameWidth * factor, loader.frameHeight * factor);
}

// Only static members: exposed as a plain object.
class Units {
public:
    static String Product() { return u"Probe Units"; }
    static double ToPoints(double inches) { return inches * 72; }
    static double ToPoints(double value, double dpi) { return value / dpi * 72; }
    static String CrLf() { return u"\r\n"; }
};

}  // namespace Quiren::Probe::Shapes
