#!/usr/bin/env python3
"""Checks that gen_protocol.py refuses broken schemas with a message naming the file and line,
spells C++-reserved names differently while keeping their wire names, and carries each message's
pairing, push mark and channel into its class."""

import os
import subprocess
import sys
import tempfile
import unittest

GEN = os.path.join(os.path.dirname(os.path.abspath(__file__)), "gen_protocol.py")


def run(files):
    with tempfile.TemporaryDirectory() as d:
        schema = os.path.join(d, "schema")
        out = os.path.join(d, "out")
        os.mkdir(schema)
        for name, text in files.items():
            with open(os.path.join(schema, name), "w", encoding="utf-8") as fh:
                fh.write(text)
        r = subprocess.run([sys.executable, GEN, "--schema", schema, "--out", out], capture_output=True, text=True)
        generated = {}
        if r.returncode == 0:
            for root, _, names in os.walk(out):
                for n in names:
                    with open(os.path.join(root, n), encoding="utf-8") as fh:
                        generated[os.path.relpath(os.path.join(root, n), out)] = fh.read()
        return r.returncode, r.stderr, generated


GOOD = "record pair\n  key i32\n  value i32\ns2c 3 a_s2c\n  items pair[]\nc2s 2 a_c2s\n"


class SchemaChecks(unittest.TestCase):
    def test_refusals(self):
        cases = [
            ({"a.msg": GOOD + "s2c 3 b_s2c\n"}, "a.msg:7: id 3 is already taken by 'a_s2c'"),
            ({"a.msg": GOOD, "b.msg": "record pair\n  x u8\n"}, "b.msg:1: 'pair' is already defined at"),
            ({"a.msg": "s2c 3 a_s2c\n  x missing\n"}, "a.msg:2: record 'missing' is not defined"),
            ({"a.msg": "c2s 3 a_s2c\n"}, "a.msg:1: c2s message 'a_s2c' must end in _c2s"),
            ({"a.msg": "s2c 70000 a_s2c\n"}, "outside 1..65535"),
            ({"a.msg": "s2c x a_s2c\n"}, "is not a number"),
            ({"a.msg": "record r\n  x r2\nrecord r2\n  y r\n"}, "records form a cycle"),
            ({"a.msg": "record r\n  x u8\n  x i32\n"}, "a.msg:3: field 'x' appears twice in 'r'"),
            ({"a.msg": "record r\n  x u8 hidden\n"}, "unknown field option 'hidden'"),
            ({"a.msg": "record r\n  msgid u8\n"}, "clashes with a member of the generated class"),
            ({"a.msg": "record r\n  r u8\n"}, "may not share its class's name"),
            ({"a.msg": "record r\n  x u8 cpp=class\n"}, "the C++ name 'class' is reserved"),
            ({"a.msg": "  x u8\n"}, "field outside a record or message"),
            ({"a.msg": "s2c 3 a_s2c\n  m a_s2c\n"}, "'a_s2c' is a message, not a record"),
            ({"a.msg": "table t\n"}, "a.msg:1: unknown line"),
            ({"a.msg": "s2c 3 a_s2c answers=9\n"}, "a.msg:1: 'a_s2c' answers id 9, which no message has"),
            ({"a.msg": GOOD + "s2c 4 b_s2c answers=3\n"}, "a.msg:7: 'b_s2c' answers 'a_s2c', which travels the same way"),
            ({"a.msg": GOOD + "s2c 4 b_s2c answers=2,2\n"}, "'b_s2c' answers 2 twice"),
            ({"a.msg": "c2s 2 a_c2s push\n"}, "a.msg:1: only a server message can be a push"),
            ({"a.msg": "c2s 2 a_c2s channel=udp\n"}, "channel 'udp' is not one of post, tcp, both"),
            ({"a.msg": "c2s 2 a_c2s channel=tcp channel=post\n"}, "option 'channel' is given twice"),
            ({"a.msg": "c2s 2 a_c2s secret\n"}, "unknown message option 'secret'"),
        ]
        for files, expected in cases:
            with self.subTest(expected=expected):
                code, err, _ = run(files)
                self.assertNotEqual(code, 0)
                self.assertIn(expected, err)

    def test_renames_keep_the_wire_name(self):
        code, err, gen = run({"a.msg": "s2c 3 a_s2c\n  errno i32\n  auto u8\n  sign str secret\n  n i32 cpp=count\n"})
        self.assertEqual(code, 0, err)
        self.assertIn("int32_t err_no = 0;", gen["a.h"])
        self.assertIn("uint8_t auto_ = 0;", gen["a.h"])
        self.assertIn("int32_t count = 0;", gen["a.h"])
        self.assertIn('{"errno", offsetof(a_s2c, err_no)', gen["a.cpp"])
        self.assertIn('{"auto", offsetof(a_s2c, auto_)', gen["a.cpp"])
        self.assertIn('{"sign", offsetof(a_s2c, sign), ::qz_net::WireType::Str, false, true', gen["a.cpp"])

    def test_pairing_push_and_channel_reach_the_classes(self):
        code, err, gen = run({"a.msg": "c2s 2 a_c2s channel=tcp\ns2c 3 a_s2c answers=2 push\ns2c 4 b_s2c answers=2\n"
                                       "s2c 5 hello_s2c\nc2s 6 hello_c2s answers=5\n"})
        self.assertEqual(code, 0, err)
        h = gen["a.h"]
        self.assertIn("enum class Channel : uint8_t { Post, Tcp, Both };", gen["records.h"])
        c2s = h[h.index("struct a_c2s"):h.index("struct a_s2c")]
        self.assertIn("CHANNEL = ::qz_net::Channel::Tcp;", c2s)
        self.assertIn("std::array<uint32_t, 0> ANSWERS{};", c2s)
        self.assertIn("std::array<uint32_t, 2> REPLIES{3, 4};", c2s)
        s2c = h[h.index("struct a_s2c"):h.index("struct b_s2c")]
        self.assertIn("CHANNEL = ::qz_net::Channel::Both;", s2c)  # server messages default to either channel
        self.assertIn("static constexpr bool PUSH = true;", s2c)
        self.assertIn("std::array<uint32_t, 1> ANSWERS{2};", s2c)
        hello = h[h.index("struct hello_c2s"):]
        self.assertIn("CHANNEL = ::qz_net::Channel::Post;", hello)
        self.assertIn("std::array<uint32_t, 1> ANSWERS{5};", hello)

    def test_records_come_after_what_they_hold_and_types_are_qualified(self):
        code, err, gen = run({"a.msg": "record outer\n  inner inner\n  inner_list inner[]\nrecord inner\n  x u8\n"
                                       "s2c 3 a_s2c\n  inner inner\n"})
        self.assertEqual(code, 0, err)
        records = gen["records.h"]
        self.assertLess(records.index("struct inner final"), records.index("struct outer final"))
        self.assertIn("::qz_net::inner inner;", records)
        self.assertIn("std::vector<::qz_net::inner> inner_list;", records)
        self.assertIn("static constexpr size_t MIN_WIRE = 3;", records)  # outer: 1 + a list count
        self.assertIn("{3, &a_s2c::frompacket", gen["MessageTable.cpp"])

    def test_unchanged_output_is_not_rewritten(self):
        with tempfile.TemporaryDirectory() as d:
            schema = os.path.join(d, "schema")
            os.mkdir(schema)
            with open(os.path.join(schema, "a.msg"), "w") as fh:
                fh.write(GOOD)
            cmd = [sys.executable, GEN, "--schema", schema, "--out", os.path.join(d, "out")]
            subprocess.run(cmd, check=True)
            path = os.path.join(d, "out", "a.cpp")
            os.utime(path, (1, 1))
            subprocess.run(cmd, check=True)
            self.assertEqual(os.stat(path).st_mtime, 1)


if __name__ == "__main__":
    unittest.main()
