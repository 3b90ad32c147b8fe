#!/usr/bin/python3
# Runs the installed screen reader Orca unchanged, except that what it would say goes into a
# file instead of a speech synthesiser: one line per utterance, written as it is spoken, and the
# moment each was spoken (seconds of the system's monotonic clock) on the same line of
# SPOKEN_FILE.times. An utterance that interrupts speech cuts short the one before it. What it
# would show on a braille display goes into BRAILLE_FILE, when that is set: "line: ..." for a
# whole line painted, "message: ..." for a flash message.
#   usage: [BRAILLE_FILE=FILE] orca_speech.py SPOKEN_FILE READY_FILE [ORCA ARGUMENTS...]
# READY_FILE appears once Orca listens to the desktop's events. Orca's own key echo is off.
import builtins
import os
import sys
import time

ORCA = '/usr/bin/orca'
spoken_path, ready_path = sys.argv[1], sys.argv[2]
spoken = builtins.open(spoken_path, 'a', buffering=1, encoding='utf-8')
spoken_times = builtins.open(spoken_path + '.times', 'a', buffering=1, encoding='utf-8')

import gi  # noqa: E402

try:  # Orca 43 imports Atk without a version, and Python warns about it at every start
    gi.require_version('Atk', '1.0')
except ValueError:
    pass

# Orca's launcher as it is, without letting it start.
launcher = {'__name__': 'orca_launcher', '__file__': ORCA}
with builtins.open(ORCA, encoding='utf-8') as source:
    code = compile(source.read(), ORCA, 'exec')
sys.argv = [ORCA] + sys.argv[3:]
exec(code, launcher)

from orca import settings, speech  # noqa: E402

settings.enableKeyEcho = False
speak = speech._speak  # the one place every utterance passes, in Orca 43 and 48 alike


def noted(text, acss, interrupt):
    spoken_times.write('%.3f\n' % time.monotonic())
    spoken.write(' '.join(str(text).split()) + '\n')
    return speak(text, acss, interrupt)


speech._speak = noted
speech.init = lambda *args, **kwargs: None  # no synthesiser: nothing is heard, all is noted

# Orca notes every braille line and flash message in its debug log, whatever the log's level
# and whether or not a display is attached (Orca 43 through println, Orca 48 print_message).
if os.environ.get('BRAILLE_FILE'):
    from orca import debug  # noqa: E402

    braille = builtins.open(os.environ['BRAILLE_FILE'], 'a', buffering=1, encoding='utf-8')

    def braille_noted(log):
        def noted(level, text='', *args, **kwargs):
            t = str(text)
            if t.startswith('BRAILLE LINE:  '):
                braille.write('line: ' + ' '.join(t[len('BRAILLE LINE:  '):].strip()[1:-1].split()) + '\n')
            elif t.startswith('BRAILLE: Display message:'):
                braille.write('message: ' + ' '.join(t[len('BRAILLE: Display message:'):].split()) + '\n')
            return log(level, text, *args, **kwargs)
        return noted

    for name in ('println', 'print_message'):
        if hasattr(debug, name):
            setattr(debug, name, braille_noted(getattr(debug, name)))

gi.require_version('Atspi', '2.0')
from gi.repository import Atspi, GLib  # noqa: E402

event_main = Atspi.event_main


def marked_event_main(*args, **kwargs):
    GLib.idle_add(lambda: builtins.open(ready_path, 'w').close())
    return event_main(*args, **kwargs)


Atspi.event_main = marked_event_main
launcher['otherOrcas'] = lambda: []  # this one lives on a private desktop of its own
sys.exit(launcher['main']())
