#!/usr/bin/env python3
"""Turns the declarations of the JavaScript surface (*.api files) into C++ registrations.

Usage: bindgen.py --set NAME --out DIR [--units N] FILE.api...

Writes DIR/Registrations.h, DIR/Registrations_<i>.cpp (i < N, classes spread over them so they
build in parallel) and DIR/surface.json (names, member order, overload order and texts, read by
the tests). Every decision about names, order and texts is taken here, at build time; the
generated wrappers are straight sequences of argument-count tests and conversions.

Declaration lines (one per member or overload; '#' starts a comment):

    include "path/to/Header.h"
    enum Full.Name = ::Cpp::Type
    delegate Full.Name = ::Cpp::Type "Text.Name" (int32, int32) -> int32
    class Full.Name [: Base.Full.Name] = ::Cpp::Type ["Text.Name"]
    interface Full.Name [: Base.Full.Name] = ::Cpp::Type ["Text.Name"]
    static class Full.Name = ::Cpp::Type        only static members and constants: a plain object
        ctor (type name, ...)
        get TYPE Name [= CppName]              read-only property
        getset TYPE Name [= CppName]           read-write property (CppName() / SetCppName(v))
        static get|getset TYPE Name [= CppName]
        static shared TYPE Name [= CppName]     a shared instance, wrapped anew on each read and
                                               registered after the static methods
        method TYPE Name (type name, ...) [= CppName]
        static method TYPE Name (type name, ...) [= CppName]
        indexer TYPE (type name, ...) get|getset [= Get[/Set]]
                                               Item(...) / SetItem(..., value), or the named pair
        iterator TYPE                          GetEnumerator() with MoveNext() and Current()
        const char Name = 0x0007               a constant character, written as its code point
        const string Name = CppExpression      a constant string, read at registration
        ... = @::Ns::Function                  get/getset/method bound to a binding-side function
                                               taking the object first: Function(*self[, ...])
        tostring                               toString(): the object's text form, registered last;
                                               any library object as `this`, arguments ignored
    end

A `writable` parameter (a JavaScript object with "write" and "end") is closed after the library
call, also when the call throws: that is when its bytes reach JavaScript. A parameter written
`T[]?` is an array that may be null: JavaScript null or undefined reaches the library as a null
array, which the library itself refuses with its own error.
"""

import argparse
import json
import os
import re
import sys


class DeclError(Exception):
    pass


# The ranking of parameter types for the overload order: enumeration, object types, boolean,
# 32-bit integer, colour (a CSS string that parses; tried before a plain string), string, double,
# date-time, any value. Object types rank among themselves:
# library object, stream, byte array, image, arrays and sequences (of integers, of library objects
# written `Node[]`, of strings written `string[]`).
RANK_ENUM, RANK_OBJECT, RANK_BOOL, RANK_INT, RANK_COLOR, RANK_STRING, RANK_DOUBLE, RANK_DATE, RANK_ANY = range(9)

# The binding's stand-in for a raster image: an object type of its own rank.
IMAGE_CLASS = '::Quiren::Tarnel::JSImage'

# The primitive declaration types; their converters From_<id>/To_<id> are the X-macro list
# QUIREN_GENERATED_PRIMITIVES of binding/marshal/GeneratedSupport.h (plus seq_int32), kept in step.
PRIMITIVES = {
    # name: (C++ type, rank, object sub-rank)
    'bool': ('bool', RANK_BOOL, 0),
    'int32': ('int32_t', RANK_INT, 0),
    'double': ('double', RANK_DOUBLE, 0),
    'float': ('float', RANK_DOUBLE, 0),
    'string': ('::Quiren::String', RANK_STRING, 0),
    'color': ('::Quiren::Drawing::Color', RANK_COLOR, 0),
    'datetime': ('::Quiren::DateTime', RANK_DATE, 0),
    'any': ('::Quiren::NodeJs::BoxedObject', RANK_ANY, 0),
    'stream': ('::Quiren::Ref<::Quiren::Stream>', RANK_OBJECT, 1),
    'writable': ('::Quiren::Ref<::Quiren::NodeJs::WritableStream>', RANK_OBJECT, 1),
    'bytes': ('::Quiren::Array<uint8_t>', RANK_OBJECT, 2),
    'int32[]': ('::Quiren::Array<int32_t>', RANK_OBJECT, 4),
    'seq<int32>': ('::Quiren::Array<int32_t>', RANK_OBJECT, 4),
    'comparer<int32>': ('::Quiren::Ref<::Quiren::Collections::IComparer<int32_t>>', RANK_OBJECT, 0),
    # A text encoding: a Node.js or registered encoding name or a code page in, the web name out.
    'encoding': ('::Quiren::Ref<::Quiren::Encoding>', RANK_OBJECT, 0),
}


def js_name(name):
    """The JavaScript name of a library member: its whole leading run of capitals lowered; a
    one-letter name stays."""
    if len(name) == 1:
        return name
    run = 0
    while run < len(name) and 'A' <= name[run] <= 'Z':
        run += 1
    return name[:run].lower() + name[run:]


def sort_key(full_name):
    # Case-insensitive ordinal order (upper-cased, as the library's ordinal-ignore-case compare).
    return full_name.upper()


def cpp_string(text):
    return 'u' + json.dumps(text, ensure_ascii=True)


def flat(full_name):
    return full_name.replace('.', '_')


class Type:
    def __init__(self, name, cpp, rank, subrank, kind):
        self.name, self.cpp, self.rank, self.subrank, self.kind = name, cpp, rank, subrank, kind
        # The name of its pair of out-of-line converters, From_<id> and To_<id>.
        self.id = re.sub(r'\W', '_', name.replace('[]', '_array').replace('<', '_').replace('>', ''))

    def convert(self, value, var):
        return 'From_%s(%s, %s)' % (self.id, value, var)

    def value(self, expr):
        return 'To_%s(%s)' % (self.id, expr)

    def key(self):
        return (self.rank, self.subrank)

    def arg(self, var):
        """The expression that passes a converted argument to the library."""
        if self.kind == 'array':
            return var
        if self.kind in ('class', 'delegate', 'ref') or self.name in ('stream', 'writable'):
            return '%s.Get()' % var
        if self.name == 'color':
            return '::Quiren::NodeJs::GeneratedSupport::ColorArgument{%s}' % var
        return var


class Overload:
    def __init__(self, params, result=None, cpp_name=None, line=None):
        self.params, self.result, self.cpp_name, self.line = params, result, cpp_name, line

    def signature(self):
        return [p.name for p in self.params]


class Member:
    def __init__(self, kind, name, static=False):
        self.kind, self.name, self.static = kind, name, static
        self.js = js_name(name)
        self.overloads = []
        self.type = None
        self.read_only = True
        self.cpp_name = name
        self.owner = None
        self.shared = False


class TypeDecl:
    def __init__(self, kind, full_name, cpp, text, base, source):
        self.kind, self.full_name, self.cpp, self.text, self.base = kind, full_name, cpp, text, base
        self.source = source
        self.namespace, _, self.name = full_name.rpartition('.')
        self.ctors = []
        self.members = []  # declaration order
        self.iterator = None
        self.delegate_params = []
        self.delegate_result = None
        self.is_static = False
        self.consts = []  # (library name, JavaScript name, 'char' or 'string', value)

    @property
    def struct(self):
        return flat(self.full_name)

    @property
    def members_ns(self):
        return flat(self.full_name) + '_members'

    @property
    def text_name(self):
        return self.text or self.full_name


class Surface:
    def __init__(self):
        self.includes = []
        self.types = {}
        self.order = []
        self.pending = []  # (decl, raw lines) resolved once every type is known

    # ---- parsing ----
    def parse(self, path):
        current = None
        with open(path, encoding='utf-8') as f:
            for number, raw in enumerate(f, 1):
                where = '%s:%d' % (path, number)
                line = raw.split('#', 1)[0].strip()
                if not line:
                    continue
                try:
                    if line == 'end':
                        current = None
                    elif line.startswith('include '):
                        self.includes.append(line.split(None, 1)[1].strip().strip('"'))
                    elif re.match(r'(static\s+class|enum|delegate|class|interface)\s', line):
                        current = self.parse_type(line, where)
                    elif current is None:
                        raise DeclError('member outside a class')
                    else:
                        self.pending.append((current, line, where))
                except DeclError as e:
                    raise DeclError('%s: %s' % (where, e))

    def parse_type(self, line, where):
        is_static = line.startswith('static ')
        if is_static:
            line = line[len('static '):].strip()
        m = re.match(r'(enum|delegate|class|interface)\s+([\w.]+)\s*(?::\s*([\w.]+)\s*)?=\s*([^"(]+?)\s*'
                     r'(?:"([^"]*)")?\s*(\(.*)?$', line)
        if not m:
            raise DeclError('bad declaration: ' + line)
        kind, full, base, cpp, text, rest = m.groups()
        if full in self.types:
            raise DeclError('%s declared twice' % full)
        if '.' not in full:
            raise DeclError('%s has no namespace' % full)
        decl = TypeDecl(kind, full, cpp, text, base, where)
        decl.is_static = is_static
        if is_static and base:
            raise DeclError('a static class has no base class')
        if kind == 'delegate':
            dm = re.match(r'\((.*)\)\s*->\s*(\w+)$', rest or '')
            if not dm or not text:
                raise DeclError('a delegate needs its text name and "(args) -> result"')
            decl.delegate_params = [a.strip() for a in dm.group(1).split(',') if a.strip()]
            decl.delegate_result = dm.group(2)
        self.types[full] = decl
        self.order.append(decl)
        return decl if kind in ('class', 'interface') else None

    def resolve_type(self, name, where, allow_void=False):
        if name == 'void':
            if not allow_void:
                raise DeclError('%s: void is no parameter type' % where)
            return Type('void', 'void', RANK_ANY, 0, 'void')
        if name.endswith('[]?'):
            # A nullable array: JavaScript null or undefined reaches the library as a null array,
            # whose own check then raises the argument-null error naming the parameter.
            t = self.array_type(name[:-1], where)
            t.name, t.id, t.nullable = name, t.id + '_nullable', True
            return t
        if name.endswith('[]') and name not in PRIMITIVES:
            return self.array_type(name, where)
        if name in PRIMITIVES:
            cpp, rank, sub = PRIMITIVES[name]
            kind = 'seq' if name.startswith('seq<') else ('ref' if cpp.startswith('::Quiren::Ref<') else 'value')
            return Type(name, cpp, rank, sub, kind)
        decl = self.lookup(name)
        if decl is None:
            raise DeclError('%s: unknown type %s' % (where, name))
        if decl.kind == 'enum':
            t = Type(name, decl.cpp, RANK_ENUM, 0, 'enum')
        elif decl.kind == 'delegate':
            t = Type(name, '::Quiren::Ref<%s>' % decl.cpp, RANK_OBJECT, 0, 'delegate')
        else:
            # The binding's image class ranks after byte arrays, before arrays and sequences.
            sub = 3 if decl.cpp.strip() == IMAGE_CLASS else 0
            t = Type(name, '::Quiren::Ref<%s>' % decl.cpp, RANK_OBJECT, sub, 'class')
        t.id = decl.struct
        return t

    def array_type(self, name, where):
        """An array of library objects or of strings, converted element by element; ranked with
        the object types, after a single object."""
        element = self.resolve_type(name[:-2], where)
        if element.kind != 'class' and element.name != 'string':
            raise DeclError('%s: arrays hold library objects or strings, not %s' % (where, element.name))
        t = Type(name, '::Quiren::Array<%s>' % element.cpp, RANK_OBJECT, 4, 'array')
        t.id = element.id + '_array'
        return t

    def declared_type(self, decl):
        return self.resolve_type(decl.full_name, decl.source)

    def lookup(self, name):
        if name in self.types:
            return self.types[name]
        found = [d for d in self.types.values() if d.name == name]
        if len(found) > 1:
            raise DeclError('type name %s is ambiguous: write its full name' % name)
        return found[0] if found else None

    def parse_params(self, text, where):
        text = text.strip()
        if not text:
            return []
        params = []
        for part in text.split(','):
            words = part.split()
            if not words:
                raise DeclError('%s: empty parameter' % where)
            params.append(self.resolve_type(words[0], where))
        return params

    def resolve_members(self):
        for decl, line, where in self.pending:
            self.parse_member(decl, line, where)
        for decl in self.order:
            if decl.base:
                base = self.lookup(decl.base)
                if base is None or base.kind not in ('class', 'interface'):
                    raise DeclError('%s: unknown base class %s' % (decl.source, decl.base))
                decl.base_decl = base
            else:
                decl.base_decl = None
        for decl in self.order:  # no cycles in the chains
            seen, d = set(), decl
            while d is not None and d.kind in ('class', 'interface'):
                if d.full_name in seen:
                    raise DeclError('%s: its base classes form a cycle' % decl.source)
                seen.add(d.full_name)
                d = d.base_decl

    def find_member(self, decl, kind, name, static):
        for m in decl.members:
            if m.name == name and m.static == static and m.kind in kind:
                return m
        return None

    def parse_member(self, decl, line, where):
        static = False
        if line.startswith('static '):
            static, line = True, line[len('static '):].strip()
        m = re.match(r'ctor\s*\((.*)\)$', line)
        if m and decl.is_static:
            raise DeclError('%s: a static class has no constructor' % where)
        if decl.is_static and not static and not line.startswith('const '):
            raise DeclError('%s: a static class has only static members and constants' % where)
        if m and not static:
            params = self.parse_params(m.group(1), where)
            if any(p.name == 'writable' for p in params):
                raise DeclError('%s: a constructor takes no writable stream' % where)
            decl.ctors.append(Overload(params, line=where))
            return
        if line == 'tostring' and not static:
            if self.find_member(decl, ('tostring',), 'ToString', False):
                raise DeclError('%s: tostring declared twice' % where)
            member = Member('tostring', 'ToString')
            member.type = self.resolve_type('string', where)
            member.owner = decl
            decl.members.append(member)
            return
        m = re.match(r'(get|getset|shared)\s+(\S+)\s+(\w+)(?:\s*=\s*(\w+|@[\w:]+))?$', line)
        if m and m.group(1) == 'shared' and not static:
            raise DeclError('%s: a shared instance is static' % where)
        if m and static and (m.group(4) or '').startswith('@'):
            raise DeclError('%s: a binding-side function binds instance members only' % where)
        if m:
            access, tname, name, cpp_name = m.groups()
            if self.find_member(decl, ('property', 'method'), name, static):
                raise DeclError('%s: %s declared twice' % (where, name))
            member = Member('property', name, static)
            member.type = self.resolve_type(tname, where)
            member.read_only = access != 'getset'
            member.shared = access == 'shared'
            member.cpp_name = cpp_name or name
            member.owner = decl
            decl.members.append(member)
            return
        m = re.match(r'method\s+(\S+)\s+(\w+)\s*\((.*)\)(?:\s*=\s*(\w+|@[\w:]+))?$', line)
        if m and static and (m.group(4) or '').startswith('@'):
            raise DeclError('%s: a binding-side function binds instance members only' % where)
        if m:
            tname, name, params, cpp_name = m.groups()
            member = self.find_member(decl, ('method',), name, static)
            if member is None:
                if self.find_member(decl, ('property',), name, static):
                    raise DeclError('%s: %s is already a property' % (where, name))
                member = Member('method', name, static)
                member.owner = decl
                decl.members.append(member)
            member.overloads.append(Overload(self.parse_params(params, where),
                                             self.resolve_type(tname, where, allow_void=True),
                                             cpp_name or name, where))
            return
        m = re.match(r'indexer\s+(\S+)\s*\((.*)\)\s+(get|getset)(?:\s*=\s*(\w+)(?:/(\w+))?)?$', line)
        if m and not static:
            tname, params, access, getter, setter = m.groups()
            if setter and access != 'getset':
                raise DeclError('%s: a read-only indexer has no setter' % where)
            if getter and access == 'getset' and not setter:
                raise DeclError('%s: a read-write indexer names its getter and its setter' % where)
            result = self.resolve_type(tname, where)
            at = self.find_member(decl, ('indexer',), 'at', False)
            if at is None:
                at = Member('indexer', 'at')
                at.js = 'at'
                at.owner = decl
                decl.members.append(at)
            at.overloads.append(Overload(self.parse_params(params, where), result, getter or 'Item', where))
            if access == 'getset':
                set_at = self.find_member(decl, ('indexer',), 'setAt', False)
                if set_at is None:
                    set_at = Member('indexer', 'setAt')
                    set_at.js = 'setAt'
                    set_at.owner = decl
                    decl.members.append(set_at)
                set_at.overloads.append(Overload(self.parse_params(params, where) + [result],
                                                 self.resolve_type('void', where, True),
                                                 setter or 'SetItem', where))
            return
        m = re.match(r'const\s+(char|string)\s+(\w+)\s*=\s*(.+)$', line)
        if m and not static:
            kind, name, value = m.groups()
            if kind == 'char':
                try:
                    code = int(value, 0)
                except ValueError:
                    raise DeclError('%s: a char constant is a code point' % where)
                if not 0 <= code <= 0xFFFF:
                    raise DeclError('%s: a char constant is one UTF-16 code unit' % where)
                value = code
            decl.consts.append((name, js_name(name), kind, value))
            return
        m = re.match(r'iterator\s+(\S+)$', line)
        if m and not static:
            decl.iterator = self.resolve_type(m.group(1), where)
            return
        raise DeclError('%s: cannot read "%s"' % (where, line))

    # ---- layout of each class ----
    def chain(self, decl):
        d = decl
        while d is not None:
            yield d
            d = d.base_decl

    def layout(self, decl):
        """The members JavaScript sees on `decl`, in registration order, each bound to the class
        that declares it (derived declarations hide or override base ones)."""
        chain = list(self.chain(decl))
        static_props = [m for m in decl.members if m.kind == 'property' and m.static and not m.shared]
        shared = [m for m in decl.members if m.kind == 'property' and m.shared]
        # toString comes from the nearest class that declares it.
        to_string = next((m for d in chain for m in d.members if m.kind == 'tostring'), None)
        props, seen = [], set()
        for d in chain:
            for m in d.members:
                if m.kind == 'property' and not m.static and m.name not in seen:
                    seen.add(m.name)
                    props.append(m)
        props = [m for m in props if m.read_only] + [m for m in props if not m.read_only]
        methods, static_methods, seen, seen_static = [], [], set(), set()
        for d in chain:
            own = [m for m in d.members if m.kind == 'method' and not m.static]
            own += [m for m in d.members if m.kind == 'indexer']
            for m in own:
                if m.name not in seen:
                    seen.add(m.name)
                    methods.append(m)
            for m in d.members:
                if m.kind == 'method' and m.static and m.name not in seen_static:
                    seen_static.add(m.name)
                    static_methods.append(m)
        iterator_owner = next((d for d in chain if d.iterator is not None), None)
        names = {}
        for name, js, _, _ in decl.consts:
            if js in names:
                raise DeclError('%s: the constant %s of %s is declared twice' % (decl.source, name, decl.full_name))
            names[js] = Member('const', name)
            names[js].owner = decl
        for m in static_props + props + methods + static_methods + shared + ([to_string] if to_string else []):
            other = names.get(m.js)
            if other is not None:
                raise DeclError('%s: the JavaScript name %s of %s.%s collides with %s.%s' % (
                    decl.source, m.js, m.owner.full_name, m.name, other.owner.full_name, other.name))
            names[m.js] = m
        return static_props, props, methods, static_methods, shared, to_string, iterator_owner

    def check_overloads(self):
        for decl in self.order:
            groups = [('constructor', decl.ctors)]
            groups += [(m.name, m.overloads) for m in decl.members if m.kind in ('method', 'indexer')]
            for name, overloads in groups:
                seen = {}
                for o in overloads:
                    sig = tuple(o.signature())
                    if sig in seen:
                        raise DeclError('%s: overloads of %s.%s with the same parameters (%s) are ambiguous'
                                        % (o.line, decl.full_name, name, ', '.join(sig)))
                    seen[sig] = o
                overloads[:] = order_overloads(overloads)


def order_overloads(overloads):
    """Longer parameter lists first (an extension is tried before what it extends); among equal
    counts by the type ranking at the first position where they differ; otherwise as declared."""
    indexed = list(enumerate(overloads))
    indexed.sort(key=lambda io: (-len(io[1].params), [p.key() for p in io[1].params], io[0]))
    return [o for _, o in indexed]


# ---- C++ output ----

def convert_block(overload, call_builder, indent):
    """One overload's trial: locals, left-to-right conversions, the call."""
    out = []
    pad = ' ' * indent
    out.append(pad + '{')
    names = []
    for i, p in enumerate(overload.params):
        out.append(pad + '    %s a%d{};' % (p.cpp, i))
        names.append('a%d' % i)
    cond = ' && '.join(p.convert('args[%d]' % i, 'a%d' % i) for i, p in enumerate(overload.params))
    args = ', '.join(p.arg('a%d' % i) for i, p in enumerate(overload.params))
    body = call_builder(overload, args)
    writables = ['a%d' % i for i, p in enumerate(overload.params) if p.name == 'writable']
    if len(writables) > 1:
        raise DeclError('%s: one writable stream per overload' % overload.line)
    if writables:
        # The writable stream is closed after the call, also when it throws (its bytes reach
        # JavaScript only then); the call's own error wins over a failure of the close.
        body = (['return GeneratedSupport::CloseAfter(%s.Get(), [&]() -> JsValue {' % writables[0]]
                + ['    ' + b for b in body] + ['});'])
    if cond:
        out.append(pad + '    if (%s) {' % cond)
        out.extend(pad + '        ' + b for b in body)
        out.append(pad + '    }')
    else:
        out.extend(pad + '    ' + b for b in body)
    out.append(pad + '}')
    return out


def dispatch(overloads, call_builder, failure):
    out = ['switch (args.size()) {']
    counts = sorted({len(o.params) for o in overloads}, reverse=True)
    for n in counts:
        out.append('case %d:' % n)
        for o in overloads:
            if len(o.params) == n:
                out.extend(convert_block(o, call_builder, 4))
        out.append('    break;')
    out.append('default:')
    out.append('    break;')
    out.append('}')
    out.extend(failure)
    return out


def result_lines(result, expr):
    if result.kind == 'void':
        return ['%s;' % expr, 'return JsValue::Undefined();']
    return ['return %s;' % result.value('static_cast<%s>(%s)' % (result.cpp, expr))]


class Writer:
    def __init__(self, surface, set_name):
        self.s = surface
        self.set = set_name
        self.manifest = {'classes': [], 'interfaces': [], 'enums': [], 'delegates': [], 'order': []}

    def runs(self):
        by = lambda kind: sorted((d for d in self.s.order if d.kind == kind), key=lambda d: sort_key(d.full_name))
        # Delegates keep their declared order.
        return by('class'), by('interface'), by('enum'), [d for d in self.s.order if d.kind == 'delegate']

    def ctor_text(self, decl):
        return "Impossible to construct '%s' using supplied arguments!" % decl.text_name

    def method_text(self, m):
        owner = m.owner
        if m.kind == 'indexer':
            return "Impossible to call '%s.%s' using supplied arguments!" % (owner.text_name, m.js)
        if m.static:
            return "Impossible to call static method '%s.%s' using supplied arguments!" % (owner.text_name, m.js)
        return "Impossible to call instance method '%s.%s' using supplied arguments!" % (owner.text_name, m.js)

    def setter_text(self, m):
        if m.read_only:
            return "Unable to set read-only property '%s'." % m.name
        return "Impossible to set '%s.%s' property using supplied value" % (m.owner.name, m.js)

    # -- header --
    def header(self):
        out = ['// Generated by tools/bindgen from the *.api declarations. Do not edit.', '#pragma once', '',
               '#include "binding/marshal/GeneratedSupport.h"']
        out += ['#include "%s"' % inc for inc in self.s.includes]
        out.append('')
        for d in self.s.order:
            if d.kind == 'delegate':
                out.append('template <>')
                out.append('struct Quiren::NodeJs::IsDelegateTypeTrait<::Quiren::Ref<%s>> : std::true_type {};' % d.cpp)
        out += ['', 'namespace Quiren::NodeJs::GeneratedModule {', '']
        out.append('using namespace ::Quiren::NodeJs::GeneratedSupport;')
        out.append('')
        out.append('// Conversions by declared type, out of line so that each wrapper stays a short call sequence.')
        for t in self.converter_types()[len(PRIMITIVES):]:
            out.append('bool From_%s(JsValue value, %s& result);' % (t.id, t.cpp))
            out.append('JsValue To_%s(const %s& value);' % (t.id, t.cpp))
        out.append('')
        out.append('class ModuleRegistration {')
        out.append('public:')
        out.append('    // Every exposed type, in its run and order.')
        out.append('    static void RegisterWrappedTypes(JsObject exports);')
        out.append('};')
        out.append('')
        for d in self.s.order:
            out.append('struct %s {' % d.struct)
            if d.kind == 'enum':
                out.append('    static void RegisterEnum(JsObject exports);')
            elif d.kind == 'delegate':
                out.append('    static void RegisterDelegate(JsObject exports);')
            else:
                out.append('    static void RegisterClass(JsObject exports);')
                out.append('    // The constant member table (also read by the classes that inherit from it).')
                out.append('    static GeneratedSupport::MemberSlot slots[];')
            out.append('};')
            out.append('')
        out.append('}  // namespace Quiren::NodeJs::GeneratedModule')
        return '\n'.join(out) + '\n'

    def converter_types(self):
        """The primitives, then the declared types that some member takes or gives."""
        types = [self.s.resolve_type(name, 'vocabulary') for name in PRIMITIVES]
        types += [self.s.declared_type(d) for d in self.used_declarations()]
        return types + self.used_arrays()

    def used_types(self):
        types = []
        for d in self.s.order:
            types += [t for o in d.ctors for t in o.params]
            for m in d.members:
                types += [m.type] if m.type else []
                for o in m.overloads:
                    types += o.params + ([o.result] if o.result else [])
            types += [d.iterator] if d.iterator else []
        return types

    def used_arrays(self):
        """The array types some member takes or gives, each once, in a stable order."""
        arrays = {}
        for t in self.used_types():
            if t.kind == 'array':
                arrays.setdefault(t.id, t)
        return [arrays[k] for k in sorted(arrays)]

    def used_declarations(self):
        types = self.used_types()
        for d in self.s.order:
            if d.kind == 'delegate':
                types += [self.s.resolve_type(p, d.source) for p in d.delegate_params]
                types += [self.s.resolve_type(d.delegate_result, d.source, allow_void=True)]
        used = {t.name for t in types}
        return [d for d in self.s.order if d.full_name in used or d.name in used]

    def converter_source(self, t):
        convert = ['    return JsMarshal::TryConvert(value, result);']
        if getattr(t, 'nullable', False):
            convert = ['    if (value.GetJsType() == JsValueType::Null || value.IsUndefined()) {',
                       '        result = nullptr;', '        return true;', '    }'] + convert
        return (['[[gnu::noinline]] bool From_%s(JsValue value, %s& result) {' % (t.id, t.cpp)] + convert + ['}',
                '[[gnu::noinline]] JsValue To_%s(const %s& value) {' % (t.id, t.cpp),
                '    return JsMarshal::AsValue(value);', '}', ''])

    def member_declarations(self, d):
        """The wrapper functions of a type, local to the unit that defines them: only the member
        tables and registrations are shared between units."""
        out = ['namespace {', 'namespace %s {' % d.members_ns]
        if d.kind == 'delegate':
            out.append('JsValue resolve_%s(Object& delegate, const JsArguments& args);' % d.name)
            out.append('Ref<Object> make_%s(JsValue function);' % d.name)
        if d.ctors:
            out.append('Ref<Object> invoke_ctor(const JsArguments& args);')
        for m in d.members:
            # A read-only property has no setter of its own: the shared refusal carries its text.
            if m.kind == 'property' and m.static:
                out.append('JsValue get_%s();' % m.name)
                if not m.read_only:
                    out.append('void set_%s(JsValue value);' % m.name)
            elif m.kind == 'property':
                out.append('JsValue get_%s(Object& thisObject);' % m.name)
                if not m.read_only:
                    out.append('void set_%s(Object& thisObject, JsValue value);' % m.name)
            elif m.kind == 'method' and m.static:
                out.append('JsValue invoke_static_%s(const JsArguments& args);' % m.name)
            else:
                out.append('JsValue invoke_%s(Object& thisObject, const JsArguments& args);' % m.name)
        if d.iterator is not None:
            out.append('JsValue invoke_System_Iterator(Object& thisObject, const JsArguments& args);')
        for name, _, kind, _ in d.consts:
            if kind == 'string':
                out.append('String const_%s();' % name)
        out += ['}  // namespace %s' % d.members_ns, '}  // namespace', '']
        return out

    # -- one class --
    def class_source(self, d):
        S = d.members_ns
        self_line = 'auto* self = dynamic_cast<%s*>(&thisObject);' % d.cpp
        out = self.member_declarations(d)
        entry = {'name': d.name, 'namespace': d.namespace, 'fullName': d.full_name, 'textName': d.text_name,
                 'kind': d.kind, 'constructor': bool(d.ctors), 'texts': {}}
        if d.ctors:
            text = self.ctor_text(d)
            entry['texts']['ctor'] = text
            entry['ctorOverloads'] = [o.signature() for o in d.ctors]
            out.append('Ref<Object> %s::invoke_ctor(const JsArguments& args) {' % S)
            body = dispatch(d.ctors, lambda o, a: ['return MakeRef<%s>(%s);' % (d.cpp, a)],
                            ['GeneratedSupport::Refuse(%s);' % cpp_string(text), 'return nullptr;'])
            out += ['    ' + b for b in body]
            out.append('}')
            out.append('')
        for m in d.members:
            if m.kind == 'property':
                out += self.property_source(d, m)
            elif m.kind == 'method' or m.kind == 'indexer':
                out += self.method_source(d, m, self_line)
            elif m.kind == 'tostring':
                out += ['JsValue %s::invoke_ToString(Object& thisObject, const JsArguments&) {' % S,
                        '    return %s;' % m.type.value('thisObject.ToString()'), '}', '']
        if d.iterator is not None:
            out.append('JsValue %s::invoke_System_Iterator(Object& thisObject, const JsArguments&) {' % S)
            out.append('    ' + self_line)
            out.append('    if (!self)')
            out.append('        return JsValue::Undefined();')
            out.append('    return GeneratedSupport::NewIterator<%s>(self->GetEnumerator(), &To_%s);'
                       % (d.iterator.cpp, d.iterator.id))
            out.append('}')
            out.append('')
        for name, _, kind, value in d.consts:
            if kind == 'string':
                out += ['String %s::const_%s() {' % (S, name), '    return %s;' % value, '}', '']
        out += self.register_class_source(d, entry)
        return out, entry

    def property_source(self, d, m):
        S, out = d.members_ns, []
        text = self.setter_text(m)
        getter = 'self->%s()' % m.cpp_name if not m.static else '%s::%s()' % (d.cpp, m.cpp_name)
        if m.cpp_name.startswith('@'):
            getter = '%s(*self)' % m.cpp_name[1:]
        if m.static:
            out.append('JsValue %s::get_%s() {' % (S, m.name))
        else:
            out.append('JsValue %s::get_%s(Object& thisObject) {' % (S, m.name))
            out.append('    auto* self = dynamic_cast<%s*>(&thisObject);' % d.cpp)
            out.append('    if (!self)')
            out.append('        return JsValue::Undefined();')
        out.append('    return %s;' % m.type.value('static_cast<%s>(%s)' % (m.type.cpp, getter)))
        out.append('}')
        params = 'JsValue value' if m.static else 'Object& thisObject, JsValue value'
        if not m.read_only:
            out.append('void %s::set_%s(%s) {' % (S, m.name, params))
            out.append('    %s converted{};' % m.type.cpp)
            out.append('    if (!%s) {' % m.type.convert('value', 'converted'))
            out.append('        (void)GeneratedSupport::Refuse(%s);' % cpp_string(text))
            out.append('        return;')
            out.append('    }')
            if m.static:
                out.append('    %s::Set%s(%s);' % (d.cpp, m.cpp_name, m.type.arg('converted')))
            else:
                out.append('    auto* self = dynamic_cast<%s*>(&thisObject);' % d.cpp)
                out.append('    if (self)')
                if m.cpp_name.startswith('@'):
                    out.append('        %s(*self, %s);' % (m.cpp_name[1:], m.type.arg('converted')))
                else:
                    out.append('        self->Set%s(%s);' % (m.cpp_name, m.type.arg('converted')))
            out.append('}')
        out.append('')
        return out

    def method_source(self, d, m, self_line):
        S, out = d.members_ns, []
        text = self.method_text(m)
        if m.static:
            out.append('JsValue %s::invoke_static_%s(const JsArguments& args) {' % (S, m.name))
            call = lambda o, a: result_lines(o.result, '%s::%s(%s)' % (d.cpp, o.cpp_name, a))
        else:
            raw = 'rawArgs' if m.kind == 'indexer' else 'args'
            out.append('JsValue %s::invoke_%s(Object& thisObject, const JsArguments& %s) {' % (S, m.name, raw))
            out.append('    ' + self_line)
            out.append('    if (!self)')
            out.append('        return JsValue::Undefined();')
            if m.kind == 'indexer':
                out.append('    JsArguments spread;')
                out.append('    const JsArguments& args = GeneratedSupport::SpreadIndex(rawArgs, %d, spread);'
                           % (1 if m.name == 'at' else 2))
            def call(o, a):
                if o.cpp_name.startswith('@'):
                    return result_lines(o.result, '%s(%s)' % (o.cpp_name[1:], '*self, ' + a if a else '*self'))
                return result_lines(o.result, 'self->%s(%s)' % (o.cpp_name, a))
        body = dispatch(m.overloads, call,
                        ['return GeneratedSupport::Refuse(%s);' % cpp_string(text)])
        out += ['    ' + b for b in body]
        out.append('}')
        out.append('')
        return out

    def slots(self, d):
        """The constant member table of the class that declares them: one slot per wrapper (or
        accessor pair), holding the wrapper functions and the cache of their delegates."""
        slots = []
        if d.ctors:
            slots.append(('ctor', None, '.kind = MemberKind::Constructor, .name = u"", .constructor = &%s::invoke_ctor'
                          % d.members_ns))
        for m in d.members:
            S = d.members_ns
            if m.kind == 'property' and m.shared:
                fields = '.staticGetter = &%s::get_%s' % (S, m.name)
                kind = 'ConstShared'
            elif m.kind == 'property' and m.static:
                fields = '.staticGetter = &%s::get_%s, ' % (S, m.name)
                fields += ('.readOnly = %s' % cpp_string(self.setter_text(m)) if m.read_only
                           else '.staticSetter = &%s::set_%s' % (S, m.name))
                kind = 'StaticProperty'
            elif m.kind == 'property':
                fields = '.getter = &%s::get_%s, ' % (S, m.name)
                fields += ('.readOnly = %s' % cpp_string(self.setter_text(m)) if m.read_only
                           else '.setter = &%s::set_%s' % (S, m.name))
                kind = 'Property'
            elif m.kind == 'method' and m.static:
                fields = '.staticMethod = &%s::invoke_static_%s' % (S, m.name)
                kind = 'StaticMethod'
            else:
                fields = '.method = &%s::invoke_%s' % (S, m.name)
                kind = 'Method'
            slots.append((m, None, '.kind = MemberKind::%s, .name = %s, %s' % (kind, cpp_string(m.js), fields)))
        for const in d.consts:
            name, js, kind, value = const
            if kind == 'char':
                slots.append((const, None, '.kind = MemberKind::ConstChar, .name = %s, .character = 0x%04X'
                              % (cpp_string(js), value)))
            else:
                slots.append((const, None, '.kind = MemberKind::ConstString, .name = %s, .text = &%s::const_%s'
                              % (cpp_string(js), d.members_ns, name)))
        if d.iterator is not None:
            slots.append(('iterator', None, '.kind = MemberKind::Iterator, .name = u"", .method = &%s::invoke_System_Iterator'
                          % d.members_ns))
        return slots

    def slot_index(self, d, key):
        for i, (k, _, _) in enumerate(self.slots(d)):
            if k is key:
                return i
        raise AssertionError('no slot')

    def register_class_source(self, d, entry):
        static_props, props, methods, static_methods, shared, to_string, iterator_owner = self.s.layout(d)
        slots = self.slots(d)
        out = ['GeneratedSupport::MemberSlot %s::slots[%d] = {' % (d.struct, max(1, len(slots)))]
        for _, _, init in slots:
            out.append('    {%s},' % init)
        if not slots:
            out.append('    {.kind = MemberKind::None, .name = u""},')
        out.append('};')
        out.append('')
        layout = []
        if d.ctors:
            layout.append('&%s::slots[%d]' % (d.struct, self.slot_index(d, 'ctor')))

        def record(m, kind):
            item = {'js': m.js, 'name': m.name, 'declaringClass': m.owner.full_name, 'kind': kind}
            if m.kind == 'property':
                item['readOnly'] = m.read_only
                item['type'] = m.type.name
                item['setterText'] = self.setter_text(m)
            else:
                item['overloads'] = [o.signature() for o in m.overloads]
                item['text'] = self.method_text(m)
            return item

        for group, members, kind in (('staticProperties', static_props, 'staticProperty'),
                                     ('properties', props, 'property'),
                                     ('methods', methods, None),
                                     ('staticMethods', static_methods, 'staticMethod')):
            entry[group] = []
            for m in members:
                layout.append('&%s::slots[%d]' % (m.owner.struct, self.slot_index(m.owner, m)))
                entry[group].append(record(m, kind or m.kind))
        entry['constants'] = []
        for m in shared:
            layout.append('&%s::slots[%d]' % (d.struct, self.slot_index(d, m)))
            entry['constants'].append({'js': m.js, 'name': m.name, 'kind': 'shared', 'type': m.type.name})
        for const in d.consts:
            layout.append('&%s::slots[%d]' % (d.struct, self.slot_index(d, const)))
            entry['constants'].append({'js': const[1], 'name': const[0], 'kind': const[2]})
        entry['toString'] = to_string is not None
        if to_string is not None:
            layout.append('&%s::slots[%d]' % (to_string.owner.struct, self.slot_index(to_string.owner, to_string)))
        entry['static'] = d.is_static
        entry['iterator'] = iterator_owner is not None
        if iterator_owner is not None:
            layout.append('&%s::slots[%d]' % (iterator_owner.struct, self.slot_index(iterator_owner, 'iterator')))
        out.append('void %s::RegisterClass(JsObject exports) {' % d.struct)
        if layout:
            out.append('    static const GeneratedSupport::MemberSlot* const layout[] = {')
            out += ['        %s,' % item for item in layout]
            out.append('    };')
            span = 'layout'
        else:
            span = '{}'
        if d.is_static:
            out.append('    GeneratedSupport::RegisterStaticClass(exports, %s, %s, %s);'
                       % (cpp_string(d.namespace), cpp_string(d.name), span))
        else:
            out.append('    GeneratedSupport::RegisterClass(exports, %s, %s, typeid(%s), %s);'
                       % (cpp_string(d.namespace), cpp_string(d.name), d.cpp, span))
        out.append('}')
        out.append('')
        return out

    def enum_source(self, d):
        return ['void %s::RegisterEnum(JsObject exports) {' % d.struct,
                '    GeneratedSupport::RegisterEnum(exports, %s, %s, Enum::Members<%s>());'
                % (cpp_string(d.namespace), cpp_string(d.name), d.cpp),
                '}', '']

    def delegate_source(self, d):
        params = [self.s.resolve_type(p, d.source) for p in d.delegate_params]
        result = self.s.resolve_type(d.delegate_result, d.source, allow_void=True)
        impl = 'JsFunction_%s' % d.name
        sig = ', '.join('%s a%d' % (p.cpp, i) for i, p in enumerate(params))
        out = ['namespace {', '',
               '// A library delegate over a JavaScript function, usable only during the call that made it.',
               'class %s final : public %s {' % (impl, d.cpp), 'public:',
               '    explicit %s(JsFunction function) : function_(function), call_(JsCallScope::Current()) {}' % impl,
               '    %s Invoke(%s) override {' % (result.cpp, sig),
               '        JsCallScope::CheckActive(call_);',
               '        JsValue result = function_.Call(JsValue::Global(), {%s});'
               % ', '.join(p.value('a%d' % i) for i, p in enumerate(params))]
        if result.kind == 'void':
            out.append('        (void)result;')
        else:
            out += ['        %s converted{};' % result.cpp,
                    '        if (!%s)' % result.convert('result', 'converted'),
                    '            throw InvalidOperationException(%s);'
                    % cpp_string("Invalid function return type for the '%s' delegate" % d.text),
                    '        return converted;']
        out += ['    }', '', 'private:', '    JsFunction function_;', '    uint64_t call_;', '};', '',
                '}  // namespace', '']
        out = self.member_declarations(d) + out
        out.append('JsValue %s::resolve_%s(Object& delegate, const JsArguments& args) {' % (d.members_ns, d.name))
        out.append('    auto* self = dynamic_cast<%s*>(&delegate);' % d.cpp)
        out.append('    if (!self)')
        out.append('        return JsValue::Undefined();')
        overload = Overload(params, result, 'Invoke')
        body = dispatch([overload], lambda o, a: result_lines(result, 'self->Invoke(%s)' % a),
                        ['return GeneratedSupport::Refuse(%s);'
                         % cpp_string("Impossible to invoke '%s' delegate using supplied arguments!" % d.text)])
        out += ['    ' + b for b in body]
        out.append('}')
        out.append('')
        out.append('Ref<Object> %s::make_%s(JsValue function) {' % (d.members_ns, d.name))
        out.append('    return MakeRef<%s>(function.AsFunction());' % impl)
        out.append('}')
        out.append('')
        out.append('void %s::RegisterDelegate(JsObject) {' % d.struct)
        out.append('    JsEnv::RegisterDelegate<%s>(&%s::resolve_%s, &%s::make_%s);'
                   % (d.cpp, d.members_ns, d.name, d.members_ns, d.name))
        out.append('}')
        out.append('')
        return out

    def write(self, out_dir, units):
        os.makedirs(out_dir, exist_ok=True)
        classes, interfaces, enums, delegates = self.runs()
        sources = [[] for _ in range(units)]
        for i, d in enumerate(self.used_declarations()):
            sources[i % units] += self.converter_source(self.s.declared_type(d))
        for i, t in enumerate(self.used_arrays()):
            sources[i % units] += self.converter_source(t)
        for i, d in enumerate(classes + interfaces):
            lines, entry = self.class_source(d)
            sources[i % units] += lines
            self.manifest['classes' if d.kind == 'class' else 'interfaces'].append(entry)
        for i, d in enumerate(enums):
            sources[i % units] += self.enum_source(d)
            self.manifest['enums'].append(d.full_name)
        for i, d in enumerate(delegates):
            sources[i % units] += self.delegate_source(d)
            self.manifest['delegates'].append({'name': d.name, 'text': d.text})
        reg = ['void ModuleRegistration::RegisterWrappedTypes(JsObject exports) {']
        for d in classes + interfaces:
            reg.append('    %s::RegisterClass(exports);' % d.struct)
        for d in enums:
            reg.append('    %s::RegisterEnum(exports);' % d.struct)
        for d in delegates:
            reg.append('    %s::RegisterDelegate(exports);' % d.struct)
        reg.append('}')
        sources[0] += reg
        self.manifest['order'] = [d.full_name for d in classes + interfaces + enums] + [d.name for d in delegates]

        write_if_changed(os.path.join(out_dir, 'Registrations.h'), self.header())
        for i, body in enumerate(sources):
            text = ['// Generated by tools/bindgen from the *.api declarations. Do not edit.',
                    '#include "%s/Registrations.h"' % self.set, '',
                    'namespace Quiren::NodeJs::GeneratedModule {', '',
                    'using GeneratedSupport::MemberKind;', '']
            text += body
            text += ['', '}  // namespace Quiren::NodeJs::GeneratedModule']
            write_if_changed(os.path.join(out_dir, 'Registrations_%d.cpp' % i), '\n'.join(text) + '\n')
        write_if_changed(os.path.join(out_dir, 'surface.json'), json.dumps(self.manifest, indent=1) + '\n')


def write_if_changed(path, text):
    try:
        with open(path, encoding='utf-8') as f:
            if f.read() == text:
                os.utime(path)
                return
    except OSError:
        pass
    with open(path, 'w', encoding='utf-8') as f:
        f.write(text)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('--set', required=True, help='name of the generated set (its include folder)')
    parser.add_argument('--out', required=True)
    parser.add_argument('--units', type=int, default=4)
    parser.add_argument('files', nargs='+')
    args = parser.parse_args(argv)
    surface = Surface()
    try:
        for path in sorted(args.files):
            surface.parse(path)
        surface.resolve_members()
        surface.check_overloads()
        writer = Writer(surface, args.set)
        for d in surface.order:
            if d.kind in ('class', 'interface'):
                surface.layout(d)
        writer.write(args.out, max(1, args.units))
    except DeclError as e:
        print('bindgen: error: %s' % e, file=sys.stderr)
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
