#!/usr/bin/python3
# Displays that answer, but not as a player's display would, for the game to refuse in one line:
#   hostile_display.py refuse        an X display that refuses every client, as one does whose
#                                    authorisation the client lacks, with a reason that tries to
#                                    steer a terminal (an escape sequence) among its words
#   hostile_display.py junk          an X display that greets "success", then sends junk
#   hostile_display.py bare PATH     a Wayland socket at PATH whose compositor answers a sync and
#                                    offers no globals at all (no wl_compositor, no xdg_wm_base)
# Prints its display number (X) or "ready" (Wayland) once it takes connections; ends when its
# parent does.
import os
import signal
import socket
import struct
import sys
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from dropping_display import LOCKS, claim_a_number, watch  # noqa: E402

REASON = b"Authorization required, but no authorization protocol specified \x1b[31mred\x1b[0m"


def read_setup_request(client):
    """The client's greeting: its 12-byte header, then its authorisation's name and data."""
    header = b""
    while len(header) < 12:
        part = client.recv(12 - len(header))
        if not part:
            return None
        header += part
    order = "<" if header[:1] == b"l" else ">"
    name_length, data_length = struct.unpack(order + "HH", header[6:10])
    rest = (name_length + 3) // 4 * 4 + (data_length + 3) // 4 * 4
    while rest > 0:
        part = client.recv(rest)
        if not part:
            return None
        rest -= len(part)
    return order


def refuse(client):
    order = read_setup_request(client)
    if order is None:
        return
    padded = REASON + b"\0" * (-len(REASON) % 4)
    client.sendall(struct.pack(order + "BBHHH", 0, len(REASON), 11, 0, len(padded) // 4) + padded)


def junk(client):
    order = read_setup_request(client)
    if order is None:
        return
    filler = bytes((i * 37 + 11) % 256 for i in range(64))
    client.sendall(struct.pack(order + "BBHHH", 1, 0, 11, 0, len(filler) // 4) + filler)
    time.sleep(30)  # and nothing more, whatever it is asked


def serve_x(kind):
    number, listener = claim_a_number()

    def leave(*_):
        os.unlink(LOCKS % number)
        os._exit(0)
    signal.signal(signal.SIGTERM, leave)
    threading.Thread(target=watch, args=(os.getppid(), leave), daemon=True).start()
    print(number, flush=True)
    while True:
        client, _ = listener.accept()
        threading.Thread(target=lambda c=client: (kind(c), c.close()), daemon=True).start()


def bare_wayland(client):
    """Answers wl_display.sync with its callback's done, and wl_display.get_registry with no global."""
    buffer = b""
    while True:
        try:
            part = client.recv(4096)
        except OSError:  # the client hung up: it has its answer
            return
        if not part:
            return
        buffer += part
        while len(buffer) >= 8:
            sender, word = struct.unpack("<II", buffer[:8])
            size, opcode = word >> 16, word & 0xFFFF
            if size < 8 or len(buffer) < size:
                break
            message, buffer = buffer[:size], buffer[size:]
            if sender == 1 and opcode == 0 and size >= 12:  # sync(callback)
                callback = struct.unpack("<I", message[8:12])[0]
                client.sendall(struct.pack("<III", callback, (12 << 16) | 0, 1)  # done(serial)
                               + struct.pack("<III", 1, (12 << 16) | 1, callback))  # delete_id


def serve_wayland(path):
    listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    listener.bind(path)
    listener.listen(16)
    signal.signal(signal.SIGTERM, lambda *_: os._exit(0))
    threading.Thread(target=watch, args=(os.getppid(), lambda *_: os._exit(0)), daemon=True).start()
    print("ready", flush=True)
    while True:
        client, _ = listener.accept()
        threading.Thread(target=lambda c=client: (bare_wayland(c), c.close()), daemon=True).start()


def main():
    if sys.argv[1] == "bare":
        serve_wayland(sys.argv[2])
    else:
        serve_x({"refuse": refuse, "junk": junk}[sys.argv[1]])


if __name__ == "__main__":
    main()
