#include "binding/marshal/GeneratedSupport.h"

namespace Quiren::NodeJs::GeneratedSupport {

void RegisterEnum(JsObject exports, const String& ns, const String& name,
                  std::span<const EnumMember> members) {
    JsObject object = JsObjectExt::NewSubObject(JsObjectExt::GetOrCreateNamespace(exports, ns), name);
    for (const EnumMember& member : members)
        object.Set(String(member.name), member.value);
    object.Freeze();
}

JsValue Refuse(const char16_t* text) {
    JsError::ThrowTypeError(String(std::u16string_view(text)));
    return JsValue::Undefined();
}

const JsArguments& SpreadIndex(const JsArguments& args, size_t count, JsArguments& spread) {
    int32_t length = 0;
    if (args.size() != count || !args[0].TryGetArrayLength(length))
        return args;
    JsArray array = args[0].AsArray();
    spread.reserve(static_cast<size_t>(length) + count - 1);
    for (int32_t i = 0; i < length; ++i)
        spread.push_back(array.Get(i));
    spread.insert(spread.end(), args.begin() + 1, args.end());
    return spread;
}

namespace {

// The setter of a read-only property: whatever the value and whatever `this` wraps.
[[noreturn]] void RefuseWrite(const char16_t* text) {
    throw InvalidOperationException(String(std::u16string_view(text)));
}

// Adds the members of a layout to the builder, each with its cached delegates.
void AddMembers(JsPropertiesBuilder& builder, std::span<const MemberSlot* const> layout) {
    using Builder = JsPropertiesBuilder;
    for (const MemberSlot* row : layout) {
        MemberSlot& slot = const_cast<MemberSlot&>(*row);
        String member{std::u16string_view(slot.name)};
        switch (slot.kind) {
            case MemberKind::StaticProperty: {
                auto setter = [&]() -> Ref<JsMemberDelegate> {
                    if (!slot.readOnly)
                        return MakeRef<Builder::StaticSetter>(slot.staticSetter);
                    return MakeRef<Builder::StaticSetter>(
                        [text = slot.readOnly](JsValue) { RefuseWrite(text); });
                };
                builder.AddStaticProperty(member,
                                          Cached(slot.first,
                                                 [&]() -> Ref<JsMemberDelegate> {
                                                     return MakeRef<Builder::StaticGetter>(slot.staticGetter);
                                                 }),
                                          Cached(slot.second, setter));
                break;
            }
            case MemberKind::Property: {
                auto setter = [&]() -> Ref<JsMemberDelegate> {
                    if (!slot.readOnly)
                        return MakeRef<Builder::Setter>(slot.setter);
                    return MakeRef<Builder::Setter>(
                        [text = slot.readOnly](Object&, JsValue) { RefuseWrite(text); });
                };
                builder.AddProperty(
                    member,
                    Cached(slot.first,
                           [&]() -> Ref<JsMemberDelegate> { return MakeRef<Builder::Getter>(slot.getter); }),
                    Cached(slot.second, setter));
                break;
            }
            case MemberKind::Method:
                builder.AddMethod(member, Cached(slot.first, [&] {
                                      return Ref<JsMemberDelegate>(MakeRef<Builder::Method>(slot.method));
                                  }));
                break;
            case MemberKind::StaticMethod:
                builder.AddStaticMethod(
                    member, Cached(slot.first, [&] {
                        return Ref<JsMemberDelegate>(MakeRef<Builder::StaticMethod>(slot.staticMethod));
                    }));
                break;
            case MemberKind::ConstChar:
                builder.AddConst(member, slot.character);
                break;
            case MemberKind::ConstString:
                builder.AddConst(member, slot.text());
                break;
            case MemberKind::ConstShared:
                builder.AddConst(member, Cached(slot.first, [&]() -> Ref<JsMemberDelegate> {
                                     return MakeRef<Builder::StaticGetter>(slot.staticGetter);
                                 }));
                break;
            case MemberKind::Iterator:
                builder.AddIterator(Cached(slot.first, [&] {
                    return Ref<JsMemberDelegate>(MakeRef<Builder::Method>(slot.method));
                }));
                break;
            case MemberKind::None:
            case MemberKind::Constructor:
                break;
        }
    }
}

void Publish(JsObject exports, const String& ns, const String& name, JsPropertiesBuilder& builder) {
    JsObject target = JsObjectExt::GetOrCreateNamespace(exports, ns);
    JsValue built = builder.Build();
    built.Freeze();
    target.Set(name, built);
}

}  // namespace

void RegisterClass(JsObject exports, const String& ns, const String& name, const std::type_info& type,
                   std::span<const MemberSlot* const> layout) {
    Ref<JsPropertiesBuilder::Constructor> constructor;
    if (!layout.empty() && layout.front()->kind == MemberKind::Constructor) {
        MemberSlot& slot = const_cast<MemberSlot&>(*layout.front());
        constructor = StaticCast<JsPropertiesBuilder::Constructor>(Cached(slot.first, [&] {
            return Ref<JsMemberDelegate>(MakeRef<JsPropertiesBuilder::Constructor>(slot.constructor));
        }));
        layout = layout.subspan(1);
    }
    JsPropertiesBuilder builder(JsEnv::ModuleEnv(), std::type_index(type), name, constructor);
    AddMembers(builder, layout);
    Publish(exports, ns, name, builder);
}

void RegisterStaticClass(JsObject exports, const String& ns, const String& name,
                         std::span<const MemberSlot* const> layout) {
    JsPropertiesBuilder builder = JsEnv::NewStaticClass();
    AddMembers(builder, layout);
    Publish(exports, ns, name, builder);
}

#define QUIREN_GENERATED_CONVERTERS_(id, type)       \
    bool From_##id(JsValue value, type& result) {    \
        return JsMarshal::TryConvert(value, result); \
    }                                                \
    JsValue To_##id(const type& value) {             \
        return JsMarshal::AsValue(value);            \
    }
QUIREN_GENERATED_PRIMITIVES(QUIREN_GENERATED_CONVERTERS_)
#undef QUIREN_GENERATED_CONVERTERS_

bool From_seq_int32(JsValue value, Array<int32_t>& result) {
    JsSequence<int32_t> sequence;
    if (!JsMarshal::TryConvert(value, sequence))
        return false;
    result = ToArray(sequence);
    return true;
}

JsValue To_seq_int32(const Array<int32_t>& value) {
    return JsMarshal::AsValue(value);
}

}  // namespace Quiren::NodeJs::GeneratedSupport
