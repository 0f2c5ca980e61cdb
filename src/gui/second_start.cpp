#include "gui/second_start.h"

#include "core/message_catalogue.h"
#include "gui/instance_channel.h"
#include "gui/message_boxes.h"

#include <QFileInfo>
#include <cstdio>

namespace tw::gui {

namespace {

//! A message of the catalogue for a terminal: one line break where a box has CR LF.
void tell(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    std::fputs(("tunewright: " + text + '\n').toUtf8().constData(), stderr);
}

} // namespace

SecondStartStatus runSecondStart(const QString& channelPath, const std::optional<QString>& file)
{
    // The running editor takes regular files only; what is wrong with the name is told here,
    // as the open command would tell it.
    if (file && !QFileInfo(*file).isFile()) {
        const QFileInfo info(*file);
        if (!info.exists())
            tell(msg::kMissingFile);
        else
            tell(msg::readFailure(*file, {info.isDir() ? ReadFailure::Kind::Folder : ReadFailure::Kind::NotAFile})
                     .text);
        return SecondStartStatus::FileUnusable;
    }

    const std::optional<SecondStartReply> reply = handToRunningEditor(channelPath, file);
    if (!file || !reply) {
        // Without a file a second start says what it always said; an editor that does not
        // answer cannot take the file, and the user is told why nothing opened.
        MessageBoxes().show({msg::kAlreadyRunning});
        return file ? SecondStartStatus::Busy : SecondStartStatus::Done;
    }
    switch (*reply) {
    case SecondStartReply::Taken:
        return SecondStartStatus::Done;
    case SecondStartReply::Busy:
        tell(msg::kBusyWithFile);
        return SecondStartStatus::Busy;
    case SecondStartReply::Refused:
        break;
    }
    tell(msg::readFailure(*file, {ReadFailure::Kind::NotAFile}).text);
    return SecondStartStatus::FileUnusable;
}

} // namespace tw::gui
