"""What the end-to-end viewer tests read from a report and its page: the report's figures as
the editions wrote them, and the page's lines that must show them."""

import re


def report_text(path):
    with open(path, "rb") as f:
        return f.read().decode("cp932")


def yen(text):
    """The page's form of a report amount: separators, and the accounting sign for a negative."""
    value = int(text or "0")
    return ("△" if value < 0 else "") + f"{abs(value):,}"


def section_amount(report, element):
    """(label, amount text) on the start tag of a balance sheet section."""
    match = re.search(rf'<{element} Label="([^"]*)" Amount="([^"]*)">', report)
    if match is None:
        raise AssertionError(f"the report has no {element} with a label and an amount")
    return match.group(1), match.group(2)


def total_row(page, element, label, amount):
    """The page's total line of a section, as the page writes it."""
    pattern = (rf'<tr class="total" data-element="{element}"><td class="label d0">'
               rf'<bdi>{re.escape(label)}</bdi></td><td class="yen">{re.escape(yen(amount))}</td></tr>')
    return re.search(pattern, page) is not None


BALANCE_SHEET_SECTIONS = ("Assets", "Liabilities", "NetAssets")


def first_item_label(report, element):
    """The label of the first Item directly inside a balance sheet section."""
    match = re.search(rf'<{element} [^>]*>\s*<Item Label="([^"]*)"', report)
    if match is None:
        raise AssertionError(f"the report has no Item in {element}")
    return match.group(1)


def basic_text(report, element):
    """The text of an element of the report's BASIC part (KOMONSAKINAME, JIGYOUNENDOTO)."""
    match = re.search(rf"<{element}>([^<]*)</{element}>", report)
    if match is None:
        raise AssertionError(f"the report has no {element}")
    return match.group(1)


def date_text(yyyymmdd):
    """The page's form of a report date: 2025年3月31日 for 20250331."""
    return f"{yyyymmdd[:4]}年{int(yyyymmdd[4:6])}月{int(yyyymmdd[6:])}日"


def account_list(report):
    """The column names of the statement of changes in net assets, in the report's order."""
    return re.findall(r"<AccountList>([^<]*)</AccountList>", report)
