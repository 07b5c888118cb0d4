"""A PDF as pdftotext -bbox-layout reads it: each page's size and the boxes of its words and
lines, in points from the page's top left corner. A line's text is its words joined without the
spaces between them, so that a spaced-out title (貸 借 対 照 表) reads as one text."""

import subprocess
import xml.etree.ElementTree as ElementTree
from dataclasses import dataclass, field

XHTML = "{http://www.w3.org/1999/xhtml}"


@dataclass
class Box:
    text: str
    x_min: float
    y_min: float
    x_max: float
    y_max: float


@dataclass
class Page:
    number: int
    width: float
    height: float
    words: list = field(default_factory=list)
    lines: list = field(default_factory=list)

    def line_texts(self):
        return [line.text for line in self.lines]

    def word(self, text):
        """The first word that is exactly `text`, or None."""
        return next((word for word in self.words if word.text == text), None)


def _box(element, text):
    return Box(text, *(float(element.get(k)) for k in ("xMin", "yMin", "xMax", "yMax")))


def read(pdf, out):
    """The pages of `pdf`; `out` is where pdftotext writes its XHTML."""
    subprocess.run(["pdftotext", "-bbox-layout", pdf, out], check=True, capture_output=True)
    pages = []
    for number, element in enumerate(ElementTree.parse(out).iter(XHTML + "page"), start=1):
        page = Page(number, float(element.get("width")), float(element.get("height")))
        for line in element.iter(XHTML + "line"):
            words = [_box(word, word.text or "") for word in line.iter(XHTML + "word")]
            page.words += words
            page.lines.append(_box(line, "".join(word.text for word in words)))
        pages.append(page)
    return pages


def columns(words):
    """The texts of words stacked in columns (a heading wrapped over lines): words whose
    horizontal extents overlap form one column, read top to bottom."""
    groups = []
    for word in sorted(words, key=lambda w: w.x_min):
        if groups and word.x_min < max(w.x_max for w in groups[-1]):
            groups[-1].append(word)
        else:
            groups.append([word])
    return [("".join(w.text for w in sorted(group, key=lambda w: w.y_min)), group)
            for group in groups]
