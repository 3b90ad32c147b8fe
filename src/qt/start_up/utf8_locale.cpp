#include "qt/start_up/utf8_locale.h"

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>

#include <langinfo.h>

namespace trabadillo {

namespace {

bool isUtf8(const char *codeset) { return std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0; }

bool isSet(const char *variable)
{
    const char *value = std::getenv(variable);
    return value && *value;
}

}  // namespace

void useUtf8Characters()
{
    // A locale the system lacks is the player's to mend, and Qt's words say how.
    const bool available = std::setlocale(LC_ALL, "") != nullptr;
    if (!available || isUtf8(nl_langinfo(CODESET))) {
        std::setlocale(LC_ALL, "C");  // the game reads its settings' numbers with a point
        return;
    }
    // The same locale in UTF-8 ("es_ES" or "es_ES.ISO-8859-1" becomes "es_ES.UTF-8"), if the
    // system has it.
    std::string name = std::setlocale(LC_CTYPE, nullptr);
    name = name.substr(0, name.find_first_of(".@")) + ".UTF-8";
    const char *chosen = std::setlocale(LC_CTYPE, name.c_str());
    if (!chosen)
        chosen = std::setlocale(LC_CTYPE, "C.UTF-8");
    if (chosen) {
        // Qt reads the locale from the environment again; LC_ALL, when set, outranks LC_CTYPE.
        const std::string found = chosen;
        ::setenv(isSet("LC_ALL") ? "LC_ALL" : "LC_CTYPE", found.c_str(), 1);
    }
    std::setlocale(LC_ALL, "C");
}

}  // namespace trabadillo
