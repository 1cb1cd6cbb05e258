#!/usr/bin/env python3
"""Generates the protocol's message and record classes from protocol/schema/*.msg.

Schema format
=============
One file per message family; the file's stem names the family and its generated files.
Line-oriented text, UTF-8:

    # a comment (also after a field: "  sn u32  # serial number")
    record NAME
    c2s ID NAME [answers=ID,...] [channel=post|tcp|both]
    s2c ID NAME [answers=ID,...] [push] [channel=post|tcp|both]
      FIELD TYPE [secret] [cpp=NAME]

- `record`, `c2s` and `s2c` open a record, a request or a server message. A message's name ends in
  its direction (`_c2s` or `_s2c`); ids are decimal, 1 to 65,535, one per message.
- `answers=` pairs a message with the messages it answers, which travel the other way: for a server
  message the requests after which the server sends it (the list its handler is registered with),
  for a request the server messages it replies to (where the server speaks first). `push` marks a
  server message that the server also sends unasked. `channel=` says where a message travels: the
  posted request channel, only the push connection, or either; requests default to `post`, server
  messages to `both`.
- Field lines are indented and list the fields in wire order.
- TYPE is one of u8 i16 u16 i32 u32 i64 str, a record's name, or any of these followed by [] for a
  list (u16 count, then the elements). `kvobject` is the hand-written typed attribute.
- `secret` keeps the field's value out of the debug text (passwords, sessions, signs).
- `cpp=NAME` spells the field differently in C++; the wire name stays in the debug text. Names that
  C++ reserves (keywords, `errno` and other macros of the standard headers) are renamed without it:
  `errno` becomes `err_no`, a keyword gets a trailing underscore.

Checks (any failure stops the build, naming the file and line): syntax, unique ids and names over
all files, direction suffixes, unique field names, defined records, no cycles among records, no
C++ name left that the compiler would reject, `answers=` naming only messages of the other
direction (each once), `push` only on server messages.

Output (into --out):
    records.h           every record, in dependency order, and the `Channel` of the messages
    <family>.h/.cpp     the family's messages, each with its CHANNEL, PUSH, ANSWERS and REPLIES (the
                        messages that answer it); the bodies of its records and messages
    messages.h          every family header
    MessageTable.cpp    the id-to-decoder table, a dense array filled at compile time
    tests/samples*.{h,cpp}   per message, a sample filled with non-default values (test support)
Files whose content did not change are left untouched, so the build recompiles only what changed.
"""

import argparse
import os
import sys

sys.dont_write_bytecode = True  # the source tree stays clean when the build runs this
from codegen_common import (  # noqa: E402
    CPP_KEYWORDS,
    banner,
    error_at,
    is_identifier,
    run_reporting,
    schema_lines,
    write_if_changed,
)

SCALARS = {
    # wire: (C++ type, decode statement, minimum wire bytes, sample filler)
    "u8": ("uint8_t", "{f} = _ps.readUnsignedByte();", 1, "u8"),
    "i16": ("int16_t", "{f} = _ps.readShort();", 2, "i16"),
    "u16": ("uint16_t", "{f} = _ps.readUnsignedShort();", 2, "u16"),
    "i32": ("int32_t", "{f} = _ps.readInt();", 4, "i32"),
    "u32": ("uint32_t", "{f} = _ps.readUnsignedInt();", 4, "u32"),
    "i64": ("int64_t", "{f} = _ps.readInt64();", 8, "i64"),
    "str": ("std::string", "_ps.readStr({f});", 2, "str"),
}
# Hand-written records the schema may refer to: name -> minimum wire bytes.
BUILTIN_RECORDS = {"kvobject": 3}

# Contextual words are kept out of field names as well.
RESERVED_WORDS = CPP_KEYWORDS | {"final", "override"}
# Macros that the standard headers may define.
CPP_MACROS = set("errno stdin stdout stderr EOF NULL assert offsetof setjmp major minor unix linux".split())
RENAMES = {"errno": "err_no"}
# Member names of the generated classes; a field may not take one.
RESERVED_MEMBERS = set(
    """MSG_ID NAME MIN_WIRE msgid encode decode frompacket release dispatch addMessageListener
    messageName appendDebug debugString toPacket toByteArray writeHeader std qz_net size_t uint8_t int16_t
    uint16_t int32_t uint32_t int64_t uint64_t CHANNEL PUSH ANSWERS REPLIES""".split()
)
CHANNELS = {"post": "Post", "tcp": "Tcp", "both": "Both"}


class Field:
    def __init__(self, wire, base, is_list, secret, cpp, where):
        self.wire = wire
        self.base = base
        self.is_list = is_list
        self.secret = secret
        self.cpp = cpp
        self.where = where

    @property
    def is_record(self):
        return self.base not in SCALARS


class Klass:
    def __init__(self, kind, name, msg_id, family, where):
        self.kind = kind  # record, c2s, s2c
        self.name = name
        self.id = msg_id
        self.family = family
        self.where = where
        self.fields = []
        self.answers = []  # ids of the messages this one answers
        self.replies = []  # ids of the messages that answer this one (filled by check)
        self.push = False
        self.channel = "both" if kind == "s2c" else "post"

    @property
    def is_message(self):
        return self.kind != "record"


def parse_file(path, family):
    classes = []
    cur = None
    for ln in schema_lines(path):
        where, line, words = ln.where, ln.text, ln.words
        indented = line[0] in " \t"
        if not indented:
            head = words[0]
            if head == "record":
                if len(words) != 2:
                    raise error_at(where, "expected 'record NAME'")
                cur = Klass("record", words[1], None, family, where)
            elif head in ("c2s", "s2c"):
                if len(words) < 3:
                    raise error_at(where, "expected '%s ID NAME'" % head)
                if not words[1].isdigit():
                    raise error_at(where, "message id '%s' is not a number" % words[1])
                msg_id = int(words[1])
                if not 1 <= msg_id <= 65535:
                    raise error_at(where, "message id %d is outside 1..65535" % msg_id)
                cur = Klass(head, words[2], msg_id, family, where)
                if not cur.name.endswith("_" + head):
                    raise error_at(where, "%s message '%s' must end in _%s" % (head, cur.name, head))
                parse_message_options(cur, words[3:], where)
            else:
                raise error_at(where, "unknown line '%s'" % line.strip())
            if not is_identifier(cur.name):
                raise error_at(where, "'%s' is not a valid name" % cur.name)
            classes.append(cur)
            continue
        if cur is None:
            raise error_at(where, "field outside a record or message")
        if len(words) < 2:
            raise error_at(where, "expected 'FIELD TYPE [secret] [cpp=NAME]'")
        wire, typ, opts = words[0], words[1], words[2:]
        if not is_identifier(wire):
            raise error_at(where, "'%s' is not a valid field name" % wire)
        is_list = typ.endswith("[]")
        base = typ[:-2] if is_list else typ
        if not is_identifier(base):
            raise error_at(where, "'%s' is not a valid type" % typ)
        secret = False
        cpp = None
        for o in opts:
            if o == "secret":
                secret = True
            elif o.startswith("cpp="):
                cpp = o[4:]
                if not is_identifier(cpp):
                    raise error_at(where, "'%s' is not a valid C++ name" % cpp)
            else:
                raise error_at(where, "unknown field option '%s'" % o)
        cur.fields.append(Field(wire, base, is_list, secret, cpp, where))
    return classes


def parse_message_options(k, opts, where):
    seen = set()
    for o in opts:
        key = o.split("=", 1)[0]
        if key in seen:
            raise error_at(where, "option '%s' is given twice" % key)
        seen.add(key)
        if o == "push":
            if k.kind != "s2c":
                raise error_at(where, "only a server message can be a push")
            k.push = True
        elif o.startswith("answers="):
            for part in o[8:].split(","):
                if not part.isdigit():
                    raise error_at(where, "answered id '%s' is not a number" % part)
                if int(part) in k.answers:
                    raise error_at(where, "'%s' answers %s twice" % (k.name, part))
                k.answers.append(int(part))
        elif o.startswith("channel="):
            if o[8:] not in CHANNELS:
                raise error_at(where, "channel '%s' is not one of %s" % (o[8:], ", ".join(CHANNELS)))
            k.channel = o[8:]
        else:
            raise error_at(where, "unknown message option '%s'" % o)


def cpp_field_name(f):
    name = f.cpp or f.wire
    if f.cpp is None:
        if name in RENAMES:
            name = RENAMES[name]
        elif name in RESERVED_WORDS or name in CPP_MACROS:
            name = name + "_"
    if name in RESERVED_WORDS or name in CPP_MACROS:
        raise error_at(f.where, "the C++ name '%s' is reserved" % name)
    if name in RESERVED_MEMBERS:
        raise error_at(f.where, "field '%s' clashes with a member of the generated class; give cpp=" % name)
    return name


def check(classes):
    by_name = {}
    by_id = {}
    for k in classes:
        if k.name in by_name:
            raise error_at(k.where, "'%s' is already defined at %s" % (k.name, by_name[k.name].where))
        if k.name in BUILTIN_RECORDS or k.name in RESERVED_WORDS or k.name in CPP_MACROS:
            raise error_at(k.where, "the name '%s' is reserved" % k.name)
        by_name[k.name] = k
        if k.is_message:
            if k.id in by_id:
                raise error_at(k.where, "id %d is already taken by '%s'" % (k.id, by_id[k.id].name))
            by_id[k.id] = k
    for k in classes:
        for a in k.answers:
            other = by_id.get(a)
            if other is None:
                raise error_at(k.where, "'%s' answers id %d, which no message has" % (k.name, a))
            if other.kind == k.kind:
                raise error_at(k.where, "'%s' answers '%s', which travels the same way" % (k.name, other.name))
            other.replies.append(k.id)
    for k in classes:
        k.replies.sort()
        seen = {}
        for f in k.fields:
            f.cpp_name = cpp_field_name(f)
            for n in (f.wire, f.cpp_name):
                if n in seen and seen[n] is not f:
                    raise error_at(f.where, "field '%s' appears twice in '%s'" % (n, k.name))
                seen[n] = f
            if f.cpp_name == k.name:
                raise error_at(f.where, "field '%s' may not share its class's name" % f.cpp_name)
            if f.is_record:
                if f.base in by_name:
                    if by_name[f.base].is_message:
                        raise error_at(f.where, "'%s' is a message, not a record" % f.base)
                elif f.base not in BUILTIN_RECORDS:
                    raise error_at(f.where, "record '%s' is not defined" % f.base)
    return by_name


def record_order(classes, by_name):
    """Records in dependency order (each after the records it holds), otherwise in schema order."""
    order = []
    state = {}

    def visit(k, chain):
        s = state.get(k.name)
        if s == "done":
            return
        if s == "active":
            raise error_at(k.where, "records form a cycle: %s" % " -> ".join(chain + [k.name]))
        state[k.name] = "active"
        for f in k.fields:
            if f.is_record and f.base in by_name:
                visit(by_name[f.base], chain + [k.name])
        state[k.name] = "done"
        order.append(k)

    for k in classes:
        if k.kind == "record":
            visit(k, [])
    return order


def min_wire(k, by_name, memo):
    if k.name in memo:
        return memo[k.name]
    total = 0
    for f in k.fields:
        if f.is_list:
            total += 2
        elif f.is_record:
            total += BUILTIN_RECORDS[f.base] if f.base in BUILTIN_RECORDS else min_wire(by_name[f.base], by_name, memo)
        else:
            total += SCALARS[f.base][2]
    memo[k.name] = max(total, 1)
    return memo[k.name]


# ---------------------------------------------------------------------------------------------
# C++ emission. Each class is a plain struct with its fields and a descriptor (`DESC`) that lists
# them with their offsets; encode, decode and the debug text walk the descriptor (Descriptor.h).

WIRE_ENUM = {"u8": "U8", "i16": "I16", "u16": "U16", "i32": "I32", "u32": "U32", "i64": "I64", "str": "Str"}
GENERATOR = "tools/codegen/gen_protocol.py"
ALL_NOTE = banner(GENERATOR, "protocol/schema/*.msg", "; do not edit.")


def family_note(family):
    return banner(GENERATOR, "protocol/schema/%s.msg" % family, "; do not edit.")


def cpp_type(f):
    base = SCALARS[f.base][0] if not f.is_record else "::qz_net::" + f.base
    return "std::vector<%s>" % base if f.is_list else base


def member_decl(f):
    t = cpp_type(f)
    if not f.is_list and not f.is_record and f.base != "str":
        return "    %s %s = 0;" % (t, f.cpp_name)
    return "    %s %s;" % (t, f.cpp_name)


def param_list(k):
    return ", ".join("%s %s" % (cpp_type(f), f.cpp_name) for f in k.fields)


def by_value_init(f):
    if f.is_list or f.is_record or f.base == "str":
        return "%s(std::move(%s))" % (f.cpp_name, f.cpp_name)
    return "%s(%s)" % (f.cpp_name, f.cpp_name)


def special_decls(k):
    # Records are copied by the code that keeps them: their copy and move are compiled once, in the
    # family's source, and called from everywhere else. Messages are rarely copied, so theirs stay
    # inline and are compiled only where used; their destructor, which the vtable needs anyway, is
    # out of line.
    n = k.name
    if k.is_message:
        return ["    %s();" % n, "    %s(const %s&) = default;" % (n, n), "    %s(%s&&) = default;" % (n, n),
                "    %s& operator=(const %s&) = default;" % (n, n), "    %s& operator=(%s&&) = default;" % (n, n),
                "    ~%s() override;" % n]
    return ["    %s();" % n, "    %s(const %s&);" % (n, n), "    %s(%s&&) noexcept;" % (n, n),
            "    %s& operator=(const %s&);" % (n, n), "    %s& operator=(%s&&) noexcept;" % (n, n),
            "    ~%s() override;" % n]


def special_defs(k):
    n = k.name
    if k.is_message:
        return ["%s::%s() : ::qz_net::base_message(MSG_ID) {}" % (n, n), "%s::~%s() = default;" % (n, n)]
    return ["%s::%s() = default;" % (n, n), "%s::%s(const %s&) = default;" % (n, n, n),
            "%s::%s(%s&&) noexcept = default;" % (n, n, n), "%s& %s::operator=(const %s&) = default;" % (n, n, n),
            "%s& %s::operator=(%s&&) noexcept = default;" % (n, n, n), "%s::~%s() = default;" % (n, n)]


def ctor_decl(k):
    if not k.fields:
        return []
    explicit = "explicit " if len(k.fields) == 1 else ""
    return ["    %s%s(%s);" % (explicit, k.name, param_list(k))]


def emit_record_decl(k, by_name, memo):
    lines = ["struct %s final : ::qz_net::packobject {" % k.name,
             "    static constexpr size_t MIN_WIRE = %d;" % min_wire(k, by_name, memo),
             "    static const ::qz_net::RecordDesc DESC;"]
    lines += [member_decl(f) for f in k.fields]
    lines += [""] + special_decls(k) + ctor_decl(k)
    lines += ["    bool encode(::qz_net::PacketStream& ps) const override;",
              "    bool decode(::qz_net::PacketStream& ps) override;",
              "    void appendDebug(::qz_net::DebugWriter& d) const;",
              "", "private:", "    void release() {}", "};"]
    return lines


def emit_message_decl(k):
    lines = ["struct %s final : ::qz_net::base_message {" % k.name,
             "    static constexpr uint32_t MSG_ID = %d;" % k.id,
             '    static constexpr const char* NAME = "%s";' % k.name,
             "    static constexpr ::qz_net::Channel CHANNEL = ::qz_net::Channel::%s;" % CHANNELS[k.channel],
             "    static constexpr bool PUSH = %s;" % ("true" if k.push else "false"),
             "    static constexpr std::array<uint32_t, %d> ANSWERS{%s};" % (
                 len(k.answers), ", ".join(str(a) for a in k.answers)),
             "    static constexpr std::array<uint32_t, %d> REPLIES{%s};" % (
                 len(k.replies), ", ".join(str(a) for a in k.replies)),
             "    static const ::qz_net::MessageDesc DESC;"]
    lines += [member_decl(f) for f in k.fields]
    lines += [""] + special_decls(k) + ctor_decl(k)
    lines += ["    static std::shared_ptr<::qz_net::base_message> frompacket(::qz_net::PacketStream& ps);",
              "    bool encode(::qz_net::PacketStream& ps) const override;",
              "    bool decode(::qz_net::PacketStream& ps) override;",
              "    const char* messageName() const override { return NAME; }",
              "    void appendDebug(::qz_net::DebugWriter& d) const override;"]
    if k.kind == "s2c":
        lines += ["    static void addMessageListener() {}", "    static void dispatch(const ::qz_net::base_message&) {}"]
    lines += ["", "private:", "    void release() {}", "};"]
    return lines


def field_desc(k, f):
    rec = "&::qz_net::%s::DESC" % f.base if f.is_record else "nullptr"
    typ = "Record" if f.is_record else WIRE_ENUM[f.base]
    return '    {"%s", offsetof(%s, %s), ::qz_net::WireType::%s, %s, %s, %s},' % (
        f.wire, k.name, f.cpp_name, typ, "true" if f.is_list else "false", "true" if f.secret else "false", rec)


def emit_bodies(k, by_name, memo):
    """(file-local lines: the field table and factory; the descriptor and the methods)."""
    n = k.name
    local, rest = [], []
    fields = "nullptr"
    if k.fields:
        fields = "%s_FIELDS" % n
        local.append("constexpr ::qz_net::FieldDesc %s[] = {" % fields)
        local += [field_desc(k, f) for f in k.fields]
        local.append("};")
    count = len(k.fields)
    if k.is_message:
        local.append("::qz_net::base_message* %s_create() { return new %s; }" % (n, n))
        rest.append('constinit const ::qz_net::MessageDesc %s::DESC = {"%s", %d, %s, %s, %d, &%s_create, &%s::frompacket};'
                    % (n, n, k.id, "true" if k.kind == "s2c" else "false", fields, count, n, n))
    else:
        rest.append('constinit const ::qz_net::RecordDesc %s::DESC = ::qz_net::makeRecordDesc<%s>("%s", %s, %d, %d);'
                    % (n, n, n, fields, count, min_wire(k, by_name, memo)))
    rest += special_defs(k)
    if k.fields:
        base = "::qz_net::base_message(MSG_ID), " if k.is_message else ""
        rest.append("%s::%s(%s) : %s%s {}" % (n, n, param_list(k), base, ", ".join(by_value_init(f) for f in k.fields)))
    if k.is_message:
        rest += ["std::shared_ptr<::qz_net::base_message> %s::frompacket(::qz_net::PacketStream& ps) {" % n,
                 "    return ::qz_net::decodeMessage<%s>(ps);" % n, "}",
                 "bool %s::encode(::qz_net::PacketStream& ps) const {" % n, "    writeHeader(ps);",
                 "    return ::qz_net::encodeFields(this, %s, %d, ps);" % (fields, count), "}",
                 "bool %s::decode(::qz_net::PacketStream& ps) { return ::qz_net::decodeFields(this, %s, %d, ps); }"
                 % (n, fields, count),
                 "void %s::appendDebug(::qz_net::DebugWriter& d) const { ::qz_net::debugMessage(this, DESC, msgid, d); }"
                 % n]
    else:
        rest += ["bool %s::encode(::qz_net::PacketStream& ps) const { return ::qz_net::encodeRecord(this, DESC, ps); }" % n,
                 "bool %s::decode(::qz_net::PacketStream& ps) { return ::qz_net::decodeRecord(this, DESC, ps); }" % n,
                 "void %s::appendDebug(::qz_net::DebugWriter& d) const { ::qz_net::debugRecord(this, DESC, d); }" % n]
    rest.append("")
    return local, rest


def emit_records_h(records, by_name):
    memo = {}
    lines = ["#pragma once", ALL_NOTE, "// Every record of the protocol, each after the records it holds.",
             '#include "protocol/Descriptor.h"', '#include "protocol/kvobject.h"', "",
             "#include <cstdint>", "#include <string>", "#include <vector>", "", "namespace qz_net {", "",
             "// Where a message travels: the posted request channel, only the push connection, or either.",
             "enum class Channel : uint8_t { Post, Tcp, Both };", ""]
    for k in records:
        lines += emit_record_decl(k, by_name, memo)
        lines.append("")
    lines.append("} // namespace qz_net")
    return lines


def emit_family_h(family, messages):
    lines = ["#pragma once", family_note(family), '#include "protocol/records.h"', "",
             "#include <array>", "#include <memory>", "", "namespace qz_net {", ""]
    for k in messages:
        lines += emit_message_decl(k)
        lines.append("")
    lines.append("} // namespace qz_net")
    return lines


def emit_family_cpp(family, records, messages, by_name):
    memo = {}
    local, rest = [], []
    for k in records + messages:
        l, r = emit_bodies(k, by_name, memo)
        local += l
        rest += r
    return ([family_note(family), '#include "protocol/%s.h"' % family, "", "#include <cstddef>", "",
             "// Field offsets of classes with a virtual base: well defined for this compiler family.",
             '#pragma GCC diagnostic ignored "-Winvalid-offsetof"', "", "namespace qz_net {", "namespace {", ""] +
            local + ["", "} // namespace", ""] + rest + ["} // namespace qz_net"])


def emit_table_cpp(s2c):
    lines = [ALL_NOTE, '#include "protocol/MessageTable.h"', '#include "protocol/messages.h"', "", "#include <array>", "",
             "namespace qz_net {", "namespace {", "", "struct Entry {", "    uint32_t id;", "    Decoder::Fn decode;",
             "    Handler::Fn dispatch;", "    const char* name;", "};", "",
             "// Every server message, by ascending id.", "constexpr Entry ENTRIES[] = {"]
    for k in s2c:
        lines.append('    {%d, &%s::frompacket, &%s::dispatch, "%s"},' % (k.id, k.name, k.name, k.name))
    lines += ["};", "",
              "constexpr bool ascending() {",
              "    for (size_t k = 1; k < std::size(ENTRIES); ++k) {",
              "        if (ENTRIES[k - 1].id >= ENTRIES[k].id) {",
              "            return false;",
              "        }",
              "    }",
              "    return true;",
              "}",
              'static_assert(ascending(), "server message ids must be unique and ascending");',
              'static_assert(ENTRIES[std::size(ENTRIES) - 1].id <= MessageTable::MAX_ID, "an id lies above MAX_ID");',
              "",
              "struct Tables {",
              "    std::array<Decoder, MessageTable::MAX_ID + 1> decoders{};",
              "    std::array<Handler, MessageTable::MAX_ID + 1> handlers{};",
              "};",
              "",
              "constexpr Tables build() {",
              "    Tables t;",
              "    for (const Entry& e : ENTRIES) {",
              "        t.decoders[e.id] = Decoder(e.decode, e.id, e.name);",
              "        t.handlers[e.id] = Handler(e.dispatch, e.id);",
              "    }",
              "    return t;",
              "}",
              "",
              "// Filled at compile time: no lock, no first-use race between the reading threads.",
              "constinit const Tables TABLES = build();",
              "",
              "} // namespace",
              "",
              "const Decoder* MessageTable::GetDecoder(uint32_t id) {",
              "    if (id > MAX_ID || !TABLES.decoders[id]) {",
              "        return nullptr;",
              "    }",
              "    return &TABLES.decoders[id];",
              "}",
              "",
              "const Handler* MessageTable::GetHandler(uint32_t id) {",
              "    if (id > MAX_ID || !TABLES.handlers[id]) {",
              "        return nullptr;",
              "    }",
              "    return &TABLES.handlers[id];",
              "}",
              "",
              "size_t MessageTable::size() { return std::size(ENTRIES); }",
              "",
              "} // namespace qz_net"]
    return lines


def emit_samples_index(families, records, messages):
    """Test support: the descriptor of every message and record, and the schema's counts."""
    lines = [ALL_NOTE, '#include "protocol/messages.h"', '#include "protocol/tests/SampleFiller.h"', "",
             "namespace qz_samples {", "", "const std::vector<const ::qz_net::MessageDesc*>& allMessages() {",
             "    static const std::vector<const ::qz_net::MessageDesc*> all = {"]
    lines += ["        &::qz_net::%s::DESC," % k.name for k in messages]
    lines += ["    };", "    return all;", "}", "",
              "const std::vector<const ::qz_net::RecordDesc*>& allRecords() {",
              "    static const std::vector<const ::qz_net::RecordDesc*> all = {"]
    lines += ["        &::qz_net::%s::DESC," % k.name for k in records]
    lines += ["    };", "    return all;", "}", "",
              "const SchemaCounts SCHEMA_COUNTS = {%d, %d, %d, %d};" % (
                  sum(1 for k in messages if k.kind == "c2s"), sum(1 for k in messages if k.kind == "s2c"),
                  len(records), len(families)),
              "", "} // namespace qz_samples"]
    return lines


# ---------------------------------------------------------------------------------------------


def write_lines(path, lines):
    write_if_changed(path, "\n".join(lines) + "\n")


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--schema", required=True, help="folder of the *.msg files")
    ap.add_argument("--out", required=True, help="output folder (…/gen/protocol)")
    ap.add_argument("--summary", action="store_true", help="print the counts of the schema")
    args = ap.parse_args(argv)

    return run_reporting("gen_protocol", lambda: generate(args))


def generate(args):
    files = sorted(f for f in os.listdir(args.schema) if f.endswith(".msg"))
    families = []
    classes = []
    for fn in files:
        family = fn[:-4]
        if not is_identifier(family) or family in ("records", "messages"):
            raise error_at(fn, "'%s' cannot name a family" % family)
        families.append(family)
        classes += parse_file(os.path.join(args.schema, fn), family)
    by_name = check(classes)
    records = record_order(classes, by_name)
    memo = {}
    for k in records:
        min_wire(k, by_name, memo)

    messages = [k for k in classes if k.is_message]
    os.makedirs(os.path.join(args.out, "tests"), exist_ok=True)
    write_lines(os.path.join(args.out, "records.h"), emit_records_h(records, by_name))
    for fam in families:
        fam_recs = [k for k in records if k.family == fam]
        fam_msgs = [k for k in classes if k.family == fam and k.is_message]
        write_lines(os.path.join(args.out, fam + ".h"), emit_family_h(fam, fam_msgs))
        write_lines(os.path.join(args.out, fam + ".cpp"), emit_family_cpp(fam, fam_recs, fam_msgs, by_name))
    write_lines(os.path.join(args.out, "messages.h"),
                ["#pragma once", ALL_NOTE, "// Every message family of the protocol."] +
                ['#include "protocol/%s.h"' % fam for fam in families])
    s2c = sorted((k for k in messages if k.kind == "s2c"), key=lambda k: k.id)
    write_lines(os.path.join(args.out, "MessageTable.cpp"), emit_table_cpp(s2c))
    write_lines(os.path.join(args.out, "tests", "samples_index.cpp"), emit_samples_index(families, records, messages))
    if args.summary:
        print("%d messages (%d c2s, %d s2c), %d records, %d families" % (
            len(messages), sum(1 for k in messages if k.kind == "c2s"), len(s2c), len(records), len(families)))
    return 0

if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
