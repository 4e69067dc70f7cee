"""Reads the `constexpr` numbers and names of the game's layout headers
(rooms/*Layout.h, menus/MenusLayout.h, the constants of a class such as
rooms/LitterBin.h), so the tools place things where the game does without
retyping a number.

    bathroom = load("rooms/BathroomLayout.h").BathroomLayout
    bathroom.kDirtItemPoints[4]   # -> (497, 122)

Points, sizes and arrays become tuples, numbers ints or floats, texts strings. A name
the header does not hold, or holds in a form this cannot read, stops the tool
with the header and the name.
"""
import ast
import re
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]

_SCOPE = re.compile(r"(?:namespace|class|struct)\s+(\w+)[^{;]*\{")
_CONSTANT = re.compile(r"(?:(?:inline|static)\s+)*constexpr\s+[\w:<>\s\*]*?(\w+)\s*(\[\s*\w*\s*\])?\s*(?:=\s*|(?=\{))")
_FUNCTION = re.compile(r"[^;{]*\)\s*(?:const\s*)?\{")
_NUMBER_SUFFIX = re.compile(r"(?<=[\d.])[fF]\b")
# A name, or a member of a point or size: kSize.width.
_NAME = re.compile(r"\b([A-Za-z_]\w*)\b(?:\.(x|y|width|height)\b)?")
_MEMBERS = {"x": 0, "y": 1, "width": 0, "height": 1}


class LayoutError(Exception):
    pass


class Scope:
    def __init__(self, header, name, parent=None):
        self._header, self._name, self._parent = header, name, parent
        self._values, self._unreadable, self._scopes = {}, {}, {}

    def __getattr__(self, name):
        if name.startswith("_"):
            raise AttributeError(name)
        if name in self._scopes:
            return self._scopes[name]
        if name in self._values:
            return self._values[name]
        if name in self._unreadable:
            raise LayoutError("%s: %s::%s cannot be read: %s" % (self._header, self._name, name, self._unreadable[name]))
        raise LayoutError("%s: no %s::%s" % (self._header, self._name, name))

    def _lookup(self, name):
        scope = self
        while scope is not None:
            if name in scope._values:
                return scope._values[name]
            scope = scope._parent
        return None


def _strip_comments(text):
    text = re.sub(r"/\*.*?\*/", " ", text, flags=re.S)
    return re.sub(r"//[^\n]*", " ", text)


def _statement_end(text, start):
    """The index just past the `;` that ends the statement at `start`, skipping braces."""
    depth = 0
    for i in range(start, len(text)):
        c = text[i]
        if c == "{":
            depth += 1
        elif c == "}":
            depth -= 1
        elif c == ";" and depth == 0:
            return i + 1
    raise LayoutError("unterminated statement: %r" % text[start:start + 60])


def _block_end(text, open_brace):
    depth = 0
    for i in range(open_brace, len(text)):
        if text[i] == "{":
            depth += 1
        elif text[i] == "}":
            depth -= 1
            if depth == 0:
                return i + 1
    raise LayoutError("unbalanced braces")


def _value(source, scope):
    """A C++ initializer as a Python value; names of earlier constants stand for their values."""
    if source.startswith("{") and not source.endswith("}"):
        raise ValueError(source)
    python = _NUMBER_SUFFIX.sub("", source).replace("{", "(").replace("}", ",)")
    python = python.replace("(,)", "()")

    def constant(match):
        if match.group(0).startswith('"'):
            return match.group(0)
        value = scope._lookup(match.group(1))
        if value is None:
            raise ValueError("unknown name %s" % match.group(1))
        if match.group(2):
            value = value[_MEMBERS[match.group(2)]]
        return repr(value)

    python = re.sub(r'"[^"]*"|' + _NAME.pattern, constant, python)
    return _evaluate(ast.parse(python, mode="eval").body)


_OPERATORS = {ast.Add: lambda a, b: a + b, ast.Sub: lambda a, b: a - b, ast.Mult: lambda a, b: a * b,
              ast.Div: lambda a, b: a / b}


def _evaluate(node):
    """Literals, tuples and plain arithmetic, nothing else."""
    if isinstance(node, ast.Constant):
        return node.value
    if isinstance(node, ast.Tuple):
        return tuple(_evaluate(element) for element in node.elts)
    if isinstance(node, ast.UnaryOp) and isinstance(node.op, ast.USub):
        return -_evaluate(node.operand)
    if isinstance(node, ast.BinOp) and type(node.op) in _OPERATORS:
        return _OPERATORS[type(node.op)](_evaluate(node.left), _evaluate(node.right))
    raise ValueError("not a constant: %s" % ast.dump(node))


def _parse(text, header):
    root = Scope(header, "")
    stack = [(root, len(text))]
    i = 0
    while i < len(text):
        while stack[-1][1] <= i and len(stack) > 1:
            stack.pop()
        scope, end = stack[-1]
        if text[i].isspace() or text[i] in ";}":
            i += 1
            continue
        match = _SCOPE.match(text, i)
        if match:
            child = Scope(header, match.group(1), scope)
            scope._scopes[match.group(1)] = child
            stack.append((child, _block_end(text, match.end() - 1)))
            i = match.end()
            continue
        match = _CONSTANT.match(text, i)
        if match:
            stop = _statement_end(text, match.end())
            source = text[match.end():stop - 1].strip()
            try:
                scope._values[match.group(1)] = _value(source, scope)
            except (ValueError, SyntaxError) as error:
                scope._unreadable[match.group(1)] = str(error) or source
            i = stop
            continue
        function = _FUNCTION.match(text, i)
        if function:
            i = _block_end(text, function.end() - 1)
            continue
        if text.startswith("#", i):
            newline = text.find("\n", i)
            i = newline if newline >= 0 else len(text)
            continue
        label = re.match(r"(?:public|private|protected)\s*:", text[i:])
        i = i + label.end() if label else _statement_end(text, i)
    return root


def load(relative_path):
    """The header's outermost scope; its namespaces and classes are attributes."""
    path = ROOT / relative_path
    if not path.is_file():
        raise LayoutError("no layout header %s" % path)
    return _parse(_strip_comments(path.read_text()), relative_path)
