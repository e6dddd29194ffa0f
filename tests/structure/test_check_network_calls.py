#!/usr/bin/env python3
"""The network call check on made-up symbol lists: which calls it names and which it lets through."""

import importlib.machinery
import os
import types
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "check-network-calls.py")
# The script's name has hyphens, so it is loaded from its path rather than imported.
loader = importlib.machinery.SourceFileLoader("check_network_calls", SCRIPT)
check = types.ModuleType(loader.name)
loader.exec_module(check)

GET = "                 U QNetworkAccessManager::get(QNetworkRequest const&)"
POST = "                 U QNetworkAccessManager::post(QNetworkRequest const&, QByteArray const&)"
CUSTOM = "                 U QNetworkAccessManager::sendCustomRequest(QNetworkRequest const&, QByteArray const&)"
OTHER = "                 U QNetworkAccessManager::setTransferTimeout(int)"


class CheckNetworkCalls(unittest.TestCase):
    def test_cases(self):
        cases = [
            ("a subsystem's get", [f"build/src/app/model/a.o:{GET}"], [("build/src/app/model/a.o", "get")]),
            ("post and a custom request, once per file and method",
             [f"build/src/look/b.o:{POST}", f"build/src/look/b.o:{POST}", f"build/src/look/b.o:{CUSTOM}"],
             [("build/src/look/b.o", "post"), ("build/src/look/b.o", "sendCustomRequest")]),
            ("the network library itself", [f"build/src/net/c.o:{CUSTOM}"], []),
            ("a folder whose name only begins like the allowed one", [f"build/src/network/d.o:{GET}"],
             [("build/src/network/d.o", "get")]),
            ("the manager's other methods", [f"build/src/voice/e.o:{OTHER}"], []),
        ]
        for name, lines, expected in cases:
            with self.subTest(name):
                self.assertEqual(check.callers(lines, ["build/src/net"]), expected)


class StaleObjects(unittest.TestCase):
    def test_only_objects_the_build_file_names_count(self):
        files = ["/b/src/net/a.o", "/b/src/old/gone.o", "/b/src/model/m.o"]
        ninja = "build src/net/a.o: CXX_COMPILER ../src/net/a.cpp\nbuild lib.a: LINK src/net/a.o src/model/m.o\n"
        self.assertEqual(check.current(files, ninja, "/b"), ["/b/src/net/a.o", "/b/src/model/m.o"])


if __name__ == "__main__":
    unittest.main()
