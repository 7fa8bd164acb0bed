#!/usr/bin/env python3
"""Every record read of the generic configuration call hands the byte count
the device returned to the whole-record rule, so that a device answering
part of a record has it taken as a failed read instead of zeros.

    recordcounts.py ROOT [FOLDER...]

scans the C++ files below ROOT/FOLDER (remoteconfig and src when no folder is
named) for calls of NET_DVR_GetDVRConfig and of the page services'
pass-through (`.GetDVRConfig(` / `->GetDVRConfig(`), and names, with file and
line, every call whose count reaches none of the rule's checks (or the
per-channel store `StoreRead`, which applies it) before the
next read into the same count or the end of its block, and that does not
stand in a read lambda taking the count as its second argument (`ReadRecord`,
whose whole-record check runs on that count, or `ReadOwn`). A function that
hands the count on to its caller through an out-parameter passes when it is
itself such a pass-through (`GetDVRConfig`), since its callers are scanned.
The picture tools may stand outside the rule, each file named below with its
reason; a named file that no longer holds such a read fails too, so the list
cannot outlive what it excuses.

It scans the batch calls too (NET_DVR_GetDeviceConfig,
NET_DVR_SetDeviceConfig, NET_DVR_GetDeviceStatus and the page services'
`.GetDeviceConfig(` / `.GetDeviceStatus(`), which succeed for a well-formed
request and say each item's outcome in its status word: it names every call
whose status list reaches no item check before the next call into the same
list or the end of its block. A read's item is checked only when it is
taken whole, status word and then size word (`BatchItemTake`, or the
library's `RecordAnswer::TakeItem` and the batch accessors' `MergeRead`,
which apply it); the status word alone (`BatchItemError`) checks a write's
item (or `MergeWrite`), and a read's only inside a read lambda
(`ReadRecord`), whose taker then takes the record whole. The fish-eye
window, named below with its reason, takes its reads by their status words.
A check inside the branch taken when the call fails counts for nothing
there: the `if (!CALL(...))` branch, the `else` of `if (CALL(...))`, or the
branch of the first `if` on the result it was stored in
(`const BOOL ok = CALL(...); if (!ok)`); the items of a call that went
through are never checked by it. A call of a literal count above 1 needs a
check of each item, by its literal number, by a loop's variable whose bound
reaches it, or by a merge: one checked item says nothing of the next; a
count that is not a literal needs a merge or a loop bound by a count that is
not a literal either. A call without a status list passes only with a count
of 0 (a command without items of its own, the channel query); a
pass-through of the page services hands its caller's list on and is left to
its callers, and a class's own pass-through (`CReader::GetDeviceStatus(...)`),
called without an object, is scanned as a batch call where it is called.
Ends with 1 when anything was named."""
import os
import re
import sys

# The rule's checks, and the library's per-channel store, which judges the
# count it is handed with RecordAnswer::Whole before it keeps a record.
RULES = re.compile(r"\b(?:RecordTakeWhole|RecordBytesTakeWhole|RecordIsWhole|RecordAnswer\s*::\s*(?:Whole|Take)"
                   r"|StoreRead)"
                   r"\s*(?:<[^<>()]*>)?\s*\(")
CALL = re.compile(r"\bNET_DVR_GetDVRConfig\s*\(|(?:\.|->)\s*GetDVRConfig\s*\(")
READ_LAMBDA_TAKERS = re.compile(r"(?:\w*ReadRecord|ReadOwn)$")
# The read lambdas' takers that take the record whole (ReadVia).
WHOLE_RECORD_LAMBDA_TAKERS = re.compile(r"\w*ReadRecord$")
PASS_THROUGH = re.compile(r"(?:\w+::)?GetDVRConfig$")
CONTROL = {"if", "for", "while", "switch", "catch", "return", "sizeof", "decltype"}

# Files that may read without the rule: the picture tools dress a window of
# the demo's simulated devices for its picture; nothing they read is shown to
# an operator or sent back to a device.
# The item checks of a batch answer.
BATCH_RULES = re.compile(r"\b(BatchItemError|BatchItemTake|TakeItem|MergeRead|MergeWrite)\s*(?:<[^<>()]*>)?\s*\(")
# Those that take a read's item whole; the status word alone passes only a
# write, or a read inside a read lambda, whose taker takes the record whole.
BATCH_READ_TAKERS = {"BatchItemTake", "TakeItem", "MergeRead"}
BATCH_MERGES = {"MergeRead", "MergeWrite"}
# Where a check of one item names it; the merges read every item.
BATCH_ITEM_ARGUMENT = {"BatchItemError": 1, "BatchItemTake": 1, "TakeItem": 2}
BATCH_CALL = re.compile(r"\bNET_DVR_(?:GetDeviceConfig|SetDeviceConfig|GetDeviceStatus)\s*\("
                        r"|(?:\.|->)\s*(?:GetDeviceConfig|GetDeviceStatus)\s*\(")
BATCH_PASS_THROUGH = re.compile(r"(?:\w+::)?(?:GetDeviceConfig|GetDeviceStatus)$")
BATCH_PASS_THROUGH_NAMES = ("GetDeviceConfig", "GetDeviceStatus")
BATCH_STATUS_ARGUMENT = 5
BATCH_COUNT_ARGUMENT = 2

EXEMPT = {
    "src/tools/KeloLibraryScreens/ScreenRecordSettings.cpp":
        "the record settings dialog's picture starts from the demo recorder's schedule as read",
    "src/tools/KeloScreens/ScreenStorageServerDialogs.cpp":
        "the storage server dialogs' pictures start from the demo server's records as read",
    "src/tools/KeloScreens/ScreenStorageUsers.cpp":
        "the storage server users' picture starts from the demo server's account table as read",
    "src/tools/KeloScreens/ScreenStreamConfigDialogs.cpp":
        "the stream dialogs' pictures start from the demo camera's compression record as read",
}
EXEMPT_FOLDER = "src/tools/"

# Files whose batch reads may take their items by the status word alone,
# each with its reason; a named file that no longer holds such a read fails.
BATCH_STATUS_EXEMPT = {
    "src/module/PreviewEx/CFishEyePTZCtrl.cpp":
        "the fish-eye window takes its mode, its list totals and each preset or patrol entry by its status word "
        "alone, appending every entry its status passes",
}


def blank_comments_and_strings(text):
    """The text with comments, string and character literals blanked,
    newlines and offsets kept."""
    out = []
    i = 0
    n = len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            out.append(" " * (j - i))
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
        elif c == 'R' and text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            open_paren = text.find("(", i + 2)
            delimiter = text[i + 2:open_paren]
            j = text.find(")" + delimiter + '"', open_paren)
            j = n if j < 0 else j + len(delimiter) + 2
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
        elif c in "\"'":
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            j = min(j + 1, n)
            out.append(c + " " * (j - i - 2) + (c if j - i >= 2 else ""))
            i = j
        else:
            out.append(c)
            i += 1
    return "".join(out)


def closing(text, at, opener, closer):
    """Index of the bracket that closes the one at `at`."""
    depth = 0
    for i in range(at, len(text)):
        if text[i] == opener:
            depth += 1
        elif text[i] == closer:
            depth -= 1
            if depth == 0:
                return i
    return len(text)


def arguments(text, open_paren):
    """The top-level arguments of the call whose `(` is at open_paren."""
    end = closing(text, open_paren, "(", ")")
    inner = text[open_paren + 1:end]
    args, depth, start = [], 0, 0
    for i, c in enumerate(inner):
        if c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
        elif c == "," and depth == 0:
            args.append(inner[start:i])
            start = i + 1
    args.append(inner[start:])
    return [a.strip() for a in args], end


def enclosing_blocks(text, at):
    """The `{` of each block around `at`, innermost first."""
    stack = []
    for i in range(at):
        if text[i] == "{":
            stack.append(i)
        elif text[i] == "}" and stack:
            stack.pop()
    return list(reversed(stack))


def opening(text, at, opener, closer):
    """Index of the bracket that opens the one closing at `at`."""
    depth = 0
    for i in range(at, -1, -1):
        if text[i] == closer:
            depth += 1
        elif text[i] == opener:
            depth -= 1
            if depth == 0:
                return i
    return -1


def block_head(text, brace):
    """What opens the block at `brace`: ("lambda", params, open paren of the
    lambda's parameters), ("function", name, params), ("control", name) or
    ("other",)."""
    j = brace - 1
    while j >= 0:
        while j >= 0 and text[j].isspace():
            j -= 1
        # qualifiers between the parameters and the body
        m = re.search(r"(?:\bconst|\boverride|\bnoexcept|\bfinal|\bmutable|->\s*[\w:<>*& ]+)$", text[:j + 1])
        if m and text[j] != ")":
            j = m.start() - 1
            continue
        break
    if j < 0 or text[j] != ")":
        return ("other",)
    start = opening(text, j, "(", ")")
    params = [p.strip() for p in text[start + 1:j].split(",") if p.strip()]
    k = start - 1
    while k >= 0 and text[k].isspace():
        k -= 1
    if k >= 0 and text[k] == "]":
        return ("lambda", params, start)
    m = re.search(r"([\w:~]+)\s*$", text[:k + 1])
    if not m:
        return ("other",)
    name = m.group(1)
    if name in CONTROL:
        return ("control", name)
    return ("function", name, params)


def param_name(param):
    m = re.search(r"(\w+)\s*$", param)
    return m.group(1) if m else ""


def count_name(argument):
    """The variable the count is written to: `&returned` or `returned`."""
    a = argument.strip()
    if a.startswith("&"):
        a = a[1:].strip()
    return a if re.fullmatch(r"[\w.\->\[\]]+", a) else ""


def taker_of_lambda(text, lambda_params_at):
    """The name of the call that takes the lambda as an argument."""
    bracket = opening(text, text.rfind("]", 0, lambda_params_at), "[", "]")
    depth = 0
    for i in range(bracket - 1, -1, -1):
        c = text[i]
        if c in ")]}":
            depth += 1
        elif c in "([{":
            if depth == 0:
                if c != "(":
                    return ""
                m = re.search(r"([\w:]+)\s*(?:<[^<>()]*>)?\s*$", text[:i])
                return m.group(1).split("::")[-1] if m else ""
            depth -= 1
    return ""


def mentions(argument_list, name):
    pattern = re.compile(r"(?<![\w.>])" + re.escape(name) + r"(?![\w])")
    return any(pattern.search(a) for a in argument_list)


def check_call(text, match, calls_after):
    """None when the call's count reaches the rule, else the reason."""
    open_paren = match.end() - 1
    args, end = arguments(text, open_paren)
    if not args or not args[-1]:
        return "passes no arguments the scan can read"
    name = count_name(args[-1])
    if not name or name in ("nullptr", "NULL", "0"):
        return "passes no byte count"
    blocks = enclosing_blocks(text, match.start())
    # In a read lambda that takes the count as its second argument.
    for brace in blocks:
        head = block_head(text, brace)
        if head[0] == "lambda":
            params = head[1]
            if (len(params) == 2 and param_name(params[1]) == name and
                    READ_LAMBDA_TAKERS.search(taker_of_lambda(text, head[2]))):
                return None
            break
        if head[0] == "function":
            break
    # The count handed to the rule before it is overwritten or goes out of
    # scope.
    block_end = closing(text, blocks[0], "{", "}") if blocks else len(text)
    window_end = min([block_end] + [c for c in calls_after if c > end])
    window = text[end:window_end]
    for rule in RULES.finditer(window):
        rule_args, _ = arguments(window, rule.end() - 1)
        if mentions(rule_args, name):
            return None
    # A pass-through hands it to its caller, whose call is scanned.
    for brace in blocks:
        head = block_head(text, brace)
        if head[0] == "function":
            if PASS_THROUGH.search(head[1]) and re.search(
                    r"\*\s*\w+\s*=\s*" + re.escape(name) + r"\s*;", text[end:closing(text, brace, "{", "}")]):
                return None
            break
    return "its count `%s` reaches no whole-record check" % name


def statement_at(text, k):
    """The span of the statement or block that starts at `k` (after
    spaces)."""
    while k < len(text) and text[k].isspace():
        k += 1
    if k < len(text) and text[k] == "{":
        return (k, closing(text, k, "{", "}"))
    semicolon = text.find(";", k)
    return (k, len(text) if semicolon < 0 else semicolon)


def branch_after(text, condition_close):
    """The span of the statement or block that follows an `if (...)`."""
    return statement_at(text, condition_close + 1)


def else_after(text, branch):
    """The span of the `else` that follows the branch, or None."""
    m = re.match(r"\s*else\b", text[branch[1] + 1:])
    return statement_at(text, branch[1] + 1 + m.end()) if m else None


NEGATED = re.compile(r"\s*!\s*")
FALSE_COMPARED = re.compile(r"\s*==\s*(?:FALSE|false|0)\s*")
TRUE_COMPARED = re.compile(r"\s*(?:!=\s*(?:FALSE|false|0)|==\s*(?:TRUE|true))\s*")


def failure_span(text, condition_open, before, after):
    """The branch an `if` whose condition is the call's outcome (`before`
    and `after` it in the condition) takes when the call failed, or None."""
    condition_close = closing(text, condition_open, "(", ")")
    then = branch_after(text, condition_close)
    if (NEGATED.fullmatch(before) and not after.strip()) or (not before.strip() and FALSE_COMPARED.fullmatch(after)):
        return then
    if not before.strip() and (not after.strip() or TRUE_COMPARED.fullmatch(after)):
        return else_after(text, then)
    return None


def failure_branch(text, match, end, window_end):
    """The span (start, end) of the branch taken when the call at `match`
    failed, or None: the `if` whose condition is the call (`if (!CALL(...))`,
    or the `else` of `if (CALL(...))`), or the first `if` after the call on
    the result it was stored in (`const BOOL ok = CALL(...); if (!ok)`). An
    item checked only there is checked only when no item was answered."""
    condition_open = -1
    depth = 0
    for i in range(match.start() - 1, -1, -1):
        c = text[i]
        if c == ")":
            depth += 1
        elif c == "(":
            if depth == 0:
                condition_open = i
                break
            depth -= 1
        elif c in ";{}" and depth == 0:
            break
    if condition_open >= 0 and re.search(r"\bif\s*$", text[:condition_open]):
        condition_close = closing(text, condition_open, "(", ")")
        return failure_span(text, condition_open, text[condition_open + 1:match.start()],
                            text[end + 1:condition_close])
    stored = re.search(r"(?<![=!<>])\b(\w+)\s*=\s*$", text[:match.start()])
    if not stored or not re.match(r"\s*;", text[end + 1:]):
        return None
    name = stored.group(1)
    for m in re.finditer(r"\bif\s*\(", text[end:window_end]):
        condition_open = end + m.end() - 1
        condition_close = closing(text, condition_open, "(", ")")
        condition = text[condition_open + 1:condition_close]
        at = re.search(r"(?<![\w.>])" + re.escape(name) + r"(?!\w)", condition)
        if not at:
            continue
        return failure_span(text, condition_open, condition[:at.start()], condition[at.end():])
    return None


def loop_items(text, at, item):
    """The items a check of item `item` (a variable) at `at` reads: those of
    the `for` loop around it on that variable, as a set of numbers when its
    bound is a literal, "every" when it is not, or an empty set outside such
    a loop."""
    for brace in enclosing_blocks(text, at):
        j = brace - 1
        while j >= 0 and text[j].isspace():
            j -= 1
        if j < 0 or text[j] != ")":
            continue
        start = opening(text, j, "(", ")")
        if not re.search(r"\bfor\s*$", text[:start]):
            continue
        parts = text[start + 1:j].split(";")
        if len(parts) != 3:
            continue
        bound = re.fullmatch(r"\s*" + re.escape(item) + r"\s*(<=|<|!=)\s*(.+?)\s*", parts[1])
        if not bound:
            continue
        limit = literal(bound.group(2))
        if limit is None:
            return "every"
        return set(range(limit + 1 if bound.group(1) == "<=" else limit))
    return set()


def literal(argument):
    a = argument.strip()
    return int(a) if re.fullmatch(r"\d+", a) else None


def in_read_lambda(text, blocks):
    """Whether the innermost lambda around the call, inside its function, is
    handed to a read lambda's taker (`ReadRecord`), which takes the record
    whole."""
    for brace in blocks:
        head = block_head(text, brace)
        if head[0] == "lambda":
            return bool(WHOLE_RECORD_LAMBDA_TAKERS.search(taker_of_lambda(text, head[2])))
        if head[0] == "function":
            return False
    return False


def check_batch_call(text, match, calls_after):
    """(None, False) when the call's status list reaches an item check of
    every item, else (the reason, whether the items reached a check of
    their status words alone on a read)."""
    args, end = arguments(text, match.end() - 1)
    if len(args) <= BATCH_STATUS_ARGUMENT:
        return "passes no arguments the scan can read", False
    status = args[BATCH_STATUS_ARGUMENT].strip()
    if status in ("nullptr", "NULL", "0"):
        if args[BATCH_COUNT_ARGUMENT].strip() == "0":
            return None, False
        return "passes no status list for its items", False
    status = re.sub(r"\.data\s*\(\s*\)$", "", status)
    name = count_name(status)
    if not name:
        return "passes a status list the scan cannot follow", False
    blocks = enclosing_blocks(text, match.start())
    block_end = closing(text, blocks[0], "{", "}") if blocks else len(text)
    window_end = min([block_end] + [c for c in calls_after if c > end])
    window = text[end:window_end]
    failed = failure_branch(text, match, end, window_end)
    reads = "SetDeviceConfig" not in match.group(0)
    status_whole = not reads or in_read_lambda(text, blocks)
    # A literal count names the items; a check by a literal item reads that
    # one alone, one by a loop's variable the items of its bound, and a merge
    # every item. A count that is not a literal needs a merge or a loop
    # bound by a count of its own.
    count = literal(args[BATCH_COUNT_ARGUMENT])
    checked = set()
    status_only = set()
    every = status_every = False
    for rule in BATCH_RULES.finditer(window):
        if failed and failed[0] <= end + rule.start() < failed[1]:
            continue
        rule_args, _ = arguments(window, rule.end() - 1)
        if not mentions(rule_args, name):
            continue
        taker = rule.group(1)
        at = BATCH_ITEM_ARGUMENT.get(taker)
        if taker in BATCH_MERGES:
            items = "every"
        else:
            argument = rule_args[at].strip() if len(rule_args) > at else ""
            item = literal(argument)
            if item is not None:
                items = {item}
            elif re.fullmatch(r"\w+", argument):
                items = loop_items(text, end + rule.start(), argument)
            else:
                items = set()
            if count is not None and count <= 1:
                items = "every"
        whole = status_whole or taker in BATCH_READ_TAKERS
        if items == "every":
            every, status_every = (True, status_every) if whole else (every, True)
        elif whole:
            checked |= items
        else:
            status_only |= items
    def covers(items, all_items):
        return all_items or (count is not None and items >= set(range(count)))
    if covers(checked, every):
        return None, False
    if covers(checked | status_only, every or status_every):
        return ("its status list `%s` reaches only the status word of its items, which leaves a part record "
                "taken whole" % name), True
    if checked or status_only:
        if count is None:
            return ("its status list `%s` reaches no check of every item of the count `%s`"
                    % (name, args[BATCH_COUNT_ARGUMENT].strip())), False
        unread = sorted(set(range(count)) - checked - status_only)
        return "its status list `%s` reaches no item check of item %s" % (name, ", ".join(map(str, unread))), False
    for brace in blocks:
        head = block_head(text, brace)
        if head[0] == "function":
            if BATCH_PASS_THROUGH.search(head[1]) and name in [param_name(p) for p in head[2]]:
                return None, False
            break
    return "its status list `%s` reaches no item check" % name, False


def batch_status_name(text, match):
    args, _ = arguments(text, match.end() - 1)
    if len(args) <= BATCH_STATUS_ARGUMENT:
        return ""
    return count_name(re.sub(r"\.data\s*\(\s*\)$", "", args[BATCH_STATUS_ARGUMENT].strip()))


def own_pass_through_calls(text):
    """Calls without an object of a batch pass-through the file defines
    (`CReader::GetDeviceStatus(...) {`): the class's own, as any batch call."""
    calls = []
    for pass_through in BATCH_PASS_THROUGH_NAMES:
        if not re.search(r"\w+::" + pass_through + r"\s*\(", text):
            continue
        for match in re.finditer(r"(?<![\w.>:])" + pass_through + r"\s*\(", text):
            # A declaration has its return type before it (`bool`, `int*`,
            # `std::vector<int>`); a call an operator, a bracket or `return`.
            before = text[:match.start()].rstrip()
            declared = re.search(r"(?:\b(\w+)|\w\s*[*&]|\w\s*>)$", before)
            if declared and declared.group(1) not in ("return", "else", "do"):
                continue
            calls.append(match)
    return calls


def scan_batch_calls(text):
    found = []
    matches = sorted(list(BATCH_CALL.finditer(text)) + own_pass_through_calls(text), key=lambda m: m.start())
    for match in matches:
        before = text[:match.start()].rstrip()
        if re.search(r"\b(?:bool|virtual|BOOL)\s*$", before):
            continue
        name = batch_status_name(text, match)
        later = [m.start() for m in matches if m.start() > match.start() and name and
                 batch_status_name(text, m) == name]
        reason, status_only = check_batch_call(text, match, later)
        if reason:
            found.append((text.count("\n", 0, match.start()) + 1, reason, status_only))
    return found


def scan_file(path):
    """The record reads and the batch calls of the file outside their rules,
    each as (line, reason, batch)."""
    with open(path, encoding="utf-8", errors="replace") as f:
        text = blank_comments_and_strings(f.read())
    found = [(line, reason, "status" if status_only else True) for line, reason, status_only in scan_batch_calls(text)]
    matches = list(CALL.finditer(text))
    for match in matches:
        # Declarations and definitions of the pass-through are no calls.
        before = text[:match.start()].rstrip()
        if re.search(r"\b(?:bool|virtual|BOOL)\s*$", before):
            continue
        args, _ = arguments(text, match.end() - 1)
        name = count_name(args[-1]) if args else ""
        later = [m.start() for m in matches if m.start() > match.start() and name and
                 count_name((arguments(text, m.end() - 1)[0] or [""])[-1]) == name]
        reason = check_call(text, match, later)
        if reason:
            found.append((text.count("\n", 0, match.start()) + 1, reason, False))
    return sorted(found)


def describe(rel, line, reason, batch):
    what = "a batch call" if batch else "a record read"
    if reason.startswith("its "):
        return "%s:%d: %s whose %s" % (rel, line, what, reason.replace("its ", "", 1))
    return "%s:%d: %s that %s" % (rel, line, what, reason)


def source_files(root, folders, suffixes):
    """(path, path below root with forward slashes) of each file below
    root/folder whose name ends with one of the suffixes, in a stable order."""
    for folder in folders:
        for base, dirs, files in os.walk(os.path.join(root, folder)):
            dirs.sort()
            for file in sorted(files):
                if file.endswith(suffixes):
                    path = os.path.join(base, file)
                    yield path, os.path.relpath(path, root).replace(os.sep, "/")


def main(argv):
    if len(argv) < 2:
        print(__doc__)
        return 2
    root = os.path.abspath(argv[1])
    folders = argv[2:] or ["remoteconfig", "src"]
    failures = []
    exempted = set()
    for path, rel in source_files(root, folders, (".cpp", ".h", ".hpp", ".cc")):
        found = scan_file(path)
        if rel in EXEMPT:
            if any(not batch for _, _, batch in found):
                exempted.add(rel)
            found = [entry for entry in found if entry[2]]
        if rel in BATCH_STATUS_EXEMPT:
            if any(batch == "status" for _, _, batch in found):
                exempted.add(rel)
            found = [entry for entry in found if entry[2] != "status"]
        failures += [describe(rel, line, reason, batch) for line, reason, batch in found]
    excuses = dict(EXEMPT, **BATCH_STATUS_EXEMPT)
    scanned = {rel for rel in excuses if any(rel.startswith(f.rstrip("/") + "/") for f in folders)}
    for rel in sorted(scanned - exempted):
        if os.path.exists(os.path.join(root, rel)):
            failures.append("%s: excused (%s) but holds no read outside the rule" % (rel, excuses[rel]))
        else:
            failures.append("%s: excused (%s) but there is no such file" % (rel, excuses[rel]))
    for rel in sorted(EXEMPT):
        if not rel.startswith(EXEMPT_FOLDER):
            failures.append("%s: only the picture tools may stand outside the rule" % rel)
    for line in failures:
        print(line)
    batch = sum(1 for line in failures if ": a batch call " in line)
    if failures:
        if len(failures) > batch:
            print("%d record read(s) outside the whole-record rule" % (len(failures) - batch))
        if batch:
            print("%d batch call(s) whose items reach no check" % batch)
        return 1
    print("every record read hands its count to the whole-record rule")
    print("every batch call hands its status list to an item check")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
