#!/usr/bin/env python3
"""scripts/format-content changes the layout of content files and nothing else."""

import importlib.machinery
import importlib.util
import json
import pathlib
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
FIXTURES = pathlib.Path(__file__).resolve().parent / "format_content"


def load_formatter():
    loader = importlib.machinery.SourceFileLoader("format_content", str(ROOT / "scripts" / "format-content"))
    found = importlib.util.spec_from_loader(loader.name, loader)
    module = importlib.util.module_from_spec(found)
    loader.exec_module(module)
    return module


formatter = load_formatter()


def split_comments(text):
    """The text without its comments, and the comments, read apart from the formatter's own tokens."""
    kept, found, index = [], [], 0
    while index < len(text):
        if text[index] == '"':
            end = index + 1
            while text[end] != '"':
                end += 2 if text[end] == "\\" else 1
            kept.append(text[index:end + 1])
            index = end + 1
        elif text.startswith(("//", "/*"), index):
            end = text.find("\n", index) if text[index + 1] == "/" else text.index("*/", index) + 2
            end = len(text) if end < 0 else end
            found.append(text[index:end])
            index = end
        else:
            kept.append(text[index])
            index += 1
    return "".join(kept), found


def parse(text):
    """The value, with the order of keys and the spelling of every number, which the loader tells apart."""
    return json.loads(split_comments(text)[0], object_pairs_hook=lambda pairs: ("object", pairs),
                      parse_int=lambda text: ("integer", text), parse_float=lambda text: ("real", text))


class FormatContent(unittest.TestCase):
    def test_every_content_file_keeps_its_value_and_is_formatted_once_for_all(self):
        files = sorted((ROOT / "content").rglob("*.jsonc"))
        self.assertGreater(len(files), 100)
        for path in files:
            with self.subTest(path=str(path.relative_to(ROOT))):
                text = path.read_text(encoding="utf-8")
                formatted = formatter.format_text(text)
                self.assertEqual(parse(formatted), parse(text))
                self.assertEqual(formatter.format_text(formatted), formatted)
                self.assertEqual(formatter.long_lines(formatted), [])

    def test_the_fixture_is_laid_out_as_written_down_with_its_comments(self):
        text = (FIXTURES / "commented.jsonc").read_text(encoding="utf-8")
        expected = (FIXTURES / "commented.formatted.jsonc").read_text(encoding="utf-8")
        formatted = formatter.format_text(text)
        self.assertEqual(formatted, expected)
        self.assertEqual(parse(formatted), parse(text))
        self.assertEqual(formatter.format_text(formatted), formatted)
        self.assertEqual(split_comments(formatted)[1], split_comments(text)[1])
        self.assertEqual(len(split_comments(text)[1]), 7)

    def test_only_a_line_of_one_text_may_pass_the_limit(self):
        long_text = '"' + "x" * 200 + '"'
        cases = [
            ('  "text": ' + long_text + ",", []),
            ("    " + long_text, []),
            ('  "a": ' + long_text + ', "b": ' + long_text, [1]),
            ("  // " + "x" * 200, [1]),
            ("  [" + ", ".join(["1000"] * 50) + "]", [1]),
            ('  "short": 1', []),
        ]
        for line, expected in cases:
            with self.subTest(line=line[:40]):
                self.assertEqual(formatter.long_lines(line), expected)

    def test_what_is_not_content_is_refused_by_line_or_token(self):
        cases = ['{"a": 1,}', "[1, 2,]", '{"a" 1}', "{'a': 1}", '{"a": 1} 2', "[1 2]", '{"a": tru}', '{"a": 01}', "{"]
        for text in cases:
            with self.subTest(text=text):
                with self.assertRaises(formatter.FormatError):
                    formatter.format_text(text)


if __name__ == "__main__":
    unittest.main()
