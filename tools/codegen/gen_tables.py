#!/usr/bin/env python3
"""Generates the configuration table classes from tables/schema/*.tbl.

Schema format (one file per group of tables; '#' starts a comment, blank lines are ignored):

    table <name> key=<kind> [lang=<set>] [noshape]
        <column> <type> [overlay] [rtl]
        ...

  <name>     the table's name: its file name under GameData/, its class name (namespace Proto)
             and, with "Item" appended, its row class. Every name must appear in the load-order
             list (core/tables/TableNames.inc) and in exactly one schema file.
  key=       how readers form the row id, for the reader's information; one of
             decimal (decimal text of an integer id), single (the one row "1"),
             pair (two decimal numbers joined by "_"), composite (decimal text of a*10000+b),
             text (a text key), none (never looked up by key).
  lang=      the languages that have an overlay file: never (the default), 2..19 (every language
             but English), 2..18 (also not Malay) or 11 (Simplified Chinese only).
  noshape    the Arabic step leaves the table's texts alone (they are shaped where fetched).

  Columns follow in row order; the string column `id` is implicit and comes first.
  <type>     i32 (32-bit int), i64 (64-bit int), f32 (float), str (TableText),
             i32[] (TableList of int), f32[] (TableList of float), str[] (TableList of TableText),
             i32[][] (IntegerListList: a TableList of lists, an entry absent where the item is not
             an array).
  overlay    the language overlay may replace the column (str only).
  rtl        the column is shaped for right-to-left display in Arabic (str only; must also be
             an overlay column). Overlay and rtl are separate flags: some tables overlay a text
             that they do not shape.

Rules checked: lang=never exactly when no column is an overlay column; names are identifiers
and no C++ keyword; no repeated column or table.

Usage:
    gen_tables.py --names TableNames.inc --out DIR --schema FILE.tbl
        writes DIR/<stem>.h and DIR/<stem>.cpp for one schema file;
    gen_tables.py --names TableNames.inc --out DIR --registry FILE.tbl...
        checks the whole set and writes DIR/TableList.cpp and DIR/AllTables.h.
    gen_tables.py --selftest
        checks that malformed schemas are refused.
Files are rewritten only when their content changes.
"""

import argparse
import os
import re
import sys

sys.dont_write_bytecode = True  # the source tree stays clean when the build runs this
from codegen_common import (  # noqa: E402
    CPP_KEYWORDS,
    SchemaError,
    banner,
    error_at,
    is_identifier,
    run_reporting,
    schema_lines,
    usable_name,
    write_if_changed,
)

# Texts and lists are views into their table's storage (tables/TableCells.h): rows hold no heap
# memory of their own, so parsing a table allocates per table, not per row.
TYPES = {
    "i32": ("int32_t", "Int32", "0"),
    "i64": ("int64_t", "Int64", "0"),
    "f32": ("float", "Float", "0.0f"),
    "str": ("TableText", "String", None),
    "i32[]": ("TableList<int32_t>", "IntList", None),
    "f32[]": ("TableList<float>", "FloatList", None),
    "str[]": ("TableList<TableText>", "StringList", None),
    "i32[][]": ("IntegerListList", "IntListList", None),
}
KEYS = {"decimal", "single", "pair", "composite", "text", "none"}
LANGS = {"never": "None", "2..19": "AllButEnglish", "2..18": "AllButEnglishMa", "11": "ChineseOnly"}
# Names a table or column may not take: the C++ keywords, and the implicit column.
RESERVED = CPP_KEYWORDS | {"id"}
# Schema file names that would clash with the hand-written or registry files beside the outputs.
RESERVED_STEMS = ("TableList", "AllTables", "TableRegistry", "TableFrame", "ArabicShaper", "ListFieldHelper")
GENERATOR = "tools/codegen/gen_tables.py"


class Column:
    def __init__(self, name, type_, overlay, rtl):
        self.name, self.type, self.overlay, self.rtl = name, type_, overlay, rtl


class Table:
    def __init__(self, name, key, lang, noshape, where):
        self.name, self.key, self.lang, self.noshape, self.where = name, key, lang, noshape, where
        self.columns = []


def parse_schema(path):
    tables = []
    current = None
    for ln in schema_lines(path):
        words = ln.words
        if words[0] == "table":
            if len(words) < 2:
                raise ln.error("table without a name")
            name = words[1]
            opts = {"key": None, "lang": "never", "noshape": False}
            for w in words[2:]:
                if w == "noshape":
                    opts["noshape"] = True
                elif "=" in w:
                    k, v = w.split("=", 1)
                    if k not in ("key", "lang"):
                        raise ln.error(f"unknown option '{k}'")
                    opts[k] = v
                else:
                    raise ln.error(f"unknown word '{w}'")
            if not usable_name(name, RESERVED):
                raise ln.error(f"'{name}' is not a usable table name")
            if opts["key"] not in KEYS:
                raise ln.error(f"key must be one of {sorted(KEYS)}")
            if opts["lang"] not in LANGS:
                raise ln.error(f"lang must be one of {sorted(LANGS)}")
            current = Table(name, opts["key"], opts["lang"], opts["noshape"], ln.where)
            tables.append(current)
            continue
        if current is None:
            raise ln.error("column outside a table")
        if not ln.raw[:1].isspace():
            raise ln.error("columns are indented under their table")
        if len(words) < 2:
            raise ln.error("a column needs a name and a type")
        name, type_ = words[0], words[1]
        flags = words[2:]
        if not usable_name(name, RESERVED):
            raise ln.error(f"'{name}' is not a usable column name")
        if type_ not in TYPES:
            raise ln.error(f"unknown type '{type_}'")
        for fl in flags:
            if fl not in ("overlay", "rtl"):
                raise ln.error(f"unknown flag '{fl}'")
        overlay, rtl = "overlay" in flags, "rtl" in flags
        if (overlay or rtl) and type_ != "str":
            raise ln.error("only str columns take overlay or rtl")
        if rtl and not overlay:
            raise ln.error("an rtl column must also be an overlay column")
        if any(c.name == name for c in current.columns):
            raise ln.error(f"column '{name}' repeated")
        current.columns.append(Column(name, type_, overlay, rtl))
    for t in tables:
        has_overlay = any(c.overlay for c in t.columns)
        if has_overlay != (t.lang != "never"):
            raise error_at(t.where, f"{t.name}: lang must be 'never' exactly when no column is an overlay column")
        if sum(c.rtl for c in t.columns) > 32:
            raise error_at(t.where, f"{t.name}: more than 32 rtl columns")
    return tables


def read_names(path):
    names = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            m = re.match(r'^\s*"([^"]+)",\s*$', line)
            if m:
                names.append(m.group(1))
    return names


def stem_of(path):
    return os.path.splitext(os.path.basename(path))[0]


def emit_header(stem, tables, schema_path):
    out = [
        banner(GENERATOR, os.path.basename(schema_path)),
        "#pragma once",
        '#include "tables/TableFrame.h"',
        "",
        "#include <cstdint>",
        "#include <string>",
        "#include <string_view>",
        "#include <vector>",
        "",
        "namespace Proto {",
        "",
    ]
    for t in tables:
        out.append(f"struct {t.name}Item {{")
        out.append("    TableText id;")
        for c in t.columns:
            ctype, _, init = TYPES[c.type]
            out.append(f"    {ctype} {c.name}" + (f" = {init};" if init else "{};"))
        out.append("};")
        out.append("")
        out.append(f"class {t.name} final : public Table<{t.name}, {t.name}Item> {{")
        out.append("public:")
        out.append(f'    static constexpr std::string_view kName = "{t.name}";')
        out.append("    static const TableDesc s_desc;")
        out.append(f"    {t.name}();")
        out.append("};")
        out.append("")
    out.append(f"void registerTables_{stem}(std::vector<TableEntry>& out);")
    out.append("")
    out.append("} // namespace Proto")
    out.append("")
    return "\n".join(out)


def emit_source(stem, tables, schema_path):
    out = [
        banner(GENERATOR, os.path.basename(schema_path)),
        f'#include "tables/{stem}.h"',
        "",
        "#include <cstddef>",
        "#include <memory>",
        "",
        "namespace Proto {",
        "",
        "namespace {",
    ]
    for t in tables:
        if not t.columns:
            out.append(f"constexpr std::span<const ColumnDesc> k_{t.name}_columns{{}};")
            continue
        out.append(f"constexpr ColumnDesc k_{t.name}_columns[] = {{")
        for c in t.columns:
            _, kind, _ = TYPES[c.type]
            out.append(
                f'    {{"{c.name}", ColumnType::{kind}, offsetof({t.name}Item, {c.name}), '
                f"{'true' if c.overlay else 'false'}, {'true' if c.rtl else 'false'}}},"
            )
        out.append("};")
    out.append("} // namespace")
    out.append("")
    for t in tables:
        out.append(
            f"const TableDesc {t.name}::s_desc = makeTableDesc<{t.name}Item>("
            f'"{t.name}", k_{t.name}_columns, LanguageSet::{LANGS[t.lang]}, {"false" if t.noshape else "true"});'
        )
        out.append(f"{t.name}::{t.name}() : Table(s_desc) {{}}")
        out.append("")
    out.append(f"void registerTables_{stem}(std::vector<TableEntry>& out) {{")
    for t in tables:
        out.append(f"    out.push_back({{&{t.name}::s_desc, [] {{ return std::unique_ptr<Iproto>(new {t.name}()); }}}});")
    out.append("}")
    out.append("")
    out.append("} // namespace Proto")
    out.append("")
    return "\n".join(out)


def emit_registry(stems):
    out = [
        banner(GENERATOR),
        '#include "tables/TableRegistry.h"',
        "",
        "namespace Proto {",
        "",
    ]
    for s in stems:
        out.append(f"void registerTables_{s}(std::vector<TableEntry>& out);")
    out.append("")
    out.append("const std::vector<TableEntry>& allTables() {")
    out.append("    static const std::vector<TableEntry> entries = [] {")
    out.append("        std::vector<TableEntry> v;")
    for s in stems:
        out.append(f"        registerTables_{s}(v);")
    out.append("        return v;")
    out.append("    }();")
    out.append("    return entries;")
    out.append("}")
    out.append("")
    out.append("} // namespace Proto")
    out.append("")
    return "\n".join(out)


def emit_all(stems):
    out = [banner(GENERATOR), "#pragma once"]
    out += [f'#include "tables/{s}.h"' for s in stems]
    out.append("")
    return "\n".join(out)


def check_listed(tables, names):
    for t in tables:
        if t.name not in names:
            raise error_at(t.where, f"table {t.name} is not in the load-order list")


def check_set(schema_paths, names):
    seen = {}
    for p in schema_paths:
        for t in parse_schema(p):
            if t.name in seen:
                raise error_at(t.where, f"table {t.name} is also declared at {seen[t.name]}")
            seen[t.name] = t.where
            check_listed([t], names)
    stems = [stem_of(p) for p in schema_paths]
    if len(set(stems)) != len(stems):
        raise SchemaError("two schema files share a name")
    for s in stems:
        if not is_identifier(s) or s in RESERVED_STEMS:
            raise SchemaError(f"schema file name '{s}' is not usable")


SELFTEST_BAD = {
    "overlay on a number": "table t key=decimal lang=2..19\n    a i32 overlay\n",
    "rtl without overlay": "table t key=decimal lang=2..19\n    a str rtl\n    b str overlay\n",
    "lang without overlay": "table t key=decimal lang=2..19\n    a str\n",
    "overlay without lang": "table t key=decimal\n    a str overlay\n",
    "unknown type": "table t key=decimal\n    a int\n",
    "unknown key": "table t key=number\n    a i32\n",
    "repeated column": "table t key=decimal\n    a i32\n    a str\n",
    "keyword column": "table t key=decimal\n    delete i32\n",
    "implicit id": "table t key=decimal\n    id str\n",
    "unindented column": "table t key=decimal\na i32\n",
    "column outside a table": "    a i32\n",
    "not in the list": "table u key=decimal\n    a i32\n",
}


def selftest():
    import tempfile

    failures = []
    with tempfile.TemporaryDirectory() as d:
        names = os.path.join(d, "names.inc")
        with open(names, "w") as f:
            f.write('"t",\n"v",\n')
        good = os.path.join(d, "good.tbl")
        with open(good, "w") as f:
            f.write("table t key=decimal lang=2..18\n    a str overlay rtl\n    b i32[][]\n")
        for what, text in SELFTEST_BAD.items():
            path = os.path.join(d, "bad.tbl")
            with open(path, "w") as f:
                f.write(text)
            try:
                check_listed(parse_schema(path), read_names(names))
                failures.append(f"accepted: {what}")
            except SchemaError:
                pass
        twice = os.path.join(d, "twice.tbl")
        with open(twice, "w") as f:
            f.write("table t key=decimal\n    a i32\n")
        try:
            check_set([good, twice], set(read_names(names)))
            failures.append("accepted: a table in two files")
        except SchemaError:
            pass
        tables = parse_schema(good)
        src = emit_source("good", tables, good)
        if "LanguageSet::AllButEnglishMa" not in src or "ColumnType::IntListList" not in src:
            failures.append("good schema emitted wrongly")
    for f in failures:
        print(f"gen_tables selftest: {f}", file=sys.stderr)
    return 1 if failures else 0


def main():
    if sys.argv[1:] == ["--selftest"]:
        return selftest()
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--names", required=True)
    ap.add_argument("--out", required=True)
    ap.add_argument("--schema")
    ap.add_argument("--registry", nargs="*")
    args = ap.parse_args()
    return run_reporting("gen_tables", lambda: generate(args))


def generate(args):
    names = read_names(args.names)
    if len(names) != len(set(names)):
        raise error_at(args.names, "a name appears twice")
    os.makedirs(args.out, exist_ok=True)
    if args.schema:
        stem = stem_of(args.schema)
        tables = parse_schema(args.schema)
        check_listed(tables, names)
        write_if_changed(os.path.join(args.out, stem + ".h"), emit_header(stem, tables, args.schema))
        write_if_changed(os.path.join(args.out, stem + ".cpp"), emit_source(stem, tables, args.schema))
    if args.registry is not None:
        paths = sorted(args.registry)
        check_set(paths, set(names))
        stems = [stem_of(p) for p in paths]
        write_if_changed(os.path.join(args.out, "TableList.cpp"), emit_registry(stems))
        write_if_changed(os.path.join(args.out, "AllTables.h"), emit_all(stems))
    return 0

if __name__ == "__main__":
    sys.exit(main())
