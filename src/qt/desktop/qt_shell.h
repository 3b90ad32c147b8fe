// The shell's "execute" call on this desktop: hands a page or a link to the program that the
// desktop associates with it.
#pragma once

#include <QUrl>

#include "core/desktop/desktop.h"

namespace trabadillo {

// The address the shell would open for a request: a link with its own scheme, or a file
// found in the request's directory. Empty when the request is nothing the game opens.
QUrl shellTarget(const ShellRequest &request);

class QtShell : public Shell {
public:
    void execute(const ShellRequest &request) override;
};

}  // namespace trabadillo
