/*
 * Prints every message's text on standard error and always answers OK.
 */
#include "cli/console_messages.h"

#include "cli/console.h"

namespace tw::cli {

MessageAnswer ConsoleMessages::show(const Message& message)
{
    printMessage(message.text);
    return MessageAnswer::Ok;
}

} // namespace tw::cli
