#pragma once
// The editor's message boxes as the command line has them: lines on standard
// error, in the window's words.

#include "core/ports.h"

namespace tw::cli {

//! Every message goes to standard error as the message box would show it; the answer is
//! always OK, since running the verb was the user's yes.
class ConsoleMessages final : public MessageBoxPort {
public:
    MessageAnswer show(const Message& message) override;
};

} // namespace tw::cli
