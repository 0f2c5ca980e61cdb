#include "gui/start_file.h"

#include "core/message_catalogue.h"

#include <QCommandLineParser>
#include <QFileInfo>

namespace tw::gui {

std::optional<QString> startFile(const QApplication& app)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(msg::kUsageDescription);
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("file"), msg::kUsageFile, QStringLiteral("[file]"));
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
