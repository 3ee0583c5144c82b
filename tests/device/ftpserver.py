#!/usr/bin/env python3
"""Loopback FTP server for the FTP client tests.

Usage: ftpserver.py PORT ROOT PASSWORD [OPTIONS]

User "camera" reads ROOT at full speed; user "slow" reads it at 64 bytes/s.
The listing of a folder named "evil" also names "../x.jpg"; one named "hostile" also names
"../x.jpg" and "a\r\nDELE b.jpg"; one named "nul" also names NUL_NAME, which holds a NUL byte;
one named "long" also names LONG_NAME, longer than a local file name may be, and serves it with
the content of the folder's file "long-name". The name listing ("NLST") of a folder named
"endless" never ends: it sends folder names at up to about 60 MB/s and stops only after
ENDLESS_SECONDS.
OPTIONS is a comma-separated list: "anonymous" lets anonymous logins read ROOT too;
"throttle=N" limits every data transfer to N bytes/s; "user=NAME" adds user NAME with PASSWORD;
"host=ADDRESS" listens on that loopback address instead of 127.0.0.1.
"""

import logging
import os
import sys
import time

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.filesystems import AbstractedFS
from pyftpdlib.handlers import FTPHandler, ThrottledDTPHandler
from pyftpdlib.servers import FTPServer


NUL_NAME = "IMG20200101\x00000000.jpg"
LONG_NAME = "IMG" + "x" * 279 + "20200101000000.jpg"


class CameraFS(AbstractedFS):
    def listdir(self, path):
        names = super().listdir(path)
        folder = os.path.basename(path.rstrip("/"))
        if folder in ("evil", "hostile"):
            names.append("../x.jpg")
        if folder == "hostile":
            names.append("a\r\nDELE b.jpg")
        if folder == "nul":
            names.append(NUL_NAME)
        if folder == "long":
            names.append(LONG_NAME)
        return names

    @staticmethod
    def served(path):
        if os.path.basename(path) == LONG_NAME:
            return os.path.join(os.path.dirname(path), "long-name")
        return path

    def open(self, filename, mode):
        return super().open(self.served(filename), mode)

    def isfile(self, path):
        return super().isfile(self.served(path))

    def getsize(self, path):
        return super().getsize(self.served(path))


ENDLESS_SECONDS = 20


class EndlessListing:
    """Producer of NLST lines that runs dry only after ENDLESS_SECONDS."""

    block = b"".join(b"FOLDER%06d\r\n" % i for i in range(4096))

    def __init__(self):
        self.deadline = time.monotonic() + ENDLESS_SECONDS

    def more(self):
        if time.monotonic() >= self.deadline:
            return b""
        time.sleep(0.001)
        return self.block


class CameraHandler(FTPHandler):
    def ftp_NLST(self, path):
        if os.path.basename(path.rstrip("/")) == "endless":
            self.push_dtp_data(EndlessListing(), isproducer=True, cmd="NLST")
            return path
        return super().ftp_NLST(path)


class PerUserDTPHandler(ThrottledDTPHandler):
    throttle = 0

    def __init__(self, sock, cmd_channel):
        self.write_limit = 64 if cmd_channel.username == "slow" else self.throttle
        super().__init__(sock, cmd_channel)


def main():
    port, root, password = int(sys.argv[1]), sys.argv[2], sys.argv[3]
    options = sys.argv[4].split(",") if len(sys.argv) > 4 else []
    logging.basicConfig(level=logging.WARNING)
    authorizer = DummyAuthorizer()
    authorizer.add_user("camera", password, root, perm="elr")
    authorizer.add_user("slow", password, root, perm="elr")
    if "anonymous" in options:
        authorizer.add_anonymous(root, perm="elr")
    host = "127.0.0.1"
    for option in options:
        if option.startswith("throttle="):
            PerUserDTPHandler.throttle = int(option.split("=", 1)[1])
        elif option.startswith("user="):
            authorizer.add_user(option.split("=", 1)[1], password, root, perm="elr")
        elif option.startswith("host="):
            host = option.split("=", 1)[1]
            if not host.startswith("127."):
                sys.exit("ftpserver.py: host must be a loopback address")
    handler = CameraHandler
    handler.authorizer = authorizer
    handler.abstracted_fs = CameraFS
    handler.dtp_handler = PerUserDTPHandler
    handler.banner = "test camera"
    handler.auth_failed_timeout = 0.1
    server = FTPServer((host, port), handler)
    server.serve_forever()


if __name__ == "__main__":
    main()
