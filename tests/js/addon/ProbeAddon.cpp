// The test-only add-on: a handful of probe classes and functions built on the binding core, so
// that node --test can exercise the host and marshalling rules before the library's own classes
// are exposed. Loaded only by tests/js.
#include <node_api.h>

#include <vector>

#include "base/core/DateTime.h"
#include "base/core/Exceptions.h"
#include "base/core/Format.h"
#include "base/core/Guid.h"
#include "base/core/MemoryStream.h"
#include "base/core/TimeSpan.h"
#include "base/drawing/Color.h"
#include "base/util/URI.h"
#include "binding/host/GCHandleExt.h"
#include "binding/host/JsCallScope.h"
#include "binding/host/JsEnv.h"
#include "binding/host/JsError.h"
#include "binding/marshal/CustomConverterModuleInitializer.h"
#include "binding/marshal/JsMarshal.h"
#include "binding/marshal/JsObjectExt.h"
#include "binding/marshal/JsSequence.h"
#include "binding/marshal/NodeJsBuffer.h"
#include "binding/marshal/WritableStream.h"
#include "probe/Registrations.h"
#include "text/encoding/Encoding.h"

namespace Quiren::Probe {

using namespace Quiren::NodeJs;
using Builder = JsPropertiesBuilder;

#define QUIREN_PROBE_FLAGS(X) X(One, 1) X(Two, 2) X(Four, 4)
QUIREN_ENUM(ProbeFlags, QUIREN_PROBE_FLAGS)

// Counts its live instances, so tests can see finalizers free library objects.
class Counter : public Object {
public:
    explicit Counter(int32_t value) : value_(value) { ++live; }
    ~Counter() override { --live; }
    int32_t value_;
    static inline int64_t live = 0;
};

class SpecialCounter : public Counter {
public:
    using Counter::Counter;
};

class Hidden : public Object {};

// A probe delegate type: int -> int.
class IntTransform : public Object {
public:
    virtual int32_t Invoke(int32_t x) = 0;
};

class Doubler : public IntTransform {
public:
    int32_t Invoke(int32_t x) override { return 2 * x; }
};

// A delegate over a JavaScript function; the function's handle belongs to the call it came in.
class JsTransform : public IntTransform {
public:
    explicit JsTransform(JsFunction function) : function_(function), call_(JsCallScope::Current()) {}
    int32_t Invoke(int32_t x) override {
        JsCallScope::CheckActive(call_);
        int32_t result = 0;
        if (!JsMarshal::TryConvert(function_.Call(JsValue::Undefined(), {JsEnv::NewValue(x)}), result))
            throw InvalidCastException();
        return result;
    }

private:
    JsFunction function_;
    uint64_t call_;
};

Ref<IntTransform> keptTransform;
Ref<WritableStream> keptStream;

}  // namespace Quiren::Probe

template <>
struct Quiren::NodeJs::IsDelegateTypeTrait<Quiren::Ref<Quiren::Probe::IntTransform>> : std::true_type {};

namespace Quiren::Probe {

namespace {

JsValue Arg(const JsArguments& args, size_t i) {
    return i < args.size() ? args[i] : JsValue::Undefined();
}

JsValue Refuse(const String& what) {
    JsError::ThrowTypeError(Format(u"Impossible to call '{0}' using supplied arguments!", what));
    return JsValue();
}

template <typename T>
JsValue ConvertAndBack(JsValue value) {
    T result{};
    JsObject answer = JsEnv::NewObject();
    bool ok = JsMarshal::TryConvert(value, result);
    answer.Set(u"ok", JsEnv::NewValue(ok));
    answer.Set(u"value", ok ? JsMarshal::AsValue(result) : JsValue::Undefined());
    return answer;
}

JsValue Convert(const JsArguments& args) {
    String kind;
    if (!JsMarshal::TryConvert(Arg(args, 0), kind))
        return Refuse(u"convert");
    JsValue value = Arg(args, 1);
    if (kind == u"int8")
        return ConvertAndBack<int8_t>(value);
    if (kind == u"uint8")
        return ConvertAndBack<uint8_t>(value);
    if (kind == u"int16")
        return ConvertAndBack<int16_t>(value);
    if (kind == u"uint16")
        return ConvertAndBack<uint16_t>(value);
    if (kind == u"int32")
        return ConvertAndBack<int32_t>(value);
    if (kind == u"uint32")
        return ConvertAndBack<uint32_t>(value);
    if (kind == u"int64")
        return ConvertAndBack<int64_t>(value);
    if (kind == u"uint64")
        return ConvertAndBack<uint64_t>(value);
    if (kind == u"float")
        return ConvertAndBack<float>(value);
    if (kind == u"double")
        return ConvertAndBack<double>(value);
    if (kind == u"bool")
        return ConvertAndBack<bool>(value);
    if (kind == u"char")
        return ConvertAndBack<char16_t>(value);
    if (kind == u"string")
        return ConvertAndBack<String>(value);
    if (kind == u"enum")
        return ConvertAndBack<ProbeFlags>(value);
    if (kind == u"date")
        return ConvertAndBack<DateTime>(value);
    if (kind == u"timespan")
        return ConvertAndBack<TimeSpan>(value);
    if (kind == u"guid")
        return ConvertAndBack<Guid>(value);
    if (kind == u"encoding")
        return ConvertAndBack<Ref<Encoding>>(value);
    if (kind == u"uri")
        return ConvertAndBack<Ref<URI>>(value);
    if (kind == u"color")
        return ConvertAndBack<Drawing::Color>(value);
    if (kind == u"object")
        return ConvertAndBack<BoxedObject>(value);
    if (kind == u"counter")
        return ConvertAndBack<Ref<Counter>>(value);
    if (kind == u"special")
        return ConvertAndBack<Ref<SpecialCounter>>(value);
    if (kind == u"delegate")
        return ConvertAndBack<Ref<IntTransform>>(value);
    return Refuse(u"convert");
}

// The calendar fields and kind of a converted date-time.
JsValue DateParts(const JsArguments& args) {
    DateTime date;
    if (!JsMarshal::TryConvert(Arg(args, 0), date))
        return JsEnv::GetNull();
    std::vector<int32_t> parts = {
        date.Year(),   date.Month(),  date.Day(),         date.Hour(),
        date.Minute(), date.Second(), date.Millisecond(), static_cast<int32_t>(date.Kind())};
    return JsMarshal::AsValue(parts);
}

JsValue TimeSpanTicks(const JsArguments& args) {
    TimeSpan span;
    if (!JsMarshal::TryConvert(Arg(args, 0), span))
        return JsEnv::GetNull();
    return JsEnv::NewValue(static_cast<double>(span.Ticks()));
}

// The stored address and sub-address of a converted URI; null when it did not convert.
JsValue UriParts(const JsArguments& args) {
    Ref<URI> uri;
    if (!JsMarshal::TryConvert(Arg(args, 0), uri) || !uri)
        return JsEnv::GetNull();
    return JsMarshal::AsValue(std::vector<String>{uri->Address(), uri->SubAddress()});
}

// A library URI made from an href, written out: shows the absolute form and the URL constructor's
// refusal of a relative href.
JsValue UriFromHref(const JsArguments& args) {
    String href;
    if (!JsMarshal::TryConvert(Arg(args, 0), href) || href.IsNull())
        return Refuse(u"uriFromHref");
    return JsMarshal::AsValue(URI::Create(href));
}

// Walks a converted sequence of `kind` and returns what it delivered; null when it did not convert.
JsValue Sequence(const JsArguments& args) {
    String kind;
    if (!JsMarshal::TryConvert(Arg(args, 0), kind))
        return Refuse(u"sequence");
    JsValue value = Arg(args, 1);
    if (kind == u"array") {
        Array<int32_t> array;
        return JsMarshal::TryConvert(value, array) ? JsMarshal::AsValue(array) : JsEnv::GetNull();
    }
    JsSequence<int32_t> sequence;
    if (!JsMarshal::TryConvert(value, sequence))
        return JsEnv::GetNull();
    std::vector<int32_t> walked;
    JsSequence<int32_t> walk = sequence.GetEnumerator();
    if (kind == u"restart" && walk.MoveNext()) {
        walked.push_back(walk.Current());
        walk.Reset();
    }
    while (walk.MoveNext())
        walked.push_back(walk.Current());
    walk.Dispose();
    return JsMarshal::AsValue(walked);
}

JsValue WriteBytes(const JsArguments& args) {
    Ref<WritableStream> stream;
    int32_t count = 0;
    if (!JsMarshal::TryConvert(Arg(args, 0), stream) || !JsMarshal::TryConvert(Arg(args, 1), count) ||
        !stream)
        return Refuse(u"writeBytes");
    ByteArray bytes(count);
    for (int32_t i = 0; i < count; ++i)
        bytes[i] = static_cast<uint8_t>(i);
    try {
        stream->Write(bytes, 0, count);
    } catch (...) {
        stream->Close();  // the bytes written so far still reach JavaScript
        throw;
    }
    stream->Close();
    return JsValue::Undefined();
}

JsValue WriteAfterClose(const JsArguments& args) {
    Ref<WritableStream> stream;
    if (!JsMarshal::TryConvert(Arg(args, 0), stream) || !stream)
        return Refuse(u"writeAfterClose");
    stream->WriteByte(1);
    stream->Close();
    stream->WriteByte(2);
    return JsValue::Undefined();
}

// Reads a converted Buffer stream in steps of four bytes: [length, step sizes..., bytes...].
JsValue ReadStream(const JsArguments& args) {
    Ref<Stream> stream;
    if (!JsMarshal::TryConvert(Arg(args, 0), stream) || !stream)
        return JsEnv::GetNull();
    std::vector<int32_t> result = {static_cast<int32_t>(stream->Length())};
    ByteArray buffer(4);
    for (int32_t read; (read = stream->Read(buffer, 0, 4)) > 0;)
        result.push_back(read);
    stream->Seek(-3, SeekOrigin::End);
    result.push_back(static_cast<int32_t>(stream->Position()));
    stream->Close();
    return JsMarshal::AsValue(result);
}

JsValue StreamToBuffer(const JsArguments& args) {
    Array<uint8_t> bytes;
    int32_t position = 0;
    if (!JsMarshal::TryConvert(Arg(args, 0), bytes) || !JsMarshal::TryConvert(Arg(args, 1), position))
        return Refuse(u"streamToBuffer");
    Ref<MemoryStream> memory = MemoryStream::Create(bytes);
    memory->SetPosition(position);
    return JsMarshal::AsValue(Ref<Stream>(memory));
}

JsValue ColorFromArgb(const JsArguments& args) {
    uint8_t a = 0, r = 0, g = 0, b = 0;
    if (!JsMarshal::TryConvert(Arg(args, 0), a) || !JsMarshal::TryConvert(Arg(args, 1), r) ||
        !JsMarshal::TryConvert(Arg(args, 2), g) || !JsMarshal::TryConvert(Arg(args, 3), b))
        return Refuse(u"colorFromArgb");
    return JsMarshal::AsValue(Drawing::Color::FromArgb(a, r, g, b));
}

JsValue ApplyTransform(const JsArguments& args) {
    Ref<IntTransform> transform;
    int32_t x = 0;
    if (!JsMarshal::TryConvert(Arg(args, 0), transform) || !JsMarshal::TryConvert(Arg(args, 1), x))
        return JsEnv::GetUndefined();
    return JsEnv::NewValue(transform->Invoke(x));
}

// Runs the list operations of JsArray on the given array and reports what each answered.
JsValue ArrayOps(const JsArguments& args) {
    JsArray array = Arg(args, 0).AsArray();
    JsObject report = JsEnv::NewObject();
    report.Set(u"count", JsEnv::NewValue(array.Count()));
    report.Set(u"indexOfText", JsEnv::NewValue(array.IndexOf(JsEnv::NewValue(String(u"b")))));
    report.Set(u"indexOfObject", JsEnv::NewValue(array.IndexOf(JsEnv::NewObject())));
    report.Set(u"removeMissing", JsEnv::NewValue(array.Remove(JsEnv::NewValue(String(u"zz")))));
    report.Set(u"removeB", JsEnv::NewValue(array.Remove(JsEnv::NewValue(String(u"b")))));
    array.Insert(0, JsEnv::NewValue(String(u"first")));
    array.Add(JsEnv::NewValue(String(u"last")));
    report.Set(u"pushed", JsEnv::NewValue(array.Push({JsEnv::NewValue(1), JsEnv::NewValue(2)})));
    Array<JsValue> small(3);
    try {
        array.CopyTo(small, 1);
        report.Set(u"copyTo", JsEnv::NewValue(String(u"copied")));
    } catch (const ArgumentException& e) {
        report.Set(u"copyTo", JsEnv::NewValue(e.Message()));
    }
    JsArray::Enumerator enumerator = array.GetEnumerator();
    try {
        (void)enumerator.Current();
    } catch (const InvalidOperationException& e) {
        report.Set(u"freshCurrent", JsEnv::NewValue(e.Message()));
    }
    (void)enumerator.MoveNext();
    report.Set(u"removed", array.Splice(0, 2, {}));
    report.Set(u"afterSplice", JsEnv::NewValue(array.Count()));
    array.Clear();
    report.Set(u"afterClear", enumerator.Current());
    return report;
}

void RegisterTransform() {
    JsEnv::RegisterDelegate<IntTransform>(
        [](Object& delegate, const JsArguments& args) -> JsValue {
            int32_t x = 0;
            if (!JsMarshal::TryConvert(Arg(args, 0), x))
                return JsEnv::GetUndefined();
            return JsEnv::NewValue(static_cast<IntTransform&>(delegate).Invoke(x));
        },
        [](JsValue value) -> Ref<Object> { return MakeRef<JsTransform>(value.AsFunction()); });
}

template <typename F>
Ref<JsMemberDelegate> Static(F&& f) {
    return MakeRef<Builder::StaticMethod>(std::forward<F>(f));
}

void RegisterCounter(JsObject ns) {
    auto builder = JsEnv::NewClass<Counter>(u"Counter", [](const JsArguments& args) -> Ref<Object> {
        int32_t start = 0;
        if (args.size() != 1 || !JsMarshal::TryConvert(args[0], start)) {
            JsError::ThrowTypeError(
                u"Impossible to construct 'Quiren.Probe.Counter' using supplied arguments!");
            return nullptr;
        }
        return MakeRef<Counter>(start);
    });
    builder
        .AddProperty(
            u"value", MakeRef<Builder::Getter>([](Object& self) {
                return JsEnv::NewValue(static_cast<Counter&>(self).value_);
            }),
            MakeRef<Builder::Setter>([](Object& self, JsValue v) {
                int32_t value = 0;
                if (!JsMarshal::TryConvert(v, value)) {
                    JsError::ThrowTypeError(u"Impossible to set property 'value' using supplied arguments!");
                    return;
                }
                static_cast<Counter&>(self).value_ = value;
            }))
        .AddMethod(u"increment", MakeRef<Builder::Method>([](Object& self, const JsArguments&) {
                       return JsEnv::NewValue(++static_cast<Counter&>(self).value_);
                   }))
        .AddMethod(u"reset", MakeRef<Builder::VoidMethod>([](Object& self, const JsArguments&) {
                       static_cast<Counter&>(self).value_ = 0;
                   }))
        .AddMethod(u"fail", MakeRef<Builder::Method>([](Object&, const JsArguments& args) -> JsValue {
                       String message;
                       (void)JsMarshal::TryConvert(Arg(args, 0), message);
                       throw InvalidOperationException(message);
                   }))
        .AddStaticMethod(u"create", Static([](const JsArguments& args) -> JsValue {
                             int32_t start = 0;
                             if (!JsMarshal::TryConvert(Arg(args, 0), start))
                                 return Refuse(u"create");
                             return JsMarshal::AsValue(Ref<Counter>(MakeRef<Counter>(start)));
                         }))
        .AddStaticProperty(u"live",
                           MakeRef<Builder::StaticGetter>([] { return JsEnv::NewValue(Counter::live); }),
                           MakeRef<Builder::StaticSetter>([](JsValue) {
                               throw InvalidOperationException(u"Unable to set read-only property 'live'.");
                           }))
        .AddConst(u"TAB", u'\t')
        .AddConst(u"NAME", String(u"counter"))
        .AddConst(u"READS",
                  [] {
                      static int32_t reads = 0;
                      return JsValue(JsEnv::NewValue(++reads));
                  })
        .AddIterator(MakeRef<Builder::Method>([](Object& self, const JsArguments&) -> JsValue {
            int32_t n = static_cast<Counter&>(self).value_;
            std::vector<int32_t> values;
            for (int32_t i = 0; i < n && i < 1000; ++i)
                values.push_back(i);
            JsValue array = JsMarshal::AsValue(values);
            return array.GetProperty(JsValue::SymbolIterator()).AsFunction().Call(array);
        }));
    ns.Set(u"Counter", builder.Build());
}

void RegisterHidden(JsObject ns) {
    auto builder = JsEnv::NewClass<Hidden>(u"Hidden");
    builder.AddStaticMethod(u"make", Static([](const JsArguments&) {
                                return JsMarshal::AsValue(Ref<Hidden>(MakeRef<Hidden>()));
                            }));
    ns.Set(u"Hidden", builder.Build());
}

void RegisterFunctions(JsObject ns) {
    auto probe = JsEnv::NewStaticClass();
    probe.AddStaticMethod(u"convert", Static(&Convert))
        .AddStaticMethod(u"dateParts", Static(&DateParts))
        .AddStaticMethod(u"timeSpanTicks", Static(&TimeSpanTicks))
        .AddStaticMethod(u"uriParts", Static(&UriParts))
        .AddStaticMethod(u"uriFromHref", Static(&UriFromHref))
        .AddStaticMethod(u"sequence", Static(&Sequence))
        .AddStaticMethod(u"list", Static([](const JsArguments& args) -> JsValue {
                             int32_t n = 0;
                             if (!JsMarshal::TryConvert(Arg(args, 0), n) || n < 0 || n > 1000000)
                                 return Refuse(u"list");
                             std::vector<int32_t> values;
                             for (int32_t i = 1; i <= n; ++i)
                                 values.push_back(i);
                             return JsMarshal::AsValue(values);
                         }))
        .AddStaticMethod(u"writeBytes", Static(&WriteBytes))
        .AddStaticMethod(u"writeAfterClose", Static(&WriteAfterClose))
        .AddStaticMethod(u"keepStream", Static([](const JsArguments& args) -> JsValue {
                             Ref<WritableStream> stream;
                             if (!JsMarshal::TryConvert(Arg(args, 0), stream))
                                 return Refuse(u"keepStream");
                             keptStream = stream;
                             return JsValue::Undefined();
                         }))
        .AddStaticMethod(u"closeKeptStream", Static([](const JsArguments&) -> JsValue {
                             Ref<WritableStream> stream = std::move(keptStream);
                             if (stream)
                                 stream->Close();
                             return JsValue::Undefined();
                         }))
        .AddStaticMethod(u"readStream", Static(&ReadStream))
        .AddStaticMethod(u"streamToBuffer", Static(&StreamToBuffer))
        .AddStaticMethod(u"colorFromArgb", Static(&ColorFromArgb))
        .AddStaticMethod(u"throwLibraryError", Static([](const JsArguments& args) -> JsValue {
                             String message;
                             (void)JsMarshal::TryConvert(Arg(args, 0), message);
                             throw InvalidOperationException(message);
                         }))
        .AddStaticMethod(u"callBack", Static([](const JsArguments& args) -> JsValue {
                             // Library frames between the call and the callback; nothing catches here.
                             std::vector<int32_t> unwound = {1, 2, 3};
                             return Arg(args, 0).AsFunction().Call(JsValue::Undefined());
                         }))
        .AddStaticMethod(u"callBackAndReplace", Static([](const JsArguments& args) -> JsValue {
                             try {
                                 return Arg(args, 0).AsFunction().Call(JsValue::Undefined());
                             } catch (const JsError&) {
                                 throw InvalidOperationException(u"replaced");
                             }
                         }))
        .AddStaticMethod(u"typeErrorThenCall", Static([](const JsArguments& args) -> JsValue {
                             JsError::ThrowTypeError(u"first");
                             // The host refuses this call while the TypeError is pending; the
                             // JsError takes the pending TypeError with it.
                             return Arg(args, 0).AsFunction().Call(JsValue::Undefined());
                         }))
        .AddStaticMethod(u"readInt32", Static([](const JsArguments& args) -> JsValue {
                             return JsEnv::NewValue(Arg(args, 0).AsNumber().GetInt32());
                         }))
        .AddStaticMethod(u"makeDoubler", Static([](const JsArguments&) {
                             keptTransform = MakeRef<Doubler>();
                             return JsMarshal::AsValue(keptTransform);
                         }))
        .AddStaticMethod(u"isKeptDoubler", Static([](const JsArguments& args) -> JsValue {
                             Ref<IntTransform> transform;
                             bool ok = JsMarshal::TryConvert(Arg(args, 0), transform);
                             return JsEnv::NewValue(ok && transform.Get() == keptTransform.Get());
                         }))
        .AddStaticMethod(u"applyTransform", Static(&ApplyTransform))
        .AddStaticMethod(u"arrayOps", Static(&ArrayOps))
        .AddStaticMethod(u"nodeBuffer", Static([](const JsArguments&) {
                             static Ref<NodeJsBuffer> kept = MakeRef<NodeJsBuffer>(ByteArray{1, 2, 3});
                             JsObject result = JsEnv::NewObject();
                             result.Set(u"buffer", JsMarshal::AsValue(kept));
                             result.Set(u"data", JsMarshal::AsValue(kept->Data()));
                             return JsValue(result);
                         }))
        .AddStaticMethod(u"keepTransform", Static([](const JsArguments& args) -> JsValue {
                             Ref<IntTransform> transform;
                             if (!JsMarshal::TryConvert(Arg(args, 0), transform))
                                 return Refuse(u"keepTransform");
                             keptTransform = transform;
                             return JsValue::Undefined();
                         }))
        .AddStaticMethod(u"invokeKeptTransform", Static([](const JsArguments& args) -> JsValue {
                             int32_t x = 0;
                             if (!keptTransform || !JsMarshal::TryConvert(Arg(args, 0), x))
                                 return Refuse(u"invoke");
                             return JsEnv::NewValue(keptTransform->Invoke(x));
                         }))
        .AddStaticMethod(u"makeSpecial", Static([](const JsArguments&) {
                             return JsMarshal::AsValue(Ref<Counter>(MakeRef<SpecialCounter>(7)));
                         }))
        .AddStaticMethod(u"sameObject", Static([](const JsArguments& args) -> JsValue {
                             Ref<Counter> a, b;
                             bool ok = JsMarshal::TryConvert(Arg(args, 0), a) &&
                                       JsMarshal::TryConvert(Arg(args, 1), b);
                             return JsEnv::NewValue(ok && a && a.Get() == b.Get());
                         }))
        .AddStaticMethod(u"liveHandles", Static([](const JsArguments&) {
                             return JsEnv::NewValue(static_cast<double>(GCHandleExt::LiveCountForTesting()));
                         }))
        .AddStaticMethod(u"namespaceTwice", Static([](const JsArguments&) {
                             JsObject root = JsEnv::NewObject();
                             JsObject first = JsObjectExt::GetOrCreateNamespace(root, u"A.B");
                             JsObject second = JsObjectExt::GetOrCreateNamespace(root, u"A.B");
                             JsObject result = JsEnv::NewObject();
                             result.Set(u"same", JsEnv::NewValue(first.Equals(second)));
                             result.Set(u"root", root);
                             return JsValue(result);
                         }));
    ns.Set(u"Probe", probe.Build());
}

void RegisterProbes(JsObject exports) {
    exports.Set(u"exportsPassedIn", exports);
    RegisterTransform();
    JsObject ns = JsObjectExt::GetOrCreateNamespace(exports, u"Quiren.Probe");
    RegisterCounter(ns);
    RegisterHidden(ns);
    RegisterFunctions(ns);
    GeneratedModule::ModuleRegistration::RegisterWrappedTypes(exports);
}

}  // namespace

}  // namespace Quiren::Probe

extern "C" __attribute__((visibility("default"))) napi_value napi_register_module_v1(
    napi_env env, napi_value exports) noexcept {
    try {
        return Quiren::NodeJs::JsModuleStartup::RegisterModule(env, exports, &Quiren::Probe::RegisterProbes);
    } catch (...) {
        return exports;
    }
}
