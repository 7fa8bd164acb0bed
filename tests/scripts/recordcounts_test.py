#!/usr/bin/env python3
"""The record read check of recordcounts.py names, with file and line, a read
whose returned byte count never reaches the whole-record rule, and passes the
forms the tree uses to hand it there: a check after the call, a read lambda
taking the count as its second argument, and the page services'
pass-through, whose callers are checked instead. Only the picture tools may
stand outside it, and an excuse that outlived its read fails."""
import os
import sys
import textwrap
import unittest

from scantree import scan_tree

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "recordcounts.py")


def check(files, *folders):
    return scan_tree(SCRIPT, {rel: textwrap.dedent(text).lstrip("\n") for rel, text in files.items()},
                     *(folders or ["remoteconfig"]))


# One bare read, on line 3 of its file, among reads that keep the rule.
BARE = """
int ReadParameters(int login, NET_DVR_DEVICECFG_V40& parameters) {
    DWORD returned = 0;
    if (!NET_DVR_GetDVRConfig(login, 1100, -1, &parameters, sizeof(parameters), &returned)) {
        return 0;
    }
    return parameters.wDevType;
}
"""


class RecordReadCheckTest(unittest.TestCase):
    def test_the_bare_read_of_the_fixture_is_named_by_file_and_line(self):
        rc, out = check({"remoteconfig/access/BareRead.cpp": BARE})
        self.assertEqual(rc, 1, out)
        self.assertIn("remoteconfig/access/BareRead.cpp:3: a record read whose count `returned` reaches no "
                      "whole-record check", out)
        self.assertIn("1 record read(s) outside the whole-record rule", out)

    def test_each_form_is_judged_by_where_its_count_goes(self):
        cases = [
            # (what, the body of a function, the line named or None)
            ("checked in the same condition", """
                DWORD returned = 0;
                if (!NET_DVR_GetDVRConfig(login, 1, 0, &r, sizeof(r), &returned) || !RecordTakeWhole(r, returned)) {
                    return 0;
                }""", None),
            ("checked by the library's answer later in the block", """
                DWORD returned = 0;
                if (!NET_DVR_GetDVRConfig(login, 1, 0, &r, sizeof(r), &returned)) {
                    return 0;
                }
                if (!RecordAnswer::Take(r, returned)) {
                    return 0;
                }""", None),
            ("checked by its bytes", """
                DWORD returned = 0;
                const bool read = NET_DVR_GetDVRConfig(login, 1, 0, bytes, 40, &returned) &&
                                  RecordBytesTakeWhole(bytes, 40, true, returned);""", None),
            ("in a read lambda that hands its count on", """
                return ReadRecord([this](T& scratch, DWORD& returned) {
                    returned = 0;
                    return NET_DVR_GetDVRConfig(m_lUserID, 1, 0, &scratch, sizeof(T), &returned);
                });""", None),
            ("in a read lambda that keeps its count", """
                return ReadRecord([this](T& scratch) {
                    DWORD returned = 0;
                    return NET_DVR_GetDVRConfig(m_lUserID, 1, 0, &scratch, sizeof(T), &returned);
                });""", 4),
            ("in a two-argument lambda of another call", """
                return Each([this](T& scratch, DWORD& returned) {
                    return NET_DVR_GetDVRConfig(m_lUserID, 1, 0, &scratch, sizeof(T), &returned);
                });""", 3),
            ("checked only after another read took the same count", """
                DWORD returned = 0;
                NET_DVR_GetDVRConfig(login, 1, 0, &a, sizeof(a), &returned);
                NET_DVR_GetDVRConfig(login, 2, 0, &b, sizeof(b), &returned);
                return RecordTakeWhole(b, returned);""", 3),
            ("another count checked", """
                DWORD returned = 0;
                DWORD other = 0;
                NET_DVR_GetDVRConfig(login, 1, 0, &a, sizeof(a), &returned);
                return RecordIsWhole(a, other);""", 4),
            ("checked outside the block that holds its count", """
                {
                    DWORD returned = 0;
                    NET_DVR_GetDVRConfig(login, 1, 0, &a, sizeof(a), &returned);
                }
                return RecordIsWhole(a, returned);""", 4),
            ("the page services' read, bare", """
                unsigned returned = 0;
                return Context().Services().GetDVRConfig(login, 1110, -1, nat, 3980, &returned);""", 3),
            ("a read without a count", """
                return NET_DVR_GetDVRConfig(login, 1, 0, &a, sizeof(a), nullptr);""", 2),
            ("only named in a comment and a text", """
                // NET_DVR_GetDVRConfig(login, 1, 0, &a, sizeof(a), &returned);
                Log("NET_DVR_GetDVRConfig(login, 1, 0, &a, sizeof(a), &returned) failed");""", None),
        ]
        for what, body, line in cases:
            with self.subTest(what=what):
                source = "int Read(int login) {" + textwrap.indent(textwrap.dedent(body), "    ") + "\n}\n"
                rc, out = check({"remoteconfig/access/Read.cpp": source})
                if line is None:
                    self.assertEqual(rc, 0, out)
                else:
                    self.assertEqual(rc, 1, out)
                    self.assertIn("remoteconfig/access/Read.cpp:%d: a record read " % line, out)
                    self.assertEqual(1, out.count("remoteconfig/access/Read.cpp:"), out)

    def test_the_pass_through_is_left_to_its_callers(self):
        services = """
            bool CPageServices::GetDVRConfig(int userId, unsigned command, int channel, void* buffer, unsigned size,
                                             unsigned* returned) {
                DWORD bytes = 0;
                const bool done = NET_DVR_GetDVRConfig(userId, command, channel, buffer, size, &bytes) != FALSE;
                if (returned != nullptr) {
                    *returned = bytes;
                }
                return done;
            }
            // Any other function that only copies its count out keeps it from the rule.
            bool Copy(int login, void* buffer, unsigned* returned) {
                DWORD bytes = 0;
                const bool done = NET_DVR_GetDVRConfig(login, 1, 0, buffer, 4, &bytes) != FALSE;
                *returned = bytes;
                return done;
            }
        """
        rc, out = check({"remoteconfig/frame/Services.cpp": services})
        self.assertEqual(rc, 1, out)
        self.assertNotIn("Services.cpp:4:", out)
        self.assertIn("remoteconfig/frame/Services.cpp:13: a record read ", out)

    def test_only_the_named_picture_tools_stand_outside(self):
        rc, out = check({
            "src/tools/KeloScreens/ScreenStorageUsers.cpp": BARE,
            "src/tools/KeloScreens/ScreenOther.cpp": BARE,
            "src/tools/KeloScreens/ScreenStreamConfigDialogs.cpp": "int Nothing() { return 0; }\n",
        }, "src")
        self.assertEqual(rc, 1, out)
        self.assertNotIn("ScreenStorageUsers.cpp", out)
        self.assertIn("src/tools/KeloScreens/ScreenOther.cpp:3: a record read ", out)
        self.assertIn("src/tools/KeloScreens/ScreenStreamConfigDialogs.cpp: excused (", out)
        self.assertIn("but holds no read outside the rule", out)
        self.assertIn("src/tools/KeloScreens/ScreenStorageServerDialogs.cpp: excused (", out)
        self.assertIn("but there is no such file", out)


# One bare batch read, on line 4 of its file: the call went through, and its
# item's status is never looked at.
BARE_BATCH = """
int ReadServer(int login, NET_DVR_FTPCFG_V40& server) {
    uint8_t condition[4] = {0, 0, 0, 0};
    DWORD status = 0;
    if (!NET_DVR_GetDeviceConfig(login, 6162, 1, condition, 4, &status, &server, sizeof(server))) {
        return 0;
    }
    return 1;
}
"""


# A read whose item is judged by its status word alone, on line 5: a part
# record, answered with status 0, is taken whole.
STATUS_ONLY_BATCH = """
int ReadState(int login, DWORD device, NET_DVR_ALARMHOST_EXTERNAL_DEVICE_STATE& state) {
    state.dwSize = sizeof(state);
    DWORD answered = 0;
    if (NET_DVR_GetDeviceStatus(login, 2050, 1, &device, sizeof(device), &answered, &state, sizeof(state)) ==
        FALSE) {
        return 0;
    }
    if (const int error = BatchItemError(&answered, 0)) {
        RecordAnswer::RecordItemFailed("NET_DVR_GetDeviceStatus", error);
        return 0;
    }
    return 1;
}
"""

# The fish-eye window's reads, each item taken by its status word alone.
FISH_EYE = """
bool ReadMode(int login, LONG channel, int& mode) {
    DWORD status = 0;
    tagFishEyeStreamStatus result{};
    if (!NET_DVR_GetDeviceStatus(login, 3248, 1, &channel, sizeof(channel), &status, &result, sizeof(result))) {
        return false;
    }
    if (BatchItemError(&status, 0) != 0) {
        return false;
    }
    mode = result.byMode;
    return true;
}
"""


class BatchCallCheckTest(unittest.TestCase):
    def test_the_bare_batch_read_of_the_fixture_is_named_by_file_and_line(self):
        rc, out = check({"remoteconfig/access/BareBatch.cpp": BARE_BATCH})
        self.assertEqual(rc, 1, out)
        self.assertIn("remoteconfig/access/BareBatch.cpp:4: a batch call whose status list `status` reaches no "
                      "item check", out)
        self.assertIn("1 batch call(s) whose items reach no check", out)
        self.assertNotIn("record read", out)

    def test_a_read_judged_by_its_status_word_alone_is_named(self):
        rc, out = check({"remoteconfig/alarmhost/integrated/Status.cpp": STATUS_ONLY_BATCH})
        self.assertEqual(rc, 1, out)
        self.assertIn("remoteconfig/alarmhost/integrated/Status.cpp:4: a batch call whose status list `answered` "
                      "reaches only the status word of its items", out)
        # The same check passes a write, and the taker passes the read.
        write = STATUS_ONLY_BATCH.replace("NET_DVR_GetDeviceStatus(", "NET_DVR_SetDeviceConfig(")
        self.assertEqual(check({"remoteconfig/alarmhost/integrated/Status.cpp": write})[0], 0)
        taken = STATUS_ONLY_BATCH.replace("BatchItemError(&answered, 0)", "BatchItemTake(&answered, 0, state)")
        self.assertEqual(check({"remoteconfig/alarmhost/integrated/Status.cpp": taken})[0], 0)

    def test_the_fish_eye_window_alone_is_excused_its_status_words(self):
        excused = "src/module/PreviewEx/CFishEyePTZCtrl.cpp"
        rc, out = check({excused: FISH_EYE}, "src/module")
        self.assertEqual(rc, 0, out)
        # Elsewhere the same read is named.
        rc, out = check({"src/module/PreviewEx/CFishEyeOther.cpp": FISH_EYE}, "src/module")
        self.assertEqual(rc, 1, out)
        self.assertIn("CFishEyeOther.cpp:4: a batch call ", out)
        self.assertIn("%s: excused (" % excused, out)
        # The excuse covers the status word, not a read whose item reaches no check.
        bare = FISH_EYE.replace("BatchItemError(&status, 0) != 0", "result.byMode == 0")
        rc, out = check({excused: bare}, "src/module")
        self.assertEqual(rc, 1, out)
        self.assertIn(excused + ":4: a batch call whose status list `status` reaches no item check", out)
        # An excuse that outlived its read fails.
        taken = FISH_EYE.replace("BatchItemError(&status, 0)", "BatchItemTake(&status, 0, result)")
        rc, out = check({excused: taken}, "src/module")
        self.assertEqual(rc, 1, out)
        self.assertIn(excused + ": excused (", out)
        self.assertIn("but holds no read outside the rule", out)

    def test_each_form_is_judged_by_where_its_status_list_goes(self):
        cases = [
            # (what, the body of a function, the line named or None[, what
            # the file holds before the function])
            ("its item taken after the call", """
                DWORD status = 0;
                if (!NET_DVR_GetDeviceConfig(login, 1, 1, &c, 4, &status, &r, sizeof(r))) {
                    return 0;
                }
                if (BatchItemTake(&status, 0, r) != 0) {
                    return 0;
                }""", None),
            ("a read whose item's status word alone is checked", """
                DWORD status = 0;
                if (!NET_DVR_GetDeviceStatus(login, 1, 1, &c, 4, &status, &r, sizeof(r))) {
                    return 0;
                }
                if (BatchItemError(&status, 0) != 0) {
                    return 0;
                }""", 3),
            ("a status check inside a read lambda, whose taker takes the record whole", """
                return ReadRecord([this](Record& scratch) {
                    DWORD status = 0;
                    if (!NET_DVR_GetDeviceConfig(m_login, 1, 1, &c, 4, &status, &scratch, sizeof(scratch))) {
                        return false;
                    }
                    return BatchItemError(&status, 0) == 0;
                });""", None),
            ("a status check inside a lambda of another taker", """
                return Visit([this](Record& scratch) {
                    DWORD status = 0;
                    NET_DVR_GetDeviceConfig(m_login, 1, 1, &c, 4, &status, &scratch, sizeof(scratch));
                    return BatchItemError(&status, 0) == 0;
                });""", 4),
            ("a write whose item is checked", """
                DWORD status = 0;
                return NET_DVR_SetDeviceConfig(login, 2, 1, &c, 4, &status, &r, sizeof(r)) &&
                       BatchItemError(&status, 0) == 0;""", None),
            ("a list of words merged into the caches", """
                std::vector<DWORD> statuses(n);
                if (!NET_DVR_GetDeviceConfig(login, 1, n, conds, 4 * n, statuses.data(), recs, 8 * n)) {
                    return 0;
                }
                errors = BatchPlan::MergeRead(device, working, positions, conds, recs, statuses.data());""", None),
            ("its item taken in by the library's answer", """
                DWORD status = 0;
                if (!NET_DVR_GetDeviceConfig(login, 1, 1, &c, 4, &status, &r, sizeof(r)) ||
                    RecordAnswer::TakeItem("NET_DVR_GetDeviceConfig", &status, 0, r) != 0) {
                    return 0;
                }""", None),
            ("a status read whose item is dropped", """
                DWORD status = 0;
                return NET_DVR_GetDeviceStatus(login, 3, 1, &c, 4, &status, &r, sizeof(r));""", 3),
            ("the page services' status read without a list", """
                return Context().Services().GetDeviceStatus(login, 3, 1, &c, 4, nullptr, &r, sizeof(r));""", 2),
            ("the channel query, which has no items", """
                return sdk.GetDeviceConfig(login, 6165, 0, &c, sizeof(c), nullptr, &r, sizeof(r));""", None),
            ("another list checked", """
                DWORD status = 0;
                DWORD other = 0;
                NET_DVR_GetDeviceConfig(login, 1, 1, &c, 4, &status, &r, sizeof(r));
                return BatchItemError(&other, 0);""", 4),
            ("checked only after another call took the same list", """
                DWORD status = 0;
                NET_DVR_GetDeviceConfig(login, 1, 1, &c, 4, &status, &a, sizeof(a));
                NET_DVR_GetDeviceConfig(login, 2, 1, &c, 4, &status, &b, sizeof(b));
                return BatchItemTake(&status, 0, b);""", 3),
            ("its item compared by hand", """
                std::vector<DWORD> status(n, 0);
                NET_DVR_GetDeviceConfig(login, 1, n, &c, 20, status.data(), e, 24 * n);
                return status[0] == 0;""", 3),
            ("its item checked only where the call failed", """
                DWORD status = 0;
                if (!NET_DVR_GetDeviceConfig(login, 1, 1, &c, 4, &status, &r, sizeof(r))) {
                    return BatchItemError(&status, 0);
                }
                return r.value;""", 3),
            ("its item checked where the call failed and after it", """
                DWORD status = 0;
                if (!NET_DVR_GetDeviceConfig(login, 1, 1, &c, 4, &status, &r, sizeof(r))) {
                    return BatchItemError(&status, 0);
                }
                return BatchItemTake(&status, 0, r) == 0 ? r.value : 0;""", None),
            ("the class's own pass-through called without an object", """
                DWORD status = 0;
                GetDeviceStatus(login, 3, 1, &c, 4, &status, &r, sizeof(r));
                return r.value;""", 3, """
                bool CReader::GetDeviceStatus(int login, unsigned command, unsigned count, void* condition,
                                              unsigned conditionSize, void* statusList, void* buffer, unsigned size) {
                    return NET_DVR_GetDeviceStatus(login, command, count, condition, conditionSize, statusList,
                                                   buffer, size) != FALSE;
                }
                """),
            ("a function of the same name the file does not define", """
                return GetDeviceStatus(login);""", None),
            ("two items, the first checked and the second used", """
                DWORD status[2] = {0, 0};
                if (!NET_DVR_GetDeviceConfig(login, 1, 2, c, 8, status, r, 2 * sizeof(r[0]))) {
                    return 0;
                }
                if (BatchItemError(status, 0) != 0) {
                    return 0;
                }
                return r[1].value;""", 3),
            ("two items, each checked", """
                DWORD status[2] = {0, 0};
                if (!NET_DVR_GetDeviceConfig(login, 1, 2, c, 8, status, r, 2 * sizeof(r[0]))) {
                    return 0;
                }
                return BatchItemTake(status, 0, r[0]) == 0 && BatchItemTake(status, 1, r[1]) == 0 ? r[1].value : 0;""",
             None),
            ("two items checked in a loop", """
                DWORD status[2] = {0, 0};
                NET_DVR_GetDeviceConfig(login, 1, 2, c, 8, status, r, 2 * sizeof(r[0]));
                for (size_t k = 0; k < 2; ++k) {
                    if (BatchItemTake(status, k, r[k]) != 0) {
                        return 0;
                    }
                }
                return r[1].value;""", None),
            ("two items, a loop taking only the first", """
                DWORD status[2] = {0, 0};
                NET_DVR_GetDeviceConfig(login, 1, 2, c, 8, status, r, 2 * sizeof(r[0]));
                for (size_t k = 0; k < 1; ++k) {
                    if (BatchItemTake(status, k, r[k]) != 0) {
                        return 0;
                    }
                }
                return r[1].value;""", 3),
            ("a count of its own, the first item taken and the second used", """
                std::vector<DWORD> status(n, 0);
                if (!NET_DVR_GetDeviceConfig(login, 1, n, c, 8 * n, status.data(), r, n * sizeof(r[0]))) {
                    return 0;
                }
                if (BatchItemTake(status.data(), 0, r[0]) != 0) {
                    return 0;
                }
                return r[1].value;""", 3),
            ("a count of its own, every item taken in a loop to that count", """
                std::vector<DWORD> status(n, 0);
                NET_DVR_GetDeviceConfig(login, 1, n, c, 8 * n, status.data(), r, n * sizeof(r[0]));
                for (size_t k = 0; k < n; ++k) {
                    if (BatchItemTake(status.data(), k, r[k]) != 0) {
                        return 0;
                    }
                }
                return r[1].value;""", None),
            ("a count of its own, a loop to a literal bound", """
                std::vector<DWORD> status(n, 0);
                NET_DVR_GetDeviceConfig(login, 1, n, c, 8 * n, status.data(), r, n * sizeof(r[0]));
                for (size_t k = 0; k < 2; ++k) {
                    if (BatchItemTake(status.data(), k, r[k]) != 0) {
                        return 0;
                    }
                }
                return r[1].value;""", 3),
            ("its result stored, its item taken only where it failed", """
                DWORD status = 0;
                const BOOL ok = NET_DVR_GetDeviceConfig(login, 1, 1, &c, 4, &status, &r, sizeof(r));
                if (!ok) {
                    return BatchItemTake(&status, 0, r);
                }
                return r.value;""", 3),
            ("its result stored, compared, its item taken only where it failed", """
                DWORD status = 0;
                BOOL ok = FALSE;
                ok = NET_DVR_GetDeviceConfig(login, 1, 1, &c, 4, &status, &r, sizeof(r));
                if (ok == FALSE)
                    return BatchItemTake(&status, 0, r);
                return r.value;""", 4),
            ("its result stored, its item taken where it went through", """
                DWORD status = 0;
                const BOOL ok = NET_DVR_GetDeviceConfig(login, 1, 1, &c, 4, &status, &r, sizeof(r));
                if (!ok) {
                    return 0;
                }
                return BatchItemTake(&status, 0, r) == 0 ? r.value : 0;""", None),
            ("its item taken only in the else of the call's success", """
                DWORD status = 0;
                if (NET_DVR_GetDeviceConfig(login, 1, 1, &c, 4, &status, &r, sizeof(r))) {
                    return r.value;
                } else {
                    return BatchItemTake(&status, 0, r);
                }""", 3),
            ("its item taken in the branch of the call's success", """
                DWORD status = 0;
                if (NET_DVR_GetDeviceConfig(login, 1, 1, &c, 4, &status, &r, sizeof(r)) != FALSE) {
                    return BatchItemTake(&status, 0, r) == 0 ? r.value : 0;
                } else {
                    return 0;
                }""", None),
        ]
        for what, body, line, *preamble in cases:
            with self.subTest(what=what):
                before = textwrap.dedent(preamble[0]).lstrip("\n") if preamble else ""
                line = line + before.count("\n") if line is not None else None
                source = before + "int Read(int login) {" + textwrap.indent(textwrap.dedent(body), "    ") + "\n}\n"
                rc, out = check({"remoteconfig/access/Batch.cpp": source})
                if line is None:
                    self.assertEqual(rc, 0, out)
                else:
                    self.assertEqual(rc, 1, out)
                    self.assertIn("remoteconfig/access/Batch.cpp:%d: a batch call " % line, out)
                    self.assertEqual(1, out.count("remoteconfig/access/Batch.cpp:"), out)

    def test_the_page_services_pass_through_is_left_to_its_callers(self):
        services = """
            bool CPageServices::GetDeviceConfig(int userId, unsigned command, unsigned count, void* condition,
                                                unsigned conditionSize, void* statusList, void* buffer,
                                                unsigned size) {
                return NET_DVR_GetDeviceConfig(userId, command, count, condition, conditionSize, statusList, buffer,
                                               size) != FALSE;
            }
            // Any other function that hands its list on keeps it from the check.
            bool Forward(int login, void* statusList, void* buffer) {
                return NET_DVR_GetDeviceConfig(login, 1, 1, buffer, 4, statusList, buffer, 4) != FALSE;
            }
        """
        rc, out = check({"remoteconfig/frame/Services.cpp": services})
        self.assertEqual(rc, 1, out)
        self.assertNotIn("Services.cpp:4:", out)
        self.assertIn("remoteconfig/frame/Services.cpp:9: a batch call ", out)


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0]] + sys.argv[1:])
