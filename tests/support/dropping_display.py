#!/usr/bin/python3
# An X display that drops the first client it greets, as a server does that resets itself the
# moment another client leaves, and passes every later one on to the real display. Prints its
# display number once it takes connections; ends when its parent does.
# usage: dropping_display.py REAL_DISPLAY_NUMBER
import os
import signal
import socket
import sys
import threading
import time

SOCKETS = "/tmp/.X11-unix/X%d"  # in the abstract namespace, where xcb looks first
LOCKS = "/tmp/.X%d-lock"        # what X servers check before taking a number


def claim_a_number():
    """The first number no X server holds: its lock made, its socket bound, both atomically."""
    for number in range(1, 1000):
        try:
            lock = os.open(LOCKS % number, os.O_WRONLY | os.O_CREAT | os.O_EXCL, 0o444)
        except FileExistsError:
            continue
        os.write(lock, b"%10d\n" % os.getpid())
        os.close(lock)
        listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        try:
            listener.bind("\0" + SOCKETS % number)
        except OSError:
            listener.close()
            os.unlink(LOCKS % number)
            continue
        listener.listen(16)
        return number, listener
    sys.exit("no free display number")


def pump(source, sink):
    try:
        while data := source.recv(65536):
            sink.sendall(data)
    except OSError:
        pass
    for end in (source, sink):
        try:
            end.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass


def main():
    real = int(sys.argv[1])
    number, listener = claim_a_number()
    def leave(*_):
        os.unlink(LOCKS % number)
        os._exit(0)
    signal.signal(signal.SIGTERM, leave)
    parent = os.getppid()
    threading.Thread(target=lambda: watch(parent, leave), daemon=True).start()
    print(number, flush=True)
    first = True
    while True:
        client, _ = listener.accept()
        if first:
            first = False
            client.recv(12)  # the greeting's header, then gone, as a resetting server does
            client.close()
            continue
        server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        server.connect("\0" + SOCKETS % real)
        threading.Thread(target=pump, args=(client, server), daemon=True).start()
        threading.Thread(target=pump, args=(server, client), daemon=True).start()


def watch(parent, leave):
    while os.getppid() == parent:
        time.sleep(0.5)
    leave()


if __name__ == "__main__":
    main()
