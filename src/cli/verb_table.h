#pragma once
// The verbs of tunewright-cli in one table: how each is called, what its help says of it, and
// what runs it. The program's help and each verb's own are made from it.

#include "cli/verbs.h"

#include <QCommandLineOption>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <vector>

namespace tw::cli {

struct Verb {
    QString name;
    QStringList operands;              //!< the operands' names, as the usage writes them
    QString optionUsage;               //!< the verb's own options as the usage writes them; empty for none
    QString brief;                     //!< its line in the program's list of verbs
    QString description;               //!< what it does, in sentences, for its own help
    QList<QCommandLineOption> options; //!< its own, besides --help and --verbose, with their help
    QStringList examples;              //!< whole command lines
    int (*run)(const VerbArguments&);
    //! It waits in the Qt event loop, where the clock's timers, the progress and Ctrl+C come in.
    bool eventLoop = false;

    //! The verb, its operands and its options, as typed after the program's name.
    QString usage() const;
};

const std::vector<Verb>& verbs();

//! The verb of this name; none when there is no such verb.
const Verb* findVerb(QStringView name);

} // namespace tw::cli
