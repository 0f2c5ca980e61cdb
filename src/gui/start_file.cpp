#include "gui/start_file.h"

#include <QCommandLineParser>
#include <QFileInfo>

namespace tw::gui {

std::optional<QString> startFile(const QApplication& app)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Melody editor for the Chimebox melody chip."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QStringLiteral("A melody file to open, or a MIDI file or RTTTL "
                                                "ringtones to import."),
                                 QStringLiteral("[file]"));
    parser.process(app);
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        parser.showHelp(2);
    if (files.isEmpty())
        return std::nullopt;
    // Start-up makes the program's folder the current one; the name is the starting folder's.
    return QFileInfo(files.front()).absoluteFilePath();
}

} // namespace tw::gui
