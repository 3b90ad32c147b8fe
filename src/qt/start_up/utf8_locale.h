// The character set Qt reads file names and the environment in. Qt works in UTF-8 only, and a
// system with no locale chosen (a fresh one, a service's, LANG=C) makes it say so in four
// lines at every start before it switches by itself.
#pragma once

namespace trabadillo {

// Before the application is made: where the locale's characters are not UTF-8, its UTF-8 form
// (or C.UTF-8, which every Debian system has) is named for the characters alone, as Qt would
// name it, and nothing is printed. The language of numbers, dates and messages stays.
void useUtf8Characters();

}  // namespace trabadillo
