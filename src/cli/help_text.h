#pragma once
// The help of tunewright-cli: the program's, with every verb in a line, and each verb's own,
// with its usage, options and examples. Both are made from the table of verbs, in lines of
// at most 79 columns.

#include "cli/verb_table.h"

#include <QStringList>

namespace tw::cli {

//! The usage, the verbs, the options, the languages of the messages and the exit statuses.
QStringList programHelp();

//! The verb's usage, what it does, its options (--help and --verbose among them) and examples.
QStringList verbHelp(const Verb& verb);

} // namespace tw::cli
